// The life of a setting object: RUN, CLS, SAV, the change notices, DEC, the
// edit gate and RST, with the report window and the error marks.
#include "calvane/framework/app.h"
#include "calvane/framework/report.h"
#include "calvane/framework/setting.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/windows.h"

namespace calvane {

namespace {

bool Failed(int check) { return check == CHECK_FORMAT_WRONG || check == CHECK_FAULTY; }

struct UserList {
    uint32_t bit;
    const char* constant;
    int32_t CSettingInstance::*member;
};

constexpr UserList kUserLists[] = {
    {UL_SEL, "VALUSER_LSTSEL", &CSettingInstance::m_lstSel},
    {UL_SXC, "VALUSER_LSTSXC", &CSettingInstance::m_lstSxc},
    {UL_PIL, "VALUSER_LSTPIL", &CSettingInstance::m_lstPil},
    {UL_PID, "VALUSER_LSTPID", &CSettingInstance::m_lstPid},
    {UL_RME, "VALUSER_LSTRME", &CSettingInstance::m_lstRme},
    {UL_RXC, "VALUSER_LSTRXC", &CSettingInstance::m_lstRxc},
    {UL_SIC, "VALUSER_LSTSIC", &CSettingInstance::m_lstSic},
    {UL_AAN, "VALUSER_LSTAAN", &CSettingInstance::m_lstAan},
    {UL_ARS, "VALUSER_LSTARS", &CSettingInstance::m_lstArs},
    {UL_AMX, "VALUSER_LSTAMX", &CSettingInstance::m_lstAmx},
    {UL_ASP, "VALUSER_LSTASP", &CSettingInstance::m_lstAsp},
};

}  // namespace

// ---- hooks: defaults ------------------------------------------------------

bool CSettingInstance::Load(const std::string& /*name*/) { return false; }

CheckOutcome CSettingInstance::CheckTables() { return {}; }

void CSettingInstance::Check() {
    RunCheck([this] { return CheckTables(); });
}

bool CSettingInstance::FaultyAtClose() const { return Failed(m_nCheck); }

ReportItems CSettingInstance::ReportSections(size_t /*report*/) { return {}; }

bool CSettingInstance::ReloadTable() { return ReadVariableShorts(m_strTable, m_config); }

bool CSettingInstance::ReloadItem(size_t i) {
    if (i >= m_lstItems.size()) return false;
    if (m_itemConfigs.size() < m_lstItems.size()) m_itemConfigs.resize(m_lstItems.size());
    return ReadVariableShorts(m_lstItems[i], m_itemConfigs[i]);
}


// ---- RUN ------------------------------------------------------------------

void CSettingInstance::Start(const std::string& name) {
    if ((m_nFlags & (SF_RUNNING | SF_BUSY)) != 0) return;
    // What outlives the start: an open modeless page that needs no running
    // setting (its own OK, Cancel or RST ends it), and the bits the plug-in
    // keeps (FlagsKeptAtStart), whose actions keep their edit marks.
    const uint32_t ownKept = m_nFlags & FlagsKeptAtStart();
    std::vector<CEditAction*> marked;
    for (auto& action : m_actions)
        if (action->m_bMarked && (ownKept & action->Kind().sessionBit) != 0) marked.push_back(action.get());
    // Every other open action would never end after the flags are cleared.
    EndOpenActions(/*keepLivePages=*/true);
    const uint32_t kept = ownKept | LivePageBits();
    m_nFlags = SF_BUSY | kept;
    // A session that this RUN closes defers nothing any more.
    if (m_options.start.clearEditMarks) ClearEditMarks();
    for (CEditAction* action : marked) MarkEdit(*action);
    m_strCommand = name;
    m_strTable.clear();  // the load names the table anew
    const bool prepared = PrepareRun();
    const bool loaded = (prepared || m_options.prepare.loadAfterFailure) && Load(name);
    if (prepared && loaded) {
        m_nFlags = SF_RUNNING | kept;
        CreateReport();
        FirstCheck();
        AfterFirstCheck();
        return;  // the RUN action stays open
    }
    if (m_options.start.releaseOnRefusal) ReleaseData();
    m_nFlags = SF_CHECKED | SF_BUSY | kept;
    ShowMachineError(m_options.texts.majorErrorText);
    NotifyActionDone(name);
    m_nFlags &= ~SF_BUSY;
}

bool CSettingInstance::PrepareStart() {
    if (m_options.prepare.build == SettingOptions::Prepare::UserListsEx) {
        const bool lists = ReadUserListsEx();
        m_nCheck = CHECK_NOT_RECEIVED;
        return lists;
    }
    DestroyReport();
    FetchMachineName();
    if (m_options.prepare.accessLevels) {
        int32_t mode = 5;
        bool ok = QueryMode(mode);
        const bool fiveFirst = m_options.prepare.askModeTwice && m_options.prepare.level5AskedFirst;
        bool& first = fiveFirst ? m_bAccessLevel5 : m_bAccessLevel4;
        bool& second = fiveFirst ? m_bAccessLevel4 : m_bAccessLevel5;
        first = ok && static_cast<uint32_t>(mode) <= (fiveFirst ? 5u : 4u);
        if (m_options.prepare.askModeTwice) {
            mode = 5;
            ok = QueryMode(mode);
        }
        second = ok && static_cast<uint32_t>(mode) <= (fiveFirst ? 4u : 5u);
    }
    m_nCheck = CHECK_NOT_RECEIVED;
    if (m_options.prepare.build != SettingOptions::Prepare::UserLists) return true;
    if (m_options.prepare.fullAccess) {
        int32_t mode = 5;
        m_bFullAccess = QueryMode(mode) && static_cast<uint32_t>(mode) <= 4;
    }
    return ReadUserLists();
}

bool CSettingInstance::ReadUserLists() {
    return ReadLists(m_options.prepare.userLists, m_options.prepare.requiredLists);
}

bool CSettingInstance::ReadUserListsEx() {
    DestroyReport();
    FetchMachineName();
    int32_t mode = 5;
    m_bFullAccess = QueryMode(mode) && static_cast<uint32_t>(mode) <= 4;
    ClearWrittenItems();
    return ReadLists(UL_ALL, UL_BASIC);
}

bool CSettingInstance::ReadLists(uint32_t wanted, uint32_t required) {
    bool complete = true;
    for (const auto& list : kUserLists) {
        if ((wanted & list.bit) == 0) continue;
        int32_t& mask = this->*list.member;
        mask = 0;
        int32_t value = 0;
        if (GetHostConstant(list.constant, value)) mask = value;
        if ((required & list.bit) != 0 && mask == 0) complete = false;
    }
    return complete;
}

// ---- the check's outputs --------------------------------------------------

void CSettingInstance::CreateReport(bool withMore) {
    DestroyReport();
    if (!m_options.reportWindow) return;
    m_pReport = MakeReport(platform::AfxGetMainWnd(), this, m_options.report, ReportSections(0));
    if (m_pReport) m_pReport->CreateWindow();
    if (!withMore) return;
    for (size_t k = 0; k < m_options.moreReports.size(); ++k) {
        auto report = MakeReport(platform::AfxGetMainWnd(), this, m_options.moreReports[k], ReportSections(1 + k));
        if (report) report->CreateWindow();
        m_moreReports.push_back(std::move(report));
    }
}

void CSettingInstance::DestroyReport() {
    for (auto& report : m_moreReports)
        if (report) report->DestroyWindow();
    m_moreReports.clear();
    if (!m_pReport) return;
    m_pReport->DestroyWindow();
    m_pReport.reset();
}

COxaReportBase* CSettingInstance::Report(size_t i) const {
    if (i == 0) return m_pReport.get();
    return i - 1 < m_moreReports.size() ? m_moreReports[i - 1].get() : nullptr;
}

void CSettingInstance::DestroyWindows() {
    DestroyReport();
    // The setting goes (the library unloads or its slot is freed): what it
    // still forces goes back to its safe state, at the latest now ...
    m_forced.ReleaseAll();
    // ... and an action still waiting for its transmission end will get no
    // FEM, so it ends now.
    EndOpenActions();
}

void CSettingInstance::EndOpenActions(bool keepLivePages) {
    for (auto& action : m_actions) {
        if (keepLivePages && IsLivePage(*action)) continue;
        if (action->IsOpen() && action->Stage() != EditStage::None) EndEditAction(*action);
    }
}

bool CSettingInstance::IsLivePage(const CEditAction& action) const {
    return action.IsOpen() && !action.Kind().requiresRunning && action.m_pWindow != nullptr;
}

uint32_t CSettingInstance::LivePageBits() const {
    uint32_t bits = 0;
    for (const auto& action : m_actions)
        if (IsLivePage(*action)) bits |= action->Kind().sessionBit;
    return bits;
}

void CSettingInstance::SetReportText(const std::wstring& text) {
    if (m_pReport) m_pReport->SetReportText(text);
}

void CSettingInstance::FinishCheck(int check, const std::wstring& report) {
    m_nCheck = check;
    SetReportText(report);
    WriteErrorMark(m_strTable, check);
}

bool CSettingInstance::RunCheck(const std::function<CheckOutcome()>& check,
                                const std::function<void(bool checked)>& followUp) {
    using Road = SettingOptions::CheckRoad;
    const Road& road = m_options.check;
    bool checked = true;
    std::wstring report;
    if (road.absent != Road::Absent::Checked && GetVariableSign(m_strTable, false) == 0) {
        // No value received: the state stays as it was, the report is empty.
        checked = false;
    } else {
        const CheckOutcome outcome = check();
        m_nCheck = outcome.state;
        report = JoinMessages(outcome.messages);
    }
    const bool mark = checked || (road.absent == Road::Absent::KeepStateMarked && Failed(m_nCheck));
    const auto follow = [&] {
        if (followUp) followUp(checked);
    };
    switch (road.order) {
        case Road::Order::ReportMarkFollow:
            SetReportText(report);
            if (mark) WriteErrorMark(m_strTable, m_nCheck);
            follow();
            break;
        case Road::Order::MarkReportFollow:
            if (mark) WriteErrorMark(m_strTable, m_nCheck);
            SetReportText(report);
            follow();
            break;
        case Road::Order::MarkFollowReport:
            if (mark) WriteErrorMark(m_strTable, m_nCheck);
            follow();
            SetReportText(report);
            break;
    }
    return checked;
}

void CSettingInstance::WriteErrorMark(const std::string& name, int check) {
    if (check == CHECK_GOOD) {
        WriteVariableInt(name, HOST_WRITE_VAR_INT, 0);
        return;
    }
    if (!Failed(check) || !VariableExists(name)) return;
    int32_t word = static_cast<int32_t>(STATUS_UNREADABLE);
    if (!ReadVariableFlags(name, word)) word = static_cast<int32_t>(STATUS_UNREADABLE);
    const uint32_t statusClass = static_cast<uint32_t>(word) & STATUS_CLASS_MASK;
    if (statusClass == STATUS_RECEIVED || statusClass == STATUS_RECEIVED_B) WriteVariableInt(name, HOST_WRITE_VAR_INT, 1);
}

// ---- CLS, SAV -------------------------------------------------------------

void CSettingInstance::OnClose(const std::string& name) {
    if (name != m_strCommand || (m_nFlags & SF_RUNNING) == 0) return;
    // The editors close with the setting (done first by the dispatch, for
    // every plug-in's CLS).
    CloseEditorsAtClose();
    m_nFlags = (m_nFlags & ~SF_RUNNING) | SF_BUSY;
    if ((m_nFlags & SF_CHECKED) == 0 && FaultyAtClose()) m_nFlags |= SF_CHECKED;
    DestroyReport();
    ReleaseData();
    m_nFlags &= ~SF_BUSY;
}

void CSettingInstance::OnSave(const std::string& name) {
    if (name != m_strCommand) return;
    if ((m_nFlags & SF_RUNNING) != 0) {
        if (m_pReport) m_pReport->ShowIfText();
        for (auto& report : m_moreReports)
            if (report) report->ShowIfText();
        if (!Failed(m_nCheck)) return;
    } else {
        if ((m_nFlags & SF_CHECKED) == 0) return;
        if (m_pReport) {
            m_pReport->ShowIfText();
        } else {
            CreateReport(/*withMore=*/false);
            SetReportText(LoadResString(m_options.texts.majorErrorText));
        }
    }
    RefuseSave();
}

// ---- change notices -------------------------------------------------------

void CSettingInstance::OnValueChanged(const std::string& name) {
    if ((m_nFlags & SF_RUNNING) == 0) return;
    int32_t item = -1;
    if (m_options.changes.itemWise) {
        item = FindItemIndex(m_lstItems, name);
        if (item < 0) return;
    } else if (!IsTableName(name)) {
        return;
    }
    if (m_options.changes.skipBit != 0 && (m_nFlags & m_options.changes.skipBit) != 0) {
        m_nFlags &= ~m_options.changes.skipBit;
        return;
    }
    if (!AcceptValueChange(name)) return;
    int32_t valid = 0;
    if (!ReadVariableValid(name, valid) || valid == 0) return;
    const bool reread = item >= 0 ? ReloadItem(static_cast<size_t>(item)) : ReloadTable();
    if (!reread) {
        if (item >= 0 || !m_options.changes.unreadableTableUnknown) return;
        m_config.clear();
    }
    if (m_options.changes.rereadOnlyBit != 0 && (m_nFlags & m_options.changes.rereadOnlyBit) != 0) return;
    if (EditMarked()) {
        DeferCheck();
        return;
    }
    if (item >= 0) {
        CheckAfterItemChange(static_cast<size_t>(item));
    } else {
        Check();
    }
}

void CSettingInstance::OnSensorListChanged(const std::string& name) {
    if ((m_nFlags & SF_RUNNING) == 0) return;
    const std::string sensorTable = GetSensorTableName();
    if (sensorTable.empty() || name != sensorTable) return;
    int32_t valid = 0;
    if (!ReadVariableValid(name, valid) || valid == 0) return;
    if (!ReloadSensorTable()) return;
    ApplySensorTable();
    if (!EditMarked()) Check();
}

void CSettingInstance::OnVer(const std::string& name) {
    if ((m_nFlags & SF_RUNNING) == 0 || !IsTableName(name)) return;
    int32_t valid = 0;
    if (!ReadVariableValid(name, valid) || valid == 0) return;
    if (ReloadTable()) OnVerReloaded();
}

void CSettingInstance::OnDec() {
    // A setting whose load never named its table has nothing to send.
    if (m_nIndex < kFirstLiveIndex || m_strTable.empty()) return;
    int32_t syncA = 1;
    int32_t syncB = 1;
    ReadInt(HOST_READ_VAR_SYNC_A, m_strTable, syncA);
    ReadInt(HOST_READ_VAR_SYNC_B, m_strTable, syncB);
    if (syncA != 0 && syncB != 0) TriggerVariable(m_strTable, -1);
}

// ---- items ----------------------------------------------------------------

std::string CSettingInstance::GetListItemOrEmpty(const std::vector<std::string>& list, size_t i) {
    return i < list.size() ? list[i] : std::string();
}

int32_t CSettingInstance::GetIntAtOrMinusOne(const std::vector<int32_t>& list, size_t i) {
    return i < list.size() ? list[i] : -1;
}

int32_t CSettingInstance::FindItemIndex(const std::vector<std::string>& list, const std::string& name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int32_t>(i);
    return -1;
}

ItemSet CSettingInstance::FindItemMask(const std::string& name) const {
    const int32_t i = FindItemIndex(m_lstItems, name);
    return i < 0 ? ItemSet() : ItemSet::Of(static_cast<size_t>(i));
}

bool CSettingInstance::AllItemsChecked() const {
    for (const int32_t check : m_lstItemCheck)
        if (Failed(check)) return false;
    return true;
}

bool CSettingInstance::CheckAllItems() {
    bool all = true;
    for (size_t i = 0; i < m_lstItems.size(); ++i) all = CheckItem(i) && all;
    return all;
}

}  // namespace calvane
