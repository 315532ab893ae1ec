// The PID's two editors: the choice of the looping target variable and the
// choice of the scale variables of one PID map. Both edit a copy of the
// PID's configuration table and hand it to CPidInstance::WritePidTable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/framework/map_scale.h"
#include "calvane/platform/windows.h"
#include "pid_ids.h"

namespace pid {

class CPidInstance;
struct MapEditTarget;

inline constexpr int kPidDialogTemplate = IDD_PID_DIALOG;
inline constexpr int kPidVariableCombo = IDC_PID_VARIABLE_COMBO;
inline constexpr int kPidNoteStatic = IDC_PID_NOTE_STATIC;
inline constexpr int kMapDialogTemplate = IDD_MAP_DIALOG;
inline constexpr int kMapVerticalCombo = IDC_MAP_VERTICAL_COMBO;
inline constexpr int kMapHorizontalCombo = IDC_MAP_HORIZONTAL_COMBO;
inline constexpr uint32_t kTextPidNote = IDS_PID_NOTE;
inline constexpr uint32_t kTextNoData = IDS_NO_DATA;

// The looping target id stands at words 10 (low) and 11 (high).
inline constexpr size_t kLoopWord = 10;

// Sets the fixed header of a configuration table (word 1: eight id slots,
// words 2 to 9: where each begins) on the words the table holds.
void RepairConfigHeader(std::vector<uint16_t>& table);

// The map-scale editor's build in this plug-in.
calvane::MapScaleDialogOptions PidMapScaleOptions();
calvane::MapScaleAxes PidMapScaleAxes(const MapEditTarget& target);

class COxaCalPidDialog : public calvane::platform::CDialog {
public:
    COxaCalPidDialog(calvane::platform::CWnd* parent, CPidInstance* setting, std::wstring title, int pid);

    calvane::platform::BOOL OnInitDialog() override;
    void OnOK() override;
    calvane::platform::BOOL OnCommand(int id, int notifyCode) override;

    void OnSelEndOkVariable();
    void OnCloseUpVariable();
    // Fills the combo for the variable `id` (-1: none); the entry to select.
    int FillVariableCombo(int32_t id);
    void LoadAllowedVariables();

    CPidInstance* m_pSetting;
    std::wstring m_strTitle;
    int m_nPid;
    std::vector<uint16_t> m_table;
    std::string m_strVariable;
    int32_t m_nVariableId = -1;
    int32_t m_nInitialId = -1;
    int m_nSel = -1;
    std::vector<std::string> m_allowed;
};

}  // namespace pid
