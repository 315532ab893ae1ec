#include "calvane/framework/word_edit.h"

#include <string>

#include "calvane/platform/module.h"
#include "calvane/platform/text.h"

namespace calvane {

void DDX_Word(platform::CDataExchange* dx, int id, int& value) {
    if (dx == nullptr || dx->Failed()) return;
    if (!dx->m_bSaveAndValidate) {
        platform::DDX_Text(dx, id, value);
        return;
    }
    unsigned word = 0;
    platform::DDX_Text(dx, id, word);
    if (dx->Failed()) return;
    if (word > 0xFFFFu) {
        std::wstring pattern;
        platform::LoadString(platform::AFX_IDP_PARSE_INT_RANGE, pattern);
        platform::AfxMessageBox(platform::FormatString2(pattern, L"0", L"65535"), platform::MB_ICONSTOP);
        dx->Fail();
        return;
    }
    value = static_cast<int>(word);
}

}  // namespace calvane
