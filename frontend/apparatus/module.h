// The apparatus library as a whole: its module, from which the apparatus
// dialogs take their templates, the persistent classes it registers while
// it is loaded, and the kinds the document places by diagram type.
#pragma once

#include <string>
#include <vector>

#include "frontend/apparatus/apparatus.h"
#include "platform/gui/resources.h"
#include "platform/pstream/registry.h"

namespace corvane::apparatus {

// The library's module, "Appora.Dll"; the same object on every call.
gui::TModule& GetApparatusModule();

// The class names the library and its kinds have registered with the
// persistent stream.
std::vector<std::string> RegisteredClassNames();

// The diagram types the library's kinds have registered.
std::vector<int> RegisteredDiagramTypes();

// An apparatus of the diagram type as the document places one (the kind's
// constructor, `init`, `SetupResults`); none for a type no kind has.
TApparatus* CreateApparatus(int diagramType, ovista::TCirraDoc* parent, POINT refPoint, int number);

namespace detail {
bool RegisterKind(int diagramType, const std::string& className, TKindFactory factory);
void UnregisterKind(int diagramType, const std::string& className);
}  // namespace detail

// A kind of apparatus while it lives: its class with the persistent stream
// under its name, and its factory under its diagram type. The library's own
// kinds come from the table of kinds (kinds.h); this is for kinds a test
// or a library above brings.
template <class Kind>
class TKindRegistration {
 public:
  TKindRegistration(int diagramType, const std::string& className)
      : Class(className),
        Type(diagramType),
        Name(className),
        Registered(Class.registered() && detail::RegisterKind(diagramType, className, &Create)) {}
  ~TKindRegistration() {
    if (Registered) detail::UnregisterKind(Type, Name);
  }
  TKindRegistration(const TKindRegistration&) = delete;
  TKindRegistration& operator=(const TKindRegistration&) = delete;
  bool registered() const { return Registered; }

 private:
  static TApparatus* Create(ovista::TCirraDoc* parent, POINT refPoint, int number) {
    return NewApparatus<Kind>(parent, refPoint, number);
  }

  pstream::ClassRegistration<Kind> Class;
  int Type;
  std::string Name;
  bool Registered;
};

}  // namespace corvane::apparatus
