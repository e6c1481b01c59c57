#include "frontend/pipe/pipe_collection.h"

#include "frontend/apparatus/apparatus.h"
#include "frontend/pipe/pipe_array.h"

namespace corvane::pipe {

int TiStack::Pop() {
  if (Items.empty()) return 0;
  const int value = Items.back();
  Items.pop_back();
  return value;
}

void TPipeCollection::GetPipeCollection(const TPipeArray* pipes) {
  Pipes.clear();
  MediumPipes.clear();
  Sources.clear();
  if (!pipes) return;
  for (const TPipe* pipe : *pipes) {
    if (pipe->IsShaft()) continue;
    TCollectedPipe c;
    c.Number = pipe->GetNumber();
    c.Type = pipe->GetType();
    c.CycleType = pipe->GetCycleType();
    c.EntranceApparatus = pipe->GetAppAtEntranceNr();
    c.ExitApparatus = pipe->GetAppAtExitNr();
    if (const TApparatus* a = pipe->GetAppAtEntrance()) c.EntranceEngineType = a->EngineType();
    if (const TApparatus* a = pipe->GetAppAtExit()) c.ExitEngineType = a->EngineType();
    c.DrawnEntranceCode = pipe->GetEntranceCode();
    c.DrawnExitCode = pipe->GetExitCode();
    Pipes.push_back(c);
  }
}

const TCollectedPipe* TPipeCollection::Find(int pipe) const {
  for (const TCollectedPipe& c : Pipes)
    if (c.Number == pipe) return &c;
  return nullptr;
}

int TPipeCollection::GetCycleNumber(int pipe) const {
  const TCollectedPipe* c = Find(pipe);
  return c ? c->Cycle : 0;
}

int TPipeCollection::GetOutletPipe(int apparatus) const {
  for (const TCollectedPipe& c : Pipes)
    if (c.EntranceApparatus == apparatus) return c.Number;
  return 0;
}

int TPipeCollection::GetInletPipe(int apparatus) const {
  for (const TCollectedPipe& c : Pipes)
    if (c.ExitApparatus == apparatus) return c.Number;
  return 0;
}

void TPipeCollection::GetOutletPipeCollection(int apparatus, TiStack& stack) const {
  for (const TCollectedPipe& c : Pipes)
    if (c.EntranceApparatus == apparatus) stack.Push(c.Number);
}

void TPipeCollection::GetInletPipeCollection(int apparatus, TiStack& stack) const {
  for (const TCollectedPipe& c : Pipes)
    if (c.ExitApparatus == apparatus) stack.Push(c.Number);
}

int TPipeCollection::GetCyclePipeCodeEntrance(int pipe) const {
  const TCollectedPipe* c = Find(pipe);
  return c ? c->CodeEntrance : 0;
}

int TPipeCollection::GetCyclePipeCodeExit(int pipe) const {
  const TCollectedPipe* c = Find(pipe);
  return c ? c->CodeExit : 0;
}

int TPipeCollection::GetCirraPipeCodeExit(int pipe) const {
  const TCollectedPipe* c = Find(pipe);
  return c ? c->DrawnExitCode / 10 : 0;
}

int TPipeCollection::GetMediumPipe(int cycle) const {
  if (cycle < 1 || cycle > GetNumCycles()) return 0;
  return MediumPipes[static_cast<std::size_t>(cycle - 1)];
}

void TPipeCollection::FillSourceStack(TiStack& stack) const {
  for (int source : Sources) stack.Push(source);
}

std::vector<bool> TPipeCollection::OpenCycles() const {
  std::vector<bool> open(static_cast<std::size_t>(GetNumCycles()) + 1, false);
  for (int source : Sources) {
    const int cycle = GetCycleNumber(GetOutletPipe(source));
    if (cycle >= 1 && cycle <= GetNumCycles()) open[static_cast<std::size_t>(cycle)] = true;
  }
  return open;
}

}  // namespace corvane::pipe
