/*
 * Collects faults and warnings, keeping up to keptPerFile_ of each kind for a file and only
 * counting the rest, so one bad file cannot crowd out the messages on others. The two kinds have
 * separate counts, so many warnings never displace a fault.
 */
#include "bankpack/diagnostic.h"

#include <utility>

#include "bank/bank_fault.h"

namespace {

void Take(std::vector<Diagnostic>& kept, std::map<std::string, std::size_t>& keptByFile,
          std::map<std::string, std::size_t>& leftOut, std::size_t keptPerFile, Diagnostic diagnostic) {
  // A file not seen before starts at zero. With a limit of 2, its third message is dropped and
  // raises leftOut to 1.
  std::size_t& count = keptByFile[diagnostic.file];
  if (count == keptPerFile) {
    ++leftOut[diagnostic.file];
    return;
  }
  ++count;
  kept.push_back(std::move(diagnostic));
}

}  // namespace

void Diagnostics::Fault(const std::string& file, int line, std::string message) {
  Take(faults, faultsKept_, faultsLeftOut, keptPerFile_, {file, line, std::move(message)});
}

void Diagnostics::Warning(const std::string& file, int line, std::string message) {
  Take(warnings, warningsKept_, warningsLeftOut, keptPerFile_, {file, line, std::move(message)});
}

// Adds the faults left out to those kept, so the limit does not alter the count: 2 kept and 3 left
// out give 5.
std::size_t Diagnostics::FaultCount() const {
  std::size_t count = faults.size();
  for (const auto& [file, leftOut] : faultsLeftOut) count += leftOut;
  return count;
}

std::string FormatFault(const Diagnostic& fault) {
  return LineMessage(fault.file, fault.line, fault.message);
}

std::string FormatWarning(const Diagnostic& warning) {
  return LineMessage(warning.file, warning.line, "warning: " + warning.message);
}

std::string LeftOutText(const std::string& file, std::size_t count, const char* kind) {
  return file + ": and " + std::to_string(count) + " more " + kind + " not shown";
}
