// MIPS assembly: registers, instruction lines, code values, the builder and
// the printer.
#pragma once

#include <cstdio>
#include <string>

namespace Mips {

// The finished output: the text section and the data section.
struct asm_program {
  std::string text;  // placeholder until the code model lands
  std::string data;
};

// Writes ".text", the text section, ".data", the data section.
void print_program(std::FILE* out, const asm_program& p);

}  // namespace Mips
