// The engine configuration setting of VrxEmg: one object per setting slot.
// RUN reads the configuration table named by Calvane, the two capability
// tables, the six engine tables and the command table; every check keeps
// the flywheel description tables in step (rewritten silently without a
// live machine, reported on one), marks the engine table sound or faulty,
// lists the faults in the report window and switches the host's entries
// by the command rules. An edit writes the changed tables and transmits
// them one by one; the FEM of the last one ends the action.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../common/engine_tables.h"
#include "calvane/framework/setting.h"
#include "calvane/platform/windows.h"
#include "vrxemg_check.h"
#include "vrxemg_rules.h"
#include "emg_ids.h"

namespace vrxemg {

// Flags of VrxEmg beside the framework's (which are 0x1 to 0x20).
inline constexpr uint32_t SF_TABLES_REWRITE = 0x40;    // the check writes rebuilt flywheel tables
inline constexpr uint32_t SF_LEGACY_CONVERTED = 0x80;  // the converted crank and phase table awaits its notice

// String ids of the setting.
inline constexpr uint32_t kTextMajorError = IDS_MAJOR_ERROR;
inline constexpr uint32_t kTextDialogTitle = IDS_DIALOG_TITLE;
inline constexpr uint32_t kTextCommandFormat = IDS_COMMAND_FORMAT;  // edit refused: check state -1
inline constexpr uint32_t kTextNotReceived = IDS_NOT_RECEIVED;    // edit refused: data not received
inline constexpr uint32_t kTextTablesUpdating = IDS_TABLES_UPDATING; // edit refused: flywheel tables being rewritten
inline constexpr uint32_t kTextReportTitle = IDS_REPORT_TITLE;
inline constexpr uint32_t kTextResetFailed = IDS_RESET_FAILED;
inline constexpr uint32_t kTextResetQuestion = IDS_RESET_QUESTION;
inline constexpr uint32_t kTextEngineRunning = IDS_ENGINE_RUNNING;

// The report window's template and list.
inline constexpr int kReportTemplate = IDD_REPORT;
inline constexpr int kReportList = IDC_REPORT_LIST;

// The six engine tables as items of the setting, in the order of the edit's
// table bits (EmgTableFlags: bit i = item i), which is also the order in
// which an edit writes and transmits them.
enum EmgItem : size_t {
    kItemT2 = 0,  // CrankPhaseTable      0x01
    kItemT3 = 1,  // FlywheelWindowTable  0x02
    kItemT4 = 2,  // ToothAngleTable      0x04
    kItemT5 = 3,  // PositionSlotTable    0x08
    kItemT6 = 4,  // PreviousToothTable   0x10
    kItemT1 = 5,  // EngineTable          0x20
    kItemCount = 6,
};
// The item of table Tn (1 to 6).
constexpr size_t ItemOfTable(int n) { return n == 1 ? kItemT1 : static_cast<size_t>(n - 2); }

class CEmgInstance : public calvane::CSettingInstance {
public:
    CEmgInstance(int32_t index, calvane::CPluginApp* app);
    ~CEmgInstance() override;

    // {4, mask} each: cylinders and angle, phase types, the second phase mask.
    emg::CapabilityMask m_cylinderMask{};
    emg::CapabilityMask m_phaseMask{};
    emg::CapabilityMask m_secondPhaseMask{};
    EngineCommandRules m_rules;
    // m_lstItems: the names of T2..T6, T1; m_itemConfigs: their copies.

    // ---- the framework's hooks -------------------------------------------
    // RUN: ReadConfiguration, then ReadEngineTables.
    bool Load(const std::string& name) override;
    // The check (CheckConfiguration), then the command rules when it passed.
    void Check() override;
    // CLS: the command rules are deleted.
    void ReleaseData() override;
    // VAL of the converted crank and phase table: re-read, no check.
    bool AcceptValueChange(const std::string& name) override;
    // DEB after the session opened: CheckBeforeEdit, then the dialog.
    void RunEditor() override;
    std::unique_ptr<calvane::platform::CDialog> CreateEditor(calvane::platform::CWnd* parent, int32_t item,
                                                             const std::wstring& title) override;

    // ---- operations ------------------------------------------------------
    // Reads the configuration table, both capability tables, the names and
    // contents of T1 to T6 and the command table; false at the first failure.
    bool ReadConfiguration(const std::string& name);
    // Re-reads T1 to T6 by their names, in that order; false at the first failure.
    bool ReadEngineTables();
    // Re-reads the one table of that name; false when none has it or the read fails.
    bool RereadEngineTable(const std::string& name);
    // The homogeneity control: conversion of the older crank and phase table,
    // data test, size rules, rules, flywheel table rewrite, error mark and
    // report. 1 when the configuration is valid, else 0.
    int CheckConfiguration();
    // Switches the entries of the command rules for the current engine; 1.
    int ApplyCommandRules();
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

    // ---- name getters and copies -------------------------------------------
    std::string GetEngineTableName() const { return Name(kItemT1); }
    std::string GetCrankPhaseTableName() const { return Name(kItemT2); }
    std::string GetFlywheelWindowTableName() const { return Name(kItemT3); }
    std::string GetToothAngleTableName() const { return Name(kItemT4); }
    std::string GetPositionSlotTableName() const { return Name(kItemT5); }
    std::string GetPreviousToothTableName() const { return Name(kItemT6); }
    const std::vector<uint16_t>& Table(EmgItem item) const;
    emg::EngineTables Tables() const;
    EngineCapabilities Capabilities() const;

private:
    std::string Name(EmgItem item) const { return GetListItemOrEmpty(m_lstItems, item); }
    bool HasReceivedData(const std::string& name);
    void ConvertLegacyTable();
    void RewriteFlywheelTables(const emg::EngineCheckOutcome& outcome);
};

}  // namespace vrxemg
