/*
 * Builds the whole document in one string. MoodleXmlText writes a category question for each level
 * and then that level's questions, so the import files each question under the category written
 * before it. Question puts its parts together with TextElement and Answer, which escape the text
 * they are given, so callers pass it unescaped.
 */
#include "bankpack/export/moodle_xml_export.h"

#include <string_view>

#include "bankpack/export/escapes.h"
#include "bankpack/export/export_names.h"
#include "bankpack/model/readable_text.h"

namespace {

// Quotes stay as they are, since the escaped texts stand between tags and not in attributes. A
// text that already spells an entity has its ampersand escaped, and so comes back as written.
std::string XmlEscaped(std::string_view text) { return Escaped(text, {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}}); }

// A text element in plain text, whose line ends the platform shows as line breaks.
std::string TextElement(const char* element, const std::string& text, const std::string& indent) {
  // Nothing may be added for layout inside the text tags, where it would become part of the text.
  return indent + "<" + element + " format=\"plain_text\">\n" + indent + "  <text>" + XmlEscaped(text) + "</text>\n" +
         indent + "</" + element + ">\n";
}

std::string Answer(const char* fraction, const std::string& text) {
  return "    <answer fraction=\"" + std::string(fraction) + "\" format=\"plain_text\">\n      <text>" + XmlEscaped(text) +
         "</text>\n      <feedback format=\"plain_text\"><text></text></feedback>\n    </answer>\n";
}

std::string Question(int level, std::size_t n, const QuestionTexts& texts) {
  return "  <question type=\"multichoice\">\n    <name><text>" + XmlEscaped(ExportQuestionName(level, n)) +
         "</text></name>\n" + TextElement("questiontext", LaidOutTextAsUtf8(texts[QuestionText]), "    ") +
         TextElement("generalfeedback", LaidOutTextAsUtf8(texts[Hint]), "    ") +
         "    <defaultgrade>1</defaultgrade>\n    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n"
         "    <single>true</single>\n    <shuffleanswers>true</shuffleanswers>\n"
         "    <answernumbering>abc</answernumbering>\n" +
         Answer("100", BankTextAsUtf8(texts[CorrectAnswer])) + Answer("0", BankTextAsUtf8(texts[FirstWrongAnswer])) +
         Answer("0", BankTextAsUtf8(texts[SecondWrongAnswer])) + "  </question>\n";
}

}  // namespace

std::string MoodleXmlText(const BankTexts& bank) {
  // The bank's name goes into an XML comment unescaped, so it must not hold two hyphens in a row.
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- " + std::string(ExportedBankName) +
                    ": one category per level, the hint as general feedback. -->\n<quiz>\n";
  for (int level = 1; level <= LevelCount; ++level) {
    xml += "  <question type=\"category\">\n    <category><text>" + XmlEscaped(ExportCategory(level)) +
           "</text></category>\n  </question>\n";
    for (std::size_t n = 0; n < bank[level - 1].size(); ++n) xml += Question(level, n, bank[level - 1][n]);
  }
  return xml + "</quiz>\n";
}
