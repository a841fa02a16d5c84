package main
/* abc

def