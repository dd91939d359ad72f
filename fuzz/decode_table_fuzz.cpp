// The decode table loader on any "decodesq": it loads or ends the run
// with a message, and nothing else.
#include <cstddef>
#include <cstdint>

#include "bank/bank_format.h"
#include "bank/decode_table.h"
#include "console/console.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallScriptedConsole();
  WriteFile(PrivateDirectory() / DecodeTableFileName, {reinterpret_cast<const char*>(data), size});
  try {
    LoadDecodeTable();
  } catch (const ProgramEnd&) {
    // A malformed table, refused with a message.
  }
  return 0;
}
