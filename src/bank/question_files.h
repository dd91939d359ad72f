// Loading the four question files into the question bank at start-up.
#pragma once

// Reads the four question files with the progress line; a bad file ends the run.
void LoadQuestionFiles();
