/*
 * Shows the list of drill formats and settings, reads a key and runs what its letter stands for.
 * DispatchTable drives both halves: ShowFormatMenu returns only letters found in it, and
 * DispatchFormatChoice looks the letter up again to call its operation. When an operation returns,
 * the caller is expected to show the menu again.
 */
#include "shell/format_menu.h"

#include <array>
#include <string_view>

#include "console/console.h"
#include "engine/results_record.h"
#include "formats/bomber.h"
#include "formats/game_speed.h"
#include "formats/multiple_choice.h"
#include "formats/race_car.h"
#include "formats/submarine.h"
#include "settings/screen_colours.h"
#include "settings/secret_words.h"

namespace {
constexpr std::string_view SubjectName = "Zezurev Izararovovur";
// Menu line 9 names the subjects the drill covers.
constexpr std::string_view CourseSubjects = "logic gates, flip-flops, computer design";

// The entries at index 2 and 8 are left empty because WriteMenuLines fills them by position. A
// line added or removed above them means changing those two numbers as well.
constexpr std::array<std::string_view, 25> MenuLines = {
    "         *********************************************",
    "         *                                           *",
    "",  // the title line, joined below
    "         *                                           *",
    "         *********************************************",
    "",
    "           An autoadjust-difficulty educational game",
    "",
    "",  // the subject line, joined below
    "            self-adjusting-difficulty educational game",
    "",
    "",
    "",
    "Which of the following drill formats do you prefer:",
    "",
    "S: Set SPEED for game difficulty",
    "C: Select COLOR for screen",
    "M: simple Multiple choice format",
    "A: Arctic Sub Wars; submarine torpedoes answers",
    "B: Bomber; bomb the correct answer",
    "R: RaceCar: Steer into the correct answer - don`t crash",
    "H: Hide a SECRET WORD",
    "",
    "#: use this key [Shift-3] to change games",
    "",
};

// The operation takes no arguments and returns nothing, so games, drills and settings can share
// one table.
struct Dispatch {
  char letter;
  void (*operation)();
  const char* format;  // the format's name in the results record; none for a setting
};

// A new letter needs an entry here and the array size raised; the menu lines and the prompt are
// separate texts. U is accepted although neither of them lists it. Letters are upper case, since
// the typed key is upper-cased before the search.
constexpr std::array<Dispatch, 8> DispatchTable = {{
    {'M', MultipleChoiceDrill, "choice"},
    {'B', BomberGame, "bomber"},
    {'A', SubmarineGame, "submarine"},
    {'R', RaceCarGame, "race"},
    {'U', EnterSecretWord, nullptr},
    {'H', EnterOpenSecretWord, nullptr},
    {'C', ChooseScreenColours, nullptr},
    {'S', ChooseGameSpeed, nullptr},
}};

// 25 lines and the prompt: one more than the screen holds, so it scrolls by one.
void WriteMenuLines() {
  for (std::size_t i = 0; i < MenuLines.size(); ++i) {
    if (i == 2) {
      WriteText("         *                " + std::string(SubjectName) + "               *");
    } else if (i == 8) {
      WriteText("  subject:  ->> " + std::string(CourseSubjects) + " <<-");
    } else {
      WriteText(std::string(MenuLines[i]));
    }
    EndLine();
  }
}

bool IsMenuLetter(char letter) {
  for (const Dispatch& entry : DispatchTable) {
    if (entry.letter == letter) return true;
  }
  return false;
}
}  // namespace

// A key outside the table clears the screen and draws the whole menu again, without a message.
char ShowFormatMenu() {
  for (;;) {
    ClearScreen();
    WriteMenuLines();
    WriteText("Please enter your choice: (S, C, M, A, B, R or H)");
    const char choice = static_cast<char>(UpperCaseKey(ReadKey()));
    if (IsMenuLetter(choice)) return choice;
  }
}

// The search does not stop at a match, so letters must stay unique: two entries with the same
// letter would both run.
void DispatchFormatChoice(char letter) {
  for (const Dispatch& entry : DispatchTable) {
    if (entry.letter != letter) continue;
    // Noted before the operation starts, so the format is set by the time its first answer comes.
    // A setting skips this and leaves the last noted format in place.
    if (entry.format != nullptr) NoteFormat(entry.format);
    entry.operation();
  }
}
