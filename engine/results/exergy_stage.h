// The exergy stage of post-processing: the chemical exergy of every
// component against the environment's reference species, the specific
// exergy of every pipe (chemical part and physical part at both ends), and
// the exergy balance, losses and efficiencies of every apparatus and pipe
// together with the plant's total exergy input and loss.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/gasmix/gasdata.h"
#include "engine/passkit/pass_entries.h"
#include "engine/passkit/views.h"
#include "shared/formats/messages.h"
#include "shared/formats/result_codes.h"

namespace vorcalc {

// The environment as the &ENVIRN reader left it: T0 (deg C), p0 (bar), the
// NENVSP reference species (names of 8 characters) with their mole
// fractions, their elements (8-character symbols) and the inverse of their
// element matrix (by columns, leading dimension 25).
struct ExergyEnvironment {
  double T0 = 25.0, p0 = 1.01325;
  std::int32_t NENVSP = 0;
  std::span<const char> ENVSPC, ENVELM;
  std::span<const double> ENVMF, ENVINV;
};

// Per component of the plant's list: molar chemical exergy (kJ/kmol),
// enthalpy and entropy at the environment state (kJ/kmol, kJ/(kmol K)),
// and whether the environment defines every element of it.
struct ComponentExergies {
  std::vector<double> exergy, enthalpy, entropy;
  std::vector<bool> defined;
};

// A fuel's chemical exergy (kJ/kg) estimated from its lower heating value q
// (kJ/kg), and the largest error of that estimate (kJ/kg).
double FUELEX(double q);
double FUELEF(double q);

// The number of the warning that names an element the environment lacks.
inline constexpr std::string_view kUndefinedElementWarning = corvane::formats::kUndefinedElementWarning;

// Chemical exergies of the n named components. An element the environment
// lacks is warning kUndefinedElementWarning (counted); its components get
// exergy 0 and are flagged as not defined, and the run goes on.
ComponentExergies ENVEXG(const ExergyEnvironment& env, std::span<const SpeciesName> names, std::int32_t n);

// The apparatus sums the efficiencies are formed from, kW: rows side 1,
// side 2 and both sides, columns inflow and outflow; `total` with each
// pipe's whole exergy, `chemical` with its chemical part, `physical` the
// difference. The deaerator's cold inflow S and the outflow G it is mixed
// into, the drum's gains of its digit-1 pipes and of the others, and the
// gasifier's outflow Q at digit 6. `heat` is the exergy of the heat the
// apparatus takes in from outside its pipes.
struct ExergySums {
  using Table = std::array<std::array<double, 2>, 3>;
  Table total{}, chemical{}, physical{};
  double heat = 0.0;
  double deaerator_cold = 0.0, deaerator_mixed = 0.0;
  double drum_gain_1 = 0.0, drum_gain_other = 0.0;
  double gasifier_q = 0.0;
};

// Efficiencies 1 to 3 of the apparatus at position v (type code in APTYPE,
// items in APDAT NAPP rows) into APEXEF (NAPP x 3); an efficiency whose
// denominator is 0 keeps the not-given marker.
void EXRRST(std::int32_t v, std::span<const std::int32_t> APTYPE, std::int32_t NAPP, std::span<const double> APDAT,
            const ExergySums& sums, std::span<double> APEXEF);

// The exergy (kW) of the heat that apparatus v (of TYPE `type`) takes in
// from outside its pipes: a heat loss DELE below 0, at the hottest
// temperature of its pipes (T0 in deg C). 0 for an apparatus that loses
// heat, whose flows already carry that loss, and for fired, shaft and
// plant-edge apparatus, whose input is counted as fuel, power or medium.
double supplied_heat_exergy(Pipes pipes, std::span<const double> APDAT, std::int32_t v, std::int32_t type, double T0);

// What shows the entropy a compound's flows make, T0 times it being its
// loss: the pipe exergies; where a stream at one of its parts holds a
// component whose exergy the environment leaves undefined (counted as 0,
// so its loss is short of that component's exergy), the pipe states;
// where such a stream also meets a part whose row from the states is its
// exergy row (a side that changes medium, a one-pipe sink or source),
// neither.
enum class LossBasis : std::uint8_t { Exergy, States, None };

// A compound apparatus (RUNST.compounds) booked as one: the exergy its
// border pipes carry in less what they carry out, from the pipe exergies
// (`total`) and from the states (`balance`), both the sums of its parts'
// and inner pipes' figures; the power of its shaft apparatus (kW); its
// efficiencies 1 and 2 (fractions, the not-given marker where undefined).
struct CompoundExergy {
  double total = 0.0, balance = 0.0, power = 0.0;
  double efficiency1 = 0.0, efficiency2 = 0.0;
  LossBasis basis = LossBasis::Exergy;
};

// How the exergy table books a one-pipe sink or source at the plant's
// border, by the sign of the exergy E it transmits from the plant (a sink's
// stream's exergy, less a source's): E < 0 is exergy brought in (a stream
// that enters with exergy, or one that leaves below the environment, as
// cooling water below its pressure: taking it out brings exergy in); E >= 0
// is lost (a stream that leaves with exergy, or one that enters with
// negative exergy: the plant must make that good), unless the sink takes
// the plant's product or its heat out, which it delivers. Every row's loss
// is so at or above 0, and the total loss is the input less what is
// delivered. `Inner` is a sink or source within a compound apparatus:
// no border, its exergy booked into the compound's loss; `None` any other
// apparatus. The export carries it on each row of the exergy table.
using BorderBooking = corvane::formats::BorderBooking;

// The plant's totals, kW: the exergy brought in (by streams at the
// plant's border, fuel, heat taken in from outside and the power that
// drives pumps and compressors from outside) and the exergy lost; by
// apparatus position (from 0) how a one-pipe sink or source is booked. A
// one-pipe sink takes the plant's product out when the stream it receives
// leaves an apparatus that a production function names (RUNST.producers),
// where streams of its medium enter from the plant's border, and carries
// out more exergy than they bring in (so the steam raised from feed water
// is a product, the flue gas that raised it is not).
struct ExergyBalance {
  double input = 0.0, loss = 0.0;
  std::vector<BorderBooking> border;
  // By compound, in RUNST.compounds' order.
  std::vector<CompoundExergy> compounds;
};

// Exergy results of a plant whose pipe exergies PIPEX (NLIN x 2) and
// PIPEXC are filled: APEXL and PIPEXL (x 2, kW), APEXEF, and the totals.
// `partial` by pipe (from 0): its chemical exergy leaves out a component
// whose exergy the environment leaves undefined.
// A pump or compressor that no turbine of a &TDP record drives (TDPPMP NTDP x
// ndim10) is driven from outside: its power is brought in.
ExergyBalance APEXRG(const PassData& d, std::int32_t ndim10, double T0, std::span<const double> PIPEX,
                     std::span<const double> PIPEXC, const std::vector<bool>& partial, std::span<double> APEXEF,
                     std::span<double> APEXL, std::span<double> PIPEXL);

// The whole stage on the plant: component exergies, the pipes' exergies
// (PIPEX, PIPEXC), then APEXRG. CMPH and CMPS receive the components'
// enthalpies and entropies; row NLIN + 1 of the compositions is the work
// row of the environment-state mixture. The chemical exergy of a fuel with
// a heating value is FUELEX of it; that of a gas mixture or of a fuel
// without one the sum over the species of its fluid, a component with an
// element the environment lacks counting none.
struct ExergyResults {
  std::span<double> PIPEX, PIPEXC, PIPEXL, APEXL, APEXEF, CMPH, CMPS;
};
ExergyBalance ENVCMP(const PassData& d, std::int32_t ndim10, const ExergyEnvironment& env, const ExergyResults& r);

}  // namespace vorcalc
