#include "frontend/apparatus/connection_roles.h"

#include <algorithm>
#include <array>

#include "frontend/apparatus/apparatus.h"
#include "platform/gui/codepage.h"
#include "shared/formats/apparatus.h"

namespace corvane::apparatus {

namespace {

namespace ty = formats;

// Which ends a row speaks of.
enum class Ends { In, Out, Both };

struct TRoleRow {
  int EngineType;
  Ends End;
  int Code;
  const char* Role;
};

// The roles of the link-code table of docs/data-set.md, "%1" standing for
// "inlet" or "outlet"; a point of a type or code not listed here is named
// by its direction alone.
constexpr std::array kRoles{
    TRoleRow{ty::kTurbine, Ends::In, 11, "steam inlet"},
    TRoleRow{ty::kTurbine, Ends::Out, 11, "bleed outlet"},
    TRoleRow{ty::kTurbine, Ends::Out, 12, "main outlet"},
    TRoleRow{ty::kCondenser, Ends::Both, 11, "%1 of side 1 (cooling water)"},
    TRoleRow{ty::kCondenser, Ends::In, 22, "inlet of side 2 (steam)"},
    TRoleRow{ty::kCondenser, Ends::In, 23, "inlet of side 2 (drains)"},
    TRoleRow{ty::kCondenser, Ends::Out, 21, "outlet of side 2 (condensate)"},
    TRoleRow{ty::kFlashedHeater, Ends::Both, 11, "%1 of side 1 (feed water)"},
    TRoleRow{ty::kFlashedHeater, Ends::In, 22, "inlet of side 2 (heating steam)"},
    TRoleRow{ty::kFlashedHeater, Ends::In, 23, "inlet of side 2 (drains of other heaters)"},
    TRoleRow{ty::kFlashedHeater, Ends::Out, 23, "outlet of side 2 (its drain)"},
    TRoleRow{ty::kHeatExchanger, Ends::Both, 11, "%1 of side 1"},
    TRoleRow{ty::kHeatExchanger, Ends::In, 22, "inlet of side 2"},
    TRoleRow{ty::kHeatExchanger, Ends::Out, 23, "outlet of side 2"},
    TRoleRow{ty::kDeaerator, Ends::In, 12, "main inlet"},
    TRoleRow{ty::kDrum, Ends::In, 12, "feed water inlet"},
    TRoleRow{ty::kDrum, Ends::In, 11, "circulation inlet"},
    TRoleRow{ty::kDrum, Ends::Out, 12, "steam outlet"},
    TRoleRow{ty::kDrum, Ends::Out, 11, "water outlet"},
    TRoleRow{ty::kCombustor, Ends::In, 14, "fuel inlet"},
    TRoleRow{ty::kCombustor, Ends::In, 12, "oxidant inlet"},
    TRoleRow{ty::kCombustor, Ends::Out, 15, "flue gas outlet"},
    TRoleRow{ty::kCombustor, Ends::Out, 16, "ash outlet"},
    TRoleRow{ty::kMoistureSeparator, Ends::Both, 11, "%1 of side 1 (coolant)"},
    TRoleRow{ty::kMoistureSeparator, Ends::Both, 22, "%1 of side 2 (gas)"},
    TRoleRow{ty::kMoistureSeparator, Ends::Out, 23, "outlet of side 2 (condensate)"},
    TRoleRow{ty::kGasifier, Ends::Both, 11, "%1 of side 1 (jacket)"},
    TRoleRow{ty::kGasifier, Ends::In, 24, "fuel inlet"},
    TRoleRow{ty::kGasifier, Ends::In, 23, "steam inlet"},
    TRoleRow{ty::kGasifier, Ends::In, 22, "oxidant inlet"},
    TRoleRow{ty::kGasifier, Ends::Out, 25, "product gas outlet"},
    TRoleRow{ty::kGasifier, Ends::Out, 26, "ash outlet"},
    TRoleRow{ty::kParallelFlowSaturator, Ends::Both, 11, "gas %1"},
    TRoleRow{ty::kParallelFlowSaturator, Ends::Both, 12, "water %1"},
    TRoleRow{ty::kSaturator, Ends::Both, 11, "gas %1"},
    TRoleRow{ty::kSaturator, Ends::Both, 12, "water %1"},
    TRoleRow{ty::kSeparator, Ends::In, 11, "feed inlet"},
    TRoleRow{ty::kSeparator, Ends::Out, 15, "product outlet"},
    TRoleRow{ty::kSeparator, Ends::Out, 16, "outlet of the separated species"},
};

bool Covers(Ends ends, TPointEnd end) {
  return ends == Ends::Both || (ends == Ends::In) == (end == TPointEnd::Inlet);
}

}  // namespace

QString ConnectionRole(const TApparatus& apparatus, TPointEnd end, int code) {
  if (end == TPointEnd::Shaft) return QStringLiteral("shaft point");
  const QString direction = end == TPointEnd::Inlet ? QStringLiteral("inlet") : QStringLiteral("outlet");
  const int type = apparatus.EngineType();
  const auto row = std::ranges::find_if(kRoles, [&](const TRoleRow& r) {
    return r.EngineType == type && r.Code == code && Covers(r.End, end);
  });
  if (row == kRoles.end()) return direction;
  const QString role = QString::fromLatin1(row->Role);
  return role.contains(QLatin1String("%1")) ? role.arg(direction) : role;
}

QString ApparatusCaption(const TApparatus& apparatus) {
  const int number = apparatus.GetNumber();
  const QString owner = number < 0 ? QStringLiteral("Electric device %1").arg(-number)
                                   : QStringLiteral("Apparatus %1").arg(number);
  return QStringLiteral("%1 (%2)").arg(owner, gui::FromWindows(apparatus.GetName()));
}

QString ConnectionPointText(const TApparatus& apparatus, TPointEnd end, int code) {
  return ApparatusCaption(apparatus) + QStringLiteral(": ") + ConnectionRole(apparatus, end, code);
}

}  // namespace corvane::apparatus
