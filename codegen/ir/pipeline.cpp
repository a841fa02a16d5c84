// The optimising code generator's driver (see ../optimizer.hpp): the
// program's declarations, which functions are inlined, the passes of each
// function in order, and the string data of the whole program.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "../../support/overloaded.hpp"
#include "../../support/stack_guard.hpp"
#include "../compile.hpp"
#include "../mips.hpp"
#include "../optimizer.hpp"
#include "declarations.hpp"
#include "emit.hpp"
#include "ir.hpp"
#include "lower.hpp"
#include "passes.hpp"
#include "regalloc.hpp"

namespace Optimizer {

using namespace Kivast;
using Support::overloaded;

namespace {

// A function is inlined when its body has at most this many nodes
// (statements and expressions) and makes no call: small enough that a copy
// at each call costs less than the call.
constexpr int inline_limit = 40;
// Whether a function's body is small and makes no call (counting its nodes
// up to a limit), with the names it assigns. Its recursion is as deep as
// the limit.
class InlineSizer {
 public:
  explicit InlineSizer(int limit) : left_(limit) {}
  bool body(const instr_list& l, InlineInfo& out) {
    out_ = &out;
    return block(l);
  }

 private:
  int left_;
  InlineInfo* out_ = nullptr;
  bool block(const instr_list& l) {
    for (const instr* i : l)
      if (!i || !statement(*i)) return false;
    return true;
  }
  bool exprs(const expr_list& l) {
    for (const expr* e : l)
      if (!e || !expression(*e)) return false;
    return true;
  }
  void target(const expr& e) {
    if (const auto* x = std::get_if<Eident>(&e.edesc)) out_->assigned.push_back(x->id.name);
  }
  bool expression(const expr& e) {
    if (--left_ < 0) return false;
    return std::visit(overloaded{[](const Enil&) { return true; }, [](const Eint&) { return true; },
                                 [](const Ebool&) { return true; }, [](const Estring&) { return true; },
                                 [this](const Eunop& u) { return expression(*u.e); },
                                 [this](const Ebinop& b) { return expression(*b.e1) && expression(*b.e2); },
                                 [](const Eident&) { return true; }, [this](const Edot& d) { return expression(*d.e); },
                                 [](const Enew&) { return true; }, [](const Ecall&) { return false; },
                                 [this](const Eprint& p) { return exprs(p.args); }},
                      e.edesc);
  }
  bool statement(const instr& i) {
    if (--left_ < 0) return false;
    return std::visit(overloaded{[this](const Iassign& a) {
                                   for (const expr* t : a.lhs) target(*t);
                                   return exprs(a.lhs) && exprs(a.rhs);
                                 },
                                 [this](const Iincr& x) {
                                   target(*x.e);
                                   return expression(*x.e);
                                 },
                                 [this](const Idecr& x) {
                                   target(*x.e);
                                   return expression(*x.e);
                                 },
                                 [this](const Iif& x) { return expression(*x.cond) && block(x.then_) && block(x.else_); },
                                 [this](const Ifor& x) { return expression(*x.cond) && block(x.body); },
                                 [this](const Iblock& x) { return block(x.body); },
                                 [this](const Ivar& v) {
                                   for (const ident& id : v.ids) out_->assigned.push_back(id.name);
                                   return block(v.init);
                                 },
                                 [this](const Ireturn& r) { return exprs(r.values); },
                                 [this](const Iexpr& x) { return expression(*x.e); }},
                      i.idesc);
  }
};

// What the optimiser cannot take of a program's declarations raises
// Unsupported.
void check_declarations(const Declarations& d) {
  if (d.program.structs().any_repeated_field()) unsupported("a structure with two fields of one name");
  const size_t* m = d.program.function_decl("main");
  const func_decl* main = m ? &std::get<Dfunc>(d.decls[*m]).f : nullptr;
  if (!main || !main->params.empty() || !main->results.empty())
    unsupported("a program without a main function of no parameters and no results");
}

// The functions written out, in the program's order: of several of one
// name, the one the name denotes (the last).
std::vector<const func_decl*> emitted_functions(const Declarations& d) {
  const std::vector<size_t>& last_to_first = d.program.functions_last_to_first();
  std::vector<const func_decl*> out;
  for (size_t k = last_to_first.size(); k-- > 0;) out.push_back(&std::get<Dfunc>(d.decls[last_to_first[k]]).f);
  return out;
}

void choose_inlined(Declarations& d, const std::vector<const func_decl*>& emitted, const Support::stack_guard& guard) {
  for (const func_decl* fd : emitted) {
    InlineInfo info;
    if (fd->fname.name != "main" && !fd->body.empty() && InlineSizer(inline_limit).body(fd->body, info)) {
      info.names = std::make_unique<Resolve::function_info>();
      info.names->resolve(*fd, d.program, guard);
      d.inlined.emplace(fd, std::move(info));
    }
  }
}

// One function through the passes, appended to text.
void compile_function(const Declarations& d, Function& f, const func_decl& fd, Resolve::function_info& names,
                      const Support::stack_guard& guard, std::string& text, std::vector<char>& referenced,
                      uint64_t& far_labels) {
  names.resolve(fd, d.program, guard);
  lower_function(d, f, fd, names, guard);
  cleanup(f);
  move_loop_invariants(f);
  split_frame(f);
  Allocation alloc = allocate(f);
  check_frame_split(f, alloc);
  text.reserve(f.code.size() * 20 + 64);  // about 20 bytes of text an instruction
  emit_function(f, alloc, text, referenced);
  text = with_long_forms(f, alloc, std::move(text), far_labels);
}

// The .data section: the string constants the code names, each once,
// under the labels of every function naming it (and the hexadecimal digits
// when a pointer is printed), in the order first named. referenced[f][n]:
// whether function f's code names its string n. The texts are appended
// after .text.
std::string program_text(const std::vector<Function>& funcs, const std::vector<std::string>& texts,
                         const std::vector<std::vector<char>>& referenced) {
  std::unordered_map<std::string_view, size_t> ids;
  std::vector<std::pair<std::string_view, std::string>> strings;  // text, labels
  bool hex = false;
  auto add = [&](std::string_view text, const std::string& label) {
    auto [it, fresh] = ids.try_emplace(text, strings.size());
    if (fresh) strings.emplace_back(text, std::string());
    std::string& labels = strings[it->second].second;
    labels += label;
    labels += ":\n";
  };
  for (size_t i = 0; i < funcs.size(); i++) {
    const Function& f = funcs[i];
    hex = hex || f.hex_used;
    for (size_t k = 0; k < f.strings.size(); k++)
      if (referenced[i][k]) add(f.strings[k], data_label(f.index, k));
  }
  if (hex) add("0123456789abcdef", "_os.hex");
  size_t total = 0;  // the text's size, about
  for (const std::string& t : texts) total += t.size();
  for (const auto& st : strings) total += st.first.size() * 4 + st.second.size() + 16;
  std::string text;
  text.reserve(total + 4096);
  text += ".text\n";
  for (const std::string& t : texts) text += t;
  if (hex) text += hex_routine("_os.hex");
  text += ".data\n";
  for (const auto& [s, labels] : strings) {
    text += labels;
    text += data_line(s);
  }
  return text;
}

std::string optimise(const std::vector<decl>& decls) {
  Support::stack_guard guard;
  Resolve::program_info program(decls);
  Declarations d(decls, program);
  check_declarations(d);
  std::vector<const func_decl*> emitted = emitted_functions(d);
  choose_inlined(d, emitted, guard);
  Resolve::function_info names;  // of the function being compiled
  size_t n = emitted.size();
  std::vector<Function> funcs(n);
  std::vector<std::string> texts(n);
  std::vector<std::vector<char>> referenced(n);
  uint64_t far_labels = 0;  // the "__far_N" labels made
  for (size_t k = 0; k < n; k++) {
    Function& f = funcs[k];
    f.index = k;
    compile_function(d, f, *emitted[k], names, guard, texts[k], referenced[k], far_labels);
    f.code = {};  // only the strings are needed from here on
    f.call_records = {};
  }
  return program_text(funcs, texts, referenced);
}

}  // namespace

std::string tr_prog(const std::vector<Kivast::decl>& decls, Unhandled unhandled) {
  try {
    return optimise(decls);
  } catch (const Unsupported& u) {
    if (unhandled == Unhandled::fail) throw Failure{std::string("the optimiser does not handle ") + u.what};
  }
  return Mips::to_string(Compile::tr_prog(decls));
}

}  // namespace Optimizer
