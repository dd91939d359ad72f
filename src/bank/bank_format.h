// The bank's file format, as the drill reads it and the packer writes it:
// the five data files, the decode tree's limits, the escape sequences of a
// compressed line, the cut marker and the question file's groups.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>


// ---- the five data files
constexpr int BankFileCount = 5;
// The decode table, then the question files of levels 1 to 4.
constexpr std::array<const char*, BankFileCount> BankFileNames = {"decodesq", "DODUVID.hft", "DODUVID.hfe",
                                                                  "DODUVID.hfm", "DODUVID.hfh"};
constexpr const char* DecodeTableFileName = BankFileNames[0];
// While the packer replaces the five, the folder holds one of these: the
// change is to be completed, or undone, before the files are read.
constexpr const char* ChangeJournalName = ".bankpack.journal";
constexpr const char* UndoJournalName = ".bankpack.undo";
// The five as the help texts name them: "decodesq" and DODUVID.hft, .hfe, .hfm, .hfh.
inline std::string BankFilesInWords() {
  std::string words = std::string("\"") + DecodeTableFileName + "\" and " + BankFileNames[1];
  const std::string_view first = BankFileNames[1];
  const std::size_t stem = first.find('.');
  for (std::size_t k = 2; k < BankFileNames.size(); ++k) words += std::string(", ") + (BankFileNames[k] + stem);
  return words;
}
// Every line of them ends so; the reader needs only the carriage return.
constexpr std::string_view LineEnd = "\r\n";

// ---- the decode tree: node n's children are 2n (bit 0) and 2n + 1 (bit 1)
constexpr int DecodeTableSize = 15370;
// An entry holding it is an inner node, so the grave accent is never a symbol.
constexpr std::uint8_t InnerNode = '`';

// ---- a compressed line
// A text line cannot hold bytes 26 and 13, so six bytes stand for each:
// the marker for 26, its first byte and the other five reversed for 13.
using EscapeSequence = std::array<std::uint8_t, 6>;
constexpr std::uint8_t EscapedEndOfFile = 26;
constexpr std::uint8_t EscapedCarriageReturn = 13;
constexpr EscapeSequence EscapeMarker = {253, 252, 253, 249, 253, 247};
constexpr EscapeSequence ReversedEscapeMarker = {EscapeMarker[0], EscapeMarker[5], EscapeMarker[4],
                                                 EscapeMarker[3], EscapeMarker[2], EscapeMarker[1]};

// "@" in a decoded text removes itself and the 19 characters after it.
constexpr char CutMarker = '@';
constexpr std::size_t CutLength = 20;

// Z in a laid-out text ends a line; a digit after it indents the next.
constexpr char LineBreakMark = 'Z';

// ---- a question file
// Five lines a question; a group whose fifth line starts with the mark ends the file.
constexpr std::size_t GroupLines = 5;
constexpr const char* EndGroupMark = "/*";
// The end group's lines the packer fills: the digest of the file's question
// lines, the digest of the "decodesq" it was packed with, and the identity
// of the pack the file belongs to.
constexpr std::size_t EndGroupQuestionDigestLine = 0;
constexpr std::size_t EndGroupTableDigestLine = 1;
constexpr std::size_t EndGroupPackLine = 2;
