// The saved form of an apparatus and the rule by which stored values find
// their slots again when a kind's lists have changed between releases.
#include "frontend/apparatus/apparatus.h"

#include <cstdint>
#include <limits>
#include <string>

#include "platform/pstream/objects.h"
#include "frontend/resultview/apparatus_box.h"

namespace corvane::apparatus {

namespace {
// Room of the name in the saved form, without its terminator.
constexpr std::size_t kMaxStoredName = 29;
// The smallest stored entry of a property list: its index and a record's
// tag byte.
constexpr std::size_t kSmallestEntry = 5;
}  // namespace

void TApparatus::WriteProperties(pstream::opstream& os, const TSlotList& list) {
  std::int32_t given = 0;
  for (const TProperty& slot : list) given += slot.IsInitValue() ? 0 : 1;
  os.writeInt32(given);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].IsInitValue()) continue;
    os.writeInt32(static_cast<std::int32_t>(i));
    apparatus::writeRef(os, list[i]);
  }
}

void TApparatus::ReadProperties(pstream::ipstream& is, TSlotList& list) {
  const std::uint32_t count = is.readCount(kSmallestEntry);
  for (std::uint32_t k = 0; k < count && is.good(); ++k) {
    const std::int32_t index = is.readInt32();
    if (index < 0) {
      // No slot has a negative index: the value is read past and dropped.
      TProperty dropped;
      apparatus::readRef(is, dropped);
      CompatibilityProblem = true;
      continue;
    }
    std::size_t slot = static_cast<std::size_t>(index);
    if (slot >= list.size()) {
      slot = list.size() - 1;
      CompatibilityProblem = true;
    }
    // A value stored under another keyword than its slot's (a list changed
    // between releases, or a damaged index) is not where the user put it:
    // the user is asked to check this apparatus.
    const std::string keyword = list[slot].GetName();
    const TQuantity quantity = list[slot].GetQuantity();
    apparatus::readRef(is, list[slot]);
    if (keyword != list[slot].GetName()) {
      CompatibilityProblem = true;
    } else if (list[slot].GetQuantity() != quantity || !WithinInputRange(list[slot], EngineType())) {
      // In its own slot, but in another quantity's unit (a temperature in
      // bar) or beyond what the engine takes in.
      StoredValueProblems.push_back(keyword);
    }
  }
}

void TApparatus::Streamer::Write(pstream::opstream& os) const {
  const TApparatus& a = GetObject();
  pstream::writeBase<draw::TMovableObject>(os, a);
  os.writeInt32(a.Type);
  os.writeChars(a.Name.c_str());
  os.writeInt32(static_cast<int>(a.Angle));
  if (a.HasSubtypes()) os.writeInt32(a.Subtype);
  for (const TSlotList* list : {&a.NormalSlots, &a.GeometrySlots, &a.OffDesignSlots})
    if (!list->empty()) WriteProperties(os, *list);
}

void TApparatus::Streamer::Read(pstream::ipstream& is, std::uint32_t version) {
  TApparatus& a = GetObject();
  a.Inlets.clear();
  a.Outlets.clear();
  a.ShaftPoints.clear();
  a.NormalSlots.clear();
  a.GeometrySlots.clear();
  a.OffDesignSlots.clear();
  a.SubtypeNames.clear();
  a.Subtype = 0;
  a.Name.clear();
  a.InitKind();
  // Each class is the kind of one diagram type, which its row gives.
  const int classType = a.Type;

  pstream::readBase<draw::TMovableObject>(is, a);
  if (!is.good()) return;
  if (version <= 1) {
    a.MakeResultBox();
    a.ResultBox->InitShownResults(static_cast<int>(a.DefaultResults.size()), a.DefaultResults.data());
  } else {
    a.ResultBox = dynamic_cast<resultview::TShowApparatusResult*>(a.ChildWithId(version == 2 ? 1 : ResultBoxDocId));
    // Saved again, the box must be found under the id the current form
    // gives it.
    if (a.ResultBox) a.ResultBox->SetId(ResultBoxDocId);
  }
  if (a.ResultBox) {
    a.ResultBox->InitDrawableResults(static_cast<int>(a.DrawableResults.size()), a.DrawableResults.data());
    a.ResultBox->InitDefaultResults(static_cast<int>(a.DefaultResults.size()), a.DefaultResults.data());
  }

  // The fields after the base part; a refusal ends them.
  [&] {
    // Dialogs and messages show a generator's or motor's number made
    // positive, which the lowest 32-bit number has not.
    if (is.good() && a.GetNumber() == std::numeric_limits<std::int32_t>::min()) {
      is.refuse("the number " + std::to_string(a.GetNumber()) + ", which no apparatus can have");
      return;
    }
    a.Type = is.readInt32();
    // Kind, dialogs and the data set's TYPE follow the class; a type word
    // of another kind would make them disagree.
    if (is.good() && a.Type != classType) {
      is.refuse("type " + std::to_string(a.Type) + ", where its class has type " + std::to_string(classType));
      return;
    }
    const std::string name = is.readString();
    if (name.size() > kMaxStoredName) {
      is.refuse("a name of " + std::to_string(name.size()) + " characters, where " + std::to_string(kMaxStoredName) +
                " fit");
      return;
    }
    a.Name = name;
    a.Angle = TOrthoAngle(is.readInt32());
    if (a.HasSubtypes()) a.Subtype = is.readInt32();
    a.CompatibilityProblem = false;
    a.StoredValueProblems.clear();
    for (TSlotList* list : {&a.NormalSlots, &a.GeometrySlots, &a.OffDesignSlots})
      if (!list->empty()) a.ReadProperties(is, *list);
  }();
  // The base part gave the object its number.
  is.nameFailedObject("apparatus " + std::to_string(a.GetNumber()) + " (" + a.ClassName() + ")");
}

void writePtr(pstream::opstream& os, const TApparatus* apparatus) { pstream::writePtr(os, apparatus); }
void readPtr(pstream::ipstream& is, TApparatus*& apparatus) { pstream::readPtr(is, apparatus); }
void writeRef(pstream::opstream& os, const TApparatus& apparatus) { pstream::writeRef(os, apparatus); }
void readRef(pstream::ipstream& is, TApparatus& apparatus) { pstream::readRef(is, apparatus); }
void writeApparatusBase(pstream::opstream& os, const TApparatus& apparatus) { pstream::writeBase(os, apparatus); }
void readApparatusBase(pstream::ipstream& is, TApparatus& apparatus) { pstream::readBase(is, apparatus); }

}  // namespace corvane::apparatus
