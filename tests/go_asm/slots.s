.text
_go.f.sum:
  addi $sp, $sp, -16
  sw $a0, 0($sp)
  sw $zero, 4($sp)
  sw $zero, 8($sp)
  li $t8, 1
  sw $t8, 12($sp)
_o.0.0:
  lw $t8, 0($sp)
  lw $t9, 12($sp)
  slt $t0, $t8, $t9
  xori $t0, $t0, 1
  beqz $t0, _o.0.2
  li $t0, 1
  lw $t8, 12($sp)
  and $t0, $t8, $t0
  xor $t0, $t0, $zero
  sltiu $t0, $t0, 1
  bnez $t0, _o.0.1
  lw $t8, 8($sp)
  lw $t9, 12($sp)
  addu $t0, $t8, $t9
  sw $t0, 8($sp)
_o.0.1:
  li $t0, 1
  lw $t8, 12($sp)
  addu $t0, $t8, $t0
  sw $t0, 12($sp)
  j _o.0.0
_o.0.2:
  lw $v0, 8($sp)
  addi $sp, $sp, 16
  jr $ra
main:
  addi $sp, $sp, -8
  sw $ra, 4($sp)
  li $a0, 10
  jal _go.f.sum
  sw $v0, 0($sp)
  li $t0, 2
  lw $t8, 0($sp)
  mul $t0, $t8, $t0
  sw $t0, 0($sp)
  li $t0, 50
  lw $t9, 0($sp)
  slt $t0, $t0, $t9
  beqz $t0, _o.1.0
  lw $a0, 0($sp)
  jal _go.f.sum
  sw $v0, 0($sp)
_o.1.0:
  lw $ra, 4($sp)
  addi $sp, $sp, 8
  jr $ra
.data
.align 2
