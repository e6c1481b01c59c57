// What a connection point of an apparatus is, in words: the side and the
// role its drawn code gives it at the apparatus's engine type (the table
// of link codes in docs/data-set.md). The scheme shows the text while a
// connection tool is chosen, so that a person sees which point takes the
// steam and which the cooling water before drawing the pipe.
#pragma once

#include <QString>

namespace corvane::apparatus {

class TApparatus;

enum class TPointEnd { Inlet, Outlet, Shaft };

// "inlet of side 2 (steam)", "main outlet", "shaft point": the end and
// the role of the point with the drawn code at the apparatus.
QString ConnectionRole(const TApparatus& apparatus, TPointEnd end, int code);
// "Apparatus 3 (Condenser)", "Electric device 2 (Generator)".
QString ApparatusCaption(const TApparatus& apparatus);
// The role with the apparatus it belongs to: "Apparatus 3 (Condenser):
// inlet of side 2 (steam)".
QString ConnectionPointText(const TApparatus& apparatus, TPointEnd end, int code);

}  // namespace corvane::apparatus
