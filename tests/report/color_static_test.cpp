// The colour static: text colour and the backgrounds of the enabled and the
// disabled state as recorded paint calls, with exactly one brush alive.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "calvane/framework/color_static.h"
#include "test_support.h"

using calvane::CColorStatic;
namespace platform = calvane::platform;

namespace {

bool Has(const std::vector<std::wstring>& paint, const std::wstring& entry) {
    return std::find(paint.begin(), paint.end(), entry) != paint.end();
}

bool HasPrefix(const std::vector<std::wstring>& paint, const std::wstring& prefix) {
    return std::any_of(paint.begin(), paint.end(), [&](const std::wstring& e) { return e.rfind(prefix, 0) == 0; });
}

// A visible dialog with one static, coloured by a CColorStatic attached to it.
class ColorStatic : public ::testing::Test {
protected:
    void SetUp() override {
        brushesBefore_ = platform::LiveBrushCount();
        ASSERT_TRUE(dlg_.Create(report_test::kStaticDialog));
        control_ = std::make_unique<CColorStatic>();
        ASSERT_TRUE(control_->SubclassDlgItem(report_test::kStaticId, &dlg_));
        EXPECT_EQ(dlg_.GetDlgItem(report_test::kStaticId), control_.get());
    }
    void TearDown() override {
        control_.reset();
        static_cast<platform::CWnd&>(dlg_).DestroyWindow();
        EXPECT_EQ(platform::LiveBrushCount(), brushesBefore_);
    }
    std::vector<std::wstring> Paint() {
        control_->Invalidate();
        control_->UpdateWindow();
        return control_->LastPaint();
    }
    std::wstring Client() const {
        platform::RECT r;
        control_->GetClientRect(&r);
        return L"(" + std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + L"," + std::to_wstring(r.right) +
               L"," + std::to_wstring(r.bottom) + L")";
    }

    int brushesBefore_ = 0;
    platform::CDialog dlg_;
    std::unique_ptr<CColorStatic> control_;
};

TEST_F(ColorStatic, FirstPaintOfAnEnabledControlTakesTheWindowColour) {
    EXPECT_EQ(platform::LiveBrushCount(), brushesBefore_ + 1);
    const auto paint = Paint();
    ASSERT_FALSE(paint.empty());
    EXPECT_EQ(paint.front(), L"SetTextColor #000000");
    EXPECT_TRUE(Has(paint, L"SetBkColor #FFFFFF"));
    EXPECT_TRUE(HasPrefix(paint, L"Rectangle " + Client()));
    EXPECT_TRUE(Has(paint, L"FillRect " + Client() + L" #FFFFFF"));
    EXPECT_EQ(platform::GetBrushColor(control_->Brush()), platform::RGB(255, 255, 255));
    EXPECT_EQ(platform::LiveBrushCount(), brushesBefore_ + 1);

    // A repaint without a change returns the same brush alone.
    const platform::HBRUSH brush = control_->Brush();
    const auto again = Paint();
    EXPECT_FALSE(HasPrefix(again, L"SetBkColor"));
    EXPECT_FALSE(HasPrefix(again, L"Rectangle"));
    EXPECT_TRUE(Has(again, L"FillRect " + Client() + L" #FFFFFF"));
    EXPECT_EQ(control_->Brush(), brush);
}

TEST_F(ColorStatic, DisablingAndEnablingSwitchTheBackgroundAtTheNextPaint) {
    Paint();
    const int painted = control_->PaintCount();
    control_->EnableWindow(platform::FALSE);
    dlg_.UpdateWindow();  // the enable change asks for the repaint by itself
    EXPECT_EQ(control_->PaintCount(), painted + 1);
    EXPECT_TRUE(Has(control_->LastPaint(), L"SetBkColor #F0F0F0"));
    EXPECT_TRUE(Has(control_->LastPaint(), L"FillRect " + Client() + L" #F0F0F0"));
    EXPECT_FALSE(HasPrefix(Paint(), L"SetBkColor"));  // still disabled: no change

    control_->EnableWindow(platform::TRUE);
    EXPECT_TRUE(Has(Paint(), L"SetBkColor #FFFFFF"));
    EXPECT_EQ(platform::LiveBrushCount(), brushesBefore_ + 1);
}

TEST_F(ColorStatic, OwnerColoursTakeEffectOnceAndTheBrushIsThenReused) {
    Paint();
    control_->m_clrText = platform::RGB(0, 0, 255);
    control_->m_clrEnabledBackground = platform::RGB(255, 0, 0);
    const auto paint = Paint();
    ASSERT_FALSE(paint.empty());
    EXPECT_EQ(paint.front(), L"SetTextColor #0000FF");
    EXPECT_TRUE(Has(paint, L"SetBkColor #FF0000"));
    EXPECT_TRUE(Has(paint, L"FillRect " + Client() + L" #FF0000"));

    const platform::HBRUSH brush = control_->Brush();
    for (int i = 0; i < 3; ++i) {
        const auto again = Paint();
        EXPECT_FALSE(HasPrefix(again, L"SetBkColor"));
        EXPECT_TRUE(Has(again, L"FillRect " + Client() + L" #FF0000"));
    }
    EXPECT_EQ(control_->Brush(), brush);
    EXPECT_EQ(platform::LiveBrushCount(), brushesBefore_ + 1);

    // A disabled background set by the owner shows once disabled.
    control_->m_clrDisabledBackground = platform::RGB(0, 128, 0);
    control_->EnableWindow(platform::FALSE);
    EXPECT_TRUE(Has(Paint(), L"SetBkColor #008000"));
}

TEST_F(ColorStatic, DetachingGivesTheControlBackToThePlainStatic) {
    Paint();
    ASSERT_NE(control_->UnsubclassWindow(), nullptr);
    platform::CWnd* plain = dlg_.GetDlgItem(report_test::kStaticId);
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain, control_.get());
    plain->Invalidate();
    plain->UpdateWindow();
    EXPECT_FALSE(HasPrefix(plain->LastPaint(), L"SetTextColor"));
    EXPECT_EQ(plain->GetWindowText(), L"12.5");
    // The detached object still owns its one brush until it goes.
    EXPECT_EQ(platform::LiveBrushCount(), brushesBefore_ + 1);
}

}  // namespace
