// The fluid tables against the library's published table of names and
// basic constants, and which record parts the tables hold.
#include <gtest/gtest.h>

#include <string>

#include "engine/refmix/fluid_tables.h"

namespace vorcalc::refmix {
namespace {

TEST(FluidTables, NamesAreStoredBlankPaddedExactlyAsListed) {
  struct Case {
    int n;
    const char* short_name;
    const char* chemical;
  };
  // Misspellings and cut words are the table's own: TETRAFHUORO, "1,CHLORO",
  // "TETRAFLUOROE", "TRIFLUOROET".
  const Case cases[] = {
      {1, "R11", "TRICHLOROFLUOROMETHANE"},
      {2, "R12", "DICHLORODIFLUOROMETHANE"},
      {3, "R13", "CHLOROTRIFLUOROMETHANE"},
      {4, "R13B1", "TRIFLUOROBROMOMETHANE"},
      {5, "R14", "CARBON TETRAFLUORIDE"},
      {6, "R21", "DICHLOROFLUOROMETHANE"},
      {7, "R22", "CHLORODIFLUOROMETHANE"},
      {8, "R23", "TRIFLUOROMETHANE"},
      {9, "R32", "DIFLUOROMETHANE"},
      {10, "R113", "1,1,2-TRICHLOROTRIFLUOROETHANE"},
      {11, "R114", "1,2-DICHLOROTETRAFLUOROETHANE"},
      {12, "R115", "CHLOROPENTAFLUOROETHANE"},
      {13, "R123", "1,1-DICHLORO-2,2,2-TRIFLUOROET"},
      {14, "R123A", "1,2-DICHLORO-1,2,2-TRIFLUOROET"},
      {15, "R124", "1-CHLORO-1,2,2,2,-TETRAFLUOROE"},
      {16, "R125", "PENTAFLUOROETHANE"},
      {17, "R134", "1,1,2,2-TETRAFHUOROETHANE"},
      {18, "R134A", "1,1,1,2-TETRAFLUOROETHANE"},
      {19, "R141B", "1,1-DICHLORO-1-FLUOROETHANE"},
      {20, "R142B", "1,CHLORO-1,1-DIFLUOROETHANE"},
      {21, "R143", "1,1,2-TRIFLUOROETHANE"},
      {22, "R143A", "1,1,1-TRIFLUOROETHANE"},
      {23, "R152A", "1,1-DIFLUOROETHANE"},
      {24, "R218", "PERFLUOROPROPANE"},
      {25, "R290", "PROPANE"},
      {26, "RC270", "CYCLOPROPANE"},
      {27, "RC318", "PERFLUOROCYCLOBUTANE"},
      {28, "R227EA", "R227EA"},
      {29, "R236EA", "R236EA"},
      {30, "R245CB", "R245CB"},
      {31, "R600", "N-BUTANE"},
      {32, "R600A", "ISOBUTANE"},
      {33, "N-C5", "N-PENTANE"},
      {34, "I-C5", "ISOPENTANE"},
      {35, "R744", "CARBON DIOXIDE"},
      {36, "E134", "BIS-DIFLUOROMETHYLETHER"},
      {37, "E245", "E245"},
      {38, "NH3", "AMMONIA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(std::string(kFluidNames[c.n].short_name.view()),
              (std::string(c.short_name) + "      ").substr(0, 6));
    EXPECT_EQ(std::string(kFluidNames[c.n].chemical.view()),
              (std::string(c.chemical) + std::string(30, ' ')).substr(0, 30));
  }
  EXPECT_EQ(std::string(kFluidNames[0].short_name.view()), "      ");
  EXPECT_EQ(std::string(kFluidNames[0].chemical.view()), std::string(30, ' '));
}

TEST(FluidTables, BasicRowsCarryTheListedConstants) {
  struct Case {
    int n;
    double M, Tb, Tc, Pc, Vc, D1, D2, D3;
    const char* cas;
  };
  const Case cases[] = {
      {1, 137.37, 296.911, 471.2, 4467, 0.247, 0.45, 0, 0, "75-69-4"},
      {9, 52.024, 221.4, 351.36, 5791, 0.1204, 1.978, 0, 0, "75-10-5"},
      {21, 84.04, 277.16, 429.9, 4520, 0.19, 2.84, 1.5, -3.9, "430-66-0"},
      {29, 152.049, 279.65, 412.44, 3533, 0.2663, 0.472756, 0.0023585, 0, "431-63-0"},
      {38, 17.03, 239.82, 405.4, 11333.2, 0.0725, 1.47, 0, 0, "7664-41-7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    const BasicFluid& f = kBasicTable[c.n];
    EXPECT_EQ(f.M, c.M);
    EXPECT_EQ(f.Tb, c.Tb);
    EXPECT_EQ(f.Tc, c.Tc);
    EXPECT_EQ(f.Pc, c.Pc);
    EXPECT_EQ(f.Vc, c.Vc);
    EXPECT_EQ(f.D1, c.D1);
    EXPECT_EQ(f.D2, c.D2);
    EXPECT_EQ(f.D3, c.D3);
    EXPECT_EQ(f.cas.trim(), c.cas);
  }
  EXPECT_EQ(kBasicTable[18].formula.trim(), "CF3-CH2F  1,1,1,2-TETRAFLUOROETHANE");
  EXPECT_EQ(std::string(kBasicTable[37].cas.view()), std::string(9, '\0'));
}

TEST(FluidTables, RecordPartsHeldPerFluid) {
  struct Case {
    int n;
    bool csd, csd_ideal_gas, ecs, ideal_gas, transport, own_mbwr;
  };
  const Case cases[] = {
      {7, true, true, true, true, true, false},       // R22: CSD and complete ECS record, no own equation
      {18, true, true, true, true, false, true},      // R134A: the reference, MBWR row 1
      {9, true, true, true, true, false, true},       // R32: CSD and ECS records; row 4 our fit
      {1, true, true, true, true, false, false},      // R11: fitted CSD and ECS records
      {4, true, true, true, true, false, false},     // R13B1: estimated from the basic table
      {23, true, true, true, true, false, false},     // R152A: fitted, no transport data
      {25, true, true, true, true, false, true},      // R290: fitted; row 5 published
      {33, true, true, true, true, false, true},      // N-C5: fitted records; row 8 our fit
      {38, true, true, true, true, false, false},     // NH3: fitted records; own equation (kind 3)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(has_data(c.n, RecordPart::Csd), c.csd);
    EXPECT_EQ(has_data(c.n, RecordPart::CsdIdealGas), c.csd_ideal_gas);
    EXPECT_EQ(has_data(c.n, RecordPart::CorrespondingStates), c.ecs);
    EXPECT_EQ(has_data(c.n, RecordPart::IdealGas), c.ideal_gas);
    EXPECT_EQ(has_data(c.n, RecordPart::Transport), c.transport);
    EXPECT_EQ(has_data(c.n, RecordPart::OwnMbwr), c.own_mbwr);
  }
}

TEST(FluidTables, OwnEquationRowsOfTheFluids) {
  struct Case {
    int fluid, row;
    double Pc, rhoc, Tc, pt, rhot, Tt, M;
  };
  const Case cases[] = {
      {18, 1, 40.56, 5.0308, 374.179, 0.003935, 15.609, 169.853, 102.03},
      {13, 2, 36.68, 3.5964, 456.831, 8e-5, 11.6, 166, 152.93},
      {9, 4, 57.91, 8.1245, 351.36, 0.0005, 28, 136.34, 52.024},
      {16, 10, 36.29, 4.75996, 339.33, 0.0025, 14.5, 171.52, 120.02},  // its fit's rhoc
      {33, 8, 33.643, 3.215, 469.69, 8.63e-7, 10.5456, 143.47, 72.151},
      {35, 11, 73.8432, 10.6, 304.21, 5.184, 26.78, 216.58, 44.01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fluid);
    ASSERT_EQ(own_equation_row(c.fluid), c.row);
    const OwnEquationRow& r = own_equation(c.row);
    EXPECT_EQ(r.Pc, c.Pc);
    EXPECT_EQ(r.rhoc, c.rhoc);
    EXPECT_EQ(r.Tc, c.Tc);
    EXPECT_EQ(r.pt, c.pt);
    EXPECT_EQ(r.rhot, c.rhot);
    EXPECT_EQ(r.Tt, c.Tt);
    EXPECT_EQ(r.M, c.M);
  }
  EXPECT_EQ(own_equation_row(38), kAmmoniaEquation);
  EXPECT_EQ(own_equation_row(7), 0);
  EXPECT_EQ(own_equation(1).omega, 0.32668);
  EXPECT_EQ(own_equation(1).b[0], 0.096520936222);
  EXPECT_EQ(own_equation(1).b[22], 1019733382.3);
  EXPECT_EQ(own_equation(1).b[31], 2.2623838566);
  // Published coefficient sets, first and last: R123 (Younglove and
  // McLinden 1994), R125 (Outcalt and McLinden 1995).
  EXPECT_EQ(own_equation(2).b[0], -0.657453133659e-2);
  EXPECT_EQ(own_equation(2).b[31], -0.257510383240e3);
  EXPECT_EQ(own_equation(10).b[0], -0.523369607050e-1);
  EXPECT_EQ(own_equation(10).b[31], -0.491511706857e2);
}

TEST(FluidTables, ClassesForThePairFactorTables) {
  for (int n = 1; n <= NFLUID; ++n) {
    SCOPED_TRACE(n);
    const bool alkane = n == 25 || n == 31 || n == 32 || n == 33 || n == 34;
    EXPECT_EQ(ecs_record(n)[ecs::kClass], alkane ? 1 : (n == 26 ? 2 : 11));
  }
}

TEST(FluidTables, IdealGasPartOfR22AndR134aIsTheirCsdPolynomialInCalories) {
  // cp0 of R22 at 300 K from its CSD polynomial: 21.9839 + 0.1277439*300
  // - 4.788723e-5*300^2 = 55.99722 kJ/(kmol K) = 13.38366 cal/(mol K).
  const EcsRecord& r22 = ecs_record(7);
  double cp = 0, p = 1;
  for (int k = 0; k < 7; ++k, p *= 300) cp += r22[ecs::kCp0 + k] * p;
  EXPECT_NEAR(cp, 13.38366, 2e-5);
  EXPECT_EQ(r22[ecs::kHf0], 0);
  EXPECT_EQ(r22[ecs::kSf0], 0);
  // R134A at 300 K: 19.4006 + 0.258531*300 - 0.000129665*90000 = 85.29005
  // kJ/(kmol K) = 20.38481 cal/(mol K).
  const EcsRecord& r134a = ecs_record(18);
  cp = 0;
  p = 1;
  for (int k = 0; k < 7; ++k, p *= 300) cp += r134a[ecs::kCp0 + k] * p;
  EXPECT_NEAR(cp, 20.38481, 2e-5);
}

}  // namespace
}  // namespace vorcalc::refmix
