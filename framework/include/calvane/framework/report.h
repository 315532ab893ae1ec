// Report windows: the modeless window that lists the faults of a setting.
//
// The setting object keeps one in m_pReport (its common part) and any
// further ones in m_moreReports; the plug-in chooses each one's build,
// template and layout through ReportOptions, and gives what each lists per
// item as data when it is made (CSettingInstance::ReportSections).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "calvane/platform/windows.h"

namespace calvane {

class CSettingInstance;

// Which report window a plug-in uses and how it builds its rows, grouped by
// what each part governs. Fixed for the life of the setting: what a report
// lists per item comes as data when it is made (ReportItems).
struct ReportOptions {
    enum class Build {
        Simple,    // COxaReport: one text
        Sections,  // COxaSectionReport: general text(s) and one text per item
    };
    Build build = Build::Simple;

    // The window: its template, its list control and its caption, which is
    // the plug-in's string titleTextId, a blank and the machine name.
    struct Window {
        int templateId = 1009;
        int listId = 1015;
        uint32_t titleTextId = 17300;
    } window;

    // How each section is headed.
    struct Headings {
        enum class Source {
            None,      // no heading row at all
            Numbered,  // the plug-in's string numberedTextId with the section's number (1-based) for "%1"
            Label,     // the display label of the section's variable (ReportItems::names), in upper case
        };
        Source source = Source::Label;
        uint32_t numberedTextId = 0;
        // How a label is read (in the setting's way: plain, or with the
        // integer 0 sent when its labelRead is Query).
        enum class LabelRead {
            // Through the setting's wrapper: a refused read shows the host's
            // error box by its error code; an empty label stays empty.
            Plain,
            // Read here: a refused read and an empty label both show the
            // internal-error box (17001).
            Checked,
        };
        LabelRead labelRead = LabelRead::Checked;
        // A section whose variable name is empty gets an empty heading
        // without a read.
        bool noReadForEmptyName = false;
    } headings;

    // What the section build keeps and lists.
    struct Texts {
        // A second general text, addressed by index -2 and listed first.
        bool headerText = false;
        // The general text (index -1) empties every section.
        bool generalClearsSections = false;
        // A section whose heading is empty keeps no text (and so lists none).
        bool untitledKeepsNoText = false;
    } texts;

    static ReportOptions Simple(int templateId, int listId, uint32_t titleTextId = 17300) {
        ReportOptions o;
        o.build = Build::Simple;
        o.window = {templateId, listId, titleTextId};
        return o;
    }
    static ReportOptions Sections(int templateId, int listId, uint32_t titleTextId = 17300,
                                  Headings::Source source = Headings::Source::Label) {
        ReportOptions o;
        o.build = Build::Sections;
        o.window = {templateId, listId, titleTextId};
        o.headings.source = source;
        return o;
    }
};

// What a section report lists per item, given by the setting when the
// report is made: the section count and, for headings read from labels, the
// variable of each section (missing entries are empty names). A section
// marked in nameWhenUnread is headed by its variable name when its label
// cannot be read or is empty (the box of a refused read still shows).
struct ReportItems {
    size_t count = 0;
    std::vector<std::string> names;
    std::vector<bool> nameWhenUnread;

    ReportItems() = default;
    explicit ReportItems(size_t n) : count(n) {}
    explicit ReportItems(std::vector<std::string> variables) : count(variables.size()), names(std::move(variables)) {}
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

// The report object of the build the options give, titled with ReportTitle,
// with the items' sections. The window is not created yet (CreateWindow).
std::unique_ptr<COxaReportBase> MakeReport(platform::CWnd* parent, CSettingInstance* setting,
                                           const ReportOptions& options, const ReportItems& items = {});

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
    // One section per item; the headings are made as the options say (a
    // label that cannot be read shows a box and leaves its heading empty).
    COxaSectionReport(platform::CWnd* parent, CSettingInstance* setting, const std::wstring& title,
                      const ReportOptions& options, const ReportItems& items = {});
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

    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    platform::BOOL OnNotify(int id, int code, platform::NMHDR* header, platform::LRESULT* result) override;

    platform::CListCtrl& List() { return m_list; }
    const ReportOptions& Options() const { return options_; }

private:
    void ReadTitles(const ReportItems& items);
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
