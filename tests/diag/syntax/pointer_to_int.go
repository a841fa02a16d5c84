package main

func f(p *int) {}
