// The window that shows a plant's input data set ("Input dataset", view
// kind 211): a text window with tab stops for the connection lines, whose
// text is built anew at every update of the plant.
#pragma once

#include <memory>

#include "frontend/dataset/data_set.h"
#include "platform/outside/ovista/text_window.h"

namespace corvane::dataset {

class TDataSetWindow : public ovista::TTextWindow {
 public:
  TDataSetWindow(ovista::TCirraDoc& doc, const ovista::TCreateViewInfo& info);
  ~TDataSetWindow() override;

  // The text window's own update, then the text anew, shown.
  void Update(int hint) override;
  void SetupWindow() override;

  const TDataSet& DataSet() const { return *Data; }

 private:
  // The window's data set hears of changes through the window only, so the
  // text is built once per update.
  class TShownDataSet;
  std::unique_ptr<TDataSet> Data;
};

// Gives every plant its data-set views: kind 210 a data set without a
// window, kind 211 a data-set window opened in the program's window.
void InstallDataSetViews();
// Makes the data set the engine run writes: the plant's text in the OEM
// code page, with the writer's error text.
void InstallDataSetWriter();

}  // namespace corvane::dataset
