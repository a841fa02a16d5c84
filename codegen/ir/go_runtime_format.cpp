// fmt's run-time routines in Go mode (see go_runtime.hpp): one output
// buffer, and the verbs of integers, strings and booleans formatted into it
// as Go 1.19's fmt does (fmt/format.go, strconv's quoting).
//
// Each verb routine notes where its text starts in the buffer, appends the
// text, then _rt.fmt_finish pads it to the width: on the right for `-`,
// otherwise on the left by moving the text up. The width counts runes.
//
// Besides the public ones, the helpers here keep to narrower conventions,
// written at each: _rt.out_reserve, _rt.out_bytes and _rt.out_fill change
// only $v0, $v1, $t8 and $t9, so their callers may keep values in the other
// registers; the verb routines keep theirs in a frame on the stack.
#include <string>

#include "go_runtime_table.hpp"

namespace Optimizer::go_runtime {

namespace {

// The buffer: its address, length and capacity.
const char* const out_state_data =
    ".align 2\n"
    "_rt.out_state:\n"
    "  .word 0, 0, 0\n";

// Digits of both cases, each followed by the letter of the 0x prefix; the
// letters of \a \b \t \n \v \f \r (runes 7 to 13); the booleans.
const char* const fmt_data =
    "_rt.fmt_lower:\n  .ascii \"0123456789abcdefx\"\n"
    "_rt.fmt_upper:\n  .ascii \"0123456789ABCDEFX\"\n"
    "_rt.fmt_escapes:\n  .ascii \"abtnvfr\"\n"
    "_rt.fmt_bools:\n  .ascii \"truefalse\"\n";

// ($a0 = n) -> $v0: the address of n new bytes at the buffer's end, which
// now holds them. Grows the buffer when it must: to twice its capacity, or
// to the new length if that is more (at least 64 bytes), copying it whole.
// Changes $v0, $v1, $t8, $t9 only.
const std::string out_reserve_text = R"(_rt.out_reserve:
  la $t9, _rt.out_state
  lw $v0, 4($t9)
  addu $v1, $v0, $a0
  lw $t8, 8($t9)
  sltu $t8, $t8, $v1
  bnez $t8, _rt.out_grow
_rt.out_fits:
  sw $v1, 4($t9)
  lw $t8, 0($t9)
  addu $v0, $v0, $t8
  jr $ra
_rt.out_grow:
  addiu $sp, $sp, -12
  sw $a0, 0($sp)
  sw $a1, 4($sp)
  sw $a2, 8($sp)
  lw $a1, 8($t9)
  sll $a1, $a1, 1
  sltu $t8, $a1, $v1
  beqz $t8, _rt.out_grow_double
  move $a1, $v1
_rt.out_grow_double:
  sltiu $t8, $a1, 64
  beqz $t8, _rt.out_grow_words
  li $a1, 64
_rt.out_grow_words:
  addiu $a1, $a1, 3
  srl $a1, $a1, 2
  sll $a1, $a1, 2
  move $a0, $a1
)" + std::string(sbrk_lines) + R"(  lw $a0, 0($t9)
  lw $a2, 4($t9)
  sw $v0, 0($t9)
  sw $a1, 8($t9)
  addiu $a2, $a2, 3
  srl $a2, $a2, 2
  beqz $a2, _rt.out_grown
_rt.out_grow_copy:
  lw $t8, 0($a0)
  sw $t8, 0($v0)
  addiu $a0, $a0, 4
  addiu $v0, $v0, 4
  addiu $a2, $a2, -1
  bnez $a2, _rt.out_grow_copy
_rt.out_grown:
  lw $a0, 0($sp)
  lw $a1, 4($sp)
  lw $a2, 8($sp)
  addiu $sp, $sp, 12
  lw $v0, 4($t9)
  addu $v1, $v0, $a0
  j _rt.out_fits
)";

// (address, length): appends the bytes. Changes $v0, $v1, $t8, $t9 only.
const char* const out_bytes_text = R"(_rt.out_bytes:
  beqz $a1, _rt.out_bytes_done
  addiu $sp, $sp, -8
  sw $ra, 0($sp)
  sw $a0, 4($sp)
  move $a0, $a1
  jal _rt.out_reserve
  lw $a0, 4($sp)
  lw $ra, 0($sp)
  addiu $sp, $sp, 8
  move $v1, $a0
  addu $t8, $a0, $a1
_rt.out_bytes_copy:
  lbu $t9, 0($v1)
  sb $t9, 0($v0)
  addiu $v1, $v1, 1
  addiu $v0, $v0, 1
  bne $v1, $t8, _rt.out_bytes_copy
_rt.out_bytes_done:
  jr $ra
)";

// ($a0 = count, $a1 = byte): appends count copies of the byte (none for a
// count of 0 or less). Changes $v0, $v1, $t8, $t9 only.
const char* const out_fill_text = R"(_rt.out_fill:
  blez $a0, _rt.out_fill_done
  addiu $sp, $sp, -4
  sw $ra, 0($sp)
  jal _rt.out_reserve
  lw $ra, 0($sp)
  addiu $sp, $sp, 4
  addu $v1, $v0, $a0
_rt.out_fill_loop:
  sb $a1, 0($v0)
  addiu $v0, $v0, 1
  bne $v0, $v1, _rt.out_fill_loop
_rt.out_fill_done:
  jr $ra
)";

const char* const out_flush_text = R"(_rt.out_flush:
  la $t9, _rt.out_state
  lw $a2, 4($t9)
  beqz $a2, _rt.out_flush_done
  lw $a1, 0($t9)
  li $v0, 15
  syscall
  sw $zero, 4($t9)
_rt.out_flush_done:
  jr $ra
)";

// The copy takes whole words: the buffer's capacity is a whole number of
// words, and so is the new block.
const std::string out_string_text = R"(_rt.out_string:
  la $t9, _rt.out_state
  lw $v1, 4($t9)
  move $v0, $zero
  beqz $v1, _rt.out_string_done
  addiu $t1, $v1, 3
  srl $t1, $t1, 2
  sll $a0, $t1, 2
)" + std::string(sbrk_lines) + R"(  lw $t0, 0($t9)
  move $t2, $v0
_rt.out_string_copy:
  lw $t3, 0($t0)
  sw $t3, 0($t2)
  addiu $t0, $t0, 4
  addiu $t2, $t2, 4
  addiu $t1, $t1, -1
  bnez $t1, _rt.out_string_copy
  sw $zero, 4($t9)
_rt.out_string_done:
  jr $ra
)";

// ($a0 = rune): appends its UTF-8 (U+FFFD for what is no code point).
// Changes $a0, $t0-$t2, $v0, $v1, $t8, $t9.
const char* const out_rune_text = R"(_rt.out_rune:
  addiu $sp, $sp, -4
  sw $ra, 0($sp)
  move $t0, $a0
  li $a0, 4
  jal _rt.out_reserve
  jal _rt.utf8_store
  la $t9, _rt.out_state
  lw $t8, 4($t9)
  addu $t8, $t8, $v1
  addiu $t8, $t8, -4
  sw $t8, 4($t9)
  lw $ra, 0($sp)
  addiu $sp, $sp, 4
  jr $ra
)";

// ($a0 = value, $a1 = base) -> $v0: the number of digits of the unsigned
// value in the base. Changes $v0, $t8, $t9.
const char* const digit_count_text = R"(_rt.digit_count:
  li $v0, 1
  move $t8, $a0
_rt.digit_count_loop:
  sltu $t9, $t8, $a1
  bnez $t9, _rt.digit_count_done
  divu $t8, $a1
  mflo $t8
  addiu $v0, $v0, 1
  j _rt.digit_count_loop
_rt.digit_count_done:
  jr $ra
)";

// ($a0 = value, $a1 = base, $a2 = digit table, $a3 = least digits):
// appends the unsigned value's digits, zeros in front up to the least
// number. Changes $a0, $a3, $v0, $v1, $t8, $t9.
const char* const out_number_text = R"(_rt.out_number:
  addiu $sp, $sp, -8
  sw $ra, 0($sp)
  sw $a0, 4($sp)
  jal _rt.digit_count
  sltu $t9, $a3, $v0
  beqz $t9, _rt.out_number_room
  move $a3, $v0
_rt.out_number_room:
  move $a0, $a3
  jal _rt.out_reserve
  addu $v1, $v0, $a3
  lw $a0, 4($sp)
_rt.out_number_digit:
  divu $a0, $a1
  mfhi $t9
  mflo $a0
  addu $t9, $t9, $a2
  lbu $t9, 0($t9)
  addiu $v1, $v1, -1
  sb $t9, 0($v1)
  bnez $a0, _rt.out_number_digit
  li $t9, 48
_rt.out_number_zeros:
  beq $v1, $v0, _rt.out_number_done
  addiu $v1, $v1, -1
  sb $t9, 0($v1)
  j _rt.out_number_zeros
_rt.out_number_done:
  lw $ra, 0($sp)
  addiu $sp, $sp, 8
  jr $ra
)";

// ($a0 = address, $a1 = length, $a3 = most runes, unsigned) -> ($v0 = the
// bytes of the first runes up to that many, $v1 = their number), runes
// decoded as `range` does (an invalid byte is one; ASCII without a call).
// Changes $a2, $t*.
const char* const rune_prefix_text = R"(_rt.rune_prefix:
  addiu $sp, $sp, -8
  sw $ra, 0($sp)
  move $a2, $zero
  move $t9, $zero
_rt.rune_prefix_loop:
  sltu $t0, $a2, $a1
  beqz $t0, _rt.rune_prefix_done
  sltu $t0, $t9, $a3
  beqz $t0, _rt.rune_prefix_done
  addiu $t9, $t9, 1
  addu $t0, $a0, $a2
  lbu $t0, 0($t0)
  addiu $a2, $a2, 1
  sltiu $t0, $t0, 128
  bnez $t0, _rt.rune_prefix_loop
  addiu $a2, $a2, -1
  sw $t9, 4($sp)
  jal _rt.decode_rune
  lw $t9, 4($sp)
  addu $a2, $a2, $v1
  j _rt.rune_prefix_loop
_rt.rune_prefix_done:
  move $v0, $a2
  move $v1, $t9
  lw $ra, 0($sp)
  addiu $sp, $sp, 8
  jr $ra
)";

// ($a0 = start, $a1 = spec, $a2 = size, $a3 = whether the `0` flag pads
// with zeros): pads the buffer's bytes from offset `start` to the width,
// counted in runes: on the right with `-`, else on the left with spaces, or
// zeros when the flag is given (and `-` is not). A tail of the verbs.
const char* const fmt_finish_text = R"(_rt.fmt_finish:
  andi $t0, $a2, 65535
  beqz $t0, _rt.fmt_finish_none
  addiu $sp, $sp, -20
  sw $ra, 0($sp)
  sw $t0, 4($sp)
  sw $a1, 8($sp)
  sw $a0, 12($sp)
  li $t1, 32
  beqz $a3, _rt.fmt_finish_byte
  andi $t2, $a1, 4096
  beqz $t2, _rt.fmt_finish_byte
  andi $t2, $a1, 256
  bnez $t2, _rt.fmt_finish_byte
  li $t1, 48
_rt.fmt_finish_byte:
  sw $t1, 16($sp)
  la $t9, _rt.out_state
  lw $t1, 0($t9)
  lw $a1, 4($t9)
  subu $a1, $a1, $a0
  addu $a0, $t1, $a0
  li $a3, -1
  jal _rt.rune_prefix
  lw $t0, 4($sp)
  subu $a0, $t0, $v1
  blez $a0, _rt.fmt_finish_done
  lw $a1, 16($sp)
  lw $t0, 8($sp)
  andi $t0, $t0, 256
  bnez $t0, _rt.fmt_finish_right
  jal _rt.out_reserve
  la $t9, _rt.out_state
  lw $t2, 0($t9)
  lw $t1, 12($sp)
  addu $t2, $t2, $t1
_rt.fmt_finish_move:
  beq $v0, $t2, _rt.fmt_finish_fill
  addiu $v0, $v0, -1
  lbu $t4, 0($v0)
  addu $t5, $v0, $a0
  sb $t4, 0($t5)
  j _rt.fmt_finish_move
_rt.fmt_finish_fill:
  addu $t3, $t2, $a0
_rt.fmt_finish_fill_loop:
  sb $a1, 0($t2)
  addiu $t2, $t2, 1
  bne $t2, $t3, _rt.fmt_finish_fill_loop
  j _rt.fmt_finish_done
_rt.fmt_finish_right:
  jal _rt.out_fill
_rt.fmt_finish_done:
  lw $ra, 0($sp)
  addiu $sp, $sp, 20
_rt.fmt_finish_none:
  jr $ra
)";

// ($a0 = rune) -> $v0: 1 when strconv.IsPrint holds for it, else 0: a
// binary search of the printable ranges. Changes $t0-$t9.
std::string is_print_text() {
  return std::string(R"(_rt.is_print:
  li $v0, 0
  li $t0, 65536
  sltu $t0, $a0, $t0
  la $t1, _rt.print16
  li $t2, )") + std::to_string(print_ranges16) + R"(
  li $t3, 2
  bnez $t0, _rt.is_print_search
  la $t1, _rt.print32
  li $t2, )" + std::to_string(print_ranges32) + R"(
  li $t3, 3
_rt.is_print_search:
  move $t4, $zero
_rt.is_print_loop:
  beq $t4, $t2, _rt.is_print_done
  addu $t5, $t4, $t2
  srl $t5, $t5, 1
  sllv $t6, $t5, $t3
  addu $t6, $t6, $t1
  bnez $t0, _rt.is_print_half
  lw $t7, 0($t6)
  lw $t8, 4($t6)
  j _rt.is_print_compare
_rt.is_print_half:
  lhu $t7, 0($t6)
  lhu $t8, 2($t6)
_rt.is_print_compare:
  sltu $t9, $t8, $a0
  beqz $t9, _rt.is_print_below
  addiu $t4, $t5, 1
  j _rt.is_print_loop
_rt.is_print_below:
  move $t2, $t5
  sltu $t9, $a0, $t7
  bnez $t9, _rt.is_print_loop
  li $v0, 1
_rt.is_print_done:
  jr $ra
)";
}

// %q or %#U when the program lacks fmt_quote (the word _rt.print_hook is 0
// then): a panic, not a wrong text.
const char* const print_missing_text = R"(_rt.print_missing:
  li $a0, 2
  la $a1, _rt.s_print_missing
  li $a2, 62
  li $v0, 15
  syscall
  li $a0, 2
  li $v0, 17
  syscall
)";
const char* const print_missing_data =
    "_rt.s_print_missing:\n  .ascii \"panic: %q or %#U without go_runtime::fmt_quote in the program\\n\"\n";

// ($a0 = rune, valid; $a1 = quote byte; $a2 = ASCII only): appends the rune
// as strconv's appendEscapedRune does inside that quote (ASCII from space
// to ~ is printable without the table's search). Changes $a*, $t*, $v*.
const char* const quote_rune_text = R"(_rt.quote_rune:
  addiu $sp, $sp, -16
  sw $ra, 0($sp)
  sw $a0, 4($sp)
  sw $a2, 12($sp)
  beq $a0, $a1, _rt.quote_rune_backslash
  li $t0, 92
  beq $a0, $t0, _rt.quote_rune_backslash
  addiu $t0, $a0, -32
  sltiu $t0, $t0, 95
  beqz $t0, _rt.quote_rune_table
  move $a1, $a0
  li $a0, 1
  jal _rt.out_fill
  j _rt.quote_rune_done
_rt.quote_rune_table:
  lw $t0, _rt.print_hook
  jalr $t0
  lw $a0, 4($sp)
  beqz $v0, _rt.quote_rune_escape
  lw $t0, 12($sp)
  beqz $t0, _rt.quote_rune_plain
  sltiu $t0, $a0, 128
  beqz $t0, _rt.quote_rune_escape
_rt.quote_rune_plain:
  jal _rt.out_rune
  j _rt.quote_rune_done
_rt.quote_rune_backslash:
  sw $a0, 8($sp)
  j _rt.quote_rune_letter
_rt.quote_rune_escape:
  addiu $t0, $a0, -7
  sltiu $t1, $t0, 7
  beqz $t1, _rt.quote_rune_number
  la $t1, _rt.fmt_escapes
  addu $t1, $t1, $t0
  lbu $t1, 0($t1)
  sw $t1, 8($sp)
_rt.quote_rune_letter:
  li $a0, 1
  li $a1, 92
  jal _rt.out_fill
  lw $a1, 8($sp)
  jal _rt.out_fill
  j _rt.quote_rune_done
_rt.quote_rune_number:
  li $t0, 120
  li $t1, 2
  sltiu $t2, $a0, 32
  bnez $t2, _rt.quote_rune_hex
  li $t2, 127
  beq $a0, $t2, _rt.quote_rune_hex
  li $t0, 117
  li $t1, 4
  li $t2, 65536
  sltu $t2, $a0, $t2
  bnez $t2, _rt.quote_rune_hex
  li $t0, 85
  li $t1, 8
_rt.quote_rune_hex:
  sw $t0, 8($sp)
  sw $t1, 12($sp)
  li $a0, 1
  li $a1, 92
  jal _rt.out_fill
  lw $a1, 8($sp)
  jal _rt.out_fill
  lw $a0, 4($sp)
  li $a1, 16
  la $a2, _rt.fmt_lower
  lw $a3, 12($sp)
  jal _rt.out_number
_rt.quote_rune_done:
  lw $ra, 0($sp)
  addiu $sp, $sp, 16
  jr $ra
)";

// ($a0 = address, $a1 = length) -> $v0: strconv.CanBackquote (no invalid
// UTF-8, no byte order mark, no control byte but tab, no backquote).
const char* const can_backquote_text = R"(_rt.can_backquote:
  addiu $sp, $sp, -4
  sw $ra, 0($sp)
  move $a2, $zero
_rt.can_backquote_loop:
  li $v0, 1
  beq $a2, $a1, _rt.can_backquote_done
  jal _rt.decode_rune
  addu $a2, $a2, $v1
  li $t0, 1
  beq $v1, $t0, _rt.can_backquote_byte
  li $t0, 65279
  bne $v0, $t0, _rt.can_backquote_loop
  j _rt.can_backquote_no
_rt.can_backquote_byte:
  li $t0, 65533
  beq $v0, $t0, _rt.can_backquote_no
  li $t0, 96
  beq $v0, $t0, _rt.can_backquote_no
  li $t0, 127
  beq $v0, $t0, _rt.can_backquote_no
  li $t0, 9
  beq $v0, $t0, _rt.can_backquote_loop
  sltiu $t0, $v0, 32
  beqz $t0, _rt.can_backquote_loop
_rt.can_backquote_no:
  li $v0, 0
_rt.can_backquote_done:
  lw $ra, 0($sp)
  addiu $sp, $sp, 4
  jr $ra
)";

// fmt_bool: "true" or "false", padded like a string.
const char* const fmt_bool_text = R"(_rt.fmt_bool:
  addiu $sp, $sp, -4
  sw $ra, 0($sp)
  la $t9, _rt.out_state
  lw $t7, 4($t9)
  move $t5, $a1
  move $t6, $a2
  la $t0, _rt.fmt_bools
  li $a1, 4
  bnez $a0, _rt.fmt_bool_out
  addiu $t0, $t0, 4
  li $a1, 5
_rt.fmt_bool_out:
  move $a0, $t0
  jal _rt.out_bytes
  move $a0, $t7
  move $a1, $t5
  move $a2, $t6
  li $a3, 1
  lw $ra, 0($sp)
  addiu $sp, $sp, 4
  j _rt.fmt_finish
)";

// fmt_int. The frame: 0 $ra, 4 start, 8 value, 12 spec, 16 size, 20 base,
// 24 digit table, 28 whether negative, 32 magnitude, 36 least digits.
const char* const fmt_int_text = R"(_rt.fmt_int:
  addiu $sp, $sp, -40
  sw $ra, 0($sp)
  la $t9, _rt.out_state
  lw $t0, 4($t9)
  sw $t0, 4($sp)
  sw $a0, 8($sp)
  sw $a1, 12($sp)
  sw $a2, 16($sp)
  andi $t0, $a1, 255
  li $t1, 99
  beq $t0, $t1, _rt.fmt_int_c
  li $t1, 113
  beq $t0, $t1, _rt.fmt_int_q
  li $t1, 85
  beq $t0, $t1, _rt.fmt_int_u
  la $t3, _rt.fmt_lower
  li $t2, 2
  li $t1, 98
  beq $t0, $t1, _rt.fmt_int_base
  li $t2, 8
  li $t1, 111
  beq $t0, $t1, _rt.fmt_int_base
  li $t2, 16
  li $t1, 120
  beq $t0, $t1, _rt.fmt_int_base
  li $t1, 88
  bne $t0, $t1, _rt.fmt_int_decimal
  la $t3, _rt.fmt_upper
  j _rt.fmt_int_base
_rt.fmt_int_decimal:
  li $t2, 10
_rt.fmt_int_base:
  sw $t2, 20($sp)
  sw $t3, 24($sp)
  move $t5, $a0
  move $t4, $zero
  andi $t6, $a1, 8192
  bnez $t6, _rt.fmt_int_magnitude
  bgez $a0, _rt.fmt_int_magnitude
  li $t4, 1
  subu $t5, $zero, $a0
_rt.fmt_int_magnitude:
  sw $t4, 28($sp)
  sw $t5, 32($sp)
  srl $t6, $a2, 16
  beqz $t6, _rt.fmt_int_no_precision
  addiu $t6, $t6, -1
  bnez $t6, _rt.fmt_int_least
  beqz $t5, _rt.fmt_int_end
  j _rt.fmt_int_least
_rt.fmt_int_no_precision:
  andi $t7, $a1, 4096
  beqz $t7, _rt.fmt_int_least
  andi $t7, $a1, 256
  bnez $t7, _rt.fmt_int_least
  andi $t6, $a2, 65535
  beqz $t6, _rt.fmt_int_least
  bnez $t4, _rt.fmt_int_sign_room
  andi $t7, $a1, 2560
  beqz $t7, _rt.fmt_int_least
_rt.fmt_int_sign_room:
  addiu $t6, $t6, -1
_rt.fmt_int_least:
  andi $t7, $a1, 1024
  beqz $t7, _rt.fmt_int_sign
  li $t7, 8
  bne $t2, $t7, _rt.fmt_int_sign
  beqz $t5, _rt.fmt_int_sign
  move $a0, $t5
  move $a1, $t2
  jal _rt.digit_count
  sltu $t7, $v0, $t6
  bnez $t7, _rt.fmt_int_sign
  addiu $t6, $v0, 1
_rt.fmt_int_sign:
  sw $t6, 36($sp)
  lw $t7, 12($sp)
  li $a1, 45
  bnez $t4, _rt.fmt_int_sign_out
  li $a1, 43
  andi $t8, $t7, 512
  bnez $t8, _rt.fmt_int_sign_out
  li $a1, 32
  andi $t8, $t7, 2048
  beqz $t8, _rt.fmt_int_prefix
_rt.fmt_int_sign_out:
  li $a0, 1
  jal _rt.out_fill
_rt.fmt_int_prefix:
  lw $t7, 12($sp)
  andi $t7, $t7, 1024
  beqz $t7, _rt.fmt_int_digits
  lw $t2, 20($sp)
  li $t7, 2
  li $a1, 98
  beq $t2, $t7, _rt.fmt_int_prefix_out
  li $t7, 16
  bne $t2, $t7, _rt.fmt_int_digits
  lw $t3, 24($sp)
  lbu $a1, 16($t3)
_rt.fmt_int_prefix_out:
  move $t7, $a1
  li $a0, 1
  li $a1, 48
  jal _rt.out_fill
  move $a1, $t7
  jal _rt.out_fill
_rt.fmt_int_digits:
  lw $a0, 32($sp)
  lw $a1, 20($sp)
  lw $a2, 24($sp)
  lw $a3, 36($sp)
  jal _rt.out_number
_rt.fmt_int_end:
  li $a3, 0
_rt.fmt_int_finish:
  lw $a0, 4($sp)
  lw $a1, 12($sp)
  lw $a2, 16($sp)
  lw $ra, 0($sp)
  addiu $sp, $sp, 40
  j _rt.fmt_finish
_rt.fmt_int_c:
  jal _rt.out_rune
  li $a3, 1
  j _rt.fmt_int_finish
_rt.fmt_int_q:
  lw $t0, _rt.print_hook
  beqz $t0, _rt.print_missing
  li $t0, 1114112
  sltu $t0, $a0, $t0
  beqz $t0, _rt.fmt_int_q_bad
  srl $t0, $a0, 11
  li $t1, 27
  bne $t0, $t1, _rt.fmt_int_q_rune
_rt.fmt_int_q_bad:
  li $a0, 65533
_rt.fmt_int_q_rune:
  sw $a0, 8($sp)
  li $a0, 1
  li $a1, 39
  jal _rt.out_fill
  lw $a0, 8($sp)
  li $a1, 39
  lw $a2, 12($sp)
  andi $a2, $a2, 512
  jal _rt.quote_rune
  li $a0, 1
  li $a1, 39
  jal _rt.out_fill
  li $a3, 1
  j _rt.fmt_int_finish
_rt.fmt_int_u:
  li $t6, 4
  srl $t0, $a2, 16
  addiu $t0, $t0, -1
  slt $t1, $t6, $t0
  beqz $t1, _rt.fmt_int_u_least
  move $t6, $t0
_rt.fmt_int_u_least:
  sw $t6, 36($sp)
  li $a0, 1
  li $a1, 85
  jal _rt.out_fill
  li $a1, 43
  jal _rt.out_fill
  lw $a0, 8($sp)
  lw $a3, 36($sp)
  lw $t0, 12($sp)
  andi $t0, $t0, 8192
  bnez $t0, _rt.fmt_int_u_digits
  bgez $a0, _rt.fmt_int_u_digits
  addiu $a0, $a3, -16
  li $a1, 48
  jal _rt.out_fill
  li $a0, 8
  li $a1, 70
  jal _rt.out_fill
  lw $a0, 8($sp)
  li $a3, 8
_rt.fmt_int_u_digits:
  li $a1, 16
  la $a2, _rt.fmt_upper
  jal _rt.out_number
  lw $t0, 12($sp)
  andi $t0, $t0, 1024
  beqz $t0, _rt.fmt_int_end
  lw $t0, _rt.print_hook
  beqz $t0, _rt.print_missing
  lw $a0, 8($sp)
  li $t0, 1114112
  sltu $t0, $a0, $t0
  beqz $t0, _rt.fmt_int_end
  lw $t0, _rt.print_hook
  jalr $t0
  beqz $v0, _rt.fmt_int_end
  li $a0, 1
  li $a1, 32
  jal _rt.out_fill
  li $a1, 39
  jal _rt.out_fill
  lw $a0, 8($sp)
  jal _rt.out_rune
  li $a0, 1
  li $a1, 39
  jal _rt.out_fill
  j _rt.fmt_int_end
)";

// fmt_string. The frame: 0 $ra, 4 start, 8 address, 12 length, 16 spec,
// 20 size, 24 index, 28 digit table.
const char* const fmt_string_text = R"(_rt.fmt_string:
  addiu $sp, $sp, -32
  sw $ra, 0($sp)
  la $t9, _rt.out_state
  lw $t0, 4($t9)
  sw $t0, 4($sp)
  sw $a0, 8($sp)
  sw $a1, 12($sp)
  sw $a2, 16($sp)
  sw $a3, 20($sp)
  andi $t0, $a2, 255
  srl $t1, $a3, 16
  li $t2, 120
  la $t3, _rt.fmt_lower
  beq $t0, $t2, _rt.fmt_string_hex
  li $t2, 88
  la $t3, _rt.fmt_upper
  beq $t0, $t2, _rt.fmt_string_hex
  beqz $t1, _rt.fmt_string_whole
  addiu $a3, $t1, -1
  jal _rt.rune_prefix
  sw $v0, 12($sp)
_rt.fmt_string_whole:
  lw $a0, 8($sp)
  lw $a1, 12($sp)
  lw $t0, 16($sp)
  andi $t0, $t0, 255
  li $t1, 113
  beq $t0, $t1, _rt.fmt_string_q
  jal _rt.out_bytes
_rt.fmt_string_end:
  lw $a0, 4($sp)
  lw $a1, 16($sp)
  lw $a2, 20($sp)
  li $a3, 1
  lw $ra, 0($sp)
  addiu $sp, $sp, 32
  j _rt.fmt_finish
_rt.fmt_string_q:
  lw $t0, _rt.print_hook
  beqz $t0, _rt.print_missing
  lw $t0, 16($sp)
  andi $t0, $t0, 1024
  beqz $t0, _rt.fmt_string_quote
  jal _rt.can_backquote
  beqz $v0, _rt.fmt_string_quote
  li $a0, 1
  li $a1, 96
  jal _rt.out_fill
  lw $a0, 8($sp)
  lw $a1, 12($sp)
  jal _rt.out_bytes
  li $a0, 1
  li $a1, 96
  jal _rt.out_fill
  j _rt.fmt_string_end
_rt.fmt_string_quote:
  li $a0, 1
  li $a1, 34
  jal _rt.out_fill
  sw $zero, 24($sp)
_rt.fmt_string_quote_loop:
  lw $a0, 8($sp)
  lw $a1, 12($sp)
  lw $a2, 24($sp)
  beq $a2, $a1, _rt.fmt_string_quote_done
  jal _rt.decode_rune
  addu $t0, $a2, $v1
  sw $t0, 24($sp)
  li $t0, 1
  bne $v1, $t0, _rt.fmt_string_quote_rune
  li $t0, 65533
  bne $v0, $t0, _rt.fmt_string_quote_rune
  addu $t0, $a0, $a2
  lbu $t0, 0($t0)
  sw $t0, 28($sp)
  li $a0, 1
  li $a1, 92
  jal _rt.out_fill
  li $a1, 120
  jal _rt.out_fill
  lw $a0, 28($sp)
  li $a1, 16
  la $a2, _rt.fmt_lower
  li $a3, 2
  jal _rt.out_number
  j _rt.fmt_string_quote_loop
_rt.fmt_string_quote_rune:
  move $a0, $v0
  li $a1, 34
  lw $a2, 16($sp)
  andi $a2, $a2, 512
  jal _rt.quote_rune
  j _rt.fmt_string_quote_loop
_rt.fmt_string_quote_done:
  li $a0, 1
  li $a1, 34
  jal _rt.out_fill
  j _rt.fmt_string_end
_rt.fmt_string_hex:
  sw $t3, 28($sp)
  beqz $t1, _rt.fmt_string_hex_length
  addiu $t1, $t1, -1
  sltu $t2, $t1, $a1
  beqz $t2, _rt.fmt_string_hex_length
  sw $t1, 12($sp)
_rt.fmt_string_hex_length:
  sw $zero, 24($sp)
_rt.fmt_string_hex_loop:
  lw $t0, 24($sp)
  lw $t1, 12($sp)
  beq $t0, $t1, _rt.fmt_string_end
  lw $t1, 16($sp)
  beqz $t0, _rt.fmt_string_hex_first
  andi $t2, $t1, 2048
  beqz $t2, _rt.fmt_string_hex_byte
  li $a0, 1
  li $a1, 32
  jal _rt.out_fill
_rt.fmt_string_hex_first:
  andi $t2, $t1, 1024
  beqz $t2, _rt.fmt_string_hex_byte
  li $a0, 1
  li $a1, 48
  jal _rt.out_fill
  lw $t3, 28($sp)
  lbu $a1, 16($t3)
  jal _rt.out_fill
_rt.fmt_string_hex_byte:
  lw $t0, 24($sp)
  lw $t1, 8($sp)
  addu $t1, $t1, $t0
  lbu $a0, 0($t1)
  addiu $t0, $t0, 1
  sw $t0, 24($sp)
  li $a1, 16
  lw $a2, 28($sp)
  li $a3, 2
  jal _rt.out_number
  j _rt.fmt_string_hex_loop
)";

}  // namespace

void add_format_routines(std::map<std::string_view, routine>& t) {
  static const std::string is_print = is_print_text();
  t["_rt.out_state"] = {"", {}, out_state_data};
  t["_rt.fmt_data"] = {"", {}, fmt_data};
  t["_rt.print_ranges"] = {"", {}, print_ranges};
  t["_rt.out_reserve"] = {out_reserve_text.c_str(), {"_rt.out_state", heap_start}};
  t[out_bytes] = {out_bytes_text, {"_rt.out_reserve"}};
  t["_rt.out_fill"] = {out_fill_text, {"_rt.out_reserve"}};
  t[out_flush] = {out_flush_text, {"_rt.out_state"}};
  t[out_string] = {out_string_text.c_str(), {"_rt.out_state", heap_start}};
  t["_rt.out_rune"] = {out_rune_text, {"_rt.out_reserve", "_rt.utf8_store"}};
  t["_rt.digit_count"] = {digit_count_text, {}};
  t["_rt.out_number"] = {out_number_text, {"_rt.digit_count", "_rt.out_reserve"}};
  t["_rt.rune_prefix"] = {rune_prefix_text, {decode_rune}};
  t["_rt.fmt_finish"] = {fmt_finish_text, {"_rt.rune_prefix", "_rt.out_reserve", "_rt.out_fill"}};
  t["_rt.is_print"] = {is_print.c_str(), {"_rt.print_ranges"}};
  // The word _rt.print_hook holds the address of _rt.is_print when the
  // program has fmt_quote, else 0 (text() makes it).
  t["_rt.print_hook"] = {"", {"_rt.print_missing"}};
  t[fmt_quote] = {"", {"_rt.is_print"}};
  t["_rt.print_missing"] = {print_missing_text, {}, print_missing_data};
  t["_rt.quote_rune"] = {quote_rune_text, {"_rt.print_hook", "_rt.out_rune", "_rt.out_fill", "_rt.out_number", "_rt.fmt_data"}};
  t["_rt.can_backquote"] = {can_backquote_text, {decode_rune}};
  t[fmt_bool] = {fmt_bool_text, {"_rt.out_bytes", "_rt.fmt_finish", "_rt.fmt_data"}};
  t[fmt_int] = {fmt_int_text,
                {"_rt.out_fill", "_rt.out_number", "_rt.digit_count", "_rt.out_rune", "_rt.quote_rune", "_rt.print_hook",
                 "_rt.fmt_finish", "_rt.fmt_data"}};
  t[fmt_string] = {fmt_string_text,
                   {"_rt.out_bytes", "_rt.out_fill", "_rt.out_number", "_rt.rune_prefix", "_rt.decode_rune",
                    "_rt.can_backquote", "_rt.quote_rune", "_rt.print_hook", "_rt.fmt_finish", "_rt.fmt_data"}};
}

}  // namespace Optimizer::go_runtime
