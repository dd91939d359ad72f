#include "bankpack/diagnostic.h"

#include <utility>

void Diagnostics::Fault(const std::string& file, int line, std::string message) {
  faults.push_back({file, line, std::move(message)});
}

void Diagnostics::Warning(const std::string& file, int line, std::string message) {
  warnings.push_back({file, line, std::move(message)});
}

std::string FormatFault(const Diagnostic& fault) {
  return fault.file + ":" + std::to_string(fault.line) + ": " + fault.message;
}

std::string FormatWarning(const Diagnostic& warning) {
  return warning.file + ":" + std::to_string(warning.line) + ": warning: " + warning.message;
}
