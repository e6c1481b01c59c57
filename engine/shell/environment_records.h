// The environment of the exergy calculation: the &ENVIRN record (or one of
// the two predefined environments it names), its checks, and the inverse
// of the element matrix of its reference species that the exergy stage
// solves the element exergies with. The stage entry RDENVI() of stages.h
// runs the reader on the control block and the work-array slices.
#pragma once

#include <cstdint>
#include <span>

#include "platform/runtime/text.h"

namespace vorcalc {

// The predefined environment `name` ("ENV1" or "ENV2", blank-padded, case
// counts) into the first five species and mole fractions, the mixture kind,
// TEMP and PRESS. Any other name is error 1.173 (counted) and clears EXGON.
void ENVSEL(std::int32_t length, const corvane::runtime::Text<8>& name, std::span<corvane::runtime::Text<8>> species,
            std::span<double> fractions, corvane::runtime::Text<8>& kind, double& TEMP, double& PRESS, bool& EXGON);

// What RDENVI reads and where it stores it: ENVSPC and ENVELM hold names of
// 8 characters, ENVMF a mole fraction per species, ENVINV the inverse
// element matrix by columns with leading dimension 25. APNUM, APTYPE and
// APDAT (NAPP rows) are read for the boilers' exergy input.
struct EnvironmentSlices {
  std::span<char> ENVSPC, ENVELM;
  std::span<double> ENVMF, ENVINV;
  std::int32_t MAXCOM = 25, NAPP = 0;
  std::span<const std::int32_t> APNUM, APTYPE;
  std::span<const double> APDAT;
};

// Reads the first &ENVIRN group of INFILE1; a further group is left with
// warning 1.163 naming it. Without one nothing changes and EXGON is false.
// A species at fraction 0 is not held: the species held keep their order
// and NENVSP counts them. Warnings 1.170 (fractions not adding up to one) and 1.174
// (a boiler or reheater without EXFUEL and LHV), errors 1.171 (as many
// elements as species needed), 1.172 (element matrix singular) and 1.173
// (unknown predefined environment) go to the message file.
void RDENVI(const EnvironmentSlices& s, double& TENV, double& PENV, std::int32_t& NENVSP, bool& EXGON,
            std::int32_t& HEAVAL);

}  // namespace vorcalc
