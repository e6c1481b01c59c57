// The fuel cell's dialog: its 35 normal slots do not fit one page of the
// big template, so the first 18 stand on the normal page and the other 17
// on the page "More input data", which is the off-design page under
// another title (the fuel cell has no off-design data). While the dialog
// lives, the fuel cell's normal list holds the first 18 and its
// off-design list the other 17; they go back whatever the dialog's end.
#pragma once

#include "frontend/apparatus/apparatus_dialog.h"

namespace corvane::apparatus {

// The normal slots beyond the first page moved to the off-design list for
// the lifetime of this object, and back.
class TMoreInputSplit {
 public:
  TMoreInputSplit(TApparatus* apparatus, std::size_t firstPage);
  ~TMoreInputSplit();
  TMoreInputSplit(const TMoreInputSplit&) = delete;
  TMoreInputSplit& operator=(const TMoreInputSplit&) = delete;

 private:
  TApparatus* Apparatus;
};

class TFuelcellDialog : private TMoreInputSplit, public TApparatusDialog {
 public:
  TFuelcellDialog(gui::TWindow* parent, gui::TResId resId, TApparatus* apparatus, TApparatusArray* array,
                  gui::TModule* module = nullptr);

  // The page "More input data" opens in every case.
  void SetupWindow() override;
  void ChangeButtons() override;
};

}  // namespace corvane::apparatus
