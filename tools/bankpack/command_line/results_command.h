// `bankpack results [--csv] RECORD... [FOLDER]`: reads the records, with
// the bank of FOLDER when the last argument is a folder, and gives the
// item analysis (or its questions' table as CSV, with what was read among
// the messages).
#pragma once

#include <string>
#include <vector>

#include "bankpack/model/run_result.h"

RunResult RunResults(const std::vector<std::string>& arguments, bool csv);
