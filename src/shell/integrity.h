// The integrity check. It guards what would let a student cheat the
// secret-word reveal: the built-in texts and the question files. A failed
// check never stops the drill; it marks the run unverified, and the end of
// the run then withholds the secret words.
#pragma once

#include <string>
#include <string_view>

void ResetIntegrityCheck();
// Every line written by WriteTextLine: it must be one of the program's own texts.
void FeedIntegrityCheck(std::string_view builtInText);
// Every line read from a question file, in order, for that file's digest.
void FeedQuestionLine(std::string_view line);
// At a question file's end group: compares the digest of the lines fed
// since the last call with the one the file records (its end group's
// first line), then starts a new file.
void CheckQuestionFileDigest(std::string_view recordedDigest, const std::string& fileName);
// Re-checks the built-in text tables against their compile-time digest and
// takes in any failure found since the last test.
void TestIntegrityCheck();

bool RunVerified();
// One line for the end of the run, saying why it is unverified.
std::string UnverifiedReason();
