// What the packer has to say about a bank source: faults, which stop the
// packing, warnings, which do not, and the questions a bank cannot take,
// which are skipped. Each names the file and line; a teacher's file of
// another format also gets its tally: taken, skipped by reason, hints made.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct Diagnostic {
  std::string file;
  int line = 0;
  std::string message;
};

// Why a teacher's question is skipped, in the order a tally lists them. A
// question of several is counted under its first.
enum class SkipReason {
  OtherType,      // not single-answer multiple choice
  PartialCredit,  // an answer worth part of the marks
  SeveralRight,
  NoRight,
  FewChoices,     // fewer than two wrong answers
  CannotBeShown,  // a text too long, an image, a character the bank cannot hold
  MoreWrong,      // more than two wrong answers, which --two-wrong first would take
};
constexpr std::size_t SkipReasonCount = 7;

// What became of one teacher's file's questions.
struct ImportTally {
  std::string file;
  std::size_t taken = 0;
  std::array<std::size_t, SkipReasonCount> skipped{};  // by reason
  std::vector<int> hintsMade;  // the lines of the questions given the made hint
};

class Diagnostics {
 public:
  // Of each kind, the first this many a file are kept and the rest only
  // counted, so a source of nothing but faulty lines costs bounded memory.
  static constexpr std::size_t KeptPerFile = 100;
  static constexpr std::size_t KeepAll = std::numeric_limits<std::size_t>::max();

  explicit Diagnostics(std::size_t keptPerFile = KeptPerFile) : keptPerFile_(keptPerFile) {}

  void Fault(const std::string& file, int line, std::string message);
  void Warning(const std::string& file, int line, std::string message);
  // `what` says why: "a matching question", "the question has 3 wrong answers ...".
  void Skip(const std::string& file, int line, SkipReason reason, std::string what);
  // The tally of a teacher's file, begun empty when it is first named.
  ImportTally& Tally(const std::string& file);

  std::vector<Diagnostic> faults;    // in the order found, at most keptPerFile a file
  std::vector<Diagnostic> warnings;  // the same
  std::vector<Diagnostic> skips;     // the same
  std::map<std::string, std::size_t> faultsLeftOut;    // by file: those found beyond the ones kept
  std::map<std::string, std::size_t> warningsLeftOut;  // the same
  std::map<std::string, std::size_t> skipsLeftOut;     // the same
  std::vector<ImportTally> tallies;                    // in the order the files were read
  // The files in the order given, when they are known: the messages are
  // then said by file in that order and by line.
  std::vector<std::string> fileOrder;

  // Every fault found, kept or not.
  std::size_t FaultCount() const;

 private:
  std::size_t keptPerFile_;
  std::map<std::string, std::size_t> faultsKept_, warningsKept_, skipsKept_;  // by file
};

// "file:line: message"
std::string FormatFault(const Diagnostic& fault);
// "file:line: warning: message"
std::string FormatWarning(const Diagnostic& warning);
// "file:line: skipped: what"
std::string FormatSkip(const Diagnostic& skip);
// "course.gift: 12 questions taken, 3 skipped (2 of a type the drill does
// not ask, 1 with more than two wrong answers, which --two-wrong first
// would take), 4 hints made"
std::string TallyText(const ImportTally& tally);
// "1 hint", "3 hints": `what` counted.
std::string Count(std::size_t count, const char* what);
// A text of a source as a message quotes it: in double quotes, and cut to
// a screen width with "…" where it is longer, so one long text does not
// bury the message.
std::string QuotedText(std::string_view utf8);
// The most characters a quoted text shows, "…" included.
inline constexpr std::size_t QuotedTextWidth = 80;
// "a, b and c", as messages list things.
std::string WordList(const std::vector<std::string>& items);
// "file: and 12 more faults not shown" (or warnings)
std::string LeftOutText(const std::string& file, std::size_t count, const char* kind);
// The faults, warnings and skips, by file and line where the file order
// is known (on one line, in that order) and else each kind after the
// other, then what was left out of each kind by file, then the teachers'
// files' tallies;
// `faultsKind` names the faults there ("faults", "malformed rows").
std::vector<std::string> DiagnosticLines(const Diagnostics& diagnostics, const char* faultsKind);
