#include "bankpack/imports/html_text.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace {

// What the drill cannot show in place of the element, by its name.
struct Refusal {
  std::string_view element;
  const char* what;
};
constexpr std::array<Refusal, 22> Refusals = {{
    {"img", "an image"},           {"picture", "an image"},        {"svg", "a drawing"},
    {"canvas", "a drawing"},       {"math", "a formula"},          {"table", "a table"},
    {"thead", "a table"},          {"tbody", "a table"},           {"tfoot", "a table"},
    {"tr", "a table"},             {"td", "a table"},              {"th", "a table"},
    {"caption", "a table"},        {"video", "embedded media"},    {"audio", "embedded media"},
    {"source", "embedded media"},  {"track", "embedded media"},    {"object", "embedded media"},
    {"embed", "embedded media"},   {"iframe", "embedded media"},   {"applet", "embedded media"},
    {"frame", "embedded media"},
}};

// Elements that stand on lines of their own; their ends are line breaks.
constexpr std::array<std::string_view, 20> Blocks = {
    "p",  "div", "li", "ul", "ol",         "dl",  "dt",      "dd",      "h1",     "h2",
    "h3", "h4",  "h5", "h6", "blockquote", "pre", "address", "section", "article", "hr"};

// What the parser adds around any fragment, and what shows no text.
constexpr std::array<std::string_view, 3> Implied = {"html", "head", "body"};
constexpr std::array<std::string_view, 4> Unshown = {"script", "style", "title", "noscript"};

// Deeper than this a text is not read. It lies below the parser's own
// limit (libxml2 stops at 256 elements and keeps only what came before),
// so that a text cut there is told, never packed as its first words.
constexpr int MaxNesting = 200;

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The text as a browser lays it out: blanks collapse, and line breaks
// come between texts, never before the first or after the last.
class PlainWriter {
 public:
  void Text(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
      const char c = text[at];
      // A run of no-break spaces, &nbsp; as editors write it to space
      // words out, folds with the other blanks: the bank has no such space.
      const bool noBreak = text.substr(at).starts_with("\u00A0");
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || noBreak) {
        blank_ = true;
        if (noBreak) ++at;
        continue;
      }
      Flush();
      out_ += c;
    }
  }
  void LineBreak() {
    if (!out_.empty()) ++breaks_;
  }
  void BlockEdge() {
    if (!out_.empty() && breaks_ == 0) breaks_ = 1;
  }
  std::string Finish() {
    while (!out_.empty() && out_.back() == ' ') out_.pop_back();
    return std::move(out_);
  }

 private:
  void Flush() {
    if (breaks_ > 0) {
      while (!out_.empty() && out_.back() == ' ') out_.pop_back();
      out_.append(static_cast<std::size_t>(breaks_), '\n');
    } else if (blank_ && !out_.empty()) {
      out_ += ' ';
    }
    breaks_ = 0;
    blank_ = false;
  }

  std::string out_;
  int breaks_ = 0;
  bool blank_ = false;
};

std::string Attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  std::string text = value ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return text;
}

class HtmlReader {
 public:
  PlainText Read(xmlNode* first) {
    Walk(first);
    plain_.text = writer_.Finish();
    return std::move(plain_);
  }

 private:
  void Walk(xmlNode* node) {
    if (++depth_ > MaxNesting) {
      plain_.unread = "HTML nested more than " + std::to_string(MaxNesting) + " elements deep";
      return;
    }
    for (; node != nullptr && !plain_.unread; node = node->next) {
      if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
        if (node->content) writer_.Text(reinterpret_cast<const char*>(node->content));
      } else if (node->type == XML_ELEMENT_NODE) {
        Element(node);
      }
    }
    --depth_;
  }

  void Element(xmlNode* node) {
    const std::string_view name = reinterpret_cast<const char*>(node->name);
    const std::string tag = "<" + std::string(name) + ">";
    for (const Refusal& refusal : Refusals) {
      if (refusal.element == name) return NoteDropped(plain_.refused, std::string(refusal.what) + " (" + tag + ")");
    }
    if (name == "a" && LinksToFile(Attribute(node, "href"))) {
      return NoteDropped(plain_.refused, "a link to a file (" + Attribute(node, "href") + ")");
    }
    if (OneOf(Unshown, name)) return NoteDropped(plain_.dropped, tag);
    if (name == "br") return writer_.LineBreak();
    const bool block = OneOf(Blocks, name);
    // The plain paragraph is how the platform's editor writes any text: its
    // line breaks are all it means.
    if (!OneOf(Implied, name) && name != "p") NoteDropped(plain_.dropped, name == "sup" ? "<sup> (written as ^)" : tag);
    if (block) writer_.BlockEdge();
    if (name == "sup") writer_.Text("^");
    Walk(node->children);
    if (block) writer_.BlockEdge();
  }

  PlainText plain_;
  PlainWriter writer_;
  int depth_ = 0;  // of the elements being walked
};

struct DocumentFree {
  void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

}  // namespace

PlainText HtmlAsPlainText(std::string_view html) {
  constexpr int Options = HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;
  const std::unique_ptr<xmlDoc, DocumentFree> document(
      htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8", Options));
  if (!document) return {};
  return HtmlReader().Read(document->children);
}
