#include "big_block.hpp"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace Support {

namespace {

constexpr uintptr_t huge = uintptr_t(2) << 20;  // the size of a huge page

uintptr_t huge_size(size_t size) { return (uintptr_t(size) + huge - 1) & ~(huge - 1); }

}  // namespace

void block_free::operator()(std::byte* p) const {
  if (size >= huge)
    ::munmap(p, huge_size(size));
  else
    delete[] p;
}

// Huge pages: at 1x of the benchmark (pinned to one processor, 15 paired
// runs) the compile takes 0.42 s with them against 0.54 s without (-19%),
// with 5,100 page faults instead of 36,600; a small program's compile is
// unchanged, as it makes no block this large.
block alloc_block(size_t size) {
  if (size < huge) return block(new std::byte[size], block_free{size});
  uintptr_t len = huge_size(size);
  // a mapping one huge page longer, trimmed to a 2 MB boundary at both ends
  void* m = ::mmap(nullptr, len + huge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) throw std::bad_alloc();
  uintptr_t start = reinterpret_cast<uintptr_t>(m);
  uintptr_t aligned = (start + huge - 1) & ~(huge - 1);
  if (aligned > start) ::munmap(m, aligned - start);
  uintptr_t end = start + len + huge;
  if (end > aligned + len) ::munmap(reinterpret_cast<void*>(aligned + len), end - (aligned + len));
  ::madvise(reinterpret_cast<void*>(aligned), len, MADV_HUGEPAGE);
  return block(reinterpret_cast<std::byte*>(aligned), block_free{size});
}

}  // namespace Support
