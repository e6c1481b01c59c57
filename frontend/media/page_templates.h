// The templates of the medium data pages in the media library's module.
#pragma once

#include "gui/resources.h"

namespace corvane::media {

// "GASMIXTUREDATADLG", "FUELDATADLG", "COMPOSITIONINPUTDLG",
// "AMMONIAWATERDATADLG", "LIQUIDSDLG" and "USERDEFINEDDATADLG".
void AddPageTemplates(gui::TModule& module);

}  // namespace corvane::media
