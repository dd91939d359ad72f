#include "shell/format_menu.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "bank/record_layout.h"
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

// The lines above the menu's entries, and below them.
constexpr std::array<std::string_view, 15> LinesAbove = {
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
};
constexpr std::array<std::string_view, 3> LinesBelow = {"", "#: use this key [Shift-3] to change games", ""};

// Each letter of the menu, what it shows there and what it runs.
struct MenuEntry {
  char letter;
  std::string_view shown;  // the menu's line after "L: "; none for the letter the menu keeps quiet
  void (*operation)();
  std::string_view format;  // the format's name in the results record; none for a setting
};

constexpr std::array<MenuEntry, 8> MenuEntries = {{
    {'S', "Set SPEED for game difficulty", ChooseGameSpeed, {}},
    {'C', "Select COLOR for screen", ChooseScreenColours, {}},
    {'M', "simple Multiple choice format", MultipleChoiceDrill, RecordFormat::MultipleChoice},
    {'A', "Arctic Sub Wars; submarine torpedoes answers", SubmarineGame, RecordFormat::Submarine},
    {'B', "Bomber; bomb the correct answer", BomberGame, RecordFormat::Bomber},
    {'R', "RaceCar: Steer into the correct answer - don`t crash", RaceCarGame, RecordFormat::RaceCar},
    {'H', "Hide a SECRET WORD", EnterOpenSecretWord, {}},
    // Unlocking the secret word: the teacher's letter, not shown.
    {'U', {}, EnterSecretWord, {}},
}};

void WriteLines(std::span<const std::string_view> lines) {
  for (std::string_view line : lines) {
    WriteText(std::string(line));
    EndLine();
  }
}

// 25 lines and the prompt: one more than the screen holds, so it scrolls by one.
void WriteMenuLines() {
  for (std::size_t i = 0; i < LinesAbove.size(); ++i) {
    if (i == 2) {
      WriteText("         *                " + std::string(SubjectName) + "               *");
    } else if (i == 8) {
      WriteText("  subject:  ->> " + std::string(CourseSubjects) + " <<-");
    } else {
      WriteText(std::string(LinesAbove[i]));
    }
    EndLine();
  }
  for (const MenuEntry& entry : MenuEntries) {
    if (entry.shown.empty()) continue;
    WriteText(std::string(1, entry.letter) + ": " + std::string(entry.shown));
    EndLine();
  }
  WriteLines(LinesBelow);
}

// "(S, C, M, A, B, R or H)": the letters shown.
std::string PromptLetters() {
  std::string letters;
  for (const MenuEntry& entry : MenuEntries) {
    if (entry.shown.empty()) continue;
    if (!letters.empty()) letters += ", ";
    letters += entry.letter;
  }
  return "(" + letters.replace(letters.rfind(", "), 2, " or ") + ")";
}

const MenuEntry* EntryFor(char letter) {
  for (const MenuEntry& entry : MenuEntries) {
    if (entry.letter == letter) return &entry;
  }
  return nullptr;
}
}  // namespace

char ShowFormatMenu() {
  for (;;) {
    ClearScreen();
    WriteMenuLines();
    WriteText("Please enter your choice: " + PromptLetters());
    const char choice = static_cast<char>(UpperCaseKey(ReadKey()));
    if (EntryFor(choice) != nullptr) return choice;
  }
}

void DispatchFormatChoice(char letter) {
  const MenuEntry* entry = EntryFor(letter);
  if (entry == nullptr) return;
  if (!entry->format.empty()) NoteFormat(entry->format);
  entry->operation();
}
