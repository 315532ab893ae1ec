#include "calvane/framework/setting.h"

#include <algorithm>

#include "calvane/framework/app.h"
#include "calvane/framework/strings.h"
#include "calvane/platform/text.h"

namespace calvane {

namespace {
constexpr uint32_t kNotConnectedText = 17011;
}

CSettingInstance::CSettingInstance(int32_t index, CPluginApp* app) : m_pApp(app), m_nIndex(index) {
    m_actions.push_back(std::make_unique<CEditAction>(m_options.edit, m_nFlags));
    m_pAction = m_actions.front().get();
}

CSettingInstance::~CSettingInstance() = default;

int32_t CSettingInstance::Call(int32_t code, const std::string& name, const Sent& sent, Shape shape, Reply* reply,
                               bool silent) {
    const ActionDllProc proc = m_pApp != nullptr ? m_pApp->m_pfnActionDll : nullptr;
    const int32_t r = CallHost(proc, m_nIndex, code, name.c_str(), sent, shape, reply);
    if (r != 0 && !silent) ShowHostError(r);
    return r;
}

// ---- read integer ---------------------------------------------------------

bool CSettingInstance::ReadInt(int32_t code, const std::string& name, int32_t& value) {
    Reply reply;
    if (Call(code, name, Sent::None(), Shape::Integer, &reply) != 0) return false;
    value = reply.Int();
    return true;
}

bool CSettingInstance::ReadHandleState() { return ReadInt(HOST_READ_HANDLE_STATE, "", m_nHostState); }
bool CSettingInstance::ReadConnectionState(int32_t& v) { return ReadInt(HOST_READ_CONNECTION, "", v); }
bool CSettingInstance::ReadHostClock(int32_t& v) { return ReadInt(HOST_READ_CLOCK, "", v); }
bool CSettingInstance::ReadVariableFlags(const std::string& n, int32_t& v) { return ReadInt(HOST_READ_VAR_FLAGS, n, v); }
bool CSettingInstance::ReadVariableValid(const std::string& n, int32_t& v) { return ReadInt(HOST_READ_VAR_VALID, n, v); }
bool CSettingInstance::ReadVariableErrorCode(const std::string& n, int32_t& v) {
    return ReadInt(HOST_READ_VAR_ERROR_CODE, n, v);
}
bool CSettingInstance::ReadVariableAttrA(const std::string& n, int32_t& v) { return ReadInt(HOST_READ_VAR_ATTR_A, n, v); }
bool CSettingInstance::ReadVariableAttrB(const std::string& n, int32_t& v) { return ReadInt(HOST_READ_VAR_ATTR_B, n, v); }
bool CSettingInstance::ReadVariableCategory(const std::string& n, int32_t& v) {
    return ReadInt(HOST_READ_VAR_CATEGORY, n, v);
}
bool CSettingInstance::ReadVariableId(const std::string& n, int32_t& v) { return ReadInt(HOST_VAR_EXISTS, n, v); }
bool CSettingInstance::ReadVariableArrayHead(const std::string& n, int32_t& v) {
    return ReadInt(HOST_READ_VAR_ARRAY, n, v);
}

bool CSettingInstance::ReadFlag(int32_t code, const std::string& name, int32_t& value) {
    int32_t raw = 0;
    if (!ReadInt(code, name, raw)) return false;
    value = raw != 0 ? 1 : 0;
    return true;
}

// ---- read text ------------------------------------------------------------

bool CSettingInstance::ReadText(int32_t code, const std::string& name, std::string& text) {
    Reply reply;
    if (Call(code, name, Sent::None(), Shape::Text, &reply) != 0) return false;
    text = reply.Text();
    return true;
}

bool CSettingInstance::FetchMachineName() {
    std::string name;
    if (!ReadText(HOST_GET_MACHINE_NAME, "", name)) return false;
    m_strMachine = platform::WidenAnsi(name);
    return true;
}

bool CSettingInstance::ReadVariableErrorText(const std::string& name, std::wstring& text) {
    std::string raw;
    if (!ReadText(HOST_READ_VAR_ERROR_TEXT, name, raw)) return false;
    text = platform::WidenAnsi(raw);
    return true;
}

bool CSettingInstance::ReadVariableLabel(const std::string& n, std::string& t) { return ReadText(HOST_READ_VAR_LABEL, n, t); }
bool CSettingInstance::ReadVariableComment(const std::string& n, std::string& t) {
    return ReadText(HOST_READ_VAR_COMMENT, n, t);
}
bool CSettingInstance::ReadRelatedName(const std::string& n, std::string& t) {
    return ReadText(HOST_READ_RELATED_NAME, n, t);
}

bool CSettingInstance::QueryText(int32_t code, const std::string& name, std::string& text) {
    Reply reply;
    if (Call(code, name, Sent::Int(0), Shape::Text, &reply) != 0) return false;
    text = reply.Text();
    return true;
}

bool CSettingInstance::QueryVariableLabel(const std::string& n, std::string& t) {
    return QueryText(HOST_READ_VAR_LABEL, n, t);
}

// ---- tables and lists -----------------------------------------------------

bool CSettingInstance::ReadVariableShorts(const std::string& name, std::vector<uint16_t>& words, int32_t code) {
    Reply reply;
    if (Call(code, name, Sent::None(), Shape::WordTable, &reply) != 0) return false;
    words = reply.Words();
    return true;
}

bool CSettingInstance::ReadVariableInts(const std::string& name, std::vector<uint32_t>& dwords) {
    Reply reply;
    if (Call(HOST_READ_VAR_ARRAY, name, Sent::None(), Shape::DwordTable, &reply) != 0) return false;
    dwords = reply.Dwords();
    return true;
}

bool CSettingInstance::ReadIntList(int32_t code, const std::string& name, std::vector<int32_t>& values) {
    values.clear();
    Reply reply;
    if (Call(code, name, Sent::None(), Shape::IntList, &reply) != 0) return false;
    values = reply.Ints();
    return true;
}

bool CSettingInstance::ReadVariableArrayRaw(const std::string& name, Reply& raw, bool acceptNoBuffer) {
    return Call(HOST_READ_VAR_ARRAY, name, Sent::None(), acceptNoBuffer ? Shape::Record : Shape::Raw, &raw) == 0;
}

bool CSettingInstance::ReadVariableRange(const std::string& name, int32_t& minimum, int32_t& maximum) {
    Reply reply;
    if (Call(HOST_READ_VAR_RANGE, name, Sent::None(), Shape::Pair, &reply) != 0) return false;
    minimum = reply.IntAt(0);
    maximum = reply.IntAt(1);
    return true;
}

bool CSettingInstance::ReadVariableLinkPair(const std::string& name, int32_t& first, int32_t& second) {
    int32_t v = 0;
    if (!ReadInt(HOST_READ_VAR_LINK, name, v)) return false;
    const auto word = static_cast<uint32_t>(v);
    const uint32_t high = word >> 16;
    const uint32_t low = word & 0xFFFFu;
    first = high == 0xFFFFu ? -1 : static_cast<int32_t>(static_cast<int16_t>(high));
    second = low == 0xFFFFu ? -1 : static_cast<int32_t>(low);
    return true;
}

bool CSettingInstance::ReadTextLines(const std::string& name, std::vector<std::string>& lines, int32_t code,
                                     int32_t sentValue) {
    Reply reply;
    if (Call(code, name, Sent::Int(sentValue), Shape::NameList, &reply) != 0) return false;
    lines = reply.Names();
    return true;
}

// ---- sends ----------------------------------------------------------------

bool CSettingInstance::WriteVariableInt(const std::string& name, int32_t code, int32_t value) {
    return Call(code, name, Sent::Int(value), Shape::Nothing, nullptr) == 0;
}

bool CSettingInstance::TriggerVariable(const std::string& name, int32_t value) {
    return WriteVariableInt(name, HOST_TRIGGER_VAR, value);
}

bool CSettingInstance::RequestMachineReset() { return TriggerVariable("VSYS_RSTMAC", -1); }

bool CSettingInstance::RefuseSave() { return WriteVariableInt("", HOST_REFUSE_SAVE, -3); }

bool CSettingInstance::QueryMode(int32_t& value) { return SendReadInt(HOST_QUERY_MODE, "", value); }

bool CSettingInstance::SendReadInt(int32_t code, const std::string& name, int32_t& value) {
    Reply reply;
    if (Call(code, name, Sent::Int(value), Shape::Integer, &reply) != 0) return false;
    value = reply.Int();
    return true;
}

bool CSettingInstance::SendData(int32_t code, const std::string& name, const std::vector<uint8_t>& block) {
    return Call(code, name, Sent::Data(block), Shape::Nothing, nullptr) == 0;
}

bool CSettingInstance::WriteVariableShorts(const std::vector<uint16_t>& words, const std::string& name) {
    return Call(HOST_WRITE_VAR_DATA, name, Sent::Words(words), Shape::Nothing, nullptr) == 0;
}

bool CSettingInstance::WriteVariableText(const std::string& text, const std::string& name) {
    return Call(HOST_WRITE_VAR_DATA, name, Sent::Text(text), Shape::Nothing, nullptr) == 0;
}

bool CSettingInstance::WriteVariableLabel(const std::string& name, const std::string& text) {
    return Call(HOST_WRITE_VAR_LABEL, name, Sent::Text(text), Shape::Nothing, nullptr) == 0;
}

bool CSettingInstance::WriteTextLines(const std::string& name, const std::vector<std::string>& lines, int32_t code) {
    return Call(code, name, Sent::Lines(lines), Shape::Nothing, nullptr) == 0;
}

namespace {
int32_t FormatOptions(int32_t width, int32_t precision) {
    const auto clamp = [](int32_t v) { return static_cast<uint32_t>(std::clamp<int32_t>(v, 0, 0xFFFF)); };
    return static_cast<int32_t>(clamp(width) | (clamp(precision) << 16));
}
}  // namespace

bool CSettingInstance::FormatValueText(const std::string& name, int32_t value, int32_t width, int32_t precision,
                                       std::string& text) {
    return FormatValueTextEx(name, value, width, precision, 0, text);
}

bool CSettingInstance::FormatValueTextEx(const std::string& name, int32_t value, int32_t width, int32_t precision,
                                         int32_t mode, std::string& text) {
    std::vector<int32_t> block{FormatOptions(width, precision), value};
    if (mode == 1) block.push_back(mode);
    Reply reply;
    if (Call(HOST_FORMAT_VALUE, name, Sent::Ints(block), Shape::Text, &reply) != 0) return false;
    text = reply.Text();
    return true;
}

// ---- end of action --------------------------------------------------------

void CSettingInstance::NotifyActionDone() { NotifyActionDone(m_pAction->Name()); }

void CSettingInstance::NotifyActionDone(const std::string& name) {
    Call(HOST_ACTION_DONE, name, Sent::None(), Shape::Nothing, nullptr, /*silent=*/true);
}

// ---- silent wrappers ------------------------------------------------------

bool CSettingInstance::GetHostConstant(const std::string& name, int32_t& value) {
    Reply reply;
    if (Call(HOST_GET_CONSTANT, name, Sent::None(), Shape::Integer, &reply, true) != 0) return false;
    value = reply.Int();
    return true;
}

int32_t CSettingInstance::GetHostConstant(const HostConstant& constant) {
    int32_t value = 0;
    return GetHostConstant(constant.name, value) ? value : constant.fallback;
}

bool CSettingInstance::VariableExists(const std::string& name) {
    return Call(HOST_VAR_EXISTS, name, Sent::None(), Shape::Presence, nullptr, true) == 0;
}

int32_t CSettingInstance::SendRecordReadInt(int32_t code, const std::string& name) {
    Reply reply;
    if (Call(code, name, Sent::None(), Shape::Integer, &reply, true) != 0) return 0;
    return reply.Int();
}

std::wstring CSettingInstance::GetMachineName() {
    Reply reply;
    if (Call(HOST_GET_MACHINE_NAME, "", Sent::None(), Shape::Text, &reply, true) == 0)
        m_strMachine = platform::WidenAnsi(reply.Text());
    return m_strMachine;
}

bool CSettingInstance::GetVariableName(int32_t id, std::string& name) {
    Reply reply;
    if (Call(HOST_GET_VAR_NAME, "", Sent::Int(id), Shape::Text, &reply, true) == 0) {
        name = reply.Text();
        return true;
    }
    std::vector<std::string> names;
    if (!GetVariableList(names)) return false;
    for (const auto& candidate : names) {
        Reply idReply;
        int32_t candidateId = -1;
        if (Call(HOST_VAR_EXISTS, candidate, Sent::None(), Shape::Integer, &idReply, true) == 0)
            candidateId = idReply.Int();
        if (candidateId == id) {
            name = candidate;
            return true;
        }
    }
    return false;
}

bool CSettingInstance::GetVariableList(std::vector<std::string>& names) {
    names.clear();
    Reply reply;
    if (Call(HOST_LIST_VARIABLES, "", Sent::None(), Shape::NameList, &reply, true) != 0) return false;
    names = reply.Names();
    return true;
}

// ---- composite operations -------------------------------------------------

int CSettingInstance::GetVariableSign(const std::string& name, bool flag) {
    if (!VariableExists(name)) return 0;
    int32_t word = static_cast<int32_t>(STATUS_UNREADABLE);
    if (!ReadVariableFlags(name, word)) word = static_cast<int32_t>(STATUS_UNREADABLE);
    switch (static_cast<uint32_t>(word) & STATUS_CLASS_MASK) {
        case STATUS_PRESENT_C:
            return -1;
        case STATUS_RECEIVED:
            return 1;
        case STATUS_RECEIVED_B:
            return flag ? -1 : 1;
        default:
            return 0;
    }
}

int32_t CSettingInstance::ReadVariableIdIfExists(const std::string& name) {
    if (!VariableExists(name)) return -1;
    int32_t id = -1;
    if (!ReadVariableId(name, id)) return -1;
    return id;
}

bool CSettingInstance::CheckMachineConnected() {
    int32_t state = -1;
    if (!ReadConnectionState(state) || state == -1) {
        ShowMachineError(kNotConnectedText);
        EndEditAction();
        return false;
    }
    return true;
}

// ---- boxes ----------------------------------------------------------------

void CSettingInstance::ShowHostError(int32_t code) {
    const uint32_t base = m_pApp != nullptr ? m_pApp->m_nErrorTextBase : 17000;
    ShowErrorBox(GetMachineName() + L"\n" + LoadResString(HostErrorTextId(code, base)));
}

void CSettingInstance::ShowMachineError(const std::wstring& text) { ShowErrorBox(m_strMachine + L"\n" + text); }

void CSettingInstance::ShowMachineError(uint32_t stringId) { ShowMachineError(LoadResString(stringId)); }

}  // namespace calvane
