// PlgEmg's engine configuration dialog: a tab control over two child pages,
// the engine page (cylinders and angle, flywheel, synchronisation test RPM)
// and the phase page (intake and exhaust phases and which of them leads),
// on copies of the six engine tables and the three capability masks. A
// page validates when it is left, OK validates the page shown and runs the
// configuration rules on the copies (their faults go to the report window),
// then hands the copies to the setting's write-back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../common/engine_tables.h"
#include "../common/page_helpers.h"
#include "calvane/platform/windows.h"
#include "plgemg_ids.h"
#include "plgemg_pages.h"

namespace plgemg {

class COldEmgInstance;
class COxaCalEmgDialog;

// The engine page (template 1010).
class COxaCalMot : public calvane::platform::CDialog {
public:
    explicit COxaCalMot(COxaCalEmgDialog* owner) : m_pOwner(owner) {}
    // Reloads the page from the owner's copies.
    void LoadFromTables();
    // 1: T1 and the flywheel part of T2 written and the flywheel tables
    // rebuilt on the copies; 0: refused with its box, the page stays.
    int ValidatePage();

    calvane::platform::BOOL OnCommand(int id, int notifyCode) override;
    // Enter and Escape on the page do not close it.
    void OnOK() override {}
    void OnCancel() override {}

    COxaCalEmgDialog* m_pOwner;
    std::wstring m_strAngle;
    std::wstring m_strRpm;
    EngineChoices m_choices;
    std::vector<int> m_cylinderList, m_teethList;
    // The angle text the page put into the edit and the units it shows.
    emg::ShownAngle m_shownAngle;

private:
    void UpdateFlywheelRadios();
    // The specific-angle radio, the angle edit and the RPM edit.
    void RefreshEdits();
};

// The phase page (template 1016).
class COxaCalPha : public calvane::platform::CDialog {
public:
    explicit COxaCalPha(COxaCalEmgDialog* owner) : m_pOwner(owner) {}
    void LoadFromTables();
    // Always 1: the phases written into the T2 copy.
    int ValidatePage();

    calvane::platform::BOOL OnCommand(int id, int notifyCode) override;
    void OnOK() override {}
    void OnCancel() override {}

    // One phase's controls and what they hold.
    struct Side {
        int typeCombo, marksCombo, typeLabel, marksLabel;
        std::vector<int> types;
        std::vector<int> marksList;
        MarksRange listed{-1, -1};  // the range of the last fill of the marks combo
        PhaseChoice choice;
    };

    COxaCalEmgDialog* m_pOwner;
    Side m_intake{IDC_INTAKE_TYPE_COMBO, IDC_INTAKE_MARKS_COMBO, IDC_INTAKE_TYPE_LABEL, IDC_INTAKE_MARKS_LABEL, {}, {}, {}, {}};
    Side m_exhaust{IDC_EXHAUST_TYPE_COMBO, IDC_EXHAUST_MARKS_COMBO, IDC_EXHAUST_TYPE_LABEL, IDC_EXHAUST_MARKS_LABEL, {}, {}, {}, {}};
    bool m_bLeadIntake = true;
    bool m_bLeadingChoice = false;  // both type lists offer more than no phase

private:
    void FillTypeCombo(Side& side);
    void FillMarksCombo(Side& side);
    void UpdateLeadingRadios();
};

class COxaCalEmgDialog : public calvane::platform::CDialog {
public:
    // tables: T2, T3, T4, T5, T6, T1 (the setting's item order).
    COxaCalEmgDialog(calvane::platform::CWnd* parent, COldEmgInstance* instance, std::wstring title,
                     std::vector<std::vector<uint16_t>> tables, emg::CapabilityMask cylinderMask,
                     emg::CapabilityMask intakeMask, emg::CapabilityMask exhaustMask);
    ~COxaCalEmgDialog() override;

    COldEmgInstance* m_pInstance;
    std::wstring m_strTitle;
    std::unique_ptr<COxaCalMot> m_pEnginePage;
    std::unique_ptr<COxaCalPha> m_pPhasePage;
    int m_nPage = -1;  // the page shown: 0 engine, 1 phases, -1 none yet
    std::vector<std::vector<uint16_t>> m_tables;  // the copies, item order
    emg::CapabilityMask m_cylinderMask, m_intakeMask, m_exhaustMask;

    std::vector<uint16_t>& T1();
    std::vector<uint16_t>& T2();

    calvane::platform::BOOL OnInitDialog() override;
    void OnOK() override;
    calvane::platform::BOOL OnNotify(int id, int code, calvane::platform::NMHDR* header,
                                     calvane::platform::LRESULT* result) override;
    calvane::platform::BOOL OnHelpInfo(const calvane::platform::HELPINFO& info) override;
    void OnDestroy() override;
    void ShowPage(int index);
    // 1 when the edited values pass the configuration rules.
    int ValidateConfiguration();

private:
    // The page shown validates; no page counts as valid.
    int ValidateShownPage();
};

// The help text of a control of the dialog (0: none).
uint32_t EmgDialogHelpText(int controlId);

}  // namespace plgemg
