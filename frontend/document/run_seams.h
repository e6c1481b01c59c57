// Where the libraries that come after the plant document plug into a
// calculation: the writer of the engine's input data set and the generator
// of the standard result tables. Until one is registered its step does
// nothing: no data set is written (the run then finds none and says so),
// no table is made.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corvane::nerida {
class TCalculationResults;
}

namespace corvane::document {

class TEnergySystem;

// The data set of a plant: its text in the OEM code page with CR LF line
// ends, and the writer's error text, empty when it found none.
struct TDataSetText {
  std::string Text;
  QString Errors;
};
using TDataSetWriter = std::function<TDataSetText(TEnergySystem& plant)>;
// Takes the place of the writer registered before; an empty one removes it.
void SetDataSetWriter(TDataSetWriter writer);
const TDataSetWriter& DataSetWriter();

// The standard result tables of one plant's results: the types in the
// order they are made, then each made as a child of the plant.
class TTableGenerator {
 public:
  virtual ~TTableGenerator() = default;
  virtual std::vector<int> GetTableTypes() = 0;
  virtual void Generate(int type) = 0;
};
using TTableGeneratorFactory =
    std::function<std::unique_ptr<TTableGenerator>(TEnergySystem& plant, nerida::TCalculationResults& results)>;
void SetTableGeneratorFactory(TTableGeneratorFactory factory);
const TTableGeneratorFactory& TableGeneratorFactory();

}  // namespace corvane::document
