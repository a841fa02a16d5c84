// The runtime of the C versions of the benchmark programs: three functions
// that bench/runtime.py writes in assembly, on SPIM's system calls.
void print_int(int n);
void print_str(const char *s);
void *alloc(int bytes);  // zeroed memory that is never freed (sbrk)
