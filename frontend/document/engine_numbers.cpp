#include "frontend/document/engine_numbers.h"

#include <set>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/document/energy_system.h"
#include "frontend/pipe/pipe_array.h"

namespace corvane::document {

namespace {

// Gives each number beyond the largest the next free one above the
// highest number that fits, in ascending order; `sign` -1 maps the
// magnitudes of negative numbers. The numbers left without one are added
// to `overflow`.
void Assign(const std::set<int>& magnitudes, int largest, int sign, std::map<int, int>& toEngine,
            std::map<int, int>& toDocument, std::string& overflow) {
  int next = 1;
  for (const int n : magnitudes)
    if (n <= largest) next = n + 1;
  for (const int n : magnitudes) {
    if (n <= largest) continue;
    if (next > largest) {
      overflow += (overflow.empty() ? "" : ", ") + std::to_string(sign * n);
      continue;
    }
    toEngine[sign * n] = sign * next;
    toDocument[sign * next] = sign * n;
    ++next;
  }
}

}  // namespace

TEngineNumbers::TEngineNumbers(const TEnergySystem& plant) {
  std::set<int> apparatus, electric, pipes;
  // A compound apparatus is no apparatus of the engine, but its number
  // names it in the engine's exergy table (&COMPND): it takes one too.
  for (const apparatus::TApparatus* a : plant.Apparatus()) {
    if (a->GetNumber() > 0) apparatus.insert(a->GetNumber());
    if (a->GetNumber() < 0) electric.insert(-a->GetNumber());
  }
  for (const pipe::TPipe* p : plant.Pipes())
    if (!p->IsShaft() && p->GetNumber() > 0) pipes.insert(p->GetNumber());

  std::string apparatusLeft, pipesLeft;
  Assign(apparatus, kLargestApparatus, 1, ApparatusToEngine, ApparatusToDocument, apparatusLeft);
  Assign(electric, kLargestApparatus, -1, ApparatusToEngine, ApparatusToDocument, apparatusLeft);
  Assign(pipes, kLargestPipe, 1, PipeToEngine, PipeToDocument, pipesLeft);
  if (apparatusLeft.empty() && pipesLeft.empty()) return;
  Overflow =
      "The engine takes apparatus numbers up to 999 and pipe numbers up to 9999. No free number above the "
      "plant's highest one is left for ";
  if (!apparatusLeft.empty()) Overflow += "apparatus " + apparatusLeft + (pipesLeft.empty() ? "" : " and ");
  if (!pipesLeft.empty()) Overflow += "pipe " + pipesLeft;
  Overflow += ".\nGive apparatus and pipes lower numbers, then run again.";
}

int TEngineNumbers::Find(const std::map<int, int>& map, int number) {
  const auto at = map.find(number);
  return at == map.end() ? number : at->second;
}

}  // namespace corvane::document
