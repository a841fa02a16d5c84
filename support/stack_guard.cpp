#include "stack_guard.hpp"

#include <pthread.h>

#include <algorithm>

namespace Support {

namespace {

// The lowest address of the calling thread's stack and its size; for the
// main thread the size the stack may grow to (its limit), as the C library
// reports it. Unknown: an 8 MB stack ending just below the current frame.
void stack_bounds(intptr_t& low, size_t& size) {
  size = size_t{8} << 20;
  low = frame_address() - intptr_t(size) + 4096;
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) != 0) return;
  void* addr = nullptr;
  size_t n = 0;
  if (pthread_attr_getstack(&attr, &addr, &n) == 0 && n > 0) {
    low = reinterpret_cast<intptr_t>(addr);
    size = n;
  }
  pthread_attr_destroy(&attr);
}

}  // namespace

stack_guard::stack_guard(double share) {
  intptr_t low;
  size_t size;
  stack_bounds(low, size);
  // a margin for the frames of the error paths and the C library: 256 KB,
  // or an eighth of a small stack
  intptr_t margin = intptr_t(std::min(size / 8, size_t{256} << 10));
  intptr_t here = frame_address();
  intptr_t room = here - (low + margin);
  if (room < 0) room = 0;
  limit_ = here - intptr_t(double(room) * share);
}

void stack_guard::too_deep() { throw Kivast::Failure{"nesting too deep"}; }

}  // namespace Support
