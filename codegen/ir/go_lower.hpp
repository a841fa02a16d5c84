// Go mode's code generation: the checked file (Gocheck::info says every
// type, value and name) lowered to the IR, function by function, then the
// same passes as the optimiser's (clean-up, loop-invariant motion with
// `optimize`, register allocation, emission), with Go mode's run-time
// routines (go_runtime.hpp).
//
// Values: each word of a value (Gotypes::universe::words) is one virtual
// register; a variable whose address is taken lives in a heap cell; the
// package variables live in one block of words ("_go.vars"). A function
// gets and returns its values' words in order. Functions are labelled
// "_go.f.<name>", methods "_go.m.<type>.<name>"; "main" first runs the
// package variables' initialisation. A construct not lowered yet raises
// Gocheck::Error at it.
#pragma once

#include <string>

#include "../../frontend/goast.hpp"
#include "../../typing/gocheck.hpp"

namespace Optimizer {

std::string tr_go(const Goast::file& f, const Gocheck::info& info, bool optimize);

}  // namespace Optimizer
