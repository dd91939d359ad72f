// The integrity check. It guards what would let a student cheat the
// secret-word reveal: the built-in texts and the question files. A failed
// check never stops the drill; it marks the run unverified, and the end of
// the run then withholds the secret words.
//
// The tables of built-in texts belong to the screens, so each is handed to
// it at start-up with the digest it had when the program was compiled; the
// question files' digests come from the bank as the loader found them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "bank/line_digest.h"
#include "bank/question_bank.h"

// One table of the program's own texts and its compile-time digest. Tables
// stay known for the whole process (a reset keeps them); one handed over
// again is taken once. The table must live as long as the program.
void RegisterBuiltInTexts(std::span<const std::string_view> texts, std::uint64_t compiledDigest);
// The same for a constant table, digested when the program is compiled.
template <const auto& Texts>
void RegisterBuiltInTexts() {
  static constexpr std::uint64_t compiledDigest = DigestLines(Texts);
  RegisterBuiltInTexts(Texts, compiledDigest);
}

void ResetIntegrityCheck();
// Every line written by WriteTextLine: it must be one of the registered texts.
void FeedIntegrityCheck(std::string_view builtInText);
// Compares what each loaded question file's lines digest to with what the
// file records, level by level.
void CheckQuestionFileDigests(const QuestionBankData& bank);
// Re-digests every registered table as it stands in memory against its
// compile-time digest, and takes in any failure found since the last test.
void TestIntegrityCheck();

bool RunVerified();
// One line for the end of the run, saying why it is unverified; it keeps to
// LineWidth for the bank's file names.
std::string UnverifiedReason();
