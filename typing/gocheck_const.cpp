// Constant values: whether a value fits a type, and their spelling in
// messages.
#include "gocheck_impl.hpp"

namespace Gocheck::constants {

using Gotypes::kind;

// The kind of the value picks the test. An integer fits any untyped integer or rune type;
// otherwise the type's width gives the range, so int8 takes -128 to 127 and uint8 takes 0 to 255.
// The bounds are shifted in 128 bits, so those of a 64-bit type do not overflow.
bool representable(const Gotypes::universe& u, const constant& v, type_id t) {
  kind k = u.kind_of(t);
  switch (v.k) {
    case constant::kind::boolean:
      return u.is_boolean(t);
    case constant::kind::string:
      return u.is_string(t);
    case constant::kind::integer:
      break;
  }
  if (k == kind::untyped_int || k == kind::untyped_rune) return true;
  if (!u.is_integer(t)) return false;
  int bits = u.bits(t);
  if (u.is_unsigned(t)) return v.i >= 0 && v.i < (__int128(1) << bits);
  return v.i >= -(__int128(1) << (bits - 1)) && v.i < (__int128(1) << (bits - 1));
}

std::string to_string(const constant& v) {
  switch (v.k) {
    case constant::kind::boolean:
      return v.b ? "true" : "false";
    case constant::kind::string: {
      std::string out = "\"";
      // The bytes are read as unsigned so that hex[c >> 4] cannot get a negative index; those from
      // 0x80 up pass through unchanged, which keeps UTF-8 text readable.
      for (unsigned char c : v.s) {
        if (c == '"' || c == '\\') {
          out += '\\';
          out += char(c);
        } else if (c == '\n') {
          out += "\\n";
        } else if (c == '\t') {
          out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
          const char* hex = "0123456789abcdef";
          out += "\\x";
          out += hex[c >> 4];
          out += hex[c & 15];
        } else {
          out += char(c);
        }
      }
      return out + "\"";
    }
    case constant::kind::integer:
      break;
  }
  __int128 x = v.i;
  bool neg = x < 0;
  unsigned __int128 m = neg ? -(unsigned __int128)x : (unsigned __int128)x;
  std::string d;
  // Digits come out lowest first and are reversed at the end; the do loop makes zero print as "0".
  do {
    d += char('0' + int(m % 10));
    m /= 10;
  } while (m);
  if (neg) d += '-';
  return std::string(d.rbegin(), d.rend());
}

}  // namespace Gocheck::constants
