#include "cni_setting.h"

#include "calvane/framework/map_table.h"
#include "calvane/framework/strings.h"

namespace plgcni {

namespace {

// Words of a structure's own header that follow its size word in the table:
// n, m, the axis flags and five further header words.
constexpr uint64_t kHeaderAfterSize = 8;

// The word count of a structure without its size word, from its n and m.
uint64_t StructureWords(uint16_t n, uint16_t m) { return uint64_t{m} * (uint64_t{n} + 1) + n + kHeaderAfterSize; }

// The structure of `count` table words from `first`, with its size word.
std::vector<uint16_t> Extract(const std::vector<uint16_t>& table, size_t first, size_t count) {
    std::vector<uint16_t> out;
    out.reserve(count + 1);
    out.push_back(static_cast<uint16_t>(2 * (count + 1)));
    out.insert(out.end(), table.begin() + static_cast<std::ptrdiff_t>(first),
               table.begin() + static_cast<std::ptrdiff_t>(first + count));
    return out;
}

InjectorCheck Fail(InjectorCheck result, uint32_t message) {
    result.outcome.Fail(calvane::CHECK_FORMAT_WRONG, message);
    result.injection.clear();
    result.wait.clear();
    return result;
}

}  // namespace

std::vector<uint16_t> DefaultCommandStructure() { return {24, 1, 1, 0, 0, 0, 0, 0, 0xFFFF, 0, 0, 0}; }

InjectorCheck CheckInjectorTable(const std::vector<uint16_t>& table, int32_t maxWaitWords, int32_t index) {
    InjectorCheck result;
    const uint64_t w = table.size();
    if (w == 0 || w != table[0] / 2u) return Fail(result, kTextTableUnknown);

    // The injection-time structure from word 1.
    if (w < 9) return Fail(result, kTextTableUnknown);
    const uint64_t n1 = StructureWords(table[1], table[2]);
    if (w < n1 + 1) return Fail(result, kTextTableUnknown);
    result.injection = Extract(table, 1, static_cast<size_t>(n1));
    if (!calvane::framework::CheckTableHeader(result.injection)) return Fail(result, kTextInjectionUnknown);

    // The wait-time structure right after it.
    const uint64_t s = n1 + 1;
    if (w < s + 8) return Fail(result, kTextTableUnknown);
    const uint64_t n2 = StructureWords(table[s], table[s + 1]);
    if (w < s + n2) return Fail(result, kTextTableUnknown);
    result.wait = Extract(table, static_cast<size_t>(s), static_cast<size_t>(n2));
    if (!calvane::framework::CheckTableHeader(result.wait)) return Fail(result, kTextWaitUnknown);
    if (static_cast<int64_t>(n2 + 1) > maxWaitWords) return Fail(result, kTextWaitTooLarge);

    // The pack name: two characters a word, low byte first, zero bytes skipped.
    for (uint64_t i = s + n2; i < w; ++i) {
        const auto low = static_cast<char>(table[i] & 0xFF);
        const auto high = static_cast<char>(table[i] >> 8);
        if (low != 0) result.packName += low;
        if (high != 0) result.packName += high;
    }
    if (result.packName.empty() && index >= calvane::kFirstLiveIndex) {
        result.outcome.Fail(calvane::CHECK_FAULTY, kTextNoPack);
    }
    return result;
}

CCniInstance::CCniInstance(int32_t index, calvane::CPluginApp* app)
    : CSettingInstance(index, app), m_packSave(AddEditAction(kPackSaveKind)) {
    m_options.report = calvane::ReportOptions::Simple(kReportTemplate, kReportList, kTextReportTitle);
    m_options.texts.dialogTitleText = kTextDialogTitle;
    // The pack dialog's gate is the table's presence alone (RunEditor).
    m_options.gate.refuse = calvane::SettingOptions::EditGate::None;
}

int CCniInstance::ReadCommandConfig(const std::string& name) {
    std::vector<uint32_t> desc;
    if (!ReadVariableInts(name, desc)) return 0;
    if (desc.size() != kDescriptorWords || desc.size() != desc[kDescSize] / 4u) return 0;
    if (!GetVariableName(static_cast<int32_t>(desc[kDescTableId]), m_strTable)) return 0;
    if (!ReadVariableShorts(m_strTable, m_config)) return 0;
    if (!GetVariableName(static_cast<int32_t>(desc[kDescPackNameId]), m_strPackNameVar)) return 0;
    if (!GetVariableName(static_cast<int32_t>(desc[kDescInjectionId]), m_strInjectionVar)) return 0;
    if (!GetVariableName(static_cast<int32_t>(desc[kDescWaitId]), m_strWaitVar)) return 0;
    m_nMaxWaitWords = static_cast<int32_t>(desc[kDescMaxWaitWords]);
    m_nCheck = calvane::CHECK_NOT_RECEIVED;
    return 1;
}

CCniInstance::TableStatus CCniInstance::ReadTableStatus() {
    // The table was read by the load: a refused question about it is a
    // failure of the host, not an absence.
    if (Call(calvane::HOST_VAR_EXISTS, m_strTable, calvane::Sent::None(), calvane::Shape::Presence, nullptr) != 0)
        return TableStatus::Unknown;
    int32_t word = 0;
    if (!ReadVariableFlags(m_strTable, word)) return TableStatus::Unknown;
    switch (static_cast<uint32_t>(word) & calvane::STATUS_CLASS_MASK) {
        case calvane::STATUS_RECEIVED:
        case calvane::STATUS_RECEIVED_B:
        case calvane::STATUS_PRESENT_C:
            return TableStatus::Present;
        default:
            return TableStatus::Absent;
    }
}

int CCniInstance::CheckConfigTable() {
    // A status that cannot be read leaves the variables, the mark, the
    // report and the check state as they are (the host error was shown):
    // the structures are not replaced on a failed question.
    const TableStatus status = ReadTableStatus();
    if (status == TableStatus::Unknown) return 0;

    bool passed = false;
    std::wstring report;
    InjectorCheck result;
    // An absent table: no message, no mark, the check state kept.
    if (status == TableStatus::Present) {
        result = CheckInjectorTable(m_config, m_nMaxWaitWords, m_nIndex);
        m_nCheck = result.outcome.state;
        passed = result.outcome.Good();
        report = calvane::JoinMessages(result.outcome.messages);
    }

    std::string packName = result.packName;
    if (packName.empty()) packName = calvane::LoadResStringA(kTextPackNotSelected);
    WriteVariableText(packName, m_strPackNameVar);

    if (passed) {
        WriteErrorMark(m_strTable, calvane::CHECK_GOOD);
    } else if (m_nCheck == calvane::CHECK_FAULTY || m_nCheck == calvane::CHECK_FORMAT_WRONG) {
        WriteErrorMark(m_strTable, m_nCheck);
    }

    // Faulty or unchecked structures are replaced by the default one; so are
    // structures that were never extracted because the table became absent
    // after an earlier check.
    if (m_nCheck == calvane::CHECK_FORMAT_WRONG || m_nCheck == calvane::CHECK_NOT_RECEIVED ||
        result.injection.empty() || result.wait.empty()) {
        result.injection = DefaultCommandStructure();
        result.wait = DefaultCommandStructure();
    }
    WriteVariableShorts(result.injection, m_strInjectionVar);
    WriteVariableShorts(result.wait, m_strWaitVar);

    SetReportText(report);
    return passed ? 1 : 0;
}

}  // namespace plgcni
