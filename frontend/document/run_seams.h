// Where the library that comes after the plant document plugs into a
// calculation: the writer of the engine's input data set. Until one is
// registered no data set is written (the run then finds none and says so).
#pragma once

#include <QString>

#include <functional>
#include <string>

namespace corvane::document {

class TEnergySystem;

// The data set of a plant: its text in the OEM code page with CR LF line
// ends, the writer's error text, empty when it found none, and its
// complaint about disconnected pipes, empty when there are none. The writer
// raises no box itself: the plant's results are compared with its data set
// at every change, and only a run shows the user what the writer found.
struct TDataSetText {
  std::string Text;
  QString Errors;
  QString ConnectionFaults;
};
using TDataSetWriter = std::function<TDataSetText(TEnergySystem& plant)>;
// Takes the place of the writer registered before; an empty one removes it.
void SetDataSetWriter(TDataSetWriter writer);
const TDataSetWriter& DataSetWriter();

}  // namespace corvane::document
