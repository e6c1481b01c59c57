/*
 * Property equations of the absorption working pairs, one row of constants per pair in each table,
 * with pair n taking row n - 1 and n expected from 1 to kPairs. The refrigerant's vapour pressure,
 * the conversion of mass to mole fraction and the activity coefficient combine into the
 * equilibrium pressure over the liquid. The vapour and liquid enthalpies share the reference
 * temperature T0 and the heat integral from it. The upper-case entry points at the end wrap these
 * functions for the package's callers, taking pressures in bar while the refrigerant's vapour
 * pressure comes in kPa. The tables are constant, so no state is shared between calls.
 */
#include "engine/workpairs/absmix_equations.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/runtime/format.h"
#include "engine/base/files.h"
#include "engine/base/guarded.h"

namespace vorcalc::absmix {

namespace {

// The pair's constants are single-precision values: the tables hold them
// as floats, and every use widens them to double.
constexpr std::array<std::string_view, kPairs> kNames{
    " NH3 / H2O",          " NH3 / NASCN",        " NH3 / LINO3",
    "(NH3 / H2O-LINO3)25% H2O", " NH3 / H2O-LIBR", " DTRG / R22",
    " DTG / R22",          " DEGME / R22",        " CH3NH2 / C2H6O2",
    " CH3NH2 / LISCN",     " CH3NH2 / H2O-LIBR",  " R123A / DTG (E181)",
    " CH3OH / LIBR",       " CH3OH / LIBR ZNBR (2:1)", " TFE / NMP",
    " H2O / H2SO4",        " H20 / LIBR",         " H2O / NAOH",
};

// Divides the Redlich-Kister energies in activity_coefficient, so the exponent there has no unit.
constexpr double kR = 8.3143f;   // J/(mol K)
// Every heat_integral starts here, so the liquid refrigerant's sensible enthalpy is zero at T0.
constexpr double kT0 = 273.15f;  // K, the reference of the enthalpies

// Molar masses of refrigerant and absorbent, moles counted per mole of
// absorbent, liquid viscosity at 293 K.
struct Molar {
  // nu scales the absorbent's moles in mole_fraction and in the mean molar mass of
  // liquid_enthalpy; Cmu is the viscosity at 293 K that liquid_viscosity scales.
  float Mr, Ma, nu, Cmu;
};
constexpr Molar kMolar[kPairs] = {
    {17.03f, 18.02f, 3, 8e-7f},       {17.03f, 81.07f, 9, 1e-5f},   {17.03f, 68.94f, 7, 2.9e-5f},
    {17.03f, 40.4f, 4, 1e-5f},        {17.03f, 34.36f, 3, 8.3e-6f}, {86.47f, 178.23f, 8, 1e-6f},
    {86.47f, 222.28f, 7, 1e-6f},      {86.47f, 134.18f, 7, 1e-6f},  {31.06f, 62.07f, 5, 1e-6f},
    {31.06f, 65.02f, 2, 0.000166f},   {31.06f, 34.36f, 2.3f, 2e-5f}, {152.93f, 222.28f, 6, 2.5e-6f},
    {32.04f, 86.85f, 10, 0.000117f},  {32.04f, 132.96f, 5, 2.7e-5f}, {100.04f, 99.13f, 9, 1.7e-6f},
    {18.02f, 98.08f, 1, 4.5e-6f},     {18.02f, 86.85f, 6, 1.7e-6f}, {18.02f, 40, 7, 2.5e-5f},
};

// The refrigerant: vapour pressure ln p_s = A + B/T + C ln T (kPa), heat of
// vaporisation at T0, ideal-gas heat capacity, second virial coefficient
// B(T) = b0 + b1/T + b2/T^2.
struct Refrigerant {
  float A, B, C, r0, c0, c1, c2, b0, b1, b2;
};
// Rows 12 and 15 have b0 = b1 = b2 = 0, so DHTP treats their vapour as an ideal gas with no
// pressure term.
constexpr Refrigerant kRefrigerant[kPairs] = {
    {15.835f, -2704.2f, 0.026414f, 1260, 1.959f, -0.0005f, 3.125e-6f, -0.02617f, 22.4f, -5838},
    {15.835f, -2704.2f, 0.026414f, 1260.7f, 1.96f, -0.0005f, 3.13e-6f, -0.02617f, 22.4f, -5838},
    {15.835f, -2704.2f, 0.026414f, 1260.7f, 1.959f, -0.0005f, 3.125e-6f, -0.02617f, 22.4f, -5838},
    {15.835f, -2704.2f, 0.026414f, 1260.7f, 1.96f, -0.0005f, 3.125e-6f, -0.02617f, 22.4f, -5838},
    {15.835f, -2704.2f, 0.026414f, 1260.7f, 1.959f, -0.0005f, 3.125e-6f, -0.02617f, 22.4f, -5838},
    {-0.3647f, -1668.2f, 2.266f, 204.9f, 0.2407f, 0.00154f, -6.169e-7f, -0.004573f, 4.266f, -1308},
    {-0.3647f, -1668.2f, 2.266f, 204.9f, 0.2407f, 0.00154f, -6.169e-7f, -0.004573f, 4.266f, -1308},
    {-0.3647f, -1668.2f, 2.266f, 204.9f, 0.2407f, 0.00154f, -6.169e-7f, -0.004573f, 4.266f, -1308},
    {33.853f, -3837.5f, -2.6494f, 825.2f, 0.5009f, 0.004231f, -1.145e-6f, -0.06356f, 31.31f, -7129},
    {33.853f, -3837.5f, -2.6494f, 825.2f, 0.5009f, 0.004231f, -1.145e-6f, -0.06356f, 31.31f, -7129},
    {33.853f, -3837.5f, -2.6494f, 825.2f, 0.5009f, 0.004231f, -1.145e-6f, -0.06356f, 31.31f, -7129},
    {34.726f, -4156.7f, -2.868f, 190, 0.1864f, 0.001943f, -1.127e-6f, 0, 0, 0},
    {45.746f, -5860.8f, -4.0846f, 1179, 1.209f, -9.457e-5f, 2.104e-6f, -0.7453f, 585.1f, -117170},
    {45.746f, -5860.8f, -4.0846f, 1179, 1.209f, -9.457e-5f, 2.104e-6f, -0.7453f, 585.1f, -117170},
    {17.528f, -4987.9f, 0.2536f, 449, 1.5f, 0, 0, 0, 0, 0},
    {47.613f, -6563.5f, -4.289f, 2501.6f, 1.808f, -1.063e-6f, 5.938e-7f, -0.2896f, 253.1f, -54090},
    {47.613f, -6563.5f, -4.289f, 2501.6f, 1.808f, -1.063e-6f, 5.938e-7f, -0.2896f, 253.1f, -54090},
    {47.613f, -6563.5f, -4.289f, 2501.6f, 1.808f, -1.063e-6f, 5.938e-7f, -0.2896f, 253.1f, -54090},
};

// Activity coefficient: the symmetric terms g and the asymmetric terms k
// of the two-term Redlich-Kister form, each a + b/T + c/T^2.
struct Activity {
  // The exponent is (1 - x)^2 (g + (4x - 1) k) / R, so at x = 1 the coefficient is 1 and the pure
  // refrigerant follows its own vapour pressure.
  float g0, g1, g2, k0, k1, k2;
};
constexpr Activity kActivity[kPairs] = {
    {-12.93f, 16054, -3487700, -34.526f, 21470, -2291900},
    {24.097f, -13590, -1330000, 163.46f, -91900, 14550000},
    {24.216f, -6393.7f, -1897300, 162.09f, -103470, 19042000},
    {34.403f, -14760, 276170, 45.931f, -26142, 5722600},
    {54.584f, -24805, 1613100, -185.09f, 139980, -23836000},
    {-79.327f, 60274, -10129000, -116.23f, 73430, -10940000},
    {-81.581f, 71706, -10624000, -205.73f, 131090, -20081000},
    {-47.633f, 39034, -6599500, -35.343f, 21396, -2531200},
    {-3.6116f, 12259, -2775500, -8.9817f, 4336.5f, 814610},
    {261.62f, -241520, 28953000, 256.64f, -137430, 27549000},
    {32.094f, -7228.2f, -1639100, 29.237f, -12305, 2527800},
    {3.8631f, 8635.1f, -2303600, 46.501f, -32824, 6175500},
    {39.539f, -16259, 3878500, -18.163f, 8458.7f, 1975000},
    {7.3718f, -2091.3f, -2868900, 137.54f, -79962, 14288000},
    {86.911f, -47331, 7064300, 123.09f, -75274, 13046000},
    {-1050.5f, 670990, -117740000, 785.72f, -530390, 81988000},
    {105.63f, -71023, 8236300, -93.612f, 66409, -8725400},
    {-13.982f, 18801, -5588600, 41.729f, -25703, 5690200},
};

// Liquid heat capacities (kJ/(kg K)) of the refrigerant q and the absorbent
// s, quadratics in T, and the absorbent's enthalpy at T0.
struct Liquid {
  float q0, q1, q2, s0, s1, s2, ha0;
};
// ha0 is added to the absorbent's share of the liquid enthalpy; it is zero for the pairs whose
// absorbent is referred to zero at T0.
constexpr Liquid kLiquid[kPairs] = {
    {34.7f, -0.2026f, 0.0003408f, 5.331f, -0.007297f, 1.157e-5f, 0},
    {34.7f, -0.2026f, 0.0003408f, 0.992f, 0, 0, 229.8f},
    {34.7f, -0.2026f, 0.0003408f, 0.557f, 0, 0, 367.5f},
    {34.7f, -0.2026f, 0.0003408f, 0.8f, 0.0055f, -5.56e-6f, 275.6f},
    {34.7f, -0.2026f, 0.0003408f, -1.516f, 0.01865f, -2.5e-5f, 0},
    {25.88f, -0.1628f, 0.0002683f, 2.02f, -0.000676f, 2.98e-6f, 0},
    {25.88f, -0.1628f, 0.0002683f, 2.48f, -0.0037f, 7.19e-6f, 0},
    {25.88f, -0.1628f, 0.0002683f, 3.45f, -0.00972f, 1.722e-5f, 0},
    {3.075f, 0.003031f, -8.889e-6f, 1.53f, 0.001438f, 5.313e-6f, 0},
    {3.075f, 0.003031f, -8.889e-6f, 1, 0, 0, 100},
    {3.075f, 0.003031f, -8.889e-6f, -1.516f, 0.01865f, -2.5e-5f, 0},
    {1.009f, -0.00204f, 6.667e-6f, 2.48f, -0.0037f, 7.19e-6f, 0},
    {4.079f, -0.0165f, 3.833e-5f, 0.48f, 0.000295f, -5e-8f, 203.3f},
    {4.079f, -0.0165f, 3.833e-5f, 0.344f, 0.00012f, 0, 130.3f},
    {-1.036f, 0.0127f, -1.158e-5f, 1.47f, -0.000766f, 5.42e-6f, 0},
    {5.331f, -0.007297f, 1.157e-5f, 0.604f, 0.003665f, -3.15e-6f, 0},
    {5.331f, -0.007297f, 1.157e-5f, 0.48f, 0.000295f, -5e-8f, 203.3f},
    {5.331f, -0.007297f, 1.157e-5f, 0.592f, 0.00433f, -4.44e-6f, 170.4f},
};

// Heat of mixing (kJ/kmol): x (1 - x) [e0 + e1/T + x (e2 + e3/T)].
struct Mixing {
  float e0, e1, e2, e3;
};
// Divided by the liquid's mean molar mass in liquid_enthalpy to turn kJ/kmol into kJ/kg; the term
// vanishes at x = 0 and at x = 1.
constexpr Mixing kMixing[kPairs] = {
    {-10497, -1431900, 7549.9f, 1934600}, {-17700, -1065000, 2470, 4164000},
    {-29407, -515330, 26256, 21545},      {-24930, -850630, 20236, 656000},
    {-22921, 2055400, 17251, -3811500},   {-8144.2f, -1656500, -1782.2f, 3475500},
    {48796, -19019000, -44159, 16540000}, {3371.2f, -4458400, -1637.4f, 3920400},
    {7922.5f, -7180200, 8673, 3258400},   {-104090, -2808000, -274860, 110200000},
    {-22673, -1369300, 310.08f, 823210000.0f}, {14770, -8039000, -31504, 11777000},
    {-21686, -3372200, 1771, 9553600},    {-43049, -3037400, 16674, 9417200},
    {-24877, 3763900, 24298, -1113700},   {-33805, 0, -42485, 0},
    {-34362, 335570, 17733, 2385300},     {-13211, -2563200, -702.37f, 4660500},
};

// Maps pair 1 to index 0 and pair kPairs to kPairs - 1, with no range check, so callers must pass
// a valid pair.
std::size_t row(int n) { return static_cast<std::size_t>(n - 1); }

// The integral from T0 to T of a0 + a1 T + a2 T^2.
double heat_integral(double a0, double a1, double a2, double T) {
  const double T0 = kT0;
  // Zero at T = T0, which makes T0 the reference of every enthalpy built on it.
  return a0 * (T - T0) + a1 * (T * T - T0 * T0) / 2.0 + a2 * (T * T * T - T0 * T0 * T0) / 3.0;
}

// B - T dB/dT of the second virial coefficient.
double virial_enthalpy(const Refrigerant& r, double T) {
  // From B = b0 + b1/T + b2/T^2 follows -T dB/dT = b1/T + 2 b2/T^2, hence the factors 2 and 3.
  return double{r.b0} + 2.0 * double{r.b1} / T + 3.0 * double{r.b2} / (T * T);
}

}  // namespace

std::string_view pair_name(int n) { return kNames[row(n)]; }

double vapour_pressure_kpa(double T, int n) {
  const Refrigerant& r = kRefrigerant[row(n)];
  // The result is in kPa; equilibrium_pressure and vapour_enthalpy divide it by 100 for bar.
  return SAFPOW(double{r.A} + double{r.B} / T + double{r.C} * SAFLN(T));
}

double mole_fraction(double w, int n) {
  const Molar& m = kMolar[row(n)];
  // Moles of refrigerant w/Mr over that plus nu (1 - w)/Ma, multiplied through by Mr Ma; for pair
  // 1 at w = 0.5, 9.01 / (25.545 + 9.01) gives x ≈ 0.261.
  return double{m.Ma} * w / (double{m.Mr} * double{m.nu} * (1.0 - w) + double{m.Ma} * w);
}

double activity_coefficient(double T, double x, int n) {
  const Activity& a = kActivity[row(n)];
  const double g = double{a.g0} + double{a.g1} / T + double{a.g2} / (T * T);
  const double k = double{a.k0} + double{a.k1} / T + double{a.k2} / (T * T);
  return SAFPOW((1.0 - x) * (1.0 - x) * (g + (4.0 * x - 1.0) * k) / kR);
}

double equilibrium_pressure(double T, double w, int n) {
  const double x = mole_fraction(w, n);
  // A modified Raoult law in bar, with the vapour taken as pure refrigerant, so only the
  // refrigerant's partial pressure counts.
  return x * activity_coefficient(T, x, n) * vapour_pressure_kpa(T, n) / 100.0;
}

// Referred to the saturated liquid refrigerant at T0: the vapour at
// (T0, p_s(T0)) lies the heat of vaporisation above it.
double vapour_enthalpy(double T, double p, int n) {
  const double T0 = kT0;
  const double p0 = vapour_pressure_kpa(T0, n) / 100.0;
  // At T = T0 and p = p0 every term of DHTP is zero, so the saturated vapour at T0 lies exactly
  // the heat of vaporisation r0 above the liquid reference.
  return double{kRefrigerant[row(n)].r0} + DHTP(T0, T, p0, p, n);
}

double liquid_enthalpy(double T, double w, int n) {
  const Molar& m = kMolar[row(n)];
  const Liquid& l = kLiquid[row(n)];
  const Mixing& e = kMixing[row(n)];
  const double x = mole_fraction(w, n);
  // Mass per mole of particles, the absorbent counted nu times, consistent with the mole fraction
  // above.
  const double Mm = double{m.Mr} * x + double{m.Ma} * (1.0 - x) / double{m.nu};
  // Mass-weighted sensible heats from T0 plus the mixing heat; at w = 1 and T = T0 this is 0, the
  // reference of vapour_enthalpy.
  return w * heat_integral(l.q0, l.q1, l.q2, T) + (1.0 - w) * (heat_integral(l.s0, l.s1, l.s2, T) + double{l.ha0}) +
         x * (1.0 - x) * (double{e.e0} + double{e.e1} / T + x * (double{e.e2} + double{e.e3} / T)) / Mm;
}

double vapour_heat_capacity(double T, int n) {
  const Refrigerant& r = kRefrigerant[row(n)];
  return double{r.c0} + double{r.c1} * T + double{r.c2} * T * T;
}

double liquid_heat_capacity(double T, double w, int n) {
  const Liquid& l = kLiquid[row(n)];
  // The mass-weighted capacities of the two components only, without the temperature dependence of
  // the mixing heat.
  return w * (double{l.q0} + double{l.q1} * T + double{l.q2} * T * T) +
         (1.0 - w) * (double{l.s0} + double{l.s1} * T + double{l.s2} * T * T);
}

double liquid_viscosity(double T, int n) {
  // The floor of 10 K keeps the fifth power finite for T near or below zero; at T = 586 K the
  // result is Cmu / 32.
  const double ratio = 293.0 / std::max(T, 10.0);
  return double{kMolar[row(n)].Cmu} * ratio * ratio * ratio * ratio * ratio;
}

}  // namespace vorcalc::absmix

namespace vorcalc {

void PWGA(const double& T, const double& WL, double& P, double& WG, const int& n) {
  // A WL outside (0, 1] or a T not above zero only writes the two messages; P and WG keep the
  // values they came with.
  if (WL <= 0.0 || WL > 1.0 || T <= 0.0) {
    corvane::runtime::write_fmt(kUnitMessages,
                                "(1X,'    CALCULATION IN PWGA IS STOPPED',' BECAUSE W OR T LESS THAN ZERO',/)");
    corvane::runtime::write_fmt(kUnitMessages, "('    T = ',F7.2,/,4X,'  WKG = ',F4.2,/,4X,'   WG = ',F4.2,/)", T,
                                WL, WG);
    return;
  }
  P = absmix::equilibrium_pressure(T, WL, n);
  // The vapour over the liquid is taken as pure refrigerant.
  WG = 1.0;
}

void ENTHA(const int& mode, const double& T, const double& P, const double& w, double& H, const int& n) {
  // Any mode but 2 gives the liquid at fraction w, where P plays no part.
  H = mode == 2 ? absmix::vapour_enthalpy(T, P, n) : absmix::liquid_enthalpy(T, w, n);
}

double DHTP(const double& T1, const double& T2, const double& P1, const double& P2, const int& n) {
  const absmix::Refrigerant& r = absmix::kRefrigerant[absmix::row(n)];
  // The ideal-gas enthalpy change from T1 to T2 at the refrigerant's heat capacity.
  const double ideal = absmix::heat_integral(r.c0, r.c1, r.c2, T2) - absmix::heat_integral(r.c0, r.c1, r.c2, T1);
  const double b1 = r.b1, b2 = r.b2;
  // The path runs from T1 to T2 at P1, which equals 100 P1 times the change of virial_enthalpy (b0
  // cancels), then from P1 to P2 at T2; the factor 100 takes bar to kPa. Equal temperatures and
  // pressures give 0.
  return ideal + P1 * (200.0 * b1 * (1.0 / T2 - 1.0 / T1) + 300.0 * b2 * (1.0 / (T2 * T2) - 1.0 / (T1 * T1))) +
         100.0 * absmix::virial_enthalpy(r, T2) * (P2 - P1);
}

// Copies the table's name into NAME, which ABSMIX's function 30 returns.
void ABSNAM(const int& n, corvane::runtime::Text<30>& NAME) { NAME.assign(absmix::pair_name(n)); }

void MOLABS(const double& W, double& x, const int& n) { x = absmix::mole_fraction(W, n); }

// The viscosity depends on T and the pair only, so the second argument does not enter the result.
double VISABS(const double& T, const double&, const int& n) { return absmix::liquid_viscosity(T, n); }

}  // namespace vorcalc
