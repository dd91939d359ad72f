// Unpacking a packed bank: its five data files, read with the drill's own
// loader and decoder, written back as the four level sources.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "bank/question_bank.h"
#include "bankpack/model/question.h"
#include "bankpack/pack/packed_texts.h"

struct PackedBankTexts {
  BankTexts levels;
  // "file:line: reason" for what breaks the file formats; the texts are
  // not to be used when there is one.
  std::vector<std::string> faults;
  std::vector<std::string> warnings;  // texts the drill shows otherwise than the file holds them
  int exitCode = 0;  // as bankpack exits: 1 for a malformed file, 2 for one that cannot be read
};

// Any bank that follows the file formats, whoever wrote it.
PackedBankTexts ReadPackedBank(const std::string& directory);

struct UnpackRun {
  int exitCode = 0;
  std::vector<std::string> errors;    // nothing was written
  std::vector<std::string> warnings;  // the sources were written, with these texts not exact
  std::array<int, LevelCount + 1> questionCount{};
};

// Reads the bank in `bankDirectory` and writes tri.txt, eas.txt, med.txt
// and har.txt into `sourceDirectory` (made when missing), which must not
// hold anything under those names yet, not even a link; a failure leaves
// none of them there. Each text a source cannot hold exactly (packing it
// would not give the same text back) is written as the drill shows it,
// with a warning naming its line, level and question number.
UnpackRun UnpackBank(const std::string& bankDirectory, const std::string& sourceDirectory);
