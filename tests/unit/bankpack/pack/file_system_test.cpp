// The packer and unpack on a file system that works against them: a link
// planted under every name they write, a read-only folder, a full one, two
// packers at once. After each, nothing outside the folder has changed and
// the folder holds the old bank or the new one, never a mix.
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bank/bank_format.h"
#include "bankpack/command_line/exit_codes.h"
#include "bankpack/pack/bank_packer.h"
#include "bankpack/pack/folder_writer.h"
#include "bankpack/unpack/unpack.h"
#include "folder_snapshot.h"
#include "packer_test_support.h"

namespace {

namespace fs = std::filesystem;

// The folder after a whole pack of `files`.
FolderSnapshot BankHeld(const std::array<std::string, BankFileCount>& files) {
  // The lock file belongs to the result: a finished write leaves it in the folder, empty.
  FolderSnapshot snapshot{{FolderLockName, ""}};
  for (int i = 0; i < BankFileCount; ++i) snapshot[BankFileNames[i]] = files[i];
  return snapshot;
}

std::array<std::string, LevelCount> SourcePathsIn(const std::string& folder) {
  std::array<std::string, LevelCount> paths;
  for (int level = 0; level < LevelCount; ++level) paths[level] = folder + "/" + packer_test::LevelFileNames[level];
  return paths;
}

// Two small banks whose five files all differ, the old one packed into
// `packed`, and a folder outside the one written with a file to harm.
class FileSystemCases : public ::testing::Test {
 protected:
  // The old bank is packed to disk, where UnpackBank can read it, and its bytes are kept; the new
  // one is packed in memory only, as what a later run over newPaths must write.
  void SetUp() override {
    using packer_test::QuestionSource;
    const std::array<SourceFile, LevelCount> renewed = packer_test::Sources(
        {QuestionSource("quux"), QuestionSource("jinx"), QuestionSource("vow"), QuestionSource("kiwi")});
    oldPaths = packer_test::WriteSources(oldSources, packer_test::Sources({}));
    newPaths = packer_test::WriteSources(newSources, renewed);
    oldBank = PackBankFiles(oldPaths, packed().string()).bank.files;
    newBank = PackSources(renewed).files;
    // A mix of the two banks shows only where their files differ: a file alike in both could not
    // tell which bank it came from.
    for (int i = 0; i < BankFileCount; ++i) ASSERT_NE(oldBank[i], newBank[i]) << BankFileNames[i];
    fs::create_directories(outside());
    scratch.Write("outside/victim", "precious");
  }

  fs::path outside() const { return scratch / "outside"; }
  fs::path packed() const { return scratch / "packed"; }
  fs::path folder() const { return scratch / "folder"; }

  TempDirectory scratch, oldSources, newSources;
  std::array<std::string, LevelCount> oldPaths, newPaths;
  std::array<std::string, BankFileCount> oldBank, newBank;
};

// Plants one link per run, then checks the folder outside, the status, the messages and the folder
// itself. Pack has eleven cases (five names, each also with ".part", and the lock) and unpack five
// (four sources and the lock); with two targets each that makes 32 runs.
TEST_F(FileSystemCases, ALinkUnderAnyNameTheToolWritesIsNeverFollowed) {
  enum class Tool { Pack, Unpack };
  struct Case {
    Tool tool;
    std::string name;
    std::string error;  // of the run; empty when it writes its files
  };
  const std::string folderPath = folder().string();
  const std::string lockRefused =
      "cannot lock " + folderPath + ": " + folderPath + "/" + FolderLockName + " is a symbolic link";
  std::vector<Case> cases;
  for (const char* name : BankFileNames) {
    cases.push_back({Tool::Pack, name, ""});  // the link itself is replaced
    cases.push_back({Tool::Pack, name + std::string(".part"), ""});  // the old fixed temporary name: left alone
  }
  cases.push_back({Tool::Pack, FolderLockName, lockRefused});
  for (const std::string& name : packer_test::LevelFileNames) {
    cases.push_back({Tool::Unpack, name, "bankpack: will not write over " + folderPath + "/" + name});
  }
  cases.push_back({Tool::Unpack, FolderLockName, "bankpack: " + lockRefused});

  for (const Case& c : cases) {
    // Writing through a link to "victim" would change that file, and through one to "absent" would
    // create it; the snapshot of the outside folder shows either.
    for (const char* target : {"victim", "absent"}) {
      SCOPED_TRACE(std::string(c.tool == Tool::Pack ? "pack" : "unpack") + ": " + c.name + " -> " + target);
      fs::remove_all(folder());
      if (c.tool == Tool::Pack) {
        ASSERT_EQ(PackBankFiles(oldPaths, folderPath).status, RunStatus::Done);
      }
      fs::create_directories(folder());
      // create_symlink fails on a name in use, and after the first pack the bank's files and the
      // lock are there. Removing a name that is absent, such as a ".part" one, is no error.
      fs::remove(folder() / c.name);
      fs::create_symlink(outside() / target, folder() / c.name);
      const FolderSnapshot outsideBefore = Snapshot(outside());
      // Taken with the link in place, so a refused run has to leave the link as well.
      FolderSnapshot expected = Snapshot(folder());

      RunStatus status = RunStatus::Done;
      std::vector<std::string> errors;
      if (c.tool == Tool::Pack) {
        const PackRun run = PackBankFiles(newPaths, folderPath);
        status = run.status;
        errors = run.ioErrors;
      } else {
        const RunResult run = UnpackBank(packed().string(), folderPath);
        status = run.status;
        errors = run.messages;
      }
      EXPECT_EQ(Snapshot(outside()), outsideBefore);
      EXPECT_EQ(status, c.error.empty() ? RunStatus::Done : RunStatus::CannotReadOrWrite);
      if (c.error.empty()) {
        EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        // Saved before BankHeld replaces the whole map. A link under a bank file's own name gives
        // way to the new file, so only a ".part" link is put back into what is expected.
        const std::string link = expected[c.name];
        expected = BankHeld(newBank);
        if (c.name.ends_with(".part")) expected[c.name] = link;
      } else {
        EXPECT_EQ(errors, std::vector<std::string>{c.error});
        // An unpack refused over a source has already made its lock file. Where the link is the
        // lock itself, the entry exists and try_emplace leaves it alone.
        expected.try_emplace(FolderLockName, "");
      }
      EXPECT_EQ(Snapshot(folder()), expected);
    }
  }
}

// The lock file decides where a run fails: if it exists, the lock can be taken and the first new
// file is refused; if not, the lock file itself cannot be made.
TEST_F(FileSystemCases, AReadOnlyFolderKeepsWhatItHolds) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder all the same";
  const std::string folderPath = folder().string();
  const struct {
    const char* name;
    bool packs;
    bool locked;  // the lock file is there from an earlier write
    std::string error;
  } cases[] = {
      {"pack over a bank packed before", true, true, "cannot write " + folderPath + "/decodesq: Permission denied"},
      {"pack over a bank with no lock file", true, false, "cannot lock " + folderPath + ": Permission denied"},
      {"unpack into a folder written before", false, true,
       "bankpack: cannot write " + folderPath + "/tri.txt: Permission denied"},
      {"unpack into an empty folder", false, false, "bankpack: cannot lock " + folderPath + ": Permission denied"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder());
    if (c.packs) {
      ASSERT_EQ(PackBankFiles(oldPaths, folderPath).status, RunStatus::Done);
    }
    fs::create_directories(folder());
    if (c.locked) {
      scratch.Write("folder/" + std::string(FolderLockName), "");
    } else {
      fs::remove(folder() / FolderLockName);
    }
    const FolderSnapshot before = Snapshot(folder());
    // Without write permission on the folder no name in it can be added, renamed or removed,
    // though its files can still be read.
    fs::permissions(folder(), fs::perms::owner_read | fs::perms::owner_exec);

    const std::vector<std::string> errors = c.packs ? PackBankFiles(newPaths, folderPath).ioErrors
                                                    : UnpackBank(packed().string(), folderPath).messages;
    // Write permission must be back before the next round's remove_all can empty the folder.
    fs::permissions(folder(), fs::perms::owner_all);
    EXPECT_EQ(errors, std::vector<std::string>{c.error});
    EXPECT_EQ(Snapshot(folder()), before);
  }
}

// A tmpfs too small for the default bank, mounted over the folder in a
// mount namespace of the test's own, where the test may make one.
class SmallTmpfs {
 public:
  // The calls stop at the first failure, and their order matters: the mounts are made private
  // before the tmpfs goes on, so that it does not spread to the namespace the process came from.
  // Without the privilege to do this mounted_ stays false and the test is skipped.
  explicit SmallTmpfs(const fs::path& folder) : folder_(folder) {
    fs::create_directories(folder);
    mounted_ = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount("drillrun-full", folder.c_str(), "tmpfs", 0, "size=48k") == 0;
  }
  // MNT_DETACH detaches the folder even while something still uses it. The test's object dies
  // before the fixture's members, so the mount is gone before the scratch folder is.
  ~SmallTmpfs() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallTmpfs(const SmallTmpfs&) = delete;
  SmallTmpfs& operator=(const SmallTmpfs&) = delete;
  bool Mounted() const { return mounted_; }

 private:
  fs::path folder_;
  bool mounted_ = false;
};

// 48k has room for the small old bank, as the first pack proves, but not for the default one. The
// pack error names the file at which space ran out, so that expectation hangs on this size and on
// the default bank's.
TEST_F(FileSystemCases, AFullFileSystemKeepsTheOldBankAndLeavesNoSources) {
  const SmallTmpfs tmpfs(folder());
  if (!tmpfs.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
  const std::string folderPath = folder().string();

  ASSERT_EQ(PackBankFiles(oldPaths, folderPath).status, RunStatus::Done);
  const PackRun pack = PackBankFiles(SourcePathsIn(BANK_SOURCE_DIR), folderPath);
  EXPECT_EQ(pack.status, RunStatus::CannotReadOrWrite);
  EXPECT_EQ(pack.ioErrors,
            std::vector<std::string>{"cannot write " + folderPath + "/DODUVID.hfe: no space left on the device"});
  EXPECT_EQ(Snapshot(folder()), BankHeld(oldBank));

  const std::string sources = folderPath + "/sources";
  const RunResult unpack = UnpackBank(BANK_DATA_DIR, sources);
  EXPECT_EQ(unpack.status, RunStatus::CannotReadOrWrite);
  ASSERT_EQ(unpack.messages.size(), 1u);
  // Which source meets the full device is left open, so only the start and end of the message are
  // checked.
  EXPECT_TRUE(unpack.messages[0].starts_with("bankpack: cannot write " + sources + "/")) << unpack.messages[0];
  EXPECT_TRUE(unpack.messages[0].ends_with(".txt: no space left on the device")) << unpack.messages[0];
  EXPECT_EQ(Snapshot(sources), (FolderSnapshot{{FolderLockName, ""}}));
}

// Starts the command writing its messages to `errors`; returns its id.
pid_t StartBankpack(const std::string& folder, const std::array<std::string, LevelCount>& sources,
                    const fs::path& errors) {
  std::vector<std::string> arguments = {BANKPACK_PATH, "--out", folder};
  arguments.insert(arguments.end(), sources.begin(), sources.end());
  // These pointers lead into the strings of `arguments`, so they are taken only after the last
  // insert: a vector that grows may move its strings. The list must end with a null pointer.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // O_TRUNC matters because every run reuses the same two message files; an earlier run's text
  // must not be left in them.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t child = -1;
  const int started = posix_spawn(&child, BANKPACK_PATH, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(started, 0) << std::strerror(started);
  return child;
}

// Gives -1 when the wait fails or a signal ended the child. A real exit status lies in 0 to 255,
// so the two cannot be confused.
int ExitCodeOfChild(pid_t child) {
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST_F(FileSystemCases, TwoPackersAtOnceLeaveOneWholeBankAndSayWhich) {
  const std::string folderPath = folder().string();
  const std::string busy = "bankpack: another bankpack is writing " + folderPath + "\n";
  const FolderSnapshot oldHeld = BankHeld(oldBank), newHeld = BankHeld(newBank);
  // Which packer gets the lock, and whether the two overlap at all, varies, hence the many runs.
  // The folder is not cleared between them, so from the second run on both write over a whole
  // bank.
  for (int run = 0; run < 200; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    // Both are started before either is waited for, or they could not overlap.
    const pid_t first = StartBankpack(folderPath, oldPaths, scratch / "first.txt");
    const pid_t second = StartBankpack(folderPath, newPaths, scratch / "second.txt");
    const int firstExit = ExitCodeOfChild(first), secondExit = ExitCodeOfChild(second);

    for (const auto& [exitCode, errors] :
         {std::pair{firstExit, scratch / "first.txt"}, std::pair{secondExit, scratch / "second.txt"}}) {
      if (exitCode == ExitDone) continue;
      EXPECT_EQ(exitCode, ExitUsageOrIoError);
      EXPECT_EQ(ReadFile(errors), busy);
    }
    ASSERT_TRUE(firstExit == ExitDone || secondExit == ExitDone);
    const FolderSnapshot left = Snapshot(folder());
    // With one winner the folder must hold that one's bank. If both finished, they wrote one after
    // the other and either may have been last, but the bank must still be whole.
    if (firstExit != ExitDone) {
      ASSERT_EQ(left, newHeld);
    } else if (secondExit != ExitDone) {
      ASSERT_EQ(left, oldHeld);
    } else {
      ASSERT_TRUE(left == oldHeld || left == newHeld) << ::testing::PrintToString(left);
    }
  }
}

}  // namespace
