package main

import "fmt"
import "fmt"
