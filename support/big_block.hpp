// Memory blocks for the large stores: the tree's arena, the assembly text
// and its segments. A block of 2 MB or more is mapped on its own and asked
// of the kernel as huge pages, so that it faults once per 2 MB instead of
// once per 4 KB page; a smaller one comes from the heap, so that a small
// program touches no more memory than it uses. A large block one store has
// done with can be given back and taken by another (the tree's blocks by
// the text), which then writes into pages already in memory.
#pragma once

#include <cstddef>
#include <memory>

namespace Support {

struct block_free {
  size_t size = 0;  // the size the block was made with
  void operator()(std::byte* p) const;
};
using block = std::unique_ptr<std::byte[], block_free>;

// Room for `size` bytes, uninitialised; throws std::bad_alloc without it.
block alloc_block(size_t size);

// The bytes a block was made with.
inline size_t block_size(const block& b) { return b.get_deleter().size; }

// Gives a block back for reuse when one store no longer needs it: a block of
// 2 MB or more is kept, its pages already in memory, for the next
// `reuse_block`; a smaller one is freed.
void give_back(block b);

// A block given back of `need` bytes or more if there is one, else a new
// block of `size` bytes (size >= need).
block reuse_block(size_t need, size_t size);

}  // namespace Support
