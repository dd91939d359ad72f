/*
 * Parses the whole file into a libxml2 tree, walks the direct children of <quiz> in file order and
 * hands each single-answer multiple-choice question to the ImportedFile, which is also told of the
 * skipped ones and gives the result. Order matters: a category question sets the category_ that
 * the questions after it get as their level, until another changes it. A parse error, a DOCTYPE or
 * another outer element ends the reading through Stop before a question is read.
 */
#include "bankpack/imports/moodle_xml_reader.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "bankpack/imports/imported_question.h"

namespace {

const ImportWords XmlWords = {"the category's last part", "no category question before it names one",
                              "<generalfeedback>, or <feedback> on its right answer",
                              "give one <answer> of fraction 100"};

// How the skipped message names a question type the drill cannot ask.
struct TypeName {
  std::string_view type;
  const char* what;
};
constexpr std::array<TypeName, 17> TypeNames = {{
    {"truefalse", "a true/false question"},
    {"shortanswer", "a short-answer question"},
    {"matching", "a matching question"},
    {"randomsamatch", "a random matching question"},
    {"essay", "an essay question"},
    {"numerical", "a numerical question"},
    {"multianswer", "an \"Embedded answers (Cloze)\" question"},
    {"description", "a description"},
    {"calculated", "a calculated question"},
    {"calculatedsimple", "a calculated question"},
    {"calculatedmulti", "a calculated question"},
    {"ddwtos", "a drag-and-drop question"},
    {"ddimageortext", "a drag-and-drop question"},
    {"ddmarker", "a drag-and-drop question"},
    {"gapselect", "a select-missing-words question"},
    {"ordering", "an ordering question"},
    {"random", "a random question"},
}};

// A type the table lacks is named by its own word, so "foo" gives: a question of type "foo". A
// missing type attribute arrives as "" and gives empty quotes.
std::string SkippedType(const std::string& type) {
  for (const TypeName& name : TypeNames) {
    if (name.type == type) return name.what;
  }
  return "a question of type \"" + type + "\"";
}

// The node type is tested because libxml2 names its text nodes "text": without the test, looking
// for a <text> child could return the blanks in front of it.
bool Named(const xmlNode* node, std::string_view name) {
  return node->type == XML_ELEMENT_NODE && name == reinterpret_cast<const char*>(node->name);
}

// Looks at direct children only and gives the first of that name. A null node gives null, so
// lookups can be chained without a check between them.
const xmlNode* Child(const xmlNode* node, std::string_view name) {
  for (const xmlNode* child = node ? node->children : nullptr; child; child = child->next) {
    if (Named(child, name)) return child;
  }
  return nullptr;
}

// xmlNodeGetContent gathers the text of the whole subtree, CDATA included, into a buffer the
// caller owns; it is copied and then freed here.
std::string Content(const xmlNode* node) {
  if (node == nullptr) return "";
  xmlChar* content = xmlNodeGetContent(node);
  std::string text = content ? reinterpret_cast<const char*>(content) : "";
  xmlFree(content);
  return text;
}

// A missing attribute and an empty one both give "", so callers cannot tell them apart.
std::string Attribute(const xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  std::string text = value ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return text;
}

// libxml2 keeps an element's line in 16 bits; the XML_PARSE_BIG_LINES option set in Read is what
// lets lines past 65535 be told.
int LineOf(const xmlNode* node) { return static_cast<int>(xmlGetLineNo(node)); }

// A text element: its <text> child in the format its format attribute names.
struct XmlText {
  std::string text;
  TextFormat format = TextFormat::Plain;
  int line = 0;
};

// A missing element gives an empty plain text at the line `otherwise`, so that a message about it
// still has a place to point to. An element without a <text> child gives empty text too, whatever
// else it holds. A format that is missing or not listed here reads as Plain.
XmlText TextOf(const xmlNode* element, int otherwise) {
  if (element == nullptr) return {"", TextFormat::Plain, otherwise};
  const xmlNode* text = Child(element, "text");
  const std::string format = Attribute(element, "format");
  return {Content(text),
          format == "html"                 ? TextFormat::Html
          : format == "markdown"           ? TextFormat::Markdown
          : format == "moodle_auto_format" ? TextFormat::Auto
                                           : TextFormat::Plain,
          LineOf(text ? text : element)};
}

// The image fields of older exports, beside the question's text, are
// images in it as the platform shows them: the question cannot be shown.
void NoteOldImageFields(const xmlNode* node, ImportedQuestion& question) {
  for (const char* field : {"image", "image_base64"}) {
    const xmlNode* image = Child(node, field);
    // An empty or blank field holds no picture, so it does not make the question unshowable.
    if (image != nullptr && Content(image).find_first_not_of(" \t\r\n") != std::string::npos) {
      question.question.unshowable.push_back(
          {LineOf(image), "the question holds an image (<" + std::string(field) + ">), which the drill cannot show"});
    }
  }
}

// The parser's message on one line: some run over two ("...encoding !\nBytes: ...").
std::string OneLine(const char* message) {
  std::string line;
  for (const char* at = message; at != nullptr && *at != '\0'; ++at) {
    const bool blank = *at == ' ' || *at == '\n' || *at == '\r' || *at == '\t';
    if (!blank) {
      line += *at;
    } else if (!line.empty() && line.back() != ' ') {
      line += ' ';
    }
  }
  if (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// Full credit is right; none, or a penalty, is wrong; anything between is partial.
enum class Credit { Full, Partial, None };

// strtod gives 0 for an empty or non-numeric fraction, which makes it None. The bound just below
// 100 allows for rounding: "99.99999" is Full, "33.33333" Partial and "-50" None.
Credit CreditOf(const std::string& fraction) {
  const double percent = std::strtod(fraction.c_str(), nullptr);
  return percent >= 99.9999 ? Credit::Full : percent > 0 ? Credit::Partial : Credit::None;
}

// The parser's first error, which names the cause; later ones follow
// from it. While it is kept, the parser prints none of them.
class FirstParseError {
 public:
  // libxml2 keeps this object's address until the destructor clears it, so the object must not
  // move; that is why copying is deleted.
  FirstParseError() { xmlSetStructuredErrorFunc(this, Keep); }
  ~FirstParseError() { xmlSetStructuredErrorFunc(nullptr, nullptr); }
  FirstParseError(const FirstParseError&) = delete;
  FirstParseError& operator=(const FirstParseError&) = delete;

  // The fallback serves a parse that gave no document and left no error here, as can happen when
  // no parser context was made.
  LineNote Fault() const { return first_.value_or(LineNote{1, "not well-formed XML"}); }

 private:
  static void Keep(void* self, xmlErrorPtr error) {
    auto& first = static_cast<FirstParseError*>(self)->first_;
    // Warnings rank below XML_ERR_ERROR, so one that comes before the real error does not take its
    // place.
    if (first || error == nullptr || error->level < XML_ERR_ERROR) return;
    first = LineNote{error->line > 0 ? error->line : 1, "not well-formed XML: " + OneLine(error->message)};
  }

  std::optional<LineNote> first_;
};

struct DocumentFree {
  void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};
struct ContextFree {
  void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};

class MoodleXmlReader {
 public:
  MoodleXmlReader(const SourceFile& source, int level, const SourceOptions& options, Diagnostics& diagnostics)
      : file_(source, level, options, XmlWords, diagnostics) {}

  FileQuestions Read() {
    const std::unique_ptr<xmlParserCtxt, ContextFree> context(xmlNewParserCtxt());
    // Must stand before the parse, so that the handler is set when errors come, and in this scope,
    // so that Fault can still be asked afterwards.
    const FirstParseError parseError;
    // No network and no entity taken from outside.
    constexpr int Options = XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;
    const std::unique_ptr<xmlDoc, DocumentFree> document(
        context ? xmlCtxtReadMemory(context.get(), file_.Text().data(), static_cast<int>(file_.Text().size()),
                                    nullptr, nullptr, Options)
                : nullptr);
    // Without XML_PARSE_RECOVER libxml2 gives no document for text that is not well-formed, so no
    // half-read tree gets past this point.
    if (!document) return Stop(parseError.Fault());
    // An export never declares entities, and their expansion could be made to fill memory.
    if (document->intSubset != nullptr) {
      return Stop({LineOfText("<!DOCTYPE"), "the file declares a DOCTYPE, which a Moodle XML export never has; remove it"});
    }
    const xmlNode* quiz = xmlDocGetRootElement(document.get());
    if (!Named(quiz, "quiz")) {
      return Stop({quiz ? LineOf(quiz) : 1, "not a Moodle XML file: its outer element is <" +
                                              std::string(quiz ? reinterpret_cast<const char*>(quiz->name) : "") +
                                              ">, not <quiz>"});
    }
    for (const xmlNode* node = quiz->children; node; node = node->next) {
      if (Named(node, "question")) ReadQuestion(node);
    }
    return file_.Questions();
  }

 private:
  int LineOfText(std::string_view text) const {
    const std::string_view all = file_.Text();
    const std::size_t at = std::min(all.find(text), all.size());
    return 1 + static_cast<int>(std::count(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
  }

  FileQuestions Stop(const LineNote& fault) {
    file_.Stop(fault.line, fault.message);
    return file_.Questions();
  }

  void ReadQuestion(const xmlNode* node) {
    const std::string type = Attribute(node, "type");
    const int line = LineOf(node);
    if (type == "category") {
      const xmlNode* category = Child(node, "category");
      // Reads the <text> child, or the whole <category> element when it has none. A category
      // question without a category still replaces the one before it, with what an empty text
      // gives.
      category_ = LastCategoryPart(Content(Child(category, "text") ? Child(category, "text") : category));
      return;
    }
    if (type != "multichoice") return file_.SkipType(line, SkippedType(type));
    // A question without <single> counts as single-answer; only these two exact texts have it
    // skipped.
    const std::string single = Content(Child(node, "single"));
    if (single == "false" || single == "0") return file_.SkipType(line, "a multiple-answer question");

    ImportedQuestion question;
    question.line = line;
    question.level = category_;
    const XmlText text = TextOf(Child(node, "questiontext"), line);
    question.question = question.Text(text.text, text.format, text.line, "the question");
    // Must follow the assignment above, which replaces question.question whole and would lose the
    // notes added to it here.
    NoteOldImageFields(node, question);
    XmlText rightFeedback;
    int rightCount = 0;
    for (const xmlNode* answer = node->children; answer; answer = answer->next) {
      if (!Named(answer, "answer")) continue;
      const XmlText answerText = TextOf(answer, LineOf(answer));
      const Credit credit = CreditOf(Attribute(answer, "fraction"));
      // Once set, the mark stays for the whole question; the partly credited answer itself still
      // joins the wrong ones below.
      question.partialCredit = question.partialCredit || credit == Credit::Partial;
      if (credit == Credit::Full) {
        // Further answers of full credit are counted but not kept: the first one's text and
        // feedback stand, and the count goes to the question before Take.
        if (++rightCount > 1) continue;
        question.answer = question.Text(answerText.text, answerText.format, answerText.line, "the correct answer");
        rightFeedback = TextOf(Child(answer, "feedback"), answerText.line);
      } else {
        question.AddWrong(answerText.text, answerText.format, answerText.line);
      }
    }
    question.rightCount = rightCount;
    const XmlText general = TextOf(Child(node, "generalfeedback"), line);
    const XmlText& hint = ReadsAsBlank(general.text, general.format) ? rightFeedback : general;
    question.hint = question.Text(hint.text, hint.format, hint.line ? hint.line : line, "the hint");
    file_.Take(question);
  }

  ImportedFile file_;
  // Empty until the first category question, so questions before it carry an empty level.
  std::string category_;
};

}  // namespace

FileQuestions ReadMoodleXml(const SourceFile& source, int level, const SourceOptions& options,
                            Diagnostics& diagnostics) {
  // A new reader for each call, so no category carries over from one file to the next.
  return MoodleXmlReader(source, level, options, diagnostics).Read();
}
