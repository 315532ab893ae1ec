#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "calvane/platform/text.h"
#include "calvane/platform/windows.h"
#include "fake_driver.h"
#include "test_resources.h"

using namespace calvane::platform;
using calvane::testing::DriverScope;
using calvane::testing::FakeDriver;
namespace ui = calvane::ui;

namespace {

// A small editing dialog: a number (0 to 100), a name, a check box and a
// combo, exchanged with its members; it logs the commands it gets.
class EditDialog : public CDialog {
public:
    EditDialog() : CDialog(kEditDialog) {}

    BOOL OnInitDialog() override {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(kCombo));
        combo->InsertString(-1, L"none");
        combo->InsertString(-1, L"first");
        combo->InsertString(-1, L"second");
        CDialog::OnInitDialog();
        log.push_back(L"init");
        return TRUE;
    }
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, kEditNumber, number);
        DDV_MinMaxInt(dx, number, 0, 100);
        DDX_Text(dx, kEditName, name);
        DDX_Check(dx, kCheck, active);
        DDX_CBIndex(dx, kCombo, choice);
    }
    BOOL OnCommand(int id, int code) override {
        log.push_back(Command(id, code));
        return FALSE;
    }
    void OnCancel() override {
        log.push_back(L"cancel");
        CDialog::OnCancel();
    }
    BOOL OnHelpInfo(const HELPINFO& info) override {
        if (info.iCtrlId != kEditNumber) return FALSE;
        HtmlHelpTextPopup(L"The number", info.MousePos.x, info.MousePos.y);
        return TRUE;
    }
    static std::wstring Command(int id, int code) { return FormatW(L"command %d %d", id, code); }
    bool Logged(const std::wstring& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
    size_t Position(const std::wstring& entry) const {
        return static_cast<size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
    }

    int number = 5;
    std::wstring name = L"abc";
    int active = 0;
    int choice = 1;
    std::vector<std::wstring> log;
};

const ui::ControlInfo* Find(const std::vector<ui::ControlInfo>& controls, int id) {
    for (const ui::ControlInfo& c : controls)
        if (c.id == id) return &c;
    return nullptr;
}

TEST(Dialog, ModalRunTypesSelectsAndEndsWithOk) {
    FakeDriver driver;
    DriverScope scope(&driver);
    EditDialog dlg;
    driver.onModal = [&](ui::Window& w) {
        EXPECT_TRUE(w.IsModal());
        EXPECT_TRUE(w.IsVisible());
        EXPECT_EQ(w.Caption(), L"Edit values");
        const auto controls = w.Controls();
        ASSERT_NE(Find(controls, kEditNumber), nullptr);
        EXPECT_EQ(Find(controls, kEditNumber)->text, L"5");  // OnInitDialog exchanged the data
        EXPECT_EQ(Find(controls, kCombo)->items, (std::vector<std::wstring>{L"none", L"first", L"second"}));
        EXPECT_EQ(Find(controls, kCombo)->text, L"first");
        EXPECT_TRUE(w.SetText(kEditNumber, L"42"));
        EXPECT_TRUE(w.SetText(kEditName, L"pump"));
        EXPECT_TRUE(w.Click(kCheck));  // an auto check box ticks itself
        EXPECT_TRUE(w.Select(kCombo, 2));
        EXPECT_FALSE(w.Ended());
        EXPECT_TRUE(w.Click(IDOK));
        EXPECT_TRUE(w.Ended());
    };
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.number, 42);
    EXPECT_EQ(dlg.name, L"pump");
    EXPECT_EQ(dlg.active, 1);
    EXPECT_EQ(dlg.choice, 2);
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);  // the window is gone
    EXPECT_TRUE(dlg.Logged(EditDialog::Command(kEditNumber, EN_CHANGE)));
    EXPECT_TRUE(dlg.Logged(EditDialog::Command(kEditNumber, EN_KILLFOCUS)));
    EXPECT_TRUE(dlg.Logged(EditDialog::Command(kCheck, BN_CLICKED)));
    // The drop-down's choice is confirmed before the list closes.
    EXPECT_LT(dlg.Position(EditDialog::Command(kCombo, CBN_SELENDOK)),
              dlg.Position(EditDialog::Command(kCombo, CBN_CLOSEUP)));
    EXPECT_TRUE(dlg.Logged(EditDialog::Command(kCombo, CBN_CLOSEUP)));
    EXPECT_FALSE(dlg.Logged(L"cancel"));
    EXPECT_EQ(driver.events, (std::vector<std::wstring>{L"100 created", L"100 destroyed"}));
    EXPECT_TRUE(driver.boxes.empty());
}

TEST(Dialog, FailedExchangeKeepsTheDialogOpenAndShowsTheBox) {
    FakeDriver driver;
    DriverScope scope(&driver);
    EditDialog dlg;
    driver.onModal = [&](ui::Window& w) {
        EXPECT_TRUE(w.SetText(kEditNumber, L"12x"));
        EXPECT_TRUE(w.Click(IDOK));
        EXPECT_FALSE(w.Ended());
        EXPECT_TRUE(w.SetText(kEditNumber, L" 500 "));
        EXPECT_TRUE(w.Click(IDOK));
        EXPECT_FALSE(w.Ended());
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(kEditNumber));  // back on the faulty field
    };  // returns with the dialog open: the platform ends it with Cancel
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(driver.boxes.size(), 2u);
    EXPECT_EQ(driver.boxes[0].text, L"Enter an integer.");
    EXPECT_EQ(driver.boxes[0].type, MB_ICONEXCLAMATION);
    EXPECT_EQ(driver.boxes[1].text, L"Please enter an integer between 0 and 100.");
    EXPECT_EQ(dlg.name, L"abc");  // the exchange stopped at the faulty field
}

TEST(Dialog, EndDialogFromOutsideSkipsOnCancel) {
    FakeDriver driver;
    DriverScope scope(&driver);
    EditDialog dlg;
    driver.onModal = [&](ui::Window& w) {
        dlg.EndDialog(IDCANCEL);  // as a nested export call does
        EXPECT_TRUE(w.Ended());
        EXPECT_EQ(w.Result(), IDCANCEL);
        EXPECT_FALSE(w.Click(IDOK));  // an ended dialog takes no more acts
    };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(dlg.Logged(L"cancel"));
    EXPECT_EQ(dlg.number, 5);
}

TEST(Dialog, WithoutDriverEndsWithCancelAtOnce) {
    EditDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(dlg.Logged(L"init"));
    EXPECT_TRUE(dlg.Logged(L"cancel"));
    CDialog missing(4242);
    EXPECT_EQ(missing.DoModal(), -1);
}

TEST(Dialog, ActsRefuseMissingDisabledAndHiddenControls) {
    FakeDriver driver;
    DriverScope scope(&driver);
    EditDialog dlg;
    driver.onModal = [&](ui::Window& w) {
        dlg.GetDlgItem(kEditName)->EnableWindow(FALSE);
        dlg.GetDlgItem(kCheck)->ShowWindow(SW_HIDE);
        EXPECT_FALSE(w.SetText(kEditName, L"x"));
        EXPECT_FALSE(w.Click(kCheck));
        EXPECT_FALSE(w.SetText(9999, L"x"));
        EXPECT_FALSE(w.SetText(kCheck, L"x"));
        EXPECT_FALSE(w.Select(kCombo, 3));  // past the end
        EXPECT_FALSE(w.Scroll(kEditNumber));
        EXPECT_FALSE(Find(w.Controls(), kEditName)->enabled);
        EXPECT_FALSE(Find(w.Controls(), kCheck)->visible);
        EXPECT_TRUE(w.Help(kEditNumber, 30, 40));
        EXPECT_TRUE(w.Help(kCombo, 1, 2));  // no help text: not handled
        EXPECT_TRUE(w.Click(IDCANCEL));
    };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(dlg.Logged(L"cancel"));
    ASSERT_EQ(driver.popups.size(), 1u);
    EXPECT_EQ(driver.popups[0].text, L"The number");
    EXPECT_EQ(driver.popups[0].x, 30);
    EXPECT_EQ(driver.popups[0].y, 40);
}

// A report-like modeless window: hidden and disabled until text arrives.
class ReportWindow : public CDialog {
public:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        auto* list = static_cast<CListCtrl*>(GetDlgItem(kList));
        list->SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE);
        list->InsertColumn(0, L"", LVCFMT_LEFT, 1000);
        return TRUE;
    }
    void OnOK() override { ShowWindow(SW_HIDE); }
    void OnCancel() override { ShowWindow(SW_HIDE); }
    BOOL OnNotify(int id, int code, NMHDR*, LRESULT* result) override {
        if (id == kList && code == LVN_ENDSCROLL) ++scrolls;
        *result = 0;
        return TRUE;
    }
    void SetReportText(const std::wstring& text) {
        auto* list = static_cast<CListCtrl*>(GetDlgItem(kList));
        list->DeleteAllItems();
        list->InsertItem(list->GetItemCount(), text);
        ShowWindow(SW_SHOW);
        EnableWindow(TRUE);
    }
    int scrolls = 0;
};

// The search for a selected row follows every way a row gets or loses its
// selection, also after the rows were emptied and laid again.
TEST(Dialog, ListFindsItsSelectedRows) {
    FakeDriver driver;
    DriverScope scope(&driver);
    ModuleStateGuard guard;
    ReportWindow report;
    ASSERT_TRUE(report.Create(kReportDialog));
    auto* list = static_cast<CListCtrl*>(report.GetDlgItem(kList));
    for (int i = 0; i < 4; ++i) list->InsertItem(i, L"row");
    EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), -1);
    EXPECT_EQ(list->GetNextItem(-1, 0), 0);
    list->SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), 2);
    EXPECT_EQ(list->GetNextItem(2, LVNI_SELECTED), -1);
    list->SetItemState(2, 0, LVIS_SELECTED);
    EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), -1);
    list->SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    list->DeleteAllItems();
    for (int i = 0; i < 4; ++i) list->InsertItem(i, L"row");
    EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), -1);
    LVITEM item;
    item.mask = LVIF_TEXT | LVIF_STATE;
    item.iItem = 1;
    item.pszText = L"selected";
    item.state = LVIS_SELECTED;
    item.stateMask = LVIS_SELECTED;
    list->InsertItem(item);
    EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), 1);
}

TEST(Dialog, ModelessWindowReportsItsEvents) {
    FakeDriver driver;
    DriverScope scope(&driver);
    auto report = std::make_unique<ReportWindow>();
    {
        ModuleStateGuard guard;  // as an export
        ASSERT_TRUE(report->Create(kReportDialog));
        EXPECT_FALSE(report->IsVisible());
        EXPECT_FALSE(report->IsEnabled());
        EXPECT_FALSE(report->IsModal());
    }
    EXPECT_EQ(driver.events, (std::vector<std::wstring>{L"101 created"}));
    EXPECT_FALSE(report->Click(IDOK));  // hidden: no acts
    {
        ModuleStateGuard guard;
        report->SetReportText(L"Fault one");
    }
    EXPECT_EQ(driver.events, (std::vector<std::wstring>{L"101 created", L"101 shown", L"101 changed"}));
    const ui::ControlInfo* list = nullptr;
    const auto controls = report->Controls();
    list = Find(controls, kList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->rows, (std::vector<std::vector<std::wstring>>{{L"Fault one"}}));
    EXPECT_EQ(static_cast<CListCtrl*>(report->GetDlgItem(kList))->GetExtendedStyle(), 0x61u);
    EXPECT_TRUE(report->Scroll(kList));
    EXPECT_EQ(report->scrolls, 1);
    EXPECT_TRUE(report->Click(IDOK));  // "Close" hides it
    EXPECT_FALSE(report->IsVisible());
    report.reset();  // destroyed with its owner object
    EXPECT_EQ(driver.events, (std::vector<std::wstring>{L"101 created", L"101 shown", L"101 changed", L"101 hidden",
                                                         L"101 destroyed"}));
}

// A static with its own colours: a new brush only when the background changes.
class ColourStatic : public CStatic {
public:
    ~ColourStatic() override { brush_.DeleteObject(); }
    HBRUSH CtlColor(CDC& dc, unsigned) override {
        dc.SetTextColor(RGB(255, 0, 0));
        const COLORREF wanted = IsWindowEnabled() ? background : GetSysColor(COLOR_BTNFACE);
        if (!brush_.GetSafeHandle() || wanted != current_) {
            current_ = wanted;
            brush_.DeleteObject();
            brush_.CreateSolidBrush(wanted);
            dc.SetBkColor(wanted);
        }
        return brush_;
    }
    COLORREF background = GetSysColor(COLOR_WINDOW);

private:
    CBrush brush_;
    COLORREF current_ = 0;
};

class ColourDialog : public CDialog {
public:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        value.SubclassDlgItem(kValue, this);
        return TRUE;
    }
    void OnDestroy() override { detached = value.UnsubclassWindow() != nullptr; }
    ColourStatic value;
    bool detached = false;
};

TEST(Drawing, RepaintsRunTheReflectedColoursWithoutLeakingBrushes) {
    const int before = LiveBrushCount();
    {
        ColourDialog dlg;
        ASSERT_TRUE(dlg.Create(kColourDialog));
        EXPECT_EQ(dlg.GetDlgItem(kValue), &dlg.value);
        EXPECT_EQ(dlg.value.PaintCount(), 1);  // the first paint of a visible window
        EXPECT_EQ(dlg.value.LastPaint(),
                  (std::vector<std::wstring>{L"SetTextColor #FF0000", L"SetBkColor #FFFFFF",
                                             L"FillRect (0,0,60,19) #FFFFFF", L"DrawText (0,0,60,19) \"12.5\""}));
        EXPECT_EQ(LiveBrushCount(), before + 1);

        dlg.value.Invalidate();
        dlg.value.UpdateWindow();
        dlg.value.UpdateWindow();  // nothing pending: no paint
        EXPECT_EQ(dlg.value.PaintCount(), 2);
        EXPECT_EQ(dlg.value.LastPaint().size(), 3u);  // the same background: no new colour

        dlg.value.EnableWindow(FALSE);
        dlg.value.UpdateWindow();
        ASSERT_GE(dlg.value.LastPaint().size(), 2u);
        EXPECT_EQ(dlg.value.LastPaint()[1], L"SetBkColor #F0F0F0");
        EXPECT_EQ(LiveBrushCount(), before + 1);

        dlg.DestroyWindow();
        EXPECT_TRUE(dlg.detached);
        EXPECT_EQ(dlg.value.GetSafeHwnd(), nullptr);
    }
    EXPECT_EQ(LiveBrushCount(), before);
}

TEST(Drawing, ContextRecordsEveryCall) {
    CDC dc;
    CBrush brush(RGB(0x12, 0x34, 0x56));
    dc.SetBkMode(TRANSPARENT);
    dc.SelectObject(&brush);
    dc.Rectangle(RECT{1, 2, 3, 4});
    dc.FrameRect(RECT{0, 0, 5, 5}, GetSysColorBrush(COLOR_WINDOWTEXT));
    dc.Draw3dRect(RECT{0, 0, 5, 5}, RGB(255, 255, 255), RGB(160, 160, 160));
    dc.TextOut(4, 2, L"rpm");
    EXPECT_EQ(dc.Entries(), (std::vector<std::wstring>{
                                L"SetBkMode transparent", L"SelectObject brush #123456", L"Rectangle (1,2,3,4) #123456",
                                L"FrameRect (0,0,5,5) #000000", L"Draw3dRect (0,0,5,5) #FFFFFF #A0A0A0",
                                L"TextOut 4,2 \"rpm\""}));
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
}

TEST(Controls, ComboKeepsInsertionOrderUnlessSortedOnAdd) {
    FakeDriver driver;
    DriverScope scope(&driver);
    EditDialog dlg;
    driver.onModal = [&](ui::Window&) {
        auto* combo = static_cast<CComboBox*>(dlg.GetDlgItem(kCombo));
        combo->ModifyStyle(0, CBS_SORT);
        combo->ResetContent();
        combo->InsertString(-1, L"b");
        combo->InsertString(-1, L"a");
        EXPECT_EQ(combo->AddString(L"B2"), 2);
        EXPECT_EQ(combo->AddString(L"0"), 0);
        EXPECT_EQ(combo->GetLBText(2), L"a");
        EXPECT_EQ(combo->FindStringExact(-1, L"A"), 2);
        EXPECT_EQ(combo->FindStringExact(2, L"0"), 0);  // wraps around
        EXPECT_EQ(combo->SetCurSel(7), CB_ERR);
        EXPECT_EQ(combo->GetCurSel(), -1);
        EXPECT_EQ(combo->SetItemData(1, 77), 0);
        EXPECT_EQ(combo->GetItemData(1), 77u);
        EXPECT_EQ(combo->DeleteString(9), CB_ERR);
        EXPECT_EQ(combo->DeleteString(0), 3);
        EXPECT_EQ(combo->GetItemData(0), 77u);
    };
    dlg.DoModal();
}

}  // namespace
