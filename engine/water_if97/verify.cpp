/*
 * Prints the IF97 check-point tables on a given output unit. Each public function builds its fixed
 * inputs, evaluates the property or backward functions at them, and passes `framed` a title, table
 * label, page and a lambda that writes the body. The region tables share region_body, which writes
 * two heading records and then six rows of three values. The backward tables list Backward rows of
 * (p, given value, function), formatted with Fortran-style edit descriptors. IF97VRFY calls every
 * table in a fixed order, and each table can also be printed alone.
 */
#include "engine/water_if97/verify.h"

#include <string_view>

#include "engine/water_if97/backward1.h"
#include "engine/water_if97/backward2.h"
#include "engine/water_if97/boundaries.h"
#include "engine/water_if97/limits.h"
#include "engine/water_if97/printer.h"
#include "engine/water_if97/region1.h"
#include "engine/water_if97/region2.h"
#include "engine/water_if97/region3.h"
#include "engine/water_if97/region4.h"
#include "engine/water_if97/region5.h"

namespace vorcalc {
namespace {

using corvane::runtime::Text;
using corvane::runtime::write_fmt;
using corvane::runtime::write_list;
using if97::framed;
using if97::row3;

// Three check points of a region table with their two heading records.
struct Points {
  // T and pv are paired by index: column i is evaluated at (pv[i], T[i]).
  double T[3];
  double pv[3];  // p [MPa], in region 3 v [m3/kg]
  // Each heading is two strings passed as two items to write_list, making one record.
  std::string_view head1[2];
  std::string_view head2[2];
};

using Fn = double (*)(double, double);

// The body of a region table: the headings and six rows of properties.
void region_body(int unit, const Points& pt, const std::string_view (&labels)[6], const Fn (&fns)[6]) {
  // Row k prints fns[k] at all three points, so labels[k] and fns[k] must name the same property.
  write_list(unit, pt.head1[0], pt.head1[1]);
  write_list(unit, pt.head2[0], pt.head2[1]);
  for (int k = 0; k < 6; ++k) {
    double v[3];
    // Each function receives (p or v, T) in that order, matching the order of Fn in the tables.
    for (int i = 0; i < 3; ++i) v[i] = fns[k](pt.pv[i], pt.T[i]);
    row3(unit, labels[k], v);
  }
}

constexpr std::string_view kLabels[6] = {" v  [m3/kg]", " h  [kJ/kg]", " u  [kJ/kg]", " s  [kJ/kg.K]", " cp [kJ/kg.K]",
                                         " w  [m/s]"};

// Region 2 entropy and internal energy come from the dimensionless S2DIM and U2DIM at tau = 540/T.
// For example, 300 K gives tau = 1.8, and the result is scaled by RGAS97 (and by T for u).
double s2(double p, double T) { return RGAS97() * S2DIM(p, 540.0 / T); }
double u2(double p, double T) { return RGAS97() * T * U2DIM(p, 540.0 / T); }
double s2m(double p, double T) { return RGAS97() * S2MDIM(p, 540.0 / T); }

// A table of a backward equation: rows of (p, given value, T) in `format`.
struct Backward {
  double p;
  // `y` holds h in kJ/kg or s in kJ/kg.K, depending on the table. `t` maps (p, y) to T.
  double y;
  Fn t;
};

}  // namespace

void VRFYR1(int unit) {
  // The columns are (300 K, 3 MPa), (300 K, 80 MPa) and (500 K, 3 MPa).
  const Points pt{{300, 300, 500},
                  {3, 80, 3},
                  {"Property          T = 300 K", "         T = 300 K         T = 500 K"},
                  {"                  p = 3 MPa", "         p = 80 MPa        p = 3 MPa"}};
  framed(unit, "REGION 1", "Table 3.4", "page 12",
         [&] { region_body(unit, pt, kLabels, {V1PT, H1PT, U1PT, S1PT, CP1PT, W1PT}); });
}

void VRFYT1PH(int unit) {
  const Backward rows[3] = {{3, 500, T1PH}, {80, 500, T1PH}, {80, 1500, T1PH}};
  framed(unit, "BACKWARDS EQUATION T1( p, h)", "Table 3.6", "page 13", [&] {
    write_list(unit, "p [MPa]           h [kJ/kg]         T [K]");
    // The columns are p as F4.0, 15 spaces, h as F5.0, 10 spaces, and T as D18.9. The same r.y
    // that is printed is the argument given to r.t.
    for (const Backward& r : rows) write_fmt(unit, "(F4.0,15X,F5.0,10X,D18.9)", r.p, r.y, r.t(r.p, r.y));
  });
}

void VRFYT1PS(int unit) {
  const Backward rows[3] = {{3, 0.5, T1PS}, {80, 0.5, T1PS}, {80, 3, T1PS}};
  framed(unit, "BACKWARDS EQUATION T1( p, s)", "Table 3.8", "page 14", [&] {
    write_list(unit, "p [MPa]           s [kJ/kg.K]       T [K]");
    for (const Backward& r : rows) write_fmt(unit, "(F4.0,15X,F3.1,12X,D18.9)", r.p, r.y, r.t(r.p, r.y));
  });
}

void VRFYB23(int unit) {
  framed(unit, "BOUNDARY EQUATIONS REGIONS 2 & 3", "", "page 15", [&] {
    // The two lines form a round trip: p23(623.15) is about 16.5291643 MPa, which T23P maps back
    // to 623.15 K.
    write_fmt(unit, "(A,A,D15.9,A)", Text<36>(" T = 623.15 [K]"), " p = ", P23T(623.15), " [MPa]");
    write_fmt(unit, "(A,A,D15.9,A)", Text<36>(" p = 16.5291643 [MPa]"), " T = ", T23P(16.5291643), " [K]");
  });
}

void VRFYR2(int unit) {
  const Points stable{{300, 700, 700},
                      {0.0035, 0.0035, 30},
                      {"Property          T = 300 K", "         T = 700 K         T = 700 K"},
                      {"                  p = 0.0035 MPa", "    p = 0.0035 MPa    p = 30 MPa"}};
  // In region 2, u and s come from the local u2 and s2 rather than from a (p, T) property routine.
  framed(unit, "REGION 2", "Table 3.15", "page 18",
         [&] { region_body(unit, stable, kLabels, {V2PT, H2PT, u2, s2, CP2PT, W2PT}); });
  const Points metastable{{450, 440, 450},
                          {1, 1, 1.5},
                          {"Property          T = 450 K", "         T = 440 K         T = 450 K"},
                          {"                  p = 1 MPa", "         p = 1 MPa         p = 1.5 MPa"}};
  // The metastable-vapour table uses its own functions and the local s2m in the same six-row
  // layout.
  framed(unit, "REGION 2s", "Table 3.18", "page 20",
         [&] { region_body(unit, metastable, kLabels, {V2MPT, H2MPT, U2MPT, s2m, CP2MPT, W2MPT}); });
}

void VRFYB2BC(int unit) {
  framed(unit, "BOUNDARY EQUATIONS REGIONS 2b&2c", "", "page 22", [&] {
    // D16.10 prints one digit more than the D18.9 tables, matching the ten-digit value
    // 3516.004323.
    write_fmt(unit, "(A,A,D16.10,A)", Text<35>(" h = 3516.004323 [kJ/kg]"), "  p = ", P2BCH(3516.004323), " [MPa]");
    write_fmt(unit, "(A,A,D16.10,A)", Text<35>(" p = 100 [MPa]"), "  h = ", H2BCP(100), " [kJ/kg]");
  });
}

namespace {

// The tables of the region 2 backward equations: three points of each
// sub-region, each group by its own equation.
void backward2(int unit, std::string_view title, std::string_view label, std::string_view page,
               std::string_view head, const Backward (&rows)[9], std::string_view format) {
  framed(unit, title, label, page, [&] {
    write_list(unit, "Property          p [MPa]", head);
    for (int i = 0; i < 9; ++i) {
      // A rule record before rows 0, 3 and 6 separates the three sub-region groups of three
      // points.
      if (i % 3 == 0) write_list(unit, if97::kRule);
      const Backward& r = rows[i];
      write_fmt(unit, format, r.p, r.y, r.t(r.p, r.y));
    }
  });
}

}  // namespace

void VRFYT2PH(int unit) {
  const Backward rows[9] = {{0.001, 3000, T2APH}, {3, 3000, T2APH},  {3, 4000, T2APH},
                            {5, 3500, T2BPH},     {5, 4000, T2BPH},  {25, 3500, T2BPH},
                            {40, 2700, T2CPH},    {60, 2700, T2CPH}, {60, 3200, T2CPH}};
  // The columns are p as F6.3 after 19 spaces, h as F5.0, and T as D18.9.
  backward2(unit, "BACKWARDS EQUATION T2( p, h)", "Table 3.24", "page 24", "           h [kJ/kg]         T [K]", rows,
            "(19X,F6.3,12X,F5.0,10X,D18.9)");
}

void VRFYT2PS(int unit) {
  const Backward rows[9] = {{0.1, 7.5, T2APS},  {0.1, 8, T2APS},     {2.5, 8, T2APS},
                            {8, 6, T2BPS},      {8, 7.5, T2BPS},     {90, 6, T2BPS},
                            {20, 5.75, T2CPS},  {80, 5.25, T2CPS},   {80, 5.75, T2CPS}};
  // Entropies such as 5.75 need F4.2 in the second column, while pressures up to 90 fit F4.1.
  backward2(unit, "BACKWARDS EQUATION T2( p, s)", "Table 3.29", "page 27", "           s [kJ/kg.K]       T [K]", rows,
            "(19X,F4.1,14X,F4.2,11X,D18.9)");
}

void VRFYR3(int unit) {
  // The second entries here are specific volumes: 0.002 and 0.005 m3/kg are densities of 500 and
  // 200 kg/m3.
  const Points pt{{650, 650, 750},
                  {0.002, 0.005, 0.002},
                  {"Property          T = 650 K", "         T = 650 K         T = 750 K"},
                  {"                  v = 0.002 m3/kg", "   v = 0.005 m3/kg   v = 0.002 m3/kg"}};
  // The first label is pressure, because in region 3 v is an input and p is computed.
  constexpr std::string_view labels[6] = {" p  [MPa]",     " h  [kJ/kg]",   " u  [kJ/kg]",
                                          " s  [kJ/kg.K]", " cp [kJ/kg.K]", " w  [m/s]"};
  framed(unit, "REGION 3", "Table 3.33", "page 30",
         [&] { region_body(unit, pt, labels, {P3VT, H3VT, U3VT, S3VT, CP3VT, W3VT}); });
}

void VRFYR4(int unit) {
  // Both saturation tables share one frame. A blank record, a reference line for Table 3.36 and
  // another blank record separate them.
  framed(unit, "REGION 4", "Table 3.35", "page 31", [&] {
    write_list(unit, "T [K]             ps [MPa]");
    for (double T : {300.0, 500.0, 600.0}) write_fmt(unit, "(F5.0,11X,D18.9)", T, PS4T(T));
    if97::empty_record(unit);
    if97::reference(unit, "Table 3.36", "page 32");
    if97::empty_record(unit);
    write_list(unit, "p [MPa]           Ts [K]");
    for (double p : {0.1, 1.0, 10.0}) write_fmt(unit, "(F5.1,11X,D18.9)", p, TS4P(p));
  });
}

void VRFYR5(int unit) {
  const Points pt{{1500, 1500, 2000},
                  {0.5, 8, 8},
                  {"Property          T = 1500 K", "        T = 1500 K        T = 2000 K"},
                  {"                  p = 0.5 MPa", "       p = 8 MPa         p = 8 MPa"}};
  framed(unit, "REGION 5", "Table 3.42", "page 35",
         [&] { region_body(unit, pt, kLabels, {V5PT, H5PT, U5PT, S5PT, CP5PT, W5PT}); });
}

// The order here is the order of the committed whole-output file. Reordering these calls changes
// that file.
void IF97VRFY(int unit) {
  VRFYR1(unit);
  VRFYT1PH(unit);
  VRFYT1PS(unit);
  VRFYB23(unit);
  VRFYR2(unit);
  VRFYB2BC(unit);
  VRFYT2PH(unit);
  VRFYT2PS(unit);
  VRFYR3(unit);
  VRFYR4(unit);
  VRFYR5(unit);
}

}  // namespace vorcalc
