/*
 * Moves a line shape's pen between its polyline document and the dialog's controls. SetupWindow
 * sets the spin's range and then shows the shape's width, style and colour. On OK,
 * GetDataFromDialog parses the width text with LeadingInteger, stores the chosen list entries and
 * notifies the views with hint 1.
 */
#include "frontend/drawing/line_dialog.h"

#include <limits>

#include "frontend/drawing/module.h"
#include "frontend/drawing/polyline.h"
#include "frontend/drawing/style_controls.h"
#include "platform/outside/misc/help_file.h"
#include "platform/gui/interaction.h"
#include "platform/outside/ovista/services.h"

namespace corvane::drawing {

namespace {
// The width edit passes at most this many characters.
constexpr int WidthTextLimit = 79;
}  // namespace

// Digits build up in a long long. The loop stops once the value passes INT_MAX + 1, so a long run
// of digits cannot overflow, and the clamps below map such a value to an end. Example:
// "-2147483648" reaches 2147483648, which does not stop the loop, and negates to exactly INT_MIN.
// " 5" gives 0, because the space ends the digits at once.
int LeadingInteger(const QString& text) {
  int at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  long long value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = value * 10 + (text[at].unicode() - '0');
    if (value > std::numeric_limits<int>::max() + 1LL) break;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

TLinePropDlg::TLinePropDlg(TPolyline* shape, const ovista::TCreateViewInfo& info, gui::TResId resId)
    : ovista::TDialogView(*shape, info, std::move(resId), &GetDrawModule()),
      Width(new gui::TEdit(this, LineDlgId::Width)),
      WidthSpin(new gui::TUpDown(this, LineDlgId::WidthSpin)),
      Style(new TLineStyleCombo(this, LineDlgId::Style)),
      Color(new TColorCombo(this, LineDlgId::Color)) {}

void TLinePropDlg::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  // The range goes first: setting it writes the spin's position into the
  // width edit, which must show the shape's width.
  WidthSpin->SetRange(0, 25);
  SendDataToDialog();
}

void TLinePropDlg::SendDataToDialog() {
  const auto* line = dynamic_cast<const TPolyline*>(GetDocument());
  if (!line) return;
  Width->SetText(QString::number(line->Width));
  // A style number outside the list's entries shows no choice (-1), so OK leaves the shape's style
  // as it was.
  Style->SetSelIndex(line->Style >= 0 && line->Style < Style->GetCount() ? line->Style : -1);
  Color->SetSelIndex(TColorSet().Find(line->Color));
}

void TLinePropDlg::GetDataFromDialog() {
  auto* line = dynamic_cast<TPolyline*>(GetDocument());
  if (!line) return;
  if (const int color = Color->GetSelIndex(); color >= 0) line->Color = TColorSet()[color];
  if (const int style = Style->GetSelIndex(); style >= 0) line->Style = style;
  // Only the first 79 characters are parsed: "12px" stores 12, and empty text stores 0.
  line->Width = LeadingInteger(Width->GetText().left(WidthTextLimit));
  line->UpdateViews(1);
}

void TLinePropDlg::Default() {
  Width->SetText(QStringLiteral("1"));
  Style->SetSelIndex(0);
  Color->SetSelIndex(0);
}

void TLinePropDlg::Help() {
  ovista::HelpSystem(this, misc::GetHelpFileName(), gui::Help::Context, LinePropertiesHelpContext);
}

}  // namespace corvane::drawing
