// wordcount.go in C: an open-addressing hash table of strings (FNV-1a),
// deletion by tombstones.
#include "rt.h"

// Counts 20000 draws from a random vocabulary, ranks the words, deletes the rare ones and looks
// the vocabulary up again. Lookups and insertions go through find, which stores the caller's key
// pointer, so the words must outlive the table.
static unsigned seed = 7;

static int rnd(int n) {
  seed = seed * 1664525u + 1013904223u;
  // The shift leaves 24 bits, so the result is 0 to n - 1 for a positive n.
  return (int)(seed >> 8) % n;
}

static char *make_word(void) {
  int n = 2 + rnd(6);
  char *b = alloc(n + 1);
  for (int i = 0; i < n; i++) b[i] = (char)('a' + rnd(26));
  return b;
}

static int cmp(const char *a, const char *b) {
  while (*a && *a == *b) a++, b++;
  return (unsigned char)*a - (unsigned char)*b;
}

// Must be a power of two, because find wraps its index with CAP - 1.
#define CAP 1024
// EMPTY is 0, so a zeroed table starts out empty.
enum { EMPTY, FULL, GONE };
struct entry {
  const char *key;
  int count;
  int state;
};
struct map {
  struct entry *table;  // CAP entries
  int live;
};

static unsigned hash(const char *s) {
  unsigned h = 2166136261u;
  for (; *s; s++) h = (h ^ (unsigned char)*s) * 16777619u;
  return h;
}

// The entry of key, or 0; with add, a new one when absent.
static struct entry *find(struct map *m, const char *key, int add) {
  struct entry *free_slot = 0;
  // Ends at a match or an EMPTY entry, so one must always remain; at most 300 keys in 1024 entries
  // ensure it.
  for (unsigned i = hash(key) & (CAP - 1);; i = (i + 1) & (CAP - 1)) {
    struct entry *e = &m->table[i];
    if (e->state == EMPTY) {
      if (!add) return 0;
      // The first tombstone passed is reused, but not before an EMPTY entry proves the key absent,
      // or a key could be stored twice.
      if (!free_slot) free_slot = e;
      free_slot->key = key;
      free_slot->count = 0;
      free_slot->state = FULL;
      m->live++;
      return free_slot;
    }
    if (e->state == GONE) {
      if (!free_slot) free_slot = e;
    } else if (cmp(e->key, key) == 0) {
      return e;
    }
  }
}

static int count_of(struct map *m, const char *key) {
  struct entry *e = find(m, key, 0);
  return e ? e->count : 0;
}

static int before(struct map *m, const char *a, const char *b) {
  int ca = count_of(m, a), cb = count_of(m, b);
  // Higher counts come first, and ties go by spelling, so the order does not depend on table
  // positions.
  if (ca != cb) return ca > cb;
  return cmp(a, b) < 0;
}

int main(void) {
  struct map counts = {alloc(CAP * sizeof(struct entry)), 0};
  struct map *m = &counts;
  char *vocab[300];
  for (int i = 0; i < 300; i++) vocab[i] = make_word();
  for (int i = 0; i < 20000; i++) {
    int k = rnd(300);
    // About half the draws are squeezed into words 0 to 74, making those more frequent.
    if (rnd(2) == 0) k /= 4;
    find(m, vocab[k], 1)->count++;
  }
  // the counts of the counts: counts are below 20,001
  char *seen = alloc(20001);
  int kinds = 0;
  const char *words[CAP];
  int n = 0;
  for (int i = 0; i < CAP; i++) {
    if (m->table[i].state != FULL) continue;
    // The old value is 0 the first time a count turns up.
    if (!seen[m->table[i].count]++) kinds++;
    words[n++] = m->table[i].key;
  }
  for (int i = 1; i < n; i++)
    for (int j = i; j > 0 && before(m, words[j], words[j - 1]); j--) {
      const char *t = words[j];
      words[j] = words[j - 1];
      words[j - 1] = t;
    }
  print_int(m->live);
  print_str(" ");
  print_int(kinds);
  print_str("\n");
  for (int i = 0; i < 10; i++) {
    print_str(words[i]);
    print_str(" ");
    print_int(count_of(m, words[i]));
    print_str("\n");
  }
  for (int i = 0; i < n; i++) {
    struct entry *e = find(m, words[i], 0);
    if (e->count < 40) {
      // Marking it EMPTY would cut off keys stored further along the same probe path.
      e->state = GONE;
      m->live--;
    }
  }
  int total = 0, missing = 0;
  for (int i = 0; i < 300; i++) {
    // Goes by vocabulary slot, so a word generated twice is totalled or missed twice.
    struct entry *e = find(m, vocab[i], 0);
    if (e)
      total += e->count;
    else
      missing++;
  }
  print_int(m->live);
  print_str(" ");
  print_int(total);
  print_str(" ");
  print_int(missing);
  print_str("\n");
  return 0;
}
