/*
 * Plays back queued key codes on a virtual clock: a wait is recorded and moves the clock without
 * sleeping, and the watcher, if one is set, runs ahead of the check for keys so that it can still
 * supply one.
 */
#include "console/scripted_backend.h"

#include "console/screen.h"

void ScriptedPlatform::QueueKeys(const std::string& codes) {
  for (char c : codes) keys_.push_back(static_cast<std::uint8_t>(c));
}

void ScriptedPlatform::QueueKey(std::uint8_t code) { keys_.push_back(code); }

void ScriptedPlatform::QueueExtendedKey(std::uint8_t scanCode) {
  keys_.push_back(0);
  keys_.push_back(scanCode);
}

void ScriptedPlatform::Present(Screen& screen) { bells_ += screen.TakeBells(); }

bool ScriptedPlatform::KeyWaiting() {
  if (watcher_) watcher_();
  return !keys_.empty();
}

std::uint8_t ScriptedPlatform::ReadKey() {
  // The watcher gets one chance to queue a key; if it adds none, the read throws rather than
  // blocks.
  if (keys_.empty() && watcher_) watcher_();
  if (keys_.empty()) throw ScriptExhausted{};
  const std::uint8_t code = keys_.front();
  keys_.pop_front();
  return code;
}

void ScriptedPlatform::Wait(int milliseconds) {
  waits_.push_back(milliseconds);
  virtualMillis_ += static_cast<std::uint64_t>(milliseconds);
}

// Reseeds within one virtual millisecond still differ, as they would on a
// real clock, while a scripted run stays repeatable.
std::uint64_t ScriptedPlatform::ClockSeed() { return virtualMillis_ * 1000003ULL + ++seedCalls_; }
