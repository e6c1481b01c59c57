// User routines of the test engine: each call is logged to the file
// USERCALLS in the working directory, one line per call, and leaves marks
// in what it may change, so that a test can tell what the engine handed
// over and what it took back.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <string_view>

#include "engine/base/status.h"
#include "engine/user/user_routines.h"

namespace vorcalc {

namespace {

std::ofstream log() {
  std::ofstream out("USERCALLS", std::ios::app);
  out << std::setprecision(10);
  return out;
}

}  // namespace

// The status window's boxes, asked for by the environment variable
// USER_BOX: "pause" shows the pause box (and logs that the run went on),
// "stop" the stop box.
void show_box(const ApparatusHook& a) {
  const char* box = std::getenv("USER_BOX");
  if (box == nullptr) return;
  if (std::string_view(box) == "pause") {
    PAUSEBOX(std::string_view("Heater level checked?\0", 22));
    log() << "PAUSEBOX " << a.iteration << ' ' << a.number << "\r\n";
  } else if (std::string_view(box) == "stop") {
    STOPBOX("Heater level too high\0");
  }
}

// A data item given by the environment variable USER_ITEM ("slot:value"):
// it reaches the apparatus's model from the next pass on, past the input's
// checks, so that a test can tell whether the model reads it at all.
void set_item(ApparatusHook& a) {
  const char* given = std::getenv("USER_ITEM");
  int slot = 0;
  double value = 0.0;
  if (given != nullptr && std::sscanf(given, "%d:%lf", &slot, &value) == 2 && slot >= 1 && slot <= 50)
    a.items[static_cast<std::size_t>(slot - 1)] = value;
}

// Logs the iteration, number, type, data item 50, the geometry's last
// value, and the pipes with their mass flows, start temperatures and mass
// fractions; then marks item 50 and the geometry with the iteration and
// every pipe's mass fraction with 0.5, spoils the copies of the mass flows
// and medium codes (which must not come back) and sets USER_ITEM's item.
void APSUB(ApparatusHook& a) {
  show_box(a);
  std::ofstream out = log();
  out << "APSUB " << a.iteration << ' ' << a.number << ' ' << a.type << ' ' << a.items[49] << ' ' << a.geometry[9]
      << ' ' << a.npip;
  for (std::int32_t k = 0; k < a.npip; ++k) {
    const auto i = static_cast<std::size_t>(k);
    out << ' ' << a.PIPNUM[static_cast<std::size_t>(a.pipes[i] - 1)] << ':' << a.mass[i] << ':' << a.t[i] << ':'
        << a.xi[i];
    a.xi[i] = 0.5;
    a.mass[i] = -1.0;
    a.medium[i] = 99.0;
  }
  out << "\r\n";
  a.items[49] = a.iteration;
  a.geometry[9] = a.iteration;
  set_item(a);
}

// Logs the iteration, number, volume flow, mass flow, start pressure,
// start temperature and mass fraction.
void PIPSUB(PipeHook& p) {
  log() << "PIPSUB " << p.iteration << ' ' << p.number << ' ' << p.volume_flow << ' ' << p.mass << ' ' << p.p_start
        << ' ' << p.t_start << ' ' << p.xi << "\r\n";
}

// The objective: a smooth function of the start pressure p of pipe 4,
// -(0.5 + (p - 3.7)^2 / 10), whose maximum -0.5 at 3.7 bar is negative;
// 0 in a plant without pipe 4.
double FUNCOP(const FunctionHook& f) {
  for (std::int32_t k = 0; k < f.NLIN; ++k)
    if (f.PIPNUM[static_cast<std::size_t>(k)] == 4) {
      const double p = f.PIPP[static_cast<std::size_t>(k)];
      return -(0.5 + (p - 3.7) * (p - 3.7) / 10.0);
    }
  return 0.0;
}

}  // namespace vorcalc
