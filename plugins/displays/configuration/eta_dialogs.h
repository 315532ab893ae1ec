// The two read-only dialogs of the configuration display.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/platform/windows.h"
#include "eta_ids.h"

namespace etapnl {

class CEtaInstance;

// The machine configuration: label and value rows, one section after another.
class COxaCalEtaDialog : public calvane::platform::CDialog {
public:
    static constexpr int kTemplate = IDD_CONFIGURATION;
    static constexpr int kList = IDC_CONFIGURATION_LIST;

    COxaCalEtaDialog(calvane::platform::CWnd* parent, CEtaInstance* display, std::wstring title);

    CEtaInstance* m_pDisplay;
    std::wstring m_strTitle;
    int m_nRow = 0;

    calvane::platform::BOOL OnInitDialog() override;
    void FillConfigurationList();

    void AddCylinderRows();
    void AddFlywheelRows();
    void AddSensorRows();
    void AddLoadRows();
    void AddInjectorRows();
    void AddLimiterRows();
    void AddGearBoxRows();
    void AddFuelPressureRows();
    void AddRegenerationRows();
    void AddRevCounterRows();
    void AddCommandRows();

private:
    void AddRow(const std::wstring& label, const std::wstring& value = L"");
    void AddEmptyRow() { AddRow(L"", L""); }
    void AddTurboRows();
    // Reads a word table that exists; false when absent or unread.
    bool ReadTable(const std::string& name, std::vector<uint16_t>& words);

    calvane::platform::CListCtrl m_list;
};

// The maps and variables that the tuner may tune.
class COxaCalLstDialog : public calvane::platform::CDialog {
public:
    static constexpr int kTemplate = IDD_TUNING;
    static constexpr int kList = IDC_TUNING_LIST;

    COxaCalLstDialog(calvane::platform::CWnd* parent, CEtaInstance* display, std::wstring title);

    CEtaInstance* m_pDisplay;
    std::wstring m_strTitle;
    std::vector<std::string> m_names;

    calvane::platform::BOOL OnInitDialog() override;
    calvane::platform::BOOL OnNotify(int id, int code, calvane::platform::NMHDR* header,
                                     calvane::platform::LRESULT* result) override;
    void CollectTuningNames();
    void FillTuningDataList();

private:
    calvane::platform::CListCtrl m_list;
};

}  // namespace etapnl
