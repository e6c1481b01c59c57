#include "frontend/document/message_numbers.h"

#include <QRegularExpression>

#include "frontend/apparatus/apparatus_array.h"
#include "frontend/document/energy_system.h"
#include "frontend/document/engine_numbers.h"
#include "frontend/gasturbine/compound_apparatus.h"
#include "frontend/pipe/pipe.h"
#include "frontend/pipe/pipe_array.h"

namespace corvane::document {

namespace {

// The object of the plant's number among the items, none when the plant
// has no such number.
template <class Items>
const ovista::TCirraDoc* Numbered(const Items& items, int number) {
  for (const auto* item : items)
    if (item->GetNumber() == number) return item;
  return nullptr;
}

}  // namespace

QString InUserNumbers(const QString& text, const TEnergySystem& plant) {
  // The word, the words and signs between it and the number, the number.
  static const QRegularExpression mention(
      QStringLiteral(R"(\b(pipe|apparatus)((?:\s+(?:number|no\.?))?\s*=?\s*)(\d+))"),
      QRegularExpression::CaseInsensitiveOption);
  const TEngineNumbers numbers(plant);
  QString shown;
  qsizetype from = 0;
  for (auto it = mention.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    shown += text.mid(from, match.capturedStart() - from);
    from = match.capturedEnd();
    const bool pipe = match.captured(1).compare(QLatin1String("pipe"), Qt::CaseInsensitive) == 0;
    const int engine = match.captured(3).toInt();
    const int number = pipe ? numbers.DocumentPipe(engine) : numbers.DocumentApparatus(engine);
    const ovista::TCirraDoc* object =
        pipe ? Numbered(plant.Pipes(), number) : Numbered(plant.Apparatus(), number);
    if (const gasturbine::TCompoundedApparatus* compound = object ? gasturbine::CompoundOf(*object) : nullptr) {
      shown += QString::fromStdString(compound->PartInWords(*object));
      continue;
    }
    // The number in the width the engine gave it, where it fits: the
    // engine's columns stay in line.
    shown += match.captured(1) + match.captured(2) + QString::number(number).rightJustified(match.capturedLength(3));
  }
  return shown + text.mid(from);
}

}  // namespace corvane::document
