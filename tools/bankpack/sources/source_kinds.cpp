/*
 * Tells a file's format from the ending of its name alone, without opening it, and from the format
 * whether it may hold several levels.
 */
#include "bankpack/sources/source_kinds.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

std::string LowerCaseExtension(const std::string& path) {
  // The ending keeps its dot and is lowered, so Quiz.GIFT compares as ".gift". A name without an
  // ending gives an empty string and falls through to the bank's format.
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
  return extension;
}

}  // namespace

SourceFormat FormatOf(const std::string& path) {
  const std::string extension = LowerCaseExtension(path);
  if (extension == ".gift") return SourceFormat::Gift;
  if (extension == ".xml") return SourceFormat::MoodleXml;
  if (extension == ".csv") return SourceFormat::Csv;
  return SourceFormat::Bank;
}

bool HoldsSeveralLevels(SourceFormat format) { return format != SourceFormat::Bank; }
