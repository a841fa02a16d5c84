// Go mode's lowering (see go_lower.hpp).
#include "go_lower.hpp"

#include <set>
#include <unordered_map>
#include <vector>

#include "../../support/overloaded.hpp"
#include "../../support/stack_guard.hpp"
#include "emit.hpp"
#include "go_bounds.hpp"
#include "go_format.hpp"
#include "go_runtime.hpp"
#include "ir.hpp"
#include "passes.hpp"
#include "regalloc.hpp"

namespace Optimizer {

using namespace Goast;
using Gocheck::expr_info;
using Gocheck::object;
using Gotypes::kind;
using Gotypes::type_id;
using Support::overloaded;

namespace {

using words = std::vector<Val>;

[[noreturn]] void not_lowered(const location& loc, std::string_view what) {
  throw Gocheck::Error{loc, std::string(what) + " not supported by kivc --go yet"};
}

Val konst(int64_t v) { return Val{-1, true, v, {}}; }

// A package variable of more words than this lives in a heap block that main
// makes, its word among the package variables the block's address (SPIM
// loads no data segment of megabytes).
constexpr int32_t global_words_inline = 1024;
bool global_in_block(const Gotypes::universe& T, type_id t) { return T.words(t) > global_words_inline; }
Val in(int r) { return Val{r, false, 0, {}}; }

// Where a value is: registers of a local variable, words in memory, or a
// map's entry (m[k]: read by a lookup, written by an assignment to the map).
struct place {
  enum class kind : uint8_t { regs, memory, map_entry, discard } k = kind::discard;
  std::vector<int> regs;  // regs
  int base = -1;          // memory: the register of the address; map_entry: of the map
  int64_t offset = 0;     // memory: bytes from it
  type_id type = Gotypes::invalid_type;
  std::vector<Val> key;   // map_entry: the key's words
  type_id key_type = Gotypes::invalid_type;  // map_entry: the key's type
};

// The labels of functions and methods.
std::string function_label(const func_decl& f) {
  if (!f.recv) return "_go.f." + std::string(f.name.name);
  const type_expr* t = f.recv->type;
  if (const auto* p = std::get_if<Tpointer>(&t->desc)) t = p->elem;
  return "_go.m." + std::string(std::get<Tname>(t->desc).name.name) + "." + std::string(f.name.name);
}

class go_lowering {
 public:
  // optimize: -O; without it each variable lives in its frame slot (read
  // from it at each use, written at each assignment) and a loop's test
  // comes first, as the source has it
  // map_words: the words past the package variables where a map's key goes
  // for the run-time routines (their offset; the lowering raises `key` to
  // the largest key's words) and the largest value's words (`value`)
  struct map_words {
    int64_t key_offset = 0;
    int key = 0;
    int value = 0;
  };
  go_lowering(const Gocheck::info& in, Function& fn, std::set<std::string_view>& runtime,
              const std::vector<int64_t>& global_offsets, const Support::stack_guard& guard, bool optimize,
              map_words& maps,
              const std::unordered_map<const func_decl*, const Gocheck::function_info*>* functions = nullptr)
      : in_(in), T_(in.types), fn_(fn), runtime_(runtime), global_offsets_(global_offsets), guard_(guard),
        optimize_(optimize), maps_(maps), functions_(functions) {}

  // `label`: the function's own (an init function's, which no call names),
  // or empty for function_label's; `inits`: main's, the init functions' labels
  void function(const Gocheck::function_info& fi, bool is_main, const std::string& label,
                const std::vector<std::string>& inits) {
    const func_decl& f = *fi.decl;
    fn_.label = is_main ? "main" : !label.empty() ? label : function_label(f);
    fn_.counted_heap = true;
    // the parameters' words (the receiver first)
    const Gotypes::type_data& sig = T_[fi.signature];
    size_t nparams = sig.params.size() + (f.recv ? 1 : 0);
    int64_t arg = 0;
    std::vector<std::vector<int>> param_regs;
    for (size_t k = 0; k < nparams; k++) {
      const object* o = fi.vars[k];
      int n = value_words(o->type);
      std::vector<int> regs;
      for (int w = 0; w < n; w++) {
        int r = new_vreg();
        emit(Instr{ARG, 0, r, -1, -1, arg++});
        regs.push_back(r);
      }
      param_regs.push_back(regs);
    }
    entry_ = fn_.code.size();  // the blocks made on entry go after the parameters are read
    for (size_t k = 0; k < nparams; k++) bind(fi.vars[k], param_regs[k]);
    // named results start at their zero values
    results_ = sig.results;
    for (size_t k = nparams; k < fi.vars.size() && k < nparams + sig.results.size(); k++) {
      named_results_.push_back(fi.vars[k]);
      declare(fi.vars[k], zero(fi.vars[k]->type));
    }
    if (is_main) {
      for (const object* g : in_.globals) {
        if (!global_in_block(T_, g->type)) continue;
        int base = new_vreg();
        op(GLOBALS, base, -1, -1);
        store_word(base, global_offsets_[size_t(g->index)], in(new_block(g->type)));
      }
      init_globals();
      for (const std::string& l : inits) call(l, {}, 0);  // in the source's order
    }
    const auto& body = std::get<Sblock>(f.body->desc);
    for (const stmt* s : body.stmts) statement(*s);
    if (fn_.code.empty() || fn_.code.back().op != RET) {
      if (is_main) {
        emit_return({});
      } else {
        words vs;
        for (const object* o : named_results_) append(vs, result_value(read_var(o), o->type));
        emit_return(vs);
      }
    }
    // the blocks of the arrays that need one for each call, made on entry
    fn_.code.insert(fn_.code.begin() + int64_t(entry_), entry_code_.begin(), entry_code_.end());
  }

 private:
  const Gocheck::info& in_;
  const Gotypes::universe& T_;
  Function& fn_;
  std::set<std::string_view>& runtime_;
  const std::vector<int64_t>& global_offsets_;
  const Support::stack_guard& guard_;
  bool optimize_;
  map_words& maps_;
  // -O: each function's information, for the calls lowered in place
  const std::unordered_map<const func_decl*, const Gocheck::function_info*>* functions_;
  struct storage {
    std::vector<int> regs;  // a variable in registers
    int cell = -1;          // or the register of its heap cell
  };
  std::unordered_map<const object*, storage> vars_;
  std::vector<const object*> named_results_;
  std::vector<type_id> results_;  // the function's result types
  struct jump_target {
    std::string_view label;  // the statement's label, if any
    int break_label;
    int continue_label;  // -1 for a switch
  };
  std::vector<jump_target> targets_;
  // arrays (and structures holding one) live in memory: a block made on
  // entry for each variable whose address does not escape and each literal
  size_t entry_ = 0;
  std::vector<Instr> entry_code_;
  mutable std::unordered_map<type_id, bool> memory_types_;
  std::string_view pending_label_;  // the label of the statement being lowered
  std::string pending_text_;        // constant text still to print
  // the index checks of an assignment's targets, made after its values
  struct pending_bound {
    int index, length;
    bool is_unsigned;
  };
  bool defer_bounds_ = false;
  std::vector<pending_bound> pending_bounds_;
  // -O: the (slice or string, index) pairs of the loops being lowered whose
  // s[i] is in range (go_bounds.hpp)
  std::vector<go_bounds::safe_index> safe_indices_;

  // ---- instructions ----
  int new_vreg() { return fn_.vreg_count++; }
  int new_label() { return fn_.label_count++; }
  void emit(const Instr& i) { fn_.code.push_back(i); }
  void op(Op o, int d, int a, int b) { emit(Instr{o, 0, d, a, b, 0, -1}); }
  void opi(Op o, int d, int a, int64_t k) { emit(Instr{o, 0, d, a, -1, k, -1}); }
  void place_label(int l) { emit(Instr{LABEL, 0, -1, -1, -1, 0, l}); }
  void jump(int l) { emit(Instr{JMP, 0, -1, -1, -1, 0, l}); }
  void branch(CC c, int a, int b, int l) { emit(Instr{BR, c, -1, a, b, 0, l}); }

  int reg(const Val& v) {
    if (!v.is_const) return v.reg;
    if (v.value == 0) return ZERO;
    int r = new_vreg();
    opi(LI, r, -1, wrap32(v.value));
    return r;
  }
  int fresh(const Val& v) {
    int r = new_vreg();
    if (v.is_const && v.value == 0 && !optimize_)
      op(MOV, r, ZERO, -1);  // a slot's zero stored from $zero
    else if (v.is_const)
      opi(LI, r, -1, wrap32(v.value));
    else
      op(MOV, r, v.reg, -1);
    return r;
  }
  static void append(words& a, const words& b) { a.insert(a.end(), b.begin(), b.end()); }

  std::vector<Val> call(std::string_view label, const words& args, int nresults) {
    CallRecord rec;
    rec.label = std::string(label);
    rec.args = args;
    words out;
    for (int k = 0; k < nresults; k++) {
      int r = new_vreg();
      rec.results.push_back(r);
      out.push_back(in(r));
    }
    fn_.call_records.push_back(std::move(rec));
    emit(Instr{CALL, 0, -1, -1, -1, 0, int(fn_.call_records.size() - 1)});
    return out;
  }
  words runtime_call(std::string_view routine, const words& args, int nresults) {
    runtime_.insert(routine);
    return call(routine, args, nresults);
  }
  void emit_return(const words& vs) {
    CallRecord rec;
    rec.args = vs;
    fn_.call_records.push_back(std::move(rec));
    emit(Instr{RET, 0, -1, -1, -1, 0, int(fn_.call_records.size() - 1)});
  }
  // A branch to a panic when `cond` holds: a call that never returns.
  void panic_unless(CC cc, int a, int b, std::string_view routine, const words& args = {}) {
    int ok = new_label();
    branch(invert(cc), a, b, ok);
    runtime_call(routine, args, 0);
    fn_.call_records.back().returns = false;
    place_label(ok);
  }
  void nil_check(int p) { panic_unless(EQ, p, ZERO, go_runtime::panic_nil); }

  // ---- types ----
  const expr_info& info(const expr& e) const { return in_.of(e); }
  int words_of(type_id t) const { return T_.words(t); }
  kind kind_of(type_id t) const { return T_.kind_of(t); }

  // A value of an array type, or of a structure holding one, lives in
  // memory and goes about as one word, its address (a constant 0: the zero
  // value); a store copies its words (a loop beyond a few), a comparison
  // compares them in a loop.
  bool memory_type(type_id t) const {
    auto it = memory_types_.find(t);
    if (it != memory_types_.end()) return it->second;
    const Gotypes::type_data& d = T_[T_.underlying(t)];
    bool m = d.k == kind::array;
    if (d.k == kind::struct_)
      for (const auto& f : d.fields) m = m || memory_type(f.type);
    memory_types_[t] = m;
    return m;
  }
  // The words a value takes among the registers (a call's, a variable's).
  int value_words(type_id t) const {
    const Gotypes::type_data& d = T_[t];
    if (d.k == kind::tuple) {
      int n = 0;
      for (type_id r : d.results) n += value_words(r);
      return n;
    }
    return memory_type(t) ? 1 : words_of(t);
  }
  words zero(type_id t) { return words(size_t(value_words(t)), konst(0)); }
  // A block of t's words made on entry (made once for each call).
  int entry_block(type_id t) {
    int r = new_vreg();
    if (!optimize_) in_memory(r);
    entry_code_.push_back(Instr{NEW, 0, r, -1, -1, 4 * std::max(1, words_of(t)), -1});
    return r;
  }
  int new_block(type_id t) {
    int r = new_vreg();
    emit(Instr{NEW, 0, r, -1, -1, 4 * std::max(1, words_of(t)), -1});
    return r;
  }
  // The address of a value in memory (a zero value gets a new block).
  int address_of(const Val& v, type_id t) {
    if (v.is_const) return new_block(t);
    return v.reg;
  }
  // base + offset in a register.
  int offset_address(int base, int64_t offset) {
    if (offset == 0) return base;
    int r = new_vreg();
    if (fits16(offset))
      opi(ADDIU, r, base, offset);
    else
      op(ADDU, r, base, reg(konst(offset)));
    return r;
  }
  place memory_place(int base, int64_t offset, type_id t) {
    place p;
    p.k = place::kind::memory;
    p.base = base;
    p.offset = offset;
    p.type = t;
    return p;
  }
  // n words at base + offset set to 0.
  void zero_words(int base, int64_t offset, int64_t n) {
    if (n <= 8) {
      for (int64_t w = 0; w < n; w++) store_word(base, offset + 4 * w, konst(0));
      return;
    }
    int at = fresh(in(offset_address(base, offset)));
    int end = new_vreg();
    op(ADDU, end, at, reg(konst(4 * n)));
    int loop = new_label();
    place_label(loop);
    emit(Instr{SW, 0, -1, at, ZERO, 0});
    opi(ADDIU, at, at, 4);
    branch(NE, at, end, loop);
  }
  // n words from the address src to base + offset.
  void copy_words(int base, int64_t offset, int src, int64_t n) {
    if (n <= 8) {
      for (int64_t w = 0; w < n; w++) {
        int r = new_vreg();
        load_word(r, src, 4 * w);
        store_word(base, offset + 4 * w, in(r));
      }
      return;
    }
    runtime_call(go_runtime::move_words, {in(offset_address(base, offset)), in(src), konst(n)}, 0);
  }
  void load_word(int d, int base, int64_t offset) {
    if (!fits16(offset)) {
      base = offset_address(base, offset);
      offset = 0;
    }
    opi(LW, d, base, offset);
  }
  // A copy of a value in memory in a block of its own (a result, the
  // values of an assignment of several).
  Val snapshot(const Val& v, type_id t, bool on_entry) {
    int b = on_entry ? entry_block(t) : new_block(t);
    if (on_entry || !v.is_const) {
      if (v.is_const)
        zero_words(b, 0, words_of(t));
      else
        copy_words(b, 0, v.reg, words_of(t));
    }
    return in(b);
  }
  // What a function returns of a value of type t: a value in memory in a
  // new block (the caller keeps it).
  words result_value(const words& v, type_id t) {
    if (!memory_type(t)) return v;
    return {snapshot(v[0], t, false)};
  }
  // Whether the words of every value of t compare as they are (no strings).
  bool plain_words(type_id t) const {
    const Gotypes::type_data& d = T_[T_.underlying(t)];
    if (d.k == kind::string_ || d.k == kind::interface) return false;
    if (d.k == kind::array) return plain_words(d.elem);
    if (d.k == kind::struct_) {
      for (const auto& f : d.fields)
        if (!plain_words(f.type)) return false;
    }
    return true;
  }
  // a == b of values in memory at the addresses a and b, as 0 or 1.
  Val equal_memory(int a, int b, type_id t) {
    const Gotypes::type_data& d = T_[T_.underlying(t)];
    int64_t n = words_of(t);
    if (n == 0) return konst(1);
    if (d.k == kind::struct_) {
      int all = new_vreg();
      opi(LI, all, -1, 1);
      for (const auto& f : d.fields) {
        place pa = memory_place(a, 4 * f.word, f.type), pb = memory_place(b, 4 * f.word, f.type);
        Val e = memory_type(f.type) ? equal_memory(offset_address(a, 4 * f.word), offset_address(b, 4 * f.word), f.type)
                                    : equal(read(pa), read(pb), f.type);
        op(AND, all, all, reg(e));
      }
      return in(all);
    }
    // an array: element by element (word by word when they compare so), to the first difference
    bool plain = plain_words(t);
    type_id et = plain ? Gotypes::int_type : d.elem;
    int64_t count = plain ? n : d.length;
    int64_t stride = plain ? 4 : stride_of(d.elem);
    int r = new_vreg(), i = new_vreg();
    opi(LI, r, -1, 0);
    opi(LI, i, -1, 0);
    int loop = new_label(), end = new_label();
    place_label(loop);
    int ea = element_address(a, i, stride), eb = element_address(b, i, stride);
    Val e;
    if (memory_type(et))
      e = equal_memory(ea, eb, et);
    else
      e = equal(read(memory_place(ea, 0, et)), read(memory_place(eb, 0, et)), et);
    branch(EQ, reg(e), ZERO, end);
    opi(ADDIU, i, i, 1);
    branch(NE, i, reg(konst(count)), loop);
    opi(LI, r, -1, 1);
    place_label(end);
    return in(r);
  }

  // Wraps a 32-bit result to the width of an integer type.
  Val wrap(Val v, type_id t) {
    int bits = T_.bits(t);
    if (!T_.is_integer(t) || bits >= 32) return v;
    if (v.is_const) {
      int64_t m = int64_t(1) << bits;
      int64_t x = v.value & (m - 1);
      if (!T_.is_unsigned(t) && x >= m / 2) x -= m;
      return konst(x);
    }
    int r = new_vreg();
    if (T_.is_unsigned(t)) {
      opi(ANDI, r, v.reg, (int64_t(1) << bits) - 1);
    } else {
      opi(SLL, r, v.reg, 32 - bits);
      opi(SRA, r, r, 32 - bits);
    }
    return in(r);
  }

  // ---- variables ----
  void bind(const object* o, const std::vector<int>& regs) {
    if (memory_type(o->type)) {
      // its block: made here when its address escapes (each new variable
      // may outlive the iteration), else made once on entry
      int cell = o->escapes ? new_block(o->type) : entry_block(o->type);
      if (!optimize_ && o->escapes) in_memory(cell);
      vars_[o] = storage{{}, cell};
      Val v = regs.empty() ? konst(0) : in(regs[0]);
      if (!(v.is_const && o->escapes)) write(memory_place(cell, 0, o->type), {v});
      return;
    }
    if (o->escapes) {
      int cell = new_vreg();
      if (!optimize_) in_memory(cell);  // the address of the variable's heap cell
      int n = std::max(1, int(regs.size()));
      emit(Instr{NEW, 0, cell, -1, -1, 4 * n, -1});
      for (size_t w = 0; w < regs.size(); w++) emit(Instr{SW, 0, -1, cell, regs[w], int64_t(4 * w)});
      vars_[o] = storage{{}, cell};
      return;
    }
    if (!optimize_)
      for (int r : regs) in_memory(r);
    vars_[o] = storage{regs, -1};
  }
  void in_memory(int r) {
    if (fn_.in_memory.size() <= size_t(r)) fn_.in_memory.resize(size_t(r) + 1, 0);
    fn_.in_memory[size_t(r)] = 1;
  }
  // A new variable with its first value.
  void declare(const object* o, const words& value) {
    std::vector<int> regs;
    if (memory_type(o->type)) {
      if (!value[0].is_const) regs.push_back(value[0].reg);  // a constant: the zero value
      bind(o, regs);
      return;
    }
    for (const Val& v : value) regs.push_back(fresh(v));
    bind(o, regs);
  }
  place var_place(const object* o) {
    place p;
    p.type = o->type;
    if (o->global) {
      int base = new_vreg();
      op(GLOBALS, base, -1, -1);
      p.k = place::kind::memory;
      p.base = base;
      p.offset = global_offsets_[size_t(o->index)];
      if (global_in_block(T_, o->type)) {
        int b = new_vreg();
        load_word(b, base, p.offset);
        p.base = b;
        p.offset = 0;
      }
      return p;
    }
    auto it = vars_.find(o);
    if (it == vars_.end()) throw Gocheck::Error{o->decl, "internal: a variable without storage"};
    if (it->second.cell >= 0) {
      p.k = place::kind::memory;
      p.base = it->second.cell;
      return p;
    }
    p.k = place::kind::regs;
    p.regs = it->second.regs;
    return p;
  }
  words read(const place& p) {
    words out;
    switch (p.k) {
      case place::kind::regs:
        for (int r : p.regs) out.push_back(in(r));
        return out;
      case place::kind::memory:
        if (memory_type(p.type)) {
          out.push_back(in(offset_address(p.base, p.offset)));
          return out;
        }
        for (int w = 0; w < words_of(p.type); w++) {
          int r = new_vreg();
          load_word(r, p.base, p.offset + 4 * w);
          out.push_back(in(r));
        }
        return out;
      case place::kind::map_entry:
        return map_read(p.base, p.key, p.key_type, p.type, nullptr);
      case place::kind::discard:
        return out;
    }
    return out;
  }
  void write(const place& p, const words& v) {
    switch (p.k) {
      case place::kind::regs:
        for (size_t w = 0; w < p.regs.size(); w++) {
          if (v[w].is_const && v[w].value == 0 && !optimize_)
            op(MOV, p.regs[w], ZERO, -1);
          else if (v[w].is_const)
            opi(LI, p.regs[w], -1, wrap32(v[w].value));
          else if (v[w].reg != p.regs[w])
            op(MOV, p.regs[w], v[w].reg, -1);
        }
        return;
      case place::kind::memory:
        if (memory_type(p.type)) {
          if (v[0].is_const)
            zero_words(p.base, p.offset, words_of(p.type));
          else
            copy_words(p.base, p.offset, v[0].reg, words_of(p.type));
          return;
        }
        for (size_t w = 0; w < v.size(); w++) store_word(p.base, p.offset + 4 * int64_t(w), v[w]);
        return;
      case place::kind::map_entry: {
        words at = runtime_call(go_runtime::map_assign, {in(p.base), key_address(p.key, p.key_type)}, 1);
        write(memory_place(at[0].reg, 0, p.type), v);  // an array's words copied in
        return;
      }
      case place::kind::discard:
        return;
    }
  }
  words read_var(const object* o) { return read(var_place(o)); }
  // Copies of the words (a value read from variables that a later store may change).
  words copied(const words& v) {
    words out;
    for (const Val& x : v) out.push_back(x.is_const ? x : in(fresh(x)));
    return out;
  }

  // The package variables' values, in the checker's order of initialisation.
  void init_globals() {
    for (const auto& [o, e] : in_.global_inits) {
      if (info(*e).m == Gocheck::mode::multi) not_lowered(e->loc, "package variables set from a call of several results");
      write(var_place(o), value(*e));
    }
  }

  // ---- expressions ----
  words constant_words(const Gocheck::constant& c, type_id t) {
    switch (c.k) {
      case Gocheck::constant::kind::boolean:
        return {konst(c.b ? 1 : 0)};
      case Gocheck::constant::kind::integer: {
        int64_t v = int64_t(c.i);
        return {wrap(konst(wrap32(v)), T_.is_untyped(t) ? Gotypes::int_type : t)};
      }
      case Gocheck::constant::kind::string: {
        if (c.s.empty()) return {konst(0), konst(0)};
        int r = new_vreg();
        emit(Instr{LA, 0, r, -1, -1, 0, fn_.string_id(c.s)});
        return {in(r), konst(int64_t(c.s.size()))};
      }
    }
    return {};
  }

  // A value: the checks of the places an assignment is computing are not
  // deferred inside it.
  words value(const expr& e) {
    bool deferring = defer_bounds_;
    defer_bounds_ = false;
    words w = value_of(e);
    defer_bounds_ = deferring;
    return w;
  }
  words value_of(const expr& e) {
    guard_.check();
    const expr_info& x = info(e);
    if (x.m == Gocheck::mode::constant && x.value) return constant_words(*x.value, x.type);
    if (x.m == Gocheck::mode::nil) return zero(x.type);
    return std::visit(
        overloaded{
            [&](const Eident&) -> words {
              if (!x.obj || x.obj->k != Gocheck::object_kind::var) not_lowered(e.loc, "function values");
              return read_var(x.obj);
            },
            [&](const Eparen& p) { return value(*p.x); },
            [&](const Eunary& u) { return unary(e, u); },
            [&](const Ebinary& b) { return binary(e, b); },
            [&](const Ecall& c) { return call_expr(e, c); },
            [&](const Eselector& s) { return selector(e, s); },
            [&](const Eindex& i) { return index(e, i); },
            [&](const Eslice& s) { return slice(e, s); },
            [&](const Ecomposite& c) { return composite(e, c); },
            [&](const auto&) -> words { not_lowered(e.loc, "this expression"); },
        },
        e.desc);
  }
  Val value1(const expr& e) {
    words w = value(e);
    return w.empty() ? konst(0) : w[0];
  }

  // The place e denotes (an addressable expression, or `_`).
  place lvalue(const expr& e) {
    if (const auto* id = std::get_if<Eident>(&e.desc)) {
      if (id->id.name == "_") return place{};
      const expr_info& x = info(e);
      return var_place(x.obj);
    }
    if (const auto* p = std::get_if<Eparen>(&e.desc)) return lvalue(*p->x);
    if (const auto* i = std::get_if<Eindex>(&e.desc); i && is_slice(*i->x)) return slice_element(e, *i, defer_bounds_);
    if (const auto* i = std::get_if<Eindex>(&e.desc); i && array_of_index(*i->x)) return array_element(e, *i, defer_bounds_);
    if (const auto* i = std::get_if<Eindex>(&e.desc); i && is_map(*i->x)) {
      place p;
      p.k = place::kind::map_entry;
      p.base = fresh(value1(*i->x));
      p.key = copied(value(*i->index));
      p.key_type = T_[T_.underlying(info(*i->x).type)].key;
      p.type = info(e).type;
      return p;
    }
    if (const auto* u = std::get_if<Eunary>(&e.desc); u && u->op == unary_op::deref) {
      int ptr = reg(value1(*u->x));
      nil_check(ptr);
      place pl;
      pl.k = place::kind::memory;
      pl.base = ptr;
      pl.type = info(e).type;
      return pl;
    }
    if (const auto* s = std::get_if<Eselector>(&e.desc)) {
      const expr_info& x = info(e);
      if (!x.sel || x.sel->k != Gocheck::selection::kind::field) not_lowered(e.loc, "this assignment");
      type_id ft = x.type;
      if (x.sel->derefs > 0) {
        int ptr = reg(value1(*s->x));
        nil_check(ptr);
        place pl;
        pl.k = place::kind::memory;
        pl.base = ptr;
        pl.offset = 4 * x.sel->word;
        pl.type = ft;
        return pl;
      }
      place base = lvalue(*s->x);
      place pl = base;
      pl.type = ft;
      int n = words_of(ft);
      if (base.k == place::kind::regs) {
        pl.regs.assign(base.regs.begin() + x.sel->word, base.regs.begin() + x.sel->word + n);
      } else {
        pl.offset += 4 * x.sel->word;
      }
      return pl;
    }
    not_lowered(e.loc, "this assignment");
  }

  words unary(const expr& e, const Eunary& u) {
    type_id t = info(e).type;
    switch (u.op) {
      case unary_op::plus:
        return value(*u.x);
      case unary_op::neg: {
        Val v = value1(*u.x);
        int r = new_vreg();
        op(SUBU, r, ZERO, reg(v));
        return {wrap(in(r), t)};
      }
      case unary_op::not_: {
        Val v = value1(*u.x);
        int r = new_vreg();
        opi(XORI, r, reg(v), 1);
        return {in(r)};
      }
      case unary_op::complement: {
        Val v = value1(*u.x);
        int r = new_vreg();
        op(NOR, r, reg(v), ZERO);
        return {wrap(in(r), t)};
      }
      case unary_op::deref: {
        int ptr = reg(value1(*u.x));
        nil_check(ptr);
        place p;
        p.k = place::kind::memory;
        p.base = ptr;
        p.type = t;
        return read(p);
      }
      case unary_op::addr: {
        const expr* inner = u.x;
        while (const auto* p = std::get_if<Eparen>(&inner->desc)) inner = p->x;
        if (const auto* lit = std::get_if<Ecomposite>(&inner->desc); lit && memory_type(info(*inner).type)) {
          int cell = new_block(info(*inner).type);
          composite_into(cell, 0, *lit, info(*inner).type, true);
          return {in(cell)};
        }
        if (std::holds_alternative<Ecomposite>(inner->desc)) {
          words v = value(*inner);
          int cell = new_vreg();
          emit(Instr{NEW, 0, cell, -1, -1, 4 * std::max<int64_t>(1, int64_t(v.size())), -1});
          for (size_t w = 0; w < v.size(); w++) emit(Instr{SW, 0, -1, cell, reg(v[w]), int64_t(4 * w)});
          return {in(cell)};
        }
        place p = lvalue(*inner);
        if (p.k != place::kind::memory) not_lowered(e.loc, "this address");
        if (p.offset == 0) return {in(p.base)};
        int r = new_vreg();
        opi(ADDIU, r, p.base, p.offset);
        return {in(r)};
      }
      case unary_op::recv:
        break;
    }
    not_lowered(e.loc, "this operator");
  }

  // x op y of integers, wrapped to the type.
  Val arithmetic(const location& loc, binary_op o, Val a, Val b, type_id t) {
    bool u = T_.is_unsigned(t);
    if (a.is_const && !b.is_const &&
        (o == binary_op::add || o == binary_op::mul || o == binary_op::and_ || o == binary_op::or_ ||
         o == binary_op::xor_))
      std::swap(a, b);
    if (b.is_const && !a.is_const) {
      if (Val v; constant_operand(o, a.reg, b.value, u, v)) return wrap(v, t);
    }
    int r = new_vreg();
    int ra = reg(a), rb = reg(b);
    switch (o) {
      case binary_op::add: op(ADDU, r, ra, rb); break;
      case binary_op::sub: op(SUBU, r, ra, rb); break;
      case binary_op::mul: op(MUL, r, ra, rb); break;
      case binary_op::and_: op(AND, r, ra, rb); break;
      case binary_op::or_: op(OR, r, ra, rb); break;
      case binary_op::xor_: op(XOR, r, ra, rb); break;
      case binary_op::and_not: {
        int n = new_vreg();
        op(NOR, n, rb, ZERO);
        op(AND, r, ra, n);
        break;
      }
      case binary_op::div:
      case binary_op::rem: {
        bool div = o == binary_op::div;
        panic_unless(EQ, rb, ZERO, go_runtime::panic_divide);
        if (u) {
          op(div ? DIVU : MODU, r, ra, rb);
          break;
        }
        // the most negative value divided by -1 is itself (remainder 0)
        int minus1 = reg(konst(-1));
        int normal = new_label(), end = new_label();
        branch(NE, rb, minus1, normal);
        if (div)
          op(SUBU, r, ZERO, ra);
        else
          opi(LI, r, -1, 0);
        jump(end);
        place_label(normal);
        op(div ? DIV : MOD, r, ra, rb);
        place_label(end);
        break;
      }
      default:
        not_lowered(loc, "this operator");
    }
    return wrap(in(r), t);
  }

  // x op k for a register x and a constant k, in one instruction (or a few
  // without the checks a constant divisor does not need); false when the
  // general form is needed. Wrapping to a narrow type is the caller's.
  bool constant_operand(binary_op o, int x, int64_t k, bool u, Val& out) {
    int r = new_vreg();
    uint32_t uk = uint32_t(k);
    bool power2 = uk != 0 && (uk & (uk - 1)) == 0;
    int log2 = 0;
    while (power2 && (uint32_t(1) << log2) != uk) log2++;
    switch (o) {
      case binary_op::add:
        if (!fits16(k)) return false;
        opi(ADDIU, r, x, k);
        break;
      case binary_op::sub:
        if (!fits16(-k)) return false;
        opi(ADDIU, r, x, -k);
        break;
      case binary_op::and_:
        if (!fitsu16(int64_t(uk))) return false;
        opi(ANDI, r, x, int64_t(uk));
        break;
      case binary_op::xor_:
        if (!fitsu16(int64_t(uk))) return false;
        opi(XORI, r, x, int64_t(uk));
        break;
      case binary_op::mul:
        if (!power2) return false;
        if (log2 == 0) {
          out = in(x);
          return true;
        }
        opi(SLL, r, x, log2);
        break;
      case binary_op::div:
      case binary_op::rem: {
        bool div = o == binary_op::div;
        if (uk == 0) return false;  // the panic
        if (u && power2) {
          if (div && log2 == 0) {
            out = in(x);
            return true;
          }
          if (div)
            opi(SRL, r, x, log2);
          else if (fitsu16(int64_t(uk - 1)))
            opi(ANDI, r, x, int64_t(uk - 1));
          else
            op(AND, r, x, reg(konst(int64_t(uk - 1))));
          break;
        }
        if (!u && int32_t(uk) == -1) {  // x / -1 wraps; x % -1 is 0
          if (!div) {
            out = konst(0);
            return true;
          }
          op(SUBU, r, ZERO, x);
          break;
        }
        op(u ? (div ? DIVU : MODU) : (div ? DIV : MOD), r, x, reg(konst(k)));
        break;
      }
      default:
        return false;
    }
    out = in(r);
    return true;
  }

  Val shift(const Ebinary& b, type_id t) { return shift_values(value1(*b.x), *b.y, b.op, t); }

  // a == b of values of type t (words of the same layout), as 0 or 1.
  Val equal(const words& a, const words& b, type_id t) {
    if (memory_type(t)) return equal_memory(address_of(a[0], t), address_of(b[0], t), t);
    const Gotypes::type_data& d = T_[T_.underlying(t)];
    if (d.k == kind::string_) {
      words r = runtime_call(go_runtime::compare, {a[0], a[1], b[0], b[1]}, 1);
      int out = new_vreg();
      opi(SLTIU, out, r[0].reg, 1);
      return in(out);
    }
    if (d.k == kind::struct_) {
      int all = new_vreg();
      opi(LI, all, -1, 1);
      for (const auto& f : d.fields) {
        int n = words_of(f.type);
        words fa(a.begin() + f.word, a.begin() + f.word + n), fb(b.begin() + f.word, b.begin() + f.word + n);
        Val e = equal(fa, fb, f.type);
        op(AND, all, all, reg(e));
      }
      return in(all);
    }
    int x = new_vreg(), out = new_vreg();
    op(XOR, x, reg(a[0]), reg(b[0]));
    opi(SLTIU, out, x, 1);
    return in(out);
  }

  words binary(const expr& e, const Ebinary& b) {
    type_id t = info(e).type;
    if (b.op == binary_op::land || b.op == binary_op::lor) {
      int r = new_vreg(), end = new_label();
      op(MOV, r, reg(value1(*b.x)), -1);
      branch(b.op == binary_op::land ? EQ : NE, r, ZERO, end);
      Val y = value1(*b.y);
      if (y.is_const)
        opi(LI, r, -1, y.value);
      else
        op(MOV, r, y.reg, -1);
      place_label(end);
      return {in(r)};
    }
    if (b.op == binary_op::shl || b.op == binary_op::shr) return {shift(b, t)};
    type_id ot = info(*b.x).type;
    if (b.op >= binary_op::eq && b.op <= binary_op::ge) {
      words x = value(*b.x), y = value(*b.y);
      if (b.op == binary_op::eq || b.op == binary_op::ne) {
        Val q = equal(x, y, ot);
        if (b.op == binary_op::eq) return {q};
        int r = new_vreg();
        opi(XORI, r, reg(q), 1);
        return {in(r)};
      }
      // ordering: integers (signed or not) or strings
      int lhs, rhs;
      if (T_.is_string(ot)) {
        words c = runtime_call(go_runtime::compare, {x[0], x[1], y[0], y[1]}, 1);
        lhs = c[0].reg;
        rhs = ZERO;
      } else {
        lhs = reg(x[0]);
        rhs = reg(y[0]);
      }
      Op less = T_.is_unsigned(ot) ? SLTU : SLT;
      int r = new_vreg();
      switch (b.op) {
        case binary_op::lt: op(less, r, lhs, rhs); break;
        case binary_op::gt: op(less, r, rhs, lhs); break;
        case binary_op::le:
          op(less, r, rhs, lhs);
          opi(XORI, r, r, 1);
          break;
        default:
          op(less, r, lhs, rhs);
          opi(XORI, r, r, 1);
          break;
      }
      return {in(r)};
    }
    words x = value(*b.x), y = value(*b.y);
    if (T_.is_string(t)) return runtime_call(go_runtime::concat, {x[0], x[1], y[0], y[1]}, 2);
    return {arithmetic(e.loc, b.op, x[0], y[0], t)};
  }

  // ---- conditions ----
  // Jumps to `target` when e (a boolean) is `when`, falling through
  // otherwise: && and || as jumps, a comparison fused with its branch.
  void cond(const expr& e, bool when, int target) {
    guard_.check();
    const expr_info& x = info(e);
    if (x.m != Gocheck::mode::constant) {
      if (const auto* p = std::get_if<Eparen>(&e.desc)) return cond(*p->x, when, target);
      if (const auto* u = std::get_if<Eunary>(&e.desc); u && u->op == unary_op::not_)
        return cond(*u->x, !when, target);
      if (const auto* b = std::get_if<Ebinary>(&e.desc)) {
        if (b->op == binary_op::land || b->op == binary_op::lor) {
          // jump when both are `land` (when all hold), or when one is: the
          // first operand decides alone when it is !land
          bool land = b->op == binary_op::land;
          if (when == land) {
            int skip = new_label();
            cond(*b->x, !when, skip);
            cond(*b->y, when, target);
            place_label(skip);
          } else {
            cond(*b->x, when, target);
            cond(*b->y, when, target);
          }
          return;
        }
        if (b->op >= binary_op::eq && b->op <= binary_op::ge && compare_branch(*b, when, target)) return;
      }
    }
    Val v = value1(e);
    if (v.is_const) {
      if ((v.value != 0) == when) jump(target);
      return;
    }
    branch(when ? NE : EQ, v.reg, ZERO, target);
  }

  // A comparison's branch; false (nothing emitted) for operands other than
  // one-word integers, booleans and pointers, or strings.
  bool compare_branch(const Ebinary& b, bool when, int target) {
    type_id t = info(*b.x).type;
    kind k = kind_of(t);
    bool is_str = T_.is_string(t);
    if (!is_str && (words_of(t) != 1 || k == kind::struct_ || k == kind::array)) return false;
    binary_op o = b.op;
    if (is_str) {
      if (o != binary_op::eq && o != binary_op::ne) return false;
      words x = value(*b.x), y = value(*b.y);
      equal_branch(x, y, t, (o == binary_op::eq) == when, target);
      return true;
    }
    Val x = value1(*b.x), y = value1(*b.y);
    if (x.is_const && !y.is_const) {  // the constant on the right: k < y is y > k
      std::swap(x, y);
      o = o == binary_op::lt ? binary_op::gt
          : o == binary_op::gt ? binary_op::lt
          : o == binary_op::le ? binary_op::ge
          : o == binary_op::ge ? binary_op::le
                               : o;
    }
    if (o == binary_op::eq || o == binary_op::ne) {
      branch((o == binary_op::eq) == when ? EQ : NE, reg(x), reg(y), target);
      return true;
    }
    bool u = T_.is_unsigned(t);
    // lt/ge as x < y; gt/le as y < x; with a constant y, x <= k is x < k+1
    int r = new_vreg();
    bool less_holds;  // the comparison holds when the slt gives 1
    int rx = reg(x);
    // the constant as the type reads it (a constant's word is kept signed)
    int64_t ky = u ? int64_t(uint32_t(y.value)) : y.value;
    if (y.is_const && (o == binary_op::le || o == binary_op::gt) && ky < (u ? 0xffffffffLL : INT32_MAX) &&
        fits16(ky + 1) && (!u || ky + 1 >= 0)) {
      opi(u ? SLTIU : SLTI, r, rx, ky + 1);
      less_holds = o == binary_op::le;
    } else if (y.is_const && (o == binary_op::lt || o == binary_op::ge) && fits16(ky) && (!u || ky >= 0)) {
      opi(u ? SLTIU : SLTI, r, rx, ky);
      less_holds = o == binary_op::lt;
    } else {
      int ry = reg(y);
      bool swapped = o == binary_op::gt || o == binary_op::le;
      op(u ? SLTU : SLT, r, swapped ? ry : rx, swapped ? rx : ry);
      less_holds = o == binary_op::lt || o == binary_op::gt;
    }
    branch(less_holds == when ? NE : EQ, r, ZERO, target);
    return true;
  }

  // Jumps to target when the values a and b of type t are equal (`when`) or
  // differ (!when). Strings: lengths first, the bytes only when they match.
  void equal_branch(const words& a, const words& b, type_id t, bool when, int target) {
    if (T_.is_string(t)) {
      int differ = when ? new_label() : target;
      if (!(a[1].is_const && b[1].is_const)) {
        branch(NE, reg(a[1]), reg(b[1]), differ);
      } else if (a[1].value != b[1].value) {
        jump(differ);
        if (when) place_label(differ);
        return;
      }
      if (a[1].is_const && a[1].value == 0) {
        if (when) jump(target);
      } else if (b[1].is_const && b[1].value == 0) {
        if (when) jump(target);
      } else {
        words r = runtime_call(go_runtime::compare, {a[0], a[1], b[0], b[1]}, 1);
        branch(when ? EQ : NE, r[0].reg, ZERO, target);
      }
      if (when) place_label(differ);
      return;
    }
    if (words_of(t) == 1 && kind_of(t) != kind::struct_ && kind_of(t) != kind::array) {
      Val x = a[0], y = b[0];
      if (x.is_const && y.is_const) {
        if ((x.value == y.value) == when) jump(target);
        return;
      }
      branch(when ? EQ : NE, reg(x), reg(y), target);
      return;
    }
    branch(when ? NE : EQ, reg(equal(a, b, t)), ZERO, target);
  }

  // ---- calls ----
  // The arguments' words; those of a variadic parameter in a new slice
  // (nil when there are none), unless the call passes one with `...`.
  // An argument's words: a value in memory by the address of its words (the
  // callee copies them), a zero value in a new block.
  words argument(const expr& a) {
    words v = value(a);
    type_id t = info(a).type;
    if (info(a).m != Gocheck::mode::multi) {
      if (memory_type(t) && v[0].is_const) v[0] = in(new_block(t));
      return v;
    }
    return v;  // results in memory are new blocks
  }
  words args_of(const Ecall& c) {
    words out;
    const Gotypes::type_data& f = T_[T_.underlying(info(*c.fun).type)];
    if (!f.variadic || c.ellipsis) {
      for (const expr* a : c.args) append(out, argument(*a));
      return out;
    }
    if (c.args.size() == 1 && info(*c.args[0]).m == Gocheck::mode::multi)
      not_lowered(c.args[0]->loc, "a call of several results as variadic arguments");
    size_t fixed = f.params.size() - 1;
    for (size_t k = 0; k < fixed && k < c.args.size(); k++) append(out, argument(*c.args[k]));
    if (c.args.size() <= fixed) {
      append(out, zero(f.params.back()));
      return out;
    }
    std::vector<std::pair<int64_t, const expr*>> at;
    for (size_t k = fixed; k < c.args.size(); k++) at.emplace_back(int64_t(k - fixed), c.args[k]);
    append(out, new_elements(elem_of(f.params.back()), at, int64_t(at.size())));
    return out;
  }

  words call_expr(const expr& e, const Ecall& c) {
    const expr_info& f = info(*c.fun);
    const expr_info& x = info(e);
    if (x.conversion) return conversion(e, c);
    if (f.m == Gocheck::mode::builtin) return builtin(e, c, f.obj->fn);
    int nres = x.m == Gocheck::mode::novalue ? 0 : value_words(x.type);
    const expr* fun = c.fun;
    while (const auto* p = std::get_if<Eparen>(&fun->desc)) fun = p->x;
    if (const auto* s = std::get_if<Eselector>(&fun->desc); s && f.sel && f.sel->k == Gocheck::selection::kind::method) {
      const Gocheck::selection& sel = *f.sel;
      words recv;
      if (sel.take_address) {
        place p = lvalue(*s->x);
        if (p.k != place::kind::memory) not_lowered(e.loc, "this method call");
        if (p.offset == 0) {
          recv = {in(p.base)};
        } else {
          int r = new_vreg();
          opi(ADDIU, r, p.base, p.offset);
          recv = {in(r)};
        }
      } else if (sel.dereference) {
        int ptr = reg(value1(*s->x));
        nil_check(ptr);
        place p;
        p.k = place::kind::memory;
        p.base = ptr;
        p.type = T_[T_.underlying(info(*s->x).type)].elem;
        recv = read(p);
      } else {
        recv = argument(*s->x);
      }
      words args = recv;
      append(args, args_of(c));
      return call(function_label(*sel.method->decl), args, nres);
    }
    if (!f.obj || f.obj->k != Gocheck::object_kind::func) not_lowered(e.loc, "calls of function values");
    if (const expr* body = inlinable(f.obj->func)) {
      // the arguments bound to the parameters, then the result's expression
      words args = args_of(c);
      const Gocheck::function_info& fi = *functions_->at(f.obj->func);
      size_t at = 0;
      for (size_t k = 0; k + 1 < fi.vars.size(); k++) {
        int n = words_of(fi.vars[k]->type);
        declare(fi.vars[k], words(args.begin() + int64_t(at), args.begin() + int64_t(at + size_t(n))));
        at += size_t(n);
      }
      declare(fi.vars.back(), zero(fi.vars.back()->type));  // the result, named or not
      return value(*body);
    }
    return call(function_label(*f.obj->func), args_of(c), nres);
  }

  // -O: the expression e of a function `func f(params) T { return e }` to
  // lower in place of a call of it: e calls nothing (so it inlines nothing
  // itself), has f's result type, and no parameter's address is taken
  const expr* inlinable(const func_decl* d) const {
    if (!optimize_ || !functions_ || d->recv || !d->body) return nullptr;
    auto it = functions_->find(d);
    if (it == functions_->end()) return nullptr;
    const Gocheck::function_info& fi = *it->second;
    const Gotypes::type_data& sig = T_[fi.signature];
    const auto& body = std::get<Sblock>(d->body->desc);
    // (the variables: the parameters, the result)
    if (sig.variadic || sig.results.size() != 1 || fi.vars.size() != sig.params.size() + 1 || body.stmts.size() != 1)
      return nullptr;
    const auto* r = std::get_if<Sreturn>(&body.stmts[0]->desc);
    if (!r || r->results.size() != 1 || has_call(*r->results[0])) return nullptr;
    for (size_t k = 0; k < fi.vars.size(); k++)
      if (!fi.vars[k] || fi.vars[k]->escapes || fi.vars[k]->global ||
          !T_.identical(fi.vars[k]->type, k < sig.params.size() ? sig.params[k] : sig.results[0]))
        return nullptr;
    const expr_info& x = info(*r->results[0]);
    if (x.m != Gocheck::mode::value || !T_.identical(x.type, sig.results[0])) return nullptr;
    return r->results[0];
  }

  words conversion(const expr& e, const Ecall& c) {
    type_id to = info(e).type;
    type_id from = info(*c.args[0]).type;
    words v = value(*c.args[0]);
    if (T_.is_string(to) && T_.is_integer(from)) return runtime_call(go_runtime::encode_rune, {v[0]}, 2);
    if ((kind_of(to) == kind::slice && T_.is_string(from)) || (T_.is_string(to) && kind_of(from) == kind::slice))
      return string_conversion(e, c, v);
    if (T_.is_integer(to) && T_.is_integer(from)) return {wrap(v[0], to)};
    return v;
  }

  words builtin(const expr& e, const Ecall& c, Gocheck::builtin b) {
    using Gocheck::builtin;
    switch (b) {
      case builtin::len: {
        if (is_map(*c.args[0])) return {map_len(value1(*c.args[0]))};
        words s = value(*c.args[0]);
        if (type_id a = array_of_index(*c.args[0])) return {konst(T_[T_.underlying(a)].length)};  // its calls made
        return {s[1]};
      }
      case builtin::delete_: {
        Val m = value1(*c.args[0]);
        words k = value(*c.args[1]);
        runtime_call(go_runtime::map_delete, {m, key_address(k, T_[T_.underlying(info(*c.args[0]).type)].key)}, 0);
        return {};
      }
      case builtin::cap: {
        words s = value(*c.args[0]);
        if (type_id a = array_of_index(*c.args[0])) return {konst(T_[T_.underlying(a)].length)};
        return {s[2]};
      }
      case builtin::make:
        if (kind_of(info(e).type) == kind::map)
          return make_map(info(e).type, c.args.size() > 1 ? value1(*c.args[1]) : konst(0));
        return make_slice(e, c);
      case builtin::append:
        return append_call(e, c);
      case builtin::copy:
        return copy_call(c);
      case builtin::new_: {
        type_id t = T_[T_.underlying(info(e).type)].elem;
        int cell = new_vreg();
        emit(Instr{NEW, 0, cell, -1, -1, 4 * std::max(1, words_of(t)), -1});
        return {in(cell)};
      }
      case builtin::panic: {
        const expr& a = *c.args[0];
        words v = value(a);
        type_id t = info(a).type;
        if (T_.is_string(t))
          runtime_call(go_runtime::panic_string, {v[0], v[1]}, 0);
        else if (T_.is_boolean(t))
          not_lowered(e.loc, "panic with a boolean");
        else
          runtime_call(go_runtime::panic_int, {v[0]}, 0);
        fn_.call_records.back().returns = false;
        return {};
      }
      case builtin::print:
        return print_call(c.args, blanks::never, false, print_to::stderr_);
      case builtin::println:
        return print_call(c.args, blanks::always, true, print_to::stderr_);
      case builtin::fmt_print:
        return print_call(c.args, blanks::between_non_strings, false, print_to::stdout_);
      case builtin::fmt_println:
        return print_call(c.args, blanks::always, true, print_to::stdout_);
      case builtin::fmt_sprint:
        return print_call(c.args, blanks::between_non_strings, false, print_to::string);
      case builtin::fmt_sprintln:
        return print_call(c.args, blanks::always, true, print_to::string);
      case builtin::fmt_printf:
        return printf_call(c.args, print_to::stdout_);
      case builtin::fmt_sprintf:
        return printf_call(c.args, print_to::string);
      default:
        not_lowered(e.loc, "this function");
    }
  }

  // ---- printing: fmt's rules, into the run-time buffer ----
  // Constant text waits in pending_text_ and goes into the buffer in one
  // piece before the next formatted operand (flush).
  void text(std::string_view s) { pending_text_ += s; }
  void flush() {
    if (pending_text_.empty()) return;
    int r = new_vreg();
    emit(Instr{LA, 0, r, -1, -1, 0, fn_.string_id(pending_text_)});
    runtime_call(go_runtime::out_bytes, {in(r), konst(int64_t(pending_text_.size()))}, 0);
    pending_text_.clear();
  }
  // The flags, width and precision of one directive: `flags` is the
  // routines' spec without its verb, `size` their size word; either may be
  // known only at run time (a `*` width).
  struct fmt_spec {
    Val flags = konst(0);
    Val size = konst(0);
    bool plus_v = false, sharp_v = false;
    bool plain() const { return flags.is_const && flags.value == 0 && size.is_const && size.value == 0; }
  };
  static bool has(const fmt_spec& s, uint32_t flag) { return s.flags.is_const && (uint32_t(s.flags.value) & flag); }

  // Appends the formatted operand: spec's flags with the verb.
  void format_call(std::string_view routine, words args, char32_t verb, const fmt_spec& s, uint32_t extra = 0) {
    flush();
    // %q and %#U read the printable runes' tables
    if (verb == 'q' || (verb == 'U' && (!s.flags.is_const || has(s, go_runtime::flag_sharp))))
      runtime_.insert(go_runtime::fmt_quote);
    Val spec;
    if (s.flags.is_const) {
      spec = konst(int64_t(uint32_t(s.flags.value) | uint32_t(verb) | extra));
    } else {
      int r = new_vreg();
      op(OR, r, s.flags.reg, reg(konst(int64_t(uint32_t(verb) | extra))));
      spec = in(r);
    }
    args.push_back(spec);
    args.push_back(s.size);
    runtime_call(routine, args, 0);
  }
  // Constant text padded to the width, as fmt pads "<nil>" (no precision).
  void padded_text(std::string_view t, const fmt_spec& s) {
    if (s.plain() || (s.size.is_const && (s.size.value & go_runtime::size_width_mask) == 0)) return text(t);
    fmt_spec w = s;
    if (s.size.is_const) {
      w.size = konst(s.size.value & go_runtime::size_width_mask);
    } else {
      int r = new_vreg();
      opi(ANDI, r, s.size.reg, go_runtime::size_width_mask);
      w.size = in(r);
    }
    format_string_const(t, 's', w);
  }
  void format_string_const(std::string_view t, char32_t verb, const fmt_spec& s) {
    Gocheck::constant c;
    c.k = Gocheck::constant::kind::string;
    c.s = std::string(t);
    words v = constant_words(c, Gotypes::string_type);
    format_call(go_runtime::fmt_string, v, verb, s);
  }

  // A type whose value fmt would print through its String or Error method.
  bool has_text_method(type_id t) const {
    if (kind_of(t) == kind::pointer) t = T_[T_.underlying(t)].elem;
    const Gotypes::type_data& d = T_[t];
    if (d.k != kind::named) return false;
    for (const auto& m : d.methods)
      if (m.name == "String" || m.name == "Error") return true;
    return false;
  }

  // fmt's "%!v(type=value)" for a verb that does not fit the operand.
  void bad_verb(const words& v, type_id t, char32_t verb, const fmt_spec& s, bool nil, const location& loc) {
    text("%!" + go_format::utf8(verb) + "(");
    if (nil) {
      text("<nil>");
    } else {
      text(T_.runtime_name(t) + "=");
      format_operand(v, t, 'v', s, 0, loc);
    }
    text(")");
  }

  // A pointer as fmt prints one that it does not follow (fmtPointer).
  void format_pointer(const words& v, type_id t, char32_t verb, const fmt_spec& s, const location& loc) {
    fmt_spec hex = s;
    switch (verb) {
      case 'v':
        if (s.sharp_v) not_lowered(loc, "%#v of a pointer");
        if (v[0].is_const && v[0].value == 0) return padded_text("<nil>", s);
        {
          int nil = new_label(), end = new_label();
          flush();  // the text before goes out on both paths
          branch(EQ, reg(v[0]), ZERO, nil);
          format_call(go_runtime::fmt_int, {v[0]}, 'x', with_flag(hex, go_runtime::flag_sharp), go_runtime::spec_unsigned);
          jump(end);
          place_label(nil);
          padded_text("<nil>", s);
          flush();
          place_label(end);
        }
        return;
      case 'p':
        if (!has(s, go_runtime::flag_sharp)) hex = with_flag(hex, go_runtime::flag_sharp);
        else hex = without_flag(hex, go_runtime::flag_sharp);
        return format_call(go_runtime::fmt_int, {v[0]}, 'x', hex, go_runtime::spec_unsigned);
      case 'b': case 'o': case 'd': case 'x': case 'X':
        return format_call(go_runtime::fmt_int, {v[0]}, verb, s, go_runtime::spec_unsigned);
      default:
        return bad_verb(v, t, verb, s, false, loc);
    }
  }
  fmt_spec with_flag(fmt_spec s, uint32_t f) {
    if (s.flags.is_const) {
      s.flags = konst(int64_t(uint32_t(s.flags.value) | f));
    } else {
      int r = new_vreg();
      op(OR, r, s.flags.reg, reg(konst(f)));
      s.flags = in(r);
    }
    return s;
  }
  fmt_spec without_flag(fmt_spec s, uint32_t f) {
    if (s.flags.is_const) {
      s.flags = konst(int64_t(uint32_t(s.flags.value) & ~f));
    } else {
      int r = new_vreg();
      opi(ANDI, r, s.flags.reg, 0xffff & ~f);
      s.flags = in(r);
    }
    return s;
  }

  // One operand with one verb, as fmt's printArg and printValue format it;
  // depth 0 for an operand, more for what is inside one.
  void format_operand(const words& v, type_id t, char32_t verb, const fmt_spec& s, int depth, const location& loc) {
    guard_.check();
    if (t == Gotypes::untyped_nil) {
      if (verb == 'v' || verb == 'T') return padded_text("<nil>", s);
      return bad_verb(v, t, verb, s, true, loc);
    }
    if (verb == 'T') return format_string_const(T_.runtime_name(t), 's', s);
    const Gotypes::type_data& d = T_[T_.underlying(t)];
    if (verb == 'p') {
      if (d.k == kind::pointer || d.k == kind::slice || d.k == kind::map) return format_pointer({v[0]}, t, 'p', s, loc);
      return bad_verb(v, t, verb, s, false, loc);
    }
    if (has_text_method(t)) not_lowered(loc, "printing a value whose type has a String or Error method");
    if (T_.is_boolean(t)) {
      if (verb != 't' && verb != 'v') return bad_verb(v, t, verb, s, false, loc);
      if (v[0].is_const && s.plain()) return text(v[0].value ? "true" : "false");
      return format_call(go_runtime::fmt_bool, {v[0]}, verb, s);
    }
    if (T_.is_integer(t)) {
      uint32_t u = T_.is_unsigned(t) ? uint32_t(go_runtime::spec_unsigned) : 0u;
      switch (verb) {
        case 'v':
          if (s.sharp_v && u) return format_call(go_runtime::fmt_int, {v[0]}, 'x', with_flag(s, go_runtime::flag_sharp), u);
          [[fallthrough]];
        case 'd':
          if (v[0].is_const && s.plain()) {
            int64_t x = v[0].value;
            if (u) x = int64_t(uint32_t(x));
            return text(std::to_string(x));
          }
          [[fallthrough]];
        case 'b': case 'o': case 'x': case 'X': case 'c': case 'q': case 'U':
          return format_call(go_runtime::fmt_int, {v[0]}, verb, s, u);
        case 'O':
          not_lowered(loc, "the %O verb");
        default:
          return bad_verb(v, t, verb, s, false, loc);
      }
    }
    if (T_.is_string(t)) {
      switch (verb) {
        case 'v':
          if (s.sharp_v) return format_call(go_runtime::fmt_string, v, 'q', s);
          [[fallthrough]];
        case 's':
          if (v[0].is_const && v[1].is_const && v[1].value == 0 && s.plain()) return;
          [[fallthrough]];
        case 'x': case 'X': case 'q':
          return format_call(go_runtime::fmt_string, v, verb, s);
        default:
          return bad_verb(v, t, verb, s, false, loc);
      }
    }
    if (d.k == kind::array) {
      Val n = konst(d.length);
      return format_slice({in(address_of(v[0], t)), n}, t, verb, s, depth, loc);
    }
    if (d.k == kind::struct_) {
      if (s.sharp_v) not_lowered(loc, "%#v of a structure");
      bool in_memory = memory_type(t);
      int base = in_memory ? address_of(v[0], t) : -1;
      text("{");
      for (size_t k = 0; k < d.fields.size(); k++) {
        if (k) text(" ");
        const auto& f = d.fields[k];
        if (s.plus_v) text(std::string(f.name) + ":");
        words fw = in_memory ? read(memory_place(base, 4 * f.word, f.type))
                             : words(v.begin() + f.word, v.begin() + f.word + words_of(f.type));
        format_operand(fw, f.type, verb, s, depth + 1, loc);
      }
      text("}");
      return;
    }
    if (d.k == kind::pointer) {
      if (depth == 0 &&
          (kind_of(d.elem) == kind::struct_ || kind_of(d.elem) == kind::slice || kind_of(d.elem) == kind::array ||
           kind_of(d.elem) == kind::map) &&
          !(v[0].is_const && v[0].value == 0)) {
        // &{...} and &[...] when not nil; the pointer itself when nil
        int p = reg(v[0]);
        int nil = new_label(), end = new_label();
        flush();
        branch(EQ, p, ZERO, nil);
        text("&");
        place pl;
        pl.k = place::kind::memory;
        pl.base = p;
        pl.type = d.elem;
        format_operand(read(pl), d.elem, verb, s, depth + 1, loc);
        flush();
        jump(end);
        place_label(nil);
        format_pointer({konst(0)}, t, verb, s, loc);
        flush();
        place_label(end);
        return;
      }
      return format_pointer(v, t, verb, s, loc);
    }
    if (d.k == kind::slice) return format_slice(v, t, verb, s, depth, loc);
    if (d.k == kind::map) return format_map(v, t, verb, s, depth, loc);
    not_lowered(loc, "printing a value of this type");
  }

  // A slice as fmt's printValue prints one: [a b c], the verb applied to
  // each element; the bytes of a []byte as a string for %s %q %x %X.
  void format_slice(const words& v, type_id t, char32_t verb, const fmt_spec& s, int depth, const location& loc) {
    type_id et = elem_of(t);
    if (kind_of(et) == kind::uint8 && (verb == 's' || verb == 'q' || verb == 'x' || verb == 'X')) {
      words str = runtime_call(go_runtime::string_of_bytes, {v[0], v[1]}, 2);
      return format_call(go_runtime::fmt_string, str, verb, s);
    }
    if (s.sharp_v) not_lowered(loc, kind_of(t) == kind::array ? "%#v of an array" : "%#v of a slice");
    text("[");
    flush();
    int ptr = reg(v[0]), len = reg(v[1]);
    int i = new_vreg();
    opi(LI, i, -1, 0);
    int lbody = new_label(), lcond = new_label(), lfirst = new_label();
    jump(lcond);
    place_label(lbody);
    branch(EQ, i, ZERO, lfirst);
    text(" ");
    flush();
    place_label(lfirst);
    place p;
    p.k = place::kind::memory;
    p.type = et;
    p.base = element_address(ptr, i, stride_of(et));
    format_operand(read(p), et, verb, s, depth + 1, loc);
    flush();
    opi(ADDIU, i, i, 1);
    place_label(lcond);
    int more = new_vreg();
    op(SLTU, more, i, len);
    branch(NE, more, ZERO, lbody);
    text("]");
  }

  // A map as fmt prints one: map[k:v k:v], sorted by key as fmt's
  // internal/fmtsort sorts, the verb applied to each key and value.
  void format_map(const words& v, type_id t, char32_t verb, const fmt_spec& s, int depth, const location& loc) {
    if (s.sharp_v) not_lowered(loc, "%#v of a map");
    text("map[");
    flush();
    words sorted = runtime_call(go_runtime::map_sorted, {v[0]}, 2);
    int arr = sorted[0].reg, n = sorted[1].reg;
    int i = new_vreg();
    opi(LI, i, -1, 0);
    int lbody = new_label(), lcond = new_label(), lfirst = new_label();
    jump(lcond);
    place_label(lbody);
    branch(EQ, i, ZERO, lfirst);
    text(" ");
    flush();
    place_label(lfirst);
    int entry = new_vreg();
    opi(LW, entry, element_address(arr, i, 4), 0);
    const Gotypes::type_data& d = T_[T_.underlying(t)];
    format_operand(read(entry_key(entry, t)), d.key, verb, s, depth + 1, loc);
    text(":");
    format_operand(read(entry_value(entry, t)), d.elem, verb, s, depth + 1, loc);
    flush();
    opi(ADDIU, i, i, 1);
    place_label(lcond);
    int more = new_vreg();
    op(SLTU, more, i, n);
    branch(NE, more, ZERO, lbody);
    text("]");
  }

  // The operands of a print: each one's words, type and place.
  struct operands {
    std::vector<words> values;
    std::vector<type_id> types;
    std::vector<location> at;
  };
  operands print_operands(const expr_list& args, size_t first) {
    operands o;
    if (args.size() == first + 1 && info(*args[first]).m == Gocheck::mode::multi) {
      // print(f()) of a function of several results: each result an operand
      words all = value(*args[first]);
      size_t w = 0;
      for (type_id t : T_[info(*args[first]).type].results) {
        o.values.emplace_back(all.begin() + int64_t(w), all.begin() + int64_t(w + size_t(value_words(t))));
        w += size_t(value_words(t));
        o.types.push_back(t);
        o.at.push_back(args[first]->loc);
      }
      return o;
    }
    for (size_t k = first; k < args.size(); k++) {
      const expr_info& x = info(*args[k]);
      o.values.push_back(x.m == Gocheck::mode::nil ? words{konst(0)} : value(*args[k]));
      o.types.push_back(x.m == Gocheck::mode::nil ? Gotypes::untyped_nil : x.type);
      o.at.push_back(args[k]->loc);
    }
    return o;
  }

  // Where a print's text goes: a file descriptor, or a new string.
  enum class print_to { stdout_, stderr_, string };
  words print_end(print_to to) {
    flush();
    if (to == print_to::string) return runtime_call(go_runtime::out_string, {}, 2);
    runtime_call(go_runtime::out_flush, {konst(to == print_to::stdout_ ? 1 : 2)}, 0);
    return {};
  }

  // How a print separates its operands.
  enum class blanks { never, between_non_strings, always };
  // fmt.Print, Println, Sprint, Sprintln, and the built-in print and println.
  words print_call(const expr_list& args, blanks b, bool newline, print_to to) {
    operands o = print_operands(args, 0);
    for (size_t k = 0; k < o.values.size(); k++) {
      if (k > 0) {
        bool strings = T_.is_string(o.types[k - 1]) || T_.is_string(o.types[k]);
        if (b == blanks::always || (b == blanks::between_non_strings && !strings)) text(" ");
      }
      if (to == print_to::stderr_) {
        builtin_print_operand(o.values[k], o.types[k], o.at[k]);
      } else {
        format_operand(o.values[k], o.types[k], 'v', fmt_spec{}, 0, o.at[k]);
      }
    }
    if (newline) text("\n");
    return print_end(to);
  }
  // The built-in print's forms: integers, booleans and strings as fmt's %v,
  // a pointer in hexadecimal.
  void builtin_print_operand(const words& v, type_id t, const location& loc) {
    if (T_.is_boolean(t) || T_.is_integer(t) || T_.is_string(t))
      return format_operand(v, t, 'v', fmt_spec{}, 0, loc);
    if (kind_of(t) == kind::pointer || t == Gotypes::untyped_nil) {
      fmt_spec s;
      s.flags = konst(go_runtime::flag_sharp);
      return format_call(go_runtime::fmt_int, {v[0]}, 'x', s, go_runtime::spec_unsigned);
    }
    not_lowered(loc, "println of this type");
  }

  // fmt.Printf and Sprintf, their format read at compile time.
  words printf_call(const expr_list& args, print_to to) {
    const expr_info& f = info(*args[0]);
    if (f.m != Gocheck::mode::constant || !f.value) not_lowered(args[0]->loc, "a format that is not a constant");
    std::string format = f.value->s;
    operands o = print_operands(args, 1);
    auto is_integer = [&](size_t k) { return o.types[k] != Gotypes::untyped_nil && T_.is_integer(o.types[k]); };
    for (const go_format::step& st : go_format::plan(format, o.values.size(), is_integer)) {
      switch (st.k) {
        case go_format::step::kind::text:
          text(st.text);
          break;
        case go_format::step::kind::extra:
          if (o.types[st.operand] == Gotypes::untyped_nil) {
            text("<nil>");
          } else {
            text(T_.runtime_name(o.types[st.operand]) + "=");
            format_operand(o.values[st.operand], o.types[st.operand], 'v', fmt_spec{}, 0, o.at[st.operand]);
          }
          break;
        case go_format::step::kind::operand: {
          fmt_spec s = directive_spec(st, o);
          format_operand(o.values[st.operand], o.types[st.operand], st.verb, s, 0, o.at[st.operand]);
          break;
        }
      }
    }
    return print_end(to);
  }

  // A directive's flags and size; a `*` width or precision read at run time
  // (a negative width means `-`; one beyond fmt's limit is "%!(BADWIDTH)").
  fmt_spec directive_spec(const go_format::step& st, const operands& o) {
    auto bit = [](bool on, uint32_t flag) { return on ? flag : 0u; };
    uint32_t flags = bit(st.minus, go_runtime::flag_minus) | bit(st.plus, go_runtime::flag_plus) |
                     bit(st.sharp, go_runtime::flag_sharp) | bit(st.space, go_runtime::flag_space) |
                     bit(st.zero, go_runtime::flag_zero);
    fmt_spec s;
    s.plus_v = st.plus_v;
    s.sharp_v = st.sharp_v;
    s.flags = konst(flags);
    constexpr int64_t widest = go_runtime::size_width_mask;
    int64_t size = 0;
    if (st.width.k == go_format::amount::kind::number) size |= std::min<int64_t>(st.width.value, widest);
    if (st.precision.k == go_format::amount::kind::number)
      size |= std::min<int64_t>(st.precision.value + 1, widest) << go_runtime::size_precision_shift;
    s.size = konst(size);
    if (st.width.k == go_format::amount::kind::operand) {
      size_t k = st.width.operand;
      dynamic_width(o.values[k][0], T_.is_unsigned(o.types[k]), s);
    }
    if (st.precision.k == go_format::amount::kind::operand) {
      size_t k = st.precision.operand;
      dynamic_precision(o.values[k][0], T_.is_unsigned(o.types[k]), s);
    }
    return s;
  }
  // Whether a `*` operand is out of fmt's range (beyond a million either way,
  // or an unsigned value beyond int), as 0 or 1 in a register.
  int star_out_of_range(int v, bool is_unsigned) {
    // the bounds in registers: an immediate takes 16 bits only
    int bad = new_vreg(), t = new_vreg();
    int big = reg(konst(1000000));
    if (is_unsigned) {
      op(SLTU, bad, big, v);
      return bad;
    }
    op(SLT, bad, v, reg(konst(-1000000)));
    op(SLT, t, big, v);
    op(OR, bad, bad, t);
    return bad;
  }
  void dynamic_width(Val w, bool is_unsigned, fmt_spec& s) {
    int v = reg(w);
    int flags = fresh(s.flags), size = fresh(s.size);
    int bad = star_out_of_range(v, is_unsigned);
    int lbad = new_label(), lend = new_label(), lpos = new_label();
    flush();
    branch(NE, bad, ZERO, lbad);
    int width = fresh(in(v));
    branch(GE, width, ZERO, lpos);
    op(SUBU, width, ZERO, width);
    op(OR, flags, flags, reg(konst(go_runtime::flag_minus)));
    opi(ANDI, flags, flags, 0xffff & ~uint32_t(go_runtime::flag_zero));
    place_label(lpos);
    int small = new_vreg(), lsmall = new_label();
    opi(SRL, small, width, 16);  // within the mask's 16 bits (no immediate holds 65536)
    branch(EQ, small, ZERO, lsmall);
    opi(LI, width, -1, go_runtime::size_width_mask);
    place_label(lsmall);
    op(OR, size, size, width);
    jump(lend);
    place_label(lbad);
    text("%!(BADWIDTH)");
    flush();
    place_label(lend);
    s.flags = in(flags);
    s.size = in(size);
  }
  void dynamic_precision(Val p, bool is_unsigned, fmt_spec& s) {
    int v = reg(p);
    int size = fresh(s.size);
    int bad = star_out_of_range(v, is_unsigned);
    int lbad = new_label(), lend = new_label();
    flush();
    branch(NE, bad, ZERO, lbad);
    branch(LT, v, ZERO, lbad);
    int prec = new_vreg(), small = new_vreg(), lsmall = new_label();
    opi(ADDIU, prec, v, 1);
    opi(SRL, small, prec, 16);  // within the mask's 16 bits (no immediate holds 65536)
    branch(EQ, small, ZERO, lsmall);
    opi(LI, prec, -1, go_runtime::size_width_mask);
    place_label(lsmall);
    opi(SLL, prec, prec, go_runtime::size_precision_shift);
    op(OR, size, size, prec);
    jump(lend);
    place_label(lbad);
    text("%!(BADPREC)");
    flush();
    place_label(lend);
    s.size = in(size);
  }

  // ---- selectors, strings, literals ----
  words selector(const expr& e, const Eselector& s) {
    const expr_info& x = info(e);
    if (!x.sel || x.sel->k != Gocheck::selection::kind::field) not_lowered(e.loc, "method values");
    int n = value_words(x.type);
    if (x.sel->derefs > 0) {
      int ptr = reg(value1(*s.x));
      nil_check(ptr);
      place p;
      p.k = place::kind::memory;
      p.base = ptr;
      p.offset = 4 * x.sel->word;
      p.type = x.type;
      return read(p);
    }
    words base = value(*s.x);
    if (memory_type(info(*s.x).type))
      return read(memory_place(address_of(base[0], info(*s.x).type), 4 * x.sel->word, x.type));
    return words(base.begin() + x.sel->word, base.begin() + x.sel->word + n);
  }

  // ---- slices: layout, bounds, elements ----
  type_id elem_of(type_id slice) const { return T_[T_.underlying(slice)].elem; }
  // The bytes an element takes here: 4 for each of its words.
  int64_t stride_of(type_id elem) const { return 4 * int64_t(words_of(elem)); }
  // Go's alignment and size of a value of type t on 386 (what append's
  // growth and make's checks are computed with).
  int64_t go_align(type_id t) const {
    const Gotypes::type_data& d = T_[T_.underlying(t)];
    switch (d.k) {
      case kind::bool_: case kind::int8: case kind::uint8: return 1;
      case kind::int16: case kind::uint16: return 2;
      case kind::array: return go_align(d.elem);
      case kind::struct_: {
        int64_t a = 1;
        for (const auto& f : d.fields) a = std::max(a, go_align(f.type));
        return a;
      }
      default: return 4;
    }
  }
  int64_t go_size(type_id t) const {
    const Gotypes::type_data& d = T_[T_.underlying(t)];
    switch (d.k) {
      case kind::bool_: case kind::int8: case kind::uint8: return 1;
      case kind::int16: case kind::uint16: return 2;
      case kind::string_: case kind::interface: case kind::int64: case kind::uint64: case kind::float64:
      case kind::complex64:
        return 8;
      case kind::complex128: return 16;
      case kind::slice: return 12;
      case kind::array: return d.length * go_size(d.elem);
      case kind::struct_: {
        int64_t off = 0;
        for (const auto& f : d.fields) {
          int64_t a = go_align(f.type);
          off = (off + a - 1) / a * a + go_size(f.type);
        }
        // a final field of size zero gets a byte, so that its address stays inside
        if (off > 0 && !d.fields.empty() && go_size(d.fields.back().type) == 0) off++;
        int64_t a = go_align(t);
        return (off + a - 1) / a * a;
      }
      default: return 4;
    }
  }
  // r * k in a new register (k a constant).
  int scaled(int r, int64_t k) {
    int out = new_vreg();
    if (k == 0) {
      opi(LI, out, -1, 0);
    } else if ((k & (k - 1)) == 0) {
      int shift = 0;
      while ((int64_t(1) << shift) < k) shift++;
      if (shift == 0)
        op(MOV, out, r, -1);
      else
        opi(SLL, out, r, shift);
    } else {
      op(MUL, out, r, reg(konst(k)));
    }
    return out;
  }
  // The address of element i of the elements at base.
  int element_address(int base, int i, int64_t stride) {
    if (stride == 0) return base;
    int addr = new_vreg();
    op(ADDU, addr, base, scaled(i, stride));
    return addr;
  }
  // A word stored at base + offset, for any offset.
  void store_word(int base, int64_t offset, const Val& v) {
    if (offset > 32000) {
      int b = new_vreg();
      op(ADDU, b, base, reg(konst(offset)));
      base = b;
      offset = 0;
    }
    emit(Instr{SW, 0, -1, base, reg(v), offset});
  }
  void store_words(int base, int64_t offset, const words& v) {
    for (size_t w = 0; w < v.size(); w++) store_word(base, offset + 4 * int64_t(w), v[w]);
  }
  bool unsigned_index(const expr* e) const { return e && T_.is_unsigned(info(*e).type); }
  // Go's bounds checks: a panic unless x < y (x <= y), unsigned, as Go compares.
  void bounds_lt(int x, int y, int kind, bool x_unsigned) {
    int ok = new_vreg();
    op(SLTU, ok, x, y);
    panic_unless(EQ, ok, ZERO, go_runtime::bounds_routine(kind), {in(x), in(y), konst(x_unsigned ? 1 : 0)});
  }
  void bounds_le(int x, int y, int kind, bool x_unsigned) {
    int bad = new_vreg();
    op(SLTU, bad, y, x);
    panic_unless(NE, bad, ZERO, go_runtime::bounds_routine(kind), {in(x), in(y), konst(x_unsigned ? 1 : 0)});
  }

  // The element s[i], bounds-checked (after the right side, for the target
  // of an assignment: `deferred`).
  place slice_element(const expr& e, const Eindex& i, bool deferred = false) {
    words s = value(*i.x);
    int rk = reg(value1(*i.index));
    if (in_range(i)) {
      // a loop's index over s: no check
    } else if (deferred) {
      pending_bounds_.push_back({rk, reg(s[1]), unsigned_index(i.index)});
    } else {
      bounds_lt(rk, reg(s[1]), go_runtime::bounds_index, unsigned_index(i.index));
    }
    place p;
    p.k = place::kind::memory;
    p.type = info(e).type;
    p.base = element_address(reg(s[0]), rk, stride_of(p.type));
    return p;
  }
  bool is_slice(const expr& e) const { return kind_of(info(e).type) == kind::slice; }
  // The array e is or points to, or invalid_type.
  type_id array_of_index(const expr& e) const {
    type_id t = info(e).type;
    if (kind_of(t) == kind::array) return t;
    if (kind_of(t) == kind::pointer && kind_of(elem_of(t)) == kind::array) return elem_of(t);
    return Gotypes::invalid_type;
  }
  // Where the array e (or the one it points to) is: its variable, or the
  // value's block.
  place array_place(const expr& e) {
    type_id t = info(e).type;
    if (kind_of(t) == kind::pointer) {
      int ptr = reg(value1(e));
      nil_check(ptr);
      return memory_place(ptr, 0, elem_of(t));
    }
    if (info(e).m == Gocheck::mode::variable) {
      place p = lvalue(e);
      if (p.k == place::kind::memory) return p;
    }
    Val v = value1(e);
    return memory_place(address_of(v, t), 0, t);
  }
  // The element a[i], bounds-checked unless the index is a constant (the
  // checker's), after the right side for the target of an assignment.
  place array_element(const expr& e, const Eindex& i, bool deferred = false) {
    type_id at = array_of_index(*i.x);
    int64_t n = T_[T_.underlying(at)].length;
    type_id et = info(e).type;
    place a = array_place(*i.x);
    const expr_info& ki = info(*i.index);
    if (ki.m == Gocheck::mode::constant && ki.value) {
      a.offset += int64_t(ki.value->i) * stride_of(et);
      a.type = et;
      return a;
    }
    int rk = reg(value1(*i.index));
    int len = reg(konst(n));
    if (deferred)
      pending_bounds_.push_back({rk, len, unsigned_index(i.index)});
    else
      bounds_lt(rk, len, go_runtime::bounds_index, unsigned_index(i.index));
    return memory_place(element_address(a.base, rk, stride_of(et)), a.offset, et);
  }
  // Whether s[i] is known to be in range: the index of a loop over s.
  bool in_range(const Eindex& i) const {
    for (const go_bounds::safe_index& p : safe_indices_)
      if (go_bounds::in_range(in_, p, i)) return true;
    return false;
  }
  // Lowers a loop's body with s[i] unchecked for the pair p, if any.
  void body_with(const std::optional<go_bounds::safe_index>& p, const stmt& body) {
    if (p) safe_indices_.push_back(*p);
    statement(body);
    if (p) safe_indices_.pop_back();
  }
  bool is_map(const expr& e) const { return kind_of(info(e).type) == kind::map; }

  // ---- maps (go_runtime_map.cpp) ----
  // The kinds of a key's words, as the run-time routines read them.
  void key_description(type_id t, std::string& out) const {
    const Gotypes::type_data& d = T_[T_.underlying(t)];
    switch (d.k) {
      case kind::string_: out += "sl"; return;
      case kind::struct_:
        for (const auto& f : d.fields) key_description(f.type, out);
        return;
      case kind::array:
        for (int64_t k = 0; k < d.length; k++) key_description(d.elem, out);
        return;
      default:
        out += T_.is_integer(t) && !T_.is_unsigned(t) ? 'i' : 'u';
        return;
    }
  }
  // The key's words stored where the routines read them; their address.
  // (an array's words, and those of a structure holding one, copied from
  // where its value is)
  Val key_address(const words& key, type_id kt) {
    int n = words_of(kt);
    maps_.key = std::max(maps_.key, n);
    int base = new_vreg();
    op(GLOBALS, base, -1, -1);
    int64_t at = maps_.key_offset;
    if (at + 4 * int64_t(n) > 32000) {
      int r = new_vreg();
      opi(LI, r, -1, at);
      int b = new_vreg();
      op(ADDU, b, base, r);
      base = b;
      at = 0;
    }
    if (memory_type(kt))
      write(memory_place(base, at, kt), key);
    else
      for (size_t w = 0; w < key.size(); w++) emit(Instr{SW, 0, -1, base, reg(key[w]), at + 4 * int64_t(w)});
    if (at == 0) return in(base);
    int r = new_vreg();
    opi(ADDIU, r, base, at);
    return in(r);
  }
  // m[k]: the value's words (zero when absent); `found` gets the second
  // value of v, ok := m[k].
  words map_read(int m, const words& key, type_id kt, type_id vt, Val* found) {
    maps_.value = std::max(maps_.value, words_of(vt));
    words r = runtime_call(go_runtime::map_find, {in(m), key_address(key, kt)}, 2);
    if (found) *found = r[1];
    place p;
    p.k = place::kind::memory;
    p.base = r[0].reg;
    p.type = vt;
    return read(p);
  }
  // make(map[K]V, hint): a new table.
  words make_map(type_id t, Val hint) {
    const Gotypes::type_data& d = T_[T_.underlying(t)];
    std::string desc;
    key_description(d.key, desc);
    int r = new_vreg();
    emit(Instr{LA, 0, r, -1, -1, 0, fn_.string_id(desc)});
    return runtime_call(go_runtime::map_make, {in(r), konst(words_of(d.key)), konst(words_of(d.elem)), hint}, 1);
  }
  // map[K]V{k: v, ...}: each key and value in the order written, each
  // entry set in that order.
  words map_literal(const Ecomposite& c, type_id t) {
    int m = fresh(make_map(t, konst(int64_t(c.elements.size())))[0]);
    type_id vt = T_[T_.underlying(t)].elem;
    for (const element& el : c.elements) {
      place p;
      p.k = place::kind::map_entry;
      p.base = m;
      p.key = copied(value(*el.key));
      p.key_type = T_[T_.underlying(t)].key;
      p.type = vt;
      write(p, value(*el.value));
    }
    return {in(m)};
  }
  // len(m): 0 for a nil map, else the count in its header.
  Val map_len(Val m) {
    if (m.is_const) return konst(0);
    int r = new_vreg(), done = new_label();
    op(MOV, r, ZERO, -1);
    branch(EQ, m.reg, ZERO, done);
    opi(LW, r, m.reg, 0);
    place_label(done);
    return in(r);
  }
  // The address of an entry's key and of its value.
  place entry_key(int entry, type_id map_type) {
    place p;
    p.k = place::kind::memory;
    p.base = entry;
    p.offset = go_runtime::map_entry_key;
    p.type = T_[T_.underlying(map_type)].key;
    return p;
  }
  place entry_value(int entry, type_id map_type) {
    const Gotypes::type_data& d = T_[T_.underlying(map_type)];
    place p;
    p.k = place::kind::memory;
    p.base = entry;
    p.offset = go_runtime::map_entry_key + 4 * int64_t(words_of(d.key));
    p.type = d.elem;
    return p;
  }

  words index(const expr& e, const Eindex& i) {
    if (is_slice(*i.x)) return read(slice_element(e, i));
    if (array_of_index(*i.x)) return read(array_element(e, i));
    if (is_map(*i.x)) {
      int m = reg(value1(*i.x));
      return map_read(m, value(*i.index), T_[T_.underlying(info(*i.x).type)].key, info(e).type, nullptr);
    }
    words s = value(*i.x);
    Val k = value1(*i.index);
    int rk = reg(k), len = reg(s[1]);
    if (!in_range(i)) bounds_lt(rk, len, go_runtime::bounds_index, unsigned_index(i.index));
    int addr = new_vreg(), r = new_vreg();
    op(ADDU, addr, reg(s[0]), rk);
    opi(LBU, r, addr, 0);
    return {in(r)};
  }

  words slice(const expr& e, const Eslice& x) {
    words s;
    if (type_id at = array_of_index(*x.x)) {
      place a = array_place(*x.x);
      Val n = konst(T_[T_.underlying(at)].length);
      s = {in(offset_address(a.base, a.offset)), n, n};
    } else {
      s = value(*x.x);
    }
    int len = reg(s[1]);
    int lo = x.lo ? reg(value1(*x.lo)) : ZERO;
    bool ulo = unsigned_index(x.lo), uhi = unsigned_index(x.hi), umax = unsigned_index(x.max);
    if (T_.is_string(info(*x.x).type)) {
      // a string: its bytes from lo to hi
      int hi = len;
      if (x.hi) {
        hi = reg(value1(*x.hi));
        bounds_le(hi, len, go_runtime::bounds_slice_alen, uhi);
      }
      if (x.lo) bounds_le(lo, hi, go_runtime::bounds_slice_b, ulo);
      int p = new_vreg(), n = new_vreg();
      op(ADDU, p, reg(s[0]), lo);
      op(SUBU, n, hi, lo);
      return {in(p), in(n)};
    }
    int cap = reg(s[2]);
    bool of_array = !is_slice(*x.x);  // Go says "with length" of an array's bounds
    int hi, max;
    if (x.three) {
      hi = reg(value1(*x.hi));
      max = reg(value1(*x.max));
      bounds_le(max, cap, of_array ? go_runtime::bounds_slice3_alen : go_runtime::bounds_slice3_acap, umax);
      bounds_le(hi, max, go_runtime::bounds_slice3_b, uhi);
      if (x.lo) bounds_le(lo, hi, go_runtime::bounds_slice3_c, ulo);
    } else {
      max = cap;
      hi = len;
      if (x.hi) {
        hi = reg(value1(*x.hi));
        bounds_le(hi, cap, of_array ? go_runtime::bounds_slice_alen : go_runtime::bounds_slice_acap, uhi);
      }
      if (x.lo) bounds_le(lo, hi, go_runtime::bounds_slice_b, ulo);
    }
    int p = x.lo ? element_address(reg(s[0]), lo, stride_of(elem_of(info(e).type))) : reg(s[0]);
    int n = new_vreg(), c = new_vreg();
    op(SUBU, n, hi, lo);
    op(SUBU, c, max, lo);
    return {in(p), in(n), in(c)};
  }

  // A new block of n elements of type et, each value stored as it is
  // computed: (address, n, n).
  words new_elements(type_id et, const std::vector<std::pair<int64_t, const expr*>>& at, int64_t n) {
    int64_t stride = stride_of(et);
    int block = new_vreg();
    emit(Instr{NEW, 0, block, -1, -1, n * stride, -1});
    for (const auto& [k, v] : at) write(memory_place(block, k * stride, et), value(*v));
    return {in(block), konst(n), konst(n)};
  }

  words slice_literal(const Ecomposite& c, type_id t) {
    std::vector<std::pair<int64_t, const expr*>> at;
    int64_t next = 0, n = 0;
    for (const element& el : c.elements) {
      if (el.key) next = int64_t(info(*el.key).value->i);
      at.emplace_back(next, el.value);
      next++;
      n = std::max(n, next);
    }
    return new_elements(elem_of(t), at, n);
  }

  words composite(const expr& e, const Ecomposite& c) { return composite_of(c, info(e).type); }
  // A literal of a type in memory built in its block (at base + offset).
  void composite_into(int base, int64_t offset, const Ecomposite& c, type_id t, bool zeroed) {
    const Gotypes::type_data& d = T_[T_.underlying(t)];
    if (!zeroed) zero_words(base, offset, words_of(t));
    auto store = [&](int64_t off, type_id et, const expr& v) {
      const expr* x = &v;
      while (const auto* p = std::get_if<Eparen>(&x->desc)) x = p->x;
      if (const auto* inner = std::get_if<Ecomposite>(&x->desc); inner && memory_type(et) && memory_type(info(*x).type))
        return composite_into(base, off, *inner, et, true);
      write(memory_place(base, off, et), value(v));
    };
    if (d.k == kind::array) {
      int64_t next = 0, stride = stride_of(d.elem);
      for (const element& el : c.elements) {
        if (el.key) next = int64_t(info(*el.key).value->i);
        store(offset + next * stride, d.elem, *el.value);
        next++;
      }
      return;
    }
    for (size_t k = 0; k < c.elements.size(); k++) {
      const element& el = c.elements[k];
      const Gotypes::field* f = &d.fields[k < d.fields.size() ? k : 0];
      if (el.key) {
        std::string_view name = std::get<Eident>(el.key->desc).id.name;
        for (const auto& fl : d.fields)
          if (fl.name == name) f = &fl;
      }
      store(offset + 4 * f->word, f->type, *el.value);
    }
  }
  words composite_of(const Ecomposite& c, type_id t) {
    if (kind_of(t) == kind::pointer && memory_type(T_[T_.underlying(t)].elem)) {
      int cell = new_block(T_[T_.underlying(t)].elem);
      composite_into(cell, 0, c, T_[T_.underlying(t)].elem, true);
      return {in(cell)};
    }
    if (memory_type(t)) {
      // a literal's block: one for each, made on entry
      int block = entry_block(t);
      composite_into(block, 0, c, t, false);
      return {in(block)};
    }
    if (kind_of(t) == kind::pointer) {
      // {...} for &T{...}, inside a slice literal of *T
      words v = composite_of(c, T_[T_.underlying(t)].elem);
      int cell = new_vreg();
      emit(Instr{NEW, 0, cell, -1, -1, 4 * std::max<int64_t>(1, int64_t(v.size())), -1});
      store_words(cell, 0, v);
      return {in(cell)};
    }
    if (kind_of(t) == kind::slice) return slice_literal(c, t);
    if (kind_of(t) == kind::map) return map_literal(c, t);
    const Gotypes::type_data& d = T_[T_.underlying(t)];
    words out = zero(t);
    for (size_t k = 0; k < c.elements.size(); k++) {
      const element& el = c.elements[k];
      const Gotypes::field* f = &d.fields[k < d.fields.size() ? k : 0];
      if (el.key) {
        std::string_view name = std::get<Eident>(el.key->desc).id.name;
        for (const auto& fl : d.fields)
          if (fl.name == name) f = &fl;
      }
      words v = value(*el.value);
      for (size_t w = 0; w < v.size(); w++) out[size_t(f->word) + w] = v[w];
    }
    return out;
  }

  // make([]T, n) and make([]T, n, c): Go's checks, then a zeroed block.
  words make_slice(const expr& e, const Ecall& c) {
    type_id et = elem_of(info(e).type);
    Val n = value1(*c.args[1]);
    Val cp = c.args.size() > 2 ? value1(*c.args[2]) : n;
    words block = runtime_call(go_runtime::makeslice, {n, cp, konst(stride_of(et)), konst(go_size(et))}, 1);
    return {block[0], n, cp};
  }

  // append(s, v...): in place while the capacity holds them, else into a
  // new block of the capacity Go's growslice gives.
  words append_call(const expr& e, const Ecall& c) {
    type_id et = elem_of(info(e).type);
    int64_t stride = stride_of(et);
    int W = words_of(et);
    words s = value(*c.args[0]);
    std::vector<words> vs;
    words spread;
    bool from_string = false;
    if (c.ellipsis) {
      spread = value(*c.args[1]);
      from_string = T_.is_string(info(*c.args[1]).type);
    } else {
      for (size_t k = 1; k < c.args.size(); k++) vs.push_back(value(*c.args[k]));
    }
    if (!c.ellipsis && vs.empty()) return s;
    int ptr = fresh(s[0]), cap = fresh(s[2]);
    int len = reg(s[1]);
    int newlen = new_vreg();
    if (c.ellipsis)
      op(ADDU, newlen, len, reg(spread[1]));
    else
      opi(ADDIU, newlen, len, int64_t(vs.size()));
    int grow = new_vreg(), room = new_label();
    op(SLTU, grow, cap, newlen);
    branch(EQ, grow, ZERO, room);
    words nc = runtime_call(go_runtime::grow_cap, {in(cap), in(newlen), konst(go_size(et))}, 1);
    words block = runtime_call(go_runtime::alloc, {in(scaled(nc[0].reg, stride))}, 1);
    runtime_call(go_runtime::move_words, {block[0], in(ptr), in(scaled(len, W))}, 0);
    op(MOV, ptr, block[0].reg, -1);
    op(MOV, cap, nc[0].reg, -1);
    place_label(room);
    int at = element_address(ptr, len, stride);
    if (c.ellipsis) {
      if (from_string)
        runtime_call(go_runtime::bytes_to_words, {in(at), spread[0], spread[1]}, 0);
      else
        runtime_call(go_runtime::move_words, {in(at), spread[0], in(scaled(reg(spread[1]), W))}, 0);
    } else {
      for (size_t k = 0; k < vs.size(); k++) write(memory_place(at, int64_t(k) * stride, et), vs[k]);
    }
    return {in(ptr), in(newlen), in(cap)};
  }

  // copy(dst, src): min of the lengths, from a slice or a string's bytes.
  words copy_call(const Ecall& c) {
    words d = value(*c.args[0]);
    words s = value(*c.args[1]);
    int n = fresh(d[1]);
    int less = new_vreg(), ok = new_label();
    op(SLTU, less, reg(s[1]), n);
    branch(EQ, less, ZERO, ok);
    op(MOV, n, reg(s[1]), -1);
    place_label(ok);
    if (T_.is_string(info(*c.args[1]).type))
      runtime_call(go_runtime::bytes_to_words, {d[0], s[0], in(n)}, 0);
    else
      runtime_call(go_runtime::move_words, {d[0], s[0], in(scaled(n, words_of(elem_of(info(*c.args[0]).type))))}, 0);
    return {in(n)};
  }

  // []byte(s), []rune(s), string(b), string(r).
  words string_conversion(const expr& e, const Ecall& c, const words& v) {
    type_id to = info(e).type;
    const expr& arg = *c.args[0];
    bool constant = info(arg).m == Gocheck::mode::constant;
    if (kind_of(to) == kind::slice) {
      bool bytes = kind_of(elem_of(to)) == kind::uint8;
      // a constant's slice has its length as capacity; another Go's
      // allocation size (as where the slice escapes)
      Val n = v[1];
      if (!bytes) n = runtime_call(go_runtime::rune_count, {v[0], v[1]}, 1)[0];
      Val cap = constant ? n : runtime_call(go_runtime::size_cap, {n, konst(bytes ? 1 : 4)}, 1)[0];
      words block = runtime_call(go_runtime::alloc, {in(scaled(reg(cap), 4))}, 1);
      if (bytes)
        runtime_call(go_runtime::bytes_to_words, {block[0], v[0], v[1]}, 0);
      else
        runtime_call(go_runtime::decode_runes, {v[0], v[1], block[0]}, 0);
      return {block[0], n, cap};
    }
    bool bytes = kind_of(elem_of(info(arg).type)) == kind::uint8;
    return runtime_call(bytes ? go_runtime::string_of_bytes : go_runtime::string_of_runes, {v[0], v[1]}, 2);
  }

  // ---- statements ----
  void statement(const stmt& s) {
    guard_.check();
    std::string_view label = pending_label_;
    pending_label_ = {};
    std::visit(
        overloaded{
            [&](const Sempty&) {},
            [&](const Sexpr& x) { value(*x.x); },
            [&](const Sincdec& x) {
              place p = lvalue(*x.x);
              Val v = read(p)[0];
              write(p, {arithmetic(s.loc, x.inc ? binary_op::add : binary_op::sub, v, konst(1), p.type)});
            },
            [&](const Sassign& a) { assign(s, a); },
            [&](const Sdecl& d) { local_decl(*d.decl); },
            [&](const Sblock& b) {
              for (const stmt* x : b.stmts) statement(*x);
            },
            [&](const Sif& i) {
              if (i.init) statement(*i.init);
              int lelse = new_label();
              cond(*i.cond, false, lelse);
              statement(*i.then);
              if (!i.else_) {
                place_label(lelse);
                return;
              }
              int lend = new_label();
              jump(lend);
              place_label(lelse);
              statement(*i.else_);
              place_label(lend);
            },
            [&](const Sfor& f) {
              if (f.init) statement(*f.init);
              if (!optimize_) {
                // the test first, as written: for init; cond; post { body }
                int lcond = new_label(), lpost = new_label(), lend = new_label();
                place_label(lcond);
                if (f.cond) branch(EQ, reg(value1(*f.cond)), ZERO, lend);
                targets_.push_back(jump_target{label, lend, lpost});
                statement(*f.body);
                targets_.pop_back();
                place_label(lpost);
                if (f.post) statement(*f.post);
                jump(lcond);
                place_label(lend);
                return;
              }
              int lbody = new_label(), lcond = new_label(), lpost = new_label(), lend = new_label();
              jump(lcond);
              place_label(lbody);
              targets_.push_back(jump_target{label, lend, lpost});
              std::optional<go_bounds::safe_index> counted = go_bounds::counted_loop(in_, f);
              body_with(counted, *f.body);
              targets_.pop_back();
              place_label(lpost);
              if (f.post) statement(*f.post);
              place_label(lcond);
              const auto* test = f.cond ? std::get_if<Ebinary>(&f.cond->desc) : nullptr;  // none in for {}
              if (counted && counted->least == 0 && test && test->op == binary_op::lt) {
                // i from 0 by 1 to len(s), neither changed in the body: i != len(s) is i < len(s)
                Val i = value1(*test->x);
                branch(NE, reg(i), reg(value1(*test->y)), lbody);
              } else if (f.cond)
                cond(*f.cond, true, lbody);
              else
                jump(lbody);
              place_label(lend);
            },
            [&](const Srange& r) { range(s, r, label); },
            [&](const Sswitch& w) { switch_(w, label); },
            [&](const Slabeled& l) {
              pending_label_ = l.label.name;
              statement(*l.body);
            },
            [&](const Sbranch& b) {
              for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
                bool named = !b.label.name.empty();
                if (named && it->label != b.label.name) continue;
                if (b.kind == branch_kind::continue_ && it->continue_label < 0) continue;
                jump(b.kind == branch_kind::break_ ? it->break_label : it->continue_label);
                return;
              }
              not_lowered(s.loc, "this jump");
            },
            [&](const Sreturn& r) { return_(r); },
            [&](const auto&) { not_lowered(s.loc, "this statement"); },
        },
        s.desc);
  }

  void assign(const stmt& s, const Sassign& a) {
    if (a.op == assign_op::define) {
      words all;
      std::vector<words> vs = values_of(a.rhs, a.lhs.size());
      if (a.lhs.size() > 1)
        for (size_t k = 0; k < a.lhs.size(); k++) {
          const object* o = info(*a.lhs[k]).obj;
          if (o && o->name != "_" && memory_type(o->type) && !vs[k][0].is_const)
            vs[k] = {snapshot(vs[k][0], o->type, true)};
          else
            vs[k] = copied(vs[k]);  // b, d := c, b: d gets the b before
        }
      for (size_t k = 0; k < a.lhs.size(); k++) {
        const expr_info& x = info(*a.lhs[k]);
        const object* o = x.obj;
        if (!o) continue;
        if (vars_.count(o) || o->global) {
          write(var_place(o), vs[k]);
        } else if (o->name != "_") {
          declare(o, vs[k]);
        }
      }
      return;
    }
    if (a.op != assign_op::assign) {
      place p = lvalue(*a.lhs[0]);
      words cur = read(p);
      const expr& y = *a.rhs[0];
      static const binary_op ops[] = {binary_op::mul, binary_op::div,     binary_op::rem, binary_op::shl,
                                      binary_op::shr, binary_op::and_,    binary_op::and_not, binary_op::add,
                                      binary_op::sub, binary_op::or_,     binary_op::xor_};
      binary_op o = ops[size_t(a.op) - size_t(assign_op::mul)];
      if (T_.is_string(p.type)) {
        words v = value(y);
        write(p, runtime_call(go_runtime::concat, {cur[0], cur[1], v[0], v[1]}, 2));
        return;
      }
      if (o == binary_op::shl || o == binary_op::shr) {
        write(p, {shift_values(cur[0], y, o, p.type)});
        return;
      }
      write(p, {arithmetic(s.loc, o, cur[0], value1(y), p.type)});
      return;
    }
    // x = v with no call on the left: v first, then the place, as Go's
    // compiler does (p.x = f() writes the p that f leaves)
    if (a.lhs.size() == 1 && a.rhs.size() == 1 && !has_call(*a.lhs[0])) {
      words v = value(*a.rhs[0]);
      place p = lvalue(*a.lhs[0]);
      if (p.k == place::kind::regs && v.size() > 1) v = copied(v);
      write(p, v);
      return;
    }
    // else the operands of the targets' indices, then the values; an index
    // out of range panics after both
    std::vector<place> ps;
    defer_bounds_ = true;
    for (const expr* l : a.lhs) ps.push_back(lvalue(*l));
    defer_bounds_ = false;
    std::vector<words> vs = values_of(a.rhs, a.lhs.size());
    for (const pending_bound& b : pending_bounds_) bounds_lt(b.index, b.length, go_runtime::bounds_index, b.is_unsigned);
    pending_bounds_.clear();
    if (ps.size() > 1) {
      for (size_t k = 0; k < vs.size(); k++) {
        if (memory_type(ps[k].type) && ps[k].k != place::kind::discard)
          vs[k] = {snapshot(vs[k][0], ps[k].type, true)};
        else
          vs[k] = copied(vs[k]);
      }
      // a pointer on the left is taken before any assignment: in p, p.f =
      // q, r the field written is the old p's
      for (place& p : ps)
        if (p.k == place::kind::memory) p.base = fresh(in(p.base));
    } else if (ps[0].k == place::kind::regs && vs[0].size() > 1) {
      // v = T{b: v.a}: the value's words may be v's own registers, which
      // the write changes one by one
      vs[0] = copied(vs[0]);
    }
    for (size_t k = 0; k < ps.size(); k++) write(ps[k], vs[k]);
  }

  // Whether e calls a function (or a built-in, or converts).
  static bool has_call(const expr& e) {
    return std::visit(overloaded{[](const Ecall&) { return true; },
                                 [](const Eparen& p) { return has_call(*p.x); },
                                 [](const Eunary& u) { return has_call(*u.x); },
                                 [](const Ebinary& b) { return has_call(*b.x) || has_call(*b.y); },
                                 [](const Eselector& s) { return has_call(*s.x); },
                                 [](const Eindex& i) { return has_call(*i.x) || has_call(*i.index); },
                                 [](const Eslice& s) {
                                   return has_call(*s.x) || (s.lo && has_call(*s.lo)) || (s.hi && has_call(*s.hi)) ||
                                          (s.max && has_call(*s.max));
                                 },
                                 [](const Eident&) { return false; }, [](const Eint&) { return false; },
                                 [](const Erune&) { return false; }, [](const Estring&) { return false; },
                                 [](const auto&) { return true; }},
                      e.desc);
  }

  // x << count or x >> count as Go defines them: a count of the width or
  // more gives 0, or the sign for a signed >>; a negative count panics.
  Val shift_values(Val x, const expr& count, binary_op o, type_id t) {
    Val y = value1(count);
    int bits = T_.bits(t);
    bool left = o == binary_op::shl, u = T_.is_unsigned(t);
    if (y.is_const) {
      int64_t n = y.value;
      int r = new_vreg();
      if (n >= bits) {
        if (left || u) return konst(0);
        opi(SRA, r, reg(x), 31);
        return in(r);
      }
      if (n == 0) return x;
      opi(left ? SLL : (u ? SRL : SRA), r, reg(x), n);
      return wrap(in(r), t);
    }
    int ry = reg(y);
    if (!T_.is_unsigned(info(count).type)) panic_unless(LT, ry, ZERO, go_runtime::panic_shift);
    int r = new_vreg(), big = new_vreg();
    opi(SLTIU, big, ry, bits);
    int small = new_label(), end = new_label();
    branch(NE, big, ZERO, small);
    if (left || u)
      opi(LI, r, -1, 0);
    else
      opi(SRA, r, reg(x), 31);
    jump(end);
    place_label(small);
    op(left ? SLLV : (u ? SRLV : SRAV), r, reg(x), ry);
    place_label(end);
    return wrap(in(r), t);
  }

  // The values of a right side: one multi-value call's results, or each value.
  std::vector<words> values_of(const expr_list& rhs, size_t n) {
    std::vector<words> out;
    const expr* one = rhs.size() == 1 ? rhs[0] : nullptr;
    while (one && std::holds_alternative<Eparen>(one->desc)) one = std::get<Eparen>(one->desc).x;
    if (one && n == 2 && info(*one).m != Gocheck::mode::multi) {
      // v, ok := m[k]
      const auto& i = std::get<Eindex>(one->desc);
      int m = reg(value1(*i.x));
      Val found;
      out.push_back(map_read(m, value(*i.index), T_[T_.underlying(info(*i.x).type)].key, info(*one).type, &found));
      out.push_back({found});
      return out;
    }
    if (rhs.size() == 1 && n > 1) {
      words all = value(*rhs[0]);
      const auto& rs = T_[info(*rhs[0]).type].results;
      size_t at = 0;
      for (type_id t : rs) {
        int w = value_words(t);
        out.emplace_back(all.begin() + at, all.begin() + at + w);
        at += w;
      }
      return out;
    }
    for (const expr* e : rhs) out.push_back(value(*e));
    return out;
  }

  void local_decl(const gen_decl& g) {
    if (g.kind != decl_kind::var) return;  // constants and types need no code
    for (const value_entry& s : g.values) {
      std::vector<words> vs;
      if (!s.values.empty()) vs = values_of(s.values, s.names.size());
      for (size_t k = 0; k < s.names.size(); k++) {
        const object* o = nullptr;
        if (const auto* d = in_.defs.find(&s.names[k])) o = *d;
        if (!o || s.names[k].name == "_") continue;
        declare(o, vs.empty() ? zero(o->type) : vs[k]);
      }
    }
  }

  void return_(const Sreturn& r) {
    words vs;
    if (r.results.empty()) {
      for (const object* o : named_results_) append(vs, result_value(read_var(o), o->type));
    } else {
      std::vector<words> values = values_of(r.results, results_.size());
      // a named result whose address was taken is seen through it after the
      // return: the values go into the results first
      bool seen = false;
      for (const object* o : named_results_) seen |= o->escapes;
      if (seen) {
        for (size_t k = 0; k < values.size(); k++)
          values[k] = k < results_.size() && memory_type(results_[k]) ? words{snapshot(values[k][0], results_[k], true)}
                                                                     : copied(values[k]);
        for (size_t k = 0; k < values.size(); k++) write(var_place(named_results_[k]), values[k]);
      }
      for (size_t k = 0; k < values.size() && k < results_.size(); k++) append(vs, result_value(values[k], results_[k]));
    }
    emit_return(vs);
  }

  // for i, r := range str: the runes of the string, decoded as Go does.
  // Where a range clause's key or value (`v`, maybe absent) goes.
  place range_target(const Srange& r, const expr* v) {
    if (!v) return place{};
    if (r.define) {
      const object* o = info(*v).obj;
      return o && o->name != "_" ? var_place(o) : place{};
    }
    return lvalue(*v);
  }

  void range(const stmt& s, const Srange& r, std::string_view label) {
    if (is_slice(*r.x) || array_of_index(*r.x)) return range_slice(r, label);
    if (is_map(*r.x)) return range_map(r, label);
    words str = copied(value(*r.x));
    int i = new_vreg();
    opi(LI, i, -1, 0);
    // the variables of `:=`, declared once for the whole loop (with -O, a
    // key that the body does not assign is the counter itself)
    place key, val;
    bool key_is_counter = false;
    if (r.define) {
      key_is_counter = optimize_ && go_bounds::local_var(in_, r.key) &&
                       !go_bounds::assigns(in_, *r.body, info(*r.key).obj, nullptr);
      if (key_is_counter) bind(info(*r.key).obj, {i});
      for (const expr* v : {r.key, r.value}) {
        if (!v || (v == r.key && key_is_counter)) continue;
        const object* o = info(*v).obj;
        if (o && o->name != "_") declare(o, {konst(0)});
      }
    }
    auto target = [&](const expr* v) { return range_target(r, v); };
    int lbody = new_label(), lcond = new_label(), lnext = new_label(), lend = new_label();
    auto test = [&](bool at_top) {  // more bytes to decode?
      int more = new_vreg();
      op(SLTU, more, i, reg(str[1]));
      if (at_top)
        branch(EQ, more, ZERO, lend);
      else
        branch(NE, more, ZERO, lbody);
    };
    if (optimize_) {
      jump(lcond);
    } else {
      place_label(lcond);  // the test first, as written
      test(true);
    }
    place_label(lbody);
    words rune = runtime_call(go_runtime::decode_rune, {str[0], str[1], in(i)}, 2);
    int width = rune[1].reg;
    if (!key_is_counter) key = target(r.key);
    val = target(r.value);
    write(key, {in(i)});
    write(val, {rune[0]});
    targets_.push_back(jump_target{label, lend, lnext});
    if (optimize_)
      body_with(go_bounds::range_loop(in_, r), *r.body);
    else
      statement(*r.body);
    targets_.pop_back();
    place_label(lnext);
    op(ADDU, i, i, width);
    if (optimize_) {
      place_label(lcond);
      test(false);
    } else {
      jump(lcond);
    }
    place_label(lend);
    (void)s;
  }

  // for i, v := range s: the slice and its length read once, each element
  // read (a copy) as the loop reaches it.
  // An array: its length a constant; with a value variable, a copy of the
  // array ranged over (the elements a pointer points to, without a copy).
  void range_slice(const Srange& r, std::string_view label) {
    words sv;
    type_id et;
    bool with_value = r.value && !(std::holds_alternative<Eident>(r.value->desc) &&
                                   std::get<Eident>(r.value->desc).id.name == "_");
    if (type_id at = array_of_index(*r.x)) {
      et = T_[T_.underlying(at)].elem;
      Val n = konst(T_[T_.underlying(at)].length);
      type_id xt = info(*r.x).type;
      if (!with_value) {
        if (has_call(*r.x)) value(*r.x);  // its calls made, the value not needed
        sv = {konst(0), n};
      } else if (kind_of(xt) == kind::pointer) {
        int ptr = fresh(value1(*r.x));
        if (n.value > 0) nil_check(ptr);
        sv = {in(ptr), n};
      } else {
        Val v = value1(*r.x);
        // a call's result or a literal is the loop's own already
        const expr* x = r.x;
        while (const auto* p = std::get_if<Eparen>(&x->desc)) x = p->x;
        bool own = std::holds_alternative<Ecall>(x->desc) || std::holds_alternative<Ecomposite>(x->desc);
        sv = {own ? in(address_of(v, xt)) : snapshot(v, xt, true), n};
      }
    } else {
      sv = copied(value(*r.x));
      et = elem_of(info(*r.x).type);
    }
    int i = new_vreg();
    opi(LI, i, -1, 0);
    // -O: a key of := that the body does not assign is the counter itself
    bool key_is_counter = false;
    if (r.define) {
      const object* k = r.key ? info(*r.key).obj : nullptr;
      const object* v = r.value ? info(*r.value).obj : nullptr;
      key_is_counter = optimize_ && go_bounds::local_var(in_, r.key) && !go_bounds::assigns(in_, *r.body, k, nullptr);
      if (key_is_counter)
        bind(k, {i});
      else if (k && k->name != "_")
        declare(k, {konst(0)});
      if (v && v->name != "_") declare(v, zero(et));
    }
    auto target = [&](const expr* v) { return range_target(r, v); };
    int lbody = new_label(), lcond = new_label(), lnext = new_label(), lend = new_label();
    jump(lcond);
    place_label(lbody);
    if (!key_is_counter) write(target(r.key), {in(i)});
    place val = target(r.value);
    if (val.k != place::kind::discard) {
      place p;
      p.k = place::kind::memory;
      p.type = et;
      p.base = element_address(reg(sv[0]), i, stride_of(et));
      write(val, read(p));
    }
    targets_.push_back(jump_target{label, lend, lnext});
    if (optimize_)
      body_with(go_bounds::range_loop(in_, r), *r.body);
    else
      statement(*r.body);
    targets_.pop_back();
    place_label(lnext);
    opi(ADDIU, i, i, 1);
    place_label(lcond);
    if (optimize_) {
      // the counter goes from 0 by 1 to the length read once: i != len is i < len
      branch(NE, i, reg(sv[1]), lbody);
    } else {
      int more = new_vreg();
      op(SLTU, more, i, reg(sv[1]));
      branch(NE, more, ZERO, lbody);
    }
    place_label(lend);
  }

  // for k, v := range m: the entries in the order they were added, each
  // read as the loop reaches it (one deleted before is not seen, one added
  // after the loop began is not produced).
  void range_map(const Srange& r, std::string_view label) {
    type_id mt = info(*r.x).type;
    int m = fresh(value1(*r.x));
    const Gotypes::type_data& d = T_[T_.underlying(mt)];
    int i = new_vreg();
    opi(LI, i, -1, 0);
    if (r.define) {
      const object* k = r.key ? info(*r.key).obj : nullptr;
      const object* v = r.value ? info(*r.value).obj : nullptr;
      if (k && k->name != "_") declare(k, zero(d.key));
      if (v && v->name != "_") declare(v, zero(d.elem));
    }
    auto target = [&](const expr* v) { return range_target(r, v); };
    // where the entries end now: those added by the loop are not produced
    int end = new_vreg(), lnil = new_label();
    op(MOV, end, ZERO, -1);
    branch(EQ, m, ZERO, lnil);
    opi(LW, end, m, go_runtime::map_header_end);
    place_label(lnil);
    int lnext = new_label(), lend = new_label();
    place_label(lnext);
    words next = runtime_call(go_runtime::map_next, {in(m), in(i), in(end)}, 2);
    op(MOV, i, next[0].reg, -1);
    int entry = next[1].reg;
    branch(EQ, entry, ZERO, lend);
    words kv, vv;
    if (r.key) kv = read(entry_key(entry, mt));
    if (r.value) vv = read(entry_value(entry, mt));
    place key = target(r.key);
    write(key, kv);
    place val = target(r.value);
    write(val, vv);
    targets_.push_back(jump_target{label, lend, lnext});
    statement(*r.body);
    targets_.pop_back();
    jump(lnext);
    place_label(lend);
  }

  void switch_(const Sswitch& w, std::string_view label) {
    if (w.init) statement(*w.init);
    words tag;
    type_id tag_type = Gotypes::bool_type;
    if (w.tag) {
      tag = copied(value(*w.tag));
      tag_type = info(*w.tag).type;
    }
    int end = new_label();
    std::vector<int> bodies;
    for (size_t k = 0; k < w.clauses.size(); k++) bodies.push_back(new_label());
    int default_body = -1;
    for (size_t k = 0; k < w.clauses.size(); k++) {
      const case_clause& c = w.clauses[k];
      if (c.is_default) default_body = bodies[k];
      for (const expr* e : c.exprs) {
        if (w.tag)
          equal_branch(tag, value(*e), tag_type, true, bodies[k]);
        else
          cond(*e, true, bodies[k]);
      }
    }
    jump(default_body >= 0 ? default_body : end);
    targets_.push_back(jump_target{label, end, -1});
    for (size_t k = 0; k < w.clauses.size(); k++) {
      place_label(bodies[k]);
      bool falls = false;
      for (const stmt* b : w.clauses[k].body) {
        if (const auto* br = std::get_if<Sbranch>(&b->desc); br && br->kind == branch_kind::fallthrough) {
          falls = true;
          continue;
        }
        statement(*b);
      }
      if (!falls) jump(end);
    }
    targets_.pop_back();
    place_label(end);
  }
};

// f as a new Function, its code and call records keeping their room (every
// other field made anew, whatever fields Function gets).
void start_afresh(Function& f) {
  std::vector<Instr> code = std::move(f.code);
  std::vector<CallRecord> calls = std::move(f.call_records);
  code.clear();
  calls.clear();
  f = Function{};
  f.code = std::move(code);
  f.call_records = std::move(calls);
}

}  // namespace

namespace {

// main's first instruction: a call of the heap's start, before anything allocates.
void start_heap(Function& main, std::set<std::string_view>& runtime) {
  CallRecord rec;
  rec.label = go_runtime::heap_start;
  main.call_records.push_back(std::move(rec));
  main.code.insert(main.code.begin(), Instr{CALL, 0, -1, -1, -1, 0, int(main.call_records.size() - 1)});
  runtime.insert(go_runtime::heap_start);
}

}  // namespace

std::string tr_go(const Goast::file& f, const Gocheck::info& in, bool optimize) {
  Support::stack_guard guard;
  std::set<std::string_view> runtime;
  std::vector<int64_t> global_offsets;
  int64_t global_bytes = 0;
  for (const object* g : in.globals) {
    global_offsets.push_back(global_bytes);
    global_bytes += global_in_block(in.types, g->type) ? 4 : 4 * in.types.words(g->type);
  }
  // One Function, cleared between functions so that its containers keep
  // their room; of each function only its strings are kept, for .data.
  Function fn;
  std::vector<std::vector<std::string>> strings(in.functions.size());
  // The text is appended to as each function is done, in room reserved at
  // once: at most 30 bytes of text an expression in the four 1 MB shapes
  // (many 18, lits 30, huge 11, deep 14), so that it is not grown by copies
  // (a tenth of many.go's compile in copies and fresh pages); room reserved
  // and not written costs no page.
  std::string text;
  text.reserve(48 * size_t(f.expressions) + 65536);
  text += ".text\n";
  std::string body;  // one function's text, its room kept
  go_lowering::map_words maps;
  maps.key_offset = global_bytes;
  std::vector<std::vector<char>> referenced(in.functions.size());
  uint64_t far_labels = 0;  // the "__far_N" labels made
  // the init functions (any number, none called by name): main calls each
  std::vector<std::string> labels(in.functions.size()), inits;
  std::unordered_map<const func_decl*, const Gocheck::function_info*> functions;
  for (const Gocheck::function_info& fi : in.functions) functions.emplace(fi.decl, &fi);
  for (size_t k = 0; k < in.functions.size(); k++) {
    const func_decl& d = *in.functions[k].decl;
    if (d.name.name != "init" || d.recv) continue;
    labels[k] = "_go.init." + std::to_string(inits.size());
    inits.push_back(labels[k]);
  }
  // main comes last: it starts the heap's count when anything allocates
  std::vector<size_t> order;
  size_t main_index = in.functions.size();
  for (size_t k = 0; k < in.functions.size(); k++) {
    if (in.functions[k].decl == in.main) main_index = k;
    else order.push_back(k);
  }
  if (main_index < in.functions.size()) order.push_back(main_index);
  bool allocates = false;  // a NEW so far
  size_t main_at = std::string::npos;  // where main's text goes, once a function after it is done
  for (size_t k : order) {
    const Gocheck::function_info& fi = in.functions[k];
    start_afresh(fn);
    fn.index = k;
    fn.spill_by_weight = optimize;
    go_lowering(in, fn, runtime, global_offsets, guard, optimize, maps, &functions)
        .function(fi, k == main_index, labels[k], inits);
    for (const Instr& i : fn.code) allocates = allocates || i.op == NEW;
    if (k == main_index && (allocates || go_runtime::allocates(runtime))) start_heap(fn, runtime);
    go_peephole(fn, optimize);
    cleanup(fn);
    if (optimize) move_loop_invariants(fn);
    Allocation alloc = allocate(fn);
    body.clear();
    emit_function(fn, alloc, body, referenced[k]);
    body = with_long_forms(fn, alloc, std::move(body), far_labels);
    // the text in the functions' order: main's goes before those after it
    // (lowered before it), moved up in the room reserved
    if (k == main_index && main_at != std::string::npos) {
      text.insert(main_at, body);
    } else {
      if (k > main_index && k < in.functions.size() && main_at == std::string::npos) main_at = text.size();
      text += body;
    }
    strings[k] = std::move(fn.strings);
  }
  std::string data;
  text += go_runtime::text(runtime, data);
  text += ".data\n";
  global_bytes += 4 * int64_t(maps.key);  // a map's key for the run-time routines
  if (global_bytes) text += "_go.vars:\n  .space " + std::to_string(global_bytes) + "\n";
  if (runtime.count(go_runtime::map_find))  // what m[k] reads of an absent key
    text += "_go.map_zero:\n  .space " + std::to_string(4 * std::max(1, maps.value)) + "\n";
  text += ".align 2\n";
  text += data;
  for (size_t f = 0; f < strings.size(); f++)
    for (size_t k = 0; k < strings[f].size(); k++) {
      if (!referenced[f][k]) continue;
      text += data_label(f, k) + ":\n";
      text += data_line(strings[f][k]);
    }
  return text;
}

}  // namespace Optimizer
