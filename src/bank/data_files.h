// Opening the bank's data files where the platform finds them (the first
// place that holds any of the five), and ending the run when one breaks
// its format.
#pragma once

#include <string>

#include "console/data_file.h"

// The path to open for a data file's name.
std::string DataFilePath(const std::string& name);

// Opens a data file where DataFilePath says; a file that is not there ends
// the run with error 2 and a message naming the places looked in, one
// longer than maxBytes with MalformedDataFile.
DataFile OpenDataFile(const std::string& name, std::size_t maxBytes);

// Ends the run with MalformedDataFile and "path: problem".
[[noreturn]] void EndWithMalformedData(const DataFile& file, const std::string& problem);
// The same for a problem found on one line of the file: "path:line: problem".
[[noreturn]] void EndWithMalformedLine(const DataFile& file, int line, const std::string& problem);
