#include "frontend/document/file_set.h"

#include <system_error>

#include "platform/gui/expand.h"
#include "platform/gui/interaction.h"
#include "platform/outside/misc/strings.h"

namespace corvane::document {

namespace fs = std::filesystem;

namespace {

// Extensions in the copy order of the kinds; the data set has none.
constexpr const char* RelatedExtensions[TFileSet::KindCount] = {".ner", ".err", ".pld", "", ".out"};
constexpr const char* WorkExtensions[TFileSet::KindCount] = {".ne#", ".er#", ".pl#", ".in#", ".ou#"};

constexpr TFileSet::TKind DeleteOrder[TFileSet::KindCount] = {TFileSet::Export, TFileSet::Messages,
                                                              TFileSet::DataSet, TFileSet::Listing,
                                                              TFileSet::OffDesign};

bool IsFolder(const fs::path& file) {
  std::error_code error;
  return fs::is_directory(file, error);
}

void Remove(const fs::path& file) {
  if (IsFolder(file)) return;
  std::error_code ignored;
  fs::remove(file, ignored);
}

}  // namespace

TFileSet::TFileSet(const fs::path& documentFile) : DocumentFile(documentFile) {
  const std::string base = misc::NameNoExt(documentFile.string());
  for (int kind = 0; kind < KindCount; ++kind) {
    RelatedFiles[kind] = fs::path(base + RelatedExtensions[kind]);
    WorkFiles[kind] = fs::path(base + WorkExtensions[kind]);
  }
}

QString TFileSet::Refusal(const fs::path& documentFile) {
  const TFileSet set(documentFile);
  if (!IsFolder(set.Base())) return {};
  return QStringLiteral("%1 is a folder: the document %2 cannot keep its calculation there. Save it under "
                        "another name.")
      .arg(QString::fromStdString(set.Base().string()), QString::fromStdString(documentFile.string()));
}

// A target that cannot be written would leave an older file where the user
// expects the new one (an old listing beside a newer data set), so it is
// said, not passed over.
void TFileSet::CopyFileA(const fs::path& source, const fs::path& target) {
  if (IsFolder(source) || IsFolder(target)) return;
  if (gui::ExpandCopy(source, target) != gui::TExpandResult::TargetFailed) return;
  gui::MessageBox(nullptr, QStringLiteral("Cannot write the file %1.").arg(QString::fromStdString(target.string())),
                  QStringLiteral("Copying files"), gui::Box::Ok | gui::Box::IconExclamation);
}

bool TFileSet::FileNotEmpty(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return false;
  const std::uintmax_t size = fs::file_size(file, error);
  return !error && size > 0;
}

void TFileSet::CopyRelatedToWorkFiles() const {
  for (int kind = 0; kind < KindCount; ++kind) CopyFileA(RelatedFiles[kind], WorkFiles[kind]);
}

// The related files become what the work files are: a related file whose
// work file the last run did not write goes, so that results, listing or
// messages of an older run never come back with a newer data set.
void TFileSet::SaveWorkToRelatedFiles() const {
  for (int kind = 0; kind < KindCount; ++kind) {
    std::error_code error;
    if (fs::is_regular_file(WorkFiles[kind], error)) {
      CopyFileA(WorkFiles[kind], RelatedFiles[kind]);
    } else {
      Remove(RelatedFiles[kind]);
    }
  }
}

void TFileSet::CopyContentsFrom(const TFileSet& other) const {
  CopyWorkFilesContentsFrom(other);
  CopyRelatedFilesContentsFrom(other);
}

void TFileSet::CopyWorkFilesContentsFrom(const TFileSet& other) const {
  for (int kind = 0; kind < KindCount; ++kind) CopyFileA(other.WorkFiles[kind], WorkFiles[kind]);
}

void TFileSet::CopyRelatedFilesContentsFrom(const TFileSet& other) const {
  for (int kind = 0; kind < KindCount; ++kind) CopyFileA(other.RelatedFiles[kind], RelatedFiles[kind]);
}

void TFileSet::DeleteWorkFiles() const {
  for (TKind kind : DeleteOrder) Remove(WorkFiles[kind]);
}

void TFileSet::DeleteRelatedFiles() const {
  for (TKind kind : DeleteOrder) Remove(RelatedFiles[kind]);
}

}  // namespace corvane::document
