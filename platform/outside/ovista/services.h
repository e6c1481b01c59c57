// What the document and view base needs from the program around it: the
// MDI client that frames views and counts progress, and the root's builder
// of the main menu. The program sets both once its main window exists.
#pragma once

#include <functional>

#include <QString>

namespace corvane::gui {
class TWindow;
}
namespace corvane::pstream {
class StreamState;
}

namespace corvane::ovista {

class TCirraView;

// Window messages to the MDI client.
namespace ClientMsg {
inline constexpr int FrameView = 1027;     // second parameter: a view that needs a frame
inline constexpr int FocusView = 0x4009;   // the focus moved to another view
inline constexpr int ProgressStep = 0x400B;  // one object read or written
}  // namespace ClientMsg

void SetMDIClient(gui::TWindow* client);
gui::TWindow* GetMDIClient();

using TMenuBuilder = std::function<void(TCirraView*)>;
void SetMenuBuilder(TMenuBuilder builder);
// Tells the MDI client that the focus moved (it clears the old focus), then
// the root's builder (when there is one) that the view gained it.
void FocusChanged(TCirraView* view);

// Has the stream send the MDI client one progress step for every object it
// writes or reads.
void SendProgressSteps(pstream::StreamState& stream);

// Opens a help topic through the program's interaction service.
bool HelpSystem(gui::TWindow* owner, const QString& file, unsigned command, long data);

}  // namespace corvane::ovista
