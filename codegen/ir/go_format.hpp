// fmt.Printf's format string read at compile time, as fmt reads it at run
// time: the text between directives, each directive's flags, width,
// precision and verb, which operand it takes, and the texts fmt writes for
// a missing operand, a bad index, a bad width or precision, a missing verb
// and the operands left over. The lowering turns the steps into code.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Optimizer::go_format {

// Where a width or a precision comes from.
struct amount {
  enum class kind : uint8_t { none, number, operand } k = kind::none;
  int value = 0;    // number
  size_t operand = 0;  // operand: the index of an integer operand (`*`)
};

struct step {
  enum class kind : uint8_t {
    text,     // constant text
    operand,  // one operand formatted with a verb
    extra,    // an operand left over, in "%!(EXTRA type=value, ...)"
  } k = kind::text;
  std::string text;  // text
  size_t operand = 0;  // operand, extra
  char32_t verb = 0;   // operand
  // the flags as fmt keeps them (`v` turns + and # into plus_v and sharp_v)
  bool minus = false, plus = false, sharp = false, space = false, zero = false;
  bool plus_v = false, sharp_v = false;
  amount width, precision;
};

// The UTF-8 of a rune (fmt writes a bad verb's rune back).
std::string utf8(char32_t r);

// The steps of format applied to `operands` operands; is_integer(k) tells
// whether operand k is of an integer type (only those give a `*` width or
// precision).
std::vector<step> plan(std::string_view format, size_t operands, const std::function<bool(size_t)>& is_integer);

}  // namespace Optimizer::go_format
