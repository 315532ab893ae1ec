// Resources of PlgRgn: string table, the regeneration dialog, the report
// window and version information.
#include "common/framework_strings.h"
#include "common/report_template.h"
#include "rgn_ids.h"
#include "rgn_ids.h"
#include "rgn_dialogs.h"

namespace {

namespace cp = calvane::platform;
namespace cr = calvane::resources;

constexpr cp::StringResource kStrings[] = {
    CALVANE_ACTION_ERRORS(17000),
    CALVANE_OWN_TEXTS,
    CALVANE_SESSION_TEXTS(CALVANE_TEXT_17010_ACTION, CALVANE_TEXT_17011_ACTION,
                          CALVANE_TEXT_17015_COMMAND_FORMAT, CALVANE_TEXT_17016_HAS),
    CALVANE_RESET_TEXTS,
    {17014, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nHomogeneity control of DPF "
            L"regeneration configuration aborted.\nContact Torvel"},
    {IDS_NOT_RECEIVED, L"The data to be tuned has not been received from the machine\n\nThe setting can not be done yet"},
    {IDS_REPORT_TITLE, L"DPF regeneration configuration errors"},
    {IDS_DIALOG_TITLE, L"DPF regeneration calculation configuration"},
    {IDS_NOTE, L"The permission of DPF (Diesel Particules Filter) regeneration allows the ECU to execute the "
            L"regenerations calculations:\nSo, the ECU measures the filter stuff level, and launches regenerations if "
            L"this level exceeds the threshold (see documentation).\nIf the permission box is not checked, no "
            L"calculation is done and the regenerations are never executed."},
    {IDS_PERMISSION_UNKNOWN, L"CALPACK MAJOR ERROR\nThis Calpack cannot be used and cannot be saved:\nDPF regeneration configuration "
            L"not known by the ECU\nConfigure again the DPF regeneration calculation activity"},
};

constexpr rgnres::DialogTexts kTexts = {
    .regeneration =
        {
            .caption = L"Configuration of DPF regeneration calculation",
            .permissionGroup = L"Permission of DPF regeneration calculation",
            .permissionCheck = L"Allow DPF regeneration calculations",
            .configurationNote = L"Configuration note",
            .ok = L"OK",
            .cancel = L"Cancel",
        },
    .report = &cr::kReportEnglish,
};

CALVANE_VERSION_INFO(kVersion, 1, 0, 0, 0);
CALVANE_RESOURCE_MODULE(kModule, L"PlgRgn", kStrings, rgnres::kDialogs<kTexts>,
                        std::size(rgnres::kDialogs<kTexts>), &kVersion);

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)
