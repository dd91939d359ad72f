// Reading bankpack's arguments: a command and its own options (`bankpack
// pack --out DIR SOURCES`), or the older form of options alone (`bankpack
// --out DIR SOURCES`). An option's value follows it or is joined to it with
// "=" (--out=DIR).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bankpack/command_line/modes.h"
#include "bankpack/export/bank_export.h"

enum class Mode { Pack, Check, Unpack, ExportSources, ExportPackedBank, Results };

// A mode with everything it needs.
struct Invocation {
  Mode mode = Mode::Pack;
  SourcesToRead sources;                 // pack, check and the export of sources
  std::optional<std::string> out;        // the bank's folder, the sources' folder or the export's file
  std::string bank;                      // the packed bank's folder to unpack or export
  ExportFormat format = ExportFormat::Gift;
  bool report = false;
  bool csv = false;
  std::vector<std::string> records;      // the results records, and the bank's folder last
};

struct ArgumentsRead {
  std::optional<Invocation> invocation;
  std::optional<std::string> shown;    // a help or the version, for standard output
  std::optional<std::string> problem;  // a usage error
  std::string command;                 // the command named, when one is: whose --help tells more
};

ArgumentsRead ReadArguments(int argc, const char* const* argv);
