// The program's version record: compiled in (name "Corvane", the version of
// the build, no special build), read by the caption, the about box and the
// print header.
#pragma once

#include <QString>

#include <map>

namespace corvane::app {

class ProjectRCVersion {
 public:
  // The program's own record.
  ProjectRCVersion();
  // A record of the keys given ("ProductName", "ProductVersion",
  // "LegalCopyright", "CompanyName", "SpecialBuild"); tests give others.
  explicit ProjectRCVersion(std::map<QString, QString> keys);

  // True with the text set when the record has the key.
  bool GetProductName(QString& text) const { return Get("ProductName", text); }
  bool GetProductVersion(QString& text) const { return Get("ProductVersion", text); }
  bool GetCopyright(QString& text) const { return Get("LegalCopyright", text); }
  bool GetCompanyName(QString& text) const { return Get("CompanyName", text); }
  bool GetSpecialBuild(QString& text) const { return Get("SpecialBuild", text); }

 private:
  bool Get(const QString& key, QString& text) const;
  std::map<QString, QString> Keys;
};

// The record the program reads; tests put another in its place (null: the
// program's own again).
const ProjectRCVersion& ProgramVersion();
void SetProgramVersion(const ProjectRCVersion* record);

}  // namespace corvane::app
