// What the result display's tests share: a stand-in for the document that
// answers the legends' unit-table question, the results of the small plant
// read from the engine's export file, and recording a draw.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QListWidget>
#include <QStringList>

#include "platform/outside/draw/movable_object.h"
#include "platform/gui/events.h"
#include "platform/gui/picture.h"
#include "platform/outside/mensa/symbols.h"
#include "platform/outside/nerida/calculation_results.h"
#include "platform/outside/nerida/result_codes.h"
#include "platform/outside/ovista/doc.h"
#include "frontend/resultview/canvas_status.h"
#include "frontend/resultview/legend.h"

namespace corvane::resultview::testing {

// The root of the tree as the program's root document is to it: it holds
// the unit table, with the units of the pipe values.
class TFakeSystem : public ovista::TCirraDoc {
 public:
  TFakeSystem() : ovista::TCirraDoc(nullptr, 0) {
    const nerida::TPipeResult pipe;
    for (int code = 300; code <= 313; ++code) Units.SetUnitFor(code, pipe.Get(code, 0));
  }
  long OnUnitTable(gui::TParam1, gui::TParam2) { return reinterpret_cast<long>(&Units); }
  static inline const gui::TResponseTable ResponseTable{
      &gui::TEventHandler::ResponseTable, {gui::OnMessage(UnitTableMessage, &TFakeSystem::OnUnitTable)}};
  const gui::TResponseTable& Table() const override { return ResponseTable; }

  mensa::TUnitTable Units;
};

// The small plant's results: apparatus 12 a turbine, 13 a condenser (a
// heat exchanger).
inline nerida::TCalculationResults& PlantResults() {
  static nerida::TCalculationResults results;
  if (!results.IsValid()) {
    EXPECT_TRUE(results.ReadFile(EXPORT_FIXTURE));
  }
  return results;
}

inline nerida::TAResult* Apparatus(int number) { return PlantResults().Get(nerida::lookup::kApparatus, number); }

// Draws the object on a recording context and answers what it recorded.
inline QStringList Recorded(draw::TMovableObject& object, draw::TDrawingStatus& status, float zoom = 1.0f,
                            draw::POINT origin = {0, 0}) {
  gui::TMetaFileDC dc;
  object.Draw(dc, zoom, origin, &status);
  return dc.Close().Describe();
}

inline QStringList Matching(const QStringList& lines, const QString& start) {
  QStringList found;
  for (const QString& line : lines)
    if (line.startsWith(start)) found << line;
  return found;
}

// The widget of a dialog's control by its id.
template <class W>
W* Control(QDialog& dialog, int id) {
  for (QWidget* w : dialog.findChildren<QWidget*>())
    if (w->property("corvane.id").toInt() == id) return qobject_cast<W*>(w);
  return nullptr;
}

inline QStringList Lines(QListWidget* list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

}  // namespace corvane::resultview::testing
