#include "terminal/terminal_signals.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>

#include "terminal/terminal_writer.h"

namespace {

// What the handlers use: the modes saved before curses starts, the sequence once it has read the terminal.
termios originalModes;                   // the terminal modes the program started with
bool haveOriginalModes = false;          // stdin is a terminal and its modes were saved
char restoreSequence[256];               // resets attributes, keypad, cursor, alternate screen
std::size_t restoreLength = 0;           // bytes of it in use
volatile std::sig_atomic_t resumed = 0;  // set when the program goes on after Ctrl-Z

// Every signal whose default action ends the program: each gives the
// terminal back first, a crash above all, so the shell stays usable.
constexpr std::array FatalSignals = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE,
                                     SIGILL,  SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU, SIGXFSZ};

// Only async-signal-safe calls: the terminal's normal state, and no drawing.
// SIGTTOU is held off meanwhile: when the program shares its job with a
// launcher, the shell may hold the terminal already, and a tcsetattr from
// behind it would stop the program halfway; continuing the job would then
// only finish the restore before Ctrl-Z's own stop, for good.
void GiveTerminalBack() {
  sigset_t terminalStop;
  sigset_t before;
  sigemptyset(&terminalStop);
  sigaddset(&terminalStop, SIGTTOU);
  sigprocmask(SIG_BLOCK, &terminalStop, &before);
  WriteToTerminal(restoreSequence, restoreLength);
  if (haveOriginalModes) tcsetattr(STDIN_FILENO, TCSADRAIN, &originalModes);
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

void UnblockSignal(int signalNumber) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signalNumber);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void Install(int signalNumber, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;  // a stop and continue must not fail a file read
  // A second signal waits until the first has given the terminal back.
  sigemptyset(&action.sa_mask);
  for (const int fatal : FatalSignals) sigaddset(&action.sa_mask, fatal);
  sigaction(signalNumber, &action, nullptr);
}

// A fatal signal ends the run as it would have without us (Ctrl-C gives
// status 130), but with the terminal in its normal state.
void EndOnSignal(int signalNumber) {
  GiveTerminalBack();
  signal(signalNumber, SIG_DFL);
  UnblockSignal(signalNumber);
  raise(signalNumber);
}

// Ctrl-Z: stop with the terminal given back. The repaint waits for the
// program's next call into the backend.
void SuspendOnSignal(int) {
  const int savedErrno = errno;
  GiveTerminalBack();
  signal(SIGTSTP, SIG_DFL);
  UnblockSignal(SIGTSTP);
  raise(SIGTSTP);
  Install(SIGTSTP, SuspendOnSignal);
  resumed = 1;
  errno = savedErrno;
}

}  // namespace

void TakeOverTerminalSignals() {
  haveOriginalModes = tcgetattr(STDIN_FILENO, &originalModes) == 0;
  for (const int signalNumber : FatalSignals) Install(signalNumber, EndOnSignal);
  Install(SIGTSTP, SuspendOnSignal);
}

void KeepRestoreSequence(const std::string& bytes) {
  restoreLength = std::min(bytes.size(), sizeof restoreSequence);
  std::memcpy(restoreSequence, bytes.data(), restoreLength);
}

void RemoveTerminalSignalHandlers() {
  for (const int signalNumber : FatalSignals) signal(signalNumber, SIG_DFL);
  signal(SIGTSTP, SIG_DFL);
}

bool TakeResume() {
  if (resumed == 0) return false;
  resumed = 0;
  return true;
}
