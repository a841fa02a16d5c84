.text
_go.f.inc:
  li $t0, 0
  li $t0, 1
  addu $v0, $a0, $t0
  jr $ra
_go.f.deep:
  addi $sp, $sp, -4
  sw $ra, 0($sp)
  li $t0, 0
  li $a0, 2
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  lw $ra, 0($sp)
  addi $sp, $sp, 4
  jr $ra
main:
  addi $sp, $sp, -24
  sw $ra, 20($sp)
  sw $s0, 0($sp)
  sw $s1, 4($sp)
  sw $s2, 8($sp)
  sw $s3, 12($sp)
  sw $s4, 16($sp)
  li $a0, 0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  la $t0, _go.vars
  sw $v0, 0($t0)
  li $a0, 1
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $s0, $v0
  move $a0, $s0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $s1, $v0
  move $a0, $s1
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $s0, $v0
  li $a0, 8
  li $v0, 9
  syscall
  li $t0, 7
  sw $t0, 0($v0)
  sw $zero, 4($v0)
  move $s2, $v0
  bnez $s2, _o.2.0
  jal _rt.panic_nil
_o.2.0:
  sw $s2, 4($s2)
  bnez $s2, _o.2.1
  jal _rt.panic_nil
_o.2.1:
  lw $s2, 4($s2)
  bnez $s2, _o.2.2
  jal _rt.panic_nil
_o.2.2:
  lw $s2, 4($s2)
  bnez $s2, _o.2.3
  jal _rt.panic_nil
_o.2.3:
  lw $s2, 4($s2)
  bnez $s2, _o.2.4
  jal _rt.panic_nil
_o.2.4:
  lw $s2, 4($s2)
  bnez $s2, _o.2.5
  jal _rt.panic_nil
_o.2.5:
  lw $s2, 4($s2)
  bnez $s2, _o.2.6
  jal _rt.panic_nil
_o.2.6:
  lw $s2, 4($s2)
  bnez $s2, _o.2.7
  jal _rt.panic_nil
_o.2.7:
  lw $s2, 4($s2)
  bnez $s2, _o.2.8
  jal _rt.panic_nil
_o.2.8:
  lw $s2, 4($s2)
  bnez $s2, _o.2.9
  jal _rt.panic_nil
_o.2.9:
  lw $s2, 4($s2)
  bnez $s2, _o.2.10
  jal _rt.panic_nil
_o.2.10:
  lw $s2, 4($s2)
  bnez $s2, _o.2.11
  jal _rt.panic_nil
_o.2.11:
  lw $s2, 4($s2)
  bnez $s2, _o.2.12
  jal _rt.panic_nil
_o.2.12:
  lw $s2, 4($s2)
  bnez $s2, _o.2.13
  jal _rt.panic_nil
_o.2.13:
  lw $s2, 4($s2)
  bnez $s2, _o.2.14
  jal _rt.panic_nil
_o.2.14:
  lw $s2, 4($s2)
  bnez $s2, _o.2.15
  jal _rt.panic_nil
_o.2.15:
  lw $s2, 4($s2)
  bnez $s2, _o.2.16
  jal _rt.panic_nil
_o.2.16:
  lw $s2, 4($s2)
  bnez $s2, _o.2.17
  jal _rt.panic_nil
_o.2.17:
  lw $s2, 4($s2)
  bnez $s2, _o.2.18
  jal _rt.panic_nil
_o.2.18:
  lw $s2, 4($s2)
  bnez $s2, _o.2.19
  jal _rt.panic_nil
_o.2.19:
  lw $s2, 4($s2)
  bnez $s2, _o.2.20
  jal _rt.panic_nil
_o.2.20:
  lw $s2, 4($s2)
  bnez $s2, _o.2.21
  jal _rt.panic_nil
_o.2.21:
  lw $s2, 4($s2)
  bnez $s2, _o.2.22
  jal _rt.panic_nil
_o.2.22:
  lw $s2, 4($s2)
  bnez $s2, _o.2.23
  jal _rt.panic_nil
_o.2.23:
  lw $s2, 4($s2)
  bnez $s2, _o.2.24
  jal _rt.panic_nil
_o.2.24:
  lw $s2, 4($s2)
  bnez $s2, _o.2.25
  jal _rt.panic_nil
_o.2.25:
  lw $s2, 4($s2)
  bnez $s2, _o.2.26
  jal _rt.panic_nil
_o.2.26:
  lw $s2, 4($s2)
  bnez $s2, _o.2.27
  jal _rt.panic_nil
_o.2.27:
  lw $s2, 4($s2)
  bnez $s2, _o.2.28
  jal _rt.panic_nil
_o.2.28:
  lw $s2, 4($s2)
  bnez $s2, _o.2.29
  jal _rt.panic_nil
_o.2.29:
  lw $s2, 4($s2)
  bnez $s2, _o.2.30
  jal _rt.panic_nil
_o.2.30:
  lw $s2, 4($s2)
  bnez $s2, _o.2.31
  jal _rt.panic_nil
_o.2.31:
  lw $s2, 4($s2)
  bnez $s2, _o.2.32
  jal _rt.panic_nil
_o.2.32:
  lw $s2, 4($s2)
  bnez $s2, _o.2.33
  jal _rt.panic_nil
_o.2.33:
  lw $s2, 4($s2)
  bnez $s2, _o.2.34
  jal _rt.panic_nil
_o.2.34:
  lw $s2, 4($s2)
  bnez $s2, _o.2.35
  jal _rt.panic_nil
_o.2.35:
  lw $s2, 4($s2)
  bnez $s2, _o.2.36
  jal _rt.panic_nil
_o.2.36:
  lw $s2, 4($s2)
  bnez $s2, _o.2.37
  jal _rt.panic_nil
_o.2.37:
  lw $s2, 4($s2)
  bnez $s2, _o.2.38
  jal _rt.panic_nil
_o.2.38:
  lw $s2, 4($s2)
  bnez $s2, _o.2.39
  jal _rt.panic_nil
_o.2.39:
  lw $s2, 4($s2)
  bnez $s2, _o.2.40
  jal _rt.panic_nil
_o.2.40:
  lw $s2, 4($s2)
  bnez $s2, _o.2.41
  jal _rt.panic_nil
_o.2.41:
  lw $t0, 0($s2)
  move $s2, $t0
  la $t0, _go.vars
  lw $s3, 0($t0)
  jal _go.f.deep
  move $s4, $v0
  li $a0, 1
  move $a1, $s3
  jal _rt.print_int
  la $a1, _os.2.0
  li $a0, 1
  li $a2, 1
  jal _rt.write
  li $a0, 1
  move $a1, $s0
  jal _rt.print_int
  la $a1, _os.2.0
  li $a0, 1
  li $a2, 1
  jal _rt.write
  li $a0, 1
  move $a1, $s1
  jal _rt.print_int
  la $a1, _os.2.0
  li $a0, 1
  li $a2, 1
  jal _rt.write
  li $a0, 1
  move $a1, $s2
  jal _rt.print_int
  la $a1, _os.2.0
  li $a0, 1
  li $a2, 1
  jal _rt.write
  li $a0, 1
  move $a1, $s4
  jal _rt.print_int
  la $a1, _os.2.1
  li $a0, 1
  li $a2, 1
  jal _rt.write
  move $a0, $s2
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  move $a0, $v0
  jal _go.f.inc
  li $a0, 1
  move $a1, $v0
  jal _rt.print_int
  la $a1, _os.2.1
  li $a0, 1
  li $a2, 1
  jal _rt.write
  lw $s0, 0($sp)
  lw $s1, 4($sp)
  lw $s2, 8($sp)
  lw $s3, 12($sp)
  lw $s4, 16($sp)
  lw $ra, 20($sp)
  addi $sp, $sp, 24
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
_rt.panic_nil:
  li $a0, 2
  la $a1, _rt.s_nil
  li $a2, 71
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
_rt.write:
  beqz $a2, _rt.write_done
  li $v0, 15
  syscall
_rt.write_done:
  jr $ra
.data
_go.vars:
  .space 4
.align 2
_rt.s_nil:
  .ascii "panic: runtime error: invalid memory address or nil pointer dereference"
_rt.s_panic:
  .ascii "panic: "
_rt.s_newline:
  .ascii "\n"
_os.2.0:
  .asciiz " "
_os.2.1:
  .asciiz "\n"
