// The map-scale dialog and the map-scale action.
//
// A calibration map of the ECU is read along one or two input variables,
// its scales, whose ids stand in a table of the setting (32-bit ids over two
// 16-bit words, low word first; no input is low word 0, high word 0xFFFF).
// COxaCalMapDialog lets the tuner pick them among the variables the host
// lets this user select, on a copy of the table that its OK hands to the
// plug-in's write-back. The map-scale action is the flow around it: the
// entry check on the setting's check state, the modal run and the commit.
//
// The plug-ins differ only in what MapScaleDialogOptions, MapScaleAxis and
// MapScaleActionOptions say; each keeps its build and its table's layout
// beside its own tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calvane/framework/selectable.h"
#include "calvane/framework/setting.h"
#include "calvane/platform/windows.h"

namespace calvane {

// One input of the dialog: where its id stands in the table, or the
// variable it is fixed to, or none at all.
struct MapScaleAxis {
    enum class Kind {
        Edited,  // the tuner chooses it; its id is at `word` and `word` + 1
        Fixed,   // shown (its label alone, disabled), never written
        Unused,  // the combo stays empty and disabled
    };
    Kind kind = Kind::Unused;
    size_t word = 0;
    std::string fixedName;

    static MapScaleAxis At(size_t lowWord) { return {Kind::Edited, lowWord, {}}; }
    static MapScaleAxis FixedTo(std::string name) { return {Kind::Fixed, 0, std::move(name)}; }
    static MapScaleAxis None() { return {}; }
    bool edited() const { return kind == Kind::Edited; }
};

struct MapScaleAxes {
    MapScaleAxis vertical, horizontal;
};

// The build of the dialog a plug-in carries.
struct MapScaleDialogOptions {
    int templateId = 1010;
    int verticalCombo = 1071;
    int horizontalCombo = 1073;
    // The text of "no input" (entry 0, and the name of an input that has none).
    uint32_t noDataText = 17200;
    // The selectable-variable rule: the user lists (UL_* bits) whose masks a
    // category must meet, and those it must not meet without full access
    // (which is also the mask of a locked input).
    uint32_t selectLists = UL_SEL;
    uint32_t restrictedLists = UL_SXC | UL_PIL | UL_PID;
    // False: no access-level test (every user counts as having full access,
    // so no input is ever locked either).
    bool accessTest = true;
    // How the variables' labels are read.
    LabelRead labelRead = LabelRead::Plain;
    // Header words set in the copy when the dialog is built (word, value).
    std::vector<std::pair<size_t, uint16_t>> headerWords;

    // The defaults on a plug-in's template, combos and "NO DATA" text (each
    // plug-in keeps its build beside its tables).
    static MapScaleDialogOptions OnTemplate(int templateId, int vertical, int horizontal, uint32_t noData) {
        MapScaleDialogOptions o;
        o.templateId = templateId;
        o.verticalCombo = vertical;
        o.horizontalCombo = horizontal;
        o.noDataText = noData;
        return o;
    }
};

// The dialog's OK hands the edited copy here (the setting's write-back).
using MapScaleWrite = std::function<bool(const std::vector<uint16_t>&)>;

// The map-scale dialog (modal).
class COxaCalMapDialog : public platform::CDialog {
public:
    COxaCalMapDialog(platform::CWnd* parent, CSettingInstance& setting, std::wstring title,
                     const std::vector<uint16_t>& table, const MapScaleAxes& axes,
                     MapScaleDialogOptions options, MapScaleWrite write);

    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    platform::BOOL OnCommand(int id, int notifyCode) override;

    // The selectable variables, in the host's order.
    void BuildVariableList();
    // Fills a combo for the input `id` (-1: none); the entry to select.
    int FillInputCombo(int combo, int32_t id);
    void OnSelEndOkInputX();
    void OnSelEndOkInputY();
    void OnCloseUpInputX();
    void OnCloseUpInputY();

    CSettingInstance* m_pInstance;
    std::wstring m_strTitle;
    std::vector<uint16_t> m_table;
    std::string m_strVertical, m_strHorizontal;
    int32_t m_nVerticalId = -1, m_nHorizontalId = -1;
    int m_nVerticalSel = -1, m_nHorizontalSel = -1;
    std::vector<std::string> m_selectable;

private:
    struct Input {
        MapScaleAxis axis;
        int combo;
        std::string* name;
        int32_t* id;
        int* sel;
        bool locked = false;
    };
    void ReadInput(Input& input);
    void OnSelEndOk(Input& input);
    void OnCloseUp(const Input& input);
    std::string NoDataName() const;
    std::wstring LabelOf(const std::string& name);
    framework::SelectableMasks Masks() const;

    MapScaleDialogOptions m_options;
    MapScaleWrite m_write;
    Input m_vertical, m_horizontal;
};

// The map-scale action of a setting: the entry texts. The action itself is
// one of the setting's edit actions (edit_action.h).
struct MapScaleActionOptions {
    // Entry check: the texts for a check state of -2 and for any state but 1.
    uint32_t notReceivedText = 17402;
    uint32_t formatText = 17401;

};

// The entry check: check state 1 runs openDialog and returns its result;
// -2 and every other state show their text after the machine name, end the
// action and return 0.
int ShowMapScaleState(CSettingInstance& setting, const MapScaleActionOptions& options,
                      const std::function<int()>& openDialog);

// Runs the dialog modally as the current action's dialog (the setting's
// RunEditorDialog): 1 after OK and a commit that sent or had nothing to
// send, 0 after Cancel (also by RST) or a refused transmission.
int RunMapScaleDialog(CSettingInstance& setting, std::unique_ptr<COxaCalMapDialog> dialog);

}  // namespace calvane
