// libFuzzer target: the whole pipeline, in process, on arbitrary bytes.
//
// Each input is lexed and parsed; a tree that parses is compiled twice, once
// straight from the parser (as --unsafe-no-typecheck does) and once after the
// type checker accepted it, and each assembly program is printed to memory.
// Each tree also goes through the optimising generator (-O), whose text must
// have the same frame.
//
// Every input then goes through Go mode's pipeline too (kivc --go): parsed
// by the Go parser, checked, and a file the checker accepts lowered twice,
// without and with the loop optimisations (--go and --go -O). Go mode's
// expected outcomes are its lexical, syntax and type errors (a construct not
// lowered yet is a type error at it) and the parser's "nesting too deep";
// its text must have the assembly's frame too.
// The phases' own errors are expected outcomes. Anything else aborts, so that
// libFuzzer keeps the input: another exception type, an internal failure
// other than the type checker's two, or any failure of the code generator or
// the printer.
//
// Like the driver, the pipeline runs on a thread with a large stack, since
// the phases recurse as deep as the input nests. The type checker's warnings
// are silenced by pointing the stdio stream stderr at /dev/null; file
// descriptor 2 stays open for libFuzzer's and the sanitizers' reports and for
// this harness's own.

#include <pthread.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "codegen/compile.hpp"
#include "codegen/ir/go_lower.hpp"
#include "codegen/mips.hpp"
#include "codegen/optimizer.hpp"
#include "frontend/kivast.hpp"
#include "frontend/kivlexer.hpp"
#include "frontend/golexer.hpp"
#include "frontend/goparser.hpp"
#include "frontend/kivparser.hpp"
#include "typing/gocheck.hpp"
#include "typing/typechecker.hpp"

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail) {
  dprintf(2, "fuzz_pipeline: %s: %s\n", what, detail.c_str());
  std::abort();
}

// Prints the program to a memory stream and checks the text's frame.
void print_to_memory(const Mips::asm_program& prog) {
  char* buf = nullptr;
  size_t len = 0;
  std::FILE* f = open_memstream(&buf, &len);
  if (!f) return;  // no memory for the stream: nothing to check
  Mips::print_program(f, prog);
  std::fclose(f);
  std::string_view text(buf, len);
  if (text.substr(0, 6) != ".text\n" || text.find("\n.data\n") == std::string_view::npos)
    fail("printer", "output lacks .text or .data");
  std::free(buf);
}

void check_frame(std::string_view text) {
  if (text.substr(0, 6) != ".text\n" || text.find("\n.data\n") == std::string_view::npos)
    fail("optimiser", "output lacks .text or .data");
}

void optimise(const std::vector<Kivast::decl>& decls, const char* path) {
  try {
    check_frame(Optimizer::tr_prog(decls));
  } catch (const Kivast::Failure& e) {
    if (e.msg != "nesting too deep") fail(path, "optimiser failure: " + e.msg);
  }
}

// Both code generators; the plain one takes the tree, as in the driver,
// when `p` is given.
void compile_and_print(const std::vector<Kivast::decl>& decls, const char* path, Kivast::program* p = nullptr) {
  optimise(decls, path);
  try {
    print_to_memory(p ? Compile::tr_prog(std::move(*p)) : Compile::tr_prog(decls));
  } catch (const Kivast::Failure& e) {
    fail(path, "code generator failure: " + e.msg);
  }
}

bool expected_failure(const std::string& msg) {
  return msg == "case not implemented in check" || msg == "multiple return types not supported";
}

void pipeline(std::string_view src) {
  Kivlexer::lexer lex(src);
  Kivast::program p;
  try {
    p = Kivparser::prog(lex);
  } catch (const Kivlexer::Error&) {
    return;
  } catch (const Kivparser::Error&) {
    return;
  }
  compile_and_print(p.decls, "unchecked");
  try {
    const std::vector<Kivast::decl>& decls = Typechecker::prog(p);
    compile_and_print(decls, "checked", &p);
  } catch (const Typechecker::Error&) {
  } catch (const Kivast::Failure& e) {
    if (!expected_failure(e.msg)) fail("type checker", "unexpected failure: " + e.msg);
  }
}

void go_pipeline(std::string_view src) {
  try {
    Goast::file f = Goparser::parse_file(src);
    std::unique_ptr<Gocheck::info> checked = Gocheck::check(f, src);
    for (bool optimize : {false, true}) {
      std::string text = Optimizer::tr_go(f, *checked, optimize);
      if (text.substr(0, 6) != ".text\n" || text.find("\n.data\n") == std::string::npos)
        fail(optimize ? "go -O" : "go", "output lacks .text or .data");
    }
  } catch (const Golexer::Error&) {
  } catch (const Goparser::Error&) {
  } catch (const Gocheck::Error&) {
  } catch (const Kivast::Failure& e) {
    if (e.msg != "nesting too deep") fail("go", "unexpected failure: " + e.msg);
  }
}

struct job {
  std::string_view src;
};

void* run_job(void* arg) {
  try {
    pipeline(static_cast<job*>(arg)->src);
    go_pipeline(static_cast<job*>(arg)->src);
  } catch (const std::exception& e) {
    fail("uncaught exception", e.what());
  }
  return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::FILE* null = std::fopen("/dev/null", "w")) stderr = null;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  job j{std::string_view(reinterpret_cast<const char*>(data), size)};
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) {
    run_job(&j);
    return 0;
  }
  pthread_t th;
  if (pthread_attr_setstacksize(&attr, size_t(1) << 30) == 0 && pthread_create(&th, &attr, run_job, &j) == 0)
    pthread_join(th, nullptr);
  else
    run_job(&j);
  pthread_attr_destroy(&attr);
  return 0;
}
