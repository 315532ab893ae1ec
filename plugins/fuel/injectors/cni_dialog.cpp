#include "cni_dialog.h"

#include "calvane/framework/strings.h"
#include "calvane/platform/module.h"
#include "calvane/platform/text.h"
#include "cni_pack.h"
#include "cni_setting.h"

namespace plgcni {

namespace cp = calvane::platform;

COxaCalCniDialog::COxaCalCniDialog(cp::CWnd* parent, CCniInstance* setting, std::wstring title)
    : CDialog(kTemplate, parent), m_pSetting(setting), m_strTitle(std::move(title)) {}

void COxaCalCniDialog::DoDataExchange(cp::CDataExchange* dx) { CDialog::DoDataExchange(dx); }

cp::BOOL COxaCalCniDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    SetDlgItemText(kHelpStatic, calvane::LoadResString(kTextDialogNote));
    return cp::TRUE;
}

cp::BOOL COxaCalCniDialog::OnCommand(int id, int notifyCode) {
    if (id == kSelectButton && notifyCode == cp::BN_CLICKED) {
        OnSelectPack();
        return cp::TRUE;
    }
    return CDialog::OnCommand(id, notifyCode);
}

void COxaCalCniDialog::OnSelectPack() {
    std::wstring path, title;
    if (!m_pSetting->AskPackFile(/*open=*/true, path, title)) return;
    std::vector<uint8_t> file;
    if (!ReadWholeFile(path, file)) return;

    PackContents pack;
    switch (ReadPackImage(std::move(file), m_pSetting->PackKey(), m_pSetting->m_nMaxWaitWords, pack)) {
        case PackReadError::None: break;
        case PackReadError::Damaged: ShowPackError(kTextPackDamaged); return;
        case PackReadError::UnknownVersion: ShowPackError(kTextPackVersion); return;
        case PackReadError::WaitTooLarge: ShowPackError(kTextPackWaitTooLarge); return;
    }
    const std::vector<uint16_t> table = BuildInjectorTable(pack, cp::NarrowAnsi(title));
    // A pack too large for a table is a damaged pack for this Calpack.
    if (table.empty()) {
        ShowPackError(kTextPackDamaged);
        return;
    }
    if ((m_pSetting->m_nFlags & calvane::SF_SESSION_OPEN) == 0) {
        EndDialog(cp::IDOK);
        return;
    }
    if (m_pSetting->WriteConfigIfChanged(table)) {
        EndDialog(cp::IDOK);
        return;
    }
    // The refused write ended the action; only Cancel closes the dialog now.
    ShowPackError(kTextPackLoadFailed);
}

}  // namespace plgcni
