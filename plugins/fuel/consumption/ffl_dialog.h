// The two editors of the fuel consumption setting: the full one (the
// calculation switch, the external reset variable and its value range) and
// the restricted one, which only shows the configuration.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/framework/color_static.h"
#include "calvane/platform/windows.h"
#include "ffl_ids.h"

namespace plgffl {

class CFflInstance;

class COxaCalFflDialog : public calvane::platform::CDialog {
public:
    static constexpr int kTemplate = IDD_FULL_EDITOR;

    COxaCalFflDialog(calvane::platform::CWnd* parent, CFflInstance* setting, std::wstring title,
                     const std::vector<uint16_t>& table);
    ~COxaCalFflDialog() override;

    CFflInstance* m_pSetting;
    std::wstring m_strTitle;
    int m_nSelection = 0;  // index of the selected combo entry
    int m_nRangeMin = 0;
    int m_nRangeMax = 0;
    int m_bReady = 0;  // 0 while the controls are refreshed
    std::vector<uint16_t> m_table;
    std::vector<std::string> m_candidates;
    calvane::CColorStatic m_minDisplay;
    calvane::CColorStatic m_maxDisplay;
    // Scrolling: the line step, the client height of the whole template,
    // the scroll position and the client height now; the window at opening.
    int m_nLineStep = 10;
    int m_nFullHeight = 0;
    int m_nScrollPos = 0;
    int m_nClientHeight = 0;
    calvane::platform::RECT m_rcOpen;

    calvane::platform::BOOL OnInitDialog() override;
    void OnOK() override;
    calvane::platform::BOOL OnCommand(int id, int notifyCode) override;
    calvane::platform::BOOL OnNotify(int id, int code, calvane::platform::NMHDR* header,
                                     calvane::platform::LRESULT* result) override;
    void OnHScroll(unsigned code, int pos, calvane::platform::CWnd* bar) override;
    void OnVScroll(unsigned code, int pos, calvane::platform::CWnd* bar) override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnSizing(unsigned edge, calvane::platform::RECT* rect) override;
    calvane::platform::BOOL OnHelpInfo(const calvane::platform::HELPINFO& info) override;
    void PostNcDestroy() override;

    void OnActivateCalculation();
    void OnResetNow();
    void OnSelectResetVariable();
    void UpdateControls();
    void FillResetVariableCombo(int32_t currentId);
    void BuildResetVariableList();
    // The range of a variable; false when it has none that can be read.
    bool GetVariableRange(const std::string& name, int32_t& minimum, int32_t& maximum);
    void ShowMinValue();
    void ShowMaxValue();

private:
    std::string CurrentVariable();
    void FollowSlider(int sliderId);
    void Step(int upDownId, int delta);
    void ScrollTo(int pos);
};

class COxaCliFflDialog : public calvane::platform::CDialog {
public:
    static constexpr int kTemplate = IDD_RESTRICTED_EDITOR;

    COxaCliFflDialog(calvane::platform::CWnd* parent, CFflInstance* setting, std::wstring title,
                     const std::vector<uint16_t>& table);
    ~COxaCliFflDialog() override;

    CFflInstance* m_pSetting;
    std::wstring m_strTitle;
    std::vector<uint16_t> m_table;

    calvane::platform::BOOL OnInitDialog() override;
    void OnOK() override;
    calvane::platform::BOOL OnCommand(int id, int notifyCode) override;
    void OnResetNow();
};

// The help text of a control of the full editor; 0 for a control without one.
uint32_t FuelConsumptionHelpText(int controlId);

}  // namespace plgffl
