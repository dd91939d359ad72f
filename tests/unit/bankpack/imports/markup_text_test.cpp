// The HTML and Markdown readers: what a teacher's marked-up text reads as
// once its markup is gone, what was dropped on the way, and what the drill
// cannot show at all.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bankpack/imports/html_text.h"
#include "bankpack/imports/markdown_text.h"
#include "bankpack/imports/markup_text.h"

namespace {

struct MarkupCase {
  std::string input;
  std::string text;
  std::vector<std::string> dropped;
  std::vector<std::string> refused = {};
};

void ExpectRead(const MarkupCase& c, const PlainText& read) {
  SCOPED_TRACE(c.input);
  EXPECT_EQ(read.text, c.text);
  EXPECT_EQ(read.dropped, c.dropped);
  EXPECT_EQ(read.refused, c.refused);
}

TEST(HtmlTextTest, ReadsAsABrowserShowsIt) {
  const MarkupCase cases[] = {
      // Inline markup: dropped, each kind noted once; <sup> written as ^.
      {"<b>both</b> <i>inputs</i>, <em>e</em> <strong>s</strong> <u>u</u> <span class=\"x\">sp</span> H<sub>2</sub>O",
       "both inputs, e s u sp H2O",
       {"<b>", "<i>", "<em>", "<strong>", "<u>", "<span>", "<sub>"}},
      {"x<sup>2</sup> + y<sup>2</sup>", "x^2 + y^2", {"<sup> (written as ^)"}},
      {"<B>loud</B> <b>unclosed", "loud unclosed", {"<b>"}},
      {"<a href=\"https://example.org/t\">the table</a>", "the table", {"<a>"}},
      // Blocks and line breaks: between texts only, never at either end.
      {"<p>one</p><p>two</p>", "one\ntwo", {}},
      {"<p>one</p>\n\n   <p>two</p>", "one\ntwo", {}},
      {"a<br>b<br/>c", "a\nb\nc", {}},
      {"a<br><br>b", "a\n\nb", {}},
      {"<br><p></p>a<br>", "a", {}},
      {"<div>a</div>b<h1>c</h1>", "a\nb\nc", {"<div>", "<h1>"}},
      {"<ul><li>one</li><li>two</li></ul>", "one\ntwo", {"<ul>", "<li>"}},
      // Entities, and the no-break space as one more blank.
      {"A &amp; B &lt; C &gt; D &quot;E&quot; &#8800; &#x2260; &Omega;", "A & B < C > D \"E\" \u2260 \u2260 \u03A9", {}},
      {"&nbsp;1&nbsp;&nbsp;k&#937; &nbsp;\u00A0x&nbsp;", "1 k\u03A9 x", {}},
      // Blanks: runs of them, line ends among them, are one blank.
      {"  runs \t of\n\nblanks  ", "runs of blanks", {}},
      {"<p>  padded  </p>", "padded", {}},
      // What shows no text.
      {"<script>var a = 1;</script><style>p {}</style><!-- a note -->shown", "shown", {"<script>", "<style>"}},
      {"A < B", "A < B", {}},
      {"", "", {}},
  };
  for (const MarkupCase& c : cases) ExpectRead(c, HtmlAsPlainText(c.input));
}

TEST(HtmlTextTest, RefusesWhatTheDrillCannotShow) {
  const MarkupCase cases[] = {
      {"See <img src=\"g.png\"> this", "See this", {}, {"an image (<img>)"}},
      {"<table><tr><td>1</td></tr></table>", "", {}, {"a table (<table>)"}},
      {"<math><mi>x</mi></math>", "", {}, {"a formula (<math>)"}},
      {"<p>Watch</p><video src=\"v.mp4\"></video><iframe src=\"x\"></iframe>",
       "Watch",
       {},
       {"embedded media (<video>)", "embedded media (<iframe>)"}},
      {"See <a href=\"@@PLUGINFILE@@/n.pdf\">notes</a>.", "See .", {}, {"a link to a file (@@PLUGINFILE@@/n.pdf)"}},
      {"<a href=\"file:///home/n.pdf\">n</a>", "", {}, {"a link to a file (file:///home/n.pdf)"}},
  };
  for (const MarkupCase& c : cases) ExpectRead(c, HtmlAsPlainText(c.input));
}

TEST(MarkdownTextTest, ReadsAsItsRenderingShowsIt) {
  const MarkupCase cases[] = {
      // Emphasis: marks of one count at both ends pair; the rest is text.
      {"**bold**, *it*, __b__, _i_ and ***both***",
       "bold, it, b, i and both",
       {"** (emphasis)", "* (emphasis)", "__ (emphasis)", "_ (emphasis)", "*** (emphasis)"}},
      // Within a word * pairs and _ does not.
      {"un*believ*able and a snake_case_name", "unbelievable and a snake_case_name", {"* (emphasis)"}},
      {"a lone * star", "a lone * star", {}},
      {"2 * 3 * 4, **unclosed and *", "2 * 3 * 4, **unclosed and *", {}},
      {"**outer *inner* outer**", "outer inner outer", {"* (emphasis)", "** (emphasis)"}},
      // Escapes: a backslash before punctuation is that character itself.
      {"\\*not emphasis\\* \\_ \\\\ \\# \\[x\\]", "*not emphasis* _ \\ # [x]", {}},
      {"C:\\path", "C:\\path", {}},
      // Code keeps its text as it stands; a lone backquote is text.
      {"`a*b*c` and ``x`y`` and `\\*`", "a*b*c and x`y and \\*", {"` (code)"}},
      {"a lone ` tick", "a lone ` tick", {}},
      // Blocks: headings lose their hashes, a blank line is a line break.
      {"# Gates\n\nWhich?", "Gates\nWhich?", {"# (a heading)"}},
      {"###### six\n\n####### seven and #tag", "six\n####### seven and #tag", {"# (a heading)"}},
      // A heading is a line of its own, with or without blank lines around it.
      {"# Title\nBody", "Title\nBody", {"# (a heading)"}},
      {"Intro\n## Part\nmore", "Intro\nPart\nmore", {"# (a heading)"}},
      // Entities are their characters, as in HTML; an unknown or unclosed one, or one in code, is text.
      {"A &amp; B &Omega; &#8800; &#x2260; &#0;", "A & B \u03A9 \u2260 \u2260 \uFFFD", {}},
      {"&bogus; &amp and `&amp;` and \\&amp;", "&bogus; &amp and &amp; and &amp;", {"` (code)"}},
      // Runs of blanks are one blank.
      {"a    b\tc  \t d", "a b c d", {}},
      // Line breaks: two blanks at a line's end; a single line end is a blank.
      {"one\ntwo\r\nthree", "one two three", {}},
      {"one  \ntwo", "one\ntwo", {}},
      {"one\n\n\n\ntwo", "one\ntwo", {}},
      {"  indented\n   lines  ", "indented lines", {}},
      // Links are their text.
      {"See [the table](https://example.org/t).", "See the table.", {"a link's address"}},
      {"[**bold** link](x)", "bold link", {"a link's address", "** (emphasis)"}},
      {"[no address] and [half](open", "[no address] and [half](open", {}},
      {"", "", {}},
  };
  for (const MarkupCase& c : cases) ExpectRead(c, MarkdownAsPlainText(c.input));
}

TEST(MarkdownTextTest, RefusesImagesAndLinksToFiles) {
  const MarkupCase cases[] = {
      {"A gate: ![a gate](gate.png)", "A gate: ", {}, {"an image (gate.png)"}},
      {"[notes](@@PLUGINFILE@@/n.pdf)", "", {}, {"a link to a file (@@PLUGINFILE@@/n.pdf)"}},
  };
  for (const MarkupCase& c : cases) ExpectRead(c, MarkdownAsPlainText(c.input));
}

// One text in each format: only HTML, Markdown and the platform's own
// format lose their markup, and only a plain text and the platform's own
// format keep their line ends; a tag left in a text is found.
TEST(MarkupTextTest, EachFormatGoesToItsReaderAndIsTrimmed) {
  const std::string input = " \n x<sup>2</sup>\n**y**  \n\n";
  const struct {
    TextFormat format;
    std::string text;
    std::optional<std::string> rawTag;
  } cases[] = {
      {TextFormat::Plain, "x<sup>2</sup>\n**y**", "<sup>"},
      {TextFormat::Html, "x^2 **y**", std::nullopt},
      {TextFormat::Markdown, "x<sup>2</sup> y", "<sup>"},
      {TextFormat::Auto, "x^2\n**y**", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const PlainText read = PlainTextOf(input, c.format);
    EXPECT_EQ(read.text, c.text);
    EXPECT_EQ(read.rawTag, c.rawTag);
  }
  EXPECT_EQ(PlainTextOf("A < B and A<B", TextFormat::Plain).rawTag, std::nullopt);
}

// A pasted page nested deeper than the parser goes is a fault, not a text
// cut short nor a crash; one nested as deep as is read is read whole.
TEST(HtmlTextTest, NestingDeeperThanIsReadIsToldNotCut) {
  const auto nested = [](int depth) {
    std::string html = "first ";
    for (int i = 0; i < depth; ++i) html += "<span>";
    return html + "last";
  };
  const PlainText deepest = HtmlAsPlainText(nested(190));
  EXPECT_EQ(deepest.text, "first last");
  EXPECT_EQ(deepest.unread, std::nullopt);
  for (int depth : {300, 100000}) {
    const PlainText read = HtmlAsPlainText(nested(depth));
    EXPECT_EQ(read.unread, "HTML nested more than 200 elements deep") << depth;
    EXPECT_EQ(read.dropped, std::vector<std::string>{"<span>"}) << depth;
  }
}

}  // namespace
