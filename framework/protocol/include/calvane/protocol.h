// The service protocol between Calvane and a plug-in library.
//
// This header is the whole contract that the host side sees of a plug-in:
// the host result record, the type of the service function ACTIONDLL and
// every service code. Both sides allocate record buffers with
// ::operator new(size) and free them with ::operator delete(p); value texts
// returned by formatter exports are new char[] and freed with delete[].
#pragma once

#include <cstdint>

extern "C" {

// Host result record: count -1 = the buffer holds one int32; a positive
// count = the buffer's size in bytes; 0 = no data.
struct ActionResult {
    int32_t count;
    void* buffer;
};

// Calvane's service function: handle (slot index, or the handshake context),
// service code, name ("" when the service takes none), record.
// Returns 0 on success, an error code otherwise.
typedef int32_t (*ActionDllProc)(int32_t handle, int32_t code, const char* name, ActionResult* result);

}  // extern "C"

namespace calvane {

// Return codes of the service function.
inline constexpr int32_t HOST_OK = 0;
inline constexpr int32_t HOST_ERR_DATA = 1;
inline constexpr int32_t HOST_ERR_TARGET = 2;
inline constexpr int32_t HOST_ERR_ACTION = 3;
inline constexpr int32_t HOST_ERR_ACCESS = 4;
inline constexpr int32_t HOST_ERR_TRANSFER = 5;
inline constexpr int32_t HOST_ERR_INTERNAL = -1;  // also: answer of the wrong shape

inline constexpr int32_t MIN_HOST_VERSION = 0x50000;

// Handshake and handle services.
inline constexpr int32_t HOST_GET_VERSION = 0x100;
inline constexpr int32_t HOST_GET_LANGUAGE = 0x101;
inline constexpr int32_t HOST_READ_HANDLE_STATE = 0x102;
inline constexpr int32_t HOST_QUERY_MODE = 0x200;
inline constexpr int32_t HOST_READ_PACK_NAME = 0x202;
inline constexpr int32_t HOST_READ_TEXT_1 = 0x1;
inline constexpr int32_t HOST_READ_PACK_FOLDER = HOST_READ_TEXT_1;  // the injector plug-in's name for code 1
inline constexpr int32_t HOST_READ_CONNECTION = 0x10020;
inline constexpr int32_t HOST_GET_MACHINE_NAME = 0x10022;
inline constexpr int32_t HOST_READ_CLOCK = 0x10023;
inline constexpr int32_t HOST_REGISTER_PLUGIN = 0x11000;
inline constexpr int32_t HOST_REFUSE_SAVE = 0x11001;
inline constexpr int32_t HOST_READ_TEXT_20035 = 0x20035;
inline constexpr int32_t HOST_READ_TEXT_20036 = 0x20036;
inline constexpr int32_t HOST_LIST_VARIABLES = 0x20040;
inline constexpr int32_t HOST_GET_CONSTANT = 0x20050;

// Actions and host entries.
inline constexpr int32_t HOST_READ_ACCESS_RIGHT = 0x30000;
inline constexpr int32_t HOST_QUERY_RECORD = 0x30002;
inline constexpr int32_t HOST_ACTION_DONE = 0x30003;
inline constexpr int32_t HOST_SET_ENTRY_ATTR = 0x30005;
inline constexpr int32_t HOST_READ_VAR_TITLE_UPPER = 0x30010;
inline constexpr int32_t HOST_READ_RELATED_NAME = 0x31000;
inline constexpr int32_t HOST_QUERY_RECORD_B = 0x31003;
inline constexpr int32_t HOST_SET_ENTRY_ATTR_B = 0x31005;
inline constexpr int32_t HOST_QUERY_RECORD_C = 0x32002;
// The dialog-link services of the PID plug-in; both names denote one code.
inline constexpr int32_t HOST_QUERY_DLG_LINK = 0x32003;
inline constexpr int32_t HOST_READ_ECU_32003 = HOST_QUERY_DLG_LINK;
inline constexpr int32_t HOST_ADD_DLG_LINK = 0x32004;
inline constexpr int32_t HOST_READ_ECU_32004 = HOST_ADD_DLG_LINK;
inline constexpr int32_t HOST_REMOVE_DLG_LINK = 0x32005;
inline constexpr int32_t HOST_READ_ECU_32005 = HOST_REMOVE_DLG_LINK;

// Variable services.
inline constexpr int32_t HOST_VAR_EXISTS = 0x40000;
inline constexpr int32_t HOST_READ_VAR_KIND = 0x40001;
inline constexpr int32_t HOST_GET_VAR_NAME = 0x40002;
inline constexpr int32_t HOST_READ_VAR_FLAGS = 0x40005;
inline constexpr int32_t HOST_WRITE_VAR_INT = 0x40006;
inline constexpr int32_t HOST_READ_VAR_ATTR_A = 0x40010;
inline constexpr int32_t HOST_READ_VAR_ATTR_B = 0x40012;
inline constexpr int32_t HOST_READ_VAR_STATE = 0x40013;
inline constexpr int32_t HOST_SET_VAR_STATE = 0x40014;
inline constexpr int32_t HOST_READ_VAR_VALID = 0x40020;
inline constexpr int32_t HOST_READ_VAR_SYNC_A = 0x40023;
inline constexpr int32_t HOST_READ_VAR_SYNC_B = 0x40024;
inline constexpr int32_t HOST_READ_VAR_RANGE = 0x40026;
inline constexpr int32_t HOST_READ_VAR_27 = 0x40027;
inline constexpr int32_t HOST_READ_VAR_28 = 0x40028;
inline constexpr int32_t HOST_READ_VAR_ARRAY = 0x40030;
inline constexpr int32_t HOST_READ_VAR_31 = 0x40031;
inline constexpr int32_t HOST_WRITE_VAR_DATA = 0x40032;
inline constexpr int32_t HOST_READ_VAR_ERROR_TEXT = 0x40034;
inline constexpr int32_t HOST_READ_VAR_ERROR_CODE = 0x40035;
inline constexpr int32_t HOST_WRITE_VAR_STATE = 0x40036;
inline constexpr int32_t HOST_FORMAT_VALUE = 0x40038;
inline constexpr int32_t HOST_READ_VAR_ATTR_39 = 0x40039;
inline constexpr int32_t HOST_READ_VAR_ATTR_3A = 0x4003A;
inline constexpr int32_t HOST_READ_VAR_STATE_B = 0x4003B;
inline constexpr int32_t HOST_READ_VAR_LABEL = 0x40040;
inline constexpr int32_t HOST_READ_VAR_COMMENT = 0x40041;
inline constexpr int32_t HOST_WRITE_VAR_LABEL = 0x40042;
inline constexpr int32_t HOST_READ_VAR_LINK = 0x40047;
inline constexpr int32_t HOST_READ_VAR_CATEGORY = 0x40048;
inline constexpr int32_t HOST_TRIGGER_VAR = 0x40050;
inline constexpr int32_t HOST_READ_LINK_A = 0x40061;
inline constexpr int32_t HOST_SET_SCALE_X = 0x40062;
inline constexpr int32_t HOST_READ_LINK_B = 0x40063;
inline constexpr int32_t HOST_SET_SCALE_Y = 0x40064;
inline constexpr int32_t HOST_READ_LINK_C = 0x40065;
inline constexpr int32_t HOST_READ_LINK_66 = 0x40066;
inline constexpr int32_t HOST_READ_LINK_D = 0x40067;
inline constexpr int32_t HOST_READ_LINK_E = 0x40068;
inline constexpr int32_t HOST_READ_VAR_TITLES = 0x40070;
inline constexpr int32_t HOST_READ_VAR_HELP = 0x40071;
inline constexpr int32_t HOST_WRITE_VAR_TITLES = 0x40072;
inline constexpr int32_t HOST_WRITE_VAR_HELP = 0x40073;
inline constexpr int32_t HOST_WRITE_VAR_TEXTS = 0x40076;
inline constexpr int32_t HOST_WRITE_VAR_TEXTS2 = 0x40079;
inline constexpr int32_t HOST_RESET_VAR_TEXTS2 = 0x4007A;

// Status class of a variable: bits 0xE8000000 of its attribute word.
inline constexpr uint32_t STATUS_CLASS_MASK = 0xE8000000u;
inline constexpr uint32_t STATUS_RECEIVED = 0x80000000u;
inline constexpr uint32_t STATUS_RECEIVED_B = 0x88000000u;
inline constexpr uint32_t STATUS_PRESENT_C = 0x40000000u;
inline constexpr uint32_t STATUS_UNREADABLE = 0x20000000u;

// The symbolic name of a service code ("HOST_READ_VAR_ARRAY"), or nullptr.
// Used by the bench host's transcript and fault injection.
inline const char* HostCodeName(int32_t code) {
    switch (code) {
        case 0x1: return "HOST_READ_TEXT_1";
        case 0x100: return "HOST_GET_VERSION";
        case 0x101: return "HOST_GET_LANGUAGE";
        case 0x102: return "HOST_READ_HANDLE_STATE";
        case 0x200: return "HOST_QUERY_MODE";
        case 0x202: return "HOST_READ_PACK_NAME";
        case 0x10020: return "HOST_READ_CONNECTION";
        case 0x10022: return "HOST_GET_MACHINE_NAME";
        case 0x10023: return "HOST_READ_CLOCK";
        case 0x11000: return "HOST_REGISTER_PLUGIN";
        case 0x11001: return "HOST_REFUSE_SAVE";
        case 0x20035: return "HOST_READ_TEXT_20035";
        case 0x20036: return "HOST_READ_TEXT_20036";
        case 0x20040: return "HOST_LIST_VARIABLES";
        case 0x20050: return "HOST_GET_CONSTANT";
        case 0x30000: return "HOST_READ_ACCESS_RIGHT";
        case 0x30002: return "HOST_QUERY_RECORD";
        case 0x30003: return "HOST_ACTION_DONE";
        case 0x30005: return "HOST_SET_ENTRY_ATTR";
        case 0x30010: return "HOST_READ_VAR_TITLE_UPPER";
        case 0x31000: return "HOST_READ_RELATED_NAME";
        case 0x31003: return "HOST_QUERY_RECORD_B";
        case 0x31005: return "HOST_SET_ENTRY_ATTR_B";
        case 0x32002: return "HOST_QUERY_RECORD_C";
        case 0x32003: return "HOST_QUERY_DLG_LINK";
        case 0x32004: return "HOST_ADD_DLG_LINK";
        case 0x32005: return "HOST_REMOVE_DLG_LINK";
        case 0x40000: return "HOST_VAR_EXISTS";
        case 0x40001: return "HOST_READ_VAR_KIND";
        case 0x40002: return "HOST_GET_VAR_NAME";
        case 0x40005: return "HOST_READ_VAR_FLAGS";
        case 0x40006: return "HOST_WRITE_VAR_INT";
        case 0x40010: return "HOST_READ_VAR_ATTR_A";
        case 0x40012: return "HOST_READ_VAR_ATTR_B";
        case 0x40013: return "HOST_READ_VAR_STATE";
        case 0x40014: return "HOST_SET_VAR_STATE";
        case 0x40020: return "HOST_READ_VAR_VALID";
        case 0x40023: return "HOST_READ_VAR_SYNC_A";
        case 0x40024: return "HOST_READ_VAR_SYNC_B";
        case 0x40026: return "HOST_READ_VAR_RANGE";
        case 0x40027: return "HOST_READ_VAR_27";
        case 0x40028: return "HOST_READ_VAR_28";
        case 0x40030: return "HOST_READ_VAR_ARRAY";
        case 0x40031: return "HOST_READ_VAR_31";
        case 0x40032: return "HOST_WRITE_VAR_DATA";
        case 0x40034: return "HOST_READ_VAR_ERROR_TEXT";
        case 0x40035: return "HOST_READ_VAR_ERROR_CODE";
        case 0x40036: return "HOST_WRITE_VAR_STATE";
        case 0x40038: return "HOST_FORMAT_VALUE";
        case 0x40039: return "HOST_READ_VAR_ATTR_39";
        case 0x4003A: return "HOST_READ_VAR_ATTR_3A";
        case 0x4003B: return "HOST_READ_VAR_STATE_B";
        case 0x40040: return "HOST_READ_VAR_LABEL";
        case 0x40041: return "HOST_READ_VAR_COMMENT";
        case 0x40042: return "HOST_WRITE_VAR_LABEL";
        case 0x40047: return "HOST_READ_VAR_LINK";
        case 0x40048: return "HOST_READ_VAR_CATEGORY";
        case 0x40050: return "HOST_TRIGGER_VAR";
        case 0x40061: return "HOST_READ_LINK_A";
        case 0x40062: return "HOST_SET_SCALE_X";
        case 0x40063: return "HOST_READ_LINK_B";
        case 0x40064: return "HOST_SET_SCALE_Y";
        case 0x40065: return "HOST_READ_LINK_C";
        case 0x40066: return "HOST_READ_LINK_66";
        case 0x40067: return "HOST_READ_LINK_D";
        case 0x40068: return "HOST_READ_LINK_E";
        case 0x40070: return "HOST_READ_VAR_TITLES";
        case 0x40071: return "HOST_READ_VAR_HELP";
        case 0x40072: return "HOST_WRITE_VAR_TITLES";
        case 0x40073: return "HOST_WRITE_VAR_HELP";
        case 0x40076: return "HOST_WRITE_VAR_TEXTS";
        case 0x40079: return "HOST_WRITE_VAR_TEXTS2";
        case 0x4007A: return "HOST_RESET_VAR_TEXTS2";
        default: return nullptr;
    }
}

}  // namespace calvane
