package main

func f() () {}
