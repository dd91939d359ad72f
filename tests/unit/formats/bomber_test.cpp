#include "formats/bomber.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/drill_state.h"
#include "formats/game_state.h"
#include "formats/hit_explosion.h"
#include "game_test.h"
#include "screen_reading.h"
#include "scripted_console.h"
#include "scripted_student.h"

namespace {
constexpr int StepsPerPass = 74;  // the nose flies from column 75 to column 2
constexpr std::uint8_t Nose = 17;
constexpr std::uint8_t Block = 219;

struct DigitCell {
  int column = 0;
  int row = 0;  // 0: not in this landscape
};
using Landscape = std::array<DigitCell, 4>;  // digits 1..3

// Digits standing on the surface, told from text above it by the blocks below.
Landscape LandscapeDigits() {
  Landscape digits{};
  for (int row = 9; row <= 22; ++row) {
    for (int column = 4; column <= 80; ++column) {
      const std::uint8_t code = TheScreen().At(column, row).code;
      const bool onSurface = row == 22 || TheScreen().At(column, row + 1).code == Block;
      if (code >= '1' && code <= '3' && onSurface) digits[code - '0'] = {column, row};
    }
  }
  return digits;
}

std::string LandscapeText() {
  std::string text;
  for (int row = 7; row <= 22; ++row) text += TheScreen().RowText(row) + "\n";
  return text;
}

bool NoseAt(int column) { return TheScreen().At(column, 6).code == Nose; }
bool PassBegins() { return NoseAt(75); }

// Where the nose must be for a bomb released then to land on the cell.
int ReleaseColumn(DigitCell cell) { return cell.column + cell.row - 7; }

// The bomb can reach the cell and meets no digit of the landscape before it.
bool CleanShotAt(DigitCell cell, const Landscape& digits) {
  if (cell.row == 0 || ReleaseColumn(cell) > 75) return false;
  for (int d = 1; d <= 3; ++d) {
    const DigitCell other = digits[d];
    if (other.row != 0 && other.row < cell.row && ReleaseColumn(other) == ReleaseColumn(cell)) return false;
  }
  return true;
}

int CorrectPosition() {
  for (int p = 1; p <= 3; ++p) {
    if (AnswerOrder[p] == 1) return p;
  }
  return 0;
}

class BomberTest : public GameTest {
 protected:
  // Presses H (and a key for the hint's pause) for a new landscape.
  void AskForNewLandscape() { platform.QueueKeys("H "); }
  // At the hint screen's pause, presses the key that ends it.
  bool LeaveHintScreen() {
    if (!ScreenShows("hint: ")) return false;
    platform.QueueKey(' ');
    return true;
  }
};

TEST_F(BomberTest, PassesSlowDownUntilTheStepDelayReaches150) {
  struct Case {
    double speed;
    std::vector<int> passDelays;
  };
  for (const Case& c : {Case{0.0, {401, 401, 401}},
                        Case{0.5, {31, 37, 44, 53, 64, 77, 92, 110, 132, 158, 158, 158}},
                        Case{1.0, {1, 1, 1}}}) {
    SCOPED_TRACE(testing::Message() << "GameSpeed " << c.speed);
    GameSpeed = c.speed;
    platform.ClearWaits();
    const std::size_t steps = c.passDelays.size() * StepsPerPass;
    ScriptedStudent student(platform);
    student.StopWhen([&] { return platform.Waits().size() == steps; });
    RunUntilKeysRunOut(BomberGame);

    ASSERT_EQ(platform.Waits().size(), steps);
    for (std::size_t pass = 0; pass < c.passDelays.size(); ++pass) {
      for (std::size_t step = 0; step < StepsPerPass; ++step) {
        ASSERT_EQ(platform.Waits()[pass * StepsPerPass + step], c.passDelays[pass]) << "pass " << pass + 1;
      }
    }
  }
}

TEST_F(BomberTest, BombReleasedOverADigitLandsOnItAndIsJudgedByItsPosition) {
  struct Case {
    double speed;
    bool aimAtCorrect;
    int responseFigure;
  };
  for (const Case c : {Case{0.0, true, 0}, Case{0.5, true, 3}, Case{1.0, true, 100}, Case{0.5, false, 3}}) {
    SCOPED_TRACE(testing::Message() << "GameSpeed " << c.speed << (c.aimAtCorrect ? ", right digit" : ", wrong digit"));
    FreshRun();
    GameSpeed = c.speed;

    int target = 0;
    DigitCell cell;
    std::size_t releasedAfterWaits = 0;
    bool released = false;
    WatchLikeAStudent(platform, [&] {
      if (platform.KeysLeft() > 0) return;
      if (released) {
        if (ScreenShows("Your response time was: ")) throw ScriptExhausted{};
        return;
      }
      if (LeaveHintScreen()) return;
      if (PassBegins()) {
        const Landscape digits = LandscapeDigits();
        target = c.aimAtCorrect ? CorrectPosition() : CorrectPosition() % 3 + 1;
        cell = digits[target];
        if (!CleanShotAt(cell, digits)) {
          target = 0;
          AskForNewLandscape();
        }
      }
      if (target != 0 && NoseAt(ReleaseColumn(cell))) {
        platform.QueueKey(' ');
        released = true;
        releasedAfterWaits = platform.Waits().size();
      }
    });
    RunUntilKeysRunOut(BomberGame);
    platform.WatchKeyChecks(nullptr);

    ASSERT_TRUE(released);
    // The question ends only when the pass is over: the plane flies on to column 2.
    const std::vector<int>& waits = platform.Waits();
    const std::size_t stepOfRelease = 76 - static_cast<std::size_t>(ReleaseColumn(cell));
    EXPECT_GE(waits.size(), releasedAfterWaits + (StepsPerPass - stepOfRelease));
    EXPECT_EQ(Contains(waits, 500) && Contains(waits, 100), c.aimAtCorrect) << "explosion only for the right digit";
    EXPECT_EQ(DrillState.totalAnswered, 1);
    EXPECT_EQ(DrillState.totalCorrect, c.aimAtCorrect ? 1 : 0);
    EXPECT_EQ(TheScreen().RowText(10).substr(0, 17), std::string(10, ' ') + "Fixture");
    const int responseRow = RowShowing("Your response time was: ");
    ASSERT_GT(responseRow, 10);
    EXPECT_EQ(TheScreen().RowText(responseRow), "Your response time was: " + std::to_string(c.responseFigure));
    EXPECT_EQ(TheScreen().RowText(responseRow - 1), "");
  }
}

TEST_F(BomberTest, HashAfterAHitLeavesBeforeTheQuestionEnds) {
  GameSpeed = 1.0;
  DigitCell cell;
  bool released = false;
  WatchLikeAStudent(platform, [&] {
    if (platform.KeysLeft() > 0 || LeaveHintScreen()) return;
    if (!released && PassBegins()) {
      const Landscape digits = LandscapeDigits();
      cell = digits[CorrectPosition()];
      if (!CleanShotAt(cell, digits)) {
        cell = DigitCell{};
        AskForNewLandscape();
      }
    }
    if (!released && cell.row != 0 && NoseAt(ReleaseColumn(cell))) {
      platform.QueueKey(' ');
      released = true;
    } else if (released && NoseAt(3)) {
      // The bomb has stopped on the digit, in place of it.
      EXPECT_EQ(TheScreen().At(cell.column, cell.row).code, Block);
      platform.QueueKey('#');
    }
  });
  BomberGame();
  platform.WatchKeyChecks(nullptr);
  EXPECT_TRUE(released);
  EXPECT_EQ(DrillState.totalAnswered, 0);
}

TEST_F(BomberTest, DigitNotPlacedInThisLandscapeCannotBeHitAtItsOldCell) {
  GameSpeed = 1.0;
  // The cell where each digit stood when a landscape last placed it.
  Landscape lastPlaced{};
  DigitCell staleCell;
  bool released = false;
  WatchLikeAStudent(platform, [&] {
    if (platform.KeysLeft() > 0 || LeaveHintScreen()) return;
    if (released) {
      if (PassBegins()) throw ScriptExhausted{};
      return;
    }
    if (staleCell.row == 0 && PassBegins()) {
      const Landscape digits = LandscapeDigits();
      for (int d = 1; d <= 3; ++d) {
        if (digits[d].row != 0 || lastPlaced[d].row == 0) continue;
        // Only a landscape with another digit on the old cell's row can
        // tempt the hit test, and the bomb must meet no digit on its way.
        bool rowHasDigit = false;
        // Above row 22, so the bomb falls on and leaves the cell blank.
        bool pathClear = ReleaseColumn(lastPlaced[d]) <= 75 && lastPlaced[d].row < 22;
        for (int other = 1; other <= 3; ++other) {
          if (digits[other].row == 0) continue;
          rowHasDigit = rowHasDigit || digits[other].row == lastPlaced[d].row;
          pathClear = pathClear && ReleaseColumn(digits[other]) != ReleaseColumn(lastPlaced[d]);
        }
        if (rowHasDigit && pathClear) staleCell = lastPlaced[d];
      }
      for (int d = 1; d <= 3; ++d) {
        if (digits[d].row != 0) lastPlaced[d] = digits[d];
      }
      if (staleCell.row == 0) AskForNewLandscape();
    }
    if (staleCell.row != 0 && NoseAt(ReleaseColumn(staleCell))) {
      platform.QueueKey(' ');
      released = true;
    }
  });
  RunUntilKeysRunOut(BomberGame);
  platform.WatchKeyChecks(nullptr);

  ASSERT_TRUE(released) << "no landscape without a digit came up";
  // The bomb fell on through the old cell and the question went on to a new pass.
  EXPECT_EQ(TheScreen().At(staleCell.column, staleCell.row).code, ' ');
  EXPECT_EQ(DrillState.totalAnswered, 0);
  EXPECT_FALSE(ScreenShows("Your response time was: "));
}

// The same question after H or S is a shared rule of every format; the new
// landscape is the bomber's own. The up arrow's second code is "H".
TEST_F(BomberTest, HintAndScoreBringANewLandscape) {
  struct Case {
    std::string keys;
    std::string shown;
  };
  for (const Case& c : {Case{"H", "hint: "}, Case{"S", "Your current percentage score is: 0"},
                        Case{ExtendedKey(72), "hint: "}}) {
    SCOPED_TRACE(testing::Message() << "keys " << c.keys);
    FreshRun();
    std::string landscapeBefore;
    ScriptedStudent student(platform);
    student
        .When(
            [&] {
              landscapeBefore = LandscapeText();
              return true;
            },
            c.keys)
        .When([&] { return ScreenShows(c.shown); }, " ")
        .StopWhen(PassBegins);
    RunUntilKeysRunOut(BomberGame);

    EXPECT_EQ(student.StepsTaken(), 3u);
    EXPECT_EQ(TheScreen().RowText(1), "[H:hint S:Score Q:Quit #:Game]   Question:");
    EXPECT_NE(LandscapeText(), landscapeBefore);
  }
}

TEST_F(BomberTest, SetUpShowsTheQuestionPlaneLandscapeAndAnswers) {
  ScriptedStudent student(platform);
  student.StopWhen(PassBegins);
  RunUntilKeysRunOut(BomberGame);

  EXPECT_EQ(TheScreen().RowText(1), "[H:hint S:Score Q:Quit #:Game]   Question:");
  // The plane's text runs past column 80 onto the start of row 7.
  EXPECT_EQ(Cells(75, 6, 6) + Cells(1, 7, 4), Bomber.sprite);
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(TheScreen().RowText(22 + p).substr(0, 3), std::to_string(p) + ": ");
  // Solid ground from the surface down to row 22, digits only on the surface.
  for (int column = 5; column <= 80; ++column) {
    int surface = 7;
    while (surface < 22 && TheScreen().At(column, surface).code == ' ') ++surface;
    const std::uint8_t top = TheScreen().At(column, surface).code;
    EXPECT_TRUE(top == Block || (top >= '1' && top <= '3' && surface > 8)) << "column " << column;
    for (int row = surface + 1; row <= 22; ++row) EXPECT_EQ(TheScreen().At(column, row).code, Block) << column;
  }
  int placed = 0;
  for (const DigitCell& cell : LandscapeDigits()) placed += cell.row != 0 ? 1 : 0;
  EXPECT_GE(placed, 1);
}

TEST_F(BomberTest, ExplosionScattersGoodsWithEachColumnDrawnBeforeItsRow) {
  // A fresh backend seeds the same way each time: once to foresee the
  // explosion's draws, once to run it.
  std::vector<std::pair<int, int>> goods;
  ScriptedPlatform foresight;
  InstallPlatform(foresight);
  ReseedRandom();
  for (int i = 1; i <= 1000; ++i) {
    if (i % 2 == 1) RandomInt(52);
    RandomInt(11);
    RandomInt(11);
  }
  for (int i = 0; i < 400; ++i) {
    const int column = 1 + RandomInt(80);
    goods.emplace_back(column, 1 + RandomInt(25));
  }
  ScriptedPlatform replay;
  InstallPlatform(replay);
  ReseedRandom();
  ShowHitExplosion(40, 12);

  // A GOOD stays whole unless a later one overlaps it, wraps into its row
  // or scrolls the screen.
  int checked = 0;
  for (std::size_t i = goods.size(); i-- > 0 && checked < 10;) {
    const auto [column, row] = goods[i];
    bool whole = column <= 77;
    for (std::size_t later = i + 1; later < goods.size(); ++later) {
      const auto [laterColumn, laterRow] = goods[later];
      const bool overlaps = laterRow == row && laterColumn > column - 4 && laterColumn < column + 4;
      const bool wraps = laterColumn > 77 && (laterRow == row - 1 || laterRow == 25);
      whole = whole && !overlaps && !wraps;
    }
    if (!whole) continue;
    EXPECT_EQ(Cells(column, row, 4), "GOOD") << "column " << column << ", row " << row;
    ++checked;
  }
  EXPECT_EQ(checked, 10);
  InstallPlatform(platform);
}
}  // namespace
