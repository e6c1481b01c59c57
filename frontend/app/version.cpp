#include "frontend/app/version.h"

namespace corvane::app {

namespace {
const ProjectRCVersion* Installed = nullptr;
}

ProjectRCVersion::ProjectRCVersion()
    : ProjectRCVersion({{"ProductName", "Corvane"},
                        {"ProductVersion", CORVANE_VERSION},
                        {"LegalCopyright", "Copyright \u00a9 the Corvane developers.\nAll rights reserved."},
                        {"CompanyName", "The Corvane project"}}) {}

ProjectRCVersion::ProjectRCVersion(std::map<QString, QString> keys) : Keys(std::move(keys)) {}

bool ProjectRCVersion::Get(const QString& key, QString& text) const {
  const auto found = Keys.find(key);
  if (found == Keys.end()) return false;
  text = found->second;
  return true;
}

const ProjectRCVersion& ProgramVersion() {
  static const ProjectRCVersion own;
  return Installed ? *Installed : own;
}

void SetProgramVersion(const ProjectRCVersion* record) { Installed = record; }

}  // namespace corvane::app
