#include "frontend/app/kind_dialogs.h"

#include "frontend/apparatus/kinds.h"
#include "frontend/apparatus/valve_dialog.h"

namespace corvane::app {

int OpenKindDialog(const canvas::TKindDialogRequest& request) {
  switch (request.Apparatus->GetType()) {
    case apparatus::DiagramType::Valve:
      return apparatus::TValveDialog(request.Parent, request.Template, request.Apparatus, request.Array,
                                     request.Pipes, request.Inlets, request.Outlets)
          .Execute();
    default:
      return 0;
  }
}

}  // namespace corvane::app
