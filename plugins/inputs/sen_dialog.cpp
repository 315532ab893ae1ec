#include "sen_dialog.h"

#include <algorithm>

#include "calvane/framework/context_help.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "sen_ids.h"
#include "sen_setting.h"

namespace sen {

namespace cv = calvane;
namespace cp = calvane::platform;

namespace {

constexpr uint32_t kCodeNotConnected = 0xFFFF;
constexpr uint32_t kCodeCalculation = 0xFFFD;
constexpr uint32_t kLambdaKind = 2;
constexpr cp::COLORREF kFaultColour = 0x0000FF;
constexpr int kMeasurementColumns = 4;
constexpr int kSpeedColumns = 6;

std::wstring Text(uint32_t id) { return cv::LoadResString(id); }

constexpr cv::HelpRange kHelp[] = {
    {IDC_MEASUREMENT_GROUP, IDC_MEASUREMENT_GROUP, IDS_HELP_LISTS},
    {IDC_SPEED_GROUP, IDC_SPEED_LIST, IDS_HELP_LISTS},
    {IDC_REPLACEMENT_COMBO, IDC_BLACKOUT_SPIN, IDS_HELP_STRATEGY},
    {IDC_BLACKOUT_VALUE, IDC_BLACKOUT_TEXT, IDS_HELP_STRATEGY},
    {IDC_SHORT_SLIDER, IDC_BLACKOUT_HEADING, IDS_HELP_STRATEGY},
    {IDC_SHORT_HEADING, IDC_SHORT_HEADING, IDS_HELP_STRATEGY},
    {IDC_STRATEGY_TITLE, IDC_FIXED_TEXT, IDS_HELP_STRATEGY},
    {IDC_FIXED_HEADING, IDC_FIXED_HEADING, IDS_HELP_STRATEGY},
};

// The record words are 16 bits: a range Calvane gives is taken within them.
int ClampWord(int32_t v) { return std::clamp<int32_t>(v, 0, 0xFFFF); }

bool Contains(const std::vector<int>& rows, int m) { return std::find(rows.begin(), rows.end(), m) != rows.end(); }

}  // namespace

COxaCalSenDialog::COxaCalSenDialog(cp::CWnd* parent, CSenInstance& setting, std::wstring title,
                                   const std::vector<uint16_t>& settings)
    : CDialog(IDD_CONFIGURATION, parent),
      m_setting(setting),
      m_strTitle(std::move(title)),
      m_settings(settings, setting.model().count()) {
    const SenModel& model = setting.model();
    const size_t n = model.count();
    m_context.channels = &model.channels;
    for (const auto& m : model.measurements) {
        m_context.allowedClasses.push_back(m.allowedClasses);
        m_context.flags.push_back(m.flags);
    }
    m_context.gearPosition = model.gearPosition;
    m_context.gearSwitch = model.gearSwitch;
    m_context.maxTeeth = setting.MaxTeeth();
    m_context.sets = &m_sets;
    m_states.assign(n, kConfigNotConnected);
    m_savedStates.assign(n, 0);
    m_changedStates.assign(n, false);
    for (size_t i = 0; i < n; ++i) {
        int32_t state = 0;
        if (!setting.CSettingInstance::ReadInt(cv::HOST_READ_VAR_STATE, model.measurements[i].name, state)) state = 0;
        m_savedStates[i] = state != 0 ? 1 : 0;
    }
    for (size_t i = 0; i < n; ++i)
        ((model.measurements[i].allowedClasses & kClassSpeed) != 0 ? m_speedRows : m_measRows)
            .push_back(static_cast<int>(i));
}

COxaCalSenDialog::~COxaCalSenDialog() {
    // A dialog left by an exception still gives the states back.
    try {
        RestoreStates();
    } catch (...) {
    }
}

// ---- host reads --------------------------------------------------------------------------------

bool COxaCalSenDialog::Restricted() const { return !m_setting.m_bFullAccess; }

std::wstring COxaCalSenDialog::Label(const std::string& name) {
    std::string label;
    if (name.empty() || !m_setting.ReadVariableLabel(name, label)) return {};
    return cp::WidenAnsi(label);
}

std::wstring COxaCalSenDialog::LabelOfId(uint32_t id) {
    std::string name;
    if (!m_setting.GetVariableName(static_cast<int32_t>(id), name)) return {};
    return Label(name);
}

std::wstring COxaCalSenDialog::ChannelLabel(uint32_t code) {
    const Channel* c = m_setting.model().channels.Find(code);
    return c == nullptr ? std::wstring() : Label(c->name);
}

std::wstring COxaCalSenDialog::ChannelComment(uint32_t code) {
    const Channel* c = m_setting.model().channels.Find(code);
    std::string comment;
    if (c == nullptr || c->name.empty() || !m_setting.ReadVariableComment(c->name, comment)) return {};
    return cp::WidenAnsi(comment);
}

bool COxaCalSenDialog::BarredOrUnreadable(uint32_t id) {
    std::string name;
    if (!m_setting.GetVariableName(static_cast<int32_t>(id), name)) return false;
    int32_t category = 0;
    if (!m_setting.ReadVariableCategory(name, category)) return true;
    return (category & (m_setting.m_lstPil | m_setting.m_lstSxc | m_setting.m_lstPid)) != 0;
}

bool COxaCalSenDialog::SourceLocked(size_t m) {
    return Restricted() && BarredOrUnreadable(m_settings.id(m, kSetSource));
}

// ---- initialisation ------------------------------------------------------------------------------

void COxaCalSenDialog::BuildCandidates() {
    cv::Reply reply;
    if (m_setting.Call(cv::HOST_LIST_VARIABLES, "", cv::Sent::None(), cv::Shape::NameList, &reply) != 0) return;
    const CategoryMasks masks{m_setting.m_lstSel, m_setting.m_lstSic, m_setting.m_lstPil, m_setting.m_lstRme,
                              m_setting.m_lstRxc};
    for (const std::string& name : reply.Names()) {
        int32_t kind = -1, a = 0, b = 0, id = 0, category = 0;
        if (!m_setting.CSettingInstance::ReadInt(cv::HOST_READ_VAR_KIND, name, kind) || kind != 0) continue;
        if (!m_setting.ReadVariableAttrA(name, a) || a == 0) continue;
        if (!m_setting.ReadVariableAttrB(name, b) || b == 0) continue;
        if (!m_setting.ReadVariableId(name, id)) continue;
        if (!m_setting.ReadVariableCategory(name, category)) continue;
        m_sets.Add(name, static_cast<uint32_t>(id), category, masks);
    }
}

cp::BOOL COxaCalSenDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    m_blackoutValue.SubclassDlgItem(IDC_BLACKOUT_VALUE, this);
    m_shortValue.SubclassDlgItem(IDC_SHORT_VALUE, this);
    m_fixedValue.SubclassDlgItem(IDC_FIXED_VALUE, this);
    BuildCandidates();
    Check();
    FillRows(IDC_MEASUREMENT_LIST, m_measRows, kMeasurementColumns);
    FillRows(IDC_SPEED_LIST, m_speedRows, kSpeedColumns);
    RefreshMeasurementRows();
    RefreshSpeedRows();
    return cp::TRUE;
}

void COxaCalSenDialog::FillRows(int listId, const std::vector<int>& rows, int columns) {
    auto* list = dynamic_cast<cp::CListCtrl*>(GetDlgItem(listId));
    if (list == nullptr) return;
    list->SetExtendedStyle(cp::LVS_EX_GRIDLINES | cp::LVS_EX_FULLROWSELECT);
    if (columns == kMeasurementColumns) {
        const std::pair<uint32_t, int> heads[] = {{IDS_COLUMN_MEASUREMENT, 220}, {IDS_COLUMN_CHANNEL, 200},
                                                  {IDS_COLUMN_USE, 150}, {IDS_COLUMN_COMMENTARY, 1000}};
        for (int k = 0; k < columns; ++k) list->InsertColumn(k, Text(heads[k].first), cp::LVCFMT_LEFT, heads[k].second);
    } else {
        const std::pair<uint32_t, int> heads[] = {{IDS_COLUMN_MEASUREMENT, 220}, {IDS_COLUMN_CHANNEL, 200},
                                                  {IDS_COLUMN_USE, 150},         {IDS_COLUMN_TEETH, 80},
                                                  {IDS_COLUMN_INVERSION, 150},   {IDS_COLUMN_COMMENTARY, 1000}};
        for (int k = 0; k < columns; ++k) list->InsertColumn(k, Text(heads[k].first), cp::LVCFMT_LEFT, heads[k].second);
    }
    const SenModel& model = m_setting.model();
    for (size_t r = 0; r < rows.size(); ++r)
        list->InsertItem(static_cast<int>(r), Label(model.measurements[static_cast<size_t>(rows[r])].name));
}

cp::BOOL COxaCalSenDialog::OnHelpInfo(const cp::HELPINFO& info) {
    return cv::ShowContextHelp(cv::FindHelpText(kHelp, info.iCtrlId), info);
}

// ---- the check and the rows -------------------------------------------------------------------------

bool COxaCalSenDialog::Check() {
    m_states = CheckConfiguration(m_settings, m_context);
    return AllConfigStatesGood(m_states);
}

void COxaCalSenDialog::RefreshMeasurementRows() {
    if (auto* list = dynamic_cast<cp::CListCtrl*>(GetDlgItem(IDC_MEASUREMENT_LIST)))
        for (size_t r = 0; r < m_measRows.size(); ++r)
            RefreshRow(*list, static_cast<int>(r), static_cast<size_t>(m_measRows[r]), false);
}

void COxaCalSenDialog::RefreshSpeedRows() {
    if (auto* list = dynamic_cast<cp::CListCtrl*>(GetDlgItem(IDC_SPEED_LIST)))
        for (size_t r = 0; r < m_speedRows.size(); ++r)
            RefreshRow(*list, static_cast<int>(r), static_cast<size_t>(m_speedRows[r]), true);
}

void COxaCalSenDialog::RefreshRow(cp::CListCtrl& list, int row, size_t m, bool speedList) {
    const uint32_t code = m_settings.get(m, kSetChannel);
    const uint32_t c = m_context.ClassOrZero(code);
    const uint32_t flags = m_context.FlagsOf(m);
    const uint16_t w3 = m_settings.get(m, kSetFlags);
    const int s = m < m_states.size() ? m_states[m] : kConfigUnknownChannel;
    const auto source = [&] { return LabelOfId(m_settings.id(m, kSetSource)); };

    list.SetItemText(row, kColumnChannel, s == kConfigUnknownChannel ? L"???" : ChannelLabel(code));

    std::wstring use;
    const bool useUnknown = s == kConfigCalculationMissing || s == kConfigNetworkMissing || s == kConfigNetworkUsed ||
                            s == kConfigChannelUsed ||
                            (speedList && (s == kConfigSpeedChannelUsed || s == kConfigSensorType));
    const bool useEmpty = s == kConfigUnknownChannel || s == kConfigClassNotAllowed || s == kConfigGearSwitchAlone;
    if (useUnknown) {
        use = L"???";
    } else if (useEmpty) {
    } else if (!speedList && (c & 0x3C) != 0) {
        if ((c & kClassMixed) == kClassMixed && (flags & kMeasForceable) != 0)
            use = Text((w3 & kSetForcedAnalogic) != 0 ? IDS_ANALOGIC_MEASUREMENT : IDS_RESISTIVE_MEASUREMENT);
        else
            use = Text(IDS_DIRECT_MEASUREMENT);
    } else if (speedList && (c & 0x38) != 0) {
        use = Text(IDS_DIRECT_MEASUREMENT);
    } else if (speedList && (c & kClassHall) != 0 && (w3 & 0x40) != 0) {
        use = Text(IDS_HALL);
    } else if (speedList && (c & kClassInductive) != 0 && (w3 & 0x80) != 0) {
        use = Text(IDS_INDUCTIVE);
    } else if ((c & (kClassCalculation | kClassNetwork)) != 0) {
        use = source();
    }
    list.SetItemText(row, kColumnUse, use);

    const uint32_t text = CommentaryText(s, speedList);
    const std::wstring commentary = text != 0 ? Text(text) : ChannelComment(code);
    if (speedList) {
        list.SetItemText(row, kColumnTeeth, (c & kClassSpeed) != 0 ? std::to_wstring(w3 >> kSetTeethShift) : L"");
        std::wstring inversion;
        if ((flags & kMeasInversionAllowed) != 0 && (c & kClassPhysical) != 0) {
            if (s == kConfigConnected)
                inversion = m_settings.get(m, kSetSource) == 0 ? Text(IDS_NO_INVERSION_DATA) : source();
            else if (s == kConfigInversionWrong)
                inversion = L"???";
        }
        list.SetItemText(row, kColumnInversion, inversion);
        list.SetItemText(row, kSpeedCommentary, commentary);
    } else {
        list.SetItemText(row, kMeasurementCommentary, commentary);
    }
}

int COxaCalSenDialog::RowMeasurement(int listId, int row) const {
    const std::vector<int>& rows = listId == IDC_SPEED_LIST ? m_speedRows : m_measRows;
    return row >= 0 && static_cast<size_t>(row) < rows.size() ? rows[static_cast<size_t>(row)] : -1;
}

cp::LRESULT COxaCalSenDialog::OnListDraw(int listId, cp::NMLVCUSTOMDRAW& nm) {
    const unsigned stage = nm.nmcd.dwDrawStage;
    if (stage == cp::CDDS_PREPAINT) return cp::CDRF_NOTIFYITEMDRAW;
    const int m = RowMeasurement(listId, static_cast<int>(nm.nmcd.dwItemSpec));
    const bool faulty = m >= 0 && !IsConfigStateGood(m_states[static_cast<size_t>(m)]);
    if (stage == cp::CDDS_ITEMPREPAINT)
        return nm.nmcd.uItemState != cp::CDIS_SELECTED && faulty ? cp::CDRF_NOTIFYSUBITEMDRAW : cp::CDRF_DODEFAULT;
    if (stage == (cp::CDDS_ITEMPREPAINT | cp::CDDS_SUBITEM)) {
        const int commentary = listId == IDC_SPEED_LIST ? kSpeedCommentary : kMeasurementCommentary;
        if (nm.iSubItem == commentary) {
            nm.clrText = kFaultColour;
            return cp::CDRF_NEWFONT;
        }
    }
    return cp::CDRF_DODEFAULT;
}

// ---- the in-place editor ---------------------------------------------------------------------------------

int COxaCalSenDialog::AddChoice(const std::wstring& text, uint32_t value) {
    auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(IDC_CELL_COMBO));
    if (combo != nullptr) combo->InsertString(-1, text);
    m_choices.push_back(value);
    return static_cast<int>(m_choices.size()) - 1;
}

void COxaCalSenDialog::OnCellClick(int listId) {
    auto* list = dynamic_cast<cp::CListCtrl*>(GetDlgItem(listId));
    auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(IDC_CELL_COMBO));
    if (list == nullptr || combo == nullptr) return;
    const cp::DWORD pos = cp::GetMessagePos();
    cp::LVHITTESTINFO hit;
    hit.pt = cp::POINT{cp::GET_X_LPARAM(pos), cp::GET_Y_LPARAM(pos)};
    list->ScreenToClient(&hit.pt);
    list->SubItemHitTest(&hit);
    const int mi = RowMeasurement(listId, hit.iItem);
    if (mi < 0) return;
    const auto m = static_cast<size_t>(mi);
    const bool speedList = listId == IDC_SPEED_LIST;
    const uint32_t code = m_settings.get(m, kSetChannel);
    const uint32_t c = m_context.ClassOrZero(code);
    const uint32_t flags = m_context.FlagsOf(m);
    const CellBuilder builder = BuilderForCell(speedList, hit.iSubItem, m_states[m], c, flags);
    if (builder == CellBuilder::None) {
        if (!speedList && TidySensorBits(m_settings, m_context, m)) {
            Check();
            RefreshMeasurementRows();
        }
        return;
    }

    combo->ResetContent();
    m_choices.clear();
    m_nEditMeas = mi;
    int selection = 0;
    const uint32_t source = m_settings.id(m, kSetSource);
    const uint16_t w3 = m_settings.get(m, kSetFlags);
    switch (builder) {
        case CellBuilder::Channels: {
            m_nEditKind = EditKind::Channel;
            if ((c & m_context.AllowedOf(m)) == kClassCalculation && SourceLocked(m)) {
                AddChoice(ChannelLabel(kCodeCalculation), kCodeCalculation);
                break;
            }
            const ChannelChoices choices = ChannelChoicesFor(m_settings, m_context, m);
            for (uint32_t choice : choices.codes) AddChoice(ChannelLabel(choice), choice);
            selection = choices.selection;
            break;
        }
        case CellBuilder::Calculation:
            m_nEditKind = EditKind::Source;
            if (SourceLocked(m)) {
                AddChoice(LabelOfId(source), source);
                break;
            }
            for (size_t k = 0; k < m_sets.calculation.size(); ++k) {
                const int at = AddChoice(Label(m_sets.calculation.name(k)), m_sets.calculation.id(k));
                if (m_sets.calculation.id(k) == source) selection = at;
            }
            if (m_choices.empty()) AddChoice(Text(IDS_NO_AVAILABLE_DATA), kIdNone);
            break;
        case CellBuilder::Network:
            m_nEditKind = EditKind::Source;
            for (size_t k : NetworkChoicesFor(m_settings, m_context, m)) {
                const int at = AddChoice(Label(m_sets.network.name(k)), m_sets.network.id(k));
                if (m_sets.network.id(k) == source) selection = at;
            }
            if (m_choices.empty()) AddChoice(Text(IDS_NO_AVAILABLE_DATA), kIdNone);
            break;
        case CellBuilder::ForcedType:
            m_nEditKind = EditKind::ForcedType;
            AddChoice(Text(IDS_RESISTIVE_MEASUREMENT), 0);
            AddChoice(Text(IDS_ANALOGIC_MEASUREMENT), kSetForcedAnalogic);
            selection = (w3 & kSetForcedAnalogic) != 0 ? 1 : 0;
            break;
        case CellBuilder::SensorType: {
            m_nEditKind = EditKind::SensorType;
            int hall = -1, inductive = -1;
            if ((c & kClassHall) != 0) hall = AddChoice(Text(IDS_HALL), kClassHall);
            if ((c & kClassInductive) != 0) inductive = AddChoice(Text(IDS_INDUCTIVE), kClassInductive);
            if ((w3 & 0x80) != 0 && inductive >= 0) selection = inductive;
            else if ((w3 & 0x40) != 0 && hall >= 0) selection = hall;
            break;
        }
        case CellBuilder::Teeth: {
            m_nEditKind = EditKind::Teeth;
            const uint32_t count = TeethChoiceCount(m_context.maxTeeth);
            for (uint32_t t = 1; t <= count; ++t) AddChoice(std::to_wstring(t), t);
            const uint32_t teeth = w3 >> kSetTeethShift;
            selection = teeth >= 1 && teeth <= count ? static_cast<int>(teeth) - 1 : 0;
            break;
        }
        case CellBuilder::Inversion:
            m_nEditKind = EditKind::Inversion;
            if (SourceLocked(m)) {
                AddChoice(LabelOfId(source), source);
                break;
            }
            AddChoice(Text(IDS_NO_INVERSION_DATA), kIdNone);
            for (size_t k = 0; k < m_sets.inversion.size(); ++k) {
                const int at = AddChoice(Label(m_sets.inversion.name(k)), m_sets.inversion.id(k));
                if (source != kIdNone && m_sets.inversion.id(k) == source && selection == 0) selection = at;
            }
            break;
        case CellBuilder::None: break;
    }

    // Over the cell: the list's place in the dialog plus the cell's.
    cp::RECT listRect, cell;
    list->GetWindowRect(&listRect);
    ScreenToClient(&listRect);
    list->GetSubItemRect(hit.iItem, hit.iSubItem, cp::LVIR_LABEL, cell);
    combo->MoveWindow(listRect.left + cell.left + 3, listRect.top + cell.top, cell.Width(), cell.Height());
    combo->ShowDropDown(cp::TRUE);
    combo->SetCurSel(selection);
    combo->SetFocus();
    combo->ShowWindow(cp::SW_SHOW);
}

void COxaCalSenDialog::OnCellChoice() {
    auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(IDC_CELL_COMBO));
    if (combo == nullptr || m_nEditMeas < 0) return;
    const int sel = combo->GetCurSel();
    if (sel < 0 || static_cast<size_t>(sel) >= m_choices.size()) return;
    const uint32_t v = m_choices[static_cast<size_t>(sel)];
    const auto m = static_cast<size_t>(m_nEditMeas);
    if (ApplyCellChoice(m_settings, m_context, m, m_nEditKind, v)) {
        m_changedStates[m] = true;
        m_setting.WriteVariableInt(m_setting.model().measurements[m].name, cv::HOST_SET_VAR_STATE,
                                   v == kCodeNotConnected ? 0 : 1);
    }
    Check();
    RefreshMeasurementRows();
    RefreshSpeedRows();
    ShowStrategy(m_nEditMeas);
}

void COxaCalSenDialog::OnCellCloseUp() {
    if (cp::CWnd* combo = GetDlgItem(IDC_CELL_COMBO)) combo->ShowWindow(cp::SW_HIDE);
    const int target = Contains(m_speedRows, m_nEditMeas) ? IDC_SPEED_LIST : IDC_MEASUREMENT_LIST;
    if (cp::CWnd* list = GetDlgItem(target)) list->SetFocus();
}

void COxaCalSenDialog::OnItemChanged(int listId, const cp::NMLISTVIEW& nm) {
    if ((nm.uChanged & cp::LVIF_STATE) == 0 || (nm.uNewState & cp::LVIS_SELECTED) == 0) return;
    const int m = RowMeasurement(listId, nm.iItem);
    if (m >= 0) ShowStrategy(m);
}

void COxaCalSenDialog::OnListFocus(int listId) {
    auto* list = dynamic_cast<cp::CListCtrl*>(GetDlgItem(listId));
    if (list == nullptr) return;
    const int m = RowMeasurement(listId, list->GetNextItem(-1, cp::LVNI_SELECTED));
    if (m >= 0) ShowStrategy(m);
}

// ---- messages -----------------------------------------------------------------------------------------------

cp::BOOL COxaCalSenDialog::OnCommand(int id, int notifyCode) {
    if (notifyCode == cp::CBN_SELENDOK) {
        if (id == IDC_CELL_COMBO) OnCellChoice();
        else if (id == IDC_REPLACEMENT_COMBO) OnReplacementChoice();
        else if (id == IDC_ACTIVATION_COMBO) OnActivationChoice();
        else return CDialog::OnCommand(id, notifyCode);
        return cp::TRUE;
    }
    if (notifyCode == cp::CBN_CLOSEUP) {
        if (id == IDC_CELL_COMBO) {
            OnCellCloseUp();
        } else if (id == IDC_REPLACEMENT_COMBO || id == IDC_ACTIVATION_COMBO) {
            if (auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(id)))
                combo->SetCurSel(id == IDC_REPLACEMENT_COMBO ? m_nReplSel : m_nActSel);
        } else {
            return CDialog::OnCommand(id, notifyCode);
        }
        return cp::TRUE;
    }
    return CDialog::OnCommand(id, notifyCode);
}

cp::BOOL COxaCalSenDialog::OnNotify(int id, int code, cp::NMHDR* header, cp::LRESULT* result) {
    const bool list = id == IDC_MEASUREMENT_LIST || id == IDC_SPEED_LIST;
    cp::LRESULT answer = 0;
    bool handled = true;
    if (list && code == cp::NM_CLICK) {
        OnCellClick(id);
    } else if (list && code == cp::NM_SETFOCUS) {
        OnListFocus(id);
    } else if (list && code == cp::LVN_ITEMCHANGED && header != nullptr) {
        OnItemChanged(id, *reinterpret_cast<cp::NMLISTVIEW*>(header));
    } else if (list && code == cp::NM_CUSTOMDRAW && header != nullptr) {
        answer = OnListDraw(id, *reinterpret_cast<cp::NMLVCUSTOMDRAW*>(header));
    } else if (list && code == cp::LVN_ENDSCROLL) {
        if (m_setting.m_nHostState <= 3)
            if (cp::CWnd* w = GetDlgItem(id)) {
                w->Invalidate(cp::TRUE);
                w->UpdateWindow();
            }
    } else if (code == cp::NM_CUSTOMDRAW &&
               (id == IDC_FIXED_SLIDER || id == IDC_BLACKOUT_SLIDER || id == IDC_SHORT_SLIDER)) {
        OnSliderDraw(id);
    } else if (code == cp::UDN_DELTAPOS && header != nullptr &&
               (id == IDC_FIXED_SPIN || id == IDC_BLACKOUT_SPIN || id == IDC_SHORT_SPIN)) {
        OnSpin(id, reinterpret_cast<cp::NMUPDOWN*>(header)->iDelta);
    } else {
        handled = false;
    }
    if (!handled) return CDialog::OnNotify(id, code, header, result);
    if (result != nullptr) *result = answer;
    return cp::TRUE;
}

// ---- OK, Cancel, the end -------------------------------------------------------------------------------------

void COxaCalSenDialog::OnOK() {
    if (!Check()) {
        m_setting.ShowMachineError(IDS_CORRECT_ERRORS_FIRST);
        return;
    }
    TidyRecords(m_settings, m_context);
    m_bApplied = m_setting.ApplySetChanges(m_settings.words());
    // A refused write leaves the table as it was: the states go back with it.
    if (!m_bApplied) RestoreStates();
    EndDialog(cp::IDOK);
}

void COxaCalSenDialog::OnCancel() {
    RestoreStates();
    CDialog::OnCancel();
}

void COxaCalSenDialog::OnDestroy() {
    // RST ends the dialog from outside, past OnCancel.
    if (!m_bApplied) RestoreStates();
    CDialog::OnDestroy();
}

void COxaCalSenDialog::PostNcDestroy() {
    for (cv::CColorStatic* s : {&m_blackoutValue, &m_shortValue, &m_fixedValue})
        if (s->IsWindow()) s->UnsubclassWindow();
    CDialog::PostNcDestroy();
}

void COxaCalSenDialog::RestoreStates() {
    if (m_bApplied || m_bRestored) return;
    m_bRestored = true;
    const SenModel& model = m_setting.model();
    for (size_t i = 0; i < m_savedStates.size() && i < model.count(); ++i)
        if (m_changedStates[i])
            m_setting.WriteVariableInt(model.measurements[i].name, cv::HOST_SET_VAR_STATE, m_savedStates[i]);
}

// ---- the error-strategy panel ---------------------------------------------------------------------------------

void COxaCalSenDialog::Enable(int id, bool on) {
    if (cp::CWnd* w = GetDlgItem(id)) w->EnableWindow(on ? cp::TRUE : cp::FALSE);
}

void COxaCalSenDialog::SetSlider(int id, int min, int max, int pos) {
    if (auto* slider = dynamic_cast<cp::CSliderCtrl*>(GetDlgItem(id))) {
        slider->SetRange(min, max, cp::TRUE);
        slider->SetPos(pos);
    }
}

void COxaCalSenDialog::ShowStrategy(int i) {
    if (i < 0 || static_cast<size_t>(i) >= m_settings.count()) return;
    const auto m = static_cast<size_t>(i);
    const SenModel& model = m_setting.model();
    m_nSelected = i;
    if (m_nReplSel == -1) {
        cp::CWnd* line = GetDlgItem(IDC_LINE_TITLE_RIGHT);
        cp::CWnd* title = GetDlgItem(IDC_STRATEGY_TITLE);
        if (line != nullptr && title != nullptr) {
            cp::RECT lineRect, titleRect;
            line->GetWindowRect(&lineRect);
            ScreenToClient(&lineRect);
            title->GetWindowRect(&titleRect);
            ScreenToClient(&titleRect);
            line->ShowWindow(cp::SW_HIDE);
            title->MoveWindow(titleRect.left, titleRect.top, lineRect.right - titleRect.left, titleRect.Height());
        }
    }
    SetDlgItemText(IDC_STRATEGY_TITLE, cp::FormatString1(Text(IDS_STRATEGY_TITLE), Label(model.measurements[m].name)));

    const uint32_t kind = m_context.FlagsOf(m) & kMeasErrorKind;
    const uint32_t source = m_settings.id(m, kSetSource);
    uint32_t c = model.channels.ClassOf(m_settings.get(m, kSetChannel));
    if ((c & kClassCalculation) != 0 && !m_sets.calculation.Contains(source)) c = kClassNotConnected;
    const uint16_t w3 = m_settings.get(m, kSetFlags);
    enum class Offer { Standard, StandardAndFixed, All };
    Offer offer = Offer::All;
    bool en = true;
    m_nReplSel = 0;
    if ((c & kClassNotConnected) != 0 || kind == 0) {
        offer = Offer::Standard;
        en = false;
    } else {
        if (Restricted() && (c & kClassCalculation) != 0 && BarredOrUnreadable(source)) en = false;
        const Offer restricted = Restricted() ? Offer::StandardAndFixed : Offer::All;
        if ((w3 & kSetCustomStrategy) != 0 && m_settings.get(m, kSetReplacement) != 0) {
            if (Restricted()) en = false;
            offer = Offer::All;
            const int at = m_sets.replacement.IndexOf(m_settings.id(m, kSetReplacement));
            if (at >= 0) m_nReplSel = 2 + at;
        } else if ((w3 & kSetCustomStrategy) != 0) {
            m_nReplSel = 1;
            offer = restricted;
        } else {
            offer = restricted;
        }
    }
    if (m_nReplSel == 0) {
        m_settings.set(m, kSetFlags, static_cast<uint16_t>(m_settings.get(m, kSetFlags) & ~kSetCustomStrategy));
        m_settings.setId(m, kSetReplacement, kIdNone);
    }
    if (auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(IDC_REPLACEMENT_COMBO))) {
        combo->ResetContent();
        combo->InsertString(-1, Text(IDS_STANDARD_STRATEGY));
        if (offer != Offer::Standard) combo->InsertString(-1, Text(IDS_FIXED_VALUE_SELECTION));
        if (offer == Offer::All)
            for (size_t k = 0; k < m_sets.replacement.size(); ++k) {
                const std::wstring label = Label(m_sets.replacement.name(k));
                combo->InsertString(-1, label.empty() ? Text(IDS_NO_DATA) : label);
            }
        combo->SetCurSel(m_nReplSel);
        combo->EnableWindow(en ? cp::TRUE : cp::FALSE);
    }
    if (m_nReplSel == 1) {
        m_bFixedArmed = false;
        Enable(IDC_FIXED_SLIDER, en);
        int32_t lo = 0, hi = 0;
        if (m_setting.ReadVariableRange(model.measurements[m].name, lo, hi)) {
            m_nFixedMin = ClampWord(lo);
            m_nFixedMax = ClampWord(hi);
        }
        const int w7 = std::clamp<int>(m_settings.get(m, kSetReplacement + 1), m_nFixedMin,
                                       std::max(m_nFixedMin, m_nFixedMax));
        m_settings.set(m, kSetReplacement + 1, static_cast<uint16_t>(w7));
        SetSlider(IDC_FIXED_SLIDER, m_nFixedMin, m_nFixedMax, w7);
        Enable(IDC_FIXED_SPIN, en);
        Enable(IDC_FIXED_VALUE, en);
        ShowFixedText();
        m_bFixedArmed = true;
    } else {
        m_bFixedArmed = false;
        SetSlider(IDC_FIXED_SLIDER, 0, 0xFFFF, 0);
        Enable(IDC_FIXED_SLIDER, false);
        Enable(IDC_FIXED_SPIN, false);
        SetDlgItemText(IDC_FIXED_VALUE, L"");
        Enable(IDC_FIXED_VALUE, false);
    }
    ShowActivation();
}

void COxaCalSenDialog::ShowActivation() {
    if (m_nSelected < 0) return;
    const auto m = static_cast<size_t>(m_nSelected);
    const SenModel& model = m_setting.model();
    auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(IDC_ACTIVATION_COMBO));
    if (m_nActSel == -1 && combo != nullptr) {
        combo->InsertString(-1, Text(IDS_STANDARD_TRIGGER));
        for (size_t k = 0; k < m_sets.activation.size(); ++k) {
            const std::wstring label = Label(m_sets.activation.name(k));
            combo->InsertString(-1, label.empty() ? Text(IDS_NO_DATA) : label);
        }
    }
    m_nActSel = 0;
    m_bLimitsArmed = false;
    const uint32_t kind = m_context.FlagsOf(m) & kMeasErrorKind;
    uint16_t w3 = m_settings.get(m, kSetFlags);
    if ((w3 & kSetCustomStrategy) == 0) {
        m_settings.set(m, kSetFlags, static_cast<uint16_t>(w3 & ~kSetCustomTrigger));
        m_settings.setId(m, kSetTrigger, kIdNone);
        m_settings.setId(m, kSetBlackout, kIdNone);
        if (combo != nullptr) {
            combo->SetCurSel(0);
            combo->EnableWindow(cp::FALSE);
        }
        for (int id : {IDC_BLACKOUT_SLIDER, IDC_SHORT_SLIDER}) {
            SetSlider(id, 0, 0xFFFF, 0);
            Enable(id, false);
        }
        for (int id : {IDC_BLACKOUT_SPIN, IDC_SHORT_SPIN, IDC_BLACKOUT_VALUE, IDC_SHORT_VALUE}) Enable(id, false);
        SetDlgItemText(IDC_BLACKOUT_VALUE, L"");
        SetDlgItemText(IDC_SHORT_VALUE, L"");
        SetDlgItemText(IDC_BLACKOUT_HEADING, Text(IDS_BLACKOUT_ERROR));
        SetDlgItemText(IDC_BLACKOUT_TEXT, Text(IDS_BLACKOUT_CUSTOM));
        SetDlgItemText(IDC_SHORT_HEADING, Text(IDS_SHORT_ERROR));
        SetDlgItemText(IDC_SHORT_TEXT, Text(IDS_SHORT_CUSTOM));
        return;
    }
    const cp::CWnd* replacement = GetDlgItem(IDC_REPLACEMENT_COMBO);
    bool comboOn = replacement != nullptr && replacement->IsWindowEnabled();
    bool sliderOn = comboOn;
    if ((w3 & kSetCustomTrigger) != 0) {
        const int at = m_sets.activation.IndexOf(m_settings.id(m, kSetTrigger));
        if (at >= 0) m_nActSel = 1 + at;
    }
    const uint32_t code = m_settings.get(m, kSetChannel);
    const uint32_t c = model.channels.ClassOf(code);
    bool onInput = true;
    uint32_t variable = kIdNone;
    if (m_nActSel == 0) {
        w3 = static_cast<uint16_t>(m_settings.get(m, kSetFlags) & ~kSetCustomTrigger);
        m_settings.set(m, kSetFlags, w3);
        m_settings.setId(m, kSetTrigger, kIdNone);
        if (code == kCodeCalculation && kind != kLambdaKind) {
            onInput = false;
            variable = m_settings.id(m, kSetSource);
        }
        if (Restricted()) comboOn = false;
        if ((c & 0x11C0) != 0) sliderOn = false;
    } else {
        onInput = false;
        variable = m_settings.id(m, kSetTrigger);
        if (Restricted()) comboOn = sliderOn = false;
    }
    std::wstring name;
    if (onInput) {
        m_nBlackMin = m_nShortMin = 0;
        if ((c & kClassSpeed) != 0) {
            m_nBlackMax = m_nShortMax = 0xFFFF;
        } else if (kind == kLambdaKind) {
            m_nBlackMax = 1000;
            m_nShortMax = 0xFFFF;
        } else {
            m_nBlackMax = m_nShortMax = 5000;
        }
        name = ChannelLabel(code);
    } else {
        std::string varName;
        if (m_setting.GetVariableName(static_cast<int32_t>(variable), varName)) {
            int32_t lo = 0, hi = 0;
            if (m_setting.ReadVariableRange(varName, lo, hi)) {
                m_nBlackMin = m_nShortMin = ClampWord(lo);
                m_nBlackMax = m_nShortMax = ClampWord(hi);
            }
            name = Label(varName);
        }
    }
    if (combo != nullptr) combo->SetCurSel(m_nActSel);
    const auto limit = [&](int slider, int spin, int field, size_t word, int lo, int hi) {
        Enable(slider, sliderOn);
        const int value = std::clamp<int>(m_settings.get(m, word), lo, std::max(lo, hi));
        m_settings.set(m, word, static_cast<uint16_t>(value));
        SetSlider(slider, lo, hi, value);
        Enable(spin, sliderOn);
        Enable(field, sliderOn);
    };
    limit(IDC_BLACKOUT_SLIDER, IDC_BLACKOUT_SPIN, IDC_BLACKOUT_VALUE, kSetBlackout, m_nBlackMin, m_nBlackMax);
    ShowLimitText(true);
    limit(IDC_SHORT_SLIDER, IDC_SHORT_SPIN, IDC_SHORT_VALUE, kSetShortCircuit, m_nShortMin, m_nShortMax);
    ShowLimitText(false);
    if ((kind & 2) != 0 && onInput) {
        SetDlgItemText(IDC_BLACKOUT_HEADING, Text(IDS_LAMBDA_ERROR_LOW));
        SetDlgItemText(IDC_BLACKOUT_TEXT, Text(IDS_RICHNESS_MOVEMENT));
        SetDlgItemText(IDC_SHORT_HEADING, Text(IDS_LAMBDA_ERROR_HIGH));
        SetDlgItemText(IDC_SHORT_TEXT, Text(IDS_GAP_TIME));
    } else {
        const bool trigger = m_nActSel != 0;
        SetDlgItemText(IDC_BLACKOUT_HEADING, Text(IDS_BLACKOUT_ERROR));
        SetDlgItemText(IDC_SHORT_HEADING, Text(IDS_SHORT_ERROR));
        SetDlgItemText(IDC_BLACKOUT_TEXT,
                       cp::FormatString1(Text(trigger ? IDS_BLACKOUT_TRIGGER_LIMIT : IDS_BLACKOUT_INPUT_LIMIT), name));
        SetDlgItemText(IDC_SHORT_TEXT,
                       cp::FormatString1(Text(trigger ? IDS_SHORT_TRIGGER_LIMIT : IDS_SHORT_INPUT_LIMIT), name));
    }
    m_bLimitsArmed = true;
    if (combo != nullptr) combo->EnableWindow(comboOn ? cp::TRUE : cp::FALSE);
}

uint32_t COxaCalSenDialog::LimitVariable() const {
    const auto m = static_cast<size_t>(m_nSelected);
    if (m_nActSel > 0) return m_settings.id(m, kSetTrigger);
    const uint32_t kind = m_context.FlagsOf(m) & kMeasErrorKind;
    if (m_settings.get(m, kSetChannel) == kCodeCalculation && kind != kLambdaKind) return m_settings.id(m, kSetSource);
    return kIdNone;
}

void COxaCalSenDialog::ShowFixedText() {
    if (m_nSelected < 0) return;
    const auto m = static_cast<size_t>(m_nSelected);
    std::string text;
    if (!m_setting.FormatValueText(m_setting.model().measurements[m].name, m_settings.get(m, kSetReplacement + 1), 0,
                                   0, text))
        text.clear();
    SetDlgItemText(IDC_FIXED_VALUE, cp::WidenAnsi(text));
}

void COxaCalSenDialog::ShowLimitText(bool blackout) {
    if (m_nSelected < 0) return;
    const auto m = static_cast<size_t>(m_nSelected);
    const int field = blackout ? IDC_BLACKOUT_VALUE : IDC_SHORT_VALUE;
    const cp::CWnd* w = GetDlgItem(field);
    if (w == nullptr || !w->IsWindowEnabled()) {
        SetDlgItemText(field, L"");
        return;
    }
    const uint16_t x = m_settings.get(m, blackout ? kSetBlackout : kSetShortCircuit);
    const uint32_t variable = LimitVariable();
    std::string text;
    if (variable != kIdNone && variable != 0xFFFFFFFFu) {
        std::string name;
        if (!m_setting.GetVariableName(static_cast<int32_t>(variable), name) ||
            !m_setting.FormatValueText(name, x, 0, 0, text))
            text.clear();
    } else if (blackout && (m_context.FlagsOf(m) & kMeasErrorKind) == kLambdaKind) {
        if (!m_setting.FormatValueTextEx(m_setting.model().measurements[m].name, x + 0x8000, 0, 0, 1, text)) {
            text.clear();
        } else {
            const size_t first = text.find_first_not_of(' ');
            text = first == std::string::npos ? std::string() : text.substr(first);
            if (!text.empty()) text.erase(0, 1);
        }
    } else {
        text = std::to_string(x);
    }
    SetDlgItemText(field, cp::WidenAnsi(text));
}

void COxaCalSenDialog::OnReplacementChoice() {
    auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(IDC_REPLACEMENT_COMBO));
    if (combo == nullptr || m_nSelected < 0) return;
    const int k = combo->GetCurSel();
    if (k < 0 || k == m_nReplSel) return;
    const auto m = static_cast<size_t>(m_nSelected);
    const uint16_t w3 = m_settings.get(m, kSetFlags);
    if (k == 0) {
        m_settings.set(m, kSetFlags, static_cast<uint16_t>(w3 & ~kSetCustomStrategy));
        m_settings.setId(m, kSetReplacement, kIdNone);
    } else if (k == 1) {
        m_settings.set(m, kSetFlags, static_cast<uint16_t>(w3 | kSetCustomStrategy));
        m_settings.set(m, kSetReplacement, 0);
        // Calvane's own starting value; when it cannot be read the value
        // kept is clamped into the variable's range at once.
        int32_t start = 0;
        if (m_setting.CSettingInstance::ReadInt(cv::HOST_READ_VAR_27, m_setting.model().measurements[m].name, start))
            m_settings.set(m, kSetReplacement + 1, static_cast<uint16_t>(start));
    } else if (static_cast<size_t>(k - 2) < m_sets.replacement.size()) {
        m_settings.set(m, kSetFlags, static_cast<uint16_t>(w3 | kSetCustomStrategy));
        m_settings.setId(m, kSetReplacement, m_sets.replacement.id(static_cast<size_t>(k - 2)));
    } else {
        return;
    }
    m_nReplSel = k;
    const std::vector<int> before = m_states;
    Check();
    if (m_states != before) {
        RefreshMeasurementRows();
        RefreshSpeedRows();
    }
    ShowStrategy(m_nSelected);
}

void COxaCalSenDialog::OnActivationChoice() {
    auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(IDC_ACTIVATION_COMBO));
    if (combo == nullptr || m_nSelected < 0) return;
    const int k = combo->GetCurSel();
    if (k < 0 || k == m_nActSel) return;
    const auto m = static_cast<size_t>(m_nSelected);
    const uint16_t w3 = m_settings.get(m, kSetFlags);
    if (k > 0) {
        if (static_cast<size_t>(k - 1) >= m_sets.activation.size()) return;
        m_settings.set(m, kSetFlags, static_cast<uint16_t>(w3 | kSetCustomTrigger));
        m_settings.setId(m, kSetTrigger, m_sets.activation.id(static_cast<size_t>(k - 1)));
    } else {
        m_settings.set(m, kSetFlags, static_cast<uint16_t>(w3 & ~kSetCustomTrigger));
    }
    ShowActivation();
}

void COxaCalSenDialog::OnSliderDraw(int id) {
    if (m_nSelected < 0) return;
    const auto* slider = dynamic_cast<cp::CSliderCtrl*>(GetDlgItem(id));
    if (slider == nullptr) return;
    const auto m = static_cast<size_t>(m_nSelected);
    const auto pos = static_cast<uint16_t>(slider->GetPos());
    if (id == IDC_FIXED_SLIDER && m_bFixedArmed) {
        m_settings.set(m, kSetReplacement + 1, pos);
        ShowFixedText();
    } else if (id == IDC_BLACKOUT_SLIDER && m_bLimitsArmed) {
        m_settings.set(m, kSetBlackout, pos);
        ShowLimitText(true);
    } else if (id == IDC_SHORT_SLIDER && m_bLimitsArmed) {
        m_settings.set(m, kSetShortCircuit, pos);
        ShowLimitText(false);
    }
}

void COxaCalSenDialog::OnSpin(int id, int delta) {
    if (m_nSelected < 0 || delta == 0) return;
    // Only the value the panel shows moves.
    if (id == IDC_FIXED_SPIN ? m_nReplSel != 1 : !m_bLimitsArmed) return;
    const auto m = static_cast<size_t>(m_nSelected);
    size_t word = kSetReplacement + 1;
    int lo = m_nFixedMin, hi = m_nFixedMax, slider = IDC_FIXED_SLIDER;
    if (id == IDC_BLACKOUT_SPIN) {
        word = kSetBlackout;
        lo = m_nBlackMin;
        hi = m_nBlackMax;
        slider = IDC_BLACKOUT_SLIDER;
    } else if (id == IDC_SHORT_SPIN) {
        word = kSetShortCircuit;
        lo = m_nShortMin;
        hi = m_nShortMax;
        slider = IDC_SHORT_SLIDER;
    }
    const int value = m_settings.get(m, word);
    int next = value;
    if (delta < 0 && value < hi) next = value + 1;
    else if (delta > 0 && value > lo) next = value - 1;
    if (next == value) return;
    m_settings.set(m, word, static_cast<uint16_t>(next));
    if (id == IDC_FIXED_SPIN) ShowFixedText();
    else ShowLimitText(id == IDC_BLACKOUT_SPIN);
    if (auto* s = dynamic_cast<cp::CSliderCtrl*>(GetDlgItem(slider))) {
        s->SetPos(next);
        s->RedrawWindow();
    }
}

}  // namespace sen
