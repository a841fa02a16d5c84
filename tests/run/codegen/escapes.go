package main

import "fmt"

// Texts that SPIM's .asciiz cannot print as they are.
func main() {
	fmt.Print("back\\slash\n")
	fmt.Print("two \\\\ backslashes and a \"quote\"\n")
	fmt.Print("caf\xc3\xa9 \u00e9t\u00e9 \u65e5\u672c\n")
	fmt.Print("tab\tand bell\a and del\x7f and one\x01\n")
	fmt.Print("a long text with a backslash \\ that needs more than sixteen bytes\n")
	fmt.Print("\\", "\n")
	fmt.Print("", "empty before\n")
	fmt.Print("\r\n")
	fmt.Print("octal \101\102 hex \x43\n")
}
