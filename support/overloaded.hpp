// The overloaded visitor: one lambda per alternative of a std::variant,
// for std::visit.
#pragma once

namespace Support {

template <class... F>
struct overloaded : F... {
  using F::operator()...;
};
template <class... F>
overloaded(F...) -> overloaded<F...>;  // clang 14 does not deduce aggregates

}  // namespace Support
