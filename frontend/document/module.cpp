#include "document/module.h"

#include "ovista/page_setup.h"

namespace corvane::document {

namespace {

struct TEsmaraLibrary {
  gui::TModule Module{QStringLiteral("Esmara.dll")};

  TEsmaraLibrary() {
    // The plant's page set-up has the layout of the outside page set-up.
    if (const gui::TDialogTemplate* pageSetup = ovista::OvistaModule().FindDialog("PageSetupDialog")) {
      Module.AddDialog("PageSetupDialog", *pageSetup);
    }
  }
};

}  // namespace

gui::TModule& GetEsmaraModule() {
  static TEsmaraLibrary library;
  return library.Module;
}

}  // namespace corvane::document
