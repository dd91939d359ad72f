#include "bankpack/pack/folder_writer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#include "bank/bank_format.h"
#include "console/descriptor.h"
#include "console/file_errors.h"

namespace {

namespace fs = std::filesystem;

// A journal larger than this is none a writer made.
constexpr std::size_t MaxJournalBytes = 1 << 20;
constexpr std::size_t UniqueLetters = 8;
// The stem of the journal's own unique name while it is written.
constexpr const char* JournalStem = "bankpack.journal";

std::string PathIn(const std::string& directory, const std::string& name) {
  return (fs::path(directory) / name).string();
}

// ".NAME.ROLE-" and eight random letters and digits: no bank file or source
// is named so, and another writer's names never meet ours.
std::string UniqueName(const std::string& name, const char* role) {
  static constexpr char Characters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::string unique = "." + name + "." + role + "-";
  for (std::size_t i = 0; i < UniqueLetters; ++i) unique += Characters[random() % (sizeof Characters - 1)];
  return unique;
}

// Whether `candidate` is a unique name UniqueName gives `name`, in any role.
bool IsUniqueNameOf(const std::string& candidate, const std::string& name) {
  for (const char* role : {"new", "old", "aside"}) {
    const std::string prefix = "." + name + "." + role + "-";
    if (candidate.size() == prefix.size() + UniqueLetters && candidate.starts_with(prefix) &&
        std::all_of(candidate.begin() + static_cast<std::ptrdiff_t>(prefix.size()), candidate.end(),
                    [](unsigned char c) { return std::isalnum(c); })) {
      return true;
    }
  }
  return false;
}

struct CreatedFile {
  int fd = -1;  // -1 when no file could be made, for the reason in `error`
  int error = 0;
  std::string name;
};

// A new empty file under a unique name, made by this call and no earlier
// one, never through a link. Like any new file it has the mode the umask
// leaves of 0666.
CreatedFile CreateUnique(int folder, const std::string& name, const char* role) {
  CreatedFile created{-1, EEXIST, ""};
  for (int attempt = 0; attempt < 100 && created.error == EEXIST; ++attempt) {
    created.name = UniqueName(name, role);
    created.fd = openat(folder, created.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    created.error = created.fd < 0 ? errno : 0;
  }
  return created;
}

// What is under the name, a link itself rather than what it points at.
std::optional<struct stat> StatusOf(int folder, const std::string& name) {
  struct stat status {};
  if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return status;
  return std::nullopt;
}

bool SameFile(int folder, const std::string& one, const std::string& other) {
  const std::optional<struct stat> a = StatusOf(folder, one), b = StatusOf(folder, other);
  return a && b && a->st_dev == b->st_dev && a->st_ino == b->st_ino;
}

// The old file's owner and mode on its replacement, as far as this user may
// give them; a link or a file of another user's group may get neither.
void KeepModeAndOwner(int folder, const std::string& name, int file) {
  const std::optional<struct stat> old = StatusOf(folder, name);
  if (!old || !S_ISREG(old->st_mode)) return;
  if (fchown(file, old->st_uid, old->st_gid) != 0 && fchown(file, static_cast<uid_t>(-1), old->st_gid) != 0) {
    // The new file keeps the writer's own group.
  }
  fchmod(file, old->st_mode & 07777);
}

// The errno of the call that failed, or 0 when the bytes are all on the disk.
int WriteWhole(const FolderCalls& calls, int file, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t wrote = calls.write(file, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return errno;
    done += static_cast<std::size_t>(wrote);
  }
  return calls.fsync(file) == 0 ? 0 : errno;
}

// Held for the whole write, so two writers never mix their files; the
// second one is told at once, never left waiting on a stuck first.
class FolderLock {
 public:
  // O_NONBLOCK: a FIFO planted under the name opens at once instead of stalling.
  FolderLock(int folder, const std::string& directory)
      : file_(openat(folder, FolderLockName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666)) {
    if (file_.Get() < 0) {
      const int error = errno;
      failure_ = "cannot lock " + directory + ": " +
                 (error == ELOOP ? PathIn(directory, FolderLockName) + " is a symbolic link"
                                 : std::string(FileErrorText(error)));
    } else if (flock(file_.Get(), LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      failure_ = error == EWOULDBLOCK ? "another bankpack is writing " + directory
                                      : "cannot lock " + directory + ": " + FileErrorText(error);
    }
  }
  const std::optional<std::string>& Failure() const { return failure_; }

 private:
  Descriptor file_;
  std::optional<std::string> failure_;
};

// The open folder under the lock, with the calls that change it.
struct Folder {
  int fd;
  const std::string& directory;
  const FolderCalls& calls;

  std::string PathOf(const std::string& name) const { return PathIn(directory, name); }
  std::string CannotWrite(const std::string& name, int error) const {
    return "cannot write " + PathOf(name) + ": " + FileErrorText(error);
  }
  // Whether anything is under the name; a link counts, whatever it points at.
  bool Holds(const std::string& name) const {
    struct stat status {};
    return fstatat(fd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
  }
  int Rename(const std::string& from, const std::string& to) const {
    return calls.renameat(fd, from.c_str(), fd, to.c_str());
  }
  void Remove(const std::string& name) const { unlinkat(fd, name.c_str(), 0); }
  std::optional<std::string> Sync() const {
    if (calls.fsync(fd) == 0) return std::nullopt;
    const int error = errno;
    return "cannot write " + directory + ": " + FileErrorText(error);
  }
};

// The journal gone first, then what it named that is no longer needed: a
// journal left by a power cut must never name a file already removed.
void CloseChange(const Folder& folder, const ChangeJournal& journal, const char* journalName) {
  folder.Remove(journalName);
  ::fsync(folder.fd);  // the change is done whether or not this reaches the disk
  for (const JournalEntry& entry : journal.entries) {
    folder.Remove(entry.temporary);
    if (!entry.kept.empty()) folder.Remove(entry.kept);
  }
}

// Every new file that is not in yet takes its name: safe at any point after
// the journal is in place, since every new file is whole by then.
std::optional<std::string> CompleteChange(const Folder& folder, const ChangeJournal& journal) {
  for (const JournalEntry& entry : journal.entries) {
    if (folder.Holds(entry.temporary) && folder.Rename(entry.temporary, entry.name) != 0) {
      return folder.CannotWrite(entry.name, errno);
    }
  }
  if (auto failure = folder.Sync()) return failure;
  CloseChange(folder, journal, ChangeJournalName);
  return std::nullopt;
}

// An old file kept as a second link to it stays under its name too; one
// moved aside, where the file system has no such links, leaves the name.
bool MovedAside(const JournalEntry& entry) { return entry.kept.starts_with("." + entry.name + ".aside-"); }

// Puts every old file back and removes every new one, telling from what is
// where how far the change went. Returns "" when all is back, else "; "
// and why not: where each old file is kept that could not be put back. The
// journal stays until all are back.
std::string UndoChange(const Folder& folder, const ChangeJournal& journal, const char* journalName) {
  std::string notPutBack;
  for (auto entry = journal.entries.rbegin(); entry != journal.entries.rend(); ++entry) {
    const bool newIn = !folder.Holds(entry->temporary);  // temporaries go only once the journal is gone
    if (journal.kind == ExistingFile::Refuse) {
      // Linked in, the name is the same file; a file someone else made there is left alone.
      if (newIn || SameFile(folder.fd, entry->name, entry->temporary)) folder.Remove(entry->name);
    } else if (entry->kept.empty()) {
      if (newIn) folder.Remove(entry->name);
    } else if ((MovedAside(*entry) ? newIn || !folder.Holds(entry->name)
                                   : !SameFile(folder.fd, entry->kept, entry->name)) &&
               folder.Rename(entry->kept, entry->name) != 0 && errno != ENOENT) {
      const int error = errno;
      notPutBack += "; the old " + folder.PathOf(entry->name) + " could not be put back (" + FileErrorText(error) +
                    ") and is kept as " + folder.PathOf(entry->kept);
    }
  }
  if (!notPutBack.empty()) return notPutBack;
  if (auto failure = folder.Sync()) return "; " + *failure;
  CloseChange(folder, journal, journalName);
  return "";
}

// The journal a writer left under `name`, or nothing when it holds none.
std::optional<ChangeJournal> ReadJournal(const Folder& folder, const char* name) {
  const Descriptor file(openat(folder.fd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  for (ssize_t got; (got = read(file.Get(), buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 || bytes.size() + static_cast<std::size_t>(got) > MaxJournalBytes) return std::nullopt;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return ParseJournal(bytes);
}

// A change a killed writer left is completed when its journal says it may
// be, undone otherwise.
std::optional<std::string> FinishLeftChange(const Folder& folder) {
  const bool undoing = folder.Holds(UndoJournalName);
  if (!undoing && !folder.Holds(ChangeJournalName)) return std::nullopt;
  const char* name = undoing ? UndoJournalName : ChangeJournalName;
  const std::optional<ChangeJournal> journal = ReadJournal(folder, name);
  const std::string cannot = "cannot finish the interrupted change in " + folder.directory + ": ";
  if (!journal) return cannot + folder.PathOf(name) + " is not a journal bankpack wrote";
  if (!undoing && journal->kind == ExistingFile::Replace) {
    if (auto failure = CompleteChange(folder, *journal)) return cannot + *failure;
    return std::nullopt;
  }
  const std::string notUndone = UndoChange(folder, *journal, name);
  if (!notUndone.empty()) return cannot + notUndone.substr(2);
  return std::nullopt;
}

// The unique names an interrupted writer of these files left behind.
void RemoveLeftovers(const Folder& folder, const std::vector<FolderFile>& files) {
  std::error_code error;
  std::vector<std::string> leftovers;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.directory, error)) {
    const std::string name = entry.path().filename().string();
    if (IsUniqueNameOf(name, JournalStem) ||
        std::ranges::any_of(files, [&](const FolderFile& file) { return IsUniqueNameOf(name, file.name); })) {
      leftovers.push_back(name);
    }
  }
  for (const std::string& name : leftovers) folder.Remove(name);
}

// The files on their way into the folder, and what undoes each step.
class FolderChange {
 public:
  FolderChange(const Folder& folder, ExistingFile existing) : folder_(folder) { journal_.kind = existing; }

  std::optional<std::string> WriteTemporaries(const std::vector<FolderFile>& files) {
    for (const FolderFile& file : files) {
      const CreatedFile created = CreateUnique(folder_.fd, file.name, "new");
      if (created.fd < 0) return folder_.CannotWrite(file.name, created.error);
      const Descriptor temporary(created.fd);
      journal_.entries.push_back({file.name, created.name, ""});
      if (journal_.kind == ExistingFile::Replace) KeepModeAndOwner(folder_.fd, file.name, temporary.Get());
      if (const int error = WriteWhole(folder_.calls, temporary.Get(), file.bytes)) {
        return folder_.CannotWrite(file.name, error);
      }
    }
    return std::nullopt;
  }

  // Each old file kept under a unique name of its own as a second link,
  // so that its name holds the old file or the new one at every moment.
  // Where the file system has no such links (FAT), an empty file of ours
  // is made for the old file to be moved to, so that the rename that moves
  // it replaces nothing else.
  std::optional<std::string> KeepOld() {
    if (journal_.kind == ExistingFile::Refuse) return std::nullopt;
    for (JournalEntry& entry : journal_.entries) {
      if (!folder_.Holds(entry.name)) continue;
      int error = EEXIST;
      for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        entry.kept = UniqueName(entry.name, "old");
        error = folder_.calls.linkat(folder_.fd, entry.name.c_str(), folder_.fd, entry.kept.c_str(), 0) == 0 ? 0 : errno;
      }
      if (error == EPERM || error == EOPNOTSUPP) {
        const CreatedFile created = CreateUnique(folder_.fd, entry.name, "aside");
        error = created.error;
        entry.kept = created.name;
        if (created.fd >= 0) close(created.fd);
      }
      if (error != 0) {
        entry.kept.clear();
        return folder_.CannotWrite(entry.name, error);
      }
    }
    return std::nullopt;
  }

  // The journal, written whole under a name of its own and renamed in: from
  // then on the change is completed, or undone, whatever stops this writer.
  std::optional<std::string> WriteJournal() {
    const CreatedFile created = CreateUnique(folder_.fd, JournalStem, "new");
    if (created.fd < 0) return folder_.CannotWrite(ChangeJournalName, created.error);
    journalTemporary_ = created.name;
    const Descriptor file(created.fd);
    if (const int error = WriteWhole(folder_.calls, file.Get(), JournalBytes(journal_))) {
      return folder_.CannotWrite(ChangeJournalName, error);
    }
    if (folder_.Rename(journalTemporary_, ChangeJournalName) != 0) {
      return folder_.CannotWrite(ChangeJournalName, errno);
    }
    journalTemporary_.clear();
    committed_ = true;
    return folder_.Sync();
  }

  // Each new file takes its name from the old one (moved aside first where
  // it could not be linked); a source is linked in only where nothing is,
  // at the moment it goes in.
  std::optional<std::string> PutInPlace() const {
    for (const JournalEntry& entry : journal_.entries) {
      if (journal_.kind == ExistingFile::Refuse) {
        if (auto failure = LinkIn(entry)) return failure;
        continue;
      }
      if (MovedAside(entry) && folder_.Rename(entry.name, entry.kept) != 0) {
        return folder_.CannotWrite(entry.name, errno);
      }
      if (folder_.Rename(entry.temporary, entry.name) != 0) return folder_.CannotWrite(entry.name, errno);
    }
    return folder_.Sync();
  }

  void Close() const { CloseChange(folder_, journal_, ChangeJournalName); }

  // Puts back what the folder held; returns the failure, with where an old
  // file is kept that could not be put back.
  std::string Undo(const std::string& failure) const {
    if (!committed_) {
      for (const JournalEntry& entry : journal_.entries) {
        folder_.Remove(entry.temporary);
        if (!entry.kept.empty()) folder_.Remove(entry.kept);
      }
      if (!journalTemporary_.empty()) folder_.Remove(journalTemporary_);
      return failure;
    }
    const char* journalName = ChangeJournalName;
    if (journal_.kind == ExistingFile::Replace) {
      // Marked first, so a writer stopped while undoing is undone, not completed, by the next.
      if (folder_.Rename(ChangeJournalName, UndoJournalName) != 0) {
        return failure + "; " + folder_.directory + " holds the change part done, which the next bankpack run on it completes";
      }
      journalName = UndoJournalName;
    }
    return failure + UndoChange(folder_, journal_, journalName);
  }

 private:
  // A second name for the written file, which fails where anything is;
  // where the file system has no such links (FAT), a rename that fails so.
  std::optional<std::string> LinkIn(const JournalEntry& entry) const {
    const char* temporary = entry.temporary.c_str();
    const char* name = entry.name.c_str();
    int done = folder_.calls.linkat(folder_.fd, temporary, folder_.fd, name, 0);
    if (done != 0 && (errno == EPERM || errno == EOPNOTSUPP)) {
      done = renameat2(folder_.fd, temporary, folder_.fd, name, RENAME_NOREPLACE);
    }
    if (done == 0) return std::nullopt;
    if (errno == EEXIST) return "will not write over " + folder_.PathOf(entry.name);
    return folder_.CannotWrite(entry.name, errno);
  }

  const Folder& folder_;
  ChangeJournal journal_;
  std::string journalTemporary_;  // the journal's name until it is renamed in
  bool committed_ = false;        // the journal is in place
};

// The folder, made when missing, opened to be written.
int OpenFolder(const std::string& directory, std::string& failure) {
  std::error_code error;
  fs::create_directories(directory, error);
  if (error) {
    failure = "cannot make the directory " + directory + ": " + FileErrorText(error.value());
    return -1;
  }
  const int folder = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) failure = "cannot open the directory " + directory + ": " + FileErrorText(errno);
  return folder;
}

// The new bytes under a unique name of their own, whole on the disk: a
// file with no name at all until then where the file system can make one,
// so a kill while writing leaves nothing behind.
std::optional<std::string> LinkNewFile(const Folder& folder, const std::string& name, const std::string& bytes,
                                       std::string& linked) {
  int fd = openat(folder.fd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) {
    const CreatedFile created = CreateUnique(folder.fd, name, "new");
    if (created.fd < 0) return folder.CannotWrite(name, created.error);
    fd = created.fd;
    linked = created.name;
  }
  const Descriptor file(fd);
  KeepModeAndOwner(folder.fd, name, file.Get());
  if (const int error = WriteWhole(folder.calls, file.Get(), bytes)) return folder.CannotWrite(name, error);
  if (!linked.empty()) return std::nullopt;
  const std::string anonymous = "/proc/self/fd/" + std::to_string(file.Get());
  int error = EEXIST;
  for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
    linked = UniqueName(name, "new");
    error = folder.calls.linkat(AT_FDCWD, anonymous.c_str(), folder.fd, linked.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0
                                                                                                              : errno;
  }
  if (error == 0) return std::nullopt;
  linked.clear();
  return folder.CannotWrite(name, error);
}

}  // namespace

std::optional<std::string> WriteFolderFiles(const std::string& directory, const std::vector<FolderFile>& files,
                                            ExistingFile existing, const std::function<void()>& onceLocked,
                                            const FolderCalls& calls) {
  std::string openFailure;
  const Descriptor opened(OpenFolder(directory, openFailure));
  if (opened.Get() < 0) return openFailure;
  const FolderLock lock(opened.Get(), directory);
  if (lock.Failure()) return lock.Failure();
  const Folder folder{opened.Get(), directory, calls};
  if (auto failure = FinishLeftChange(folder)) return failure;
  RemoveLeftovers(folder, files);
  if (onceLocked) onceLocked();

  FolderChange change(folder, existing);
  std::optional<std::string> failure = change.WriteTemporaries(files);
  if (!failure) failure = change.KeepOld();
  if (!failure) failure = change.WriteJournal();
  if (!failure) failure = change.PutInPlace();
  if (failure) return change.Undo(*failure);
  change.Close();
  return std::nullopt;
}

std::optional<std::string> ReplaceFileAlone(const std::string& path, const std::string& bytes,
                                            const FolderCalls& calls) {
  const fs::path file(path);
  const std::string directory = file.has_parent_path() ? file.parent_path().string() : ".";
  const std::string name = file.filename().string();
  std::string openFailure;
  const Descriptor opened(OpenFolder(directory, openFailure));
  if (opened.Get() < 0) return openFailure;
  const Folder folder{opened.Get(), directory, calls};
  RemoveLeftovers(folder, {{name, ""}});
  std::string linked;
  if (auto failure = LinkNewFile(folder, name, bytes, linked)) {
    if (!linked.empty()) folder.Remove(linked);
    return failure;
  }
  if (folder.Rename(linked, name) != 0) {
    const int error = errno;
    folder.Remove(linked);
    return folder.CannotWrite(name, error);
  }
  return folder.Sync();
}

std::optional<std::string> FinishInterruptedChange(const std::string& directory) {
  const Descriptor opened(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // A folder that cannot be opened holds no change this could finish.
  if (opened.Get() < 0) return std::nullopt;
  const FolderCalls calls;
  const Folder folder{opened.Get(), directory, calls};
  if (!folder.Holds(ChangeJournalName) && !folder.Holds(UndoJournalName)) return std::nullopt;
  const FolderLock lock(opened.Get(), directory);
  if (lock.Failure()) return lock.Failure();
  return FinishLeftChange(folder);
}
