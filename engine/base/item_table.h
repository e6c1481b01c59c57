// The data-item dictionary's table: per apparatus type, the named slots
// of its 50 data items (a type may take another's and drop or add some).
// It is the one source of slot numbers: the cells of the listing
// (base/apitem.cpp) are built from it, and models and tests take the slot
// of an item by name with `item_slot`, checked when they compile.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "shared/formats/apparatus.h"

namespace vorcalc {

namespace item_table {

// How a named slot is written into its field.
enum class Form : std::uint8_t {
  Plain,   // " PIN    ": a key the user gives
  Filled,  // "(POWER) ", " (DELM) ": filled by the engine; short names get one blank in front
  Raw,     // the field exactly as given (array elements, the fuel cell's indented names)
};

struct Named {
  int slot;
  std::string_view name;
  Form form = Form::Plain;
};

constexpr Named filled(int slot, std::string_view name) { return {slot, name, Form::Filled}; }
constexpr Named raw(int slot, std::string_view field) { return {slot, field, Form::Raw}; }

// A type's named slots: those of `base` (0: none) without `removed`, then `named`.
struct Recipe {
  int base;
  std::span<const int> removed;
  std::span<const Named> named;
};

constexpr Named kBoiler[] = {{1, "PIN"},    {2, "POUT"},    {3, "DELP"},    {4, "TIN"},
                             {5, "TOUT"},   {6, "DELT"},    {7, "DELE"},    filled(8, "DELM"),
                             {10, "ETHAB"}, {15, "EXFUEL"}, {16, "ESTMAS"}, {17, "LHV"}};
constexpr Named kTurbine[] = {{1, "PIN"},     {2, "PINCND"},  {4, "TIN"},     {5, "TOUT"},
                              {6, "DELT"},    {7, "ETHAI"},   {8, "ETHAM"},   {9, "TUCODE"},
                              {10, "DIAIN"},  {11, "DIAOUT"}, {12, "POUTDS"}, {13, "DESMAS"},
                              {14, "POUTRT"}, {15, "ETHAID"}, {16, "GDCODE"}, filled(25, "POWER")};
constexpr Named kCondenser[] = {{1, "PIN1"},   {2, "POUT1"},  {3, "DELP1"},  {4, "TIN1"},   {5, "TOUT1"},  {6, "DELT1"},
                                {7, "DELE"},   {8, "RPSM"},   {9, "PIN2"},   {10, "POUT2"}, {11, "DELP2"}, {12, "TIN2"},
                                {13, "TOUT2"}, {14, "DELT2"}, {15, "DELTH"}, {16, "DELTL"}, {19, "DTSUBC"}};
constexpr Named kDeaerator[] = {{1, "PIN"},  {2, "POUT"}, {3, "DELP"}, {4, "TIN"},
                                {5, "TOUT"}, {6, "DELT"}, {7, "DELE"}};
constexpr Named kPump[] = {{1, "PIN"},    {2, "POUT"},          {3, "DELP"},          {4, "TIN"},
                           {5, "TOUT"},   {6, "DELT"},          {7, "ETHAI"},         {8, "ETHAM"},
                           {10, "ETHAE"}, filled(15, "ETHAIC"), filled(16, "ETHATT"), filled(25, "POWER")};
constexpr Named kNode[] = {{3, "DELP"},         raw(10, "RMASS(1)"), raw(11, "RMASS(2)"), raw(12, "RMASS(3)"),
                           raw(13, "RMASS(4)"), raw(14, "RMASS(5)"), raw(15, "RMASS(6)")};
constexpr Named kSinkSource[] = {{1, "PIN"},     {2, "POUT"},    {3, "DELP"},    {4, "TIN"},     {5, "TOUT"},
                                 {6, "DELT"},    {7, "DELE"},    {8, "DELM"},    {9, "HIN"},     {10, "HOUT"},
                                 {11, "DELH"},   {12, "XIN"},    {13, "XOUT"},   {14, "PIPE"},   filled(15, "IMEQ"),
                                 {16, "ESTMAS"}, {17, "LHV"},    {18, "SUBTYP"}, {19, "DTSUBC"}, {20, "DTSUPH"},
                                 {21, "WFOT"},   {22, "ESTTIN"}, {23, "ESTTOU"}, {24, "DELV"},   {25, "DELVN"}};
constexpr Named kNodeWithEnergy[] = {{3, "DELP"}, {7, "DELE"}};
constexpr Named kPrisec[] = {{17, "PRISEC"}};
constexpr Named kCombustor[] = {{1, "PIN"},     {2, "POUT"},         {3, "DELP"},         {4, "TIN"},
                                {5, "TOUT"},    {7, "DELE"},         {8, "ESTPOU"},       {11, "DPREAC"},
                                {14, "DTREAC"}, filled(15, "IMEQ1"), filled(16, "IMEQ2"), {17, "PREACT"},
                                {18, "TREACT"}, {19, "ESTOFR"},      {20, "LAMBDA"},      {21, "PASH"},
                                {22, "DPASH"},  {23, "TASH"},        {24, "DTASH"}};
constexpr Named kValve[] = {{3, "DELP"},         {7, "DELE"},         raw(10, "RMASS(1)"), raw(11, "RMASS(2)"),
                            raw(12, "RMASS(3)"), raw(13, "RMASS(4)"), {14, "PIPE"},        filled(15, "IMEQ"),
                            raw(16, "RVOL(1) "), raw(17, "RVOL(2) "), raw(18, "RVOL(3) "), raw(19, "RVOL(4) "),
                            raw(20, "RVOLN(1)"), raw(21, "RVOLN(2)"), raw(22, "RVOLN(3)"), raw(23, "RVOLN(4)")};
constexpr Named kDrum[] = {{1, "PIN"}, {2, "POUT"}, {7, "DELE"}, {8, "CRATIO"}};
constexpr Named kType17[] = {{17, "DTSUBC"}, {18, "WIN2"}, {19, "WOUT2"}, {20, "WVAPOR"}};
constexpr Named kType18[] = {{1, "PIN1"},   {2, "POUT1"}, {3, "TVAPOR"}, {4, "TIN1"},   {5, "TOUT1"},
                             {6, "DELT1"},  {7, "WIN"},   {8, "WOUT"},   {9, "PIN2"},   {10, "POUT2"},
                             {11, "DELP2"}, {12, "TIN2"}, {13, "TOUT2"}, {14, "DELT2"}, {16, "WVAPOR"}};
constexpr Named kReformer[] = {{1, "PIN1"},    {2, "POUT1"},   {3, "DELP1"},  {4, "TIN1"},   {5, "TOUT1"},
                               {6, "DELT1"},   {7, "DELE"},    {8, "RPSM"},   {9, "PIN2"},   {10, "POUT2"},
                               {11, "DELP2"},  {12, "TIN2"},   {13, "TOUT2"}, {14, "DELT2"}, {16, "SFRATI"},
                               {17, "PREACT"}, {18, "TREACT"}, {20, "SFMOL"}};
constexpr Named kFuelCell[] = {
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
constexpr Named kMoistureSeparator[] = {
    {1, "PIN1"},        {2, "POUT1"},  {3, "DELP1"},   {4, "TIN1"},    {5, "TOUT1"},  {6, "DELT1"},  {7, "DELE"},
    {8, "RPSM"},        {9, "PIN2"},   {10, "POUT2"},  {11, "DELP2"},  {12, "TIN2"},  {13, "TOUT2"}, {14, "DELT2"},
    filled(15, "IMEQ"), {16, "DELTL"}, {18, "ESTTGS"}, {19, "CGRATI"}, {20, "DELTH"}, {21, "ESTPGS"}};
constexpr Named kGasifier[] = {{1, "PIN1"},    {2, "POUT1"},   {3, "DELP1"},   {4, "TIN1"},        {5, "TOUT1"},
                               {6, "DELT1"},   {7, "DELE"},    {9, "PIN2"},    {10, "POUT2"},      {11, "DPREAC"},
                               {12, "TIN2"},   {13, "TOUT2"},  {14, "DTREAC"}, filled(15, "IMEQ"), {16, "SFRATI"},
                               {17, "PREACT"}, {18, "TREACT"}, {19, "ESTOFR"}, {20, "OFRATI"},     {21, "PASH"},
                               {22, "DPASH"},  {23, "TASH"},   {24, "DTASH"},  {25, "AFRATI"}};
constexpr Named kPfSaturator[] = {{1, "PING"},    {2, "POUT"},    {3, "DELPG"},          {4, "TING"},
                                  {7, "DELE"},    {8, "MAXIT"},   {9, "PINW"},           {11, "DELPW"},
                                  {12, "TINW"},   filled(15, "IMEQ"), {17, "RELHUM"},    {18, "ESTTEM"},
                                  {19, "ESTMLF"}, {21, "ESTPGS"}, {23, "DSPLIT"}};
constexpr Named kSeparator[] = {{1, "PIN"},    {2, "POUT5"},       {3, "DELP5"},  {4, "TIN"},    {5, "TOUT5"},
                                {6, "DELT5"},  {7, "DELE"},        {10, "POUT6"}, {11, "DELP6"}, {13, "TOUT6"},
                                {14, "DELT6"}, filled(15, "IMEQ"), {16, "TEMDIF"}};
constexpr Named kReactor[] = {{1, "PIN"},          {2, "POUT"},         {3, "DELP"},         {4, "TIN"},
                              {5, "TOUT"},         {7, "DELE"},         {8, "MAXIT"},        raw(10, "RMASS(1)"),
                              raw(11, "RMASS(2)"), raw(12, "RMASS(3)"), raw(13, "RMASS(4)"), raw(14, "RMASS(5)"),
                              {16, "ESTMAS"},      {17, "PREACT"},      {21, "ESTPGS"},      {23, "TWGS"},
                              {24, "TCH4R"},       {25, "TRUSER"}};
constexpr Named kSaturator[] = {{1, "PING"},    {2, "POUTG"},   {3, "DELPG"},   {4, "TING"},    {5, "TOUTG"},
                                {6, "DELTG"},   {7, "DELE"},    {8, "DELMW"},   {9, "PINW"},    {10, "POUTW"},
                                {11, "DELPW"},  {12, "TINW"},   {13, "TOUTW"},  {14, "PIPE"},   filled(15, "IMEQ"),
                                {16, "DELTL"},  {17, "RELHUM"}, {18, "ESTTEM"}, {19, "ESTMLF"}, {20, "DELTH"},
                                {21, "WFOTEB"}, {24, "DELTW"},  {25, "MLFH2O"}};
constexpr Named kCompressor[] = {{1, "PIN"},           {2, "POUT"},        {3, "DELP"},          {4, "TIN"},
                                 {5, "TOUT"},          {6, "DELT"},        {7, "ETHAI"},         {8, "ETHAM"},
                                 {9, "PRATI"},         {10, "ETHAE"},      filled(14, "COCODE"), filled(15, "ETHAIC"),
                                 filled(16, "ETHATT"), {17, "ETHAID"},     filled(18, "VOLFLD"), {19, "PRATID"},
                                 {20, "PCTRPM"},       filled(25, "POWER")};

constexpr int kWithout7[] = {7};
constexpr int kWithout19[] = {19};
constexpr int kWithout8And19[] = {8, 19};

// Index 0 unused; types 16 to 19 and 24 have no name of their own but
// keep item lists.
constexpr Recipe kRecipes[corvane::formats::kLastApparatusType + 1] = {
    {0, {}, {}},
    {0, {}, kBoiler},             // 1 boiler
    {1, {}, {}},                  // 2 reheater
    {0, {}, kTurbine},            // 3
    {0, {}, kCondenser},          // 4
    {4, kWithout8And19, {}},      // 5 flashed heater
    {4, kWithout19, {}},          // 6 heat exchanger
    {0, {}, kDeaerator},          // 7
    {0, {}, kPump},               // 8
    {0, {}, kNode},               // 9
    {0, {}, kSinkSource},         // 10
    {0, {}, kNodeWithEnergy},     // 11
    {6, kWithout7, kPrisec},      // 12 heat exchanger with energy equation
    {0, {}, kCombustor},          // 13
    {0, {}, kValve},              // 14
    {0, {}, kDrum},               // 15
    {6, {}, {}},                  // 16
    {4, kWithout19, kType17},     // 17
    {0, {}, kType18},             // 18
    {6, {}, {}},                  // 19
    {0, {}, kReformer},           // 20
    {0, {}, kFuelCell},           // 21
    {0, {}, kMoistureSeparator},  // 22
    {0, {}, kGasifier},           // 23
    {0, {}, {}},                  // 24: nothing
    {0, {}, kPfSaturator},        // 25
    {0, {}, kSeparator},          // 26
    {0, {}, kReactor},            // 27
    {0, {}, kSaturator},          // 28
    {0, {}, kCompressor},         // 29
};

constexpr std::string_view trimmed_name(std::string_view name) {
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

consteval int slot_in(int type, std::string_view name) {
  const Recipe& r = kRecipes[type];
  for (const Named& n : r.named)
    if (trimmed_name(n.name) == name) return n.slot;
  if (r.base == 0) return 0;
  const int slot = slot_in(r.base, name);
  for (int removed : r.removed)
    if (removed == slot) return 0;
  return slot;
}

}  // namespace item_table

// The slot (1-based) of item `name` of apparatus type `type`, as the
// dictionary names it ("PIN", "ETHAIC", "RMASS(1)"); an item the type does
// not have does not compile.
consteval int item_slot(int type, std::string_view name) {
  const int slot = item_table::slot_in(type, name);
  if (slot == 0) throw "the apparatus type has no such item";
  return slot;
}

}  // namespace vorcalc
