// The results of one calculation, read from the engine's export file: the
// compositions, the fluid records, the pipes, the apparatus, the
// generators and the system as a whole, as combinations that the lookups of the front end find
// (result_codes.h, `lookup`). Reading never trusts the file: an empty file
// gives no results; a count beyond the file, a record with a wrong number
// of fields or a broken structure makes the whole object invalid and
// empty; a single field that holds no number (asterisks, "NaN") is left
// out of its result, so a lookup of it finds none.
#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <memory>

#include "platform/outside/nerida/results.h"

namespace corvane::nerida {

// How a document under a plant (a result table, a graph) reaches the
// plant's results: it asks upwards with `Results` and gets the results or
// null; the plant sends `ResultsLinked` down with new results, or with
// null when they go.
namespace PlantNote {
inline constexpr int Results = 1099;
inline constexpr int ResultsLinked = 1100;
}  // namespace PlantNote

// The words every window that shows out-of-date results marks them with.
inline constexpr const char* kOutOfDateText = "Results out of date: the plant was changed after its last run";
// Over figures of an earlier run that a window keeps (a diagram's drawn
// profiles) when the plant's last run gave no results.
inline constexpr const char* kNoResultsText = "No results: the last run failed; the figures shown are an earlier run's";

class TCalculationResults : public TAResultCombination {
 public:
  TCalculationResults();

  // Reads the results from the text of an export file; false, and no
  // results held, when the text is empty or damaged.
  bool read(std::istream& in);
  using TAResultCombination::read;
  // The same from a file; false when it cannot be opened.
  bool ReadFile(const std::filesystem::path& file);

  bool IsValid() const { return valid_; }
  int PipeCount() const { return pipe_count_; }
  int FluidCount() const { return fluid_count_; }
  int CompositionCount() const { return composition_count_; }
  int ApparatusCount() const { return apparatus_count_; }
  // 67 or 97 from the header; 0 for a file written without one.
  int Formulation() const { return formulation_; }
  // The plant's data changed after the run that gave these results: every
  // window still shows them, marked, until the next run replaces them. The
  // plant that holds them sets it.
  bool IsOutOfDate() const { return out_of_date_; }
  void SetOutOfDate(bool outOfDate) { out_of_date_ = outOfDate; }

  // The results under other numbers (the plant's for the engine's): each
  // pipe, apparatus and generator by its lookup index, the number it
  // carries and a pipe's or generator's name, the apparatus at a pipe's
  // ends and an exchanger's primary pipes. Generators go by their numbers
  // made positive. A number the map keeps stays as it is.
  struct TNumbering {
    std::function<int(int)> Pipe, Apparatus, Generator;
  };
  void Renumber(const TNumbering& numbering);

  // The number the user knows an apparatus by: a compound's part goes by
  // the compound's, whose symbol the scheme shows; every other number
  // stays as it is.
  int ShownApparatus(int number) const;

  // Code 13 with index i: the i-th pipe in the order of the file; every
  // other lookup as in any combination.
  TAResult* Get(int code, int index) override;
  using TAResultCombination::Get;
  int Type() const override { return kCalculationResultsType; }
  const char* ClassName() const override { return "TCalculationResults"; }

 private:
  void Reset();
  static void RenumberSystem(TAResultCombination& system, const TNumbering& numbering);
  // A row of the exergy table: a pipe's number in the pipes' section, an
  // apparatus's or a compound's in the others.
  static void RenumberExergyRow(TAResultCombination& row, const TNumbering& numbering);

  bool valid_ = false;
  bool out_of_date_ = false;
  int pipe_count_ = 0, fluid_count_ = 0, composition_count_ = 0, apparatus_count_ = 0, formulation_ = 0;
  std::vector<TAResult*> pipes_;

  friend class ExportReader;
};

}  // namespace corvane::nerida
