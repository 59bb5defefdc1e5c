// Every input the AVI fuzzer kept, replayed through the header walk: under the sanitizer build
// of scripts/test this repeats the fuzz run's checks. The file reader must find what the walk
// over the same bytes in memory finds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/fuzz/avi_fuzz_body.h"

namespace {

TEST(AviFuzzCorpus, every_kept_input_reads_alike_from_memory_and_from_its_file) {
  std::size_t inputs = 0;
  std::size_t rates = 0;
  for (const auto& entry : std::filesystem::directory_iterator(LUMORA_AVI_FUZZ_CORPUS)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto rate = lumora::fuzz::ReadOneAvi(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    EXPECT_EQ(lumora::ReadAviFrameRate(entry.path().string()), rate) << entry.path();
    ++inputs;
    rates += rate.has_value();
  }
  EXPECT_GT(inputs, 5u);
  EXPECT_GT(rates, 0u);
}

}  // namespace
