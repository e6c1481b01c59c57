// The pair routines whose region decisions the library shares with the
// engine's edition, each run with this library's edition.
#include "engine/water_ifc67/entropy_pairs.h"
#include "engine/water_ifc67/pair_state.h"
#include "engine/water_ifc67/pressure_pairs.h"
#include "engine/water_ifc67/quality_pairs.h"
#include "engine/water_ifc67/temperature_pairs.h"
#include "engine/water_ifc67/volume_pairs.h"
#include "frontend/waterlib/edition.h"

namespace {

using corvane::vapo::VapoEdition;
namespace ifc67 = vorcalc::ifc67;
namespace on_p = ifc67::on_pressure;
namespace on_t = ifc67::on_temperature;
using State = ifc67::PairState<VapoEdition>;

}  // namespace

extern "C" {

// Each routine dereferences its three pointers and returns the sub-region number from the shared
// template, instantiated with VapoEdition so that this library's equations and margins decide; all
// three pointers must be valid.
int vaporph_(double* p, double* h, double* tol) {
  return on_p::pressure_pair<VapoEdition, on_p::Enthalpy<VapoEdition>>(*p, *h, *tol);
}
int vaporps_(double* p, double* s, double* tol) {
  return on_p::pressure_pair<VapoEdition, on_p::Entropy<VapoEdition>>(*p, *s, *tol);
}
int vaporpu_(double* p, double* u, double* tol) {
  return on_p::pressure_pair<VapoEdition, on_p::Energy<VapoEdition>>(*p, *u, *tol);
}
// (p,v) has its own template in place of pressure_pair with a property policy.
int vaporpv_(double* p, double* v, double* tol) {
  return ifc67::pressure_volume_pair<VapoEdition>(*p, *v, *tol);
}

// The temperature pairs differ from each other only in the property policy given to
// temperature_pair.
int vaportv_(double* t, double* v, double* tol) {
  return on_t::temperature_pair<VapoEdition, on_t::Volume<VapoEdition>>(*t, *v, *tol);
}
int vaporth_(double* t, double* h, double* tol) {
  return on_t::temperature_pair<VapoEdition, on_t::Enthalpy<VapoEdition>>(*t, *h, *tol);
}
int vaportu_(double* t, double* u, double* tol) {
  return on_t::temperature_pair<VapoEdition, on_t::Energy<VapoEdition>>(*t, *u, *tol);
}
int vaports_(double* t, double* s, double* tol) {
  return on_t::temperature_pair<VapoEdition, on_t::Entropy<VapoEdition>>(*t, *s, *tol);
}

// The property function is taken from PairState<VapoEdition>, so the search evaluates this
// edition's enthalpy and energy rather than the engine's.
int vaporhs_(double* h, double* s, double* tol) {
  return ifc67::enthalpy_entropy_pair<VapoEdition>(State::h_ts, *h, *s, *tol);
}
int vaporus_(double* u, double* s, double* tol) {
  return ifc67::energy_entropy_pair<VapoEdition>(State::u_ts, *u, *s, *tol);
}

// The three volume pairs share one search; the property function and the kSearch code are what
// tell them apart.
int vaporvh_(double* v, double* h, double* tol) {
  return ifc67::volume_search<VapoEdition>(State::h_pv, ifc67::kSearchVH, *v, *h, *tol);
}
int vaporvs_(double* v, double* s, double* tol) {
  return ifc67::volume_search<VapoEdition>(State::s_pv, ifc67::kSearchVS, *v, *s, *tol);
}
int vaporvu_(double* v, double* u, double* tol) {
  return ifc67::volume_search<VapoEdition>(State::u_pv, ifc67::kSearchVU, *v, *u, *tol);
}

// (s,x) has its own template, again run with this library's edition.
int vaporsx_(double* s, double* x, double* tol) {
  return ifc67::entropy_quality_pair<VapoEdition>(*s, *x, *tol);
}

}  // extern "C"
