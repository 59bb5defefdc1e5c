#include "subtitle/large_blocks.h"

#include "subtitle/file_io.h"

namespace lumora {

namespace {
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t HugePageMultiple(std::size_t bytes) { return (bytes + kHugePage - 1) & ~(kHugePage - 1); }
}  // namespace

void* AllocateLargeBlock(std::size_t bytes) {
  if (bytes >= kHugePage) {
    // From the C library, which keeps a freed block for the next one of its size (opening one
    // big file after another), starting on a huge-page boundary so that it can take huge pages.
    const std::size_t size = HugePageMultiple(bytes);
    void* block = ::operator new (size, std::align_val_t{kHugePage});
    // Only advice: without huge pages the block works the same, in small pages.
    file_io::AdviseHugePages(block, size);
    return block;
  }
  return ::operator new(bytes);
}

void FreeLargeBlock(void* block, std::size_t bytes) noexcept {
  if (bytes >= kHugePage) {
    ::operator delete (block, std::align_val_t{kHugePage});
    return;
  }
  ::operator delete(block);
}

}  // namespace lumora
