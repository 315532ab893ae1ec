// The configuration dialog of the measurement inputs: every measurement in
// one of two lists (measurement channels, speed channels), each cell edited
// in place through a drop-down list, the error strategy of the selected
// measurement in the panel below. It works on a copy of the last accepted
// settings table; OK hands the tidied copy to the setting's apply step.
//
// While it runs it switches the state of a measurement's variable in Calvane
// on and off with its channel; every end that does not apply the copy (Cancel,
// RST, a refused write, the window destroyed any other way) puts the states
// read at construction back, so that Calvane's states always match the
// settings table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/framework/color_static.h"
#include "calvane/platform/windows.h"
#include "sen_config.h"

namespace sen {

class CSenInstance;

class COxaCalSenDialog : public calvane::platform::CDialog {
public:
    COxaCalSenDialog(calvane::platform::CWnd* parent, CSenInstance& setting, std::wstring title,
                     const std::vector<uint16_t>& settings);
    ~COxaCalSenDialog() override;

    calvane::platform::BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    calvane::platform::BOOL OnCommand(int id, int notifyCode) override;
    calvane::platform::BOOL OnNotify(int id, int code, calvane::platform::NMHDR* header,
                                     calvane::platform::LRESULT* result) override;
    calvane::platform::BOOL OnHelpInfo(const calvane::platform::HELPINFO& info) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

    // The check over the copy (states of every measurement); true when all are good.
    bool Check();
    void RefreshMeasurementRows();
    void RefreshSpeedRows();
    // The error-strategy panel for measurement i, and its activation half.
    void ShowStrategy(int i);
    void ShowActivation();

    const std::vector<int>& States() const { return m_states; }

private:
    // ---- host reads ----
    // The display label of a variable by name or by id ("" when unreadable).
    std::wstring Label(const std::string& name);
    std::wstring LabelOfId(uint32_t id);
    std::wstring ChannelLabel(uint32_t code);
    std::wstring ChannelComment(uint32_t code);
    // The lock: restricted access and a current variable of a barred or
    // unreadable category.
    bool SourceLocked(size_t m);
    bool BarredOrUnreadable(uint32_t id);
    bool Restricted() const;

    // ---- lists ----
    void BuildCandidates();
    void FillRows(int listId, const std::vector<int>& rows, int columns);
    void RefreshRow(calvane::platform::CListCtrl& list, int row, size_t m, bool speedList);
    void OnCellClick(int listId);
    void OnCellChoice();
    void OnCellCloseUp();
    void OnItemChanged(int listId, const calvane::platform::NMLISTVIEW& nm);
    void OnListFocus(int listId);
    calvane::platform::LRESULT OnListDraw(int listId, calvane::platform::NMLVCUSTOMDRAW& nm);
    int RowMeasurement(int listId, int row) const;
    int AddChoice(const std::wstring& text, uint32_t value);

    // ---- panel ----
    void OnReplacementChoice();
    void OnActivationChoice();
    void OnSliderDraw(int id);
    void OnSpin(int id, int delta);
    void ShowFixedText();
    void ShowLimitText(bool blackout);
    // The variable the limits' value texts use; kIdNone for the input itself.
    uint32_t LimitVariable() const;
    void Enable(int id, bool on);
    void SetSlider(int id, int min, int max, int pos);

    // ---- variable states ----
    void RestoreStates();

    CSenInstance& m_setting;
    std::wstring m_strTitle;
    ConfigTable m_settings;
    ConfigContext m_context;
    CandidateSets m_sets;
    std::vector<int> m_states;
    std::vector<int> m_measRows, m_speedRows;
    std::vector<int> m_savedStates;
    std::vector<bool> m_changedStates;  // the dialog switched that measurement's state
    bool m_bApplied = false;        // OK handed the copy over and it was taken
    bool m_bRestored = false;
    std::vector<uint32_t> m_choices;
    int m_nEditMeas = -1;
    EditKind m_nEditKind = EditKind::Channel;
    int m_nSelected = -1;

    // The panel.
    int m_nReplSel = -1;
    int m_nActSel = -1;
    int m_nFixedMin = 0, m_nFixedMax = 0xFFFF;
    int m_nBlackMin = 0, m_nBlackMax = 0xFFFF;
    int m_nShortMin = 0, m_nShortMax = 0xFFFF;
    bool m_bFixedArmed = false;
    bool m_bLimitsArmed = false;

    calvane::CColorStatic m_blackoutValue, m_shortValue, m_fixedValue;
};

}  // namespace sen
