/*
 * Checks TerminalLookOf() from a table: each row gives an attribute in DOS colour numbers and a
 * terminal's abilities, and the look that must come out. DOS and the terminal number the colours
 * with red and blue swapped, so 1 and 4 trade places, as do 3 and 6, while 0, 2, 5 and 7 stay. A
 * result of -1 leaves the terminal's own colour.
 */
#include "terminal/colour_mapping.h"

#include <gtest/gtest.h>

namespace {

// As text or background this asks for the terminal's own colour, or for 7 and 0 where the terminal
// has no default.
constexpr std::uint8_t Startup = Attribute::StartupColour;

// The count of colours, whether there are default ones, and whether colour is unwanted. With this
// many, bright colours have numbers of their own, 8 to 15, and need no bold.
constexpr ColourAbilities Sixteen{256, true, false};
constexpr ColourAbilities Eight{8, true, false};
constexpr ColourAbilities NoDefault{16, false, false};
constexpr ColourAbilities NoColours{0, false, false};
// Has no colours either, but here bright text must not turn bold.
constexpr ColourAbilities NoColourWanted{0, false, true};

struct LookCase {
  const char* what;
  Attribute attribute;
  ColourAbilities abilities;
  TerminalLook expected;
};

TEST(ColourMappingTest, EachAttributeShowsInTheTerminalsColoursAndModes) {
  // Attributes read text, background, blink; looks read text, background, bold, blink. Yellow is
  // 14, or 8 + 6: the 6 becomes 3 and the 8 is added back, giving 11.
  const LookCase cases[] = {
      {"the start-up colours are the terminal's own", {Startup, Startup, false}, Sixteen, {-1, -1, false, false}},
      {"or white on black where it has no default", {Startup, Startup, false}, NoDefault, {7, 0, false, false}},
      {"black stays 0", {0, 0, false}, Sixteen, {0, 0, false, false}},
      {"DOS blue is the terminal's 4", {1, Startup, false}, Sixteen, {4, -1, false, false}},
      {"DOS green stays 2", {2, Startup, false}, Sixteen, {2, -1, false, false}},
      {"DOS cyan is the terminal's 6", {3, Startup, false}, Sixteen, {6, -1, false, false}},
      {"DOS red is the terminal's 1", {4, Startup, false}, Sixteen, {1, -1, false, false}},
      {"DOS magenta stays 5", {5, Startup, false}, Sixteen, {5, -1, false, false}},
      {"DOS brown is the terminal's 3", {6, Startup, false}, Sixteen, {3, -1, false, false}},
      {"light grey stays 7", {7, Startup, false}, Sixteen, {7, -1, false, false}},
      {"backgrounds map alike", {Startup, 1, false}, Sixteen, {-1, 4, false, false}},
      {"brown background", {Startup, 6, false}, Sixteen, {-1, 3, false, false}},
      {"dark grey is bright black", {8, 0, false}, Sixteen, {8, 0, false, false}},
      {"light blue is bright 4", {9, Startup, false}, Sixteen, {12, -1, false, false}},
      {"yellow is bright 3", {14, Startup, false}, Sixteen, {11, -1, false, false}},
      {"white is bright 7", {15, 1, true}, Sixteen, {15, 4, false, true}},
      {"with 8 colours bright is bold", {9, 4, false}, Eight, {4, 1, true, false}},
      {"blink is kept", {2, 0, true}, Eight, {2, 0, false, true}},
      {"a set colour, no default", {1, Startup, false}, NoDefault, {4, 0, false, false}},
      {"no colours: bright is still bold", {14, 1, true}, NoColours, {-1, -1, true, true}},
      {"no colours: dark text is plain", {4, 2, false}, NoColours, {-1, -1, false, false}},
      {"NO_COLOR: the terminal's own colours, never bold", {14, 1, false}, NoColourWanted, {-1, -1, false, false}},
      {"NO_COLOR keeps blink", {15, 0, true}, NoColourWanted, {-1, -1, false, true}},
  };
  for (const LookCase& c : cases) {
    const TerminalLook look = TerminalLookOf(c.attribute, c.abilities);
    EXPECT_EQ(look, c.expected) << c.what << ": got " << look.text << "/" << look.background << " bold "
                                << look.bold << " blink " << look.blink;
  }
}

}  // namespace
