// Prints the text of Go mode's run-time routines named on the command line
// (labels such as _rt.fmt_int), with those they call, then ".data" and
// their data: the routines of a SPIM program that fmt_runtime_test.py
// writes around them.
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "codegen/ir/go_runtime.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> names(argv + 1, argv + argc);
  std::set<std::string_view> used(names.begin(), names.end());
  std::string data;
  try {
    std::string text = Optimizer::go_runtime::text(used, data);
    std::cout << text << ".data\n.align 2\n" << data;
  } catch (const std::out_of_range&) {
    std::cerr << "runtime_text: no such routine\n";
    return 1;
  }
  return 0;
}
