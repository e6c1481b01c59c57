// The front end's client of the fluid-property server: one server object
// and the description of one fluid (the server's model and the fluid's
// components with their concentrations).
//
// The client adds no physics: it passes strings and arrays to the server,
// makes the call and hands back the results and the server's reply text,
// which callers compare with "No errors". Texts and name lists come back
// whole, as long as the server made them. A client without a server (the
// server is not registered or refused to create its object) calls nothing
// and answers every operation with kNotConnected and the not-given value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/medalis/interface.h"
#include "platform/pstream/streamable.h"

namespace corvane::media {

inline constexpr double kNotGiven = -8888.8;
inline constexpr std::string_view kNotConnected = "The fluid-property server is not connected";
// The model name of a client whose fluid was never set or read.
inline constexpr std::string_view kNoModel = "xxxx xxxx";

// One value per component of a phase, always 20 whatever the fluid has.
using TPhaseComposition = std::array<double, 20>;

// What AllProps hands back: the values of Pressure to VaporQual, the two
// phase compositions, the values of HeatCapV to ThermCond (15); AllPropsSat
// ten more after those (25).
template <std::size_t N>
struct TAllPropsOf {
  std::array<double, 8> State;
  TPhaseComposition Liquid;
  TPhaseComposition Vapor;
  std::array<double, N> Caloric;
};
using TAllProps = TAllPropsOf<15>;
using TAllPropsSat = TAllPropsOf<25>;

class TMedalis : public pstream::TStreamableBase {
 public:
  TMedalis();
  // A client read by pointer connects too, so that the fluid it reads
  // reaches its server.
  explicit TMedalis(pstream::StreamableInit) : TMedalis() {}
  TMedalis(const TMedalis&) = delete;
  TMedalis& operator=(const TMedalis&) = delete;
  ~TMedalis() override;

  bool IsValid() const { return Server != nullptr; }
  // The same fluid: model and component names equal without their outer
  // blanks, concentrations exactly equal. The server is not asked.
  bool operator==(const TMedalis& other) const;

  // Stores the fluid's first `count` components and passes the fluid to
  // the server. A count below 0 or beyond the arrays given is refused: the
  // fluid stays as it was and the server is not called.
  void SetFluid(std::string_view model, std::int32_t count, std::span<const std::string> names,
                std::span<const double> concentrations, std::string& error);
  // Passes the stored fluid to the server again.
  void SetFluid(std::string& error);
  // The server's current fluid: on entry the first `count` entries of the
  // arrays are sent (-1 instead of the count with `wholeFluid`); on return
  // `count` and the arrays are the server's components, all of them. The
  // model is the one stored in this client.
  void GetFluid(std::string& model, std::int32_t& count, std::vector<std::string>& names,
                std::vector<double>& concentrations, bool wholeFluid);

  // Asks the server for a model; this client's fluid does not change.
  void CreateObject(std::string_view model, std::string& error);
  corvane::com::HResult ReleaseObjects();
  void GetFluidNames(std::string_view text1, std::string_view text2, std::int32_t& count,
                     std::vector<std::string>& names, std::string& error);
  // The fluids or components the model offers.
  void GetCompSet(std::string_view model, std::int32_t& count, std::vector<std::string>& names, std::string& error);

  // A property of the state that `spec` names with its two values ("Ph":
  // pressure then enthalpy).
  double Pressure(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::Pressure, spec, v1, v2, error);
  }
  double Temperature(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::Temperature, spec, v1, v2, error);
  }
  double SpecVolume(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::SpecVolume, spec, v1, v2, error);
  }
  double Density(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::Density, spec, v1, v2, error);
  }
  double Enthalpy(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::Enthalpy, spec, v1, v2, error);
  }
  double Entropy(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::Entropy, spec, v1, v2, error);
  }
  double IntEnergy(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::IntEnergy, spec, v1, v2, error);
  }
  double VaporQual(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::VaporQual, spec, v1, v2, error);
  }
  TPhaseComposition LiquidCmp(std::string_view spec, double v1, double v2, std::string& error) {
    return Phase(&medalis::IMedalis::LiquidCmp, spec, v1, v2, error);
  }
  TPhaseComposition VaporCmp(std::string_view spec, double v1, double v2, std::string& error) {
    return Phase(&medalis::IMedalis::VaporCmp, spec, v1, v2, error);
  }
  double HeatCapV(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::HeatCapV, spec, v1, v2, error);
  }
  double HeatCapP(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::HeatCapP, spec, v1, v2, error);
  }
  double SoundSpeed(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::SoundSpeed, spec, v1, v2, error);
  }
  double Alpha(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::Alpha, spec, v1, v2, error);
  }
  double Beta(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::Beta, spec, v1, v2, error);
  }
  double Chi(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::Chi, spec, v1, v2, error);
  }
  double Fi(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::Fi, spec, v1, v2, error);
  }
  double Ksi(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::Ksi, spec, v1, v2, error);
  }
  double Psi(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::Psi, spec, v1, v2, error);
  }
  double Zeta(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::Zeta, spec, v1, v2, error);
  }
  double Theta(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::Theta, spec, v1, v2, error);
  }
  double Kappa(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::Kappa, spec, v1, v2, error);
  }
  double Gamma(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::Gamma, spec, v1, v2, error);
  }
  double Viscosity(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::Viscosity, spec, v1, v2, error);
  }
  double ThermCond(std::string_view spec, double v1, double v2, std::string& error) {
    return State(&medalis::IMedalis::ThermCond, spec, v1, v2, error);
  }
  void AllProps(std::string_view spec, double v1, double v2, TAllProps& values, std::string& error);
  void AllPropsSat(std::string_view spec, double v1, double v2, TAllPropsSat& values, std::string& error);
  double Solve(std::string_view function, double value, std::string_view spec, std::int32_t which, double v1, double v2,
               double v3, std::string& error);

  // Constants of the fluid.
  double Mmol(std::string& error) { return Constant(&medalis::IMedalis::Mmol, error); }
  double Tcrit(std::string& error) { return Constant(&medalis::IMedalis::Tcrit, error); }
  double Pcrit(std::string& error) { return Constant(&medalis::IMedalis::Pcrit, error); }
  double Tmin(std::string& error) { return Constant(&medalis::IMedalis::Tmin, error); }
  double Tmax(std::string& error) { return Constant(&medalis::IMedalis::Tmax, error); }
  void AllInfo(double& mmol, double& tcrit, double& pcrit, double& tmin, double& tmax, std::string& error);

  void SetUnits(std::string_view u1, std::string_view u2, std::string_view u3, std::string_view u4, std::string& error);
  void SetRefState(double t, double p, std::string& error);
  void GetVersion(std::string_view name, std::array<std::int32_t, 4>& version);

  // The model name, the component count, then per component its name and
  // concentration. A client read back (pstream::readRef) passes its fluid
  // to its server.
  class Streamer : public pstream::Streamer<TMedalis> {
   public:
    using pstream::Streamer<TMedalis>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  using StateMethod = corvane::com::HResult (medalis::IMedalis::*)(corvane::com::Bstr, double, double, double*,
                                                                   corvane::com::Bstr*);
  using PhaseMethod = corvane::com::HResult (medalis::IMedalis::*)(corvane::com::Bstr, double, double,
                                                                   corvane::com::SafeArray**, corvane::com::Bstr*);
  using ConstantMethod = corvane::com::HResult (medalis::IMedalis::*)(double*, corvane::com::Bstr*);
  double State(StateMethod method, std::string_view spec, double v1, double v2, std::string& error);
  TPhaseComposition Phase(PhaseMethod method, std::string_view spec, double v1, double v2, std::string& error);
  double Constant(ConstantMethod method, std::string& error);
  // False, with kNotConnected as the reply, for a client without a server.
  bool Connected(std::string& error) const;

  std::string ModelName{kNoModel};
  medalis::IMedalis* Server = nullptr;
  std::vector<std::string> Names;
  std::vector<double> Concentrations;
};

}  // namespace corvane::media
