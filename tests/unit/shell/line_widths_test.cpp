// Every fixed text of the program fits one line of the screen or of the
// terminal it ends in: each string literal of its sources (adjacent ones
// joined, as the compiler joins them), line by line. The tables of screen
// lines are checked with their lead-ins when they are compiled, and the
// messages that take a file name or a number are checked where their faults
// are tested.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "console/text_length.h"
#include "temp_directory.h"

namespace {

struct Literal {
  std::string file;
  std::vector<std::size_t> lineWidths;  // in characters, a "\n" ending each line
  std::string source;                   // as written, for a failure's message
};

// Cells a UTF-8 text takes: every byte but a continuation byte.
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

class LiteralScanner {
 public:
  LiteralScanner(std::string file, std::string source) : file_(std::move(file)), s_(std::move(source)) {}

  std::vector<Literal> Scan() {
    while (i_ < s_.size()) {
      if (Next("//")) {
        i_ = std::min(s_.find('\n', i_), s_.size());
      } else if (Next("/*")) {
        i_ = std::min(s_.find("*/", i_), s_.size()) + 2;
      } else if (s_[i_] == '\'' && (i_ == 0 || !std::isxdigit(static_cast<unsigned char>(s_[i_ - 1])))) {
        SkipQuoted('\'');
      } else if (s_[i_] == '"') {
        ReadString();
      } else {
        ++i_;
      }
    }
    return literals_;
  }

 private:
  char At(std::size_t k) const { return k < s_.size() ? s_[k] : '\0'; }
  static bool IsOctal(char c) { return c >= '0' && c <= '7'; }
  bool Next(const char* text) const { return s_.compare(i_, std::char_traits<char>::length(text), text) == 0; }

  void SkipQuoted(char quote) {
    for (++i_; i_ < s_.size() && s_[i_] != quote; ++i_) {
      if (s_[i_] == '\\') ++i_;
    }
    ++i_;
  }

  // One literal and those that follow it with only blanks between.
  void ReadString() {
    Literal literal{file_, {0}, {}};
    const std::size_t start = i_;
    while (i_ < s_.size() && s_[i_] == '"') {
      for (++i_; i_ < s_.size() && s_[i_] != '"'; ++i_) {
        if (s_[i_] != '\\') {
          if (StartsCharacter(s_[i_])) ++literal.lineWidths.back();
          continue;
        }
        const char escaped = At(++i_);
        if (escaped == 'n') {
          literal.lineWidths.push_back(0);
          continue;
        }
        ++literal.lineWidths.back();  // \x41, \033 and the like: one character
        if (escaped == 'x') {
          while (std::isxdigit(static_cast<unsigned char>(At(i_ + 1)))) ++i_;
        } else if (IsOctal(escaped)) {
          for (int digits = 1; digits < 3 && IsOctal(At(i_ + 1)); ++digits) ++i_;
        }
      }
      ++i_;
      literal.source = s_.substr(start, i_ - start);
      while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }
    literals_.push_back(literal);
  }

  std::string file_;
  std::string s_;
  std::size_t i_ = 0;
  std::vector<Literal> literals_;
};

TEST(LineWidths, EveryTextInTheProgramsSourcesFitsOneLine) {
  std::size_t scanned = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PROGRAM_SOURCE_DIR)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    for (const Literal& literal : LiteralScanner(entry.path().string(), ReadFile(entry.path())).Scan()) {
      ++scanned;
      for (const std::size_t width : literal.lineWidths) {
        EXPECT_LE(width, LineWidth) << literal.file << ": " << literal.source;
      }
    }
  }
  EXPECT_GT(scanned, 0u) << "no literal found under " << PROGRAM_SOURCE_DIR;
}

// The scanner itself: what it takes for a line, so the check above cannot
// pass by reading too little.
TEST(LineWidths, LiteralsAreMeasuredAsTheCompilerJoinsAndEscapesThem) {
  const std::string source =
      "// \"a comment is not a literal\"\n"
      "char q = '\"'; int n = 0x1'000;\n"
      "auto a = \"ab\" \"cd\"\n  \"ef\\n\" \"\\x41\\033z\";\n"
      "auto b = \"caf\xC3\xA9\";\n";
  const std::vector<Literal> literals = LiteralScanner("sample", source).Scan();
  ASSERT_EQ(literals.size(), 2u);
  EXPECT_EQ(literals[0].lineWidths, (std::vector<std::size_t>{6, 3}));
  EXPECT_EQ(literals[1].lineWidths, (std::vector<std::size_t>{4}));
}

}  // namespace
