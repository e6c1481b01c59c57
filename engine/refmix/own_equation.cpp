// The table of fluids with a 32-term MBWR equation of their own. Row 1,
// R134A, is the reference fluid of the corresponding-states branch; the
// other rows carry their constants, and their published coefficients
// where they could be read digit for digit (bar, mol/L, K):
//  R123 and R125: see their rows;
//  R290, R600, R600A: Younglove and Ely, "Thermophysical properties of
//   fluids. II. Methane, ethane, propane, isobutane, and normal butane",
//   J. Phys. Chem. Ref. Data 16, 577-798 (1987);
//  R744: Ely, Magee and Haynes, "Thermophysical properties for special
//   high CO2 content mixtures", Gas Processors Association Research
//   Report RR-110 (1987);
// these four read as the open pychemqt package transcribes them (its mEoS
// fluid files). Each set gives its row's critical pressure at the row's
// critical temperature and density with a zero slope dp/drho there. The
// other rows stay missing: R124's fit was never published; the only
// transcription of R32's at hand puts its saturated vapour's cp 12 % below
// the reference equation while R123's and R125's from the same place agree
// within 1 %, so it is not admitted; and the only pentane sets at hand
// belong to other critical constants than these rows'. A fluid whose row is
// missing goes through corresponding states on R134A's equation.
#include <array>

#include "engine/refmix/fluid_tables.h"
#include "engine/base/marker.h"

namespace vorcalc::refmix {

namespace {

constexpr std::array<double, 32> no_coefficients() {
  std::array<double, 32> b{};
  b.fill(kNotGiven);
  return b;
}
constexpr std::array<double, 32> kMissing = no_coefficients();

// Pc (bar), rhoc (mol/L), Tc (K), omega, pt (bar), rhot (mol/L), Tt (K), M, b1..b32.
constexpr std::array<OwnEquationRow, kOwnEquationRows> kRows = {{
    {40.56, 5.0308, 374.179, 0.32668, 0.003935, 15.609, 169.853, 102.03,
     {0.096520936222, -4.0182476889, 39.523953286, 1345.3286896, -1394397.4135,
      -0.0030928135518, 2.9238151228, -1651.4661356, 1507060.0312, 5.3497394831e-5,
      0.54393331762, -211.32604976, -0.026819120385, -0.54106712595, -851.7317794,
      0.20518825365, -0.0073305018809, 3.8065596386, -0.10583208759, -679243.08442,
      -126998378.6, -42623.443183, 1019733382.3, -186.69952678, -93342.632342,
      -5.7173520896, -176762.73879, -0.039728275231, 14.30168448, 8.0308529426e-5,
      -0.17195907355, 2.2623838566}},                                            // R134A
    // R123: Younglove and McLinden, "An international standard equation of
    // state for the thermodynamic properties of refrigerant 123", J. Phys.
    // Chem. Ref. Data 23 (1994) 731.
    {36.68, 3.5964, 456.831, 0, 8e-5, 11.6, 166, 152.93,
     {-0.657453133659e-2, 0.293479845842e1, -0.989140469845e2, 0.201029776013e5,
      -0.383566527886e7, 0.227587641969e-2, -0.908726819450e1, 0.434181417995e4,
      0.354116464954e7, -0.635394849670e-3, 0.320786715274e1, -0.131276484299e4,
      -0.116360713718, -0.113354409016e2, -0.537543457327e4, 0.258112416120e1,
      -0.106148632128, 0.500026133667e2, -0.204326706346e1, -0.249438345685e7,
      -0.463962781113e9, -0.284903429588e6, 0.974392239902e10, -0.637314379308e4,
      0.314121189813e6, -0.145747968225e3, -0.843830261449e7, -0.241138441593e1,
      0.108508031257e4, -0.106653193965e-1, -0.121343571084e2, -0.257510383240e3}},
    {36.37, 4.10153, 395.62, 0, 0.00064, 14, 100, 136.476, kMissing},            // R124
    {57.91, 8.1245, 351.36, 0, 0.0005, 28, 136.34, 52.024, kMissing},            // R32
    {42.4766, 5, 369.85, 0, 1.685e-9, 16.636, 85.47, 44.1,  // R290
     {-0.2804337729e-2, 0.1180666107e1, -0.3756325860e2, 0.5624374521e4, -0.9354759605e6,
      -0.4557405505e-3, 1.530044332, -0.1078107476e4, 0.2218072099e6, 0.6629473971e-4,
      -0.06199354447, 0.6754207966e2, 0.6472837570e-2, -0.6804325262, -0.9726162355e2,
      0.05097956459, -0.1004655900e-2, 0.4363693352, -0.01249351947, 0.2644755879e6,
      -0.7944237270e8, -0.7299920845e4, 0.5381095003e9, 0.3450217377e2, 0.9936666689e4,
      -0.2166699036e1, -0.1612103424e6, -0.3633126990e-2, 0.1108612343e2, -0.1330932838e-3,
      -0.3157701101e-1, 0.1423083811e1}},
    {37.96, 3.92, 425.16, 0, 6.7358e-6, 12.65, 134.86, 58.124,  // R600
     {0.153740104603e-1, -0.160980034611, -0.979782459010e1, 0.499660674504e3,
      -0.102115607687e7, 0.236032147756e-2, -0.137475757093e1, -0.907038733865e3,
      0.385421748213e6, -0.349453710700e-4, 0.157361122714, 0.102301474068e3,
      0.182335737331e-1, -0.404114307787e1, 0.187979855783e1, 0.362088795040,
      -0.738762248266e-2, -0.218618590563e1, 0.118802729027, 0.706854198713e6,
      -0.219469885796e9, -0.182454361268e5, 0.206790377277e10, 0.111757550145e3,
      0.558779925986e5, -0.159579054026e2, -0.148034214622e7, -0.245206328201,
      0.218305259309e3, -0.923990627338e-4, -0.205267776639e1, 0.387639044820e2}},
    {36.4, 3.86, 407.85, 0, 1.9481e-7, 12.755, 113.55, 58.124,  // R600A
     {0.1307325972e-1, 0.3927802742, -0.3185427394e2, 0.7608825192e4, -0.1753919859e7,
      -0.2090019755e-2, 8.959557971, -0.6816710130e4, -0.1111271045e7, 0.3248737572e-3,
      -1.046526456, 0.6536598969e3, 0.3726503734e-1, 0.8553649395e1, 0.2109987236e4,
      -0.1401267363e1, 0.5213089327e-1, -0.1925026382e2, 0.7640067895, 0.3425854273e7,
      -0.3373475924e9, 0.1180683444e6, 0.1529683738e10, 0.3323837416e4, 0.6423169487e5,
      0.3891706042e2, -0.1494755736e7, -0.1720240173e-1, 0.2894195375e3, 0.2005086329e-2,
      -0.4448393005, 0.8028488415e2}},
    {33.643, 3.215, 469.69, 0, 8.63e-7, 10.5456, 143.47, 72.151, kMissing},      // N-C5
    {33.758, 3.24, 460.51, 0, 6.09816e-11, 10.9047, 113.15, 72.151, kMissing},   // I-C5
    // R125: Outcalt and McLinden, "Equations of state for the thermodynamic
    // properties of R32 (difluoromethane) and R125 (pentafluoroethane)",
    // Int. J. Thermophys. 16 (1995) 79; with the critical density of that
    // fit, 4.75996 mol/L: its exponential terms hold 1/rhoc^2, and with
    // 4.765 the liquid pressure is some 40 bar off.
    {36.29, 4.75996, 339.33, 0, 0.0025, 14.5, 171.52, 120.02,
     {-0.523369607050e-1, 0.378761878904e1, -0.807152818990e2, 0.115654605248e5,
      -0.152175619161e7, 0.597541484451e-2, -0.145990589966e1, -0.992338995652e3,
      -0.399180535687e6, -0.722591037504e-3, 0.358108080969, -0.108627994573e3,
      0.229821626570e-1, 0.149537670449e1, 0.911199833952e3, -0.254479949722,
      0.102433894096e-1, -0.645583164735e1, 0.218649963191, 0.114748721552e7,
      -0.118389825386e9, 0.306539775027e5, 0.542870289406e9, 0.903502635609e3,
      -0.153646507435e6, 0.314617903718e1, 0.429297546671e6, 0.109652021582,
      -0.329350271819e2, -0.338796950505e-3, 0.384533651902, -0.491511706857e2}},
    {73.8432, 10.6, 304.21, 0, 5.184, 26.78, 216.58, 44.01,  // R744
     {-0.981851065838e-2, 0.995062267309, -0.228380160313e2, 0.281827634529e4,
      -0.347001262699e6, 0.394706709102e-3, -0.325550000110, 0.484320083063e1,
      -0.352181542995e6, -0.324053603343e-4, 0.468596684665e-1, -0.754547012075e1,
      -0.381894354016e-4, -0.442192933859e-1, 0.516925168095e2, 0.212450985237e-2,
      -0.261009474785e-4, -0.888533388977e-1, 0.155226179403e-2, 0.415091004940e6,
      -0.110173967489e8, 0.291990583344e4, 0.143254606508e8, 0.108574207533e2,
      -0.247799657039e3, 0.199293590763e-1, 0.102749908059e3, 0.377618865158e-4,
      -0.332276512346e-2, 0.179196707121e-7, 0.945076627807e-5, -0.123400943061e-2}},
}};

// Row of each fluid: 0 none, -1 ammonia.
constexpr std::array<std::int32_t, NFLUID + 1> kRowOfFluid = {
    0,                              // no fluid
    0, 0, 0, 0, 0, 0, 0, 0, 4, 0,   // R11 .. R113 (R32: 4)
    0, 0, 2, 0, 3, 10, 0, 1, 0, 0,  // R114 .. R142B (R123: 2, R124: 3, R125: 10, R134A: 1)
    0, 0, 0, 0, 5, 0, 0, 0, 0, 0,   // R143 .. R245CB (R290: 5)
    6, 7, 8, 9, 11, 0, 0,           // R600, R600A, N-C5, I-C5, R744, E134, E245
    kAmmoniaEquation};              // NH3

}  // namespace

std::int32_t own_equation_row(std::int32_t fluid) { return kRowOfFluid[fluid]; }

bool has_own_equation(std::int32_t fluid) {
  const std::int32_t row = own_equation_row(fluid);
  return row >= 2 && ISDEF(own_equation(row).b[0]);
}

const OwnEquationRow& own_equation(std::int32_t row) { return kRows[row - 1]; }

const ApproximatedFluid* approximation(std::int32_t fluid) {
  if (own_equation_row(fluid) < 2 || has_own_equation(fluid)) return nullptr;
  return approximated_fluid(kFluidNames[static_cast<std::size_t>(fluid)].short_name.trim());
}

}  // namespace vorcalc::refmix
