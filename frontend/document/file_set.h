// The files that keep a document's last calculation. Beside a document
// "unit1.cir" lie its related files: the saved data set "unit1" (the name
// without extension), the listing ".out", the off-design records ".pld",
// the export ".ner" and the messages ".err". While the document is open the
// program works on copies of them, the work files ".in#", ".ou#", ".pl#",
// ".ne#" and ".er#": an engine run replaces the work files, and only a save
// copies them over the related files.
#pragma once

#include <QString>

#include <array>
#include <filesystem>

namespace corvane::document {

class TFileSet {
 public:
  // The kinds of file, in the order in which a related file and its work
  // file are always copied.
  enum TKind { Export, Messages, OffDesign, DataSet, Listing, KindCount };

  // Builds the names; touches no file.
  explicit TFileSet(const std::filesystem::path& documentFile);

  const std::filesystem::path& Name() const { return DocumentFile; }
  // The name without its extension: also the saved data set.
  const std::filesystem::path& Base() const { return RelatedFiles[DataSet]; }
  const std::filesystem::path& Related(TKind kind) const { return RelatedFiles[kind]; }
  const std::filesystem::path& Work(TKind kind) const { return WorkFiles[kind]; }

  // A document whose saved data set would be an existing folder (the
  // document "plants/unit1.cir" beside a folder "plants/unit1") cannot have
  // a file set: its saves would write over and delete the folder. The text
  // to show the user, or empty when the name can have one.
  static QString Refusal(const std::filesystem::path& documentFile);

  // Each copy and deletion passes over a missing file, and never writes
  // over or deletes a folder; only a target that cannot be written is
  // reported.
  void CopyRelatedToWorkFiles() const;
  // The related files mirror the work files: one without a work file is
  // deleted.
  void SaveWorkToRelatedFiles() const;
  // The other set's work files onto these, then its related files onto
  // these (a document saved under a new name).
  void CopyContentsFrom(const TFileSet& other) const;
  void CopyWorkFilesContentsFrom(const TFileSet& other) const;
  void CopyRelatedFilesContentsFrom(const TFileSet& other) const;
  // ".ne#", ".er#", ".in#", ".ou#", ".pl#", in this order.
  void DeleteWorkFiles() const;
  // ".ner", ".err", the saved data set, ".out", ".pld", in this order.
  void DeleteRelatedFiles() const;

  // One copy: a file packed by the old compression tool is expanded, any
  // other copied byte for byte; a missing source does nothing, a target
  // that cannot be written is said in a box.
  static void CopyFileA(const std::filesystem::path& source, const std::filesystem::path& target);
  // True exactly when the file exists and is not empty.
  static bool FileNotEmpty(const std::filesystem::path& file);

 private:
  std::filesystem::path DocumentFile;
  std::array<std::filesystem::path, KindCount> RelatedFiles;
  std::array<std::filesystem::path, KindCount> WorkFiles;
};

}  // namespace corvane::document
