// The engine configuration dialog of VrxEmg: a tab control with the engine
// page and the phase page on copies of the six engine tables and the three
// capability masks. The pages are groups of controls of the one dialog
// template, shown and hidden with the tab; each page validates when it is
// left, OK runs the configuration rules on the copies (their faults go to
// the report window) and hands the copies to the setting's write-back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../common/engine_tables.h"
#include "../common/page_helpers.h"
#include "calvane/platform/windows.h"
#include "vrxemg_ids.h"

namespace vrxemg {

class CEmgInstance;
class COxaCalEmgDialog;

// The engine page: cylinders and angle, flywheel, synchronisation test RPM.
class COxaCalMot {
public:
    explicit COxaCalMot(COxaCalEmgDialog* owner) : m_pOwner(owner) {}
    void Init();
    void Refresh();
    void Show(bool show);
    bool OnCommand(int id, int code);
    // 1: T1 and the flywheel part of T2 written and the flywheel tables
    // rebuilt on the copies; 0: refused with its box.
    int ValidatePage();
    void UpdateFlywheelTables();

    COxaCalEmgDialog* m_pOwner;
    std::wstring m_strAngle;
    std::wstring m_strRpm;
    int m_nTeeth = 10;
    int m_nRefsMinus1 = 0;
    int m_nKind = -2;
    int m_nCylinders = 0;
    int m_nAngle = 0;
    int m_nRpm = 0;
    int m_nPhaseType = 0;
    int m_bSpecific = 0;
    int m_bSpecificAllowed = 0;
    std::vector<int> m_cylinderList, m_teethList, m_occurrenceList;
    // The angle text the page put into the edit and the units it shows.
    emg::ShownAngle m_shownAngle;
};

// The phase page: phase type, phase teeth, start tooth.
class COxaCalPha {
public:
    explicit COxaCalPha(COxaCalEmgDialog* owner) : m_pOwner(owner) {}
    void Init();
    void FillTypes();
    void FillTeeth();
    void FillStart();
    void Show(bool show);
    bool OnCommand(int id, int code);
    int ValidatePage();

    COxaCalEmgDialog* m_pOwner;
    int m_nType = 0;
    int m_nListedType = -1, m_nTeethLow = -1, m_nTeethHigh = -1;
    int m_nPhaseTeeth = 0;
    int m_nStartTooth = 0;
    int m_bStartStale = -1, m_nStartMax = -1;
    std::vector<int> m_typeList, m_teethList, m_startList;
};

class COxaCalEmgDialog : public calvane::platform::CDialog {
public:
    static constexpr int kTemplate = IDD_ENGINE_CONFIG;
    static constexpr int kTab = IDC_TAB;
    static constexpr int kHelpStatic = IDC_HELP_STATIC;

    // tables: T2, T3, T4, T5, T6, T1 (the setting's item order).
    COxaCalEmgDialog(calvane::platform::CWnd* parent, CEmgInstance* instance, std::wstring title,
                     std::vector<std::vector<uint16_t>> tables, emg::CapabilityMask cylinderMask,
                     emg::CapabilityMask phaseMask, emg::CapabilityMask secondPhaseMask);

    CEmgInstance* m_pInstance;
    std::wstring m_strTitle;
    COxaCalMot m_enginePage{this};
    COxaCalPha m_phasePage{this};
    int m_nPage = -1;
    std::vector<std::vector<uint16_t>> m_tables;  // the copies, item order
    emg::CapabilityMask m_cylinderMask, m_phaseMask, m_secondPhaseMask;

    std::vector<uint16_t>& T1();
    std::vector<uint16_t>& T2();

    calvane::platform::BOOL OnInitDialog() override;
    void OnOK() override;
    calvane::platform::BOOL OnCommand(int id, int notifyCode) override;
    calvane::platform::BOOL OnNotify(int id, int code, calvane::platform::NMHDR* header,
                                     calvane::platform::LRESULT* result) override;
    calvane::platform::BOOL OnHelpInfo(const calvane::platform::HELPINFO& info) override;
    void ShowPage(int index);
    // 1 when the edited values pass the configuration rules.
    int ValidateConfiguration();
};

// The help text of a control of the dialog (0: none).
uint32_t EmgDialogHelpText(int controlId);

}  // namespace vrxemg
