#include "kivast.hpp"

namespace Kivast {

line_map::line_map(std::string_view src) : starts_{0} {
  starts_.reserve(src.size() / 16 + 1);
  Blocks::advise_huge(starts_.data(), starts_.capacity() * sizeof(int32_t));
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
