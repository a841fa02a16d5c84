// Depth guards for the recursive phases. The parser, the checker and the
// code generators recurse as deep as the source nests; each checks, at every
// level, that its frames stay within the stack of the thread it runs on (the
// large phase stack the driver reserves, or the main thread's when that could
// not be had), and stops with Failure("nesting too deep") otherwise.
#pragma once

#include <cstddef>
#include <cstdint>

#include "../frontend/kivast.hpp"

namespace Support {

// The address of the calling function's frame.
inline intptr_t frame_address() { return reinterpret_cast<intptr_t>(__builtin_frame_address(0)); }

class stack_guard {
 public:
  // A guard that lets frames use `share` (0 to 1) of the calling thread's
  // stack below the current frame, always keeping a margin at its bottom for
  // the error paths.
  explicit stack_guard(double share = 1.0);
  // Raises Failure("nesting too deep") when the caller's frame is below the limit.
  void check() const {
    if (frame_address() < limit_) [[unlikely]]
      too_deep();
  }

 private:
  [[noreturn]] static void too_deep();
  intptr_t limit_;
};

}  // namespace Support
