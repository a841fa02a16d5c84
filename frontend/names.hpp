// Hashing and comparing names (identifiers of the tree), shared by the
// phases' tables of names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace Kivast {

// A hash of a name: its bytes taken eight at a time, each word multiplied in,
// the result mixed so that both its low bits (the slot) and its high bits
// (the tag) depend on every byte.
inline uint64_t name_hash(std::string_view name) {
  constexpr uint64_t k = 0x9e3779b97f4a7c15ull;
  const char* p = name.data();
  size_t n = name.size();
  uint64_t h = n * k;
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    h = (h ^ w) * k;
    h ^= h >> 29;
  }
  uint64_t w = 0;
  for (size_t i = 0; i < n; i++) w = w << 8 | static_cast<unsigned char>(p[i]);
  h = (h ^ w) * k;
  h ^= h >> 32;
  h *= 0xd6e8feb86659fd93ull;
  return h ^ (h >> 32);
}

// Names are short, so a plain loop beats a library call.
inline bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace Kivast
