/*
 * Serves blocks from the heap or from anonymous mappings, by size alone. take() and give() both
 * ask mapped() and no origin is recorded, so the size must match on release. advise_huge() and
 * next_size() keep no state.
 */
#include "blocks.hpp"

#include <sys/mman.h>

#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define KIVC_PLAIN_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KIVC_PLAIN_BLOCKS 1
#endif
#endif

namespace Blocks {

namespace {

bool mapped(size_t n) {
#ifdef KIVC_PLAIN_BLOCKS
  (void)n;
  return false;
#else
  return n >= huge_size;
#endif
}

size_t round_up(size_t n, size_t to) { return (n + to - 1) / to * to; }

}  // namespace

void* take(size_t n) {
  if (!mapped(n)) return ::operator new(n);
  // Over-map by one huge page, then trim to an aligned range so that the
  // kernel can back it with huge pages from the first byte.
  size_t len = round_up(n, huge_size);
  size_t span = len + huge_size;
  void* raw = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  uintptr_t start = reinterpret_cast<uintptr_t>(raw);
  // With start at 5 MB and n = 3 MB, span is 6 MB and aligned is 6 MB, so 1 MB is unmapped at each
  // end.
  uintptr_t aligned = round_up(start, huge_size);
  if (aligned > start) ::munmap(raw, aligned - start);
  uintptr_t end = start + span;
  if (end > aligned + len) ::munmap(reinterpret_cast<void*>(aligned + len), end - (aligned + len));
  void* p = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
  ::madvise(p, len, MADV_HUGEPAGE);
#endif
  return p;
}

void give(void* p, size_t n) noexcept {
  if (!p) return;
  if (!mapped(n)) {
    ::operator delete(p);
    return;
  }
  ::munmap(p, round_up(n, huge_size));
}

void advise_huge(void* p, size_t n) noexcept {
#if defined(MADV_HUGEPAGE) && !defined(KIVC_PLAIN_BLOCKS)
  uintptr_t start = reinterpret_cast<uintptr_t>(p);
  // Rounds inward, so bytes outside the range get no advice; without a whole huge page inside, to
  // <= from and nothing is done.
  uintptr_t from = round_up(start, huge_size), to = (start + n) / huge_size * huge_size;
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
  (void)p;
  (void)n;
#endif
}

size_t next_size(size_t total, size_t need, size_t first, size_t cap) {
  // With first = 64 and an ample cap, totals 0, 64, 128 give 64, 64, 128. The need comes last and
  // may exceed cap.
  size_t n = total < first ? first : total;
  if (n > cap) n = cap;
  return n < need ? need : n;
}

}  // namespace Blocks
