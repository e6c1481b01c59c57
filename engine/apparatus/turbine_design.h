// The design record of a turbine (its outlets, bleeds, governing-stage
// exit and inlet by ascending design pressure, with specific volumes and
// turbine flows) as the pass reads it, and the off-design pressures the
// cone law derives from it.
#pragma once

#include <array>
#include <cstdint>

#include "engine/apparatus_kit/pass_support.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// Entries of a turbine's design record (&PARTLD): its outlets and bleeds,
// the exit of the governing stage and the inlet, ordered by pressure. The
// writer of the record and its reader (RDPARL, shell/offdesign_records.cpp)
// agree on this.
inline constexpr std::int32_t kDesignEntries = 10;

// The turbine's row of the design tables. A turbine beyond the rows of
// the tables (more turbines than &CYCLE NTURB) has no record; its design
// values are then kept for the call only.
class TurbineRecord {
 public:
  TurbineRecord(std::int32_t position, TurbineDriveTables& t, std::int32_t nturb);
  bool present() const { return row_; }
  std::int32_t lbleed(std::int32_t k) const;  // a pipe position, 0 for none
  double pbleed(std::int32_t k) const;
  double vbleed(std::int32_t k) const;
  double mbleed(std::int32_t k) const;
  double& desvol();
  double& houtrt();
  double& poutrt();

 private:
  double table(std::span<double> t, std::int32_t k) const;
  TurbineDriveTables& t_;
  std::int32_t nturb_, p_;
  bool row_;
  double spare_[3] = {0.0, 0.0, 0.0};
};

// One section of the cone law: the new estimate of the pressure pX at the
// sought point from the known point K, the section's mass flow m and the
// current and design states.
double CONSTP(double px, double pk, double m, double vx, double vk, double pxd, double pkd, double md, double vxd,
              double vkd);

// Sets the turbine's inlet and bleed pressures from its design record; 1
// while the known pressures do not suffice yet, else 0. TUDIGIT: the five
// decimal digits of the turbine's TUCODE, t1 first.
std::int32_t CONLAW(std::int32_t position, double eta, const std::array<std::int32_t, 5>& TUDIGIT, TurbineRecord& rec,
                    const SidePipes& s, Pipes pipes, ApparatusTable apps, const IterationControl& run);

}  // namespace vorcalc

namespace vorcalc {

// After a design run: the turbine's design record from its pipes' states
// (and its governing stage's exit), the table "TURBINE NR." on the listing
// and, with `nprint` not 0, the record as &PARTLD on the off-design file.
void PLDTURB(std::int32_t position, std::int32_t nprint, Pipes pipes, ApparatusTable apps, TurbineDriveTables& t,
             std::int32_t nturb, double eps);

}  // namespace vorcalc
