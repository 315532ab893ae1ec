// What the three report windows of a measurement setting list, as data: the
// texts each keeps, how a new text changes them and the rows they give. The
// windows (configuration, conversion maps, average maps) hold one of these.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sen {

enum class SenReportKind {
    Configuration,  // a general text (index -1) and one text per measurement
    Maps,           // one text per measurement; a measurement without a heading is not listed
};

class SenReportTexts {
public:
    SenReportTexts() = default;
    SenReportTexts(SenReportKind kind, std::vector<std::wstring> headings);

    // Index -1 (configuration report only) sets the general text and empties
    // every measurement's; 0 .. n-1 set that measurement's. Any other index,
    // and a measurement without a heading in a maps report, change nothing.
    void SetItemError(int index, const std::wstring& text);

    bool IsEmpty() const;
    // The rows: the general text's lines and an empty row, then per
    // measurement with a text its heading, its lines and an empty row.
    std::vector<std::wstring> Rows() const;

    SenReportKind kind() const { return kind_; }
    const std::wstring& general() const { return general_; }
    const std::vector<std::wstring>& sections() const { return sections_; }
    const std::vector<std::wstring>& headings() const { return headings_; }

private:
    SenReportKind kind_ = SenReportKind::Configuration;
    std::wstring general_;
    std::vector<std::wstring> sections_;
    std::vector<std::wstring> headings_;
};

// A heading: the label in upper case; empty when the label was not read.
std::wstring ReportHeading(const std::optional<std::string>& label);

// The heading of a measurement in the average-map report: its conversion
// map's heading; where that is empty (no map name, or its label not read),
// the average configuration's label in upper case, or its variable name when
// that label was not read (no name: empty).
std::wstring AverageReportHeading(const std::optional<std::string>& mapLabel,
                                  const std::string& averageConfigName,
                                  const std::optional<std::string>& averageConfigLabel);

}  // namespace sen
