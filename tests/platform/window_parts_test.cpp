// Window geometry, list-view hit tests, the changed-window flush and the
// property sheet's edge cases.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "calvane/platform/windows.h"
#include "fake_driver.h"
#include "test_resources.h"

using namespace calvane::platform;
using calvane::testing::DriverScope;
using calvane::testing::FakeDriver;
namespace ui = calvane::ui;

namespace {

class Report : public CDialog {
public:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        List().InsertColumn(0, L"Name", LVCFMT_LEFT, 100);
        List().InsertColumn(1, L"Value", LVCFMT_LEFT, 50);
        for (int i = 0; i < 10; ++i) List().InsertItem(i, std::to_wstring(i));
        return TRUE;
    }
    void OnSize(unsigned, int cx, int cy) override { sizes.push_back({cx, cy}); }
    CListCtrl& List() { return *static_cast<CListCtrl*>(GetDlgItem(kList)); }
    std::vector<POINT> sizes;
};

TEST(Geometry, TemplatePlacesControlsAndTheRectanglesAgree) {
    FakeDriver driver;
    DriverScope scope(&driver);
    Report w;
    ModuleStateGuard guard;
    ASSERT_TRUE(w.Create(kReportDialog));
    // The list's template rectangle 14,18 327x53 in dialog units.
    RECT r;
    w.List().GetWindowRect(&r);
    EXPECT_EQ(r, (RECT{21, 29, 21 + 490, 29 + 86}));
    w.ScreenToClient(&r);
    EXPECT_EQ(r, (RECT{21, 29, 511, 115}));
    w.MoveWindow(100, 50, 600, 400);
    w.List().GetWindowRect(&r);
    EXPECT_EQ(r.left, 121);
    EXPECT_EQ(r.top, 79);
    POINT p{121, 79};
    w.List().ScreenToClient(&p);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    // SetWindowPos keeps what its flags keep; OnSize only when the size changes.
    w.SetWindowPos(nullptr, 0, 0, 640, 480, SWP_NOMOVE | SWP_NOZORDER);
    w.SetWindowPos(nullptr, 10, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RECT c;
    w.GetClientRect(&c);
    EXPECT_EQ(c, (RECT{0, 0, 640, 480}));
    ASSERT_EQ(w.sizes.size(), 2u);
    EXPECT_EQ(w.sizes[1].x, 640);
    EXPECT_EQ(w.sizes[1].y, 480);
}

TEST(ListView, HitTestsItemRectsAndScrollingAgree) {
    FakeDriver driver;
    DriverScope scope(&driver);
    Report w;
    ModuleStateGuard guard;
    ASSERT_TRUE(w.Create(kReportDialog));
    CListCtrl& list = w.List();
    // 86 pixels: a 24-pixel header and three whole rows of 17.
    EXPECT_EQ(list.GetCountPerPage(), 3);
    EXPECT_EQ(list.GetTopIndex(), 0);
    struct Case {
        POINT pt;
        int row, column;
    };
    const Case cases[] = {
        {{5, 30}, 0, 0}, {{120, 30}, 0, 1}, {{120, 24 + 17 * 2 + 1}, 2, 1},
        {{5, 10}, -1, 0},   // the header
        {{200, 30}, -1, 0}, // right of the columns
        {{5, 24 + 17 * 3 + 5}, 3, 0},
    };
    for (const Case& k : cases) {
        LVHITTESTINFO hit;
        hit.pt = k.pt;
        EXPECT_EQ(list.SubItemHitTest(&hit), k.row) << k.pt.x << "," << k.pt.y;
        EXPECT_EQ(hit.iSubItem, k.row < 0 ? 0 : k.column) << k.pt.x << "," << k.pt.y;
    }
    // Scrolled to row 7: it is the last whole row of the page.
    EXPECT_TRUE(list.EnsureVisible(7, FALSE));
    EXPECT_EQ(list.GetTopIndex(), 5);
    RECT r;
    ASSERT_TRUE(list.GetSubItemRect(7, 1, LVIR_LABEL, r));
    EXPECT_EQ(r, (RECT{100, 24 + 17 * 2, 150, 24 + 17 * 3}));
    EXPECT_EQ(list.HitTest(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}), 7);
    ASSERT_TRUE(list.GetSubItemRect(7, 0, LVIR_BOUNDS, r));  // column 0's bounds: the whole row
    EXPECT_EQ(r.right, 150);
    EXPECT_FALSE(list.GetSubItemRect(7, 2, LVIR_LABEL, r));
    EXPECT_FALSE(list.EnsureVisible(10, FALSE));
    EXPECT_TRUE(list.EnsureVisible(1, FALSE));
    EXPECT_EQ(list.GetTopIndex(), 1);
}

// A modeless window that counts its paints.
class Counted : public CDialog {
public:
    void OnPaint(CDC& dc) override {
        ++paints;
        CDialog::OnPaint(dc);
    }
    int paints = 0;
};

TEST(Flush, OnlyChangedWindowsArePaintedAndReported) {
    FakeDriver driver;
    DriverScope scope(&driver);
    std::vector<std::unique_ptr<Counted>> windows;
    {
        ModuleStateGuard guard;
        for (int i = 0; i < 50; ++i) {
            windows.push_back(std::make_unique<Counted>());
            ASSERT_TRUE(windows.back()->Create(kColourDialog));
        }
    }
    std::vector<int> before;
    for (auto& w : windows) before.push_back(w->paints);
    driver.events.clear();
    {
        ModuleStateGuard guard;
        windows[3]->SetWindowText(L"three");
        windows[40]->SetWindowText(L"forty");
        windows[7]->SetWindowText(L"seven");
        windows[7]->DestroyWindow();  // its change goes with it; the flush does not see it again
    }
    EXPECT_EQ(driver.events,
              (std::vector<std::wstring>{L"102 changed", L"102 destroyed", L"102 changed", L"102 changed"}));
    for (size_t i = 0; i < windows.size(); ++i)
        EXPECT_EQ(windows[i]->paints - before[i], i == 3 || i == 40 ? 1 : 0) << i;
    EXPECT_EQ(windows[40]->Caption(), L"forty");
    driver.events.clear();
    { ModuleStateGuard guard; }  // nothing changed: nothing reported
    EXPECT_TRUE(driver.events.empty());
}

class Page : public CPropertyPage {
public:
    explicit Page(int id) : CPropertyPage(id) {}
};

TEST(Sheet, FirstPageThatCannotBeMadeFailsTheSheet) {
    FakeDriver driver;
    DriverScope scope(&driver);
    bool ran = false;
    driver.onModal = [&](ui::Window&) { ran = true; };
    Page missing(9999), edit(kEditDialog);
    CPropertySheet sheet(L"Options");
    EXPECT_EQ(sheet.DoModal(), -1);  // no pages
    sheet.AddPage(&missing);
    sheet.AddPage(&edit);
    ModuleStateGuard guard;
    EXPECT_EQ(sheet.DoModal(), -1);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(sheet.GetSafeHwnd());
    EXPECT_TRUE(driver.events.empty());
}

// A sheet placed in a dialog as a child window: its tab and its active
// page's controls are the dialog's for the driver.
class Host : public CDialog {
public:
    Host() : CDialog(kColourDialog) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        sheet.AddPage(&first);
        sheet.AddPage(&second);
        created = sheet.Create(this) != FALSE;
        return TRUE;
    }
    Page first{kEditDialog}, second{kReportDialog};
    CPropertySheet sheet{L"Pages"};
    bool created = false;
};

TEST(Sheet, ChildSheetPagesAreTheDialogsControls) {
    FakeDriver driver;
    DriverScope scope(&driver);
    std::vector<std::vector<int>> seen;
    driver.onModal = [&](ui::Window& w) {
        const auto ids = [&] {
            std::vector<int> out;
            for (const auto& c : w.Controls()) out.push_back(c.id);
            return out;
        };
        seen.push_back(ids());
        EXPECT_TRUE(w.SetText(kEditName, L"typed"));  // a control of the active page
        EXPECT_TRUE(w.Select(AFX_IDC_TAB_CONTROL, 1));
        seen.push_back(ids());
        EXPECT_FALSE(w.SetText(kEditName, L"hidden"));  // its page is hidden now
        w.Click(IDCANCEL);
    };
    Host dlg;
    ModuleStateGuard guard;
    dlg.DoModal();
    EXPECT_TRUE(dlg.created);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::vector<int>{kValue, AFX_IDC_TAB_CONTROL, IDOK, IDCANCEL, kEditNumber, kEditName, kCheck,
                                         kCombo, -1}));
    EXPECT_EQ(seen[1], (std::vector<int>{kValue, AFX_IDC_TAB_CONTROL, IDOK, kList}));
    EXPECT_EQ(dlg.sheet.GetActiveIndex(), -1);  // destroyed with the dialog
    EXPECT_FALSE(dlg.first.GetSafeHwnd());
}

}  // namespace
