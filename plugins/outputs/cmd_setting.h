// The auxiliary-output setting: the setting object of one slot, its life
// (RUN, CLS, SAV), the change notices that re-check the outputs (VAL, MOT,
// SEN), the variables sent on connection (CON) and the engine-synchronous
// fuel pressure map kept in step with "MAP_PHASE_MPC" (VALMPC, STAMPC).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "calvane/framework/setting_command_host.h"
#include "calvane/framework/setting.h"
#include "cmd_host.h"
#include "cmd_outputs.h"
#include "cmd_types.h"
#include "cmd_ids.h"

namespace plgcmd {

// The plug-in's own flag: it has just written one side of the
// "MAP_PHASE_MPC" pair, so the next VALMPC only clears it. It takes the bit
// that other settings use for SF_CHANGED, which this plug-in never sets.
inline constexpr uint32_t SF_MPC_ECHO = 0x40;
// What RST clears here: the echo bit stays.
inline constexpr uint32_t kCmdResetClearMask =
    calvane::SF_CALIBRATE_PENDING | calvane::SF_SESSION_OPEN | calvane::SF_RESET_NEEDED;

// String ids of the setting.
inline constexpr uint32_t kTextInternalError = 17001;
inline constexpr uint32_t kTextMajorError = IDS_MAJOR_ERROR;
inline constexpr uint32_t kTextReportTitle = IDS_REPORT_TITLE;

// Report window: template and list control.
inline constexpr int kReportTemplate = IDD_REPORT;
inline constexpr int kReportList = IDC_REPORT_LIST;

// The engine configuration table that caps the synchronous pulses.
inline constexpr const char* kEngineConfigName = "TAB_CNFVLM";

// The first index of a setting with a live machine.
using calvane::kFirstLiveIndex;

class CCmdInstance;

// The host calls of the output logic, made through the setting's wrappers;
// report texts go to the setting's section report.
class CmdHostLink final : public calvane::framework::SettingCommandHost<OutputHost> {
public:
    explicit CmdHostLink(CCmdInstance& setting);

    bool ReadInts(const std::string& name, std::vector<uint32_t>& words) override;
    bool ReadShorts(const std::string& name, std::vector<uint16_t>& words) override;
    bool ReadRaw(const std::string& name, calvane::Reply& raw) override;
    bool GetVariableName(uint32_t id, std::string& name) override;
    bool ReadFlags(const std::string& name, uint32_t& flags) override;
    bool ReadInt(int32_t code, const std::string& name, int32_t& value) override;
    bool WriteInt(const std::string& name, int32_t code, int32_t value) override;
    bool WriteShorts(const std::string& name, const std::vector<uint16_t>& words) override;
    bool WriteText(const std::string& name, const std::string& text) override;
    std::string LoadText(uint32_t id) override;
    void SetReportText(int section, const std::string& text) override;
    void SyncPhaseMap(size_t output) override;

private:
    CCmdInstance& s_;
};

class CCmdInstance : public calvane::CSettingInstance {
public:
    CCmdInstance(int32_t index, calvane::CPluginApp* app);

    // Access level at most 5: the parse keeps the map ids and the check
    // updates the map attributes (m_bFullAccess: at most 4).
    bool m_bFullEditor = false;
    // The unsynchronised variables are still to be sent.
    bool m_bSyncPending = false;
    CommandLimits m_limits;
    int32_t m_nHostMaxSyncPulses = CommandLimits{}.maxSrel;  // MAX_CMDSREL as Calvane gave it
    int32_t m_nEditOutput = -1;
    // One bit per output whose transmission needs nothing more.
    OutputMask m_doneMask;
    AuxOutputs m_outputs;

    // ---- lifecycle ----------------------------------------------------------
    // RUN: the host limits, then the outputs' tables.
    bool PrepareRun() override { return ReadHostLimits(); }
    bool Load(const std::string& name) override { return ParseSetTable(name); }
    // CLS: the outputs leave the setting faulty when their save would be refused.
    bool FaultyAtClose() const override { return !IsSaveable(); }
    void OnSave(const std::string& name) override;
    void Check() override { CheckAllOutputs(); }
    void ReleaseData() override;
    calvane::ReportItems ReportSections(size_t report) override;
    bool ReloadItem(size_t i) override;
    void OnSensorListChanged(const std::string& name) override;  // SEN
    void OnConnect(const std::string& name) override;            // CON
    // DEB: the editor of the tuning entry that the action names.
    void RunEditor() override;
    // FEM and ERR answer the table names of the outputs.
    bool IsTransmissionName(const calvane::CEditAction& action, const std::string& name) const override;

    // ---- the plug-in's own verbs -------------------------------------------
    void OnEngineMotion(const std::string& name);       // MOT
    void OnPhaseMapChanged(const std::string& name);    // VALMPC
    void OnPhaseMapState(const std::string& name);      // STAMPC
    void BeginMapEdit(const std::string& name);         // NOR
    void BeginRevCounterEdit(const std::string& name);  // CTO

    // ---- editing -------------------------------------------------------------
    enum class Editor { Output, MapScales, SecondMapScales, RevCounter };
    // Refuses the edit while an output's data are missing or malformed (the
    // output's label and 17016 or 17015; the action ends), else runs the
    // editor on m_nEditOutput.
    void CheckOutputsBeforeEdit(Editor editor);
    void RunOutputEditor(Editor editor);
    // The dialogs' OK: the edited tables in ascending output order, one bit
    // of `mask` per table. Unchanged tables need no transmission; a refused
    // write ends the action. False when the edit cannot go on.
    bool WriteEditedTables(const std::vector<std::vector<uint16_t>>& tables, const calvane::ItemSet& mask);
    // The editor's title: the label of the output's table (17100 when it
    // cannot be read), " " and the machine name.
    std::wstring OutputTitle(size_t output);
    const CommandLimits& limits() const { return m_limits; }

    // ---- operations -----------------------------------------------------------
    // Access levels, user lists and parameter limits; false while a user
    // list is missing.
    bool ReadHostLimits();
    // MAX_CMDSREL capped by the engine configuration, when it gives a cap.
    void OnEngineConfigChanged();
    bool ParseSetTable(const std::string& name);
    // The homogeneity control; true when every output and the unique-type
    // checks passed.
    bool CheckAllOutputs();
    bool IsSaveable() const { return m_outputs.IsSaveable(); }
    // Sends the variables of the rules in force and the map companions
    // that the machine has not received yet; waits (m_bSyncPending) while
    // an output is not good or the sensor table is not usable.
    void SendUnsyncedVariables();
    // The first copy of output i's map 2 into "MAP_PHASE_MPC", at the parse.
    void CopyPhaseMapAtParse(size_t output);

    // ---- lookups (-1 or "" when nothing matches) ------------------------------
    std::string GetOutputConfigName(size_t index) const { return m_outputs.GetOutputConfigName(index); }
    int GetOutputState(size_t index) const { return m_outputs.GetOutputState(index); }
    int FindOutputByTable(const std::string& name) const { return m_outputs.FindOutputByTable(name); }
    int FindOutputByMap1(const std::string& name) const { return m_outputs.FindOutputByMap1(name); }
    int FindOutputByMap2(const std::string& name) const { return m_outputs.FindOutputByMap2(name); }
    int FindOutputByText(const std::string& name) const { return m_outputs.FindOutputByText(name); }

    // ---- value texts (eight characters; blanks when no output matches) -------
    // Each gives a new block for the host.
    // The value of the output whose map 1 has this id.
    const char* FormatOutputValue(int32_t id, int32_t raw, int32_t delta);
    // The value of the output whose map 1 companion has this id, or the
    // companion that Calvane links to the map of this id.
    const char* FormatLinkedValue(int32_t id, int32_t raw, int32_t delta);
    // The first output whose map 1 (companion) has this id; -1 when none.
    int FindOutputByMap1Id(int32_t id) const;
    int FindOutputByCompanion(int32_t id) const;

    // The report's text of a section (-1: the general text).
    void SetSectionReportText(int section, const std::wstring& text);

private:
    // The box of a refused edit: the label of the output's table (left out
    // when it cannot be read), then the text; the action ends.
    void RefuseEdit(size_t output, uint32_t text);
    // NOR: caps the values of output i's map 1 as its command type allows;
    // writes and sends the map when a value changed.
    void NormaliseMap(size_t output);
    // Sends a variable of kind 0 and id class at most 3 whose two send
    // conditions are both 0.
    void SendIfUnsynced(const std::string& name, int64_t knownId);
    // The output whose map 2 mirrors "MAP_PHASE_MPC", or null.
    const OutputData* PhaseMapOutput() const;
    // Reads a map that may be copied to the other side of the pair.
    bool ReadCopyableMap(const std::string& name, std::vector<uint16_t>& words);

    // The companion id that Calvane links to the map of this id; false
    // when the map has no such link.
    bool FindLinkedCompanion(int32_t id, int32_t& linked);
    const char* FormatValueOf(const OutputData* output, int32_t raw, int32_t delta) const;

    CmdHostLink link_{*this};
};

}  // namespace plgcmd
