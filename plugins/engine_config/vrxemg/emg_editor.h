// A small editor of the engine configuration: the cylinder count and the
// specific angle (EngineTable) and the synchronisation test minimum RPM
// (CrankPhaseTable word 3), on copies of the six engine tables. It stands
// in for the full configuration dialog and drives the whole edit road:
// its OK hands all six copies to the setting's write-back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/platform/windows.h"

namespace vrxemg {

class CEmgInstance;

class CEmgTableEditor : public calvane::platform::CDialog {
public:
    static constexpr int kTemplate = 1900;
    static constexpr int kCylindersEdit = 1001;
    static constexpr int kAngleEdit = 1002;
    static constexpr int kSyncRpmEdit = 1003;

    // tables: T2, T3, T4, T5, T6, T1 (the setting's item order).
    CEmgTableEditor(calvane::platform::CWnd* parent, CEmgInstance* setting, std::wstring title,
                    std::vector<std::vector<uint16_t>> tables);

    CEmgInstance* m_pSetting;
    std::wstring m_strTitle;
    std::vector<std::vector<uint16_t>> m_tables;  // the edited copies
    int m_nCylinders = 0;
    int m_nAngle = 0;
    int m_nSyncRpm = 0;

    void DoDataExchange(calvane::platform::CDataExchange* dx) override;
    calvane::platform::BOOL OnInitDialog() override;
    void OnOK() override;
};

}  // namespace vrxemg
