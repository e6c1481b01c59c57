// Driving the apparatus dialogs on real widgets, offscreen: a dialog runs
// modally while a test function works its controls as the user does.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "frontend/apparatus/apparatus_dialog.h"
#include "frontend/apparatus/dialog_templates.h"
#include "frontend/apparatus/test_support.h"
#include "platform/gui/interaction.h"
#include "platform/gui/testing/script.h"

namespace corvane::apparatus::testing {

using resultview::testing::Control;
namespace Id = ApparatusDlgIds;

// Runs the dialog modally with `work` inside; the dialog's answer.
inline int Drive(gui::TDialog& dialog, const std::function<void(QDialog&)>& work) {
  gui::SetModalHook([&](QDialog& shown) { work(shown); });
  const int answer = dialog.Execute();
  gui::SetModalHook({});
  return answer;
}

// The dialog the scheme opens for the apparatus, run with `work`.
inline int Open(TApparatus* apparatus, TApparatusArray* array, const std::function<void(QDialog&)>& work) {
  const std::unique_ptr<TApparatusDialog> dialog = MakeApparatusDialog(nullptr, apparatus, array);
  return Drive(*dialog, work);
}

inline void Press(QDialog& dialog, int id) {
  auto* button = Control<QPushButton>(dialog, id);
  ASSERT_NE(button, nullptr) << id;
  QTest::mouseClick(button, Qt::LeftButton);
}

inline QLineEdit* EditOf(QDialog& dialog, int id) {
  auto* edit = Control<QLineEdit>(dialog, id);
  EXPECT_NE(edit, nullptr) << id;
  return edit;
}

inline void Type(QDialog& dialog, int id, const QString& text) {
  QLineEdit* edit = EditOf(dialog, id);
  if (!edit) return;
  edit->clear();
  QTest::keyClicks(edit, text);
}

inline QString TextOf(QDialog& dialog, int id) {
  if (auto* label = Control<QLabel>(dialog, id)) return label->text();
  const QLineEdit* edit = EditOf(dialog, id);
  return edit ? edit->text() : QString();
}

inline bool Shown(QDialog& dialog, int id) {
  const QWidget* widget = Control<QWidget>(dialog, id);
  return widget && widget->isVisible();
}

inline bool Enabled(QDialog& dialog, int id) {
  const QWidget* widget = Control<QWidget>(dialog, id);
  return widget && widget->isEnabled();
}

// Picks a subtype in the list as the user does.
inline void PickSubtype(QDialog& dialog, int index) {
  auto* combo = Control<QComboBox>(dialog, Id::TypeCombo);
  ASSERT_NE(combo, nullptr);
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

// Queues the OK that closes the one message box a refused check shows.
// Kept out of line: inlined into a long test body, the compiler takes the
// queue's variant for maybe uninitialised.
[[gnu::noinline]] inline void AnswerBox() { gui::testing::Script().Answer(gui::IdOk); }

// The boxes the dialog showed, as "caption: text".
inline QStringList Boxes() {
  QStringList boxes;
  for (const auto& call : gui::testing::Script().Calls())
    if (call.Kind == gui::TScriptedInteraction::TCallKind::Box) boxes << call.Caption + ": " + call.Text;
  return boxes;
}

// The help topics the dialog opened.
inline std::vector<long> HelpTopics() {
  std::vector<long> topics;
  for (const auto& call : gui::testing::Script().Calls())
    if (call.Kind == gui::TScriptedInteraction::TCallKind::Help && call.Style == gui::Help::Context)
      topics.push_back(call.Data);
  return topics;
}

}  // namespace corvane::apparatus::testing
