// The heat sink: a sink/source that stands for an outside consumer or
// supplier of heat, with its own symbol and a shorter input list.
#pragma once

#include "frontend/apparatus/sink_source.h"

namespace corvane::apparatus {

class THeatSink : public TSinkSource {
 public:
  THeatSink(ovista::TCirraDoc* parent, POINT refPoint, int number) : TSinkSource(parent, refPoint, number) {}
  explicit THeatSink(pstream::StreamableInit init) : ovista::TCirraDoc(init), TSinkSource(init) {}

  TRect Region() const override;
  void Draw(gui::TDC& dc, float scale, POINT origin, draw::TDrawingStatus* status) override;
  // The sink/source's connection points with the heat sink's own lists.
  void init() override;
  const char* ClassName() const override { return "THeatSink"; }
};

}  // namespace corvane::apparatus
