// The record a folder writer leaves in the folder while it changes it, so
// that a change cut short (a kill, a power cut) can be completed or undone
// by the next writer: each file's name, the unique name that holds its new
// bytes, and the one its old file is moved to.
#pragma once

#include <optional>
#include <string>
#include <vector>

// What becomes of anything already under one of the names, a link included.
enum class ExistingFile {
  Replace,  // the new file takes its place; the old one is moved aside first
  Refuse,   // nothing is written: each new file is linked in only where nothing is
};

struct JournalEntry {
  std::string name;
  std::string temporary;
  std::string kept;  // empty when there was no old file
};

struct ChangeJournal {
  ExistingFile kind = ExistingFile::Replace;
  std::vector<JournalEntry> entries;
};

// The journal's bytes: its kind and then each entry's three names, every
// field ended by a NUL, the one byte no file name holds.
std::string JournalBytes(const ChangeJournal& journal);

// The journal the bytes hold, or nothing when they are not one a writer
// made: an unknown kind, a field missing, or a name that is not a plain
// name in the folder.
std::optional<ChangeJournal> ParseJournal(const std::string& bytes);
