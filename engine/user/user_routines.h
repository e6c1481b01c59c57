// The user routines: hooks through which a user adds calculations of his
// own to a run. The engine calls APSUB for every apparatus and PIPSUB for
// every pipe that the data set's &USUBRT group lists, in every main
// iteration; USREAC for a reactor given TRUSER; FUNCOP for the objective
// when the optimisation asks for a user function.
//
// The library vorcalc_user_placeholders holds one placeholder per hook
// (each in a file of its own), which only writes a warning. A user's
// engine is linked with the user's own definitions of any of the four
// (same names, same argument lists) by the CMake function
// vorcalc_user_engine (engine/user/CMakeLists.txt); a hook the user does
// not define keeps its placeholder. Nothing is loaded at run time.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/runtime/text.h"

namespace vorcalc {

// The component list and the compositions, as the engine keeps them:
// PIPCMP holds the mole fractions, (NLIN + 7) rows by component.
struct UserCompositions {
  std::span<const corvane::runtime::Text<8>> COMPNM;
  std::span<double> PIPCMP, PIPMM;
  std::span<std::int32_t> CMPIDX;
  std::int32_t NCOMP = 0;
};

// What APSUB gets for one apparatus. The pipe values are work copies of
// its pipes (side 1, then side 2; on each side the inlets, then the
// outlets), stored by columns: value k of column c at (c - 1) x npip + k.
// Written back after the call: the data items, the pipe enthalpies,
// pressures, temperatures, qualities and mass fractions, the extra values
// and the geometry values; the mass flows and medium codes are not.
struct ApparatusHook {
  std::int32_t NLIN = 0;
  std::span<const std::int32_t> PIPNUM;
  std::int32_t number = 0, type = 0, iteration = 0;
  std::span<double, 50> items;
  std::int32_t npip = 0;
  std::span<const std::int32_t> pipes;  // pipe positions (PIPNUM gives their numbers)
  std::span<double> mass;               // kg/s
  std::span<double> h, p;               // npip x 3: start, end, difference or code
  std::span<double> t, x;               // npip x 2: start, end
  std::span<double> xi;                 // working-pair mass fraction
  std::span<double> medium;             // medium codes
  // Heat exchangers: their three off-design values; turbines: ETHAI;
  // pumps: DELP; otherwise zeros.
  std::span<double, 3> extra;
  UserCompositions compositions;
  std::string_view name;  // 12 characters
  std::int32_t NUMGEN = 0;
  std::span<double> generators;
  std::span<double, 10> geometry;  // the reals of the apparatus's &GEODAT record
};

// What PIPSUB gets for one pipe: the values in place in the pipe tables,
// so whatever the routine changes stays.
struct PipeHook {
  std::int32_t number = 0, iteration = 0;
  double volume_flow = 0.0;  // m3/s at the pipe's start
  double& mass;
  double& h_start;
  double& h_condition;  // third column of the enthalpies
  double& p_start;
  double& p_condition;  // third column of the pressures
  double& t_start;
  double& x_start;
  double& xi;
  double& medium;
  UserCompositions compositions;
  std::int32_t NLIN = 0;
  std::span<const std::int32_t> PIPNUM;
};

// What FUNCOP gets: the calculated plant.
struct FunctionHook {
  std::int32_t NLIN = 0, NAPP = 0;
  std::span<const double> APDAT, QTOTAL, PIPMFL, PIPH, PIPP, PIPT, PIPX;
  std::span<const std::int32_t> APNUM, PIPNUM;
};

void APSUB(ApparatusHook& a);
void PIPSUB(PipeHook& p);
// The reactor's user reaction: its apparatus number, its TRUSER item and
// its composition work area.
void USREAC(std::int32_t number, double& truser, std::span<double> work);
// The value to be optimised.
double FUNCOP(const FunctionHook& f);

}  // namespace vorcalc
