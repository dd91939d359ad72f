/*
 * Collects faults, warnings and skipped questions under a limit for each file, and turns them into
 * the lines a user reads. What comes in beyond the limit is only counted, and the counts come back
 * as "more not shown" lines and in the fault total. Skips also feed a tally for each file, which
 * counts them whether or not their messages are kept. The text helpers at the end serve these
 * lines and other messages.
 */
#include "bankpack/model/diagnostic.h"

#include <algorithm>
#include <utility>

#include "bank/bank_fault.h"
#include "console/utf8.h"

namespace {

// Keeps the diagnostic or, once its file has reached the limit, only counts it. Both maps start a
// new file at 0, and a file enters leftOut only when something of it was dropped, so each entry
// there is at least 1.
void Take(std::vector<Diagnostic>& kept, std::map<std::string, std::size_t>& keptByFile,
          std::map<std::string, std::size_t>& leftOut, std::size_t keptPerFile, Diagnostic diagnostic) {
  std::size_t& count = keptByFile[diagnostic.file];
  if (count == keptPerFile) {
    ++leftOut[diagnostic.file];
    return;
  }
  ++count;
  kept.push_back(std::move(diagnostic));
}

// How a tally names the questions skipped for each reason, after their count.
constexpr std::array<const char*, SkipReasonCount> SkipReasonWords = {
    "of a type the drill does not ask",
    "with partial credit",
    "with several right answers",
    "without a right answer",
    "with fewer than three choices",
    "that cannot be shown as written",
    "with more than two wrong answers, which --two-wrong first would take",
};

// With 100 kept and 12 left out for one file, this gives 112.
std::size_t AllOf(const std::vector<Diagnostic>& kept, const std::map<std::string, std::size_t>& leftOut) {
  std::size_t count = kept.size();
  for (const auto& [file, more] : leftOut) count += more;
  return count;
}

}  // namespace

void Diagnostics::Fault(const std::string& file, int line, std::string message) {
  Take(faults, faultsKept_, faultsLeftOut, keptPerFile_, {file, line, std::move(message)});
}

void Diagnostics::Warning(const std::string& file, int line, std::string message) {
  Take(warnings, warningsKept_, warningsLeftOut, keptPerFile_, {file, line, std::move(message)});
}

void Diagnostics::Skip(const std::string& file, int line, SkipReason reason, std::string what) {
  // Counted before the limit is applied, so the tally stays exact when the message itself is
  // dropped.
  ++Tally(file).skipped[static_cast<std::size_t>(reason)];
  Take(skips, skipsKept_, skipsLeftOut, keptPerFile_, {file, line, std::move(what)});
}

// The reference points into the tallies vector: a later call that names a new file may move the
// elements and leave it dangling, so it should not be held across such calls.
ImportTally& Diagnostics::Tally(const std::string& file) {
  for (ImportTally& tally : tallies) {
    if (tally.file == file) return tally;
  }
  ImportTally& tally = tallies.emplace_back();
  tally.file = file;
  return tally;
}

std::size_t Diagnostics::FaultCount() const { return AllOf(faults, faultsLeftOut); }

std::string FormatFault(const Diagnostic& fault) {
  return LineMessage(fault.file, fault.line, fault.message);
}

std::string FormatWarning(const Diagnostic& warning) {
  return LineMessage(warning.file, warning.line, "warning: " + warning.message);
}

std::string FormatSkip(const Diagnostic& skip) { return LineMessage(skip.file, skip.line, "skipped: " + skip.message); }

std::string LeftOutText(const std::string& file, std::size_t count, const char* kind) {
  return file + ": and " + std::to_string(count) + " more " + kind + " not shown";
}

// The entries point into `diagnostics` rather than copy from it, and each brings its own
// formatter, so the three kinds can be sorted as one list.
std::vector<std::string> DiagnosticLines(const Diagnostics& diagnostics, const char* faultsKind) {
  struct Said {
    const Diagnostic* diagnostic;
    std::string (*format)(const Diagnostic&);
  };
  std::vector<Said> said;
  for (const Diagnostic& fault : diagnostics.faults) said.push_back({&fault, FormatFault});
  for (const Diagnostic& warning : diagnostics.warnings) said.push_back({&warning, FormatWarning});
  for (const Diagnostic& skip : diagnostics.skips) said.push_back({&skip, FormatSkip});
  if (!diagnostics.fileOrder.empty()) {
    const std::vector<std::string>& order = diagnostics.fileOrder;
    // A file missing from the order gets the rank order.size() and so comes after all the listed
    // ones.
    const auto rank = [&](const Said& s) { return std::find(order.begin(), order.end(), s.diagnostic->file) - order.begin(); };
    // Being stable, the sort leaves a fault before a warning and a warning before a skip when file
    // and line are the same.
    std::stable_sort(said.begin(), said.end(), [&](const Said& a, const Said& b) {
      const auto first = rank(a), second = rank(b);
      return first != second ? first < second : a.diagnostic->line < b.diagnostic->line;
    });
  }
  std::vector<std::string> lines;
  for (const Said& s : said) lines.push_back(s.format(*s.diagnostic));
  const auto addLeftOut = [&](const std::map<std::string, std::size_t>& leftOut, const char* kind) {
    for (const auto& [file, count] : leftOut) lines.push_back(LeftOutText(file, count, kind));
  };
  addLeftOut(diagnostics.faultsLeftOut, faultsKind);
  addLeftOut(diagnostics.warningsLeftOut, "warnings");
  addLeftOut(diagnostics.skipsLeftOut, "skipped questions");
  for (const ImportTally& tally : diagnostics.tallies) lines.push_back(TallyText(tally));
  return lines;
}

std::string TallyText(const ImportTally& tally) {
  std::size_t skipped = 0;
  std::vector<std::string> reasons;
  for (std::size_t reason = 0; reason < SkipReasonCount; ++reason) {
    // Reasons that never occurred are not listed; with none at all the brackets are dropped too.
    if (tally.skipped[reason] == 0) continue;
    skipped += tally.skipped[reason];
    reasons.push_back(std::to_string(tally.skipped[reason]) + " " + SkipReasonWords[reason]);
  }
  return tally.file + ": " + Count(tally.taken, "question") + " taken, " + std::to_string(skipped) + " skipped" +
         (reasons.empty() ? "" : " (" + WordList(reasons) + ")") + ", " + Count(tally.hintsMade.size(), "hint") +
         " made";
}

// Only 1 takes the singular, so 0 reads "0 hints". `what` must be a word that forms its plural
// with an s.
std::string Count(std::size_t count, const char* what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

std::string QuotedText(std::string_view utf8) {
  std::size_t end = 0;
  std::size_t characters = 0;
  // Stops at 79 characters, which leaves one place for the mark. A text of 80 is quoted whole, and
  // one of 81 shows its first 79 and "…". Counting characters instead of bytes keeps the cut from
  // splitting one.
  while (end < utf8.size() && characters < QuotedTextWidth - 1) {
    end += NextUtf8Char(utf8, end).length;
    ++characters;
  }
  // Must come before the look at one more character, which needs a position inside the text.
  if (end >= utf8.size()) return "\"" + std::string(utf8) + "\"";
  // One character more would fit in place of the mark.
  if (end + NextUtf8Char(utf8, end).length >= utf8.size()) return "\"" + std::string(utf8) + "\"";
  return "\"" + std::string(utf8.substr(0, end)) + "…\"";
}

std::string WordList(const std::vector<std::string>& items) {
  std::string list;
  for (std::size_t k = 0; k < items.size(); ++k) {
    // The last item is joined with "and", those before it with commas. A single item stands alone,
    // and an empty list gives an empty text.
    if (k > 0) list += k + 1 == items.size() ? " and " : ", ";
    list += items[k];
  }
  return list;
}
