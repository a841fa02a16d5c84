// tree.go in C (with the same sentinel leaves).
#include "rt.h"

// A node whose full is 0 is an empty leaf; zeroed memory from alloc already has that form.
struct tree {
  int full;
  int key;
  struct tree *left, *right;
};

// Fills the leaf where the search ends, so no parent pointer needs updating; a duplicate key goes
// right and is stored again.
static void insert(struct tree *t, int key) {
  while (t->full) t = key < t->key ? t->left : t->right;
  t->full = 1;
  t->key = key;
  // Both children must exist because the walks read full without a null check.
  t->left = alloc(sizeof *t);
  t->right = alloc(sizeof *t);
}

static int sum(struct tree *t) {
  if (!t->full) return 0;
  return t->key + sum(t->left) + sum(t->right);
}

static int height(struct tree *t) {
  if (!t->full) return 0;
  int l = height(t->left);
  int r = height(t->right);
  return l > r ? l + 1 : r + 1;
}

static int contains(struct tree *t, int key) {
  while (t->full) {
    if (key == t->key) return 1;
    t = key < t->key ? t->left : t->right;
  }
  return 0;
}

int main(void) {
  struct tree *t = alloc(sizeof *t);
  int x = 12345;
  for (int i = 0; i < 2000; i++) {
    insert(t, x % 10007);
    // x stays below 65536, so the product fits a 32-bit int.
    x = (x * 1103 + 12345) % 65536;
  }
  print_str("sum ");
  print_int(sum(t));
  print_str(", height ");
  print_int(height(t));
  print_str("\n");
  int found = 0;
  for (int k = 0; k < 2000; k++)
    if (contains(t, k * 5)) found++;
  print_str("found ");
  print_int(found);
  print_str(" of 2000 multiples of 5\n");
  return 0;
}
