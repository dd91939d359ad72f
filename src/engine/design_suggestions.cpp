/*
 * Shows a fixed series of text screens, one pause prompt after each, and registers the same texts
 * with the integrity check. The screens are constant arrays used in two ways:
 * ShowDesignSuggestions walks them through a table of spans, while RegisterDesignSuggestionTexts
 * names each array as a template argument. Registration has to come before showing, because the
 * check looks up the lines it is fed among the registered tables and marks the run unverified when
 * one is not found.
 */
#include "engine/design_suggestions.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/pause_prompt.h"
#include "engine/text_lines.h"

namespace {
// An empty entry is an empty line. The texts are constant expressions so
// their digest for the integrity check is taken at compile time.
constexpr std::array<std::string_view, 21> DesignSuggestionsScreen1{
    "Congratulations. You got ALL the hardest ones!",
    "Since this program will no longer challenge you",
    "at your new skill level, it has ended.",
    "",
    "You should now try designing some challenging hardware",
    "systems. A few possibilities are:",
    "",
    "1. Applying Page Replacement Algorithms to file access.",
    "",
    "2. Design a multiport memory board using tri-state drivers.",
    "",
    "3. Try to think of a hardware solution for synchronizing",
    "   parallel processors in a system.  You might look up",
    "   TAG FORWARDING and articles on the the IBM360/90",
    "",
    "4. Simulate a microprogramming system and design a CPU",
    "",
    "5. Design a parallel data-flow machine, at least in principle:",
    "   so that multiprocessors in a system don`t conflict",
    "",
    "",
};

// The array size is written out and must follow the text: one entry too many does not compile,
// while one too few leaves an empty view at the end, which shows as one more empty line.
constexpr std::array<std::string_view, 18> DesignSuggestionsScreen2{
    "6. Use the AWK language utility in a Unix operating system",
    "   to scaffold and test a small C program (e.g. a sort)",
    "   Note: AWK is available under MSDOS in the public domain",
    "",
    "7. Use LEX on a Unix system to automatically produce the",
    "   C code implementation of a lexical scanner, where each",
    "   token is defined as a regular expression: i.e.",
    "   digit::=0+1+..+9; id::=letter(letter+digit)*  etc",
    "",
    "8. Design a distributed aircraft control system having a",
    "   microprocessor in nose [fuel], wings [roll] and",
    "   tail [pitch]. Compare Ada rendezvous with monitors",
    "   and Wait/Signal operators for synchronization.",
    "",
    "9. Compare Ada and Modula-II features for control system",
    "   design, especially features for reliability & robustness",
    "",
    "",
};

constexpr std::array<std::string_view, 17> DesignSuggestionsScreen3{
    "",
    "10. Use the YACC utility on a Unix system to automatically",
    "    produce the LR(1) parse tables for a small grammar.",
    "    Compare these software design tools with hardware design",
    "    methods for debugging ease, convenience and flexibility.",
    "    [remember generally software may often replace hardware]",
    "",
    "11. Write a simple game simulation (e.g. tic-tac-toe) in which",
    "    each player is a process sequenced by P and V operations",
    "    and compare these  software methods  with  digital logic",
    "    methods, e.g. Karnaugh maps and state diagrams.",
    "",
    "",
    "",
    "",
    "",
    "",
};

// The seven empty entries at the end leave blank rows between the text and the pause prompt.
constexpr std::array<std::string_view, 14> DesignSuggestionsScreen4{
    "12. Examine and discover the instructions included in,  or",
    "    missing from, common computer languages needed to simulate",
    "    or implement solutions to typical hardware design problems.",
    "",
    "13. Compare and contrast the space resusability vs. the",
    "    multiprogramming throughput relative advantages of using",
    "    Subroutines vs. Coroutines and hardware needed by each.",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};

// The arrays differ in length (21, 18, 17 and 14 entries), so they are held as spans, which gives
// them one type to loop over. A span copies nothing; it stays valid because the arrays live as
// long as the program. The order here is the order shown.
constexpr std::array<std::span<const std::string_view>, 4> DesignSuggestions{
    DesignSuggestionsScreen1, DesignSuggestionsScreen2, DesignSuggestionsScreen3, DesignSuggestionsScreen4};
}  // namespace

void ShowDesignSuggestions() {
  for (const auto screen : DesignSuggestions) {
    ClearScreen();
    for (const std::string_view line : screen) {
      // An empty entry goes around WriteTextLine, so it is a bare line end and is not fed to the
      // integrity check.
      if (line.empty()) {
        EndLine();
      } else {
        WriteTextLine(std::string(line));
      }
    }
    PausePrompt();
  }
}

// A template argument must be known at compile time, so this cannot loop over DesignSuggestions. A
// new screen needs a line here as well as an entry in that table; if it is only shown, its lines
// count as changed texts.
void RegisterDesignSuggestionTexts() {
  RegisterTextLines<DesignSuggestionsScreen1>();
  RegisterTextLines<DesignSuggestionsScreen2>();
  RegisterTextLines<DesignSuggestionsScreen3>();
  RegisterTextLines<DesignSuggestionsScreen4>();
}
