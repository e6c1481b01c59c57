// The division of the pipe network into cycles. Pipes that meet at one side
// of an apparatus (the first digit of the drawn connection code) carry one
// medium and belong to one cycle; the sides of an apparatus separate media.
#include <algorithm>
#include <numeric>

#include "pipe/pipe_collection.h"

namespace corvane::pipe {

namespace {

constexpr int kSinkSourceEngineType = 10;

int Side(int drawnCode) { return drawnCode / 10; }

// Union-find over the pipes' positions in the collection.
int Root(std::vector<std::size_t>& parent, std::size_t i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return static_cast<int>(i);
}

}  // namespace

void TAutoCyclePipe::AutoCyclePipe(TPipeCollection& collection) const {
  std::vector<TCollectedPipe>& pipes = collection.Pipes;
  std::vector<std::size_t> parent(pipes.size());
  std::iota(parent.begin(), parent.end(), std::size_t{0});

  // Each end as (apparatus, side, pipe position); ends at one side of one
  // apparatus join their pipes.
  struct End {
    int apparatus, side;
    std::size_t pipe;
  };
  std::vector<End> ends;
  for (std::size_t i = 0; i < pipes.size(); ++i) {
    if (pipes[i].EntranceApparatus != 0)
      ends.push_back({pipes[i].EntranceApparatus, Side(pipes[i].DrawnEntranceCode), i});
    if (pipes[i].ExitApparatus != 0) ends.push_back({pipes[i].ExitApparatus, Side(pipes[i].DrawnExitCode), i});
  }
  for (std::size_t a = 0; a < ends.size(); ++a)
    for (std::size_t b = a + 1; b < ends.size(); ++b)
      if (ends[a].apparatus == ends[b].apparatus && ends[a].side == ends[b].side)
        parent[static_cast<std::size_t>(Root(parent, ends[a].pipe))] =
            static_cast<std::size_t>(Root(parent, ends[b].pipe));

  // Cycles numbered in the order their first pipe appears; that pipe's
  // medium stands for the cycle.
  collection.MediumPipes.clear();
  std::vector<int> cycleOfRoot(pipes.size(), 0);
  for (std::size_t i = 0; i < pipes.size(); ++i) {
    int& cycle = cycleOfRoot[static_cast<std::size_t>(Root(parent, i))];
    if (cycle == 0) {
      collection.MediumPipes.push_back(pipes[i].Number);
      cycle = collection.GetNumCycles();
    }
    pipes[i].Cycle = cycle;
    pipes[i].CodeEntrance = pipes[i].DrawnEntranceCode % 10;
    pipes[i].CodeExit = pipes[i].DrawnExitCode % 10;
  }

  // A source is a sink/source that only feeds pipes.
  collection.Sources.clear();
  for (const TCollectedPipe& p : pipes) {
    const int a = p.EntranceApparatus;
    if (p.EntranceEngineType != kSinkSourceEngineType || collection.GetInletPipe(a) != 0) continue;
    if (std::find(collection.Sources.begin(), collection.Sources.end(), a) == collection.Sources.end())
      collection.Sources.push_back(a);
  }
}

}  // namespace corvane::pipe
