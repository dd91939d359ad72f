#include "bankpack/imports/csv_questions.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bankpack/imports/imported_question.h"
#include "bankpack/sources/text_encoding.h"
#include "console/utf8.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

const ImportWords CsvWords = {"the level cell", "its level cell is empty", "a hint in its hint cell"};

struct CsvField {
  std::string text;
  int line = 0;
};

struct CsvRecord {
  int line = 0;
  std::vector<CsvField> fields;
};

// The records of the text, each field with the line it starts on; a field
// in quotes runs to its closing quote, over separators and line ends.
class CsvSplitter {
 public:
  CsvSplitter(std::string_view text, char separator) : text_(text), separator_(separator) {}

  // The next record, or nothing at the end; `fault` is set for a text that breaks the format.
  std::optional<CsvRecord> Next(std::optional<LineNote>& fault) {
    if (at_ >= text_.size()) return std::nullopt;
    CsvRecord record{line_, {}};
    for (;;) {
      record.fields.push_back(Field(fault));
      if (fault || at_ >= text_.size()) return record;
      const char end = text_[at_++];
      if (end == '\n') {
        ++line_;
        return record;
      }
    }
  }

 private:
  CsvField Field(std::optional<LineNote>& fault) {
    CsvField field{"", line_};
    const std::size_t first = text_.find_first_not_of(' ', at_);
    if (first < text_.size() && text_[first] == '"') {
      at_ = first + 1;
      Quoted(field, fault);
      return field;
    }
    const std::size_t end = std::min(text_.find_first_of(std::string{separator_, '\n'}, at_), text_.size());
    field.text = text_.substr(at_, end - at_);
    if (!field.text.empty() && field.text.back() == '\r') field.text.pop_back();
    at_ = end;
    return field;
  }

  void Quoted(CsvField& field, std::optional<LineNote>& fault) {
    for (;;) {
      const std::size_t quote = text_.find('"', at_);
      if (quote == std::string_view::npos) {
        fault = LineNote{field.line, "a field's opening quote has no closing one"};
        at_ = text_.size();
        return;
      }
      Take(field, text_.substr(at_, quote - at_));
      at_ = quote + 1;
      if (at_ < text_.size() && text_[at_] == '"') {
        field.text += '"';
        ++at_;
        continue;
      }
      const std::size_t end = std::min(text_.find_first_not_of(" \r", at_), text_.size());
      if (end < text_.size() && text_[end] != separator_ && text_[end] != '\n') {
        fault = LineNote{line_, "text follows a field's closing quote; a quote within a field is written twice (\"\")"};
      }
      at_ = end;
      return;
    }
  }

  // Quoted text as it reads: its line ends counted, each one line break.
  void Take(CsvField& field, std::string_view quoted) {
    for (const char c : quoted) {
      if (c == '\n') ++line_;
      if (c != '\r') field.text += c;
    }
  }

  std::string_view text_;
  char separator_;
  std::size_t at_ = 0;
  int line_ = 1;
};

// A semicolon where the header row has more of them than of commas.
char SeparatorOf(std::string_view text) {
  const std::string_view header = text.substr(0, text.find('\n'));
  const auto count = [&](char c) { return std::count(header.begin(), header.end(), c); };
  return count(';') > count(',') ? ';' : ',';
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return Trimmed(text);
}

constexpr const char* ColumnsInWords = "it names the columns, in any order: level, question, answer, wrong, wrong, hint";

// Which column holds what.
struct Columns {
  int level = -1, question = -1, answer = -1, hint = -1;
  std::vector<int> wrong;
};

class CsvQuestionReader {
 public:
  CsvQuestionReader(const SourceFile& source, int level, const SourceOptions& options, Diagnostics& diagnostics)
      : file_(source, level, options, CsvWords, diagnostics), fileLevel_(level), options_(options) {}

  FileQuestions Read() {
    std::string text = file_.Text();
    if (!options_.encoding.empty()) {
      Recoding recoded = RecodeAsUtf8(text, options_.encoding);
      if (!recoded.fault.empty()) return Stop(recoded.faultLine, recoded.fault);
      text = std::move(recoded.utf8);
    }
    std::string_view rest = text;
    if (rest.starts_with(ByteOrderMark)) rest.remove_prefix(ByteOrderMark.size());
    if (!AllUtf8(rest)) return file_.Questions();
    CsvSplitter splitter(rest, SeparatorOf(rest));
    std::optional<LineNote> fault;
    const std::optional<CsvRecord> header = splitter.Next(fault);
    if (fault) return Stop(fault->line, fault->message);
    if (!header) return Stop(1, std::string("the file is empty; its first row ") + ColumnsInWords);
    if (!ReadHeader(*header)) return file_.Questions();
    while (const std::optional<CsvRecord> record = splitter.Next(fault)) {
      if (fault) return Stop(fault->line, fault->message);
      ReadRow(*record);
    }
    return file_.Questions();
  }

 private:
  FileQuestions Stop(int line, const std::string& message) {
    file_.Stop(line, message);
    return file_.Questions();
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
      if (next.codePoint == '\n') line++, column = 0;
      at += next.length;
    }
    return true;
  }

  bool ReadHeader(const CsvRecord& header) {
    for (std::size_t k = 0; k < header.fields.size(); ++k) {
      const std::string name = Lower(header.fields[k].text);
      const int column = static_cast<int>(k);
      int* single = name == "level" ? &columns_.level
                    : name == "question" ? &columns_.question
                    : name == "answer"   ? &columns_.answer
                    : name == "hint"     ? &columns_.hint
                                         : nullptr;
      if (name == "wrong") {
        columns_.wrong.push_back(column);
      } else if (single && *single >= 0) {
        file_.Fault(header.line, "the header names the " + name + " column twice");
        return false;
      } else if (single) {
        *single = column;
      } else if (!name.empty()) {
        file_.Warning(header.line, "the column \"" + header.fields[k].text +
                                       "\" is not read; " + ColumnsInWords);
      }
    }
    std::vector<std::string> missing;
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

  const CsvField& Cell(const CsvRecord& record, int column) const {
    static const CsvField none;
    return column >= 0 && static_cast<std::size_t>(column) < record.fields.size() ? record.fields[column] : none;
  }

  void ReadRow(const CsvRecord& record) {
    const bool blank = std::all_of(record.fields.begin(), record.fields.end(), [](const CsvField& field) {
      return field.text.find_first_not_of(" \t") == std::string::npos;
    });
    if (blank) return;
    ImportedQuestion question;
    question.line = record.line;
    question.level = Trimmed(Cell(record, columns_.level).text);
    question.question = Text(question, Cell(record, columns_.question), "the question", record.line);
    question.answer = Text(question, Cell(record, columns_.answer), "the correct answer", record.line);
    for (const int column : columns_.wrong) {
      const CsvField& cell = Cell(record, column);
      if (cell.text.find_first_not_of(" \t\n") != std::string::npos) {
        question.AddWrong(cell.text, TextFormat::Plain, cell.line > 0 ? cell.line : record.line);
      }
    }
    question.hint = Text(question, Cell(record, columns_.hint), "the hint", record.line);
    file_.Take(question);
  }

  static ImportedText Text(ImportedQuestion& question, const CsvField& cell, const char* what, int rowLine) {
    return question.Text(cell.text, TextFormat::Plain, cell.line > 0 ? cell.line : rowLine, what);
  }

  ImportedFile file_;
  int fileLevel_;
  const SourceOptions& options_;
  Columns columns_;
};

}  // namespace

FileQuestions ReadCsv(const SourceFile& source, int level, const SourceOptions& options, Diagnostics& diagnostics) {
  return CsvQuestionReader(source, level, options, diagnostics).Read();
}
