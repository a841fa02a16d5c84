package main

func f() {} func g() {}
