// The pack dialog: the tuner opens a pack file, which replaces the
// injector table.
#pragma once

#include <string>

#include "calvane/platform/windows.h"
#include "cni_ids.h"

namespace plgcni {

class CCniInstance;

class COxaCalCniDialog : public calvane::platform::CDialog {
public:
    static constexpr int kTemplate = IDD_INJECTORS;
    static constexpr int kSelectButton = IDC_SELECT_BUTTON;
    static constexpr int kHelpStatic = IDC_HELP_STATIC;

    COxaCalCniDialog(calvane::platform::CWnd* parent, CCniInstance* setting, std::wstring title);

    CCniInstance* m_pSetting;
    std::wstring m_strTitle;

    void DoDataExchange(calvane::platform::CDataExchange* dx) override;
    calvane::platform::BOOL OnInitDialog() override;
    // Enter does not close the dialog: only a pack applied, Cancel or RST do.
    void OnOK() override {}
    calvane::platform::BOOL OnCommand(int id, int notifyCode) override;
    void OnSelectPack();
};

}  // namespace plgcni
