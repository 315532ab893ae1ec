// The setting object of the measurement inputs plug-in: the model of one
// slot, its checks carried out through Calvane, its verbs, its three edits
// (SET, INV, MOD) and its value texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calvane/framework/setting.h"
#include "sen_check.h"
#include "sen_load.h"
#include "sen_model.h"

namespace sen {

// The plug-in's own flag bits (the framework keeps 0x1 to 0x8).
inline constexpr uint32_t SF_TABLE_ECHO = 0x0010;
inline constexpr uint32_t SF_VALUES_ECHO = 0x0020;
inline constexpr uint32_t SF_MOD_SESSION = 0x0040;
inline constexpr uint32_t SF_MOD_RESET_NEEDED = 0x0080;
inline constexpr uint32_t SF_MOD_CHANGED = 0x0100;
inline constexpr uint32_t SF_MOD_RECHECK = 0x0200;
inline constexpr uint32_t SF_SET_SESSION = 0x0400;
inline constexpr uint32_t SF_SET_RESET_NEEDED = 0x0800;
inline constexpr uint32_t SF_SET_CHANGED = 0x1000;
inline constexpr uint32_t SF_INV_SESSION = 0x2000;
inline constexpr uint32_t SF_INV_RESET_NEEDED = 0x4000;
inline constexpr uint32_t SF_INV_CHANGED = 0x8000;
inline constexpr uint32_t SF_ANY_SESSION = SF_SET_SESSION | SF_INV_SESSION | SF_MOD_SESSION;

class CSenInstance : public calvane::CSettingInstance, private SenLoadHost, private SenCheckHost {
public:
    CSenInstance(int32_t index, calvane::CPluginApp* app);

    // ---- framework hooks --------------------------------------------------------
    bool Load(const std::string& name) override;
    void Check() override;
    void ReleaseData() override;
    calvane::ReportItems ReportSections(size_t report) override;
    // CLS: the setting was faulty when a measurement's state is not good.
    bool FaultyAtClose() const override { return !AllStatesGood(); }
    void OnSave(const std::string& name) override;
    void OnVer(const std::string& name) override;
    void OnConnect(const std::string& name) override;
    void OnDec() override;
    void OnBeginEdit(const std::string& name) override;
    bool IsTransmissionName(const calvane::CEditAction& action, const std::string& name) const override;
    void RunDeferredCheck(calvane::CEditAction& action) override;
    void OnEditReset(calvane::CEditAction& action) override;

    // ---- the plug-in's own verbs ---------------------------------------------------
    void OnTabSet(const std::string& name);
    void OnTitSet(const std::string& name);
    void OnMapSet(const std::string& name);
    void OnMapEdit(const std::string& name);
    void OnModSet(const std::string& name);
    void OnStaSet(const std::string& name);
    void OnPatSet(const std::string& name);
    void OnPexSet(const std::string& name);
    void BeginInv(const std::string& name);
    void ResetInv(const std::string& name);
    void EndInv(const std::string& name);
    void ErrorInv(const std::string& name);
    void BeginMod(const std::string& name);
    void ResetMod(const std::string& name);
    void EndMod(const std::string& name);
    void ErrorMod(const std::string& name);

    // ---- value texts ---------------------------------------------------------------
    std::string FormatAdcValue(int32_t id, int32_t raw, int32_t delta);
    std::string FormatAuxValue(int32_t id, int32_t raw, int32_t delta);
    std::string FormatAuxMapValue(int32_t id, int32_t raw, int32_t delta);
    std::string FormatUnsignedValue(int32_t id, int32_t raw, int32_t delta);
    std::string FormatSignedValue(int32_t id, int32_t raw, int32_t delta);
    std::string FormatReferenceValue(int32_t id, int32_t raw, int32_t delta);

    // ---- checks ----------------------------------------------------------------------
    void CheckInputs();
    // Conversion map i through sen::CheckConversionMap: its state, its mark,
    // its report row and its scale.
    bool CheckConversionMapOf(size_t i);
    bool CheckAllConversionMaps();
    bool CheckAverageMap(size_t i);
    bool CheckAllAverageMaps();
    bool SyncValuesTable();
    void WriteStateTexts();
    void ApplyEntryRules();
    void ApplyChannelRules();
    void ApplyScaleRule();
    bool LabelNetworkSensors();
    bool LabelInputChannels();
    // sen::AllChecksGood over the setting's states: the save is allowed.
    bool AllStatesGood() const;

    // ---- the dialogs' operations ------------------------------------------------------
    bool ApplySetChanges(const std::vector<uint16_t>& edited);
    bool ApplyInvChanges(const std::vector<uint16_t>& edited);
    bool ApplyModChanges(const std::vector<uint16_t>& edited);

    const SenModel& model() const { return m_model; }
    // NBMAX_DNTVIT as Calvane gave it (128 without one).
    uint32_t MaxTeeth() const { return m_maxTeeth; }

private:
    // SenLoadHost and SenCheckHost.
    std::optional<std::string> VariableName(uint32_t id) override;
    std::optional<std::vector<uint32_t>> ReadDwords(const std::string& name) override;
    std::optional<std::vector<uint16_t>> ReadWords(const std::string& name) override;
    bool AttrB(const std::string& name) override;
    std::optional<int32_t> ReadInt(const std::string& name) override;
    bool ReadRules(const std::string& name, std::vector<calvane::framework::CCommandRule>& rules) override;
    std::optional<int32_t> VariableCategory(const std::string& name) override;
    std::optional<std::string> VariableLabel(const std::string& name) override;
    std::optional<std::string> VariableComment(const std::string& name) override;

    // Status class of a variable (0 when it does not exist).
    int StatusOf(const std::string& name, StatusReading reading);
    void ApplyMark(const std::string& name, ErrorMark mark);
    void SetReportRow(size_t report, int index, const std::wstring& text);
    bool Valid(const std::string& name);
    void WriteDescription(size_t j, const std::string& label, const std::string& text);
    void WriteCatalystPressure();
    // The merge's write brings an echo that the next TAB ignores; an edit's
    // write does not: its TAB re-checks the new table.
    bool WriteSettingsTable(const std::vector<uint16_t>& table, bool echo);
    bool LabelVariables(bool network);
    // The map or average map of an INV or MOD begin (related name, else the
    // text after the first "_").
    std::string EditedMapName(const std::string& action);
    std::optional<int32_t> LinkedId(const std::string& name);
    // The id a map's link pair leads to (the value texts).
    std::optional<int32_t> MapLinkTarget(const std::string& name);
    void RequestAttrs(const std::string& name);

    SenModel m_model;
    uint32_t m_maxTeeth = 128;
    bool m_conRecheck = false;
    int m_invMeasurement = -1;
    int m_modMeasurement = -1;
    int m_averageEdit = -1;  // the MOD measurement while its dialog may still write
    calvane::CEditAction& m_inv;
    calvane::CEditAction& m_mod;
};

}  // namespace sen
