#include "stack_guard.hpp"

#include <alloca.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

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

// The address space left under a limit of it (RLIMIT_AS); -1 for no limit.
intptr_t address_space_left() {
  struct rlimit lim;
  if (::getrlimit(RLIMIT_AS, &lim) != 0 || lim.rlim_cur == RLIM_INFINITY) return -1;
  size_t used = size_t(lim.rlim_cur);
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    unsigned long pages = 0;
    if (std::fscanf(f, "%lu", &pages) == 1) used = size_t(pages) * size_t(::sysconf(_SC_PAGESIZE));
    std::fclose(f);
  }
  return used < lim.rlim_cur ? intptr_t(lim.rlim_cur - used) : 0;
}

// Writes to every page from the caller's frame down to `low`, so that the
// stack is mapped that deep and stays so.
[[gnu::noinline]] void map_stack_down_to(intptr_t low) {
  intptr_t n = frame_address() - low - 4096;
  if (n <= 0) return;
  volatile char* p = static_cast<volatile char*>(alloca(size_t(n)));
  for (intptr_t i = n - 1; i >= 0; i -= 4096) p[i] = 0;
  p[0] = 0;
}

// The lowest address that the main thread's stack was mapped down to, once
// the depth a limit of the address space leaves it was reserved.
intptr_t reserved_low = 0;

// The main thread's stack grows on demand, and under a limit of the address
// space each page it grows by counts against that limit: its growth fails,
// with a SIGSEGV, once the heap has taken what is left, whatever the limit of
// the stack's own size says. There the stack may grow by an eighth of the
// address space left (at least as deep as it was already reserved to), and
// is mapped that deep at once so that the heap cannot take it later.
void limit_main_stack(intptr_t& low) {
  if (::getpid() != pid_t(::syscall(SYS_gettid))) return;  // a thread's stack is mapped whole
  intptr_t left = address_space_left();
  if (left < 0) return;
  intptr_t want = std::max(low, frame_address() - left / 8);
  if (reserved_low != 0 && reserved_low < want) want = std::max(low, reserved_low);
  if (reserved_low == 0 || want < reserved_low) {
    map_stack_down_to(want);
    reserved_low = want;
  }
  low = want;
}

}  // namespace

stack_guard::stack_guard(double share) {
  intptr_t low;
  size_t size;
  stack_bounds(low, size);
  limit_main_stack(low);
  intptr_t here = frame_address();
  // a margin for the frames of the error paths and the C library: 256 KB,
  // or an eighth of a small stack
  size = std::min(size, size_t(std::max(here - low, intptr_t{0})));
  intptr_t margin = intptr_t(std::min(size / 8, size_t{256} << 10));
  intptr_t room = here - (low + margin);
  if (room < 0) room = 0;
  limit_ = here - intptr_t(double(room) * share);
}

void stack_guard::too_deep() { throw Kivast::Failure{"nesting too deep"}; }

}  // namespace Support
