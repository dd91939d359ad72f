#include "bankpack/model/diagnostic.h"

#include <utility>

#include "bank/bank_fault.h"

namespace {

void Take(std::vector<Diagnostic>& kept, std::map<std::string, std::size_t>& keptByFile,
          std::map<std::string, std::size_t>& leftOut, std::size_t keptPerFile, Diagnostic diagnostic) {
  std::size_t& count = keptByFile[diagnostic.file];
  if (count == keptPerFile) {
    ++leftOut[diagnostic.file];
    return;
  }
  ++count;
  kept.push_back(std::move(diagnostic));
}

std::size_t AllOf(const std::vector<Diagnostic>& kept, const std::map<std::string, std::size_t>& leftOut) {
  std::size_t count = kept.size();
  for (const auto& [file, more] : leftOut) count += more;
  return count;
}

}  // namespace

void Diagnostics::Fault(const std::string& file, int line, std::string message) {
  Take(faults, faultsKept_, faultsLeftOut, keptPerFile_, {file, line, std::move(message)});
}

void Diagnostics::Warning(const std::string& file, int line, std::string message) {
  Take(warnings, warningsKept_, warningsLeftOut, keptPerFile_, {file, line, std::move(message)});
}

void Diagnostics::Skip(const std::string& file, int line, std::string what) {
  Take(skips, skipsKept_, skipsLeftOut, keptPerFile_, {file, line, std::move(what)});
}

std::size_t Diagnostics::FaultCount() const { return AllOf(faults, faultsLeftOut); }

std::size_t Diagnostics::SkipCount() const { return AllOf(skips, skipsLeftOut); }

std::string FormatFault(const Diagnostic& fault) {
  return LineMessage(fault.file, fault.line, fault.message);
}

std::string FormatWarning(const Diagnostic& warning) {
  return LineMessage(warning.file, warning.line, "warning: " + warning.message);
}

std::string FormatSkip(const Diagnostic& skip) { return LineMessage(skip.file, skip.line, "skipped: " + skip.message); }

std::string LeftOutText(const std::string& file, std::size_t count, const char* kind) {
  return file + ": and " + std::to_string(count) + " more " + kind + " not shown";
}

std::vector<std::string> DiagnosticLines(const Diagnostics& diagnostics, const char* faultsKind) {
  std::vector<std::string> lines;
  const auto add = [&](const std::vector<Diagnostic>& kept, std::string (*format)(const Diagnostic&),
                       const std::map<std::string, std::size_t>& leftOut, const char* kind) {
    for (const Diagnostic& diagnostic : kept) lines.push_back(format(diagnostic));
    for (const auto& [file, count] : leftOut) lines.push_back(LeftOutText(file, count, kind));
  };
  add(diagnostics.faults, FormatFault, diagnostics.faultsLeftOut, faultsKind);
  add(diagnostics.warnings, FormatWarning, diagnostics.warningsLeftOut, "warnings");
  add(diagnostics.skips, FormatSkip, diagnostics.skipsLeftOut, "skipped questions");
  return lines;
}

std::string WordList(const std::vector<std::string>& items) {
  std::string list;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (k > 0) list += k + 1 == items.size() ? " and " : ", ";
    list += items[k];
  }
  return list;
}
