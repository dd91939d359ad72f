// The folder writer under the faults a file system can give it part way:
// whichever call fails, at whichever point, the folder keeps what it held.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bank/bank_format.h"
#include "bankpack/pack/folder_writer.h"
#include "console/descriptor.h"
#include "console/file_errors.h"
#include "folder_snapshot.h"
#include "packer_test_support.h"

namespace {

// The bank's five names, what each holds carrying `tag`.
std::vector<FolderFile> BankSet(const std::string& tag) {
  std::vector<FolderFile> files;
  for (const char* name : BankFileNames) files.push_back({name, tag + " " + name + "\r\n"});
  return files;
}

std::vector<FolderFile> SourceSet(const std::string& tag) {
  std::vector<FolderFile> files;
  for (const std::string& name : packer_test::LevelFileNames) files.push_back({name, packer_test::QuestionSource(tag)});
  return files;
}

// The folder after a whole write of `files`.
FolderSnapshot Holding(const std::vector<FolderFile>& files) {
  FolderSnapshot snapshot{{FolderLockName, ""}};
  for (const FolderFile& file : files) snapshot[file.name] = file.bytes;
  return snapshot;
}

enum class Call { Write, Fsync, Rename, Link };

// One of the writer's calls, counting its uses and failing the `failAt`-th
// (and with `andAfter` every later one but the `spared`-th) with `error`.
struct InjectedFault {
  Call call;
  int failAt = 0;
  int error = EIO;
  bool andAfter = false;
  int spared = 0;
  int uses = 0;

  bool Strikes() {
    ++uses;
    if (uses == spared || (uses != failAt && !(andAfter && uses > failAt))) return false;
    errno = error;
    return true;
  }
};

FolderCalls CallsWith(InjectedFault& fault) {
  FolderCalls calls;
  switch (fault.call) {
    case Call::Write:
      calls.write = [&fault](int file, const void* bytes, std::size_t count) -> ssize_t {
        return fault.Strikes() ? -1 : ::write(file, bytes, count);
      };
      break;
    case Call::Fsync:
      calls.fsync = [&fault](int file) { return fault.Strikes() ? -1 : ::fsync(file); };
      break;
    case Call::Rename:
      calls.renameat = [&fault](int fromFolder, const char* from, int toFolder, const char* to) {
        return fault.Strikes() ? -1 : ::renameat(fromFolder, from, toFolder, to);
      };
      break;
    case Call::Link:
      calls.linkat = [&fault](int fromFolder, const char* from, int toFolder, const char* to, int flags) {
        return fault.Strikes() ? -1 : ::linkat(fromFolder, from, toFolder, to, flags);
      };
      break;
  }
  return calls;
}

TEST(FolderWriter, AFaultAtAnyPointLeavesTheFolderAsItWas) {
  const struct {
    const char* name;
    std::vector<FolderFile> before;  // in the folder already
    std::vector<FolderFile> written;
    ExistingFile existing;
    int renames, links;  // of a whole write: the journal's and each new file's; each old file's, or each source's
  } sets[] = {
      {"a bank over an old one", BankSet("old"), BankSet("new"), ExistingFile::Replace, 1 + BankFileCount, BankFileCount},
      {"a bank into an empty folder", {}, BankSet("new"), ExistingFile::Replace, 1 + BankFileCount, 0},
      {"sources into an empty folder", {}, SourceSet("new"), ExistingFile::Refuse, 1, LevelCount},
  };
  const struct {
    Call call;
    int error;
  } faults[] = {{Call::Write, ENOSPC}, {Call::Fsync, EIO}, {Call::Rename, EIO}, {Call::Link, EIO}};
  for (const auto& set : sets) {
    for (const auto& fault : faults) {
      // Every use of the call fails in turn, until the write no longer reaches that use.
      for (int failAt = 1;; ++failAt) {
        SCOPED_TRACE(std::string(set.name) + ", " + std::strerror(fault.error) + " at use " + std::to_string(failAt));
        TempDirectory folder;
        const std::string directory = folder.Path().string();
        if (!set.before.empty()) {
          ASSERT_FALSE(WriteFolderFiles(directory, set.before, ExistingFile::Replace));
        }
        FolderSnapshot before = Snapshot(folder.Path());
        InjectedFault injected{fault.call, failAt, fault.error};

        const std::optional<std::string> failure =
            WriteFolderFiles(directory, set.written, set.existing, {}, CallsWith(injected));
        if (injected.uses < failAt) {
          EXPECT_FALSE(failure) << *failure;
          EXPECT_EQ(Snapshot(folder.Path()), Holding(set.written));
          const int files = static_cast<int>(set.written.size());
          // Each file and the journal are written and synced, the folder synced once the journal is in and
          // once the files are.
          const int uses = fault.call == Call::Write   ? files + 1
                           : fault.call == Call::Fsync ? files + 3
                           : fault.call == Call::Rename ? set.renames
                                                        : set.links;
          if (fault.call == Call::Write) {
            EXPECT_GE(injected.uses, uses);
          } else {
            EXPECT_EQ(injected.uses, uses);
          }
          break;
        }
        ASSERT_TRUE(failure);
        EXPECT_TRUE(failure->starts_with("cannot write " + directory)) << *failure;
        EXPECT_TRUE(failure->ends_with(": " + FileErrorText(fault.error))) << *failure;
        before[FolderLockName] = "";
        EXPECT_EQ(Snapshot(folder.Path()), before);
      }
    }
  }
}

TEST(FolderWriter, AnOldFileThatCannotBePutBackIsKeptAndNamed) {
  TempDirectory folder;
  const std::string directory = folder.Path().string();
  const std::vector<FolderFile> old = BankSet("old");
  ASSERT_FALSE(WriteFolderFiles(directory, old, ExistingFile::Replace));
  // The journal goes in, then the first file; the second's rename fails,
  // and so does every rename that would put an old file back, but the one
  // that marks the change as being undone.
  InjectedFault injected{Call::Rename, 3, EIO, true, 4};

  const std::optional<std::string> failure =
      WriteFolderFiles(directory, BankSet("new"), ExistingFile::Replace, {}, CallsWith(injected));
  ASSERT_TRUE(failure);
  EXPECT_TRUE(failure->starts_with("cannot write " + directory + "/" + BankFileNames[1] + ": Input/output error"))
      << *failure;
  const FolderSnapshot after = Snapshot(folder.Path());
  for (const FolderFile& file : old) {
    if (after.contains(file.name) && after.at(file.name) == file.bytes) continue;
    const auto kept =
        std::find_if(after.begin(), after.end(), [&](const auto& entry) { return entry.second == file.bytes; });
    ASSERT_NE(kept, after.end()) << file.name << " is lost";
    EXPECT_NE(failure->find("the old " + directory + "/" + file.name + " could not be put back (Input/output error) "
                            "and is kept as " + directory + "/" + kept->first),
              std::string::npos)
        << *failure;
  }
  // The next writer puts them back before anything else.
  EXPECT_EQ(FinishInterruptedChange(directory), std::nullopt);
  EXPECT_EQ(Snapshot(folder.Path()), Holding(old));
}

TEST(FolderWriter, ShortAndInterruptedWritesAreCarriedOn) {
  TempDirectory folder;
  FolderCalls calls;
  int uses = 0;
  // Every other call is interrupted before it writes; the rest write a byte.
  calls.write = [&uses](int file, const void* bytes, std::size_t) -> ssize_t {
    if (++uses % 2 == 0) {
      errno = EINTR;
      return -1;
    }
    return ::write(file, bytes, 1);
  };
  const std::vector<FolderFile> files = BankSet("new");
  const std::optional<std::string> failure =
      WriteFolderFiles(folder.Path().string(), files, ExistingFile::Replace, {}, calls);
  EXPECT_FALSE(failure) << *failure;
  EXPECT_EQ(Snapshot(folder.Path()), Holding(files));
}

TEST(FolderWriter, NewFilesTakeTheModeTheUmaskLeaves) {
  for (const mode_t mask : {mode_t{022}, mode_t{027}, mode_t{077}}) {
    TempDirectory folder;
    const mode_t saved = umask(mask);
    const std::optional<std::string> failure =
        WriteFolderFiles(folder.Path().string(), BankSet("new"), ExistingFile::Replace);
    umask(saved);
    ASSERT_FALSE(failure) << *failure;
    for (const char* name : BankFileNames) {
      struct stat status {};
      ASSERT_EQ(stat((folder / name).c_str(), &status), 0);
      EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask) << name << " under umask " << std::oct << mask;
    }
  }
}

TEST(FolderWriter, AReplacedFileKeepsItsMode) {
  for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0755}}) {
    TempDirectory folder;
    const std::string directory = folder.Path().string();
    ASSERT_FALSE(WriteFolderFiles(directory, BankSet("old"), ExistingFile::Replace));
    ASSERT_EQ(chmod((folder / BankFileNames[0]).c_str(), mode), 0);
    ASSERT_FALSE(WriteFolderFiles(directory, BankSet("new"), ExistingFile::Replace));
    struct stat status {};
    ASSERT_EQ(stat((folder / BankFileNames[0]).c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, mode) << std::oct << mode;
  }
}

// A source that another program makes while unpack writes is never
// touched, whether it comes before the first file is written or between
// two sources going in; the others are taken out again.
TEST(FolderWriter, ASourceMadeMeanwhileIsLeftAloneAndNothingIsWritten) {
  const std::vector<FolderFile> sources = SourceSet("new");
  const std::string theirs = "made by another program\n";
  for (const Call moment : {Call::Write, Call::Link}) {
    TempDirectory folder;
    const std::string directory = folder.Path().string();
    FolderCalls calls;
    int uses = 0;
    const auto makeTheirs = [&] {
      if (++uses == 2) folder.Write(sources[1].name, theirs);
    };
    calls.write = [&](int file, const void* bytes, std::size_t count) -> ssize_t {
      if (moment == Call::Write) makeTheirs();
      return ::write(file, bytes, count);
    };
    calls.linkat = [&](int fromFolder, const char* from, int toFolder, const char* to, int flags) {
      if (moment == Call::Link) makeTheirs();
      return ::linkat(fromFolder, from, toFolder, to, flags);
    };
    EXPECT_EQ(WriteFolderFiles(directory, sources, ExistingFile::Refuse, {}, calls),
              "will not write over " + directory + "/" + sources[1].name);
    EXPECT_EQ(Snapshot(folder.Path()), (FolderSnapshot{{FolderLockName, ""}, {sources[1].name, theirs}}));
  }
}

TEST(FolderWriter, TheNextWriteRemovesTheTemporaryFilesAKilledOneLeft) {
  TempDirectory folder;
  const std::string directory = folder.Path().string();
  const std::vector<FolderFile> files = BankSet("new");
  const std::vector<std::string> leftovers = {".decodesq.new-abcd1234", ".DODUVID.hft.old-ABCDefgh",
                                              ".DODUVID.hfh.aside-0000zzzz", ".bankpack.journal.new-Zz09Zz09"};
  // Not of these names, or not in their form: someone else's.
  const FolderSnapshot others = {{".notes.new-abcd1234", "x"}, {".decodesq.new-abc", "x"}, {"decodesq.new-abcd1234", "x"}};
  for (const std::string& name : leftovers) folder.Write(name, "left");
  for (const auto& [name, bytes] : others) folder.Write(name, bytes);
  ASSERT_FALSE(WriteFolderFiles(directory, files, ExistingFile::Replace));
  FolderSnapshot expected = Holding(files);
  expected.insert(others.begin(), others.end());
  EXPECT_EQ(Snapshot(folder.Path()), expected);
}

// One file written alone, as an export writes it: whichever call fails,
// the name holds the old bytes or, once renamed in, the new ones, still of
// the old mode, and nothing else is left beside it: no lock, no temporary,
// not even one a killed write left.
TEST(FolderWriter, AFileWrittenAloneIsTheOldOrTheNewWithNothingBeside) {
  const struct {
    Call call;
    int failAt;
    bool becomesNew;  // the fault comes after the rename
  } cases[] = {
      {Call::Write, 0, true}, {Call::Write, 1, false}, {Call::Fsync, 1, false},
      {Call::Link, 1, false}, {Call::Rename, 1, false}, {Call::Fsync, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("call " + std::to_string(static_cast<int>(c.call)) + " failing at use " + std::to_string(c.failAt));
    TempDirectory folder;
    folder.Write("out.gift", "old\n");
    folder.Write(".out.gift.new-abcd1234", "left by a kill");
    ASSERT_EQ(chmod((folder / "out.gift").c_str(), 0600), 0);
    InjectedFault fault{c.call, c.failAt};
    const std::optional<std::string> failure =
        ReplaceFileAlone((folder / "out.gift").string(), "new\n", CallsWith(fault));
    EXPECT_EQ(failure.has_value(), c.failAt != 0);
    EXPECT_EQ(Snapshot(folder.Path()), (FolderSnapshot{{"out.gift", c.becomesNew ? "new\n" : "old\n"}}));
    struct stat status {};
    ASSERT_EQ(stat((folder / "out.gift").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
  }
}

TEST(FolderWriter, ASecondWriterIsToldAtOnceThatTheFolderIsBusy) {
  TempDirectory folder;
  const std::string directory = folder.Path().string();
  const std::vector<FolderFile> old = BankSet("old");
  ASSERT_FALSE(WriteFolderFiles(directory, old, ExistingFile::Replace));
  {
    const Descriptor lock(open((folder / FolderLockName).c_str(), O_RDWR | O_CLOEXEC));
    ASSERT_EQ(flock(lock.Get(), LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(WriteFolderFiles(directory, BankSet("new"), ExistingFile::Replace),
              "another bankpack is writing " + directory);
    EXPECT_EQ(Snapshot(folder.Path()), Holding(old));
  }
  EXPECT_FALSE(WriteFolderFiles(directory, BankSet("new"), ExistingFile::Replace));
  EXPECT_EQ(Snapshot(folder.Path()), Holding(BankSet("new")));
}

}  // namespace
