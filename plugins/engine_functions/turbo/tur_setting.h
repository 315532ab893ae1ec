// The turbo packs setting: the packs' tables and their check, the scale
// bindings of their maps and the mirroring of the two engine banks.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "calvane/framework/setting.h"
#include "tur_tables.h"
#include "tur_ids.h"

namespace plgtur {

// The plug-in's flag: the plug-in wrote pack table m_nEchoPack itself.
inline constexpr uint32_t SF_PACK_ECHO = 0x80;

// String ids of the plug-in.
inline constexpr uint32_t kTextReportTitle = IDS_REPORT_TITLE;
inline constexpr uint32_t kTextSizeWrong = IDS_SIZE_WRONG;
inline constexpr uint32_t kTextHeaderWrong = IDS_HEADER_WRONG;
inline constexpr uint32_t kTextPackNotReceived = IDS_PACK_NOT_RECEIVED;
inline constexpr uint32_t kTextPackTitle = IDS_PACK_TITLE;

// Pack states.
inline constexpr int kPackNotChecked = -2;

class CTurInstance : public calvane::CSettingInstance {
public:
    CTurInstance(int32_t index, calvane::CPluginApp* app);

    int32_t m_nScalePack = -1;
    int32_t m_nEditedPack = -1;
    int32_t m_nScaleMap = -1;
    int32_t m_nEchoPack = -1;
    calvane::ItemSet m_writtenPacks;  // the pack the open action wrote
    std::string m_strSensorTable;
    std::string m_strCommandList;

    std::vector<int> m_packStates;
    std::vector<int> m_valueGuard, m_titleGuard, m_helpGuard;
    std::vector<std::vector<uint16_t>> m_packTables;
    std::vector<std::vector<uint16_t>> m_savedPackTables;
    std::vector<std::string> m_packNames, m_bank0Names, m_bank1Names, m_mapNames, m_atmoMapNames;
    std::vector<uint16_t> m_sensorTable;
    std::set<uint32_t> m_presentSensors;
    std::vector<uint16_t> m_commandList;

    // ---- verbs ----
    // RUN: the descriptor and every pack; the first check mirrors the banks
    // and checks every pack, then the atmospheric axes are bound.
    bool Load(const std::string& name) override { return ReadCommandConfig(name) != 0; }
    void FirstCheck() override;
    void AfterFirstCheck() override { BindAtmosphericAxes(); }
    // CLS: a faulty pack refuses the save after it.
    bool FaultyAtClose() const override { return AnyPackFaulty(); }
    void OnSave(const std::string& name) override;
    void OnPackTableChanged(const std::string& name);
    void OnSensorTableChanged(const std::string& name);
    void OnCommandListChanged(const std::string& name);
    void OnItemValueChanged(const std::string& name);
    void OnItemStateChanged(const std::string& name);
    void OnItemTitleChanged(const std::string& name);
    void OnItemHelpChanged(const std::string& name);

    // ---- the map-scale action ----
    void BeginScale(const std::string& name) { OnBeginEdit(name); }
    void OnScaleReset(const std::string& name);
    void EndSetting(const std::string& name) { OnTransmitEnd(name); }
    void OnBeginEdit(const std::string& name) override;
    // FEM and ERR: a name acts on the action when it is the pack table
    // written in it.
    bool IsTransmissionName(const calvane::CEditAction& action, const std::string& name) const override;
    // RST: the action's pack is checked when a notice deferred its check.
    void RunDeferredCheck(calvane::CEditAction& action) override;
    void OnEditReset(calvane::CEditAction& /*action*/) override { m_nEditedPack = -1; }
    // DEB's gate judges the edited pack; its refusal names the pack table.
    int EditItemState(int32_t pack) const override;
    std::string RefusalLabelVariable(int32_t pack) const override {
        return GetPackTableName(static_cast<size_t>(pack));
    }
    void RunEditor() override { EditMapScales(); }
    int EditMapScales();
    // The dialog's OK: the edited pack table, written when it changed.
    bool WriteItemIfChanged(const std::vector<uint16_t>& edited);

    // ---- load and check ----
    int ReadCommandConfig(const std::string& name);
    int BuildSensorSet();
    int ReadCommandList();
    int CheckAllPacks();
    int CheckPackTable(size_t p);
    // True when the table it leaves is the one Calvane holds (converted and
    // written, or already of the right size); false after a refused write,
    // the table as read being kept.
    bool ConvertPackTable(size_t p);
    int ReloadPackTable(size_t p);

    // ---- bindings and mirroring ----
    void MirrorAllItems();
    void ApplyPackScales(size_t p);
    void ApplyAllPackScales();
    void BindAtmosphericAxes();

    // ---- getters ----
    std::string GetPackTableName(size_t i) const { return GetListItemOrEmpty(m_packNames, i); }
    std::string GetBank0ItemName(size_t i) const { return GetListItemOrEmpty(m_bank0Names, i); }
    std::string GetBank1ItemName(size_t i) const { return GetListItemOrEmpty(m_bank1Names, i); }
    std::string GetPackMapName(size_t i) const { return GetListItemOrEmpty(m_mapNames, i); }
    std::string GetAtmoMapName(size_t i) const { return GetListItemOrEmpty(m_atmoMapNames, i); }
    std::string GetSensorTableName() const override { return m_strSensorTable; }
    std::string GetCommandListName() const { return m_strCommandList; }

    void ClearWrittenItems() override { m_writtenPacks.Clear(); }
    void ReleaseData() override;
    calvane::ReportItems ReportSections(size_t report) override;

private:
    bool AnyPackFaulty() const;
    void BindScale(const std::string& map, int32_t code, int32_t id);
    // The id of a pressure variable listed among the present sensors.
    bool PresentPressure(const std::string& name, int32_t& id);
    // The id of an existing differential pressure variable.
    bool DifferentialId(const std::string& name, int32_t& id);
    void BindPairPressures();
    // A copy of a pair map's value to its twin; true when it was written.
    bool CopyValue(const std::string& source, const std::string& target, size_t pair);
    // A pair of the name: bank-1 maps first, then bank-0; -1 when none.
    int32_t FindPair(const std::string& name, bool& bank1) const;
    bool WritePackTable(size_t p);
};

}  // namespace plgtur
