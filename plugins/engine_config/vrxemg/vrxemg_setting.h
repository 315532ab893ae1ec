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

#include "../common/engine_setting.h"
#include "../common/engine_tables.h"
#include "calvane/framework/setting.h"
#include "calvane/platform/windows.h"
#include "vrxemg_check.h"
#include "vrxemg_rules.h"
#include "vrxemg_ids.h"

namespace vrxemg {

// Flags of VrxEmg beside the framework's (which are 0x1 to 0x20).
using emg::SF_TABLES_REWRITE;                          // the check writes rebuilt flywheel tables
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

// The six engine tables as items of the setting (T2 is CrankPhaseTable).
using emg::EmgItem;
using emg::ItemOfTable;
using emg::kItemCount;
using emg::kItemT1;
using emg::kItemT2;
using emg::kItemT3;
using emg::kItemT4;
using emg::kItemT5;
using emg::kItemT6;

class CEmgInstance : public emg::CEngineSetting {
public:
    CEmgInstance(int32_t index, calvane::CPluginApp* app);
    ~CEmgInstance() override;

    // m_phaseMask: the phase types; m_secondPhaseMask: the second phase mask.
    EngineCommandRules m_rules;

    // The check (CheckConfiguration), then the command rules when it passed.
    void Check() override;
    // VAL of the converted crank and phase table: re-read, no check.
    bool AcceptValueChange(const std::string& name) override;
    std::unique_ptr<calvane::platform::CDialog> CreateEditor(calvane::platform::CWnd* parent, int32_t item,
                                                             const std::wstring& title) override;

    // The homogeneity control: conversion of the older crank and phase table,
    // data test, size rules, rules, flywheel table rewrite, error mark and
    // report. 1 when the configuration is valid, else 0.
    int CheckConfiguration();
    // Switches the entries of the command rules for the current engine; 1.
    int ApplyCommandRules();
    EngineCapabilities Capabilities() const;

protected:
    bool ParseCommandText(calvane::framework::CommandTextHost& host, const calvane::Reply& text) override;
    void ClearCommandRules() override { m_rules.clear(); }

private:
    void ConvertLegacyTable();
};

}  // namespace vrxemg
