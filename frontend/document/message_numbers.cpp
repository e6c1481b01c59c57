#include "frontend/document/message_numbers.h"

#include <map>
#include <string>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/document/energy_system.h"
#include "frontend/document/engine_numbers.h"
#include "frontend/gasturbine/compound_apparatus.h"
#include "frontend/pipe/pipe.h"
#include "frontend/pipe/pipe_array.h"
#include "platform/gui/codepage.h"

namespace corvane::document {

namespace {

// The item under the engine's number: a compound's part in words, else
// the plant's number where the engine's differs. The first item of a
// number keeps it.
void AddUserName(std::map<int, std::string>& table, const ovista::TCirraDoc& item, int number, int engine) {
  if (const gasturbine::TCompoundedApparatus* compound = gasturbine::CompoundOf(item))
    table.emplace(engine, compound->PartInWords(item));
  else if (engine != number)
    table.emplace(engine, std::to_string(number));
}

}  // namespace

formats::user_names UserNames(const TEnergySystem& plant) {
  const TEngineNumbers numbers(plant);
  formats::user_names names;
  for (const auto* pipe : plant.Pipes())
    AddUserName(names.pipes, *pipe, pipe->GetNumber(), numbers.Pipe(pipe->GetNumber()));
  for (const auto* apparatus : plant.Apparatus())
    AddUserName(names.apparatus, *apparatus, apparatus->GetNumber(), numbers.Apparatus(apparatus->GetNumber()));
  return names;
}

QString InUserNumbers(const QString& text, const TEnergySystem& plant) {
  return gui::FromWindows(formats::in_user_names(gui::ToWindows(text), UserNames(plant)));
}

}  // namespace corvane::document
