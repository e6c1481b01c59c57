// The sink/source at the boundary of the plant, where a medium enters or
// leaves the system or passes an outside source or sink of heat: a circle
// whose four points each serve as inlet or outlet.
#pragma once

#include "frontend/apparatus/apparatus.h"

namespace corvane::apparatus {

class TSinkSource : public TApparatus {
 public:
  TSinkSource(ovista::TCirraDoc* parent, POINT refPoint, int number) : TApparatus(parent, refPoint, number) {}
  explicit TSinkSource(pstream::StreamableInit init) : ovista::TCirraDoc(init), TApparatus(init) {}

  TRect Region() const override;
  // While the canvas selects only the circle itself hits.
  bool IsThatYou(POINT point, draw::TDrawingStatus* status) override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  // A circle is not turned by the gesture.
  bool Edit(gui::TWindow*, POINT, draw::TDrawingStatus*) override { return false; }
  // A medium passing through: its change of state and the differences
  // across it. A plain source or sink: the differences not given, and for
  // a gas-mixture source the value 203 of its composition.
  void AnalyseProcesses() override;
  void init() override;
  void SetInlets() override;
  void SetOutlets() override;
  // "PIPE" names a pipe and follows its new number.
  void UpdatePipeNumbers(int oldNumber, int newNumber) override;
  const char* ClassName() const override { return "TSinkSource"; }
};

// A "PIPE" slot that is given and names the old pipe takes the new number.
void RenumberPipeSlot(TProperty& slot, int oldNumber, int newNumber);
// The slot of the keyword in the list; none when the list lacks it.
TProperty* FindSlot(TSlotList& list, std::string_view keyword);

}  // namespace corvane::apparatus
