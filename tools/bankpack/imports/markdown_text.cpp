#include "bankpack/imports/markdown_text.h"

#include <libxml/HTMLparser.h>

#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "bankpack/sources/html_tag.h"
#include "console/utf8.h"

namespace {

// One character of the text on its way out: literal ones (escaped, or in
// code) are never markup; dropped ones are emphasis marks found to pair.
struct Piece {
  char c;
  bool literal = false;
  bool dropped = false;
};

bool IsBlank(char c) { return c == ' ' || c == '\n'; }

// An entity (&amp; &Omega; &#8800; &#x2260;) as the character it stands for.
struct Entity {
  char32_t codePoint;
  std::size_t length;  // its bytes, & to ;
};

std::optional<Entity> EntityAt(std::string_view text, std::size_t at) {
  const std::size_t semicolon = text.find(';', at);
  // The longest entity names run to 31 letters; numbers to 7 digits.
  if (semicolon == std::string_view::npos || semicolon - at > 33) return std::nullopt;
  const std::string body(text.substr(at + 1, semicolon - at - 1));
  const std::size_t length = semicolon - at + 1;
  if (body.size() >= 2 && body[0] == '#') {
    const bool hex = body[1] == 'x' || body[1] == 'X';
    const std::string digits = body.substr(hex ? 2 : 1);
    const bool allDigits = !digits.empty() && digits.size() <= (hex ? 6u : 7u) &&
                           digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") == std::string::npos;
    if (!allDigits) return std::nullopt;
    const unsigned long value = std::stoul(digits, nullptr, hex ? 16 : 10);
    // As a browser reads them: nothing, a surrogate or beyond Unicode is the replacement character.
    const bool valid = value != 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
    return Entity{valid ? static_cast<char32_t>(value) : U'\uFFFD', length};
  }
  if (body.empty() || std::isalpha(static_cast<unsigned char>(body[0])) == 0) return std::nullopt;
  for (char c : body) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) return std::nullopt;
  }
  const htmlEntityDesc* known = htmlEntityLookup(reinterpret_cast<const xmlChar*>(body.c_str()));
  if (known == nullptr) return std::nullopt;
  return Entity{static_cast<char32_t>(known->value), length};
}
bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Line ends as Markdown reads them, and the hashes of a heading.
std::string JoinedLines(std::string_view markdown, std::vector<std::string>& dropped) {
  std::string joined;
  bool blankLine = false;
  for (std::size_t start = 0; start <= markdown.size();) {
    const std::size_t end = std::min(markdown.find('\n', start), markdown.size());
    std::string_view line = markdown.substr(start, end - start);
    start = end + 1;
    if (line.ends_with('\r')) line.remove_suffix(1);
    const bool hardBreak = line.ends_with("  ");
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) {
      blankLine = !joined.empty();
      continue;
    }
    line.remove_prefix(first);
    const std::size_t hashes = line.find_first_not_of('#');
    // A heading is a line of its own, whatever stands around it.
    const bool heading = hashes > 0 && hashes <= 6 && hashes < line.size() && line[hashes] == ' ';
    if (heading) {
      NoteDropped(dropped, "# (a heading)");
      line.remove_prefix(hashes + 1);
    }
    while (line.ends_with(' ')) line.remove_suffix(1);
    if (!joined.empty() && joined.back() != '\n') joined += blankLine || heading ? "\n" : " ";
    joined += line;
    if (hardBreak || heading) joined += '\n';
    blankLine = false;
  }
  while (!joined.empty() && joined.back() == '\n') joined.pop_back();
  return joined;
}

class MarkdownReader {
 public:
  PlainText Read(std::string_view markdown) {
    const std::string text = JoinedLines(markdown, plain_.dropped);
    Inline(text);
    PairEmphasis();
    for (const Piece& piece : pieces_) {
      if (piece.dropped) continue;
      // A run of blanks is one blank, as it reads.
      const bool blank = !piece.literal && (piece.c == ' ' || piece.c == '\t');
      if (blank && !plain_.text.empty() && plain_.text.back() == ' ') continue;
      plain_.text += blank ? ' ' : piece.c;
    }
    if (const std::optional<FoundTag> found = FindHtmlTag(plain_.text)) plain_.rawTag = found->tag;
    return std::move(plain_);
  }

 private:
  void Inline(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
      const char c = text[at];
      if (c == '\\' && at + 1 < text.size() && std::ispunct(static_cast<unsigned char>(text[at + 1]))) {
        pieces_.push_back({text[at + 1], true});
        at += 2;
      } else if (c == '`') {
        at = CodeSpan(text, at);
      } else if (c == '[' || (c == '!' && at + 1 < text.size() && text[at + 1] == '[')) {
        at = Link(text, at);
      } else if (const std::optional<Entity> entity = c == '&' ? EntityAt(text, at) : std::nullopt) {
        for (char byte : EncodeUtf8(entity->codePoint)) pieces_.push_back({byte, true});
        at += entity->length;
      } else {
        pieces_.push_back({c});
        ++at;
      }
    }
  }

  // `code` keeps its text as it stands; an unmatched backquote is text.
  std::size_t CodeSpan(std::string_view text, std::size_t at) {
    const std::size_t run = text.find_first_not_of('`', at) == std::string_view::npos
                                ? text.size() - at
                                : text.find_first_not_of('`', at) - at;
    const std::string fence(run, '`');
    const std::size_t close = text.find(fence, at + run);
    if (close == std::string_view::npos) {
      for (std::size_t k = 0; k < run; ++k) pieces_.push_back({'`', true});
      return at + run;
    }
    NoteDropped(plain_.dropped, "` (code)");
    for (char c : text.substr(at + run, close - at - run)) pieces_.push_back({c, true});
    return close + run;
  }

  // [text](address) is its text; ![words](address) an image.
  std::size_t Link(std::string_view text, std::size_t at) {
    const bool image = text[at] == '!';
    const std::size_t open = at + (image ? 1 : 0);
    const std::size_t close = text.find("](", open);
    const std::size_t end = close == std::string_view::npos ? close : text.find(')', close);
    if (end == std::string_view::npos) {
      pieces_.push_back({text[at]});
      return at + 1;
    }
    const std::string_view address = text.substr(close + 2, end - close - 2);
    if (image) {
      NoteDropped(plain_.refused, "an image (" + std::string(address) + ")");
    } else if (LinksToFile(address)) {
      NoteDropped(plain_.refused, "a link to a file (" + std::string(address) + ")");
    } else {
      NoteDropped(plain_.dropped, "a link's address");
      Inline(text.substr(open + 1, close - open - 1));
    }
    return end + 1;
  }

  std::size_t RunLength(std::size_t at) const {
    std::size_t end = at;
    while (end < pieces_.size() && !pieces_[end].literal && pieces_[end].c == pieces_[at].c) ++end;
    return end - at;
  }

  bool Opens(std::size_t at, std::size_t run) const {
    if (at + run >= pieces_.size() || IsBlank(pieces_[at + run].c)) return false;
    return pieces_[at].c == '*' || at == 0 || !IsWordCharacter(pieces_[at - 1].c);
  }

  bool Closes(std::size_t at, std::size_t run) const {
    if (at == 0 || IsBlank(pieces_[at - 1].c)) return false;
    return pieces_[at].c == '*' || at + run >= pieces_.size() || !IsWordCharacter(pieces_[at + run].c);
  }

  // *one*, **two** and ***three*** marks (or _) around text, of the same
  // count at both ends, are emphasis; a closing mark pairs with the nearest
  // open one like it, and any mark left unpaired is text.
  void PairEmphasis() {
    std::array<std::vector<std::size_t>, 6> open;  // by mark and count: where the unpaired ones start
    for (std::size_t at = 0; at < pieces_.size();) {
      const Piece& piece = pieces_[at];
      if (piece.literal || (piece.c != '*' && piece.c != '_')) {
        ++at;
        continue;
      }
      const std::size_t run = RunLength(at);
      if (run <= 3) {
        std::vector<std::size_t>& like = open[(piece.c == '*' ? 0 : 3) + run - 1];
        if (!like.empty() && Closes(at, run)) {
          for (std::size_t k = 0; k < run; ++k) pieces_[like.back() + k].dropped = pieces_[at + k].dropped = true;
          like.pop_back();
          NoteDropped(plain_.dropped, std::string(run, piece.c) + " (emphasis)");
        } else if (Opens(at, run)) {
          like.push_back(at);
        }
      }
      at += run;
    }
  }

  PlainText plain_;
  std::vector<Piece> pieces_;
};

}  // namespace

PlainText MarkdownAsPlainText(std::string_view markdown) { return MarkdownReader().Read(markdown); }
