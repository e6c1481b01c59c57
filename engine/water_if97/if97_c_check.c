/* The exported IAPWS-IF97 entry called as a C program calls it: texts with
 * their lengths and no terminating zero, results with their capacity. Each
 * check prints its name when it fails; the exit status is the count. */
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "engine/water_if97/if97_export.h"

static int failures = 0;

static void check(int ok, const char* what) {
  if (!ok) {
    printf("failed: %s\n", what);
    ++failures;
  }
}

int main(void) {
  const char p[1] = {'P'};
  const char t[1] = {'t'};
  const char q[1] = {'q'};
  /* The list is followed by bytes it does not own: no zero, no full stop. */
  const char list[8] = {'h', ',', 'S', '.', 'x', 'x', 'x', 'x'};
  double results[4] = {-1.0, -1.0, -1.0, -1.0};
  char message[90];
  int32_t region;

  memset(message, '#', sizeof message);
  region = IF97(p, 1, 3.0, t, 1, 300.0, list, 4, results, 2, message, 80);
  check(region == 1, "region 1 at 3 MPa and 300 K");
  check(fabs(results[0] - 115.331273) < 1e-6, "h of the release");
  check(fabs(results[1] - 0.392294792) < 1e-9, "s of the release");
  check(results[2] == -1.0, "nothing beyond the two results");
  check(memcmp(message, "No Errors", 9) == 0 && message[9] == ' ' && message[79] == ' ', "message blank-padded");
  check(message[80] == '#', "nothing beyond the message");

  /* A list longer than the room for results is refused and writes nothing. */
  results[0] = -1.0;
  region = IF97(p, 1, 3.0, t, 1, 300.0, list, 4, results, 1, message, 80);
  check(region == 0, "more codes than room is refused");
  check(results[0] == -1.0, "a refused request writes no result");

  /* The list ends where its length ends. */
  region = IF97(p, 1, 3.0, t, 1, 300.0, list, 1, results, 1, message, 80);
  check(region == 1 && fabs(results[0] - 115.331273) < 1e-6, "a list cut by its length");

  /* A short message field is filled to its length only. */
  memset(message, '#', sizeof message);
  region = IF97(q, 1, 3.0, t, 1, 300.0, list, 4, results, 4, message, 5);
  check(region == 0, "q is refused");
  check(memcmp(message, "q is ", 5) == 0 && message[5] == '#', "message cut to its length");

  /* No texts at all. */
  region = IF97(NULL, 0, 3.0, NULL, 0, 300.0, NULL, 0, NULL, 0, NULL, 0);
  check(region == 0, "empty codes are refused");
  return failures;
}
