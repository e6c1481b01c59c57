// The numbers the engine knows a plant's apparatus and pipes by. The
// engine's listing shows apparatus numbers in three columns and pipe numbers
// in four, so it takes apparatus (and generators) up to 999 and pipes up
// to 9999; the plant's own numbers go beyond that (the parts of a compound
// apparatus from 25000 up and from -25000 down, the user's up to 24999).
// A number that fits stays as it is; each one that does not is given a
// free number: in the order of the plant's numbers, from one above the
// highest number of the plant that fits. The map is derived from the
// plant whenever it is needed and never stored, so the data set and the
// linking of its results always agree.
#pragma once

#include <map>
#include <string>

namespace corvane::document {

class TEnergySystem;

class TEngineNumbers {
 public:
  // The largest numbers the engine takes.
  static constexpr int kLargestApparatus = 999;
  static constexpr int kLargestPipe = 9999;

  // The map of the plant's apparatus (a compound apparatus too: the engine
  // calculates its parts, and its &COMPND record names it), of its
  // electric apparatus (negative numbers, by their magnitude) and of its
  // pipes (shafts aside: the engine never sees their numbers).
  explicit TEngineNumbers(const TEnergySystem& plant);
  // The map that changes no number: the plant's own numbers, which the
  // input summary shows the user.
  TEngineNumbers() = default;

  // False when the free numbers do not suffice; those that got none keep
  // their own, which the engine refuses.
  bool Fits() const { return Overflow.empty(); }
  // The message that says which numbers do not fit; empty when all do.
  const std::string& Refusal() const { return Overflow; }

  // The engine's number of an apparatus (negative for an electric one) or
  // of a pipe; a number the plant does not have stays as it is.
  int Apparatus(int number) const { return Find(ApparatusToEngine, number); }
  int Pipe(int number) const { return Find(PipeToEngine, number); }
  // The plant's number for the engine's.
  int DocumentApparatus(int engine) const { return Find(ApparatusToDocument, engine); }
  int DocumentPipe(int engine) const { return Find(PipeToDocument, engine); }

 private:
  static int Find(const std::map<int, int>& map, int number);

  // Only the numbers that change are held.
  std::map<int, int> ApparatusToEngine, ApparatusToDocument, PipeToEngine, PipeToDocument;
  std::string Overflow;
};

}  // namespace corvane::document
