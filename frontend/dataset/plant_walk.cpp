/*
 * Derives from a plant the facts that the data set's records are built from. These are the cycle
 * record's counts and changed settings, an apparatus's engine type and subtype item, a pipe's
 * given extra conditions, and which pipes get a medium record. They also cover shaft lines with
 * pumps and turbines, the apparatus with geometry, furnace or off-design data, how the environment
 * is written, and how the user's text is broken into lines. Every function takes the plant or its
 * parts by const reference, except PrepareEnvironment, which fills in a missing pressure and
 * temperature. ExtraProFunApparatus is shared: its count is added to NPRODF in CycleItems.
 */
#include "frontend/dataset/plant_walk.h"

#include <algorithm>
#include <cmath>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/chem_equil_apparatus.h"
#include "frontend/apparatus/kinds.h"
#include "frontend/dataset/number_format.h"
#include "frontend/dataset/shaft_line.h"
#include "frontend/document/energy_system.h"
#include "frontend/document/engine_numbers.h"
#include "frontend/gasturbine/compound_apparatus.h"
#include "frontend/media/composition.h"
#include "frontend/media/medium.h"
#include "frontend/pipe/pipe_array.h"
#include "frontend/pipe/pipe_collection.h"

namespace corvane::dataset {

using apparatus::TApparatus;

namespace {

namespace Kind = apparatus::DiagramType;

// The heat exchanger's off-design values: those of a general exchanger
// come first, the furnace's from here on.
constexpr std::size_t kFirstFurnaceItem = 4;

// The engine's own dimensions of these counts: a count up to them is left
// to the engine's default.
constexpr int kDefaultTerlinCount = 5;
// NEXCO is written only above 5. Six pipes with extra conditions write NEXCO=6, and five pipes
// write nothing.
constexpr int kDefaultExtraConditions = 5;
constexpr int kDefaultChemEquilCount = 10;

// The user's text: a word ends at a blank, at a line feed, or at this many
// characters; a line is broken before a word that takes it past the limit.
constexpr std::size_t kLongestWord = 79;
constexpr std::size_t kSoftLineLimit = 80;

// A property counts as given once its value is no longer its initial one.
bool IsGiven(const apparatus::TProperty& p) { return !p.IsInitValue(); }

// An environment counts as a reference one with the same species in the
// same order, fractions within 0.01 per cent, the pressure within 1e-6 bar
// and the temperature within 0.01 K.
bool EqualsReference(const generaldata::TEnvironment& e, const generaldata::TEnvironment& reference) {
  const media::TComposition* mine = e.Composition.get();
  const media::TComposition& theirs = *reference.Composition;
  // A missing or empty composition never matches, so such an environment is written by its values
  // even at a reference state.
  if (!mine || mine->GetCount() == 0 || mine->GetCount() != theirs.GetCount()) return false;
  for (int i = 0; i < mine->GetCount(); ++i) {
    if ((*mine)[i].GetName() != theirs[i].GetName() ||
        std::fabs((*mine)[i].GetFraction() - theirs[i].GetFraction()) >= 0.01)
      return false;
  }
  // For example, 25.005 C against 25 C differs by 0.005, which is under 0.01, so it still counts
  // as the reference.
  return std::fabs(e.Pressure - reference.Pressure) < 1e-6 && std::fabs(e.Temperature - reference.Temperature) < 0.01;
}

}  // namespace

// Water and steam share one water/steam medium, and potassium has its own. Every other type, gas
// and refrigerant included, gets null.
std::unique_ptr<media::TMedium> DefaultMedium(int pipeType) {
  switch (pipeType) {
    case pipe::ConnectionType::Water:
    case pipe::ConnectionType::Steam:
      return std::make_unique<media::TIFCWaterSteam>();
    case pipe::ConnectionType::Potassium:
      return std::make_unique<media::TPotassium>();
    default:
      return nullptr;
  }
}

// Builds the cycle record's items in the order they are written, each with its key and its
// "KEY=value" text.
std::vector<TCycleItem> CycleItems(const document::TEnergySystem& plant, int tdpCount) {
  const apparatus::TApparatusArray& apparatus = plant.Apparatus();
  std::vector<TCycleItem> items;
  // A count is written only when it is above its threshold. A count at or below the engine's own
  // dimension is left to the engine's default.
  const auto count = [&](const char* key, int value, int above) {
    if (value > above) items.push_back({key, Format("%s=%d", key, value)});
  };
  count("NTURB", apparatus.TurbineCount(), 0);
  // NPRODF adds the set's functions to the heat exchangers that need an extra one. One function
  // and one such exchanger give 1 + 1 = 2.
  count("NPRODF", plant.ProFunSet.GetItemsInContainer() + static_cast<int>(ExtraProFunApparatus(plant).size()), 0);
  count("NTDP", tdpCount, 0);
  count("NUMGEN", apparatus.GeneratorCount(), 0);
  count("NDLOAD", apparatus.AppWithOffDesCount(), 0);
  count("NUMGEO", apparatus.AppWithGeoDataCount(), 0);
  count("NMTERL", apparatus.AppWithTerlinDataCount(), kDefaultTerlinCount);
  count("NEXCO", plant.Pipes().ExtraConditionsCount(), kDefaultExtraConditions);
  count("NUMCEC", apparatus.CECApparatusCount(), kDefaultChemEquilCount);

  // Settings that differ from those of new settings, in the settings' own
  // texts.
  const generaldata::TCalcSettings& settings = plant.CalcSettings;
  // A newly constructed settings object supplies the values to compare against, so only changed
  // settings appear.
  const generaldata::TCalcSettings defaults;
  if (settings.GetFrequency() != defaults.GetFrequency())
    items.push_back({"FREQ", Format("FREQ=%d", settings.GetFrequency())});
  const auto setting = [&](const char* key, bool differs, const std::string& text) {
    if (differs) items.push_back({key, std::string(key) + "=" + text});
  };
  setting("EPS", settings.GetRelAccurracy() != defaults.GetRelAccurracy(), settings.StrRelAccurracy());
  setting("DFACTR", settings.GetOffDesFactor() != defaults.GetOffDesFactor(), settings.StrOffDesFactor());
  setting("MINITM", settings.GetMinIterations() != defaults.GetMinIterations(), settings.StrMinIterations());
  setting("MAXITM", settings.GetMaxIterations() != defaults.GetMaxIterations(), settings.StrMaxIterations());
  setting("MORITM", settings.GetMorIterations() != defaults.GetMorIterations(), settings.StrMorIterations());
  setting("MAXUR", settings.GetMaxIterURelax() != defaults.GetMaxIterURelax(), settings.StrMaxIterURelax());
  // IF is written whatever the water/steam version is, unlike the items around it.
  items.push_back({"IF", Format("IF=%d", settings.GetWaterSteamVersion())});
  count("NPRINT", plant.OutputControl.GetNormalOutput(), 0);
  count("NXXX", plant.OutputControl.GetIntermedOutput(), 0);
  return items;
}

// Chooses between the kind's engine type with energy and the apparatus's own engine type.
int RecordType(const TApparatus& a) {
  const apparatus::TKindRow* kind = apparatus::FindKind(a.GetType());
  // Slot 0 equal to 1 marks an energy equation. An apparatus with no slots counts as having none.
  const bool energy = !a.NormalSlots.empty() && a.NormalSlots[0].GetValue() == 1.0;
  // A furnace takes the energy type even without the equation, but only when its kind has such a
  // type.
  if (kind && kind->EngineTypeWithEnergy && (energy || apparatus::IsFurnace(a))) return kind->EngineTypeWithEnergy;
  return a.EngineType();
}

namespace {

// The kind's subtype item for a subtype from `lowest` on; empty below it,
// beyond the names, and for a kind whose records name no subtype.
std::string NamedSubtype(const TApparatus& a, int lowest) {
  const std::vector<std::string>& subtypes = a.GetSubtypeNames();
  const int subtype = a.GetSubtype();
  const apparatus::TKindRow* kind = apparatus::FindKind(a.GetType());
  if (!kind || !kind->SubtypeKey || subtype < lowest || subtype >= static_cast<int>(subtypes.size())) return {};
  return ", " + std::string(kind->SubtypeKey) + "='" + subtypes[static_cast<std::size_t>(subtype)] + "'";
}

}  // namespace

// Subtype 0 writes nothing here, and neither does an apparatus without subtypes. The geometry item
// below starts at subtype 0 whatever HasSubtypes says.
std::string SubtypeItem(const TApparatus& a) { return a.HasSubtypes() ? NamedSubtype(a, 1) : std::string(); }

std::string GeometrySubtypeItem(const TApparatus& a) { return NamedSubtype(a, 0); }

// Collects one pipe's given extra conditions as name/value items in list order. Through
// variationLeftOut it reports whether a half-given variation was dropped.
std::vector<TConditionItem> GivenConditions(const document::TEnergySystem& plant, const pipe::TPipe& p,
                                            const document::TEngineNumbers& numbers, bool& variationLeftOut) {
  const apparatus::TSlotList& conditions = p.ExtraConditions;
  std::string varied;
  bool variation = false;
  // A list too short to hold VAR skips the lookup, which leaves no variation and no name.
  if (static_cast<int>(conditions.size()) > pipe::Condition::VAR) {
    const apparatus::TProperty& number = conditions[pipe::Condition::APNO];
    const apparatus::TProperty& place = conditions[pipe::Condition::VAR];
    // APNO or VAR alone already counts as a variation. So an APNO with no place is dropped and
    // reported.
    variation = IsGiven(number) || IsGiven(place);
    TApparatus* a = nullptr;
    const int index = static_cast<int>(place.GetValue());
    // The lookup must succeed before a is read. The place then indexes the apparatus's
    // NormalSlots, and that item's name becomes VAR, e.g. place 1 of a pump named POUT.
    if (IsGiven(place) && plant.Apparatus().GetApparatus(static_cast<int>(number.GetValue()), a) && index >= 0 &&
        index < static_cast<int>(a->NormalSlots.size()))
      varied = a->NormalSlots[static_cast<std::size_t>(index)].GetName();
  }
  // A variation without a name is left out rather than written half.
  variationLeftOut = variation && varied.empty();
  std::vector<TConditionItem> items;
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    const apparatus::TProperty& c = conditions[i];
    const bool varies = i == static_cast<std::size_t>(pipe::Condition::VAR);
    const bool names = i == static_cast<std::size_t>(pipe::Condition::APNO);
    // Items not given are skipped. APNO and VAR are also skipped together when the variation is
    // left out.
    if (!IsGiven(c) || ((names || varies) && variationLeftOut)) continue;
    if (varies)
      items.push_back({c.GetName(), "'" + varied + "'"});
    else if (names)
      items.push_back({c.GetName(), FloatToString(numbers.Apparatus(static_cast<int>(c.GetValue())))});
    else
      items.push_back({c.GetName(), FloatToString(c.GetValue())});
  }
  return items;
}

bool IsCompoundPart(const ovista::TCirraDoc& object) {
  return dynamic_cast<const gasturbine::TCompoundedApparatus*>(object.Parent()) != nullptr;
}

// Returns the numbers of the pipes that get a medium record, in the order they are written.
std::vector<int> MediumPipes(const document::TEnergySystem& plant, const pipe::TPipeCollection& pipes) {
  std::vector<int> chosen;
  if (pipes.GetNumPipes() == 0) return chosen;
  const pipe::TPipeArray& array = plant.Pipes();
  const auto isChosen = [&](int number) { return std::find(chosen.begin(), chosen.end(), number) != chosen.end(); };
  const auto choose = [&](int number) {
    // Only numbers of pipes that exist in the plant's array are added.
    if (array.GetPipe(number)) chosen.push_back(number);
  };

  // The first pipes chosen are the non-shaft pipes that have a medium of their own, in the order
  // of the pipe array.
  for (const pipe::TPipe* p : array)
    if (p->GetType() != pipe::ConnectionType::Shaft && p->GetMedium()) chosen.push_back(p->GetNumber());
  // Once these reach the collection's pipe count, nothing more is sought.
  if (static_cast<int>(chosen.size()) >= pipes.GetNumPipes()) return chosen;

  // A cycle is open when a source feeds it; the source's outlet pipe
  // carries that cycle's medium.
  std::vector<bool> open(static_cast<std::size_t>(pipes.GetNumCycles()) + 1, false);
  pipe::TiStack sources;
  pipes.FillSourceStack(sources);
  while (!sources.IsEmpty()) {
    // Each source marks its outlet pipe's cycle as open. The outlet is added only once, even when
    // it has its own medium or several sources share it.
    const int outlet = pipes.GetOutletPipe(sources.Pop());
    const int cycle = pipes.GetCycleNumber(outlet);
    // An outlet whose cycle number is out of range is still chosen, but it opens no cycle.
    if (cycle >= 1 && cycle <= pipes.GetNumCycles()) open[static_cast<std::size_t>(cycle)] = true;
    if (!isChosen(outlet)) choose(outlet);
  }
  for (int cycle = 1; cycle <= pipes.GetNumCycles(); ++cycle) {
    if (open[static_cast<std::size_t>(cycle)]) continue;
    // A closed cycle is covered when any of its pipes is chosen already, e.g. one with its own
    // medium.
    const bool covered = std::any_of(pipes.Pipes.begin(), pipes.Pipes.end(), [&](const pipe::TCollectedPipe& c) {
      return c.Cycle == cycle && isChosen(c.Number);
    });
    // Otherwise the collection's medium pipe of that cycle stands for it.
    if (!covered) choose(pipes.GetMediumPipe(cycle));
  }
  // A sink/source between two media families starts the second one.
  for (const TApparatus* a : plant.Apparatus()) {
    if (a->GetType() != Kind::SinkSource) continue;
    const pipe::TPipe* in = array.GetPipe(pipes.GetInletPipe(a->GetNumber()));
    const pipe::TPipe* out = array.GetPipe(pipes.GetOutletPipe(a->GetNumber()));
    // Both pipes must exist, neither may have its own medium, the outlet must not be chosen yet,
    // and the cycle types must differ, e.g. potassium in and water out.
    if (in && out && !isChosen(out->GetNumber()) && !in->GetMedium() && !out->GetMedium() &&
        in->GetCycleType() != out->GetCycleType())
      choose(out->GetNumber());
  }
  return chosen;
}

// Returns the first inlet pipe popped whose exit code is 2, or also 1 for a separator. It returns
// 0 when no inlet fits.
int NonReactionFeed(const apparatus::TChemEquilApparatus& a, const pipe::TPipeCollection& pipes) {
  pipe::TiStack inlets;
  pipes.GetInletPipeCollection(a.GetNumber(), inlets);
  while (!inlets.IsEmpty()) {
    const int candidate = inlets.Pop();
    const int code = pipes.GetCyclePipeCodeExit(candidate);
    if (code == 2 || (a.GetType() == Kind::Separator && code == 1)) return candidate;
  }
  return 0;
}

// Searches each function's apparatus row in turn for this apparatus's number.
bool AlreadyInProFunSet(const document::TEnergySystem& plant, const TApparatus& a) {
  const generaldata::TProFunSet& set = plant.ProFunSet;
  for (int i = 0; i < set.GetItemsInContainer(); ++i) {
    const std::vector<std::uint32_t>& row = set[i].GetApparatus().Items();
    if (std::find(row.begin(), row.end(), static_cast<std::uint32_t>(a.GetNumber())) != row.end()) return true;
  }
  return false;
}

// Lists, in apparatus order, the heat exchangers with an energy equation (slot 0 equal to 1) that
// no production function covers. With 3 and 8 and a function on 3 and 7, only 8 remains.
std::vector<int> ExtraProFunApparatus(const document::TEnergySystem& plant) {
  std::vector<int> numbers;
  for (const TApparatus* a : plant.Apparatus()) {
    if (a->GetType() == Kind::HeatExchanger && !a->NormalSlots.empty() && a->NormalSlots[0].GetValue() == 1.0 &&
        !AlreadyInProFunSet(plant, *a))
      numbers.push_back(a->GetNumber());
  }
  return numbers;
}

// Gives one record for each shaft line that has both a pump or compressor and a turbine.
std::vector<TShaftLineRecord> ShaftLineRecords(const document::TEnergySystem& plant, bool withoutCompoundParts,
                                               const document::TEngineNumbers& numbers) {
  std::vector<int> shafts;
  for (const pipe::TPipe* p : plant.Pipes())
    if (p->IsShaft() && !(withoutCompoundParts && IsCompoundPart(*p))) shafts.push_back(p->GetNumber());
  std::vector<TShaftLineRecord> records;
  for (const int shaft : shafts) {
    if (shaft == 0) continue;
    const TShaftLine line = WalkShaftLine(plant.Pipes(), shaft);
    // Every shaft the walk reached is set to 0. A line is therefore walked once, from its first
    // shaft, and its later shafts are skipped at the check above.
    for (int& other : shafts)
      for (const int walked : line.Shafts)
        if (other == walked) other = 0;
    TShaftLineRecord record;
    record.Pumps = ShaftApps(line, plant.Apparatus(), {Kind::Pump, Kind::Compressor}, numbers);
    // A line without pumps, or without turbines, gives no record.
    if (record.Pumps.empty()) continue;
    record.Turbines = ShaftApps(line, plant.Apparatus(), {Kind::SmallTurbine, Kind::Turbine}, numbers);
    if (record.Turbines.empty()) continue;
    const auto& conditions = plant.Pipes().GetPipe(shaft)->ExtraConditions;
    // Speed stays empty unless the shaft the walk started from has SURPMW given.
    if (!conditions.empty() && IsGiven(conditions[pipe::Condition::SURPMW]))
      record.Speed = FloatToString(conditions[pipe::Condition::SURPMW].GetValue());
    records.push_back(record);
  }
  return records;
}

std::string GeneratorTurbines(const document::TEnergySystem& plant, const TApparatus& generator,
                              const document::TEngineNumbers& numbers) {
  const int shaft = GetShaftOfApparatus(plant.Pipes(), generator.GetNumber());
  // A generator on no shaft has no turbines to name.
  if (shaft == 0) return {};
  return ShaftApps(WalkShaftLine(plant.Pipes(), shaft), plant.Apparatus(), {Kind::SmallTurbine, Kind::Turbine},
                   numbers);
}

std::vector<TApparatus*> GeometryApparatus(const document::TEnergySystem& plant) {
  std::vector<TApparatus*> chosen;
  // The count lets the walk be skipped when no apparatus has geometry data.
  if (plant.Apparatus().AppWithGeoDataCount() == 0) return chosen;
  for (TApparatus* a : plant.Apparatus()) {
    // A heat exchanger's geometry belongs to &TERLIN.
    if (!a->HasGeometryData() || apparatus::HasFurnaceSubtype(a->GetType())) continue;
    // An apparatus is chosen only when at least one of its geometry values is given.
    if (std::any_of(a->GeometrySlots.begin(), a->GeometrySlots.end(), IsGiven)) chosen.push_back(a);
  }
  return chosen;
}

std::vector<TApparatus*> TerlinApparatus(const document::TEnergySystem& plant) {
  std::vector<TApparatus*> chosen;
  if (plant.Apparatus().AppWithTerlinDataCount() == 0) return chosen;
  // Every furnace gets its record, given values or not.
  for (TApparatus* a : plant.Apparatus())
    if (apparatus::IsFurnace(*a)) chosen.push_back(a);
  return chosen;
}

// Returns the half-open range [First, End) of the off-design slots that apply to this apparatus.
TItems RelevantOffDesign(const TApparatus& a) {
  const std::size_t size = a.OffDesignSlots.size();
  if (!apparatus::HasFurnaceSubtype(a.GetType())) return {0, size};
  if (apparatus::IsFurnace(a)) return {std::min(kFirstFurnaceItem, size), size};
  // With 6 slots, a furnace uses 4 to 6 and another exchanger of that kind uses 0 to 4. min keeps
  // both ends inside shorter lists, so a 3-slot furnace gets the empty range 3 to 3.
  return {0, std::min(kFirstFurnaceItem, size)};
}

std::vector<TApparatus*> OffDesignApparatus(const document::TEnergySystem& plant) {
  std::vector<TApparatus*> chosen;
  if (plant.Apparatus().AppWithOffDesCount() == 0) return chosen;
  for (TApparatus* a : plant.Apparatus()) {
    if (!a->HasOffDesignData()) continue;
    const TItems items = RelevantOffDesign(*a);
    const auto first = a->OffDesignSlots.begin() + static_cast<std::ptrdiff_t>(items.First);
    const auto end = a->OffDesignSlots.begin() + static_cast<std::ptrdiff_t>(items.End);
    // Only given values inside the range count, so a furnace value set on a plain exchanger does
    // not choose it.
    if (std::any_of(first, end, IsGiven)) chosen.push_back(a);
  }
  return chosen;
}

bool HasBleedLists(const TApparatus& a) {
  const apparatus::TKindRow* kind = apparatus::FindKind(a.GetType());
  // An unknown kind gives false.
  return kind && kind->TurbineTables;
}

TEnvironmentKind PrepareEnvironment(generaldata::TEnvironment& e) {
  // Both comparisons run before the defaults are filled in, so a pressure or temperature not given
  // never matches a reference. ENV2 is tried only when ENV1 fails.
  const bool baehr = EqualsReference(e, generaldata::TBaehr());
  const bool baehr15 = !baehr && EqualsReference(e, generaldata::TBaehr15C());
  // The defaults are stored in the environment itself, so this record and every later build write
  // 1.01325 and 15.
  if (e.Pressure == generaldata::NotGiven) e.Pressure = 1.01325;
  if (e.Temperature == generaldata::NotGiven) e.Temperature = 15.0;
  if (baehr) return TEnvironmentKind::Baehr;
  return baehr15 ? TEnvironmentKind::Baehr15C : TEnvironmentKind::User;
}

// Breaks the user's text into CRLF-separated lines of about 80 characters, keeping words shorter
// than 79 characters whole.
std::string WrapUserText(const std::string& text) {
  std::string wrapped;
  std::size_t line = 0;
  std::string word;
  const auto endWord = [&](bool lineFeed) {
    // Each word carries its ending blank or line feed. After a line feed the count starts again at
    // 0, so no break is added there.
    line += word.size();
    if (lineFeed) line = 0;
    // A break goes before the word that takes the line past 80. A 10-character word at 75 gives 85
    // and starts a new line.
    if (line > kSoftLineLimit) {
      line = 0;
      wrapped += "\r\n";
    }
    wrapped += word;
    word.clear();
  };
  for (const char c : text) {
    word += c;
    // A run of 79 characters with no blank is ended anyway, and the rest of it forms the next
    // word.
    if (c == ' ' || c == '\n' || word.size() >= kLongestWord) endWord(c == '\n');
  }
  // The last word is the user's too, also without a blank after it.
  if (!word.empty()) endWord(false);
  return wrapped;
}

}  // namespace corvane::dataset
