// Curses on the program's terminal, started in the modes the drill needs,
// or a fault where the terminal cannot serve.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "terminal/colour_mapping.h"

// Why the terminal cannot serve the drill; the shell words it.
struct TerminalFault {
  enum class Kind {
    NotATerminal,         // the keyboard or the screen is no terminal
    UnknownType,          // curses knows no description of TERM
    CannotAddressCursor,  // the description has no cursor addressing
    UnfitControl,         // a control the frames fill with numbers asks for something else
  };
  Kind kind;
  std::string type;     // TERM as set, "" when unset
  std::string control;  // UnfitControl: the control's name
  bool operator==(const TerminalFault&) const = default;
};

// A fault unless both the keyboard and the screen are a terminal.
std::optional<TerminalFault> CheckTerminal();
// Takes the locale's character type; its character set as nl_langinfo
// names it ("UTF-8", "ISO-8859-1", "ANSI_X3.4-1968" in the C locale).
std::string UseLocaleCharacters();
// Curses on stdout and stdin, reading keys as the drill needs them; a
// fault, the terminal given back and the signal handlers removed, where
// the terminal is unknown or its description unfit.
std::variant<struct screen*, TerminalFault> StartCurses();
// The colours curses has started, none where NO_COLOR asks for none.
ColourAbilities StartColours();
