// The release screen: the program's name and release date. Start-up shows
// it after the title screen and the end of the run shows it once more, so it
// lives here, below the shell, with the end of the run.
#pragma once

#include <string_view>

// The banner line that heads both the title and the release screen.
inline constexpr std::string_view ProgramTitle =
    "*         ***       Zezurev Izararovovur          ***          *";

// The release the title and the release screen both name.
inline constexpr std::string_view ReleaseNote = "1/24/92 Friday release";

// Writes the screen from the cursor down in the current colours (the caller has cleared it).
void ShowReleaseScreen();
// Hands the screen's texts to the integrity check (start-up).
void RegisterReleaseScreenTexts();
