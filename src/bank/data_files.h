// Where the five data files are found: the current directory when it holds
// "decodesq", otherwise the data directory the program was built or
// installed with.
#pragma once

#include <optional>
#include <string>

#include "console/data_file.h"

// The path to open for a data file's name (the choice of directory is made
// once, on the first call, and kept for the run).
std::string DataFilePath(const std::string& name);

// Forgets the directory chosen by DataFilePath, so the next call looks
// again. Only for tests that load banks from several directories.
void ForgetDataDirectory();

// For tests of a bank found nowhere: look in these directories (a
// colon-separated list) instead of the built-in ones, until called with an
// empty optional. Forgets the directory chosen before.
void OverrideDataDirectories(const std::optional<std::string>& directories);

// Opens a data file where DataFilePath says; a file that is not there ends
// the run with error 2 and a message naming the places looked in, one
// longer than maxBytes with MalformedDataFile.
DataFile OpenDataFile(const std::string& name, std::size_t maxBytes);

// Ends the run with MalformedDataFile and "path: problem".
[[noreturn]] void EndWithMalformedData(const DataFile& file, const std::string& problem);
// The same for a problem found on one line of the file: "path:line: problem".
[[noreturn]] void EndWithMalformedLine(const DataFile& file, int line, const std::string& problem);
