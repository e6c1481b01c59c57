/* Loads the built water and steam library by its file name, looks up the
 * generic state routine and a pair routine by name, and checks water at
 * 1 bar and 100 °C (steam, just above saturation: psat(100 °C) is
 * 1.01325 bar). Exit status 0 on success. */
#include <dlfcn.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "frontend/waterlib/vapo.h"

typedef void (*VapoRoutine)(VapoPairRoutine, const double*, const double*, const char*, double*);
typedef int (*HasErrorRoutine)(void);
typedef const struct VapoModule* (*ModuleRoutine)(void);

static int near(double value, double expected, double tolerance) {
  return fabs(value - expected) <= tolerance;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: vapo_load_test <library>\n");
    return 2;
  }
  void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (library == NULL) {
    fprintf(stderr, "dlopen: %s\n", dlerror());
    return 1;
  }
  VapoRoutine state = (VapoRoutine)dlsym(library, "vapo");
  VapoPairRoutine pt = (VapoPairRoutine)dlsym(library, "vaporpt_");
  HasErrorRoutine has_error = (HasErrorRoutine)dlsym(library, "VAPOHasError");
  ModuleRoutine module = (ModuleRoutine)dlsym(library, "GetVapoModule");
  if (state == NULL || pt == NULL || has_error == NULL || module == NULL) {
    fprintf(stderr, "dlsym: %s\n", dlerror());
    return 1;
  }

  const double p = 1.0, t = 100.0;
  double out[9];
  for (int i = 0; i < 9; ++i) out[i] = -8888.8;
  state(pt, &p, &t, "P,T,V,H,S,X,CP,DV,TC.", out);

  /* Steam at 1 bar and 100 °C in the published tables: v 1.696 m3/kg,
   * h 2676 kJ/kg, s 7.362 kJ/(kg K), cp 2.03 to 2.08 kJ/(kg K) (the 1967
   * and the 1997 formulation differ there), viscosity 12.3 uPa s,
   * conductivity 0.025 W/(m K) (given here in kW/(m K)). */
  int ok = has_error() == 0 && out[0] == 1.0 && out[1] == 100.0 && near(out[2], 1.696, 0.001) &&
           near(out[3], 2676.0, 1.0) && near(out[4], 7.362, 0.002) && out[5] == 1.0 &&
           near(out[6], 2.055, 0.035) && near(out[7], 12.3e-6, 0.2e-6) && near(out[8], 2.5e-5, 0.15e-5);
  const struct VapoModule* m = module();
  ok = ok && m != NULL && strcmp(m->name, "VAPO.DLL") == 0 && m->instance != NULL;
  if (!ok) {
    fprintf(stderr, "status %d:", has_error());
    for (int i = 0; i < 9; ++i) fprintf(stderr, " %.10g", out[i]);
    fprintf(stderr, "\n");
  }
  dlclose(library);
  return ok ? 0 : 1;
}
