// PlgWls: a test-only library whose dialog holds a list view narrower than
// its columns (a comment column of 1000 pixels), for the bench's cell act:
// each click tells in a text which cell the list's hit test found there.
#include <iterator>
#include <string>

#include "calvane/platform/text.h"
#include "calvane/platform/windows.h"

namespace {
using namespace calvane::platform;

enum : int { kDialog = 100, kList = 1010, kHit = 1011 };

constexpr uint32_t kChild = WS_VISIBLE | WS_TABSTOP;
const DialogControl kControls[] = {
    {IDOK, L"Button", L"OK", kChild | BS_DEFPUSHBUTTON, 200, 190, 50, 14},
    {IDCANCEL, L"Button", L"Cancel", kChild, 260, 190, 50, 14},
    {kList, L"SysListView32", L"", kChild | LVS_REPORT, 10, 30, 200, 80},
    {kHit, L"Static", L"", WS_VISIBLE, 10, 120, 200, 10},
};
const DialogTemplate kDialogs[] = {{kDialog, L"Wide list", WS_POPUP | WS_CAPTION, kControls, std::size(kControls)}};
const StringResource kStrings[] = {{1, L"-"}};
const ResourceModule kModule{L"PlgWls", kStrings, CountOf(kStrings), kDialogs, std::size(kDialogs), nullptr};

class WideListDialog : public CDialog {
public:
    WideListDialog() : CDialog(kDialog) {}

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        auto& list = List();
        list.InsertColumn(0, L"Name", LVCFMT_LEFT, 80);
        list.InsertColumn(1, L"Value", LVCFMT_LEFT, 60);
        list.InsertColumn(2, L"Comment", LVCFMT_LEFT, 1000);
        list.InsertColumn(3, L"Unit", LVCFMT_LEFT, 60);
        for (const wchar_t* name : {L"alpha", L"beta"}) {
            const int row = list.InsertItem(list.GetItemCount(), name);
            list.SetItemText(row, 2, L"a long comment");
        }
        return TRUE;
    }

    BOOL OnNotify(int id, int code, NMHDR*, LRESULT*) override {
        if (id != kList || code != NM_CLICK) return FALSE;
        const DWORD pos = GetMessagePos();
        POINT pt{GET_X_LPARAM(pos), GET_Y_LPARAM(pos)};
        List().ScreenToClient(&pt);
        LVHITTESTINFO hit;
        hit.pt = pt;
        List().SubItemHitTest(&hit);
        SetDlgItemText(kHit, FormatW(L"%d,%d", hit.iItem, hit.iSubItem));
        return TRUE;
    }

    CListCtrl& List() { return *static_cast<CListCtrl*>(GetDlgItem(kList)); }
};

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)

extern "C" __attribute__((visibility("default"))) void WLSDLG(uint32_t, const char*) {
    ModuleStateGuard guard;
    try {
        WideListDialog dlg;
        dlg.DoModal();
    } catch (...) {
    }
}
