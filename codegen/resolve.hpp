// What both code generators know of a program before translating it, in one
// place: its functions' result types and its structures, the last
// declaration of each name counting (`program_info`); and for one function
// (`function_info`), the declaration every name denotes, the frame slot and
// type of every declaration, and the static type of every expression. The
// generators read these types; neither works a type out on its own.
//
// Scopes: blocks nest; the values of `:=` and of an untyped `var` see the
// scope before the statement, those of `var x T = e` the scope after it.
// Each declaration gets its own slot, numbered in the order of that walk:
// parameters at 8, 12, ... ($fp), locals at -4, -8, ...
//
// The types are those the checker gives a well-typed program; an unchecked
// tree gets fixed fallbacks, so that it still translates: an unknown name
// or field has the unknown type, and so has a call of an unknown function
// or one of several results; a call without results has type int, and an
// operator the type of its result, whatever its operands.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "../frontend/kivast.hpp"
#include "../support/last_by_name.hpp"
#include "../support/node_map.hpp"
#include "../support/scoped_names.hpp"
#include "../support/stack_guard.hpp"
#include "layout.hpp"

namespace Resolve {

using Layout::sty;

// The declarations of a program. It keeps no pointer into the tree (the
// names view the source).
class program_info {
 public:
  explicit program_info(const std::vector<Kivast::decl>& decls);

  // The result types of function f: none when there is no such function.
  const std::vector<sty>& results(std::string_view f) const;
  // The index in the declaration list of the function named f, or null.
  const size_t* function_decl(std::string_view f) const {
    const fun_info* i = funs_.find(f);
    return i ? &i->decl : nullptr;
  }
  size_t arity(std::string_view f) const { return results(f).size(); }
  // The type of a call's value: its one result; int without results;
  // unknown with several.
  sty call_type(std::string_view f) const;
  const Layout::struct_table& structs() const { return structs_; }
  // The indices in the declaration list of the functions to translate, last
  // to first: of several functions of one name only the last.
  const std::vector<size_t>& functions_last_to_first() const { return emitted_; }

 private:
  struct fun_info {
    std::vector<sty> results;
    size_t decl = 0;  // the declaration that gives them
  };
  Support::last_by_name<fun_info> funs_;
  Layout::struct_table structs_;
  std::vector<size_t> emitted_;
};

// A parameter or local of a function: its frame offset and type.
struct variable {
  int64_t offset = 0;
  sty ty;
};

// The names and types of one function. Filled by `resolve`, function after
// function, into the same tables (no memory is kept from one to the next).
class function_info {
 public:
  // Resolves the names of fd and types its expressions.
  void resolve(const Kivast::func_decl& fd, const program_info& prog, const Support::stack_guard& depth);

  // The static type of an expression of the function.
  sty type_of(const Kivast::expr& e) const;
  // The field a field access reads: offset 0 and the unknown type when the
  // base's type has no such field.
  Layout::field_info field_of(const Kivast::expr& dot) const {
    const node_facts* f = facts_.find(&dot);
    return f ? f->field : Layout::field_info{};
  }
  // The declaration an identifier denotes (its index in `variables`), or null.
  const uint32_t* declaration_of(const Kivast::expr& e) const { return declaration(&e); }
  // The index of the first name a `var` or `:=` declares, or null.
  const uint32_t* first_declared(const Kivast::instr& i) const { return declaration(&i); }
  // The variable an identifier denotes: offset 0 and the unknown type when
  // it denotes none.
  variable variable_of(const Kivast::expr& e) const {
    const uint32_t* d = declaration(&e);
    return d ? variables_[*d] : variable{};
  }
  // Every declaration, parameters first, in the order of the walk.
  const std::vector<variable>& variables() const { return variables_; }
  // The bytes of the frame's locals.
  int64_t frame_size() const { return frame_size_; }

 private:
  static constexpr uint32_t unbound = 0xffffffffu;
  // What is kept of a node: of an identifier, its declaration; of a `var`
  // or `:=`, its first name's; of a field access, the field. The type of
  // any other expression follows from the node and the program alone.
  struct node_facts {
    Layout::field_info field;
    uint32_t decl = unbound;
  };
  const uint32_t* declaration(const void* node) const {
    const node_facts* f = facts_.find(node);
    return f && f->decl != unbound ? &f->decl : nullptr;
  }

  class walker;
  const program_info* prog_ = nullptr;
  Support::node_map<node_facts> facts_;
  std::vector<variable> variables_;
  Support::scoped_names<std::optional<uint32_t>> scopes_;
  std::vector<sty> init_types_;  // the types of the names of one `:=`
  int64_t frame_size_ = 0;
};

}  // namespace Resolve
