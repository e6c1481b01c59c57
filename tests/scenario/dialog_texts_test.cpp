// Every dialog of the program as its template makes it, at the desktop's
// font size and, run again by ctest as DialogTexts.AtAQuarterLargerText, on
// a screen of 120 dots per inch (a desktop's larger-text setting): no
// label, radio button, check box, push button or group box shows its text
// cut. A text's width and height by the control's font against the
// rectangle the control gives it. Then the dialogs as the program opens
// them on a plant, with the values they fill in: no field's value, list
// entry or chosen item is cut or touches its border, and a list of
// several columns shows whole columns only.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/apparatus/module.h"
#include "frontend/app/resources.h"
#include "frontend/curvio/exchanger_dialog.h"
#include "frontend/document/module.h"
#include "frontend/drawing/module.h"
#include "frontend/gasturbine/module.h"
#include "frontend/generaldata/module.h"
#include "frontend/media/module.h"
#include "frontend/pipe/pipe_dialog.h"
#include "frontend/plotra/module.h"
#include "frontend/propdiagram/module.h"
#include "frontend/resultview/module.h"
#include "platform/gui/dialog.h"
#include "platform/gui/resources.h"
#include "platform/outside/draw/module.h"
#include "platform/outside/kadro/status_dialog.h"
#include "platform/outside/ovista/page_setup.h"
#include "platform/outside/stilo/stilo.h"
#include "platform/outside/tables/table_dialog.h"
#include "tests/scenario/menu_scenario.h"

namespace corvane::scenario::testing::dialog_texts_test {
namespace {

// The text as shown: a single "&" marks the mnemonic and is not drawn.
QString Drawn(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

// How the lines of the text overrun the room: empty when they fit.
std::string Overrun(const QFontMetrics& metrics, const QString& text, const QRect& room) {
  const QStringList lines = Drawn(text).split(QLatin1Char('\n'));
  int wide = 0;
  for (const QString& line : lines) wide = std::max(wide, metrics.horizontalAdvance(line));
  const int high = metrics.height() * static_cast<int>(lines.size());
  if (wide <= room.width() && high <= room.height()) return {};
  return std::to_string(wide) + " by " + std::to_string(high) + " pixels in " + std::to_string(room.width()) +
         " by " + std::to_string(room.height());
}

// The controls of the dialog whose texts their rectangles cut, each named
// with its text and sizes.
std::vector<std::string> ClippedTexts(QWidget& dialog) {
  std::vector<std::string> clipped;
  const auto check = [&clipped](const QWidget& control, const QString& text, const QRect& room) {
    if (text.trimmed().isEmpty()) return;
    const std::string overrun = Overrun(control.fontMetrics(), text, room);
    if (!overrun.empty()) clipped.push_back("\"" + text.toStdString() + "\": " + overrun);
  };
  for (QWidget* control : dialog.findChildren<QWidget*>()) {
    // What the template hides the dialog shows only where it needs it.
    if (control->isHidden()) continue;
    if (auto* label = qobject_cast<QLabel*>(control)) {
      if (!label->wordWrap()) {
        check(*label, label->text(), label->contentsRect());
        continue;
      }
      // A wrapping text: each word on a line of its own at worst, the
      // lines it takes within the height.
      for (const QString& word : Drawn(label->text()).split(QRegularExpression(QStringLiteral("\\s+"))))
        check(*label, word, label->contentsRect());
      if (label->heightForWidth(label->width()) > label->height())
        clipped.push_back("\"" + label->text().toStdString() + "\": " + std::to_string(label->heightForWidth(label->width())) +
                          " pixels high in " + std::to_string(label->height()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      const QStyle::SubElement contents = qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                          : qobject_cast<QCheckBox*>(button)  ? QStyle::SE_CheckBoxContents
                                                                              : QStyle::SE_PushButtonContents;
      check(*button, button->text(), button->style()->subElementRect(contents, &option, button));
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
      // The frame's title stands between its rounded corners.
      QStyleOptionGroupBox option;
      option.initFrom(group);
      option.text = group->title();
      option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
      const QRect label =
          group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
      check(*group, group->title(), QRect(label.left(), label.top(), group->width() - 2 * label.left(), label.height()));
    }
  }
  return clipped;
}

// A line edit's value, a list's entries (also those of a list of several
// columns that stand only partly in its view) and a combo box's chosen
// item that their controls cut or let touch their border, each named with
// its text and sizes.
std::vector<std::string> ClippedValues(QWidget& dialog) {
  std::vector<std::string> clipped;
  // The room a line of text has inside a frame: a line edit keeps two
  // pixels on either side of its text, and a value that fills them
  // touches the border.
  constexpr int Inner = 2;
  const auto check = [&clipped](const QWidget& control, const QString& text, int room) {
    const int wide = control.fontMetrics().horizontalAdvance(text);
    if (!text.trimmed().isEmpty() && wide >= room) {
      clipped.push_back("\"" + text.toStdString() + "\": " + std::to_string(wide) + " pixels wide in " +
                        std::to_string(room));
    }
  };
  for (QWidget* control : dialog.findChildren<QWidget*>()) {
    if (!control->isVisible()) continue;
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      QStyleOptionFrame option;
      option.initFrom(edit);
      option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
      const QRect contents =
          edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).marginsRemoved(edit->textMargins());
      check(*edit, edit->text(), contents.width() - 2 * Inner);
    } else if (auto* combo = qobject_cast<QComboBox*>(control); combo && !combo->isEditable()) {
      QStyleOptionComboBox option;
      option.initFrom(combo);
      const QRect field =
          combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
      check(*combo, combo->currentText(), field.width());
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
      const QRect view = list->viewport()->rect();
      for (int i = 0; i < list->count(); ++i) {
        const QRect at = list->visualItemRect(list->item(i));
        if (!at.intersects(view)) continue;
        // Tabbed columns are laid out from the entry's left edge.
        QString text = list->item(i)->text();
        text.replace(QLatin1Char('\t'), QStringLiteral("        "));
        check(*list, text, std::min(at.right(), view.right()) - at.left());
      }
    }
  }
  return clipped;
}

struct TModuleOf {
  const char* Name;
  gui::TModule& (*Get)();
};

const TModuleOf kModules[] = {
    {"program", &app::ProgramModule},
    {"application", &gui::TModule::Application},
    {"apparatus", &apparatus::GetApparatusModule},
    {"compounded apparatus", &gasturbine::GetCompoundedApparatusModule},
    {"pipe", &pipe::GetPipeModule},
    {"plant", &document::GetEsmaraModule},
    {"medium", &media::GetMediumModule},
    {"drawing", &drawing::GetDrawModule},
    {"state diagram", &propdiagram::GetStateDiagramModule},
    {"exchanger diagram", &curvio::CurvioModule},
    {"graph", &plotra::GetPlotraModule},
    {"general data", &generaldata::GetGeneralDataModule},
    {"result boxes", &resultview::GetLumenoModule},
    {"windows", &ovista::OvistaModule},
    {"diagram", &draw::DrawModule},
    {"tables", &tables::TablesModule},
    {"status", &kadro::KadroModule},
    {"styles", &stilo::StiloModule},
};

class DialogTexts : public MenuScenario {};

TEST_F(DialogTexts, EveryDialogShowsItsTextsWhole) {
  // The larger-text run checks that it runs on the screen it was given.
  if (const char* dpi = std::getenv("CORVANE_DESKTOP_DPI")) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), std::atof(dpi));
  }
  int dialogs = 0;
  for (const TModuleOf& module : kModules) {
    gui::TModule& resources = module.Get();
    for (const auto& [id, dialogTemplate] : resources.Dialogs()) {
      gui::TDialog dialog(nullptr, id, &resources);
      ASSERT_TRUE(dialog.Create()) << module.Name << " " << id.Text().toStdString();
      ++dialogs;
      for (const std::string& text : ClippedTexts(*dialog.GetWidget())) {
        ADD_FAILURE() << "dialog " << id.Text().toStdString() << " of the " << module.Name << " module cuts " << text;
      }
      dialog.Destroy();
    }
  }
  EXPECT_GT(dialogs, 50);
}

// The dialogs of the general data and of the calculation, each opened
// from its menu on the bundled exergy plant (which has an environment and
// a gas mixture), and the dialog of each of its apparatus, opened with a
// double click: every value they show is whole.
TEST_F(DialogTexts, EveryDialogShowsTheValuesItFillsInWhole) {
  ASSERT_NO_THROW(OpenExample("exergy"));
  ASSERT_NO_FATAL_FAILURE(ClickScheme());
  int dialogs = 0;
  const auto look = [&](QDialog& shown) {
    ++dialogs;
    QApplication::processEvents();
    for (const std::string& text : ClippedValues(shown))
      ADD_FAILURE() << "dialog \"" << shown.windowTitle().toStdString() << "\" cuts " << text;
    shown.reject();
  };
  gui::SetModalHook(look);
  const struct {
    const char* Menu;
    const char* Item;
  } items[] = {{"General Data", "Production Functions"}, {"General Data", "Environment Definition"},
               {"General Data", "Auxiliary Power Consumption"}, {"Calculation", "Settings"},
               {"Calculation", "Output Control"}, {"Calculation", "User Subroutines"},
               {"Calculation", "Optimization"}};
  for (const auto& item : items) {
    SCOPED_TRACE(item.Item);
    ClickItem(item.Menu, item.Item);
  }
  gui::SetModalHook({});
  for (TApparatus* each : User->Plant().Apparatus()) {
    SCOPED_TRACE(each->GetNumber());
    ASSERT_NO_THROW(User->EditInDialog(*each, [&](gui::TDialog& dialog) { look(*static_cast<QDialog*>(dialog.GetWidget())); }));
  }
  EXPECT_GE(dialogs, 7);
}

}  // namespace
}  // namespace corvane::scenario::testing::dialog_texts_test
