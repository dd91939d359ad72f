// What every reader of a teacher's file promises, whatever the file holds:
// it names lines the file has, the texts it takes are texts a bank can
// hold, and questions read without a fault come back the same when they
// are written in the file's format and read again.
#pragma once

#include <string>
#include <string_view>

#include "bankpack/export/bank_export.h"

// Reads the input twice as a file of the format: once as a file whose
// name names no level, with no options; once as a level 1 file with
// --two-wrong first and `encoding` (none when empty). A broken promise is a finding.
void CheckImport(std::string_view input, ExportFormat format, const std::string& encoding);
