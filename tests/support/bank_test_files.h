// Small data files a test writes by hand: DOS lines, decode tables,
// question groups, and a whole bank under the identity code.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "bank/decode_table.h"
#include "scripted_platform.h"
#include "temp_directory.h"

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
// The tree of (node, code) entries, as loading them from decodesq gives it.
DecodeTree DecodeTreeOf(const std::vector<std::pair<int, int>>& entries);

std::string QuestionGroupText(const std::string& question, const std::string& answer1,
                              const std::string& answer2, const std::string& answer3,
                              const std::string& hint);
// The end group, with the digest (or anything else) on its first line.
std::string EndGroupText(const std::string& firstLine = "");

// The identity decode table and the four question files, in level order,
// held in memory in the current directory or written to a directory.
void PutIdentityBank(ScriptedPlatform& platform, const std::vector<std::string>& levelFiles);
void WriteIdentityBank(const TempDirectory& dir, const std::vector<std::string>& levelFiles);
