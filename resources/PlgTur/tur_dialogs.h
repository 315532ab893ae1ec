// The dialogs of PlgTur: one layout for the English and the French resources,
// whose files give the texts (and a width a language needs of its own).
#pragma once

#include <cstdint>
#include <iterator>

#include "calvane/platform/resources.h"
#include "common/map_scale_template.h"
#include "common/report_template.h"
#include "tur_ids.h"

namespace turres {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

// Every text of the dialogs, in one language.
struct DialogTexts {
    const cr::ReportTexts* report;
    const cr::MapScaleTexts* mapScale;
    const wchar_t* scaleCaption;
};

// The dialog table of both languages.
template <const DialogTexts& T>
inline constexpr cp::DialogTemplate kDialogs[] = {
    CALVANE_REPORT_TEMPLATE_OF(*T.report, IDD_REPORT, IDC_REPORT_LIST, 1000),
    CALVANE_MAP_SCALE_TEMPLATE_OF(*T.mapScale, IDD_SCALE, T.scaleCaption, IDC_SCALE_GROUP, IDC_SCALE_VERTICAL,
                                  IDC_SCALE_VERTICAL_LABEL, IDC_SCALE_HORIZONTAL, IDC_SCALE_HORIZONTAL_LABEL),
};

}  // namespace turres
