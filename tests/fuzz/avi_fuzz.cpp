// libFuzzer target for the AVI header walk (built by scripts/fuzz with clang).
#include "tests/fuzz/avi_fuzz_body.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lumora::fuzz::ReadOneAvi(data, size);
  return 0;
}
