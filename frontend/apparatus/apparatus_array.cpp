#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/kinds.h"

#include <algorithm>

#include "platform/gui/interaction.h"
#include "platform/gui/resources.h"
#include "platform/outside/kadro/status_dialog.h"
#include "platform/pstream/objects.h"

namespace corvane::apparatus {

namespace {

// The array starts with room for this many and grows by steps of 25.
constexpr std::size_t kInitialCapacity = 51;

bool IsElectric(const TApparatus& a) { return apparatus::IsElectric(a.GetType()); }

bool AnyGiven(const TSlotList& list) {
  return std::any_of(list.begin(), list.end(), [](const TProperty& p) { return !p.IsInitValue(); });
}

// The program's status dialog, shown while the array is read.
class TStatusDialogRead : public TReadStatus {
 public:
  explicit TStatusDialogRead(const QString& text)
      : Dialog(nullptr, "StatusDialog", text, ProgramTemplateModule()) {
    Dialog.Create();
  }
  ~TStatusDialogRead() override {
    if (Dialog.GetWidget()) Dialog.CloseWindow(gui::IdOk);
  }
  void SetProgressText(const QString& text) override { Dialog.SetProgressText(text); }

 private:
  // The program holds the template; a program without it gets the status
  // dialog's own.
  static gui::TModule* ProgramTemplateModule() {
    gui::TModule& program = gui::TModule::Application();
    return program.FindDialog("StatusDialog") ? &program : nullptr;
  }
  kadro::TStatusDialog Dialog;
};

TReadStatusFactory& ReadStatusFactory() {
  static TReadStatusFactory factory;
  return factory;
}

}  // namespace

std::unique_ptr<TReadStatus> MakeReadStatus(const QString& text) {
  if (const TReadStatusFactory& factory = ReadStatusFactory()) return factory(text);
  return std::make_unique<TStatusDialogRead>(text);
}

TApparatusArray::TApparatusArray() { Items.reserve(kInitialCapacity); }

TApparatusArray::~TApparatusArray() {
  for (TApparatus* a : Unparented) delete a;
}

TReadStatusFactory TApparatusArray::SetReadStatusFactory(TReadStatusFactory factory) {
  return std::exchange(ReadStatusFactory(), std::move(factory));
}

void TApparatusArray::Add(TApparatus* apparatus) {
  if (!apparatus) return;
  if (Items.size() == Items.capacity()) Items.reserve(Items.size() + 25);
  const auto at = std::upper_bound(Items.begin(), Items.end(), apparatus,
                                   [](const TApparatus* a, const TApparatus* b) { return *a < *b; });
  Items.insert(at, apparatus);
}

bool TApparatusArray::Detach(TApparatus* apparatus) {
  const auto at = std::find(Items.begin(), Items.end(), apparatus);
  if (at == Items.end()) return false;
  Items.erase(at);
  std::erase(Unparented, apparatus);
  return true;
}

bool TApparatusArray::NumberExists(int number) const {
  return std::any_of(Items.begin(), Items.end(), [number](const TApparatus* a) { return a->GetNumber() == number; });
}

bool TApparatusArray::GetApparatus(int number, TApparatus*& apparatus) const {
  const auto at =
      std::find_if(Items.begin(), Items.end(), [number](const TApparatus* a) { return a->GetNumber() == number; });
  if (at == Items.end()) return false;
  apparatus = *at;
  return true;
}

int TApparatusArray::NewApparatusNumber() const {
  const auto taken = [this](int n) {
    return std::any_of(Items.begin(), Items.end(),
                       [n](const TApparatus* a) { return !IsElectric(*a) && a->GetNumber() == n; });
  };
  int candidate = 1;
  while (taken(candidate)) ++candidate;
  return candidate;
}

int TApparatusArray::NewGeneratorNumber() const {
  const auto taken = [this](int n) {
    return std::any_of(Items.begin(), Items.end(),
                       [n](const TApparatus* a) { return IsElectric(*a) && a->GetNumber() == n; });
  };
  int candidate = -1;
  while (taken(candidate)) --candidate;
  return candidate;
}

void TApparatusArray::DeleteApparatusObject(int number) {
  TApparatus* found = nullptr;
  if (!GetApparatus(number, found)) return;
  const auto at = std::find_if(Items.begin(), Items.end(), [found](const TApparatus* a) { return *a == *found; });
  TApparatus* doomed = *at;
  Items.erase(at);
  std::erase(Unparented, doomed);
  // Deleting a document node takes it out of its parent first.
  delete doomed;
}

int TApparatusArray::CountIf(const std::function<bool(const TApparatus&)>& test) const {
  return static_cast<int>(std::count_if(Items.begin(), Items.end(), [&test](const TApparatus* a) { return test(*a); }));
}

int TApparatusArray::ApparatusCount() const {
  return CountIf([](const TApparatus& a) { return !WritesNoApparatusRecord(a.GetType()); });
}

int TApparatusArray::TurbineCount() const {
  return CountIf([](const TApparatus& a) {
    const TKindRow* kind = FindKindOfEngineType(a.EngineType());
    return kind && kind->TurbineTables;
  });
}

int TApparatusArray::GeneratorCount() const {
  return CountIf([](const TApparatus& a) { return IsGenerator(a.GetType()); });
}

int TApparatusArray::CECApparatusCount() const {
  return CountIf([](const TApparatus& a) {
    const TKindRow* kind = FindKind(a.GetType());
    return kind && kind->ChemicalEquilibrium;
  });
}

int TApparatusArray::AppWithGeoDataCount() const {
  return CountIf([](const TApparatus& a) {
    return a.HasGeometryData() && !HasFurnaceSubtype(a.GetType()) && AnyGiven(a.GeometrySlots);
  });
}

int TApparatusArray::AppWithOffDesCount() const {
  return CountIf([](const TApparatus& a) { return a.HasOffDesignData() && AnyGiven(a.OffDesignSlots); });
}

int TApparatusArray::AppWithTerlinDataCount() const {
  return CountIf([](const TApparatus& a) { return IsFurnace(a); });
}

void TApparatusArray::UpdatePipeNumbers(int oldNumber, int newNumber) {
  for (TApparatus* a : Items) a->UpdatePipeNumbers(oldNumber, newNumber);
}

void TApparatusArray::UpdatePipeNumbers(int apparatusNumber, int oldNumber, int newNumber) {
  for (TApparatus* a : Items)
    if (a->GetNumber() == apparatusNumber) a->UpdatePipeNumbers(oldNumber, newNumber);
}

void TApparatusArray::Colour(int number, pstream::COLORREF colour) {
  TApparatus* a = nullptr;
  if (GetApparatus(number, a)) a->SetPenColor(colour);
}

void TApparatusArray::SetStepColor(int number) { Colour(number, gui::TColor::LtBlue); }

void TApparatusArray::ResetColor(int number) { Colour(number, gui::TColor::Black); }

void TApparatusArray::Shift(int dx, int dy) {
  for (TApparatus* a : Items) a->SetRefPoint(a->GetRefPoint() + POINT{dx, dy});
}

void TApparatusArray::SetParents(ovista::TCirraDoc* document) {
  for (TApparatus* a : Items) a->SetParent(document);
  // The tree holds them now.
  if (document) Unparented.clear();
}

void TApparatusArray::InitResults() {
  for (TApparatus* a : Items) a->InitResults();
}

void TApparatusArray::printOn(std::ostream& os) const {
  for (const TApparatus* a : Items) a->printOn(os);
}

void TApparatusArray::Streamer::Write(pstream::opstream& os) const {
  const TApparatusArray& array = GetObject();
  os.writeInt32(static_cast<std::int32_t>(array.Items.size()));
  for (const TApparatus* a : array.Items) apparatus::writePtr(os, a);
}

void TApparatusArray::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TApparatusArray& array = GetObject();
  std::unique_ptr<TReadStatus> status = MakeReadStatus(QStringLiteral("Reading file from disk....."));
  // Every entry is at least a null pointer's byte.
  const std::uint32_t count = is.readCount(1);
  for (std::uint32_t i = 1; i <= count && is.good(); ++i) {
    status->SetProgressText(QStringLiteral("Reading apparatus %1 from %2 .....").arg(i).arg(count));
    TApparatus* a = nullptr;
    apparatus::readPtr(is, a);
    if (!a) {
      // A plant holds no empty places: the file is damaged.
      is.refuse("an empty place in the list of apparatus");
      break;
    }
    if (!a->Parent() && std::find(array.Unparented.begin(), array.Unparented.end(), a) == array.Unparented.end())
      array.Unparented.push_back(a);
    array.Add(a);
  }
}

void writePtr(pstream::opstream& os, const TApparatusArray* array) { pstream::writePtr(os, array); }
void readPtr(pstream::ipstream& is, TApparatusArray*& array) { pstream::readPtr(is, array); }
void writeRef(pstream::opstream& os, const TApparatusArray& array) { pstream::writeRef(os, array); }
void readRef(pstream::ipstream& is, TApparatusArray& array) { pstream::readRef(is, array); }

}  // namespace corvane::apparatus
