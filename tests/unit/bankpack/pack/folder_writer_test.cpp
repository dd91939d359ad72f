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

enum class Call { Write, Fsync, Rename };

// One of the writer's calls, counting its uses and failing the `failAt`-th
// (and with `andAfter` every later one) with `error`.
struct InjectedFault {
  Call call;
  int failAt = 0;
  int error = EIO;
  bool andAfter = false;
  int uses = 0;

  bool Strikes() {
    ++uses;
    if (uses != failAt && !(andAfter && uses > failAt)) return false;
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
  }
  return calls;
}

TEST(FolderWriter, AFaultAtAnyPointLeavesTheFolderAsItWas) {
  const struct {
    const char* name;
    std::vector<FolderFile> before;  // in the folder already
    std::vector<FolderFile> written;
    ExistingFile existing;
  } sets[] = {
      {"a bank over an old one", BankSet("old"), BankSet("new"), ExistingFile::Replace},
      {"a bank into an empty folder", {}, BankSet("new"), ExistingFile::Replace},
      {"sources into an empty folder", {}, SourceSet("new"), ExistingFile::Refuse},
  };
  const struct {
    Call call;
    int error;
  } faults[] = {{Call::Write, ENOSPC}, {Call::Fsync, EIO}, {Call::Rename, EIO}};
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
          EXPECT_GT(failAt, static_cast<int>(set.written.size())) << "each file has a use of each call";
          if (fault.call == Call::Fsync) {
            EXPECT_EQ(failAt, static_cast<int>(set.written.size()) + 2) << "and the folder";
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
  // The first file goes in; the second's rename fails, and so does every
  // rename that would put an old file back.
  InjectedFault injected{Call::Rename, 4, EIO, true};

  const std::optional<std::string> failure =
      WriteFolderFiles(directory, BankSet("new"), ExistingFile::Replace, {}, CallsWith(injected));
  ASSERT_TRUE(failure);
  EXPECT_TRUE(failure->starts_with("cannot write " + directory + "/" + BankFileNames[1] + ": Input/output error"))
      << *failure;
  const FolderSnapshot after = Snapshot(folder.Path());
  for (const FolderFile& file : old) {
    const auto kept =
        std::find_if(after.begin(), after.end(), [&](const auto& entry) { return entry.second == file.bytes; });
    ASSERT_NE(kept, after.end()) << file.name << " is lost";
    if (kept->first == file.name) continue;
    EXPECT_NE(failure->find("the old " + directory + "/" + file.name + " could not be put back (Input/output error) "
                            "and is kept as " + directory + "/" + kept->first),
              std::string::npos)
        << *failure;
  }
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
