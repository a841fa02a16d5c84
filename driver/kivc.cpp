// kivc: the command line, the order of the phases, the output file, and the
// translation of every error into one diagnostic and an exit code.
//
// Only this file prints errors. Every phase raises its own error type; they
// are all caught here, in one guarded region around the phases.

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "../codegen/compile.hpp"
#include "../codegen/mips.hpp"
#include "../codegen/optimizer.hpp"
#include "../frontend/blocks.hpp"
#include "../frontend/kivast.hpp"
#include "../frontend/kivlexer.hpp"
#include "../frontend/kivparser.hpp"
#include "../frontend/workers.hpp"
#include "../typing/typechecker.hpp"

namespace {

const char* const usage = "usage: kivc [options] file.go";

struct option_row {
  const char* name;
  bool* flag;
  const char* help;
};

bool parse_only = false;
bool type_only = false;
bool skip_typecheck = false;
bool optimize = false;

const option_row spec[] = {
    {"--parse-only", &parse_only, "  stops after parsing"},
    {"--type-only", &type_only, "  stops after typing"},
    {"--unsafe-no-typecheck", &skip_typecheck, "  bypass typechecking (unsafe, for quick codegen)"},
    {"-O", &optimize, "  optimise the generated code"},
    {"--optimize", &optimize, "  optimise the generated code"},
};

std::string file;

void print_usage(std::FILE* out) {
  std::fprintf(out, "%s\n", usage);
  for (const auto& row : spec) std::fprintf(out, "  %s %s\n", row.name, row.help);
  std::fputs("  -help  Display this list of options\n", out);
  std::fputs("  --help  Display this list of options\n", out);
}

bool ends_with_go(const std::string& s) { return s.size() >= 3 && s.compare(s.size() - 3, 3, ".go") == 0; }

// Reads the command line; returns an exit code when the run ends here.
std::optional<int> read_command_line(int argc, char** argv) {
  const char* cmd = argc > 0 ? argv[0] : "kivc";
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    bool matched = false;
    for (const auto& row : spec)
      if (arg == row.name) {
        *row.flag = true;
        matched = true;
      }
    if (matched) continue;
    if (arg == "-help" || arg == "--help") {
      print_usage(stdout);
      return 0;
    }
    if (!arg.empty() && arg[0] == '-') {
      std::fprintf(stderr, "%s: unknown option '%s'.\n", cmd, arg.c_str());
      print_usage(stderr);
      return 2;
    }
    if (!ends_with_go(arg)) {
      std::fprintf(stderr, "%s: %s.\n", cmd, "no .go extension");
      print_usage(stderr);
      return 2;
    }
    file = arg;
  }
  if (file.empty()) {
    print_usage(stderr);
    return 1;
  }
  return std::nullopt;
}

// The location line: the end column counts from the start position's line.
void report_loc(const Kivast::position& s, const Kivast::position& e) {
  std::fprintf(stderr, "File \"%s\", line %lld, characters %lld-%lld:\n", file.c_str(), (long long)s.line,
               (long long)(s.offset - s.line_start), (long long)(e.offset - s.line_start));
}

// A message, its newline, and the empty line that ends every diagnostic.
// Written byte for byte: the byte named by "unknown character : " may be NUL.
void report_msg(const std::string& m) {
  std::fwrite(m.data(), 1, m.size(), stderr);
  std::fputs("\n\n", stderr);
}

struct sys_error {
  std::string msg;
};

std::string output_name() { return file.substr(0, file.size() - 3) + ".s"; }

// Writes the program straight to the descriptor, in large writes.
// An existing regular .s is written over in place and then cut to the new
// length, rather than truncated first: on a large file, freeing every page
// and then allocating it again costs more than the whole write. The result is
// the same file (same inode, same mode) with exactly the new text. Anything
// else (a device, a pipe) is written as it is, as a truncating open leaves it.
void write_output(const Mips::asm_program& prog) {
  std::string out = output_name();
  // A regular file (or a new one) is opened for reading too, so that the
  // printer may map it, write-only when that is all it allows; anything
  // else write-only, so that a pipe waits for its reader as it would.
  struct stat before;
  bool other = ::stat(out.c_str(), &before) == 0 && !S_ISREG(before.st_mode);
  int fd = other ? -1 : ::open(out.c_str(), O_RDWR | O_CREAT, 0666);
  if (other || (fd < 0 && errno == EACCES)) fd = ::open(out.c_str(), O_WRONLY | O_CREAT, 0666);
  if (fd < 0) throw sys_error{out + ": " + std::strerror(errno)};
  struct stat info;
  bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  int err = 0;
  bool bad = !Mips::write_program(fd, prog, err);
  if (!bad && regular) {
    off_t end = ::lseek(fd, 0, SEEK_CUR);
    if (end < 0 || (end < info.st_size && ::ftruncate(fd, end) != 0)) {
      bad = true;
      err = errno;
    }
  }
  if (::close(fd) != 0 && !bad) {
    bad = true;
    err = errno;
  }
  if (bad) throw sys_error{out + ": " + std::strerror(err)};
}

// The bytes of the input, in one block (mapped in huge pages when large):
// read straight into it, never zero-filled first.
class source_text {
 public:
  source_text() = default;
  source_text(const source_text&) = delete;
  source_text& operator=(const source_text&) = delete;
  ~source_text() { Blocks::give(data_, cap_); }
  std::string_view view() const { return {data_, size_}; }
  // Reads fd to its end; false (and errno in err) on a read error or when
  // the memory cannot be had.
  bool read_all(int fd, int& err);

 private:
  bool read_stretches(int fd, size_t n, int& err);
  void grow(size_t cap);
  char* data_ = nullptr;
  size_t size_ = 0;
  size_t cap_ = 0;
};

void source_text::grow(size_t cap) {
  char* bigger = static_cast<char*>(Blocks::take(cap));
  if (size_) std::memcpy(bigger, data_, size_);
  Blocks::give(data_, cap_);
  data_ = bigger;
  cap_ = cap;
}

// Reads the first `n` bytes of fd into the block on a few threads at once,
// each its own stretch (copying from the page cache and first touching
// the block's pages are the whole cost); false when the file gave fewer.
bool source_text::read_stretches(int fd, size_t n, int& err) {
  unsigned k = std::min(4u, Workers::processors());
  std::atomic<bool> whole{true};
  std::atomic<int> failure{0};
  Workers::run(k, [&](unsigned i) {
    size_t at = n * i / k, end = n * (i + 1) / k;
    while (at < end) {
      ssize_t got = ::pread(fd, data_ + at, end - at, off_t(at));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) failure.store(errno);
      if (got <= 0) {
        whole.store(false);
        return;
      }
      at += size_t(got);
    }
  });
  err = failure.load();
  return whole.load();
}

// A regular file is read in one piece, a large one in stretches on a few
// threads (one byte of room more shows that it has not grown meanwhile);
// anything else in blocks that double.
bool source_text::read_all(int fd, int& err) try {
  struct stat info;
  bool sized = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
  grow(sized ? size_t(info.st_size) + 1 : size_t(64) << 10);
  if (sized && size_t(info.st_size) >= (size_t(1) << 20)) {
    if (read_stretches(fd, size_t(info.st_size), err)) {
      size_ = size_t(info.st_size);
    } else if (err != 0) {
      return false;
    }
    // else the file is shorter than it was: read from the start as it is
    if (::lseek(fd, off_t(size_), SEEK_SET) < 0) {
      err = errno;
      return false;
    }
  }
  for (;;) {
    if (size_ == cap_) grow(2 * cap_);
    ssize_t n = ::read(fd, data_ + size_, cap_ - size_);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    size_ += size_t(n);
  }
} catch (const std::bad_alloc&) {
  err = ENOMEM;
  return false;
}

struct run_state {
  source_text source;
  int code = 0;
};

// The stack of the thread the phases run on (0: the process's main thread).
size_t phase_stack = 0;

// The translation of a large program, made on a thread of its own while
// the checker runs. The code generator only reads the tree, and prints and
// changes nothing the checker sees; its result, or its failure, is taken
// only once the check has passed, so the outcome is that of the phases one
// after the other. Its thread has the stack of the phases' thread, so that
// its nesting limits are the same.
class early_translation {
 public:
  early_translation(const std::vector<Kivast::decl>& decls, unsigned threads) : decls_(decls), threads_(threads) {
    pthread_attr_t attr;
    if (phase_stack == 0 || pthread_attr_init(&attr) != 0) return;
    started_ = pthread_attr_setstacksize(&attr, phase_stack) == 0 &&
               pthread_create(&thread_, &attr, &early_translation::run, this) == 0;
    pthread_attr_destroy(&attr);
  }
  early_translation(const early_translation&) = delete;
  early_translation& operator=(const early_translation&) = delete;
  ~early_translation() { wait(); }

  // The program, translated here if the thread could not be started;
  // raises the translation's failure.
  Mips::asm_program take() {
    if (!started_) return Compile::tr_prog(decls_, threads_);
    wait();
    if (error_) std::rethrow_exception(error_);
    return std::move(*result_);
  }

 private:
  static void* run(void* self) {
    auto* t = static_cast<early_translation*>(self);
    try {
      t->result_.emplace(Compile::tr_prog(t->decls_, t->threads_));
    } catch (...) {
      t->error_ = std::current_exception();
    }
    return nullptr;
  }
  void wait() {
    if (started_ && !joined_) pthread_join(thread_, nullptr);
    joined_ = true;
  }
  const std::vector<Kivast::decl>& decls_;
  unsigned threads_;
  pthread_t thread_{};
  bool started_ = false;
  bool joined_ = false;
  std::optional<Mips::asm_program> result_;
  std::exception_ptr error_;
};

// Checks and translates p: the translation of a program large enough for
// worker threads is made during the check. The translation, about three
// times the work of the check, takes half as many threads again as the
// check does, as far as there are processors for them.
Mips::asm_program check_and_translate(const Kivast::program& p, size_t source_bytes) {
  unsigned n = Workers::threads_for(source_bytes);
  if (n <= 1) {
    Typechecker::prog(p);
    return Compile::tr_prog(p.decls);
  }
  early_translation translation(p.decls, Workers::widened(n));
  Typechecker::prog(p);
  return translation.take();
}

// The phases, in their fixed order, inside the guarded region.
int compile(source_text& source) {
  Kivlexer::lexer lex(source.view());
  std::shared_ptr<const Kivast::line_map> lines;  // of the source, once parsed
  try {
    Kivast::program p = Kivparser::prog(lex);
    lines = p.lines;
    if (parse_only) return 0;
    if (type_only) {
      if (!skip_typecheck) Typechecker::prog(p);
      return 0;
    }
    if (optimize) {  // the optimising generator's text, written like the default output
      if (!skip_typecheck) Typechecker::prog(p);
      std::string text = Optimizer::tr_prog(p.decls);
      std::string out = output_name();
      int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
      if (fd < 0) throw sys_error{out + ": " + std::strerror(errno)};
      for (size_t at = 0; at < text.size();) {
        ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
          int err = errno;
          ::close(fd);
          throw sys_error{out + ": " + std::strerror(err)};
        }
        at += size_t(n);
      }
      if (::close(fd) != 0) throw sys_error{out + ": " + std::strerror(errno)};
      std::fflush(stdout);
      std::fflush(stderr);
      std::_Exit(0);
    }
    Mips::asm_program asm_prog =
        skip_typecheck ? Compile::tr_prog(p.decls) : check_and_translate(p, source.view().size());
    write_output(asm_prog);
    // Done: the process ends here, without taking the tree and the code
    // apart node by node (the system reclaims the memory at once).
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
  } catch (const Kivlexer::Error& e) {
    report_loc(lex.start_p(), lex.end_p());
    report_msg("lexical error: " + e.msg);
    return 1;
  } catch (const Kivparser::Error&) {
    report_loc(lex.start_p(), lex.end_p());
    report_msg("syntax error");
    return 1;
  } catch (const Typechecker::Error& e) {
    report_loc(lines->at(e.loc.loc_start), lines->at(e.loc.loc_end));
    report_msg("error: " + e.msg);
    return 1;
  } catch (const Kivast::Failure& e) {
    report_msg("Anomaly: Failure(\"" + e.msg + "\")");
    return 2;
  } catch (const sys_error& e) {
    report_msg("Anomaly: Sys_error(\"" + e.msg + "\")");
    return 2;
  } catch (const std::bad_alloc&) {
    report_msg("Anomaly: Out_of_memory");
    return 2;
  } catch (const std::exception& e) {
    report_msg(std::string("Anomaly: ") + e.what());
    return 2;
  } catch (...) {
    report_msg("Anomaly: unknown exception");
    return 2;
  }
}

void* compile_thread(void* arg) {
  auto* st = static_cast<run_state*>(arg);
  st->code = compile(st->source);
  return nullptr;
}

// The phases recurse on the tree, whose depth follows the input's nesting, so
// they run on a thread with a very large stack (reserved, touched only as
// deep as the input needs).
int run_with_big_stack(run_state& st) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) == 0) {
    for (size_t gib : {16, 4, 1}) {
      if (pthread_attr_setstacksize(&attr, gib << 30) != 0) continue;
      pthread_t th;
      phase_stack = gib << 30;
      if (pthread_create(&th, &attr, compile_thread, &st) == 0) {
        pthread_join(th, nullptr);
        pthread_attr_destroy(&attr);
        return st.code;
      }
    }
    pthread_attr_destroy(&attr);
  }
  phase_stack = 0;
  compile_thread(&st);
  return st.code;
}

}  // namespace

int main(int argc, char** argv) {
  if (auto code = read_command_line(argc, argv)) {
    std::fflush(stdout);
    std::fflush(stderr);
    return *code;
  }
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) {
    std::fprintf(stderr, "Fatal error: exception Sys_error(\"%s: %s\")\n", file.c_str(), std::strerror(errno));
    return 2;
  }
  run_state st;
  int err = 0;
  bool ok = st.source.read_all(::fileno(in), err);
  std::fclose(in);
  int code;
  if (!ok) {
    report_msg("Anomaly: Sys_error(\"" + std::string(std::strerror(err)) + "\")");
    code = 2;
  } else {
    code = run_with_big_stack(st);
  }
  std::fflush(stdout);
  std::fflush(stderr);
  return code;
}
