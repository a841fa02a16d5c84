#include "compile.hpp"

#include "../frontend/names.hpp"
#include "../frontend/workers.hpp"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>

namespace Compile {

using namespace Kivast;
using Mips::code;

namespace {

template <class... F>
struct overloaded : F... {
  using F::operator()...;
};
template <class... F>
overloaded(F...) -> overloaded<F...>;

// ---------------------------------------------------------------------------
// Static types: what the code generator knows of a value, from the tree and
// its own tables. `none` is an unknown type (an ill-typed program).

enum class kind : uint8_t { none, int_, bool_, string_, ptr, nil };

struct sty {
  kind k = kind::none;
  std::string_view sname;  // the structure of a pointer
};

sty of_typ(const typ& t) {
  return std::visit(overloaded{[](const Tint&) { return sty{kind::int_, {}}; },
                               [](const Tbool&) { return sty{kind::bool_, {}}; },
                               [](const Tstring&) { return sty{kind::string_, {}}; },
                               [](const Tptr& p) { return sty{kind::ptr, p.name}; }},
                    t);
}

// A frame slot and the declared (or inferred) type of its variable.
struct binding {
  int64_t offset = 0;
  sty ty;
};

// A map from names (views of bytes that outlive it, such as the tree's) to
// values: the entries in insertion order, found by open addressing over a
// table of entry numbers. An entry keeps its number (an undo log may refer
// to it); a value stays in place while no entry is added.
template <class V>
class flat_map {
 public:
  static constexpr uint32_t none = 0xffffffffu;

  void reserve(size_t n) {
    entries_.reserve(n);
    if (slots_.size() < 2 * n) rehash(2 * n);
  }
  void clear() {
    entries_.clear();
    slots_.clear();
  }
  // The entry of `name`, made with value `init` when new; whether it is new.
  std::pair<uint32_t, bool> insert(std::string_view name, V init = V{}) {
    if ((entries_.size() + 1) * 2 > slots_.size()) rehash(2 * (entries_.size() + 1));
    uint32_t h = hash(name);
    size_t i = slot(name, h);
    if (slots_[i] != none) return {slots_[i], false};
    slots_[i] = uint32_t(entries_.size());
    entries_.push_back(item{name, h, std::move(init)});
    return {slots_[i], true};
  }
  // The entry of `name`, or none.
  uint32_t find(std::string_view name) const { return slots_.empty() ? none : slots_[slot(name, hash(name))]; }
  V& value(uint32_t e) { return entries_[e].val; }
  size_t size() const { return entries_.size(); }
  const V& value(uint32_t e) const { return entries_[e].val; }
  template <class F>
  void each_value(F f) {
    for (item& e : entries_) f(e.val);
  }

 private:
  struct item {
    std::string_view name;
    uint32_t hash;
    V val;
  };
  static uint32_t hash(std::string_view s) { return uint32_t(Kivast::name_hash(s)); }
  size_t slot(std::string_view name, uint32_t h) const {
    size_t mask = slots_.size() - 1;
    for (size_t i = h & mask;; i = (i + 1) & mask) {
      uint32_t e = slots_[i];
      if (e == none || (entries_[e].hash == h && Kivast::same_name(entries_[e].name, name))) return i;
    }
  }
  // A table of at least `want` slots (a power of two, 1024 or more).
  void rehash(size_t want) {
    size_t n = slots_.empty() ? 1024 : slots_.size();
    while (n < want) n *= 2;
    slots_.assign(n, none);
    for (uint32_t e = 0; e < entries_.size(); e++) {
      size_t i = entries_[e].hash & (n - 1);
      while (slots_[i] != none) i = (i + 1) & (n - 1);
      slots_[i] = e;
    }
  }
  std::vector<item> entries_;
  std::vector<uint32_t> slots_;
};

struct field_info {
  int64_t offset = 0;
  sty ty;
};

// A structure: its size, its fields' offsets and types (of every
// declaration of its name, the last one of a field name counting) and the
// last declaration's list. A structure declared once with few fields is
// searched in that list, from its end (a field's offset is 4 times its
// place); otherwise the fields of every declaration are copied into
// `offsets`, in declaration order for a few fields (searched from the end),
// sorted by name, one per name, for more.
struct struct_info {
  using field_entry = std::pair<std::string_view, field_info>;
  int64_t size = 0;
  const Kivast::node_list<Kivast::binding>* fields = nullptr;  // the last declaration's list
  std::vector<field_entry> offsets;
  bool listed = false;  // the fields are in `offsets`
  bool sorted = false;

  static constexpr size_t linear_max = 16;

  // Field f into `out`; false when there is none.
  bool find(std::string_view f, field_info& out) const {
    if (!listed) {
      const Kivast::node_list<Kivast::binding>& l = *fields;
      for (size_t k = l.size(); k-- > 0;)
        if (Kivast::same_name(l[k].first.name, f)) {
          out = field_info{4 * int64_t(k), of_typ(l[k].second)};
          return true;
        }
      return false;
    }
    if (!sorted) {
      for (size_t k = offsets.size(); k-- > 0;)
        if (Kivast::same_name(offsets[k].first, f)) {
          out = offsets[k].second;
          return true;
        }
      return false;
    }
    auto it = std::lower_bound(offsets.begin(), offsets.end(), f,
                               [](const field_entry& e, std::string_view n) { return e.first < n; });
    if (it == offsets.end() || it->first != f) return false;
    out = it->second;
    return true;
  }

  // One more declaration of the structure.
  void add(const Kivast::node_list<Kivast::binding>& l) {
    if (fields) {
      if (!listed) list(*fields);
      list(l);
    }
    size = 4 * int64_t(l.size());
    fields = &l;
  }

  // Copies a large structure's fields and sorts them by name, keeping the
  // last of each name.
  void seal() {
    if (!listed && fields && fields->size() > linear_max) list(*fields);
    if (offsets.size() <= linear_max) return;
    std::stable_sort(offsets.begin(), offsets.end(),
                     [](const field_entry& a, const field_entry& b) { return a.first < b.first; });
    std::vector<field_entry> last;
    last.reserve(offsets.size());
    for (size_t k = 0; k < offsets.size(); k++)
      if (k + 1 == offsets.size() || offsets[k + 1].first != offsets[k].first) last.push_back(offsets[k]);
    offsets = std::move(last);
    sorted = true;
  }

 private:
  void list(const Kivast::node_list<Kivast::binding>& l) {
    listed = true;
    offsets.reserve(offsets.size() + l.size());
    int64_t off = 0;
    for (const auto& [id, t] : l) {
      offsets.emplace_back(id.name, field_info{off, of_typ(t)});
      off += 4;
    }
  }
};

// Open-addressing map from a node's address to a binding index, for the
// function being translated. Each function starts a new generation: entries
// of older ones count as empty, so starting costs nothing and the table
// keeps the size of the largest function.
class node_map {
 public:
  void clear() {
    slots_.assign(4096, entry{});
    gen_ = 1;
    used_ = 0;
  }
  void next_function() {
    used_ = 0;
    if (++gen_ == 0) clear();
  }
  void put(const void* k, uint32_t v) {
    if ((used_ + 1) * 2 > slots_.size()) [[unlikely]]
      grow();
    entry& e = slots_[slot(k)];
    if (e.gen != gen_) {
      e = entry{k, 0, gen_};
      used_++;
    }
    e.val = v;
  }
  std::optional<uint32_t> get(const void* k) const {
    if (slots_.empty()) return std::nullopt;
    const entry& e = slots_[slot(k)];
    if (e.gen != gen_) return std::nullopt;
    return e.val;
  }

 private:
  struct entry {
    const void* key = nullptr;
    uint32_t val = 0;
    uint32_t gen = 0;
  };
  size_t slot(const void* k) const {
    size_t mask = slots_.size() - 1;
    size_t i = (reinterpret_cast<uintptr_t>(k) * 0x9E3779B97F4A7C15ull >> 20) & mask;
    while (slots_[i].gen == gen_ && slots_[i].key != k) i = (i + 1) & mask;
    return i;
  }
  [[gnu::noinline]] void grow() {
    std::vector<entry> old = std::move(slots_);
    slots_.assign(old.empty() ? 4096 : old.size() * 2, entry{});
    used_ = 0;
    for (const entry& e : old)
      if (e.gen == gen_) put(e.key, e.val);
  }
  std::vector<entry> slots_;
  uint32_t gen_ = 1;
  size_t used_ = 0;
};

// ---------------------------------------------------------------------------
// State of the code generator. The tables of the program's declarations are
// filled before the translation and only read during it; everything else
// belongs to the part of the program being translated (each part on its own
// thread), reached through the thread's `G`.

uint64_t label_counter = 0;  // process-wide: the labels of earlier programs
flat_map<struct_info> structs;
flat_map<const node_list<typ>*> fun_ret_types;

const node_list<typ> no_types;

struct ex;


struct gen_state {
  uint32_t labels = 0;                  // generated labels made, numbered from 0
  flat_map<uint32_t> strings;           // string constant -> its local number
  std::vector<std::string_view> texts;  // the string constants, by local number
  const node_list<typ>* current_return_types = nullptr;
  std::vector<binding> bindings;  // every declaration of the current function
  node_map env;                   // Eident node -> its declaration; Ivar node -> its first one
  bool hex_used = false;          // some field pointer is printed
  // The resolver's scopes: what each name denotes, and the undo log of the
  // bindings made (the entry and what it denoted before).
  flat_map<uint32_t> scopes;
  std::vector<std::pair<uint32_t, uint32_t>> undo;
  std::vector<ex> ex_stack;
  std::vector<code> code_stack;
  std::vector<sty> init_types;  // the resolver's types of the names of one `:=`
  // What the targets of one assignment assign and what a base reads
  // (bases_first).
  std::vector<std::string_view> assigned_vars, assigned_fields, read_vars, read_fields;
  // The structure found last, by name.
  std::string_view last_struct;
  const struct_info* last_struct_info = nullptr;
};

thread_local gen_state* G = nullptr;

// The next generated label of the part.
Mips::glabel new_label() { return Mips::jump_label(G->labels++); }

// The label of a string constant, numbered in the part on first use.
Mips::glabel str(std::string_view text) {
  auto [e, fresh] = G->strings.insert(text, uint32_t(G->texts.size()));
  if (fresh) G->texts.push_back(text);
  return Mips::string_label(G->strings.value(e));
}

binding find_binding(const expr* e) {
  auto i = G->env.get(e);
  return i ? G->bindings[*i] : binding{};
}

const node_list<typ>& ret_types(std::string_view f) {
  uint32_t e = fun_ret_types.find(f);
  return e == fun_ret_types.none || !fun_ret_types.value(e) ? no_types : *fun_ret_types.value(e);
}

size_t arity(std::string_view f) { return ret_types(f).size(); }

const struct_info* find_struct(std::string_view s) {
  if (G->last_struct_info && Kivast::same_name(G->last_struct, s)) return G->last_struct_info;
  uint32_t e = structs.find(s);
  if (e == structs.none) return nullptr;
  G->last_struct = s;
  G->last_struct_info = &structs.value(e);
  return G->last_struct_info;
}

// The field f of the structure a value of type t points to: offset 0 and
// no type when unknown.
field_info field_of(const sty& t, std::string_view f) {
  const struct_info* si = t.k == kind::ptr ? find_struct(t.sname) : nullptr;
  if (!si) return {};
  field_info fi;
  return si->find(f, fi) ? fi : field_info{};
}

// The type of a call's value: its one result; 0 (an int) without results.
sty call_type(std::string_view f) {
  const auto& rs = ret_types(f);
  if (rs.size() == 1) return of_typ(rs[0]);
  return rs.empty() ? sty{kind::int_, {}} : sty{};
}

// ---------------------------------------------------------------------------
// Scopes: each declaration gets its own slot, numbered in the order of the
// frame walk (parameters at 8, 12, ...; locals at -4, -8, ... in walk
// order), and every identifier is resolved to the declaration visible at
// its place: blocks nest, `:=` and untyped `var` initialisers see the scope
// before the statement, `var x T = e` the scope after it.

class resolver {
 public:
  // Binds the parameters and resolves the body; returns the frame size.
  int64_t function(const func_decl& fd) {
    int64_t off = 8;
    for (const auto& [id, t] : fd.params) {
      if (id.name != "_") bind(id.name, binding{off, of_typ(t)});
      off += 4;
    }
    seq(fd.body);
    unwind(0);
    return size_;
  }

 private:
  void bind(std::string_view name, binding b) {
    std::vector<binding>& bindings = G->bindings;
    bindings.push_back(b);
    uint32_t e = G->scopes.insert(name, flat_map<uint32_t>::none).first;
    uint32_t& now = G->scopes.value(e);
    G->undo.emplace_back(e, now);
    now = uint32_t(bindings.size() - 1);
  }

  // A new local slot for `name`; returns its index.
  uint32_t declare(std::string_view name, sty t) {
    size_ += 4;
    bind(name, binding{-size_, t});
    return uint32_t(G->bindings.size() - 1);
  }

  void seq(const instr_list& l) {
    size_t mark = G->undo.size();
    for (const instr* i : l) instr_(*i);
    unwind(mark);
  }

  void unwind(size_t mark) {
    auto& undo = G->undo;
    while (undo.size() > mark) {
      G->scopes.value(undo.back().first) = undo.back().second;
      undo.pop_back();
    }
  }

  void expr_(const expr& e) {
    std::visit(overloaded{[](const Enil&) {}, [](const Eint&) {}, [](const Ebool&) {}, [](const Estring&) {},
                          [this](const Eunop& u) { expr_(*u.e); },
                          [this](const Ebinop& b) {
                            expr_(*b.e1);
                            expr_(*b.e2);
                          },
                          [this, &e](const Eident& x) { ident_(&e, x.id.name); },
                          [this](const Edot& d) { expr_(*d.e); }, [](const Enew&) {},
                          [this](const Ecall& c) { exprs(c.args); }, [this](const Eprint& p) { exprs(p.args); }},
               e.edesc);
  }

  void exprs(const expr_list& l) {
    for (const expr* e : l) expr_(*e);
  }

  void ident_(const expr* e, std::string_view name) {
    uint32_t s = G->scopes.find(name);
    if (s != G->scopes.none && G->scopes.value(s) != G->scopes.none) G->env.put(e, G->scopes.value(s));
  }

  void instr_(const instr& i) {
    std::visit(overloaded{[this](const Iassign& a) {
                            exprs(a.lhs);
                            exprs(a.rhs);
                          },
                          [this](const Iincr& x) { expr_(*x.e); }, [this](const Idecr& x) { expr_(*x.e); },
                          [this](const Iif& x) {
                            expr_(*x.cond);
                            seq(x.then_);
                            seq(x.else_);
                          },
                          [this](const Ifor& x) {
                            expr_(*x.cond);
                            seq(x.body);
                          },
                          [this](const Iblock& x) { seq(x.body); }, [this, &i](const Ivar& v) { var(&i, v); },
                          [this](const Ireturn& r) { exprs(r.values); }, [this](const Iexpr& x) { expr_(*x.e); }},
               i.idesc);
  }

  // var / := : the names are bound before the initialisation when a type is
  // written, after its values otherwise.
  void var(const instr* node, const Ivar& v) {
    const Iassign* init = v.init.empty() ? nullptr : std::get_if<Iassign>(&v.init.front()->idesc);
    if (v.ty || !init) {
      declare_all(node, v, [&](size_t) { return v.ty ? of_typ(*v.ty) : sty{}; });
      for (const instr* i : v.init) instr_(*i);
      return;
    }
    exprs(init->rhs);
    const std::vector<sty>& ts = init_types(*init, v.ids.size());
    declare_all(node, v, [&](size_t k) { return ts[k]; });
    exprs(init->lhs);
    for (size_t k = 1; k < v.init.size(); k++) instr_(*v.init[k]);
  }

  template <class T>
  void declare_all(const instr* node, const Ivar& v, T type_of) {
    for (size_t k = 0; k < v.ids.size(); k++) {
      uint32_t idx = declare(v.ids[k].name, type_of(k));
      if (k == 0) G->env.put(node, idx);
    }
  }

  // The types of the names of `x, y := values`: the results of one call, or
  // the values' own types (in a vector of the state, valid until the next
  // call).
  const std::vector<sty>& init_types(const Iassign& a, size_t n);

  int64_t size_ = 0;
};

// ---------------------------------------------------------------------------
// Translated expressions: the code, the static type, and whether the code
// makes a call (or prints) or reads a field.

struct ex {
  code c;
  sty ty;
  bool call = false;
  bool dot = false;
};

ex tr_expr(const expr& e);

// A stack shared by the recursive translation, so that the few values of
// one node need no allocation: a user pushes its values, reads them as a
// span once all are pushed (inner users have popped theirs by then) and
// pops them when it ends.
template <class T>
class scratch {
 public:
  explicit scratch(std::vector<T>& s) : s_(s), base_(s.size()) {}
  scratch(const scratch&) = delete;
  scratch& operator=(const scratch&) = delete;
  ~scratch() { s_.resize(base_); }
  void push(T v) { s_.push_back(std::move(v)); }
  std::span<T> items() { return {s_.data() + base_, s_.size() - base_}; }

 private:
  std::vector<T>& s_;
  size_t base_;
};


// The static type of an expression whose identifiers are resolved (used for
// the types of `:=`); the same rules as the translation.
sty infer_expr_type(const expr& e);

const std::vector<sty>& resolver::init_types(const Iassign& a, size_t n) {
  std::vector<sty>& ts = G->init_types;
  ts.assign(n, sty{});
  if (a.rhs.size() == 1 && n != 1) {
    if (const auto* c = std::get_if<Ecall>(&a.rhs[0]->edesc)) {
      const auto& rs = ret_types(c->f.name);
      for (size_t k = 0; k < n && k < rs.size(); k++) ts[k] = of_typ(rs[k]);
    }
    return ts;
  }
  for (size_t k = 0; k < n && k < a.rhs.size(); k++) ts[k] = infer_expr_type(*a.rhs[k]);
  return ts;
}

sty infer_expr_type(const expr& e) {
  return std::visit(
      overloaded{[](const Enil&) { return sty{kind::nil, {}}; }, [](const Eint&) { return sty{kind::int_, {}}; },
                 [](const Ebool&) { return sty{kind::bool_, {}}; },
                 [](const Estring&) { return sty{kind::string_, {}}; },
                 [](const Eunop& u) { return sty{u.op == unop::Uneg ? kind::int_ : kind::bool_, {}}; },
                 [](const Ebinop& b) { return sty{b.op <= binop::Bmod ? kind::int_ : kind::bool_, {}}; },
                 [&e](const Eident&) { return find_binding(&e).ty; },
                 [](const Edot& d) { return field_of(infer_expr_type(*d.e), d.field.name).ty; },
                 [](const Enew& n) { return sty{kind::ptr, n.sname}; },
                 [](const Ecall& c) { return call_type(c.f.name); },
                 [](const Eprint&) { return sty{kind::int_, {}}; }},
      e.edesc);
}

bool is_literal(const expr& e, int64_t v) {
  const auto* i = std::get_if<Eint>(&e.edesc);
  return i && i->value == v;
}

// ---------------------------------------------------------------------------
// Calls. Arguments are evaluated last to first and pushed; when two or more
// of them make calls, the argument area is reserved first and the values
// are stored into it first to last, so calls happen left to right.

using namespace Mips;

// Whether pushing values last to first would read a value before a call
// that Go makes first: Go makes the calls first, left to right, then reads
// the other operands.
bool needs_call_order(std::span<const ex> vs) {
  size_t calls = 0;
  for (const ex& v : vs) {
    if (v.call)
      calls++;
    else if (v.dot && calls > 0)
      return true;
  }
  return calls >= 2;
}

// Values into consecutive words, the first on top: pushed last to first,
// or, when Go's order differs, stored into an area reserved first: the
// values that make calls (left to right), then the others.
code push_operands(std::span<ex> vs) {
  int64_t n = int64_t(vs.size());
  code out;
  if (!needs_call_order(vs)) {
    for (int64_t k = n - 1; k >= 0; k--) out += std::move(vs[k].c) << push(t0);
    return out;
  }
  out += addi(sp, sp, -4 * n);
  for (int pass = 0; pass < 2; pass++)
    for (int64_t k = 0; k < n; k++)
      if (vs[k].call == (pass == 0)) out += std::move(vs[k].c) << sw(t0, 4 * k, sp);
  return out;
}

code call_expr(const Ecall& c, bool* made_dot = nullptr) {
  scratch<ex> pushed(G->ex_stack);
  for (const expr* a : c.args) pushed.push(tr_expr(*a));
  std::span<ex> args = pushed.items();
  if (made_dot)
    for (const ex& a : args) *made_dot = *made_dot || a.dot;
  int64_t n = int64_t(args.size());
  code out = push_operands(args) << jal(fun_label(c.f.name));
  if (n > 0) out += addi(sp, sp, 4 * n);
  return out;
}

// ---------------------------------------------------------------------------
// Printing by static type, as fmt.Print does.

bool is_string(const sty& t) { return t.k == kind::string_; }

code print_string_const(std::string_view text) {
  return la(t0, str(text)) << jal("print_string");
}

// A pointer inside a structure: "<nil>" or "0x" and the address in hex.
code print_field_pointer() {
  glabel lnil = new_label(), lend = new_label();
  G->hex_used = true;
  code nil = print_string_const("<nil>");
  return beqz(t0, lnil) << jal("print.hex") << b(lend) << label(lnil) << std::move(nil) << label(lend);
}

code print_scalar(const sty& t) {
  switch (t.k) {
    case kind::bool_:
      return jal("print_bool");
    case kind::string_:
      return jal("print_string");
    case kind::nil:
      return print_string_const("<nil>");
    case kind::ptr:
      return print_field_pointer();
    default:
      return jal("print_int");
  }
}

// "&{f1 f2 ...}" for a non-nil pointer to S, "<nil>" for nil; the pointer
// is kept on the stack while the fields are printed.
code print_struct(std::string_view s) {
  glabel lnil = new_label(), lend = new_label();
  const struct_info* si = find_struct(s);
  code fields;
  if (si && si->fields) {
    bool first = true;
    for (const auto& [id, ft] : *si->fields) {
      if (!first) fields += print_string_const(" ");
      first = false;
      field_info fi = field_of(sty{kind::ptr, s}, id.name);
      fields += lw(t0, 0, sp) << lw(t0, fi.offset, t0) << print_scalar(of_typ(ft));
    }
  }
  code open = print_string_const("&{");
  code close = print_string_const("}");
  code nil = print_string_const("<nil>");
  return beqz(t0, lnil) << push(t0) << std::move(open) << std::move(fields) << std::move(close) << addi(sp, sp, 4) <<
         b(lend) << label(lnil) << std::move(nil) << label(lend);
}

// Prints the value in $t0 as Go prints an operand of static type t.
code print_value(const sty& t) { return t.k == kind::ptr ? print_struct(t.sname) : print_scalar(t); }

// fmt.Print(f(...)) with several results: each result is an operand.
code print_results(const Ecall& c) {
  code call = call_expr(c);
  const auto& rs = ret_types(c.f.name);
  std::vector<code> parts(rs.size());
  for (size_t k = rs.size(); k-- > 0;) parts[k] = print_value(of_typ(rs[k]));
  code out = std::move(call) << push(t0);
  for (size_t k = 0; k < rs.size(); k++) {
    if (k > 0 && !is_string(of_typ(rs[k - 1])) && !is_string(of_typ(rs[k]))) out += print_string_const(" ");
    out += lw(t0, 0, sp) << lw(t0, int64_t(4 * k), t0) << std::move(parts[k]);
  }
  return std::move(out) << addi(sp, sp, 4);
}

// fmt.Print(args): the operands are translated last to first. A blank goes
// between two operands when neither is a string. When an operand after the
// first makes a call, all are evaluated before printing.
ex aux(const Eprint& p) {
  ex r;
  r.ty = sty{kind::int_, {}};
  r.call = true;
  if (p.args.size() == 1) {
    if (const auto* c = std::get_if<Ecall>(&p.args[0]->edesc); c && arity(c->f.name) != 1) {
      r.c = arity(c->f.name) == 0 ? call_expr(*c, &r.dot) : print_results(*c);
      return r;
    }
  }
  size_t n = p.args.size();
  std::vector<ex> as(n);
  std::vector<code> prints(n);
  bool deferred = false;
  for (size_t k = n; k-- > 0;) {
    as[k] = tr_expr(*p.args[k]);
    prints[k] = print_value(as[k].ty);
    if (k > 0 && as[k].call) deferred = true;
    r.dot = r.dot || as[k].dot;
  }
  std::vector<bool> blank(n, false);
  for (size_t k = 1; k < n; k++) blank[k] = !is_string(as[k - 1].ty) && !is_string(as[k].ty);
  auto sep = [&](size_t k) { return blank[k] ? print_string_const(" ") : code{}; };
  if (!deferred) {
    for (size_t k = 0; k < n; k++) r.c += sep(k) << std::move(as[k].c) << std::move(prints[k]);
    return r;
  }
  int64_t size = 4 * int64_t(n);
  // As Go does: the operands that make calls first, left to right, then
  // the others.
  r.c += addi(sp, sp, -size);
  for (int pass = 0; pass < 2; pass++)
    for (size_t k = 0; k < n; k++)
      if (as[k].call == (pass == 0)) r.c += std::move(as[k].c) << sw(t0, int64_t(4 * k), sp);
  for (size_t k = 0; k < n; k++) r.c += sep(k) << lw(t0, int64_t(4 * k), sp) << std::move(prints[k]);
  r.c += addi(sp, sp, size);
  return r;
}

// ---------------------------------------------------------------------------
// Expressions.

code binop_code(binop op) {
  switch (op) {
    case binop::Badd:
      return add(t0, t0, t1);
    case binop::Bsub:
      return sub(t0, t0, t1);
    case binop::Bmul:
      return mul(t0, t0, t1);
    case binop::Bdiv:
      return div_(t0, t1) << mflo(t0);
    case binop::Bmod:
      return div_(t0, t1) << mfhi(t0);
    case binop::Blt:
      return slt(t0, t0, t1);
    case binop::Ble:
      return slt(t0, t1, t0) << seq(t0, t0, zero);
    case binop::Bgt:
      return slt(t0, t1, t0);
    case binop::Bge:
      return slt(t0, t0, t1) << seq(t0, t0, zero);
    case binop::Beq:
      return seq(t0, t0, t1);
    case binop::Bneq:
      return sne(t0, t0, t1);
    case binop::Band:
      return and_(t0, t0, t1);
    case binop::Bor:
      return or_(t0, t0, t1);
  }
  return {};
}

// a op b: [b]; push; [a]; pop $t1; op. The left operand is translated
// first. && and || short-circuit when the right operand makes a call or
// reads a field; when the left makes a call and the right makes one too or
// reads a field, the left is evaluated first, as Go does.
ex tr_binop(const Ebinop& b) {
  ex l = tr_expr(*b.e1);
  ex r = tr_expr(*b.e2);
  ex out;
  out.ty = sty{b.op <= binop::Bmod ? kind::int_ : kind::bool_, {}};
  out.call = l.call || r.call;
  out.dot = l.dot || r.dot;
  bool logical = b.op == binop::Band || b.op == binop::Bor;
  if (logical && (r.call || r.dot)) {
    glabel lend = new_label();
    code test = b.op == binop::Band ? beqz(t0, lend) : bnez(t0, lend);
    out.c = std::move(l.c) << std::move(test) << std::move(r.c) << label(lend);
  } else if (l.call && (r.call || r.dot)) {
    out.c = std::move(l.c) << push(t0) << std::move(r.c) << move(t1, t0) << pop(t0) << binop_code(b.op);
  } else {
    out.c = std::move(r.c) << push(t0) << std::move(l.c) << pop(t1) << binop_code(b.op);
  }
  return out;
}

ex tr_unop(const Eunop& u) {
  if (u.op == unop::Uneg && is_literal(*u.e, 2147483648LL)) return ex{li(t0, -2147483648LL), {kind::int_, {}}};
  ex a = tr_expr(*u.e);
  a.c += u.op == unop::Uneg ? sub(t0, zero, t0) : seq(t0, t0, zero);
  a.ty = sty{u.op == unop::Uneg ? kind::int_ : kind::bool_, {}};
  return a;
}

// new(S): system call 9 for 4 bytes per field; string fields get "".
ex tr_new(const Enew& n) {
  const struct_info* si = find_struct(n.sname);
  code init;
  if (si && si->fields) {
    for (const auto& [id, ft] : *si->fields)
      if (std::holds_alternative<Tstring>(ft)) {
        init += la(t1, str("")) << sw(t1, field_of(sty{kind::ptr, n.sname}, id.name).offset, t0);
      }
  }
  code c = li(a0, si ? si->size : 0) << li(v0, 9) << syscall() << move(t0, v0) << std::move(init);
  return ex{std::move(c), sty{kind::ptr, n.sname}};
}

ex tr_expr(const expr& e) {
  return std::visit(
      overloaded{
          [](const Enil&) { return ex{li(t0, 0), {kind::nil, {}}}; },
          [](const Eint& i) { return ex{li(t0, i.value), {kind::int_, {}}}; },
          [](const Ebool& b) { return ex{li(t0, b.value ? 1 : 0), {kind::bool_, {}}}; },
          [](const Estring& s) { return ex{la(t0, str(s.value)), {kind::string_, {}}}; },
          [](const Eunop& u) { return tr_unop(u); }, [](const Ebinop& b) { return tr_binop(b); },
          [&e](const Eident&) {
            binding bd = find_binding(&e);
            return ex{lw(t0, bd.offset, fp), bd.ty};
          },
          [](const Edot& d) {
            ex base = tr_expr(*d.e);
            field_info fi = field_of(base.ty, d.field.name);
            base.c += lw(t0, fi.offset, t0);
            base.ty = fi.ty;
            base.dot = true;
            return base;
          },
          [](const Enew& n) { return tr_new(n); },
          [](const Ecall& c) {
            ex r;
            r.c = call_expr(c, &r.dot);
            if (arity(c.f.name) == 0) r.c += li(t0, 0);
            r.ty = call_type(c.f.name);
            r.call = true;
            return r;
          },
          [](const Eprint& p) { return aux(p); }},
      e.edesc);
}

// ---------------------------------------------------------------------------
// Statements.

code end_() { return move(sp, fp) << pop(fp) << pop(ra) << jr(ra); }

code begin_(int64_t frame) {
  code c = push(ra) << push(fp) << move(fp, sp);
  if (frame != 0) c += addi(sp, sp, -frame);
  return c;
}

struct stored {
  code c;
};

// Stores $t0 into a variable or a field; other targets store nothing.
stored store_lhs(const expr& e) {
  if (std::holds_alternative<Eident>(e.edesc)) return {sw(t0, find_binding(&e).offset, fp)};
  if (const auto* d = std::get_if<Edot>(&e.edesc)) {
    ex base = tr_expr(*d->e);
    int64_t off = field_of(base.ty, d->field.name).offset;
    return {push(t0) << std::move(base.c) << pop(t1) << sw(t1, off, t0)};
  }
  return {};
}

code tr_seq(const instr_list& l);

// Targets are translated last to first, as the values' code needs them
// afterwards in order: `st` receives the stores of the last target first.
void store_all(const expr_list& lhs, scratch<code>& st) {
  for (size_t k = lhs.size(); k-- > 0;) st.push(std::move(store_lhs(*lhs[k]).c));
}

// What a target's base reads: whether it makes a call, the variables it
// names and the fields it reaches.
struct base_reads {
  bool call = false;
  std::vector<std::string_view>& vars;
  std::vector<std::string_view>& fields;
};

void collect_reads(const expr& e, base_reads& r) {
  std::visit(overloaded{[](const Enil&) {}, [](const Eint&) {}, [](const Ebool&) {}, [](const Estring&) {},
                        [&r](const Eunop& u) { collect_reads(*u.e, r); },
                        [&r](const Ebinop& b) {
                          collect_reads(*b.e1, r);
                          collect_reads(*b.e2, r);
                        },
                        [&r](const Eident& x) { r.vars.push_back(x.id.name); },
                        [&r](const Edot& d) {
                          r.fields.push_back(d.field.name);
                          collect_reads(*d.e, r);
                        },
                        [](const Enew&) {}, [&r](const Ecall&) { r.call = true; },
                        [&r](const Eprint&) { r.call = true; }},
             e.edesc);
}

// Whether evaluating e makes a call (or prints).
bool makes_call(const expr& e) {
  return std::visit(overloaded{[](const Enil&) { return false; }, [](const Eint&) { return false; },
                               [](const Ebool&) { return false; }, [](const Estring&) { return false; },
                               [](const Eunop& u) { return makes_call(*u.e); },
                               [](const Ebinop& b) { return makes_call(*b.e1) || makes_call(*b.e2); },
                               [](const Eident&) { return false; }, [](const Edot& d) { return makes_call(*d.e); },
                               [](const Enew&) { return false; }, [](const Ecall&) { return true; },
                               [](const Eprint&) { return true; }},
                    e.edesc);
}

// Go evaluates the bases of field targets before the values and stores
// afterwards. The stores evaluate them late instead, which differs only when
// a base makes a call, or reads a variable or a field that an earlier
// target of the same statement assigns.
bool bases_first(const expr_list& lhs) {
  if (lhs.size() == 1) {
    // no earlier target: only a call in the base counts
    const auto* d = std::get_if<Edot>(&lhs[0]->edesc);
    return d && makes_call(*d->e);
  }
  // vectors of the state, reused (a statement's targets hold no statement)
  std::vector<std::string_view>& vars = G->assigned_vars;
  std::vector<std::string_view>& fields = G->assigned_fields;
  vars.clear();
  fields.clear();
  for (const expr* t : lhs) {
    if (const auto* d = std::get_if<Edot>(&t->edesc)) {
      base_reads r{false, G->read_vars, G->read_fields};
      r.vars.clear();
      r.fields.clear();
      collect_reads(*d->e, r);
      if (r.call) return true;
      for (auto v : r.vars)
        if (std::find(vars.begin(), vars.end(), v) != vars.end()) return true;
      for (auto f : r.fields)
        if (std::find(fields.begin(), fields.end(), f) != fields.end()) return true;
      fields.push_back(d->field.name);
    } else if (const auto* x = std::get_if<Eident>(&t->edesc)) {
      vars.push_back(x->id.name);
    }
  }
  return false;
}

// The bases of the field targets, evaluated first to last and pushed
// (translated last to first, like the targets); `offsets` gets each field
// target's field offset, and `pushed` the number of bases.
struct early_bases {
  code c;
  std::vector<std::optional<int64_t>> field_off;  // per target: its field's offset
  int64_t pushed = 0;
};

early_bases push_bases(const expr_list& lhs) {
  early_bases eb;
  eb.field_off.resize(lhs.size());
  std::vector<code> parts(lhs.size());
  for (size_t k = lhs.size(); k-- > 0;)
    if (const auto* d = std::get_if<Edot>(&lhs[k]->edesc)) {
      ex base = tr_expr(*d->e);
      eb.field_off[k] = field_of(base.ty, d->field.name).offset;
      parts[k] = std::move(base.c) << push(t0);
      eb.pushed++;
    }
  for (code& p : parts) eb.c += std::move(p);
  return eb;
}

// Stores $t0 into target k whose base, if any, was pushed early; `above`
// is the number of words on the stack above the last base.
code store_early(const expr& t, const early_bases& eb, size_t k, int64_t above, int64_t later_bases) {
  if (std::holds_alternative<Eident>(t.edesc)) return sw(t0, find_binding(&t).offset, fp);
  if (!eb.field_off[k]) return {};
  return lw(t1, 4 * (above + later_bases), sp) << sw(t0, *eb.field_off[k], t1);
}

// The number of field targets after target k.
int64_t bases_after(const early_bases& eb, size_t k) {
  int64_t n = 0;
  for (size_t j = k + 1; j < eb.field_off.size(); j++) n += eb.field_off[j].has_value();
  return n;
}

// x1, ..., xk = f(...) with f giving several results: the block's address
// stays in $t3 while the targets are stored.
code assign_from_call(const Iassign& a, const Ecall& c) {
  if (bases_first(a.lhs)) {
    early_bases eb = push_bases(a.lhs);
    code out = std::move(eb.c) << call_expr(c) << move(t3, t0);
    for (size_t k = 0; k < a.lhs.size(); k++)
      out += lw(t0, int64_t(4 * k), t3) << store_early(*a.lhs[k], eb, k, 0, bases_after(eb, k));
    if (eb.pushed) out += addi(sp, sp, 4 * eb.pushed);
    return out;
  }
  scratch<code> st(G->code_stack);
  store_all(a.lhs, st);
  code out = call_expr(c) << move(t3, t0);
  std::span<code> stores = st.items();
  for (size_t k = 0; k < stores.size(); k++)
    out += lw(t0, int64_t(4 * k), t3) << std::move(stores[stores.size() - 1 - k]);
  return out;
}

// The values of a parallel assignment, translated first to last; the first
// ends on top of the stack.
code push_values(const expr_list& rhs) {
  scratch<ex> vs(G->ex_stack);
  for (const expr* e : rhs) vs.push(tr_expr(*e));
  return push_operands(vs.items());
}

// x1, ..., xk = e1, ..., em: all values first, then popped into the targets
// in order.
code assign_parallel(const Iassign& a) {
  if (a.lhs.size() == a.rhs.size() && bases_first(a.lhs)) {
    early_bases eb = push_bases(a.lhs);
    code out = std::move(eb.c) << push_values(a.rhs);
    int64_t n = int64_t(a.lhs.size());
    for (int64_t k = 0; k < n; k++)
      out += pop(t0) << store_early(*a.lhs[k], eb, size_t(k), n - k - 1, bases_after(eb, size_t(k)));
    if (eb.pushed) out += addi(sp, sp, 4 * eb.pushed);
    return out;
  }
  scratch<code> st(G->code_stack);
  store_all(a.lhs, st);
  code out = push_values(a.rhs);
  std::span<code> stores = st.items();
  for (size_t k = stores.size(); k-- > 0;) out += pop(t0) << std::move(stores[k]);
  return out;
}

code tr_assign(const Iassign& a) {
  if (a.rhs.size() == 1)
    if (const auto* c = std::get_if<Ecall>(&a.rhs[0]->edesc); c && arity(c->f.name) >= 2)
      return assign_from_call(a, *c);
  return assign_parallel(a);
}

// x++ / x-- on a variable or a field (the base evaluated once).
code tr_step(const expr& e, int64_t delta) {
  if (std::holds_alternative<Eident>(e.edesc)) {
    int64_t o = find_binding(&e).offset;
    return lw(t0, o, fp) << addi(t0, t0, delta) << sw(t0, o, fp);
  }
  if (const auto* d = std::get_if<Edot>(&e.edesc)) {
    ex base = tr_expr(*d->e);
    int64_t o = field_of(base.ty, d->field.name).offset;
    return std::move(base.c) << lw(t1, o, t0) << addi(t1, t1, delta) << sw(t1, o, t0);
  }
  return {};
}

// var x1, ..., xk T without values: the zero value of T in every slot.
code zero_vars(const instr* node, const Ivar& v) {
  auto first = G->env.get(node);
  if (!first || v.ids.empty()) return {};
  bool is_str = v.ty && std::holds_alternative<Tstring>(*v.ty);
  code c;
  if (is_str) c += la(t0, str(""));
  for (size_t k = 0; k < v.ids.size(); k++) c += sw(is_str ? t0 : zero, G->bindings[*first + k].offset, fp);
  return c;
}

// The values of a return with m >= 2 results, into a new block of 4m bytes.
// With no call among them, the block's address stays in $t3; a lone call of
// a function with m results copies that function's block onto itself (it
// leaves the block's address in $t3 too). Otherwise the address is kept on
// the stack and reloaded into $t3 after each value.
code return_block(const expr_list& vs, size_t m) {
  std::vector<ex> xs(vs.size());
  for (size_t k = vs.size(); k-- > 0;) xs[k] = tr_expr(*vs[k]);
  bool calls = std::any_of(xs.begin(), xs.end(), [](const ex& x) { return x.call; });
  const Ecall* lone = vs.size() == 1 ? std::get_if<Ecall>(&vs[0]->edesc) : nullptr;
  bool safe = !calls || (lone && arity(lone->f.name) == m);
  code out = li(a0, int64_t(4 * m)) << li(v0, 9) << syscall() << move(t0, v0);
  out += safe ? move(t3, t0) : push(t0);
  // Each value's offset in the block; a call with several results fills
  // as many words.
  std::vector<int64_t> offs(vs.size());
  std::vector<size_t> ars(vs.size(), 1);
  int64_t i = 0;
  for (size_t k = 0; k < vs.size(); k++) {
    if (const auto* c = std::get_if<Ecall>(&vs[k]->edesc); c && arity(c->f.name) >= 2) ars[k] = arity(c->f.name);
    offs[k] = i;
    i += int64_t(4 * ars[k]);
  }
  // Go makes the calls first: a field read before a call moves after it.
  bool calls_first = false, plain_read = false;
  for (const ex& x : xs) {
    if (x.call && plain_read) calls_first = true;
    if (!x.call && x.dot) plain_read = true;
  }
  for (int pass = 0; pass < 2; pass++)
    for (size_t k = 0; k < vs.size(); k++) {
      if (calls_first && xs[k].call != (pass == 0)) continue;
      if (!calls_first && pass == 1) break;
      out += std::move(xs[k].c);
      if (!safe) out += lw(t3, 0, sp);
      if (ars[k] >= 2) {
        // the call leaves its own block's address in $t0: copy it word by word
        for (size_t j = 0; j < ars[k]; j++)
          out += lw(t1, int64_t(4 * j), t0) << sw(t1, offs[k] + int64_t(4 * j), t3);
      } else {
        out += sw(t0, offs[k], t3);
      }
    }
  if (!safe) out += pop(t3);
  return std::move(out) << move(t0, t3);
}

code tr_return(const Ireturn& r) {
  size_t m = G->current_return_types ? G->current_return_types->size() : 0;
  code v;
  if (m == 1 && r.values.size() == 1) v = std::move(tr_expr(*r.values[0]).c);
  if (m >= 2) v = return_block(r.values, m);
  return std::move(v) << end_();
}

code tr_instr(const instr& i) {
  return std::visit(overloaded{[](const Iassign& a) { return tr_assign(a); },
                               [](const Iincr& x) { return tr_step(*x.e, 1); },
                               [](const Idecr& x) { return tr_step(*x.e, -1); },
                               [](const Iif& x) {
                                 glabel le = new_label(), lend = new_label();
                                 code els = tr_seq(x.else_);
                                 code thn = tr_seq(x.then_);
                                 code cond = std::move(tr_expr(*x.cond).c);
                                 return std::move(cond) << beqz(t0, le) << std::move(thn) << b(lend) << label(le) <<
                                        std::move(els) << label(lend);
                               },
                               [](const Ifor& x) {
                                 glabel lh = new_label(), lx = new_label();
                                 code body = tr_seq(x.body);
                                 code cond = std::move(tr_expr(*x.cond).c);
                                 return label(lh) << std::move(cond) << beqz(t0, lx) << std::move(body) << b(lh) <<
                                        label(lx);
                               },
                               [](const Iblock& x) { return tr_seq(x.body); },
                               [&i](const Ivar& v) { return v.init.empty() ? zero_vars(&i, v) : tr_seq(v.init); },
                               [](const Ireturn& r) { return tr_return(r); },
                               [](const Iexpr& x) {
                                 if (const auto* c = std::get_if<Ecall>(&x.e->edesc)) return call_expr(*c);
                                 return std::move(tr_expr(*x.e).c);
                               }},
                    i.idesc);
}

// The statements translated last to first, their code in order.
code tr_seq(const instr_list& l) {
  code out;
  for (size_t k = l.size(); k-- > 0;) out = tr_instr(*l[k]) << std::move(out);
  return out;
}

// ---------------------------------------------------------------------------
// Whole program.

code tr_fun(const func_decl& fd) {
  G->bindings.clear();
  G->env.next_function();
  int64_t frame = resolver{}.function(fd);
  G->current_return_types = &fd.results;
  code body = tr_seq(fd.body);
  return label(fun_label(fd.fname.name)) << begin_(frame) << std::move(body) << end_();
}

code runtime_helpers() {
  glabel t = str("true");
  glabel f = str("false");
  glabel lf = new_label();
  return label("print_int") << move(a0, t0) << li(v0, 1) << syscall() << jr(ra) << label("print_string") <<
         move(a0, t0) << li(v0, 4) << syscall() << jr(ra) << label("print_bool") << beqz(t0, lf) << la(a0, t) <<
         li(v0, 4) << syscall() << jr(ra) << label(lf) << la(a0, f) << li(v0, 4) << syscall() << jr(ra);
}

code runtime() { return label("_start") << jal("main") << li(v0, 10) << syscall(); }

// print.hex: "0x" and the non-zero word in $t0 in lower-case hexadecimal,
// built backwards in a 12-byte buffer on the stack.
code hex_routine() {
  glabel digits = str("0123456789abcdef");
  glabel loop = new_label();
  return label("print.hex") << addi(sp, sp, -12) << sb(zero, 11, sp) << addi(a0, sp, 11) << label(loop) <<
         addi(a0, a0, -1) << andi(t1, t0, 15) << la(v0, digits) << add(v0, v0, t1) << lbu(t1, 0, v0) <<
         sb(t1, 0, a0) << srl(t0, t0, 4) << bnez(t0, loop) << li(t1, 'x') << sb(t1, -1, a0) << li(t1, '0') <<
         sb(t1, -2, a0) << addi(a0, a0, -2) << li(v0, 4) << syscall() << addi(sp, sp, 12) << jr(ra);
}

// Registers the structures and the functions (the last of each name wins);
// returns the entry in fun_ret_types of each function, in declaration order.
std::vector<uint32_t> register_decls(const std::vector<decl>& decls) {
  structs.clear();
  fun_ret_types.clear();
  size_t nfun = size_t(std::count_if(decls.begin(), decls.end(),
                                     [](const decl& d) { return std::holds_alternative<Dfunc>(d); }));
  structs.reserve(decls.size() - nfun);
  fun_ret_types.reserve(nfun);
  std::vector<uint32_t> entries;
  entries.reserve(nfun);
  for (const decl& d : decls)
    std::visit(overloaded{[&entries](const Dfunc& f) {
                            uint32_t e = fun_ret_types.insert(f.f.fname.name).first;
                            fun_ret_types.value(e) = &f.f.results;
                            entries.push_back(e);
                          },
                          [](const Dstruct& s) { structs.value(structs.insert(s.s.sname.name).first).add(s.s.fields); }},
               d);
  structs.each_value([](struct_info& si) { si.seal(); });
  return entries;
}

// The names the simulator's assembler takes as instruction or directive
// names, and so rejects as labels.
const std::unordered_set<std::string_view>& spim_reserved() {
  static const std::unordered_set<std::string_view> names = {
#include "spim_reserved.inc"
  };
  return names;
}

bool generated_like(std::string_view name, std::string_view prefix) {
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return false;
  return std::all_of(name.begin() + prefix.size(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ---------------------------------------------------------------------------
// Parts. The functions are translated in contiguous groups (in translation
// order), each with its own state, arena, label numbers from 0 and table of
// strings; the numbering is then fixed in translation order, so that the
// text is the one a single sequential translation gives.

// A part of the program: the runtime, a group of functions or the hex
// routine, and what its translation made.
struct part {
  std::span<const func_decl* const> funs;  // in translation order
  std::shared_ptr<Mips::arena> owner;      // null: the module's arena
  std::vector<code> text;                  // in text order
  uint32_t labels = 0;
  std::vector<std::string_view> texts;  // its string constants, by local number
  bool hex = false;
};

// Installs a translation state on the calling thread while the scope lasts.
struct state_scope {
  explicit state_scope(gen_state* g) : prev(G) { G = g; }
  ~state_scope() { G = prev; }
  state_scope(const state_scope&) = delete;
  state_scope& operator=(const state_scope&) = delete;
  gen_state* prev;
};

// Translates part p with `make(codes)` and a fresh state, making lines in
// arena `a`.
template <class F>
void translate(part& p, Mips::arena* a, F make) {
  gen_state g;
  state_scope in(&g);
  Mips::arena_scope lines(a);
  make(p.text);
  p.labels = g.labels;
  p.texts = std::move(g.texts);
  p.hex = g.hex_used;
}

// A group's functions, each before the code of those translated before it.
// With `copy`, each function is made in a scratch arena, then copied into
// the part's arena (its own one with `own_arena`, for a worker thread), so
// that the scratch is reused (its memory stays warm) and the text has few
// ranges. Without, the text keeps its segments, so that the printer can cut
// a very large function into pieces. The scratch arena is the calling
// thread's, for every group it translates (made on first use).
void run_group(part& p, bool own_arena, bool copy, std::shared_ptr<Mips::arena>& scratch) {
  if (!copy) {
    translate(p, nullptr, [&p](std::vector<code>& out) {
      code cur;
      for (const func_decl* f : p.funs) cur = tr_fun(*f) << std::move(cur);
      out.push_back(std::move(cur));
    });
    return;
  }
  if (own_arena) p.owner = Mips::new_arena();
  if (!scratch) scratch = Mips::new_arena();
  Mips::reverse_text text(p.owner.get());
  translate(p, scratch.get(), [&](std::vector<code>& out) {
    for (const func_decl* f : p.funs) {
      text.put_front(tr_fun(*f));
      Mips::recycle();
    }
    out = text.take();
  });
}

// The functions to emit, in translation order (last to first); of several
// functions of one name only the last is emitted: the one whose results
// the table of functions holds (register_decls keeps the last).
std::vector<const func_decl*> emitted(const std::vector<decl>& decls, const std::vector<uint32_t>& entries) {
  std::vector<const func_decl*> out;
  out.reserve(fun_ret_types.size());
  size_t fun = entries.size();
  for (size_t k = decls.size(); k-- > 0;)
    if (const auto* f = std::get_if<Dfunc>(&decls[k]))
      if (fun_ret_types.value(entries[--fun]) == &f->f.results) out.push_back(&f->f);
  return out;
}

// The end of a declaration in the source: after its last statement or its
// name.
size_t decl_end(const decl& d) {
  if (const auto* f = std::get_if<Dfunc>(&d)) {
    const instr_list& body = f->f.body;
    return size_t(body.empty() ? f->f.fname.loc.loc_end : body.back()->iloc.loc_end);
  }
  return size_t(std::get<Dstruct>(d).s.sname.loc.loc_end);
}

// The source bytes a function spans (at least 1).
size_t fun_extent(const func_decl& f) {
  size_t start = size_t(f.fname.loc.loc_start);
  size_t end = f.body.empty() ? size_t(f.fname.loc.loc_end) : size_t(f.body.back()->iloc.loc_end);
  return end > start ? end - start + 1 : 1;
}

// Functions larger than this are translated on the calling thread (the
// translation recurses as deep as the source nests, and its stack is the
// largest), and with them the whole program.
constexpr size_t max_worker_extent = size_t(256) << 10;

// Groups per worker thread: the threads take the next group left, so that
// a thread slowed down (by the machine's other work) takes fewer.
constexpr size_t groups_per_thread = 8;

// Splits `funs` into groups of about equal source size, appended to
// `parts`; returns their number (1 when the program is small), sets
// `threads` (the number wanted, or 0 for as many as the size asks for) to
// the number of threads to translate them and `small` to whether every
// function is small enough for a worker.
size_t groups(const std::vector<const func_decl*>& funs, const std::vector<decl>& decls, std::vector<part>& parts,
              unsigned& threads, bool& small) {
  size_t n = threads > 0 ? threads : decls.empty() ? 1 : Workers::threads_for(decl_end(decls.back()));
  std::vector<size_t> sizes(funs.size());
  size_t total = 0;
  for (size_t k = 0; k < funs.size(); k++) {
    sizes[k] = fun_extent(*funs[k]);
    total += sizes[k];
    if (sizes[k] > max_worker_extent) small = false;
  }
  if (!small) n = 1;
  threads = unsigned(std::max<size_t>(1, std::min(n, funs.size())));
  n = threads > 1 ? std::min(funs.size(), threads * groups_per_thread) : 1;
  size_t first = 0, acc = 0;
  for (size_t g = 0; g < n; g++) {
    size_t last = first;
    // at least one function per group, and room for one in each later group
    while (last < funs.size() && (last == first || (acc + sizes[last]) * n <= total * (g + 1)) &&
           funs.size() - last > n - g - 1)
      acc += sizes[last++];
    if (g == n - 1) last = funs.size();
    parts.emplace_back();
    parts.back().funs = std::span<const func_decl* const>(funs.data() + first, last - first);
    first = last;
  }
  return n;
}

// Fixes the numbering of every part in translation order and lays out the
// program: the data of each string constant at its first use, the text in
// declaration order (the runtime, the groups last to first, the hex
// routine).
Mips::asm_program assemble(std::vector<part>& parts, size_t nfun) {
  Mips::asm_program prog;
  flat_map<uint64_t> numbers;
  size_t texts = 0;
  for (const part& p : parts) texts += p.texts.size();
  numbers.reserve(texts);
  for (part& p : parts) {
    Mips::numbering names;
    names.label_base = label_counter;
    label_counter += p.labels;
    names.strings.reserve(p.texts.size());
    for (std::string_view t : p.texts) {
      auto [e, fresh] = numbers.insert(t);
      uint64_t& number = numbers.value(e);
      if (fresh) {
        number = Mips::next_string_number();
        code l = number <= UINT32_MAX ? Mips::label(Mips::string_label(uint32_t(number)))
                                      : Mips::label("__str_" + std::to_string(number));
        prog.data += std::move(l) << Mips::string_data(t);
      }
      names.strings.push_back(number);
    }
    prog.text.push_back(Mips::text_part{std::move(p.owner), std::move(p.text), std::move(names)});
  }
  // translation order to text order: the function groups are reversed
  std::reverse(prog.text.begin() + 1, prog.text.begin() + 1 + long(nfun));
  return prog;
}

}  // namespace

std::string fun_label(std::string_view name) {
  bool clash = name == "print_int" || name == "print_string" || name == "print_bool" || name == "_start" ||
               generated_like(name, "_label_") || generated_like(name, "__str_");
  if (name != "main" && (clash || spim_reserved().count(name))) return std::string(name) + ".f";
  return std::string(name);
}

Mips::asm_program tr_prog(const std::vector<decl>& decls, unsigned threads) {
  Mips::release_all();
  std::vector<const func_decl*> funs = emitted(decls, register_decls(decls));
  std::vector<part> parts;
  parts.emplace_back();  // the runtime
  bool small = true;
  size_t nfun = groups(funs, decls, parts, threads, small);
  translate(parts[0], nullptr, [](std::vector<code>& out) { out.push_back(runtime_helpers() << runtime()); });
  std::atomic<size_t> next{0};
  Workers::run(threads, [&](unsigned) {
    std::shared_ptr<Mips::arena> scratch;
    for (size_t k; (k = next.fetch_add(1)) < nfun;) run_group(parts[1 + k], nfun > 1, small, scratch);
  });
  bool hex = std::any_of(parts.begin(), parts.end(), [](const part& p) { return p.hex; });
  if (hex) {
    parts.emplace_back();
    translate(parts.back(), nullptr, [](std::vector<code>& out) { out.push_back(hex_routine()); });
  }
  return assemble(parts, nfun);
}

}  // namespace Compile
