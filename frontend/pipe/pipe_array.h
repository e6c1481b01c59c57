// The pipes and shafts of one plant in the order they were added (the
// internal pipes of compound apparatus among them). The document asks it
// for new numbers, whether apparatus are connected, and passes plant-wide
// changes through it.
//
// The document tree owns the pipes; the array only points to them and
// deletes one only in DeletePipe. A pipe the array reads without a parent
// has no other owner: the array keeps it until SetParents hands it to the
// tree, and deletes it with itself otherwise.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "frontend/pipe/pipe.h"

namespace corvane::pipe {

class TPipeArray : public pstream::TStreamableBase {
 public:
  TPipeArray() = default;
  explicit TPipeArray(pstream::StreamableInit) {}
  TPipeArray(const TPipeArray&) = delete;
  TPipeArray& operator=(const TPipeArray&) = delete;
  ~TPipeArray() override;

  void Add(TPipe* pipe);
  // Takes the entry out without deleting it; false when it is not there.
  bool Detach(TPipe* pipe);
  int GetItemsInContainer() const { return static_cast<int>(Items.size()); }
  TPipe* operator[](int i) const { return Items.at(static_cast<std::size_t>(i)); }
  auto begin() const { return Items.begin(); }
  auto end() const { return Items.end(); }

  // The pipes the engine calculates: every entry but the shafts.
  int PipeCount() const;
  bool NumberExists(int number) const;
  // The first pipe with the number; none when there is none.
  TPipe* GetPipe(int number) const;
  // The smallest positive number no pipe carries.
  int NewPipeNumber() const;
  // The first of -1, -2, ... that no shaft carries.
  int NewShaftNumber() const;
  // Whether a pipe or shaft already begins or ends at the connection
  // point (its place on the diagram).
  bool PointUsed(const TInOutlet& point) const;
  // Whether a pipe or shaft begins or ends at the apparatus.
  bool aPipeIsConnected(int apparatusNumber) const;
  int ExtraConditionsCount() const;

  void UpdateApparatusNumbers(int oldNumber, int newNumber);
  void UpdatePipeCodes(TPipe* pipe);
  // The shaft's surplus power goes to every shaft of its shaft line (the
  // shafts joined to it through apparatus), so that the line has one,
  // whichever of them the data set starts from.
  void CopyShaftData(TPipe* shaft);
  // Takes the pipe out of the array and out of its parent and deletes it.
  void DeletePipe(TPipe* pipe);
  void InitResults();
  void LinkApparatus(const apparatus::TApparatusArray& array);
  // After LinkApparatus: the first pipe's fault of its ends (TPipe::EndFault);
  // empty when every pipe ends well.
  std::string EndFault() const;
  // The first fault of the numbers: a pipe not numbered above 0, a shaft
  // not numbered below 0, a number carried twice. Empty when every number
  // is sound.
  std::string NumberFault() const;
  // The step-trace values of the pipe with the number; nothing when there
  // is none.
  void SetIG(int number, int a, int b, int c, int d);
  void Shift(int dx, int dy);
  void SetParents(ovista::TCirraDoc* document);

  virtual const char* ClassName() const { return "TPipeArray"; }
  virtual void printOn(std::ostream& os) const;

  // Class version 1: the count, then each pipe as an object pointer. A
  // pipe stored as none fails the read.
  class Streamer : public pstream::Streamer<TPipeArray> {
   public:
    using pstream::Streamer<TPipeArray>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  std::vector<TPipe*> Items;
  // Read without a parent: nobody but the array holds them.
  std::vector<TPipe*> Unparented;
};

void writePtr(pstream::opstream& os, const TPipeArray* array);
void readPtr(pstream::ipstream& is, TPipeArray*& array);

}  // namespace corvane::pipe
