// States of the current fluid or mixture beyond one given T and p: the
// isothermal flash, the single-phase searches from pressure with enthalpy
// or entropy, the states (one or two phases) from pressure with enthalpy
// or entropy, and two-phase states at a given vapour mass fraction.
//
// Every routine reports its outcome in STATUS (values below). The markers
// the routines have always left stay as well (T = 1000 K for a search that
// left the model, Q = 999/-999 beyond the two-phase region, an unchanged
// BETA after a one-phase flash), so a caller that reads only them is not
// misled; outputs a call does not compute are left as they were.
#pragma once

#include <cstdint>

#include "engine/refmix/constants.h"

namespace vorcalc::refmix {

// Values of STATUS. A call reports the first of them it meets.
inline constexpr std::int32_t kStateFound = 0;
// An iteration ran out of passes; its message, where it has one, is written
// and the last iterate returned.
inline constexpr std::int32_t kStateNotConverged = 1;
// A single-phase search went below 10 K or to a CSD co-volume below its
// floor: T = 1000 K.
inline constexpr std::int32_t kStateLeftModel = 2;
// SPSTAT: the pressure lies below the range of the bubble-point search;
// only Y and VL are written (by that search).
inline constexpr std::int32_t kStateBelowSaturationRange = 3;
// PHFLSH: a boundary temperature of the two-phase region lies below
// 0.4 Tc*; only T is written (the bubble temperature).
inline constexpr std::int32_t kStateBoundaryTooCold = 4;
// The molar-volume iteration failed in the pass that gave the result.
inline constexpr std::int32_t kStateVolumeFailed = 5;
// A bubble or dew point that bounds the search was not found (its IERR
// -1); the search went on from the estimate it returned.
inline constexpr std::int32_t kStateEndPointFailed = 6;
// FLH2PT: the feed lies in one phase (found in the first pass); BETA, X and
// Y unchanged (but for the floor of 1e-6 on every mole fraction).
inline constexpr std::int32_t kStateOnePhase = 7;
// TPXW, PTXW: a vapour mass fraction outside [0, 1], a pure fluid (the
// split is degenerate), a component count outside 2..5 or a fluid number
// outside the table; nothing is computed.
inline constexpr std::int32_t kStateRefused = 8;
// No current mixture: no set-up has succeeded since the last refused one
// (or since load); nothing is computed or written.
inline constexpr std::int32_t kStateNoMixture = 9;

// Keeps the first outcome other than kStateFound.
inline void note_status(std::int32_t& status, std::int32_t outcome) {
  if (status == kStateFound) status = outcome;
}

// Splits feed Z (NC components) at T and P into liquid X and vapour Y by
// successive substitution on the CSD equilibrium ratios; X and Y (start
// compositions in), VL and VV (start volumes in) come back from the last
// pass, BETA is the vapour fraction 1 - alpha of the last regular pass
// (below 0 or above 1 for a negative flash).
void FLH2PT(const double& P, const double& T, const Composition& Z, Composition& X,
            Composition& Y, double& BETA, const std::int32_t& NC, double& VL, double& VV,
            std::int32_t& STATUS);

// T and V of one phase (LIQ: the liquid-side root) at P with molar
// enthalpy H, from the start state T0, H0, V0; for the pure own-equation
// fluid H0 is replaced by the enthalpy at (T0, V0).
void HPIN(const double& H, const double& P, const Composition& X, const double& T0, double& H0,
          const double& V0, double& T, double& V, const bool& LIQ, std::int32_t& STATUS);

// T and V of one phase at P with molar entropy S, from T0, S0, V0; S0 is
// replaced by the entropy at (T0, V0).
void SPIN(const double& S, const double& P, const Composition& X, const double& T0, double& S0,
          const double& V0, double& T, double& V, const bool& LIQ, std::int32_t& STATUS);

// The state at P with molar entropy S of feed Z: T; Q the vapour fraction,
// or (S - SL)/(SV - SL) of the saturated entropies in one phase below the
// pseudo-critical pressure, 999/-999 above it on the vapour-like/
// liquid-like side; X, Y, VL, VV, SL, SV of both phases (X = Y = Z in one
// phase).
void SPSTAT(const double& S, const double& P, const Composition& Z, double& T, double& Q,
            Composition& X, Composition& Y, double& VL, double& VV, double& SL, double& SV,
            std::int32_t& STATUS);

// The state at P with molar enthalpy H of feed X: T (in: unused start),
// Q as SPSTAT's with enthalpies, XL, XV, VL, VV of both phases and the
// enthalpies HL, HV of the boundary states (H itself on the side the state
// lies in one phase).
void PHFLSH(const double& H, const double& P, const Composition& X, double& T, double& Q,
            Composition& XL, Composition& XV, double& VL, double& VV, double& HL, double& HV,
            std::int32_t& STATUS);

// The two-phase state of feed Z (fluid numbers NF, NC components, molar
// mass WM) with vapour mass fraction XQ: TPXW at P finds T, PTXW at T
// finds P; BETA the molar vapour fraction, X, Y, VL, VV of both phases.
// Their messages carry the names "REFTCO" and "REFPCO".
void TPXW(const double& P, const double& XQ, const Composition& Z, const FluidList& NF,
          const std::int32_t& NC, const double& WM, double& T, double& BETA, double& VL,
          double& VV, Composition& X, Composition& Y, std::int32_t& STATUS);
void PTXW(const double& T, const double& XQ, const Composition& Z, const FluidList& NF,
          const std::int32_t& NC, const double& WM, double& P, double& BETA, double& VL,
          double& VV, Composition& X, Composition& Y, std::int32_t& STATUS);

}  // namespace vorcalc::refmix
