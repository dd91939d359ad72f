// What the packer has to say about a bank source: faults, which stop the
// packing, warnings, which do not, and the questions of a type the drill
// cannot ask, which are skipped. Each names the file and line.
#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <string>
#include <vector>

struct Diagnostic {
  std::string file;
  int line = 0;
  std::string message;
};

class Diagnostics {
 public:
  // Of each kind, the first this many a file are kept and the rest only
  // counted, so a source of nothing but faulty lines costs bounded memory.
  static constexpr std::size_t KeptPerFile = 100;
  static constexpr std::size_t KeepAll = std::numeric_limits<std::size_t>::max();

  explicit Diagnostics(std::size_t keptPerFile = KeptPerFile) : keptPerFile_(keptPerFile) {}

  void Fault(const std::string& file, int line, std::string message);
  void Warning(const std::string& file, int line, std::string message);
  // `what` is the question's type: "a matching question".
  void Skip(const std::string& file, int line, std::string what);

  std::vector<Diagnostic> faults;    // in the order found, at most keptPerFile a file
  std::vector<Diagnostic> warnings;  // the same
  std::vector<Diagnostic> skips;     // the same
  std::map<std::string, std::size_t> faultsLeftOut;    // by file: those found beyond the ones kept
  std::map<std::string, std::size_t> warningsLeftOut;  // the same
  std::map<std::string, std::size_t> skipsLeftOut;     // the same

  // Every fault found, kept or not.
  std::size_t FaultCount() const;
  // Every question skipped, kept or not.
  std::size_t SkipCount() const;

 private:
  std::size_t keptPerFile_;
  std::map<std::string, std::size_t> faultsKept_, warningsKept_, skipsKept_;  // by file
};

// "file:line: message"
std::string FormatFault(const Diagnostic& fault);
// "file:line: warning: message"
std::string FormatWarning(const Diagnostic& warning);
// "file:line: skipped: what"
std::string FormatSkip(const Diagnostic& skip);
// "a, b and c", as messages list things.
std::string WordList(const std::vector<std::string>& items);
// "file: and 12 more faults not shown" (or warnings)
std::string LeftOutText(const std::string& file, std::size_t count, const char* kind);
// The faults, then the warnings, then the skips, each kind followed by
// what was left out of it by file; `faultsKind` names the faults there
// ("faults", "malformed rows").
std::vector<std::string> DiagnosticLines(const Diagnostics& diagnostics, const char* faultsKind);
