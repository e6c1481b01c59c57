#include "engine/apparatus/turbine_corrections.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/runtime/format.h"
#include "platform/runtime/numeric.h"
#include "engine/base/counters.h"
#include "engine/base/files.h"
#include "engine/base/guarded.h"
#include "engine/passkit/run_state.h"

namespace vorcalc {

namespace {

using corvane::runtime::f32;
using corvane::runtime::write_fmt;

constexpr double kHundredth = f32(0.01);

// Efficiency loss per unit of the volume-flow argument, by turbine kind.
constexpr std::array<double, 10> kVolumeLoss = {
    0.0, 0.0, f32(0.07906494289636612), f32(0.10618550330400467), f32(0.03384250029921532),
    f32(0.09989303350448608), 0.0, 0.0, f32(0.09989303350448608), f32(0.09989303350448608)};

// Head lines of the warnings on the curves' input ranges.
void range_warning_head(const char* number, std::int32_t fig) {
  write_fmt(kUnitMessages,
            "(/1X,A,' WARNING ---> AN INPUT ERROR IS ENCOUNTERED IN THE CORRECTION FUNCTION'/"
            "19X,'FOR CALCULATION OF ETHAI (FIG.',I3,' IN APPENDIX A OF PART 3'/19X,'OF THE USER MANUAL):'/)",
            number, fig);
}

// Horner form, highest coefficient first.
template <std::size_t N>
double poly(const std::array<double, N>& c, double x) {
  double v = c[0];
  for (std::size_t i = 1; i < N; ++i) v = v * x + c[i];
  return v;
}

// Correction 14: the inlet condition (enthalpy x kJ/kg, pressure y bar,
// entropy z kJ/(kg K)), worked in Btu/lb and psia.
double inlet_condition(double hin, double pin, double sin) {
  constexpr std::array<std::array<double, 6>, 5> kP = {{
      {f32(-22.516387939453125), f32(70.25164031982422), f32(207.2301025390625), f32(-625.7958984375),
       f32(-92.39048767089844), f32(28.23225212097168)},
      {f32(0.0648694634437561), f32(-0.2718035578727722), f32(-0.039652999490499496), f32(0.38556960225105286),
       f32(1.2844570875167847), f32(-0.04779630899429321)},
      {f32(-7.353325781878084e-05), f32(0.00039705802919343114), f32(-0.0005951066268607974),
       f32(0.0008656384306959808), f32(-0.001703726826235652), f32(-0.0006979142781347036)},
      {f32(3.7881800807326726e-08), f32(-2.410622812476504e-07), f32(5.288615625431703e-07),
       f32(-6.788777113797551e-07), f32(2.682638182704977e-07), f32(1.2050836630805861e-06)},
      {f32(-7.09895597167387e-12), f32(4.7757232196632415e-11), f32(-1.014999334580935e-10),
       f32(3.8021912007746295e-11), f32(2.639349572230998e-10), f32(-5.071910669229851e-10)},
  }};
  double h = f32(0.4299220144748688) * hin;
  if (h < 1150.0 || h > 1750.0) {
    range_warning_head("4.26", 14);
    write_fmt(kUnitMessages,
              "(19X,'YH OUT OF RANGE: YH = ',G14.7,'Btu/lb'/36X,'HIN= ',G14.7,'kJ/kg'//"
              "19X,'THE INLET CONDITIONS OF THE TURBINE ARE OUT OF RANGE WITH'/"
              "19X,'RESPECT TO TABULATED VALUES. CHECK THE INPUT CONDITIONS:'/"
              "19X,'1150   < YH  < 1750   Btu/lb'/19X,'2674.9 < HIN < 4070.5 kJ/kg '/)",
              h, hin);
  }
  const double e = SAFLOG(f32(14.503800392150879) * pin);
  const double saturated_limit = (88.0 * e + 80.0) * e + 1154.0;
  if (sin > f32(8.390800476074219) && saturated_limit <= h) h = saturated_limit;
  const double d = poly(kP[0], e) + (poly(kP[1], e) + (poly(kP[2], e) + (poly(kP[3], e) + poly(kP[4], e) * h) * h) * h) * h;
  if (e <= 1.0) {
    range_warning_head("4.28", 14);
    write_fmt(kUnitMessages,
              "(19X,'INLET PRESSURE OF THE TURBINE IS TOO LOW, PIN = ',G12.5,'bar'/"
              "19X,'PRESSURE MUST BE GREATER THAN 0.689 bar, CORRECTION BY'/"
              "19X,'EXTRAPOLATION OF FIGURE',I3,'!'/19X,'EFFICIENCY CHANGE = ',F6.2,' %'/)",
              pin, 14, d);
  }
  return 1.0 + kHundredth * d;
}

// Correction 16: the exhaust loss by annulus velocity and area, for the
// curve families 1 (3000/3600 rpm) and 2, 3 (1500/1800 rpm).
constexpr std::array<double, 21> kVel = {
    f32(39.01), f32(45.72), f32(53.34), f32(60.96), f32(76.20), f32(91.44), f32(106.7),
    f32(121.9), f32(137.2), f32(152.4), f32(167.6), f32(182.9), f32(198.1), f32(213.4),
    f32(243.8), f32(274.3), f32(304.8), f32(335.3), f32(365.8), f32(396.2), f32(426.7)};
constexpr std::array<std::array<double, 5>, 3> kArea = {{
    {f32(2.43), f32(3.06), f32(3.82), f32(5.17), f32(6.142)},
    {f32(7.78), f32(8.85), f32(11.5), f32(16.0), 0.0},
    {0.0, f32(8.85), f32(11.5), f32(16.0), 0.0},
}};
using LossTable = std::array<std::array<std::array<double, 5>, 21>, 3>;
constexpr LossTable loss_table() {
  // Family 1 full; family 2 columns 1-4 (5 = 4); family 3 columns 2-4 (1 = 0, 5 = 4).
  constexpr double f1[21][5] = {
      {25.61, 53.65, 64.09, 99.21, 106.70}, {20.64, 46.50, 56.15, 88.90, 95.43}, {16.10, 40.08, 47.58, 77.88, 84.28},
      {12.75, 34.35, 40.55, 67.65, 74.38},  {8.33, 24.95, 29.75, 50.85, 56.72},  {5.53, 18.68, 22.48, 38.38, 43.00},
      {4.09, 14.23, 17.28, 29.83, 32.82},   {3.73, 10.90, 13.55, 23.15, 25.40},  {3.95, 8.65, 10.82, 17.80, 19.40},
      {4.90, 7.45, 8.85, 13.60, 14.66},     {6.57, 7.12, 8.30, 11.20, 11.93},    {8.65, 7.55, 8.50, 10.45, 10.80},
      {10.95, 8.70, 9.50, 10.75, 10.75},    {13.56, 10.45, 11.25, 12.00, 11.65}, {19.35, 15.45, 15.82, 16.20, 15.20},
      {25.62, 21.07, 21.13, 21.17, 19.80},  {32.00, 26.95, 26.82, 26.42, 25.22}, {38.35, 33.05, 32.82, 32.10, 31.06},
      {44.35, 38.75, 38.50, 37.55, 36.70},  {49.90, 44.15, 43.80, 42.70, 42.05}, {54.70, 48.90, 48.30, 47.35, 46.69}};
  constexpr double f2[21][4] = {
      {47.92, 42.85, 51.63, 75.69}, {42.80, 37.80, 45.50, 65.64}, {37.98, 32.63, 38.38, 55.68},
      {33.63, 28.40, 32.65, 48.05}, {26.75, 21.60, 23.80, 36.00}, {21.63, 16.60, 17.43, 27.80},
      {17.70, 13.13, 12.91, 21.45}, {14.55, 10.55, 9.80, 16.30},  {12.05, 9.00, 7.97, 12.50},
      {10.00, 8.13, 7.07, 9.60},    {8.82, 7.89, 7.02, 8.55},     {8.85, 8.40, 7.72, 8.47},
      {9.63, 9.57, 9.00, 9.05},     {11.08, 11.40, 11.00, 10.38}, {15.22, 16.25, 16.25, 14.45},
      {20.34, 21.97, 21.97, 19.56}, {25.95, 28.00, 27.92, 25.07}, {31.80, 34.00, 34.00, 30.82},
      {37.45, 39.80, 39.92, 36.40}, {42.80, 45.18, 45.25, 41.78}, {47.45, 49.90, 49.85, 46.50}};
  constexpr double f3[21][3] = {
      {42.65, 51.42, 75.45}, {37.55, 45.00, 65.40}, {32.48, 38.08, 55.88}, {27.85, 32.35, 48.45},
      {21.05, 23.25, 35.95}, {15.83, 16.68, 26.98}, {12.03, 12.08, 20.63}, {9.35, 8.65, 15.25},
      {7.70, 6.60, 10.98},   {6.62, 5.55, 7.90},    {6.07, 5.25, 6.40},    {6.32, 5.78, 6.02},
      {7.38, 7.00, 6.45},    {9.00, 8.78, 7.60},    {13.44, 13.35, 11.07}, {19.28, 19.32, 16.37},
      {26.40, 26.40, 23.20}, {33.38, 33.45, 30.82}, {39.65, 39.72, 36.25}, {45.22, 45.35, 41.80},
      {50.15, 50.30, 46.80}};
  LossTable t{};
  for (std::size_t j = 0; j < 21; ++j) {
    for (std::size_t k = 0; k < 5; ++k) t[0][j][k] = f32(f1[j][k]);
    for (std::size_t k = 0; k < 4; ++k) t[1][j][k] = f32(f2[j][k]);
    t[1][j][4] = t[1][j][3];
    t[2][j][0] = 0.0;
    for (std::size_t k = 0; k < 3; ++k) t[2][j][k + 1] = f32(f3[j][k]);
    t[2][j][4] = t[2][j][3];
  }
  return t;
}
constexpr LossTable kLoss = loss_table();

double exhaust_loss(double vel, double area, double family) {
  // The turbine checks the family digit against its kind; a direct call
  // with another family reads the nearest table.
  const auto f = static_cast<std::size_t>(std::clamp(static_cast<std::int32_t>(family), 1, 3) - 1);
  const auto& ar = kArea[f];
  std::size_t k = 4;  // 1-based area column
  if (area <= ar[0] && f >= 1) {
    range_warning_head("4.24", 16);
    write_fmt(kUnitMessages,
              "(19X,'SINGLE ANNULUS AREA OUT OF RANGE: AREA = ',G12.5,'m2'//19X,'THE VALID RANGE IS:'/"
              "19X,'1500/1800 rpm: 8.85 < AREA < 16.02 m2'/19X,'3000/3600 rpm: 1.51 < AREA <  6.14 m2'/)",
              area);
    k = 1;
  } else {
    for (std::size_t c = 1; c <= 4; ++c) {
      if (area <= ar[c]) {
        k = c;
        break;
      }
    }
  }
  std::size_t b = 21;  // 1-based velocity row above the point
  for (std::size_t r = 1; r <= 21; ++r) {
    if (vel < kVel[r - 1]) {
      b = r;
      break;
    }
  }
  std::size_t j = b - 1;
  if (j < 1) {
    range_warning_head("4.25", 16);
    write_fmt(kUnitMessages,
              "(19X,'OUTLET VELOCITY BELOW, INTERPOLATION VANN = ',G12.5,'m/s'/"
              "19X,'THE COMPUTED VELOCITY OF THE CONDENSING SECTION OF THE'/"
              "19X,'TURBINE IS OUT OF RANGE WITH RESPECT TO TABULATED VALUES.'//"
              "19X,'REDUCTION/INCREASE OF DIAOUT AND/OR SLENG MAY BE SUCCESFULL.'/"
              "19X,'FURTHERMORE THE OUTLET CONDITIONS OF THE CONDENSING SECTION'/"
              "19X,'HAS TO BE EXAMINED :  39.01 < VANN < 426.7 m/s !'/)",
              vel);
    j = b;
  }
  const auto& el = kLoss[f];
  const double t = (vel - kVel[j - 1]) / (kVel[j] - kVel[j - 1]);
  const auto along = [&](std::size_t col) { return el[j - 1][col - 1] + (el[j][col - 1] - el[j - 1][col - 1]) * t; };
  const double e1 = along(k);
  if (k == 1) return e1;
  const double e2 = along(k + 1);
  return e1 + (e2 - e1) * (area - ar[k - 1]) / (ar[k] - ar[k - 1]);
}

// Corrections 17 and 18 of back-pressure turbines: the part-load loss by
// the pressure ratio x and the mass-flow ratio y, with the optimum o.
double back_pressure(double x, double y, double o) {
  if (x >= 0.5) {
    write_fmt(kUnitMessages,
              "(/' 4.27 WARNING ---> AN INPUT ERROR IS ENCOUNTERED IN THE CORRECTION FUNCTION'/"
              "19X,'FOR CALCULATION OF ETHAI OF A BACK PRESSURE TURBINE:'//"
              "19X,'PRESSURE RATIO FROM INLET TO OUTLET OF THE TURBINE IS OUT OF'/"
              "19X,'RANGE. CHECK THE INPUT CONDITIONS:'//19X,'PRESSURE RATIO POUT/PIN = ',G12.5/"
              "19X,'MASSFLOW RATIO          = ',G12.5,' kg/s'//19X,'PRESSURE RATIO MUST BE LESS THAN 0.5!'/)",
              x, y);
  }
  return std::abs(y - o) / ((1.0 - o) * y);
}

}  // namespace

double FIGURE(std::int32_t nr, double x, double y, double z, double w) {
  switch (nr) {
    case 0:
      RUNST.grid_frequency = x;
      return 0.0;
    case 1: {
      // Kinds outside the table have no volume-flow loss.
      const auto kind = static_cast<std::int32_t>(x);
      const double c = kind >= 0 && kind <= 9 ? kVolumeLoss[static_cast<std::size_t>(kind)] : 0.0;
      return 1.0 - c * y;
    }
    case 2:
      return 1.0 + kHundredth * (((f32(19.46485137939453) * x - f32(22.538963317871094)) * x - f32(1.6649986505508423)) * x +
                                 ((f32(-1.2134000062942505) * x - f32(0.05931210145354271)) * x + f32(6.2788472175598145)) * x / y);
    case 3:
      return 1.0 + kHundredth * x *
                       (((((f32(-342.16473388671875) * x - f32(674.4125366210938)) * x - f32(485.9973449707031)) * x -
                          f32(164.130615234375)) * x - f32(41.904571533203125)) * x + f32(2.446268320083618));
    case 4:
      return 1.0 + kHundredth * y *
                       (y * (((((f32(-269.8902282714844) * x + f32(594.369873046875)) * x - f32(308.1231689453125)) * x -
                               f32(17.63258171081543)) * y - f32(0.7136281132698059)) +
                             ((f32(-102.1799087524414) * x + f32(126.77246856689453)) * x - f32(23.404163360595703)) * x) -
                        f32(24.899721145629883) +
                        ((f32(37.084110260009766) * x - f32(75.51821899414062)) * x + f32(63.299522399902344)) * x);
    case 5:
      return 1.0 + kHundredth * (((f32(1.4450000524520874) * x - f32(3.3889999389648438)) * x + f32(3.4749999046325684)) * x -
                                 f32(1.7710000276565552));
    case 6:
      return 1.0 + kHundredth * ((f32(2.8299999237060547) * x - f32(0.5009099841117859)) * y + f32(5.263800144195557) -
                                 f32(29.73900032043457) * x);
    case 7:
      return 1.0 + kHundredth * (f32(4.369999885559082) - f32(4.527559280395508) * RUNST.grid_frequency * x / 60.0);
    case 8:
      return 1.0 + kHundredth * x * (f32(22.594802856445312) * RUNST.grid_frequency * y / 60.0 - f32(21.808500289916992));
    case 9:
      return 1.0 + kHundredth * (((f32(-35.849998474121094) * x + f32(29.75)) * x + f32(66.8499984741211)) * x - f32(60.75) +
                                 SAFLN(1.0 / y) * (((f32(3.0450000762939453) * x - f32(0.5249999761581421)) * x -
                                                    f32(20.020000457763672)) * x + f32(17.5)));
    case 10:
      return 1.0 + kHundredth * ((f32(7.53000020980835) * y - f32(56.5)) * x + f32(10.000499725341797) -
                                 f32(1.3328100442886353) * y);
    case 11:
      return 1.0 + kHundredth * (((((f32(0.4265751838684082) * x - f32(0.1858036369085312)) * x - f32(0.14502210915088654)) * x / y +
                                     ((f32(-4.018333435058594) * x - f32(1.4725197553634644)) * x + f32(4.04795503616333)) * x) / y +
                                    ((f32(8.828387260437012) * x + f32(25.549549102783203)) * x - f32(26.22183609008789)) * x) / y +
                                   ((f32(9.037663459777832) * x - f32(89.39114379882812)) * x + f32(42.676910400390625)) * x);
    case 12:
      return 1.0 + kHundredth * ((f32(4.394999980926514) - f32(0.36625000834465027) * z) * x - f32(5.400000095367432) +
                                 f32(0.44999998807907104) * z) * y / f32(0.25999999046325684);
    case 13: {
      const double l1 = SAFLN(x - f32(0.30000001192092896));
      const double l2 = SAFLN(x + f32(0.800000011920929));
      return kHundredth * (f32(0.7473999857902527) * l1 + f32(90.79900360107422) - f32(0.5454000234603882) / l1 +
                           (f32(0.610133707523346) * l2 - f32(3.972223997116089) - f32(9.930561065673828) / l2) / y);
    }
    case 14:
      return inlet_condition(x, y, z);
    case 15:
      return (f32(7.4087138175964355) * x + f32(184.7438201904297)) * x + f32(484.75146484375);
    case 16:
      return exhaust_loss(x, y, z);
    case 17:
      return back_pressure(x, y, ((-2850.0 * x + 3613.0) * x + 303.0) / 2800.0);
    case 18:
      return back_pressure(x, y, ((-750.0 * x + 1181.0) * x + 141.0) / 1400.0);
    case 19:
      return std::min(1.0, w != 0.0 ? y * z / x : z);
    default:
      write_fmt(kUnitMessages,
                "(' *********************************************'/'  PROGRAMMERS ERROR:'/"
                "'  In the function FIGURE the number NR = ',I3/'  This number should be: 0 <= NR <= 19'/"
                "' *********************************************')",
                nr);
      CNTERR();
      return 0.0;
  }
}

}  // namespace vorcalc
