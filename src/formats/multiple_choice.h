#pragma once

// The plain format: the question and its three answers, answered with 1, 2 or 3.
void MultipleChoiceDrill();
