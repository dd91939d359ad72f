// The decode table loader on any "decodesq": it loads or returns its
// fault, and nothing else.
#include <cstddef>
#include <cstdint>

#include "bank/bank_format.h"
#include "bank/decode_table.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InstallScriptedConsole();
  PutFile(DecodeTableFileName, {reinterpret_cast<const char*>(data), size});
  (void)LoadDecodeTable();  // a malformed table is refused with its fault
  return 0;
}
