/*
 * Turns the rows of a CSV file into questions. QuestionSheet::Read brings the text to checked
 * UTF-8 and feeds it to a CsvReader, which hands each row to TakeRow. The first row must be the
 * header: ReadHeader fills columns_, by which ReadRow then finds the cells of every later row.
 * Questions, faults and warnings go to file_, which also gives the result, so a file that stops
 * early still returns the questions taken before that.
 */
#include "bankpack/imports/csv_questions.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bank/csv.h"
#include "bankpack/imports/imported_question.h"
#include "bankpack/sources/text_encoding.h"
#include "console/utf8.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

const ImportWords CsvWords = {"the level cell", "its level cell is empty", "a hint in its hint cell",
                              "write it in its answer cell"};

// A cell of a row: its text, and the line it starts on (0 for a cell the row lacks).
struct Cell {
  // A view into the row, so a Cell must not outlive the row it was cut from.
  std::string_view text;
  int line = 0;
};

// A semicolon where the header row has more of them than of commas.
char SeparatorOf(std::string_view text) {
  // Without a line break, find gives npos and the whole text is the header. A tie, as in a header
  // of one column, gives the comma.
  const std::string_view header = text.substr(0, text.find('\n'));
  const auto count = [&](char c) { return std::count(header.begin(), header.end(), c); };
  return count(';') > count(',') ? ';' : ',';
}

// Takes off spaces and tabs only; line breaks at the ends stay. A text of nothing else gives "".
std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  return first == std::string_view::npos ? ""
                                         : std::string(text.substr(first, text.find_last_not_of(" \t") + 1 - first));
}

std::string Lower(std::string_view view) {
  std::string text(view);
  // The parameter is unsigned char because tolower is undefined for the negative values that a
  // plain char may have for bytes beyond ASCII.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return Trimmed(text);
}

constexpr const char* ColumnsInWords = "it names the columns, in any order: level, question, answer, wrong, wrong, hint";

// Which column holds what.
struct Columns {
  // -1 until the header names the column; CellOf gives an empty cell for it.
  int level = -1, question = -1, answer = -1, hint = -1;
  std::vector<int> wrong;
};

// The spreadsheet's words for what breaks the format.
std::string FaultText(const CsvFault& fault) {
  switch (fault.kind) {
    case CsvFault::Kind::QuoteNotClosed:
      return "a field's opening quote has no closing one";
    case CsvFault::Kind::TextAfterClosingQuote:
      return "text follows a field's closing quote; a quote within a field is written twice (\"\")";
    default:
      return fault.text;
  }
}

// A question a row, after the header row that names the columns.
class QuestionSheet {
 public:
  QuestionSheet(const SourceFile& source, int level, const SourceOptions& options, Diagnostics& diagnostics)
      : file_(source, level, options, CsvWords, diagnostics), fileLevel_(level), options_(options) {}

  FileQuestions Read() {
    std::string text = file_.Text();
    if (!options_.encoding.empty()) {
      Recoding recoded = RecodeAsUtf8(text, options_.encoding);
      if (!recoded.fault.empty()) return Stop(recoded.faultLine, recoded.fault);
      text = std::move(recoded.utf8);
    }
    // A view into text, which must therefore stay unchanged until the reader is done. The mark is
    // removed after any recoding, so that it does not become part of the first column's name.
    std::string_view rest = text;
    if (rest.starts_with(ByteOrderMark)) rest.remove_prefix(ByteOrderMark.size());
    // AllUtf8 has already reported the fault, so the result is returned without another one.
    if (!AllUtf8(rest)) return file_.Questions();
    // A row is never longer than the text that holds it, which is no larger than a source may be.
    CsvReader reader({SeparatorOf(rest), true}, rest.size());
    const CsvReader::RowSink take = [this](const CsvRow& row) { TakeRow(row); };
    reader.Feed(rest, take);
    reader.End(take);
    // Still waiting for the header after End means that no row came at all. A faulty first row has
    // moved the state to Done, so it does not get this message as well.
    if (reading_ == Reading::Header) Stop(1, std::string("the file is empty; its first row ") + ColumnsInWords);
    return file_.Questions();
  }

 private:
  FileQuestions Stop(int line, const std::string& message) {
    file_.Stop(line, message);
    return file_.Questions();
  }

  // The header, then the questions, until the first row that breaks the format.
  void TakeRow(const CsvRow& row) {
    // The reader goes on handing over rows after a fault; they are dropped here, so one broken
    // quote does not cause a fault for each row after it.
    if (reading_ == Reading::Done) return;
    if (row.fault) {
      reading_ = Reading::Done;
      file_.Stop(row.fault->line, FaultText(*row.fault));
    } else if (reading_ == Reading::Header) {
      // After a bad header no row is read, since columns_ cannot be relied on.
      reading_ = ReadHeader(row) ? Reading::Questions : Reading::Done;
    } else {
      ReadRow(row);
    }
  }

  // A file in another encoding is one fault, at its first line that is not UTF-8.
  bool AllUtf8(std::string_view text) {
    int line = 1;
    for (std::size_t at = 0, column = 1; at < text.size(); ++column) {
      const Utf8Char next = NextUtf8Char(text, at);
      if (!next.valid) {
        file_.Stop(line, "column " + std::to_string(column) +
                             ": not valid UTF-8; a spreadsheet may have saved it in its own encoding: give "
                             "--encoding NAME (--encoding WINDOWS-1252 for Excel's), or save it as CSV UTF-8");
        return false;
      }
      // The column counts characters, not bytes. It is set to 0 because the loop's own step then
      // makes it 1 for the first character of the next line.
      if (next.codePoint == '\n') line++, column = 0;
      at += next.length;
    }
    return true;
  }

  bool ReadHeader(const CsvRow& header) {
    for (std::size_t k = 0; k < header.fields.size(); ++k) {
      // Case and blanks around a name do not matter: " Level " is the level column.
      const std::string name = Lower(header.fields[k]);
      const int column = static_cast<int>(k);
      int* single = name == "level" ? &columns_.level
                    : name == "question" ? &columns_.question
                    : name == "answer"   ? &columns_.answer
                    : name == "hint"     ? &columns_.hint
                                         : nullptr;
      if (name == "wrong") {
        // This is the one name that may repeat; the columns keep their order from left to right,
        // and ReadRow reads them all.
        columns_.wrong.push_back(column);
      } else if (single && *single >= 0) {
        file_.Fault(header.line, "the header names the " + name + " column twice");
        return false;
      } else if (single) {
        *single = column;
      } else if (!name.empty()) {
        file_.Warning(header.line, "the column \"" + std::string(header.fields[k]) +
                                       "\" is not read; " + ColumnsInWords);
      }
    }
    std::vector<std::string> missing;
    // The level column may be absent when the file's name gives the level. Everything missing is
    // gathered first, so that one message names it all.
    if (columns_.level < 0 && fileLevel_ == 0) missing.push_back("level (the file's name names none)");
    if (columns_.question < 0) missing.push_back("question");
    if (columns_.answer < 0) missing.push_back("answer");
    if (columns_.wrong.size() < 2) missing.push_back(columns_.wrong.empty() ? "wrong, wrong" : "a second wrong");
    if (columns_.hint < 0) missing.push_back("hint");
    if (missing.empty()) return true;
    std::string list;
    for (const std::string& column : missing) list += (list.empty() ? "" : ", ") + column;
    file_.Stop(header.line, "the header row lacks the columns " + list + "; " + ColumnsInWords);
    return false;
  }

  static Cell CellOf(const CsvRow& row, int column) {
    if (column < 0 || static_cast<std::size_t>(column) >= row.fields.size()) return {};
    return {row.fields[column], row.fieldLines[column]};
  }

  void ReadRow(const CsvRow& record) {
    const bool blank = std::all_of(record.fields.begin(), record.fields.end(), [](std::string_view field) {
      return field.find_first_not_of(" \t") == std::string_view::npos;
    });
    // A row of separators and blanks alone is passed over without a message.
    if (blank) return;
    ImportedQuestion question;
    question.line = record.line;
    question.level = Trimmed(CellOf(record, columns_.level).text);
    question.question = Text(question, CellOf(record, columns_.question), "the question", record.line);
    const Cell answer = CellOf(record, columns_.answer);
    // rightCount is set only when an answer is written, so a blank cell leaves the question
    // without a right answer.
    if (!Trimmed(answer.text).empty()) {
      question.answer = Text(question, answer, "the correct answer", record.line);
      question.rightCount = 1;
    }
    for (const int column : columns_.wrong) {
      const Cell cell = CellOf(record, column);
      // Blank cells add no wrong answer, so in a sheet with three wrong columns a row may fill any
      // two of them.
      if (cell.text.find_first_not_of(" \t\n") != std::string_view::npos) {
        question.AddWrong(cell.text, TextFormat::Plain, cell.line > 0 ? cell.line : record.line);
      }
    }
    question.hint = Text(question, CellOf(record, columns_.hint), "the hint", record.line);
    file_.Take(question);
  }

  static ImportedText Text(ImportedQuestion& question, const Cell& cell, const char* what, int rowLine) {
    return question.Text(cell.text, TextFormat::Plain, cell.line > 0 ? cell.line : rowLine, what);
  }

  ImportedFile file_;
  int fileLevel_;
  // A reference, so the options must outlive the sheet.
  const SourceOptions& options_;
  Columns columns_;
  // Moves forward only: Header to Questions or Done, and Questions to Done at a row that breaks
  // the format.
  enum class Reading { Header, Questions, Done } reading_ = Reading::Header;
};

}  // namespace

FileQuestions ReadCsv(const SourceFile& source, int level, const SourceOptions& options, Diagnostics& diagnostics) {
  return QuestionSheet(source, level, options, diagnostics).Read();
}
