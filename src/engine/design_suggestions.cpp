#include "engine/design_suggestions.h"

#include <string>

#include "console/console.h"
#include "shell/pause_prompt.h"
#include "shell/title_screens.h"

void ShowDesignSuggestions() {
  for (const auto screen : DesignSuggestions) {
    ClearScreen();
    for (const std::string_view line : screen) {
      if (line.empty()) {
        EndLine();
      } else {
        WriteTextLine(std::string(line));
      }
    }
    PausePrompt();
  }
}
