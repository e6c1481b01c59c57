// The pipe network as the engine's input data set sees it: every pipe (the
// shafts left out) with the apparatus at its ends, divided into cycles,
// each end carrying the one-digit link code the engine reads at that
// apparatus. Built once per data set from the document's pipe array and
// only read by the record writers; a test may fill the plain data from a
// table instead.
#pragma once

#include <vector>

namespace corvane::pipe {

class TPipeArray;

// A stack of pipe or apparatus numbers for the writers' walks.
class TiStack {
 public:
  void Push(int value) { Items.push_back(value); }
  // The last number pushed; 0 when the stack is empty.
  int Pop();
  bool IsEmpty() const { return Items.empty(); }

 private:
  std::vector<int> Items;
};

// One pipe: what the drawing says of it, and what the cycle analysis adds.
struct TCollectedPipe {
  int Number = 0;
  int Type = 0;       // the pipe's connection type (TPipe::GetType)
  int CycleType = 0;  // its medium family (TPipe::GetCycleType)
  // The apparatus the pipe leaves (entrance) and enters (exit): number
  // (0 for none) and the type the engine knows it by (0 for none).
  int EntranceApparatus = 0, ExitApparatus = 0;
  int EntranceEngineType = 0, ExitEngineType = 0;
  // The codes of the drawn connection points at both ends (TInOutlet::Code).
  int DrawnEntranceCode = 0, DrawnExitCode = 0;
  // Set by the cycle analysis: the cycle (1-based) and the link codes.
  int Cycle = 0;
  int CodeEntrance = 0, CodeExit = 0;
};

class TPipeCollection {
 public:
  // Every pipe of the array in its order, the shafts left out, with the
  // numbers, engine types and drawn codes of its ends.
  void GetPipeCollection(const TPipeArray* pipes);

  int GetNumPipes() const { return static_cast<int>(Pipes.size()); }
  int GetNumCycles() const { return static_cast<int>(MediumPipes.size()); }
  // The queries by pipe number answer 0 for a number the collection lacks.
  int GetCycleNumber(int pipe) const;
  // The first pipe leaving (entering) the apparatus; 0 when there is none.
  int GetOutletPipe(int apparatus) const;
  int GetInletPipe(int apparatus) const;
  // Every pipe leaving (entering) the apparatus, pushed in collection order.
  void GetOutletPipeCollection(int apparatus, TiStack& stack) const;
  void GetInletPipeCollection(int apparatus, TiStack& stack) const;
  // The link codes at the pipe's two ends (LinkCode).
  int GetCyclePipeCodeEntrance(int pipe) const;
  int GetCyclePipeCodeExit(int pipe) const;
  // The side of the apparatus that the pipe enters, as its drawn connection
  // names it (the first digit of TInOutlet::Code): 1 for a side-1 inlet.
  int GetCirraPipeCodeExit(int pipe) const;
  // The pipe whose medium stands for the cycle; 0 for an unknown cycle.
  int GetMediumPipe(int cycle) const;
  // The system's source apparatus: sink/sources that feed pipes and are
  // fed by none, pushed in the order of their first outlet pipe.
  void FillSourceStack(TiStack& stack) const;
  // By cycle number (index 0 unused): open when a source feeds the cycle
  // through its first outlet pipe, closed otherwise.
  std::vector<bool> OpenCycles() const;

  std::vector<TCollectedPipe> Pipes;
  std::vector<int> MediumPipes;  // by cycle, from cycle 1
  std::vector<int> Sources;

 private:
  const TCollectedPipe* Find(int pipe) const;
};

// Divides the collected pipes into cycles (pipes that meet at one side of
// an apparatus share a cycle), gives every pipe end its link code, and
// names each cycle's medium pipe and the sources; holds no data of its own.
class TAutoCyclePipe {
 public:
  void AutoCyclePipe(TPipeCollection& collection) const;
};

// The one-digit code the engine reads at an apparatus of the engine type
// for a pipe end drawn on a connection point with `drawnCode`: at the end
// where the pipe enters the apparatus (`inlet`) or leaves it. A kind the
// table does not know gets the drawn code's second digit.
int LinkCode(int engineType, bool inlet, int drawnCode);

}  // namespace corvane::pipe
