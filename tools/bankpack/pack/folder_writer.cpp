#include "bankpack/pack/folder_writer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#include "console/descriptor.h"
#include "console/file_errors.h"

namespace {

namespace fs = std::filesystem;

std::string PathIn(const std::string& directory, const std::string& name) {
  return (fs::path(directory) / name).string();
}

// ".NAME.ROLE-" and eight random letters and digits: no bank file or source
// is named so, and another writer's names never meet ours.
std::string UniqueName(const std::string& name, const char* role) {
  static constexpr char Characters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::string unique = "." + name + "." + role + "-";
  for (int i = 0; i < 8; ++i) unique += Characters[random() % (sizeof Characters - 1)];
  return unique;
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

// Whether anything is under the name; a link counts, whatever it points at.
bool Holds(int folder, const std::string& name) {
  struct stat status {};
  return fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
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

// The files on their way into the folder, and what undoes each step.
class FolderChange {
 public:
  FolderChange(int folder, const std::string& directory, const FolderCalls& calls)
      : folder_(folder), directory_(directory), calls_(calls) {}

  std::optional<std::string> WriteTemporaries(const std::vector<FolderFile>& files) {
    for (const FolderFile& file : files) {
      const CreatedFile created = CreateUnique(folder_, file.name, "new");
      if (created.fd < 0) return CannotWrite(file.name, created.error);
      const Descriptor temporary(created.fd);
      placings_.push_back({file.name, created.name, "", false});
      if (const int error = WriteWhole(calls_, temporary.Get(), file.bytes)) return CannotWrite(file.name, error);
    }
    return std::nullopt;
  }

  // Each old file moves aside under a unique name before the new one takes
  // its name, so that until the end every old file can be put back.
  std::optional<std::string> RenameIn() {
    for (Placing& placing : placings_) {
      if (Holds(folder_, placing.name)) {
        if (auto failure = KeepOld(placing)) return failure;
      }
      if (calls_.renameat(folder_, placing.temporary.c_str(), folder_, placing.name.c_str()) != 0) {
        return CannotWrite(placing.name, errno);
      }
      placing.temporary.clear();
      placing.renamedIn = true;
    }
    return std::nullopt;
  }

  // The renames last through a power cut only once the folder is on the disk.
  std::optional<std::string> SyncFolder() {
    if (calls_.fsync(folder_) == 0) return std::nullopt;
    const int error = errno;
    return "cannot write " + directory_ + ": " + FileErrorText(error);
  }

  void RemoveOld() const {
    for (const Placing& placing : placings_) {
      if (!placing.kept.empty()) unlinkat(folder_, placing.kept.c_str(), 0);
    }
  }

  // Puts every old file back and removes every new one; returns the
  // failure, with where an old file is kept that could not be put back.
  std::string Undo(std::string failure) const {
    for (auto placing = placings_.rbegin(); placing != placings_.rend(); ++placing) {
      if (!placing->kept.empty()) {
        if (calls_.renameat(folder_, placing->kept.c_str(), folder_, placing->name.c_str()) != 0) {
          const int error = errno;
          failure += "; the old " + PathOf(placing->name) + " could not be put back (" + FileErrorText(error) +
                     ") and is kept as " + PathOf(placing->kept);
        }
      } else if (placing->renamedIn) {
        unlinkat(folder_, placing->name.c_str(), 0);
      }
      if (!placing->temporary.empty()) unlinkat(folder_, placing->temporary.c_str(), 0);
    }
    calls_.fsync(folder_);
    return failure;
  }

 private:
  struct Placing {
    std::string name;
    std::string temporary;  // holds the new bytes until they are renamed in
    std::string kept;       // holds the old file while the set is replaced; empty when there was none
    bool renamedIn = false;
  };

  // A unique name is made first, so the rename that moves the old file
  // there replaces nothing but that empty file of our own.
  std::optional<std::string> KeepOld(Placing& placing) const {
    const CreatedFile created = CreateUnique(folder_, placing.name, "old");
    if (created.fd < 0) return CannotWrite(placing.name, created.error);
    close(created.fd);
    if (calls_.renameat(folder_, placing.name.c_str(), folder_, created.name.c_str()) == 0) {
      placing.kept = created.name;
      return std::nullopt;
    }
    const int error = errno;
    unlinkat(folder_, created.name.c_str(), 0);
    if (error == ENOENT) return std::nullopt;  // gone since it was seen: nothing to keep
    return CannotWrite(placing.name, error);
  }

  std::string PathOf(const std::string& name) const { return PathIn(directory_, name); }
  std::string CannotWrite(const std::string& name, int error) const {
    return "cannot write " + PathOf(name) + ": " + FileErrorText(error);
  }

  int folder_;
  std::string directory_;
  const FolderCalls& calls_;
  std::vector<Placing> placings_;
};

}  // namespace

std::optional<std::string> WriteFolderFiles(const std::string& directory, const std::vector<FolderFile>& files,
                                            ExistingFile existing, const std::function<void()>& onceLocked,
                                            const FolderCalls& calls) {
  std::error_code error;
  fs::create_directories(directory, error);
  if (error) return "cannot make the directory " + directory + ": " + FileErrorText(error.value());
  const Descriptor folder(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Get() < 0) {
    const int openError = errno;
    return "cannot open the directory " + directory + ": " + FileErrorText(openError);
  }
  const FolderLock lock(folder.Get(), directory);
  if (lock.Failure()) return lock.Failure();
  if (onceLocked) onceLocked();
  if (existing == ExistingFile::Refuse) {
    for (const FolderFile& file : files) {
      if (Holds(folder.Get(), file.name)) return "will not write over " + PathIn(directory, file.name);
    }
  }

  FolderChange change(folder.Get(), directory, calls);
  std::optional<std::string> failure = change.WriteTemporaries(files);
  if (!failure) failure = change.RenameIn();
  if (!failure) failure = change.SyncFolder();
  if (failure) return change.Undo(*failure);
  change.RemoveOld();
  return std::nullopt;
}
