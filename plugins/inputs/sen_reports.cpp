#include "sen_reports.h"

#include <algorithm>

#include "calvane/framework/report.h"
#include "calvane/platform/text.h"

namespace sen {

namespace cp = calvane::platform;

SenReportTexts::SenReportTexts(SenReportKind kind, std::vector<std::wstring> headings)
    : kind_(kind), sections_(headings.size()), headings_(std::move(headings)) {}

void SenReportTexts::SetItemError(int index, const std::wstring& text) {
    if (index == -1 && kind_ == SenReportKind::Configuration) {
        general_ = text;
        std::fill(sections_.begin(), sections_.end(), std::wstring());
        return;
    }
    if (index < 0 || static_cast<size_t>(index) >= sections_.size()) return;
    const size_t i = static_cast<size_t>(index);
    if (kind_ == SenReportKind::Maps && headings_[i].empty()) return;
    sections_[i] = text;
}

bool SenReportTexts::IsEmpty() const {
    return general_.empty() && std::all_of(sections_.begin(), sections_.end(), [](const auto& s) { return s.empty(); });
}

std::vector<std::wstring> SenReportTexts::Rows() const {
    // Every block under its heading (an empty one too), each followed by one
    // empty row.
    const calvane::ReportOptions options = calvane::ReportOptions::Sections(0, 0);
    return calvane::LayoutSectionRows({L"", general_, sections_, headings_}, options);
}

std::wstring ReportHeading(const std::optional<std::string>& label) {
    return label ? cp::ToUpper(cp::WidenAnsi(*label)) : std::wstring();
}

std::wstring AverageReportHeading(const std::optional<std::string>& mapLabel, const std::string& averageConfigName,
                                  const std::optional<std::string>& averageConfigLabel) {
    std::wstring heading = ReportHeading(mapLabel);
    if (!heading.empty() || averageConfigName.empty()) return heading;
    heading = ReportHeading(averageConfigLabel);
    return heading.empty() ? cp::WidenAnsi(averageConfigName) : heading;
}

}  // namespace sen
