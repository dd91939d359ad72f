/*
 * Runs the file calls against the operating system itself: appending to a path, starting an append
 * file with its header, and the errno each hands back. Regular files live in a TempDirectory that
 * each test makes for itself. Failures are provoked with real objects, such as a FIFO, a bound
 * socket and /dev/full, and a short write is forced in a child process.
 */
#include "console/real_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cerrno>
#include <string>

#include "temp_directory.h"

namespace {

TEST(RealFilesTest, AppendingMakesTheFileThenAddsAtItsEnd) {
  TempDirectory dir;
  const std::string path = (dir / "record.csv").string();
  EXPECT_EQ(PathExists(path), false);
  EXPECT_EQ(AppendToFile(path, "first\n"), 0);
  EXPECT_EQ(AppendToFile(path, "second\n"), 0);
  EXPECT_EQ(ReadFile(path), "first\nsecond\n");
  EXPECT_EQ(PathExists(path), true);
}

TEST(RealFilesTest, WhatCannotBeAppendedToGivesItsErrno) {
  TempDirectory dir;
  EXPECT_EQ(AppendToFile(dir.Path().string(), "line\n"), EISDIR);
  EXPECT_EQ(AppendToFile((dir / "no_such_folder/record.csv").string(), "line\n"), ENOENT);
  EXPECT_EQ(AppendToFile("/dev/full", "line\n"), ENOSPC);

  // Opening either fails at once, but only the FIFO waits for a reader.
  const std::string fifo = (dir / "record.fifo").string();
  // Nothing opens this FIFO for reading, so an append that waited for a reader would hang the test
  // instead of returning ENXIO.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string socketPath = (dir / "record.socket").string();
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Strictly less leaves a zero byte behind the path: copy adds no terminator, but the address was
  // zeroed.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(AppendToFile(fifo, "line\n"), ENXIO);
  EXPECT_EQ(StartAppendFile(fifo, "a,b\r\n").error, ENXIO);
  EXPECT_EQ(AppendToFile(socketPath, "line\n"), ENODEV);
  close(listener);
}

// A disk with room for part of a row takes part of it: that is a full disk.
TEST(RealFilesTest, AShortWriteIsNoSpaceLeft) {
  TempDirectory dir;
  const std::string path = (dir / "record.csv").string();
  // The limit and the ignored signal hold for a whole process, so a child takes them. It leaves by
  // _exit, which skips the destructor of dir while the parent still has to read the file.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A file size limit cuts the write short the way a filling disk does.
    signal(SIGXFSZ, SIG_IGN);
    // Of the row's 13 bytes the first 4, "a wh", fit, so the write reports a short count rather
    // than an error.
    const rlimit limit{4, 4};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(AppendToFile(path, "a whole row\r\n"));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), ENOSPC);
  EXPECT_EQ(ReadFile(path), "a wh");
}

TEST(RealFilesTest, AFileStartedForAppendingGetsItsHeaderOnceAndShowsItsFirstLine) {
  TempDirectory dir;
  const std::string path = (dir / "record.csv").string();
  const AppendFileStart made = StartAppendFile(path, "a,b\r\n");
  EXPECT_EQ(made.error, 0);
  EXPECT_TRUE(made.regular);
  EXPECT_EQ(made.firstLine, "a,b");
  ASSERT_EQ(AppendToFile(path, "1,2\r\n"), 0);
  // The file has content now, so this start adds no header and gives back the line already there,
  // without its CR LF.
  EXPECT_EQ(StartAppendFile(path, "a,b\r\n").firstLine, "a,b");
  EXPECT_EQ(ReadFile(path), "a,b\r\n1,2\r\n");

  const std::string foreign = dir.Write("other.csv", "name,score\n");
  EXPECT_EQ(StartAppendFile(foreign, "a,b\r\n").firstLine, "name,score");
  EXPECT_EQ(ReadFile(foreign), "name,score\n");
}

TEST(RealFilesTest, ADeviceGetsNoHeaderAndAPathThatCannotBeMadeGivesItsErrno) {
  const AppendFileStart device = StartAppendFile("/dev/null", "a,b\r\n");
  EXPECT_EQ(device.error, 0);
  EXPECT_FALSE(device.regular);
  TempDirectory dir;
  EXPECT_EQ(StartAppendFile((dir / "no_such_folder/record.csv").string(), "a,b\r\n").error, ENOENT);
}

}  // namespace
