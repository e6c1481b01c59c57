#include "frontend/apparatus/chem_equil_apparatus.h"

#include <cmath>

#include "frontend/media/medium.h"
#include "platform/pstream/ipstream.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/opstream.h"
#include "shared/formats/namelist.h"

namespace corvane::apparatus {

namespace {

std::string Upper(const std::string& name) {
  std::string upper = name;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

// Carbon and iron oxide take part only as solids.
bool IsSolid(const std::string& upper) { return upper == "C" || upper == "FE2O3"; }

}  // namespace

void TNonReaction::Copy(const TNonReaction& other) {
  if (&other == this) return;
  Composition->Copy(other.Composition.get());
  ByMole = other.ByMole;
  UseAverage = other.UseAverage;
  AveragePercentage = other.AveragePercentage;
}

bool TNonReaction::IsEmpty() const {
  if (UseAverage) return std::fabs(AveragePercentage - -8888.8) <= 0.01;
  return Composition->GetCount() == 0;
}

std::string TNonReaction::Namelist(bool separation, int pipe) const {
  const std::string k = separation ? "6" : "5";
  std::string text = " &NONCEC \tPIPE =" + std::to_string(pipe) + ", ";
  if (UseAverage) {
    text += (ByMole ? "AMLFR" : "AMSFR") + k + "=" + media::GeneralNumber(AveragePercentage * 0.01, 4);
  } else {
    text += "\r\n\t\tSPECIE=";
    for (int i = 0; i < Composition->GetCount(); ++i) {
      const std::string upper = Upper((*Composition)[i].GetName());
      text += formats::QuotedText(IsSolid(upper) ? upper + "(S)" : upper) + ", ";
    }
    text += std::string("\r\n\t\t") + (ByMole ? "MLFR" : "MSFR") + k + "=";
    for (int i = 0; i < Composition->GetCount(); ++i)
      text += media::GeneralNumber((*Composition)[i].GetFraction() * 0.01, 4) + ", ";
  }
  return text + "  &END\r\n";
}

std::string TNonReaction::InputSummary(bool separation, int) const {
  std::string text = std::string("\t\t\tReaction data: ") + (separation ? "separation\r\n" : "bypass\r\n");
  if (UseAverage) {
    text += std::string(ByMole ? "\t\t\tAverage mole % = " : "\t\t\tAverage mass % = ") +
            media::GeneralNumber(AveragePercentage, 6);
  } else {
    text += "\t\t\tSpecie\t=\t";
    for (int i = 0; i < Composition->GetCount(); ++i) {
      const std::string upper = Upper((*Composition)[i].GetName());
      text += upper + (IsSolid(upper) ? "(S)\t" : "\t");
    }
    text += std::string("\r\n\t\t\t") + (ByMole ? "Mole % \t=\t" : "Mass % \t=\t");
    for (int i = 0; i < Composition->GetCount(); ++i)
      text += media::GeneralNumber((*Composition)[i].GetFraction(), 4) + "\t";
  }
  return text + "\r\n";
}

void TNonReaction::Streamer::Write(pstream::opstream& os) const {
  const TNonReaction& n = GetObject();
  media::TComposition::writePtr(os, n.Composition.get());
  os.writeBool(n.ByMole);
  os.writeBool(n.UseAverage);
  os.writeFloat(n.AveragePercentage);
}

void TNonReaction::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TNonReaction& n = GetObject();
  media::TComposition* composition = nullptr;
  pstream::readOwnedPtr(is, composition);
  n.Composition.reset(composition ? composition : new media::TComposition);
  n.ByMole = is.readBool();
  n.UseAverage = is.readBool();
  n.AveragePercentage = is.readFloat();
}

TChemEquilApparatus::TChemEquilApparatus(ovista::TCirraDoc* parent, POINT refPoint, int number)
    : TApparatus(parent, refPoint, number),
      BypassedComponents(std::make_unique<TNonReaction>()),
      SeparatedComponents(std::make_unique<TNonReaction>()) {}

TChemEquilApparatus::TChemEquilApparatus(pstream::StreamableInit init)
    : ovista::TCirraDoc(init),
      TApparatus(init),
      BypassedComponents(std::make_unique<TNonReaction>()),
      SeparatedComponents(std::make_unique<TNonReaction>()) {}

void TChemEquilApparatus::Copy(const TApparatus& other) {
  TApparatus::Copy(other);
  const auto* chemical = dynamic_cast<const TChemEquilApparatus*>(&other);
  if (!chemical) return;
  BypassedComponents->Copy(*chemical->BypassedComponents);
  SeparatedComponents->Copy(*chemical->SeparatedComponents);
}

void TChemEquilApparatus::Streamer::Write(pstream::opstream& os) const {
  const TChemEquilApparatus& a = GetObject();
  pstream::writeBase<TApparatus>(os, a);
  pstream::writePtr(os, a.BypassedComponents.get());
  pstream::writePtr(os, a.SeparatedComponents.get());
}

void TChemEquilApparatus::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TChemEquilApparatus& a = GetObject();
  pstream::readBase<TApparatus>(is, a);
  // A set stored as none reads as an empty one: the kinds always have both.
  for (std::unique_ptr<TNonReaction>* set : {&a.BypassedComponents, &a.SeparatedComponents}) {
    TNonReaction* read = nullptr;
    pstream::readOwnedPtr(is, read);
    set->reset(read ? read : new TNonReaction);
  }
}

}  // namespace corvane::apparatus
