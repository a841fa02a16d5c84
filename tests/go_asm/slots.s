.text
_go.f.sum:
  addi $sp, $sp, -12
  sw $a0, 0($sp)
  sw $zero, 4($sp)
  li $t8, 1
  sw $t8, 8($sp)
_o.0.0:
  lw $t8, 0($sp)
  lw $t9, 8($sp)
  slt $t0, $t8, $t9
  xori $t0, $t0, 1
  beqz $t0, _o.0.2
  lw $t8, 8($sp)
  andi $t0, $t8, 1
  beqz $t0, _o.0.1
  lw $t8, 4($sp)
  lw $t9, 8($sp)
  addu $t8, $t8, $t9
  sw $t8, 4($sp)
_o.0.1:
  lw $t8, 8($sp)
  addiu $t8, $t8, 1
  sw $t8, 8($sp)
  j _o.0.0
_o.0.2:
  lw $v0, 4($sp)
  addi $sp, $sp, 12
  jr $ra
main:
  addi $sp, $sp, -8
  sw $ra, 4($sp)
  li $a0, 10
  jal _go.f.sum
  sw $v0, 0($sp)
  lw $t8, 0($sp)
  sll $t8, $t8, 1
  sw $t8, 0($sp)
  lw $t8, 0($sp)
  slti $t0, $t8, 51
  bnez $t0, _o.1.0
  lw $a0, 0($sp)
  jal _go.f.sum
  sw $v0, 0($sp)
_o.1.0:
  lw $ra, 4($sp)
  addi $sp, $sp, 8
  jr $ra
.data
.align 2
