// The run-time routines of Go mode's maps (see go_runtime.hpp): a hash table
// whose entries stay in the order they were added.
//
// A map value is the address of its header (0 for a nil map):
//
//    0  the number of live entries (len)
//    4  the entries' block         8  the bytes of it written (live or deleted entries)
//   12  the bytes it holds (room for a power of two of entries, at least 8)
//   16  the index's block         20  the index's slots - 1 (twice the entries)
//   24  the key's words           28  an entry's bytes
//   32  the key's description     36  the value's words
//   40  1 for a key of one word that is not a string (the routines' fast path)
//   44  32 - log2(slots): the slot of a hash is its top bits
//
// An entry is its tagged hash (the bottom bit set; 0 once deleted), the
// key's words, the value's words. The index is open addressing with linear
// probing: a slot holds 4 more than its entry's offset in the block (the
// offset of the entry's key), or 0 when empty; a deletion shifts the slots
// after it back, so that no slot is ever a tombstone. Entries never move
// within their block: when it is full, a block twice as large gets a copy
// of them all (the deleted ones too, at the same offsets) and an index twice
// as large is made; `range` walks the entries by offset, so it survives
// growth, skips what is deleted before it gets there and stops where the
// entries ended when it began (what is added meanwhile is not produced). Memory is never freed, deleted entries' room included.
//
// A key's description is one byte for each of its words: 'i' a signed
// integer, 'u' an unsigned one (a bool, a pointer), 's' then 'l' the address
// and length of a string. Hashing and equality read a string by its bytes,
// every other word as it is; fmt's order compares the words in turn (a
// structure's fields in order, strings bytewise). An array key is its
// elements' descriptions one after the other.
//
// A one-word key's hash is the word itself; a longer key's is FNV-1a over
// its words, a string's length and bytes in place of its two words. Either
// is then spread by Fibonacci hashing (h ^ h >> 16, times 2^32 / phi).
#include <string>

#include "go_runtime_table.hpp"

namespace Optimizer::go_runtime {

namespace {

// $ra and $s0-$s7 kept on the stack by the routines that call others.
const char* const save_regs =
    "  addiu $sp, $sp, -36\n  sw $ra, 0($sp)\n  sw $s0, 4($sp)\n  sw $s1, 8($sp)\n  sw $s2, 12($sp)\n"
    "  sw $s3, 16($sp)\n  sw $s4, 20($sp)\n  sw $s5, 24($sp)\n  sw $s6, 28($sp)\n  sw $s7, 32($sp)\n";
const char* const restore_regs =
    "  lw $ra, 0($sp)\n  lw $s0, 4($sp)\n  lw $s1, 8($sp)\n  lw $s2, 12($sp)\n  lw $s3, 16($sp)\n"
    "  lw $s4, 20($sp)\n  lw $s5, 24($sp)\n  lw $s6, 28($sp)\n  lw $s7, 32($sp)\n  addiu $sp, $sp, 36\n";

// (description, key words, value words, hint) -> a new empty map with room
// for the hint's entries (at most 2^20 before it grows).
const char* const make_text = R"(_rt.map_make:
  li $t0, 8
  li $t6, 28
_rt.mm_cap:
  slt $t1, $t0, $a3
  beqz $t1, _rt.mm_have
  li $t1, 1048576
  slt $t1, $t0, $t1
  beqz $t1, _rt.mm_have
  sll $t0, $t0, 1
  addiu $t6, $t6, -1
  j _rt.mm_cap
_rt.mm_have:
  move $t3, $a0
  li $a0, 48
  li $v0, 9
  syscall
  move $t4, $v0
  sw $t3, 32($t4)
  sw $a1, 24($t4)
  sw $a2, 36($t4)
  sw $t6, 44($t4)
  li $t7, 1
  bne $a1, $t7, _rt.mm_slow
  lbu $t7, 0($t3)
  xori $t7, $t7, 115
  sltu $t7, $zero, $t7
  sw $t7, 40($t4)
_rt.mm_slow:
  addu $t5, $a1, $a2
  addiu $t5, $t5, 1
  sll $t5, $t5, 2
  sw $t5, 28($t4)
  mul $a0, $t0, $t5
  sw $a0, 12($t4)
  li $v0, 9
  syscall
  sw $v0, 4($t4)
  sll $a0, $t0, 3
  li $v0, 9
  syscall
  sw $v0, 16($t4)
  sll $t1, $t0, 1
  addiu $t1, $t1, -1
  sw $t1, 20($t4)
  move $v0, $t4
  jr $ra
)";

// (key, description, words) -> the key's tagged hash: a one-word key (not
// a string) is its own hash, a longer key FNV-1a over its words (a string's
// length and bytes); then Fibonacci hashing, the slot in the top bits, the
// bottom bit set (a live entry's mark). Changes $t0-$t4.
const char* const hash_text = R"(_rt.map_hash:
  li $t0, 1
  bne $a2, $t0, _rt.mh_fnv
  lbu $t0, 0($a1)
  li $t2, 115
  beq $t0, $t2, _rt.mh_fnv
  lw $v0, 0($a0)
  j _rt.mh_end
_rt.mh_fnv:
  li $v0, 0x811c9dc5
  li $t4, 0x01000193
_rt.mh_word:
  blez $a2, _rt.mh_end
  lbu $t0, 0($a1)
  lw $t1, 0($a0)
  li $t2, 115
  beq $t0, $t2, _rt.mh_string
  xor $v0, $v0, $t1
  mul $v0, $v0, $t4
  addiu $a0, $a0, 4
  addiu $a1, $a1, 1
  addiu $a2, $a2, -1
  j _rt.mh_word
_rt.mh_string:
  lw $t2, 4($a0)
  xor $v0, $v0, $t2
  mul $v0, $v0, $t4
  addu $t3, $t1, $t2
_rt.mh_byte:
  beq $t1, $t3, _rt.mh_next
  lbu $t0, 0($t1)
  xor $v0, $v0, $t0
  mul $v0, $v0, $t4
  addiu $t1, $t1, 1
  j _rt.mh_byte
_rt.mh_next:
  addiu $a0, $a0, 8
  addiu $a1, $a1, 2
  addiu $a2, $a2, -2
  j _rt.mh_word
_rt.mh_end:
  srl $t0, $v0, 16
  xor $v0, $v0, $t0
  li $t1, 0x9e3779b1
  mul $v0, $v0, $t1
  ori $v0, $v0, 1
  jr $ra
)";

// (key a, key b, description, words) -> 1 when equal, else 0. Changes $t0-$t5.
const char* const equal_text = R"(_rt.map_equal:
  blez $a3, _rt.me_yes
  lbu $t0, 0($a2)
  lw $t1, 0($a0)
  lw $t2, 0($a1)
  li $t3, 115
  beq $t0, $t3, _rt.me_string
  bne $t1, $t2, _rt.me_no
  addiu $a0, $a0, 4
  addiu $a1, $a1, 4
  addiu $a2, $a2, 1
  addiu $a3, $a3, -1
  j _rt.map_equal
_rt.me_string:
  lw $t3, 4($a0)
  lw $t4, 4($a1)
  bne $t3, $t4, _rt.me_no
  beq $t1, $t2, _rt.me_next
  addu $t3, $t1, $t3
_rt.me_byte:
  beq $t1, $t3, _rt.me_next
  lbu $t4, 0($t1)
  lbu $t5, 0($t2)
  bne $t4, $t5, _rt.me_no
  addiu $t1, $t1, 1
  addiu $t2, $t2, 1
  j _rt.me_byte
_rt.me_next:
  addiu $a0, $a0, 8
  addiu $a1, $a1, 8
  addiu $a2, $a2, 2
  addiu $a3, $a3, -2
  j _rt.map_equal
_rt.me_yes:
  li $v0, 1
  jr $ra
_rt.me_no:
  move $v0, $zero
  jr $ra
)";

// The slot of a key: $s0 the header, $s1 the key -> $s2 its tagged hash,
// $s3 the address of its slot (or of the empty slot where it would go), $s4
// its entry (0 when absent), $s5 the slot's number, $s6 the mask. Changes $s7.
const char* const probe_text = R"(_rt.map_probe:
  move $s7, $ra
  move $a0, $s1
  lw $a1, 32($s0)
  lw $a2, 24($s0)
  jal _rt.map_hash
  move $s2, $v0
  lw $s6, 20($s0)
  lw $t0, 44($s0)
  srlv $s5, $v0, $t0
_rt.mp_loop:
  lw $t0, 16($s0)
  sll $t1, $s5, 2
  addu $s3, $t0, $t1
  lw $t2, 0($s3)
  beqz $t2, _rt.mp_absent
  lw $t3, 4($s0)
  addu $s4, $t3, $t2
  addiu $s4, $s4, -4
  lw $t4, 0($s4)
  bne $t4, $s2, _rt.mp_next
  addiu $a0, $s4, 4
  move $a1, $s1
  lw $a2, 32($s0)
  lw $a3, 24($s0)
  jal _rt.map_equal
  bnez $v0, _rt.mp_found
_rt.mp_next:
  addiu $s5, $s5, 1
  and $s5, $s5, $s6
  j _rt.mp_loop
_rt.mp_absent:
  move $s4, $zero
_rt.mp_found:
  jr $s7
)";

// $s0 the header: a block of entries twice as large, the entries copied,
// an index twice as large made again. Changes $s3, $s5.
const char* const grow_text = R"(_rt.map_grow:
  lw $t0, 12($s0)
  sll $s5, $t0, 1
  move $a0, $s5
  li $v0, 9
  syscall
  move $s3, $v0
  lw $t3, 4($s0)
  lw $t2, 8($s0)
  addu $t2, $t3, $t2
  move $t4, $s3
  beq $t3, $t2, _rt.mg_copied
_rt.mg_copy:
  lw $t5, 0($t3)
  addiu $t3, $t3, 4
  sw $t5, 0($t4)
  addiu $t4, $t4, 4
  bne $t3, $t2, _rt.mg_copy
_rt.mg_copied:
  sw $s3, 4($s0)
  sw $s5, 12($s0)
  lw $t6, 20($s0)
  sll $t6, $t6, 1
  addiu $t6, $t6, 1
  sw $t6, 20($s0)
  lw $t9, 44($s0)
  addiu $t9, $t9, -1
  sw $t9, 44($s0)
  addiu $a0, $t6, 1
  sll $a0, $a0, 2
  li $v0, 9
  syscall
  sw $v0, 16($s0)
  lw $t1, 28($s0)
  lw $t8, 8($s0)
  addu $t8, $s3, $t8
  move $t4, $s3
_rt.mg_entry:
  beq $t4, $t8, _rt.mg_done
  lw $t0, 0($t4)
  beqz $t0, _rt.mg_skip
  srlv $t2, $t0, $t9
_rt.mg_probe:
  sll $t3, $t2, 2
  addu $t3, $v0, $t3
  lw $t5, 0($t3)
  beqz $t5, _rt.mg_put
  addiu $t2, $t2, 1
  and $t2, $t2, $t6
  j _rt.mg_probe
_rt.mg_put:
  subu $t5, $t4, $s3
  addiu $t5, $t5, 4
  sw $t5, 0($t3)
_rt.mg_skip:
  addu $t4, $t4, $t1
  j _rt.mg_entry
_rt.mg_done:
  jr $ra
)";

// A one-word key's slot, after the fast paths' first instructions: $a0
// the header, $a1 the key -> $t1 the key, $t2 its tagged hash, $t4 the
// slot's number, $t5 the index, $t6 the mask, $t7 the entries.
const char* const fast_hash =
    "  lw $t1, 0($a1)\n  srl $t2, $t1, 16\n  xor $t2, $t2, $t1\n  li $t3, 0x9e3779b1\n  mul $t2, $t2, $t3\n"
    "  ori $t2, $t2, 1\n  lw $t3, 44($a0)\n  srlv $t4, $t2, $t3\n  lw $t5, 16($a0)\n  lw $t6, 20($a0)\n"
    "  lw $t7, 4($a0)\n";

// (map, key) -> (the value's address, 1), or (the zero value's address, 0)
// when the key is absent or the map nil. A one-word key is looked for here;
// others by map_probe.
const std::string& find_text() {
  static const std::string s = std::string(R"(_rt.map_find:
  beqz $a0, _rt.mf_nil
  lw $t0, 40($a0)
  beqz $t0, _rt.mf_slow
)") + fast_hash + R"(_rt.mf_loop:
  sll $t8, $t4, 2
  addu $t8, $t5, $t8
  lw $t9, 0($t8)
  beqz $t9, _rt.mf_nil
  addu $t9, $t7, $t9
  lw $v0, 0($t9)
  bne $v0, $t1, _rt.mf_next
  addiu $v0, $t9, 4
  li $v1, 1
  jr $ra
_rt.mf_next:
  addiu $t4, $t4, 1
  and $t4, $t4, $t6
  j _rt.mf_loop
_rt.mf_slow:
)" + save_regs + R"(  move $s0, $a0
  move $s1, $a1
  jal _rt.map_probe
  beqz $s4, _rt.mf_absent
  lw $t0, 24($s0)
  sll $t0, $t0, 2
  addu $v0, $s4, $t0
  addiu $v0, $v0, 4
  li $v1, 1
)" + restore_regs + "  jr $ra\n_rt.mf_absent:\n" +
                                 restore_regs + "_rt.mf_nil:\n  la $v0, _go.map_zero\n  move $v1, $zero\n  jr $ra\n";
  return s;
}

// (map, key) -> the address of the key's value, the entry added (its value
// zero) when absent; a nil map panics (the panic's text follows, from
// add_map_routines). A one-word key found or added
// without growth here; the rest by map_probe.
const std::string& assign_text() {
  static const std::string s = std::string(R"(_rt.map_assign:
  beqz $a0, _rt.ma_nil
  lw $t0, 40($a0)
  beqz $t0, _rt.ma_slow
)") + fast_hash + R"(_rt.ma_loop:
  sll $t8, $t4, 2
  addu $t8, $t5, $t8
  lw $t9, 0($t8)
  beqz $t9, _rt.ma_add
  addu $t9, $t7, $t9
  lw $v0, 0($t9)
  bne $v0, $t1, _rt.ma_next
  addiu $v0, $t9, 4
  jr $ra
_rt.ma_next:
  addiu $t4, $t4, 1
  and $t4, $t4, $t6
  j _rt.ma_loop
_rt.ma_add:
  lw $t0, 8($a0)
  lw $t3, 12($a0)
  beq $t0, $t3, _rt.ma_slow
  addu $v0, $t7, $t0
  sw $t2, 0($v0)
  sw $t1, 4($v0)
  addiu $t3, $t0, 4
  sw $t3, 0($t8)
  lw $t3, 28($a0)
  addu $t0, $t0, $t3
  sw $t0, 8($a0)
  lw $t3, 0($a0)
  addiu $t3, $t3, 1
  sw $t3, 0($a0)
  addiu $v0, $v0, 8
  jr $ra
_rt.ma_slow:
)" + save_regs + R"(  move $s0, $a0
  move $s1, $a1
_rt.ma_again:
  jal _rt.map_probe
  bnez $s4, _rt.ma_have
  lw $t0, 8($s0)
  lw $t1, 12($s0)
  bne $t0, $t1, _rt.ma_insert
  jal _rt.map_grow
  j _rt.ma_again
_rt.ma_insert:
  lw $t3, 4($s0)
  addu $s4, $t3, $t0
  sw $s2, 0($s4)
  addiu $t2, $t0, 4
  sw $t2, 0($s3)
  lw $t1, 28($s0)
  addu $t0, $t0, $t1
  sw $t0, 8($s0)
  lw $t0, 0($s0)
  addiu $t0, $t0, 1
  sw $t0, 0($s0)
  lw $t0, 24($s0)
  move $t1, $s1
  addiu $t2, $s4, 4
_rt.ma_copy:
  blez $t0, _rt.ma_have
  lw $t3, 0($t1)
  sw $t3, 0($t2)
  addiu $t1, $t1, 4
  addiu $t2, $t2, 4
  addiu $t0, $t0, -1
  j _rt.ma_copy
_rt.ma_have:
  lw $t0, 24($s0)
  sll $t0, $t0, 2
  addu $v0, $s4, $t0
  addiu $v0, $v0, 4
)" + restore_regs + R"(  jr $ra
_rt.ma_nil:
)";
  return s;
}

// (map, key): the key's entry deleted, if any (a nil map has none); the
// slots after its own shifted back where their keys allow.
const std::string& delete_text() {
  static const std::string s = std::string("_rt.map_delete:\n  beqz $a0, _rt.md_nil\n") + save_regs + R"(  move $s0, $a0
  move $s1, $a1
  jal _rt.map_probe
  beqz $s4, _rt.md_done
  sw $zero, 0($s4)
  lw $t0, 0($s0)
  addiu $t0, $t0, -1
  sw $t0, 0($s0)
  lw $t9, 16($s0)
  lw $t1, 4($s0)
  lw $t2, 44($s0)
  move $t3, $s5
_rt.md_shift:
  addiu $t3, $t3, 1
  and $t3, $t3, $s6
  sll $t4, $t3, 2
  addu $t4, $t9, $t4
  lw $t5, 0($t4)
  beqz $t5, _rt.md_clear
  addu $t6, $t1, $t5
  lw $t6, -4($t6)
  srlv $t6, $t6, $t2
  subu $t7, $t3, $t6
  and $t7, $t7, $s6
  subu $t8, $t3, $s5
  and $t8, $t8, $s6
  sltu $t0, $t7, $t8
  bnez $t0, _rt.md_shift
  sll $t0, $s5, 2
  addu $t0, $t9, $t0
  sw $t5, 0($t0)
  move $s5, $t3
  j _rt.md_shift
_rt.md_clear:
  sll $t0, $s5, 2
  addu $t0, $t9, $t0
  sw $zero, 0($t0)
_rt.md_done:
)" + restore_regs + "_rt.md_nil:\n  jr $ra\n";
  return s;
}

// (map, i, end) -> (the next i, the address of the first live entry
// between bytes i and end of the entries, or 0 when there is none). `end`
// is where the entries ended when the loop began: those added since are
// not produced (Go may or may not produce them).
const char* const next_text = R"(_rt.map_next:
  move $v0, $a1
  move $v1, $zero
  beqz $a0, _rt.mn_end
  lw $t1, 28($a0)
  lw $t2, 4($a0)
_rt.mn_loop:
  slt $t3, $v0, $a2
  beqz $t3, _rt.mn_end
  addu $t4, $t2, $v0
  addu $v0, $v0, $t1
  lw $t5, 0($t4)
  beqz $t5, _rt.mn_loop
  move $v1, $t4
_rt.mn_end:
  jr $ra
)";

// (key a, key b, description, words) -> 1 when a comes before b in fmt's
// order, else 0. Changes $t0-$t4 only (the sort keeps its state in $t5-$t7).
const char* const less_text = R"(_rt.map_less:
  blez $a3, _rt.ml_no
  lbu $t0, 0($a2)
  lw $t1, 0($a0)
  lw $t2, 0($a1)
  li $t3, 115
  beq $t0, $t3, _rt.ml_string
  beq $t1, $t2, _rt.ml_next
  li $t3, 117
  beq $t0, $t3, _rt.ml_unsigned
  slt $v0, $t1, $t2
  jr $ra
_rt.ml_unsigned:
  sltu $v0, $t1, $t2
  jr $ra
_rt.ml_next:
  addiu $a0, $a0, 4
  addiu $a1, $a1, 4
  addiu $a2, $a2, 1
  addiu $a3, $a3, -1
  j _rt.map_less
_rt.ml_string:
  lw $t3, 4($a0)
  lw $t4, 4($a1)
_rt.ml_byte:
  beqz $t3, _rt.ml_a_ends
  beqz $t4, _rt.ml_no
  lbu $t0, 0($t1)
  lbu $v0, 0($t2)
  bne $t0, $v0, _rt.ml_differ
  addiu $t1, $t1, 1
  addiu $t2, $t2, 1
  addiu $t3, $t3, -1
  addiu $t4, $t4, -1
  j _rt.ml_byte
_rt.ml_differ:
  sltu $v0, $t0, $v0
  jr $ra
_rt.ml_a_ends:
  bnez $t4, _rt.ml_yes
  addiu $a0, $a0, 8
  addiu $a1, $a1, 8
  addiu $a2, $a2, 2
  addiu $a3, $a3, -2
  j _rt.map_less
_rt.ml_yes:
  li $v0, 1
  jr $ra
_rt.ml_no:
  move $v0, $zero
  jr $ra
)";

// (map) -> (a new block of the addresses of the live entries in fmt's order
// of their keys, their number): a bottom-up merge sort.
const std::string& sorted_text() {
  static const std::string s = std::string(R"(_rt.map_sorted:
  move $v0, $zero
  move $v1, $zero
  bnez $a0, _rt.ms_start
  jr $ra
_rt.ms_start:
)") + save_regs + R"(  move $s0, $a0
  lw $s1, 0($s0)
  sll $a0, $s1, 2
  addiu $a0, $a0, 4
  li $v0, 9
  syscall
  move $s2, $v0
  lw $t0, 8($s0)
  lw $t1, 28($s0)
  lw $t2, 4($s0)
  addu $t0, $t2, $t0
  move $t3, $s2
_rt.ms_fill:
  beq $t2, $t0, _rt.ms_filled
  lw $t4, 0($t2)
  beqz $t4, _rt.ms_dead
  sw $t2, 0($t3)
  addiu $t3, $t3, 4
_rt.ms_dead:
  addu $t2, $t2, $t1
  j _rt.ms_fill
_rt.ms_filled:
  sll $a0, $s1, 2
  addiu $a0, $a0, 4
  li $v0, 9
  syscall
  move $s3, $v0
  li $s4, 1
_rt.ms_outer:
  slt $t0, $s4, $s1
  beqz $t0, _rt.ms_done
  move $s5, $zero
_rt.ms_inner:
  slt $t0, $s5, $s1
  beqz $t0, _rt.ms_pass
  sll $t0, $s5, 2
  addu $s6, $s2, $t0
  addu $t7, $s3, $t0
  addu $t1, $s5, $s4
  slt $t2, $t1, $s1
  bnez $t2, _rt.ms_mid
  move $t1, $s1
_rt.ms_mid:
  sll $t0, $t1, 2
  addu $t5, $s2, $t0
  move $s7, $t5
  addu $t1, $t1, $s4
  slt $t2, $t1, $s1
  bnez $t2, _rt.ms_right
  move $t1, $s1
_rt.ms_right:
  sll $t0, $t1, 2
  addu $t6, $s2, $t0
  sll $t0, $s4, 1
  addu $s5, $s5, $t0
_rt.ms_merge:
  beq $s6, $t5, _rt.ms_copy_b
  beq $s7, $t6, _rt.ms_copy_a
  lw $a0, 0($s7)
  lw $a1, 0($s6)
  addiu $a0, $a0, 4
  addiu $a1, $a1, 4
  lw $a2, 32($s0)
  lw $a3, 24($s0)
  jal _rt.map_less
  bnez $v0, _rt.ms_take_b
  lw $t0, 0($s6)
  sw $t0, 0($t7)
  addiu $s6, $s6, 4
  addiu $t7, $t7, 4
  j _rt.ms_merge
_rt.ms_take_b:
  lw $t0, 0($s7)
  sw $t0, 0($t7)
  addiu $s7, $s7, 4
  addiu $t7, $t7, 4
  j _rt.ms_merge
_rt.ms_copy_a:
  beq $s6, $t5, _rt.ms_inner
  lw $t0, 0($s6)
  sw $t0, 0($t7)
  addiu $s6, $s6, 4
  addiu $t7, $t7, 4
  j _rt.ms_copy_a
_rt.ms_copy_b:
  beq $s7, $t6, _rt.ms_inner
  lw $t0, 0($s7)
  sw $t0, 0($t7)
  addiu $s7, $s7, 4
  addiu $t7, $t7, 4
  j _rt.ms_copy_b
_rt.ms_pass:
  move $t0, $s2
  move $s2, $s3
  move $s3, $t0
  sll $s4, $s4, 1
  j _rt.ms_outer
_rt.ms_done:
  move $v0, $s2
  move $v1, $s1
)" + restore_regs + "  jr $ra\n";
  return s;
}

// The text with each sbrk made a checked one (go_runtime.hpp's heap).
std::string checked(const std::string& text) {
  const std::string sbrk = "  li $v0, 9\n  syscall\n";
  std::string out = text;
  // past each replacement, which ends with the same two lines
  const size_t checked_size = std::string(sbrk_lines).size();
  for (size_t at = out.find(sbrk); at != std::string::npos; at = out.find(sbrk, at + checked_size))
    out.replace(at, sbrk.size(), sbrk_lines);
  return out;
}

}  // namespace

void add_map_routines(std::map<std::string_view, routine>& t) {
  static const std::string make = checked(make_text), grow = checked(grow_text), sorted = checked(sorted_text());
  static const std::string nil_map = assign_text() + error_text("_rt.s_nilmap", 37) + exit_2;
  t[map_make] = {make.c_str(), {heap_start}};
  t["_rt.map_hash"] = {hash_text, {}};
  t["_rt.map_equal"] = {equal_text, {}};
  t["_rt.map_probe"] = {probe_text, {"_rt.map_hash", "_rt.map_equal"}};
  t["_rt.map_grow"] = {grow.c_str(), {heap_start}};
  t[map_find] = {find_text().c_str(), {"_rt.map_probe"}};
  t[map_assign] = {nil_map.c_str(), {"_rt.map_probe", "_rt.map_grow", panic_string},
                   "_rt.s_nilmap:\n  .ascii \"panic: assignment to entry in nil map\"\n"};
  t[map_delete] = {delete_text().c_str(), {"_rt.map_probe"}};
  t[map_next] = {next_text, {}};
  t["_rt.map_less"] = {less_text, {}};
  t[map_sorted] = {sorted.c_str(), {"_rt.map_less", heap_start}};
}

}  // namespace Optimizer::go_runtime
