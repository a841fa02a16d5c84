// The run-time routines of Go mode (see go_runtime.hpp).
#include "go_runtime.hpp"

#include <map>
#include <vector>

#include "go_runtime_table.hpp"

namespace Optimizer::go_runtime {

// Lines that write `length` bytes at `label` to standard error (syscall 15, descriptor 2). Nothing
// checks `length` against the label's .ascii text, so the two must be changed together: "panic: "
// is 7 bytes and is passed as 7. The lines overwrite $a0, $a1, $a2 and $v0, so a routine that
// still needs its arguments must move them away first.
std::string error_text(const std::string& label, size_t length) {
  return "  li $a0, 2\n  la $a1, " + label + "\n  li $a2, " + std::to_string(length) + "\n  li $v0, 15\n  syscall\n";
}

// The tail of the fatal routines: a newline on standard error, then syscall 17, which ends the run
// with the code in $a0. Control does not come back, so what precedes it may leave $sp lowered and
// $ra overwritten. The newline's label is in panic_string's data, so an entry whose text ends with
// these lines has to list panic_string among its calls.
const char* const exit_2 =
    "  li $a0, 2\n"
    "  la $a1, _rt.s_newline\n"
    "  li $a2, 1\n"
    "  li $v0, 15\n"
    "  syscall\n"
    "  li $a0, 2\n"
    "  li $v0, 17\n"
    "  syscall\n";

namespace {

// Prints the unsigned magnitude in $t0 to descriptor $a0, with a minus sign
// first when $t5 is not zero, through a 12-byte buffer on the stack.
const char* const digits_body =
    "  addi $sp, $sp, -16\n"
    "  addi $t1, $sp, 16\n"
    "  move $t2, $t1\n"
    "  li $t3, 10\n"
    "_rt.digits_loop:\n"
    "  divu $t0, $t3\n"
    "  mfhi $t4\n"
    "  mflo $t0\n"
    "  addi $t4, $t4, 48\n"
    "  addi $t2, $t2, -1\n"
    "  sb $t4, 0($t2)\n"
    "  bnez $t0, _rt.digits_loop\n"
    "  beqz $t5, _rt.digits_out\n"
    "  li $t4, 45\n"
    "  addi $t2, $t2, -1\n"
    "  sb $t4, 0($t2)\n"
    "_rt.digits_out:\n"
    "  move $a1, $t2\n"
    "  subu $a2, $t1, $t2\n"
    "  li $v0, 15\n"
    "  syscall\n"
    "  addi $sp, $sp, 16\n"
    "  jr $ra\n";

// main's first call: the bytes left below heap_limit (none when the break
// starts past it); then Go's fatal error when a request passes them.
const std::string heap_text = "_rt.heap_start:\n"
                              "  li $a0, 0\n"
                              "  li $v0, 9\n"
                              "  syscall\n"
                              "  li $a0, " + std::to_string(heap_limit) + "\n"
                              "  sltu $a1, $a0, $v0\n"
                              "  subu $v0, $a0, $v0\n"
                              "  beqz $a1, _rt.heap_count\n"
                              "  li $v0, 0\n"
                              "_rt.heap_count:\n"
                              "  sw $v0, _rt.heap_left\n"
                              "  jr $ra\n"
                              "_rt.out_of_memory:\n" +
                              error_text("_rt.s_memory", 35);

// Maps each label to its assembly text, the labels it depends on and its data. The second field
// covers more than jumps: a routine also lists another whose data labels it uses, since text()
// emits only what closure() reaches.
const std::map<std::string_view, routine>& routines() {
  // Built once, on the first call. An entry keeps a bare pointer to its text, so each text
  // assembled at run time is a static string here; a plain local would leave the pointer dangling
  // once the lambda returns.
  static const std::map<std::string_view, routine> table = [] {
    std::map<std::string_view, routine> t;
    // heap_text ends with the out-of-memory message, and exit_2 must follow it directly to end the
    // run. _rt.out_of_memory is entered by a branch from the sbrk lines, not by falling through,
    // as heap_start returns just before it.
    static const std::string heap = heap_text + exit_2;
    // heap_left starts at 0, so until heap_start has run any request above zero bytes counts as
    // out of memory. With a break at 0x10040000 the count becomes 468435456 - 268697600 =
    // 199737856. The .align is needed because lw and sw want a word address, and another routine's
    // .ascii may come before this in the data.
    t[heap_start] = {heap.c_str(), {panic_string},
                     ".align 2\n_rt.heap_left:\n  .word 0\n"
                     "_rt.s_memory:\n  .ascii \"fatal error: runtime: out of memory\"\n"};
    // The arguments already sit in the registers the system call reads, so nothing is moved. A
    // zero length returns without a system call.
    t[write] = {"_rt.write:\n  beqz $a2, _rt.write_done\n  li $v0, 15\n  syscall\n_rt.write_done:\n  jr $ra\n", {}};
    t["_rt.digits"] = {nullptr, {}};
    // Leaves the magnitude in $t0 and the sign in $t5 for _rt.digits, which returns straight to
    // the caller as $ra is untouched. For -2147483648 the subtraction wraps to the bit pattern of
    // 2147483648, which is right because the digits are taken with the unsigned divu. The subu
    // after the branch must not run for a positive value, so this code counts on a machine without
    // branch delay slots.
    static const std::string print_int_text = std::string(
        "_rt.print_int:\n"
        "  move $t0, $a1\n"
        "  slt $t5, $a1, $zero\n"
        "  beqz $t5, _rt.digits\n"
        "  subu $t0, $zero, $a1\n"
        "  j _rt.digits\n");
    t[print_int] = {print_int_text.c_str(), {"_rt.digits"}};
    // Clearing $t5 is what keeps the sign off: the word 0xffffffff prints as 4294967295 here and
    // as -1 through print_int.
    t[print_uint] = {"_rt.print_uint:\n  move $t0, $a1\n  li $t5, 0\n  j _rt.digits\n", {"_rt.digits"}};
    // Digits come out lowest first, so they are stored backwards from the buffer's end: 205 puts
    // '5' at $sp+15, '0' at $sp+14 and '2' at $sp+13, and the length is the end minus the last
    // address, 3. The test is at the loop's bottom, so zero still gives one digit. The longest
    // output is 11 bytes, ten digits and a sign. $a0 must hold the descriptor throughout.
    static const std::string digits_text = std::string("_rt.digits:\n") + digits_body;
    t["_rt.digits"] = {digits_text.c_str(), {}};
    // Any value but zero prints as true. The descriptor stays in $a0 from the caller to the system
    // call.
    t[print_bool] = {"_rt.print_bool:\n"
                     "  beqz $a1, _rt.print_false\n"
                     "  la $a1, _rt.s_true\n"
                     "  li $a2, 4\n"
                     "  li $v0, 15\n"
                     "  syscall\n"
                     "  jr $ra\n"
                     "_rt.print_false:\n"
                     "  la $a1, _rt.s_false\n"
                     "  li $a2, 5\n"
                     "  li $v0, 15\n"
                     "  syscall\n"
                     "  jr $ra\n",
                     {},
                     "_rt.s_true:\n  .ascii \"true\"\n_rt.s_false:\n  .ascii \"false\"\n"};
    // When one string is empty the other's address and length are returned as they are, with no
    // new block, so the result may share its bytes with an operand. Otherwise the joined length in
    // $t0 is rounded up to a multiple of 4 for sbrk: 3 + 4 bytes ask for 8. The first address
    // moves to $t1 because $a0 must carry that size, and $v0 keeps the block's start while $t2
    // walks through it.
    static const std::string concat_text = std::string("_rt.concat:\n"
                 "  beqz $a3, _rt.concat_first\n"
                 "  beqz $a1, _rt.concat_second\n"
                 "  addu $t0, $a1, $a3\n"
                 "  move $t1, $a0\n"
                 "  addiu $a0, $t0, 3\n"
                 "  srl $a0, $a0, 2\n"
                 "  sll $a0, $a0, 2\n") +
                 sbrk_lines +
                 "  move $t2, $v0\n"
                 "  move $t3, $a1\n"
                 "_rt.concat_a:\n"
                 "  beqz $t3, _rt.concat_b\n"
                 "  lbu $t4, 0($t1)\n"
                 "  sb $t4, 0($t2)\n"
                 "  addiu $t1, $t1, 1\n"
                 "  addiu $t2, $t2, 1\n"
                 "  addiu $t3, $t3, -1\n"
                 "  j _rt.concat_a\n"
                 "_rt.concat_b:\n"
                 "  beqz $a3, _rt.concat_done\n"
                 "  lbu $t4, 0($a2)\n"
                 "  sb $t4, 0($t2)\n"
                 "  addiu $a2, $a2, 1\n"
                 "  addiu $t2, $t2, 1\n"
                 "  addiu $a3, $a3, -1\n"
                 "  j _rt.concat_b\n"
                 "_rt.concat_done:\n"
                 "  move $v1, $t0\n"
                 "  jr $ra\n"
                 "_rt.concat_first:\n"
                 "  move $v0, $a0\n"
                 "  move $v1, $a1\n"
                 "  jr $ra\n"
                 "_rt.concat_second:\n"
                 "  move $v0, $a2\n"
                 "  move $v1, $a3\n"
                 "  jr $ra\n";
    // heap_start is listed although it is not called: the sbrk lines use _rt.heap_left and
    // _rt.out_of_memory, which are defined in its entry, and allocates() looks for that label.
    t[concat] = {concat_text.c_str(), {heap_start}};
    // Compares as many bytes as the shorter string has, loaded unsigned so that bytes from 128 up
    // sort after ASCII. The first difference decides; with none, the lengths do: "ab" against
    // "abc" matches two bytes, then 2 < 3 gives -1. The last sltu gives 1 when the first string is
    // longer and 0 when the lengths are equal, so two empty strings compare as 0.
    t[compare] = {"_rt.compare:\n"
                  "  move $t0, $a1\n"
                  "  sltu $t1, $a3, $a1\n"
                  "  beqz $t1, _rt.compare_loop\n"
                  "  move $t0, $a3\n"
                  "_rt.compare_loop:\n"
                  "  beqz $t0, _rt.compare_lengths\n"
                  "  lbu $t2, 0($a0)\n"
                  "  lbu $t3, 0($a2)\n"
                  "  bne $t2, $t3, _rt.compare_bytes\n"
                  "  addiu $a0, $a0, 1\n"
                  "  addiu $a2, $a2, 1\n"
                  "  addiu $t0, $t0, -1\n"
                  "  j _rt.compare_loop\n"
                  "_rt.compare_bytes:\n"
                  "  sltu $v0, $t2, $t3\n"
                  "  beqz $v0, _rt.compare_greater\n"
                  "  li $v0, -1\n"
                  "  jr $ra\n"
                  "_rt.compare_greater:\n"
                  "  li $v0, 1\n"
                  "  jr $ra\n"
                  "_rt.compare_lengths:\n"
                  "  sltu $t2, $a1, $a3\n"
                  "  bnez $t2, _rt.compare_less\n"
                  "  sltu $v0, $a3, $a1\n"
                  "  jr $ra\n"
                  "_rt.compare_less:\n"
                  "  li $v0, -1\n"
                  "  jr $ra\n",
                  {}};
    // UTF-8 of a rune; U+FFFD for what is no code point
    static const std::string encode_text = "_rt.encode_rune:\n"
                                           "  move $t0, $a0\n"
                                           "  li $a0, 4\n" +
                                           std::string(sbrk_lines) + "  j _rt.utf8_store\n";
    // Every rune gets a 4-byte block, enough for the longest form, and the jump to utf8_store
    // returns directly to the caller. That routine compares unsigned, so a negative rune fails the
    // 1114112 limit and becomes U+FFFD, as a surrogate does (55296 to 57343, all giving 27 when
    // shifted right by 11). Rune 8364 is stored as 226, 130, 172: 224 + 2, 128 + 2, 128 + 44.
    t[encode_rune] = {encode_text.c_str(), {"_rt.utf8_store", heap_start}};
    // Stores the UTF-8 of rune $t0 at $v0 (4 bytes of room), its length in
    // $v1; changes $t0-$t2.
    t["_rt.utf8_store"] = {"_rt.utf8_store:\n"
                      "  sltiu $t1, $t0, 128\n"
                      "  beqz $t1, _rt.encode_2\n"
                      "  sb $t0, 0($v0)\n"
                      "  li $v1, 1\n"
                      "  jr $ra\n"
                      "_rt.encode_2:\n"
                      "  sltiu $t1, $t0, 2048\n"
                      "  beqz $t1, _rt.encode_3\n"
                      "  srl $t2, $t0, 6\n"
                      "  ori $t2, $t2, 192\n"
                      "  sb $t2, 0($v0)\n"
                      "  andi $t2, $t0, 63\n"
                      "  ori $t2, $t2, 128\n"
                      "  sb $t2, 1($v0)\n"
                      "  li $v1, 2\n"
                      "  jr $ra\n"
                      "_rt.encode_3:\n"
                      "  srl $t1, $t0, 11\n"
                      "  li $t2, 27\n"
                      "  beq $t1, $t2, _rt.encode_bad\n"  // a surrogate
                      "  li $t2, 1114112\n"
                      "  sltu $t1, $t0, $t2\n"
                      "  beqz $t1, _rt.encode_bad\n"
                      "  srl $t1, $t0, 16\n"
                      "  bnez $t1, _rt.encode_4\n"
                      "_rt.encode_3b:\n"
                      "  srl $t2, $t0, 12\n"
                      "  ori $t2, $t2, 224\n"
                      "  sb $t2, 0($v0)\n"
                      "  srl $t2, $t0, 6\n"
                      "  andi $t2, $t2, 63\n"
                      "  ori $t2, $t2, 128\n"
                      "  sb $t2, 1($v0)\n"
                      "  andi $t2, $t0, 63\n"
                      "  ori $t2, $t2, 128\n"
                      "  sb $t2, 2($v0)\n"
                      "  li $v1, 3\n"
                      "  jr $ra\n"
                      "_rt.encode_bad:\n"
                      "  li $t0, 65533\n"
                      "  j _rt.encode_3b\n"
                      "_rt.encode_4:\n"
                      "  srl $t2, $t0, 18\n"
                      "  ori $t2, $t2, 240\n"
                      "  sb $t2, 0($v0)\n"
                      "  srl $t2, $t0, 12\n"
                      "  andi $t2, $t2, 63\n"
                      "  ori $t2, $t2, 128\n"
                      "  sb $t2, 1($v0)\n"
                      "  srl $t2, $t0, 6\n"
                      "  andi $t2, $t2, 63\n"
                      "  ori $t2, $t2, 128\n"
                      "  sb $t2, 2($v0)\n"
                      "  andi $t2, $t0, 63\n"
                      "  ori $t2, $t2, 128\n"
                      "  sb $t2, 3($v0)\n"
                      "  li $v1, 4\n"
                      "  jr $ra\n",
                      {}};
    // The index must be below the length, as the first byte is loaded before any check; $t1 holds
    // the bytes left and guards the later loads. Lead bytes 128 to 193 and from 245 up are
    // rejected. The second byte's range narrows after 224 and 240 (overlong forms), 237
    // (surrogates) and 244 (past U+10FFFF). Bytes 226, 130, 172 give 2, then 2 * 64 + 2 = 130,
    // then 130 * 64 + 44 = 8364, width 3. A bad sequence has width 1, so a caller still advances;
    // a real U+FFFD has width 3.
    t[decode_rune] = {"_rt.decode_rune:\n"
                      "  addu $t0, $a0, $a2\n"
                      "  subu $t1, $a1, $a2\n"
                      "  lbu $t2, 0($t0)\n"
                      "  sltiu $t3, $t2, 128\n"
                      "  beqz $t3, _rt.decode_multi\n"
                      "  move $v0, $t2\n"
                      "  li $v1, 1\n"
                      "  jr $ra\n"
                      "_rt.decode_multi:\n"
                      "  sltiu $t3, $t2, 194\n"
                      "  bnez $t3, _rt.decode_bad\n"
                      "  sltiu $t3, $t2, 224\n"
                      "  beqz $t3, _rt.decode_3\n"
                      "  sltiu $t3, $t1, 2\n"
                      "  bnez $t3, _rt.decode_bad\n"
                      "  lbu $t4, 1($t0)\n"
                      "  andi $t5, $t4, 192\n"
                      "  li $t6, 128\n"
                      "  bne $t5, $t6, _rt.decode_bad\n"
                      "  andi $v0, $t2, 31\n"
                      "  sll $v0, $v0, 6\n"
                      "  andi $t4, $t4, 63\n"
                      "  or $v0, $v0, $t4\n"
                      "  li $v1, 2\n"
                      "  jr $ra\n"
                      "_rt.decode_3:\n"
                      "  sltiu $t3, $t2, 240\n"
                      "  beqz $t3, _rt.decode_4\n"
                      "  sltiu $t3, $t1, 3\n"
                      "  bnez $t3, _rt.decode_bad\n"
                      "  lbu $t4, 1($t0)\n"
                      "  li $t7, 128\n"
                      "  li $t8, 191\n"
                      "  li $t3, 224\n"
                      "  bne $t2, $t3, _rt.decode_3ed\n"
                      "  li $t7, 160\n"
                      "_rt.decode_3ed:\n"
                      "  li $t3, 237\n"
                      "  bne $t2, $t3, _rt.decode_3check\n"
                      "  li $t8, 159\n"
                      "_rt.decode_3check:\n"
                      "  sltu $t3, $t4, $t7\n"
                      "  bnez $t3, _rt.decode_bad\n"
                      "  sltu $t3, $t8, $t4\n"
                      "  bnez $t3, _rt.decode_bad\n"
                      "  lbu $t5, 2($t0)\n"
                      "  andi $t6, $t5, 192\n"
                      "  li $t3, 128\n"
                      "  bne $t6, $t3, _rt.decode_bad\n"
                      "  andi $v0, $t2, 15\n"
                      "  sll $v0, $v0, 6\n"
                      "  andi $t4, $t4, 63\n"
                      "  or $v0, $v0, $t4\n"
                      "  sll $v0, $v0, 6\n"
                      "  andi $t5, $t5, 63\n"
                      "  or $v0, $v0, $t5\n"
                      "  li $v1, 3\n"
                      "  jr $ra\n"
                      "_rt.decode_4:\n"
                      "  sltiu $t3, $t2, 245\n"
                      "  beqz $t3, _rt.decode_bad\n"
                      "  sltiu $t3, $t1, 4\n"
                      "  bnez $t3, _rt.decode_bad\n"
                      "  lbu $t4, 1($t0)\n"
                      "  li $t7, 128\n"
                      "  li $t8, 191\n"
                      "  li $t3, 240\n"
                      "  bne $t2, $t3, _rt.decode_4f4\n"
                      "  li $t7, 144\n"
                      "_rt.decode_4f4:\n"
                      "  li $t3, 244\n"
                      "  bne $t2, $t3, _rt.decode_4check\n"
                      "  li $t8, 143\n"
                      "_rt.decode_4check:\n"
                      "  sltu $t3, $t4, $t7\n"
                      "  bnez $t3, _rt.decode_bad\n"
                      "  sltu $t3, $t8, $t4\n"
                      "  bnez $t3, _rt.decode_bad\n"
                      "  lbu $t5, 2($t0)\n"
                      "  andi $t6, $t5, 192\n"
                      "  li $t3, 128\n"
                      "  bne $t6, $t3, _rt.decode_bad\n"
                      "  lbu $t9, 3($t0)\n"
                      "  andi $t6, $t9, 192\n"
                      "  bne $t6, $t3, _rt.decode_bad\n"
                      "  andi $v0, $t2, 7\n"
                      "  sll $v0, $v0, 6\n"
                      "  andi $t4, $t4, 63\n"
                      "  or $v0, $v0, $t4\n"
                      "  sll $v0, $v0, 6\n"
                      "  andi $t5, $t5, 63\n"
                      "  or $v0, $v0, $t5\n"
                      "  sll $v0, $v0, 6\n"
                      "  andi $t9, $t9, 63\n"
                      "  or $v0, $v0, $t9\n"
                      "  li $v1, 4\n"
                      "  jr $ra\n"
                      "_rt.decode_bad:\n"
                      "  li $v0, 65533\n"
                      "  li $v1, 1\n"
                      "  jr $ra\n",
                      {}};
    // The address and length wait in $t6 and $t7 because writing the "panic: " prefix overwrites
    // $a0 to $a2.
    static const std::string panic_string_text = "_rt.panic_string:\n  move $t6, $a0\n  move $t7, $a1\n" +
                                                 error_text("_rt.s_panic", 7) +
                                                 "  li $a0, 2\n  move $a1, $t6\n  move $a2, $t7\n  li $v0, 15\n  syscall\n" +
                                                 exit_2;
    // These two labels are shared: panic_int uses _rt.s_panic, and the texts ending in exit_2 use
    // _rt.s_newline. They are defined in this entry alone, because a second definition would clash
    // when both routines are emitted.
    t[panic_string] = {panic_string_text.c_str(), {}, "_rt.s_panic:\n  .ascii \"panic: \"\n_rt.s_newline:\n  .ascii \"\\n\"\n"};
    // $t6 carries the value across the prefix's system call. The jal overwrites $ra without saving
    // it, which does no harm in a routine that does not return.
    static const std::string panic_int_text = "_rt.panic_int:\n  move $t6, $a0\n" + error_text("_rt.s_panic", 7) +
                                              "  li $a0, 2\n  move $a1, $t6\n  jal _rt.print_int\n" + exit_2;
    t[panic_int] = {panic_int_text.c_str(), {print_int, panic_string}};
    // This panic and the nil and shift ones take no arguments and have their whole line as fixed
    // text, prefix included. They list panic_string only for the newline that exit_2 writes.
    static const std::string divide_text =
        "_rt.panic_divide:\n" + error_text("_rt.s_divide", 44) + exit_2;
    t[panic_divide] = {divide_text.c_str(), {panic_string},
                       "_rt.s_divide:\n  .ascii \"panic: runtime error: integer divide by zero\"\n"};
    static const std::string nil_text = "_rt.panic_nil:\n" + error_text("_rt.s_nil", 71) + exit_2;
    t[panic_nil] = {nil_text.c_str(), {panic_string},
                    "_rt.s_nil:\n  .ascii \"panic: runtime error: invalid memory address or nil pointer dereference\"\n"};
    static const std::string shift_text = "_rt.panic_shift:\n" + error_text("_rt.s_shift", 43) + exit_2;
    t[panic_shift] = {shift_text.c_str(), {panic_string},
                      "_rt.s_shift:\n  .ascii \"panic: runtime error: negative shift amount\"\n"};
    // Both numbers go on the stack, not in $t registers, because the length must outlast a call to
    // print_int, which changes $t0 to $t5. _rt.digits puts $sp back before it returns, so 4($sp)
    // still holds the length. Index 5 with length 3 ends in "[5] with length 3".
    static const std::string index_text = "_rt.panic_index:\n  addi $sp, $sp, -8\n  sw $a0, 0($sp)\n  sw $a1, 4($sp)\n" +
                                          error_text("_rt.s_index", 42) +
                                          "  li $a0, 2\n  lw $a1, 0($sp)\n  jal _rt.print_int\n" +
                                          error_text("_rt.s_length", 14) +
                                          "  li $a0, 2\n  lw $a1, 4($sp)\n  jal _rt.print_int\n" + exit_2;
    t[panic_index] = {index_text.c_str(), {print_int, panic_string},
                      "_rt.s_index:\n  .ascii \"panic: runtime error: index out of range [\"\n"
                      "_rt.s_length:\n  .ascii \"] with length \"\n"};
    // Works as panic_index does, with the high bound in place of the index: 7 and 5 end in "[:7]
    // with length 5".
    static const std::string slice_text = "_rt.panic_slice:\n  addi $sp, $sp, -8\n  sw $a0, 0($sp)\n  sw $a1, 4($sp)\n" +
                                          error_text("_rt.s_slice", 50) +
                                          "  li $a0, 2\n  lw $a1, 0($sp)\n  jal _rt.print_int\n" +
                                          error_text("_rt.s_length", 14) +
                                          "  li $a0, 2\n  lw $a1, 4($sp)\n  jal _rt.print_int\n" + exit_2;
    // panic_index is listed for its data: _rt.s_length is defined there.
    t[panic_slice] = {slice_text.c_str(), {print_int, panic_string, panic_index},
                      "_rt.s_slice:\n  .ascii \"panic: runtime error: slice bounds out of range [:\"\n"};
    // a low bound past the high one: Go writes both, "[lo:hi]"
    static const std::string order_text =
        "_rt.panic_slice_order:\n  addi $sp, $sp, -8\n  sw $a0, 0($sp)\n  sw $a1, 4($sp)\n" +
        error_text("_rt.s_slice", 49) + "  li $a0, 2\n  lw $a1, 0($sp)\n  jal _rt.print_int\n" +
        error_text("_rt.s_colon", 1) + "  li $a0, 2\n  lw $a1, 4($sp)\n  jal _rt.print_int\n" +
        error_text("_rt.s_close", 1) + exit_2;
    // Listing panic_slice brings in _rt.s_slice, of which this routine writes 49 of the 50 bytes,
    // leaving off the final ':' so that the low bound follows the bracket: 4 and 2 end in "[4:2]".
    // A change to that message must adjust both lengths.
    t[panic_slice_order] = {order_text.c_str(), {print_int, panic_string, panic_slice},
                            "_rt.s_colon:\n  .ascii \":\"\n_rt.s_close:\n  .ascii \"]\"\n"};
    // These three calls run while `table` is still being initialised, so they must work on `t` and
    // not call routines(), which would enter the same initialisation again.
    add_format_routines(t);
    add_slice_routines(t);
    add_map_routines(t);
    return t;
  }();
  return table;
}

}  // namespace

// The count is loaded twice because the comparison's result replaces it in $v0, the one register
// these lines may change. The comparison is unsigned and strict: a request for exactly what is
// left passes and leaves 0, while a size with its top bit set counts as huge and ends the run. The
// count goes down before the system call, whose own result then stays in $v0.
const char* const sbrk_lines =
    "  lw $v0, _rt.heap_left\n"
    "  sltu $v0, $v0, $a0\n"
    "  bnez $v0, _rt.out_of_memory\n"
    "  lw $v0, _rt.heap_left\n"
    "  subu $v0, $v0, $a0\n"
    "  sw $v0, _rt.heap_left\n"
    "  li $v0, 9\n"
    "  syscall\n";

// `bytes` must not be negative, since its digits are pasted after a minus sign below. On both
// paths $a0 ends up holding the size and $v0 the block.
std::string sbrk_constant(int64_t bytes) {
  std::string n = std::to_string(bytes);
  // 32767 is the largest signed 16-bit immediate, the limit for the sltiu and addiu used below; a
  // larger size goes through a register.
  if (bytes > 32767) return "  li $a0, " + n + "\n" + sbrk_lines;
  // Here $a0 is free to hold the count, so one load serves both the test and the subtraction: with
  // 100 left and 32 asked for, 100 < 32 is false and 68 is stored. $a0 must then be set again, as
  // the system call takes the size from it.
  return "  lw $a0, _rt.heap_left\n"
         "  sltiu $v0, $a0, " + n + "\n"
         "  bnez $v0, _rt.out_of_memory\n"
         "  addiu $a0, $a0, -" + n + "\n"
         "  sw $a0, _rt.heap_left\n"
         "  li $a0, " + n + "\n"
         "  li $v0, 9\n"
         "  syscall\n";
}

namespace {

// The routines `used` and those they call.
std::set<std::string_view> closure(const std::set<std::string_view>& used) {
  // Doubles as the record of labels already expanded and as the result.
  std::set<std::string_view> all;
  std::vector<std::string_view> todo(used.begin(), used.end());
  while (!todo.empty()) {
    std::string_view r = todo.back();
    todo.pop_back();
    // A label may be queued several times; the first visit expands it and later ones stop here,
    // which also ends the loop when entries list each other. From panic_slice_order alone,
    // print_int is queued three times and the result has six labels.
    if (!all.insert(r).second) continue;
    // at() throws std::out_of_range for a label with no entry, so a misspelt name in a list of
    // calls fails here and not later in the assembler.
    for (std::string_view c : routines().at(r).calls) todo.push_back(c);
  }
  return all;
}

}  // namespace

// Relies on each routine that contains the sbrk lines listing heap_start; one that left it out
// would go unnoticed here.
bool allocates(const std::set<std::string_view>& used) { return closure(used).count(heap_start) > 0; }

// Returns the instructions and appends to `data`, keeping what the caller already has there.
std::string text(const std::set<std::string_view>& used, std::string& data) {
  std::set<std::string_view> all = closure(used);
  // fmt's quoting reaches the printable runes' tables through a word: they
  // come only with fmt_quote
  if (all.count("_rt.print_hook"))
    data += std::string(".align 2\n_rt.print_hook:\n  .word ") + (all.count(fmt_quote) ? "_rt.is_print" : "0") + "\n";
  std::string out;
  // The set gives each label once, in alphabetical order, so no routine may fall through into the
  // next or rely on its place. The data blocks follow the same order, so one that holds words
  // needs its own .align: the 35-byte memory message, for one, can leave the address off a word
  // boundary.
  for (std::string_view r : all) {
    const routine& x = routines().at(r);
    out += x.text;
    data += x.data;
  }
  return out;
}

}  // namespace Optimizer::go_runtime
