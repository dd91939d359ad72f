// Small data files written by a test into a temporary directory, which is
// the working directory while the object lives.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fixture_bank.h"

class TempDataDir {
 public:
  TempDataDir();
  ~TempDataDir();
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  // Copies every file of another directory in.
  void CopyFrom(const std::filesystem::path& directory) const;

 private:
  std::filesystem::path path_;
  std::optional<ScopedWorkingDirectory> inside_;
};

// Lines joined with carriage return and line feed, the last one ended too.
std::string DosLines(const std::vector<std::string>& lines);
// The lines of a DOS text file (a line feed after a carriage return is part of the line end).
std::vector<std::string> SplitDosLines(const std::string& bytes);

// A decodesq text: the ignored number, the count, then (node, code) pairs.
std::string DecodeTableText(const std::vector<std::pair<int, int>>& entries);
// A count that differs from the entries given, as in a file that ends early.
std::string DecodeTableText(int count, const std::vector<std::pair<int, int>>& entries);
// Eight-bit codes under which every byte but the grave accent decodes to
// itself, so compressed lines can be written as plain text.
std::vector<std::pair<int, int>> IdentityCodes();

std::string QuestionGroupText(const std::string& question, const std::string& answer1,
                              const std::string& answer2, const std::string& answer3,
                              const std::string& hint);
// The end group, with the digest (or anything else) on its first line.
std::string EndGroupText(const std::string& firstLine = "");

// Writes the identity decode table and the four question files, in level order.
void WriteIdentityBank(const TempDataDir& dir, const std::vector<std::string>& levelFiles);

extern const std::vector<std::string> QuestionFileNames;  // DODUVID.hft, .hfe, .hfm, .hfh
