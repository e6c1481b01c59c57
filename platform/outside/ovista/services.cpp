#include "ovista/services.h"

#include "gui/interaction.h"
#include "gui/window.h"
#include "pstream/stream_state.h"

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

bool HelpSystem(gui::TWindow* owner, const QString& file, unsigned command, long data) {
  return gui::HelpSystem(owner, file, command, data);
}

}  // namespace corvane::ovista
