// Dropping key codes the student typed ahead, so they do not reach the
// next screen.
#pragma once

// Reads and drops one waiting code, if there is one: the second code of an
// extended key taken with its first.
void DropWaitingKey();
// Reads and drops every waiting code.
void DropWaitingKeys();
