// The entry points of the property families other than water and steam
// and the server: the member routines hand each request of such a family
// to its family's entry, which calls its package as the member's row says
// (result, given pair, chain of calls, kelvin constant) and returns the
// value. An entry reports a member it does not serve with message 4.75
// (`report_unserved`).
#pragma once

#include <cstdint>

#include "engine/medium/properties.h"

namespace vorcalc {

// The twenty member routines, by name without MED.
enum class Member : std::uint8_t {
  CPPT, DVPT, DVTX, HPS, HPT, HPX, HTX, PTX, RHOPT, SPH, TPH, SPT, TCPT, TCTX, TPX, VPH, VPT, VPX, VTX, XPH,
};

// One request as the member received it; `composition` is null for the
// members without the composition group. A class C member's fuel branch
// writes |IPIPE| into `IPIPE`.
struct Request {
  Member member;
  const double& V1;
  const double& V2;
  const double& WMASFR;
  const double& MEDCOD;
  std::int32_t& IPIPE;
  const Composition* composition;
};

// Message 4.75 for the request, with the member's names, and one counted
// error; returns the not-given marker for the member to return.
double report_unserved(const Request& r);

double potassium_property(const Request& r);        // KALPRP
double refrigerant_property(const Request& r);      // FREON, the refrigerant block
double ammonia_water_property(const Request& r);    // NH3H2O
double methanol_salt_property(const Request& r);    // MELIZN
double liquid_property(const Request& r);           // LIQPRP, the secondary liquids
double absorption_pair_property(const Request& r);  // ABSMIX
double lithium_bromide_property(const Request& r);  // LIBRPR
double fuel_property(const Request& r);             // FUELPR, FUELV
double gas_mixture_property(const Request& r);      // GASPRP

// The phase routines. The entry of a working pair's family answers a
// request with the package's function for the routine, the outputs in the
// package's units (a temperature in kelvin, converted by the routine), and
// returns true; false when no package answers it.
enum class PhaseRoutine : std::uint8_t { PWFTWG, PWGTWF, TWFPWG, TWGPWF, WFGPHW, WFWGPT };

struct PhaseRequest {
  PhaseRoutine routine;
  double& out1;
  double& out2;
  const double& in1;
  const double& in2;
  const double& in3;  // W of WFGPHW; in2 again for the others
  const double& MEDCOD;
};

bool ammonia_water_phases(const PhaseRequest& r);    // NH3H2O
bool methanol_salt_phases(const PhaseRequest& r);    // MELIZN
bool absorption_pair_phases(const PhaseRequest& r);  // ABSMIX
bool lithium_bromide_phases(const PhaseRequest& r);  // LIBRPR

}  // namespace vorcalc
