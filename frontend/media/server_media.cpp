/*
 * Builds the records, summaries and stored form of the fluids the server computes. Fluid lists and
 * mixture compositions are asked of the server client at every call: TServerFluidLibrary fetches a
 * model's names, and MixtureComponents sets a mixture and reads its components back. TServerFluid
 * turns the stored position into a name through a fresh list, and mixtures and pure fluids add
 * their own parts to that record. Mixtures are stored by name, so reading looks the name up in the
 * current list and then checks the percentages; pure fluids are stored by position.
 */
#include "frontend/media/server_media.h"

#include <algorithm>
#include <cmath>

#include "frontend/media/medalis.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/opstream.h"
#include "shared/formats/namelist.h"

namespace corvane::media {

namespace {

// "Undefined" takes one entry, so the server's names fill at most 999.
constexpr std::size_t kListRoom = 1000;

// A stored percentage that was never given stands for the mixture's own
// value: the engine takes a MOLFR list only up to its first value that is
// not positive, so a marker written there would cut the mixture short.
double PercentOf(double stored, double ownFraction) { return IsGiven(stored) ? stored : ownFraction * 100; }

}  // namespace

TServerFluidLibrary::TServerFluidLibrary(std::string_view model) {
  Names.emplace_back("Undefined");
  std::int32_t count = 0;
  std::vector<std::string> names;
  std::string error;  // a model the server lacks comes back with no names
  TMedalis().GetCompSet(model, count, names, error);
  // The least of the reported count (a negative one taken as 0), the names actually returned, and
  // 999; a count larger than the vector cannot reach past it. For example, 1200 reported with 1200
  // names keeps 999, for a list of 1000.
  const auto taken = std::min({static_cast<std::size_t>(std::max(count, 0)), names.size(), kListRoom - 1});
  Names.insert(Names.end(), names.begin(), names.begin() + static_cast<std::ptrdiff_t>(taken));
}

// The first match wins, and "Undefined" itself also gives 0 because it sits at position 0.
int TServerFluidLibrary::IndexOf(std::string_view name) const {
  const auto at = std::find(Names.begin(), Names.end(), name);
  return at == Names.end() ? 0 : static_cast<int>(at - Names.begin());
}

// Sets the mixture as the only fluid, with fraction 1, and reads the fluid back with room for ten
// components. SetFluid's error is not looked at, so the count returned by GetFluid decides what is
// kept.
TMixtureComponents MixtureComponents(std::string_view model, std::string_view mixture) {
  TMedalis client;
  std::string error;  // the answer's count says what the server knows
  const std::string names[] = {std::string(mixture)};
  const double whole[] = {1.0};
  client.SetFluid(model, 1, names, whole, error);
  TMixtureComponents c{std::vector<std::string>(kMixtureConcentrations),
                       std::vector<double>(kMixtureConcentrations)};
  std::string held;
  std::int32_t count = kMixtureConcentrations;
  client.GetFluid(held, count, c.Names, c.Fractions, true);
  // A negative count keeps nothing, and no more than ten are kept.
  const auto kept = std::min({static_cast<std::size_t>(std::max(count, 0)), c.Names.size(), c.Fractions.size(),
                              static_cast<std::size_t>(kMixtureConcentrations)});
  c.Names.resize(kept);
  c.Fractions.resize(kept);
  return c;
}

std::string PercentageFault(std::string_view mixture, std::span<const double> percents,
                            const TMixtureComponents& own) {
  // A MOLFR list ends at its first value that is not positive.
  for (const double p : percents) {
    // Percentages not given are skipped, and every given one is range-checked, even past the
    // mixture's own components.
    if (!IsGiven(p)) continue;
    if (std::string fault = PercentRangeFault("mole", p, false); !fault.empty()) return fault;
  }
  // A single component or an unknown mixture has no sum to check.
  if (own.Names.size() < 2) return {};
  double sum = 0;
  // For example, own fractions 0.5 and 0.5 with stored 60 and not given sum to 60 + 50 = 110,
  // which PercentSumFault is asked about.
  for (std::size_t i = 0; i < own.Names.size() && i < percents.size(); ++i)
    sum += PercentOf(percents[i], own.Fractions[i]);
  return PercentSumFault("mole", mixture, sum);
}

// ---- what both kinds share ----

std::string TServerFluid::FluidName() const {
  // Each call builds the list afresh, so each call queries the server.
  if (Fluid < 0) return "Unknown";
  const TServerFluidLibrary list(Model());
  return Fluid < list.GetItemsInContainer() ? list[Fluid] : std::string();
}

std::string TServerFluid::ServerRecord(int pipe, std::string_view more) const {
  // The MODEL and SPECIE text, then `more`, goes into the base record of the pipe.
  return InsertBeforeEnd(TMedium::Namelist(pipe), ", \r\n\t\tMODEL='" + std::string(Model()) +
                                                      "', SPECIE=" + formats::QuotedText(FluidName()) +
                                                      std::string(more));
}

std::string TServerFluid::SummaryHead(int pipe) const {
  return "Medium:\t\tPipe No = " + std::to_string(pipe) + ", Library = " + std::string(Model()) +
         ", Fluid = " + FluidName();
}

// ---- mixtures ----

void TServerMixture::CopyMixture(const TServerMixture& other) {
  TMedium::Copy(&other);
  Fluid = other.Fluid;
  Concentrations = other.Concentrations;
}

// MOLFR carries every component's fraction (percent times 0.01), not only the changed one. For
// example, own 0.4 and 0.6 with stored 40 and not given give 40 and 60: no difference beyond
// 0.0001 percent, so no MOLFR.
std::string TServerMixture::Namelist(int pipe) const {
  const TMixtureComponents own = MixtureComponents(Model(), FluidName());
  const std::size_t n = own.Names.size();
  bool differs = false;
  std::string fractions;
  // n is at most ten, as MixtureComponents keeps no more, so Concentrations is indexed within its
  // size.
  for (std::size_t i = 0; i < n; ++i) {
    const double percent = PercentOf(Concentrations[i], own.Fractions[i]);
    differs = differs || std::fabs(percent - own.Fractions[i] * 100) > 0.0001;
    fractions += (i > 0 ? "," : "") + GeneralNumber(percent * 0.01, 6);
  }
  return ServerRecord(pipe, n >= 2 && differs ? ", MOLFR=" + fractions : std::string());
}

std::string TServerMixture::InputSummary(int pipe) const {
  std::string text = SummaryHead(pipe);
  const TMixtureComponents own = MixtureComponents(Model(), FluidName());
  if (own.Names.size() >= 2) {
    std::string names, percents;
    for (std::size_t i = 0; i < own.Names.size(); ++i) {
      names += (i > 0 ? ",\t" : "") + own.Names[i];
      percents += (i > 0 ? ",\t" : "") + GeneralNumber(Concentrations[i], 6);
    }
    text += "\r\n\t\t\tComponents\t=\t" + names + "\r\n\t\t\tMole %\t\t=\t" + percents;
  }
  return text + "\r\n\r\n";
}

void TServerMixture::Streamer::Write(pstream::opstream& os) const {
  pstream::writeBase<TMedium>(os, GetObject());
  // FluidName is written, so for freeBlendaro the pair and the third fluid go together as
  // "pair/third".
  os.writeString(GetObject().FluidName());
  for (const double c : GetObject().Concentrations) os.writeDouble(c);
}

void TServerMixture::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TServerMixture& m = GetObject();
  pstream::readBase<TMedium>(is, m);
  // A mixture the server no longer offers reads back as none, so that the
  // pipe shows it lacks data.
  const std::string name = is.readString();
  m.TakeFluidName(name);
  for (double& c : m.Concentrations) c = is.readFiniteDouble("a mole percentage");
  // Percentages the page cannot give would go into the record as they
  // are, and the server would scale them to a whole without a word.
  if (!is.good()) return;
  // With no fluid found, own is empty, so only the range check runs.
  const TMixtureComponents own = m.Fluid > 0 ? MixtureComponents(m.Model(), name) : TMixtureComponents{};
  if (const std::string fault = PercentageFault(name, m.Concentrations, own); !fault.empty())
    is.refuse(std::string(m.Model()) + " medium: " + fault);
}

void TServerMixture::TakeFluidName(const std::string& name) {
  // A name the list lacks gives 0, so TooFewData reports the pipe.
  Fluid = TServerFluidLibrary(Model()).IndexOf(name);
}

void TBlendaro::Copy(const TMedium* other) {
  // A medium of another kind is ignored, leaving this one as it was.
  if (const auto* same = dynamic_cast<const TBlendaro*>(other)) CopyMixture(*same);
}

void TfreeBlendaro::Copy(const TMedium* other) {
  if (const auto* same = dynamic_cast<const TfreeBlendaro*>(other)) {
    CopyMixture(*same);
    ThirdFluid = same->ThirdFluid;
  }
}

std::string TfreeBlendaro::FluidName() const {
  const std::string pair = TServerMixture::FluidName();
  // The third fluid is appended only when a pair is chosen.
  return Fluid > 0 && !ThirdFluid.empty() ? pair + "/" + ThirdFluid : pair;
}

void TfreeBlendaro::TakeFluidName(const std::string& name) {
  const TServerFluidLibrary pairs(Model());
  // Cleared first, so a failed lookup leaves no third fluid from before.
  ThirdFluid.clear();
  Fluid = pairs.IndexOf(name);
  const std::size_t last = name.rfind('/');
  // A listed name returns at once, even if it holds a '/'.
  if (Fluid > 0 || last == std::string::npos) return;
  // For example, "A/B/C" splits at its last '/' into "A/B" and "C". C must appear in some pair,
  // and "A/B" must be a listed pair; otherwise Fluid stays 0.
  const std::string third = name.substr(last + 1);
  const std::vector<std::string> fluids = FluidsOfPairs(pairs);
  if (std::find(fluids.begin(), fluids.end(), third) == fluids.end()) return;
  Fluid = pairs.IndexOf(name.substr(0, last));
  if (Fluid > 0) ThirdFluid = third;
}

std::vector<std::string> FluidsOfPairs(const TServerFluidLibrary& pairs) {
  std::vector<std::string> fluids;
  // Position 0, "Undefined", is skipped.
  for (int i = 1; i < pairs.GetItemsInContainer(); ++i) {
    const std::string& pair = pairs[i];
    // For example, "A/B" (size 3) yields "A" for 0 to 1 and then "B" for 2 to 3. The next start is
    // 4, which ends the loop. A trailing or doubled '/' gives an empty part, which is dropped.
    for (std::size_t from = 0; from <= pair.size();) {
      const std::size_t to = std::min(pair.find('/', from), pair.size());
      if (std::string one = pair.substr(from, to - from);
          !one.empty() && std::find(fluids.begin(), fluids.end(), one) == fluids.end())
        fluids.push_back(std::move(one));
      from = to + 1;
    }
  }
  return fluids;
}

std::string TfreeBlendaro::TypeName() const { return TMediumLibrary()[kFreeBlendaro]; }

// ---- pure fluids ----

void TServerPureFluid::CopyPureFluid(const TServerPureFluid& other) {
  TMedium::Copy(&other);
  Fluid = other.Fluid;
}

// A pure fluid adds nothing after SPECIE.
std::string TServerPureFluid::Namelist(int pipe) const { return ServerRecord(pipe, {}); }

std::string TServerPureFluid::InputSummary(int pipe) const { return SummaryHead(pipe) + "\r\n\r\n"; }

void TServerPureFluid::Streamer::Write(pstream::opstream& os) const {
  pstream::writeBase<TMedium>(os, GetObject());
  // The position, unlike a mixture's name, follows whatever order the list has when the document
  // is loaded.
  os.writeInt32(GetObject().Fluid);
}

void TServerPureFluid::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TServerPureFluid& m = GetObject();
  pstream::readBase<TMedium>(is, m);
  // Kept as read; FluidName gives "Unknown" or an empty name for a position outside the list.
  m.Fluid = is.readInt32();
}

void TRefProp::Copy(const TMedium* other) {
  if (const auto* same = dynamic_cast<const TRefProp*>(other)) CopyPureFluid(*same);
}

void TZerla::Copy(const TMedium* other) {
  if (const auto* same = dynamic_cast<const TZerla*>(other)) CopyPureFluid(*same);
}

std::string TZerla::TypeName() const { return TMediumLibrary()[kZerla]; }

}  // namespace corvane::media
