// The move tool drags the selection of a drawing window; the size tool
// resizes it by eight handles. Both move the shapes themselves while the
// mouse moves and show the dragged selection from off-screen bitmaps.
#pragma once

#include <array>
#include <memory>

#include "frontend/drawing/draw_doc.h"
#include "frontend/drawing/tools.h"
#include "platform/gui/painter_dc.h"

namespace corvane::drawing {

class TMoveTool : public TBaseTool {
 public:
  explicit TMoveTool(TDrawContext2* window);
  ~TMoveTool() override;

  // Made current by the select tool: the press at q and the move to p.
  void TakeOver(unsigned keys, const gui::TPoint& q, const gui::TPoint& p);
  void StartMove(const gui::TPoint& p);
  void DoMove(const gui::TPoint& p);
  void EndMove();
  bool IsDragging() const { return Background != nullptr; }

  virtual void EvLButtonDown(unsigned keys, const gui::TPoint& p);
  virtual void EvMouseMove(unsigned keys, const gui::TPoint& p);
  virtual void EvLButtonUp(unsigned keys, const gui::TPoint& p);

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 protected:
  TMoveTool(int id, TDrawContext2* window);
  // Moves every selected shape view by the world offset.
  virtual void ProcessdMove(const gui::TPoint& delta);
  gui::TRect Limits;

 private:
  // Scrolls when the mouse left the client area and keeps the dragged
  // image on its world place.
  void FollowAutoScroll();
  void CaptureBackground();
  gui::TPoint Start;
  gui::TPoint LastPoint;
  gui::TRect StartImage;
  gui::TRect Image;
  std::unique_ptr<gui::TBitmap> Background;
  bool TakenOver = false;
};

class TSizeTool : public TMoveTool {
 public:
  explicit TSizeTool(TDrawContext2* window);

  static constexpr int HandleSize = 7;
  // The eight handles round the selection's screen rectangle.
  void PositionHandles();
  void DrawHandles(gui::TDC& dc) const;
  void DrawHandles() const;
  // The handle 1..8 under the pixel point, 0 for none.
  int FindHandle(const gui::TPoint& p) const;
  void RemoveHandles();
  const gui::TRect& GetHandle(int handle) const { return Handles[static_cast<std::size_t>(handle)]; }
  int GetGrabbedHandle() const { return Grabbed; }

  void JustSelected() override;
  void Deselect() override;
  void EvPaint(gui::TDC& dc) override;
  void EvLButtonDown(unsigned keys, const gui::TPoint& p) override;
  void EvMouseMove(unsigned keys, const gui::TPoint& p) override;

 protected:
  // Moves the grabbed handle's edges by the offset and maps every selected
  // shape into the new region.
  void ProcessdMove(const gui::TPoint& delta) override;

 private:
  gui::TRect Frame;
  std::array<gui::TRect, 9> Handles{};
  int Grabbed = 0;
};

}  // namespace corvane::drawing
