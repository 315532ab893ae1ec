#include "calvane/framework/report.h"

#include <algorithm>

#include "calvane/framework/setting.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"

namespace calvane {

using platform::BOOL;
using platform::FALSE;
using platform::TRUE;

namespace {

// Extended styles of the report list: grid lines, full-row selection and
// one-click activation.
constexpr uint32_t kListExtendedStyle =
    platform::LVS_EX_GRIDLINES | platform::LVS_EX_FULLROWSELECT | platform::LVS_EX_ONECLICKACTIVATE;
constexpr int kColumnWidth = 1000;
// The host state up to which the list is repainted at the end of a scroll.
constexpr int32_t kRepaintHostState = 3;

// Caption, list column and extended style of a freshly created report.
void InitReportWindow(platform::CDialog& dlg, platform::CListCtrl& list, int listId, const std::wstring& title) {
    dlg.SetWindowText(title);
    if (!list.IsWindow() && !list.SubclassDlgItem(listId, &dlg)) return;
    list.SetExtendedStyle(kListExtendedStyle);
    list.InsertColumn(0, L"", platform::LVCFMT_LEFT, kColumnWidth);
}

void AppendRows(platform::CListCtrl& list, const std::vector<std::wstring>& rows) {
    if (!list.IsWindow()) return;
    for (const std::wstring& row : rows) {
        platform::LVITEM item;
        item.mask = platform::LVIF_TEXT;
        item.iItem = list.GetItemCount();
        item.pszText = row.c_str();
        list.InsertItem(item);
    }
}

void ClearRows(platform::CListCtrl& list) {
    if (list.IsWindow()) list.DeleteAllItems();
}

void ShowAndEnable(platform::CDialog& dlg) {
    dlg.ShowWindow(platform::SW_SHOW);
    dlg.EnableWindow(TRUE);
}

// The end-of-scroll rule of both builds: repaint the list at once while the
// host state allows it.
void EndScroll(const CSettingInstance* setting, platform::CListCtrl& list) {
    if (setting == nullptr || setting->m_nHostState > kRepaintHostState || !list.IsWindow()) return;
    list.Invalidate(TRUE);
    list.UpdateWindow();
}

}  // namespace

std::wstring ReportTitle(const CSettingInstance& setting, uint32_t titleTextId) {
    return LoadResString(titleTextId) + L" " + setting.m_strMachine;
}

std::unique_ptr<COxaReportBase> MakeReport(platform::CWnd* parent, CSettingInstance* setting,
                                           const ReportOptions& options, const ReportItems& items) {
    const std::wstring title = setting != nullptr ? ReportTitle(*setting, options.window.titleTextId)
                                                  : LoadResString(options.window.titleTextId);
    if (options.build == ReportOptions::Build::Simple)
        return std::make_unique<COxaReport>(parent, setting, title, options);
    return std::make_unique<COxaSectionReport>(parent, setting, title, options, items);
}

std::vector<std::wstring> SplitReportRows(const std::wstring& text) {
    std::vector<std::wstring> rows;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) {
            rows.push_back(text.substr(start));
            return rows;
        }
        rows.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

namespace {

// The rows of one block of a section report: its text (a header, the
// general text, or a section headed by its title), nothing when empty.
// Every block ends with a line feed, so with one empty row that separates
// it from the next.
void AddBlockRows(std::vector<std::wstring>& rows, const std::wstring& title, const std::wstring& text,
                  bool titled, const ReportOptions& options) {
    if (text.empty()) return;
    std::wstring block;
    if (titled && options.headings.source != ReportOptions::Headings::Source::None) block = title + L"\n";
    block += text;
    block += L'\n';
    for (std::wstring& row : SplitReportRows(block)) rows.push_back(std::move(row));
}

const std::wstring kNoText;

}  // namespace

std::vector<std::wstring> LayoutSectionRows(const SectionReportTexts& texts, const ReportOptions& options) {
    std::vector<std::wstring> rows;
    if (options.texts.headerText) AddBlockRows(rows, kNoText, texts.header, false, options);
    AddBlockRows(rows, kNoText, texts.general, false, options);
    for (size_t i = 0; i < texts.sections.size(); ++i)
        AddBlockRows(rows, i < texts.titles.size() ? texts.titles[i] : kNoText, texts.sections[i], true, options);
    return rows;
}

// ---------------------------------------------------------------- COxaReport

COxaReport::COxaReport(platform::CWnd* parent, CSettingInstance* setting, const std::wstring& title,
                       const ReportOptions& options)
    : CDialog(options.window.templateId, parent),
      m_pInstance(setting),
      m_strTitle(title),
      options_(options),
      parentWnd_(parent) {}

COxaReport::~COxaReport() {
    // The list is a member: the window goes before it does.
    if (IsWindow()) CDialog::DestroyWindow();
}

bool COxaReport::CreateWindow() {
    if (IsWindow()) return true;
    return Create(options_.window.templateId, parentWnd_) != FALSE;
}

BOOL COxaReport::DestroyWindow() {
    if (!IsWindow()) return FALSE;
    return CDialog::DestroyWindow();
}

BOOL COxaReport::OnInitDialog() {
    CDialog::OnInitDialog();
    InitReportWindow(*this, m_list, options_.window.listId, m_strTitle);
    return TRUE;
}

void COxaReport::OnOK() { ShowWindow(platform::SW_HIDE); }
void COxaReport::OnCancel() { ShowWindow(platform::SW_HIDE); }

BOOL COxaReport::OnNotify(int id, int code, platform::NMHDR* header, platform::LRESULT* result) {
    if (id != options_.window.listId || code != platform::LVN_ENDSCROLL) return CDialog::OnNotify(id, code, header, result);
    EndScroll(m_pInstance, m_list);
    if (result != nullptr) *result = 0;
    return TRUE;
}

void COxaReport::SetReportText(const std::wstring& text) {
    if (!IsWindow()) return;
    ClearRows(m_list);
    m_strText = text;
    if (text.empty()) {
        ShowWindow(platform::SW_HIDE);
        return;
    }
    AppendRows(m_list, SplitReportRows(text));
    ShowAndEnable(*this);
}

void COxaReport::SetSectionText(int index, const std::wstring& text) {
    if (index == -1) SetReportText(text);
}

void COxaReport::ShowIfText() {
    if (!IsWindow()) return;
    if (!m_strText.empty())
        ShowAndEnable(*this);
    else
        ShowWindow(platform::SW_HIDE);
}

// ---------------------------------------------------------------- COxaSectionReport

COxaSectionReport::COxaSectionReport(platform::CWnd* parent, CSettingInstance* setting, const std::wstring& title,
                                     const ReportOptions& options, const ReportItems& items)
    : CDialog(options.window.templateId, parent),
      m_pInstance(setting),
      m_strTitle(title),
      options_(options),
      parentWnd_(parent) {
    options_.build = ReportOptions::Build::Sections;
    m_sections.assign(items.count, std::wstring());
    m_sectionTitles.assign(items.count, std::wstring());
    ReadTitles(items);
}

COxaSectionReport::~COxaSectionReport() {
    if (IsWindow()) CDialog::DestroyWindow();
}

void COxaSectionReport::ReadTitles(const ReportItems& items) {
    using Headings = ReportOptions::Headings;
    const Headings& headings = options_.headings;
    for (size_t i = 0; i < m_sectionTitles.size(); ++i) {
        std::wstring& title = m_sectionTitles[i];
        if (headings.source == Headings::Source::None) continue;
        if (headings.source == Headings::Source::Numbered) {
            if (headings.numberedTextId != 0)
                title = platform::FormatString1(LoadResString(headings.numberedTextId), std::to_wstring(i + 1));
            continue;
        }
        if (m_pInstance == nullptr) continue;
        const std::string name = i < items.names.size() ? items.names[i] : std::string();
        if (name.empty() && headings.noReadForEmptyName) continue;
        const bool byQuery = m_pInstance->m_options.labelRead == LabelRead::Query;
        const bool nameWhenUnread = i < items.nameWhenUnread.size() && items.nameWhenUnread[i] && !name.empty();
        std::string label;
        if (headings.labelRead == Headings::LabelRead::Checked) {
            // Read here: a refused read and an empty label both show the
            // internal-error box (17001).
            Reply reply;
            const Sent sent = byQuery ? Sent::Int(0) : Sent::None();
            const bool read =
                m_pInstance->Call(HOST_READ_VAR_LABEL, name, sent, Shape::Text, &reply, /*silent=*/true) == 0;
            if (read) label = reply.Text();
            if (label.empty()) {
                m_pInstance->ShowHostError(-1);
                if (nameWhenUnread) title = platform::WidenAnsi(name);
                continue;
            }
        } else {
            // A refused read: the wrapper has shown the box of its code.
            const bool read = byQuery ? m_pInstance->QueryVariableLabel(name, label)
                                      : m_pInstance->ReadVariableLabel(name, label);
            if (!read || label.empty()) {
                if (nameWhenUnread) title = platform::WidenAnsi(name);
                continue;
            }
        }
        title = platform::ToUpper(platform::WidenAnsi(label));
    }
}

bool COxaSectionReport::CreateWindow() {
    if (IsWindow()) return true;
    return Create(options_.window.templateId, parentWnd_) != FALSE;
}

BOOL COxaSectionReport::DestroyWindow() {
    if (!IsWindow()) return FALSE;
    return CDialog::DestroyWindow();
}

BOOL COxaSectionReport::OnInitDialog() {
    m_rowsLaid = false;  // a new, empty list
    CDialog::OnInitDialog();
    InitReportWindow(*this, m_list, options_.window.listId, m_strTitle);
    return TRUE;
}

void COxaSectionReport::OnOK() { ShowWindow(platform::SW_HIDE); }
void COxaSectionReport::OnCancel() { ShowWindow(platform::SW_HIDE); }

BOOL COxaSectionReport::OnNotify(int id, int code, platform::NMHDR* header, platform::LRESULT* result) {
    if (id != options_.window.listId || code != platform::LVN_ENDSCROLL) return CDialog::OnNotify(id, code, header, result);
    EndScroll(m_pInstance, m_list);
    if (result != nullptr) *result = 0;
    return TRUE;
}

bool COxaSectionReport::HasText() const {
    if (!m_strGeneral.empty() || (options_.texts.headerText && !m_strHeader.empty())) return true;
    return m_filledSections > 0;
}

void COxaSectionReport::SetSectionText(int index, const std::wstring& text) {
    size_t block = 0;
    const bool section = index >= 0 && static_cast<size_t>(index) < m_sections.size();
    if (index == -1) {
        m_strGeneral = text;
        block = 1;
        if (options_.texts.generalClearsSections && m_filledSections > 0) {
            for (std::wstring& s : m_sections) s.clear();
            m_filledSections = 0;
            m_rowsLaid = false;  // every section block changes: lay them all anew
        }
    } else if (index == -2 && options_.texts.headerText) {
        m_strHeader = text;
    } else if (section && !(options_.texts.untitledKeepsNoText && m_sectionTitles[static_cast<size_t>(index)].empty())) {
        std::wstring& kept = m_sections[static_cast<size_t>(index)];
        if (kept.empty() != text.empty()) text.empty() ? --m_filledSections : ++m_filledSections;
        kept = text;
        block = 2 + static_cast<size_t>(index);
    } else {
        return;  // not an index this build keeps: nothing stored, nothing redrawn
    }
    Rebuild(block);
}

std::vector<std::wstring> COxaSectionReport::BlockRows(size_t block) const {
    std::vector<std::wstring> rows;
    if (block == 0) {
        if (options_.texts.headerText) AddBlockRows(rows, kNoText, m_strHeader, false, options_);
    } else if (block == 1) {
        AddBlockRows(rows, kNoText, m_strGeneral, false, options_);
    } else {
        const size_t i = block - 2;
        AddBlockRows(rows, i < m_sectionTitles.size() ? m_sectionTitles[i] : kNoText, m_sections[i], true, options_);
    }
    return rows;
}

// The list holds the layout of every text. A change of one text replaces
// only the rows of its block, so that filling a report of n sections costs
// O(n) and not O(n²); the full layout is laid again when the list may not
// hold it (a new window, rows or a selection that are not ours).
void COxaSectionReport::Rebuild(size_t changed) {
    if (!IsWindow()) {
        m_rowsLaid = false;
        return;
    }
    if (!HasText()) {
        ClearRows(m_list);
        m_blockRows.assign(2 + m_sections.size(), 0);
        m_totalRows = 0, m_cursorBlock = 0, m_cursorRow = 0;
        m_rowsLaid = true;
        ShowWindow(platform::SW_HIDE);
        return;
    }
    const bool laid = m_rowsLaid && m_blockRows.size() == 2 + m_sections.size() && changed < m_blockRows.size() &&
                      static_cast<size_t>(m_list.GetItemCount()) == m_totalRows &&
                      m_list.GetNextItem(-1, platform::LVNI_SELECTED) < 0 && m_list.GetSelectionMark() < 0;
    if (laid) {
        // The first row of the block, walked to from the last one asked
        // for: texts are mostly set in order, so the walk is short.
        if (changed < m_cursorBlock) m_cursorBlock = 0, m_cursorRow = 0;
        for (; m_cursorBlock < changed; ++m_cursorBlock) m_cursorRow += m_blockRows[m_cursorBlock];
        const size_t start = m_cursorRow;
        for (size_t k = 0; k < m_blockRows[changed]; ++k) m_list.DeleteItem(static_cast<int>(start));
        const std::vector<std::wstring> rows = BlockRows(changed);
        for (size_t k = 0; k < rows.size(); ++k) m_list.InsertItem(static_cast<int>(start + k), rows[k]);
        m_totalRows = m_totalRows - m_blockRows[changed] + rows.size();
        m_blockRows[changed] = rows.size();
    } else {
        ClearRows(m_list);
        m_blockRows.assign(2 + m_sections.size(), 0);
        m_totalRows = 0;
        for (size_t b = 0; b < m_blockRows.size(); ++b) {
            const std::vector<std::wstring> rows = BlockRows(b);
            AppendRows(m_list, rows);
            m_blockRows[b] = rows.size();
            m_totalRows += rows.size();
        }
        m_cursorBlock = 0, m_cursorRow = 0;
        m_rowsLaid = true;
    }
    ShowAndEnable(*this);
}

void COxaSectionReport::ShowIfAnyText() {
    if (!IsWindow()) return;
    if (HasText())
        ShowAndEnable(*this);
    else
        ShowWindow(platform::SW_HIDE);
}

}  // namespace calvane
