.text
main:
  addi $sp, $sp, -112
  sw $ra, 108($sp)
  sw $s0, 72($sp)
  sw $s1, 76($sp)
  sw $s2, 80($sp)
  sw $s3, 84($sp)
  sw $s4, 88($sp)
  sw $s5, 92($sp)
  sw $s6, 96($sp)
  sw $s7, 100($sp)
  sw $fp, 104($sp)
  li $a0, 12
  li $v0, 9
  syscall
  li $t0, 1
  sw $t0, 0($v0)
  li $t0, -2
  sw $t0, 4($v0)
  li $t0, 300
  sw $t0, 8($v0)
  move $t0, $v0
  li $t1, 3
  li $t2, 3
  li $a0, 12
  li $v0, 9
  syscall
  sw $v0, 8($sp)
  lw $t8, 8($sp)
  sw $t0, 0($t8)
  lw $t8, 8($sp)
  sw $t1, 4($t8)
  lw $t8, 8($sp)
  sw $t2, 8($t8)
  li $t8, 0
  sw $t8, 0($sp)
  li $t8, 0
  sw $t8, 4($sp)
  li $t0, 0
  lw $t8, 8($sp)
  lw $s3, 0($t8)
  lw $t8, 8($sp)
  lw $s4, 4($t8)
  lw $t8, 8($sp)
  lw $t0, 8($t8)
  li $a0, 0
  li $v0, 9
  syscall
  move $s5, $v0
  li $a0, 36
  li $v0, 9
  syscall
  move $s6, $v0
  li $a0, 8
  li $v0, 9
  syscall
  li $t0, 1
  sw $t0, 0($v0)
  li $t0, 2
  sw $t0, 4($v0)
  sw $v0, 0($s6)
  li $t0, 2
  sw $t0, 4($s6)
  li $t0, 2
  sw $t0, 8($s6)
  li $a0, 4
  li $v0, 9
  syscall
  li $t0, 3
  sw $t0, 0($v0)
  sw $v0, 12($s6)
  li $t0, 1
  sw $t0, 16($s6)
  li $t0, 1
  sw $t0, 20($s6)
  sw $zero, 24($s6)
  sw $zero, 28($s6)
  sw $zero, 32($s6)
  la $a0, _os.0.0
  li $a1, 1
  jal _rt.out_bytes
  li $s7, 0
  j _o.0.1
_o.0.0:
  beqz $s7, _o.0.2
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.2:
  sll $t0, $s7, 2
  addu $t0, $s3, $t0
  lw $a0, 0($t0)
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  addiu $s7, $s7, 1
_o.0.1:
  sltu $t0, $s7, $s4
  bnez $t0, _o.0.0
  la $a0, _os.0.2
  li $a1, 3
  jal _rt.out_bytes
  li $s3, 0
  j _o.0.4
_o.0.3:
  beqz $s3, _o.0.5
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.5:
  sll $t0, $s3, 2
  lw $t8, 0($sp)
  addu $t0, $t8, $t0
  lw $a0, 0($t0)
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  addiu $s3, $s3, 1
_o.0.4:
  lw $t9, 4($sp)
  sltu $t0, $s3, $t9
  bnez $t0, _o.0.3
  la $a0, _os.0.2
  li $a1, 3
  jal _rt.out_bytes
  li $s3, 0
  j _o.0.7
_o.0.6:
  beqz $s3, _o.0.8
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.8:
  sll $t0, $s3, 2
  addu $t0, $s5, $t0
  lw $a0, 0($t0)
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  addiu $s3, $s3, 1
_o.0.7:
  sltu $t0, $s3, $zero
  bnez $t0, _o.0.6
  la $a0, _os.0.2
  li $a1, 3
  jal _rt.out_bytes
  li $s3, 3
  li $s4, 0
  j _o.0.10
_o.0.9:
  beqz $s4, _o.0.11
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.11:
  li $t0, 12
  mul $t0, $s4, $t0
  addu $t0, $s6, $t0
  lw $s5, 0($t0)
  lw $s7, 4($t0)
  lw $t0, 8($t0)
  la $a0, _os.0.0
  li $a1, 1
  jal _rt.out_bytes
  li $fp, 0
  j _o.0.13
_o.0.12:
  beqz $fp, _o.0.14
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.14:
  sll $t0, $fp, 2
  addu $t0, $s5, $t0
  lw $a0, 0($t0)
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  addiu $fp, $fp, 1
_o.0.13:
  sltu $t0, $fp, $s7
  bnez $t0, _o.0.12
  la $a0, _os.0.3
  li $a1, 1
  jal _rt.out_bytes
  addiu $s4, $s4, 1
_o.0.10:
  sltu $t0, $s4, $s3
  bnez $t0, _o.0.9
  la $a0, _os.0.4
  li $a1, 2
  jal _rt.out_bytes
  li $a0, 1
  jal _rt.out_flush
  lw $t8, 8($sp)
  lw $s3, 0($t8)
  lw $t8, 8($sp)
  lw $s4, 4($t8)
  lw $t8, 8($sp)
  lw $t0, 8($t8)
  la $s5, _os.0.5
  la $a0, _os.0.0
  li $a1, 1
  jal _rt.out_bytes
  li $s6, 0
  j _o.0.16
_o.0.15:
  beqz $s6, _o.0.17
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.17:
  sll $t0, $s6, 2
  addu $t0, $s3, $t0
  lw $a0, 0($t0)
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  addiu $s6, $s6, 1
_o.0.16:
  sltu $t0, $s6, $s4
  bnez $t0, _o.0.15
  la $a0, _os.0.2
  li $a1, 3
  jal _rt.out_bytes
  li $s3, 0
  j _o.0.19
_o.0.18:
  beqz $s3, _o.0.20
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.20:
  sll $t0, $s3, 2
  lw $t8, 0($sp)
  addu $t0, $t8, $t0
  lw $a0, 0($t0)
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  addiu $s3, $s3, 1
_o.0.19:
  lw $t9, 4($sp)
  sltu $t0, $s3, $t9
  bnez $t0, _o.0.18
  la $a0, _os.0.3
  li $a1, 1
  jal _rt.out_bytes
  move $a0, $s5
  li $a1, 1
  li $a2, 118
  li $a3, 0
  jal _rt.fmt_string
  li $a0, 1
  jal _rt.out_flush
  li $a0, 24
  li $v0, 9
  syscall
  move $s3, $v0
  la $t0, _os.0.6
  sw $t0, 0($s3)
  li $t0, 1
  sw $t0, 4($s3)
  sw $zero, 8($s3)
  sw $zero, 12($s3)
  la $t0, _os.0.7
  sw $t0, 16($s3)
  li $t0, 1
  sw $t0, 20($s3)
  li $a0, 8
  li $v0, 9
  syscall
  move $s4, $v0
  li $t0, 1
  sw $t0, 0($s4)
  sw $zero, 4($s4)
  la $s5, _os.0.8
  move $a0, $s5
  li $a1, 3
  jal _rt.rune_count
  move $s6, $v0
  sll $a0, $s6, 2
  jal _rt.alloc
  move $s7, $v0
  move $a0, $s5
  li $a1, 3
  move $a2, $s7
  jal _rt.decode_runes
  li $a0, 4
  li $v0, 9
  syscall
  move $s5, $v0
  li $t0, 65535
  sw $t0, 0($s5)
  la $a0, _os.0.0
  li $a1, 1
  jal _rt.out_bytes
  li $fp, 3
  li $s1, 0
  j _o.0.22
_o.0.21:
  beqz $s1, _o.0.23
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.23:
  sll $t0, $s1, 3
  addu $t0, $s3, $t0
  lw $a0, 0($t0)
  lw $a1, 4($t0)
  li $a2, 118
  li $a3, 0
  jal _rt.fmt_string
  addiu $s1, $s1, 1
_o.0.22:
  sltu $t0, $s1, $fp
  bnez $t0, _o.0.21
  la $a0, _os.0.2
  li $a1, 3
  jal _rt.out_bytes
  li $s1, 2
  li $s3, 0
  j _o.0.25
_o.0.24:
  beqz $s3, _o.0.26
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.26:
  sll $t0, $s3, 2
  addu $t0, $s4, $t0
  lw $a0, 0($t0)
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_bool
  addiu $s3, $s3, 1
_o.0.25:
  sltu $t0, $s3, $s1
  bnez $t0, _o.0.24
  la $a0, _os.0.2
  li $a1, 3
  jal _rt.out_bytes
  li $s1, 0
  j _o.0.28
_o.0.27:
  beqz $s1, _o.0.29
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.29:
  sll $t0, $s1, 2
  addu $t0, $s7, $t0
  lw $a0, 0($t0)
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  addiu $s1, $s1, 1
_o.0.28:
  sltu $t0, $s1, $s6
  bnez $t0, _o.0.27
  la $a0, _os.0.2
  li $a1, 3
  jal _rt.out_bytes
  li $s1, 1
  li $s3, 0
  j _o.0.31
_o.0.30:
  beqz $s3, _o.0.32
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.32:
  sll $t0, $s3, 2
  addu $t0, $s5, $t0
  lw $a0, 0($t0)
  li $a1, 8310
  li $a2, 0
  jal _rt.fmt_int
  addiu $s3, $s3, 1
_o.0.31:
  sltu $t0, $s3, $s1
  bnez $t0, _o.0.30
  la $a0, _os.0.4
  li $a1, 2
  jal _rt.out_bytes
  li $a0, 1
  jal _rt.out_flush
  li $a0, 8
  li $v0, 9
  syscall
  move $s1, $v0
  li $t0, 1
  sw $t0, 0($s1)
  li $t0, 2
  sw $t0, 4($s1)
  li $a0, 4
  li $v0, 9
  syscall
  move $s3, $v0
  sw $zero, 0($s3)
  li $a0, 16
  li $v0, 9
  syscall
  move $s4, $v0
  la $t0, _os.0.9
  sw $t0, 0($s4)
  li $t0, 1
  sw $t0, 4($s4)
  la $t0, _os.0.10
  sw $t0, 8($s4)
  li $t0, 1
  sw $t0, 12($s4)
  la $a0, _os.0.0
  li $a1, 1
  jal _rt.out_bytes
  li $s5, 1
  li $s6, 0
  j _o.0.34
_o.0.33:
  beqz $s6, _o.0.35
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.35:
  sll $t0, $s6, 3
  addu $t0, $s1, $t0
  lw $s7, 0($t0)
  lw $fp, 4($t0)
  la $a0, _os.0.11
  li $a1, 1
  jal _rt.out_bytes
  move $a0, $s7
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
  move $a0, $fp
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  la $a0, _os.0.12
  li $a1, 1
  jal _rt.out_bytes
  addiu $s6, $s6, 1
_o.0.34:
  sltu $t0, $s6, $s5
  bnez $t0, _o.0.33
  la $a0, _os.0.2
  li $a1, 3
  jal _rt.out_bytes
  li $s1, 1
  li $s5, 0
  j _o.0.37
_o.0.36:
  beqz $s5, _o.0.38
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.38:
  sll $t0, $s5, 2
  addu $t0, $s3, $t0
  lw $a0, 0($t0)
  beqz $a0, _o.0.39
  li $a1, 9336
  li $a2, 0
  jal _rt.fmt_int
  j _o.0.40
_o.0.39:
  la $a0, _os.0.13
  li $a1, 5
  jal _rt.out_bytes
_o.0.40:
  addiu $s5, $s5, 1
_o.0.37:
  sltu $t0, $s5, $s1
  bnez $t0, _o.0.36
  la $a0, _os.0.2
  li $a1, 3
  jal _rt.out_bytes
  li $s1, 2
  li $s3, 0
  j _o.0.42
_o.0.41:
  beqz $s3, _o.0.43
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.43:
  sll $t0, $s3, 3
  addu $t0, $s4, $t0
  lw $a0, 0($t0)
  lw $a1, 4($t0)
  li $a2, 118
  li $a3, 0
  jal _rt.fmt_string
  addiu $s3, $s3, 1
_o.0.42:
  sltu $t0, $s3, $s1
  bnez $t0, _o.0.41
  la $a0, _os.0.4
  li $a1, 2
  jal _rt.out_bytes
  li $a0, 1
  jal _rt.out_flush
  lw $t8, 8($sp)
  lw $s1, 0($t8)
  lw $t8, 8($sp)
  lw $s3, 4($t8)
  lw $t8, 8($sp)
  lw $t0, 8($t8)
  lw $t8, 8($sp)
  lw $s4, 0($t8)
  lw $t8, 8($sp)
  lw $s5, 4($t8)
  lw $t8, 8($sp)
  lw $t0, 8($t8)
  lw $t8, 8($sp)
  lw $s6, 0($t8)
  lw $t8, 8($sp)
  lw $s7, 4($t8)
  lw $t8, 8($sp)
  lw $t0, 8($t8)
  lw $t8, 8($sp)
  lw $fp, 0($t8)
  lw $t8, 8($sp)
  lw $s2, 4($t8)
  lw $t8, 8($sp)
  lw $t0, 8($t8)
  lw $t8, 8($sp)
  lw $t8, 0($t8)
  sw $t8, 20($sp)
  lw $t8, 8($sp)
  lw $t8, 4($t8)
  sw $t8, 12($sp)
  lw $t8, 8($sp)
  lw $t0, 8($t8)
  li $a0, 4
  li $v0, 9
  syscall
  sw $v0, 16($sp)
  li $t0, 5
  lw $t8, 16($sp)
  sw $t0, 0($t8)
  la $s0, _os.0.14
  move $a0, $s0
  li $a1, 2
  jal _rt.rune_count
  sw $v0, 24($sp)
  lw $t8, 24($sp)
  sll $a0, $t8, 2
  jal _rt.alloc
  sw $v0, 28($sp)
  move $a0, $s0
  li $a1, 2
  lw $a2, 28($sp)
  jal _rt.decode_runes
  la $s0, _os.0.14
  move $a0, $s0
  li $a1, 2
  jal _rt.rune_count
  sw $v0, 32($sp)
  lw $t8, 32($sp)
  sll $a0, $t8, 2
  jal _rt.alloc
  sw $v0, 36($sp)
  move $a0, $s0
  li $a1, 2
  lw $a2, 36($sp)
  jal _rt.decode_runes
  la $s0, _os.0.15
  move $a0, $s0
  li $a1, 2
  jal _rt.rune_count
  sw $v0, 40($sp)
  lw $t8, 40($sp)
  sll $a0, $t8, 2
  jal _rt.alloc
  sw $v0, 44($sp)
  move $a0, $s0
  li $a1, 2
  lw $a2, 44($sp)
  jal _rt.decode_runes
  la $a0, _os.0.0
  li $a1, 1
  jal _rt.out_bytes
  li $s0, 0
  j _o.0.45
_o.0.44:
  beqz $s0, _o.0.46
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.46:
  sll $t0, $s0, 2
  addu $t0, $s1, $t0
  lw $a0, 0($t0)
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  addiu $s0, $s0, 1
_o.0.45:
  sltu $t0, $s0, $s3
  bnez $t0, _o.0.44
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s0, 0
  j _o.0.48
_o.0.47:
  beqz $s0, _o.0.49
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.49:
  sll $t0, $s0, 2
  addu $t0, $s4, $t0
  lw $a0, 0($t0)
  li $a1, 100
  li $a2, 0
  jal _rt.fmt_int
  addiu $s0, $s0, 1
_o.0.48:
  sltu $t0, $s0, $s5
  bnez $t0, _o.0.47
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s0, 0
  j _o.0.51
_o.0.50:
  beqz $s0, _o.0.52
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.52:
  sll $t0, $s0, 2
  addu $t0, $s6, $t0
  lw $a0, 0($t0)
  li $a1, 120
  li $a2, 0
  jal _rt.fmt_int
  addiu $s0, $s0, 1
_o.0.51:
  sltu $t0, $s0, $s7
  bnez $t0, _o.0.50
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s0, 0
  j _o.0.54
_o.0.53:
  beqz $s0, _o.0.55
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.55:
  sll $t0, $s0, 2
  addu $t0, $fp, $t0
  lw $a0, 0($t0)
  li $a1, 88
  li $a2, 0
  jal _rt.fmt_int
  addiu $s0, $s0, 1
_o.0.54:
  sltu $t0, $s0, $s2
  bnez $t0, _o.0.53
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s0, 0
  j _o.0.57
_o.0.56:
  beqz $s0, _o.0.58
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.58:
  sll $t0, $s0, 2
  lw $t8, 20($sp)
  addu $t0, $t8, $t0
  lw $a0, 0($t0)
  li $a1, 111
  li $a2, 0
  jal _rt.fmt_int
  addiu $s0, $s0, 1
_o.0.57:
  lw $t9, 12($sp)
  sltu $t0, $s0, $t9
  bnez $t0, _o.0.56
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s0, 1
  li $s1, 0
  j _o.0.60
_o.0.59:
  beqz $s1, _o.0.61
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.61:
  sll $t0, $s1, 2
  lw $t8, 16($sp)
  addu $t0, $t8, $t0
  lw $a0, 0($t0)
  li $a1, 98
  li $a2, 0
  jal _rt.fmt_int
  addiu $s1, $s1, 1
_o.0.60:
  sltu $t0, $s1, $s0
  bnez $t0, _o.0.59
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s0, 0
  j _o.0.63
_o.0.62:
  beqz $s0, _o.0.64
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.64:
  sll $t0, $s0, 2
  lw $t8, 28($sp)
  addu $t0, $t8, $t0
  lw $a0, 0($t0)
  li $a1, 99
  li $a2, 0
  jal _rt.fmt_int
  addiu $s0, $s0, 1
_o.0.63:
  lw $t9, 24($sp)
  sltu $t0, $s0, $t9
  bnez $t0, _o.0.62
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s0, 0
  j _o.0.66
_o.0.65:
  beqz $s0, _o.0.67
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.67:
  sll $t0, $s0, 2
  lw $t8, 36($sp)
  addu $t0, $t8, $t0
  lw $a0, 0($t0)
  li $a1, 113
  li $a2, 0
  jal _rt.fmt_int
  addiu $s0, $s0, 1
_o.0.66:
  lw $t9, 32($sp)
  sltu $t0, $s0, $t9
  bnez $t0, _o.0.65
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s0, 0
  j _o.0.69
_o.0.68:
  beqz $s0, _o.0.70
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.70:
  sll $t0, $s0, 2
  lw $t8, 44($sp)
  addu $t0, $t8, $t0
  lw $a0, 0($t0)
  li $a1, 85
  li $a2, 0
  jal _rt.fmt_int
  addiu $s0, $s0, 1
_o.0.69:
  lw $t9, 40($sp)
  sltu $t0, $s0, $t9
  bnez $t0, _o.0.68
  la $a0, _os.0.4
  li $a1, 2
  jal _rt.out_bytes
  li $a0, 1
  jal _rt.out_flush
  lw $t8, 8($sp)
  lw $s0, 0($t8)
  lw $t8, 8($sp)
  lw $s1, 4($t8)
  lw $t8, 8($sp)
  lw $t0, 8($t8)
  lw $t8, 8($sp)
  lw $s2, 0($t8)
  lw $t8, 8($sp)
  lw $s3, 4($t8)
  lw $t8, 8($sp)
  lw $t0, 8($t8)
  lw $t8, 8($sp)
  lw $s4, 0($t8)
  lw $t8, 8($sp)
  lw $s5, 4($t8)
  lw $t8, 8($sp)
  lw $t0, 8($t8)
  lw $t8, 8($sp)
  lw $s6, 0($t8)
  lw $t8, 8($sp)
  lw $s7, 4($t8)
  lw $t8, 8($sp)
  lw $t0, 8($t8)
  lw $t8, 8($sp)
  lw $t8, 0($t8)
  sw $t8, 52($sp)
  lw $t8, 8($sp)
  lw $t8, 4($t8)
  sw $t8, 48($sp)
  lw $t8, 8($sp)
  lw $t0, 8($t8)
  la $a0, _os.0.0
  li $a1, 1
  jal _rt.out_bytes
  li $fp, 0
  j _o.0.72
_o.0.71:
  beqz $fp, _o.0.73
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.73:
  sll $t0, $fp, 2
  addu $t0, $s0, $t0
  lw $a0, 0($t0)
  li $a1, 100
  li $a2, 5
  jal _rt.fmt_int
  addiu $fp, $fp, 1
_o.0.72:
  sltu $t0, $fp, $s1
  bnez $t0, _o.0.71
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s0, 0
  j _o.0.75
_o.0.74:
  beqz $s0, _o.0.76
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.76:
  sll $t0, $s0, 2
  addu $t0, $s2, $t0
  lw $a0, 0($t0)
  li $a1, 356
  li $a2, 4
  jal _rt.fmt_int
  addiu $s0, $s0, 1
_o.0.75:
  sltu $t0, $s0, $s3
  bnez $t0, _o.0.74
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s0, 0
  j _o.0.78
_o.0.77:
  beqz $s0, _o.0.79
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.79:
  sll $t0, $s0, 2
  addu $t0, $s4, $t0
  lw $a0, 0($t0)
  li $a1, 4196
  li $a2, 5
  jal _rt.fmt_int
  addiu $s0, $s0, 1
_o.0.78:
  sltu $t0, $s0, $s5
  bnez $t0, _o.0.77
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s0, 0
  j _o.0.81
_o.0.80:
  beqz $s0, _o.0.82
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.82:
  sll $t0, $s0, 2
  addu $t0, $s6, $t0
  lw $a0, 0($t0)
  li $a1, 612
  li $a2, 0
  jal _rt.fmt_int
  addiu $s0, $s0, 1
_o.0.81:
  sltu $t0, $s0, $s7
  bnez $t0, _o.0.80
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s0, 0
  j _o.0.84
_o.0.83:
  beqz $s0, _o.0.85
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.85:
  sll $t0, $s0, 2
  lw $t8, 52($sp)
  addu $t0, $t8, $t0
  lw $a0, 0($t0)
  li $a1, 2148
  li $a2, 0
  jal _rt.fmt_int
  addiu $s0, $s0, 1
_o.0.84:
  lw $t9, 48($sp)
  sltu $t0, $s0, $t9
  bnez $t0, _o.0.83
  la $a0, _os.0.4
  li $a1, 2
  jal _rt.out_bytes
  li $a0, 1
  jal _rt.out_flush
  li $a0, 16
  li $v0, 9
  syscall
  move $s0, $v0
  la $t0, _os.0.6
  sw $t0, 0($s0)
  li $t0, 1
  sw $t0, 4($s0)
  la $t0, _os.0.17
  sw $t0, 8($s0)
  li $t0, 1
  sw $t0, 12($s0)
  li $a0, 16
  li $v0, 9
  syscall
  move $s1, $v0
  la $t0, _os.0.6
  sw $t0, 0($s1)
  li $t0, 1
  sw $t0, 4($s1)
  la $t0, _os.0.17
  sw $t0, 8($s1)
  li $t0, 1
  sw $t0, 12($s1)
  li $a0, 8
  li $v0, 9
  syscall
  move $s2, $v0
  la $t0, _os.0.6
  sw $t0, 0($s2)
  li $t0, 1
  sw $t0, 4($s2)
  li $a0, 16
  li $v0, 9
  syscall
  move $s3, $v0
  la $t0, _os.0.18
  sw $t0, 0($s3)
  li $t0, 2
  sw $t0, 4($s3)
  la $t0, _os.0.19
  sw $t0, 8($s3)
  li $t0, 2
  sw $t0, 12($s3)
  li $a0, 8
  li $v0, 9
  syscall
  move $s4, $v0
  la $t0, _os.0.6
  sw $t0, 0($s4)
  li $t0, 1
  sw $t0, 4($s4)
  li $a0, 8
  li $v0, 9
  syscall
  move $s5, $v0
  la $t0, _os.0.17
  sw $t0, 0($s5)
  li $t0, 1
  sw $t0, 4($s5)
  la $a0, _os.0.0
  li $a1, 1
  jal _rt.out_bytes
  li $s6, 2
  li $s7, 0
  j _o.0.87
_o.0.86:
  beqz $s7, _o.0.88
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.88:
  sll $t0, $s7, 3
  addu $t0, $s0, $t0
  lw $a0, 0($t0)
  lw $a1, 4($t0)
  li $a2, 115
  li $a3, 0
  jal _rt.fmt_string
  addiu $s7, $s7, 1
_o.0.87:
  sltu $t0, $s7, $s6
  bnez $t0, _o.0.86
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s0, 2
  li $s6, 0
  j _o.0.90
_o.0.89:
  beqz $s6, _o.0.91
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.91:
  sll $t0, $s6, 3
  addu $t0, $s1, $t0
  lw $a0, 0($t0)
  lw $a1, 4($t0)
  li $a2, 113
  li $a3, 0
  jal _rt.fmt_string
  addiu $s6, $s6, 1
_o.0.90:
  sltu $t0, $s6, $s0
  bnez $t0, _o.0.89
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s0, 1
  li $s1, 0
  j _o.0.93
_o.0.92:
  beqz $s1, _o.0.94
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.94:
  sll $t0, $s1, 3
  addu $t0, $s2, $t0
  lw $a0, 0($t0)
  lw $a1, 4($t0)
  li $a2, 118
  li $a3, 0
  jal _rt.fmt_string
  addiu $s1, $s1, 1
_o.0.93:
  sltu $t0, $s1, $s0
  bnez $t0, _o.0.92
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s0, 2
  li $s1, 0
  j _o.0.96
_o.0.95:
  beqz $s1, _o.0.97
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.97:
  sll $t0, $s1, 3
  addu $t0, $s3, $t0
  lw $a0, 0($t0)
  lw $a1, 4($t0)
  li $a2, 120
  li $a3, 0
  jal _rt.fmt_string
  addiu $s1, $s1, 1
_o.0.96:
  sltu $t0, $s1, $s0
  bnez $t0, _o.0.95
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s0, 1
  li $s1, 0
  j _o.0.99
_o.0.98:
  beqz $s1, _o.0.100
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.100:
  sll $t0, $s1, 3
  addu $t0, $s4, $t0
  lw $a0, 0($t0)
  lw $a1, 4($t0)
  li $a2, 115
  li $a3, 5
  jal _rt.fmt_string
  addiu $s1, $s1, 1
_o.0.99:
  sltu $t0, $s1, $s0
  bnez $t0, _o.0.98
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s0, 1
  li $s1, 0
  j _o.0.102
_o.0.101:
  beqz $s1, _o.0.103
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.103:
  sll $t0, $s1, 3
  addu $t0, $s5, $t0
  lw $a0, 0($t0)
  lw $a1, 4($t0)
  li $a2, 369
  li $a3, 3
  jal _rt.fmt_string
  addiu $s1, $s1, 1
_o.0.102:
  sltu $t0, $s1, $s0
  bnez $t0, _o.0.101
  la $a0, _os.0.4
  li $a1, 2
  jal _rt.out_bytes
  li $a0, 1
  jal _rt.out_flush
  li $a0, 8
  li $v0, 9
  syscall
  move $s0, $v0
  la $t0, _os.0.6
  sw $t0, 0($s0)
  li $t0, 1
  sw $t0, 4($s0)
  li $a0, 4
  li $v0, 9
  syscall
  move $s1, $v0
  li $t0, 1
  sw $t0, 0($s1)
  li $a0, 4
  li $v0, 9
  syscall
  move $s2, $v0
  li $t0, 1
  sw $t0, 0($s2)
  la $a0, _os.0.0
  li $a1, 1
  jal _rt.out_bytes
  li $s3, 1
  li $s4, 0
  j _o.0.105
_o.0.104:
  beqz $s4, _o.0.106
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.106:
  sll $t0, $s4, 3
  addu $t0, $s0, $t0
  lw $s5, 0($t0)
  lw $s6, 4($t0)
  la $a0, _os.0.20
  li $a1, 11
  jal _rt.out_bytes
  move $a0, $s5
  move $a1, $s6
  li $a2, 118
  li $a3, 0
  jal _rt.fmt_string
  la $a0, _os.0.21
  li $a1, 1
  jal _rt.out_bytes
  addiu $s4, $s4, 1
_o.0.105:
  sltu $t0, $s4, $s3
  bnez $t0, _o.0.104
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s0, 1
  li $s3, 0
  j _o.0.108
_o.0.107:
  beqz $s3, _o.0.109
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.109:
  sll $t0, $s3, 2
  addu $t0, $s1, $t0
  lw $s4, 0($t0)
  la $a0, _os.0.22
  li $a1, 8
  jal _rt.out_bytes
  move $a0, $s4
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  la $a0, _os.0.21
  li $a1, 1
  jal _rt.out_bytes
  addiu $s3, $s3, 1
_o.0.108:
  sltu $t0, $s3, $s0
  bnez $t0, _o.0.107
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s0, 1
  li $s1, 0
  j _o.0.111
_o.0.110:
  beqz $s1, _o.0.112
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.112:
  sll $t0, $s1, 2
  addu $t0, $s2, $t0
  lw $a0, 0($t0)
  li $a1, 116
  li $a2, 0
  jal _rt.fmt_bool
  addiu $s1, $s1, 1
_o.0.111:
  sltu $t0, $s1, $s0
  bnez $t0, _o.0.110
  la $a0, _os.0.4
  li $a1, 2
  jal _rt.out_bytes
  li $a0, 1
  jal _rt.out_flush
  la $s0, _os.0.23
  li $t0, 3
  sll $a0, $t0, 2
  jal _rt.alloc
  move $s1, $v0
  move $a0, $s1
  move $a1, $s0
  li $a2, 3
  jal _rt.bytes_to_words
  sw $s1, 56($sp)
  li $t8, 3
  sw $t8, 60($sp)
  li $t0, 3
  li $a0, 4
  li $v0, 9
  syscall
  move $s2, $v0
  li $t0, 5
  sw $t0, 0($s2)
  lw $a0, 56($sp)
  lw $a1, 60($sp)
  jal _rt.string_of_bytes
  move $a0, $v0
  move $a1, $v1
  li $a2, 115
  li $a3, 0
  jal _rt.fmt_string
  lw $a0, 56($sp)
  lw $a1, 60($sp)
  jal _rt.string_of_bytes
  move $s3, $v0
  move $s4, $v1
  la $a0, _os.0.24
  li $a1, 1
  jal _rt.out_bytes
  move $a0, $s3
  move $a1, $s4
  li $a2, 113
  li $a3, 0
  jal _rt.fmt_string
  lw $a0, 56($sp)
  lw $a1, 60($sp)
  jal _rt.string_of_bytes
  move $s3, $v0
  move $s4, $v1
  la $a0, _os.0.24
  li $a1, 1
  jal _rt.out_bytes
  move $a0, $s3
  move $a1, $s4
  li $a2, 120
  li $a3, 0
  jal _rt.fmt_string
  lw $a0, 56($sp)
  lw $a1, 60($sp)
  jal _rt.string_of_bytes
  move $s3, $v0
  move $s4, $v1
  la $a0, _os.0.24
  li $a1, 1
  jal _rt.out_bytes
  move $a0, $s3
  move $a1, $s4
  li $a2, 88
  li $a3, 0
  jal _rt.fmt_string
  lw $a0, 56($sp)
  lw $a1, 60($sp)
  jal _rt.string_of_bytes
  move $s3, $v0
  move $s4, $v1
  la $a0, _os.0.24
  li $a1, 1
  jal _rt.out_bytes
  move $a0, $s3
  move $a1, $s4
  li $a2, 2168
  li $a3, 0
  jal _rt.fmt_string
  lw $a0, 56($sp)
  lw $a1, 60($sp)
  jal _rt.string_of_bytes
  move $s3, $v0
  move $s4, $v1
  la $a0, _os.0.24
  li $a1, 1
  jal _rt.out_bytes
  move $a0, $s3
  move $a1, $s4
  li $a2, 1144
  li $a3, 0
  jal _rt.fmt_string
  la $a0, _os.0.25
  li $a1, 2
  jal _rt.out_bytes
  li $s3, 0
  j _o.0.114
_o.0.113:
  beqz $s3, _o.0.115
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.115:
  sll $t0, $s3, 2
  lw $t8, 56($sp)
  addu $t0, $t8, $t0
  lw $a0, 0($t0)
  li $a1, 8310
  li $a2, 0
  jal _rt.fmt_int
  addiu $s3, $s3, 1
_o.0.114:
  lw $t9, 60($sp)
  sltu $t0, $s3, $t9
  bnez $t0, _o.0.113
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s3, 0
  j _o.0.117
_o.0.116:
  beqz $s3, _o.0.118
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.118:
  sll $t0, $s3, 2
  lw $t8, 56($sp)
  addu $t0, $t8, $t0
  lw $a0, 0($t0)
  li $a1, 8292
  li $a2, 0
  jal _rt.fmt_int
  addiu $s3, $s3, 1
_o.0.117:
  lw $t9, 60($sp)
  sltu $t0, $s3, $t9
  bnez $t0, _o.0.116
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s3, 0
  j _o.0.120
_o.0.119:
  beqz $s3, _o.0.121
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.121:
  sll $t0, $s3, 2
  lw $t8, 56($sp)
  addu $t0, $t8, $t0
  lw $a0, 0($t0)
  li $a1, 8291
  li $a2, 0
  jal _rt.fmt_int
  addiu $s3, $s3, 1
_o.0.120:
  lw $t9, 60($sp)
  sltu $t0, $s3, $t9
  bnez $t0, _o.0.119
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s3, 1
  li $s4, 0
  j _o.0.123
_o.0.122:
  beqz $s4, _o.0.124
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.124:
  sll $t0, $s4, 2
  addu $t0, $s2, $t0
  lw $a0, 0($t0)
  li $a1, 12386
  li $a2, 8
  jal _rt.fmt_int
  addiu $s4, $s4, 1
_o.0.123:
  sltu $t0, $s4, $s3
  bnez $t0, _o.0.122
  la $a0, _os.0.4
  li $a1, 2
  jal _rt.out_bytes
  li $a0, 1
  jal _rt.out_flush
  la $s2, _os.0.14
  li $t0, 2
  sll $a0, $t0, 2
  jal _rt.alloc
  move $s3, $v0
  move $a0, $s3
  move $a1, $s2
  li $a2, 2
  jal _rt.bytes_to_words
  la $s2, _os.0.14
  li $t0, 2
  sll $a0, $t0, 2
  jal _rt.alloc
  move $s4, $v0
  move $a0, $s4
  move $a1, $s2
  li $a2, 2
  jal _rt.bytes_to_words
  la $s2, _os.0.14
  li $t0, 2
  sll $a0, $t0, 2
  jal _rt.alloc
  move $s5, $v0
  move $a0, $s5
  move $a1, $s2
  li $a2, 2
  jal _rt.bytes_to_words
  la $s2, _os.0.26
  li $t0, 3
  sll $a0, $t0, 2
  jal _rt.alloc
  move $s6, $v0
  move $a0, $s6
  move $a1, $s2
  li $a2, 3
  jal _rt.bytes_to_words
  move $a0, $s3
  li $a1, 2
  jal _rt.string_of_bytes
  move $a0, $v0
  move $a1, $v1
  li $a2, 115
  li $a3, 6
  jal _rt.fmt_string
  move $a0, $s4
  li $a1, 2
  jal _rt.string_of_bytes
  move $s2, $v0
  move $s3, $v1
  la $a0, _os.0.24
  li $a1, 1
  jal _rt.out_bytes
  move $a0, $s2
  move $a1, $s3
  li $a2, 376
  li $a3, 6
  jal _rt.fmt_string
  move $a0, $s5
  li $a1, 2
  jal _rt.string_of_bytes
  move $s2, $v0
  move $s3, $v1
  la $a0, _os.0.24
  li $a1, 1
  jal _rt.out_bytes
  move $a0, $s2
  move $a1, $s3
  li $a2, 115
  li $a3, 131072
  jal _rt.fmt_string
  move $a0, $s6
  li $a1, 3
  jal _rt.string_of_bytes
  move $s2, $v0
  move $s3, $v1
  la $a0, _os.0.24
  li $a1, 1
  jal _rt.out_bytes
  move $a0, $s2
  move $a1, $s3
  li $a2, 120
  li $a3, 196608
  jal _rt.fmt_string
  la $a0, _os.0.5
  li $a1, 1
  jal _rt.out_bytes
  li $a0, 1
  jal _rt.out_flush
  li $a0, 24
  li $v0, 9
  syscall
  move $s2, $v0
  la $s3, _os.0.14
  li $t0, 2
  sll $a0, $t0, 2
  jal _rt.alloc
  move $s4, $v0
  move $a0, $s4
  move $a1, $s3
  li $a2, 2
  jal _rt.bytes_to_words
  sw $s4, 0($s2)
  li $t0, 2
  sw $t0, 4($s2)
  li $t0, 2
  sw $t0, 8($s2)
  la $s3, _os.0.7
  li $t0, 1
  sll $a0, $t0, 2
  jal _rt.alloc
  move $s4, $v0
  move $a0, $s4
  move $a1, $s3
  li $a2, 1
  jal _rt.bytes_to_words
  sw $s4, 12($s2)
  li $t0, 1
  sw $t0, 16($s2)
  li $t0, 1
  sw $t0, 20($s2)
  li $a0, 12
  li $v0, 9
  syscall
  move $s3, $v0
  li $a0, 8
  li $v0, 9
  syscall
  li $t0, 1
  sw $t0, 0($v0)
  li $t0, 2
  sw $t0, 4($v0)
  sw $v0, 0($s3)
  li $t0, 2
  sw $t0, 4($s3)
  li $t0, 2
  sw $t0, 8($s3)
  li $a0, 12
  li $v0, 9
  syscall
  move $s4, $v0
  li $a0, 8
  li $v0, 9
  syscall
  li $t0, 1
  sw $t0, 0($v0)
  li $t0, 2
  sw $t0, 4($v0)
  sw $v0, 0($s4)
  li $t0, 2
  sw $t0, 4($s4)
  li $t0, 2
  sw $t0, 8($s4)
  la $a0, _os.0.0
  li $a1, 1
  jal _rt.out_bytes
  li $s5, 2
  li $s6, 0
  j _o.0.126
_o.0.125:
  beqz $s6, _o.0.127
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.127:
  li $t0, 12
  mul $t0, $s6, $t0
  addu $t0, $s2, $t0
  lw $a0, 0($t0)
  lw $a1, 4($t0)
  lw $t0, 8($t0)
  jal _rt.string_of_bytes
  move $a0, $v0
  move $a1, $v1
  li $a2, 115
  li $a3, 0
  jal _rt.fmt_string
  addiu $s6, $s6, 1
_o.0.126:
  sltu $t0, $s6, $s5
  bnez $t0, _o.0.125
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s2, 1
  li $s5, 0
  j _o.0.129
_o.0.128:
  beqz $s5, _o.0.130
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.130:
  li $t0, 12
  mul $t0, $s5, $t0
  addu $t0, $s3, $t0
  lw $a0, 0($t0)
  lw $a1, 4($t0)
  lw $t0, 8($t0)
  jal _rt.string_of_bytes
  move $a0, $v0
  move $a1, $v1
  li $a2, 120
  li $a3, 0
  jal _rt.fmt_string
  addiu $s5, $s5, 1
_o.0.129:
  sltu $t0, $s5, $s2
  bnez $t0, _o.0.128
  la $a0, _os.0.16
  li $a1, 3
  jal _rt.out_bytes
  li $s2, 1
  li $s3, 0
  j _o.0.132
_o.0.131:
  beqz $s3, _o.0.133
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.133:
  li $t0, 12
  mul $t0, $s3, $t0
  addu $t0, $s4, $t0
  lw $s5, 0($t0)
  lw $s6, 4($t0)
  lw $t0, 8($t0)
  la $a0, _os.0.0
  li $a1, 1
  jal _rt.out_bytes
  li $s7, 0
  j _o.0.135
_o.0.134:
  beqz $s7, _o.0.136
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.136:
  sll $t0, $s7, 2
  addu $t0, $s5, $t0
  lw $a0, 0($t0)
  li $a1, 8310
  li $a2, 0
  jal _rt.fmt_int
  addiu $s7, $s7, 1
_o.0.135:
  sltu $t0, $s7, $s6
  bnez $t0, _o.0.134
  la $a0, _os.0.3
  li $a1, 1
  jal _rt.out_bytes
  addiu $s3, $s3, 1
_o.0.132:
  sltu $t0, $s3, $s2
  bnez $t0, _o.0.131
  la $a0, _os.0.4
  li $a1, 2
  jal _rt.out_bytes
  li $a0, 1
  jal _rt.out_flush
  li $a0, 0
  li $v0, 9
  syscall
  move $s2, $v0
  li $a0, 0
  li $a1, 0
  jal _rt.string_of_bytes
  move $a0, $v0
  move $a1, $v1
  li $a2, 115
  li $a3, 0
  jal _rt.fmt_string
  la $a0, _os.0.25
  li $a1, 2
  jal _rt.out_bytes
  li $s3, 0
  j _o.0.138
_o.0.137:
  beqz $s3, _o.0.139
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.139:
  sll $t0, $s3, 2
  addu $t0, $s2, $t0
  lw $a0, 0($t0)
  li $a1, 8310
  li $a2, 0
  jal _rt.fmt_int
  addiu $s3, $s3, 1
_o.0.138:
  sltu $t0, $s3, $zero
  bnez $t0, _o.0.137
  la $a0, _os.0.4
  li $a1, 2
  jal _rt.out_bytes
  li $a0, 1
  jal _rt.out_flush
  la $s2, _os.0.27
  li $a0, 8
  li $v0, 9
  syscall
  move $s3, $v0
  li $t0, 1
  sw $t0, 0($s3)
  li $t0, 2
  sw $t0, 4($s3)
  li $a0, 12
  li $v0, 9
  syscall
  move $s4, $v0
  la $s5, _os.0.9
  li $t0, 1
  sll $a0, $t0, 2
  jal _rt.alloc
  move $s6, $v0
  move $a0, $s6
  move $a1, $s5
  li $a2, 1
  jal _rt.bytes_to_words
  sw $s6, 0($s4)
  li $t0, 1
  sw $t0, 4($s4)
  li $t0, 1
  sw $t0, 8($s4)
  li $s5, 1
  li $s6, 2
  li $t0, 2
  sw $s4, 64($sp)
  li $s7, 1
  li $t0, 1
  la $a0, _os.0.11
  li $a1, 1
  jal _rt.out_bytes
  move $a0, $s2
  move $a1, $s5
  li $a2, 118
  li $a3, 0
  jal _rt.fmt_string
  la $a0, _os.0.28
  li $a1, 2
  jal _rt.out_bytes
  li $fp, 0
  j _o.0.141
_o.0.140:
  beqz $fp, _o.0.142
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.142:
  sll $t0, $fp, 2
  addu $t0, $s3, $t0
  lw $a0, 0($t0)
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  addiu $fp, $fp, 1
_o.0.141:
  sltu $t0, $fp, $s6
  bnez $t0, _o.0.140
  la $a0, _os.0.2
  li $a1, 3
  jal _rt.out_bytes
  li $fp, 0
  j _o.0.144
_o.0.143:
  beqz $fp, _o.0.145
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.145:
  li $t0, 12
  mul $t0, $fp, $t0
  lw $t8, 64($sp)
  addu $t0, $t8, $t0
  lw $s1, 0($t0)
  lw $s0, 4($t0)
  lw $t0, 8($t0)
  la $a0, _os.0.0
  li $a1, 1
  jal _rt.out_bytes
  li $s4, 0
  j _o.0.147
_o.0.146:
  beqz $s4, _o.0.148
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.148:
  sll $t0, $s4, 2
  addu $t0, $s1, $t0
  lw $a0, 0($t0)
  li $a1, 8310
  li $a2, 0
  jal _rt.fmt_int
  addiu $s4, $s4, 1
_o.0.147:
  sltu $t0, $s4, $s0
  bnez $t0, _o.0.146
  la $a0, _os.0.3
  li $a1, 1
  jal _rt.out_bytes
  addiu $fp, $fp, 1
_o.0.144:
  sltu $t0, $fp, $s7
  bnez $t0, _o.0.143
  la $a0, _os.0.29
  li $a1, 3
  jal _rt.out_bytes
  li $a0, 1
  jal _rt.out_flush
  li $a0, 32
  li $v0, 9
  syscall
  sw $v0, 68($sp)
  la $t0, _os.0.30
  lw $t8, 68($sp)
  sw $t0, 0($t8)
  li $t0, 1
  lw $t8, 68($sp)
  sw $t0, 4($t8)
  lw $t8, 68($sp)
  sw $zero, 8($t8)
  lw $t8, 68($sp)
  sw $zero, 12($t8)
  lw $t8, 68($sp)
  sw $zero, 16($t8)
  lw $t8, 68($sp)
  sw $zero, 20($t8)
  lw $t8, 68($sp)
  sw $zero, 24($t8)
  lw $t8, 68($sp)
  sw $zero, 28($t8)
  la $a0, _os.0.11
  li $a1, 1
  jal _rt.out_bytes
  move $a0, $s2
  move $a1, $s5
  li $a2, 118
  li $a3, 0
  jal _rt.fmt_string
  la $a0, _os.0.28
  li $a1, 2
  jal _rt.out_bytes
  li $s1, 0
  j _o.0.150
_o.0.149:
  beqz $s1, _o.0.151
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.151:
  sll $t0, $s1, 2
  addu $t0, $s3, $t0
  lw $a0, 0($t0)
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  addiu $s1, $s1, 1
_o.0.150:
  sltu $t0, $s1, $s6
  bnez $t0, _o.0.149
  la $a0, _os.0.2
  li $a1, 3
  jal _rt.out_bytes
  li $s1, 0
  j _o.0.153
_o.0.152:
  beqz $s1, _o.0.154
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.154:
  li $t0, 12
  mul $t0, $s1, $t0
  lw $t8, 64($sp)
  addu $t0, $t8, $t0
  lw $s4, 0($t0)
  lw $fp, 4($t0)
  lw $t0, 8($t0)
  la $a0, _os.0.0
  li $a1, 1
  jal _rt.out_bytes
  li $s0, 0
  j _o.0.156
_o.0.155:
  beqz $s0, _o.0.157
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.157:
  sll $t0, $s0, 2
  addu $t0, $s4, $t0
  lw $a0, 0($t0)
  li $a1, 8310
  li $a2, 0
  jal _rt.fmt_int
  addiu $s0, $s0, 1
_o.0.156:
  sltu $t0, $s0, $fp
  bnez $t0, _o.0.155
  la $a0, _os.0.3
  li $a1, 1
  jal _rt.out_bytes
  addiu $s1, $s1, 1
_o.0.153:
  sltu $t0, $s1, $s7
  bnez $t0, _o.0.152
  la $a0, _os.0.31
  li $a1, 9
  jal _rt.out_bytes
  move $a0, $s2
  move $a1, $s5
  li $a2, 118
  li $a3, 0
  jal _rt.fmt_string
  la $a0, _os.0.32
  li $a1, 7
  jal _rt.out_bytes
  li $s0, 0
  j _o.0.159
_o.0.158:
  beqz $s0, _o.0.160
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.160:
  sll $t0, $s0, 2
  addu $t0, $s3, $t0
  lw $a0, 0($t0)
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  addiu $s0, $s0, 1
_o.0.159:
  sltu $t0, $s0, $s6
  bnez $t0, _o.0.158
  la $a0, _os.0.33
  li $a1, 8
  jal _rt.out_bytes
  li $s0, 0
  j _o.0.162
_o.0.161:
  beqz $s0, _o.0.163
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.163:
  li $t0, 12
  mul $t0, $s0, $t0
  lw $t8, 64($sp)
  addu $t0, $t8, $t0
  lw $s1, 0($t0)
  lw $s2, 4($t0)
  lw $t0, 8($t0)
  la $a0, _os.0.0
  li $a1, 1
  jal _rt.out_bytes
  li $s3, 0
  j _o.0.165
_o.0.164:
  beqz $s3, _o.0.166
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.166:
  sll $t0, $s3, 2
  addu $t0, $s1, $t0
  lw $a0, 0($t0)
  li $a1, 8310
  li $a2, 0
  jal _rt.fmt_int
  addiu $s3, $s3, 1
_o.0.165:
  sltu $t0, $s3, $s2
  bnez $t0, _o.0.164
  la $a0, _os.0.3
  li $a1, 1
  jal _rt.out_bytes
  addiu $s0, $s0, 1
_o.0.162:
  sltu $t0, $s0, $s7
  bnez $t0, _o.0.161
  la $a0, _os.0.34
  li $a1, 4
  jal _rt.out_bytes
  li $s0, 1
  li $s1, 0
  j _o.0.168
_o.0.167:
  beqz $s1, _o.0.169
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.169:
  sll $t0, $s1, 5
  lw $t8, 68($sp)
  addu $t0, $t8, $t0
  lw $s2, 0($t0)
  lw $s3, 4($t0)
  lw $s4, 8($t0)
  lw $s5, 12($t0)
  lw $t1, 16($t0)
  lw $s6, 20($t0)
  lw $s7, 24($t0)
  lw $t0, 28($t0)
  la $a0, _os.0.11
  li $a1, 1
  jal _rt.out_bytes
  move $a0, $s2
  move $a1, $s3
  li $a2, 115
  li $a3, 0
  jal _rt.fmt_string
  la $a0, _os.0.28
  li $a1, 2
  jal _rt.out_bytes
  li $s2, 0
  j _o.0.171
_o.0.170:
  beqz $s2, _o.0.172
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.172:
  sll $t0, $s2, 2
  addu $t0, $s4, $t0
  lw $s3, 0($t0)
  la $a0, _os.0.22
  li $a1, 8
  jal _rt.out_bytes
  move $a0, $s3
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  la $a0, _os.0.21
  li $a1, 1
  jal _rt.out_bytes
  addiu $s2, $s2, 1
_o.0.171:
  sltu $t0, $s2, $s5
  bnez $t0, _o.0.170
  la $a0, _os.0.2
  li $a1, 3
  jal _rt.out_bytes
  li $s2, 0
  j _o.0.174
_o.0.173:
  beqz $s2, _o.0.175
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.175:
  li $t0, 12
  mul $t0, $s2, $t0
  addu $t0, $s6, $t0
  lw $a0, 0($t0)
  lw $a1, 4($t0)
  lw $t0, 8($t0)
  jal _rt.string_of_bytes
  move $a0, $v0
  move $a1, $v1
  li $a2, 115
  li $a3, 0
  jal _rt.fmt_string
  addiu $s2, $s2, 1
_o.0.174:
  sltu $t0, $s2, $s7
  bnez $t0, _o.0.173
  la $a0, _os.0.35
  li $a1, 2
  jal _rt.out_bytes
  addiu $s1, $s1, 1
_o.0.168:
  sltu $t0, $s1, $s0
  bnez $t0, _o.0.167
  la $a0, _os.0.4
  li $a1, 2
  jal _rt.out_bytes
  li $a0, 1
  jal _rt.out_flush
  li $a0, 8
  li $v0, 9
  syscall
  move $t0, $v0
  la $t1, _os.0.36
  sw $t1, 0($t0)
  li $t1, 1
  sw $t1, 4($t0)
  li $a0, 12
  li $v0, 9
  syscall
  move $s0, $v0
  sw $t0, 0($s0)
  li $t0, 1
  sw $t0, 4($s0)
  li $t0, 1
  sw $t0, 8($s0)
  li $a0, 12
  li $v0, 9
  syscall
  move $t0, $v0
  li $a0, 4
  li $v0, 9
  syscall
  li $t1, 1
  sw $t1, 0($v0)
  sw $v0, 0($t0)
  li $t1, 1
  sw $t1, 4($t0)
  li $t1, 1
  sw $t1, 8($t0)
  li $a0, 12
  li $v0, 9
  syscall
  move $s1, $v0
  sw $t0, 0($s1)
  li $t0, 1
  sw $t0, 4($s1)
  li $t0, 1
  sw $t0, 8($s1)
  lw $t8, 8($sp)
  beqz $t8, _o.0.176
  lw $t8, 8($sp)
  lw $s2, 0($t8)
  lw $t8, 8($sp)
  lw $s3, 4($t8)
  lw $t8, 8($sp)
  lw $t0, 8($t8)
  la $a0, _os.0.37
  li $a1, 2
  jal _rt.out_bytes
  li $s4, 0
  j _o.0.179
_o.0.178:
  beqz $s4, _o.0.180
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.180:
  sll $t0, $s4, 2
  addu $t0, $s2, $t0
  lw $a0, 0($t0)
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  addiu $s4, $s4, 1
_o.0.179:
  sltu $t0, $s4, $s3
  bnez $t0, _o.0.178
  la $a0, _os.0.3
  li $a1, 1
  jal _rt.out_bytes
  j _o.0.177
_o.0.176:
  la $a0, _os.0.13
  li $a1, 5
  jal _rt.out_bytes
_o.0.177:
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
  beqz $s0, _o.0.181
  lw $s2, 0($s0)
  lw $s3, 4($s0)
  lw $t0, 8($s0)
  la $a0, _os.0.37
  li $a1, 2
  jal _rt.out_bytes
  li $s0, 0
  j _o.0.184
_o.0.183:
  beqz $s0, _o.0.185
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.185:
  sll $t0, $s0, 3
  addu $t0, $s2, $t0
  lw $a0, 0($t0)
  lw $a1, 4($t0)
  li $a2, 118
  li $a3, 0
  jal _rt.fmt_string
  addiu $s0, $s0, 1
_o.0.184:
  sltu $t0, $s0, $s3
  bnez $t0, _o.0.183
  la $a0, _os.0.3
  li $a1, 1
  jal _rt.out_bytes
  j _o.0.182
_o.0.181:
  la $a0, _os.0.13
  li $a1, 5
  jal _rt.out_bytes
_o.0.182:
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
  beqz $s1, _o.0.186
  lw $s0, 0($s1)
  lw $s2, 4($s1)
  lw $t0, 8($s1)
  la $a0, _os.0.37
  li $a1, 2
  jal _rt.out_bytes
  li $s1, 0
  j _o.0.189
_o.0.188:
  beqz $s1, _o.0.190
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.190:
  li $t0, 12
  mul $t0, $s1, $t0
  addu $t0, $s0, $t0
  lw $s3, 0($t0)
  lw $s4, 4($t0)
  lw $t0, 8($t0)
  la $a0, _os.0.0
  li $a1, 1
  jal _rt.out_bytes
  li $s5, 0
  j _o.0.192
_o.0.191:
  beqz $s5, _o.0.193
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.193:
  sll $t0, $s5, 2
  addu $t0, $s3, $t0
  lw $a0, 0($t0)
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  addiu $s5, $s5, 1
_o.0.192:
  sltu $t0, $s5, $s4
  bnez $t0, _o.0.191
  la $a0, _os.0.3
  li $a1, 1
  jal _rt.out_bytes
  addiu $s1, $s1, 1
_o.0.189:
  sltu $t0, $s1, $s2
  bnez $t0, _o.0.188
  la $a0, _os.0.3
  li $a1, 1
  jal _rt.out_bytes
  j _o.0.187
_o.0.186:
  la $a0, _os.0.13
  li $a1, 5
  jal _rt.out_bytes
_o.0.187:
  la $a0, _os.0.5
  li $a1, 1
  jal _rt.out_bytes
  li $a0, 1
  jal _rt.out_flush
  li $t0, 0
  beqz $t0, _o.0.194
  lw $s0, 0($t0)
  lw $s1, 4($t0)
  lw $t0, 8($t0)
  la $a0, _os.0.37
  li $a1, 2
  jal _rt.out_bytes
  li $s2, 0
  j _o.0.197
_o.0.196:
  beqz $s2, _o.0.198
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.198:
  sll $t0, $s2, 2
  addu $t0, $s0, $t0
  lw $a0, 0($t0)
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  addiu $s2, $s2, 1
_o.0.197:
  sltu $t0, $s2, $s1
  bnez $t0, _o.0.196
  la $a0, _os.0.3
  li $a1, 1
  jal _rt.out_bytes
  j _o.0.195
_o.0.194:
  la $a0, _os.0.13
  li $a1, 5
  jal _rt.out_bytes
_o.0.195:
  la $a0, _os.0.5
  li $a1, 1
  jal _rt.out_bytes
  li $a0, 1
  jal _rt.out_flush
  lw $t8, 8($sp)
  lw $t0, 0($t8)
  lw $t8, 8($sp)
  lw $t0, 4($t8)
  lw $t8, 8($sp)
  lw $t0, 8($t8)
  li $a0, 0
  li $v0, 9
  syscall
  li $a0, 0
  li $v0, 9
  syscall
  la $a0, _os.0.38
  li $a1, 5
  li $a2, 115
  li $a3, 0
  jal _rt.fmt_string
  la $s0, _os.0.39
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
  move $a0, $s0
  li $a1, 7
  li $a2, 115
  li $a3, 0
  jal _rt.fmt_string
  la $s0, _os.0.40
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
  move $a0, $s0
  li $a1, 10
  li $a2, 115
  li $a3, 0
  jal _rt.fmt_string
  la $s0, _os.0.41
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
  move $a0, $s0
  li $a1, 14
  li $a2, 115
  li $a3, 0
  jal _rt.fmt_string
  la $a0, _os.0.5
  li $a1, 1
  jal _rt.out_bytes
  li $a0, 1
  jal _rt.out_flush
  lw $t8, 8($sp)
  lw $s0, 0($t8)
  lw $t8, 8($sp)
  lw $s1, 4($t8)
  lw $t8, 8($sp)
  lw $t0, 8($t8)
  la $s2, _os.0.1
  la $a0, _os.0.0
  li $a1, 1
  jal _rt.out_bytes
  li $s3, 0
  j _o.0.200
_o.0.199:
  beqz $s3, _o.0.201
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.201:
  sll $t0, $s3, 2
  addu $t0, $s0, $t0
  lw $a0, 0($t0)
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  addiu $s3, $s3, 1
_o.0.200:
  sltu $t0, $s3, $s1
  bnez $t0, _o.0.199
  la $a0, _os.0.3
  li $a1, 1
  jal _rt.out_bytes
  move $a0, $s2
  li $a1, 1
  li $a2, 118
  li $a3, 0
  jal _rt.fmt_string
  la $a0, _os.0.0
  li $a1, 1
  jal _rt.out_bytes
  li $s0, 0
  j _o.0.203
_o.0.202:
  beqz $s0, _o.0.204
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.204:
  sll $t0, $s0, 2
  lw $t8, 56($sp)
  addu $t0, $t8, $t0
  lw $a0, 0($t0)
  li $a1, 8310
  li $a2, 0
  jal _rt.fmt_int
  addiu $s0, $s0, 1
_o.0.203:
  lw $t9, 60($sp)
  sltu $t0, $s0, $t9
  bnez $t0, _o.0.202
  la $a0, _os.0.3
  li $a1, 1
  jal _rt.out_bytes
  jal _rt.out_string
  move $s0, $v0
  move $s1, $v1
  la $a0, _os.0.0
  li $a1, 1
  jal _rt.out_bytes
  li $s2, 0
  j _o.0.206
_o.0.205:
  beqz $s2, _o.0.207
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.207:
  sll $t0, $s2, 2
  lw $t8, 0($sp)
  addu $t0, $t8, $t0
  lw $a0, 0($t0)
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  addiu $s2, $s2, 1
_o.0.206:
  lw $t9, 4($sp)
  sltu $t0, $s2, $t9
  bnez $t0, _o.0.205
  la $a0, _os.0.3
  li $a1, 1
  jal _rt.out_bytes
  jal _rt.out_string
  move $a0, $s0
  move $a1, $s1
  move $a2, $v0
  move $a3, $v1
  jal _rt.concat
  move $s0, $v0
  move $s1, $v1
  li $a0, 8
  li $v0, 9
  syscall
  move $s2, $v0
  la $t0, _os.0.42
  sw $t0, 0($s2)
  li $t0, 1
  sw $t0, 4($s2)
  la $a0, _os.0.0
  li $a1, 1
  jal _rt.out_bytes
  li $s3, 1
  li $s4, 0
  j _o.0.209
_o.0.208:
  beqz $s4, _o.0.210
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.210:
  sll $t0, $s4, 3
  addu $t0, $s2, $t0
  lw $a0, 0($t0)
  lw $a1, 4($t0)
  li $a2, 118
  li $a3, 0
  jal _rt.fmt_string
  addiu $s4, $s4, 1
_o.0.209:
  sltu $t0, $s4, $s3
  bnez $t0, _o.0.208
  la $a0, _os.0.4
  li $a1, 2
  jal _rt.out_bytes
  jal _rt.out_string
  move $a0, $s0
  move $a1, $s1
  move $a2, $v0
  move $a3, $v1
  jal _rt.concat
  move $a0, $v0
  move $a1, $v1
  li $a2, 118
  li $a3, 0
  jal _rt.fmt_string
  li $a0, 1
  jal _rt.out_flush
  li $a0, 8
  li $v0, 9
  syscall
  move $s0, $v0
  li $t0, 10
  sw $t0, 0($s0)
  li $t0, 20
  sw $t0, 4($s0)
  la $a0, _os.0.0
  li $a1, 1
  jal _rt.out_bytes
  li $s1, 2
  li $s2, 0
  j _o.0.212
_o.0.211:
  beqz $s2, _o.0.213
  la $a0, _os.0.1
  li $a1, 1
  jal _rt.out_bytes
_o.0.213:
  sll $t0, $s2, 2
  addu $t0, $s0, $t0
  lw $a0, 0($t0)
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  addiu $s2, $s2, 1
_o.0.212:
  sltu $t0, $s2, $s1
  bnez $t0, _o.0.211
  la $a0, _os.0.3
  li $a1, 1
  jal _rt.out_bytes
  jal _rt.out_string
  move $a0, $v1
  li $a1, 118
  li $a2, 0
  jal _rt.fmt_int
  la $a0, _os.0.5
  li $a1, 1
  jal _rt.out_bytes
  li $a0, 1
  jal _rt.out_flush
  lw $s0, 72($sp)
  lw $s1, 76($sp)
  lw $s2, 80($sp)
  lw $s3, 84($sp)
  lw $s4, 88($sp)
  lw $s5, 92($sp)
  lw $s6, 96($sp)
  lw $s7, 100($sp)
  lw $fp, 104($sp)
  lw $ra, 108($sp)
  addi $sp, $sp, 112
  jr $ra
_rt.alloc:
  addiu $a0, $a0, 3
  srl $a0, $a0, 2
  sll $a0, $a0, 2
  li $v0, 9
  syscall
  jr $ra
_rt.bytes_to_words:
  beqz $a2, _rt.btw_done
  lbu $t0, 0($a1)
  sw $t0, 0($a0)
  addiu $a1, $a1, 1
  addiu $a0, $a0, 4
  addiu $a2, $a2, -1
  j _rt.bytes_to_words
_rt.btw_done:
  jr $ra
_rt.can_backquote:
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
_rt.concat:
  beqz $a3, _rt.concat_first
  beqz $a1, _rt.concat_second
  addu $t0, $a1, $a3
  move $t1, $a0
  addiu $a0, $t0, 3
  srl $a0, $a0, 2
  sll $a0, $a0, 2
  li $v0, 9
  syscall
  move $t2, $v0
  move $t3, $a1
_rt.concat_a:
  beqz $t3, _rt.concat_b
  lbu $t4, 0($t1)
  sb $t4, 0($t2)
  addiu $t1, $t1, 1
  addiu $t2, $t2, 1
  addiu $t3, $t3, -1
  j _rt.concat_a
_rt.concat_b:
  beqz $a3, _rt.concat_done
  lbu $t4, 0($a2)
  sb $t4, 0($t2)
  addiu $a2, $a2, 1
  addiu $t2, $t2, 1
  addiu $a3, $a3, -1
  j _rt.concat_b
_rt.concat_done:
  move $v1, $t0
  jr $ra
_rt.concat_first:
  move $v0, $a0
  move $v1, $a1
  jr $ra
_rt.concat_second:
  move $v0, $a2
  move $v1, $a3
  jr $ra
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
_rt.decode_runes:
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
_rt.fmt_bool:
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
  lw $a0, 8($sp)
  li $t0, 1114112
  sltu $t0, $a0, $t0
  beqz $t0, _rt.fmt_int_end
  jal _rt.is_print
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
_rt.fmt_string:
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
_rt.is_print:
  li $v0, 0
  li $t0, 65536
  sltu $t0, $a0, $t0
  la $t1, _rt.print16
  li $t2, 349
  li $t3, 2
  bnez $t0, _rt.is_print_search
  la $t1, _rt.print32
  li $t2, 329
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
_rt.out_string:
  la $t9, _rt.out_state
  lw $v1, 4($t9)
  move $v0, $zero
  beqz $v1, _rt.out_string_done
  addiu $t1, $v1, 3
  srl $t1, $t1, 2
  sll $a0, $t1, 2
  li $v0, 9
  syscall
  lw $t0, 0($t9)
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
_rt.quote_rune:
  addiu $sp, $sp, -16
  sw $ra, 0($sp)
  sw $a0, 4($sp)
  sw $a2, 12($sp)
  beq $a0, $a1, _rt.quote_rune_backslash
  li $t0, 92
  beq $a0, $t0, _rt.quote_rune_backslash
  jal _rt.is_print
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
_rt.rune_count:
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
_rt.rune_prefix:
  addiu $sp, $sp, -8
  sw $ra, 0($sp)
  sw $zero, 4($sp)
  move $a2, $zero
_rt.rune_prefix_loop:
  sltu $t0, $a2, $a1
  beqz $t0, _rt.rune_prefix_done
  lw $t0, 4($sp)
  sltu $t0, $t0, $a3
  beqz $t0, _rt.rune_prefix_done
  jal _rt.decode_rune
  addu $a2, $a2, $v1
  lw $t0, 4($sp)
  addiu $t0, $t0, 1
  sw $t0, 4($sp)
  j _rt.rune_prefix_loop
_rt.rune_prefix_done:
  move $v0, $a2
  lw $v1, 4($sp)
  lw $ra, 0($sp)
  addiu $sp, $sp, 8
  jr $ra
_rt.string_of_bytes:
  beqz $a1, _rt.sob_empty
  move $t0, $a0
  move $t3, $a1
  addiu $a0, $a1, 3
  srl $a0, $a0, 2
  sll $a0, $a0, 2
  li $v0, 9
  syscall
  move $t1, $v0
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
_rt.fmt_lower:
  .ascii "0123456789abcdefx"
_rt.fmt_upper:
  .ascii "0123456789ABCDEFX"
_rt.fmt_escapes:
  .ascii "abtnvfr"
_rt.fmt_bools:
  .ascii "truefalse"
.align 2
_rt.out_state:
  .word 0, 0, 0
.align 2
_rt.print16:
  .half 0x20, 0x7e, 0xa1, 0xac, 0xae, 0x377, 0x37a, 0x37f, 0x384, 0x38a, 0x38c, 0x38c
  .half 0x38e, 0x3a1, 0x3a3, 0x52f, 0x531, 0x556, 0x559, 0x58a, 0x58d, 0x58f, 0x591, 0x5c7
  .half 0x5d0, 0x5ea, 0x5ef, 0x5f4, 0x606, 0x61b, 0x61e, 0x6dc, 0x6de, 0x70d, 0x710, 0x74a
  .half 0x74d, 0x7b1, 0x7c0, 0x7fa, 0x7fd, 0x82d, 0x830, 0x83e, 0x840, 0x85b, 0x85e, 0x85e
  .half 0x860, 0x86a, 0x8a0, 0x8b4, 0x8b6, 0x8c7, 0x8d3, 0x8e1, 0x8e3, 0x983, 0x985, 0x98c
  .half 0x98f, 0x990, 0x993, 0x9a8, 0x9aa, 0x9b0, 0x9b2, 0x9b2, 0x9b6, 0x9b9, 0x9bc, 0x9c4
  .half 0x9c7, 0x9c8, 0x9cb, 0x9ce, 0x9d7, 0x9d7, 0x9dc, 0x9dd, 0x9df, 0x9e3, 0x9e6, 0x9fe
  .half 0xa01, 0xa03, 0xa05, 0xa0a, 0xa0f, 0xa10, 0xa13, 0xa28, 0xa2a, 0xa30, 0xa32, 0xa33
  .half 0xa35, 0xa36, 0xa38, 0xa39, 0xa3c, 0xa3c, 0xa3e, 0xa42, 0xa47, 0xa48, 0xa4b, 0xa4d
  .half 0xa51, 0xa51, 0xa59, 0xa5c, 0xa5e, 0xa5e, 0xa66, 0xa76, 0xa81, 0xa83, 0xa85, 0xa8d
  .half 0xa8f, 0xa91, 0xa93, 0xaa8, 0xaaa, 0xab0, 0xab2, 0xab3, 0xab5, 0xab9, 0xabc, 0xac5
  .half 0xac7, 0xac9, 0xacb, 0xacd, 0xad0, 0xad0, 0xae0, 0xae3, 0xae6, 0xaf1, 0xaf9, 0xaff
  .half 0xb01, 0xb03, 0xb05, 0xb0c, 0xb0f, 0xb10, 0xb13, 0xb28, 0xb2a, 0xb30, 0xb32, 0xb33
  .half 0xb35, 0xb39, 0xb3c, 0xb44, 0xb47, 0xb48, 0xb4b, 0xb4d, 0xb55, 0xb57, 0xb5c, 0xb5d
  .half 0xb5f, 0xb63, 0xb66, 0xb77, 0xb82, 0xb83, 0xb85, 0xb8a, 0xb8e, 0xb90, 0xb92, 0xb95
  .half 0xb99, 0xb9a, 0xb9c, 0xb9c, 0xb9e, 0xb9f, 0xba3, 0xba4, 0xba8, 0xbaa, 0xbae, 0xbb9
  .half 0xbbe, 0xbc2, 0xbc6, 0xbc8, 0xbca, 0xbcd, 0xbd0, 0xbd0, 0xbd7, 0xbd7, 0xbe6, 0xbfa
  .half 0xc00, 0xc0c, 0xc0e, 0xc10, 0xc12, 0xc28, 0xc2a, 0xc39, 0xc3d, 0xc44, 0xc46, 0xc48
  .half 0xc4a, 0xc4d, 0xc55, 0xc56, 0xc58, 0xc5a, 0xc60, 0xc63, 0xc66, 0xc6f, 0xc77, 0xc8c
  .half 0xc8e, 0xc90, 0xc92, 0xca8, 0xcaa, 0xcb3, 0xcb5, 0xcb9, 0xcbc, 0xcc4, 0xcc6, 0xcc8
  .half 0xcca, 0xccd, 0xcd5, 0xcd6, 0xcde, 0xcde, 0xce0, 0xce3, 0xce6, 0xcef, 0xcf1, 0xcf2
  .half 0xd00, 0xd0c, 0xd0e, 0xd10, 0xd12, 0xd44, 0xd46, 0xd48, 0xd4a, 0xd4f, 0xd54, 0xd63
  .half 0xd66, 0xd7f, 0xd81, 0xd83, 0xd85, 0xd96, 0xd9a, 0xdb1, 0xdb3, 0xdbb, 0xdbd, 0xdbd
  .half 0xdc0, 0xdc6, 0xdca, 0xdca, 0xdcf, 0xdd4, 0xdd6, 0xdd6, 0xdd8, 0xddf, 0xde6, 0xdef
  .half 0xdf2, 0xdf4, 0xe01, 0xe3a, 0xe3f, 0xe5b, 0xe81, 0xe82, 0xe84, 0xe84, 0xe86, 0xe8a
  .half 0xe8c, 0xea3, 0xea5, 0xea5, 0xea7, 0xebd, 0xec0, 0xec4, 0xec6, 0xec6, 0xec8, 0xecd
  .half 0xed0, 0xed9, 0xedc, 0xedf, 0xf00, 0xf47, 0xf49, 0xf6c, 0xf71, 0xf97, 0xf99, 0xfbc
  .half 0xfbe, 0xfcc, 0xfce, 0xfda, 0x1000, 0x10c5, 0x10c7, 0x10c7, 0x10cd, 0x10cd, 0x10d0, 0x1248
  .half 0x124a, 0x124d, 0x1250, 0x1256, 0x1258, 0x1258, 0x125a, 0x125d, 0x1260, 0x1288, 0x128a, 0x128d
  .half 0x1290, 0x12b0, 0x12b2, 0x12b5, 0x12b8, 0x12be, 0x12c0, 0x12c0, 0x12c2, 0x12c5, 0x12c8, 0x12d6
  .half 0x12d8, 0x1310, 0x1312, 0x1315, 0x1318, 0x135a, 0x135d, 0x137c, 0x1380, 0x1399, 0x13a0, 0x13f5
  .half 0x13f8, 0x13fd, 0x1400, 0x167f, 0x1681, 0x169c, 0x16a0, 0x16f8, 0x1700, 0x170c, 0x170e, 0x1714
  .half 0x1720, 0x1736, 0x1740, 0x1753, 0x1760, 0x176c, 0x176e, 0x1770, 0x1772, 0x1773, 0x1780, 0x17dd
  .half 0x17e0, 0x17e9, 0x17f0, 0x17f9, 0x1800, 0x180d, 0x1810, 0x1819, 0x1820, 0x1878, 0x1880, 0x18aa
  .half 0x18b0, 0x18f5, 0x1900, 0x191e, 0x1920, 0x192b, 0x1930, 0x193b, 0x1940, 0x1940, 0x1944, 0x196d
  .half 0x1970, 0x1974, 0x1980, 0x19ab, 0x19b0, 0x19c9, 0x19d0, 0x19da, 0x19de, 0x1a1b, 0x1a1e, 0x1a5e
  .half 0x1a60, 0x1a7c, 0x1a7f, 0x1a89, 0x1a90, 0x1a99, 0x1aa0, 0x1aad, 0x1ab0, 0x1ac0, 0x1b00, 0x1b4b
  .half 0x1b50, 0x1b7c, 0x1b80, 0x1bf3, 0x1bfc, 0x1c37, 0x1c3b, 0x1c49, 0x1c4d, 0x1c88, 0x1c90, 0x1cba
  .half 0x1cbd, 0x1cc7, 0x1cd0, 0x1cfa, 0x1d00, 0x1df9, 0x1dfb, 0x1f15, 0x1f18, 0x1f1d, 0x1f20, 0x1f45
  .half 0x1f48, 0x1f4d, 0x1f50, 0x1f57, 0x1f59, 0x1f59, 0x1f5b, 0x1f5b, 0x1f5d, 0x1f5d, 0x1f5f, 0x1f7d
  .half 0x1f80, 0x1fb4, 0x1fb6, 0x1fc4, 0x1fc6, 0x1fd3, 0x1fd6, 0x1fdb, 0x1fdd, 0x1fef, 0x1ff2, 0x1ff4
  .half 0x1ff6, 0x1ffe, 0x2010, 0x2027, 0x2030, 0x205e, 0x2070, 0x2071, 0x2074, 0x208e, 0x2090, 0x209c
  .half 0x20a0, 0x20bf, 0x20d0, 0x20f0, 0x2100, 0x218b, 0x2190, 0x2426, 0x2440, 0x244a, 0x2460, 0x2b73
  .half 0x2b76, 0x2b95, 0x2b97, 0x2c2e, 0x2c30, 0x2c5e, 0x2c60, 0x2cf3, 0x2cf9, 0x2d25, 0x2d27, 0x2d27
  .half 0x2d2d, 0x2d2d, 0x2d30, 0x2d67, 0x2d6f, 0x2d70, 0x2d7f, 0x2d96, 0x2da0, 0x2da6, 0x2da8, 0x2dae
  .half 0x2db0, 0x2db6, 0x2db8, 0x2dbe, 0x2dc0, 0x2dc6, 0x2dc8, 0x2dce, 0x2dd0, 0x2dd6, 0x2dd8, 0x2dde
  .half 0x2de0, 0x2e52, 0x2e80, 0x2e99, 0x2e9b, 0x2ef3, 0x2f00, 0x2fd5, 0x2ff0, 0x2ffb, 0x3001, 0x303f
  .half 0x3041, 0x3096, 0x3099, 0x30ff, 0x3105, 0x312f, 0x3131, 0x318e, 0x3190, 0x31e3, 0x31f0, 0x321e
  .half 0x3220, 0x9ffc, 0xa000, 0xa48c, 0xa490, 0xa4c6, 0xa4d0, 0xa62b, 0xa640, 0xa6f7, 0xa700, 0xa7bf
  .half 0xa7c2, 0xa7ca, 0xa7f5, 0xa82c, 0xa830, 0xa839, 0xa840, 0xa877, 0xa880, 0xa8c5, 0xa8ce, 0xa8d9
  .half 0xa8e0, 0xa953, 0xa95f, 0xa97c, 0xa980, 0xa9cd, 0xa9cf, 0xa9d9, 0xa9de, 0xa9fe, 0xaa00, 0xaa36
  .half 0xaa40, 0xaa4d, 0xaa50, 0xaa59, 0xaa5c, 0xaac2, 0xaadb, 0xaaf6, 0xab01, 0xab06, 0xab09, 0xab0e
  .half 0xab11, 0xab16, 0xab20, 0xab26, 0xab28, 0xab2e, 0xab30, 0xab6b, 0xab70, 0xabed, 0xabf0, 0xabf9
  .half 0xac00, 0xd7a3, 0xd7b0, 0xd7c6, 0xd7cb, 0xd7fb, 0xf900, 0xfa6d, 0xfa70, 0xfad9, 0xfb00, 0xfb06
  .half 0xfb13, 0xfb17, 0xfb1d, 0xfb36, 0xfb38, 0xfb3c, 0xfb3e, 0xfb3e, 0xfb40, 0xfb41, 0xfb43, 0xfb44
  .half 0xfb46, 0xfbc1, 0xfbd3, 0xfd3f, 0xfd50, 0xfd8f, 0xfd92, 0xfdc7, 0xfdf0, 0xfdfd, 0xfe00, 0xfe19
  .half 0xfe20, 0xfe52, 0xfe54, 0xfe66, 0xfe68, 0xfe6b, 0xfe70, 0xfe74, 0xfe76, 0xfefc, 0xff01, 0xffbe
  .half 0xffc2, 0xffc7, 0xffca, 0xffcf, 0xffd2, 0xffd7, 0xffda, 0xffdc, 0xffe0, 0xffe6, 0xffe8, 0xffee
  .half 0xfffc, 0xfffd
.align 2
_rt.print32:
  .word 0x10000, 0x1000b, 0x1000d, 0x10026, 0x10028, 0x1003a, 0x1003c, 0x1003d, 0x1003f, 0x1004d, 0x10050, 0x1005d
  .word 0x10080, 0x100fa, 0x10100, 0x10102, 0x10107, 0x10133, 0x10137, 0x1018e, 0x10190, 0x1019c, 0x101a0, 0x101a0
  .word 0x101d0, 0x101fd, 0x10280, 0x1029c, 0x102a0, 0x102d0, 0x102e0, 0x102fb, 0x10300, 0x10323, 0x1032d, 0x1034a
  .word 0x10350, 0x1037a, 0x10380, 0x1039d, 0x1039f, 0x103c3, 0x103c8, 0x103d5, 0x10400, 0x1049d, 0x104a0, 0x104a9
  .word 0x104b0, 0x104d3, 0x104d8, 0x104fb, 0x10500, 0x10527, 0x10530, 0x10563, 0x1056f, 0x1056f, 0x10600, 0x10736
  .word 0x10740, 0x10755, 0x10760, 0x10767, 0x10800, 0x10805, 0x10808, 0x10808, 0x1080a, 0x10835, 0x10837, 0x10838
  .word 0x1083c, 0x1083c, 0x1083f, 0x10855, 0x10857, 0x1089e, 0x108a7, 0x108af, 0x108e0, 0x108f2, 0x108f4, 0x108f5
  .word 0x108fb, 0x1091b, 0x1091f, 0x10939, 0x1093f, 0x1093f, 0x10980, 0x109b7, 0x109bc, 0x109cf, 0x109d2, 0x10a03
  .word 0x10a05, 0x10a06, 0x10a0c, 0x10a13, 0x10a15, 0x10a17, 0x10a19, 0x10a35, 0x10a38, 0x10a3a, 0x10a3f, 0x10a48
  .word 0x10a50, 0x10a58, 0x10a60, 0x10a9f, 0x10ac0, 0x10ae6, 0x10aeb, 0x10af6, 0x10b00, 0x10b35, 0x10b39, 0x10b55
  .word 0x10b58, 0x10b72, 0x10b78, 0x10b91, 0x10b99, 0x10b9c, 0x10ba9, 0x10baf, 0x10c00, 0x10c48, 0x10c80, 0x10cb2
  .word 0x10cc0, 0x10cf2, 0x10cfa, 0x10d27, 0x10d30, 0x10d39, 0x10e60, 0x10e7e, 0x10e80, 0x10ea9, 0x10eab, 0x10ead
  .word 0x10eb0, 0x10eb1, 0x10f00, 0x10f27, 0x10f30, 0x10f59, 0x10fb0, 0x10fcb, 0x10fe0, 0x10ff6, 0x11000, 0x1104d
  .word 0x11052, 0x1106f, 0x1107f, 0x110bc, 0x110be, 0x110c1, 0x110d0, 0x110e8, 0x110f0, 0x110f9, 0x11100, 0x11134
  .word 0x11136, 0x11147, 0x11150, 0x11176, 0x11180, 0x111df, 0x111e1, 0x111f4, 0x11200, 0x11211, 0x11213, 0x1123e
  .word 0x11280, 0x11286, 0x11288, 0x11288, 0x1128a, 0x1128d, 0x1128f, 0x1129d, 0x1129f, 0x112a9, 0x112b0, 0x112ea
  .word 0x112f0, 0x112f9, 0x11300, 0x11303, 0x11305, 0x1130c, 0x1130f, 0x11310, 0x11313, 0x11328, 0x1132a, 0x11330
  .word 0x11332, 0x11333, 0x11335, 0x11339, 0x1133b, 0x11344, 0x11347, 0x11348, 0x1134b, 0x1134d, 0x11350, 0x11350
  .word 0x11357, 0x11357, 0x1135d, 0x11363, 0x11366, 0x1136c, 0x11370, 0x11374, 0x11400, 0x1145b, 0x1145d, 0x11461
  .word 0x11480, 0x114c7, 0x114d0, 0x114d9, 0x11580, 0x115b5, 0x115b8, 0x115dd, 0x11600, 0x11644, 0x11650, 0x11659
  .word 0x11660, 0x1166c, 0x11680, 0x116b8, 0x116c0, 0x116c9, 0x11700, 0x1171a, 0x1171d, 0x1172b, 0x11730, 0x1173f
  .word 0x11800, 0x1183b, 0x118a0, 0x118f2, 0x118ff, 0x11906, 0x11909, 0x11909, 0x1190c, 0x11913, 0x11915, 0x11916
  .word 0x11918, 0x11935, 0x11937, 0x11938, 0x1193b, 0x11946, 0x11950, 0x11959, 0x119a0, 0x119a7, 0x119aa, 0x119d7
  .word 0x119da, 0x119e4, 0x11a00, 0x11a47, 0x11a50, 0x11aa2, 0x11ac0, 0x11af8, 0x11c00, 0x11c08, 0x11c0a, 0x11c36
  .word 0x11c38, 0x11c45, 0x11c50, 0x11c6c, 0x11c70, 0x11c8f, 0x11c92, 0x11ca7, 0x11ca9, 0x11cb6, 0x11d00, 0x11d06
  .word 0x11d08, 0x11d09, 0x11d0b, 0x11d36, 0x11d3a, 0x11d3a, 0x11d3c, 0x11d3d, 0x11d3f, 0x11d47, 0x11d50, 0x11d59
  .word 0x11d60, 0x11d65, 0x11d67, 0x11d68, 0x11d6a, 0x11d8e, 0x11d90, 0x11d91, 0x11d93, 0x11d98, 0x11da0, 0x11da9
  .word 0x11ee0, 0x11ef8, 0x11fb0, 0x11fb0, 0x11fc0, 0x11ff1, 0x11fff, 0x12399, 0x12400, 0x1246e, 0x12470, 0x12474
  .word 0x12480, 0x12543, 0x13000, 0x1342e, 0x14400, 0x14646, 0x16800, 0x16a38, 0x16a40, 0x16a5e, 0x16a60, 0x16a69
  .word 0x16a6e, 0x16a6f, 0x16ad0, 0x16aed, 0x16af0, 0x16af5, 0x16b00, 0x16b45, 0x16b50, 0x16b59, 0x16b5b, 0x16b61
  .word 0x16b63, 0x16b77, 0x16b7d, 0x16b8f, 0x16e40, 0x16e9a, 0x16f00, 0x16f4a, 0x16f4f, 0x16f87, 0x16f8f, 0x16f9f
  .word 0x16fe0, 0x16fe4, 0x16ff0, 0x16ff1, 0x17000, 0x187f7, 0x18800, 0x18cd5, 0x18d00, 0x18d08, 0x1b000, 0x1b11e
  .word 0x1b150, 0x1b152, 0x1b164, 0x1b167, 0x1b170, 0x1b2fb, 0x1bc00, 0x1bc6a, 0x1bc70, 0x1bc7c, 0x1bc80, 0x1bc88
  .word 0x1bc90, 0x1bc99, 0x1bc9c, 0x1bc9f, 0x1d000, 0x1d0f5, 0x1d100, 0x1d126, 0x1d129, 0x1d172, 0x1d17b, 0x1d1e8
  .word 0x1d200, 0x1d245, 0x1d2e0, 0x1d2f3, 0x1d300, 0x1d356, 0x1d360, 0x1d378, 0x1d400, 0x1d454, 0x1d456, 0x1d49c
  .word 0x1d49e, 0x1d49f, 0x1d4a2, 0x1d4a2, 0x1d4a5, 0x1d4a6, 0x1d4a9, 0x1d4ac, 0x1d4ae, 0x1d4b9, 0x1d4bb, 0x1d4bb
  .word 0x1d4bd, 0x1d4c3, 0x1d4c5, 0x1d505, 0x1d507, 0x1d50a, 0x1d50d, 0x1d514, 0x1d516, 0x1d51c, 0x1d51e, 0x1d539
  .word 0x1d53b, 0x1d53e, 0x1d540, 0x1d544, 0x1d546, 0x1d546, 0x1d54a, 0x1d550, 0x1d552, 0x1d6a5, 0x1d6a8, 0x1d7cb
  .word 0x1d7ce, 0x1da8b, 0x1da9b, 0x1da9f, 0x1daa1, 0x1daaf, 0x1e000, 0x1e006, 0x1e008, 0x1e018, 0x1e01b, 0x1e021
  .word 0x1e023, 0x1e024, 0x1e026, 0x1e02a, 0x1e100, 0x1e12c, 0x1e130, 0x1e13d, 0x1e140, 0x1e149, 0x1e14e, 0x1e14f
  .word 0x1e2c0, 0x1e2f9, 0x1e2ff, 0x1e2ff, 0x1e800, 0x1e8c4, 0x1e8c7, 0x1e8d6, 0x1e900, 0x1e94b, 0x1e950, 0x1e959
  .word 0x1e95e, 0x1e95f, 0x1ec71, 0x1ecb4, 0x1ed01, 0x1ed3d, 0x1ee00, 0x1ee03, 0x1ee05, 0x1ee1f, 0x1ee21, 0x1ee22
  .word 0x1ee24, 0x1ee24, 0x1ee27, 0x1ee27, 0x1ee29, 0x1ee32, 0x1ee34, 0x1ee37, 0x1ee39, 0x1ee39, 0x1ee3b, 0x1ee3b
  .word 0x1ee42, 0x1ee42, 0x1ee47, 0x1ee47, 0x1ee49, 0x1ee49, 0x1ee4b, 0x1ee4b, 0x1ee4d, 0x1ee4f, 0x1ee51, 0x1ee52
  .word 0x1ee54, 0x1ee54, 0x1ee57, 0x1ee57, 0x1ee59, 0x1ee59, 0x1ee5b, 0x1ee5b, 0x1ee5d, 0x1ee5d, 0x1ee5f, 0x1ee5f
  .word 0x1ee61, 0x1ee62, 0x1ee64, 0x1ee64, 0x1ee67, 0x1ee6a, 0x1ee6c, 0x1ee72, 0x1ee74, 0x1ee77, 0x1ee79, 0x1ee7c
  .word 0x1ee7e, 0x1ee7e, 0x1ee80, 0x1ee89, 0x1ee8b, 0x1ee9b, 0x1eea1, 0x1eea3, 0x1eea5, 0x1eea9, 0x1eeab, 0x1eebb
  .word 0x1eef0, 0x1eef1, 0x1f000, 0x1f02b, 0x1f030, 0x1f093, 0x1f0a0, 0x1f0ae, 0x1f0b1, 0x1f0bf, 0x1f0c1, 0x1f0cf
  .word 0x1f0d1, 0x1f0f5, 0x1f100, 0x1f1ad, 0x1f1e6, 0x1f202, 0x1f210, 0x1f23b, 0x1f240, 0x1f248, 0x1f250, 0x1f251
  .word 0x1f260, 0x1f265, 0x1f300, 0x1f6d7, 0x1f6e0, 0x1f6ec, 0x1f6f0, 0x1f6fc, 0x1f700, 0x1f773, 0x1f780, 0x1f7d8
  .word 0x1f7e0, 0x1f7eb, 0x1f800, 0x1f80b, 0x1f810, 0x1f847, 0x1f850, 0x1f859, 0x1f860, 0x1f887, 0x1f890, 0x1f8ad
  .word 0x1f8b0, 0x1f8b1, 0x1f900, 0x1f978, 0x1f97a, 0x1f9cb, 0x1f9cd, 0x1fa53, 0x1fa60, 0x1fa6d, 0x1fa70, 0x1fa74
  .word 0x1fa78, 0x1fa7a, 0x1fa80, 0x1fa86, 0x1fa90, 0x1faa8, 0x1fab0, 0x1fab6, 0x1fac0, 0x1fac2, 0x1fad0, 0x1fad6
  .word 0x1fb00, 0x1fb92, 0x1fb94, 0x1fbca, 0x1fbf0, 0x1fbf9, 0x20000, 0x2a6dd, 0x2a700, 0x2b734, 0x2b740, 0x2b81d
  .word 0x2b820, 0x2cea1, 0x2ceb0, 0x2ebe0, 0x2f800, 0x2fa1d, 0x30000, 0x3134a, 0xe0100, 0xe01ef
_os.0.0:
  .asciiz "["
_os.0.1:
  .asciiz " "
_os.0.2:
  .asciiz "] ["
_os.0.3:
  .asciiz "]"
_os.0.4:
  .asciiz "]\n"
_os.0.5:
  .asciiz "\n"
_os.0.6:
  .asciiz "a"
_os.0.7:
  .asciiz "c"
_os.0.8:
  .byte 104, 195, 169, 0
_os.0.9:
  .asciiz "x"
_os.0.10:
  .asciiz "y"
_os.0.11:
  .asciiz "{"
_os.0.12:
  .asciiz "}"
_os.0.13:
  .asciiz "<nil>"
_os.0.14:
  .asciiz "ab"
_os.0.15:
  .byte 195, 169, 0
_os.0.16:
  .asciiz "]|["
_os.0.17:
  .asciiz "b"
_os.0.18:
  .asciiz "hi"
_os.0.19:
  .asciiz "yo"
_os.0.20:
  .asciiz "%!d(string="
_os.0.21:
  .asciiz ")"
_os.0.22:
  .asciiz "%!s(int="
_os.0.23:
  .asciiz "hi\n"
_os.0.24:
  .asciiz "|"
_os.0.25:
  .asciiz "|["
_os.0.26:
  .asciiz "abc"
_os.0.27:
  .asciiz "h"
_os.0.28:
  .asciiz " ["
_os.0.29:
  .asciiz "]}\n"
_os.0.30:
  .asciiz "e"
_os.0.31:
  .asciiz "]}|{name:"
_os.0.32:
  .asciiz " vals:["
_os.0.33:
  .asciiz "] rows:["
_os.0.34:
  .asciiz "]}|["
_os.0.35:
  .asciiz "]}"
_os.0.36:
  .asciiz "p"
_os.0.37:
  .asciiz "&["
_os.0.38:
  .asciiz "[]int"
_os.0.39:
  .asciiz "[]uint8"
_os.0.40:
  .asciiz "main.named"
_os.0.41:
  .asciiz "[][]main.point"
_os.0.42:
  .asciiz "z"
