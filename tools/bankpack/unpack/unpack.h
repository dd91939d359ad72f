// Unpacking a packed bank: its five data files, read with the drill's own
// loader and decoder, written back as the four level sources.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "bank/question_bank.h"
#include "bankpack/model/question.h"
#include "bankpack/model/run_result.h"
#include "bankpack/pack/packed_texts.h"

struct PackedBankTexts {
  BankTexts levels;
  // "file:line: reason" for what breaks the file formats; the texts are
  // not to be used when there is one.
  std::vector<std::string> faults;
  std::vector<std::string> warnings;  // texts the drill shows otherwise than the file holds them
  RunStatus status = RunStatus::Done;  // Faults for a malformed file, CannotReadOrWrite for one that cannot be read
};

// Any bank that follows the file formats, whoever wrote it; a pack into the
// folder that did not finish is finished first.
PackedBankTexts ReadPackedBank(const std::string& directory);

// Reads the bank in `bankDirectory` and writes tri.txt, eas.txt, med.txt
// and har.txt into `sourceDirectory` (made when missing), which must not
// hold anything under those names yet, not even a link; a failure leaves
// none of them there. Each text a source cannot hold exactly (packing it
// would not give the same text back) is written as the drill shows it,
// with a warning naming its line, level and question number. The result's
// messages are the faults and failures (nothing was written) and then the
// warnings.
RunResult UnpackBank(const std::string& bankDirectory, const std::string& sourceDirectory);
