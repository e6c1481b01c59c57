// The dispatch of the member routines on the medium code, and the members.
#include "engine/medium/properties.h"

#include <array>
#include <cstdlib>

#include "engine/gasmix/sublimation.h"
#include "engine/medium/families.h"
#include "engine/medium/medium_code.h"
#include "engine/medium/member_rows.h"
#include "engine/medium/server_client.h"
#include "engine/water_if97/front.h"
#include "platform/runtime/numeric.h"
#include "platform/runtime/text.h"
#include "engine/base/counters.h"
#include "engine/base/marker.h"
#include "engine/base/wsform.h"
#include "engine/water_ifc67/state.h"

namespace vorcalc {

namespace {

using corvane::runtime::f32;

enum Name : std::int8_t { TEMP = 1, PRES, VOL, ENTR, QUAL, ENTH, CPV, TCV, DVV, THCOND };

constexpr MemberRow kRows[] = {
    /* CPPT  */ {CPV, PRES, TEMP, VAPORPT, 'P', 'T', "CP.", MDLCP, "PT", 23},
    /* DVPT  */ {DVV, PRES, TEMP, VAPORPT, 'P', 'T', "DV.", MDLETA, "PT", 25},
    /* DVTX  */ {DVV, TEMP, QUAL, VAPORTX, 'T', 'X', "DV.", MDLETA, "Tq", 26},
    /* HPS   */ {ENTH, PRES, ENTR, VAPORPS, 'P', 'S', "H.", MDLH, "Ps", 6},
    /* HPT   */ {ENTH, PRES, TEMP, VAPORPT, 'P', 'T', "H.", MDLH, "PT", 5},
    /* HPX   */ {ENTH, PRES, QUAL, VAPORPX, 'P', 'X', "H.", MDLH, "Pq", 7},
    /* HTX   */ {ENTH, TEMP, QUAL, VAPORTX, 'T', 'X', "H.", MDLH, "Tq", 8},
    /* PTX   */ {PRES, TEMP, QUAL, VAPORTX, 'T', 'X', "P.", MDLP, "Tq", 1},
    /* RHOPT */ {VOL, PRES, TEMP, nullptr, ' ', ' ', "", nullptr, "", 24},
    /* SPH   */ {ENTR, PRES, ENTH, VAPORPH, 'P', 'H', "S.", MDLS, "Ph", 10},
    /* TPH   */ {TEMP, PRES, ENTH, VAPORPH, 'P', 'H', "T.", MDLT, "Ph", 3},
    /* SPT   */ {ENTR, PRES, TEMP, VAPORPT, 'P', 'T', "S.", MDLS, "PT", 9},
    /* TCPT  */ {TCV, PRES, TEMP, VAPORPT, 'P', 'T', "TC.", MDLLAM, "PT", 27},
    /* TCTX  */ {THCOND, TEMP, QUAL, VAPORTX, 'T', 'X', "TC.", MDLLAM, "Tq", 28},
    /* TPX   */ {TEMP, PRES, QUAL, VAPORPX, 'P', 'X', "T.", MDLT, "Pq", 2},
    /* VPH   */ {VOL, PRES, ENTH, VAPORPH, 'P', 'H', "V.", MDLV, "Ph", 14},
    /* VPT   */ {VOL, PRES, TEMP, VAPORPT, 'P', 'T', "V.", MDLV, "PT", 13},
    /* VPX   */ {VOL, PRES, QUAL, VAPORPX, 'P', 'X', "V.", MDLV, "Pq", 15},
    /* VTX   */ {VOL, TEMP, QUAL, VAPORTX, 'T', 'X', "V.", MDLV, "Tq", 16},
    /* XPH   */ {QUAL, PRES, ENTH, VAPORPH, 'P', 'H', "X.", MDLQ, "Ph", 4},
};

// Each member's own text for the server's reply, never examined here.
std::array<corvane::runtime::Text<80>, std::size(kRows)> replies;

double water(const MemberRow& row, const double& v1, const double& v2) {
  double result = kNotGiven;
  if (USEF67()) {
    VAPOPROP(row.ifc67, v1, v2, row.code, std::span<double>(&result, 1));
  } else {
    IF97BC({&row.letter1, 1}, v1, {&row.letter2, 1}, v2, row.code, std::span<double>(&result, 1));
  }
  return result;
}

double dispatch(Member m, const double& v1, const double& v2, const double& wmasfr, const double& medcod,
                std::int32_t& ipipe, const Composition* comp) {
  const MemberRow& row = kRows[static_cast<std::size_t>(m)];
  const Request r{m, v1, v2, wmasfr, medcod, ipipe, comp};
  switch (classify(medcod)) {
    case Family::Water:
      return row.ifc67 == nullptr ? report_unserved(r) : water(row, v1, v2);
    case Family::RefProp: {
      double result = kNotGiven;
      NOREFP(v1, v2, medcod, 1, row.refprop, result);
      return result;
    }
    case Family::Server: {
      if (row.server == nullptr) return report_unserved(r);
      const std::int32_t object = std::abs(ipipe);
      return row.server(object, row.spec, v1, v2, replies[static_cast<std::size_t>(m)].span());
    }
    case Family::Potassium: return potassium_property(r);
    case Family::Refrigerant: return refrigerant_property(r);
    case Family::AmmoniaWater: return ammonia_water_property(r);
    case Family::MethanolSalt: return methanol_salt_property(r);
    case Family::Liquid: return liquid_property(r);
    case Family::AbsorptionPair: return absorption_pair_property(r);
    case Family::LithiumBromide: return lithium_bromide_property(r);
    case Family::Fuel: return fuel_property(r);
    case Family::GasMixture: return gas_mixture_property(r);
    case Family::None: break;
  }
  return report_unserved(r);
}

// Members whose pipe index is read only pass a copy.
double dispatch_copy(Member m, const double& v1, const double& v2, const double& wmasfr, const double& medcod,
                     std::int32_t ipipe, const Composition* comp) {
  return dispatch(m, v1, v2, wmasfr, medcod, ipipe, comp);
}

}  // namespace

const MemberRow& member_row(Member m) { return kRows[static_cast<std::size_t>(m)]; }

double CPPTMED(const double& p, const double& T, const double& W, const double& M, const std::int32_t& I,
               const Composition& c) {
  return dispatch_copy(Member::CPPT, p, T, W, M, I, &c);
}
double DVPTMED(const double& p, const double& T, const double& W, const double& M, const std::int32_t& I,
               const Composition& c) {
  return dispatch_copy(Member::DVPT, p, T, W, M, I, &c);
}
double DVTXMED(const double& T, const double& x, const double& W, const double& M, const std::int32_t& I) {
  return dispatch_copy(Member::DVTX, T, x, W, M, I, nullptr);
}
double HPSMED(const double& p, const double& s, const double& W, const double& M, const std::int32_t& I,
              const Composition& c) {
  return dispatch_copy(Member::HPS, p, s, W, M, I, &c);
}
double HPTMED(const double& p, const double& T, const double& W, const double& M, std::int32_t& I,
              const Composition& c) {
  return dispatch(Member::HPT, p, T, W, M, I, &c);
}
double HPXMED(const double& p, const double& x, const double& W, const double& M, const std::int32_t& I) {
  return dispatch_copy(Member::HPX, p, x, W, M, I, nullptr);
}
double HTXMED(const double& T, const double& x, const double& W, const double& M, const std::int32_t& I) {
  return dispatch_copy(Member::HTX, T, x, W, M, I, nullptr);
}
double RHOPTMED(const double& p, const double& T, const double& W, const double& M, const std::int32_t& I) {
  return dispatch_copy(Member::RHOPT, p, T, W, M, I, nullptr);
}
double SPHMED(const double& p, const double& h, const double& W, const double& M, std::int32_t& I,
              const Composition& c) {
  return dispatch(Member::SPH, p, h, W, M, I, &c);
}
double TPHMED(const double& p, const double& h, const double& W, const double& M, std::int32_t& I,
              const Composition& c) {
  return dispatch(Member::TPH, p, h, W, M, I, &c);
}
double SPTMED(const double& p, const double& T, const double& W, const double& M, std::int32_t& I,
              const Composition& c) {
  return dispatch(Member::SPT, p, T, W, M, I, &c);
}
double TCPTMED(const double& p, const double& T, const double& W, const double& M, const std::int32_t& I,
               const Composition& c) {
  return dispatch_copy(Member::TCPT, p, T, W, M, I, &c);
}
double TCTXMED(const double& T, const double& x, const double& W, const double& M, const std::int32_t& I) {
  return dispatch_copy(Member::TCTX, T, x, W, M, I, nullptr);
}
double VPHMED(const double& p, const double& h, const double& W, const double& M, const std::int32_t& I,
              const Composition& c) {
  return dispatch_copy(Member::VPH, p, h, W, M, I, &c);
}
double VPTMED(const double& p, const double& T, const double& W, const double& M, const std::int32_t& I,
              const Composition& c) {
  return dispatch_copy(Member::VPT, p, T, W, M, I, &c);
}
double VMEAN(double p1, double p2, double h1, double h2, double c, std::int32_t k1, std::int32_t k2, double medcod,
             const Composition& comp) {
  return (VPHMED(p1, h1, c, medcod, k1, comp) + VPHMED(p2, h2, c, medcod, k2, comp)) * 0.5;
}
double VPXMED(const double& p, const double& x, const double& W, const double& M, const std::int32_t& I) {
  return dispatch_copy(Member::VPX, p, x, W, M, I, nullptr);
}
double VTXMED(const double& T, const double& x, const double& W, const double& M, const std::int32_t& I) {
  return dispatch_copy(Member::VTX, T, x, W, M, I, nullptr);
}
double XPHMED(const double& p, const double& h, const double& W, const double& M, const std::int32_t& I) {
  return dispatch_copy(Member::XPH, p, h, W, M, I, nullptr);
}

// Saturation pressure of water; below 0.01 degrees Celsius the sublimation
// pressure over ice, whatever the formulation. The quality given is not
// used: the formulations are asked at x = 0.5.
double PTXMED(const double& T, const double& x, const double& W, const double& M, const std::int32_t& I) {
  if (classify(M) != Family::Water) return dispatch_copy(Member::PTX, T, x, W, M, I, nullptr);
  return water_saturation_pressure(T);
}

// Saturation temperature of water, up to the formulation's limit (for
// IFC-67 221.1 bar, below its critical pressure).
double TPXMED(const double& p, const double& x, const double& W, const double& M, const std::int32_t& I) {
  if (classify(M) != Family::Water) return dispatch_copy(Member::TPX, p, x, W, M, I, nullptr);
  const double half = 0.5;
  double result = kNotGiven;
  if (USEF67()) {
    if (p > f32(221.1)) return kNotGivenPreset;
    VAPOPROP(VAPORPX, p, half, "T.", std::span<double>(&result, 1));
  } else {
    if (p > f32(220.64)) return kNotGivenPreset;
    IF97BC("P", p, "X", half, "T.", std::span<double>(&result, 1));
  }
  return result;
}

}  // namespace vorcalc
