// The setting object of one slot: its common part and the host-call
// wrappers through which a setting talks to Calvane.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calvane/framework/host_link.h"
#include "calvane/protocol.h"

namespace calvane {

class CPluginApp;

// Flag word of a setting's life. Bits from 0x80 up belong to each plug-in.
inline constexpr uint32_t SF_CHECKED = 0x1;            // the data were found faulty
inline constexpr uint32_t SF_RUNNING = 0x2;            // RUN succeeded, CLS not yet received
inline constexpr uint32_t SF_BUSY = 0x4;               // RUN or CLS in progress
inline constexpr uint32_t SF_CALIBRATE_PENDING = 0x8;  // a re-check was deferred during an edit
inline constexpr uint32_t SF_SESSION_OPEN = 0x10;      // an edit action is open
inline constexpr uint32_t SF_RESET_NEEDED = 0x20;      // the change needs a machine reset
inline constexpr uint32_t SF_CHANGED = 0x40;           // an edited table was written, awaits transmission
inline constexpr uint32_t SF_PLUGIN_FIRST = 0x80;

// Check state of a setting or item.
inline constexpr int CHECK_NOT_RECEIVED = -2;
inline constexpr int CHECK_FORMAT_WRONG = -1;
inline constexpr int CHECK_FAULTY = 0;
inline constexpr int CHECK_GOOD = 1;

class CSettingInstance {
public:
    CSettingInstance(int32_t index, CPluginApp* app);
    virtual ~CSettingInstance();

    CSettingInstance(const CSettingInstance&) = delete;
    CSettingInstance& operator=(const CSettingInstance&) = delete;

    // ---- common part -------------------------------------------------------
    CPluginApp* m_pApp;
    int32_t m_nIndex;
    int32_t m_nHostState = -1;
    uint32_t m_nFlags = 0;
    int m_nCheck = CHECK_NOT_RECEIVED;
    bool m_bEditing = false;  // from the acceptance of an edit until its OK was applied, or RST
    std::string m_strCommand;  // the RUN name: the setting's variable
    std::string m_strSession;  // the DEB name: the open action
    std::wstring m_strMachine = L"Machine";

    // Destroys the setting's windows (its report window); called before the
    // object is deleted by the slot table.
    virtual void DestroyWindows() {}

    // ---- the one service call of a setting --------------------------------
    // Calls the host with this setting's index; on failure shows the host
    // error box unless silent. Returns the call's code (0 = success).
    int32_t Call(int32_t code, const std::string& name, const Sent& sent, Shape shape, Reply* reply,
                 bool silent = false);

    // ---- read integer ----------------------------------------------------
    bool ReadInt(int32_t code, const std::string& name, int32_t& value);  // the shape for any code
    bool ReadHandleState();                                               // into m_nHostState
    bool ReadConnectionState(int32_t& value);
    bool ReadHostClock(int32_t& value);
    bool ReadVariableFlags(const std::string& name, int32_t& value);
    bool ReadVariableValid(const std::string& name, int32_t& value);
    bool ReadVariableErrorCode(const std::string& name, int32_t& value);
    bool ReadVariableAttrA(const std::string& name, int32_t& value);
    bool ReadVariableAttrB(const std::string& name, int32_t& value);
    bool ReadVariableCategory(const std::string& name, int32_t& value);
    bool ReadVariableId(const std::string& name, int32_t& value);
    bool ReadVariableArrayHead(const std::string& name, int32_t& value);
    // read flag: 1 when the integer answered is non-zero, else 0
    bool ReadFlag(int32_t code, const std::string& name, int32_t& value);

    // ---- read text ---------------------------------------------------------
    bool ReadText(int32_t code, const std::string& name, std::string& text);
    bool FetchMachineName();  // into m_strMachine
    bool ReadVariableErrorText(const std::string& name, std::wstring& text);
    bool ReadVariableLabel(const std::string& name, std::string& text);
    bool ReadVariableComment(const std::string& name, std::string& text);
    bool ReadRelatedName(const std::string& name, std::string& text);
    // send integer 0, read text
    bool QueryText(int32_t code, const std::string& name, std::string& text);
    bool QueryVariableLabel(const std::string& name, std::string& text);

    // ---- tables and lists --------------------------------------------------
    bool ReadVariableShorts(const std::string& name, std::vector<uint16_t>& words,
                            int32_t code = HOST_READ_VAR_ARRAY);
    bool ReadVariableInts(const std::string& name, std::vector<uint32_t>& dwords);
    bool ReadIntList(int32_t code, const std::string& name, std::vector<int32_t>& values);
    bool ReadVariableArrayRaw(const std::string& name, Reply& raw);
    bool ReadVariableRange(const std::string& name, int32_t& minimum, int32_t& maximum);
    bool ReadVariableLinkPair(const std::string& name, int32_t& first, int32_t& second);
    bool ReadTextLines(const std::string& name, std::vector<std::string>& lines, int32_t code,
                       int32_t sentValue = -1);

    // ---- sends ------------------------------------------------------------
    bool WriteVariableInt(const std::string& name, int32_t code, int32_t value);
    bool TriggerVariable(const std::string& name, int32_t value = -1);
    bool RequestMachineReset();
    bool RefuseSave();
    bool QueryMode(int32_t& value);  // sends the value, answer replaces it
    bool SendReadInt(int32_t code, const std::string& name, int32_t& value);
    bool SendData(int32_t code, const std::string& name, const std::vector<uint8_t>& block);
    bool WriteVariableShorts(const std::vector<uint16_t>& words, const std::string& name);
    bool WriteVariableText(const std::string& text, const std::string& name);
    bool WriteVariableLabel(const std::string& name, const std::string& text);
    bool WriteTextLines(const std::string& name, const std::vector<std::string>& lines, int32_t code);
    bool FormatValueText(const std::string& name, int32_t value, int32_t width, int32_t precision,
                         std::string& text);
    bool FormatValueTextEx(const std::string& name, int32_t value, int32_t width, int32_t precision,
                           int32_t mode, std::string& text);

    // ---- end of action (silent) -------------------------------------------
    void NotifyActionDone();                         // with m_strSession
    void NotifyActionDone(const std::string& name);  // a refused action's own name

    // ---- silent wrappers --------------------------------------------------
    bool GetHostConstant(const std::string& name, int32_t& value);
    bool VariableExists(const std::string& name);
    int32_t SendRecordReadInt(int32_t code, const std::string& name);
    std::wstring GetMachineName();
    bool GetVariableName(int32_t id, std::string& name);
    bool GetVariableList(std::vector<std::string>& names);

    // ---- composite operations ---------------------------------------------
    int GetVariableSign(const std::string& name, bool flag);
    int32_t ReadVariableIdIfExists(const std::string& name);
    // Connected: true. Otherwise box "<machine>\n" + string 17011 and the end
    // of the action.
    bool CheckMachineConnected();

    // ---- boxes -----------------------------------------------------------
    void ShowHostError(int32_t code);
    // Box of the machine name, a new line and a text (stop icon).
    void ShowMachineError(const std::wstring& text);
    void ShowMachineError(uint32_t stringId);
};

}  // namespace calvane
