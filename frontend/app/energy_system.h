// A stand-in for the energy-system document of one file, with what the
// program's file commands need of it: its name and file set, its scheme,
// its part of the document file and the old trailer's canvas status. The
// energy-system document's library takes its place; until then a file
// holds one line of text besides its scheme.
#pragma once

#include <QString>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "document/file_set.h"
#include "ovista/main_doc.h"

namespace corvane::pstream {
class ipstream;
}

namespace corvane::app {

// The flow-diagram canvas of a file: here an empty scheme window.
class TCanvasDoc : public ovista::TMainDoc {
 public:
  explicit TCanvasDoc(ovista::TCirraDoc* parent);
  explicit TCanvasDoc(pstream::StreamableInit);

  class Streamer : public pstream::Streamer<TCanvasDoc> {
   public:
    using pstream::Streamer<TCanvasDoc>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };
};

// The canvas's drawing status as files below release 3.199 carry it after
// the document: read and dropped.
class TCanvasStatus : public pstream::TStreamableBase {
 public:
  TCanvasStatus() = default;
  explicit TCanvasStatus(pstream::StreamableInit) {}
  static void readRef(pstream::ipstream& is, TCanvasStatus& status);

  std::int32_t Mode = 1;
  bool NumbersShown = true;
  bool ResultsShown = true;

  class Streamer : public pstream::Streamer<TCanvasStatus> {
   public:
    using pstream::Streamer<TCanvasStatus>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };
};

class TEnergySystem : public ovista::TMainDoc {
 public:
  // A new file's document under the parent, with its scheme; its name and
  // file set come with notification 13.
  explicit TEnergySystem(ovista::TCirraDoc* parent);
  explicit TEnergySystem(pstream::StreamableInit);
  ~TEnergySystem() override;

  const QString& FileName() const { return GetName(); }
  const document::TFileSet* FileSet() const { return Files.get(); }
  TCanvasDoc* Canvas() const;

  // The document's own content; a change marks it modified.
  const std::string& Text() const { return Content; }
  void SetText(std::string text);

  // The text output and messages documents, and the clean-up of the graphs'
  // heat-transfer polygons, come with the document's library.
  void CreateOutputDocuments() {}
  void CleanUpPolygons() {}

  class Streamer : public pstream::Streamer<TEnergySystem> {
   public:
    using pstream::Streamer<TEnergySystem>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  long EvFileName(gui::TParam1, gui::TParam2);
  long EvSetFileName(gui::TParam1, gui::TParam2 name);
  long EvResults(gui::TParam1, gui::TParam2);
  long EvLoadResults(gui::TParam1, gui::TParam2);

  std::unique_ptr<document::TFileSet> Files;
  std::string Content;
};

}  // namespace corvane::app
