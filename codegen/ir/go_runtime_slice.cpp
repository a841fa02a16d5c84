// The run-time routines of Go mode's slices (see go_runtime.hpp): blocks
// from the heap, make's checks, append's growth as Go's runtime.growslice
// computes it (its size classes included), moving words, the conversions
// between strings and []byte or []rune, and the bounds panics.
#include <string>

#include "go_runtime_table.hpp"

namespace Optimizer::go_runtime {

namespace {

// Writes the bytes at label L (length N) to standard error.
std::string to_stderr(const std::string& label, size_t length) {
  return "  li $a0, 2\n  la $a1, " + label + "\n  li $a2, " + std::to_string(length) + "\n  li $v0, 15\n  syscall\n";
}

const char* const end_run =
    "  li $a0, 2\n"
    "  la $a1, _rt.s_newline\n"
    "  li $a2, 1\n"
    "  li $v0, 15\n"
    "  syscall\n"
    "  li $a0, 2\n"
    "  li $v0, 17\n"
    "  syscall\n";

const std::string alloc_text = R"(_rt.alloc:
  addiu $a0, $a0, 3
  srl $a0, $a0, 2
  sll $a0, $a0, 2
)" + std::string(sbrk_lines) + R"(  jr $ra
)";

// Go's malloc size for a request of $a0 bytes (runtime.roundupsize): the
// smallest size class that holds it, or whole pages of 8 KiB past 32 KiB.
// Changes $t0, $t1.
const char* const roundup_text = R"(_rt.roundup:
  li $t1, 32768
  sltu $t0, $a0, $t1
  beqz $t0, _rt.roundup_large
  la $t1, _rt.size_classes
_rt.roundup_loop:
  lhu $v0, 0($t1)
  addiu $t1, $t1, 2
  sltu $t0, $v0, $a0
  bnez $t0, _rt.roundup_loop
  jr $ra
_rt.roundup_large:
  addiu $v0, $a0, 8191
  sltu $t0, $v0, $a0
  bnez $t0, _rt.roundup_same
  li $t1, -8192
  and $v0, $v0, $t1
  jr $ra
_rt.roundup_same:
  move $v0, $a0
  jr $ra
)";

// runtime/sizeclasses.go's class_to_size (Go 1.19).
const char* const size_classes_data =
    ".align 1\n_rt.size_classes:\n"
    "  .half 0, 8, 16, 24, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208, 224, 240, 256, 288, 320\n"
    "  .half 352, 384, 416, 448, 480, 512, 576, 640, 704, 768, 896, 1024, 1152, 1280, 1408, 1536, 1792\n"
    "  .half 2048, 2304, 2688, 3072, 3200, 3456, 4096, 4864, 5376, 6144, 6528, 6784, 6912, 8192, 9472\n"
    "  .half 9728, 10240, 10880, 12288, 13568, 14336, 16384, 18432, 19072, 20480, 21760, 24576, 27264\n"
    "  .half 28672, 32768\n.align 2\n";

// (old capacity, length needed, Go's element size) -> the new capacity.
const char* const grow_cap_text = R"(_rt.grow_cap:
  bnez $a2, _rt.grow_sized
  move $v0, $a1
  jr $ra
_rt.grow_sized:
  addu $t2, $a0, $a0
  slt $t3, $t2, $a1
  beqz $t3, _rt.grow_double
  move $t2, $a1
  j _rt.grow_round
_rt.grow_double:
  slti $t3, $a0, 256
  bnez $t3, _rt.grow_round
  move $t2, $a0
_rt.grow_loop:
  blez $t2, _rt.grow_fix
  slt $t3, $t2, $a1
  beqz $t3, _rt.grow_round
  addiu $t3, $t2, 768
  sra $t3, $t3, 2
  addu $t2, $t2, $t3
  j _rt.grow_loop
_rt.grow_fix:
  move $t2, $a1
_rt.grow_round:
  mul $a0, $t2, $a2
  move $t5, $ra
  jal _rt.roundup
  move $ra, $t5
  divu $v0, $a2
  mflo $v0
  jr $ra
)";

// (count, Go's element size) -> the capacity Go's allocation of that many
// elements gets.
const char* const size_cap_text = R"(_rt.size_cap:
  move $t5, $ra
  mul $a0, $a0, $a1
  jal _rt.roundup
  move $ra, $t5
  divu $v0, $a1
  mflo $v0
  jr $ra
)";

// (length, capacity, bytes per element, Go's element size) -> the block.
const std::string& makeslice_text() {
  static const std::string s = std::string(R"(_rt.makeslice:
  bltz $a0, _rt.makeslice_len
  multu $a3, $a1
  mfhi $t0
  bnez $t0, _rt.makeslice_bad
  slt $t0, $a1, $a0
  bnez $t0, _rt.makeslice_bad
  mul $a0, $a2, $a1
  j _rt.alloc
_rt.makeslice_bad:
  multu $a3, $a0
  mfhi $t0
  bnez $t0, _rt.makeslice_len
)") + to_stderr("_rt.s_makecap", 49) + end_run + "_rt.makeslice_len:\n" + to_stderr("_rt.s_makelen", 49) + end_run;
  return s;
}

// (destination, source, words): memmove of words.
const char* const move_words_text = R"(_rt.move_words:
  beqz $a2, _rt.move_done
  sltu $t0, $a1, $a0
  bnez $t0, _rt.move_back
_rt.move_fwd:
  lw $t1, 0($a1)
  sw $t1, 0($a0)
  addiu $a0, $a0, 4
  addiu $a1, $a1, 4
  addiu $a2, $a2, -1
  bnez $a2, _rt.move_fwd
  jr $ra
_rt.move_back:
  sll $t0, $a2, 2
  addu $a0, $a0, $t0
  addu $a1, $a1, $t0
_rt.move_back_loop:
  addiu $a0, $a0, -4
  addiu $a1, $a1, -4
  lw $t1, 0($a1)
  sw $t1, 0($a0)
  addiu $a2, $a2, -1
  bnez $a2, _rt.move_back_loop
_rt.move_done:
  jr $ra
)";

// (destination words, source bytes, count): each byte into a word.
const char* const bytes_to_words_text = R"(_rt.bytes_to_words:
  beqz $a2, _rt.btw_done
  lbu $t0, 0($a1)
  sw $t0, 0($a0)
  addiu $a1, $a1, 1
  addiu $a0, $a0, 4
  addiu $a2, $a2, -1
  j _rt.bytes_to_words
_rt.btw_done:
  jr $ra
)";

// (words, count) -> a new string of their low bytes.
const std::string string_of_bytes_text = R"(_rt.string_of_bytes:
  beqz $a1, _rt.sob_empty
  move $t0, $a0
  move $t3, $a1
  addiu $a0, $a1, 3
  srl $a0, $a0, 2
  sll $a0, $a0, 2
)" + std::string(sbrk_lines) + R"(  move $t1, $v0
  move $t2, $t3
_rt.sob_loop:
  lw $t4, 0($t0)
  sb $t4, 0($t1)
  addiu $t0, $t0, 4
  addiu $t1, $t1, 1
  addiu $t2, $t2, -1
  bnez $t2, _rt.sob_loop
  move $v1, $t3
  jr $ra
_rt.sob_empty:
  move $v0, $zero
  move $v1, $zero
  jr $ra
)";

// (address, length) -> the number of runes (as range decodes them).
const char* const rune_count_text = R"(_rt.rune_count:
  addi $sp, $sp, -4
  sw $ra, 0($sp)
  li $a2, 0
  li $a3, 0
_rt.rc_loop:
  sltu $t0, $a2, $a1
  beqz $t0, _rt.rc_done
  jal _rt.decode_rune
  addu $a2, $a2, $v1
  addiu $a3, $a3, 1
  j _rt.rc_loop
_rt.rc_done:
  move $v0, $a3
  lw $ra, 0($sp)
  addi $sp, $sp, 4
  jr $ra
)";

// (address, length, destination): the string's runes into words.
const char* const decode_runes_text = R"(_rt.decode_runes:
  addi $sp, $sp, -4
  sw $ra, 0($sp)
  move $a3, $a2
  li $a2, 0
_rt.dr_loop:
  sltu $t0, $a2, $a1
  beqz $t0, _rt.dr_done
  jal _rt.decode_rune
  sw $v0, 0($a3)
  addiu $a3, $a3, 4
  addu $a2, $a2, $v1
  j _rt.dr_loop
_rt.dr_done:
  lw $ra, 0($sp)
  addi $sp, $sp, 4
  jr $ra
)";

// (runes, count) -> a new string of their UTF-8 (U+FFFD for what is no
// code point).
const std::string string_of_runes_text = R"(_rt.string_of_runes:
  addi $sp, $sp, -4
  sw $ra, 0($sp)
  li $a3, 0
  move $t3, $a0
  move $t4, $a1
_rt.sor_len:
  beqz $t4, _rt.sor_alloc
  lw $t0, 0($t3)
  li $t1, 3
  sltiu $t2, $t0, 128
  beqz $t2, _rt.sor_2
  li $t1, 1
  j _rt.sor_add
_rt.sor_2:
  sltiu $t2, $t0, 2048
  beqz $t2, _rt.sor_4
  li $t1, 2
  j _rt.sor_add
_rt.sor_4:
  srl $t2, $t0, 16
  beqz $t2, _rt.sor_add
  li $t2, 1114112
  sltu $t2, $t0, $t2
  beqz $t2, _rt.sor_add
  li $t1, 4
_rt.sor_add:
  addu $a3, $a3, $t1
  addiu $t3, $t3, 4
  addiu $t4, $t4, -1
  j _rt.sor_len
_rt.sor_alloc:
  beqz $a3, _rt.sor_empty
  move $t5, $a0
  addiu $a0, $a3, 3
  srl $a0, $a0, 2
  sll $a0, $a0, 2
)" + std::string(sbrk_lines) + R"(  move $a0, $t5
  move $a2, $v0
  move $t6, $v0
_rt.sor_enc:
  beqz $a1, _rt.sor_done
  lw $t0, 0($a0)
  move $v0, $a2
  jal _rt.utf8_store
  addu $a2, $a2, $v1
  addiu $a0, $a0, 4
  addiu $a1, $a1, -1
  j _rt.sor_enc
_rt.sor_done:
  move $v0, $t6
  move $v1, $a3
  lw $ra, 0($sp)
  addi $sp, $sp, 4
  jr $ra
_rt.sor_empty:
  move $v0, $zero
  move $v1, $zero
  lw $ra, 0($sp)
  addi $sp, $sp, 4
  jr $ra
)";

// The texts of Go's bounds errors (runtime/error.go's boundsErrorFmt, and
// boundsNegErrorFmt for a negative x): before x, between x and y, after y,
// and after a negative x.
struct bounds_form {
  const char* head;
  const char* mid;
  const char* tail;
  const char* neg_tail;
};
constexpr bounds_form bounds_forms[bounds_kinds] = {
    {"index out of range [", "] with length ", "", "]"},
    {"slice bounds out of range [:", "] with length ", "", "]"},
    {"slice bounds out of range [:", "] with capacity ", "", "]"},
    {"slice bounds out of range [", ":", "]", ":]"},
    {"slice bounds out of range [::", "] with length ", "", "]"},
    {"slice bounds out of range [::", "] with capacity ", "", "]"},
    {"slice bounds out of range [:", ":", "]", ":]"},
    {"slice bounds out of range [", ":", ":]", "::]"},
};

}  // namespace

std::string_view bounds_routine(int k) {
  static const std::string labels[bounds_kinds] = {
      "_rt.bounds0", "_rt.bounds1", "_rt.bounds2", "_rt.bounds3",
      "_rt.bounds4", "_rt.bounds5", "_rt.bounds6", "_rt.bounds7",
  };
  return labels[k];
}

void add_slice_routines(std::map<std::string_view, routine>& t) {
  t[alloc] = {alloc_text.c_str(), {heap_start}};
  t["_rt.roundup"] = {roundup_text, {}, size_classes_data};
  t[grow_cap] = {grow_cap_text, {"_rt.roundup"}};
  t[size_cap] = {size_cap_text, {"_rt.roundup"}};
  t[makeslice] = {makeslice_text().c_str(), {alloc, panic_string, "_rt.s_make"},
                  };
  t["_rt.s_make"] = {"", {},
                     "_rt.s_makecap:\n  .ascii \"panic: runtime error: makeslice: cap out of range\"\n"
                     "_rt.s_makelen:\n  .ascii \"panic: runtime error: makeslice: len out of range\"\n"};
  t[move_words] = {move_words_text, {}};
  t[bytes_to_words] = {bytes_to_words_text, {}};
  t[string_of_bytes] = {string_of_bytes_text.c_str(), {heap_start}};
  t[rune_count] = {rune_count_text, {decode_rune}};
  t[decode_runes] = {decode_runes_text, {decode_rune}};
  t[string_of_runes] = {string_of_runes_text.c_str(), {"_rt.utf8_store", heap_start}};
  // one routine for each kind of bounds error: (x, y, x is unsigned)
  static std::string texts[bounds_kinds], datas[bounds_kinds];
  for (int k = 0; k < bounds_kinds; k++) {
    const bounds_form& f = bounds_forms[k];
    std::string n = "_rt.b" + std::to_string(k);
    std::string head = std::string("panic: runtime error: ") + f.head;
    std::string d = n + "_head:\n  .ascii \"" + head + "\"\n" + n + "_mid:\n  .ascii \"" + f.mid + "\"\n" + n +
                    "_neg:\n  .ascii \"" + f.neg_tail + "\"\n";
    if (*f.tail) d += n + "_tail:\n  .ascii \"" + f.tail + "\"\n";
    datas[k] = d;
    std::string s = std::string(bounds_routine(k)) + ":\n  addi $sp, $sp, -12\n  sw $a0, 0($sp)\n  sw $a1, 4($sp)\n" +
                    "  sw $a2, 8($sp)\n" + to_stderr(n + "_head", head.size()) + "  lw $t0, 8($sp)\n  bnez $t0, " + n +
                    "_pos\n  lw $t0, 0($sp)\n  bltz $t0, " + n + "_negative\n" + n + "_pos:\n" +
                    "  li $a0, 2\n  lw $a1, 0($sp)\n  jal _rt.print_uint\n" + to_stderr(n + "_mid", std::string(f.mid).size()) +
                    "  li $a0, 2\n  lw $a1, 4($sp)\n  jal _rt.print_int\n";
    if (*f.tail) s += to_stderr(n + "_tail", std::string(f.tail).size());
    s += end_run;
    s += n + "_negative:\n  li $a0, 2\n  lw $a1, 0($sp)\n  jal _rt.print_int\n" +
         to_stderr(n + "_neg", std::string(f.neg_tail).size()) + end_run;
    texts[k] = s;
    t[bounds_routine(k)] = {texts[k].c_str(), {print_int, print_uint, panic_string}, datas[k].c_str()};
  }
}

}  // namespace Optimizer::go_runtime
