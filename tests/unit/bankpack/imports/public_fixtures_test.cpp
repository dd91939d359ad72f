// Public GIFT and Moodle XML files that no one here wrote, in
// tests/fixtures/public, against what parsers that are not ours count in them
// (counts.csv): every question that fits the bank is taken, every other is
// named at its line, and no unfit question stops its file.
#include <filesystem>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bankpack/imports/source_reading.h"
#include "packer_test_support.h"

namespace {

const std::string PublicDir = std::string(FIXTURE_SOURCE_DIR) + "/public";

// One row of counts.csv: the file, its questions, those that fit the bank,
// and those taken with --two-wrong first.
struct Counted {
  std::string file;
  int questions = 0;
  int fit = 0;
  int twoWrongFirst = 0;
};

std::vector<Counted> ReadCounts() {
  std::istringstream csv(ReadFile(PublicDir + "/counts.csv"));
  std::string row;
  std::getline(csv, row);  // the header
  std::vector<Counted> counts;
  while (std::getline(csv, row)) {
    std::istringstream cells(row);
    Counted c;
    std::string number;
    std::getline(cells, c.file, ',');
    std::getline(cells, number, ',');
    c.questions = std::stoi(number);
    std::getline(cells, number, ',');
    c.fit = std::stoi(number);
    std::getline(cells, number, ',');
    c.twoWrongFirst = std::stoi(number);
    counts.push_back(c);
  }
  return counts;
}

// What our readers make of a file: the questions taken (given, with no
// fault of their own), the others named (skipped, or given with a fault),
// and the faults, any of which keeps the file from being packed.
struct Read {
  int taken = 0;
  int named = 0;
  bool stopped = false;
  int faults = 0;
  std::string said;
};

Read ReadPublic(const std::string& file, const SourceOptions& options) {
  Diagnostics diagnostics;
  // These files name no level of ours, so each is given the first.
  const FileQuestions questions =
      ReadSourceQuestions({file, ReadFile(PublicDir + "/" + file)}, 1, options, diagnostics);
  Read read;
  read.stopped = questions.stopped;
  read.faults = static_cast<int>(diagnostics.faults.size());
  // A question starts at its line; a fault may be said at any later line of
  // it (its hint's, say), so it belongs to the last question started before.
  std::set<int> given, starts, faulted;
  for (const auto& level : questions.levels) {
    for (const SourceQuestion& question : level) given.insert(question.line);
  }
  starts = given;
  for (const Diagnostic& skip : diagnostics.skips) {
    starts.insert(skip.line);
    read.said += "  skipped " + std::to_string(skip.line) + ": " + skip.message + "\n";
  }
  for (const Diagnostic& fault : diagnostics.faults) {
    const auto after = starts.upper_bound(fault.line);
    faulted.insert(after == starts.begin() ? fault.line : *std::prev(after));
    read.said += "  fault " + std::to_string(fault.line) + ": " + fault.message + "\n";
  }
  for (int line : given) read.taken += faulted.count(line) ? 0 : 1;
  read.named = static_cast<int>(diagnostics.skips.size());
  for (int line : faulted) read.named += given.count(line) ? 1 : 0;
  return read;
}

void ExpectCounted(const Counted& c, const SourceOptions& options, int expectedTaken) {
  const Read read = ReadPublic(c.file, options);
  // An unfit question is skipped with its reason; it stops no file.
  EXPECT_FALSE(read.stopped) << "read:\n" << read.said;
  EXPECT_EQ(read.faults, 0) << "read:\n" << read.said;
  EXPECT_EQ(read.taken, expectedTaken) << "read:\n" << read.said;
  EXPECT_EQ(read.taken + read.named, c.questions) << "read:\n" << read.said;
}

TEST(PublicFixtures, EveryFittingQuestionIsTakenAndEveryOtherNamed) {
  const std::vector<Counted> counts = ReadCounts();
  ASSERT_FALSE(counts.empty());
  for (const Counted& c : counts) {
    SCOPED_TRACE(c.file);
    ExpectCounted(c, {}, c.fit);
    SCOPED_TRACE("--two-wrong first");
    ExpectCounted(c, {true, ""}, c.twoWrongFirst);
  }
}

// A file added to the folder but not counted would go untried.
TEST(PublicFixtures, EveryFileIsCounted) {
  std::set<std::string> counted;
  for (const Counted& c : ReadCounts()) counted.insert(c.file);
  for (const auto& entry : std::filesystem::directory_iterator(PublicDir)) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".gift" || ext == ".xml") {
      EXPECT_TRUE(counted.count(entry.path().filename().string())) << entry.path().filename();
    }
  }
}

}  // namespace
