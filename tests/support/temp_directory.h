// A fresh empty directory of the test's own, removed with the object, so
// tests run in parallel never share a path.
#pragma once

#include <filesystem>
#include <string>

class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // Writes a file of the directory; returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  // Copies every file of another directory in.
  void CopyFrom(const std::filesystem::path& directory) const;

 private:
  std::filesystem::path path_;
};

// The widest line of a message about the directory's files as the program
// writes it when they are in the current directory, where it names them
// without a path.
std::size_t MessageWidth(const std::string& message, const TempDirectory& dir);
// The widest line of a message as it stands.
std::size_t MessageWidth(const std::string& message);

// A whole file's bytes; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
