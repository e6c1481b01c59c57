// The self-check of the IAPWS-IF97 equations: the check points the release
// publishes with each equation and the values computed there, as tables
// headed with the number and page of the release's table, printed on a
// unit (standard output unless told). It compares nothing.
#pragma once

#include "platform/runtime/units.h"

namespace vorcalc {

// All tables in the release's order: region 1, T1(p,h), T1(p,s), B23,
// region 2 with the metastable-vapour region, B2bc, T2(p,h), T2(p,s),
// region 3, region 4, region 5.
void IF97VRFY(int unit = corvane::runtime::kStandardOutput);

void VRFYR1(int unit = corvane::runtime::kStandardOutput);
void VRFYT1PH(int unit = corvane::runtime::kStandardOutput);
void VRFYT1PS(int unit = corvane::runtime::kStandardOutput);
void VRFYB23(int unit = corvane::runtime::kStandardOutput);
void VRFYR2(int unit = corvane::runtime::kStandardOutput);
void VRFYB2BC(int unit = corvane::runtime::kStandardOutput);
void VRFYT2PH(int unit = corvane::runtime::kStandardOutput);
void VRFYT2PS(int unit = corvane::runtime::kStandardOutput);
void VRFYR3(int unit = corvane::runtime::kStandardOutput);
void VRFYR4(int unit = corvane::runtime::kStandardOutput);
void VRFYR5(int unit = corvane::runtime::kStandardOutput);

// The transport and other properties of water at the check points of
// their releases: viscosity, thermal conductivity, surface tension,
// dielectric constant (PRTTRA: these four, then the refractive index).
void PRTTRA(int unit = corvane::runtime::kStandardOutput);
void PRTDYV(int unit = corvane::runtime::kStandardOutput);
void PRTWGK(int unit = corvane::runtime::kStandardOutput);
void PRTSIG(int unit = corvane::runtime::kStandardOutput);
void PRTDIE(int unit = corvane::runtime::kStandardOutput);
void PRTREF(int unit = corvane::runtime::kStandardOutput);

}  // namespace vorcalc
