// Large blocks of memory for the compiler's arenas (tree nodes, lists, names,
// encoded assembly).
//
// A compile touches memory in proportion to its input, and on a large input
// most of the cost of that memory is the page faults of first touch. Blocks
// of two megabytes or more are therefore mapped directly, aligned to the huge
// page size and offered to the kernel for transparent huge pages (one fault
// per 2 MB instead of one per 4 KB). Smaller blocks come from the ordinary
// heap. Under AddressSanitizer every block comes from the ordinary heap, so
// that overruns stay detectable.
#pragma once

#include <cstddef>
#include <memory>

namespace Blocks {

// The size from which blocks are mapped directly.
inline constexpr size_t huge_size = size_t(2) << 20;

// A block of at least `n` bytes, aligned for any object; throws
// std::bad_alloc when the memory cannot be had.
void* take(size_t n);
// Gives back a block taken with the same `n`.
void give(void* p, size_t n) noexcept;

// Offers the whole huge pages inside [p, p + n) to the kernel for
// transparent huge pages, before they are first touched: for a large buffer
// that does not come from take() (a vector's storage, say).
void advise_huge(void* p, size_t n) noexcept;

// The size of the next block of a store that has `total` bytes in blocks so
// far and needs at least `need`: small blocks for small inputs, doubling up
// to `cap` for large ones, so that the stores of a large input are mapped in
// huge pages while a small one costs little.
size_t next_size(size_t total, size_t need, size_t first, size_t cap);

// Owner of one block.
struct block_deleter {
  size_t n;
  void operator()(void* p) const noexcept { give(p, n); }
};
using block = std::unique_ptr<void, block_deleter>;

inline block make_block(size_t n) { return block(take(n), block_deleter{n}); }

}  // namespace Blocks
