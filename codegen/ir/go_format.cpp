// fmt.Printf's format string read at compile time (see go_format.hpp). The
// reading follows fmt's own, step for step, so that every odd format gives
// the text fmt gives.
#include "go_format.hpp"

namespace Optimizer::go_format {

namespace {

// Turns a format into a list of steps for the lowering: constant text, operands to format and
// leftover operands. plan makes a reader whose run copies text up to each '%', then reads flags,
// an optional index, width, precision and verb into one step. The helpers share the position of
// the next operand, which indices and stars move, and a flag that a bad index clears for the
// current directive. Malformed directives become text, so the reading itself reports no errors.
constexpr int too_large = 1000000;  // fmt takes no width, precision or index beyond this

// Decimal digits at format[i..end): (number, whether there were digits, next i).
struct number {
  int value = 0;
  bool present = false;
  size_t next = 0;
};
number parse_number(std::string_view s, size_t start, size_t end) {
  number n;
  if (start >= end) {
    n.next = end;
    return n;
  }
  size_t i = start;
  for (; i < end && s[i] >= '0' && s[i] <= '9'; i++) {
    // Tested before each multiplication, so value stays at or below 10000009 and cannot overflow.
    // Giving up returns next = end: a huge width swallows the rest of the format, which then ends
    // in NOVERB.
    if (n.value > too_large || n.value < -too_large) return number{0, false, end};
    n.value = n.value * 10 + (s[i] - '0');
    n.present = true;
  }
  n.next = i;
  return n;
}

// The rune at s[i] and its width, decoded as UTF-8 (an invalid byte is
// U+FFFD of width 1).
std::pair<char32_t, size_t> decode(std::string_view s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return {c, 1};
  auto cont = [&](size_t k) { return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xc0) == 0x80; };
  auto at = [&](size_t k) { return char32_t(static_cast<unsigned char>(s[i + k]) & 0x3f); };
  if (c >= 0xc2 && c < 0xe0 && cont(1)) return {(char32_t(c & 0x1f) << 6) | at(1), 2};
  if (c >= 0xe0 && c < 0xf0 && cont(1) && cont(2)) {
    char32_t r = (char32_t(c & 0x0f) << 12) | (at(1) << 6) | at(2);
    // Overlong forms and surrogates fall through to U+FFFD. E2 82 AC gives 0x2000 | 0x80 | 0x2c =
    // U+20AC, width 3.
    if (r >= 0x800 && (r < 0xd800 || r > 0xdfff)) return {r, 3};
  }
  if (c >= 0xf0 && c < 0xf5 && cont(1) && cont(2) && cont(3)) {
    char32_t r = (char32_t(c & 0x07) << 18) | (at(1) << 12) | (at(2) << 6) | at(3);
    if (r >= 0x10000 && r <= 0x10ffff) return {r, 4};
  }
  return {0xfffd, 1};
}

class reader {
 public:
  reader(std::string_view f, size_t n, const std::function<bool(size_t)>& is_integer)
      : f_(f), n_(n), is_integer_(is_integer) {}

  std::vector<step> run() {
    size_t end = f_.size();
    size_t i = 0;
    while (i < end) {
      good_index_ = true;
      size_t last = i;
      while (i < end && f_[i] != '%') i++;
      if (i > last) text(f_.substr(last, i - last));
      if (i >= end) break;
      i++;  // the '%'
      cur_ = step{};
      cur_.k = step::kind::operand;
      bool done = false;
      for (; i < end; i++) {
        char c = f_[i];
        if (c == '#') {
          cur_.sharp = true;
        } else if (c == '0') {
          // '-' wins over '0' in either order: here a later '0' is ignored, below an earlier one
          // is cleared.
          cur_.zero = !cur_.minus;
        } else if (c == '+') {
          cur_.plus = true;
        } else if (c == '-') {
          cur_.minus = true;
          cur_.zero = false;
        } else if (c == ' ') {
          cur_.space = true;
        } else {
          // Without an operand left, the verb takes the long way, which writes MISSING.
          if (c >= 'a' && c <= 'z' && arg_ < n_) {  // the common case: a plain verb
            operand(char32_t(c));
            i++;
            done = true;
          }
          break;
        }
      }
      if (done) continue;
      bool after_index = index(i);
      if (i < end && f_[i] == '*') {
        i++;
        star(cur_.width, "%!(BADWIDTH)");
        after_index = false;
      } else {
        number w = parse_number(f_, i, end);
        i = w.next;
        if (w.present) cur_.width = amount{amount::kind::number, w.value, 0};
        // A width in digits must come before the index: "%[3]2d" is a bad index, "%[3]*d" is not.
        if (after_index && w.present) good_index_ = false;
      }
      if (i + 1 < end && f_[i] == '.') {
        i++;
        if (after_index) good_index_ = false;
        after_index = index(i);
        if (i < end && f_[i] == '*') {
          i++;
          star(cur_.precision, "%!(BADPREC)");
          after_index = false;
        } else {
          number p = parse_number(f_, i, end);
          i = p.next;
          // A '.' without digits is precision 0, which differs from no precision (kind none).
          cur_.precision = amount{amount::kind::number, p.present ? p.value : 0, 0};
        }
      }
      // A star uses up the index before it, so the verb may have its own: with two operands,
      // "%[2]*[1]d" takes its width from operand 1 and formats operand 0.
      if (!after_index) index(i);
      if (i >= end) {
        text("%!(NOVERB)");
        break;
      }
      auto [verb, width] = decode(f_, i);
      i += width;
      // Tested first, since "%%" takes no operand and ignores flags, width and a bad index.
      if (verb == '%') {
        text("%");
      } else if (!good_index_) {
        text("%!" + utf8(verb) + "(BADINDEX)");
      } else if (arg_ >= n_) {
        text("%!" + utf8(verb) + "(MISSING)");
      } else {
        operand(verb);
      }
    }
    // One explicit index anywhere, even a malformed one, turns off the report of leftover
    // operands.
    if (!reordered_ && arg_ < n_) {
      text("%!(EXTRA ");
      for (size_t k = arg_; k < n_; k++) {
        if (k > arg_) text(", ");
        step s;
        s.k = step::kind::extra;
        s.operand = k;
        out_.push_back(s);
      }
      text(")");
    }
    // Empties out_, and arg_ is not reset, so a reader serves for one run.
    return std::move(out_);
  }

 private:
  std::string_view f_;
  size_t n_;
  // A reference: the caller's function must outlive the reader.
  const std::function<bool(size_t)>& is_integer_;
  std::vector<step> out_;
  step cur_;
  size_t arg_ = 0;  // the next operand
  bool reordered_ = false;
  bool good_index_ = true;

  void text(std::string_view s) {
    // Adjacent texts merge into one step, so the list never holds two text steps in a row.
    if (!out_.empty() && out_.back().k == step::kind::text)
      out_.back().text += s;
    else {
      step t;
      t.text = std::string(s);
      out_.push_back(std::move(t));
    }
  }
  void operand(char32_t verb) {
    cur_.verb = verb;
    if (verb == 'v') {
      cur_.sharp_v = cur_.sharp;
      cur_.sharp = false;
      cur_.plus_v = cur_.plus;
      cur_.plus = false;
    }
    cur_.operand = arg_++;
    out_.push_back(cur_);
  }
  // An explicit operand index "[n]" at f_[i]: moves i past it; whether one was read.
  bool index(size_t& i) {
    if (i >= f_.size() || f_[i] != '[') return false;
    reordered_ = true;
    std::string_view rest = f_.substr(i);
    size_t width = 1;
    bool ok = false;
    int which = 0;
    if (rest.size() >= 3) {
      for (size_t k = 1; k < rest.size(); k++) {
        if (rest[k] != ']') continue;
        number n = parse_number(rest, 1, k);
        // Skips past the ']' even when the contents are bad; without a ']' only the '[' is
        // skipped.
        width = k + 1;
        if (n.present && n.next == k) {
          ok = true;
          // Indices count from 1 in the format and from 0 here; "[0]" gives -1 and fails the range
          // test.
          which = n.value - 1;
        }
        break;
      }
    }
    i += width;
    if (ok && which >= 0 && size_t(which) < n_) {
      arg_ = size_t(which);
      return true;
    }
    good_index_ = false;
    // True for a well-formed number out of range: arg_ stays put, but the caller still knows that
    // an index was read.
    return ok;
  }
  // A `*` width or precision: the next operand when it is an integer.
  void star(amount& a, std::string_view bad) {
    if (arg_ < n_ && is_integer_(arg_)) {
      a = amount{amount::kind::operand, 0, arg_};
    } else {
      text(bad);
    }
    // An operand of the wrong type is used up too: "%*d" with a string first writes BADWIDTH, then
    // formats the next operand without a width.
    if (arg_ < n_) arg_++;
  }
};

}  // namespace

// An invalid verb byte, decoded as U+FFFD, comes back as the three bytes EF BF BD.
std::string utf8(char32_t r) {
  std::string s;
  if (r < 0x80) {
    s += char(r);
  } else if (r < 0x800) {
    s += char(0xc0 | (r >> 6));
    s += char(0x80 | (r & 0x3f));
  } else if (r < 0x10000) {
    s += char(0xe0 | (r >> 12));
    s += char(0x80 | ((r >> 6) & 0x3f));
    s += char(0x80 | (r & 0x3f));
  } else {
    s += char(0xf0 | (r >> 18));
    s += char(0x80 | ((r >> 12) & 0x3f));
    s += char(0x80 | ((r >> 6) & 0x3f));
    s += char(0x80 | (r & 0x3f));
  }
  return s;
}

std::vector<step> plan(std::string_view format, size_t operands, const std::function<bool(size_t)>& is_integer) {
  return reader(format, operands, is_integer).run();
}

}  // namespace Optimizer::go_format
