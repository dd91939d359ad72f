// The real bankpack killed at each of its file-system calls, and at random
// moments with those calls slowed, while it packs, unpacks and exports:
// after each kill the drill's loader reads the old bank or the new one
// (or is told the pack did not finish, until the next bankpack finishes
// it), unpack leaves its four sources or none, export the old file or the
// new one, and the next run removes every temporary file left.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "bank/bank_directory.h"
#include "bank/bank_format.h"
#include "bank/decode_table.h"
#include "bank/question_files.h"
#include "bankpack/pack/folder_writer.h"
#include "bankpack_command.h"
#include "folder_snapshot.h"
#include "packer_test_support.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The calls by which the tool looks at and changes the folders it writes.
constexpr const char* FileCalls =
    "openat,mkdir,flock,write,fsync,fchown,fchmod,rename,renameat,renameat2,linkat,unlinkat,getdents64";
constexpr int RandomKills = 100;
constexpr const char* SlowCalls = "delay_enter=1000";  // a millisecond before each call

// Starts strace with `options` on bankpack with `arguments`, all output to /dev/null.
pid_t StartTraced(const std::vector<std::string>& options, const std::vector<std::string>& arguments) {
  std::vector<std::string> words = {"strace", "-qq"};
  words.insert(words.end(), options.begin(), options.end());
  words.push_back(BANKPACK_PATH);
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  if (posix_spawnp(&child, "strace", &actions, nullptr, argv.data(), environ) != 0) child = -1;
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

int WaitFor(pid_t child) {
  int status = 0;
  return waitpid(child, &status, 0) == child ? status : -1;
}

int RunTraced(const std::vector<std::string>& options, const std::vector<std::string>& arguments) {
  const pid_t child = StartTraced(options, arguments);
  return child < 0 ? -1 : WaitFor(child);
}

// The bankpack strace runs, once it is running; -1 when it never is. strace
// starts other children of its own first, to try what the kernel offers.
pid_t TraceeOf(pid_t strace) {
  const std::string children = "/proc/" + std::to_string(strace) + "/task/" + std::to_string(strace) + "/children";
  std::error_code error;
  for (const Clock::time_point until = Clock::now() + std::chrono::seconds(5); Clock::now() < until;) {
    std::istringstream listed(ReadFile(children));
    for (pid_t child; listed >> child;) {
      if (fs::read_symlink("/proc/" + std::to_string(child) + "/exe", error) == fs::path(BANKPACK_PATH)) return child;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return -1;
}

// Each file-system call a run makes, in order: its name and which use of that name it is.
std::vector<std::pair<std::string, int>> CallsOf(const std::vector<std::string>& arguments, const fs::path& log) {
  EXPECT_EQ(RunTraced({"-o", log.string(), "-e", std::string("trace=") + FileCalls}, arguments), 0);
  std::vector<std::pair<std::string, int>> calls;
  std::map<std::string, int> uses;
  std::istringstream lines(ReadFile(log));
  for (std::string line; std::getline(lines, line);) {
    const std::size_t open = line.find('(');
    if (line.starts_with("---") || line.starts_with("+++") || open == std::string::npos) continue;
    const std::string name = line.substr(0, open);
    calls.emplace_back(name, ++uses[name]);
  }
  return calls;
}

// The drill's loader on the folder: the fault that stops it, or nothing when the bank loads.
std::optional<BankFault> DrillLoadFault(const fs::path& folder) {
  UseBankPlaces({folder.string()});
  BankResult<LoadedDecodeTable> table = LoadDecodeTable();
  if (!table) return table.Fault();
  const BankResult<std::uint64_t> loaded = LoadQuestionFiles(*table, [](int) {});
  if (!loaded) return loaded.Fault();
  return std::nullopt;
}

bool HoldsJournal(const fs::path& folder) {
  return fs::exists(fs::symlink_status(folder / ChangeJournalName)) ||
         fs::exists(fs::symlink_status(folder / UndoJournalName));
}

std::vector<std::string> BankNames() { return {BankFileNames.begin(), BankFileNames.end()}; }

// What a folder holds of the given names alone.
FolderSnapshot Named(const fs::path& folder, const std::vector<std::string>& names) {
  const FolderSnapshot all = Snapshot(folder);
  FolderSnapshot named;
  for (const std::string& name : names) {
    if (const auto found = all.find(name); found != all.end()) named.insert(*found);
  }
  return named;
}

// Which of the two each file is: "old", "new", "missing" or "other".
std::string Whose(const FolderSnapshot& held, const FolderSnapshot& oldHeld, const FolderSnapshot& newHeld) {
  std::string whose;
  for (const auto& [name, bytes] : newHeld) {
    const auto found = held.find(name);
    const char* which = found == held.end()                                            ? "missing"
                        : oldHeld.contains(name) && found->second == oldHeld.at(name) ? "old"
                        : found->second == bytes                                       ? "new"
                                                                                       : "other";
    whose += " " + name + ": " + which;
  }
  return whose;
}

// One command of the tool over a folder it writes: how the folder stands
// before, the two ends a run may leave, and what is checked after a kill.
struct Scenario {
  const char* name;
  std::vector<std::string> arguments;
  std::function<void()> prepare;            // the folder as it was before the run
  std::function<void(const std::string&)> checkKilled;  // after a kill; the string says where
};

// Kills the traced command at each of its file-system calls in turn.
void KillAtEachCall(const Scenario& scenario, const fs::path& log) {
  scenario.prepare();
  const std::vector<std::pair<std::string, int>> calls = CallsOf(scenario.arguments, log);
  ASSERT_GT(calls.size(), 20u) << "the log holds the run's calls";
  for (std::size_t step = 0; step < calls.size(); ++step) {
    const auto& [call, use] = calls[step];
    const std::string where = std::string(scenario.name) + ": killed at call " + std::to_string(step + 1) + ", " +
                              call + " #" + std::to_string(use);
    scenario.prepare();
    const int status = RunTraced(
        {"-e", "trace=" + call, "-e", "inject=" + call + ":signal=KILL:when=" + std::to_string(use)},
        scenario.arguments);
    // strace ends as its command did: killed, or exiting (for a call past its end) as it exited.
    ASSERT_TRUE(WIFSIGNALED(status) || WIFEXITED(status)) << where;
    scenario.checkKilled(where);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// Kills it with SIGKILL at random moments of a run whose calls are slowed.
void KillAtRandom(const Scenario& scenario) {
  const std::vector<std::string> slowed = {"-e", std::string("trace=") + FileCalls, "-e",
                                           std::string("inject=") + FileCalls + ":" + SlowCalls};
  scenario.prepare();
  const pid_t timed = StartTraced(slowed, scenario.arguments);
  ASSERT_GT(TraceeOf(timed), 0);
  const Clock::time_point start = Clock::now();
  ASSERT_EQ(WaitFor(timed), 0);
  const auto length = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<long> moment(0, length);
  int killed = 0;
  for (int run = 0; run < RandomKills; ++run) {
    scenario.prepare();
    const pid_t strace = StartTraced(slowed, scenario.arguments);
    const pid_t tracee = TraceeOf(strace);
    ASSERT_GT(tracee, 0);
    const long at = moment(random);
    std::this_thread::sleep_for(std::chrono::microseconds(at));
    if (kill(tracee, SIGKILL) == 0) ++killed;
    WaitFor(strace);
    scenario.checkKilled(std::string(scenario.name) + ": kill -9 after " + std::to_string(at) + " us");
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_GT(killed, RandomKills / 2) << "most runs are killed before they end";
}

class InterruptedChange : public ::testing::Test {
 protected:
  void SetUp() override {
    if (RunTraced({"-e", "trace=none"}, {"--version"}) != 0) GTEST_SKIP() << "strace cannot trace here";
    using packer_test::QuestionSource;
    oldPaths = packer_test::WriteSources(oldSources, packer_test::Sources({}));
    newPaths = packer_test::WriteSources(
        newSources, packer_test::Sources({QuestionSource("quux"), QuestionSource("jinx"), QuestionSource("vow"),
                                          QuestionSource("kiwi")}));
    oldBank = Pack(oldPaths, scratch / "old-bank");
    newBank = Pack(newPaths, scratch / "new-bank");
    ASSERT_NE(oldBank, newBank);
  }

  FolderSnapshot Pack(const std::array<std::string, LevelCount>& sources, const fs::path& into) const {
    std::string arguments = "pack --out " + into.string();
    for (const std::string& source : sources) arguments += " " + source;
    EXPECT_EQ(RunBankpack(arguments, scratch).exitCode, 0);
    return Named(into, BankNames());
  }

  fs::path folder() const { return scratch / "folder"; }
  fs::path log() const { return scratch / "calls.log"; }

  TempDirectory scratch, oldSources, newSources;
  std::array<std::string, LevelCount> oldPaths, newPaths;
  FolderSnapshot oldBank, newBank;
};

// Over a folder holding the old bank, a pack of the new one.
Scenario PackOver(const fs::path& folder, const fs::path& oldBank,
                  const std::array<std::string, LevelCount>& newPaths, const FolderSnapshot& oldHeld,
                  const FolderSnapshot& newHeld) {
  std::vector<std::string> arguments = {"pack", "--out", folder.string()};
  arguments.insert(arguments.end(), newPaths.begin(), newPaths.end());
  return {"pack", arguments,
          [=] {
            fs::remove_all(folder);
            fs::create_directories(folder);
            for (const char* name : BankFileNames) fs::copy_file(oldBank / name, folder / name);
          },
          [=](const std::string& where) {
            const std::optional<BankFault> fault = DrillLoadFault(folder);
            if (HoldsJournal(folder)) {
              ASSERT_TRUE(fault) << where;
              EXPECT_EQ(fault->kind, BankFault::Kind::Unfinished) << where << ": " << FaultText(*fault);
              ASSERT_EQ(FinishInterruptedChange(folder.string()), std::nullopt) << where;
              EXPECT_FALSE(HoldsJournal(folder)) << where;
            }
            const std::optional<BankFault> loaded = DrillLoadFault(folder);
            EXPECT_FALSE(loaded) << where << ": " << FaultText(*loaded);
            const FolderSnapshot held = Named(folder, BankNames());
            EXPECT_TRUE(held == oldHeld || held == newHeld) << where << ":" << Whose(held, oldHeld, newHeld);
          }};
}

// The test's end: whatever the last kill left, a whole run leaves `whole` and nothing else.
void ExpectNextRunLeaves(const Scenario& scenario, const fs::path& folder, const FolderSnapshot& whole) {
  ASSERT_EQ(RunTraced({"-e", "trace=none"}, scenario.arguments), 0);
  EXPECT_EQ(Snapshot(folder), whole);
}

// A folder written as one change keeps its lock file.
FolderSnapshot Locked(FolderSnapshot files) {
  files[FolderLockName] = "";
  return files;
}

TEST_F(InterruptedChange, APackKilledAnywhereLeavesTheOldBankOrTheNewOne) {
  const Scenario pack = PackOver(folder(), scratch / "old-bank", newPaths, oldBank, newBank);
  KillAtEachCall(pack, log());
  if (HasFatalFailure()) return;
  KillAtRandom(pack);
  if (HasFatalFailure()) return;
  ExpectNextRunLeaves(pack, folder(), Locked(newBank));
}

// Into an empty folder, the four sources of the old bank; a kill leaves a
// change that the next writer of the folder undoes (or none at all).
TEST_F(InterruptedChange, AnUnpackKilledAnywhereLeavesItsFourSourcesOrNone) {
  const fs::path sources = folder();
  std::vector<std::string> names(packer_test::LevelFileNames.begin(), packer_test::LevelFileNames.end());
  const Scenario unpackOnce{"unpack", {"unpack", (scratch / "old-bank").string(), "--out", sources.string()},
                            [=] { fs::remove_all(sources); }, {}};
  unpackOnce.prepare();
  ASSERT_EQ(RunTraced({"-e", "trace=none"}, unpackOnce.arguments), 0);
  const FolderSnapshot unpacked = Named(sources, names);
  ASSERT_EQ(unpacked.size(), names.size());
  Scenario unpack = unpackOnce;
  unpack.checkKilled = [=](const std::string& where) {
    ASSERT_EQ(FinishInterruptedChange(sources.string()), std::nullopt) << where;
    const FolderSnapshot held = Named(sources, names);
    EXPECT_TRUE(held.empty() || held == unpacked) << where << ":" << Whose(held, {}, unpacked);
  };
  KillAtEachCall(unpack, log());
  if (HasFatalFailure()) return;
  KillAtRandom(unpack);
  if (HasFatalFailure()) return;
  unpack.prepare();
  ExpectNextRunLeaves(unpack, sources, Locked(unpacked));
}

// Over a teacher's file of mode 600, the export of the new bank: the old
// file or the new one, either of them still 600, with no finishing needed
// and no lock file left beside it.
TEST_F(InterruptedChange, AnExportKilledAnywhereLeavesTheOldFileOrTheNewOne) {
  const fs::path file = folder() / "bank.csv";
  const std::string old = "the teacher's own key\n";
  const Scenario exportOnce{"export", {"export", "csv", (scratch / "new-bank").string(), "--out", file.string()},
                            [=, this] {
                              fs::remove_all(folder());
                              fs::create_directories(folder());
                              scratch.Write("folder/bank.csv", old);
                              fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
                            },
                            {}};
  exportOnce.prepare();
  ASSERT_EQ(RunTraced({"-e", "trace=none"}, exportOnce.arguments), 0);
  const std::string exported = ReadFile(file);
  ASSERT_NE(exported, old);
  Scenario exporting = exportOnce;
  exporting.checkKilled = [=](const std::string& where) {
    const std::string held = ReadFile(file);
    EXPECT_TRUE(held == old || held == exported) << where << ": " << held.substr(0, 40);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << where;
  };
  KillAtEachCall(exporting, log());
  if (HasFatalFailure()) return;
  KillAtRandom(exporting);
  if (HasFatalFailure()) return;
  exporting.prepare();
  ExpectNextRunLeaves(exporting, folder(), {{"bank.csv", exported}});
}

}  // namespace
