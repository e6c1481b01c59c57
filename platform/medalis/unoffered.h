// A server object that offers no method: each reply says that the method
// is not offered, and results stay as they were. A server derives from it
// and overrides what it offers.
#pragma once

#include <string>

#include "platform/com/server.h"
#include "platform/medalis/interface.h"

namespace medalis {

class Unoffered : public corvane::com::DispatchObject<IMedalis, kIid, kMethods> {
 public:
  HResult CreateObject(Bstr, Bstr* r) override { return no("CreateObject", r); }
  HResult ReleaseObjects() override { return corvane::com::kOk; }
  HResult SetFluid(Bstr, std::int32_t, SafeArray**, SafeArray**, Bstr* r) override { return no("SetFluid", r); }
  HResult SetFluidAlt(Bstr, std::int32_t, Bstr*, double*, Bstr* r) override { return no("SetFluidAlt", r); }
  HResult GetFluid(Bstr*, std::int32_t*, SafeArray**, SafeArray**) override {
    return corvane::com::kNotImplemented;
  }
  HResult GetFluidAlt(Bstr*, std::int32_t*, Bstr*, double*) override { return corvane::com::kNotImplemented; }
  HResult GetFluidNames(Bstr, Bstr, std::int32_t*, SafeArray**, Bstr* r) override {
    return no("GetFluidNames", r);
  }
  HResult GetFluidNamesAlt(Bstr, Bstr, std::int32_t*, Bstr*, Bstr* r) override {
    return no("GetFluidNamesAlt", r);
  }
  HResult GetCompSet(Bstr, std::int32_t*, SafeArray**, Bstr* r) override { return no("GetCompSet", r); }
  HResult GetCompSetAlt(Bstr, std::int32_t*, Bstr*, Bstr* r) override { return no("GetCompSetAlt", r); }
#define MEDALIS_UNOFFERED_STATE(name, out) \
  HResult name(Bstr, double, double, out, Bstr* r) override { return no(#name, r); }
  MEDALIS_UNOFFERED_STATE(Pressure, double*)
  MEDALIS_UNOFFERED_STATE(Temperature, double*)
  MEDALIS_UNOFFERED_STATE(SpecVolume, double*)
  MEDALIS_UNOFFERED_STATE(Density, double*)
  MEDALIS_UNOFFERED_STATE(Enthalpy, double*)
  MEDALIS_UNOFFERED_STATE(Entropy, double*)
  MEDALIS_UNOFFERED_STATE(IntEnergy, double*)
  MEDALIS_UNOFFERED_STATE(VaporQual, double*)
  MEDALIS_UNOFFERED_STATE(LiquidCmp, SafeArray**)
  MEDALIS_UNOFFERED_STATE(LiquidCmpAlt, double*)
  MEDALIS_UNOFFERED_STATE(VaporCmp, SafeArray**)
  MEDALIS_UNOFFERED_STATE(VaporCmpAlt, double*)
  MEDALIS_UNOFFERED_STATE(HeatCapV, double*)
  MEDALIS_UNOFFERED_STATE(HeatCapP, double*)
  MEDALIS_UNOFFERED_STATE(SoundSpeed, double*)
  MEDALIS_UNOFFERED_STATE(Alpha, double*)
  MEDALIS_UNOFFERED_STATE(Beta, double*)
  MEDALIS_UNOFFERED_STATE(Chi, double*)
  MEDALIS_UNOFFERED_STATE(Fi, double*)
  MEDALIS_UNOFFERED_STATE(Ksi, double*)
  MEDALIS_UNOFFERED_STATE(Psi, double*)
  MEDALIS_UNOFFERED_STATE(Zeta, double*)
  MEDALIS_UNOFFERED_STATE(Theta, double*)
  MEDALIS_UNOFFERED_STATE(Kappa, double*)
  MEDALIS_UNOFFERED_STATE(Gamma, double*)
  MEDALIS_UNOFFERED_STATE(Viscosity, double*)
  MEDALIS_UNOFFERED_STATE(ThermCond, double*)
#undef MEDALIS_UNOFFERED_STATE
  HResult AllProps(Bstr, double, double, double*, double*, double*, double*, double*, double*, double*, double*,
                   SafeArray**, SafeArray**, double*, double*, double*, double*, double*, double*, double*,
                   double*, double*, double*, double*, double*, double*, double*, double*, Bstr* r) override {
    return no("AllProps", r);
  }
  HResult AllPropsAlt(Bstr, double, double, double*, double*, double*, double*, double*, double*, double*,
                      double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                      double*, double*, double*, double*, double*, double*, double*, double*, Bstr* r) override {
    return no("AllPropsAlt", r);
  }
  HResult AllPropsSat(Bstr, double, double, double*, SafeArray**, SafeArray**, double*, Bstr* r) override {
    return no("AllPropsSat", r);
  }
  HResult AllPropsSatAlt(Bstr, double, double, double*, double*, double*, double*, Bstr* r) override {
    return no("AllPropsSatAlt", r);
  }
  HResult Solve(Bstr, double, Bstr, std::int32_t, double, double, double, double*, Bstr* r) override {
    return no("Solve", r);
  }
  HResult Mmol(double*, Bstr* r) override { return no("Mmol", r); }
  HResult Tcrit(double*, Bstr* r) override { return no("Tcrit", r); }
  HResult Pcrit(double*, Bstr* r) override { return no("Pcrit", r); }
  HResult Tmin(double*, Bstr* r) override { return no("Tmin", r); }
  HResult Tmax(double*, Bstr* r) override { return no("Tmax", r); }
  HResult AllInfo(double*, double*, double*, double*, double*, Bstr* r) override { return no("AllInfo", r); }
  HResult SetUnits(Bstr, Bstr, Bstr, Bstr, Bstr* r) override { return no("SetUnits", r); }
  HResult SetRefState(double, double, Bstr* r) override { return no("SetRefState", r); }
  HResult SetRefStateAlt(double, double, double*, Bstr* r) override { return no("SetRefStateAlt", r); }
  HResult SpareMethod(double*, double*, double, double*, double*, double, double*, double*, double*, double*,
                      double*, double*, Bstr* r) override {
    return no("SpareMethod", r);
  }
  HResult GetVersion(Bstr, SafeArray**) override { return corvane::com::kNotImplemented; }

 protected:
  static HResult no(std::string_view method, Bstr* reply) {
    if (reply != nullptr) *reply = corvane::com::to_bstr(std::string(method) + " is not offered by this server");
    return corvane::com::kOk;
  }
};

}  // namespace medalis
