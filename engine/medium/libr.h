// The lithium bromide-water package (medium code -10): a Gibbs-energy
// model of the aqueous solution with a vapour of pure water. Inside the
// package: P in kPa, T in K, the composition as the LiBr mole fraction x
// (or m, mol LiBr per gram of water), molar properties in m3/kmol, J/mol
// and J/(mol K). LIBRPR is the one entry in the engine's units.
//
// A state routine takes (x, T, P, v, h, s, u, q, x_liq, x_vap, status):
// the two given variables are read, the other quantities written; q is the
// vapour fraction on a mole basis; x_liq and x_vap are the phases' LiBr
// mole fractions, -8888.8 for a phase the state does not have. A routine
// that finishes without complaint leaves "No errors" in `status`; one that
// stops early leaves its message and its outputs as they were.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/runtime/text.h"

namespace vorcalc {

using LBText = corvane::runtime::Text<80>;

// The package's status text, handed by LIBRPR to every state routine.
extern LBText LBMSG;

inline constexpr std::string_view kLBNoErrors = "No errors";
// The same as a whole status, its 80 characters: a status is set to it and
// compared with it as they are, not a character at a time or trimmed
// first, as every step of a search does both.
inline constexpr LBText kLBNoErrorsStatus{kLBNoErrors};

// Composition conversions (molar masses 86.845 LiBr, 18.015 water).
double MMLBRX(const double& x);  // mean molar mass, g/mol
double MLLBRX(const double& x);  // mol LiBr per gram of water
double XLBRML(const double& m);
double MLLBRW(const double& w);
double WLBRML(const double& m);
double WLBRX(const double& x);  // mass fraction from mole fraction
double XLBRW(const double& w);  // mole fraction from mass fraction

// Correlations.
double LBPW(const double& T);                   // vapour pressure of water, kPa
double LBTSW(const double& P);                  // saturation temperature of water, K
double LBPSAT(const double& T, const double& x);  // vapour pressure of the solution, kPa
void LBPSM(const double& T, const double& m, double& P);
void LBPSMP(const double& T, const double& m, double& P);  // with the series' pressure term
double LBXSAT(const double& P, const double& T);  // equilibrium x of the liquid
double LBTSAT(const double& P, const double& x);  // boiling temperature, K
double LBTSM(const double& P, const double& m, std::int32_t& code);
void LBTSMS(const double& P, const double& m, double& T);
double LBMSAT(const double& P, const double& T, std::int32_t& code);
void LBMSMS(const double& P, const double& T, double& m);
double LBVLIQ(const double& P, const double& T, const double& x);
double LBHLIQ(const double& P, const double& T, const double& x);
double LBSLIQ(const double& P, const double& T, const double& x);
double LBCPLQ(const double& P, const double& T, const double& x);
double LBULIQ(const double& P, const double& T, const double& x);
double LBVVAP(const double& P, const double& T);
double LBHVAP(const double& P, const double& T);
double LBSVAP(const double& P, const double& T);
double LBCPVP(const double& P, const double& T);
double LBUVAP(const double& P, const double& T);
// LBVVAP, LBHVAP and LBSVAP of one state, to their bits, from one
// evaluation of the fugacity terms they share: a state's vapour phase
// takes all three.
struct VapourState {
  double v, h, s;
};
VapourState vapour_state(const double& P, const double& T);
// Excess functions of n mol LiBr at m, written into `result`.
void LBHEX(const double& T, const double& P, const double& n, const double& m, double& result);
void LBGEX(const double& T, const double& P, const double& n, const double& m, double& result);
void LBCPEX(const double& T, const double& P, const double& n, const double& m, double& result);

// State routines.
using LBState = void (*)(const double& x, double& T, double& P, double& v, double& h, double& s, double& u,
                         double& q, double& xliq, double& xvap, LBText& status);
void LBSTPT(const double& x, double& T, double& P, double& v, double& h, double& s, double& u, double& q,
            double& xliq, double& xvap, LBText& status);
void LBSTPN(const double& x, double& T, double& P, double& v, double& h, double& s, double& u, double& q,
            double& xliq, double& xvap, LBText& status);
void LBSTTQ(const double& x, double& T, double& P, double& v, double& h, double& s, double& u, double& q,
            double& xliq, double& xvap, LBText& status);
void LBSTPQ(const double& x, double& T, double& P, double& v, double& h, double& s, double& u, double& q,
            double& xliq, double& xvap, LBText& status);
void LBSTPV(const double& x, double& T, double& P, double& v, double& h, double& s, double& u, double& q,
            double& xliq, double& xvap, LBText& status);
void LBSTPH(const double& x, double& T, double& P, double& v, double& h, double& s, double& u, double& q,
            double& xliq, double& xvap, LBText& status);
void LBSTPS(const double& x, double& T, double& P, double& v, double& h, double& s, double& u, double& q,
            double& xliq, double& xvap, LBText& status);
void LBSTPU(const double& x, double& T, double& P, double& v, double& h, double& s, double& u, double& q,
            double& xliq, double& xvap, LBText& status);
void LBSTTV(const double& x, double& T, double& P, double& v, double& h, double& s, double& u, double& q,
            double& xliq, double& xvap, LBText& status);
void LBSTTH(const double& x, double& T, double& P, double& v, double& h, double& s, double& u, double& q,
            double& xliq, double& xvap, LBText& status);
void LBSTTS(const double& x, double& T, double& P, double& v, double& h, double& s, double& u, double& q,
            double& xliq, double& xvap, LBText& status);

// Root finders. The state vector is x, T, P, v, h, s, u, q; the index pair
// gives the position (from 1) of the sought variable and of the target.
using LBVector = std::array<double, 8>;
using LBIndex = std::array<std::int32_t, 2>;
using LBCorrelation = double (*)(const double&, const double&, const double&);

double LBFVAL(LBState objective, LBVector& state, double& xliq, double& xvap, const std::int32_t& target,
              LBText& status);
double Brent_Root(LBState objective, const double& a, const double& b, LBVector& state, double& xliq,
                  double& xvap, const LBIndex& index, LBText& status);
// `flag` 1: the sought variable is the correlation's first argument.
double LBROOT(LBCorrelation f, const std::int32_t& flag, const double& fixed, const double& target,
              const double& a, const double& b, const double& tolerance, const double& third,
              std::int32_t& code);

// The entry in engine units: bar, degrees Celsius, kJ/kg, kJ/(kg K), m3/kg;
// the vapour fraction on a mole basis. Pairs "PT", "Ph", "Ps", "Pq", "Tq".
void LIBRPR(std::string_view pair, const double& value1, const double& value2, const double& w, double& P,
            double& T, double& v, double& h, double& s, double& cp, double& q, double& wliq, double& wvap,
            std::int32_t& error);

// The objectives of the pair functions, each (sought, fixed, x): a
// pressure objective (sought P in kPa) finds the temperature at which the
// liquid's fixed property (molar v or s) takes its value at P, a
// temperature objective (sought T in K) the pressure at which it does at
// T; each then gives its liquid property at that state. The LBOF forms
// take that property as a leading correlation.
double LBOFPV(LBCorrelation f, const double& P, const double& v, const double& x);
double LBOFPS(LBCorrelation f, const double& P, const double& s, const double& x);
double LBOFTV(LBCorrelation f, const double& T, const double& v, const double& x);
double LBOFTS(LBCorrelation f, const double& T, const double& s, const double& x);
double LBOHPV(const double& P, const double& v, const double& x);
double LBOSPV(const double& P, const double& v, const double& x);
double LBOUPV(const double& P, const double& v, const double& x);
double LBOHPS(const double& P, const double& s, const double& x);
double LBOUPS(const double& P, const double& s, const double& x);
double LBOVPS(const double& P, const double& s, const double& x);
double LBOHTV(const double& T, const double& v, const double& x);
double LBOSTV(const double& T, const double& v, const double& x);
double LBOUTV(const double& T, const double& v, const double& x);
double LBOHTS(const double& T, const double& s, const double& x);
double LBOUTS(const double& T, const double& s, const double& x);
double LBOVTS(const double& T, const double& s, const double& x);

// The package's empty routine: does nothing.
void LBEMPT();

// Pair functions (engine units in, q, kPa and K out); `code` 2 for a pair
// they do not know.
double LBQPR(std::string_view pair, const double& value1, const double& value2, const double& x,
             std::int32_t& code);
double LBPPR(std::string_view pair, const double& value1, const double& value2, const double& x,
             std::int32_t& code);
double LBTPR(std::string_view pair, const double& value1, const double& value2, const double& x,
             std::int32_t& code);

}  // namespace vorcalc
