// A result table of a plant: a document under the plant, titled, that
// shows the values of pipes from the plant's current results in a window
// of its own. It keeps no values: whenever the plant links new results (or
// none) its windows show them, and the file keeps only what the table
// shows, not the numbers.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "platform/outside/ovista/main_doc.h"
#include "platform/outside/ovista/text_window.h"
#include "platform/outside/tables/table_contents.h"

namespace corvane::nerida {
class TCalculationResults;
}

namespace corvane::tables {

// The kind of every table of pipes.
inline constexpr std::int32_t PipeTableKind = 2;

// The standard table of a contents: every pipe (the losses: every pipe that
// loses pressure or temperature), in the order of the results.
class TTable : public ovista::TMainDoc {
 public:
  TTable(ovista::TCirraDoc* plant, const QString& title, int contents);
  explicit TTable(pstream::StreamableInit);

  std::int32_t Kind() const { return TableKind; }
  const TTableContents& GetContents() const;
  // The plant's current results, or none.
  nerida::TCalculationResults* Results() const;
  // The texts the table shows now; no rows without results.
  TTableGrid Grid() const;
  // The pipes of the rows, from the results.
  virtual std::vector<const nerida::TAResultCombination*> Pipes(nerida::TCalculationResults& results) const;

  // View kinds 10 and 14 are the table's window.
  ovista::TCirraView* CreateView(const ovista::TCreateViewInfo& info) override;
  // The index lists it under its plant.
  bool Indexed() const override { return true; }

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

  // Class version 1: the document part, the kind and the contents.
  class Streamer : public pstream::Streamer<TTable> {
   public:
    using pstream::Streamer<TTable>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

 private:
  long DvResultsLinked(gui::TParam1, gui::TParam2);

  std::int32_t TableKind = PipeTableKind;
  std::int32_t ContentsId = Contents::PipeData;
};

// A table of the pipes the user chose, in the order chosen.
class TUserPipeTable : public TTable {
 public:
  TUserPipeTable(ovista::TCirraDoc* plant, const QString& title, int contents, std::vector<std::int32_t> pipes);
  // The table of another (a table of an older file) with the same title,
  // contents and the pipes it shows now, under the same parent.
  explicit TUserPipeTable(const TTable& table);
  explicit TUserPipeTable(pstream::StreamableInit);

  const std::vector<std::int32_t>& PipeNumbers() const { return Numbers; }

  // Class version 1: the table part, the count of pipes and their numbers.
  class Streamer : public pstream::Streamer<TUserPipeTable> {
   public:
    using pstream::Streamer<TUserPipeTable>::Streamer;
    static std::uint32_t ClassVersion() { return 1; }
    void Write(pstream::opstream& os) const;
    void Read(pstream::ipstream& is, std::uint32_t version);
  };

  // The chosen pipes that the results have.
  std::vector<const nerida::TAResultCombination*> Pipes(nerida::TCalculationResults& results) const override;

 private:
  std::vector<std::int32_t> Numbers;
};

// The window of a table: its lines in a fixed font, scrolled and printed
// as a text; Edit > Copy puts the table on the clipboard as tab-separated
// text.
class TTableWindow : public ovista::TTextWindow {
 public:
  TTableWindow(TTable& table, const ovista::TCreateViewInfo& info);

  void Update(int hint) override;
  void SetupWindow() override;
  // Room for the widest line, a character to spare, and the bar down the
  // side: every column whole.
  int WantedClientWidth() const override;

  void CmEditCopy();

  static const gui::TResponseTable ResponseTable;
  const gui::TResponseTable& Table() const override { return ResponseTable; }

 private:
  TTable& Doc;
};

// The command that copies.
inline constexpr int EditCopyCommand = 24323;

}  // namespace corvane::tables
