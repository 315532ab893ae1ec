// The gear box editors: the full editor (gears, shift limits and switch on
// three pages) and the restricted editor (the gears' windows and the switch
// levels on two pages), both on a property sheet placed in one dialog and
// on one copy of the gear box table, which OK writes back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/framework/color_static.h"
#include "calvane/platform/windows.h"
#include "gea_ids.h"
#include "gea_record.h"

namespace gea {

class CGeaInstance;
class CGeaEditor;

// The controls of a gears page (0: the page has no such control).
struct GearPageIds {
    int templateId, tabs, countCombo, nameCombo;
    int lowSlider, lowSpin, lowText, highSlider, highSpin, highText;
    int record, helpStatic;
    uint32_t note;
};

// The controls of a switch page.
struct SwitchPageIds {
    int templateId, kindCombo, kindLabel;
    int upSlider, upSpin, upText, downSlider, downSpin, downText;
    int helpStatic;
    uint32_t note;
};

class CGeaGearPage : public calvane::platform::CPropertyPage {
public:
    CGeaGearPage(CGeaEditor* editor, const GearPageIds& ids);
    calvane::platform::BOOL OnInitDialog() override;
    calvane::platform::BOOL OnKillActive() override;
    calvane::platform::BOOL OnCommand(int id, int code) override;
    calvane::platform::BOOL OnNotify(int id, int code, calvane::platform::NMHDR* header,
                                     calvane::platform::LRESULT* result) override;
    void ShowGear();

    CGeaEditor* m_pEditor;
    GearPageIds m_ids;
    int32_t m_nMin = 0, m_nMax = 5000;
    int m_nTab = 0;
    size_t m_nGears = 0;
    int m_nName = 0;
    std::vector<uint16_t> m_names;   // name codes of the name combo's entries
    std::vector<uint16_t> m_counts;  // item data of the count combo
    calvane::CColorStatic m_low, m_high;

private:
    // False (focus on the low slider, box 17503) when the current gear's
    // high position is below its low position.
    bool CurrentGearValid();
    void SetPosition(bool high, int32_t value);
    void ApplyCount(size_t count);
};

class CGeaShiftPage : public calvane::platform::CPropertyPage {
public:
    explicit CGeaShiftPage(CGeaEditor* editor);
    calvane::platform::BOOL OnInitDialog() override;
    calvane::platform::BOOL OnKillActive() override;
    void DoDataExchange(calvane::platform::CDataExchange* dx) override;

    CGeaEditor* m_pEditor;
    int m_nBlanking = 0, m_nDownRpm = 0, m_nUpRpm = 0, m_nUpPedal = 0;
};

class CGeaSwitchPage : public calvane::platform::CPropertyPage {
public:
    CGeaSwitchPage(CGeaEditor* editor, const SwitchPageIds& ids);
    calvane::platform::BOOL OnInitDialog() override;
    calvane::platform::BOOL OnCommand(int id, int code) override;
    calvane::platform::BOOL OnNotify(int id, int code, calvane::platform::NMHDR* header,
                                     calvane::platform::LRESULT* result) override;
    void UpdateLevels();

    CGeaEditor* m_pEditor;
    SwitchPageIds m_ids;
    int m_nKind = -1;
    int32_t m_nMin = 0, m_nMax = 5000;
    std::vector<uint16_t> m_kinds;
    calvane::CColorStatic m_up, m_down;

private:
    void SetLevel(bool up, int32_t value);
};

// The gear-position recording (template 1016) on the editor's table.
class CGeaRecordDialog : public calvane::platform::CDialog {
public:
    CGeaRecordDialog(calvane::platform::CWnd* parent, CGeaEditor* editor, std::wstring title);
    calvane::platform::BOOL OnInitDialog() override;
    void OnOK() override;
    calvane::platform::BOOL OnCommand(int id, int code) override;
    // One tick of the host's timer.
    void OnRecordingTick();

    std::wstring m_strTitle;
    CGeaEditor* m_pEditor;
    GearRecording m_recording;
    int m_bFinished = 0;

private:
    uint32_t Clock();
};

// The editor: template 1015, the sheet on the rectangle of static 1080.
class CGeaEditor : public calvane::platform::CDialog {
public:
    CGeaEditor(CGeaInstance& instance, calvane::platform::CWnd* parent, std::wstring title, bool full);
    ~CGeaEditor() override;

    calvane::platform::BOOL OnInitDialog() override;
    void OnOK() override;
    calvane::platform::BOOL OnHelpInfo(const calvane::platform::HELPINFO& info) override;
    // 1 when a recording finished, 0 when it did not start or was cancelled.
    int RecordGears();
    void OnDestroy() override;

    // The value text of an input (its source variable formatted by Calvane
    // when it is a calculated one).
    std::wstring ValueText(const std::string& source, int32_t value);
    // The range of a calculated input's source, else 0 to 5000.
    void InputRange(bool calculated, const std::string& source, int32_t& minimum, int32_t& maximum);

    CGeaInstance& m_instance;
    std::wstring m_strTitle;
    std::vector<uint16_t> m_table;
    bool m_bFull;
    int m_bInitialised = 0;
    CGeaRecordDialog* m_pRecord = nullptr;  // the open recording, not owned
    CGeaGearPage m_gears;
    CGeaShiftPage m_shift;
    CGeaSwitchPage m_switch;
    calvane::platform::CPropertySheet m_sheet;
};

// The help text of a control of an editor.
uint32_t GearboxHelpText(bool full, int controlId);

}  // namespace gea
