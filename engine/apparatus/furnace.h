// The heat exchanger with energy equation (TYPE 12, and TYPE 16 whose
// side-1 outlet leaves as saturated vapour): its energy balance is one of
// the system's equations, so the pass never fills a missing enthalpy from
// it. Named by a &TERLIN record it is a radiation furnace whose flue-gas
// outlet temperature follows from the radiation to tube walls of a given
// temperature.
#pragma once

#include <cstdint>

#include "engine/apparatus/defaults.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"

namespace vorcalc {

// The defaults of a heat exchanger with energy equation record.
void DEFHEXE(ApparatusItems data, std::int32_t& eeqcod, ApparatusName& apname);
// The pass: both sides, and the radiation furnace's flue-gas outlet.
void CALHEXE(std::int32_t position, std::int32_t& status, PassData& d);

// The flue-gas outlet temperature T (degC; start value in) of a furnace
// with inlet enthalpy Hin (kJ/kg), mass flow M (kg/s), pressure P (bar),
// radiation constant CSTR (kW/K4) and wall temperature TP (degC); `pipe`
// is the outlet pipe whose composition the gas has. Writes its report to
// the listing; returns the number of iterations (0 out of range).
std::int32_t TERLIN(double Hin, double M, double P, double& T, std::int32_t pipe, double CSTR, double TP,
                    Pipes pipes, const IterationControl& run);

// Saturated vapour at the start of pipe l: quality 1, and the pressure from
// a known temperature or the temperature from a known pressure.
void HXSATQ(std::int32_t l, Pipes pipes);

}  // namespace vorcalc
