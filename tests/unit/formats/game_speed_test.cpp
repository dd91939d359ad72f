/*
 * Checks the screen on which the student sets GameSpeed by moving a marker along a scale. The
 * marker runs over columns 10 to 62 of row 12, and the stored speed is (column - 10) / 52, so
 * column 36 stands for 0.5. Keys are queued before ChooseGameSpeed is called; it takes side arrows
 * as moves until another key confirms. GameSpeed outlives the call, so a test that needs a known
 * start sets it first.
 */
#include "formats/game_speed.h"

#include <algorithm>
#include <string>
#include <vector>

#include "formats/game_state.h"
#include "scripted_console.h"

namespace {
constexpr std::uint8_t Marker = 24;
// As second codes of extended keys, 75 and 77 equal the letters K and M, so the two kinds of key
// must be told apart by the zero that comes first.
constexpr std::uint8_t Left = 75;
constexpr std::uint8_t Right = 77;

class GameSpeedTest : public ScriptedConsoleTest {
 protected:
  void Move(std::uint8_t scanCode, int times) {
    for (int i = 0; i < times; ++i) platform.QueueExtendedKey(scanCode);
  }

  // The marker row must hold exactly one marker, at the given column.
  static void ExpectMarkerOnlyAt(int column) {
    const std::string row = Row(12);
    EXPECT_EQ(std::count(row.begin(), row.end(), static_cast<char>(Marker)), 1) << row;
    EXPECT_EQ(CellAt(column, 12).code, Marker);
    EXPECT_EQ(CellAt(column, 12).attribute.text, 14);
    EXPECT_EQ(CellAt(column, 12).attribute.background, 0);
  }
};

TEST_F(GameSpeedTest, DrawsTheScaleAndConfirmingAtOnceKeepsTheStartSpeed) {
  platform.QueueKey(13);
  ChooseGameSpeed();

  EXPECT_EQ(Row(5), std::string(9, ' ') + "Please use LEFT or RIGHT ARROW keys to change speed");
  EXPECT_EQ(CellAt(34, 5).attribute.text, 9);   // the blank before "ARROW"
  EXPECT_EQ(CellAt(35, 5).attribute.text, 14);  // "ARROW keys " in yellow
  EXPECT_EQ(CellAt(45, 5).attribute.text, 14);
  EXPECT_EQ(CellAt(46, 5).attribute.text, 9);
  EXPECT_EQ(Row(7), std::string(8, ' ') + "When the speed has been selected, press ANY other key");
  EXPECT_EQ(Row(10), std::string(9, ' ') + "WORMSPEED POKEY SLOW MEDIUM TROT SWIFT FAST LIGHTNING");

  struct Span {
    int first, last, colour;
  };
  // The spans join without gaps from column 10 to 62, the marker's whole range. Up to the last, a
  // span takes in the blank after its word: WORMSPEED fills 10 to 18 and its colour runs to 19.
  for (const Span span : {Span{10, 19, 5}, Span{20, 25, 1}, Span{26, 30, 3}, Span{31, 37, 6}, Span{38, 42, 2},
                          Span{43, 48, 4}, Span{49, 53, 12}, Span{54, 62, 14}}) {
    for (int column = span.first; column <= span.last; ++column) {
      EXPECT_EQ(CellAt(column, 10).attribute.text, span.colour) << "column " << column;
      EXPECT_EQ(CellAt(column, 10).attribute.background, 0) << "column " << column;
    }
  }

  ExpectMarkerOnlyAt(36);
  EXPECT_EQ(Row(19), std::string(21, ' ') + "YOUR SPEED HAS NOW BEEN SET");
  EXPECT_EQ(Row(21), std::string(20, ' ') + "NOW RETURNING TO MAIN PROGRAM");
  EXPECT_EQ(GameSpeed, 0.5);
  // Comparing the whole list also proves that the closing message's 700 is the one wait made.
  EXPECT_EQ(platform.Waits(), std::vector<int>{700});
  // The student's colours (white on black at start-up) for the menu that follows.
  EXPECT_EQ(TheScreen().CurrentAttribute().text, 15);
  EXPECT_EQ(TheScreen().CurrentAttribute().background, 0);
}

TEST_F(GameSpeedTest, ArrowsMoveTheMarkerAndTheColumnIsStored) {
  struct Case {
    std::uint8_t scanCode;
    int moves;
    int column;
    double speed;
  };
  // From column 36, 26 moves reach an end of the scale, and 30 must stop there too. Nine moves
  // right give column 45, stored as 35 / 52.
  for (const Case c : {Case{Left, 26, 10, 0.0}, Case{Left, 30, 10, 0.0}, Case{Right, 26, 62, 1.0},
                       Case{Right, 30, 62, 1.0}, Case{Right, 9, 45, 35.0 / 52}, Case{Left, 1, 35, 25.0 / 52}}) {
    // Without this reset a case would start at the column the previous one stored.
    GameSpeed = 0.5;
    Move(c.scanCode, c.moves);
    platform.QueueKey(' ');
    ChooseGameSpeed();
    SCOPED_TRACE(testing::Message() << c.moves << " moves to column " << c.column);
    // Moves against either end of the scale still leave the marker showing.
    ExpectMarkerOnlyAt(c.column);
    EXPECT_EQ(GameSpeed, c.speed);
  }
}

TEST_F(GameSpeedTest, ReopeningShowsTheMarkerAtTheStoredColumn) {
  Move(Right, 9);
  platform.QueueKey(13);
  ChooseGameSpeed();
  // No arrow comes before this key, so the marker's place comes from the stored speed alone: 10 +
  // 52 * 35 / 52 = 45.
  platform.QueueKey(13);
  ChooseGameSpeed();
  ExpectMarkerOnlyAt(45);
  EXPECT_EQ(GameSpeed, 35.0 / 52);
}

TEST_F(GameSpeedTest, EveryKeyButTheSideArrowsConfirms) {
  // The explicit length 2 is needed because a string built from the bare literal would end at its
  // leading zero.
  const std::vector<std::string> confirmingKeys{"K", "M", "k", "m", "5", "\r", "\x1b", std::string("\0H", 2),
                                                std::string("\0P", 2), std::string("\0G", 2)};
  for (const std::string& confirm : confirmingKeys) {
    GameSpeed = 0.5;
    // Moves to column 37 first, so a confirming key mistaken for an arrow would show: K read as
    // left would give 36, M read as right 38.
    platform.QueueExtendedKey(Right);
    platform.QueueKeys(confirm);
    platform.QueueKey('X');  // must still be waiting: the confirming key is consumed whole, and nothing more
    ChooseGameSpeed();
    SCOPED_TRACE(testing::Message() << "confirming key code " << int(static_cast<unsigned char>(confirm.back())));
    ExpectMarkerOnlyAt(37);
    EXPECT_EQ(GameSpeed, 27.0 / 52);
    EXPECT_EQ(platform.KeysLeft(), 1u);
    // Removes the X, which would otherwise confirm the next round before its arrow is read.
    platform.ReadKey();
  }
}
}  // namespace
