#include "platform/outside/draw/text_layout.h"

#include <algorithm>
#include <cmath>

namespace corvane::draw {

namespace {

int ScriptSize(int size) { return static_cast<int>(std::lround(size * 5.0 / 8.0)); }

enum class TScript { None, Super, Sub };

class TLayout {
 public:
  TLayout(const misc::TFontInfo& font)
      : Font(font), LiftUp(static_cast<int>(std::lround(ScriptSize(font.Size) * 0.5))), DropDown(font.Size) {}

  void Append(QChar c) { Pending += c; }

  // Ends the run being collected (nothing when it is empty, unless the
  // whole text gave nothing).
  void Flush(bool evenEmpty = false) {
    if (Pending.isEmpty() && !evenEmpty) return;
    Place(Pending, Script == TScript::None ? TTextFace::Normal : TTextFace::Script);
    Pending.clear();
  }

  void Symbol(QChar c) {
    Flush();
    Place(QString(c), Script == TScript::None ? TTextFace::Symbol : TTextFace::ScriptSymbol);
  }

  void NewLine() {
    Flush();
    X = 0;
    LineTop += 2 * Font.Size;
    StackLeft = StackRight = 0;
  }

  void Open(TScript script) {
    if (Script == script) return;
    Flush();
    if (Script == TScript::None) {
      StackLeft = StackRight = X;
    } else {
      // Stacked over or under the script just written, from its left edge.
      X = StackLeft;
    }
    Script = script;
  }

  void Close() {
    if (Script == TScript::None) return;
    Flush();
    X = std::max(X, StackRight);
    Script = TScript::None;
  }

  std::vector<TTextRun> Done() {
    Flush(Runs.empty());
    return std::move(Runs);
  }

 private:
  void Place(const QString& text, TTextFace face) {
    const gui::TTextMetrics metrics = gui::MeasureText(FaceFont(Font, face).ToFont(1.0f), text);
    int top = LineTop;
    if (Script == TScript::Super) top -= LiftUp;
    if (Script == TScript::Sub) top += DropDown;
    TTextRun run{text, face, {X, top, X + metrics.Width, top + metrics.Ascent + metrics.Descent}};
    X = run.Box.right;
    if (Script != TScript::None) StackRight = std::max(StackRight, X);
    Runs.push_back(std::move(run));
  }

  const misc::TFontInfo& Font;
  const int LiftUp;
  const int DropDown;
  std::vector<TTextRun> Runs;
  QString Pending;
  TScript Script = TScript::None;
  int X = 0;
  int LineTop = 0;
  int StackLeft = 0;
  int StackRight = 0;
};

}  // namespace

misc::TFontInfo FaceFont(const misc::TFontInfo& font, TTextFace face) {
  misc::TFontInfo chosen = font;
  if (face == TTextFace::Script || face == TTextFace::ScriptSymbol) chosen.Size = ScriptSize(font.Size);
  if (face == TTextFace::Symbol || face == TTextFace::ScriptSymbol) chosen.FaceName = QStringLiteral("Symbol");
  return chosen;
}

std::vector<TTextRun> LayOutText(const QString& text, const misc::TFontInfo& font, bool markup) {
  TLayout layout(font);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QChar('\r')) {
      layout.NewLine();
      if (i + 1 < text.size() && text[i + 1] == QChar('\n')) ++i;
    } else if (!markup) {
      layout.Append(c);
    } else if (c == QChar('^')) {
      layout.Open(TScript::Super);
    } else if (c == QChar('_')) {
      layout.Open(TScript::Sub);
    } else if (c == QChar('|')) {
      layout.Close();
    } else if (c == QChar('@')) {
      // An at sign at the end has no character to show.
      if (i + 1 < text.size()) layout.Symbol(text[++i]);
    } else {
      layout.Append(c);
    }
  }
  return layout.Done();
}

}  // namespace corvane::draw
