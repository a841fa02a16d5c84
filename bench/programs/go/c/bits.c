// bits.go in C.
#include "rt.h"

static int popLoop(unsigned x) {
  int n = 0;
  while (x) {
    // Clears the lowest set bit, so the loop runs once per set bit: 12 becomes 8, then 0.
    x &= x - 1;
    n++;
  }
  return n;
}

// Adds neighbouring bits into 2-bit counts, then 4-bit, then bytes; the multiplication sums the
// four bytes into the top one.
static int popSWAR(unsigned x) {
  x = x - (x >> 1 & 0x55555555u);
  x = (x & 0x33333333u) + (x >> 2 & 0x33333333u);
  x = (x + (x >> 4)) & 0x0f0f0f0fu;
  return (int)(x * 0x01010101u >> 24);
}

// Swaps neighbouring bits, then pairs, nibbles, bytes and halves: 1 moves through 2, 8, 0x80 and
// 0x8000 to 0x80000000.
static unsigned reverse(unsigned x) {
  x = (x >> 1 & 0x55555555u) | (x & 0x55555555u) << 1;
  x = (x >> 2 & 0x33333333u) | (x & 0x33333333u) << 2;
  x = (x >> 4 & 0x0f0f0f0fu) | (x & 0x0f0f0f0fu) << 4;
  x = (x >> 8 & 0x00ff00ffu) | (x & 0x00ff00ffu) << 8;
  return x >> 16 | x << 16;
}

static int leadingZeros(unsigned x) {
  // The steps below add up to at most 31, so zero needs its own answer.
  if (x == 0) return 32;
  int n = 0;
  if (x <= 0x0000ffffu) { n += 16; x <<= 16; }
  if (x <= 0x00ffffffu) { n += 8; x <<= 8; }
  if (x <= 0x0fffffffu) { n += 4; x <<= 4; }
  if (x <= 0x3fffffffu) { n += 2; x <<= 2; }
  if (x <= 0x7fffffffu) n++;
  return n;
}

// The masks keep both shifts below 32, even for k = 0.
static unsigned rotl(unsigned x, unsigned k) { return x << (k & 31) | x >> ((32 - k) & 31); }

static void print_uint(unsigned v) {
  char buf[12];
  int i = 11;
  buf[i] = 0;
  // Fills the buffer from the end; testing v last makes 0 print one digit.
  do {
    buf[--i] = '0' + v % 10;
    v /= 10;
  } while (v);
  print_str(buf + i);
}

int main(void) {
  unsigned x = 2463534242u;
  int pops = 0, clz = 0, mismatches = 0;
  unsigned acc = 0, gray = 0, parity = 0;
  for (int i = 0; i < 8000; i++) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    int p = popLoop(x);
    if (p != popSWAR(x)) mismatches++;
    pops += p;
    clz += leadingZeros(x >> (i & 31));
    acc = rotl(acc, (unsigned)(i % 7) + 1) ^ reverse(x);
    gray ^= x ^ x >> 1;
    parity ^= (unsigned)(p & 1);
  }
  print_str("pops ");
  print_int(pops);
  print_str(" mismatches ");
  print_int(mismatches);
  print_str(" clz ");
  print_int(clz);
  print_str("\nacc ");
  print_uint(acc);
  print_str(" gray ");
  print_uint(gray);
  print_str(" parity ");
  print_uint(parity);
  print_str("\n");
  return 0;
}
