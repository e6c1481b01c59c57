#include "platform/outside/ovista/services.h"

#include <cmath>

#include "platform/gui/application.h"
#include "platform/gui/bars.h"
#include "platform/gui/frame.h"
#include "platform/gui/interaction.h"
#include "platform/gui/window.h"
#include "platform/pstream/stream_state.h"

namespace corvane::ovista {

namespace {

gui::TWindow* Client = nullptr;
TMenuBuilder MenuBuilder;

void SendClient(int message, gui::TParam2 p2 = 0) {
  if (Client) Client->SendMessage(message, 0, p2);
}

}  // namespace

void SetMDIClient(gui::TWindow* client) { Client = client; }
gui::TWindow* GetMDIClient() { return Client; }

void SetMenuBuilder(TMenuBuilder builder) { MenuBuilder = std::move(builder); }

void FocusChanged(TCirraView* view) {
  // The client clears the old focus first; the builder then takes the new.
  SendClient(ClientMsg::FocusView);
  if (MenuBuilder) MenuBuilder(view);
}

void SendProgressSteps(pstream::StreamState& stream) {
  stream.setObjectHook([] { SendClient(ClientMsg::ProgressStep); });
}

gui::TStatusBar* MainStatusBar() {
  gui::TApplication* app = gui::TApplication::Current();
  auto* frame = dynamic_cast<gui::TDecoratedMDIFrame*>(app ? app->GetMainWindow() : nullptr);
  return frame ? frame->GetStatusBar() : nullptr;
}

void WriteStatusMessage(const QString& text) {
  if (gui::TStatusBar* bar = MainStatusBar()) bar->SetMessageText(text);
}

void WriteStatusCoordinates(const gui::TPoint& p) {
  if (gui::TStatusBar* bar = MainStatusBar()) bar->SetText(StatusGadget::Coordinates, QStringLiteral("%1:%2").arg(p.x).arg(p.y));
}

void WriteStatusZoom(float scale) {
  if (gui::TStatusBar* bar = MainStatusBar()) {
    bar->SetText(StatusGadget::ZoomPercent, QStringLiteral("%1%").arg(std::lround(double(scale) * 100)));
  }
}

void ClearStatusDrawing() {
  if (gui::TStatusBar* bar = MainStatusBar()) {
    bar->SetText(StatusGadget::Coordinates, QString());
    bar->SetText(StatusGadget::ZoomPercent, QString());
    bar->SetMessageText(QString());
  }
}

bool HelpSystem(gui::TWindow* owner, const QString& file, unsigned command, long data) {
  return gui::HelpSystem(owner, file, command, data);
}

}  // namespace corvane::ovista
