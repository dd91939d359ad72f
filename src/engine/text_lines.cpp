/*
 * Writes fixed lines to the console; banner and text lines reach the integrity check through
 * WriteTextLine, while plain and empty ones bypass it.
 */
#include "engine/text_lines.h"

#include "console/console.h"

void WriteTextLine(const std::string& text) {
  // Fed without the leading blank, because the registered tables hold the bare text.
  FeedIntegrityCheck(text);
  WriteText(std::string(TextLineLeadIn) + text);
  EndLine();
}

void WriteBannerLine(const std::string& text) {
  WriteText(std::string(BannerLeadIn));
  WriteTextLine(text);
}

void WriteScreenLines(std::span<const ScreenLine> lines) {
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
