/*
 * Formats a tally as a report for the terminal or as CSV. ResultsReportText joins the summary, the
 * students, the questions and the flags in that order, while QuestionsCsv puts the questions'
 * figures, places and flags in one row each. The bank pointer is passed down to PlaceOf; when it
 * is null, places and texts are left out. Headings are fixed strings, so their spacing must be
 * changed together with the widths in StudentLine and QuestionLine.
 */
#include "bankpack/results/results_report.h"

#include <string_view>
#include <vector>

#include "bank/csv.h"
#include "bank/line_digest.h"
#include "bankpack/model/readable_text.h"
#include "bankpack/results/item_flags.h"
#include "bankpack/results/terminal_text.h"
#include "console/text_length.h"

namespace {

std::string Count(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// The text right-aligned in `width` columns.
std::string Right(const std::string& text, std::size_t width) {
  // The sizes are unsigned, so they are compared before subtracting; a difference below zero would
  // wrap to a huge count. A text wider than the column is kept whole and pushes the rest of the
  // line to the right.
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// The columns a UTF-8 text takes: one a character.
std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted, so the two bytes C3 A9 of
  // "é" take one column.
  for (char c : text) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return columns;
}

// Tenths of a second as "6.2".
std::string SecondsText(std::uint64_t tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

std::string MedianText(const QuestionFigures& figures) {
  return SecondsText(static_cast<std::uint64_t>(figures.seconds.MedianTenths()));
}

// Tenths of a second as hours, minutes and seconds: "1:02:07".
std::string DurationText(std::uint64_t tenths) {
  // The odd tenths are dropped, not rounded: 37279 gives 3727 seconds, so 1 hour, 62 % 60 = 2
  // minutes and 7 seconds. Hours are neither padded nor wrapped at a day.
  const std::uint64_t seconds = tenths / 10;
  const auto twoDigits = [](std::uint64_t n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  return std::to_string(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

const QuestionPlace* PlaceOf(const ResultsBank* bank, const QuestionKey& key) {
  if (bank == nullptr) return nullptr;
  // Levels and numbers count from 1 and are not checked here, so the tally's keys must lie within
  // this bank. The pointer is into the bank and lasts as long as its lists are unchanged.
  return &bank->questions[key.level - 1][key.number - 1];
}

std::string PlaceText(const QuestionPlace& place) { return place.file + ":" + std::to_string(place.line); }

std::string QuestionName(const QuestionKey& key) {
  return "level " + std::to_string(key.level) + " question " + std::to_string(key.number);
}

// "  tri.txt:37  What is ...", the question cut to end in the last column.
std::string PlaceLine(const QuestionPlace& place) {
  std::string line = "  " + PlaceText(place) + "  ";
  // The file name is UTF-8 and is measured in characters. A name that fills the line leaves no
  // room, instead of a wrapped difference.
  const std::size_t room = LineWidth > Columns(line) ? LineWidth - Columns(line) : 0;
  std::string text = BankTextOnOneLine(place.text);
  // Cut while the text is still code page 437, where a byte is a character; after the conversion
  // to UTF-8 the cut could split one. With room for 20, a text of 30 keeps 17 characters and the
  // dots. With room for 3 or fewer, a text that is too long is dropped.
  if (text.size() > room) text = room > 3 ? text.substr(0, room - 3) + "..." : "";
  return line + BankTextAsUtf8(text) + "\n";
}

std::string StudentLine(const std::string& name, const StudentFigures& student) {
  // The name comes last, so its length moves no other column. It goes through ShownOnTerminal
  // because it is text out of a record.
  return Right(std::to_string(student.runs.size()), 5) + " " + Right(std::to_string(student.answers), 7) + " " +
         Right(PercentText(student.right, student.answers), 7) + " " + Right(DurationText(student.tenths), 9) + " " +
         Right(std::to_string(student.highestLevel), 7) + "  " + (student.completed ? "yes" : "no ") + "        " +
         ShownOnTerminal(name) + "\n";
}

// "  path 1122334  (an answer a digit)"
std::string PathLine(const LevelPath& path) {
  const std::size_t per = path.AnswersPerDigit();
  // A digit can stand for more than one answer, so the line states the scale: 4 to a digit reads
  // "(4 answers a digit)".
  const std::string scale = per == 1 ? "an answer" : std::to_string(per) + " answers";
  return "  path " + path.Digits() + "  (" + scale + " a digit)\n";
}

std::string StudentsText(const ResultsTally& tally) {
  std::string text = "\nStudents: " + std::to_string(tally.students.size()) + "\n";
  if (tally.students.empty()) return text;
  text += " runs answers   right   on task highest  completed  student\n";
  for (const auto& [name, student] : tally.students) {
    text += StudentLine(name, student);
    // A student can be in the tally with no answers, and then gets the line of figures alone.
    if (student.answers > 0) text += PathLine(student.path);
  }
  return text;
}

std::string QuestionLine(const QuestionKey& key, const QuestionFigures& figures) {
  std::string line = Right(std::to_string(key.level), 5) + " " + Right(std::to_string(key.number), 8) + " " +
                     Right(std::to_string(figures.asked), 7) + " " + Right(PercentText(figures.Right(), figures.asked), 7);
  // The order must be that of the wrong1, wrong2 and none headings in QuestionsText. Right is
  // missing because its share already stands in the column before them.
  for (Chosen chosen : {Chosen::FirstWrong, Chosen::SecondWrong, Chosen::None}) {
    line += " " + Right(std::to_string(figures.chosen[static_cast<int>(chosen)]), 7);
  }
  return line + " " + Right(std::to_string(figures.hints), 7) + " " + Right(MedianText(figures) + " s", 8) + "\n";
}

std::string QuestionsText(const ResultsTally& tally, const ResultsBank* bank) {
  std::string text = "\nQuestions asked: " + std::to_string(tally.questions.size());
  // The total is of all questions in the bank, including those nobody was asked.
  if (bank != nullptr) text += " of " + std::to_string(bank->QuestionCount());
  text += "\n";
  if (tally.questions.empty()) return text;
  text += "level question   asked   right  wrong1  wrong2    none    hint   median\n";
  for (const auto& [key, figures] : tally.questions) {
    text += QuestionLine(key, figures);
    if (const QuestionPlace* place = PlaceOf(bank, key)) text += PlaceLine(*place);
  }
  return text;
}

std::string FlagsText(const ResultsTally& tally, const ResultsBank* bank) {
  std::string lines;
  std::size_t count = 0;
  // The lines are gathered first because the count is printed above them. It counts flags, not
  // questions: a question with two flags adds two lines.
  for (const auto& [key, figures] : tally.questions) {
    const QuestionPlace* place = PlaceOf(bank, key);
    for (const ItemFlag& flag : FlagsOf(figures)) {
      lines += "  " + QuestionName(key) + (place ? " (" + PlaceText(*place) + ")" : "") + ": " +
               FlagText(flag, figures) + "\n";
      ++count;
    }
  }
  return "\nFlags: " + (count == 0 ? std::string("none") : std::to_string(count)) + "\n" + lines;
}

// The line-break markup is taken out before the conversion to UTF-8, as in PlaceLine, but here the
// text is not cut.
std::string OneLineText(const QuestionPlace& place) { return BankTextAsUtf8(BankTextOnOneLine(place.text)); }

// "below chance; key error (wrong1)"
std::string FlagsCell(const QuestionFigures& figures) {
  std::string cell;
  for (const ItemFlag& flag : FlagsOf(figures)) cell += (cell.empty() ? "" : "; ") + FlagLabel(flag);
  return cell;
}

}  // namespace

std::string RowsSummaryText(const ResultsTally& tally, const RecordCounts& counts) {
  std::string text;
  const std::optional<std::uint64_t> bank = tally.Bank();
  text += (bank ? "Bank " + DigestText(*bank) : std::string("No bank")) + ": " +
          Count(tally.answers, "answer", "answers") + " and " + Count(tally.runEnds, "run end", "run ends") +
          " read from " + Count(counts.records, "record", "records") + "\n";
  if (counts.malformedRows > 0) text += Count(counts.malformedRows, "malformed row", "malformed rows") + " skipped\n";
  if (!tally.otherBanks.empty()) {
    // Starts from the rows whose banks were not named, so that the total covers them: 5 of those
    // with named banks of 3 and 4 rows make 12.
    std::size_t rows = tally.otherBanksRowsUnnamed;
    std::string banks;
    for (const auto& [other, count] : tally.otherBanks) {
      rows += count;
      banks += "  " + DigestText(other) + ": " + Count(count, "row", "rows") + "\n";
    }
    if (tally.otherBanksRowsUnnamed > 0) {
      banks += "  and " + Count(tally.otherBanksRowsUnnamed, "row", "rows") + " of banks not named here\n";
    }
    text += Count(rows, "row", "rows") + " of other banks counted apart:\n" + banks;
  }
  return text;
}

std::string ResultsReportText(const ResultsTally& tally, const ResultsBank* bank, const RecordCounts& counts) {
  return RowsSummaryText(tally, counts) + StudentsText(tally) + QuestionsText(tally, bank) + FlagsText(tally, bank);
}

std::string QuestionsCsv(const ResultsTally& tally, const ResultsBank* bank) {
  // These names and the cells built in the loop below are matched by position alone, so a column
  // must be added to both at the same place.
  std::string csv = CsvLine({"level", "question", "file", "line", "text", "asked", "right", "right_percent", "wrong1",
                             "wrong2", "none", "hint", "median_seconds", "flags"});
  for (const auto& [key, figures] : tally.questions) {
    const QuestionPlace* place = PlaceOf(bank, key);
    // The counts by name, not through a capture of the binding, which not every compiler takes.
    const auto& chosenCounts = figures.chosen;
    const auto times = [&chosenCounts](Chosen chosen) {
      return std::to_string(chosenCounts[static_cast<int>(chosen)]);
    };
    // Without a bank the file, line and text cells are empty but still written, which keeps the
    // later columns under their names.
    csv += CsvLine({std::to_string(key.level), std::to_string(key.number), place ? place->file : "",
                    place ? std::to_string(place->line) : "", place ? OneLineText(*place) : "",
                    std::to_string(figures.asked), times(Chosen::Right), PercentFigure(figures.Right(), figures.asked),
                    times(Chosen::FirstWrong), times(Chosen::SecondWrong), times(Chosen::None),
                    std::to_string(figures.hints), MedianText(figures), FlagsCell(figures)});
  }
  return csv;
}
