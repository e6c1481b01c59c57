// What the document and view base needs from the program around it: the
// MDI client that frames views and counts progress, and the root's builder
// of the main menu. The program sets both once its main window exists.
#pragma once

#include <functional>

#include <QString>

#include "platform/gui/gdi.h"

namespace corvane::gui {
class TStatusBar;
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

// Text gadgets of the main window's status bar that the diagram windows
// write to.
namespace StatusGadget {
inline constexpr int Coordinates = 3;
inline constexpr int ZoomPercent = 4;
inline constexpr int Modified = 5;
}  // namespace StatusGadget

// The main window's status bar, when the program's main window has one.
gui::TStatusBar* MainStatusBar();
// The message area; nothing happens without a status bar.
void WriteStatusMessage(const QString& text);
// "x:y", the point as given.
void WriteStatusCoordinates(const gui::TPoint& p);
// The scale as a whole percentage: "150%".
void WriteStatusZoom(float scale);
// Empties the coordinates, the zoom and the message field (a selection's
// text), as the program starts: no drawing is left to have them.
void ClearStatusDrawing();

// Opens a help topic through the program's interaction service.
bool HelpSystem(gui::TWindow* owner, const QString& file, unsigned command, long data);

}  // namespace corvane::ovista
