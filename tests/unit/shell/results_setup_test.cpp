#include "shell/results_setup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "bank/record_layout.h"
#include "scripted_console.h"
#include "shell/exit_codes.h"

namespace {

using ResultsSetupTest = ScriptedConsoleTest;

// The record is started through the platform's files: a new one gets the
// header, one of this version is taken as it is, and any other file is
// refused, untouched, before the run starts.
TEST_F(ResultsSetupTest, TheRecordIsStartedThroughThePlatformAndAForeignFileIsRefused) {
  const std::string header = RecordHeader() + "\r\n";
  const std::string ours = header + "row\r\n";
  const std::string foreign = "name,score\r\nAda,3\r\n";
  const struct {
    const char* path;
    std::optional<std::string> before;
    std::optional<int> refused;
    std::string after;
    std::string told;
  } cases[] = {
      {"new.csv", std::nullopt, std::nullopt, header, ""},
      {"empty.csv", "", std::nullopt, header, ""},
      {"ours.csv", ours, std::nullopt, ours, ""},
      {"foreign.csv", foreign, ExitMalformedData, foreign,
       "drillrun: foreign.csv is not a results record of this version:\n"
       "its first line is not the header this version writes; give a new file\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    if (c.before) platform.PutFile(c.path, *c.before);
    CommandLine line;
    line.recordPath = c.path;
    line.student = "Ada";
    testing::internal::CaptureStderr();
    EXPECT_EQ(SetUpResultsRecord(line), c.refused);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.told);
    EXPECT_EQ(platform.FileHeld(c.path), c.after);
  }
}

}  // namespace
