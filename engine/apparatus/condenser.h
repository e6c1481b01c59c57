// The condenser (TYPE 4): steam condensing on side 2, cooling water on
// side 1. With a heat-transfer area A (the first off-design value) above
// 0.1 m2 the missing states come from the heat transfer of a shell-and-tube
// bundle described by the condenser's &GEODAT record.
//
// Pipe ends of the condenser as in heat_transfer.h: 1 water outlet, 2
// water inlet, 3 condensate outlet, 4 steam inlet (the last side-2 inlet
// of pipe-line code 2).
#pragma once

#include <cstdint>
#include <span>

#include "engine/apparatus/defaults.h"
#include "engine/apparatus_kit/pass_support.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// The defaults of a condenser record.
void DEFCOND(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname, std::int32_t no);
// The pass: both sides, with the heat transfer when the area is given.
void CALCOND(std::int32_t position, std::int32_t& status, PassData& d);

// One &GEODAT record: tube count, tubes at the bundle edge, the side whose
// mass flow the heat-transfer iteration adjusts (1 water, 2 steam); inner
// and outer tube diameter and pitch (m), wall conductivity (kW/m K), air
// factor of the steam film, fouling resistance (m2 K/kW).
struct CondenserGeometry {
  std::int32_t NPIPES = 0, NEDGE = 0, PRISEC = 0;
  double DIAIN = 0.0, DIAOUT = 0.0, PITCH = 0.0, LAMBDW = 0.0, AIRFAC = 0.0, RFOUL = 0.0;
  bool found = false;
};
inline constexpr std::int32_t kGeoInts = 3, kGeoReals = 6;

// The record of apparatus number `no` in the &GEODAT tables (numgeo rows,
// stored by columns); all zero and not found without one.
CondenserGeometry condenser_geometry(std::int32_t no, const GeometryTables& geometry, std::int32_t numgeo);

// Defaults of one &GEODAT record, in place, and its check (error 1.121).
void GEOCOND(std::int32_t no, std::span<double, kGeoReals> reals, std::span<std::int32_t, kGeoInts> ints);

inline constexpr std::int32_t kSteamLineCode = 2;  // pipe-line code of the steam inlet

// The pipes of a condenser: both sides, water outlet and inlet, condensate
// outlet and steam inlet. `fits` tells whether side 1 has one inlet and one
// outlet, side 2 one outlet and a steam inlet.
struct CondenserPipes {
  SidePipes s1, s2;
  std::int32_t out1 = 0, in1 = 0, out2 = 0, steam = 0;
  bool fits = false;
};
CondenserPipes condenser_pipes(std::int32_t position, Pipes pipes);

// Overall heat-transfer coefficient k (kW/m2 K, outer tube surface) of the
// condenser at `position` with area A (m2), mean temperature difference
// LMTD (K) and heat flow Q (kW). TW, the wall temperature on the water
// side, is a start value when given and comes back. False without a result
// (messages 4.144 to 4.146).
bool CONDHT(std::int32_t position, double A, double LMTD, double Q, double& k, double& TW, Pipes pipes,
            ApparatusTable apps, const GeometryTables& geometry, std::int32_t numgeo);

// The condensing temperature from the cooling-water temperatures and kA:
// writes the states of the four ends and the pressure and temperature at
// every side-2 inlet. 1 when the pipes do not fit, else 0.
std::int32_t CNDPSAT(std::int32_t position, double kA, Pipes pipes, const IterationControl& run);

// The cooling-water outlet and the condensing temperature from the heat
// flow Q and kA; `inner` is the condenser's inner iteration count.
std::int32_t CNDWOUT(std::int32_t position, std::int32_t inner, double kA, double Q, Pipes pipes,
                     const IterationControl& run);

// One missing cooling-water or steam end from Q = kA * LMTD with Wegstein's
// acceleration over the main iterations, the steam inlet counted at its
// saturation temperature; `sought` is the position solved last time (kept
// by the caller), `inner` the inner iteration count. 1 when the pipes do
// not fit or a pipe state stays incomplete, else 0.
std::int32_t CNDHEX(std::int32_t position, std::int32_t inner, double kA, std::int32_t& sought, PassData& d);

}  // namespace vorcalc
