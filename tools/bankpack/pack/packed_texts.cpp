/*
 * Flattens each level's files into one list of questions, keeping file and question order and
 * copying only the text of each field.
 */
#include "bankpack/pack/packed_texts.h"

BankTexts TextsOf(const BankLevels& levels) {
  BankTexts texts;
  for (int level = 0; level < LevelCount; ++level) {
    for (const LevelFile& file : levels[level]) {
      for (const SourceQuestion& question : file.questions) {
        QuestionTexts& questionTexts = texts[level].emplace_back();
        for (int field = 0; field < FieldCount; ++field) questionTexts[field] = question.fields[field].text;
      }
    }
  }
  return texts;
}
