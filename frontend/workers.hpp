// Worker threads for the phases that split a large program into parts:
// how many to use, and running one task per thread.
//
// A task runs on a thread of its own with a large reserved stack, since the
// phases recurse on the tree. The results never depend on the number of
// threads: a phase that splits its work combines the parts in program order.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>

namespace Workers {

// The processors this process may run on (its affinity mask, which taskset
// and container CPU sets narrow), else those the system has.
unsigned processors();

// The number of threads for a phase over `bytes` of source: 1 for small
// inputs; for large ones one per 256 KB, up to the processors the process
// may run on (its affinity mask) and at most 8. The environment variable
// KIVC_THREADS=N (1 to 64) sets the number for every input, whatever its size
// (the tests use it to run the parallel paths on small programs).
unsigned threads_for(size_t bytes);

// n threads and half as many again, as far as the processors go (never
// fewer than n): for a phase with more work than its share of the machine
// (the parse, which runs alone; the translation beside the lighter check).
unsigned widened(unsigned n);

// Runs task(0) ... task(n-1), each on its own thread, and waits for all of
// them. An exception a task lets escape is kept; once all have ended, the one
// of the lowest-numbered task is raised again. With n == 1 the task runs on
// the calling thread.
void run(unsigned n, const std::function<void(unsigned)>& task);

// The bytes of stack a task's thread reserves (the parser's nesting guard
// allows half of the current thread's stack).
inline constexpr size_t task_stack = size_t(1) << 30;

}  // namespace Workers
