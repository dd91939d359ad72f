// The platform the tests and the fuzz targets drive the program with, kept
// out of the shipped program: keys come from a script, time is virtual (a
// wait advances the clock at once and is recorded), files can be held in
// memory, and the screen model is there to be read back.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/platform.h"

// Thrown when the program asks for a key the script does not hold, so a
// test that runs out of keys stops instead of hanging.
struct ScriptExhausted {};

class ScriptedPlatform : public Platform {
 public:
  // Each byte of the text is one key code.
  void QueueKeys(const std::string& codes);
  void QueueKey(std::uint8_t code);
  // 0 followed by the scan code, as an arrow or function key arrives.
  void QueueExtendedKey(std::uint8_t scanCode);
  // The next n polls find no key waiting: the student presses what follows
  // later. A blocking read skips them, as if the key came while it waited.
  void QueueIdlePolls(int n);
  // Key codes still queued (idle polls not counted). Kept as a count, since
  // a watcher may ask at every poll of a long script.
  std::size_t KeysLeft() const { return keyCodesQueued_; }
  // Runs at every KeyWaiting poll and at every ReadKey that finds no key,
  // before the script answers: a test can watch the screen and queue the
  // key a student would press at that moment, or throw ScriptExhausted to
  // stop a game that would otherwise run for ever.
  void WatchKeyChecks(std::function<void()> watcher) { watcher_ = std::move(watcher); }
  // A file held in memory at the path, read and appended to there; a path
  // not held is read from the real file system, so a test can still read
  // files made on disk, or a FIFO in a file's place, but appending, or
  // starting a record, to it makes it in memory.
  void PutFile(const std::string& path, std::string bytes);
  // What a file held in memory holds now; nothing when none is held at the path.
  std::optional<std::string> FileHeld(const std::string& path) const;

  // The terminal this platform stands for shows the glyph of `shownAs` in
  // place of `code`'s; every other glyph as itself.
  void ShowAs(std::uint8_t code, std::uint8_t shownAs) { shownAs_[code] = shownAs; }
  std::uint8_t ShownAs(std::uint8_t code) override;

  void Present(Screen& screen) override;
  bool KeyWaiting() override;
  std::uint8_t ReadKey() override;
  void Wait(int milliseconds) override;
  std::uint64_t ClockSeed() override;
  // Virtual time, and the wall clock at ScriptStartTime plus virtual time.
  std::uint64_t MonotonicMillis() override { return virtualMillis_; }
  std::int64_t WallClockSeconds() override;
  static constexpr std::int64_t ScriptStartTime = 1'798'761'600;  // 2027-01-01 00:00:00 UTC
  RegularFileRead ReadFile(const std::string& path, std::size_t maxBytes, std::optional<char> stopByte) override;
  std::optional<bool> Exists(const std::string& path) override;
  int AppendToFile(const std::string& path, std::string_view bytes) override;
  // A record started in memory, as a regular file that other programs share.
  AppendFileStart StartAppend(const std::string& path, std::string_view header) override;

  // The waits since the last ClearWaits in order, in milliseconds: all of
  // them up to 2 x WaitLogKept; past that the older ones go, at least the
  // latest WaitLogKept staying, so a long run does not grow the log.
  const std::vector<int>& Waits() const { return waits_; }
  static constexpr std::size_t WaitLogKept = 4096;
  void ClearWaits() { waits_.clear(); }
  std::uint64_t VirtualMillis() const { return virtualMillis_; }
  // Bells rung so far.
  int Bells() const { return bells_; }

 private:
  // Key codes 0..255; a negative entry -n stands for n idle polls.
  std::deque<int> keys_;
  std::size_t keyCodesQueued_ = 0;
  std::function<void()> watcher_;
  std::vector<int> waits_;
  std::uint64_t virtualMillis_ = 0;
  std::uint64_t seedCalls_ = 0;
  int bells_ = 0;
  std::map<std::uint8_t, std::uint8_t> shownAs_;  // by code, where it is not itself
  std::map<std::string, std::string> files_;  // by path
};
