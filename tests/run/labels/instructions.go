package main

import "fmt"

func add(x int) int {
	return x + 1
}

func addi(x int) int {
	return x + 2
}

func addu(x int) int {
	return x + 3
}

func sub(x int) int {
	return x + 4
}

func subu(x int) int {
	return x + 5
}

func and(x int) int {
	return x + 6
}

func or(x int) int {
	return x + 7
}

func xor(x int) int {
	return x + 8
}

func nor(x int) int {
	return x + 9
}

func b(x int) int {
	return x + 10
}

func j(x int) int {
	return x + 11
}

func jal(x int) int {
	return x + 12
}

func jr(x int) int {
	return x + 13
}

func jalr(x int) int {
	return x + 14
}

func li(x int) int {
	return x + 15
}

func la(x int) int {
	return x + 16
}

func lw(x int) int {
	return x + 17
}

func sw(x int) int {
	return x + 18
}

func lb(x int) int {
	return x + 19
}

func sb(x int) int {
	return x + 20
}

func lh(x int) int {
	return x + 21
}

func sh(x int) int {
	return x + 22
}

func lui(x int) int {
	return x + 23
}

func move(x int) int {
	return x + 24
}

func mul(x int) int {
	return x + 25
}

func mult(x int) int {
	return x + 26
}

func div(x int) int {
	return x + 27
}

func divu(x int) int {
	return x + 28
}

func rem(x int) int {
	return x + 29
}

func not(x int) int {
	return x + 30
}

func neg(x int) int {
	return x + 31
}

func abs(x int) int {
	return x + 32
}

func seq(x int) int {
	return x + 33
}

func sne(x int) int {
	return x + 34
}

func sgt(x int) int {
	return x + 35
}

func sge(x int) int {
	return x + 36
}

func sle(x int) int {
	return x + 37
}

func slt(x int) int {
	return x + 38
}

func slti(x int) int {
	return x + 39
}

func sll(x int) int {
	return x + 40
}

func srl(x int) int {
	return x + 41
}

func sra(x int) int {
	return x + 42
}

func beq(x int) int {
	return x + 43
}

func bne(x int) int {
	return x + 44
}

func beqz(x int) int {
	return x + 45
}

func bnez(x int) int {
	return x + 46
}

func blt(x int) int {
	return x + 47
}

func bgt(x int) int {
	return x + 48
}

func ble(x int) int {
	return x + 49
}

func bge(x int) int {
	return x + 50
}

func mfhi(x int) int {
	return x + 51
}

func mflo(x int) int {
	return x + 52
}

func nop(x int) int {
	return x + 53
}

func syscall(x int) int {
	return x + 54
}

func print_int(x int) int {
	return x + 55
}

func print_string(x int) int {
	return x + 56
}

func print_bool(x int) int {
	return x + 57
}

func _start(x int) int {
	return x + 58
}

func _label_0(x int) int {
	return x + 59
}

func _label_1(x int) int {
	return x + 60
}

func _label_2(x int) int {
	return x + 61
}

func __str_0(x int) int {
	return x + 62
}

func __str_1(x int) int {
	return x + 63
}

func __str_2(x int) int {
	return x + 64
}

func text(x int) int {
	return x + 65
}

func data(x int) int {
	return x + 66
}

func word(x int) int {
	return x + 67
}

func globl(x int) int {
	return x + 68
}

func asciiz(x int) int {
	return x + 69
}

func byte(x int) int {
	return x + 70
}

func space(x int) int {
	return x + 71
}

func align(x int) int {
	return x + 72
}

func main_(x int) int {
	return x + 73
}

func end(x int) int {
	return x + 74
}

func ori(x int) int {
	return x + 75
}

func andi(x int) int {
	return x + 76
}

func main() {
	total := 0
	fmt.Print("add=", add(0), " ")
	total = total + add(total%7)
	fmt.Print("addi=", addi(10), " ")
	total = total + addi(total%7)
	fmt.Print("addu=", addu(20), " ")
	total = total + addu(total%7)
	fmt.Print("sub=", sub(30), " ")
	total = total + sub(total%7)
	fmt.Print("subu=", subu(40), " ")
	total = total + subu(total%7)
	fmt.Print("and=", and(50), " ")
	total = total + and(total%7)
	fmt.Print("\n")
	fmt.Print("or=", or(60), " ")
	total = total + or(total%7)
	fmt.Print("xor=", xor(70), " ")
	total = total + xor(total%7)
	fmt.Print("nor=", nor(80), " ")
	total = total + nor(total%7)
	fmt.Print("b=", b(90), " ")
	total = total + b(total%7)
	fmt.Print("j=", j(100), " ")
	total = total + j(total%7)
	fmt.Print("jal=", jal(110), " ")
	total = total + jal(total%7)
	fmt.Print("\n")
	fmt.Print("jr=", jr(120), " ")
	total = total + jr(total%7)
	fmt.Print("jalr=", jalr(130), " ")
	total = total + jalr(total%7)
	fmt.Print("li=", li(140), " ")
	total = total + li(total%7)
	fmt.Print("la=", la(150), " ")
	total = total + la(total%7)
	fmt.Print("lw=", lw(160), " ")
	total = total + lw(total%7)
	fmt.Print("sw=", sw(170), " ")
	total = total + sw(total%7)
	fmt.Print("\n")
	fmt.Print("lb=", lb(180), " ")
	total = total + lb(total%7)
	fmt.Print("sb=", sb(190), " ")
	total = total + sb(total%7)
	fmt.Print("lh=", lh(200), " ")
	total = total + lh(total%7)
	fmt.Print("sh=", sh(210), " ")
	total = total + sh(total%7)
	fmt.Print("lui=", lui(220), " ")
	total = total + lui(total%7)
	fmt.Print("move=", move(230), " ")
	total = total + move(total%7)
	fmt.Print("\n")
	fmt.Print("mul=", mul(240), " ")
	total = total + mul(total%7)
	fmt.Print("mult=", mult(250), " ")
	total = total + mult(total%7)
	fmt.Print("div=", div(260), " ")
	total = total + div(total%7)
	fmt.Print("divu=", divu(270), " ")
	total = total + divu(total%7)
	fmt.Print("rem=", rem(280), " ")
	total = total + rem(total%7)
	fmt.Print("not=", not(290), " ")
	total = total + not(total%7)
	fmt.Print("\n")
	fmt.Print("neg=", neg(300), " ")
	total = total + neg(total%7)
	fmt.Print("abs=", abs(310), " ")
	total = total + abs(total%7)
	fmt.Print("seq=", seq(320), " ")
	total = total + seq(total%7)
	fmt.Print("sne=", sne(330), " ")
	total = total + sne(total%7)
	fmt.Print("sgt=", sgt(340), " ")
	total = total + sgt(total%7)
	fmt.Print("sge=", sge(350), " ")
	total = total + sge(total%7)
	fmt.Print("\n")
	fmt.Print("sle=", sle(360), " ")
	total = total + sle(total%7)
	fmt.Print("slt=", slt(370), " ")
	total = total + slt(total%7)
	fmt.Print("slti=", slti(380), " ")
	total = total + slti(total%7)
	fmt.Print("sll=", sll(390), " ")
	total = total + sll(total%7)
	fmt.Print("srl=", srl(400), " ")
	total = total + srl(total%7)
	fmt.Print("sra=", sra(410), " ")
	total = total + sra(total%7)
	fmt.Print("\n")
	fmt.Print("beq=", beq(420), " ")
	total = total + beq(total%7)
	fmt.Print("bne=", bne(430), " ")
	total = total + bne(total%7)
	fmt.Print("beqz=", beqz(440), " ")
	total = total + beqz(total%7)
	fmt.Print("bnez=", bnez(450), " ")
	total = total + bnez(total%7)
	fmt.Print("blt=", blt(460), " ")
	total = total + blt(total%7)
	fmt.Print("bgt=", bgt(470), " ")
	total = total + bgt(total%7)
	fmt.Print("\n")
	fmt.Print("ble=", ble(480), " ")
	total = total + ble(total%7)
	fmt.Print("bge=", bge(490), " ")
	total = total + bge(total%7)
	fmt.Print("mfhi=", mfhi(500), " ")
	total = total + mfhi(total%7)
	fmt.Print("mflo=", mflo(510), " ")
	total = total + mflo(total%7)
	fmt.Print("nop=", nop(520), " ")
	total = total + nop(total%7)
	fmt.Print("syscall=", syscall(530), " ")
	total = total + syscall(total%7)
	fmt.Print("\n")
	fmt.Print("print_int=", print_int(540), " ")
	total = total + print_int(total%7)
	fmt.Print("print_string=", print_string(550), " ")
	total = total + print_string(total%7)
	fmt.Print("print_bool=", print_bool(560), " ")
	total = total + print_bool(total%7)
	fmt.Print("_start=", _start(570), " ")
	total = total + _start(total%7)
	fmt.Print("_label_0=", _label_0(580), " ")
	total = total + _label_0(total%7)
	fmt.Print("_label_1=", _label_1(590), " ")
	total = total + _label_1(total%7)
	fmt.Print("\n")
	fmt.Print("_label_2=", _label_2(600), " ")
	total = total + _label_2(total%7)
	fmt.Print("__str_0=", __str_0(610), " ")
	total = total + __str_0(total%7)
	fmt.Print("__str_1=", __str_1(620), " ")
	total = total + __str_1(total%7)
	fmt.Print("__str_2=", __str_2(630), " ")
	total = total + __str_2(total%7)
	fmt.Print("text=", text(640), " ")
	total = total + text(total%7)
	fmt.Print("data=", data(650), " ")
	total = total + data(total%7)
	fmt.Print("\n")
	fmt.Print("word=", word(660), " ")
	total = total + word(total%7)
	fmt.Print("globl=", globl(670), " ")
	total = total + globl(total%7)
	fmt.Print("asciiz=", asciiz(680), " ")
	total = total + asciiz(total%7)
	fmt.Print("byte=", byte(690), " ")
	total = total + byte(total%7)
	fmt.Print("space=", space(700), " ")
	total = total + space(total%7)
	fmt.Print("align=", align(710), " ")
	total = total + align(total%7)
	fmt.Print("\n")
	fmt.Print("main_=", main_(720), " ")
	total = total + main_(total%7)
	fmt.Print("end=", end(730), " ")
	total = total + end(total%7)
	fmt.Print("ori=", ori(740), " ")
	total = total + ori(total%7)
	fmt.Print("andi=", andi(750), " ")
	total = total + andi(total%7)
	fmt.Print("\ntotal ", total, "\n")
}
