// The walk over a plant that the data set and the input summary share:
// which apparatus, pipes, shaft lines and general data each record or
// summary line is about. The two texts differ in their words only; what
// they select is decided here, once.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace corvane::apparatus {
class TApparatus;
class TChemEquilApparatus;
}  // namespace corvane::apparatus
namespace corvane::document {
class TEnergySystem;
class TEngineNumbers;
}  // namespace corvane::document
namespace corvane::generaldata {
class TEnvironment;
}
namespace corvane::media {
class TMedium;
}
namespace corvane::ovista {
class TCirraDoc;
}
namespace corvane::pipe {
class TPipe;
class TPipeCollection;
}

namespace corvane::dataset {

// A component or an internal pipe or shaft of a compound apparatus.
bool IsCompoundPart(const ovista::TCirraDoc& object);

// The pipes of the &MEDIUM records in their order: every pipe with a
// medium, then where none covers it the outlet pipe of each source, one
// pipe of each closed cycle and the outlet pipe of a sink/source between
// two media families. Numbers only of pipes the plant has.
std::vector<int> MediumPipes(const document::TEnergySystem& plant, const pipe::TPipeCollection& pipes);

// A default medium for a water or steam pipe or a potassium pipe the user
// gave none; none for other pipes.
std::unique_ptr<media::TMedium> DefaultMedium(int pipeType);

// &CYCLE's items after NCYCLE, in the record's order, each "KEY=value":
// the counts above the engine's dimensions and the settings that differ
// from those of new settings. The &TDP records are counted by the caller.
struct TCycleItem {
  const char* Key;
  std::string Text;
};
std::vector<TCycleItem> CycleItems(const document::TEnergySystem& plant, int tdpCount);

// The engine's TYPE of an apparatus: the kind's TYPE with an energy
// equation replaces its own when the first value asks for one; every
// furnace has one.
int RecordType(const apparatus::TApparatus& a);
// ", FCTYPE='...'" or ", COTYPE='...'" for a fuel cell or compressor of a
// named subtype; empty otherwise.
std::string SubtypeItem(const apparatus::TApparatus& a);
// The same item for the &GEODAT record, which names the first subtype too.
std::string GeometrySubtypeItem(const apparatus::TApparatus& a);

// The given extra conditions of a pipe, each " KEY=value"-ready, APNO
// through the numbers: the varied property is named by the apparatus of
// APNO and its place in that apparatus's list, in quotes. A variation of
// no apparatus or no property is left out, and `variationLeftOut` says so.
struct TConditionItem {
  std::string Name, Value;
};
std::vector<TConditionItem> GivenConditions(const document::TEnergySystem& plant, const pipe::TPipe& pipe,
                                            const document::TEngineNumbers& numbers, bool& variationLeftOut);

// The pipe that feeds the reaction of a chemical-equilibrium apparatus
// (link code 2, at a separator also 1); 0 for none.
int NonReactionFeed(const apparatus::TChemEquilApparatus& a, const pipe::TPipeCollection& pipes);

// The heat exchangers with an energy equation (EEQCOD 1) that no
// production function names, in array order: each gets a function of no
// power.
std::vector<int> ExtraProFunApparatus(const document::TEnergySystem& plant);
bool AlreadyInProFunSet(const document::TEnergySystem& plant, const apparatus::TApparatus& a);

// One shaft line on which turbines drive pumps or compressors.
struct TShaftLineRecord {
  std::string Pumps;     // pumps, then compressors ("3,8")
  std::string Turbines;  // small turbines, then turbines
  std::string Speed;     // SURPMW of the first of its shafts in the array; empty when not given
};
// Each line once, from the first of its shafts in the array, its apparatus
// through the numbers; the shafts of compound apparatus left out when asked.
std::vector<TShaftLineRecord> ShaftLineRecords(const document::TEnergySystem& plant, bool withoutCompoundParts,
                                               const document::TEngineNumbers& numbers);

// The turbines on a generator's shaft line, through the numbers; empty
// without a shaft.
std::string GeneratorTurbines(const document::TEnergySystem& plant, const apparatus::TApparatus& generator,
                              const document::TEngineNumbers& numbers);

// The apparatus with a &GEODAT, a &TERLIN or a &PARTLD record, in array
// order.
std::vector<apparatus::TApparatus*> GeometryApparatus(const document::TEnergySystem& plant);
std::vector<apparatus::TApparatus*> TerlinApparatus(const document::TEnergySystem& plant);
std::vector<apparatus::TApparatus*> OffDesignApparatus(const document::TEnergySystem& plant);
// A turbine's off-design record lists its bleeds.
bool HasBleedLists(const apparatus::TApparatus& a);
// The off-design values an apparatus's record is about: a general heat
// exchanger's come first, a furnace's from there on.
struct TItems {
  std::size_t First, End;
};
TItems RelevantOffDesign(const apparatus::TApparatus& a);

// The environment as one of the two reference ones or the user's own; a
// missing pressure or temperature takes its default in the plant, so that
// both texts and later builds show what the engine was given.
enum class TEnvironmentKind { Baehr, Baehr15C, User };
TEnvironmentKind PrepareEnvironment(generaldata::TEnvironment& environment);

// The user's own text word by word, lines kept near 80 characters.
std::string WrapUserText(const std::string& text);

}  // namespace corvane::dataset
