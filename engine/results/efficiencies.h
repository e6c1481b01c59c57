// The listing table "SYSTEM EFFICIENCIES, POWER INPUT AND OUTPUT": heat
// absorbed, gross power, consumption, net power, heat delivered, the total
// delivered and the efficiencies, with a second column of exergies when
// the exergy stage ran.
#pragma once

#include <cstdint>
#include <span>

namespace vorcalc {

// What the table reads. APTYPE holds the type codes; e is the energy
// balance and AX column 1 of the apparatus exergy (kW); tables by columns:
// APDAT NAPP x 50, PIPCON NLIN x 4, APSID1 NAPP x 2, PIPH NLIN x 3, H0
// NLIN x 2, GENAPP NUMGEN x 10, GENREA NUMGEN x 6, TDPTUR and TDPPMP
// NTDP x ndim10 (positions); APNAMS NAPP names of 12 characters.
struct EfficiencyData {
  std::int32_t NAPP = 0, NLIN = 0, NUMGEN = 0, NTDP = 0, ndim10 = 10;
  double EPS = 1e-4;
  bool EXGFLG = false;
  std::span<const std::int32_t> APNUM, APTYPE, PIPCON, APSID1, PIPNUM, GENNO, GENAPP, TDPTUR, TDPPMP;
  std::span<const char> APNAMS;
  std::span<const double> APDAT, e, AX, PIPMFL, PIPH, PIPLHV, H0, GENREA;
};

void EFFTAB(const EfficiencyData& d);

}  // namespace vorcalc
