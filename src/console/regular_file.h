// Reading a file from outside so that nothing can stall or swamp the
// reader: it is opened without blocking (a FIFO with no writer opens at
// once), only a regular file is read, and never more than a limit, so a
// device or a file that never ends is refused instead of filling memory.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct RegularFileRead {
  enum class Outcome { Read, CannotOpen, NotRegular, TooLong, ReadFault };
  Outcome outcome = Outcome::Read;
  std::string bytes;   // what was read (Read only)
  int error = 0;       // errno of CannotOpen and ReadFault
  std::string reason;  // why not, for all but Read: "No such file or directory", "it is a FIFO, not a regular file"
};

// The file's bytes up to its end, or up to the first stopByte (which is
// left out); more than maxBytes of them is TooLong.
RegularFileRead ReadRegularFile(const std::string& path, std::size_t maxBytes, std::optional<char> stopByte);

// Each piece of the file's bytes in turn, for a reader that must not hold
// the whole file, up to its end or until `take` returns false. Read holds
// no bytes then.
RegularFileRead ReadRegularFileInPieces(const std::string& path, const std::function<bool(std::string_view)>& take);
