// The engine's client of the fluid-property server: one server object per
// pipe (and a main object), created when the run first needs one, holding
// the pipe's fluid; every property request of a server fluid goes to the
// pipe's object. Texts are taken at the caller's length; texts that come
// back are blank-padded to it. Object index i >= 1 is the pipe at position
// i of the pipe list; 0 is the main object (MDLSET, target of MDLCPY).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/medium/texts.h"

namespace vorcalc {

// Asks for the main object and `count` pipe objects, which the first call
// that needs one of them creates (a run whose media need no server loads
// none). A creation that fails writes its message, counts an error and
// stops the run; the objects made so far are released by MDLREL at the end
// of the run.
void MDLINI(std::int32_t& count);
// Releases every object that exists, once, and ends the object layer's use.
void MDLREL();
// True from MDLINI until MDLREL, unless the objects could not be created.
bool MDLOK();

void MDLSET(const std::int32_t& index, std::string_view model, const std::int32_t& ncomp, TextArray names,
            std::span<const double> concentrations, std::span<char> reply);
void MDLCPY(const std::int32_t& from, const std::int32_t& to, std::span<char> reply);
// `concentrations` should hold 500 elements (cleared first); `names` room
// for the fluid's components.
void MDLGET(const std::int32_t& index, std::span<char> model, std::int32_t& ncomp, TextArray names,
            std::span<double> concentrations);
bool MDLCMP(const std::int32_t& index1, const std::int32_t& index2);

// The property calls: (object index, spec, value1, value2, reply), values
// and results in engine units.
double MDLP(const std::int32_t& index, std::string_view spec, const double& v1, const double& v2,
            std::span<char> reply);
double MDLT(const std::int32_t& index, std::string_view spec, const double& v1, const double& v2,
            std::span<char> reply);
double MDLV(const std::int32_t& index, std::string_view spec, const double& v1, const double& v2,
            std::span<char> reply);
double MDLH(const std::int32_t& index, std::string_view spec, const double& v1, const double& v2,
            std::span<char> reply);
double MDLS(const std::int32_t& index, std::string_view spec, const double& v1, const double& v2,
            std::span<char> reply);
// The quality clipped to 0..1.
double MDLQ(const std::int32_t& index, std::string_view spec, const double& v1, const double& v2,
            std::span<char> reply);
double MDLCP(const std::int32_t& index, std::string_view spec, const double& v1, const double& v2,
             std::span<char> reply);
double MDLETA(const std::int32_t& index, std::string_view spec, const double& v1, const double& v2,
              std::span<char> reply);
double MDLLAM(const std::int32_t& index, std::string_view spec, const double& v1, const double& v2,
              std::span<char> reply);

// After a property call: a reply other than "No errors" is a refusal, and
// becomes an error message naming the fluid, the property and the given
// values, with the server's reply, and one counted error.
void MDLCHK(const std::int32_t& index, std::string_view property, std::string_view spec, const double& v1,
            const double& v2, const double& result, std::string_view reply);

// Constants of the pipe's fluid: molar mass (kg/mol), critical pressure
// (bar), critical temperature, lowest and highest temperature.
double MDLMM(const std::int32_t& index);
double MDLPC(const std::int32_t& index);
double MDLTC(const std::int32_t& index);
double MDLTMN(const std::int32_t& index);
double MDLTMX(const std::int32_t& index);

// The further calls nothing in the engine makes. MDLINF: the five
// constants at once, returning the method's result code. MDLUNI: the four
// unit texts to every pipe object. MDLMOD: the model of the object's fluid.
// MDLFNM, MDLCMS: name lists of the main object (1000 and 500 texts).
std::int32_t MDLINF(const std::int32_t& index, double& r1, double& r2, double& r3, double& r4, double& r5);
void MDLUNI(std::string_view u1, std::string_view u2, std::string_view u3, std::string_view u4,
            std::span<char> reply);
void MDLMOD(const std::int32_t& index, std::span<char> model);
void MDLFNM(std::string_view text1, std::string_view text2, std::int32_t& count, TextArray names,
            std::span<char> reply);
void MDLCMS(std::string_view model, std::int32_t& count, TextArray names, std::span<char> reply);

}  // namespace vorcalc
