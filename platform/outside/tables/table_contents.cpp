#include "platform/outside/tables/table_contents.h"

#include <algorithm>

#include "platform/outside/nerida/result_codes.h"
#include "platform/outside/nerida/results.h"

namespace corvane::tables {

namespace {

using nerida::code::kEnergyFlow;
using nerida::code::kEnthalpy;
using nerida::code::kMassFlow;
using nerida::code::kPressure;
using nerida::code::kTemperature;

// The listing's quantities, to the digits its pipe tables give or one more.
constexpr TColumn PipeDataColumns[] = {
    {"Pipe", "", TCell::Number},
    {"Medium", "", TCell::Medium},
    {"End", "", TCell::End},
    {"Mass flow", "kg/s", TCell::Value, kMassFlow, "%.4f"},
    {"Mole flow", "kmol/s", TCell::Value, 301, "%.5f"},
    {"Volume flow", "m³/s", TCell::Value, 302, "%.5f"},
    {"Pressure", "bar", TCell::Value, kPressure, "%.4f"},
    {"Temperature", "°C", TCell::Value, kTemperature, "%.2f"},
    {"Enthalpy", "kJ/kg", TCell::Value, kEnthalpy, "%.2f"},
    {"Entropy", "kJ/(kg K)", TCell::Value, 306, "%.4f"},
    {"Quality", "% vapour", TCell::Value, 309, "%.2f"},
};

constexpr TColumn EnergyExergyColumns[] = {
    {"Pipe", "", TCell::Number},
    {"Medium", "", TCell::Medium},
    {"End", "", TCell::End},
    {"Mass flow", "kg/s", TCell::Value, kMassFlow, "%.4f"},
    {"Energy flow", "kW", TCell::Value, kEnergyFlow, "%.2f"},
    {"Specific exergy", "kJ/kg", TCell::Value, 307, "%.2f", true},
    {"Exergy flow", "kW", TCell::Value, 308, "%.2f", true},
    {"Chemical exergy flow", "kW", TCell::Value, 333, "%.2f", true},
    {"Heating value flow (HHV)", "kW", TCell::Value, 334, "%.2f"},
};

constexpr TColumn LossesColumns[] = {
    {"Pipe", "", TCell::Number},
    {"Medium", "", TCell::Medium},
    {"Height difference", "m", TCell::Value, 311, "%.2f"},
    {"Pressure difference by height", "bar", TCell::Value, 312, "%.4f"},
    {"Pressure loss by flow resistance", "bar", TCell::Value, 313, "%.4f"},
    {"Total pressure drop", "bar", TCell::Decrease, kPressure, "%.4f"},
    {"Temperature decrease", "°C", TCell::Decrease, kTemperature, "%.2f"},
    {"Enthalpy decrease", "kJ/kg", TCell::Decrease, kEnthalpy, "%.2f"},
    {"Entropy increase", "kJ/(kg K)", TCell::Increase, 306, "%.4f"},
    {"Energy loss", "kW", TCell::Value, 402, "%.2f"},
    {"Exergy loss", "kW", TCell::Value, 321, "%.2f", true},
};

constexpr TTableContents Every[] = {
    {Contents::PipeData, "Data for all pipes", "Data of the pipes", true, PipeDataColumns},
    {Contents::EnergyExergy, "Energy and exergy flows", "Energy and exergy flows", true, EnergyExergyColumns},
    {Contents::Losses, "Losses in pipes", "Losses in the pipes", false, LossesColumns},
};

// The value of the code at the end, when given.
const float* Given(const nerida::TAResultCombination& pipe, int code, int end) {
  const float* value = pipe.FloatOf(code, end);
  return value && nerida::IsGiven(*value) ? value : nullptr;
}

QString Number(float value, const char* format) { return QString::asprintf(format, static_cast<double>(value)); }

QString Cell(const TColumn& column, const nerida::TAResultCombination& pipe, int end, bool exergies) {
  if (column.Exergy && !exergies) return QString::fromLatin1(nerida::kNotGivenText);
  switch (column.Cell) {
    case TCell::Number: {
      const std::int32_t* number = pipe.IntOf(nerida::code::kNumber, 0);
      return number ? QString::number(*number) : QString();
    }
    case TCell::Medium: {
      const std::string* medium = pipe.TextOf(nerida::code::kMedium, 0);
      return medium ? QString::fromLatin1(medium->c_str()) : QString();
    }
    case TCell::End:
      return end == 0 ? QStringLiteral("Inlet") : QStringLiteral("Outlet");
    case TCell::Value: {
      const float* value = Given(pipe, column.Code, end);
      return value ? Number(*value, column.Format) : QString::fromLatin1(nerida::kNotGivenText);
    }
    case TCell::Decrease:
    case TCell::Increase: {
      const float* in = Given(pipe, column.Code, 0);
      const float* out = Given(pipe, column.Code, 1);
      if (!in || !out) return QString::fromLatin1(nerida::kNotGivenText);
      return Number(column.Cell == TCell::Decrease ? *in - *out : *out - *in, column.Format);
    }
  }
  return {};
}

}  // namespace

std::span<const TTableContents> AllContents() { return Every; }

const TTableContents* FindContents(int id) {
  const auto found = std::find_if(std::begin(Every), std::end(Every), [id](const auto& c) { return c.Id == id; });
  return found == std::end(Every) ? nullptr : found;
}

bool HasLosses(const nerida::TAResultCombination& pipe) {
  for (const int code : {kPressure, kTemperature}) {
    const float* in = Given(pipe, code, 0);
    const float* out = Given(pipe, code, 1);
    if (in && out && *in != *out) return true;
  }
  return false;
}

TTableGrid TTableGrid::Of(const TTableContents& contents,
                          const std::vector<const nerida::TAResultCombination*>& pipes, bool exergies) {
  TTableGrid grid = Headed(contents.Columns);
  for (const nerida::TAResultCombination* pipe : pipes) {
    for (int end = 0; end < (contents.ByEnd ? 2 : 1); ++end) {
      QStringList row;
      for (const TColumn& column : contents.Columns) row << Cell(column, *pipe, end, exergies);
      grid.Rows.push_back(row);
    }
  }
  return grid;
}

QString TTableGrid::TabSeparated() const {
  QStringList heads;
  for (qsizetype i = 0; i < Headers.size(); ++i) {
    heads << (Units[i].isEmpty() ? Headers[i] : Headers[i] + ' ' + Units[i]);
  }
  QString text = heads.join('\t') + QStringLiteral("\r\n");
  for (const QStringList& row : Rows) text += row.join('\t') + QStringLiteral("\r\n");
  if (!Notes.isEmpty()) text += QStringLiteral("\r\n") + Notes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  return text;
}

QStringList TTableGrid::Lines() const {
  // A column of names stands to the left, one of numbers to the right,
  // its header with it.
  std::vector<qsizetype> widths;
  std::vector<bool> names;
  for (qsizetype i = 0; i < Headers.size(); ++i) {
    qsizetype width = std::max(Headers[i].size(), Units[i].size());
    bool name = false;
    for (const QStringList& row : Rows) {
      width = std::max(width, row[i].size());
      name = name || (!row[i].isEmpty() && row[i][0].isLetter());
    }
    widths.push_back(width);
    names.push_back(name);
  }
  const auto line = [&](const QStringList& cells) {
    QString text;
    for (qsizetype i = 0; i < cells.size(); ++i) {
      const auto column = static_cast<std::size_t>(i);
      text += i == 0 ? QString() : QStringLiteral("  ");
      text += names[column] ? cells[i].leftJustified(widths[column]) : cells[i].rightJustified(widths[column]);
    }
    return text;
  };
  QStringList lines{line(Headers), line(Units), QString()};
  for (const QStringList& row : Rows) lines << line(row);
  if (!Notes.isEmpty()) lines << QString() << Notes;
  return lines;
}

}  // namespace corvane::tables
