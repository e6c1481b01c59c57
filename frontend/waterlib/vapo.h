/* The water and steam library: the 1967 IFC formulation for the front
 * end's property calculator, loaded at run time by name.
 *
 * A pair routine places a state from two given values: it returns the
 * sub-region and replaces X and Y by the sub-region's own pair.
 *   1 compressed liquid up to 350 °C   (p bar, T °C)
 *   2 superheated vapour and gas       (p bar, T °C)
 *   3 near-critical, vapour side       (v m3/kg, T °C)
 *   4 near-critical, liquid side       (v m3/kg, T °C)
 *   5 two-phase above 350 °C           (x, T °C)
 *   6 two-phase up to 350 °C           (x, T °C)
 *   7 not placed (X and Y unchanged)
 * The routine's name gives the order of the given values (vaporus_: X = u,
 * Y = s); tol is the relative tolerance of its iterations.
 *
 * vapo(pair, in1, in2, codes, out) places the state with `pair` and fills
 * out[i] for the i-th of the codes (P bar, T °C, V m3/kg, H kJ/kg,
 * S kJ/(kg K), X, CP kJ/(kg K), DV Pa s, TC kW/(m K)), separated by ".", ","
 * or a blank. A slot it cannot fill keeps the caller's value; a result that
 * an arithmetic guard refused is -8888.8. VAPOHasError() tells what the last
 * call met: 0 nothing, 1 an arithmetic fault, 2 a library message.
 *
 * All state is static: one caller at a time.
 */
#ifndef CORVANE_VAPO_H
#define CORVANE_VAPO_H

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define VAPO_EXPORT __attribute__((visibility("default")))
#else
#define VAPO_EXPORT
#endif

typedef int (*VapoPairRoutine)(double* x, double* y, double* tol);

/* The library's module: its name and the address it was loaded at. */
struct VapoModule {
  const char* name;
  void* instance;
};

VAPO_EXPORT const struct VapoModule* GetVapoModule(void);
VAPO_EXPORT int VAPOHasError(void);
VAPO_EXPORT void vapo(VapoPairRoutine pair, const double* in1, const double* in2,
                      const char* codes, double* out);

VAPO_EXPORT int vaporhs_(double* h, double* s, double* tol);
VAPO_EXPORT int vaporph_(double* p, double* h, double* tol);
VAPO_EXPORT int vaporps_(double* p, double* s, double* tol);
VAPO_EXPORT int vaporpt_(double* p, double* t, double* tol);
VAPO_EXPORT int vaporpu_(double* p, double* u, double* tol);
VAPO_EXPORT int vaporpv_(double* p, double* v, double* tol);
VAPO_EXPORT int vaporpx_(double* p, double* x, double* tol);
VAPO_EXPORT int vaporsx_(double* s, double* x, double* tol);
VAPO_EXPORT int vaporth_(double* t, double* h, double* tol);
VAPO_EXPORT int vaports_(double* t, double* s, double* tol);
VAPO_EXPORT int vaportu_(double* t, double* u, double* tol);
VAPO_EXPORT int vaportv_(double* t, double* v, double* tol);
VAPO_EXPORT int vaportx_(double* t, double* x, double* tol);
VAPO_EXPORT int vaporus_(double* u, double* s, double* tol);
VAPO_EXPORT int vaporvh_(double* v, double* h, double* tol);
VAPO_EXPORT int vaporvs_(double* v, double* s, double* tol);
VAPO_EXPORT int vaporvu_(double* v, double* u, double* tol);
VAPO_EXPORT int vaporvx_(double* v, double* x, double* tol);

#ifdef __cplusplus
}
#endif

#endif
