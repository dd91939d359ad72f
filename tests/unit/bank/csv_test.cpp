// Reading and writing RFC 4180 CSV, whatever the pieces the bytes come in.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bank/csv.h"

namespace {

// Each row as "line: field|field", or "line: fault: why"; with the lines
// of the fields, "line: field@line|field@line" or "line: fault at line: why".
std::vector<std::string> Rows(const std::string& bytes, std::size_t pieceSize, std::size_t maxRowBytes = 4096,
                              CsvSyntax syntax = {}, bool withLines = false) {
  std::vector<std::string> rows;
  const CsvReader::RowSink take = [&](const CsvRow& row) {
    std::string text = std::to_string(row.line) + ": ";
    if (row.fault) {
      text += "fault" + (withLines ? " at " + std::to_string(row.fault->line) : "") + ": " + row.fault->text;
    } else {
      // The bar goes before each field but the first, so empty fields still show: two commas alone
      // give "||", and a row of one empty field gives nothing after the colon.
      for (std::size_t i = 0; i < row.fields.size(); ++i) {
        text += (i > 0 ? "|" : "") + std::string(row.fields[i]);
        if (withLines) text += "@" + std::to_string(row.fieldLines[i]);
      }
    }
    rows.push_back(text);
  };
  CsvReader reader(syntax, maxRowBytes);
  // substr shortens the last piece to what is left. Empty input feeds nothing, so End alone has to
  // cope with it.
  for (std::size_t at = 0; at < bytes.size(); at += pieceSize) reader.Feed(std::string_view(bytes).substr(at, pieceSize), take);
  // A last row without a line end can only come out here, as can the fault for a quote still open.
  reader.End(take);
  return rows;
}

TEST(CsvReaderTest, RowsComeOutTheSameWhateverThePieces) {
  const struct {
    std::string bytes;
    std::vector<std::string> rows;
  } cases[] = {
      {"a,b\r\nc,d\r\n", {"1: a|b", "2: c|d"}},
      {"a,b\nc\n", {"1: a|b", "2: c"}},
      {"a,b", {"1: a|b"}},
      {"a,b\r", {"1: a|b"}},
      {"", {}},
      {",,\r\n\"\"\r\n\r\n", {"1: ||", "2: ", "3: "}},
      {"\"x,y\",\"say \"\"hi\"\"\",\"two\r\nlines\"\r\nnext\r\n", {"1: x,y|say \"hi\"|two\r\nlines", "3: next"}},
      {"a\rb,c\r\n", {"1: a\rb|c"}},
      {"ab\"c,d\r\nok\r\n", {"1: fault: a double quote inside a field that does not start with one", "2: ok"}},
      {"\"ab\"c,d\r\nok\r\n", {"1: fault: a quoted field goes on after its closing quote", "2: ok"}},
      {"\"a\"\rb\r\nok\r\n", {"1: fault: a quoted field goes on after its closing quote", "2: ok"}},
      {"ok\r\n\"never\r\nclosed", {"1: ok", "2: fault: a quoted field is not closed before the end of the file"}},
  };
  for (const auto& c : cases) {
    // The whole input in one piece, then byte by byte, which parts each carriage return from its
    // line feed and each doubled quote from its twin.
    EXPECT_EQ(Rows(c.bytes, c.bytes.size() + 1), c.rows) << c.bytes;
    EXPECT_EQ(Rows(c.bytes, 1), c.rows) << c.bytes;
  }
}

TEST(CsvReaderTest, AnOverlongRowIsSkippedToTheEndOfALineAndTheLinesStillCount) {
  // The open quote would take the rest of the file; the limit stops it
  // within the second line, and reading goes on from the third.
  const std::string bytes = "\"never closed\r\nrow two is here\r\nok,1\r\n";
  const std::vector<std::string> rows = {"1: fault: the row is longer than 16 bytes", "3: ok|1"};
  EXPECT_EQ(Rows(bytes, bytes.size(), 16), rows);
  EXPECT_EQ(Rows(bytes, 1, 16), rows);
  // The line end counts towards the limit: 16 characters and two more bytes are too long, while 14
  // and two make exactly 16 and pass.
  EXPECT_EQ(Rows("0123456789abcdef\r\n", 1, 16), (std::vector<std::string>{"1: fault: the row is longer than 16 bytes"}));
  EXPECT_EQ(Rows("0123456789abcd\r\n", 1, 16), (std::vector<std::string>{"1: 0123456789abcd"}));
}

// A spreadsheet's file: its separator, the spaces and carriage returns it
// puts around fields, and quotes taken as text where no field is quoted.
TEST(CsvReaderTest, ASpreadsheetsRowsAsSpreadsheetsWriteThem) {
  const struct {
    char separator;
    std::string bytes;
    std::vector<std::string> rows;
  } cases[] = {
      {';', "a;b,c\r\n", {"1: a@1|b,c@1"}},
      {',', "  \"x, y\"  ,\"z\"\r\r\n", {"1: x, y@1|z@1"}},
      {',', "  a , b\r\n", {"1:   a @1| b@1"}},
      {',', "ab\"c,\"say \"\"hi\"\"\"\n", {"1: ab\"c@1|say \"hi\"@1"}},
      {',', "a\r,b\rc\r\r,\" \"\n", {"1: a@1|b\rc\r@1| @1"}},
      {',', " \r\"q\",x\n", {"1:  \r\"q\"@1|x@1"}},
      {',', "\"two\r\nlines\",next\nthird,\"x\"\n", {"1: two\nlines@1|next@2", "3: third@3|x@3"}},
      {',', "a,\"b\" \"c\"\nok\n", {"1: fault at 1: a quoted field goes on after its closing quote", "2: ok@2"}},
      {',', "a,\"b\n\"x\ny\n", {"1: fault at 2: a quoted field goes on after its closing quote", "3: y@3"}},
      {',', "ok\nb,\"open\nand on", {"1: ok@1", "2: fault at 2: a quoted field is not closed before the end of the file"}},
      {',', "a,\n\"\"   \n", {"1: a@1|@1", "2: @2"}},
  };
  for (const auto& c : cases) {
    // The true turns on the spreadsheet rules; without it a quote inside an unquoted field is a
    // fault, as the first test expects.
    const CsvSyntax syntax{c.separator, true};
    // The row limit is the input's own length, so a single-row case would fail if the reader
    // counted a byte twice.
    EXPECT_EQ(Rows(c.bytes, c.bytes.size() + 1, c.bytes.size(), syntax, true), c.rows) << c.bytes;
    EXPECT_EQ(Rows(c.bytes, 1, c.bytes.size(), syntax, true), c.rows) << c.bytes;
  }
}

TEST(CsvWriterTest, FieldsAreQuotedOnlyWhereTheyMustBeAndReadBackAsWritten) {
  EXPECT_EQ(CsvField("Ada"), "Ada");
  EXPECT_EQ(CsvField(""), "");
  EXPECT_EQ(CsvField("a,b"), "\"a,b\"");
  EXPECT_EQ(CsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(CsvField("two\nlines"), "\"two\nlines\"");
  EXPECT_EQ(CsvField("cr\r"), "\"cr\r\"");
  EXPECT_EQ(CsvField("a;b"), "a;b");
  // A semicolon is plain text by default and forces quotes only when asked for.
  EXPECT_EQ(CsvField("a;b", CsvQuoting::AlsoSemicolons), "\"a;b\"");

  const std::vector<std::string> fields = {"O'Neil, Ada", "\"", "", "two\r\nlines", "plain"};
  const std::string line = CsvLine(fields);
  // The field holding one quote becomes four: two around it and the quote itself doubled. The
  // empty field stays bare between its commas.
  EXPECT_EQ(line, "\"O'Neil, Ada\",\"\"\"\",,\"two\r\nlines\",plain\r\n");
  EXPECT_EQ(Rows(line + line, 7), (std::vector<std::string>{"1: O'Neil, Ada|\"||two\r\nlines|plain",
                                                             "3: O'Neil, Ada|\"||two\r\nlines|plain"}));
}

}  // namespace
