/*
 * Settles where the run's rows go before the terminal is taken, and after the run turns lost rows
 * into an exit code. Setup opens the file, compares its first line with the current header, and
 * only then starts the record with a student name and a fresh run id. An empty path starts the
 * record with three empty strings.
 */
#include "shell/results_setup.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "bank/line_digest.h"
#include "console/file_errors.h"
#include "console/platform.h"
#include "engine/results_record.h"
#include "shell/exit_codes.h"

namespace {

std::string LoginName() {
  // The account of the effective user comes first; USER is read only when there is no such entry.
  if (const passwd* entry = getpwuid(geteuid()); entry != nullptr && entry->pw_name != nullptr) return entry->pw_name;
  const char* user = std::getenv("USER");
  return user != nullptr ? user : "unknown";
}

// Drawn apart from the drill's own generator, whose draws stay as they are without a record.
std::string NewRunId() {
  std::random_device device;
  // Two draws fill the 64 bits, one the upper half and one the lower.
  const std::uint64_t id = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  return DigestText(id);
}

}  // namespace

std::optional<int> SetUpResultsRecord(const CommandLine& line) {
  const std::string path = OptionOrVariable(line.recordPath, "DRILLRUN_RECORD");
  std::string student = OptionOrVariable(line.student, "DRILLRUN_STUDENT");
  if (path.empty()) {
    StartResultsRecord("", "", "");
    return std::nullopt;
  }
  const std::string header = RecordHeader();
  const AppendFileStart start = CurrentFiles().StartAppend(path, header + "\r\n");
  if (start.error != 0) {
    std::fprintf(stderr, "drillrun: cannot open the results record %s for appending: %s\n", path.c_str(),
                 FileErrorText(start.error).c_str());
    return ExitCannotCreate;
  }
  // Only a regular file is held to the header; for anything else the first line is not compared.
  if (start.regular && start.firstLine != header) {
    std::fprintf(stderr,
                 "drillrun: %s is not a results record of this version:\n"
                 "its first line is not the header this version writes; give a new file\n",
                 path.c_str());
    return ExitMalformedData;
  }
  StartResultsRecord(path, student.empty() ? LoginName() : student, NewRunId());
  return std::nullopt;
}

int ReportResultsRecordLoss(int exitCode) {
  const std::optional<std::string> failure = RecordFailure();
  if (!failure) return exitCode;
  std::fprintf(stderr, "%s\n", failure->c_str());
  // Lost rows replace only a success: a run that already ended with ExitOutOfMemory, say, keeps
  // that code.
  return exitCode == ExitSuccess ? ExitIoFailure : exitCode;
}
