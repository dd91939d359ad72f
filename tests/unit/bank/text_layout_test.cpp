// The Z markup of question and hint texts on the screen.
#include <string>
#include <vector>

#include "bank/text_layout.h"
#include "scripted_console.h"

namespace {

struct LayoutCase {
  const char* name;
  std::string text;
  std::vector<std::string> rows;  // from row 1, trailing blanks dropped; the cursor ends below them
};

// Round brackets pick the constructor that takes a count; braces would be read as a list of
// characters.
std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

class TextLayoutTest : public ScriptedConsoleTest {};

// A Z starts a new line, and a digit right after it indents that line by two blanks per unit, so
// Z3 gives six. In the hint case the 6 blanks and 240 h make rows of 80, 80, 80 and 6 characters
// before the Z2 line.
TEST_F(TextLayoutTest, LaysOutTheMarkup) {
  const LayoutCase cases[] = {
      {"no Z", "Two gates", {"Two gates"}},
      {"a leading Z", "Zab", {"", "ab"}},
      {"Z3 indents by six", "Truth table:Z3A B Y", {"Truth table:", "      A B Y"}},
      {"only the first digit indents", "abZ12cd", {"ab", "  2cd"}},
      {"Z0 indents nothing", "abZ0cd", {"ab", "cd"}},
      {"a digit not after Z", "a1Z2b3", {"a1", "    b3"}},
      {"another character after Z starts the line", "abZcd", {"ab", "cd"}},
      {"a final Z", "abZ", {"ab", ""}},
      {"ZZ", "abZZcd", {"ab", "", "cd"}},
      {"a lower-case z", "zebra", {"zebra"}},
      // 248 characters: nineteen one-blank lines make the working copy far longer than the text.
      {"248 characters shown to the last",
       Repeat('Z', 20) + Repeat('a', 224) + "last",
       [] {
         // Twenty Z leave 20 empty rows; the 228 characters after them wrap at column 80 into 80,
         // 80 and 68.
         std::vector<std::string> rows(20, "");
         rows.push_back(Repeat('a', 80));
         rows.push_back(Repeat('a', 80));
         rows.push_back(Repeat('a', 64) + "last");
         return rows;
       }()},
      {"a 248-character hint after six blanks",
       "      " + Repeat('h', 240) + "Z2" + "hint!!",
       {"      " + Repeat('h', 74), Repeat('h', 80), Repeat('h', 80), Repeat('h', 6), "    hint!!"}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows are checked from the top of the screen, so what the case before drew has to go first.
    ClearScreen();
    ShowLaidOutText(c.text);
    for (std::size_t row = 0; row < c.rows.size(); ++row) {
      EXPECT_EQ(Row(static_cast<int>(row) + 1), c.rows[row]) << "row " << row + 1;
    }
    // The row below the last one is empty and holds the cursor: the text ends its own last line
    // and adds no other.
    EXPECT_EQ(Row(static_cast<int>(c.rows.size()) + 1), "");
    EXPECT_EQ(TheScreen().CursorColumn(), 1);
    EXPECT_EQ(TheScreen().CursorRow(), static_cast<int>(c.rows.size()) + 1);
  }
}

// Row drops trailing blanks, so on an empty screen a written blank would look like nothing. Here
// it replaces the first dot of row 2, and the dots left standing show that the rest of a row is
// not cleared.
TEST_F(TextLayoutTest, LineOfOneBlankIsWrittenNotSkipped) {
  // On a screen full of dots the blank of a final Z shows.
  for (int row = 1; row <= 3; ++row) {
    MoveCursor(1, row);
    WriteText(Repeat('.', 10));
  }
  MoveCursor(1, 1);
  ShowLaidOutText("abZ");
  EXPECT_EQ(Row(1), "ab........");
  EXPECT_EQ(Row(2), " .........");
  EXPECT_EQ(Row(3), "..........");
}

// The Z1 line indents by two from column 1, not from the column where the first line began.
TEST_F(TextLayoutTest, FirstLineContinuesWhatTheCallerWrote) {
  WriteText("Hint: ");
  ShowLaidOutText("firstZ1second");
  EXPECT_EQ(Row(1), "Hint: first");
  EXPECT_EQ(Row(2), "  second");
}

}  // namespace
