/*
 * Translates a program's declarations into MIPS text, or hands the program to the default
 * generator when it meets something it does not handle. Each function goes through a fixed chain
 * in optimise: Lower builds a linear list of instructions over virtual registers, cleanup, licm
 * and split_entry rewrite it, allocate gives out registers and stack slots, check_split keeps or
 * drops the late frame, and Emitter prints the text. The steps share one Func, whose tables of
 * calls, strings and constants the instructions name by index. split_entry adds registers, so it
 * must run before allocate. String constants are merged at the end and written once each.
 */
#include "optimizer.hpp"

#include <algorithm>
#include <charconv>
#include <type_traits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "../support/overloaded.hpp"
#include "compile.hpp"
#include "long_form.hpp"
#include "layout.hpp"
#include "mips.hpp"

namespace Optimizer {

using namespace Kivast;

namespace {

// Anything the optimiser cannot type or handle: the program is given the
// default generator's text instead.
struct Unsupported {};
// Leaves by exception because the callers sit deep in a recursive walk and have no partial result
// worth keeping; tr_prog catches it and starts again with the other generator. Being noreturn, it
// lets a lookup such as struct_of dereference its iterator straight after the check.
[[noreturn]] void unsupported() { throw Unsupported{}; }

using Support::overloaded;

// ---------------------------------------------------------------------------
// Static types and the storage layout: the default generator's (see
// layout.hpp).

using K = Layout::kind;
using Ty = Layout::sty;
using Layout::field_offset;
using Layout::of_typ;
using Layout::struct_size;

const Ty t_int{K::int_, {}}, t_bool{K::bool_, {}}, t_string{K::string_, {}};

// ---------------------------------------------------------------------------
// The program's declarations and its string constants.

// The names a body assigns (targets of =, ++, --).
struct Inlinable {
  // Sizer fills this list and also puts in the names that a var statement declares, so it can hold
  // locals and repeats. inline_call only asks whether a parameter's name is in it: a false hit
  // costs one copy, while a missing name would let the inlined body write to the caller's
  // variable.
  std::vector<std::string_view> assigned;
};

struct Program {
  // The keys are views of names inside the declarations, so the declarations must outlive this
  // object. A later declaration of a name replaces the earlier one.
  std::unordered_map<std::string_view, const struct_decl*> structs;
  std::unordered_map<std::string_view, const func_decl*> funs;
  // the small functions that make no call, inlined at their calls
  std::unordered_map<const func_decl*, Inlinable> inlinable;
  const struct_decl& struct_of(std::string_view s) const {
    auto it = structs.find(s);
    if (it == structs.end()) unsupported();
    return *it->second;
  }
  // The index of field f of structure s (the last of that name).
  std::pair<size_t, Ty> field(const Ty& t, std::string_view f) const {
    if (t.k != K::ptr) unsupported();
    const auto& fs = struct_of(t.sname).fields;
    // k-- > 0 tests before it decrements, so the body sees the last index first and a structure
    // without fields falls straight through to unsupported().
    for (size_t k = fs.size(); k-- > 0;)
      if (fs[k].first.name == f) return {k, of_typ(fs[k].second)};
    unsupported();
  }
  const func_decl& fun(std::string_view f) const {
    auto it = funs.find(f);
    if (it == funs.end()) unsupported();
    return *it->second;
  }
};

// ---------------------------------------------------------------------------
// The IR: a linear list of instructions over virtual registers.

enum Op : uint8_t {
  ARG,    // d = parameter imm
  LI,     // d = imm
  LA,     // d = address of string x
  MOV,    // d = a
  ADD,    // d = a + b (trapping)
  ADDI,   // d = a + imm (trapping)
  SUB,    // d = a - b (trapping)
  MUL,    // d = a * b (32 bits)
  SLL,    // d = a << imm
  DIV,    // d = a / b
  MOD,    // d = a % b
  SLT,    // d = a < b
  SLTI,   // d = a < imm
  SLTU,   // d = a <u b
  SLTIU,  // d = a <u imm
  XOR,    // d = a ^ b
  XORI,   // d = a ^ imm
  AND,    // d = a & b
  ANDI,   // d = a & imm (imm < 65536)
  OR,     // d = a | b
  LW,     // d = [a + imm]
  SW,     // [a + imm] = b
  NEW,    // d = new block of imm bytes; the offsets in list x get ""
  CALL,   // call x
  RET,    // return with the values of call record x
  PINT,   // print int a
  PSTR,   // print string at a
  PSTRL,  // print string constant x
  PBOOL,  // print bool a
  PHEX,   // print "0x" and a in hexadecimal
  BR,     // if a cc b goto label x (b == ZERO: against zero)
  JMP,    // goto label x
  LABEL,  // label x
  NOP,
  PROLOGUE,  // the frame is made here (the code before it needs none)
};

enum CC : uint8_t { EQ, NE, LT, GE, LE, GT };
// Gives the opposite condition, not the mirrored one: LT becomes GE, as in !(a < 0). Exchanging
// the operands is a different change (LT becomes GT), which compare makes by itself.
CC invert(CC c) {
  switch (c) {
    case EQ: return NE;
    case NE: return EQ;
    case LT: return GE;
    case GE: return LT;
    case LE: return GT;
    case GT: return LE;
  }
  return EQ;
}

// Kept apart from -1, which means no operand. Both are negative, so each_use and the allocator
// pass over them, yet the emitter prints $zero for this one.
constexpr int ZERO = -2;  // the register $zero as an operand

// One flat record serves for all operations, and op decides which fields count. x is an index into
// whatever table the operation needs: a label, a string, a call record or an offset list. An
// instruction can thus be copied or moved without touching those tables.
struct Ins {
  Op op;
  uint8_t cc = 0;
  int d = -1, a = -1, b = -1;
  int64_t imm = 0;
  int x = -1;
};

// A value: a virtual register, or a constant.
struct Val {
  // With c set, the value is k and r is not used. Otherwise r may be a variable's own register and
  // not a copy of it, so a later write to that variable changes this value too; assign and
  // protect_bases make copies where that matters.
  int r = -1;
  bool c = false;
  int64_t k = 0;
  Ty t;
};

// For a CALL, res lists the registers that receive the results; a RET leaves res empty. These
// registers are not in the Ins itself, so a pass that follows uses and definitions must go through
// each_use and each_def, or it would miss them.
struct CallRec {
  std::string label;
  std::vector<Val> args;  // the arguments (or the returned values)
  std::vector<int> res;
};

struct Func {
  size_t index = 0;  // in the program's text
  std::string label;
  // the string constants it uses, numbered in the function (labelled
  // "_os.<function>.<number>")
  std::vector<std::string> strings;
  std::unordered_map<std::string, int> string_ids;
  bool hex_used = false;
  // Returns the number of s in this function, adding it on first sight. Lowering also calls it
  // just to register a text that the emitter will later look up by value, because string_id uses
  // at(), which throws when the text is absent.
  int str(std::string_view s) {
    auto [it, fresh] = string_ids.try_emplace(std::string(s), int(strings.size()));
    if (fresh) strings.emplace_back(s);
    return it->second;
  }
  std::vector<Ins> code;
  // The next free virtual register number. The passes size their tables by it and split_entry
  // raises it, so a table made earlier does not cover the registers added since.
  int nv = 0;
  std::vector<CallRec> calls;
  std::vector<std::vector<int64_t>> lists;
  int nlabels = 0;
  // the registers holding a constant, loaded once at the start (when they
  // get no register of their own, each use loads the constant instead)
  std::vector<std::pair<int, int64_t>> konsts;
};

bool fits16(int64_t k) { return k >= -32768 && k <= 32767; }
bool fitsu16(int64_t k) { return k >= 0 && k <= 65535; }
// Keeps the low 32 bits and reads them as signed: 50000 * 50000 = 2500000000 becomes -1794967296,
// and 65536 * 65536 becomes 0.
int64_t wrap32(int64_t v) { return int64_t(int32_t(uint32_t(uint64_t(v)))); }
bool in32(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// The tree is walked by recursion. Past this many nested levels the program goes to the default
// generator instead of taking still more native stack here.
constexpr int max_depth = 20000;

// ---------------------------------------------------------------------------
// Lowering of one function.

class Lower {
 public:
  Lower(Program& p, Func& f) : P(p), F(f) {}

  // Emits one ARG per parameter, then the body. Which constants need registers is known only after
  // the body is lowered, so their loads are inserted afterwards, right behind the ARG block: at
  // index 2 for two parameters. There they run before the body on whatever path it takes.
  void function(const func_decl& fd) {
    F.label = Compile::fun_label(fd.fname.name);
    for (const typ& t : fd.results) results.push_back(of_typ(t));
    for (size_t k = 0; k < fd.params.size(); k++) {
      int v = newv();
      emit(Ins{ARG, 0, v, -1, -1, int64_t(k)});
      bind(fd.params[k].first.name, Var{v, of_typ(fd.params[k].second)});
    }
    seq(fd.body);
    // Without a closing RET, control could run off the end of the body into the next function's
    // text. The code's last instruction is what counts here, so a body ending in a label gets one
    // as well, with zeros for its results.
    if (F.code.empty() || F.code.back().op != RET) {
      std::vector<Val> zeros(results.size(), Val{-1, true, 0, {}});
      ret(std::move(zeros));
    }
    // the constants' loads after the parameters
    std::vector<Ins> loads;
    for (const auto& [r, k] : F.konsts) loads.push_back(Ins{LI, 0, r, -1, -1, k, -1});
    F.code.insert(F.code.begin() + int64_t(fd.params.size()), loads.begin(), loads.end());
  }

 private:
  // Holds either a register or a constant, and in the second case r is -1 and there is nothing to
  // write to. inline_call therefore binds a constant only to a parameter that the body does not
  // assign.
  struct Var {
    int r;
    Ty t;
    bool c = false;  // a constant (a parameter of an inlined call, never assigned)
    int64_t k = 0;
  };
  struct Depth {
    explicit Depth(int& d) : d_(d) {
      // When this throws, the destructor does not run and the count stays one too high. That does
      // no harm, because the exception also ends the use of this Lower.
      if (++d_ > max_depth) unsupported();
    }
    ~Depth() { d_--; }
    int& d_;
  };

  Program& P;
  Func& F;
  std::vector<Ty> results;
  // Each name has a stack of bindings with the innermost last, so shadowing is a push. undo lists
  // the names in the order they were bound, and unwind pops back to the mark a block took when it
  // began.
  std::unordered_map<std::string_view, std::vector<Var>> scope;
  std::vector<std::string_view> undo;
  // Keyed by the address of the tree node. An inlined body is lowered anew at each of its calls,
  // so hoist overwrites the entry of a node each time, and gen must follow the hoist of the same
  // pass or it would find an old register.
  std::unordered_map<const expr*, std::vector<Val>> hoisted;
  int depth = 0;
  // Joined constant text that waits to become one PSTRL. It has to be flushed before another kind
  // of print, a branch or a label, or it would come out too late or on one path only.
  std::string pending;  // constant text to print

  int newv() { return F.nv++; }
  int newl() { return F.nlabels++; }
  void emit(const Ins& i) { F.code.push_back(i); }
  void op3(Op o, int d, int a, int b) { emit(Ins{o, 0, d, a, b, 0, -1}); }
  void opi(Op o, int d, int a, int64_t k) { emit(Ins{o, 0, d, a, -1, k, -1}); }
  void label(int l) { emit(Ins{LABEL, 0, -1, -1, -1, 0, l}); }
  void jmp(int l) { emit(Ins{JMP, 0, -1, -1, -1, 0, l}); }
  void br(CC c, int a, int b, int l) { emit(Ins{BR, c, -1, a, b, 0, l}); }

  void bind(std::string_view name, Var v) {
    scope[name].push_back(v);
    undo.push_back(name);
  }
  const Var& lookup(std::string_view name) {
    auto it = scope.find(name);
    if (it == scope.end() || it->second.empty()) unsupported();
    return it->second.back();
  }
  void unwind(size_t mark) {
    while (undo.size() > mark) {
      scope[undo.back()].pop_back();
      undo.pop_back();
    }
  }

  // The register of a value (a constant is loaded; 0 is $zero).
  std::unordered_map<int64_t, int> pool;  // constant -> its register
  // Gives each distinct non-zero constant one register for the whole function and notes it in
  // F.konsts. No load is emitted at this point, since this code may lie in a branch, and a use on
  // another path would then find the register unset.
  int reg(const Val& v) {
    if (v.r >= 0 || v.r == ZERO) return v.r;
    if (!v.c) unsupported();
    if (v.k == 0) return ZERO;
    auto [it, fresh] = pool.try_emplace(v.k, -1);
    if (fresh) {
      it->second = newv();
      F.konsts.emplace_back(it->second, v.k);
    }
    return it->second;
  }
  int dest(int hint) { return hint >= 0 ? hint : newv(); }
  Val vreg(int r, Ty t) { return Val{r, false, 0, t}; }
  Val konst(int64_t k, Ty t) { return Val{-1, true, k, t}; }
  // Moves v into register d.
  void move_to(int d, const Val& v) {
    // Callers often pass d to gen as the hint, so the value may already be in place and the copy
    // disappears.
    if (v.r == d) return;
    if (v.c)
      opi(LI, d, -1, v.k);
    else if (v.r == ZERO)
      opi(LI, d, -1, 0);
    else
      op3(MOV, d, v.r, -1);
  }
  // A string's zero value is the address of the empty string and not 0, because printing a string
  // hands its address straight to the system call.
  Val zero_value(const Ty& t) {
    if (t.k == K::string_) {
      int r = newv();
      emit(Ins{LA, 0, r, -1, -1, 0, F.str("")});
      return vreg(r, t);
    }
    if (t.k == K::none || t.k == K::nil) unsupported();
    return konst(0, t);
  }

  // Whether e makes no call and reads no field (its evaluation can be
  // moved or made unconditionally).
  bool pure(const expr& e) {
    Depth g(depth);
    return std::visit(overloaded{[](const Enil&) { return true; }, [](const Eint&) { return true; },
                                 [](const Ebool&) { return true; }, [](const Estring&) { return true; },
                                 [this](const Eunop& u) { return pure(*u.e); },
                                 [this](const Ebinop& b) { return pure(*b.e1) && pure(*b.e2); },
                                 [](const Eident&) { return true; }, [](const Edot&) { return false; },
                                 [](const Enew&) { return true; }, [](const Ecall&) { return false; },
                                 [](const Eprint&) { return false; }},
                      e.edesc);
  }

  // ---- the order of evaluation ----
  // As Go does, the calls of a statement (and the && / || operators) are
  // made first, depth first and left to right, each call's other
  // operands read just before it; the remaining reads of the statement
  // follow. `hoist` makes the calls, `gen` the reads, finding the calls'
  // results in `hoisted`.

  void hoist(const expr& e) {
    Depth g(depth);
    std::visit(overloaded{[](const Enil&) {}, [](const Eint&) {}, [](const Ebool&) {}, [](const Estring&) {},
                          [this](const Eunop& u) { hoist(*u.e); },
                          [this, &e](const Ebinop& b) {
                            // These two are lowered whole, with a branch where needed. Walking
                            // them like the other operators would make the calls of e2 even when
                            // e1 already decides the result.
                            if (b.op == binop::Band || b.op == binop::Bor) {
                              hoisted[&e] = {logical(b)};
                              return;
                            }
                            hoist(*b.e1);
                            hoist(*b.e2);
                          },
                          [](const Eident&) {}, [this](const Edot& d) { hoist(*d.e); }, [](const Enew&) {},
                          [this, &e](const Ecall& c) { hoisted[&e] = call(c); },
                          [this, &e](const Eprint& p) {
                            print(p);
                            hoisted[&e] = {konst(0, t_int)};
                          }},
               e.edesc);
  }

  // A register for the result of the next call when it is inlined (the
  // variable a statement assigns it to).
  int result_hint = -1;

  std::vector<Val> call(const Ecall& c) {
    // Taken and cleared at once, because the arguments lowered below may contain calls of their
    // own: in x = f(g(y)) only f may write to x.
    int hint = result_hint;
    result_hint = -1;
    const func_decl& fd = P.fun(c.f.name);
    if (fd.params.size() != c.args.size()) unsupported();
    // The calls inside the arguments are all made before the first argument is read, so the loop
    // further down makes reads only.
    for (const expr* a : c.args) hoist(*a);
    CallRec rec;
    rec.label = Compile::fun_label(fd.fname.name);
    for (size_t k = 0; k < c.args.size(); k++) {
      Val v = gen(*c.args[k]);
      if (!(v.t == of_typ(fd.params[k].second))) unsupported();
      rec.args.push_back(v);
    }
    std::vector<Val> out;
    for (const typ& t : fd.results) {
      int r = newv();
      rec.res.push_back(r);
      out.push_back(vreg(r, of_typ(t)));
    }
    // Inlining goes one level deep. inl is a single pointer that inline_call sets back to null
    // when it ends, so an inner use would lose the outer body's result registers and end label.
    if (auto it = P.inlinable.find(&fd); it != P.inlinable.end() && !inl) {
      // the body writes its result only when it returns, after its reads
      if (hint >= 0 && rec.res.size() == 1) {
        rec.res[0] = hint;
        out[0].r = hint;
      }
      inline_call(fd, it->second, rec.args, rec.res);
      return out;
    }
    F.calls.push_back(std::move(rec));
    emit(Ins{CALL, 0, -1, -1, -1, 0, int(F.calls.size() - 1)});
    return out;
  }

  // The body of a small function in place of its call: its parameters are
  // the argument values (copied when the body assigns them), its returns
  // set the results and jump to the end.
  struct Inline {
    const std::vector<int>& res;
    int end;
  };
  const Inline* inl = nullptr;

  // Lowers the callee's body into the caller's code under an empty scope, so that the body cannot
  // see the caller's names. The scope, the result types and inl are exchanged for the callee's and
  // must all be put back, as the caller's statement goes on afterwards.
  void inline_call(const func_decl& fd, const Inlinable& info, const std::vector<Val>& args,
                   const std::vector<int>& res) {
    std::unordered_map<std::string_view, std::vector<Var>> caller_scope;
    std::swap(caller_scope, scope);
    std::vector<Ty> caller_results;
    std::swap(caller_results, results);
    for (const typ& t : fd.results) results.push_back(of_typ(t));
    size_t mark = undo.size();
    Inline ctx{res, newl()};
    inl = &ctx;
    for (size_t k = 0; k < fd.params.size(); k++) {
      std::string_view name = fd.params[k].first.name;
      Ty t = of_typ(fd.params[k].second);
      const Val& a = args[k];
      bool assigned = std::find(info.assigned.begin(), info.assigned.end(), name) != info.assigned.end();
      // A constant argument stays a constant, so that the body can fold with it, and an unassigned
      // parameter shares the argument's register. For f(x, 3) with neither parameter assigned,
      // binding emits no instruction at all. The last case copies, which keeps the body's writes
      // away from the caller.
      if (!assigned && a.c) {
        bind(name, Var{-1, t, true, a.k});
      } else if (!assigned && a.r >= 0) {
        bind(name, Var{a.r, t});
      } else {
        int r = newv();
        move_to(r, a);
        bind(name, Var{r, t});
      }
    }
    seq(fd.body);
    label(ctx.end);
    // Must come before the scopes are swapped back: the names above mark were bound in the
    // callee's map, and popping them from the caller's would remove the wrong bindings.
    unwind(mark);
    inl = nullptr;
    std::swap(caller_scope, scope);
    std::swap(caller_results, results);
  }

  // a && b, a || b as a value.
  Val logical(const Ebinop& b) {
    bool is_and = b.op == binop::Band;
    hoist(*b.e1);
    Val l = gen(*b.e1);
    if (l.t.k != K::bool_) unsupported();
    // A constant left side decides while compiling. false && b and true || b give the constant and
    // b is not lowered; true && b and false || b are simply b.
    if (l.c) {
      if (is_and != bool(l.k)) return konst(l.k, t_bool);
      hoist(*b.e2);
      Val r = gen(*b.e2);
      if (r.t.k != K::bool_) unsupported();
      return r;
    }
    if (pure(*b.e2)) {
      hoist(*b.e2);
      Val r = gen(*b.e2);
      if (r.t.k != K::bool_) unsupported();
      if (r.c) return is_and == bool(r.k) ? l : konst(r.k, t_bool);
      int d = newv();
      // The bitwise operators give the logical result because a boolean is held as exactly 0 or 1:
      // constants, the set-on-compare instructions and XORI with 1 produce nothing else.
      op3(is_and ? AND : OR, d, reg(l), reg(r));
      return vreg(d, t_bool);
    }
    // t is set on both paths. It first takes the left value, the branch skips the right side when
    // that settles the matter, and otherwise the right value replaces it. For a && b with a false,
    // t is 0, the EQ branch is taken and t stays 0.
    int t = newv(), end = newl();
    move_to(t, l);
    br(is_and ? EQ : NE, t, ZERO, end);
    hoist(*b.e2);
    Val r = gen(*b.e2, t);
    if (r.t.k != K::bool_) unsupported();
    move_to(t, r);
    label(end);
    return vreg(t, t_bool);
  }

  // The value of e (its calls hoisted already); `hint`: a register the
  // value may be computed into.
  Val gen(const expr& e, int hint = -1) {
    Depth g(depth);
    // A call, a print, && and || are accepted only through this table, since gen itself must not
    // make calls. A call with no result or with several has no single value to give.
    if (auto it = hoisted.find(&e); it != hoisted.end()) {
      if (it->second.size() != 1) unsupported();
      return it->second[0];
    }
    return std::visit(
        overloaded{[](const Enil&) -> Val { unsupported(); },
                   [this](const Eint& i) {
                     if (!in32(i.value)) unsupported();
                     return konst(i.value, t_int);
                   },
                   [this](const Ebool& b) { return konst(b.value ? 1 : 0, t_bool); },
                   [this, hint](const Estring& s) {
                     int r = dest(hint);
                     emit(Ins{LA, 0, r, -1, -1, 0, F.str(s.value)});
                     return vreg(r, t_string);
                   },
                   [this, hint](const Eunop& u) { return unop_(u, hint); },
                   [this, hint](const Ebinop& b) { return binop_(b, hint); },
                   [this](const Eident& x) {
                     const Var& v = lookup(x.id.name);
                     return v.c ? konst(v.k, v.t) : vreg(v.r, v.t);
                   },
                   [this, hint](const Edot& d) {
                     Val base = gen(*d.e);
                     auto [idx, ft] = P.field(base.t, d.field.name);
                     int b = reg(base);
                     int r = dest(hint);
                     opi(LW, r, b, field_offset(idx));
                     return vreg(r, ft);
                   },
                   [this, hint](const Enew& n) {
                     const struct_decl& sd = P.struct_of(n.sname);
                     // Offsets of the string fields, which the emitter points at the empty string
                     // after the allocation. The F.str call below registers that string, so that
                     // its label can be found then.
                     std::vector<int64_t> strs;
                     for (size_t k = 0; k < sd.fields.size(); k++)
                       if (std::holds_alternative<Tstring>(sd.fields[k].second)) strs.push_back(field_offset(k));
                     int list = -1;
                     if (!strs.empty()) {
                       F.lists.push_back(std::move(strs));
                       list = int(F.lists.size() - 1);
                       F.str("");
                     }
                     int r = dest(hint);
                     emit(Ins{NEW, 0, r, -1, -1, struct_size(sd.fields.size()), list});
                     return vreg(r, Ty{K::ptr, n.sname.view()});
                   },
                   [](const Ecall&) -> Val { unsupported(); }, [](const Eprint&) -> Val { unsupported(); }},
        e.edesc);
  }

  Val unop_(const Eunop& u, int hint) {
    if (u.op == unop::Uneg) {
      // Matched before the operand is generated, because 2147483648 alone does not fit in 32 bits
      // and gen would reject the program.
      if (const auto* i = std::get_if<Eint>(&u.e->edesc); i && i->value == 2147483648LL)
        return konst(INT32_MIN, t_int);
      Val a = gen(*u.e);
      if (a.t.k != K::int_) unsupported();
      // The negation of INT32_MIN does not fit, so this one is left to the trapping SUB at run
      // time.
      if (a.c && a.k != INT32_MIN) return konst(-a.k, t_int);
      int d = dest(hint);
      op3(SUB, d, ZERO, reg(a));
      return vreg(d, t_int);
    }
    Val a = gen(*u.e);
    if (a.t.k != K::bool_) unsupported();
    if (a.c) return konst(!a.k, t_bool);
    int d = dest(hint);
    opi(XORI, d, reg(a), 1);
    return vreg(d, t_bool);
  }

  Val binop_(const Ebinop& b, int hint) {
    if (b.op == binop::Band || b.op == binop::Bor) unsupported();  // always hoisted
    // The operands are generated without the hint. In x = (a + b) - x, a first step written to x's
    // register would destroy x before the subtraction reads it, so just the final operation may
    // use that register.
    Val l = gen(*b.e1);
    Val r = gen(*b.e2);
    if (l.t.k != K::int_ || r.t.k != K::int_) unsupported();
    // Relies on the order of the enumerators: the comparisons must stand at Blt or later, and the
    // arithmetic operators before it.
    if (b.op >= binop::Blt) return compare_value(b.op, l, r, hint);
    return arith(b.op, l, r, hint);
  }

  // Folds constants, drops neutral operands, then looks for an immediate form before using two
  // registers. Because l or r may be returned unchanged, the result can be a variable's own
  // register, and callers must not take it for a fresh one.
  Val arith(binop op, Val l, Val r, int hint) {
    auto out = [&](Op o, int a, int bb) {
      int d = dest(hint);
      op3(o, d, a, bb);
      return vreg(d, t_int);
    };
    auto outi = [&](Op o, int a, int64_t k) {
      int d = dest(hint);
      opi(o, d, a, k);
      return vreg(d, t_int);
    };
    switch (op) {
      case binop::Badd:
        // A sum outside 32 bits is not folded: 2147483647 + 1 goes on to a trapping instruction,
        // so that the overflow still shows at run time.
        if (l.c && r.c && in32(l.k + r.k)) return konst(l.k + r.k, t_int);
        if (r.c && r.k == 0) return l;
        if (l.c && l.k == 0) return r;
        if (r.c && fits16(r.k)) return outi(ADDI, reg(l), r.k);
        if (l.c && fits16(l.k)) return outi(ADDI, reg(r), l.k);
        return out(ADD, reg(l), reg(r));
      case binop::Bsub:
        if (l.c && r.c && in32(l.k - r.k)) return konst(l.k - r.k, t_int);
        if (r.c && r.k == 0) return l;
        // The negated constant is added, so the range check is on -r.k: 32768 passes as -32768,
        // while -32768 would need +32768 and goes to the SUB.
        if (r.c && fits16(-r.k)) return outi(ADDI, reg(l), -r.k);
        return out(SUB, reg(l), reg(r));
      case binop::Bmul: {
        // MUL keeps the low 32 bits without trapping, so the folded product is wrapped the same
        // way and can always be folded.
        if (l.c && r.c) return konst(wrap32(l.k * r.k), t_int);
        if (l.c) std::swap(l, r);
        if (r.c) {
          if (r.k == 0) return konst(0, t_int);
          if (r.k == 1) return l;
          // k & (k - 1) is 0 for a power of two: 8 & 7 is 0 and gives a shift by 3, while 12 & 11
          // is 8 and goes to MUL.
          if (r.k > 0 && (r.k & (r.k - 1)) == 0) {
            int s = 0;
            while ((int64_t(1) << s) != r.k) s++;
            return outi(SLL, reg(l), s);
          }
        }
        return out(MUL, reg(l), reg(r));
      }
      case binop::Bdiv:
      case binop::Bmod: {
        bool div = op == binop::Bdiv;
        // C++ division truncates toward zero as the machine's does, so -7 / 2 folds to -3 and -7 %
        // 2 to -1. Division by zero is undefined in C++, and INT32_MIN / -1 gives 2147483648,
        // which does not fit, so both are left to run time.
        if (l.c && r.c && r.k != 0 && !(l.k == INT32_MIN && r.k == -1))
          return konst(div ? l.k / r.k : l.k % r.k, t_int);
        if (r.c && r.k == 1) return div ? l : konst(0, t_int);
        return out(div ? DIV : MOD, reg(l), reg(r));
      }
      default:
        unsupported();
    }
  }

  // The condition "l op r" as a branch test (cc, a, b), b possibly ZERO;
  // may compute a flag first.
  struct Test {
    CC cc;
    int a, b;
  };
  // Keeps a rule the emitter depends on: when b is not ZERO, cc is EQ or NE, as only beq and bne
  // are printed for two registers. An ordering between two values is first computed as a 0 or 1
  // flag, which is then tested against zero.
  Test compare(binop op, const Val& l, const Val& r) {
    auto zero = [](const Val& v) { return v.c && v.k == 0; };
    switch (op) {
      case binop::Beq:
      case binop::Bneq: {
        CC c = op == binop::Beq ? EQ : NE;
        if (zero(l)) return {c, reg(r), ZERO};
        if (zero(r)) return {c, reg(l), ZERO};
        return {c, reg(l), reg(r)};
      }
      case binop::Blt:
        if (zero(r)) return {LT, reg(l), ZERO};
        // 0 < r is the same as r > 0, so the test needs no flag.
        if (zero(l)) return {GT, reg(r), ZERO};
        if (r.c && fits16(r.k)) {
          int t = newv();
          opi(SLTI, t, reg(l), r.k);
          return {NE, t, ZERO};
        }
        if (l.c && fits16(l.k + 1)) {  // k < r: !(r < k + 1)
          int t = newv();
          opi(SLTI, t, reg(r), l.k + 1);
          return {EQ, t, ZERO};
        }
        {
          int t = newv();
          op3(SLT, t, reg(l), reg(r));
          return {NE, t, ZERO};
        }
      case binop::Bgt:
        return compare(binop::Blt, r, l);
      // l <= r is the negation of r < l. The flag is computed as for Blt and the branch condition
      // is inverted, which saves the XORI that compare_value needs for a value.
      case binop::Ble: {
        Test t = compare(binop::Blt, r, l);
        return {invert(t.cc), t.a, t.b};
      }
      case binop::Bge: {
        Test t = compare(binop::Blt, l, r);
        return {invert(t.cc), t.a, t.b};
      }
      default:
        unsupported();
    }
  }

  static bool fold_cmp(binop op, int64_t a, int64_t b) {
    switch (op) {
      case binop::Blt: return a < b;
      case binop::Ble: return a <= b;
      case binop::Bgt: return a > b;
      case binop::Bge: return a >= b;
      case binop::Beq: return a == b;
      default: return a != b;
    }
  }

  Val compare_value(binop op, Val l, Val r, int hint) {
    if (l.c && r.c) return konst(fold_cmp(op, l.k, r.k), t_bool);
    int d = dest(hint);
    switch (op) {
      case binop::Beq:
      case binop::Bneq: {
        int x;
        if (r.c && r.k == 0)
          x = reg(l);
        else if (l.c && l.k == 0)
          x = reg(r);
        else {
          // Brings a constant to the right side, where XORI can take it. Equality does not care
          // about the order.
          if (l.c) std::swap(l, r);
          x = newv();
          if (r.c && fitsu16(r.k))
            opi(XORI, x, reg(l), r.k);
          else
            op3(XOR, x, reg(l), reg(r));
        }
        // x is 0 exactly when the two sides are equal. x <u 1 is then 1 for equal sides, and 0 <u
        // x is 1 for different ones: 5 and 7 give x = 2, hence 0 for == and 1 for !=.
        if (op == binop::Beq)
          opi(SLTIU, d, x, 1);
        else
          op3(SLTU, d, ZERO, x);
        break;
      }
      case binop::Blt:
        if (r.c && fits16(r.k))
          opi(SLTI, d, reg(l), r.k);
        else
          op3(SLT, d, reg(l), reg(r));
        break;
      case binop::Bgt:
        if (l.c && fits16(l.k))
          opi(SLTI, d, reg(r), l.k);
        else
          op3(SLT, d, reg(r), reg(l));
        break;
      case binop::Ble:  // l <= r: !(r < l), or l < r + 1
        // l <= 9 becomes l < 10 in one instruction. A right side of 32767 fails the check, since
        // 32768 is not a signed 16-bit immediate, and takes the two-step form.
        if (r.c && fits16(r.k + 1)) {
          opi(SLTI, d, reg(l), r.k + 1);
        } else {
          op3(SLT, d, reg(r), reg(l));
          opi(XORI, d, d, 1);
        }
        break;
      case binop::Bge:  // !(l < r)
        if (r.c && fits16(r.k))
          opi(SLTI, d, reg(l), r.k);
        else
          op3(SLT, d, reg(l), reg(r));
        opi(XORI, d, d, 1);
        break;
      default:
        unsupported();
    }
    return vreg(d, t_bool);
  }

  // x % 2^k == 0 (or != 0) as a test of x's low bits; false when e is not
  // of that form.
  bool mod_test(const Ebinop& b, bool when, int l) {
    if (b.op != binop::Beq && b.op != binop::Bneq) return false;
    auto zero = [](const expr& e) {
      const auto* i = std::get_if<Eint>(&e.edesc);
      return i && i->value == 0;
    };
    const expr* other = zero(*b.e2) ? b.e1 : zero(*b.e1) ? b.e2 : nullptr;
    const auto* m = other ? std::get_if<Ebinop>(&other->edesc) : nullptr;
    if (!m || m->op != binop::Bmod) return false;
    const auto* d = std::get_if<Eint>(&m->e2->edesc);
    // The divisor must be a power of two from 2 to 65536, so that the mask d - 1 is at most 65535
    // and fits ANDI. Negative x works too, because only zero or non-zero matters: -6 % 4 is -2 and
    // -6 & 3 is 2.
    if (!d || d->value < 2 || d->value > 65536 || (d->value & (d->value - 1)) != 0) return false;
    Val x = gen(*m->e1);
    if (x.t.k != K::int_) unsupported();
    if (x.c) return false;
    int t = newv();
    opi(ANDI, t, reg(x), d->value - 1);
    CC c = b.op == binop::Beq ? EQ : NE;
    br(when ? c : invert(c), t, ZERO, l);
    return true;
  }

  // Jumps to l when e is `when`, falls through otherwise.
  void cond_jump(const expr& e, bool when, int l) {
    Depth g(depth);
    if (const auto* b = std::get_if<Ebinop>(&e.edesc)) {
      if (b->op == binop::Band || b->op == binop::Bor) {
        // Sends both operands straight to labels without building a boolean. For if a && b, when
        // is false: a false jumps to l, and so does b false. For a loop test a && b, when is true:
        // a false jumps to skip, and b true jumps to l.
        bool is_and = b->op == binop::Band;
        if (is_and != when) {  // && jumping when false, || jumping when true
          cond_jump(*b->e1, when, l);
          cond_jump(*b->e2, when, l);
        } else {
          int skip = newl();
          cond_jump(*b->e1, !when, skip);
          cond_jump(*b->e2, when, l);
          label(skip);
        }
        return;
      }
      if (b->op >= binop::Blt) {
        // The calls on both sides must be made before either attempt below reads an operand, since
        // mod_test and gen alike expect to find their results in hoisted.
        hoist(e);
        if (mod_test(*b, when, l)) return;
        Val x = gen(*b->e1), y = gen(*b->e2);
        if (x.t.k != K::int_ || y.t.k != K::int_) unsupported();
        if (x.c && y.c) {
          if (fold_cmp(b->op, x.k, y.k) == when) jmp(l);
          return;
        }
        Test t = compare(b->op, x, y);
        br(when ? t.cc : invert(t.cc), t.a, t.b, l);
        return;
      }
    }
    if (const auto* u = std::get_if<Eunop>(&e.edesc); u && u->op == unop::Unot) {
      // The negation costs no instruction: it only flips the outcome that the jump waits for.
      cond_jump(*u->e, !when, l);
      return;
    }
    hoist(e);
    Val v = gen(e);
    if (v.t.k != K::bool_) unsupported();
    if (v.c) {
      if (bool(v.k) == when) jmp(l);
      return;
    }
    br(when ? NE : EQ, reg(v), ZERO, l);
  }

  // ---- printing ----
  void text(std::string_view s) {
    // Printing stops at a zero byte. The text must stop there before it is joined with others, or
    // the parts appended after it would be lost as well. When there is no zero byte, substr takes
    // everything.
    size_t z = s.find('\0');
    pending.append(s.substr(0, z));
  }
  void flush() {
    if (pending.empty()) return;
    emit(Ins{PSTRL, 0, -1, -1, -1, 0, F.str(pending)});
    pending.clear();
  }
  void print_scalar(const Val& v, const expr* literal) {
    switch (v.t.k) {
      case K::int_:
        if (v.c) return text(std::to_string(v.k));
        flush();
        emit(Ins{PINT, 0, -1, reg(v)});
        return;
      case K::bool_:
        if (v.c) return text(v.k ? "true" : "false");
        flush();
        // The emitter looks both texts up by value for PBOOL, so they have to be in the table by
        // then.
        F.str("true");
        F.str("false");
        emit(Ins{PBOOL, 0, -1, reg(v)});
        return;
      case K::string_:
        // A literal's text is known and joins the pending text. The value v is then just a
        // placeholder made by print and is not read.
        if (literal)
          if (const auto* s = std::get_if<Estring>(&literal->edesc)) return text(s->value);
        flush();
        emit(Ins{PSTR, 0, -1, reg(v)});
        return;
      case K::nil:
        return text("<nil>");
      default:
        unsupported();
    }
  }
  void print_value(const Val& v, const expr* literal) {
    if (v.t.k != K::ptr) return print_scalar(v, literal);
    const struct_decl& sd = P.struct_of(v.t.sname);
    int p = reg(v);
    // The nil test is made at run time, and each path flushes its own text before it jumps or
    // reaches a label, so that no pending text passes from one to the other. A pointer field is
    // printed as an address and not followed, so a structure that points to itself still ends.
    int lnil = newl(), lend = newl();
    flush();
    br(EQ, p, ZERO, lnil);
    text("&{");
    for (size_t k = 0; k < sd.fields.size(); k++) {
      if (k > 0) text(" ");
      Ty ft = of_typ(sd.fields[k].second);
      int f = newv();
      opi(LW, f, p, field_offset(k));
      if (ft.k == K::ptr) {
        int fn = newl(), fe = newl();
        flush();
        br(EQ, f, ZERO, fn);
        F.hex_used = true;
        F.str("0123456789abcdef");
        emit(Ins{PHEX, 0, -1, f});
        jmp(fe);
        label(fn);
        text("<nil>");
        flush();
        label(fe);
      } else {
        print_scalar(vreg(f, ft), nullptr);
      }
    }
    text("}");
    flush();
    jmp(lend);
    label(lnil);
    text("<nil>");
    flush();
    label(lend);
  }
  void print_all(const std::vector<Val>& vs, const std::vector<const expr*>& lits) {
    for (size_t k = 0; k < vs.size(); k++) {
      // Follows Go's Print: a space goes between two operands when neither is a string. 1, 2 gives
      // "1 2", while a string next to a number adds no space.
      if (k > 0 && vs[k - 1].t.k != K::string_ && vs[k].t.k != K::string_) text(" ");
      print_value(vs[k], lits[k]);
    }
    flush();
  }
  void print(const Eprint& p) {
    if (p.args.size() == 1)
      if (const auto* c = std::get_if<Ecall>(&p.args[0]->edesc)) {
        // A lone call with several results passes each of them as an operand, and one with no
        // result prints nothing. A single result goes through the general path below.
        size_t n = P.fun(c->f.name).results.size();
        if (n != 1) {
          std::vector<Val> vs = call(*c);
          print_all(vs, std::vector<const expr*>(vs.size(), nullptr));
          return;
        }
      }
    for (const expr* a : p.args) hoist(*a);
    std::vector<Val> vs;
    std::vector<const expr*> lits;
    for (const expr* a : p.args) {
      // Neither nil nor a string literal is generated. gen rejects nil, which has no structure
      // type here, and the literal's text is taken from lits, so loading its address would be
      // wasted work.
      if (std::holds_alternative<Enil>(a->edesc)) {
        vs.push_back(konst(0, Ty{K::nil, {}}));
      } else if (std::holds_alternative<Estring>(a->edesc)) {
        vs.push_back(konst(0, t_string));
      } else {
        vs.push_back(gen(*a));
      }
      lits.push_back(a);
    }
    print_all(vs, lits);
  }

  // ---- statements ----
  void seq(const instr_list& l) {
    // The bindings made in this block end with it, which unwind does by popping back to this mark.
    size_t mark = undo.size();
    for (const instr* i : l) {
      if (!i) unsupported();
      stmt(*i);
    }
    unwind(mark);
  }

  void stmt(const instr& i) {
    Depth g(depth);
    std::visit(overloaded{[this](const Iassign& a) { assign(a); }, [this](const Iincr& x) { step(*x.e, 1); },
                          [this](const Idecr& x) { step(*x.e, -1); },
                          [this](const Iif& x) {
                            int lelse = newl();
                            cond_jump(*x.cond, false, lelse);
                            seq(x.then_);
                            if (x.else_.empty()) {
                              label(lelse);
                              return;
                            }
                            int lend = newl();
                            jmp(lend);
                            label(lelse);
                            seq(x.else_);
                            label(lend);
                          },
                          [this](const Ifor& x) {
                            // The test stands at the bottom and the loop is entered by a JMP
                            // placed directly before the body's label. licm accepts a loop only in
                            // this shape, so moving the test or putting code between that jump and
                            // the label would turn off its work.
                            int lbody = newl(), lcond = newl();
                            jmp(lcond);
                            label(lbody);
                            seq(x.body);
                            label(lcond);
                            cond_jump(*x.cond, true, lbody);
                          },
                          [this](const Iblock& x) { seq(x.body); }, [this, &i](const Ivar& v) {
                            // `var x, y = a, b` (not `x, y := a, b`): Go gives the
                            // names their values one after the other
                            var(v, !v.ids.empty() && i.iloc.loc_start < v.ids[0].loc.loc_start);
                          },
                          [this](const Ireturn& r) { return_(r); },
                          [this](const Iexpr& x) {
                            // An expression that is neither a call nor a print is still generated,
                            // because its field reads and trapping sums can stop the program at
                            // run time.
                            hoist(*x.e);
                            if (!std::holds_alternative<Ecall>(x.e->edesc) &&
                                !std::holds_alternative<Eprint>(x.e->edesc))
                              gen(*x.e);
                          }},
               i.idesc);
  }

  struct Target {
    // Points into the storage of scope. It stays valid because nothing is bound in the same scope
    // between target() and store(), and because inline_call swaps the maps, which leaves their
    // elements where they are.
    const Var* var = nullptr;  // a variable
    const expr* base = nullptr;  // or a field of *base
    Val b;
    size_t field = 0;
    Ty t;
  };

  Target target(const expr& e) {
    Target t;
    if (const auto* x = std::get_if<Eident>(&e.edesc)) {
      t.var = &lookup(x->id.name);
      t.t = t.var->t;
      return t;
    }
    if (const auto* d = std::get_if<Edot>(&e.edesc)) {
      t.base = d->e;
      return t;
    }
    unsupported();
  }
  // Reads the base of a field target (its calls hoisted).
  void gen_base(Target& t, const expr& e) {
    // Kept apart from target() so that the base is read after the statement's calls: in p.next.val
    // = f(), f may change p.next.
    if (!t.base) return;
    t.b = gen(*t.base);
    auto [idx, ft] = P.field(t.b.t, std::get<Edot>(e.edesc).field.name);
    t.field = idx;
    t.t = ft;
    t.b = vreg(reg(t.b), t.b.t);
  }
  void store(const Target& t, const Val& v) {
    if (!(v.t == t.t)) unsupported();
    if (t.var)
      move_to(t.var->r, v);
    else
      emit(Ins{SW, 0, -1, t.b.r, reg(v), field_offset(t.field)});
  }

  void assign(const Iassign& a) {
    size_t n = a.lhs.size();
    if (n == 0) unsupported();
    std::vector<Target> ts;
    for (const expr* e : a.lhs) ts.push_back(target(*e));
    const Ecall* multi = nullptr;
    if (a.rhs.size() == 1)
      if (const auto* c = std::get_if<Ecall>(&a.rhs[0]->edesc); c && P.fun(c->f.name).results.size() != 1)
        multi = c;
    if (multi) {
      for (const Target& t : ts)
        if (t.base) hoist(*t.base);
      std::vector<Val> vs = call(*multi);
      if (vs.size() != n) unsupported();
      for (size_t k = 0; k < n; k++) gen_base(ts[k], *a.lhs[k]);
      // The results of a call with several results are in fresh registers, so the stores cannot
      // disturb them. Only the bases need protection.
      protect_bases(ts);
      for (size_t k = 0; k < n; k++) store(ts[k], vs[k]);
      return;
    }
    if (a.rhs.size() != n) unsupported();
    if (n == 1) {
      Target& t = ts[0];
      if (t.base) hoist(*t.base);
      // Lets an inlined call write straight into the variable. In x = f(y) the result's register
      // is then x's own, and store finds the value in place and emits nothing.
      if (t.var && std::holds_alternative<Ecall>(a.rhs[0]->edesc)) result_hint = t.var->r;
      hoist(*a.rhs[0]);
      result_hint = -1;
      gen_base(t, *a.lhs[0]);
      Val v = gen(*a.rhs[0], t.var ? t.var->r : -1);
      store(t, v);
      return;
    }
    for (const Target& t : ts)
      if (t.base) hoist(*t.base);
    for (const expr* e : a.rhs) hoist(*e);
    for (size_t k = 0; k < n; k++) gen_base(ts[k], *a.lhs[k]);
    std::vector<Val> vs;
    // Take a, b = b, a with a in register 1 and b in register 2. Both reads give a variable's
    // register, so they are copied to 3 and 4, and the stores then set 1 from 3 and 2 from 4.
    // Without the copies, the store to a would change the value meant for b.
    for (const expr* e : a.rhs) {
      Val v = gen(*e);
      // a value still in a variable that a target assigns is copied first
      if (v.r >= 0)
        for (const Target& t : ts)
          if (t.var && t.var->r == v.r) {
            int c = newv();
            op3(MOV, c, v.r, -1);
            v.r = c;
            break;
          }
      vs.push_back(v);
    }
    protect_bases(ts);
    for (size_t k = 0; k < n; k++) store(ts[k], vs[k]);
  }

  // A base still in a variable that an earlier target assigns is copied
  // (the bases are read before any store).
  void protect_bases(std::vector<Target>& ts) {
    // In p, p.f = q, v the base is in p's own register, which the first store overwrites; the copy
    // keeps the second store on the old object. Looking at earlier targets is enough, since the
    // stores run from left to right.
    for (size_t k = 0; k < ts.size(); k++)
      if (ts[k].base)
        for (size_t j = 0; j < k; j++)
          if (ts[j].var && ts[j].var->r == ts[k].b.r) {
            int c = newv();
            op3(MOV, c, ts[k].b.r, -1);
            ts[k].b.r = c;
            break;
          }
  }

  void step(const expr& e, int64_t delta) {
    if (const auto* x = std::get_if<Eident>(&e.edesc)) {
      const Var& v = lookup(x->id.name);
      if (v.t.k != K::int_) unsupported();
      // Works in place on the variable's register. A parameter of an inlined body has one here,
      // because Sizer lists the names that ++ and -- change and inline_call copies those.
      opi(ADDI, v.r, v.r, delta);
      return;
    }
    const auto* d = std::get_if<Edot>(&e.edesc);
    if (!d) unsupported();
    hoist(*d->e);
    Val base = gen(*d->e);
    auto [idx, ft] = P.field(base.t, d->field.name);
    if (ft.k != K::int_) unsupported();
    // The base is generated once and its register kept, so the load and the store reach the same
    // object and calls inside the base run once.
    int b = reg(base), t = newv();
    opi(LW, t, b, field_offset(idx));
    opi(ADDI, t, t, delta);
    emit(Ins{SW, 0, -1, b, t, field_offset(idx)});
  }

  void var(const Ivar& v, bool one_by_one) {
    const Iassign* init = nullptr;
    if (!v.init.empty()) {
      if (v.init.size() != 1 || !v.init[0]) unsupported();
      init = std::get_if<Iassign>(&v.init[0]->idesc);
      if (!init) unsupported();
    }
    if (v.ty) {
      Ty t = of_typ(*v.ty);
      // Called for its check alone: the name of an unknown structure is rejected here.
      if (t.k == K::ptr) P.struct_of(t.sname);
      for (const ident& id : v.ids) {
        int r = newv();
        move_to(r, zero_value(t));
        bind(id.name, Var{r, t});
      }
      if (!init) return;
      if (one_by_one && init->lhs.size() == init->rhs.size()) {
        for (size_t k = 0; k < init->lhs.size(); k++) {
          Target t = target(*init->lhs[k]);
          if (!t.var) unsupported();
          hoist(*init->rhs[k]);
          store(t, gen(*init->rhs[k], t.var->r));
        }
        return;
      }
      assign(*init);
      return;
    }
    if (!init) unsupported();
    size_t n = v.ids.size();
    if (init->lhs.size() != n) unsupported();
    for (size_t k = 0; k < n; k++) {
      // The initialiser arrives as an assignment, and values are later bound by position. Its left
      // side must therefore be the declared names in the same order.
      const auto* x = std::get_if<Eident>(&init->lhs[k]->edesc);
      if (!x || x->id.name != v.ids[k].name) unsupported();
    }
    std::vector<Val> vs;
    const Ecall* multi = nullptr;
    if (init->rhs.size() == 1)
      if (const auto* c = std::get_if<Ecall>(&init->rhs[0]->edesc); c && P.fun(c->f.name).results.size() != 1)
        multi = c;
    if (multi) {
      vs = call(*multi);
    } else {
      if (init->rhs.size() != n) unsupported();
      // With a single name its register is made before the value, so that an inlined call or the
      // last operation can write into it directly.
      int r1 = n == 1 ? newv() : -1;
      if (n == 1 && std::holds_alternative<Ecall>(init->rhs[0]->edesc)) result_hint = r1;
      for (const expr* e : init->rhs)
        if (!one_by_one || n == 1) hoist(*e);
      result_hint = -1;
      if (n == 1) {
        int r = r1;
        Val x = gen(*init->rhs[0], r);
        if (x.t.k == K::none || x.t.k == K::nil) unsupported();
        move_to(r, x);
        bind(v.ids[0].name, Var{r, x.t});
        return;
      }
      if (one_by_one) {
        // each value made whole before the next one's calls
        for (const expr* e : init->rhs) {
          hoist(*e);
          vs.push_back(gen(*e));
        }
      } else {
        for (const expr* e : init->rhs) vs.push_back(gen(*e));
      }
    }
    if (vs.size() != n) unsupported();
    std::vector<Var> made;
    for (size_t k = 0; k < n; k++) {
      if (vs[k].t.k == K::none || vs[k].t.k == K::nil) unsupported();
      int r = newv();
      move_to(r, vs[k]);
      made.push_back(Var{r, vs[k].t});
    }
    // The names are bound after all the values are in registers of their own, so in x, y := y, x
    // the right side still means the outer variables.
    for (size_t k = 0; k < n; k++) bind(v.ids[k].name, made[k]);
  }

  void ret(std::vector<Val> vs) {
    CallRec rec;
    rec.args = std::move(vs);
    F.calls.push_back(std::move(rec));
    emit(Ins{RET, 0, -1, -1, -1, 0, int(F.calls.size() - 1)});
  }

  void return_(const Ireturn& r) {
    size_t m = results.size();
    std::vector<Val> vs;
    const Ecall* multi = nullptr;
    // With m equal to 1 a single call stays on the general path, where hoist makes it and gen
    // returns its one result.
    if (r.values.size() == 1 && m != 1)
      if (const auto* c = std::get_if<Ecall>(&r.values[0]->edesc)) multi = c;
    if (multi) {
      vs = call(*multi);
    } else {
      if (r.values.size() != m) unsupported();
      for (const expr* e : r.values) hoist(*e);
      for (const expr* e : r.values) vs.push_back(gen(*e, inl && m == 1 ? inl->res[0] : -1));
    }
    if (vs.size() != m) unsupported();
    for (size_t k = 0; k < m; k++)
      if (!(vs[k].t == results[k])) unsupported();
    if (inl && m == 1) {
      move_to(inl->res[0], vs[0]);
      jmp(inl->end);
      return;
    }
    if (inl) {
      // the results are set together: a value may be in another result's register
      std::vector<Val> copies;
      for (size_t k = 0; k < m; k++) {
        Val v = vs[k];
        if (m > 1 && v.r >= 0) {
          int c = newv();
          op3(MOV, c, v.r, -1);
          v.r = c;
        }
        copies.push_back(v);
      }
      for (size_t k = 0; k < m; k++) move_to(inl->res[k], copies[k]);
      jmp(inl->end);
      return;
    }
    ret(std::move(vs));
  }
};

// ---------------------------------------------------------------------------
// Clean-up of the IR: no code after a jump or a return, jumps to jumps
// threaded, jumps to the next instruction removed, unused labels dropped,
// consecutive constant prints merged.

void cleanup(Func& f) {
  std::vector<Ins>& c = f.code;
  // One round can expose work for the next: dropping dead code may leave a jump in front of its
  // own target. Three rounds bound the cost, and what they leave behind is still correct, only
  // longer.
  for (int round = 0; round < 3; round++) {
    // where each label leads: a label followed by a jump leads to the jump's target
    std::vector<int> to(size_t(f.nlabels));
    for (int l = 0; l < f.nlabels; l++) to[size_t(l)] = l;
    for (size_t i = 0; i < c.size(); i++)
      if (c[i].op == LABEL) {
        size_t j = i;
        while (j < c.size() && (c[j].op == LABEL || c[j].op == NOP)) j++;
        if (j < c.size() && c[j].op == JMP) to[size_t(c[i].x)] = c[j].x;
        else if (j < c.size() && c[j].op == LABEL) to[size_t(c[i].x)] = c[j].x;
      }
    auto resolve = [&](int l) {
      // The step limit ends a cycle, such as empty loops whose jumps lead to each other. A label
      // reached on the way is as good a target as the one started from.
      for (int steps = 0; steps < 64 && to[size_t(l)] != l; steps++) l = to[size_t(l)];
      return l;
    };
    for (Ins& i : c)
      if (i.op == BR || i.op == JMP) i.x = resolve(i.x);
    // dead code, jumps to the next label, branches over jumps
    std::vector<Ins> out;
    out.reserve(c.size());
    bool dead = false;
    for (size_t i = 0; i < c.size(); i++) {
      Ins in = c[i];
      // A label may be reached from elsewhere, so it ends a dead stretch whatever stands before
      // it.
      if (in.op == LABEL) dead = false;
      if (dead || in.op == NOP) continue;
      if (in.op == JMP || in.op == BR) {
        size_t j = i + 1;
        bool next = false;
        while (j < c.size() && (c[j].op == LABEL || c[j].op == NOP)) {
          if (c[j].op == LABEL && c[j].x == in.x) next = true;
          j++;
        }
        if (next) continue;
        if (in.op == BR && j == i + 1 && j < c.size() && c[j].op == JMP) {
          // BR cc L1; JMP L2; L1: -> BR !cc L2
          size_t k = j + 1;
          bool over = false;
          while (k < c.size() && (c[k].op == LABEL || c[k].op == NOP)) {
            if (c[k].op == LABEL && c[k].x == in.x) over = true;
            k++;
          }
          if (over) {
            in.cc = invert(CC(in.cc));
            in.x = c[j].x;
            out.push_back(in);
            // Skips the JMP that the inverted branch has absorbed. No path falls from that JMP to
            // the code behind it, so what stands up to the next label is dropped.
            i = j;
            dead = true;
            continue;
          }
        }
      }
      out.push_back(in);
      if (in.op == JMP || in.op == RET) dead = true;
    }
    c = std::move(out);
  }
  // unused labels
  std::vector<char> used(size_t(f.nlabels), 0);
  for (const Ins& i : c)
    if (i.op == BR || i.op == JMP) used[size_t(i.x)] = 1;
  std::vector<Ins> out;
  out.reserve(c.size());
  for (const Ins& i : c) {
    // Unused labels go in the same sweep that merges prints, because a label between two PSTRL
    // keeps them apart. One that is still used has to, since a jump may enter between the two
    // texts.
    if (i.op == LABEL && !used[size_t(i.x)]) continue;
    if (i.op == PSTRL && !out.empty() && out.back().op == PSTRL) {
      out.back().x = f.str(f.strings[size_t(out.back().x)] + f.strings[size_t(i.x)]);
      continue;
    }
    out.push_back(i);
  }
  c = std::move(out);
}

// ---------------------------------------------------------------------------
// Register allocation: a linear scan over live ranges. A range runs from
// the first to the last mention of its register, stretched to the end of
// every loop it is live into (every value is defined before it is used on
// each path through a loop's body, apart from those live into the loop).

const int t_regs[] = {8, 9, 10, 11, 12, 13, 14, 15};
// Registers from 16 up in this list are callee-saved, which allocate and check_split test simply
// as r >= 16. Number 30 is $fp, used here as one more saved register. 24 and 25 would pass that
// test too, but they are in neither list and so never hold a virtual register.
const int s_regs[] = {16, 17, 18, 19, 20, 21, 22, 23, 30};
constexpr int scratch1 = 24, scratch2 = 25;  // $t8, $t9: spilled operands

struct Alloc {
  // -1 has two meanings, told apart by remat: a constant that is loaded again at each use and has
  // no slot, or a spilled value that has one.
  std::vector<int> reg;   // physical register per vreg, or -1 when spilled
  std::vector<int> slot;  // spill slot per spilled vreg
  std::vector<char> remat;      // a constant without a register: loaded at each use
  std::vector<int64_t> value;  // its value
  int nslots = 0;
  std::vector<int> saved;  // callee-saved registers used
};

template <class F>
void each_use(const Func& f, const Ins& i, F fn) {
  if (i.a >= 0) fn(i.a);
  if (i.b >= 0) fn(i.b);
  if (i.op == CALL || i.op == RET)
    for (const Val& v : f.calls[size_t(i.x)].args)
      if (v.r >= 0) fn(v.r);
}
template <class F>
void each_def(const Func& f, const Ins& i, F fn) {
  if (i.d >= 0) fn(i.d);
  if (i.op == CALL)
    for (int r : f.calls[size_t(i.x)].res) fn(r);
}

// Values that can live in the argument and result registers: a parameter
// in its $a register, an argument computed into its $a register, a result
// left in $v0/$v1 or a returned value computed there, when nothing writes
// that register during the value's range (a call, a system call).
std::vector<int> precolour(const Func& f, const std::vector<int64_t>& start, const std::vector<int64_t>& end,
                           const std::vector<char>& is_konst) {
  const auto& c = f.code;
  size_t n = c.size();
  // clobbers[r - 2][i]: the instructions before i that write register r ($v0..$a3)
  std::vector<std::vector<int>> clobbers(6, std::vector<int>(n + 1, 0));
  for (size_t i = 0; i < n; i++) {
    // Bit k stands for register k + 2. 0x5 is thus $v0 and $a0, which a printing or allocating
    // system call sets up, and 0x3d is all six but $v1, matching what hex_routine changes.
    unsigned mask = 0;
    switch (c[i].op) {
      case CALL: mask = 0x3f; break;
      case RET: mask = 0x3; break;
      case PINT: case PSTR: case PSTRL: case PBOOL: case NEW: mask = 0x5; break;
      case PHEX: mask = 0x3d; break;
      default: break;
    }
    // These are running counts: the writes to a register in instructions lo to hi number
    // clobbers[hi + 1] - clobbers[lo], so a range is checked without walking it.
    for (int r = 0; r < 6; r++) clobbers[size_t(r)][i + 1] = clobbers[size_t(r)][i] + ((mask >> r) & 1);
  }
  // The register each value would like, -1 for none. Parameters and new blocks claim theirs first,
  // and the tests for < 0 further down leave those claims alone; for the rest, the first call or
  // return in code order decides.
  std::vector<int> want(size_t(f.nv), -1);
  for (const Ins& i : c) {
    if (i.op == ARG && i.imm < 4) want[size_t(i.d)] = 4 + int(i.imm);
    if (i.op == NEW) want[size_t(i.d)] = 2;  // the block's address stays in $v0
  }
  for (const Ins& i : c) {
    if (i.op != CALL && i.op != RET) continue;
    const CallRec& rec = f.calls[size_t(i.x)];
    size_t nreg = i.op == CALL ? 4 : 2;
    int base = i.op == CALL ? 4 : 2;
    for (size_t k = 0; k < rec.args.size() && k < nreg; k++)
      if (rec.args[k].r >= 0 && want[size_t(rec.args[k].r)] < 0) want[size_t(rec.args[k].r)] = base + int(k);
    for (size_t k = 0; k < rec.res.size() && k < 2; k++)
      if (want[size_t(rec.res[k])] < 0) want[size_t(rec.res[k])] = 2 + int(k);
  }
  auto ok = [&](int v, int r) {
    int64_t s = start[size_t(v)], e = end[size_t(v)];
    // lo and hi are the instructions strictly inside the range. Defined by instruction 3 (position
    // 7) and last used by 6 (position 12), a value gives 4 to 5. An odd end, as left by a loop's
    // back jump, takes its own instruction in as well.
    int64_t lo = s / 2 + 1, hi = (e + 1) / 2 - 1;
    if (lo <= hi && clobbers[size_t(r - 2)][size_t(hi + 1)] - clobbers[size_t(r - 2)][size_t(lo)] > 0) return false;
    if (e % 2 == 0) {
      // the last use: a call or return that loads its registers in order
      // would overwrite r before reading v for a later slot
      const Ins& i = c[size_t(e / 2)];
      if (i.op == CALL || i.op == RET) {
        const CallRec& rec = f.calls[size_t(i.x)];
        int base = i.op == CALL ? 4 : 2;
        int nreg = i.op == CALL ? 4 : 2;
        // Registers are loaded from slot 0 upward. If v lives in $a0 but is the second argument,
        // loading slot 0 destroys it before slot 1 reads it. Words that go on the stack are stored
        // before that and need no check.
        int slot_of_r = r - base;
        if (slot_of_r >= 0 && slot_of_r < nreg)
          for (size_t k = 0; k < rec.args.size() && k < size_t(nreg); k++)
            if (rec.args[k].r == v && int(k) > slot_of_r) return false;
      }
    }
    return true;
  };
  std::vector<int> fixed(size_t(f.nv), -1);
  std::vector<int> cands;
  for (int v = 0; v < f.nv; v++)
    if (want[size_t(v)] >= 0 && end[size_t(v)] >= 0 && !is_konst[size_t(v)] && ok(v, want[size_t(v)]))
      cands.push_back(v);
  std::sort(cands.begin(), cands.end(), [&](int a, int b) {
    return start[size_t(a)] != start[size_t(b)] ? start[size_t(a)] < start[size_t(b)] : a < b;
  });
  int64_t busy_until[8];
  for (auto& b : busy_until) b = -1;
  for (int v : cands) {
    int r = want[size_t(v)];
    // The candidates come in order of their start, so the end of the last range given to r is
    // enough to see an overlap. A value turned away here simply takes part in the normal scan.
    if (start[size_t(v)] <= busy_until[r]) continue;
    fixed[size_t(v)] = r;
    busy_until[r] = end[size_t(v)];
  }
  return fixed;
}

Alloc allocate(const Func& f) {
  size_t nv = size_t(f.nv);
  std::vector<int64_t> start(nv, INT64_MAX), end(nv, -1);
  std::vector<int> hint(nv, -1);
  std::vector<int64_t> label_pos(size_t(f.nlabels), -1);
  std::vector<int64_t> calls;
  const auto& c = f.code;
  for (size_t i = 0; i < c.size(); i++) {
    // Uses of instruction i sit at 2i and its definitions at 2i + 1. A value last read by an
    // instruction and the one it writes therefore do not overlap, and may share a register.
    int64_t p = 2 * int64_t(i);
    each_use(f, c[i], [&](int v) {
      start[size_t(v)] = std::min(start[size_t(v)], p);
      end[size_t(v)] = std::max(end[size_t(v)], p);
    });
    each_def(f, c[i], [&](int v) {
      start[size_t(v)] = std::min(start[size_t(v)], p + 1);
      end[size_t(v)] = std::max(end[size_t(v)], p + 1);
    });
    if (c[i].op == LABEL) label_pos[size_t(c[i].x)] = p;
    if (c[i].op == CALL) calls.push_back(p);
    // Recorded when the copy is the target's first mention. If the source ends at this copy, the
    // target can take over its register and the MOV prints nothing.
    if (c[i].op == MOV && c[i].a >= 0 && start[size_t(c[i].d)] == p + 1) hint[size_t(c[i].d)] = c[i].a;
  }
  // loops: back edges, by header
  std::vector<std::pair<int64_t, int64_t>> loops;
  for (size_t i = 0; i < c.size(); i++)
    if ((c[i].op == BR || c[i].op == JMP) && label_pos[size_t(c[i].x)] >= 0 &&
        label_pos[size_t(c[i].x)] < 2 * int64_t(i))
      loops.emplace_back(label_pos[size_t(c[i].x)], 2 * int64_t(i) + 1);
  std::sort(loops.begin(), loops.end());
  std::vector<char> is_konst(nv, 0);
  for (const auto& kv : f.konsts) is_konst[size_t(kv.first)] = 1;
  std::vector<int> order, konsts;
  order.reserve(nv);
  for (size_t v = 0; v < nv; v++) {
    if (end[v] < 0) continue;
    // A value set before a loop and read inside it is needed again on the next turn, so its
    // register must not be reused before the back jump. With a loop from 10 to 41 and a last read
    // at 20, the end becomes 41. The loops are sorted by header, so an enclosing loop is tried
    // before those inside it.
    for (const auto& [h, j] : loops)
      if (start[v] < h && end[v] >= h && end[v] < j) end[v] = j;
    (is_konst[v] ? konsts : order).push_back(int(v));
  }
  std::vector<int> fixed = precolour(f, start, end, is_konst);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    return start[size_t(a)] != start[size_t(b)] ? start[size_t(a)] < start[size_t(b)] : a < b;
  });
  Alloc al;
  al.reg.assign(nv, -1);
  al.slot.assign(nv, -1);
  al.remat.assign(nv, 0);
  al.value.assign(nv, 0);
  std::vector<std::vector<std::pair<int64_t, int64_t>>> taken(32);  // the ranges given each $t register
  bool free_reg[32] = {};
  for (int r : t_regs) free_reg[r] = true;
  for (int r : s_regs) free_reg[r] = true;
  bool s_used[32] = {};
  std::vector<int> active;  // vregs holding registers
  auto is_s = [](int r) { return r >= 16; };
  auto crosses = [&](int v) {
    // A call at 10 reads its arguments at 10 and sets its results at 11. A range that ends at 10
    // or starts at 11 does not cross it, while one from 5 to 12 does. PHEX is not among the calls,
    // since its routine leaves the $t registers alone.
    auto it = std::upper_bound(calls.begin(), calls.end(), start[size_t(v)] - 1);
    // a call at p: live across it when the range starts before p and ends after p + 1
    while (it != calls.end() && *it <= start[size_t(v)]) ++it;
    return it != calls.end() && *it + 1 < end[size_t(v)];
  };
  auto spill = [&](int v) {
    al.reg[size_t(v)] = -1;
    al.slot[size_t(v)] = al.nslots++;
  };
  for (int v : order) {
    // The $a and $v registers belong to neither pool, so the scan does not track them; precolour
    // has already kept their ranges apart.
    if (fixed[size_t(v)] >= 0) {
      al.reg[size_t(v)] = fixed[size_t(v)];
      continue;
    }
    int64_t s = start[size_t(v)];
    for (size_t k = 0; k < active.size();) {
      int a = active[k];
      // Gives back the registers of ranges that are over. The last entry fills the gap, so k stays
      // where it is to look at the entry moved in.
      if (end[size_t(a)] < s) {
        free_reg[al.reg[size_t(a)]] = true;
        active[k] = active.back();
        active.pop_back();
      } else {
        k++;
      }
    }
    bool cross = crosses(v);
    int pick = -1;
    int h = hint[size_t(v)];
    if (h >= 0 && al.reg[size_t(h)] >= 0 && free_reg[al.reg[size_t(h)]] && (!cross || is_s(al.reg[size_t(h)])))
      pick = al.reg[size_t(h)];
    // A callee may overwrite the $t registers, so a value live across a call must not use one.
    // Other values try them first, because an $s register costs a save and a restore.
    if (pick < 0 && !cross)
      for (int r : t_regs)
        if (free_reg[r]) {
          pick = r;
          break;
        }
    if (pick < 0)
      for (int r : s_regs)
        if (free_reg[r]) {
          pick = r;
          break;
        }
    if (pick < 0) {
      // spill the range that ends last (this one, or one holding a register it may take)
      int victim = -1;
      for (int a : active)
        if ((!cross || is_s(al.reg[size_t(a)])) && (victim < 0 || end[size_t(a)] > end[size_t(victim)])) victim = a;
      // Giving up the range that ends last frees a register for longest: when v ends at 40 and an
      // active range at 90, that range is spilled and v takes its register. The victim lives in
      // memory for its whole range and not just from here on, which works because no text has been
      // written yet.
      if (victim >= 0 && end[size_t(victim)] > end[size_t(v)]) {
        pick = al.reg[size_t(victim)];
        spill(victim);
        active.erase(std::find(active.begin(), active.end(), victim));
        free_reg[pick] = true;
      } else {
        spill(v);
        continue;
      }
    }
    free_reg[pick] = false;
    al.reg[size_t(v)] = pick;
    if (is_s(pick)) s_used[pick] = true;
    taken[size_t(pick)].emplace_back(start[size_t(v)], end[size_t(v)]);
    active.push_back(v);
  }
  // the constants last, in the $t registers left free over their ranges,
  // those used most inside loops first; the others are loaded at each use
  for (const auto& [v, k] : f.konsts) {
    // The starting point for a constant is to have no register; the loop below clears this for
    // those that get one.
    al.remat[size_t(v)] = 1;
    al.value[size_t(v)] = k;
  }
  // A limit on the work. Beyond it the constants keep being loaded at each use, which is correct
  // but makes longer code.
  if (konsts.size() * order.size() <= 4000000) {
    std::vector<int64_t> weight(nv, 0);
    if (!loops.empty() && c.size() * loops.size() <= 4000000) {
      for (size_t i = 0; i < c.size(); i++)
        each_use(f, c[i], [&](int v) {
          if (!is_konst[size_t(v)]) return;
          int64_t p = 2 * int64_t(i), w = 1;
          // Each loop around a use multiplies its weight by 16, so one use two loops deep (256)
          // outweighs fifteen uses one loop deep (240). The cap stops w from growing further under
          // very deep nesting.
          for (const auto& [h, j] : loops)
            if (h <= p && p <= j && w < (int64_t(1) << 40)) w *= 16;
          weight[size_t(v)] += w;
        });
    }
    std::stable_sort(konsts.begin(), konsts.end(),
                     [&](int a, int b) { return weight[size_t(a)] > weight[size_t(b)]; });
    // only a constant used inside a loop is worth a register (a load at
    // the start runs even when no use does); one live across a call takes a
    // callee-saved register
    for (int v : konsts) {
      if (weight[size_t(v)] < 16) continue;
      int64_t s0 = start[size_t(v)], e0 = end[size_t(v)];
      bool cross = crosses(v);
      // Constants are placed after the scan and out of order, so the register's whole list of
      // ranges has to be searched. Two ranges overlap unless one ends before the other starts.
      auto fits = [&](int r) {
        for (const auto& [s1, e1] : taken[size_t(r)])
          if (s1 <= e0 && s0 <= e1) return false;
        return true;
      };
      int pick = -1;
      if (!cross)
        for (int r : t_regs)
          if (fits(r)) {
            pick = r;
            break;
          }
      if (pick < 0)  // a callee-saved register already saved, else a new one
        for (int pass = 0; pass < 2 && pick < 0; pass++)
          for (int r : s_regs)
            if ((pass == 1 || s_used[r]) && fits(r)) {
              pick = r;
              break;
            }
      if (pick < 0) continue;
      taken[size_t(pick)].emplace_back(s0, e0);
      if (is_s(pick)) s_used[pick] = true;
      al.reg[size_t(v)] = pick;
      al.remat[size_t(v)] = 0;
    }
  }
  for (int r : s_regs)
    if (s_used[r]) al.saved.push_back(r);
  return al;
}

// Loop-invariant code motion: an instruction of a loop that cannot trap or
// fault, whose operands the loop does not change and whose result is
// defined nowhere else, moves before the loop's entry jump (loops entered
// only by that jump, innermost first).
bool hoistable(Op o) {
  // ADD, ADDI and SUB are left out because they trap on overflow, and LW because its address may
  // be nil. Moved ahead of a loop, they could stop a program whose loop never reaches them.
  switch (o) {
    case MUL: case SLL: case DIV: case MOD: case SLT: case SLTI: case SLTU: case SLTIU:
    case XOR: case XORI: case AND: case ANDI: case OR: case LA:
      return true;
    default:
      return false;
  }
}

void licm(Func& f) {
  std::vector<Ins>& c = f.code;
  if (c.size() > 20000) return;  // a cheaper path for very large functions
  // Moving is limited to results defined once in the whole function. Such a register has no other
  // value that an earlier write could destroy on some path.
  std::vector<int> total_defs(size_t(f.nv), 0);
  for (const Ins& i : c) each_def(f, i, [&](int v) { total_defs[size_t(v)]++; });
  size_t work = 0;  // a bound on the whole search (a cheaper path for many loops)
  // Each round changes at most one loop. The positions are out of date as soon as code has
  // shifted, so a success breaks out and the loops are found anew.
  for (int round = 0; round < 64 && work < 20000000; round++) {
    size_t n = c.size();
    std::vector<int64_t> pos(size_t(f.nlabels), -1);
    for (size_t i = 0; i < n; i++)
      if (c[i].op == LABEL) pos[size_t(c[i].x)] = int64_t(i);
    std::vector<std::pair<size_t, size_t>> loops;  // (header, back jump)
    for (size_t i = 0; i < n; i++)
      if ((c[i].op == BR || c[i].op == JMP) && pos[size_t(c[i].x)] >= 1 && size_t(pos[size_t(c[i].x)]) < i)
        loops.emplace_back(size_t(pos[size_t(c[i].x)]), i);
    std::sort(loops.begin(), loops.end(),
              [](const auto& a, const auto& b) { return a.second - a.first < b.second - b.first; });
    bool moved = false;
    for (const auto& [h, j] : loops) {
      // entered only through the jump just before the header
      const Ins& entry = c[h - 1];
      // The entry jump must aim behind the header and inside the loop. Code put in front of it
      // then runs once on the way in, even if the loop makes no turn.
      if (entry.op != JMP || pos[size_t(entry.x)] <= int64_t(h) || pos[size_t(entry.x)] > int64_t(j)) continue;
      bool closed = true;
      work += n + (j - h) + size_t(f.nv);
      if (work >= 20000000) return;
      // A jump from elsewhere into the loop would pass by the moved code and read registers that
      // were never set. The test on k also leaves out the entry jump at h - 1, which has just been
      // checked.
      for (size_t k = 0; k < n && closed; k++) {
        if (k + 1 >= h && k <= j) continue;
        if ((c[k].op == BR || c[k].op == JMP) && pos[size_t(c[k].x)] >= int64_t(h) && pos[size_t(c[k].x)] <= int64_t(j))
          closed = false;
      }
      if (!closed) continue;
      std::vector<int> defs_in(size_t(f.nv), 0);
      std::vector<char> used_before(size_t(f.nv), 0);
      for (size_t k = h; k <= j; k++) each_def(f, c[k], [&](int v) { defs_in[size_t(v)]++; });
      std::vector<size_t> out;
      for (size_t k = h; k <= j; k++) {
        // A read that stands earlier in the loop than the definition sees the previous turn's
        // value, so used_before forbids the move.
        const Ins& i = c[k];
        bool ok = hoistable(i.op) && i.d >= 0 && total_defs[size_t(i.d)] == 1 && !used_before[size_t(i.d)] &&
                  (i.a < 0 || defs_in[size_t(i.a)] == 0) && (i.b < 0 || defs_in[size_t(i.b)] == 0);
        if (ok) {
          out.push_back(k);
          // Once taken, the result no longer counts as changed by the loop, which lets a chain
          // move together: after t = a << 2 is taken, u = t ^ 1 qualifies in the same sweep. The
          // instructions keep their order, so t is still set first.
          defs_in[size_t(i.d)] = 0;
        }
        each_use(f, i, [&](int v) { used_before[size_t(v)] = 1; });
      }
      if (out.empty()) continue;
      std::vector<Ins> code;
      code.reserve(n);
      code.insert(code.end(), c.begin(), c.begin() + int64_t(h - 1));
      for (size_t k : out) code.push_back(c[k]);
      // out holds rising indices, so a single cursor is enough to leave the moved instructions out
      // of the remainder, which begins with the entry jump.
      size_t next = 0;
      for (size_t k = h - 1; k < n; k++) {
        if (next < out.size() && out[next] == k) {
          next++;
          continue;
        }
        code.push_back(c[k]);
      }
      c = std::move(code);
      moved = true;
      break;
    }
    if (!moved) return;
  }
}

// The frame made late: when the function's first part makes no call and
// returns somewhere, and the rest is entered only through one label, the
// frame is made after that label (a recursion's base case returns without
// one). The values the rest reads from the first part are copied into
// registers of their own there, so that the first part needs no
// callee-saved register; allocation then checks that it uses none.
void split_entry(Func& f) {
  std::vector<Ins>& c = f.code;
  size_t n = c.size();
  // PHEX counts as a call because its jal overwrites $ra, which is saved only in the frame.
  size_t first_call = n;
  for (size_t i = 0; i < n; i++)
    if (c[i].op == CALL || c[i].op == PHEX) {
      first_call = i;
      break;
    }
  // none, or too far for the search below (which is quadratic)
  if (first_call == n || first_call > 4096) return;
  std::vector<int64_t> pos(size_t(f.nlabels), -1);
  for (size_t i = 0; i < n; i++)
    if (c[i].op == LABEL) pos[size_t(c[i].x)] = int64_t(i);
  // the last label before the first call that splits the code
  size_t split = n;
  bool ret_before = false;
  for (size_t i = 0; i < first_call; i++) {
    // Without a return in the first part, every path would go on to make the frame and nothing
    // would be gained.
    if (c[i].op == RET) ret_before = true;
    if (c[i].op != LABEL || !ret_before) continue;
    bool ok = true;
    for (size_t j = 0; j < n && ok; j++) {
      if (c[j].op != BR && c[j].op != JMP) continue;
      int64_t t = pos[size_t(c[j].x)];
      // Code before the label may jump no further than to it, and code after it only to places
      // beyond it. The second part is then entered through this label alone and never comes back,
      // so the frame is made once. The last label that qualifies wins, which leaves the most code
      // without a frame.
      if (j < i)
        ok = t < int64_t(i) || t == int64_t(i);
      else
        ok = t > int64_t(i);
    }
    if (ok) split = i;
  }
  if (split == n) return;
  // values mentioned on both sides get a new register after the split
  std::vector<int> renamed(size_t(f.nv), -1);
  std::vector<char> before(size_t(f.nv), 0);
  auto mark = [&](int v) { before[size_t(v)] = 1; };
  for (size_t i = 0; i < split; i++) {
    each_use(f, c[i], mark);
    each_def(f, c[i], mark);
  }
  std::vector<Ins> moves;
  std::unordered_map<int, int64_t> konst(f.konsts.begin(), f.konsts.end());
  // Renames one operand. On first sight the value gets a new register, set right after the
  // PROLOGUE: a constant is loaded again and recorded in konsts, so that the allocator can still
  // treat it as one, and another value is copied. Each operand is visited once, so new numbers
  // never index the tables, which cover old ones.
  auto rn = [&](int& v) {
    if (v < 0 || !before[size_t(v)]) return;
    if (renamed[size_t(v)] < 0) {
      int r = renamed[size_t(v)] = f.nv++;
      if (auto k = konst.find(v); k != konst.end()) {
        moves.push_back(Ins{LI, 0, r, -1, -1, k->second, -1});
        f.konsts.emplace_back(r, k->second);
      } else {
        moves.push_back(Ins{MOV, 0, r, v, -1, 0, -1});
      }
    }
    v = renamed[size_t(v)];
  };
  for (size_t i = split + 1; i < n; i++) {
    Ins& in = c[i];
    rn(in.a);
    rn(in.b);
    rn(in.d);
    if (in.op == CALL || in.op == RET) {
      CallRec& rec = f.calls[size_t(in.x)];
      for (Val& v : rec.args) rn(v.r);
      for (int& r : rec.res) rn(r);
    }
  }
  std::vector<Ins> out(c.begin(), c.begin() + int64_t(split) + 1);
  out.push_back(Ins{PROLOGUE});
  out.insert(out.end(), moves.begin(), moves.end());
  out.insert(out.end(), c.begin() + int64_t(split) + 1, c.end());
  c = std::move(out);
}

// Whether the code before the PROLOGUE uses only caller-saved registers;
// removes the PROLOGUE when not.
void check_split(Func& f, const Alloc& al) {
  auto it = std::find_if(f.code.begin(), f.code.end(), [](const Ins& i) { return i.op == PROLOGUE; });
  if (it == f.code.end()) return;
  bool ok = true;
  auto check = [&](int v) {
    int r = al.reg[size_t(v)];
    // A spill slot or a callee-saved register needs the frame, which does not exist yet in this
    // part. A constant loaded at its use needs neither.
    if ((r < 0 && !al.remat[size_t(v)]) || r >= 16) ok = false;
  };
  for (auto i = f.code.begin(); i != it; ++i) {
    each_use(f, *i, check);
    each_def(f, *i, check);
  }
  // With the marker gone, the emitter makes the frame at the function's entry. The copies that
  // split_entry added stay in the code and are still correct.
  if (!ok) it->op = NOP;
}

// ---------------------------------------------------------------------------
// Emission.

const std::string_view reg_names[32] = {"$zero", "$at", "$v0", "$v1", "$a0", "$a1", "$a2", "$a3", "$t0", "$t1", "$t2",
                                   "$t3",   "$t4", "$t5", "$t6", "$t7", "$s0", "$s1", "$s2", "$s3", "$s4", "$s5",
                                   "$s6",   "$s7", "$t8", "$t9", "$k0", "$k1", "$gp", "$sp", "$fp", "$ra"};

std::string data_label(size_t fun, size_t n) { return "_os." + std::to_string(fun) + "." + std::to_string(n); }

class Emitter {
 public:
  Emitter(const Func& f, const Alloc& al, std::string& out) : f_(f), al_(al), o_(out) {}

  void run() {
    bool has_call = false;
    size_t out_words = 0;
    for (const Ins& i : f_.code) {
      if (i.op == CALL) {
        has_call = true;
        const CallRec& c = f_.calls[size_t(i.x)];
        // Room for the arguments past the fourth and the results past the second. Both use the
        // same words at the bottom of the frame, so the largest need of a single call is enough
        // for all of them.
        out_words = std::max({out_words, c.args.size() > 4 ? c.args.size() - 4 : 0,
                              c.res.size() > 2 ? c.res.size() - 2 : 0});
      }
      if (i.op == PHEX) has_call = true;
    }
    out_ = int64_t(out_words);
    // From $sp upward lie the outgoing words, the spill slots, the saved registers and $ra. A call
    // with six arguments, three spills and two saved registers give spills at 8, saved registers
    // at 20, $ra at 28 and a frame of 32 bytes.
    spill_base_ = 4 * out_;
    saved_base_ = spill_base_ + 4 * al_.nslots;
    frame_ = saved_base_ + 4 * int64_t(al_.saved.size()) + (has_call ? 4 : 0);
    ra_ = has_call;
    o_ += f_.label;
    o_ += ":\n";
    // With a PROLOGUE in the code, framed_ stays false until the emitter reaches it. Following the
    // order of the text is enough, because split_entry lets no jump go back over the marker.
    deferred_ = std::any_of(f_.code.begin(), f_.code.end(), [](const Ins& i) { return i.op == PROLOGUE; });
    framed_ = !deferred_;
    if (framed_) prologue();
    for (const Ins& i : f_.code) ins(i);
  }

 private:
  const Func& f_;
  const Alloc& al_;
  std::string& o_;
  int64_t out_ = 0, spill_base_ = 0, saved_base_ = 0, frame_ = 0;
  bool ra_ = false;

 int bool_labels_ = 0;


  struct Slot {
    int64_t off;
  };
  template <class T>
  void put(const T& v) {
    if constexpr (std::is_integral_v<T>) {
      char b[24];
      auto r = std::to_chars(b, b + sizeof b, int64_t(v));
      o_.append(b, r.ptr);
    } else if constexpr (std::is_same_v<T, Slot>) {
      put(v.off);
      o_.append("($sp)");
    } else {
      o_.append(std::string_view(v));
    }
  }
  template <class... A>
  void line(const A&... a) {
    o_.append("  ");
    (put(a), ...);
    o_ += '\n';
  }
  std::string lab(int l) const { return "_o." + std::to_string(f_.index) + "." + std::to_string(l); }
  std::string string_label(int local) const { return data_label(f_.index, size_t(local)); }
  int string_id(const char* s) const { return f_.string_ids.at(s); }
  Slot slot(int v) const { return Slot{spill_base_ + 4 * int64_t(al_.slot[size_t(v)])}; }
  bool spilled(int v) const { return v >= 0 && al_.reg[size_t(v)] < 0; }
  // A constant without a register also counts as spilled, yet it has no slot. use and load must
  // therefore ask this question first.
  bool remat(int v) const { return v >= 0 && al_.remat[size_t(v)]; }
  // The register holding use v (loaded into `scratch` when spilled).
  std::string_view use(int v, int scratch) {
    if (v == ZERO) return "$zero";
    if (remat(v)) {
      line("li ", reg_names[scratch], ", ", al_.value[size_t(v)]);
      return reg_names[scratch];
    }
    if (spilled(v)) {
      line("lw ", reg_names[scratch], ", ", slot(v));
      return reg_names[scratch];
    }
    return reg_names[al_.reg[size_t(v)]];
  }
  // A spilled result is computed in scratch1 and stored by done, which must follow the
  // instruction. scratch1 may also have carried operand a; that is no conflict, since the
  // instruction reads it before writing.
  std::string_view def(int v) { return spilled(v) ? reg_names[scratch1] : reg_names[al_.reg[size_t(v)]]; }
  void done(int v) {
    if (spilled(v)) line("sw ", reg_names[scratch1], ", ", slot(v));
  }
  // Loads value v into physical register r.
  void load(const Val& v, std::string_view r) {
    if (v.c || v.r == ZERO)
      line("li ", r, ", ", (v.c ? v.k : 0));
    else if (remat(v.r))
      line("li ", r, ", ", al_.value[size_t(v.r)]);
    else if (spilled(v.r))
      line("lw ", r, ", ", slot(v.r));
    else if (r != reg_names[al_.reg[size_t(v.r)]])
      line("move ", r, ", ", reg_names[al_.reg[size_t(v.r)]]);
  }
  // Stores physical register r into vreg v.
  void set(int v, std::string_view r) {
    if (spilled(v))
      line("sw ", r, ", ", slot(v));
    else if (r != reg_names[al_.reg[size_t(v)]])
      line("move ", reg_names[al_.reg[size_t(v)]], ", ", r);
  }
  void rrr(const char* op, const Ins& i) {
    std::string_view a = use(i.a, scratch1), b = use(i.b, scratch2), d = def(i.d);
    line(op, " ", d, ", ", a, ", ", b);
    done(i.d);
  }
  void rri(const char* op, const Ins& i) {
    std::string_view a = use(i.a, scratch1), d = def(i.d);
    line(op, " ", d, ", ", a, ", ", i.imm);
    done(i.d);
  }
  void syscall(int n) {
    line("li $v0, ", n);
    line("syscall");
  }
  bool deferred_ = false, framed_ = true;
  void prologue() {
    if (frame_) line("addi $sp, $sp, ", -frame_);
    if (ra_) line("sw $ra, ", frame_ - 4, "($sp)");
    for (size_t k = 0; k < al_.saved.size(); k++) line("sw ", reg_names[al_.saved[k]], ", ", saved_base_ + 4 * int64_t(k), "($sp)");
  }
  void epilogue() {
    // Before the PROLOGUE there is nothing to undo: $sp has not moved and no call has changed $ra.
    if (!framed_) {
      line("jr $ra");
      return;
    }
    for (size_t k = 0; k < al_.saved.size(); k++)
      line("lw ", reg_names[al_.saved[k]], ", ", std::to_string(saved_base_ + 4 * int64_t(k)) +
           "($sp)");
    if (ra_) line("lw $ra, ", frame_ - 4, "($sp)");
    if (frame_) line("addi $sp, $sp, ", frame_);
    line("jr $ra");
  }

  void ins(const Ins& i) {
    switch (i.op) {
      case ARG:
        if (i.imm < 4) {
          set(i.d, reg_names[4 + i.imm]);
        } else {
          std::string_view d = def(i.d);
          // Parameters past the fourth lie in the caller's outgoing words, just above this frame.
          // With a frame of 32, parameter 4 is at 32 and parameter 5 at 36; while the frame is
          // still to be made, they are at 0 and 4.
          line("lw ", d, ", ", (framed_ ? frame_ : 0) + 4 * (i.imm - 4), "($sp)");
          done(i.d);
        }
        return;
      case LI: {
        // This constant has neither a register nor a slot to be loaded into; its uses print their
        // own loads.
        if (remat(i.d)) return;
        std::string_view d = def(i.d);
        line("li ", d, ", ", i.imm);
        done(i.d);
        return;
      }
      case LA: {
        std::string_view d = def(i.d);
        line("la ", d, ", ", string_label(i.x));
        done(i.d);
        return;
      }
      case MOV: {
        // The case where the allocator gave both sides one register. The spill tests matter,
        // because two values without a register both have -1 and would look equal.
        if (!spilled(i.d) && !spilled(i.a) && i.a >= 0 && al_.reg[size_t(i.d)] == al_.reg[size_t(i.a)]) return;
        std::string_view a = use(i.a, scratch1);
        if (spilled(i.d)) {
          line("sw ", a, ", ", slot(i.d));
          return;
        }
        line("move ", def(i.d), ", ", a);
        return;
      }
      case ADD: return rrr("add", i);
      case SUB: return rrr("sub", i);
      case MUL: return rrr("mul", i);
      case SLT: return rrr("slt", i);
      case SLTU: return rrr("sltu", i);
      case XOR: return rrr("xor", i);
      case AND: return rrr("and", i);
      case OR: return rrr("or", i);
      case ADDI: return rri("addi", i);
      case SLL: return rri("sll", i);
      case SLTI: return rri("slti", i);
      case SLTIU: return rri("sltiu", i);
      case XORI: return rri("xori", i);
      case ANDI: return rri("andi", i);
      case DIV:
      case MOD: {
        std::string_view a = use(i.a, scratch1), b = use(i.b, scratch2);
        // The two-operand form leaves the quotient in LO and the remainder in HI, so DIV and MOD
        // print the same line and differ in the one they fetch.
        line("div ", a, ", ", b);
        std::string_view d = def(i.d);
        line((i.op == DIV ? "mflo " : "mfhi "), d);
        done(i.d);
        return;
      }
      case LW: {
        std::string_view a = use(i.a, scratch1), d = def(i.d);
        line("lw ", d, ", ", i.imm, "(", a, ")");
        done(i.d);
        return;
      }
      case SW: {
        std::string_view a = use(i.a, scratch1), b = use(i.b, scratch2);
        line("sw ", b, ", ", i.imm, "(", a, ")");
        return;
      }
      case NEW: {
        line("li $a0, ", i.imm);
        // System call 9 allocates $a0 bytes and returns the address in $v0. It stays there as the
        // base for the stores below, while $a0 is reused for the empty string's address.
        syscall(9);
        if (i.x >= 0) {
          line("la $a0, ", string_label(string_id("")));
          for (int64_t off : f_.lists[size_t(i.x)]) line("sw $a0, ", off, "($v0)");
        }
        set(i.d, "$v0");
        return;
      }
      case CALL: {
        const CallRec& c = f_.calls[size_t(i.x)];
        // the words on the stack first: the registers may hold their values
        for (size_t k = 4; k < c.args.size(); k++) {
          {
            const Val& v = c.args[k];
            std::string r;
            if (v.r >= 0 && !spilled(v.r)) {
              r = reg_names[al_.reg[size_t(v.r)]];
            } else {
              load(v, reg_names[scratch1]);
              r = reg_names[scratch1];
            }
            line("sw ", r, ", ", 4 * (int64_t(k) - 4), "($sp)");
          }
        }
        for (size_t k = 0; k < c.args.size() && k < 4; k++) load(c.args[k], reg_names[4 + k]);
        line("jal ", c.label);
        for (size_t k = 0; k < c.res.size(); k++) {
          if (k < 2) {
            set(c.res[k], reg_names[2 + k]);
          } else {
            std::string_view d = def(c.res[k]);
            // Results past the second come back in this frame's outgoing words, the third at
            // 0($sp), which is why run counts them when it sizes that area.
            line("lw ", d, ", ", 4 * (int64_t(k) - 2), "($sp)");
            done(c.res[k]);
          }
        }
        return;
      }
      case RET: {
        const CallRec& c = f_.calls[size_t(i.x)];
        // These go first, while $v0 and $v1 may still hold values to be stored. Their place is the
        // caller's outgoing words, where parameters past the fourth came in; ARG has read those at
        // the start, so they can be overwritten.
        for (size_t k = 2; k < c.args.size(); k++) {
          load(c.args[k], reg_names[scratch1]);
          line("sw ", reg_names[scratch1], ", ", (framed_ ? frame_ : 0) + 4 * (int64_t(k) - 2), "($sp)");
        }
        for (size_t k = 0; k < c.args.size() && k < 2; k++) load(c.args[k], reg_names[2 + k]);
        epilogue();
        return;
      }
      case PINT:
        load(Val{i.a, false, 0, {}}, "$a0");
        syscall(1);
        return;
      case PSTR:
        load(Val{i.a, false, 0, {}}, "$a0");
        syscall(4);
        return;
      case PSTRL:
        line("la $a0, ", string_label(i.x));
        syscall(4);
        return;
      case PBOOL: {
        std::string_view a = use(i.a, scratch1);
        if (a == "$a0") {  // a parameter still in $a0, which the text's address takes
          // $v0 can be used because precolour already counts it as written by PBOOL, and the
          // system call number goes into it only after the branch.
          line("move $v0, $a0");
          a = "$v0";
        }
        // The counter gives each print its own label, and the _ob. prefix keeps these apart from
        // the _o. labels of the IR.
        std::string l = "_ob." + std::to_string(f_.index) + "." + std::to_string(bool_labels_++);
        line("la $a0, ", string_label(string_id("true")));
        line("bnez ", a, ", ", l);
        line("la $a0, ", string_label(string_id("false")));
        o_ += l + ":\n";
        syscall(4);
        return;
      }
      case PHEX:
        load(Val{i.a, false, 0, {}}, "$a1");
        line("jal _o.hex");
        return;
      case BR: {
        std::string_view a = use(i.a, scratch1);
        std::string l = lab(i.x);
        if (i.b == ZERO) {
          // Indexed by cc, so the order has to match the CC enumeration.
          static const char* const z[] = {"beqz", "bnez", "bltz", "bgez", "blez", "bgtz"};
          line(z[i.cc], " ", a, ", ", l);
        } else {
          std::string_view b = use(i.b, scratch2);
          line(i.cc == EQ ? "beq " : "bne ", a, ", ", b, ", ", l);
        }
        return;
      }
      case JMP:
        line("j ", lab(i.x));
        return;
      case LABEL:
        o_ += lab(i.x) + ":\n";
        return;
      case NOP:
        return;
      case PROLOGUE:
        framed_ = true;
        prologue();
        return;
    }
  }

 public:
};

// print "0x" and the non-zero word in $a1 in lower-case hexadecimal, built
// backwards in a buffer on the stack; changes $a0-$a3 and $v0 only.
std::string hex_routine(const std::string& digits) {
  // The loop writes at least one digit and stops when the word is used up. For 0x1a2 the zero byte
  // is at 11, the digits 2, a and 1 at 10, 9 and 8, then x at 7 and 0 at 6, where printing starts.
  // Eight digits reach down to offset 1, so 12 bytes are enough. It makes no jal, so $ra needs no
  // saving.
  return "_o.hex:\n"
         "  addi $sp, $sp, -12\n"
         "  sb $zero, 11($sp)\n"
         "  addi $a0, $sp, 11\n"
         "  la $a3, " + digits + "\n"
         "_o.hexl:\n"
         "  addi $a0, $a0, -1\n"
         "  andi $a2, $a1, 15\n"
         "  add $v0, $a3, $a2\n"
         "  lbu $a2, 0($v0)\n"
         "  sb $a2, 0($a0)\n"
         "  srl $a1, $a1, 4\n"
         "  bnez $a1, _o.hexl\n"
         "  li $a2, 120\n"
         "  sb $a2, -1($a0)\n"
         "  li $a2, 48\n"
         "  sb $a2, -2($a0)\n"
         "  addi $a0, $a0, -2\n"
         "  li $v0, 4\n"
         "  syscall\n"
         "  addi $sp, $sp, 12\n"
         "  jr $ra\n";
}

// The data lines of a string constant, as the default generator writes them.
std::string data_line(std::string_view s) { return Mips::to_string(Mips::string_data(s)); }

// Whether a function is small and makes no call (counting its nodes up to
// a limit), with the names it assigns.
class Sizer {
 public:
  // One budget covers the whole body. Every statement and expression node visited takes one from
  // it, so with a limit of 40 the 41st node makes the answer false. After a failure the list of
  // names may be incomplete, and optimise drops it.
  explicit Sizer(int limit) : left_(limit) {}
  bool body(const instr_list& l, Inlinable& out) {
    out_ = &out;
    return seq(l);
  }

 private:
  int left_;
  Inlinable* out_ = nullptr;
  bool seq(const instr_list& l) {
    for (const instr* i : l)
      if (!i || !stmt(*i)) return false;
    return true;
  }
  bool exprs(const expr_list& l) {
    for (const expr* e : l)
      if (!e || !ex(*e)) return false;
    return true;
  }
  void target(const expr& e) {
    if (const auto* x = std::get_if<Eident>(&e.edesc)) out_->assigned.push_back(x->id.name);
  }
  bool ex(const expr& e) {
    if (--left_ < 0) return false;
    return std::visit(overloaded{[](const Enil&) { return true; }, [](const Eint&) { return true; },
                                 [](const Ebool&) { return true; }, [](const Estring&) { return true; },
                                 [this](const Eunop& u) { return ex(*u.e); },
                                 [this](const Ebinop& b) { return ex(*b.e1) && ex(*b.e2); },
                                 [](const Eident&) { return true; }, [this](const Edot& d) { return ex(*d.e); },
                                 [](const Enew&) { return true; }, [](const Ecall&) { return false; },
                                 [this](const Eprint& p) { return exprs(p.args); }},
                      e.edesc);
  }
  bool stmt(const instr& i) {
    if (--left_ < 0) return false;
    return std::visit(overloaded{[this](const Iassign& a) {
                                   for (const expr* t : a.lhs) target(*t);
                                   return exprs(a.lhs) && exprs(a.rhs);
                                 },
                                 [this](const Iincr& x) {
                                   target(*x.e);
                                   return ex(*x.e);
                                 },
                                 [this](const Idecr& x) {
                                   target(*x.e);
                                   return ex(*x.e);
                                 },
                                 [this](const Iif& x) { return ex(*x.cond) && seq(x.then_) && seq(x.else_); },
                                 [this](const Ifor& x) { return ex(*x.cond) && seq(x.body); },
                                 [this](const Iblock& x) { return seq(x.body); },
                                 [this](const Ivar& v) {
                                   for (const ident& id : v.ids) out_->assigned.push_back(id.name);
                                   return seq(v.init);
                                 },
                                 [this](const Ireturn& r) { return exprs(r.values); },
                                 [this](const Iexpr& x) { return ex(*x.e); }},
                      i.idesc);
  }
};

constexpr int inline_limit = 40;

std::string optimise(const std::vector<decl>& decls) {
  Program P;
  for (const decl& d : decls)
    std::visit(overloaded{[&P](const Dfunc& f) { P.funs[f.f.fname.name.view()] = &f.f; },
                          [&P](const Dstruct& s) { P.structs[s.s.sname.name.view()] = &s.s; }},
               d);
  for (const auto& [name, sd] : P.structs) {
    for (size_t a = 0; a < sd->fields.size(); a++)
      for (size_t b = a + 1; b < sd->fields.size() && b < a + 64; b++)
        if (sd->fields[a].first.name == sd->fields[b].first.name) unsupported();
  }
  auto m = P.funs.find("main");
  if (m == P.funs.end() || !m->second->params.empty() || !m->second->results.empty()) unsupported();
  std::vector<const func_decl*> emitted;
  // When a name is declared twice, only the declaration kept in P.funs is written out, so its
  // label is defined once.
  for (const decl& d : decls)
    if (const auto* fd = std::get_if<Dfunc>(&d); fd && P.funs[fd->f.fname.name.view()] == &fd->f)
      emitted.push_back(&fd->f);
  for (const func_decl* fd : emitted) {
    Inlinable info;
    // A function entered here is still written out as an ordinary function too; the entry only
    // allows its calls to be replaced.
    if (fd->fname.name != "main" && !fd->body.empty() && Sizer(inline_limit).body(fd->body, info))
      P.inlinable.emplace(fd, std::move(info));
  }
  size_t n = emitted.size();
  std::vector<Func> funcs(n);
  std::vector<std::string> texts(n);
  // each function lowered, cleaned up, given registers and written out
  for (size_t k = 0; k < n; k++) {
    Func& f = funcs[k];
    f.index = k;
    Lower(P, f).function(*emitted[k]);
    cleanup(f);
    licm(f);
    split_entry(f);
    Alloc al = allocate(f);
    check_split(f, al);
    texts[k].reserve(f.code.size() * 20 + 64);
    Emitter(f, al, texts[k]).run();
    // From here on only the strings and hex_used are needed, so the larger tables are released.
    // The views collected below point into f.strings, so funcs has to live until the text is
    // complete.
    f.code = {};
    f.calls = {};
  }
  // the string constants, each once, under the labels of every function using it
  std::unordered_map<std::string_view, size_t> ids;
  std::vector<std::pair<std::string_view, std::string>> strings;  // text, labels
  bool hex = false;
  auto add = [&](std::string_view text, const std::string& label) {
    // A text used by three functions becomes one data item with three labels above it.
    auto [it, fresh] = ids.try_emplace(text, strings.size());
    if (fresh) strings.emplace_back(text, std::string());
    std::string& labels = strings[it->second].second;
    labels += label;
    labels += ":\n";
  };
  for (const Func& f : funcs) {
    hex = hex || f.hex_used;
    for (size_t k = 0; k < f.strings.size(); k++) add(f.strings[k], data_label(f.index, k));
  }
  // The digits are already in the list under the label of the function that prints an address.
  // This adds the fixed name that hex_routine refers to, without a second copy of the data.
  if (hex) add("0123456789abcdef", "_os.hex");
  size_t total = 0;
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

}  // namespace

std::string tr_prog(const std::vector<Kivast::decl>& decls) {
  try {
    // No text leaves optimise until it has finished, so a failure halfway leaves nothing to undo.
    // Only Unsupported leads to the default generator; other exceptions, such as a failed
    // allocation, go on to the caller.
    return Mips::long_forms(optimise(decls));
  } catch (const Unsupported&) {
  }
  return Mips::to_string(Compile::tr_prog(decls));
}

}  // namespace Optimizer
