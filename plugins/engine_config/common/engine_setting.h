// The setting object both engine configuration generations build on: one
// object per setting slot. RUN reads the configuration table named by
// Calvane, the two capability tables, the six engine tables and the command
// table; the check keeps the flywheel description tables in step
// (rewritten silently without a live machine, reported on one), marks the
// engine table sound or faulty and lists the faults in the report window.
// An edit writes the changed tables and transmits them one by one; the FEM
// of the last one ends the action. Each generation supplies its command
// text reader, its check and its dialog.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calvane/framework/command_table.h"
#include "calvane/framework/setting.h"
#include "command_rules.h"
#include "engine_check.h"
#include "engine_tables.h"

namespace emg {

// Flag beside the framework's (which are 0x1 to 0x20).
inline constexpr uint32_t SF_TABLES_REWRITE = 0x40;  // the check writes rebuilt flywheel tables

// The six engine tables as items of the setting, in the order of the edit's
// table bits (bit i = item i), which is also the order in which an edit
// writes and transmits them.
enum EmgItem : size_t {
    kItemT2 = 0,  // crank and phase table  0x01
    kItemT3 = 1,  // FlywheelWindowTable    0x02
    kItemT4 = 2,  // ToothAngleTable        0x04
    kItemT5 = 3,  // PositionSlotTable      0x08
    kItemT6 = 4,  // PreviousToothTable     0x10
    kItemT1 = 5,  // EngineTable            0x20
    kItemCount = 6,
};
// The item of table Tn (1 to 6).
constexpr size_t ItemOfTable(int n) { return n == 1 ? kItemT1 : static_cast<size_t>(n - 2); }

// The texts and windows of a generation.
struct EngineSettingTexts {
    uint32_t majorError = 0;
    uint32_t dialogTitle = 0;
    uint32_t commandFormat = 0;   // edit refused: check state -1
    uint32_t notReceived = 0;     // edit refused: data not received
    uint32_t tablesUpdating = 0;  // edit refused: flywheel tables being rewritten
    uint32_t reportTitle = 0;
    uint32_t resetFailed = 0;
    uint32_t resetQuestion = 0;
    uint32_t engineRunning = 0;
    int reportTemplate = 0;
    int reportList = 0;
};

class CEngineSetting : public calvane::CSettingInstance {
public:
    CEngineSetting(int32_t index, calvane::CPluginApp* app, const EngineSettingTexts& texts);
    ~CEngineSetting() override;

    // {4, mask} each: cylinders and angle (EngineCapabilityA), and the two
    // phase masks of EngineCapabilityB (halves 2 and 3).
    CapabilityMask m_cylinderMask{};
    CapabilityMask m_phaseMask{};
    CapabilityMask m_secondPhaseMask{};
    // m_lstItems: the names of T2..T6, T1; m_itemConfigs: their copies.

    // RUN: ReadConfiguration, then ReadEngineTables.
    bool Load(const std::string& name) override;
    // CLS: the command rules are deleted.
    void ReleaseData() override { ClearCommandRules(); }
    // DEB after the session opened: CheckBeforeEdit, then the dialog.
    void RunEditor() override;

    // Reads the configuration table, both capability tables, the names and
    // contents of T1 to T6 and the command table; false at the first failure.
    bool ReadConfiguration(const std::string& name);
    // Re-reads T1 to T6 by their names, in that order; false at the first failure.
    bool ReadEngineTables();
    // Re-reads the one table of that name; false when none has it or the read fails.
    bool RereadEngineTable(const std::string& name);
    // The refusals before the editor opens (each shows its box and ends the
    // action); true when the edit may go on.
    bool CheckBeforeEdit();
    // The dialog's OK: edited T2, T3, T4, T5, T6, T1 (item order); writes
    // every table that differs from its copy. False when the edit cannot go
    // on (a refused write has ended the action).
    bool WriteChangedTables(const std::vector<std::vector<uint16_t>>& edited);
    // The faults of the configuration being edited in the report window
    // (an empty text hides it).
    void ShowEditFaults(const std::wstring& text) { SetReportText(text); }
    // The data test: T1 holds received data and T2 to T6 exist with data.
    bool DataReceived();

    std::string GetEngineTableName() const { return Name(kItemT1); }
    std::string GetCrankPhaseTableName() const { return Name(kItemT2); }
    std::string GetFlywheelWindowTableName() const { return Name(kItemT3); }
    std::string GetToothAngleTableName() const { return Name(kItemT4); }
    std::string GetPositionSlotTableName() const { return Name(kItemT5); }
    std::string GetPreviousToothTableName() const { return Name(kItemT6); }
    const std::vector<uint16_t>& Table(EmgItem item) const;
    EngineTables Tables() const;

protected:
    // The generation's command text reader: true with its rules, false when
    // the text is refused.
    virtual bool ParseCommandText(calvane::framework::CommandTextHost& host, const calvane::Reply& text) = 0;
    virtual void ClearCommandRules() = 0;

    std::string Name(EmgItem item) const { return GetListItemOrEmpty(m_lstItems, item); }
    bool HasReceivedData(const std::string& name);
    bool HasTables() const { return m_lstItems.size() >= kItemCount && m_itemConfigs.size() >= kItemCount; }
    // What a check's outcome asks for: the flywheel table rewrite, the
    // state, the error mark of T1 and the report. 1 when valid, else 0.
    int ApplyCheckOutcome(const EngineCheckOutcome& outcome);

private:
    EngineSettingTexts m_texts;
    void RewriteFlywheelTables(const EngineCheckOutcome& outcome);
};

// The switches of the command rules through a setting: one int for a
// name; a refusal shows the host error box.
class SettingSwitchHost final : public EntrySwitchHost {
public:
    explicit SettingSwitchHost(calvane::CSettingInstance& s) : s_(s) {}
    bool SendEntryState(int32_t code, const std::string& name, int32_t on) override {
        return s_.WriteVariableInt(name, code, on);
    }

private:
    calvane::CSettingInstance& s_;
};

}  // namespace emg
