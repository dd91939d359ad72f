// What the packer has to say about a bank source: faults, which stop the
// packing, and warnings, which do not. Each names the file and line.
#pragma once

#include <string>
#include <vector>

struct Diagnostic {
  std::string file;
  int line = 0;
  std::string message;
};

struct Diagnostics {
  std::vector<Diagnostic> faults;
  std::vector<Diagnostic> warnings;

  void Fault(const std::string& file, int line, std::string message);
  void Warning(const std::string& file, int line, std::string message);
};

// "file:line: message"
std::string FormatFault(const Diagnostic& fault);
// "file:line: warning: message"
std::string FormatWarning(const Diagnostic& warning);
