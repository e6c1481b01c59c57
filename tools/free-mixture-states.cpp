// Walks the two-phase states of free binary mixtures through the
// fluid-property server, as the engine asks for them, and prints where the
// server refuses them: for each mole share of the first component (0.05 to
// 0.95) and each pressure (1 to 6 bar), the smallest vapour mass share of
// 0, 0.1, ..., 1 whose state ("Pq") is found, and the end of a throttle
// of the liquid from 15 bar and 0 C (its enthalpy there, then "Ph" at the
// pressure). Every state returned is checked: its share, its temperature
// from its enthalpy, and its pressure from its temperature and share must
// come back. The figures of the README's paragraph on mixtures of ammonia
// are this program's.
//
//   free-mixture-states [R22/NH3 R32/NH3 ...]   (these three by default)
//
// A cell reads "0.6" (shares from 0.6 up found, those below refused by
// name), "-" (none found), with "t" where the throttle's end is refused,
// "g" where a share above the smallest found is refused, and "!" where a
// state returned does not give itself back (a wrong state).
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/com/registry.h"
#include "platform/medalis/interface.h"

namespace {

using namespace corvane::com;
using medalis::IMedalis;
using Method = HResult (IMedalis::*)(Bstr, double, double, double*, Bstr*);

constexpr double kThrottleFrom = 15.0;  // bar, at 0 C
constexpr double kShareTolerance = 1e-4;
constexpr double kTemperatureTolerance = 1e-3;  // K
constexpr double kPressureTolerance = 1e-4;     // of the pressure

class Server {
 public:
  explicit Server(IMedalis* m) : m_(m) {}

  // The free mixture of first mole share x; false where the server refuses it.
  bool use(const std::string& fluid, double x) {
    String reply;
    m_->CreateObject(String("freeBlendaro").get(), reply.out());
    if (reply.ansi() != medalis::kNoErrors) return false;
    Array names(VarType::String, 2), conc(VarType::Double, 2);
    put_text(names.get(), 1, fluid);
    put_text(names.get(), 2, "XXXXXXXX");
    put_double(conc.get(), 1, x);
    put_double(conc.get(), 2, 1 - x);
    String set;
    m_->SetFluid(String("freeBlendaro").get(), 2, names.out(), conc.out(), set.out());
    return set.ansi() == medalis::kNoErrors;
  }
  // The value asked, or false with the reply in `reply`.
  bool ask(Method method, const char* spec, double v1, double v2, double& v, std::string& reply) {
    String r;
    (m_->*method)(String(spec).get(), v1, v2, &v, r.out());
    reply = r.ansi();
    return reply == medalis::kNoErrors;
  }
  bool ask(Method method, const char* spec, double v1, double v2, double& v) {
    std::string reply;
    return ask(method, spec, v1, v2, v, reply);
  }

 private:
  IMedalis* m_;
};

enum class Answer { found, refused, wrong };

// The state of vapour share q at p: found and giving itself back, refused
// by name, or wrong (another reply, or a state that does not come back).
Answer two_phase(Server& s, const std::string& refusal, double p, double q) {
  double t = 0, q_back = 0, h = 0, t_back = 0, q_from_h = 0, p_back = 0;
  std::string reply;
  if (!s.ask(&IMedalis::Temperature, "Pq", p, q, t, reply)) return reply == refusal ? Answer::refused : Answer::wrong;
  const bool back = s.ask(&IMedalis::VaporQual, "Pq", p, q, q_back) && s.ask(&IMedalis::Enthalpy, "Pq", p, q, h) &&
                    s.ask(&IMedalis::Temperature, "Ph", p, h, t_back) &&
                    s.ask(&IMedalis::VaporQual, "Ph", p, h, q_from_h) &&
                    s.ask(&IMedalis::Pressure, "Tq", t, q, p_back);
  return back && std::abs(q_back - q) <= kShareTolerance && std::abs(q_from_h - q) <= kShareTolerance &&
                 std::abs(t_back - t) <= kTemperatureTolerance && std::abs(p_back - p) <= kPressureTolerance * p
             ? Answer::found
             : Answer::wrong;
}

// The end of the throttle of enthalpy h to p. Within two phases it must
// give back its enthalpy from its share; a liquid, its enthalpy from its
// temperature.
Answer throttle_end(Server& s, const std::string& refusal, double p, double h) {
  double t = 0, q = 0, h_back = 0;
  std::string reply;
  if (!s.ask(&IMedalis::Temperature, "Ph", p, h, t, reply)) return reply == refusal ? Answer::refused : Answer::wrong;
  if (!s.ask(&IMedalis::VaporQual, "Ph", p, h, q)) return Answer::wrong;
  const bool back = q > 0 && q < 1 ? s.ask(&IMedalis::Enthalpy, "Pq", p, q, h_back)
                                   : s.ask(&IMedalis::Enthalpy, "PT", p, t, h_back);
  // The share's tolerance times the heat of vaporisation, about 1 MJ/kg.
  return back && std::abs(h_back - h) <= 1e3 * kShareTolerance ? Answer::found : Answer::wrong;
}

void walk(Server& s, const std::string& fluid) {
  const std::string refusal = "No state of \"" + fluid + "\" has these given values";
  std::printf("%s: mole share of %s; pressure (bar)\n%6s", fluid.c_str(), fluid.substr(0, fluid.find('/')).c_str(), "");
  for (int k = 0; k <= 10; ++k) std::printf("%7.1f", 1.0 + 0.5 * k);
  std::printf("\n");
  for (int i = 1; i <= 19; ++i) {
    const double x = 0.05 * i;
    std::printf("%6.2f", x);
    double h = 0;
    if (!s.use(fluid, x) || !s.ask(&IMedalis::Enthalpy, "PT", kThrottleFrom, 0.0, h)) {
      std::printf("  not set up, or no liquid at %.0f bar and 0 C\n", kThrottleFrom);
      continue;
    }
    for (int k = 0; k <= 10; ++k) {
      const double p = 1.0 + 0.5 * k;
      int smallest = -1;
      bool gap = false, wrong = false;
      for (int j = 0; j <= 10; ++j) {
        const Answer a = two_phase(s, refusal, p, 0.1 * j);
        wrong = wrong || a == Answer::wrong;
        if (a == Answer::found && smallest < 0) smallest = j;
        gap = gap || (a == Answer::refused && smallest >= 0);
      }
      const Answer t = throttle_end(s, refusal, p, h);
      std::string cell = smallest < 0 ? "-" : smallest == 10 ? "1" : "0." + std::to_string(smallest);
      if (t == Answer::refused) cell += 't';
      if (gap) cell += 'g';
      if (wrong || t == Answer::wrong) cell += '!';
      std::printf("%7s", cell.c_str());
    }
    std::printf("\n");
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> fluids(argv + 1, argv + argc);
  if (fluids.empty()) fluids = {"R22/NH3", "R32/NH3", "R134A/NH3"};
  if (initialize() != kOk) return 1;
  Guid clsid;
  void* p = nullptr;
  if (clsid_from_progid(medalis::kProgId, clsid) != kOk || create_instance(clsid, nullptr, medalis::kIid, &p) != kOk) {
    std::fprintf(stderr, "free-mixture-states: no fluid-property server (%s)\n", std::string(medalis::kProgId).c_str());
    return 1;
  }
  auto* m = static_cast<IMedalis*>(p);
  Server s(m);
  for (const std::string& fluid : fluids) walk(s, fluid);
  m->ReleaseObjects();
  m->Release();
  uninitialize();
  return 0;
}
