#include "results/exergy_tables.h"

#include <array>
#include <cmath>
#include <vector>

#include "results/postpr.h"
#include "runtime/format.h"
#include "shell/cyccom.h"
#include "shell/files.h"
#include "shell/listing.h"
#include "shell/medium_codes.h"
#include "shell/medium_names.h"
#include "shell/workar.h"
#include "solver/columns.h"

namespace vorcalc {

namespace {

using corvane::runtime::write_fmt;

constexpr int kReferenceEnthalpies = 91;  // the work-array cell of H0

// The 10-character medium text of pipe k: a server fluid by its name and
// its running number, any other medium by its name.
std::array<char, 10> medium_text(double code, std::int32_t number) {
  std::array<char, 10> text;
  text.fill(' ');
  const auto name = MEDNAM(code);
  if (code > -13.0 && code < -12.0)
    corvane::runtime::write_internal(text, "(A,I2)", name.trim(), number);
  else
    corvane::runtime::write_internal(text, "(A)", name);
  return text;
}

}  // namespace

double FUELEF(double q) { return (0.0065 * q / 1000.0 + 0.069) * 1000.0; }

void EXFTAB(std::int32_t NLIN, std::span<const double> PIPH, std::span<const double> MEDCOD,
            std::span<const std::int32_t> PIPNUM, std::span<const double> m, std::span<const double> LHV,
            std::span<const double> HHV, std::span<const double> PIPEX, std::span<const double> H0,
            std::span<const double> PIPEXC) {
  WRBLNK();
  write_fmt(kUnitListing,
            "(/' ENERGY AND EXERGY FLOWS FOR ALL PIPES; ','SUBSEQUENTLY INLET AND OUTLET'/"
            "'=======================================','=============================='/)");
  write_fmt(kUnitListing,
            "(/'  PIPE  MEDIUM    |        TOTAL     THERMO-MECH.',' CHEMICAL     |        TOTAL     THERMO-MECH.',"
            "' CHEMICAL     |'/'    NO  TYPE      |        ENERGY       ENERGY   ',' ENERGY (',A3,') |        EXERGY "
            "      EXERGY   ',' EXERGY       |'/'                  |         [kW]         [kW]    ','  [kW]        |"
            "         [kW]         [kW]    ','  [kW]        |'//)",
            "HHV");
  std::vector<std::int32_t> fluid(static_cast<std::size_t>(NLIN > 0 ? NLIN : 0));
  FLDNUM(NLIN, MEDCOD, fluid);
  for (std::int32_t k = 1; k <= NLIN; ++k) {
    const double flow = at(m, k), h0 = at(H0, NLIN, k, 1), exch = at(PIPEXC, k);
    const double ec = flow * at(HHV, k);
    const double et1 = flow * std::fabs(at(PIPH, NLIN, k, 1) - h0), et2 = flow * std::fabs(at(PIPH, NLIN, k, 2) - h0);
    const double ex1 = at(PIPEX, NLIN, k, 1), ex2 = at(PIPEX, NLIN, k, 2);
    const std::array<char, 10> medium = medium_text(at(MEDCOD, k), at(std::span<const std::int32_t>(fluid), k));
    write_fmt(kUnitListing, "(I5,2X,A10,A3,2F13.2,F13.2,3X,A3,2F13.2,F13.2,A5)", at(PIPNUM, k),
              std::string_view(medium.data(), medium.size()), " | ", ec + et1, et1, ec, " | ", flow * ex1,
              flow * (ex1 - exch), flow * exch, "   |");
    write_fmt(kUnitListing, "(5X,2X,10X,A3,2F13.2,13X,3X,A3,2F13.2,13X,A5)", " | ", ec + et2, et2, " | ",
              flow * ex2, flow * (ex2 - exch), "   |");
    if (k % 3 == 0) write_fmt(kUnitListing, "()");
  }
  for (std::int32_t k = 1; k <= NLIN; ++k)
    if (at(MEDCOD, k) == 2.0)
      write_fmt(kUnitListing, "(//' MAXIMUM FAULT OF CALCULATED EXERGY OF FUEL: ',F12.3,' (kJ/kg) FOR PIPE ',I4//)",
                FUELEF(at(LHV, k)), at(PIPNUM, k));
}

void EXFTAB() {
  const CycleControl& c = CYCCOM;
  WorkArea& w = WORKAR;
  EXFTAB(c.NLIN, w.reals(cPIPH), w.reals(cMEDCOD), w.integers(cPIPNUM), w.reals(cPIPMFL), w.reals(cPIPLHV),
         w.reals(cPIPHHV), w.reals(cPIPEX), w.reals(kReferenceEnthalpies), w.reals(cPIPEXC));
}

}  // namespace vorcalc
