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
// (N the first number from `far_labels` on whose label the text does not
// have; a program's functions taken one by one share one count, so that
// their labels differ). Each long form
// moves what follows by one instruction, so the bound is taken again until no
// further branch needs it. A branch that surely reaches its label keeps its
// text, and a text whose every branch does is kept whole.
//
// Frames of more than 32 KB: SPIM refuses addi (addiu, slti, andi, ...) with
// an immediate beyond its 16 bits, and takes the register form (add $sp,
// $sp, -40000) through $at; such a line gets that form. A load or store at
// an offset of 32768 to 65535 SPIM assembles wrongly (as offset - 65536):
// such a line goes through $k0 (lui $k0, 1; addu $k0, $k0, base; then the
// offset less 65536 from $k0).
#pragma once

#include <cstdint>
#include <string>

#include "mips.hpp"

namespace Mips {

// Whether the text of one function, of `lines` lines, whose frame offsets
// and immediates stay below `frame_bytes`, surely needs no long form: its
// every branch reaches its label (no line makes more than 10 machine
// instructions) and no immediate is too wide. Far branches only join the
// parts of one function, so a program's text needs the pass only in the
// functions that fail this test.
bool surely_fits(uint64_t lines, int64_t frame_bytes);

// The text of a program's .text section (labels, instructions, comments;
// directives are allowed), with every far branch and every immediate too
// wide for its instruction in the long form.
code long_forms(code&& text);
code long_forms(code&& text, uint64_t& far_labels);
// The same for a whole program's text (".text" and ".data" sections).
std::string long_forms(std::string&& text);
std::string long_forms(std::string&& text, uint64_t& far_labels);

}  // namespace Mips
