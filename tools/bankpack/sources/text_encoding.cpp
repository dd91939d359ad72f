/*
 * Converts bytes of a named encoding to UTF-8 through iconv, or tells where the conversion failed.
 * On success the line is 0; on failure the result holds a line from 1, a message and the text
 * converted so far.
 */
#include "bankpack/sources/text_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace {

// Owns one iconv descriptor. Copying is barred because two owners would close it twice, and a
// failed open, which iconv marks with -1, must not be closed.
class Converter {
 public:
  explicit Converter(const std::string& encoding) : handle_(iconv_open("UTF-8", encoding.c_str())) {}
  ~Converter() {
    if (Opened()) iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Opened() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t Get() const { return handle_; }

 private:
  iconv_t handle_;
};

// Where the first byte that is no character of the encoding stands.
Recoding FaultAt(std::string_view bytes, std::size_t at, const std::string& encoding, std::string utf8) {
  const std::size_t lineEnd = at == 0 ? std::string_view::npos : bytes.rfind('\n', at - 1);
  const std::size_t column = lineEnd == std::string_view::npos ? at + 1 : at - lineEnd;
  char byte[8];
  std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(bytes[at])));
  const int line = 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
  return {std::move(utf8), line,
          "column " + std::to_string(column) + ": byte " + byte + " is no character of " + encoding +
              "; is the file in another encoding?"};
}

}  // namespace

bool EncodingKnown(const std::string& encoding) { return Converter(encoding).Opened(); }

Recoding RecodeAsUtf8(std::string_view bytes, const std::string& encoding) {
  const Converter converter(encoding);
  if (!converter.Opened()) return {"", 1, "iconv cannot read " + encoding};
  std::string utf8(bytes.size() * 2 + 16, '\0');
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  std::size_t written = 0;
  while (inLeft > 0) {
    // Worked out anew each round, since growing the string may move its buffer.
    char* out = utf8.data() + written;
    std::size_t outLeft = utf8.size() - written;
    const std::size_t result = iconv(converter.Get(), &in, &inLeft, &out, &outLeft);
    written = utf8.size() - outLeft;
    if (result != static_cast<std::size_t>(-1)) break;
    // iconv has moved the input past what it converted, so after the buffer doubles the next round
    // goes on from there and repeats nothing.
    if (errno == E2BIG) {
      utf8.resize(utf8.size() * 2);
      continue;
    }
    // An invalid byte, or a character cut off by the end of the file.
    utf8.resize(written);
    return FaultAt(bytes, bytes.size() - inLeft, encoding, std::move(utf8));
  }
  utf8.resize(written);
  return {std::move(utf8), 0, ""};
}
