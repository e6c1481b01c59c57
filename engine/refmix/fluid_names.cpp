// The fluids' names and basic constants, as the library has always held
// them: names blank-padded, misspellings and cut words included.
#include "engine/refmix/fluid_tables.h"

namespace vorcalc::refmix {

namespace {

// Fluid 37 carries nine zero bytes in place of a CAS number.
constexpr corvane::runtime::Text<9> no_cas() {
  corvane::runtime::Text<9> t;
  t.chars.fill('\0');
  return t;
}
constexpr corvane::runtime::Text<9> kNoCas = no_cas();

}  // namespace

constinit const std::array<FluidName, NFLUID + 1> kFluidNames = {{
    {"      ", "                              "},
    {"R11   ", "TRICHLOROFLUOROMETHANE        "},  // 1
    {"R12   ", "DICHLORODIFLUOROMETHANE       "},  // 2
    {"R13   ", "CHLOROTRIFLUOROMETHANE        "},  // 3
    {"R13B1 ", "TRIFLUOROBROMOMETHANE         "},  // 4
    {"R14   ", "CARBON TETRAFLUORIDE          "},  // 5
    {"R21   ", "DICHLOROFLUOROMETHANE         "},  // 6
    {"R22   ", "CHLORODIFLUOROMETHANE         "},  // 7
    {"R23   ", "TRIFLUOROMETHANE              "},  // 8
    {"R32   ", "DIFLUOROMETHANE               "},  // 9
    {"R113  ", "1,1,2-TRICHLOROTRIFLUOROETHANE"},  // 10
    {"R114  ", "1,2-DICHLOROTETRAFLUOROETHANE "},  // 11
    {"R115  ", "CHLOROPENTAFLUOROETHANE       "},  // 12
    {"R123  ", "1,1-DICHLORO-2,2,2-TRIFLUOROET"},  // 13
    {"R123A ", "1,2-DICHLORO-1,2,2-TRIFLUOROET"},  // 14
    {"R124  ", "1-CHLORO-1,2,2,2,-TETRAFLUOROE"},  // 15
    {"R125  ", "PENTAFLUOROETHANE             "},  // 16
    {"R134  ", "1,1,2,2-TETRAFHUOROETHANE     "},  // 17
    {"R134A ", "1,1,1,2-TETRAFLUOROETHANE     "},  // 18
    {"R141B ", "1,1-DICHLORO-1-FLUOROETHANE   "},  // 19
    {"R142B ", "1,CHLORO-1,1-DIFLUOROETHANE   "},  // 20
    {"R143  ", "1,1,2-TRIFLUOROETHANE         "},  // 21
    {"R143A ", "1,1,1-TRIFLUOROETHANE         "},  // 22
    {"R152A ", "1,1-DIFLUOROETHANE            "},  // 23
    {"R218  ", "PERFLUOROPROPANE              "},  // 24
    {"R290  ", "PROPANE                       "},  // 25
    {"RC270 ", "CYCLOPROPANE                  "},  // 26
    {"RC318 ", "PERFLUOROCYCLOBUTANE          "},  // 27
    {"R227EA", "R227EA                        "},  // 28
    {"R236EA", "R236EA                        "},  // 29
    {"R245CB", "R245CB                        "},  // 30
    {"R600  ", "N-BUTANE                      "},  // 31
    {"R600A ", "ISOBUTANE                     "},  // 32
    {"N-C5  ", "N-PENTANE                     "},  // 33
    {"I-C5  ", "ISOPENTANE                    "},  // 34
    {"R744  ", "CARBON DIOXIDE                "},  // 35
    {"E134  ", "BIS-DIFLUOROMETHYLETHER       "},  // 36
    {"E245  ", "E245                          "},  // 37
    {"NH3   ", "AMMONIA                       "},  // 38
}};

// M (kg/kmol), Tb (K), Tc (K), Pc (kPa), Vc (m3/kmol), D1, D2, D3, CAS, formula and name.
constinit const std::array<BasicFluid, NFLUID + 1> kBasicTable = {{
    {0, 0, 0, 0, 0, 0, 0, 0, {}, {}},
    {137.37, 296.911, 471.2, 4467, 0.247, 0.45, 0, 0, "75-69-4", "CFCL3     TRICHLOROFLUOROMETHANE"},  // 1
    {120.91, 243.39, 384.95, 4180, 0.217, 0.51, 0, 0, "75-71-8", "CF2CL2   DICHLORODIFLUOROMETHANE"},  // 2
    {104.46, 191.674, 302.01, 3870, 0.181, 0.51, 0, 0, "75-72-9", "CF3CL   CHLOROTRIFLUOROMETHANE"},  // 3
    {148.91, 215.32, 340.2, 4017, 0.2, 0.65, 0, 0, "75-63-8", "CF3BR   BROMOTRIFLUOROMETHANE"},  // 4
    {88, 145.17, 227.5, 3795, 0.141, 0, 0, 0, "75-73-0", "CF4  TETRAFLUOROMETHANE"},  // 5
    {102.93, 282, 451.65, 5170, 0.1972, 1.37, 0, 0, "75-43-4", "CHFCL2  DICHLOROFLUOROMETHANE"},  // 6
    {86.47, 232.288, 369.3, 5054, 0.169, 1.458, 0, 0, "75-45-6", "CHF2CL  CHLORODIFLUOROMETHANE"},  // 7
    {70.01, 191.12, 299.1, 4900, 0.133, 1.649, 0, 0, "75-46-7", "CHF3  TRIFLUOROMETHANE"},  // 8
    {52.024, 221.4, 351.36, 5791, 0.1204, 1.978, 0, 0, "75-10-5", "CH2F2  DIFLUOROMETHANE"},  // 9
    {187.38, 320.8, 487.5, 3456, 0.329, 0, 0, 0, "76-13-1", "CF2CL-CFCL2 1,1,2-TRICHLOROTRIFLUOROETHANE"},  // 10
    {170.92, 276.799, 418.8, 3248, 0.307, 0, 0.96, 1.9, "76-14-2", "CF2CL-CF2CL   1,2-DICHLOROTETRAFLUOROETHANE"},  // 11
    {154.465, 233.98, 353.05, 3153, 0.252, 0.52, 0, 0, "76-15-3", "CF2CL-CF3   CHLOROPENTAFLUOROETHANE"},  // 12
    {152.93, 301.02, 456.94, 3674, 0.278, 1.356, 0, 0, "306-83-2", "CHCL2-CF3   1,1-DICHLORO-2,2,2-TRIFLUOROETHANE"},  // 13
    {152.93, 303.16, 461.1, 3741, 0.2812, 1.302, 0, 0, "354-23-4", "1,2-DICHLORO-1,1,2-TRIFLUOROE"},  // 14
    {136.475, 259.96, 395.62, 3637, 0.243812, 1.469, 0, 0, "354-25-6", "CHFCL-CF3  1-CHLORO-1,2,2,2-TETRAFLUOROETHANE"},  // 15
    {120.03, 224.58, 339.33, 3629, 0.209864, 1.563, 0, 0, "354-33-6", "C2HF5  PENTAFLUOROETHANE"},  // 16
    {102.03, 253.34, 392.1, 4562, 0.189, 0, 2.45, 5.97, "359-35-3", "CHF2-CHF2  1,1,2,2-TETRAFLUOROETHANE"},  // 17
    {102.03, 247, 374.3, 4067, 0.199, 2.058, 0, 0, "811-97-2", "CF3-CH2F  1,1,1,2-TETRAFLUOROETHANE"},  // 18
    {116.94, 305.3, 477.3, 4120, 0.217, 2.014, 0, 0, "1717-00-6", "CFCL2-CH3  1-FLUORO-1,1-DICHLOROETHANE"},  // 19
    {100.49, 264.01, 410.3, 4120, 0.231, 2.14, 0, 0, "75-68-3", "CF2CL-CH3  1-CHLORO-1,1-DIFLUOROETHANE"},  // 20
    {84.04, 277.16, 429.9, 4520, 0.19, 2.84, 1.5, -3.9, "430-66-0", "CF2H-CFH2  1,1,2-TRIFLUOROETHANE"},  // 21
    {84.04, 225.8, 346.25, 3811, 0.1936, 2.34, 0, 0, "420-46-2", "CF3-CH3  1,1,1-TRIFLUOROETHANE"},  // 22
    {66.05, 248.5, 386.7, 4492, 0.181, 2.262, 0, 0, "75-37-6", "CHF2-CH3  1,1-DIFLUOROETHANE"},  // 23
    {188.03, 236.4, 345.1, 2680.05, 0.2994, 0, 0, 0, "76-19-7", "C3F8  PERFLUOROPROPANE"},  // 24
    {44.097, 231.068, 369.85, 4247.7, 0.22, 0, 0, 0, "74-98-6", "C3H8   PROPANE"},  // 25
    {42.08, 240.25, 398.3, 5580, 0.194, 0, 0, 0, "75-19-4", "C3H6   CYCLOPROPANE"},  // 26
    {200.044, 266.16, 388.37, 2778, 0.3248, 0, 0, 0, "115-25-3", "C4F8  PERFLUOROCYCLOBUTANE"},  // 27
    {170.041, 256.8, 375.02, 2952, 0.287, 2.04, 0, 0, "431-89-0", "1,1,1,2,3,3,3-HEPTAFLUOROPRO"},  // 28
    {152.049, 279.65, 412.44, 3533, 0.2663, 0.472756, 0.0023585, 0, "431-63-0", "1,1,1,2,3,3-HEXAFLUOROPROPAN"},  // 29
    {134.057, 255.56, 380.08, 3137, 0.2732, 2.44, 0, 0, "1814-88-6", "1,1,1,2,2-PENTAFLUOROPROPANE"},  // 30
    {58.124, 272.61, 425.16, 3796, 0.255, 0, 0, 0, "106-97-8", "C4H10 N-BUTANE"},  // 31
    {58.124, 261.39, 407.85, 3630.6, 0.256, 0, 0, 0, "75-28-5", "C(CH3)3 ISOBUTANE"},  // 32
    {72.15, 309.34, 469.51, 3359.9, 0.2946, 0, 0, 0, "109-66-0", "C5H12  N-PENTANE"},  // 33
    {72.15, 300.9, 460.51, 3370.7, 0.306, 0, 0, 0, "78-78-4", "C4H9-CH3   ISOPENTANE"},  // 34
    {44.01, 217, 304.04, 7380, 0.0957, 1.458, 0, 0, "124-38-9", "CO2  CARBON DIOXIDE"},  // 35
    {118.03, 279.32, 420.25, 4228, 0.224, 1.2, 2.83, 2.98, "1691-17-4", "CHF2-O-CHF2  BIS(DIFLUOROMETHYL)ETHER"},  // 36
    {150.048, 302.35, 444.03, 3420, 0.3, 1.13667, 0.001667, 0, kNoCas, "1,1-DIFLUORO-1-(TRIFLUOROM"},  // 37
    {17.03, 239.82, 405.4, 11333.2, 0.0725, 1.47, 0, 0, "7664-41-7", "NH3  AMMONIA"},  // 38
}};

}  // namespace vorcalc::refmix
