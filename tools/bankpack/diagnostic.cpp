#include "bankpack/diagnostic.h"

#include <utility>

#include "bank/dos_text_file.h"

void Diagnostics::Fault(const std::string& file, int line, std::string message) {
  faults.push_back({file, line, std::move(message)});
}

void Diagnostics::Warning(const std::string& file, int line, std::string message) {
  warnings.push_back({file, line, std::move(message)});
}

std::string FormatFault(const Diagnostic& fault) {
  return LineMessage(fault.file, fault.line, fault.message);
}

std::string FormatWarning(const Diagnostic& warning) {
  return LineMessage(warning.file, warning.line, "warning: " + warning.message);
}
