#include "frontend/app/dialogs.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

#include "frontend/app/commands.h"
#include "frontend/app/resources.h"
#include "frontend/app/version.h"
#include "platform/gui/clock.h"

namespace corvane::app {

namespace {
constexpr unsigned StartTimer = 0;
constexpr unsigned StartTickMs = 1000;
constexpr std::uint32_t StartShownMs = 3000;
}  // namespace

TCirraAboutDlg::TCirraAboutDlg(gui::TWindow* parent, gui::TResId resId)
    : kadro::TBaseDialog(parent, std::move(resId), &ProgramModule()),
      Release(this, AboutId::Release),
      Copyright(this, AboutId::Copyright),
      Company(this, AboutId::Company),
      SpecialBuild(this, AboutId::SpecialBuild) {}

void TCirraAboutDlg::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  const ProjectRCVersion& record = ProgramVersion();
  QString name, version, text;
  if (record.GetProductName(name) && record.GetProductVersion(version)) {
    Release.SetText(name + " Release " + version);
  }
  if (record.GetCopyright(text)) Copyright.SetText(text);
  if (record.GetCompanyName(text)) Company.SetText(text);
  if (record.GetSpecialBuild(text)) SpecialBuild.SetText(text);
}

const gui::TResponseTable TCirraStartDlg::ResponseTable{&kadro::TBaseDialog::ResponseTable,
                                                        {gui::OnTimer(&TCirraStartDlg::EvTimer)}};

TCirraStartDlg::TCirraStartDlg(gui::TWindow* parent, gui::TResId resId)
    : kadro::TBaseDialog(parent, std::move(resId), &ProgramModule()) {}

void TCirraStartDlg::SetupWindow() {
  kadro::TBaseDialog::SetupWindow();
  // A picture without caption or border, the picture in its middle.
  GetWidget()->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  if (auto* picture = qobject_cast<QLabel*>(Item(Res::StartPicture))) {
    picture->setAlignment(Qt::AlignCenter);
    // The picture's own background (its corner) fills the rest.
    const QColor background = picture->pixmap().toImage().pixelColor(0, 0);
    picture->setStyleSheet(QStringLiteral("background: %1;").arg(background.name()));
  }
  SetTimer(StartTimer, StartTickMs);
  Started = gui::GetTickCount();
}

void TCirraStartDlg::EvTimer(unsigned) {
  if (gui::GetTickCount() - Started <= StartShownMs) return;
  KillTimer(StartTimer);
  CmOk();
}

}  // namespace corvane::app
