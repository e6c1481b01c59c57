// The combustor: burns a fuel with an oxidant to products in chemical
// equilibrium, part of the feed bypassed or separated without reacting (the
// two sets of its chemical-equilibrium base). Fuel and oxidant come in on
// two rings around its centre; its symbol never turns. TCombustor and
// TCombustor2 are the combustors of older releases: they are read from
// stored plants only and replaced by TCombustor3 when the plant is read.
#pragma once

#include "frontend/apparatus/chem_equil_apparatus.h"

namespace corvane::apparatus {

class TCombustor3 : public TChemEquilApparatus {
 public:
  TCombustor3(ovista::TCirraDoc* parent, POINT refPoint, int number) : TChemEquilApparatus(parent, refPoint, number) {}
  explicit TCombustor3(pstream::StreamableInit init) : ovista::TCirraDoc(init), TChemEquilApparatus(init) {}

  TRect Region() const override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  // The combustor is never turned.
  bool Edit(gui::TWindow*, POINT, draw::TDrawingStatus*) override { return false; }
  // No process for the property diagrams; the pressure drop as result
  // kPressureDifference.
  void AnalyseProcesses() override;
  void init() override;
  void SetInlets() override;
  void SetOutlets() override;
  // A fuel pipe ends on the outer ring (code 14), a flue-gas pipe on the
  // inner one (12), whichever point it was drawn to; an air pipe leaves
  // with code 16.
  bool GetInlet(POINT point, TInOutlet& inlet, int connectionType) override;
  bool GetOutlet(POINT point, TInOutlet& outlet, int connectionType) override;
  const char* ClassName() const override { return "TCombustor3"; }

  // The values of an older combustor's 20 slots: slots 0 to 7 in place,
  // 8 to 19 two places down (so the old 6 and 7 are lost).
  void TakeOlderSlots(const TSlotList& older);
};

// The older combustors: 20 slots whose keywords and values come only from
// the stored plant, no connection points, no results.
class TCombustor2 : public TChemEquilApparatus {
 public:
  TCombustor2(ovista::TCirraDoc* parent, POINT refPoint, int number) : TChemEquilApparatus(parent, refPoint, number) {}
  explicit TCombustor2(pstream::StreamableInit init) : ovista::TCirraDoc(init), TChemEquilApparatus(init) {}
  void init() override;
  const char* ClassName() const override { return "TCombustor2"; }
};

class TCombustor : public TApparatus {
 public:
  TCombustor(ovista::TCirraDoc* parent, POINT refPoint, int number) : TApparatus(parent, refPoint, number) {}
  explicit TCombustor(pstream::StreamableInit init) : ovista::TCirraDoc(init), TApparatus(init) {}
  void init() override;
  const char* ClassName() const override { return "TCombustor"; }
};

// Replaces every older combustor among the scheme's children by a
// TCombustor3 with its number, reference point, name, values, sets of
// non-reacting components and result-box settings (through TCombustor2
// for the oldest); the old ones are deleted. Called before the plant's
// arrays are built from the scheme, so pipes find the new ones by number.
void ReplaceOlderCombustors(ovista::TCirraDoc& scheme);

}  // namespace corvane::apparatus
