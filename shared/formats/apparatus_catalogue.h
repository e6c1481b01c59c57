// The contract between the two programs for every apparatus TYPE, one row
// a type: its data items (per type the named slots of its 50 items; a type
// may take another's and drop or add some) and its export part (the fields
// of its record's type part in the order the engine writes them, each with
// the result code the front end files it under, docs/result-codes.md;
// whether the record ends with the heat-exchange part and its profile
// lines; the codes the front end's kinds compute themselves after a
// calculation). Then per key name the unit the front end shows and the
// physical bound within which a given value must lie.
//
// The engine builds its listing's cells, its slot numbers, its input range
// check (error 1.011) and its export writer's field order from here; the
// front end's kinds take their slots' units, its dialogs their checks and
// its export reader the record's layout. A type's contract changes in this
// one place.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>

#include "shared/formats/apparatus.h"
#include "shared/formats/result_codes.h"

namespace corvane::formats::items {

// How a named slot is written into its field.
enum class Form : std::uint8_t {
  Plain,   // " PIN    ": a key the user gives
  Filled,  // "(POWER) ", " (DELM) ": filled by the engine; short names get one blank in front
  Raw,     // the field exactly as given (array elements, the fuel cell's indented names)
};

struct Item {
  int slot;
  std::string_view name;
  Form form = Form::Plain;
};

constexpr Item filled(int slot, std::string_view name) { return {slot, name, Form::Filled}; }
constexpr Item raw(int slot, std::string_view field) { return {slot, field, Form::Raw}; }

// A type's named slots: those of `base` (0: none) without `removed`, then `named`.
struct Recipe {
  int base;
  std::span<const int> removed;
  std::span<const Item> named;
};

}  // namespace corvane::formats::items

namespace corvane::formats::exportfile::apparatus {

// How a field is edited: a real (kReal) or a drum's ratio (kRatio).
enum class Edit : std::uint8_t { Real, Ratio };

// How an item's value is written: as it stands, in percent, or in percent
// with an item not given counting as the whole (a drive efficiency not
// given passes all power on: 100 %).
enum class Scale : std::uint8_t { AsIs, Percent, PercentWholeIfNotGiven };

// A field of an apparatus record. Its value is the type's data item `item`
// (`otherwise` where that is not given) or, without an item, a result the
// engine works out for the field's code from the run.
struct Field {
  int code = 0;
  Edit edit = Edit::Real;
  std::string_view item{};
  std::string_view otherwise{};
  Scale scale = Scale::AsIs;
};

constexpr Field from_item(int code, std::string_view item, Scale scale = Scale::AsIs) {
  return {code, Edit::Real, item, {}, scale};
}

// The fields every apparatus record has after its number, name and type:
// the three energy balances, the exergy loss and the two exergy
// efficiencies.
inline constexpr Field kCommonFields[] = {{code::kEnergyBalance},     {code::kBalanceHigherHeatingValue},
                                          {code::kBalanceLowerHeatingValue}, {code::kExergyLoss},
                                          {code::kExergyEfficiency1}, {code::kExergyEfficiency2}};

// The type part of a TYPE's export record, after the fields every
// apparatus record has.
struct TypeExport {
  int type = 0;
  std::span<const Field> fields;
  // The record ends with the pipes, heat, terminal differences and flow
  // sense, and the profile points of both sides follow on lines of their own.
  bool heat_profile = false;
  // Entries that hold the not-given value until the front end's kind
  // computes them.
  std::span<const int> computed;
};

}  // namespace corvane::formats::exportfile::apparatus

namespace corvane::formats::catalogue {

// One TYPE's row: its items, and its export part, whose type is 0 for a
// type the engine refuses (it writes no record of one).
struct TypeRow {
  items::Recipe items;
  exportfile::apparatus::TypeExport exported;
};

// The lists of the types' rows, each type's export part beside its items.
namespace lists {
using exportfile::apparatus::Edit;
using exportfile::apparatus::Field;
using exportfile::apparatus::from_item;
using exportfile::apparatus::Scale;
using items::filled;
using items::Item;
using items::raw;

inline constexpr Item kBoiler[] = {{1, "PIN"},    {2, "POUT"},    {3, "DELP"},    {4, "TIN"},
                                   {5, "TOUT"},   {6, "DELT"},    {7, "DELE"},    filled(8, "DELM"),
                                   {10, "ETHAB"}, {15, "EXFUEL"}, {16, "ESTMAS"}, {17, "LHV"}};
inline constexpr Field kBoilerFields[] = {{code::kHeatSupplied},
                                          from_item(code::kBoilerEfficiency, "ETHAB", Scale::Percent),
                                          from_item(code::kFuelLowerHeatingValue, "LHV"),
                                          from_item(code::kFuelSpecificExergy, "EXFUEL"),
                                          {code::kFuelExergyFlow}};
inline constexpr int kComputed466And467[] = {466, 467};

inline constexpr Item kTurbine[] = {{1, "PIN"},     {2, "PINCND"},  {4, "TIN"},     {5, "TOUT"},
                                    {6, "DELT"},    {7, "ETHAI"},   {8, "ETHAM"},   {9, "TUCODE"},
                                    {10, "DIAIN"},  {11, "DIAOUT"}, {12, "POUTDS"}, {13, "DESMAS"},
                                    {14, "POUTRT"}, {15, "ETHAID"}, {16, "GDCODE"}, filled(25, "POWER")};
inline constexpr Field kTurbineFields[] = {
    from_item(code::kTurbinePower, "POWER"),
    {code::kIsentropicEfficiency, Edit::Real, "ETHAI", "ETHAID", Scale::Percent},
    from_item(code::kMechanicalEfficiency, "ETHAM", Scale::Percent),
    {code::kExhaustLoss}};

inline constexpr Item kCondenser[] = {{1, "PIN1"},   {2, "POUT1"},  {3, "DELP1"},  {4, "TIN1"},   {5, "TOUT1"},
                                      {6, "DELT1"},  {7, "DELE"},   {8, "RPSM"},   {9, "PIN2"},   {10, "POUT2"},
                                      {11, "DELP2"}, {12, "TIN2"},  {13, "TOUT2"}, {14, "DELT2"}, {15, "DELTH"},
                                      {16, "DELTL"}, {19, "DTSUBC"}};
inline constexpr int kComputed472To475[] = {472, 473, 474, 475};

inline constexpr Item kDeaerator[] = {{1, "PIN"},  {2, "POUT"}, {3, "DELP"}, {4, "TIN"},
                                      {5, "TOUT"}, {6, "DELT"}, {7, "DELE"}};
inline constexpr int kComputed466[] = {466};

inline constexpr Item kPump[] = {{1, "PIN"},    {2, "POUT"},          {3, "DELP"},          {4, "TIN"},
                                 {5, "TOUT"},   {6, "DELT"},          {7, "ETHAI"},         {8, "ETHAM"},
                                 {10, "ETHAE"}, filled(15, "ETHAIC"), filled(16, "ETHATT"), filled(25, "POWER")};
inline constexpr Field kMachineFields[] = {
    from_item(code::kMachinePower, "POWER"),
    {code::kIsentropicEfficiency, Edit::Real, "ETHAI", "ETHAIC", Scale::Percent},
    from_item(code::kMechanicalEfficiency, "ETHAM", Scale::PercentWholeIfNotGiven),
    from_item(code::kElectricalEfficiency, "ETHAE", Scale::PercentWholeIfNotGiven),
    from_item(code::kTotalEfficiency, "ETHATT", Scale::Percent)};

inline constexpr Item kNode[] = {{3, "DELP"},         raw(10, "RMASS(1)"), raw(11, "RMASS(2)"), raw(12, "RMASS(3)"),
                                 raw(13, "RMASS(4)"), raw(14, "RMASS(5)"), raw(15, "RMASS(6)")};

inline constexpr Item kSinkSource[] = {
    {1, "PIN"},         {2, "POUT"},    {3, "DELP"},  {4, "TIN"},     {5, "TOUT"},    {6, "DELT"},    {7, "DELE"},
    {8, "DELM"},        {9, "HIN"},     {10, "HOUT"}, {11, "DELH"},   {12, "XIN"},    {13, "XOUT"},   {14, "PIPE"},
    filled(15, "IMEQ"), {16, "ESTMAS"}, {17, "LHV"},  {18, "SUBTYP"}, {19, "DTSUBC"}, {20, "DTSUPH"}, {21, "WFOT"},
    {22, "ESTTIN"},     {23, "ESTTOU"}, {24, "DELV"}, {25, "DELVN"}};
inline constexpr Field kSinkSourceFields[] = {
    {code::kHeatSupplied}, {code::kSecondValue}, from_item(code::kFuelLowerHeatingValue, "LHV")};
inline constexpr int kSinkSourceComputed[] = {466, 467, 490};

inline constexpr Item kNodeWithEnergy[] = {{3, "DELP"}, {7, "DELE"}};

inline constexpr Item kPrisec[] = {{17, "PRISEC"}};

inline constexpr Item kCombustor[] = {{1, "PIN"},     {2, "POUT"},         {3, "DELP"},         {4, "TIN"},
                                      {5, "TOUT"},    {7, "DELE"},         {8, "ESTPOU"},       {11, "DPREAC"},
                                      {14, "DTREAC"}, filled(15, "IMEQ1"), filled(16, "IMEQ2"), {17, "PREACT"},
                                      {18, "TREACT"}, {19, "ESTOFR"},      {20, "LAMBDA"},      {21, "PASH"},
                                      {22, "DPASH"},  {23, "TASH"},        {24, "DTASH"}};
inline constexpr Field kCombustorFields[] = {
    {code::kReactionPressure}, {code::kReactionTemperature}, {code::kAirRatio}, {code::kReferenceEnthalpyFlow}};

inline constexpr Item kValve[] = {{3, "DELP"},         {7, "DELE"},         raw(10, "RMASS(1)"), raw(11, "RMASS(2)"),
                                  raw(12, "RMASS(3)"), raw(13, "RMASS(4)"), {14, "PIPE"},        filled(15, "IMEQ"),
                                  raw(16, "RVOL(1) "), raw(17, "RVOL(2) "), raw(18, "RVOL(3) "), raw(19, "RVOL(4) "),
                                  raw(20, "RVOLN(1)"), raw(21, "RVOLN(2)"), raw(22, "RVOLN(3)"), raw(23, "RVOLN(4)")};

inline constexpr Item kDrum[] = {{1, "PIN"}, {2, "POUT"}, {7, "DELE"}, {8, "CRATIO"}};
inline constexpr Field kDrumFields[] = {{code::kOutletFlowRatio, Edit::Ratio}};

inline constexpr Item kType17[] = {{17, "DTSUBC"}, {18, "WIN2"}, {19, "WOUT2"}, {20, "WVAPOR"}};

inline constexpr Item kType18[] = {{1, "PIN1"},   {2, "POUT1"}, {3, "TVAPOR"}, {4, "TIN1"},   {5, "TOUT1"},
                                   {6, "DELT1"},  {7, "WIN"},   {8, "WOUT"},   {9, "PIN2"},   {10, "POUT2"},
                                   {11, "DELP2"}, {12, "TIN2"}, {13, "TOUT2"}, {14, "DELT2"}, {16, "WVAPOR"}};

inline constexpr Item kReformer[] = {{1, "PIN1"},    {2, "POUT1"},   {3, "DELP1"},  {4, "TIN1"},   {5, "TOUT1"},
                                     {6, "DELT1"},   {7, "DELE"},    {8, "RPSM"},   {9, "PIN2"},   {10, "POUT2"},
                                     {11, "DELP2"},  {12, "TIN2"},   {13, "TOUT2"}, {14, "DELT2"}, {16, "SFRATI"},
                                     {17, "PREACT"}, {18, "TREACT"}, {20, "SFMOL"}};
inline constexpr Field kReformerFields[] = {
    {code::kHeat}, from_item(code::kReactionPressure, "PREACT"), from_item(code::kReactionTemperature, "TREACT"),
    from_item(code::kSteamFuelRatio, "SFRATI")};

inline constexpr Item kFuelCell[] = {
    {1, "PIN1"},         {2, "POUT1"},        {3, "DELP1"},         {4, "TIN1"},         {5, "TOUT1"},
    {6, "DELT1"},        {7, "DELE"},         {9, "PINCA"},         {10, "POUTCA"},      {11, "DELPCA"},
    {12, "TINCA"},       {13, "TOUTPS"},      {14, "DELTCA"},       filled(15, "IMEQ"),  filled(16, "IEEQ"),
    {17, "PREACT"},      {18, "TREACT"},      raw(19, "  UFL   "),  raw(20, "  UOX   "), {21, "IPUFL"},
    {22, "IPUOX"},       {23, "DELEP"},       {24, "DCAC"},         {25, "POWER"},       {26, "PFCELL"},
    {27, "TFCELL"},      {28, "ICCUFL"},      filled(29, "UFLALL"), {30, "TH2OOS"},      {31, "V_OVER"},
    {32, "R_OHM"},       filled(33, "RMA1"),  filled(34, "RMA2"),   filled(35, "RMK"),   filled(36, "OFRAT"),
    raw(37, "  (UFL) "), raw(38, "  (UOX) "), {39, "PINAN"},        {40, "POUTAN"},      {41, "DELPAN"},
    {42, "TINAN"},       raw(44, "  (UC)  "), {45, "ESTMFL"},       {46, "ESTMOX"},      {47, "ESTUFL"},
    {48, "ESTUOX"},      {49, "DELTAN"},      {50, "XSHIFT"}};
inline constexpr Field kFuelCellFields[] = {
    from_item(code::kCellPower, "POWER"),
    from_item(code::kCellPressure, "PFCELL"),
    from_item(code::kCellTemperature, "TFCELL"),
    from_item(code::kReactionPressure, "PREACT"),
    from_item(code::kReactionTemperature, "TREACT"),
    from_item(code::kDcAcEfficiency, "DCAC", Scale::PercentWholeIfNotGiven),
    from_item(code::kFuelUtilisation, "(UFL)", Scale::Percent),
    from_item(code::kOxidantUtilisation, "(UOX)", Scale::Percent),
    from_item(code::kCarbonUtilisation, "(UC)", Scale::Percent),
    {code::kCellResistance},
    {code::kCellVoltage},
    {code::kCurrentDensity},
    {code::kCellArea},
    {code::kPowerDensity}};
inline constexpr int kFuelCellComputed[] = {445, 446, 447, 448};

inline constexpr Item kMoistureSeparator[] = {
    {1, "PIN1"},        {2, "POUT1"},  {3, "DELP1"},   {4, "TIN1"},    {5, "TOUT1"},  {6, "DELT1"},  {7, "DELE"},
    {8, "RPSM"},        {9, "PIN2"},   {10, "POUT2"},  {11, "DELP2"},  {12, "TIN2"},  {13, "TOUT2"}, {14, "DELT2"},
    filled(15, "IMEQ"), {16, "DELTL"}, {18, "ESTTGS"}, {19, "CGRATI"}, {20, "DELTH"}, {21, "ESTPGS"}};

inline constexpr Item kGasifier[] = {{1, "PIN1"},    {2, "POUT1"},   {3, "DELP1"},   {4, "TIN1"},        {5, "TOUT1"},
                                     {6, "DELT1"},   {7, "DELE"},    {9, "PIN2"},    {10, "POUT2"},      {11, "DPREAC"},
                                     {12, "TIN2"},   {13, "TOUT2"},  {14, "DTREAC"}, filled(15, "IMEQ"), {16, "SFRATI"},
                                     {17, "PREACT"}, {18, "TREACT"}, {19, "ESTOFR"}, {20, "OFRATI"},     {21, "PASH"},
                                     {22, "DPASH"},  {23, "TASH"},   {24, "DTASH"},  {25, "AFRATI"}};
inline constexpr Field kGasifierFields[] = {{code::kReactionPressure}, {code::kReactionTemperature},
                                            from_item(code::kOxidantFuelRatio, "OFRATI"),
                                            from_item(code::kSteamFuelRatio, "SFRATI")};
inline constexpr int kGasifierComputed[] = {476, 477};

inline constexpr Item kPfSaturator[] = {{1, "PING"},    {2, "POUT"},        {3, "DELPG"},   {4, "TING"},
                                        {7, "DELE"},    {8, "MAXIT"},       {9, "PINW"},    {11, "DELPW"},
                                        {12, "TINW"},   filled(15, "IMEQ"), {17, "RELHUM"}, {18, "ESTTEM"},
                                        {19, "ESTMLF"}, {21, "ESTPGS"},     {23, "DSPLIT"}};
inline constexpr int kSaturatorComputed[] = {416, 417, 418, 459, 460, 461, 462, 463, 464};

inline constexpr Item kSeparator[] = {{1, "PIN"},    {2, "POUT5"},       {3, "DELP5"},  {4, "TIN"},    {5, "TOUT5"},
                                      {6, "DELT5"},  {7, "DELE"},        {10, "POUT6"}, {11, "DELP6"}, {13, "TOUT6"},
                                      {14, "DELT6"}, filled(15, "IMEQ"), {16, "TEMDIF"}};
inline constexpr int kSeparatorComputed[] = {454, 455, 456, 457, 458};

inline constexpr Item kReactor[] = {{1, "PIN"},          {2, "POUT"},         {3, "DELP"},         {4, "TIN"},
                                    {5, "TOUT"},         {7, "DELE"},         {8, "MAXIT"},        raw(10, "RMASS(1)"),
                                    raw(11, "RMASS(2)"), raw(12, "RMASS(3)"), raw(13, "RMASS(4)"), raw(14, "RMASS(5)"),
                                    {16, "ESTMAS"},      {17, "PREACT"},      {21, "ESTPGS"},      {23, "TWGS"},
                                    {24, "TCH4R"},       {25, "TRUSER"}};
inline constexpr int kReactorComputed[] = {466, 423, 451, 452, 453};

inline constexpr Item kSaturator[] = {
    {1, "PING"},    {2, "POUTG"},  {3, "DELPG"},       {4, "TING"},   {5, "TOUTG"},   {6, "DELTG"},
    {7, "DELE"},    {8, "DELMW"},  {9, "PINW"},        {10, "POUTW"}, {11, "DELPW"},  {12, "TINW"},
    {13, "TOUTW"},  {14, "PIPE"},  filled(15, "IMEQ"), {16, "DELTL"}, {17, "RELHUM"}, {18, "ESTTEM"},
    {19, "ESTMLF"}, {20, "DELTH"}, {21, "WFOTEB"},     {24, "DELTW"}, {25, "MLFH2O"}};

inline constexpr Item kCompressor[] = {
    {1, "PIN"},           {2, "POUT"},          {3, "DELP"},          {4, "TIN"},     {5, "TOUT"},
    {6, "DELT"},          {7, "ETHAI"},         {8, "ETHAM"},         {9, "PRATI"},   {10, "ETHAE"},
    filled(14, "COCODE"), filled(15, "ETHAIC"), filled(16, "ETHATT"), {17, "ETHAID"}, filled(18, "VOLFLD"),
    {19, "PRATID"},       {20, "PCTRPM"},       filled(25, "POWER")};
inline constexpr int kCompressorComputed[] = {466, 467, 468, 469};

inline constexpr int kWithout7[] = {7};
inline constexpr int kWithout19[] = {19};
inline constexpr int kWithout8And19[] = {8, 19};
}  // namespace lists

// Index 0 unused; types 16 to 19 and 24 have no name of their own and no
// export record but keep item lists.
inline constexpr TypeRow kTypes[kLastApparatusType + 1] = {
    {},
    {{0, {}, lists::kBoiler}, {kBoiler, lists::kBoilerFields, false, lists::kComputed466And467}},
    {{1, {}, {}}, {kReheater, lists::kBoilerFields, false, lists::kComputed466And467}},
    {{0, {}, lists::kTurbine}, {kTurbine, lists::kTurbineFields, false, {}}},
    {{0, {}, lists::kCondenser}, {kCondenser, {}, true, lists::kComputed472To475}},
    {{4, lists::kWithout8And19, {}}, {kFlashedHeater, {}, true, lists::kComputed472To475}},
    {{4, lists::kWithout19, {}}, {kHeatExchanger, {}, true, lists::kComputed472To475}},
    {{0, {}, lists::kDeaerator}, {kDeaerator, {}, true, lists::kComputed466}},
    {{0, {}, lists::kPump}, {kPump, lists::kMachineFields, false, lists::kComputed466And467}},
    {{0, {}, lists::kNode}, {kNode, {}, true, lists::kComputed466}},
    {{0, {}, lists::kSinkSource}, {kSinkSource, lists::kSinkSourceFields, true, lists::kSinkSourceComputed}},
    {{0, {}, lists::kNodeWithEnergy}, {kNodeWithEnergy, {}, true, lists::kComputed466}},
    {{6, lists::kWithout7, lists::kPrisec}, {kHeatExchangerWithEnergy, {}, true, lists::kComputed472To475}},
    {{0, {}, lists::kCombustor}, {kCombustor, lists::kCombustorFields, false, lists::kComputed466}},
    {{0, {}, lists::kValve}, {kValve, {}, true, lists::kComputed466}},
    {{0, {}, lists::kDrum}, {kDrum, lists::kDrumFields, false, {}}},
    {{6, {}, {}}, {}},                             // 16
    {{4, lists::kWithout19, lists::kType17}, {}},  // 17
    {{0, {}, lists::kType18}, {}},                 // 18
    {{6, {}, {}}, {}},                             // 19
    {{0, {}, lists::kReformer}, {kReformer, lists::kReformerFields, false, lists::kComputed472To475}},
    {{0, {}, lists::kFuelCell}, {kFuelCell, lists::kFuelCellFields, false, lists::kFuelCellComputed}},
    {{0, {}, lists::kMoistureSeparator}, {kMoistureSeparator, {}, true, lists::kComputed472To475}},
    {{0, {}, lists::kGasifier}, {kGasifier, lists::kGasifierFields, false, lists::kGasifierComputed}},
    {{0, {}, {}}, {}},  // 24: nothing
    {{0, {}, lists::kPfSaturator}, {kParallelFlowSaturator, {}, false, lists::kSaturatorComputed}},
    {{0, {}, lists::kSeparator}, {kSeparator, {}, false, lists::kSeparatorComputed}},
    {{0, {}, lists::kReactor}, {kReactor, {}, false, lists::kReactorComputed}},
    {{0, {}, lists::kSaturator}, {kSaturator, {}, false, lists::kSaturatorComputed}},
    {{0, {}, lists::kCompressor}, {kCompressor, lists::kMachineFields, false, lists::kCompressorComputed}},
};

// A row's export part belongs to the row's own TYPE.
static_assert([] {
  for (int t = 0; t <= kLastApparatusType; ++t)
    if (kTypes[t].exported.type != 0 && kTypes[t].exported.type != t) return false;
  return true;
}());

}  // namespace corvane::formats::catalogue

namespace corvane::formats::items {

constexpr std::string_view trimmed_name(std::string_view name) {
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

// The slot of item `name` of `type` ("PIN", "ETHAIC", "RMASS(1)"); 0 when
// the type has no such item.
constexpr int slot_in(int type, std::string_view name) {
  if (type < 1 || type > kLastApparatusType) return 0;
  const Recipe& r = catalogue::kTypes[type].items;
  for (const Item& n : r.named)
    if (trimmed_name(n.name) == name) return n.slot;
  if (r.base == 0) return 0;
  const int slot = slot_in(r.base, name);
  for (int removed : r.removed)
    if (removed == slot) return 0;
  return slot;
}

// Keys that &APDATA takes for an item under a name of its own: they fill
// the item's slot.
struct OtherName {
  std::string_view key, item;
};
inline constexpr OtherName kOtherNames[] = {{"SATCOD", "DELTL"}, {"SLENG", "DESMAS"}};

// The unit class of a key, as the front end codes its quantities (0 to 29);
// units 10 and 12, and 13 and 25, print alike but stay apart.
enum Unit : int {
  kNumber,
  kLength,
  kPressure,
  kTemperature,
  kEnergy,
  kPower,
  kMassFlow,
  kMolarFlow,
  kVolumeFlow,
  kNormalVolumeFlow,
  kSpecificEnthalpy,
  kSpecificHeat,
  kSpecificEnergy,
  kPercentage,
  kMassRatio,
  kApparentPower,
  kConductivity,
  kFoulingResistance,
  kHeatTransferCapacity,
  kRadiationCoefficient,
  kVoltage,
  kCurrent,
  kArea,
  kCurrentDensity,
  kAreaResistance,
  kSpeedPercentage,
  kMoleRatio,
  kPowerMW,
  kSpecificVolume,
  kHeatRate,
};

// Where a given value of a key may lie. The limits lie beyond the range of
// every model, so no valid plant is refused; they stop a slip of the pen.
enum class Bound : std::uint8_t {
  Temperature,  // C, above absolute zero, up to 1E4
  Difference,   // of temperature (K) or pressure (bar), magnitude up to 1E4
  Pressure,     // bar, above 0, up to 1E4
  Flow,         // kg/s or m3/s, either sign (a source's is negative), magnitude up to 1E6
  Power,        // kW or MW, either sign, magnitude up to 1E8
  Efficiency,   // above 0, up to 1
  // A turbine's design efficiency, which stored data sets give either as
  // a fraction (above 0, up to 1) or in percent (above 10, up to 100): the
  // turbine reads a value above 10 as a percentage.
  EfficiencyOrPercentage,
  Fraction,  // 0 to 1
  Energy,    // specific enthalpy or heating value, kJ/kg or kJ/mol, magnitude up to 1E6
  Other,     // codes, ratios, lengths, estimates: magnitude up to 1E10
};

inline constexpr double kAbsoluteZero = -273.15;  // C
inline constexpr double kHighestTemperature = 1.0e4;
inline constexpr double kHighestPressure = 1.0e4;
inline constexpr double kLargestDifference = 1.0e4;
inline constexpr double kLargestFlow = 1.0e6;
inline constexpr double kLargestPower = 1.0e8;
inline constexpr double kLargestEnergy = 1.0e6;
inline constexpr double kLargestOther = 1.0e10;
// Above this a design efficiency is a percentage.
inline constexpr double kPercentageAbove = 10.0;
// The fuel cell's POWER that stands for "not given" (an off-design run).
inline constexpr double kCellPowerNotGiven = 1.111e14;

// Whether `v` lies within bound b. A pressure or an efficiency within eps
// of zero passes: the engine takes it as not given.
inline bool within_bound(Bound b, double v, double eps) {
  if (!std::isfinite(v)) return false;
  const double a = std::fabs(v);
  switch (b) {
    case Bound::Temperature:
      return v > kAbsoluteZero && v <= kHighestTemperature;
    case Bound::Difference:
      return a <= kLargestDifference;
    case Bound::Pressure:
      return a <= eps || (v > 0.0 && v <= kHighestPressure);
    case Bound::Flow:
      return a <= kLargestFlow;
    case Bound::Power:
      return a <= kLargestPower || v == kCellPowerNotGiven;
    case Bound::Efficiency:
      return a <= eps || (v > 0.0 && v <= 1.0);
    case Bound::EfficiencyOrPercentage:
      return a <= eps || (v > 0.0 && v <= 1.0) || (v > kPercentageAbove && v <= 100.0);
    case Bound::Fraction:
      return v >= 0.0 && v <= 1.0;
    case Bound::Energy:
      return a <= kLargestEnergy;
    case Bound::Other:
      break;
  }
  return a <= kLargestOther;
}

struct Key {
  std::string_view name;
  Unit unit;
  Bound bound;
  // The slot &APDATA reads the key into (0: none, an item the engine
  // fills) and how many slots from there (an array key's elements).
  int apdata_slot = 0;
  int apdata_count = 1;
};

namespace B = corvane::formats::items;
// Every item key by name (array keys by their name, "RMASS"; the fuel
// cell's POWER is in MW): first the real keys of &APDATA in the order the
// reader binds and checks them, with the keys it takes beyond the types'
// items; then the items the engine fills. A type may hold an item in
// another slot than &APDATA reads its key into (the moisture separator's
// and the saturator's DELTH).
inline constexpr Key kKeys[] = {
    {"PIN", kPressure, Bound::Pressure, 1},
    {"PIN1", kPressure, Bound::Pressure, 1},
    {"PING", kPressure, Bound::Pressure, 1},
    {"POUT", kPressure, Bound::Pressure, 2},
    {"PINCND", kPressure, Bound::Pressure, 2},
    {"POUT1", kPressure, Bound::Pressure, 2},
    {"POUTG", kPressure, Bound::Pressure, 2},
    {"POUT5", kPressure, Bound::Pressure, 2},
    {"DELP", kPressure, Bound::Difference, 3},
    {"DELP1", kPressure, Bound::Difference, 3},
    {"DELPG", kPressure, Bound::Difference, 3},
    {"DELP5", kPressure, Bound::Difference, 3},
    {"TIN", kTemperature, Bound::Temperature, 4},
    {"TIN1", kTemperature, Bound::Temperature, 4},
    {"TING", kTemperature, Bound::Temperature, 4},
    {"TOUT", kTemperature, Bound::Temperature, 5},
    {"TOUT1", kTemperature, Bound::Temperature, 5},
    {"TOUTG", kTemperature, Bound::Temperature, 5},
    {"TOUT5", kTemperature, Bound::Temperature, 5},
    {"DELT", kTemperature, Bound::Difference, 6},
    {"DELT1", kTemperature, Bound::Difference, 6},
    {"DELTG", kTemperature, Bound::Difference, 6},
    {"DELT5", kTemperature, Bound::Difference, 6},
    {"ETHAI", kNumber, Bound::Efficiency, 7},
    {"DELE", kPower, Bound::Power, 7},
    {"RPSM", kNumber, Bound::Other, 8},
    {"CRATIO", kNumber, Bound::Other, 8},
    {"ETHAM", kNumber, Bound::Efficiency, 8},
    {"DELM", kMassFlow, Bound::Flow, 8},
    {"MAXIT", kNumber, Bound::Other, 8},
    {"DELMW", kMassFlow, Bound::Flow, 8},
    {"ESTPOU", kPressure, Bound::Pressure, 8},
    {"HIN", kSpecificEnthalpy, Bound::Energy, 9},
    {"PIN2", kPressure, Bound::Pressure, 9},
    {"TUCODE", kNumber, Bound::Other, 9},
    {"PINW", kPressure, Bound::Pressure, 9},
    {"PRATI", kNumber, Bound::Other, 9},
    {"PINCA", kPressure, Bound::Pressure, 9},
    {"HOUT", kSpecificEnthalpy, Bound::Energy, 10},
    {"POUT2", kPressure, Bound::Pressure, 10},
    {"RMASS", kNumber, Bound::Other, 10, 6},
    {"DIAIN", kLength, Bound::Other, 10},
    {"ETHAB", kNumber, Bound::Efficiency, 10},
    {"ETHAE", kNumber, Bound::Efficiency, 10},
    {"POUT6", kPressure, Bound::Pressure, 10},
    {"POUTW", kPressure, Bound::Pressure, 10},
    {"POUTCA", kPressure, Bound::Pressure, 10},
    {"DELP2", kPressure, Bound::Difference, 11},
    {"DIAOUT", kLength, Bound::Other, 11},
    {"DELH", kSpecificEnthalpy, Bound::Energy, 11},
    {"DPREAC", kPressure, Bound::Difference, 11},
    {"DELP6", kPressure, Bound::Difference, 11},
    {"DELPW", kPressure, Bound::Difference, 11},
    {"DELPCA", kPressure, Bound::Difference, 11},
    {"TIN2", kTemperature, Bound::Temperature, 12},
    {"XIN", kNumber, Bound::Other, 12},
    {"POUTDS", kPressure, Bound::Pressure, 12},
    {"TINW", kTemperature, Bound::Temperature, 12},
    {"TINCA", kTemperature, Bound::Temperature, 12},
    {"TOUT2", kTemperature, Bound::Temperature, 13},
    {"XOUT", kNumber, Bound::Other, 13},
    {"SLENG", kLength, Bound::Other, 13},
    {"DESMAS", kMassFlow, Bound::Flow, 13},
    {"TOUTW", kTemperature, Bound::Temperature, 13},
    {"TOUT6", kTemperature, Bound::Temperature, 13},
    {"TOUTPS", kTemperature, Bound::Temperature, 13},
    {"DELT2", kTemperature, Bound::Difference, 14},
    {"PIPE", kNumber, Bound::Other, 14},
    {"POUTRT", kPressure, Bound::Pressure, 14},
    {"DTREAC", kTemperature, Bound::Difference, 14},
    {"DELT6", kTemperature, Bound::Difference, 14},
    {"DELTCA", kTemperature, Bound::Difference, 14},
    {"DELTH", kTemperature, Bound::Difference, 15},
    {"ETHAID", kNumber, Bound::EfficiencyOrPercentage, 15},
    {"EXFUEL", kSpecificEnthalpy, Bound::Energy, 15},
    {"SATCOD", kNumber, Bound::Other, 16},
    {"GDCODE", kNumber, Bound::Other, 16},
    {"DELTL", kTemperature, Bound::Difference, 16},
    {"ESTMAS", kMassFlow, Bound::Flow, 16},
    {"SFRATI", kMassRatio, Bound::Other, 16},
    {"TEMDIF", kTemperature, Bound::Difference, 16},
    {"RVOL", kNumber, Bound::Other, 16, 5},
    {"HU", kSpecificEnthalpy, Bound::Energy, 17},
    {"PREACT", kPressure, Bound::Pressure, 17},
    {"HUFUEL", kSpecificEnthalpy, Bound::Energy, 17},
    {"RELHUM", kNumber, Bound::Other, 17},
    {"PRISEC", kNumber, Bound::Other, 17},
    {"LHV", kSpecificEnthalpy, Bound::Energy, 17},
    {"WIN2", kMassRatio, Bound::Fraction, 18},
    {"TREACT", kTemperature, Bound::Temperature, 18},
    {"SUBTYP", kNumber, Bound::Other, 18},
    {"ESTTGS", kTemperature, Bound::Temperature, 18},
    {"ESTTEM", kTemperature, Bound::Temperature, 18},
    {"DTSUBC", kTemperature, Bound::Difference, 19},
    {"WOUT2", kMassRatio, Bound::Fraction, 19},
    {"CGRATI", kNumber, Bound::Other, 19},
    {"UFL", kNumber, Bound::Other, 19},
    {"ESTOFR", kMassRatio, Bound::Other, 19},
    {"ESTMLF", kMoleRatio, Bound::Other, 19},
    {"DTSUPH", kTemperature, Bound::Difference, 20},
    {"WVAPOR", kMassRatio, Bound::Fraction, 20},
    {"SFMOL", kMoleRatio, Bound::Other, 20},
    {"OFRATI", kMassRatio, Bound::Other, 20},
    {"LAMBDA", kNumber, Bound::Other, 20},
    {"UOX", kNumber, Bound::Other, 20},
    {"RVOLN", kNumber, Bound::Other, 20, 5},
    {"POUT3", kPressure, Bound::Pressure, 21},
    {"WFOTEB", kNumber, Bound::Other, 21},
    {"PASH", kPressure, Bound::Pressure, 21},
    {"IPUFL", kNumber, Bound::Other, 21},
    {"ESTPGS", kPressure, Bound::Pressure, 21},
    {"WFOT", kNumber, Bound::Other, 21},
    {"DELP3", kPressure, Bound::Difference, 22},
    {"DPASH", kPressure, Bound::Difference, 22},
    {"IPUOX", kNumber, Bound::Other, 22},
    {"ESTTIN", kTemperature, Bound::Temperature, 22},
    {"DELEP", kNumber, Bound::Power, 23},
    {"TOUT3", kTemperature, Bound::Temperature, 23},
    {"TASH", kTemperature, Bound::Temperature, 23},
    {"TWGS", kTemperature, Bound::Temperature, 23},
    {"DSPLIT", kNumber, Bound::Other, 23},
    {"ESTTOU", kTemperature, Bound::Temperature, 23},
    {"DCAC", kNumber, Bound::Other, 24},
    {"DELT3", kTemperature, Bound::Difference, 24},
    {"DELTW", kTemperature, Bound::Difference, 24},
    {"TCH4R", kTemperature, Bound::Temperature, 24},
    {"DTASH", kTemperature, Bound::Difference, 24},
    {"DELV", kVolumeFlow, Bound::Flow, 24},
    {"AFRATI", kMassRatio, Bound::Other, 25},
    {"TRUSER", kTemperature, Bound::Temperature, 25},
    {"MLFH2O", kNumber, Bound::Other, 25},
    {"POWER", kPowerMW, Bound::Power, 25},
    {"DELVN", kNormalVolumeFlow, Bound::Flow, 25},
    {"PFCELL", kPressure, Bound::Pressure, 26},
    {"TFCELL", kTemperature, Bound::Temperature, 27},
    {"ICCUFL", kNumber, Bound::Other, 28},
    {"TH2OOS", kNumber, Bound::Temperature, 30},
    {"V_OVER", kVoltage, Bound::Other, 31},
    {"R_OHM", kAreaResistance, Bound::Other, 32},
    {"PINAN", kPressure, Bound::Pressure, 39},
    {"POUTAN", kPressure, Bound::Pressure, 40},
    {"DELPAN", kPressure, Bound::Difference, 41},
    {"TINAN", kTemperature, Bound::Temperature, 42},
    {"ESTMFL", kMassFlow, Bound::Flow, 45},
    {"ESTMOX", kMassFlow, Bound::Flow, 46},
    {"ESTUFL", kNumber, Bound::Other, 47},
    {"ESTUOX", kNumber, Bound::Other, 48},
    {"DELTAN", kTemperature, Bound::Difference, 49},
    {"XSHIFT", kNumber, Bound::Other, 50},
    {"COCODE", kNumber, Bound::Other},
    {"ETHAIC", kNumber, Bound::Other},
    {"ETHATT", kNumber, Bound::Other},
    {"IEEQ", kNumber, Bound::Other},
    {"IMEQ", kNumber, Bound::Other},
    {"IMEQ1", kNumber, Bound::Other},
    {"IMEQ2", kNumber, Bound::Other},
    {"OFRAT", kMassRatio, Bound::Other},
    {"PCTRPM", kSpeedPercentage, Bound::Other},
    {"PRATID", kNumber, Bound::Other},
    {"RMA1", kNumber, Bound::Other},
    {"RMA2", kNumber, Bound::Other},
    {"RMK", kNumber, Bound::Other},
    {"TVAPOR", kTemperature, Bound::Other},
    {"UC", kNumber, Bound::Other},
    {"UFLALL", kNumber, Bound::Other},
    {"VOLFLD", kVolumeFlow, Bound::Other},
    {"WIN", kMassRatio, Bound::Other},
    {"WOUT", kMassRatio, Bound::Other},
};

// The row of key `name`; none for a key no item has.
constexpr const Key* find_key(std::string_view name) {
  for (const Key& k : kKeys)
    if (k.name == name) return &k;
  return nullptr;
}

// Whether some item has key `name`. A compile-time check asks this rather
// than compare find_key's answer with null: the undefined-behaviour
// sanitizer's null checks make that comparison no constant expression.
constexpr bool has_key(std::string_view name) {
  for (const Key& k : kKeys)
    if (k.name == name) return true;
  return false;
}

// Where a type shows a key in another unit than kKeys gives it: the
// reheater's ESTMAS and the saturator's ESTMLF are plain numbers.
struct TypeUnit {
  int type;
  std::string_view name;
  Unit unit;
};
inline constexpr TypeUnit kTypeUnits[] = {{kReheater, "ESTMAS", kNumber}, {kSaturator, "ESTMLF", kNumber}};

// The unit in which `type` shows key `name` (the key's unit for type 0);
// kNumber for a key no item has.
constexpr Unit unit_of(int type, std::string_view name) {
  for (const TypeUnit& u : kTypeUnits)
    if (u.type == type && u.name == name) return u.unit;
  const Key* k = find_key(name);
  return k ? k->unit : kNumber;
}

// Where a type's item keeps another bound than its key: the compressor's
// design efficiency, from its off-design record, is a fraction only.
struct TypeBound {
  int type;
  std::string_view name;
  Bound bound;
};
inline constexpr TypeBound kTypeBounds[] = {{kCompressor, "ETHAID", Bound::Efficiency}};

// The bound of key `name` in `type` (the key's bound for type 0); Other for
// a key no item has.
constexpr Bound bound_of(int type, std::string_view name) {
  for (const TypeBound& b : kTypeBounds)
    if (b.type == type && b.name == name) return b.bound;
  const Key* k = find_key(name);
  return k ? k->bound : Bound::Other;
}

// The name under which a cell names its item: without blanks, the
// parentheses of an item the engine fills and the index of an array element.
constexpr std::string_view key_of(std::string_view field) {
  std::string_view name = trimmed_name(field);
  if (name.size() > 2 && name.front() == '(' && name.back() == ')') name = name.substr(1, name.size() - 2);
  if (const std::size_t open = name.find('('); open != std::string_view::npos && name.back() == ')')
    name = name.substr(0, open);
  return name;
}

}  // namespace corvane::formats::items

namespace corvane::formats::exportfile::apparatus {

// The export part of `type`; none for a type the engine refuses.
constexpr const TypeExport* type_export(int type) {
  if (type < 1 || type > kLastApparatusType) return nullptr;
  const TypeExport& part = catalogue::kTypes[type].exported;
  return part.type == type ? &part : nullptr;
}

// Whether `type`'s record carries the field `code`.
constexpr bool carries(int type, int code) {
  const TypeExport* part = type_export(type);
  if (part == nullptr) return false;
  for (const Field& f : part->fields)
    if (f.code == code) return true;
  return false;
}

// The field of the power `type` moves: a turbine's, given through its shaft,
// a driven machine's, taken through it, or a fuel cell's, made in its
// cells; 0 for a type that moves none.
constexpr int power_code(int type) {
  for (const int code : {code::kTurbinePower, code::kMachinePower, code::kCellPower})
    if (carries(type, code)) return code;
  return 0;
}

}  // namespace corvane::formats::exportfile::apparatus

namespace corvane::formats::catalogue {

// A field read from an item names an item its type has, so that the writer
// never looks up a slot that is not there.
static_assert([] {
  for (int t = 1; t <= kLastApparatusType; ++t)
    for (const exportfile::apparatus::Field& f : kTypes[t].exported.fields)
      if (!f.item.empty() && (items::slot_in(t, f.item) == 0 ||
                              (!f.otherwise.empty() && items::slot_in(t, f.otherwise) == 0)))
        return false;
  return true;
}());

}  // namespace corvane::formats::catalogue
