// Report windows: the modeless window that lists the faults of a setting.
//
// The setting object keeps one in m_pReport (its common part); the
// plug-in chooses the kind and template through ReportOptions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calvane/platform/windows.h"

namespace calvane {

class CSettingInstance;

// Which report window a plug-in uses, on which template and list control.
struct ReportOptions {
    enum class Kind {
        Simple,          // COxaReport
        Sections,        // COxaSectionReport, section titles from the plug-in
        SectionsLabel,   // COxaSectionReport, titles from the label of each section's table variable
        SectionsV1,      // COxaSectionReport V1 build: two general texts, upper-cased labels, empty line after each
    };
    Kind kind = Kind::Simple;
    int templateId = 1009;
    int listId = 1015;
    int sectionCount = 0;

    // ---- title -----------------------------------------------------------
    // The caption is this string of the plug-in, a blank and the machine
    // name (see ReportTitle); 17100 in the DPF regeneration plug-in.
    uint32_t titleTextId = 17300;

    // ---- section layout (all section kinds) ------------------------------
    // A second general text, addressed by index -2 and listed before the
    // general text (always on in the V1 build).
    bool headerText = false;
    // Every block (general texts and sections) ends with one empty row that
    // separates it from the next one. Off: the blocks follow each other
    // without a separator (the V1 build always has it).
    bool blankRowAfterBlock = true;
    // A section whose title is empty still gets its (empty) heading row.
    // Off: only sections with a title get a heading row.
    bool emptyTitleRow = true;

    // ---- section titles ---------------------------------------------------
    // Sections: the titles the plug-in gives, one per section (missing
    // entries are empty) ...
    std::vector<std::wstring> sectionTitles;
    // ... or, when not 0 and no title is given, the plug-in's string of this
    // id with the section's number (1-based, decimal) put in for its "%1".
    uint32_t sectionTitleFormatId = 0;
    // SectionsLabel and SectionsV1: the table variable of each section, whose
    // display label becomes the section's title (an empty name past the end
    // of the list).
    std::vector<std::string> sectionNames;
    // Labels are shown in upper case (always in the V1 build).
    bool upperCaseLabels = true;
    // SectionsLabel: read the label by sending an integer 0 first
    // (QueryVariableLabel) instead of the plain read (ReadVariableLabel); the
    // V1 build always sends it.
    bool queryLabel = false;
    // SectionsLabel: a label read as an empty text shows the host error box
    // of string 17001 as a failed read does. Off: only a failed read shows a
    // box. (The V1 build leaves an empty label as it is.)
    bool emptyLabelIsError = true;

    static ReportOptions Simple(int templateId, int listId) {
        ReportOptions o;
        o.kind = Kind::Simple;
        o.templateId = templateId;
        o.listId = listId;
        return o;
    }
    static ReportOptions Sections(Kind kind, int templateId, int listId, int sectionCount) {
        ReportOptions o;
        o.kind = kind;
        o.templateId = templateId;
        o.listId = listId;
        o.sectionCount = sectionCount;
        return o;
    }
};

// What the setting's lifecycle needs of any report window.
class COxaReportBase {
public:
    virtual ~COxaReportBase() = default;
    // Creates the modeless window (hidden until it has text).
    virtual bool CreateWindow() = 0;
    // Destroys the window (the object stays); TRUE when there was one.
    virtual platform::BOOL DestroyWindow() = 0;
    // The general text (the one text of a simple report); rebuilds the rows
    // and shows or hides the window.
    virtual void SetReportText(const std::wstring& text) = 0;
    // One text by index: -1 the general text, -2 the header text (section
    // builds with one), 0..n-1 a section. A simple report takes -1 only.
    virtual void SetSectionText(int index, const std::wstring& text) = 0;
    // Shows and enables the window when it has any text, else hides it.
    virtual void ShowIfText() = 0;
    virtual bool HasText() const = 0;
    // The window itself.
    virtual platform::CDialog& Window() = 0;
};

// The report's caption: the plug-in's title string, a blank and the
// setting's machine name.
std::wstring ReportTitle(const CSettingInstance& setting, uint32_t titleTextId = 17300);

// The report object of the kind the options give, titled with ReportTitle.
// The window is not created yet (CreateWindow).
std::unique_ptr<COxaReportBase> MakeReport(platform::CWnd* parent, CSettingInstance* setting,
                                           const ReportOptions& options);

// ---- row building -----------------------------------------------------------

// A text cut into rows at each line feed; every piece, the last included,
// is one row (a carriage return stays in its row).
std::vector<std::wstring> SplitReportRows(const std::wstring& text);

// What a section report lists, in order.
struct SectionReportTexts {
    std::wstring header;   // index -2
    std::wstring general;  // index -1
    std::vector<std::wstring> sections;
    std::vector<std::wstring> titles;
};
// The rows of a section report; empty when every text is empty.
std::vector<std::wstring> LayoutSectionRows(const SectionReportTexts& texts, const ReportOptions& options);

// ---- the windows ------------------------------------------------------------

// The simple report: one text, one row a line.
class COxaReport : public platform::CDialog, public COxaReportBase {
public:
    COxaReport(platform::CWnd* parent, CSettingInstance* setting, const std::wstring& title,
               const ReportOptions& options = {});
    ~COxaReport() override;

    CSettingInstance* m_pInstance;
    std::wstring m_strTitle;
    std::wstring m_strText;

    bool CreateWindow() override;
    platform::BOOL DestroyWindow() override;
    void SetReportText(const std::wstring& text) override;
    void SetSectionText(int index, const std::wstring& text) override;
    void ShowIfText() override;
    bool HasText() const override { return !m_strText.empty(); }
    platform::CDialog& Window() override { return *this; }

    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    platform::BOOL OnNotify(int id, int code, platform::NMHDR* header, platform::LRESULT* result) override;

    platform::CListCtrl& List() { return m_list; }

private:
    ReportOptions options_;
    platform::CWnd* parentWnd_;
    platform::CListCtrl m_list;
};

// The multi-section report: general text(s) and one text per item of the
// setting, each item's block headed by its title.
class COxaSectionReport : public platform::CDialog, public COxaReportBase {
public:
    // Reads the section titles as the options' kind says (labels through the
    // setting's wrappers; a failed read shows the host error box and leaves
    // that title empty).
    COxaSectionReport(platform::CWnd* parent, CSettingInstance* setting, const std::wstring& title,
                      const ReportOptions& options);
    ~COxaSectionReport() override;

    CSettingInstance* m_pInstance;
    std::wstring m_strTitle;
    std::wstring m_strHeader;
    std::wstring m_strGeneral;
    std::vector<std::wstring> m_sections;
    std::vector<std::wstring> m_sectionTitles;

    bool CreateWindow() override;
    platform::BOOL DestroyWindow() override;
    // The general text (index -1).
    void SetReportText(const std::wstring& text) override { SetSectionText(-1, text); }
    void SetSectionText(int index, const std::wstring& text) override;
    void ShowIfText() override { ShowIfAnyText(); }
    void ShowIfAnyText();
    bool HasText() const override;
    platform::CDialog& Window() override { return *this; }

    // The names of the V1 build.
    void SetSectionTextV1(int index, const std::wstring& text) { SetSectionText(index, text); }
    void ShowIfAnyTextV1() { ShowIfAnyText(); }

    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    platform::BOOL OnNotify(int id, int code, platform::NMHDR* header, platform::LRESULT* result) override;

    platform::CListCtrl& List() { return m_list; }
    const ReportOptions& Options() const { return options_; }

private:
    void ReadTitles();
    // Lays the rows anew after a change of block `changed` (0 the header,
    // 1 the general text, 2 + i section i).
    void Rebuild(size_t changed);
    std::vector<std::wstring> BlockRows(size_t block) const;

    std::vector<size_t> m_blockRows;  // rows of each block in the list
    size_t m_totalRows = 0;           // their sum
    size_t m_cursorBlock = 0;         // a block and its first row
    size_t m_cursorRow = 0;
    bool m_rowsLaid = false;          // the list holds the rows of m_blockRows
    size_t m_filledSections = 0;      // sections whose text is not empty

    ReportOptions options_;
    platform::CWnd* parentWnd_;
    platform::CListCtrl m_list;
};

}  // namespace calvane
