/*
 * Answers the program's calls from one queue of key entries, a virtual clock and a map of files in
 * memory. Polls and blocking reads walk the same queue, in which a negative entry counts idle
 * polls. Only Wait moves the clock, and the seed and the wall clock are worked out from it.
 */
#include "scripted_platform.h"

#include "console/screen.h"

void ScriptedPlatform::QueueKeys(const std::string& codes) {
  for (char c : codes) QueueKey(static_cast<std::uint8_t>(c));
}

void ScriptedPlatform::QueueKey(std::uint8_t code) {
  keys_.push_back(code);
  ++keyCodesQueued_;
}

void ScriptedPlatform::QueueExtendedKey(std::uint8_t scanCode) {
  QueueKey(0);
  QueueKey(scanCode);
}

void ScriptedPlatform::QueueIdlePolls(int n) {
  // A 0 must not get in here, since it would be read as key code 0.
  if (n > 0) keys_.push_back(-n);
}

std::uint8_t ScriptedPlatform::ShownAs(std::uint8_t code) {
  const auto shown = shownAs_.find(code);
  return shown == shownAs_.end() ? code : shown->second;
}

void ScriptedPlatform::Present(Screen& screen) { bells_ += screen.TakeBells(); }

bool ScriptedPlatform::KeyWaiting() {
  // Runs before the queue is looked at, so a key the watcher queues can answer this same poll.
  if (watcher_) watcher_();
  if (keys_.empty()) return false;
  if (keys_.front() < 0) {
    // An entry of -3 goes to -2, -1 and 0, then is dropped: three polls find nothing and the
    // fourth sees what follows.
    if (++keys_.front() == 0) keys_.pop_front();
    return false;
  }
  return true;
}

std::uint8_t ScriptedPlatform::ReadKey() {
  while (!keys_.empty() && keys_.front() < 0) keys_.pop_front();
  // The watcher may queue idle polls ahead of its key, so they are skipped again afterwards.
  if (keys_.empty() && watcher_) watcher_();
  while (!keys_.empty() && keys_.front() < 0) keys_.pop_front();
  if (keys_.empty()) throw ScriptExhausted{};
  const auto code = static_cast<std::uint8_t>(keys_.front());
  keys_.pop_front();
  --keyCodesQueued_;
  return code;
}

void ScriptedPlatform::Wait(int milliseconds) {
  // The older half goes at once, so a wait costs the same however long the run.
  if (waits_.size() == 2 * WaitLogKept) waits_.erase(waits_.begin(), waits_.begin() + WaitLogKept);
  waits_.push_back(milliseconds);
  virtualMillis_ += static_cast<std::uint64_t>(milliseconds);
}

// Reseeds within one virtual millisecond still differ, as they would on a
// real clock, while a scripted run stays repeatable.
std::uint64_t ScriptedPlatform::ClockSeed() { return virtualMillis_ * 1000003ULL + ++seedCalls_; }

std::int64_t ScriptedPlatform::WallClockSeconds() {
  // Whole seconds only: 1999 virtual milliseconds still count as 1.
  return ScriptStartTime + static_cast<std::int64_t>(virtualMillis_ / 1000);
}

void ScriptedPlatform::PutFile(const std::string& path, std::string bytes) { files_[path] = std::move(bytes); }

std::optional<std::string> ScriptedPlatform::FileHeld(const std::string& path) const {
  const auto held = files_.find(path);
  if (held == files_.end()) return std::nullopt;
  return held->second;
}

RegularFileRead ScriptedPlatform::ReadFile(const std::string& path, std::size_t maxBytes,
                                           std::optional<char> stopByte) {
  const auto held = files_.find(path);
  if (held == files_.end()) return Platform::ReadFile(path, maxBytes, stopByte);
  // Without a stop byte, or when the file has none, the whole file is taken. The size limit
  // applies to what the cut leaves.
  std::string bytes = held->second.substr(0, stopByte ? held->second.find(*stopByte) : std::string::npos);
  if (bytes.size() > maxBytes) return {RegularFileRead::Outcome::TooLong, {}, 0, {}};
  return {RegularFileRead::Outcome::Read, std::move(bytes), 0, {}};
}

std::optional<bool> ScriptedPlatform::Exists(const std::string& path) {
  if (files_.contains(path)) return true;
  return Platform::Exists(path);
}

int ScriptedPlatform::AppendToFile(const std::string& path, std::string_view bytes) {
  files_[path].append(bytes);
  return 0;
}

AppendFileStart ScriptedPlatform::StartAppend(const std::string& path, std::string_view header) {
  std::string& file = files_[path];
  // The header goes only into a new or empty file; otherwise the first line already there is what
  // comes back.
  if (file.empty()) file = header;
  return {0, true, file.substr(0, file.find_first_of("\r\n"))};
}
