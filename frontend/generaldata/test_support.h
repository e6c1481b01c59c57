// What the library's tests share: the stream of one object written and
// read back, and the real dialogs driven offscreen by control id.
#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "frontend/generaldata/module.h"
#include "platform/gui/dialog.h"
#include "platform/gui/interaction.h"
#include "platform/pstream/test_support.h"

namespace corvane::generaldata::test {

using pstream::test::Bytes;

inline Bytes& Double(Bytes& b, double v) { return b.word64(std::bit_cast<std::uint64_t>(v)); }
inline Bytes& Float(Bytes& b, float v) { return b.word32(std::bit_cast<std::uint32_t>(v)); }

inline std::vector<std::uint8_t> Written(const pstream::TStreamableBase& object) {
  GetGeneralDataModule();  // registers the classes
  pstream::omemstream os;
  pstream::writePtr(os, &object);
  EXPECT_TRUE(os.good());
  return os.bytes();
}

// One object read as a T; none when the stream failed or has bytes left.
template <class T>
std::unique_ptr<T> Read(const std::vector<std::uint8_t>& bytes) {
  GetGeneralDataModule();
  pstream::imemstream is(bytes);
  T* object = nullptr;
  pstream::readPtr(is, object);
  std::unique_ptr<T> owner(object);
  if (!is.good() || is.remaining() != 0) owner.reset();
  return owner;
}

template <class W = QWidget>
W* Control(QDialog& dialog, int id) {
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    if (w->property("corvane.id").toInt() == id) return qobject_cast<W*>(w);
  }
  return nullptr;
}

inline QString Text(QDialog& dialog, int id) { return Control<QLineEdit>(dialog, id)->text(); }
inline void SetText(QDialog& dialog, int id, const QString& text) { Control<QLineEdit>(dialog, id)->setText(text); }
inline bool Checked(QDialog& dialog, int id) { return Control<QAbstractButton>(dialog, id)->isChecked(); }
inline void Click(QDialog& dialog, int id) { QTest::mouseClick(Control<QAbstractButton>(dialog, id), Qt::LeftButton); }
// Leaves a radio button's group without a choice, which the user cannot do
// but a dialog must survive.
inline void Clear(QDialog& dialog, int id) {
  auto* button = Control<QAbstractButton>(dialog, id);
  QButtonGroup* group = button->group();
  if (group) group->setExclusive(false);
  button->setChecked(false);
  if (group) group->setExclusive(true);
}

// The texts of the dialog's labels, radio buttons, check boxes and group
// boxes that their control is too narrow to show whole ("Maximum outpu");
// empty when every text shows.
inline QStringList ClippedTexts(QDialog& dialog) {
  QStringList clipped;
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    QString text;
    int needed = 0;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      text = label->text();
      needed = label->sizeHint().width();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !qobject_cast<QPushButton*>(w)) {
      text = button->text();
      needed = button->sizeHint().width();
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      text = group->title();
      needed = group->minimumSizeHint().width();
    }
    if (!text.isEmpty() && needed > w->width())
      clipped << QStringLiteral("%1 (%2 of %3 pixels)").arg(text).arg(w->width()).arg(needed);
  }
  return clipped;
}

// Runs the dialog modally; `work` fills the shown controls, then `button`
// is pressed. The dialog's answer.
inline int RunDialog(gui::TDialog& dialog, const std::function<void(QDialog&)>& work, int button) {
  gui::SetModalHook([&](QDialog& shown) {
    work(shown);
    Click(shown, button);
  });
  const int answer = dialog.Execute();
  gui::SetModalHook({});
  return answer;
}

}  // namespace corvane::generaldata::test
