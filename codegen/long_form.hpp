// Branches that reach their labels on SPIM.
//
// SPIM keeps a branch's displacement as a byte count in 16 bits, measured
// from the branch itself: a branch (b, beqz, bne, blt, ...) reaches a label
// at most 8,191 machine instructions after it or 8,192 before it; beyond, the
// displacement is cut to 16 bits without a word and the branch lands
// elsewhere. `j` reaches the whole text segment.
//
// The pass below bounds, line by line, the machine instructions SPIM makes
// of the text (its expansions of li, la, blt, seq, immediates that do not fit
// 16 bits, ...; bench/mipsrun.cpp has them exactly), and gives every branch
// whose label may lie beyond its reach by that bound the long form:
//
//     beqz $t0, L        ->    bnez $t0, __far_N
//                              j    L
//                            __far_N:
//     b    L             ->    j    L
//
// (N the first number whose label the text does not have). Each long form
// moves what follows by one instruction, so the bound is taken again until no
// further branch needs it. A branch that surely reaches its label keeps its
// text, and a text whose every branch does is kept whole.
//
// Frames of more than 32 KB: SPIM refuses addi (addiu, slti, andi, ...) with
// an immediate beyond its 16 bits, and takes the register form (add $sp,
// $sp, -40000) through $at; such a line gets that form. A load or store at
// an offset of 32768 to 65535 SPIM assembles wrongly (as offset - 65536),
// and no form reaches it without a free register: the pass then stops with
// Failure("frame of function F too large").
#pragma once

#include <string>

#include "mips.hpp"

namespace Mips {

// The text of a program's .text section (labels, instructions, comments;
// directives are allowed), with every far branch and every immediate too
// wide for its instruction in the long form.
code long_forms(code&& text);
// The same for a whole program's text (".text" and ".data" sections).
std::string long_forms(std::string&& text);

}  // namespace Mips
