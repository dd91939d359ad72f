#include "terminal/terminal_capabilities.h"

#include <curses.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <term.h>
#include <unistd.h>

#include <string>

namespace {

// What the frames may hand numbers to: a string parameter would be read
// from a number as a pointer.
TEST(TerminalCapabilitiesTest, AControlTakesOnlyTheNumbersItIsGiven) {
  const struct {
    const char* control;
    int count;
    bool fits;
  } cases[] = {
      {"\033[%i%p1%d;%p2%dH", 2, true},
      {"\033[%?%p1%{8}%<%t3%p1%d%e38;5;%p1%d%;m", 1, true},
      {"\033[%p1%dC", 1, true},
      {"100%% sure", 0, true},
      {"\033[%p1%s;%p2%sH", 2, false},
      {"\033[%p1%l%dH", 1, false},
      {"\033[%p1%d;%p3%dH", 2, false},
      {"\033[%p0%dH", 2, false},
      {"\033[%", 1, false},
  };
  for (const auto& c : cases) EXPECT_EQ(TakesNumbersOnly(c.control, c.count), c.fits) << c.control;
}

// What the terminal is given back at the end, for an entry loaded as curses loads it.
std::string RestoreSequenceOf(const char* entry) {
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  int status = 0;
  if (setupterm(entry, nowhere, &status) != OK) {
    close(nowhere);
    return "no terminfo entry " + std::string(entry);
  }
  std::string sequence = RestoreSequence();
  del_curterm(cur_term);
  close(nowhere);
  return sequence;
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// The frames may leave the alternate characters on: the end turns them
// off, once, whether or not sgr0 does it too.
TEST(TerminalCapabilitiesTest, TheRestoreSequenceEndsTheAlternateCharacters) {
  const struct {
    const char* entry;
    const char* normalCharacters;  // its rmacs
  } cases[] = {
      {"xterm-color", "\017"},      // sgr0 is ESC [ m alone
      {"xterm-256color", "\033(B"},  // sgr0 holds it
      {"linux", "\017"},            // and so here
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Occurrences(RestoreSequenceOf(c.entry), c.normalCharacters), 1U) << c.entry;
  }
}

}  // namespace
