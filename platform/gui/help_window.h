// The program's own help window: one text browser that shows the HTML pages
// of the help folder, so that help works on a machine without a web
// browser. Links between the pages are followed inside it; a link to the
// web goes to the desktop's browser, where there is one.
#pragma once

#include <filesystem>

class QTextBrowser;

namespace corvane::gui {

// Shows the page in the help window (made at the first request, raised at
// every later one); false when the page is no readable file.
bool ShowHelpPage(const std::filesystem::path& page);
// The help window while it is open, else null.
QTextBrowser* HelpWindow();
// Closes the help window, as quitting help does.
void CloseHelpWindow();

}  // namespace corvane::gui
