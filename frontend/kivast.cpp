/*
 * Maps byte offsets to lines, supplies the tree's memory blocks, and renders locations and types
 * as text. A line_map is filled by its constructor and then only searched by at(). The arena's
 * alloc() calls grow() when the current block lacks room, and give_back_from() drops the newest
 * blocks.
 */
#include "kivast.hpp"

#include <algorithm>
#include <cstring>

namespace Kivast {

line_map::line_map(std::string_view src) : starts_{0} {
  starts_.reserve(src.size() / 16 + 1);
  for (const char *p = src.data(), *end = p + src.size();;) {
    p = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
    if (!p) break;
    ++p;
    starts_.push_back(static_cast<int32_t>(p - src.data()));
  }
}

position line_map::at(int32_t offset) const {
  if (offset < 0) return position{0, 0, offset};
  auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
  auto line = static_cast<int32_t>(after - starts_.begin());
  return position{line, after[-1], offset};
}

void arena::grow(size_t bytes) {
  // blocks double from 64 KB to 4 MB; a larger request gets its own block
  block_ = block_ == 0 ? size_t(64) << 10 : std::min(2 * block_, size_t(4) << 20);
  size_t size = std::max(block_, bytes);
  blocks_.push_back(Support::alloc_block(size));
  // Whatever was left of the previous block stays unused.
  next_ = blocks_.back().get();
  left_ = size;
}

void arena::give_back_from(size_t k) {
  if (k >= blocks_.size()) return;
  for (size_t i = k; i < blocks_.size(); i++) Support::give_back(std::move(blocks_[i]));
  blocks_.resize(k);
  // next_ pointed into a block just returned; zero left_ sends the next non-empty alloc() to
  // grow().
  next_ = nullptr;
  left_ = 0;
}

std::string location_text(std::string_view file, const position& start, int64_t end_column) {
  std::string out = "File \"";
  out.append(file);
  out += "\", line " + std::to_string(start.line) + ", characters " + std::to_string(start.column()) + "-" +
         std::to_string(end_column);
  return out;
}

std::string typ_to_string(const typ& t) {
  struct visitor {
    std::string operator()(const Tint&) const { return "int"; }
    std::string operator()(const Tbool&) const { return "bool"; }
    std::string operator()(const Tstring&) const { return "string"; }
    std::string operator()(const Tptr& p) const { return "*" + p.name; }
  };
  return std::visit(visitor{}, t);
}

}  // namespace Kivast
