// The modes that read a bank's sources: each gives its result as a value,
// and prints nothing.
#pragma once

#include <string>
#include <vector>

#include "bankpack/export/bank_export.h"
#include "bankpack/model/run_result.h"
#include "bankpack/sources/level_names.h"
#include "bankpack/sources/source_kinds.h"

struct SourcesToRead {
  std::vector<SourcePlace> places;  // as ResolveLevelSources found them
  SourceOptions options;
};

// Packs the sources into `folder`; `report` adds the report on their questions.
RunResult PackSources(const SourcesToRead& sources, const std::string& folder, bool report);
// The same, writing nothing.
RunResult CheckSources(const SourcesToRead& sources, bool report);
// Writes the bank, from its sources as packing checks them, into `file`.
RunResult ExportSources(const SourcesToRead& sources, ExportFormat format, const std::string& file);
// Writes the packed bank in `bankFolder` into `file`.
RunResult ExportPackedBank(const std::string& bankFolder, ExportFormat format, const std::string& file);
