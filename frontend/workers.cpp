/*
 * Picks a thread count from the input size and the usable CPUs, and runs one callback per index on
 * POSIX threads. Each thread records a failure in its own job; run() joins every started thread
 * before it rethrows the lowest-index exception, because the threads still use its locals.
 */
#include "workers.hpp"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace Workers {

unsigned processors() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) {
    int n = CPU_COUNT(&set);
    if (n > 0) return unsigned(n);
  }
  unsigned hw = std::thread::hardware_concurrency();
  return hw == 0 ? 1 : hw;
}

unsigned threads_for(size_t bytes) {
  if (const char* env = std::getenv("KIVC_THREADS")) {
    // Text that is not a number parses as 0 and falls through to the size rule; an accepted
    // setting may exceed the processor count.
    long n = std::strtol(env, nullptr, 10);
    if (n >= 1) return n > 64 ? 64u : unsigned(n);
  }
  // 1 MiB gives 4 threads if there are that many processors; below 512 KiB the answer is 1.
  constexpr size_t per_thread = size_t(256) << 10;
  if (bytes < 2 * per_thread) return 1;
  unsigned hw = processors();
  size_t n = bytes / per_thread;
  if (n > hw) n = hw;
  if (n > 8) n = 8;
  return unsigned(n);
}

// With 16 processors 4 becomes 6; the result is never below n.
unsigned widened(unsigned n) { return std::max(n, std::min(processors(), n + n / 2)); }

namespace {

struct job {
  const std::function<void(unsigned)>* task;
  unsigned index;
  std::exception_ptr error;
};

void* job_main(void* arg) {
  auto* j = static_cast<job*>(arg);
  try {
    (*j->task)(j->index);
  } catch (...) {
    // An exception leaving a thread's start function would end the process.
    j->error = std::current_exception();
  }
  return nullptr;
}

// Starts a thread for j with the largest of a few stack sizes it can get.
bool start(pthread_t& th, job& j) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  bool ok = false;
  for (size_t size : {task_stack, task_stack / 4, task_stack / 16}) {
    if (pthread_attr_setstacksize(&attr, size) != 0) continue;
    if (pthread_create(&th, &attr, job_main, &j) == 0) {
      ok = true;
      break;
    }
  }
  pthread_attr_destroy(&attr);
  return ok;
}

}  // namespace

void run(unsigned n, const std::function<void(unsigned)>& task) {
  if (n <= 1) {
    task(0);
    return;
  }
  // Sized once, since running threads hold pointers to the elements.
  std::vector<job> jobs(n);
  std::vector<pthread_t> threads(n);
  std::vector<bool> started(n, false);
  for (unsigned i = 0; i < n; i++) {
    jobs[i] = job{&task, i, nullptr};
    started[i] = start(threads[i], jobs[i]);
  }
  // A task whose thread could not be started runs here, after the others
  // have been started.
  for (unsigned i = 0; i < n; i++)
    if (!started[i]) job_main(&jobs[i]);
  for (unsigned i = 0; i < n; i++)
    if (started[i]) pthread_join(threads[i], nullptr);
  for (auto& j : jobs)
    if (j.error) std::rethrow_exception(j.error);
}

}  // namespace Workers
