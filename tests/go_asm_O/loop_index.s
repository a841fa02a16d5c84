.text
_go.f.sum:
  li $v0, 0
  li $t0, 0
  j _o.0.1
_o.0.0:
  sll $t1, $t0, 2
  addu $t1, $a0, $t1
  lw $t1, 0($t1)
  addu $v0, $v0, $t1
  addiu $t0, $t0, 1
_o.0.1:
  bne $t0, $a1, _o.0.0
  jr $ra
_go.f.double:
  move $t0, $a1
  li $t1, 0
  j _o.1.1
_o.1.0:
  sll $t2, $t1, 2
  addu $t2, $a0, $t2
  lw $t3, 0($t2)
  sll $t3, $t3, 1
  sw $t3, 0($t2)
  addiu $t1, $t1, 1
_o.1.1:
  bne $t1, $t0, _o.1.0
  jr $ra
_go.f.at:
  move $t0, $a0
  move $t1, $a3
  sltu $t2, $t1, $a1
  bnez $t2, _o.2.0
  move $a0, $t1
  li $a2, 0
  jal _rt.bounds0
_o.2.0:
  sll $t1, $t1, 2
  addu $t0, $t0, $t1
  lw $v0, 0($t0)
  jr $ra
main:
  addi $sp, $sp, -12
  sw $ra, 8($sp)
  sw $s0, 0($sp)
  sw $s1, 4($sp)
  jal _rt.heap_start
  lw $a0, _rt.heap_left
  sltiu $v0, $a0, 12
  bnez $v0, _rt.out_of_memory
  addiu $a0, $a0, -12
  sw $a0, _rt.heap_left
  li $a0, 12
  li $v0, 9
  syscall
  li $t9, 1
  sw $t9, 0($v0)
  li $t9, 2
  sw $t9, 4($v0)
  li $t9, 3
  sw $t9, 8($v0)
  move $s0, $v0
  move $a0, $s0
  li $a1, 3
  li $a2, 3
  jal _go.f.double
  move $a0, $s0
  li $a1, 3
  li $a2, 3
  jal _go.f.sum
  move $s1, $v0
  move $a0, $s0
  li $a1, 3
  li $a2, 3
  li $a3, 1
  jal _go.f.at
  move $s0, $v0
  move $a0, $s1
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  la $a0, _os.3.0
  li $a1, 1
  jal _rt.out_bytes
  move $a0, $s0
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  la $a0, _os.3.1
  li $a1, 1
  jal _rt.out_bytes
  li $a0, 1
  jal _rt.out_flush
  lw $s0, 0($sp)
  lw $s1, 4($sp)
  lw $ra, 8($sp)
  addi $sp, $sp, 12
  jr $ra
_rt.bounds0:
  addi $sp, $sp, -12
  sw $a0, 0($sp)
  sw $a1, 4($sp)
  sw $a2, 8($sp)
  li $a0, 2
  la $a1, _rt.b0_head
  li $a2, 42
  li $v0, 15
  syscall
  lw $t0, 8($sp)
  bnez $t0, _rt.b0_pos
  lw $t0, 0($sp)
  bltz $t0, _rt.b0_negative
_rt.b0_pos:
  li $a0, 2
  lw $a1, 0($sp)
  jal _rt.print_uint
  li $a0, 2
  la $a1, _rt.b0_mid
  li $a2, 14
  li $v0, 15
  syscall
  li $a0, 2
  lw $a1, 4($sp)
  jal _rt.print_int
  li $a0, 2
  la $a1, _rt.s_newline
  li $a2, 1
  li $v0, 15
  syscall
  li $a0, 2
  li $v0, 17
  syscall
_rt.b0_negative:
  li $a0, 2
  lw $a1, 0($sp)
  jal _rt.print_int
  li $a0, 2
  la $a1, _rt.b0_neg
  li $a2, 1
  li $v0, 15
  syscall
  li $a0, 2
  la $a1, _rt.s_newline
  li $a2, 1
  li $v0, 15
  syscall
  li $a0, 2
  li $v0, 17
  syscall
_rt.decode_rune:
  addu $t0, $a0, $a2
  subu $t1, $a1, $a2
  lbu $t2, 0($t0)
  sltiu $t3, $t2, 128
  beqz $t3, _rt.decode_multi
  move $v0, $t2
  li $v1, 1
  jr $ra
_rt.decode_multi:
  sltiu $t3, $t2, 194
  bnez $t3, _rt.decode_bad
  sltiu $t3, $t2, 224
  beqz $t3, _rt.decode_3
  sltiu $t3, $t1, 2
  bnez $t3, _rt.decode_bad
  lbu $t4, 1($t0)
  andi $t5, $t4, 192
  li $t6, 128
  bne $t5, $t6, _rt.decode_bad
  andi $v0, $t2, 31
  sll $v0, $v0, 6
  andi $t4, $t4, 63
  or $v0, $v0, $t4
  li $v1, 2
  jr $ra
_rt.decode_3:
  sltiu $t3, $t2, 240
  beqz $t3, _rt.decode_4
  sltiu $t3, $t1, 3
  bnez $t3, _rt.decode_bad
  lbu $t4, 1($t0)
  li $t7, 128
  li $t8, 191
  li $t3, 224
  bne $t2, $t3, _rt.decode_3ed
  li $t7, 160
_rt.decode_3ed:
  li $t3, 237
  bne $t2, $t3, _rt.decode_3check
  li $t8, 159
_rt.decode_3check:
  sltu $t3, $t4, $t7
  bnez $t3, _rt.decode_bad
  sltu $t3, $t8, $t4
  bnez $t3, _rt.decode_bad
  lbu $t5, 2($t0)
  andi $t6, $t5, 192
  li $t3, 128
  bne $t6, $t3, _rt.decode_bad
  andi $v0, $t2, 15
  sll $v0, $v0, 6
  andi $t4, $t4, 63
  or $v0, $v0, $t4
  sll $v0, $v0, 6
  andi $t5, $t5, 63
  or $v0, $v0, $t5
  li $v1, 3
  jr $ra
_rt.decode_4:
  sltiu $t3, $t2, 245
  beqz $t3, _rt.decode_bad
  sltiu $t3, $t1, 4
  bnez $t3, _rt.decode_bad
  lbu $t4, 1($t0)
  li $t7, 128
  li $t8, 191
  li $t3, 240
  bne $t2, $t3, _rt.decode_4f4
  li $t7, 144
_rt.decode_4f4:
  li $t3, 244
  bne $t2, $t3, _rt.decode_4check
  li $t8, 143
_rt.decode_4check:
  sltu $t3, $t4, $t7
  bnez $t3, _rt.decode_bad
  sltu $t3, $t8, $t4
  bnez $t3, _rt.decode_bad
  lbu $t5, 2($t0)
  andi $t6, $t5, 192
  li $t3, 128
  bne $t6, $t3, _rt.decode_bad
  lbu $t9, 3($t0)
  andi $t6, $t9, 192
  bne $t6, $t3, _rt.decode_bad
  andi $v0, $t2, 7
  sll $v0, $v0, 6
  andi $t4, $t4, 63
  or $v0, $v0, $t4
  sll $v0, $v0, 6
  andi $t5, $t5, 63
  or $v0, $v0, $t5
  sll $v0, $v0, 6
  andi $t9, $t9, 63
  or $v0, $v0, $t9
  li $v1, 4
  jr $ra
_rt.decode_bad:
  li $v0, 65533
  li $v1, 1
  jr $ra
_rt.digit_count:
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
_rt.digits:
  addi $sp, $sp, -16
  addi $t1, $sp, 16
  move $t2, $t1
  li $t3, 10
_rt.digits_loop:
  divu $t0, $t3
  mfhi $t4
  mflo $t0
  addi $t4, $t4, 48
  addi $t2, $t2, -1
  sb $t4, 0($t2)
  bnez $t0, _rt.digits_loop
  beqz $t5, _rt.digits_out
  li $t4, 45
  addi $t2, $t2, -1
  sb $t4, 0($t2)
_rt.digits_out:
  move $a1, $t2
  subu $a2, $t1, $t2
  li $v0, 15
  syscall
  addi $sp, $sp, 16
  jr $ra
_rt.fmt_finish:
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
_rt.fmt_int:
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
_rt.heap_start:
  li $a0, 0
  li $v0, 9
  syscall
  li $a0, 468435456
  sltu $a1, $a0, $v0
  subu $v0, $a0, $v0
  beqz $a1, _rt.heap_count
  li $v0, 0
_rt.heap_count:
  sw $v0, _rt.heap_left
  jr $ra
_rt.out_of_memory:
  li $a0, 2
  la $a1, _rt.s_memory
  li $a2, 35
  li $v0, 15
  syscall
  li $a0, 2
  la $a1, _rt.s_newline
  li $a2, 1
  li $v0, 15
  syscall
  li $a0, 2
  li $v0, 17
  syscall
_rt.out_bytes:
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
_rt.out_fill:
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
_rt.out_flush:
  la $t9, _rt.out_state
  lw $a2, 4($t9)
  beqz $a2, _rt.out_flush_done
  lw $a1, 0($t9)
  li $v0, 15
  syscall
  sw $zero, 4($t9)
_rt.out_flush_done:
  jr $ra
_rt.out_number:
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
_rt.out_reserve:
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
  lw $v0, _rt.heap_left
  sltu $v0, $v0, $a0
  bnez $v0, _rt.out_of_memory
  lw $v0, _rt.heap_left
  subu $v0, $v0, $a0
  sw $v0, _rt.heap_left
  li $v0, 9
  syscall
  lw $a0, 0($t9)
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
_rt.out_rune:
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
_rt.panic_string:
  move $t6, $a0
  move $t7, $a1
  li $a0, 2
  la $a1, _rt.s_panic
  li $a2, 7
  li $v0, 15
  syscall
  li $a0, 2
  move $a1, $t6
  move $a2, $t7
  li $v0, 15
  syscall
  li $a0, 2
  la $a1, _rt.s_newline
  li $a2, 1
  li $v0, 15
  syscall
  li $a0, 2
  li $v0, 17
  syscall
_rt.print_int:
  move $t0, $a1
  slt $t5, $a1, $zero
  beqz $t5, _rt.digits
  subu $t0, $zero, $a1
  j _rt.digits
_rt.print_missing:
  li $a0, 2
  la $a1, _rt.s_print_missing
  li $a2, 62
  li $v0, 15
  syscall
  li $a0, 2
  li $v0, 17
  syscall
_rt.print_uint:
  move $t0, $a1
  li $t5, 0
  j _rt.digits
_rt.quote_rune:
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
_rt.rune_prefix:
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
_rt.utf8_store:
  sltiu $t1, $t0, 128
  beqz $t1, _rt.encode_2
  sb $t0, 0($v0)
  li $v1, 1
  jr $ra
_rt.encode_2:
  sltiu $t1, $t0, 2048
  beqz $t1, _rt.encode_3
  srl $t2, $t0, 6
  ori $t2, $t2, 192
  sb $t2, 0($v0)
  andi $t2, $t0, 63
  ori $t2, $t2, 128
  sb $t2, 1($v0)
  li $v1, 2
  jr $ra
_rt.encode_3:
  srl $t1, $t0, 11
  li $t2, 27
  beq $t1, $t2, _rt.encode_bad
  li $t2, 1114112
  sltu $t1, $t0, $t2
  beqz $t1, _rt.encode_bad
  srl $t1, $t0, 16
  bnez $t1, _rt.encode_4
_rt.encode_3b:
  srl $t2, $t0, 12
  ori $t2, $t2, 224
  sb $t2, 0($v0)
  srl $t2, $t0, 6
  andi $t2, $t2, 63
  ori $t2, $t2, 128
  sb $t2, 1($v0)
  andi $t2, $t0, 63
  ori $t2, $t2, 128
  sb $t2, 2($v0)
  li $v1, 3
  jr $ra
_rt.encode_bad:
  li $t0, 65533
  j _rt.encode_3b
_rt.encode_4:
  srl $t2, $t0, 18
  ori $t2, $t2, 240
  sb $t2, 0($v0)
  srl $t2, $t0, 12
  andi $t2, $t2, 63
  ori $t2, $t2, 128
  sb $t2, 1($v0)
  srl $t2, $t0, 6
  andi $t2, $t2, 63
  ori $t2, $t2, 128
  sb $t2, 2($v0)
  andi $t2, $t0, 63
  ori $t2, $t2, 128
  sb $t2, 3($v0)
  li $v1, 4
  jr $ra
.data
.align 2
.align 2
_rt.print_hook:
  .word 0
_rt.b0_head:
  .ascii "panic: runtime error: index out of range ["
_rt.b0_mid:
  .ascii "] with length "
_rt.b0_neg:
  .ascii "]"
_rt.fmt_lower:
  .ascii "0123456789abcdefx"
_rt.fmt_upper:
  .ascii "0123456789ABCDEFX"
_rt.fmt_escapes:
  .ascii "abtnvfr"
_rt.fmt_bools:
  .ascii "truefalse"
.align 2
_rt.heap_left:
  .word 0
_rt.s_memory:
  .ascii "fatal error: runtime: out of memory"
.align 2
_rt.out_state:
  .word 0, 0, 0
_rt.s_panic:
  .ascii "panic: "
_rt.s_newline:
  .ascii "\n"
_rt.s_print_missing:
  .ascii "panic: %q or %#U without go_runtime::fmt_quote in the program\n"
_os.3.0:
  .asciiz " "
_os.3.1:
  .asciiz "\n"
