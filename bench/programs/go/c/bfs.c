// bfs.go in C: the queue an array of the grid's size with a head and a tail.
#include "rt.h"

struct point {
  int x, y;
};

static unsigned seed = 2024;

// Each row gets one byte more than its width; as alloc returns zeroed memory, that byte ends the
// row as a string.
static char **grid(int w, int h) {
  char **g = alloc(h * sizeof *g);
  for (int y = 0; y < h; y++) {
    char *row = alloc(w + 1);
    for (int x = 0; x < w; x++) {
      seed = seed * 1103515245u + 12345u;
      // The top four bits give 0 to 15, and the four values below 4 make a wall.
      row[x] = (seed >> 28) < 4 ? '#' : '.';
    }
    g[y] = row;
  }
  // Opened after the fill, so that neither the start nor the far corner is a wall.
  g[0][0] = '.';
  g[h - 1][w - 1] = '.';
  return g;
}

static const int dx[] = {1, -1, 0, 0};
static const int dy[] = {0, 0, 1, -1};

// A distance of -1 means not reached yet, which also serves as the visited mark.
static int **bfs(char **g, int w, int h, struct point start, int *reached) {
  int **dist = alloc(h * sizeof *dist);
  for (int y = 0; y < h; y++) {
    dist[y] = alloc(w * sizeof **dist);
    for (int x = 0; x < w; x++) dist[y][x] = -1;
  }
  // A cell gets its distance before it is queued and so enters only once; w * h entries are
  // enough.
  struct point *q = alloc(w * h * sizeof *q);
  int head = 0, tail = 0;
  q[tail++] = start;
  dist[start.y][start.x] = 0;
  int n = 1;
  while (head < tail) {
    struct point p = q[head++];
    for (int k = 0; k < 4; k++) {
      int nx = p.x + dx[k], ny = p.y + dy[k];
      // The bounds test must come before g and dist are indexed.
      if (ny < 0 || ny >= h || nx < 0 || nx >= w) continue;
      if (g[ny][nx] == '#' || dist[ny][nx] >= 0) continue;
      dist[ny][nx] = dist[p.y][p.x] + 1;
      n++;
      q[tail].x = nx;
      q[tail].y = ny;
      tail++;
    }
  }
  *reached = n;
  return dist;
}

int main(void) {
  int w = 120, h = 80;
  char **g = grid(w, h);
  int reached;
  struct point start = {0, 0};
  int **dist = bfs(g, w, h, start, &reached);
  print_str("reached ");
  print_int(reached);
  print_str(" of ");
  print_int(w * h);
  print_str(" cells\n");
  print_str("distance to the far corner: ");
  // Prints -1 if walls cut the corner off.
  print_int(dist[h - 1][w - 1]);
  print_str("\n");
  int far = 0;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      if (dist[y][x] > far) far = dist[y][x];
  print_str("farthest: ");
  print_int(far);
  print_str("\n");
  char line[42];
  for (int y = 0; y < 6; y++) {
    for (int x = 0; x < 40; x++) line[x] = g[y][x];
    line[40] = '\n';
    line[41] = 0;
    print_str(line);
  }
  return 0;
}
