#include "frontend/pipe/pipe_array.h"

#include <algorithm>
#include <deque>
#include <set>

#include "frontend/apparatus/apparatus_array.h"
#include "platform/pstream/objects.h"
#include "platform/pstream/registry.h"

namespace corvane::pipe {

namespace {
const pstream::ClassRegistration<TPipeArray> PipeArrayClass("TPipeArray");

bool EndsAt(const TPipe& pipe, int apparatusNumber) {
  return apparatusNumber != 0 && (pipe.GetAppAtEntranceNr() == apparatusNumber || pipe.GetAppAtExitNr() == apparatusNumber);
}
}  // namespace

TPipeArray::~TPipeArray() {
  for (TPipe* p : Unparented) delete p;
}

void TPipeArray::Add(TPipe* pipe) {
  if (pipe) Items.push_back(pipe);
}

bool TPipeArray::Detach(TPipe* pipe) {
  const auto at = std::find(Items.begin(), Items.end(), pipe);
  if (at == Items.end()) return false;
  Items.erase(at);
  std::erase(Unparented, pipe);
  return true;
}

int TPipeArray::PipeCount() const {
  return static_cast<int>(std::count_if(Items.begin(), Items.end(), [](const TPipe* p) { return !p->IsShaft(); }));
}

bool TPipeArray::NumberExists(int number) const { return GetPipe(number) != nullptr; }

TPipe* TPipeArray::GetPipe(int number) const {
  const auto at = std::find_if(Items.begin(), Items.end(), [number](const TPipe* p) { return p->GetNumber() == number; });
  return at == Items.end() ? nullptr : *at;
}

int TPipeArray::NewPipeNumber() const {
  int number = 1;
  while (NumberExists(number)) ++number;
  return number;
}

int TPipeArray::NewShaftNumber() const {
  int number = -1;
  while (NumberExists(number)) --number;
  return number;
}

bool TPipeArray::PointUsed(const TInOutlet& point) const {
  const POINT place{point.X, point.Y};
  return std::any_of(Items.begin(), Items.end(), [place](const TPipe* p) {
    const std::vector<POINT>& points = p->Points();
    return points.front() == place || (p->GetAppAtExitNr() != 0 && points.back() == place);
  });
}

bool TPipeArray::aPipeIsConnected(int apparatusNumber) const {
  return std::any_of(Items.begin(), Items.end(), [apparatusNumber](const TPipe* p) { return EndsAt(*p, apparatusNumber); });
}

int TPipeArray::ExtraConditionsCount() const {
  return static_cast<int>(std::count_if(Items.begin(), Items.end(),
                                        [](const TPipe* p) { return !p->IsShaft() && p->ExtraConditionsCount() > 0; }));
}

void TPipeArray::UpdateApparatusNumbers(int oldNumber, int newNumber) {
  for (TPipe* p : Items) p->UpdateApparatusNumbers(oldNumber, newNumber);
}

void TPipeArray::UpdatePipeCodes(TPipe* pipe) {
  if (pipe) pipe->UpdatePipeCodes();
}

void TPipeArray::CopyShaftData(TPipe* shaft) {
  if (!shaft || !shaft->IsShaft() || shaft->ExtraConditions.empty()) return;
  const double surplus = shaft->ExtraConditions[Condition::SURPMW].GetValue();
  // The shaft line: every shaft reached from this one over the apparatus
  // that two shafts share.
  std::vector<TPipe*> line{shaft};
  std::deque<TPipe*> open{shaft};
  while (!open.empty()) {
    const TPipe* current = open.front();
    open.pop_front();
    for (TPipe* other : Items) {
      if (!other->IsShaft() || std::find(line.begin(), line.end(), other) != line.end()) continue;
      if (EndsAt(*other, current->GetAppAtEntranceNr()) || EndsAt(*other, current->GetAppAtExitNr())) {
        line.push_back(other);
        open.push_back(other);
      }
    }
  }
  for (TPipe* member : line)
    if (!member->ExtraConditions.empty()) member->ExtraConditions[Condition::SURPMW] = surplus;
}

void TPipeArray::DeletePipe(TPipe* pipe) {
  if (!pipe || !Detach(pipe)) return;
  // Deleting a document node takes it out of its parent first.
  delete pipe;
}

void TPipeArray::InitResults() {
  for (TPipe* p : Items) p->InitResults();
}

void TPipeArray::LinkApparatus(const apparatus::TApparatusArray& array) {
  for (TPipe* p : Items) p->LinkApparatus(array);
}

std::string TPipeArray::EndFault() const {
  for (const TPipe* p : Items) {
    if (std::string fault = p->EndFault(); !fault.empty()) return fault;
  }
  return {};
}

std::string TPipeArray::NumberFault() const {
  std::set<int> seen;
  for (const TPipe* p : Items) {
    const int number = p->GetNumber();
    const char* kind = p->IsShaft() ? "shaft" : "pipe";
    if (p->IsShaft() ? number >= 0 : number <= 0) {
      return std::string("a ") + kind + " numbered " + std::to_string(number) + ", where " + kind + "s are numbered " +
             (p->IsShaft() ? "below 0" : "above 0");
    }
    if (!seen.insert(number).second) return "two " + std::string(kind) + "s numbered " + std::to_string(number);
  }
  return {};
}

void TPipeArray::SetIG(int number, int a, int b, int c, int d) {
  if (TPipe* p = GetPipe(number)) p->SetIG(a, b, c, d);
}

void TPipeArray::Shift(int dx, int dy) {
  for (TPipe* p : Items) p->Move({dx, dy});
}

void TPipeArray::SetParents(ovista::TCirraDoc* document) {
  for (TPipe* p : Items) p->SetParent(document);
  // The tree holds them now.
  if (document) Unparented.clear();
}

void TPipeArray::printOn(std::ostream& os) const {
  for (const TPipe* p : Items) p->printOn(os);
}

void TPipeArray::Streamer::Write(pstream::opstream& os) const {
  const TPipeArray& array = GetObject();
  os.writeInt32(static_cast<std::int32_t>(array.Items.size()));
  for (const TPipe* p : array.Items) pipe::writePtr(os, p);
}

void TPipeArray::Streamer::Read(pstream::ipstream& is, std::uint32_t) {
  TPipeArray& array = GetObject();
  // Every entry is at least a null pointer's byte.
  const std::uint32_t count = is.readCount(1);
  for (std::uint32_t i = 0; i < count && is.good(); ++i) {
    TPipe* p = nullptr;
    pipe::readPtr(is, p);
    if (!p) {
      // A plant holds no empty places: the file is damaged.
      is.refuse("an empty place in the list of pipes");
      break;
    }
    if (!p->Parent() && std::find(array.Unparented.begin(), array.Unparented.end(), p) == array.Unparented.end())
      array.Unparented.push_back(p);
    array.Add(p);
  }
}

void writePtr(pstream::opstream& os, const TPipeArray* array) { pstream::writePtr(os, array); }
void readPtr(pstream::ipstream& is, TPipeArray*& array) { pstream::readPtr(is, array); }

}  // namespace corvane::pipe
