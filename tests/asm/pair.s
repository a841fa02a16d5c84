.text
print_int:
  move $a0, $t0
  li   $v0, 1
  syscall
  jr   $ra
print_string:
  move $a0, $t0
  li   $v0, 4
  syscall
  jr   $ra
print_bool:
  beqz $t0, _label_0
  la   $a0, __str_0
  li   $v0, 4
  syscall
  jr   $ra
_label_0:
  la   $a0, __str_1
  li   $v0, 4
  syscall
  jr   $ra
_start:
  jal  main
  li   $v0, 10
  syscall
pair:
  addi $sp, $sp, -4
  sw   $ra, 0($sp)
  addi $sp, $sp, -4
  sw   $fp, 0($sp)
  move $fp, $sp
  li   $a0, 8
  li   $v0, 9
  syscall
  move $t0, $v0
  move $t3, $t0
  lw   $t0, 8($fp)
  sw   $t0, 0($t3)
  li   $t0, 1
  addi $sp, $sp, -4
  sw   $t0, 0($sp)
  lw   $t0, 8($fp)
  lw   $t1, 0($sp)
  addi $sp, $sp, 4
  add  $t0, $t0, $t1
  sw   $t0, 4($t3)
  move $t0, $t3
  move $sp, $fp
  lw   $fp, 0($sp)
  addi $sp, $sp, 4
  lw   $ra, 0($sp)
  addi $sp, $sp, 4
  jr   $ra
  move $sp, $fp
  lw   $fp, 0($sp)
  addi $sp, $sp, 4
  lw   $ra, 0($sp)
  addi $sp, $sp, 4
  jr   $ra
main:
  addi $sp, $sp, -4
  sw   $ra, 0($sp)
  addi $sp, $sp, -4
  sw   $fp, 0($sp)
  move $fp, $sp
  addi $sp, $sp, -8
  li   $t0, 3
  addi $sp, $sp, -4
  sw   $t0, 0($sp)
  jal  pair
  addi $sp, $sp, 4
  move $t3, $t0
  lw   $t0, 0($t3)
  sw   $t0, -4($fp)
  lw   $t0, 4($t3)
  sw   $t0, -8($fp)
  lw   $t0, -4($fp)
  jal  print_int
  la   $t0, __str_3
  jal  print_string
  lw   $t0, -8($fp)
  jal  print_int
  la   $t0, __str_2
  jal  print_string
  move $sp, $fp
  lw   $fp, 0($sp)
  addi $sp, $sp, 4
  lw   $ra, 0($sp)
  addi $sp, $sp, 4
  jr   $ra
.data
__str_0:
  .asciiz "true"
__str_1:
  .asciiz "false"
__str_2:
  .asciiz "\n"
__str_3:
  .asciiz "-"
