#include <set>
#include <vector>

#include "scripted_console.h"
#include "settings/screen_colours.h"

namespace {

const Attribute WhiteOnBlack{15, 0, false};

class ScreenColoursTest : public ScriptedConsoleTest {};

TEST_F(ScreenColoursTest, ApplyTurnsTheChoiceIntoColours) {
  struct Case {
    std::int16_t choice;
    std::set<int> texts;      // every text colour allowed
    bool blackBackground;     // otherwise complementary: differs from the text in the low three bits
    std::size_t variety;      // distinct text colours or backgrounds that many calls must show at least
  };
  const std::set<int> nonBlack{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  std::set<int> all = nonBlack;
  all.insert(0);
  const std::vector<Case> cases = {
      {31, {15}, true, 1},      // the start value: white on black at every call
      {17, {1}, true, 1},       // blue on black
      {27, nonBlack, true, 12},  // changing text colours on black
      {1, {1}, false, 6},       // blue on a changing background
      {15, {15}, false, 6},     // white on a changing background
      {11, all, false, 12},     // both changing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    ColourChoice = c.choice;
    std::set<int> texts, backgrounds;
    for (int i = 0; i < 400; ++i) {
      ApplyScreenColours();
      const Attribute& a = TheScreen().CurrentAttribute();
      ASSERT_FALSE(a.blink);
      ASSERT_TRUE(c.texts.contains(a.text)) << int(a.text);
      if (c.blackBackground) {
        ASSERT_EQ(a.background, 0);
      } else {
        ASSERT_NE(a.background, a.text % 8) << int(a.text);
      }
      texts.insert(a.text);
      backgrounds.insert(a.background);
    }
    EXPECT_GE(std::max(texts.size(), backgrounds.size()), c.variety);
  }
}

TEST_F(ScreenColoursTest, LettersSetTheColourAndTTogglesTheBackground) {
  struct Case {
    std::int16_t from;
    const char* keys;
    std::int16_t to;
    const char* colourLine;  // written by T below the menu
  };
  const std::vector<Case> cases = {
      {31, "B", 17, ""},
      {17, "T", 1, "Color: 1"},
      {1, "t", 17, "Color: 17"},
      {1, "w", 15, ""},        // the background mode stays complementary
      {31, "A5\rk", 27, ""},   // keys off the menu change nothing
      {31, "y", 30, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    SetUp();
    ColourChoice = c.from;
    platform.QueueKeys(c.keys);
    ChooseScreenColours();
    EXPECT_EQ(ColourChoice, c.to);
    EXPECT_EQ(Row(17), c.colourLine);
    EXPECT_EQ(platform.KeysLeft(), 0u);
  }
  // The colours in force afterwards are the new choice's.
  EXPECT_EQ(TheScreen().CurrentAttribute(), (Attribute{14, 0, false}));
}

TEST_F(ScreenColoursTest, TheMenuMarksEachFirstLetter) {
  RunUntilKeysRunOut(ChooseScreenColours);
  EXPECT_EQ(Row(1), "Please Choose a display color by first letter:");
  EXPECT_EQ(CellAt(1, 1).attribute, Attribute{}) << "the first drawing keeps the colours it found";
  const std::vector<std::string> menu = {"",
                                         "  White on Black",
                                         "  KALAIDASCOPE i.e. changing colors",
                                         "",
                                         "  Blue",
                                         "  Green",
                                         "  Cyan",
                                         "  Red",
                                         "  Magenta",
                                         "  Earth Brown",
                                         "  LightGray",
                                         "  DarkGray",
                                         "  Yellow",
                                         "",
                                         "  Toggle BACKGROUND between BLACK and COMPLEMENTARY"};
  for (std::size_t i = 0; i < menu.size(); ++i) EXPECT_EQ(Row(static_cast<int>(i) + 2), menu[i]);
  EXPECT_EQ(CellAt(3, 3).attribute, (Attribute{15, 0, true}));
  EXPECT_EQ(CellAt(4, 3).attribute, WhiteOnBlack);

  platform.QueueKey('a');
  RunUntilKeysRunOut(ChooseScreenColours);
  EXPECT_EQ(CellAt(1, 1).attribute, WhiteOnBlack) << "a redrawn menu is white on black";
  EXPECT_EQ(ColourChoice, 31);

  ClearScreen();
  WriteColourMenuLine("lower case");
  EXPECT_EQ(Row(1), "  Lower case");
}

}  // namespace
