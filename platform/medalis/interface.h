// The fluid-property server's interface, slot by slot, as its clients
// (the engine and the front end's media library) call it.
//
// A dual interface: slots 0 to 6 are those of IDispatch, the methods
// below follow from slot 7 in declaration order. Texts are interface
// strings; a text out-argument is the address of a string the caller set
// to null. Arrays are one-dimensional with lower bound 1, passed by the
// address of the caller's variable so that the server may fill them or put
// arrays of its own in their place. The last argument of most methods is
// the reply text: "No errors" on success, otherwise what went wrong.
//
// The state form: (spec, value1, value2, result, reply), where spec names
// the two given values in order ("PT", "Ph", "Ps", "Pq", "Tq", ...). The
// constant form: (result, reply).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/safearray.h"
#include "platform/com/unknown.h"

namespace medalis {

using corvane::com::Bstr;
using corvane::com::Guid;
using corvane::com::HResult;
using corvane::com::SafeArray;

inline constexpr std::string_view kProgId = "Medalis.Medalis";
inline constexpr Guid kClsid = Guid::of("{F30D147D-1F7C-4092-B481-ADE326A2ECD5}");
inline constexpr Guid kIid = Guid::of("{2430EE09-2C1E-4A86-AB62-CB67AEF6E484}");

inline constexpr std::string_view kNoErrors = "No errors";

class IMedalis : public corvane::com::IDispatch {
 public:
  virtual HResult CreateObject(Bstr model, Bstr* reply) = 0;                                     // 7
  virtual HResult ReleaseObjects() = 0;                                                          // 8
  virtual HResult SetFluid(Bstr model, std::int32_t count, SafeArray** names, SafeArray** concentrations,
                           Bstr* reply) = 0;                                                     // 9
  virtual HResult SetFluidAlt(Bstr model, std::int32_t count, Bstr* names, double* concentrations,
                              Bstr* reply) = 0;                                                  // 10
  virtual HResult GetFluid(Bstr* model, std::int32_t* count, SafeArray** names,
                           SafeArray** concentrations) = 0;                                      // 11
  virtual HResult GetFluidAlt(Bstr* model, std::int32_t* count, Bstr* names, double* concentrations) = 0;  // 12
  virtual HResult GetFluidNames(Bstr text1, Bstr text2, std::int32_t* count, SafeArray** names,
                                Bstr* reply) = 0;                                                // 13
  virtual HResult GetFluidNamesAlt(Bstr text1, Bstr text2, std::int32_t* count, Bstr* names,
                                   Bstr* reply) = 0;                                             // 14
  virtual HResult GetCompSet(Bstr model, std::int32_t* count, SafeArray** names, Bstr* reply) = 0;  // 15
  virtual HResult GetCompSetAlt(Bstr model, std::int32_t* count, Bstr* names, Bstr* reply) = 0;     // 16
  virtual HResult Pressure(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;      // 17
  virtual HResult Temperature(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;   // 18
  virtual HResult SpecVolume(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;    // 19
  virtual HResult Density(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;       // 20
  virtual HResult Enthalpy(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;      // 21
  virtual HResult Entropy(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;       // 22
  virtual HResult IntEnergy(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;     // 23
  virtual HResult VaporQual(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;     // 24
  // The phase compositions: an array of 20 doubles, one per component.
  virtual HResult LiquidCmp(Bstr spec, double v1, double v2, SafeArray** result, Bstr* reply) = 0;   // 25
  virtual HResult LiquidCmpAlt(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;    // 26
  virtual HResult VaporCmp(Bstr spec, double v1, double v2, SafeArray** result, Bstr* reply) = 0;    // 27
  virtual HResult VaporCmpAlt(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;     // 28
  virtual HResult HeatCapV(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;        // 29
  virtual HResult HeatCapP(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;        // 30
  virtual HResult SoundSpeed(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;      // 31
  virtual HResult Alpha(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;           // 32
  virtual HResult Beta(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;            // 33
  virtual HResult Chi(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;             // 34
  virtual HResult Fi(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;              // 35
  virtual HResult Ksi(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;             // 36
  virtual HResult Psi(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;             // 37
  virtual HResult Zeta(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;            // 38
  virtual HResult Theta(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;           // 39
  virtual HResult Kappa(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;           // 40
  virtual HResult Gamma(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;           // 41
  virtual HResult Viscosity(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;       // 42
  virtual HResult ThermCond(Bstr spec, double v1, double v2, double* result, Bstr* reply) = 0;       // 43
  // The values of slots 17 to 24, the arrays of 25 and 27, those of 29 to
  // 43; the Sat forms add ten more after those.
  virtual HResult AllProps(Bstr spec, double v1, double v2, double* p, double* t, double* v, double* rho,
                           double* h, double* s, double* u, double* q, SafeArray** liquid, SafeArray** vapor,
                           double* cv, double* cp, double* w, double* alpha, double* beta, double* chi,
                           double* fi, double* ksi, double* psi, double* zeta, double* theta, double* kappa,
                           double* gamma, double* eta, double* lambda, Bstr* reply) = 0;         // 44
  virtual HResult AllPropsAlt(Bstr spec, double v1, double v2, double* p, double* t, double* v, double* rho,
                              double* h, double* s, double* u, double* q, double* liquid, double* vapor,
                              double* cv, double* cp, double* w, double* alpha, double* beta, double* chi,
                              double* fi, double* ksi, double* psi, double* zeta, double* theta,
                              double* kappa, double* gamma, double* eta, double* lambda, Bstr* reply) = 0;  // 45
  virtual HResult AllPropsSat(Bstr spec, double v1, double v2, double* values8, SafeArray** liquid,
                              SafeArray** vapor, double* values25, Bstr* reply) = 0;             // 46
  virtual HResult AllPropsSatAlt(Bstr spec, double v1, double v2, double* values8, double* liquid,
                                 double* vapor, double* values25, Bstr* reply) = 0;              // 47
  virtual HResult Solve(Bstr function, double value, Bstr spec, std::int32_t which, double v1, double v2,
                        double v3, double* result, Bstr* reply) = 0;                              // 48
  virtual HResult Mmol(double* result, Bstr* reply) = 0;                                         // 49
  virtual HResult Tcrit(double* result, Bstr* reply) = 0;                                        // 50
  virtual HResult Pcrit(double* result, Bstr* reply) = 0;                                        // 51
  virtual HResult Tmin(double* result, Bstr* reply) = 0;                                         // 52
  virtual HResult Tmax(double* result, Bstr* reply) = 0;                                         // 53
  virtual HResult AllInfo(double* mmol, double* tcrit, double* pcrit, double* tmin, double* tmax,
                          Bstr* reply) = 0;                                                      // 54
  virtual HResult SetUnits(Bstr u1, Bstr u2, Bstr u3, Bstr u4, Bstr* reply) = 0;                 // 55
  virtual HResult SetRefState(double t, double p, Bstr* reply) = 0;                              // 56
  virtual HResult SetRefStateAlt(double t, double p, double* value, Bstr* reply) = 0;            // 57
  virtual HResult SpareMethod(double* a1, double* a2, double r1, double* a3, double* a4, double r2,
                              double* a5, double* a6, double* a7, double* a8, double* a9, double* a10,
                              Bstr* reply) = 0;                                                  // 58
  virtual HResult GetVersion(Bstr name, SafeArray** version) = 0;                                // 59

 protected:
  ~IMedalis() = default;
};

// The method names by slot, from slot 7.
inline constexpr std::string_view kMethods[] = {
    "CreateObject", "ReleaseObjects", "SetFluid",     "SetFluidAlt",    "GetFluid",    "GetFluidAlt",
    "GetFluidNames", "GetFluidNamesAlt", "GetCompSet", "GetCompSetAlt", "Pressure",    "Temperature",
    "SpecVolume",   "Density",        "Enthalpy",     "Entropy",        "IntEnergy",   "VaporQual",
    "LiquidCmp",    "LiquidCmpAlt",   "VaporCmp",     "VaporCmpAlt",    "HeatCapV",    "HeatCapP",
    "SoundSpeed",   "Alpha",          "Beta",         "Chi",            "Fi",          "Ksi",
    "Psi",          "Zeta",           "Theta",        "Kappa",          "Gamma",       "Viscosity",
    "ThermCond",    "AllProps",       "AllPropsAlt",  "AllPropsSat",    "AllPropsSatAlt", "Solve",
    "Mmol",         "Tcrit",          "Pcrit",        "Tmin",           "Tmax",        "AllInfo",
    "SetUnits",     "SetRefState",    "SetRefStateAlt", "SpareMethod",  "GetVersion"};
static_assert(std::size(kMethods) == 59 - 7 + 1);

}  // namespace medalis
