// The setting object of PlgCal: the calibration configuration and the eight
// calibration pages that the tuner opens on it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cal_tables.h"
#include "calvane/framework/command_table.h"
#include "calvane/framework/setting.h"

namespace plgcal {

// Flag word (the bits above 0x8 are this plug-in's own).
inline constexpr uint32_t CF_PMH_PAGE = 0x10;
inline constexpr uint32_t CF_PMH_DIALOG = 0x20;
inline constexpr uint32_t CF_PHA_PAGE = 0x40;
inline constexpr uint32_t CF_PHA_DIALOG = 0x80;
inline constexpr uint32_t CF_PHE_PAGE = 0x100;
inline constexpr uint32_t CF_PHE_DIALOG = 0x200;
inline constexpr uint32_t CF_RAC_PAGE = 0x400;
inline constexpr uint32_t CF_RAC_ACK_BASE = 0x800;
inline constexpr uint32_t CF_RAC_ACK_OFFSET = 0x1000;
inline constexpr uint32_t CF_RAC_ACK_ANGLE = 0x2000;
inline constexpr uint32_t CF_RAC_ALL = 0x3C00;
inline constexpr uint32_t CF_PED_PAGE = 0x40000;
inline constexpr uint32_t CF_PEL_PAGE = 0x80000;
inline constexpr uint32_t CF_PAP_PAGE = 0x100000;
inline constexpr uint32_t CF_EGR_PAGE = 0x200000;
inline constexpr uint32_t CAL_BUSY_MASK = 0x3C0550;

// The potentiometer pages.
enum class PotPage { Pedal, Motor, Throttle, Egr };
// The engine mark pages.
enum class MarkPage { Tdc, Intake, Exhaust };

struct PotPageInfo {
    uint32_t bit;
    int templateId;
    const char* output;  // forced output; nullptr for the pedal
    uint32_t settleMs;
    uint32_t helpText, missingText, tooCloseText, closeWarningText;
};
const PotPageInfo& InfoOf(PotPage page);

struct MarkPageInfo {
    uint32_t pageBit, windowBit;
    const char* variable;
    int templateId;
    uint32_t titleText;
    int slider, degreeSpin, tenthSpin, degreesText, hundredthsText;
};
const MarkPageInfo& InfoOf(MarkPage page);

inline constexpr const char* kFixedPhase = "FIXED_PHASE_0";
inline constexpr const char* kTickOverNames[3] = {"BASE_REGRAL", "OFFSET_REGRAL", "OFFSET_ANGRAL"};
inline constexpr const char* kPedalPosition = "POS_THROTPED_0";

// One rule of the command table.
struct CalibrationRule {
    int32_t cn0 = 0, cn1 = 0, cn2 = 0, cn3 = 0;
    std::vector<std::string> fnc, sup, dat;
};
// The plug-in's keyword set (CN0 to CN3, FNC, SUP, DAT).
const calvane::framework::CommandKeywordSet& CalibrationKeywords();

class COxaCalPotDialog;
class COxaCalRacDialog;
class COxaCalMarkDialog;

class CCalInstance : public calvane::CSettingInstance {
public:
    CCalInstance(int32_t index, calvane::CPluginApp* app);
    ~CCalInstance() override;

    // ---- entry table (m_lstItems: curve names, m_itemConfigs: curves,
    // m_lstItemCheck: statuses) ----
    std::vector<std::string> m_liveNames;
    std::vector<std::string> m_displayNames;
    std::vector<uint32_t> m_liveIds;
    std::vector<uint32_t> m_entryClasses;
    std::vector<uint16_t> m_sensorTable, m_commandList;
    std::set<int32_t> m_commandTypes, m_sensorKeys;
    std::vector<CalibrationRule> m_rules;
    std::string m_strSensorList, m_strCommandList;
    int32_t m_nEntry = -1;
    int32_t m_savedTdc = 0, m_savedIntake = 0, m_savedExhaust = 0;
    int32_t m_baseRegral = 0, m_offsetRegral = 0, m_offsetAngral = 0;

    bool ParseConfiguration(const std::string& name);
    bool ParseCalibrationRules(const calvane::Reply& answer);
    bool CheckSensorList();
    bool CheckCommandList();
    void ApplyConfigurationRules();
    bool CheckPotEntries();
    bool AllEntriesKnown() const;
    int32_t FindEntry(const std::string& name) const { return FindItemIndex(m_lstItems, name); }
    std::string GetEntryName(size_t i) const { return GetListItemOrEmpty(m_lstItems, i); }
    std::string GetDisplayNameAt(size_t i) const { return GetListItemOrEmpty(m_displayNames, i); }
    int EntryStatus(size_t i) const { return i < m_lstItemCheck.size() ? m_lstItemCheck[i] : ENTRY_NOT_RECEIVED; }
    // A page's gate judges its entry; the refusal names the action's variable.
    int EditItemState(int32_t entry) const override { return EntryStatus(static_cast<size_t>(entry)); }
    std::string RefusalLabelVariable(int32_t /*entry*/) const override { return CurrentAction().Name(); }
    bool EntryCalculated(size_t i) const { return i < m_entryClasses.size() && (m_entryClasses[i] & 0x2000) != 0; }

    // ---- framework hooks ----
    bool Load(const std::string& name) override { return ParseConfiguration(name); }
    void Check() override;
    void CheckAfterItemChange(size_t) override { CheckEntries(); }
    // The entry check with the setting's check state.
    void CheckEntries();
    void ReleaseData() override;
    calvane::ReportItems ReportSections(size_t) override { return calvane::ReportItems(m_lstItems); }
    bool AnswersErrorWhileEditing(const calvane::CEditAction&) const override { return true; }
    void RunDeferredCheck(calvane::CEditAction&) override;
    void DestroyWindows() override;
    // RUN: the setting starts anew; the pages begun before live on.
    uint32_t FlagsKeptAtStart() const override;
    void OnSensorListChanged(const std::string& name) override;
    void OnTimer(const std::string& name) override;

    // ---- setting-wide verbs of their own ----
    void OnCommandListChanged(const std::string& name);
    void OnConnectionLost(const std::string& name);

    // ---- page verbs ----
    void BeginPot(PotPage page, const std::string& name);
    void ResetPot(PotPage page, const std::string& name);
    void TransmitEndPot(PotPage page, const std::string& name);
    void ValuePot(PotPage page, const std::string& name);
    void ErrorPage(calvane::CEditAction& action, const std::string& name);
    calvane::CEditAction& PotAction(PotPage page);

    void BeginTickOver(const std::string& name);
    void ResetTickOver(const std::string& name);
    void TickOverSent(const std::string& name);
    void ValueTickOver(const std::string& name);
    calvane::CEditAction& TickOverAction() { return *m_rac; }

    void BeginMark(MarkPage page, const std::string& name);
    void ResetMark(MarkPage page, const std::string& name);
    void TransmitEndMark(MarkPage page, const std::string& name);
    calvane::CEditAction& MarkAction(MarkPage page);

    // The exports' handlers, one per page and verb.
    template <PotPage P> void DebPot(const std::string& n) { BeginPot(P, n); }
    template <PotPage P> void RstPot(const std::string& n) { ResetPot(P, n); }
    template <PotPage P> void FemPot(const std::string& n) { TransmitEndPot(P, n); }
    template <PotPage P> void ErrPot(const std::string& n) { ErrorPage(PotAction(P), n); }
    template <PotPage P> void ValPot(const std::string& n) { ValuePot(P, n); }
    void ErrTickOver(const std::string& n) { ErrorPage(TickOverAction(), n); }
    template <MarkPage P> void DebMark(const std::string& n) { BeginMark(P, n); }
    template <MarkPage P> void RstMark(const std::string& n) { ResetMark(P, n); }
    template <MarkPage P> void FemMark(const std::string& n) { TransmitEndMark(P, n); }
    template <MarkPage P> void ErrMark(const std::string& n) { ErrorPage(MarkAction(P), n); }

    // ---- operations of the pages ----
    // Writes the output and sends it; a failure ends the page's action.
    bool ForceOutput(const char* output, int value);
    // Writes the output and sends it; true when both were done (no action
    // ends: the release of a forced output).
    bool SendOutput(const char* output, int value);
    // The forcing sequence of a page forces its output (high or low): it is
    // registered for release with the page's action.
    bool ForcePageOutput(PotPage page, int value);
    // The sequence's own release of the page's output; a refusal ends the
    // page's action and leaves the release pending.
    bool ReleasePageOutput(PotPage page);
    // Ends the current page's action once.
    // Ends the page's action once; an action that RST has closed was ended
    // by then.
    void NotifyPageDone() {
        if (m_page != nullptr && m_page->IsOpen()) EndEditAction(*m_page);
    }
    bool CheckPageConnected();
    bool IsLive();
    // The potentiometer page's OK: writes the curve when it changed.
    void WritePotTable(PotPage page, const std::vector<uint16_t>& curve);
    bool SendSelectedEntry();
    void WriteTickOverValues(int base, int offset, int pedal);
    void SendTickOverValues();
    void SetMarkAdvance(MarkPage page, int32_t raw);
    void CancelMark(MarkPage page);
    // The tuner fixes the phase: forced until released (0).
    void SetFixedPhase(int32_t raw);
    // Writes the fixed phase and sends it on a live slot; no action ends.
    bool SendFixedPhase(int32_t raw);
    // Puts the fixed phase back (0); a refusal stays pending. True when
    // nothing is fixed any more.
    bool ReleaseFixedPhase();
    bool ReadOneInt(const std::string& name, int32_t& value);
    int32_t ClockNow();
    bool FixedPhaseExists();
    bool PageOpen(uint32_t bits) const { return (m_nFlags & bits) == bits; }

private:
    bool ListUsable(const std::string& name, const std::vector<uint16_t>& words, size_t record);
    COxaCalPotDialog* DialogOf(PotPage page) const;
    std::string PageOutput(PotPage page) const;

    calvane::CEditAction* m_page = nullptr;  // the page action begun or served last
    std::array<calvane::CEditAction*, 4> m_pot{};
    calvane::CEditAction* m_rac = nullptr;
    std::array<calvane::CEditAction*, 3> m_mark{};
    std::array<COxaCalPotDialog*, 4> m_potDialogs{};  // while they run, not owned
    COxaCalRacDialog* m_pRacDialog = nullptr;         // while it runs, not owned
    std::array<std::unique_ptr<COxaCalMarkDialog>, 3> m_markDialogs;  // modeless, owned
};

}  // namespace plgcal
