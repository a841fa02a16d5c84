#include "mips.hpp"

namespace Mips {

void print_program(std::FILE* out, const asm_program& p) {
  std::fputs(".text\n", out);
  std::fputs(p.text.c_str(), out);
  std::fputs(".data\n", out);
  std::fputs(p.data.c_str(), out);
}

}  // namespace Mips
