// PlgWid: a test-only library with one dialog of the controls that the
// platform plays for the UI driver: an up-down that counts presses in a word
// of its own, a list view with cell clicks, colours and row drags, a combo
// that notes where the focus went, a picture, a link, and a property sheet.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "calvane/platform/text.h"
#include "calvane/platform/windows.h"

namespace {
using namespace calvane::platform;

enum : int {
    kWidgets = 100,
    kGeneralPage = 200,
    kLimitPage = 201,
    kMissingPage = 299,  // no template: the page cannot be made
    kSpin = 1001,
    kWordText = 1002,
    kClickText = 1003,
    kList = 1010,
    kPicture = 1020,
    kLink = 1021,
    kDeadLink = 1022,  // no target: opening it fails
    kOptions = 1030,
    kCombo = 1040,
    kEdit = 1041,
    kFocusText = 1042,
    kSheetText = 1043,
    kGeneralName = 2001,
    kLimitEdit = 2011,
};

constexpr uint32_t kChild = WS_VISIBLE | WS_TABSTOP;
const DialogControl kWidgetControls[] = {
    {IDOK, L"Button", L"OK", kChild | BS_DEFPUSHBUTTON, 200, 190, 50, 14},
    {IDCANCEL, L"Button", L"Cancel", kChild, 260, 190, 50, 14},
    {kSpin, L"msctls_updown32", L"", kChild, 10, 10, 11, 14},
    {kWordText, L"Static", L"0", WS_VISIBLE, 30, 10, 40, 10},
    {kClickText, L"Static", L"", WS_VISIBLE, 80, 10, 100, 10},
    {kList, L"SysListView32", L"", kChild | LVS_REPORT | LVS_SHOWSELALWAYS, 10, 30, 200, 80},
    {kPicture, L"Static", L"", WS_VISIBLE | SS_BITMAP, 220, 30, 40, 40},
    {kLink, L"Static", L"https://example.org/widgets", WS_VISIBLE | SS_NOTIFY, 220, 80, 90, 10},
    {kDeadLink, L"Static", L"", WS_VISIBLE | SS_NOTIFY, 220, 95, 90, 10},
    {kOptions, L"Button", L"Options...", kChild, 10, 190, 60, 14},
    {kCombo, L"ComboBox", L"", kChild | CBS_DROPDOWNLIST, 10, 120, 60, 60},
    {kEdit, L"Edit", L"", kChild, 80, 120, 60, 12},
    {kFocusText, L"Static", L"", WS_VISIBLE, 10, 140, 200, 10},
    {kSheetText, L"Static", L"", WS_VISIBLE, 10, 155, 200, 10},
};
const DialogControl kGeneralControls[] = {
    {kGeneralName, L"Edit", L"", kChild, 10, 10, 80, 12},
};
const DialogControl kLimitControls[] = {
    {-1, L"Static", L"Limit (0 to 10):", WS_VISIBLE, 10, 10, 60, 10},
    {kLimitEdit, L"Edit", L"", kChild, 80, 10, 40, 12},
};
const DialogTemplate kDialogs[] = {
    {kWidgets, L"Widgets", WS_POPUP | WS_CAPTION, kWidgetControls, std::size(kWidgetControls)},
    {kGeneralPage, L"General", WS_CHILD, kGeneralControls, std::size(kGeneralControls)},
    {kLimitPage, L"Limits", WS_CHILD, kLimitControls, std::size(kLimitControls)},
};

// A 2 x 3 pixel bitmap file: the header and the rows' bytes.
const unsigned char kBitmap[] = {
    'B', 'M', 66, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                   // file header
    40, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0,    // info header: 2 x 3, 24 bits
    12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0,  // pixels
    255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0};
const ImageResource kImages[] = {{kPicture, kBitmap, sizeof kBitmap}};

const StringResource kStrings[] = {{1, L"Enter a limit from 0 to 10."}};
const ResourceModule kModule{L"PlgWid", kStrings, CountOf(kStrings), kDialogs, std::size(kDialogs), nullptr,
                             false, kImages, std::size(kImages)};

class GeneralPage : public CPropertyPage {
public:
    GeneralPage() : CPropertyPage(kGeneralPage) {}
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, kGeneralName, name); }
    BOOL OnSetActive() override {
        ++activations;
        return TRUE;
    }
    BOOL OnCommand(int id, int code) override {
        if (id == kGeneralName && code == EN_CHANGE) SetModified(TRUE);
        return FALSE;
    }
    BOOL OnApply() override {
        ++applied;
        return TRUE;
    }
    std::wstring name = L"first";
    int activations = 0, applied = 0;
};

// The limit page refuses to be left with a limit out of 0 to 10.
class LimitPage : public CPropertyPage {
public:
    LimitPage() : CPropertyPage(kLimitPage) {}
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, kLimitEdit, limit); }
    BOOL OnSetActive() override {
        ++activations;
        return TRUE;
    }
    BOOL OnKillActive() override {
        if (!UpdateData(TRUE)) return FALSE;
        if (limit >= 0 && limit <= 10) return TRUE;
        AfxMessageBox(1, MB_ICONEXCLAMATION);
        return FALSE;
    }
    BOOL OnApply() override {
        ++applied;
        return TRUE;
    }
    int limit = 5;
    int activations = 0, applied = 0;
};

class WidgetsDialog : public CDialog {
public:
    WidgetsDialog() : CDialog(kWidgets) {}

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        auto& list = List();
        list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
        list.InsertColumn(0, L"Name", LVCFMT_LEFT, 80);
        list.InsertColumn(1, L"Value", LVCFMT_LEFT, 60);
        list.InsertColumn(2, L"Unit", LVCFMT_LEFT, 60);
        for (const wchar_t* name : {L"alpha", L"beta", L"gamma", L"delta"}) {
            const int row = list.InsertItem(list.GetItemCount(), name);
            list.SetItemText(row, 1, std::to_wstring(row * 10));
            list.SetItemText(row, 2, L"mg");
        }
        static_cast<CStatic*>(GetDlgItem(kPicture))->SetImage(kPicture);
        auto* combo = static_cast<CComboBox*>(GetDlgItem(kCombo));
        combo->AddString(L"one");
        combo->AddString(L"two");
        return TRUE;
    }

    BOOL OnNotify(int id, int code, NMHDR* header, LRESULT* result) override {
        if (id == kSpin && code == UDN_DELTAPOS) {
            // The word counts the presses: up (-1) adds one, down (+1) takes one away.
            word = static_cast<uint16_t>(word - reinterpret_cast<NMUPDOWN*>(header)->iDelta);
            SetDlgItemText(kWordText, std::to_wstring(word));
            *result = 0;
            return TRUE;
        }
        if (id != kList) return FALSE;
        if (code == NM_CLICK || code == NM_DBLCLK) {
            // Where the mouse was, as the handlers of the dialogs find it.
            const DWORD pos = GetMessagePos();
            POINT pt{GET_X_LPARAM(pos), GET_Y_LPARAM(pos)};
            List().ScreenToClient(&pt);
            LVHITTESTINFO hit;
            hit.pt = pt;
            List().SubItemHitTest(&hit);
            const auto* nm = reinterpret_cast<NMITEMACTIVATE*>(header);
            SetDlgItemText(kClickText, FormatW(L"%ls %d,%d (%d,%d)%ls", code == NM_CLICK ? L"click" : L"double",
                                               hit.iItem, hit.iSubItem, nm->iItem, nm->iSubItem,
                                               (nm->uKeyFlags & LVKF_CONTROL) ? L" ctrl" : L""));
            if (code == NM_CLICK && hit.iItem >= 0) {
                hotRow = hit.iItem;
                hotColumn = hit.iSubItem;
                List().Invalidate();
            }
            return TRUE;
        }
        if (code == NM_CUSTOMDRAW) {
            auto* cd = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
            if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) *result = CDRF_NOTIFYITEMDRAW;
            else if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) *result = CDRF_NOTIFYSUBITEMDRAW;
            else if (cd->nmcd.dwDrawStage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) {
                // The last cell clicked in red.
                const bool hot = static_cast<int>(cd->nmcd.dwItemSpec) == hotRow && cd->iSubItem == hotColumn;
                cd->clrText = hot ? RGB(255, 0, 0) : CLR_DEFAULT;
                *result = CDRF_DODEFAULT;
            }
            return TRUE;
        }
        if (code == LVN_BEGINDRAG) {
            dragRow = reinterpret_cast<NMLISTVIEW*>(header)->iItem;
            saved = Rows();
            SetCapture();
            return TRUE;
        }
        return FALSE;
    }

    // While dragging, the row follows the mouse; Escape puts it back.
    void OnMouseMove(unsigned, POINT point) override {
        if (dragRow < 0 || GetCapture() != this) return;
        ClientToScreen(&point);
        List().ScreenToClient(&point);
        const int over = List().HitTest(point);
        if (over < 0 || over == dragRow) return;
        std::vector<std::vector<std::wstring>> rows = Rows();
        const auto moved = rows[static_cast<size_t>(dragRow)];
        rows.erase(rows.begin() + dragRow);
        rows.insert(rows.begin() + over, moved);
        SetRows(rows);
        dragRow = over;
    }
    void OnLButtonUp(unsigned, POINT) override {
        if (dragRow < 0) return;
        dragRow = -1;
        ReleaseCapture();
    }
    void OnKeyDown(unsigned key, unsigned, unsigned) override {
        if (key != VK_ESCAPE || dragRow < 0) return;
        dragRow = -1;
        SetRows(saved);
        ReleaseCapture();
    }

    BOOL OnCommand(int id, int code) override {
        if (id == kCombo && code == CBN_KILLFOCUS) {
            const CWnd* focus = GetFocus();
            SetDlgItemText(kFocusText, FormatW(L"focus left the combo for %d", focus ? focus->GetDlgCtrlID() : 0));
            return TRUE;
        }
        if (id == kCombo && code == CBN_SELCHANGE) {
            const BOOL dropped = static_cast<CComboBox*>(GetDlgItem(kCombo))->GetDroppedState();
            SetDlgItemText(kClickText, dropped ? L"chosen while dropped" : L"chosen while closed");
            return TRUE;
        }
        if ((id == kLink || id == kDeadLink) && code == STN_CLICKED) {
            const std::wstring target = GetDlgItem(id)->GetWindowText();
            if (ShellExecute(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL) <= 32) MessageBeep(0);
            return TRUE;
        }
        if (id == kOptions && code == BN_CLICKED) {
            GeneralPage general;
            LimitPage limit;
            CPropertyPage missing(kMissingPage);
            CPropertySheet sheet(L"Options", this);
            sheet.AddPage(&general);
            sheet.AddPage(&limit);
            sheet.AddPage(&missing);
            const intptr_t r = sheet.DoModal();
            SetDlgItemText(kSheetText, FormatW(L"sheet %d: name %ls, limit %d, shown %d/%d, applied %d/%d",
                                               static_cast<int>(r), general.name.c_str(), limit.limit,
                                               general.activations, limit.activations, general.applied,
                                               limit.applied));
            return TRUE;
        }
        return FALSE;
    }

    CListCtrl& List() { return *static_cast<CListCtrl*>(GetDlgItem(kList)); }
    std::vector<std::vector<std::wstring>> Rows() {
        std::vector<std::vector<std::wstring>> rows;
        for (int r = 0; r < List().GetItemCount(); ++r)
            rows.push_back({List().GetItemText(r, 0), List().GetItemText(r, 1), List().GetItemText(r, 2)});
        return rows;
    }
    void SetRows(const std::vector<std::vector<std::wstring>>& rows) {
        for (size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 3; ++c) List().SetItemText(static_cast<int>(r), c, rows[r][static_cast<size_t>(c)]);
    }

    uint16_t word = 0;
    int hotRow = -1, hotColumn = -1;
    int dragRow = -1;
    std::vector<std::vector<std::wstring>> saved;
};

}  // namespace

CALVANE_DEFINE_RESOURCES(kModule)

// Opens the dialog; the word it ends with is the export's.
extern "C" __attribute__((visibility("default"))) void WIDDLG(uint32_t, const char*) {
    ModuleStateGuard guard;
    try {
        WidgetsDialog dlg;
        dlg.DoModal();
    } catch (...) {
    }
}
