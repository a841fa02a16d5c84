// tree.go in C.
#include "rt.h"

// Inserts 5000 pseudo-random keys into an unbalanced binary search tree, looks up 5000 more, and
// prints the size, sum, height and hits. Smaller keys go left and larger ones right, an order that
// insert keeps and contains depends on.
struct node {
  int key;
  struct node *left, *right;
};

struct tree {
  struct node *root;
  int size;
};

static struct node *make(int key) {
  // The children are not set here, so alloc must return zeroed memory.
  struct node *n = alloc(sizeof *n);
  n->key = key;
  return n;
}

static void insert(struct tree *t, int key) {
  if (!t->root) {
    t->root = make(key);
    t->size++;
    return;
  }
  struct node *n = t->root;
  for (;;) {
    // A duplicate changes neither the tree nor its size.
    if (key == n->key) return;
    if (key < n->key) {
      if (!n->left) {
        n->left = make(key);
        t->size++;
        return;
      }
      n = n->left;
    } else {
      if (!n->right) {
        n->right = make(key);
        t->size++;
        return;
      }
      n = n->right;
    }
  }
}

static int contains(struct tree *t, int key) {
  struct node *n = t->root;
  while (n) {
    if (key == n->key) return 1;
    n = key < n->key ? n->left : n->right;
  }
  return 0;
}

static int sum(struct node *n) {
  if (!n) return 0;
  // 5000 keys of at most 262143 sum to no more than 1310715000, within an int.
  return n->key + sum(n->left) + sum(n->right);
}

// Counts nodes, not edges: an empty tree is 0, a single node 1.
static int height(struct node *n) {
  if (!n) return 0;
  int l = height(n->left), r = height(n->right);
  return l > r ? l + 1 : r + 1;
}

struct rng {
  unsigned state;
};

static int next(struct rng *r) {
  r->state = r->state * 1103515245u + 12345u;
  return (int)(r->state >> 12 & 0x3ffff);
}

int main(void) {
  struct tree *t = alloc(sizeof *t);
  struct rng r = {42};
  for (int i = 0; i < 5000; i++) insert(t, next(&r));
  int found = 0;
  // The generator runs on, so these keys are new draws, not the inserted sequence again.
  for (int i = 0; i < 5000; i++)
    if (contains(t, next(&r))) found++;
  print_str("size ");
  print_int(t->size);
  print_str(" sum ");
  print_int(sum(t->root));
  print_str(" height ");
  print_int(height(t->root));
  print_str(" found ");
  print_int(found);
  print_str("\n");
  return 0;
}
