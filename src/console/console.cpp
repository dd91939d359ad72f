/*
 * Keeps one screen model and a pointer to the installed platform, and passes the program's console
 * calls on to them. Drawing changes only the model; key checks, key reads, waits and the end of
 * the run present it first, so the user sees the current screen. Keys, waits, glyph queries and
 * reseeding need a platform installed beforehand, while drawing and file access work without one.
 */
#include "console/console.h"

#include <array>
#include <cstdlib>
#include <random>

#include "console/platform.h"
#include "console/screen.h"

namespace {
Screen screen;
Platform* platform = nullptr;
std::mt19937_64 generator;
}  // namespace

void InstallPlatform(Platform& newPlatform) {
  // Only the address is kept, so the platform must outlive its use here; the screen starts afresh
  // with it.
  platform = &newPlatform;
  screen = Screen();
}

void UninstallPlatform() { platform = nullptr; }

Platform& CurrentPlatform() { return *platform; }

FileSystem& CurrentFiles() {
  static FileSystem realFiles;
  // Before a platform is installed, or after it is uninstalled, files come from the plain
  // FileSystem.
  return platform != nullptr ? *platform : realFiles;
}

Screen& TheScreen() { return screen; }

void ClearScreen() { screen.Clear(); }
void MoveCursor(int column, int row) { screen.MoveCursor(column, row); }
void WriteText(const std::string& text) { screen.Write(text); }
void WriteChar(std::uint8_t code) { screen.Write(code); }
void WriteNumber(long long value) { screen.Write(std::to_string(value)); }

void EndLine() {
  screen.Write(13);
  screen.Write(10);
}

void SetTextColour(int colour) { screen.SetTextColour(colour); }
void SetBackgroundColour(int colour) { screen.SetBackgroundColour(colour); }

void SetTextAttribute(std::uint8_t attribute) {
  // The blink bit becomes 16 added to the text colour: 0xF0 gives text colour 0 + 16 = 16 and
  // background 7.
  screen.SetTextColour((attribute & 0x0F) + ((attribute & 0x80) != 0 ? 16 : 0));
  screen.SetBackgroundColour((attribute >> 4) & 0x07);
}

void DeleteLine() { screen.DeleteLine(); }
void ShowNow() { platform->ShowNow(screen); }
void ResetScreenMode() { screen.Reset(); }

std::uint8_t ReadScreenChar(int column, int row) {
  if (column < 1 || column > Screen::Columns || row < 1 || row > Screen::Rows) return ' ';
  return screen.At(column, row).code;
}

std::vector<GlyphStandIn> GlyphsShownAsOthers(std::string_view codes) {
  // One flag per code drops duplicates, and the walk over all codes below gives code order.
  std::array<bool, 256> present{};
  for (char c : codes) present[static_cast<std::uint8_t>(c)] = true;
  std::vector<GlyphStandIn> standIns;
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<std::uint8_t>(code);
    const std::uint8_t shownAs = platform->ShownAs(byte);
    if (present[byte] && shownAs != byte) standIns.push_back({byte, shownAs});
  }
  return standIns;
}

bool KeyWaiting() {
  platform->Present(screen);
  return platform->KeyWaiting();
}

std::uint8_t ReadKey() {
  platform->Present(screen);
  return platform->ReadKey();
}

std::uint8_t UpperCaseKey(std::uint8_t code) {
  return (code >= 'a' && code <= 'z') ? static_cast<std::uint8_t>(code - 'a' + 'A') : code;
}

std::string UpperCaseText(const std::string& text) {
  std::string upper = text.substr(0, MaxTextLength);
  for (char& c : upper) c = static_cast<char>(UpperCaseKey(static_cast<std::uint8_t>(c)));
  return upper;
}

std::string ReadTextLine(LineEcho echo) {
  // Room for what a DOS line could hold; only the first MaxTextLength are kept.
  constexpr std::size_t typedLimit = 255;
  std::string typed;
  for (;;) {
    const std::uint8_t key = ReadKey();
    if (key == 13) break;
    if (key == 0) {
      // The second code must be taken here, or the next turn would treat it as a typed character.
      ReadKey();  // an extended key edits nothing
      continue;
    }
    if (key == 8) {
      if (!typed.empty()) {
        typed.pop_back();
        // Steps back, overwrites the character with a blank and steps back again.
        WriteText("\b \b");
      }
      continue;
    }
    if (key < 32 || key == 127 || typed.size() >= typedLimit) continue;
    typed.push_back(static_cast<char>(key));
    WriteChar(echo == LineEcho::Masked ? std::uint8_t{'*'} : key);
  }
  EndLine();
  // Cut only after Enter, so until then Backspace works on every character echoed.
  if (typed.size() > MaxTextLength) typed.resize(MaxTextLength);
  return typed;
}

void WaitMilliseconds(int milliseconds) {
  platform->Present(screen);
  platform->Wait(milliseconds > 0 ? milliseconds : 0);
}

void ReseedRandom() { generator.seed(platform->ClockSeed()); }

int RandomInt(int n) {
  // The distribution needs an upper bound not below its lower one, which n - 1 would break for n
  // below 1.
  if (n < 1) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(generator);
}

double RandomReal() { return std::uniform_real_distribution<double>(0.0, 1.0)(generator); }

void EndProgram() {
  // The last drawing is presented before the throw unwinds to main.
  platform->Present(screen);
  throw ProgramEnd{EXIT_SUCCESS, {}};
}

void EndProgramWithError(int exitCode, const std::string& message) {
  platform->Present(screen);
  throw ProgramEnd{exitCode, message};
}
