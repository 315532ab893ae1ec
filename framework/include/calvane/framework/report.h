// Report windows: the modeless window that lists the faults of a setting.
//
// The setting object keeps one in m_pReport (its common part); the
// plug-in chooses the kind and template through ReportOptions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
};

// What the setting's lifecycle needs of any report window.
class COxaReportBase {
public:
    virtual ~COxaReportBase() = default;
    // Creates the modeless window (hidden until it has text).
    virtual bool CreateWindow() = 0;
    virtual void DestroyWindow() = 0;
    // The general text (the one text of a simple report); rebuilds the rows
    // and shows or hides the window.
    virtual void SetReportText(const std::wstring& text) = 0;
    // Shows and enables the window when it has any text, else hides it.
    virtual void ShowIfText() = 0;
    virtual bool HasText() const = 0;
};

}  // namespace calvane
