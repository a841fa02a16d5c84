package main

type P struct { ; }
