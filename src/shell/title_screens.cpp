#include "shell/title_screens.h"

#include "console/console.h"
#include "shell/integrity.h"
#include "shell/screen_texts.h"

namespace {
template <std::size_t N>
void WriteScreenLines(const std::array<ScreenLine, N>& lines) {
  for (const ScreenLine& line : lines) {
    const std::string text(line.text);
    switch (line.writer) {
      case LineWriter::Banner:
        WriteBannerLine(text);
        break;
      case LineWriter::TextLine:
        WriteTextLine(text);
        break;
      case LineWriter::Plain:
        WriteText(text);
        EndLine();
        break;
      case LineWriter::Empty:
        EndLine();
        break;
    }
  }
}
}  // namespace

void WriteTextLine(const std::string& text) {
  FeedIntegrityCheck(text);
  WriteText(" " + text);
  EndLine();
}

void WriteBannerLine(const std::string& text) {
  WriteText("   ");
  WriteTextLine(text);
}

void ShowTitleScreen() {
  ResetScreenMode();
  WriteScreenLines(TitleScreenLines);
}

void ShowReleaseScreen() { WriteScreenLines(ReleaseScreenLines); }

void ShowStartInstructions() {
  ClearScreen();
  WriteScreenLines(StartInstructionLines);
}
