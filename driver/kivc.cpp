// kivc: the command line, the order of the phases, the output file, and the
// translation of every error into one diagnostic and an exit code.
//
// Only this file prints errors. Every phase raises its own error type; they
// are all caught here, in one guarded region around the phases.

#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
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
#include "../codegen/ir/go_lower.hpp"
#include "../codegen/optimizer.hpp"
#include "../frontend/kivast.hpp"
#include "../frontend/kivlexer.hpp"
#include "../frontend/kivparser.hpp"
#include "../frontend/golexer.hpp"
#include "../frontend/goparser.hpp"
#include "../typing/gocheck.hpp"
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
bool no_fallback = false;
bool go_mode = false;

const option_row options[] = {
    {"--parse-only", &parse_only, "  stops after parsing"},
    {"--type-only", &type_only, "  stops after typing"},
    {"--unsafe-no-typecheck", &skip_typecheck, "  bypass typechecking (unsafe, for quick codegen)"},
    {"-O", &optimize, "  optimise the generated code"},
    {"--optimize", &optimize, "  optimise the generated code"},
    {"--no-fallback", &no_fallback, "  with -O, fail on what the optimiser does not handle (no default code instead)"},
    {"--go", &go_mode, "  read the file as Go (Go mode)"},
};

std::string file;

void print_usage(std::FILE* out) {
  std::fprintf(out, "%s\n", usage);
  for (const auto& row : options) std::fprintf(out, "  %s %s\n", row.name, row.help);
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
    for (const auto& row : options)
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
  if (go_mode && skip_typecheck) {
    std::fprintf(stderr, "%s: %s.\n", cmd, "--unsafe-no-typecheck is not available with --go: Go mode always checks");
    print_usage(stderr);
    return 2;
  }
  return std::nullopt;
}

// The location line: the end column counts from the start position's line.
void report_loc(const Kivast::position& s, const Kivast::position& e) {
  std::string line = Kivast::location_text(file, s, e.offset - s.line_start) + ":\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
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

// Creates the .s, 0666 under the umask, or writes over the one there, and
// writes the text with write(fd, err), which returns false with errno in err
// on a failure. A regular file is then cut where the text ends, so that it
// holds what was written, as a file truncated first would. A failure to
// write (a full disk, a pipe whose reader went away) is a system error.
//
// (Writing over an existing .s instead of truncating it first reuses its
// cached pages: at 1x of the benchmark, rewriting the 55 MB .s takes 20 ms
// instead of 67 ms, about 10% of the whole compile.)
template <class W>
void write_output(W write) {
  std::string out = output_name();
  int fd = ::open(out.c_str(), O_WRONLY | O_CREAT, 0666);
  if (fd < 0) throw sys_error{out + ": " + std::strerror(errno)};
  int err = 0;
  bool bad = !write(fd, err);
  struct stat info;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    off_t end = ::lseek(fd, 0, SEEK_CUR);
    if ((end < 0 || ::ftruncate(fd, end) != 0) && !bad) {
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

// The largest source accepted: positions are 32-bit offsets.
constexpr size_t max_source = size_t(INT32_MAX);

// One diagnostic for the error being handled; returns the exit code. A
// lexical or syntax error is reported at the lexeme `lex` holds, a type
// error through the line map of the source (null when there is none yet).
int report_current(const Kivlexer::lexer& lex, const Kivast::line_map* lines) {
  try {
    throw;
  } catch (const Kivlexer::Error& e) {
    report_loc(lex.start_p(), lex.end_p());
    report_msg("lexical error: " + e.msg);
    return 1;
  } catch (const Kivparser::Error&) {
    report_loc(lex.start_p(), lex.end_p());
    report_msg("syntax error");
    return 1;
  } catch (const Typechecker::Error& e) {
    Kivast::line_map none;
    const Kivast::line_map& l = lines ? *lines : none;
    report_loc(l.at(e.loc.loc_start), l.at(e.loc.loc_end));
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

// The Go-mode phases over the source, every error turned into its one
// diagnostic: a lexical or syntax error at its span, with Go's wording.
int compile_go(std::string_view source) {
  // the lines of the source, found only for a diagnostic
  auto report_at = [&](const Kivast::location& loc, const std::string& msg) {
    Kivast::line_map lines(source);
    report_loc(lines.at(loc.loc_start), lines.at(loc.loc_end));
    report_msg(msg);
    return 1;
  };
  try {
    Goast::file f = Goparser::parse_file(source);
    if (parse_only) return 0;
    std::unique_ptr<Gocheck::info> checked = Gocheck::check(f, source);
    if (type_only) return 0;
    std::string text = Optimizer::tr_go(f, *checked, optimize);
    write_output([&text](int fd, int& err) { return Mips::write_text(fd, text, err); });
    return 0;
  } catch (const Gocheck::Error& e) {
    return report_at(e.loc, "error: " + e.msg);
  } catch (const Golexer::Error& e) {
    return report_at(e.loc, "error: " + e.msg);
  } catch (const Goparser::Error& e) {
    return report_at(e.loc, e.msg.rfind("syntax error: ", 0) == 0 ? e.msg : "error: " + e.msg);
  } catch (...) {
    Kivlexer::lexer none{std::string_view()};
    return report_current(none, nullptr);
  }
}

// The guarded region: the phases over the source, in their fixed order,
// every error turned into its one diagnostic.
int compile(std::string_view source) {
  Kivlexer::lexer lex(source);
  std::shared_ptr<const Kivast::line_map> lines;
  try {
    Kivast::program p = Kivparser::prog(lex);
    lines = p.lines;
    if (parse_only) return 0;
    if (!skip_typecheck) Typechecker::prog(p);
    if (type_only) return 0;
    if (optimize) {
      std::string text = Optimizer::tr_prog(
          p.decls, no_fallback ? Optimizer::Unhandled::fail : Optimizer::Unhandled::fall_back);
      write_output([&text](int fd, int& err) { return Mips::write_text(fd, text, err); });
    } else {
      Mips::asm_program prog = Compile::tr_prog(std::move(p));
      write_output([&prog](int fd, int& err) { return Mips::write_program(fd, prog, err); });
    }
    return 0;
  } catch (...) {
    return report_current(lex, lines.get());
  }
}

// Whether parsing `prefix`, the start of a longer source, stops at a lexical
// or syntax error that the rest cannot change: one whose lexeme ends before
// the prefix does, so that every byte the lexer looked at was there. The
// whole source would stop at the same error.
bool early_error(std::string_view prefix) {
  if (go_mode) return false;  // Go mode reads the whole stream
  Kivlexer::lexer lex(prefix);
  try {
    Kivparser::prog(lex);
    return false;
  } catch (const Kivlexer::Error&) {
  } catch (const Kivparser::Error&) {
  } catch (...) {
    return false;
  }
  return size_t(lex.end_p().offset) < prefix.size();
}

// Reads the source into src: a regular file in one piece (refused when too
// large); anything else (a pipe, a device) in stretches, parsing what has
// come so far each time it has doubled, so that an endless or huge stream
// stops at its first error promptly and in bounded memory, as a lexer
// reading as it goes would. False with errno in err on a read error.
bool read_source(int fd, std::string& src, int& err) {
  struct stat info;
  bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (regular && size_t(info.st_size) > max_source) throw Kivast::Failure{"source too large"};
  size_t want = regular ? size_t(info.st_size) + 1 : size_t(64) << 10;
  size_t next_check = want;
  // a regular file's reads after the first (the one that finds its end)
  // take no new room
  if (regular) src.reserve(want + (size_t(64) << 10));
  for (;;) {
    size_t have = src.size();
    src.resize(have + want);
    ssize_t n = ::read(fd, src.data() + have, want);
    int read_errno = errno;
    src.resize(have + size_t(n > 0 ? n : 0));
    if (n < 0 && read_errno == EINTR) continue;
    if (n < 0) {
      err = read_errno;
      return false;
    }
    if (n == 0) return true;
    if (src.size() > max_source) throw Kivast::Failure{"source too large"};
    if (!regular && src.size() >= next_check) {
      if (early_error(src)) return true;  // the phases stop at the same error
      next_check = 2 * src.size();
    }
    want = regular ? size_t(64) << 10 : std::max(size_t(64) << 10, std::min(src.size(), max_source + 1 - src.size()));
  }
}

struct run_state {
  int fd;
  int code = 0;
};

// Reads the source and runs the phases on it.
void read_and_compile(run_state& st) {
  std::string source;
  int err = 0;
  bool ok;
  try {
    ok = read_source(st.fd, source, err);
  } catch (...) {
    Kivlexer::lexer none{std::string_view()};
    st.code = report_current(none, nullptr);
    return;
  }
  if (!ok) {
    report_msg("Anomaly: Sys_error(\"" + std::string(std::strerror(err)) + "\")");
    st.code = 2;
    return;
  }
  st.code = go_mode ? compile_go(source) : compile(source);
}

void* compile_thread(void* arg) {
  read_and_compile(*static_cast<run_state*>(arg));
  return nullptr;
}

// The stack to reserve for the phases, which recurse as deep as the source
// nests: 16 GB of address space (touched only as deep as the input needs),
// or, under a limit of the address space, an eighth of what it leaves, so
// that the compile keeps the rest for its data.
size_t phase_stack_size() {
  constexpr size_t most = size_t(16) << 30;
  struct rlimit lim;
  if (::getrlimit(RLIMIT_AS, &lim) != 0 || lim.rlim_cur == RLIM_INFINITY) return most;
  size_t used = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    unsigned long pages = 0;
    if (std::fscanf(f, "%lu", &pages) == 1) used = size_t(pages) * size_t(::sysconf(_SC_PAGESIZE));
    std::fclose(f);
  }
  size_t limit = size_t(lim.rlim_cur);
  return limit > used ? std::min(most, (limit - used) / 8) : 0;
}

// Runs the phases on one thread with a large reserved stack; on the main
// thread (whose stack the depth guards then measure) when it cannot be had.
int run_with_big_stack(run_state& st) {
  size_t size = phase_stack_size();
  pthread_attr_t attr;
  if (size >= (size_t(16) << 20) && pthread_attr_init(&attr) == 0) {
    pthread_t th;
    bool started = pthread_attr_setstacksize(&attr, size) == 0 &&
                   pthread_create(&th, &attr, compile_thread, &st) == 0;
    pthread_attr_destroy(&attr);
    if (started) {
      pthread_join(th, nullptr);
      return st.code;
    }
  }
  read_and_compile(st);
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
  // a reader that went away makes a write fail (EPIPE), not end the process
  std::signal(SIGPIPE, SIG_IGN);
  // one heap for the phases' thread too: a heap of its own would reserve
  // 64 MB of address space, which a limit of the address space may lack
  mallopt(M_ARENA_MAX, 1);
  run_state st{::fileno(in)};
  int code = run_with_big_stack(st);
  std::fclose(in);
  std::fflush(stdout);
  std::fflush(stderr);
  return code;
}
