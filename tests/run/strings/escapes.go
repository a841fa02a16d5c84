package main

import "fmt"

func main() {
	fmt.Print("tab:\t|\n")
	fmt.Print("quote:\"q\" backslash:\\ end\n")
	fmt.Print("two backslashes: \\\\\n")
	fmt.Print("hex:\x41\x42\x43 octal:\101\102\060\n")
	fmt.Print("bell:\a back:\b feed:\f vt:\v cr:\r|\n")
	fmt.Print("utf8: \u00e9t\u00e9 \u4e16\u754c \U0001F600\n")
	fmt.Print("raw bytes: \xff\xfe\x80\x7f\x01\n")
	fmt.Print("caf\xc3\xa9 ", "na\u00efve", "\n")
	fmt.Print("", "\n")
	fmt.Print("percent % and dollar $ and hash # and semicolon ; \x27single\x27\n")
	fmt.Print("\\n is not a newline: \\n\n")
	fmt.Print("trailing backslash \\")
	fmt.Print("\n")
	fmt.Print("\"\"\"\n")
	fmt.Print("\x20\x7e\040\176\n")
}
