// The pack dialog: the tuner opens a pack file, which replaces the
// injector table.
#pragma once

#include <string>

#include "calvane/platform/windows.h"

namespace plgcni {

class CCniInstance;

class COxaCalCniDialog : public calvane::platform::CDialog {
public:
    static constexpr int kTemplate = 1019;
    static constexpr int kSelectButton = 1087;
    static constexpr int kHelpStatic = 1090;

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
