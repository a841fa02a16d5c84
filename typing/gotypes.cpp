/*
 * Builds and queries a table of Go types, in which a type is an id that indexes `types_`.
 * Pointers, slices, arrays, maps, functions, tuples and structs are interned: a string key made
 * from the ids of their parts finds an earlier entry in `interned_`, so building the same type
 * twice gives the same id. Since `byte` and `rune` have ids of their own, a type spelled with them
 * gets its own entry, whose `canon` leads to the one spelled with `uint8` or `int32`. Named types
 * aren't interned, and are made in two steps, `new_named` and then `set_underlying`. The
 * predicates and printers only read the table.
 */
#include "gotypes.hpp"

namespace Gotypes {

namespace {

// The predeclared types' names, in the order of `kind` up to untyped nil.
constexpr std::string_view predeclared_names[] = {
    "invalid type", "bool",    "int",       "int8",       "int16",         "int32",        "int64",
    "uint",         "uint8",   "uint16",    "uint32",     "uint64",        "uintptr",      "float32",
    "float64",      "complex64", "complex128", "string",  "untyped bool",  "untyped int",  "untyped rune",
    "untyped float", "untyped string", "untyped nil",
};

// Sizes count 32-bit words, so a 64-bit number takes two and `complex128` four. Kinds not listed,
// such as `bool` and `int8`, still take a whole word.
int32_t scalar_words(kind k) {
  switch (k) {
    case kind::string_:
    case kind::untyped_string:
    case kind::interface:
      return 2;
    case kind::int64:
    case kind::uint64:
    case kind::float64:
      return 2;
    case kind::complex64:
      return 2;
    case kind::complex128:
      return 4;
    case kind::slice:
      return 3;
    default:
      return 1;
  }
}

}  // namespace

universe::universe() {
  // Pushing in `kind` order makes each predeclared type's id equal to its kind's number, so the
  // order of this loop and of `predeclared_names` must follow the enum.
  for (size_t k = 0; k <= size_t(kind::untyped_nil); k++) {
    type_data d;
    d.k = kind(k);
    d.name = predeclared_names[k];
    d.words = scalar_words(d.k);
    d.canon = type_id(k);
    types_.push_back(std::move(d));
  }
  // The copies land after untyped nil, `byte` at 24 and `rune` at 25. They differ from the copied
  // entry in name alone.
  for (auto [name, same] : {std::pair{"byte", uint8_type}, std::pair{"rune", int32_type}}) {
    type_data d = types_[same];
    d.name = name;
    types_.push_back(std::move(d));  // canon: the type it names
  }
}

type_id universe::add(type_data d) {
  types_.push_back(std::move(d));
  type_id t = type_id(types_.size() - 1);
  // A zero `canon` means the caller found no simpler spelling, so the type becomes its own
  // canonical type.
  if (!types_[t].canon) types_[t].canon = t;
  return t;
}

type_id universe::pointer_to(type_id elem) {
  // The canonical pointer is built first, and that call goes no deeper because its element is
  // already canonical. For `*byte` the key is "p24" and `canon` is the id stored under "p8", that
  // of `*uint8`. Doing this before `try_emplace` also means that nothing else is inserted in
  // `interned_` while `it` is in use; `add` touches only `types_`.
  type_id canon = canonical(elem) == elem ? invalid_type : pointer_to(canonical(elem));
  std::string key = "p" + std::to_string(elem);
  auto [it, fresh] = interned_.try_emplace(key, 0);
  if (fresh) {
    type_data d;
    d.canon = canon;
    d.k = kind::pointer;
    d.elem = elem;
    it->second = add(std::move(d));
  }
  return it->second;
}

type_id universe::slice_of(type_id elem) {
  type_id canon = canonical(elem) == elem ? invalid_type : slice_of(canonical(elem));
  std::string key = "s" + std::to_string(elem);
  auto [it, fresh] = interned_.try_emplace(key, 0);
  if (fresh) {
    type_data d;
    d.canon = canon;
    d.k = kind::slice;
    d.elem = elem;
    d.words = 3;
    it->second = add(std::move(d));
  }
  return it->second;
}

type_id universe::array_of(type_id elem, int64_t length) {
  type_id canon = canonical(elem) == elem ? invalid_type : array_of(canonical(elem), length);
  // The dot keeps element 1 with length 23 apart from element 12 with length 3.
  std::string key = "a" + std::to_string(elem) + "." + std::to_string(length);
  auto [it, fresh] = interned_.try_emplace(key, 0);
  if (fresh) {
    type_data d;
    d.canon = canon;
    d.k = kind::array;
    d.elem = elem;
    d.length = length;
    // The element's size is read once, here: `[3]int64` takes 2 * 3 = 6 words.
    d.words = int32_t(int64_t(words(elem)) * length);
    it->second = add(std::move(d));
  }
  return it->second;
}

type_id universe::map_of(type_id key_type, type_id value) {
  // One non-canonical side is enough to need a separate canonical map, so `map[string]byte` leads
  // to `map[string]uint8`.
  type_id canon = canonical(key_type) == key_type && canonical(value) == value
                      ? invalid_type
                      : map_of(canonical(key_type), canonical(value));
  std::string key = "m" + std::to_string(key_type) + "." + std::to_string(value);
  auto [it, fresh] = interned_.try_emplace(key, 0);
  if (fresh) {
    type_data d;
    d.canon = canon;
    d.k = kind::map;
    d.key = key_type;
    d.elem = value;
    it->second = add(std::move(d));
  }
  return it->second;
}

// The canonical types of a list, or nothing when they are already all canonical.
std::vector<type_id> universe::canonical_list(const std::vector<type_id>& ts, bool& changed) const {
  // The list is filled in either case; `changed` tells the caller whether any id was replaced, and
  // so whether a separate canonical type is needed.
  std::vector<type_id> out;
  changed = false;
  for (type_id t : ts) {
    out.push_back(canonical(t));
    changed |= out.back() != t;
  }
  return out;
}

namespace {
// The comma after each id keeps 1, 23 apart from 12, 3. An empty list gives an empty string.
std::string list_key(const std::vector<type_id>& ts) {
  std::string s;
  for (type_id t : ts) s += std::to_string(t) + ",";
  return s;
}
}  // namespace

type_id universe::func(std::vector<type_id> params, std::vector<type_id> results, bool variadic) {
  bool cp, cr;
  std::vector<type_id> canon_params = canonical_list(params, cp), canon_results = canonical_list(results, cr);
  type_id canon = cp || cr ? func(std::move(canon_params), std::move(canon_results), variadic) : invalid_type;
  // `func(int, string) int` has the key "f2,17,;2,". The dots are needed because a variadic
  // parameter is held as a slice, so `func(...int)` and `func([]int)` have the same parameter ids.
  // The key must be made before the lists are moved from.
  std::string key = "f" + list_key(params) + (variadic ? "..." : "") + ";" + list_key(results);
  auto [it, fresh] = interned_.try_emplace(key, 0);
  if (fresh) {
    type_data d;
    d.canon = canon;
    d.k = kind::func;
    d.params = std::move(params);
    d.results = std::move(results);
    d.variadic = variadic;
    it->second = add(std::move(d));
  }
  return it->second;
}

type_id universe::tuple(std::vector<type_id> results) {
  bool changed;
  std::vector<type_id> canon_results = canonical_list(results, changed);
  type_id canon = changed ? tuple(std::move(canon_results)) : invalid_type;
  std::string key = "t" + list_key(results);
  auto [it, fresh] = interned_.try_emplace(key, 0);
  if (fresh) {
    type_data d;
    d.canon = canon;
    d.k = kind::tuple;
    // The results lie end to end, so `(int, string)` takes 1 + 2 = 3 words.
    int32_t w = 0;
    for (type_id t : results) w += words(t);
    d.words = w;
    d.results = std::move(results);
    it->second = add(std::move(d));
  }
  return it->second;
}

type_id universe::struct_of(std::vector<field> fields) {
  std::vector<field> canon_fields = fields;
  bool changed = false;
  for (field& f : canon_fields) {
    changed |= canonical(f.type) != f.type;
    f.type = canonical(f.type);
  }
  type_id canon = changed ? struct_of(std::move(canon_fields)) : invalid_type;
  // Field names, embedding and type ids, in order, all decide identity. The word offsets are left
  // out, as they follow from the types.
  std::string key = "S";
  for (const field& f : fields) {
    key += f.name;
    key += f.embedded ? "!" : ":";
    key += std::to_string(f.type) + ";";
  }
  auto [it, fresh] = interned_.try_emplace(key, 0);
  if (fresh) {
    type_data d;
    d.canon = canon;
    d.k = kind::struct_;
    int32_t w = 0;
    for (field& f : fields) {
      // Each field starts where the one before ended, with no padding: fields of type `int64`,
      // `string` and `int` start at words 0, 2 and 4, and the struct takes 5.
      f.word = w;
      w += words(f.type);
    }
    d.words = w;
    d.fields = std::move(fields);
    it->second = add(std::move(d));
  }
  return it->second;
}

// Every call makes a new type, even for a name used before. `set_underlying` can come later, so a
// type's definition can refer to its own id.
type_id universe::new_named(std::string_view name) {
  type_data d;
  d.k = kind::named;
  d.name = name;
  return add(std::move(d));
}

void universe::set_underlying(type_id named, type_id u) {
  // Storing `underlying(u)` rather than `u` lets `underlying` finish in one step, but if `u` is
  // itself named, it must have been set already. Arrays, structs and tuples copy sizes when built,
  // so call this before one of them holds the named type by value; pointers and slices to it don't
  // read its size.
  types_[named].elem = underlying(u);
  types_[named].words = words(u);
}

void universe::add_method(type_id named, method m) { types_[named].methods.push_back(m); }

type_id universe::underlying(type_id t) const {
  // a named type's underlying type is never named (set_underlying)
  return types_[t].k == kind::named ? types_[t].elem : t;
}

bool universe::is_integer(type_id t) const {
  kind k = kind_of(t);
  // The range test relies on the enum keeping the signed and unsigned integer kinds in one run,
  // from `int_` to `uintptr`.
  return (k >= kind::int_ && k <= kind::uintptr) || k == kind::untyped_int || k == kind::untyped_rune;
}

bool universe::is_unsigned(type_id t) const {
  kind k = kind_of(t);
  return k >= kind::uint && k <= kind::uintptr;
}

bool universe::is_string(type_id t) const {
  kind k = kind_of(t);
  return k == kind::string_ || k == kind::untyped_string;
}

bool universe::is_boolean(type_id t) const {
  kind k = kind_of(t);
  return k == kind::bool_ || k == kind::untyped_bool;
}

bool universe::is_untyped(type_id t) const {
  // This looks at the entry's own kind, so a named type is never untyped.
  kind k = types_[t].k;
  return k >= kind::untyped_bool && k <= kind::untyped_nil;
}

bool universe::is_numeric(type_id t) const {
  kind k = kind_of(t);
  // The run from `int_` to `complex128` takes in integers, floats and complex numbers; the untyped
  // kinds lie outside it, past `string_`.
  return (k >= kind::int_ && k <= kind::complex128) || k == kind::untyped_int || k == kind::untyped_rune ||
         k == kind::untyped_float;
}

bool universe::comparable(type_id t) const {
  const type_data& d = types_[underlying(t)];
  switch (d.k) {
    case kind::slice:
    case kind::map:
    case kind::func:
    case kind::invalid:
    case kind::tuple:
      return false;
    case kind::struct_:
      // A struct is comparable when all its fields are, so an empty one is. A pointer field ends
      // the recursion, as pointers compare whatever they point to.
      for (const field& f : d.fields)
        if (!comparable(f.type)) return false;
      return true;
    case kind::array:
      return comparable(d.elem);
    default:
      return true;
  }
}

bool universe::ordered(type_id t) const {
  kind k = kind_of(t);
  // The float range stops before `complex64`, since Go gives complex numbers equality but no
  // order.
  return is_integer(t) || is_string(t) || (k >= kind::float32 && k <= kind::float64) || k == kind::untyped_float;
}

int universe::bits(type_id t) const {
  switch (kind_of(t)) {
    case kind::int8:
    case kind::uint8:
      return 8;
    case kind::int16:
    case kind::uint16:
      return 16;
    case kind::int64:
    case kind::uint64:
      return 64;
    default:
      // `int`, `uint` and `uintptr` end up here: they are 32 bits wide, matching their single word
      // in `scalar_words`.
      return 32;
  }
}

type_id universe::default_type(type_id t) const {
  switch (types_[t].k) {
    case kind::untyped_bool: return bool_type;
    case kind::untyped_int: return int_type;
    case kind::untyped_rune: return rune_type;
    case kind::untyped_float: return predeclared(kind::float64);
    case kind::untyped_string: return string_type;
    // Typed ids come back unchanged, and so does untyped nil, which has no default type.
    default: return t;
  }
}

std::string universe::runtime_name(type_id t) const {
  // Starting from the canonical type makes `[]byte` print as `[]uint8`, whichever spelling was
  // asked for.
  const type_data& d = types_[canonical(t)];
  switch (d.k) {
    case kind::named:
      // Stopping at the name, without going into the underlying type, keeps a type that refers to
      // itself from recursing forever.
      return "main." + std::string(d.name);
    case kind::pointer:
      return "*" + runtime_name(d.elem);
    case kind::slice:
      return "[]" + runtime_name(d.elem);
    case kind::array:
      return "[" + std::to_string(d.length) + "]" + runtime_name(d.elem);
    case kind::map:
      return "map[" + runtime_name(d.key) + "]" + runtime_name(d.elem);
    case kind::struct_: {
      // The spacing differs from `to_string`: here `struct { x int }`, there `struct{x int}`. An
      // embedded field shows only its type.
      if (d.fields.empty()) return "struct {}";
      std::string s = "struct { ";
      for (size_t k = 0; k < d.fields.size(); k++) {
        if (k) s += "; ";
        if (!d.fields[k].embedded) s += std::string(d.fields[k].name) + " ";
        s += runtime_name(d.fields[k].type);
      }
      return s + " }";
    }
    default:
      return to_string(canonical(t));
  }
}

// Prints the type as spelled, without going to the canonical one, so `byte` stays `byte`.
std::string universe::to_string(type_id t) const {
  const type_data& d = types_[t];
  auto list = [this](const std::vector<type_id>& ts, bool variadic) {
    std::string s;
    for (size_t k = 0; k < ts.size(); k++) {
      if (k) s += ", ";
      if (variadic && k + 1 == ts.size())
        s += "..." + to_string(types_[ts[k]].elem);
      else
        s += to_string(ts[k]);
    }
    return s;
  };
  switch (d.k) {
    case kind::named:
      return std::string(d.name);
    case kind::pointer:
      return "*" + to_string(d.elem);
    case kind::slice:
      return "[]" + to_string(d.elem);
    case kind::array:
      return "[" + std::to_string(d.length) + "]" + to_string(d.elem);
    case kind::map:
      return "map[" + to_string(d.key) + "]" + to_string(d.elem);
    case kind::chan:
      return "chan " + to_string(d.elem);
    case kind::interface:
      return "interface{}";
    case kind::struct_: {
      std::string s = "struct{";
      for (size_t k = 0; k < d.fields.size(); k++) {
        if (k) s += "; ";
        if (!d.fields[k].embedded) s += std::string(d.fields[k].name) + " ";
        s += to_string(d.fields[k].type);
      }
      return s + "}";
    }
    case kind::func: {
      std::string s = "func(" + list(d.params, d.variadic) + ")";
      // A single result goes without parentheses, as in Go source; two or more get them, and none
      // adds nothing.
      if (d.results.size() == 1) return s + " " + to_string(d.results[0]);
      if (!d.results.empty()) s += " (" + list(d.results, false) + ")";
      return s;
    }
    case kind::tuple:
      return "(" + list(d.results, false) + ")";
    default:
      return std::string(d.name);
  }
}

}  // namespace Gotypes
