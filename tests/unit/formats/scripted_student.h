// A student at the keyboard of a game that polls keys while it animates.
// The steps are taken in order: at a key check with no key queued, the
// next step's sight is tested and, when it holds, its keys are pressed;
// a stop step ends the run there with ScriptExhausted. Games that never
// find a matching sight are stopped after a bounded number of key checks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "console/console.h"
#include "console/screen.h"
#include "scripted_platform.h"
#include "screen_reading.h"

// The two codes of an arrow or function key.
inline std::string ExtendedKey(std::uint8_t scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

inline bool Anytime() { return true; }

// More key checks than any scripted game here needs; past it the student
// gives up, so a game whose screen never shows what is awaited still stops.
constexpr long MaxKeyChecks = 20'000;

// Watches every key check with a policy of the test's own (it queues keys
// or throws ScriptExhausted to stop), within MaxKeyChecks.
inline void WatchLikeAStudent(ScriptedPlatform& platform, std::function<void()> policy) {
  platform.WatchKeyChecks([policy = std::move(policy), checks = 0L]() mutable {
    if (++checks > MaxKeyChecks) {
      ADD_FAILURE() << "the student waited in vain";
      throw ScriptExhausted{};
    }
    policy();
  });
}

class ScriptedStudent {
 public:
  using Sight = std::function<bool()>;

  explicit ScriptedStudent(ScriptedPlatform& platform) : keys_(platform) {
    keys_.WatchKeyChecks([this] { Look(); });
  }
  ~ScriptedStudent() { keys_.WatchKeyChecks(nullptr); }
  ScriptedStudent(const ScriptedStudent&) = delete;
  ScriptedStudent& operator=(const ScriptedStudent&) = delete;

  ScriptedStudent& When(Sight sight, std::string pressed) {
    steps_.push_back({std::move(sight), std::move(pressed), false});
    return *this;
  }
  ScriptedStudent& StopWhen(Sight sight) {
    steps_.push_back({std::move(sight), {}, true});
    return *this;
  }

  std::size_t StepsTaken() const { return next_; }
  long KeyChecks() const { return checks_; }

 private:
  struct Step {
    Sight sight;
    std::string pressed;
    bool stop;
  };

  void Look() {
    if (++checks_ > MaxKeyChecks) {
      ADD_FAILURE() << "the student waited in vain at step " << next_ + 1;
      throw ScriptExhausted{};
    }
    if (keys_.KeysLeft() > 0 || next_ == steps_.size()) return;
    Step& step = steps_[next_];
    if (!step.sight()) return;
    ++next_;
    if (step.stop) throw ScriptExhausted{};
    keys_.QueueKeys(step.pressed);
  }

  ScriptedPlatform& keys_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  long checks_ = 0;
};
