#include "pil_paste_dialog.h"

#include <algorithm>

#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"
#include "pil_setting.h"

namespace pil {

namespace cp = calvane::platform;

namespace {

constexpr int kValueStatics[] = {IDC_PASTE_TYPE_VALUE, IDC_PASTE_INIT_VALUE, IDC_PASTE_VERTICAL_VALUE,
                                 IDC_PASTE_HORIZONTAL_VALUE};

uint16_t At(const std::vector<uint16_t>& t, size_t i) { return i < t.size() ? t[i] : 0; }

// Words 4, 5 and 6 of the copy.
void TakeTypeWords(std::vector<uint16_t>& t, const std::vector<uint16_t>& c) {
    for (size_t w : {kWordConfig, kWordValue, kWordForced}) t[w] = At(c, w);
}

}  // namespace

std::vector<uint16_t> PasteConfiguration(std::vector<uint16_t> t, const std::vector<uint16_t>& c,
                                         bool configuration, bool initialisation) {
    if (t.size() < kConfigWords) t.resize(kConfigWords, 0);
    const uint16_t c4 = At(c, kWordConfig);
    const PilotType type = TypeOf(c4);
    uint16_t& t4 = t[kWordConfig];
    if (configuration) {
        if (c4 == 0 || type == kDifferential || type == kTemporal) {
            t4 = c4 & 0x1FFF;
            t[kWordValue] = At(c, kWordValue);
            t[kWordForced] = At(c, kWordForced);
        } else if (type == kAverage || type == kIntegral) {
            if (initialisation) TakeTypeWords(t, c);
            else t4 = static_cast<uint16_t>((t4 & 0xC000) | (c4 & 0x3FFF));
        } else if (type == kCoordinate || type == kSignedDivision) {
            if (initialisation) {
                TakeTypeWords(t, c);
            } else {
                t4 = static_cast<uint16_t>((t4 & 0x2000) | (c4 & 0xDFFF));
                t[kWordValue] = At(c, kWordValue);
            }
        }
    } else if (initialisation) {
        if (type == kAverage || type == kIntegral) {
            t4 = static_cast<uint16_t>((t4 & 0x3FFF) | (c4 & 0xC000));
            t[kWordValue] = At(c, kWordValue);
            t[kWordForced] = At(c, kWordForced);
        } else if (type == kCoordinate || type == kSignedDivision) {
            t4 = static_cast<uint16_t>((t4 & 0xDFFF) | (c4 & 0x2000));
            t[kWordValue] = At(c, kWordValue);
            t[kWordForced] = At(c, kWordForced);
        }
    }
    return t;
}

COxaCalCosDialog::COxaCalCosDialog(cp::CWnd* parent, CPilInstance* setting, std::wstring title, int module)
    : CDialog(IDD_PASTE_DIALOG, parent),
      m_pInstance(setting),
      m_strTitle(std::move(title)),
      m_nModule(module),
      m_texts{TextCombo{IDC_PASTE_PILOT_TITLES_COMBO, IDC_PASTE_PILOT_TITLES, &m_clip.pilotTitles, 0, false, {}},
              TextCombo{IDC_PASTE_PILOT_HELP_COMBO, IDC_PASTE_PILOT_HELP, &m_clip.pilotHelp, 0, false, {}},
              TextCombo{IDC_PASTE_MAP_TITLES_COMBO, IDC_PASTE_MAP_TITLES, &m_clip.mapTitles, 0, false, {}},
              TextCombo{IDC_PASTE_MAP_HELP_COMBO, IDC_PASTE_MAP_HELP, &m_clip.mapHelp, 0, false, {}}} {
    // The line first shown: the position of the host's current value in its
    // value list (0 when it is not there or a read failed).
    std::vector<int32_t> list;
    int32_t current = 0;
    int shown = 0;
    const bool listRead = setting->ReadHostIntList(list);
    const bool currentRead = setting->ReadInt(calvane::HOST_READ_TEXT_20035, "", current);
    if (listRead && currentRead) {
        const auto at = std::find(list.begin(), list.end(), current);
        if (at != list.end()) shown = static_cast<int>(at - list.begin());
    }
    for (TextCombo& text : m_texts) text.shown = shown;
    const auto i = static_cast<size_t>(module);
    if (i < setting->m_maskTables.size()) m_maskTable = setting->m_maskTables[i];
    if (m_maskTable.size() < 2) m_maskTable = {4, 0};
    if (i < setting->m_configTables.size()) m_editTable = setting->m_configTables[i];
    if (const auto* app = calvane::GetPluginAppAs<CPlgPilApp>()) m_clip = app->Clipboard();
    ReadInput(m_clip.verticalInput, m_nVerticalId, m_strVerticalLabel);
    ReadInput(m_clip.horizontalInput, m_nHorizontalId, m_strHorizontalLabel);
}

void COxaCalCosDialog::ReadInput(const std::string& name, int32_t& id, std::string& label) {
    id = -1;
    label = cp::NarrowAnsi(calvane::LoadResString(IDS_NO_INPUT_SELECTED));
    if (name.empty() || !m_pInstance->VariableExists(name)) return;
    int32_t read = -1;
    if (!m_pInstance->ReadVariableId(name, read)) return;
    id = read;
    std::string text;
    if (m_pInstance->ReadVariableLabel(name, text)) label = text;
}

cp::BOOL COxaCalCosDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    for (size_t k = 0; k < m_values.size(); ++k) {
        m_values[k].SubclassDlgItem(kValueStatics[k], this);
        m_values[k].m_clrEnabledBackground = cp::GetSysColor(cp::COLOR_WINDOW);
        m_values[k].Invalidate();
    }
    ShowCopiedModule();
    for (TextCombo& text : m_texts) {
        auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(text.combo));
        if (combo == nullptr) continue;
        for (const std::string& line : *text.lines) combo->InsertString(-1, cp::WidenAnsi(line));
        combo->SetCurSel(text.shown);
    }
    return cp::TRUE;
}

void COxaCalCosDialog::PostNcDestroy() {
    for (calvane::CColorStatic& value : m_values)
        if (value.IsWindow()) value.UnsubclassWindow();
    CDialog::PostNcDestroy();
}

void COxaCalCosDialog::ShowCopiedModule() {
    const auto enable = [this](int id, bool on) {
        if (cp::CWnd* w = GetDlgItem(id)) w->EnableWindow(on ? cp::TRUE : cp::FALSE);
    };
    for (int box : {IDC_PASTE_PILOT_TITLES, IDC_PASTE_PILOT_HELP, IDC_PASTE_MAP_TITLES, IDC_PASTE_MAP_HELP})
        CheckDlgButton(box, 0);
    for (int box : {IDC_PASTE_CONFIG, IDC_PASTE_INIT, IDC_PASTE_VERTICAL, IDC_PASTE_HORIZONTAL}) CheckDlgButton(box, 1);
    const uint16_t c = At(m_clip.configTable, kWordConfig);
    const uint16_t allowed = m_maskTable[1];
    std::wstring typeText, initText;
    bool initBox = true;
    if ((c & ~allowed) != 0) {
        typeText = calvane::LoadResString(IDS_PASTE_UNKNOWN);
        for (int box : {IDC_PASTE_CONFIG, IDC_PASTE_INIT}) {
            CheckDlgButton(box, 0);
            enable(box, false);
        }
    } else {
        const PilotType type = TypeOf(c);
        const auto forcedText = [c] {
            return calvane::LoadResString((c & kForcedAtStart) != 0 ? IDS_PASTE_FORCED : IDS_PASTE_BY_ECU);
        };
        const auto memoText = [c] {
            return calvane::LoadResString(c >= 0xC000 ? IDS_PASTE_REINITIALISED
                                          : (c & kMemorised) != 0 ? IDS_PASTE_MEMORISED
                                                                  : IDS_PASTE_FIXED);
        };
        typeText = calvane::LoadResString(type == kNoType ? IDS_DESC_NOT_ACTIVATED
                                                          : IDS_TYPE_NAME_FIRST + static_cast<uint32_t>(type));
        switch (type) {
            case kCoordinate:
            case kSignedDivision: initText = forcedText(); break;
            case kAverage:
            case kIntegral: initText = memoText(); break;
            case kDifferential:
            case kTemporal:
                initText = calvane::LoadResString(IDS_PASTE_BY_ECU);
                initBox = false;
                break;
            case kNoType: initBox = false; break;
        }
        if (!initBox) {
            CheckDlgButton(IDC_PASTE_INIT, 0);
            enable(IDC_PASTE_INIT, false);
        }
    }
    SetDlgItemText(IDC_PASTE_TYPE_VALUE, typeText);
    SetDlgItemText(IDC_PASTE_INIT_VALUE, initText);
    SetDlgItemText(IDC_PASTE_VERTICAL_VALUE, cp::WidenAnsi(m_strVerticalLabel));
    SetDlgItemText(IDC_PASTE_HORIZONTAL_VALUE, cp::WidenAnsi(m_strHorizontalLabel));
    m_bReady = 1;
}

COxaCalCosDialog::TextCombo* COxaCalCosDialog::FindText(int combo) {
    for (TextCombo& text : m_texts)
        if (text.combo == combo) return &text;
    return nullptr;
}

void COxaCalCosDialog::StoreEditedLine(TextCombo& text, bool tick) {
    auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(text.combo));
    std::vector<std::string>& lines = *text.lines;
    // A line the copied text does not have is appended, never written past
    // the end of the array.
    if (text.shown < 0 || static_cast<size_t>(text.shown) >= lines.size()) {
        text.shown = static_cast<int>(lines.size());
        lines.push_back(cp::NarrowAnsi(text.editText));
    } else {
        lines[static_cast<size_t>(text.shown)] = cp::NarrowAnsi(text.editText);
    }
    if (combo != nullptr) {
        if (text.shown < combo->GetCount()) combo->DeleteString(text.shown);
        combo->InsertString(std::min(text.shown, combo->GetCount()), text.editText);
        combo->SetCurSel(text.shown);
    }
    text.edited = false;
    if (tick && m_bReady == 1 && IsDlgButtonChecked(text.copyBox) == 0) CheckDlgButton(text.copyBox, 1);
}

void COxaCalCosDialog::OnTextNotify(TextCombo& text, int code) {
    auto* combo = dynamic_cast<cp::CComboBox*>(GetDlgItem(text.combo));
    if (combo == nullptr) return;
    const bool dropped = combo->GetDroppedState() != cp::FALSE;
    switch (code) {
        case cp::CBN_EDITCHANGE:
            text.editText = combo->GetWindowText();
            text.edited = true;
            break;
        case cp::CBN_CLOSEUP:
            if (text.edited) StoreEditedLine(text);
            else combo->SetCurSel(text.shown);
            break;
        case cp::CBN_SELENDOK:
            if (text.edited) StoreEditedLine(text);
            else if (!dropped) text.shown = combo->GetCurSel();
            break;
        case cp::CBN_KILLFOCUS:
            // Focus going to the combo's own copy box: its click ticks it.
            if (text.edited) StoreEditedLine(text, GetFocus() != GetDlgItem(text.copyBox));
            break;
        case cp::CBN_DROPDOWN:
            if (text.edited) StoreEditedLine(text);
            break;
        case cp::CBN_SELCHANGE:
            if (!dropped) break;
            if (text.edited) StoreEditedLine(text);
            else text.shown = combo->GetCurSel();
            break;
        default: break;
    }
}

cp::BOOL COxaCalCosDialog::OnCommand(int id, int notifyCode) {
    if (TextCombo* text = FindText(id)) {
        OnTextNotify(*text, notifyCode);
        return cp::TRUE;
    }
    return CDialog::OnCommand(id, notifyCode);
}

void COxaCalCosDialog::OnOK() {
    CDialog::OnOK();
    CPilInstance& s = *m_pInstance;
    const auto i = static_cast<size_t>(m_nModule);
    if (i < s.ModuleCount()) {
        const std::string& pilot = s.m_pilotNames[i];
        const std::string& map = s.m_mapNames[i];
        if (IsDlgButtonChecked(IDC_PASTE_PILOT_TITLES) != 0)
            s.WriteTextLines(pilot, m_clip.pilotTitles, calvane::HOST_WRITE_VAR_TITLES);
        if (IsDlgButtonChecked(IDC_PASTE_PILOT_HELP) != 0)
            s.WriteTextLines(pilot, m_clip.pilotHelp, calvane::HOST_WRITE_VAR_HELP);
        if (IsDlgButtonChecked(IDC_PASTE_MAP_TITLES) != 0)
            s.WriteTextLines(map, m_clip.mapTitles, calvane::HOST_WRITE_VAR_TITLES);
        if (IsDlgButtonChecked(IDC_PASTE_MAP_HELP) != 0)
            s.WriteTextLines(map, m_clip.mapHelp, calvane::HOST_WRITE_VAR_HELP);
    }
    const bool configuration = IsDlgButtonChecked(IDC_PASTE_CONFIG) != 0;
    std::vector<uint16_t> t =
        PasteConfiguration(m_editTable, m_clip.configTable, configuration, IsDlgButtonChecked(IDC_PASTE_INIT) != 0);
    const auto input = [&t](size_t word, int32_t id) {
        const uint32_t value = id == -1 ? 0xFFFF0000u : static_cast<uint32_t>(id);
        t[word] = static_cast<uint16_t>(value & 0xFFFF);
        t[word + 1] = static_cast<uint16_t>(value >> 16);
    };
    if (IsDlgButtonChecked(IDC_PASTE_VERTICAL) != 0) input(kWordVertical, m_nVerticalId);
    if (IsDlgButtonChecked(IDC_PASTE_HORIZONTAL) != 0) input(kWordHorizontal, m_nHorizontalId);
    if (configuration && i < s.ModuleCount() && s.WriteVariableShorts(m_clip.mapTable, s.m_mapNames[i]))
        s.TriggerVariable(s.m_mapNames[i]);
    t[1] = 2;
    t[2] = 6;
    t[3] = 8;
    s.WriteModuleConfig(t);
}

}  // namespace pil
