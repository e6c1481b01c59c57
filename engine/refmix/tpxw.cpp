// Two-phase states at a given vapour mass fraction: the molar vapour
// fraction that gives the mass fraction (main iteration) and the
// temperature or pressure at which the flash gives that molar fraction
// (secondary iteration), both between the bubble and the dew point.
#include <cmath>
#include <string_view>

#include "engine/refmix/bubble_dew.h"
#include "engine/refmix/fluid_tables.h"
#include "engine/refmix/phase_states.h"
#include "engine/refmix/state.h"
#include "platform/runtime/format.h"
#include "engine/base/files.h"

namespace vorcalc::refmix {

namespace {

constexpr int kMainPasses = 100;
constexpr int kSplits = 100;
constexpr double kMolarMatch = 9.999999747378752e-6;  // 1e-5 in single precision
constexpr double kMassMatch = 1.9999999494757503e-5;  // 2e-5 in single precision

// TPXW searches T at given p, PTXW p at given T.
struct Search {
  std::string_view name;     // in the messages
  std::string_view routine;  // in the messages
  bool at_pressure;
};
constexpr Search kTpxw{"REFTCO", "TPXW", true};
constexpr Search kPtxw{"REFPCO", "PTXW", false};

// A split of the secondary iteration: its vapour fraction and the
// temperature or pressure it was made at.
struct Split {
  double beta, at;
};

// A request the split cannot serve: a mass fraction outside [0, 1], a pure
// fluid (every ratio is 1), or components the tables do not hold.
bool refused(double XQ, const FluidList& NF, std::int32_t NC) {
  if (!(XQ >= 0 && XQ <= 1) || NC < 2 || NC > kMaxComponents) return true;
  for (int i = 0; i < NC; ++i) {
    if (!is_fluid_number(NF[i])) return true;
  }
  return false;
}

void exceeded(const Search& s, std::string_view iterations, std::string_view symbol,
              double found, double wanted, std::string_view unit) {
  namespace rt = corvane::runtime;
  rt::write_list(kUnitMessages, "Routine ", s.name, ": Number of ", iterations, " iterations",
                 " exceeded 100 in routine ", s.routine);
  rt::write_list(kUnitMessages, "                Calculated ", symbol, " is: ", found, unit);
  rt::write_list(kUnitMessages, "                but should be  : ", wanted, unit);
}

// The bubble (LBUB) or dew point of feed z at the given T or p: the other
// variable, the incipient phase's composition in X or Y and both volumes.
double end_point(const Search& s, double given, const Composition& z, Composition& X,
                 Composition& Y, double& VL, double& VV, bool bubble, std::int32_t& status) {
  Composition feed = z;
  double found = 0;
  std::int32_t ierr = 0;
  if (s.at_pressure) {
    BUBLP(given, bubble ? feed : X, bubble ? Y : feed, found, VL, VV, bubble, ierr);
  } else {
    BUBLT(given, bubble ? feed : X, bubble ? Y : feed, found, VL, VV, bubble, ierr);
  }
  if (ierr != 0) note_status(status, kStateEndPointFailed);
  return found;
}

std::int32_t vapour_fraction_state(const Search& s, double given, double XQ, const Composition& Z,
                                   const FluidList& NF, std::int32_t NC, double WM, double& found,
                                   double& BETA, double& VL, double& VV, Composition& X,
                                   Composition& Y) {
  if (refused(XQ, NF, NC)) return kStateRefused;
  std::int32_t status = kStateFound;
  const double bubble = end_point(s, given, Z, X, Y, VL, VV, true, status);
  const double dew = end_point(s, given, Z, X, Y, VL, VV, false, status);

  double end = 1, xc = 0, bc = 0;
  std::int32_t split = kStateFound;
  bool converged = false;
  for (int pass = 1; pass <= kMainPasses && !converged; ++pass) {
    const double beta = end + (bc - end) * (end - XQ) / (end - xc);
    BETA = beta;
    double at = bubble + beta * (dew - bubble);
    // The ends of the line the next value is taken on: at first the
    // bubble and dew points, then the latest split on each side of beta.
    // The end points' own tolerance leaves the split there a little off 0
    // or 1, so a fixed end may lie on the wrong side of beta.
    Split lo{0, bubble}, hi{1, dew};
    for (int n = 1;; ++n) {
      found = at;
      FLH2PT(s.at_pressure ? given : at, s.at_pressure ? at : given, Z, X, Y, bc, NC, VL, VV,
             split);
      if (std::fabs(beta - bc) <= kMolarMatch) break;
      if (n == kSplits) {
        exceeded(s, "secondary", "y", bc, beta, " (kmole/kmole)");
        break;
      }
      const Split& other = bc < beta ? hi : lo;
      double next = at + (beta - bc) * (other.at - at) / (other.beta - bc);
      (bc < beta ? lo : hi) = {bc, at};
      // A split at an end itself gives no line: along the bubble-dew line then.
      if (next == at) next = at + (beta - bc) * (dew - bubble);
      at = next;
    }
    double Mv = 0;
    for (int i = 0; i < NC; ++i) Mv += Y[i] * kBasicTable[NF[i]].M;
    xc = bc * Mv / WM;
    converged = std::fabs(XQ - xc) <= kMassMatch;
    end = XQ > xc ? 1 : 0;
  }
  BETA = bc;
  if (!converged) {
    exceeded(s, "main", "x", xc, XQ, " (kg/kg)");
    note_status(status, kStateNotConverged);
  }
  if (split == kStateVolumeFailed) note_status(status, kStateVolumeFailed);
  return status;
}

}  // namespace

void TPXW(const double& P, const double& XQ, const Composition& Z, const FluidList& NF,
          const std::int32_t& NC, const double& WM, double& T, double& BETA, double& VL,
          double& VV, Composition& X, Composition& Y, std::int32_t& STATUS) {
  if (!mixture_ready()) {
    STATUS = kStateNoMixture;
    return;
  }
  STATUS = vapour_fraction_state(kTpxw, P, XQ, Z, NF, NC, WM, T, BETA, VL, VV, X, Y);
}

void PTXW(const double& T, const double& XQ, const Composition& Z, const FluidList& NF,
          const std::int32_t& NC, const double& WM, double& P, double& BETA, double& VL,
          double& VV, Composition& X, Composition& Y, std::int32_t& STATUS) {
  if (!mixture_ready()) {
    STATUS = kStateNoMixture;
    return;
  }
  STATUS = vapour_fraction_state(kPtxw, T, XQ, Z, NF, NC, WM, P, BETA, VL, VV, X, Y);
}

}  // namespace vorcalc::refmix
