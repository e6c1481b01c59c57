// Where the libraries that come later plug into the program. Until one is
// registered, the commands it serves stay grayed: nothing pretends to work.
#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "frontend/document/plant_commands.h"

namespace corvane::gui {
class TWindow;
}
namespace corvane::ovista {
class TCirraDoc;
}

namespace corvane::app {

// What the main command table calls of a file's document; the plant
// document of the document library implements it.
using document::TEnergySystemCommands;

// The root document's file operations (new, open, save, close), which the
// document-files library provides.
class TFileOperations {
 public:
  virtual ~TFileOperations() = default;
  virtual void NewFile() = 0;
  virtual void OpenFile() = 0;
  // Opens a named file (command line, drops, recent files).
  virtual void OpenFileDoc(const QString& name) = 0;
  virtual void CloseFile() = 0;
  // False when the user cancelled (the program then keeps running).
  virtual bool CloseFileDoc(ovista::TCirraDoc& file) = 0;
  virtual void SaveFile() = 0;
  virtual void SaveFileAs() = 0;
  virtual void SaveAllFiles() = 0;
};

// Printing: the printer object and its dialogs, which the printing
// library provides.
class TPrintService {
 public:
  virtual ~TPrintService() = default;
  // Whether printing can be offered for the file (a printer is there).
  virtual bool CanPrint(ovista::TCirraDoc& file) = 0;
  virtual void Print(gui::TWindow* parent, ovista::TCirraDoc& file) = 0;
  virtual void PrintPreview(gui::TWindow* parent, ovista::TCirraDoc& file) = 0;
  virtual void PrintSetup(gui::TWindow* parent, ovista::TCirraDoc* file) = 0;
};

// Opens one more water and steam property calculator over the parent.
using TCalculatorOpener = std::function<void(gui::TWindow* parent)>;

// The registration points; each takes the place of what was there.
struct TProgramSeams {
  std::unique_ptr<TFileOperations> Files;
  std::unique_ptr<TPrintService> Printing;
  TCalculatorOpener Calculator;
};

}  // namespace corvane::app
