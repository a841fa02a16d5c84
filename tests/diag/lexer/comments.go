package main // the package
/* a
 comment */ func main() {
	x := 1 /* in
 line */ + 2 // end
}