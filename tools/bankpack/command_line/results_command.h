// `bankpack --results [--csv] RECORD... [FOLDER]`: reads the records, with
// the bank of FOLDER when the last argument is a folder, and prints the
// item analysis (or its questions' table as CSV); returns the exit code.
#pragma once

#include <string>
#include <vector>

int RunResults(const std::vector<std::string>& arguments, bool csv);
