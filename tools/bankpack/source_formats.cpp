/*
 * Picks a reader for a source file by its extension alone and passes on the questions it finds;
 * the contents are not looked at to choose.
 */
#include "bankpack/source_formats.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "bankpack/csv_reader.h"
#include "bankpack/gift_reader.h"
#include "bankpack/moodle_xml_reader.h"

namespace {

std::string LowerCaseExtension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  // Taken as unsigned char because tolower is undefined for the negative values a plain char may
  // hold.
  std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
  return extension;
}

}  // namespace

SourceFormat FormatOf(const std::string& path) {
  const std::string extension = LowerCaseExtension(path);
  if (extension == ".gift") return SourceFormat::Gift;
  if (extension == ".xml") return SourceFormat::MoodleXml;
  if (extension == ".csv") return SourceFormat::Csv;
  // Any other extension, or none, is read as a bank source.
  return SourceFormat::Bank;
}

bool HoldsSeveralLevels(SourceFormat format) { return format != SourceFormat::Bank; }

FileQuestions ReadSourceQuestions(const SourceFile& source, int level, const SourceOptions& options,
                                  Diagnostics& diagnostics) {
  switch (FormatOf(source.name)) {
    case SourceFormat::Gift:
      return ReadGift(source, level, options, diagnostics);
    case SourceFormat::MoodleXml:
      return ReadMoodleXml(source, level, options, diagnostics);
    case SourceFormat::Csv:
      return ReadCsv(source, level, options, diagnostics);
    case SourceFormat::Bank:
      break;
  }
  FileQuestions questions;
  // A bank source holds a single level, so the caller's `level`, counted from 1, decides where its
  // questions go and must be in range.
  questions.levels[level - 1] = ParseSource(source, diagnostics);
  return questions;
}
