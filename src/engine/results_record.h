// The results record a teacher may ask for: one CSV row for every judged
// answer and one at the end of the run, each appended in one write to a
// file a class may share (RESULTS.md tells the columns). Without a record
// file nothing is written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "bank/record_layout.h"


struct ResultsRecordState {
  std::string path;                 // the record file; empty when no record is kept
  std::string student;              // who is answering
  std::string runId;                // 16 hex digits, the same in every row of the run
  std::string bank;                 // the loaded bank's digest; empty until the bank has loaded
  std::string format;               // the format being played: choice, bomber, submarine or race
  std::uint64_t questionShownAt;    // MonotonicMillis when the question was drawn
  bool hintSeen;                    // the hint of the question was shown before its answer
  long rowsLost;                    // rows that could not be written
  int firstError;                   // errno of the first row that could not be written
};
extern ResultsRecordState ResultsRecord;

// A record for the run into `path` ("" for none); start-up of the run.
void StartResultsRecord(const std::string& path, const std::string& student, const std::string& runId);
// The bank of this digest has loaded: rows can name it, and the run has begun.
void NoteBankLoaded(std::uint64_t bankDigest);
void NoteFormat(std::string_view format);
void NoteQuestionShown();
void NoteHintSeen();
// The row of an answer to question `number` of `level`: the stored answer
// taken (1 the right one, 2 and 3 the wrong ones, 0 none), and the level after it.
void RecordAnswer(int level, int number, int storedAnswer, bool correct, int levelAfter);
// The row that ends the run, once the bank has loaded.
void RecordRunEnd();
// "drillrun: cannot write the results record FILE: REASON;" and "N rows lost",
// when any row could not be written.
std::optional<std::string> RecordFailure();

// ISO 8601 local time with the offset from UTC: 2026-12-20T09:41:07+01:00.
std::string IsoLocalTime(std::int64_t secondsSince1970);
