#include "terminal/colour_mapping.h"

namespace {

constexpr short White = 7;
constexpr short Black = 0;
// With fewer, a bright colour is the dark one in bold.
constexpr int BrightColours = 16;

// DOS numbers its colours blue = 1, green = 2, red = 4; the terminal red = 1, blue = 4.
short TerminalColour(int dosColour) {
  return static_cast<short>((dosColour & 2) | ((dosColour & 1) << 2) | ((dosColour & 4) >> 2));
}

}  // namespace

TerminalLook TerminalLookOf(const Attribute& attribute, const ColourAbilities& abilities) {
  TerminalLook look{-1, -1, false, attribute.blink};
  // Bright text is not made bold either: no text colour shows.
  if (abilities.ownColoursOnly) return look;
  const bool colours = abilities.colours > 0;
  if (colours && !abilities.defaultColours) {
    look.text = White;
    look.background = Black;
  }
  if (attribute.text != Attribute::StartupColour) {
    if (colours) look.text = TerminalColour(attribute.text & 7);
    if (attribute.text >= 8) {
      if (abilities.colours >= BrightColours) {
        look.text = static_cast<short>(look.text + 8);
      } else {
        look.bold = true;
      }
    }
  }
  if (colours && attribute.background != Attribute::StartupColour) {
    look.background = TerminalColour(attribute.background & 7);
  }
  return look;
}
