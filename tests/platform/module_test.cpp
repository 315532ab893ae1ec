#include <dlfcn.h>
#include <gtest/gtest.h>

#include "calvane/platform/module.h"
#include "calvane/platform/text.h"
#include "calvane/platform/windows.h"
#include "fake_driver.h"
#include "test_resources.h"

using namespace calvane::platform;
using calvane::testing::DriverScope;
using calvane::testing::FakeDriver;

namespace {

TEST(Module, FindsItsOwnResources) {
    const ResourceModule* m = AfxGetResourceHandle();
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->name, L"PlatformTests");
    EXPECT_EQ(ThisModuleState().ownResources, m);
    std::wstring text = L"old";
    EXPECT_TRUE(LoadString(1, text));
    EXPECT_EQ(text, L"Hello");
    EXPECT_FALSE(LoadString(999, text));
    EXPECT_EQ(text, L"");
    EXPECT_TRUE(LoadString(AFX_IDP_PARSE_INT, text));  // the platform's own prompts
    EXPECT_EQ(text, L"Enter an integer.");
    ASSERT_NE(FindDialogTemplate(kEditDialog), nullptr);
    EXPECT_STREQ(FindDialogTemplate(kEditDialog)->caption, L"Edit values");
    EXPECT_EQ(FindDialogTemplate(5), nullptr);
    EXPECT_EQ(AfxGetApp(), nullptr);  // the test program has no application object
}

TEST(Module, FileNameIsThisProgram) {
    const std::wstring path = GetModuleFileName();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), L'/');
    EXPECT_TRUE(path.ends_with(L"/platform_tests")) << PathToNative(path);
}

TEST(Module, ResourceLibraryByPath) {
    void* handle = nullptr;
    const ResourceModule* fra = LoadResourceLibrary(PathFromNative(PLATFORM_TEST_RES), &handle);
    ASSERT_NE(fra, nullptr);
    ASSERT_NE(handle, nullptr);
    EXPECT_STREQ(fra->name, L"TestFRA");

    const ResourceModule* own = AfxGetResourceHandle();
    AfxSetResourceHandle(fra);
    std::wstring text;
    EXPECT_TRUE(LoadString(1, text));
    EXPECT_EQ(text, L"Bonjour");
    // What the resource library lacks comes from the library's own resources.
    const DialogTemplate* dialog = FindDialogTemplate(kEditDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->id, kEditDialog);
    AfxSetResourceHandle(own);
    EXPECT_TRUE(LoadString(1, text));
    EXPECT_EQ(text, L"Hello");
    FreeResourceLibrary(handle);

    EXPECT_EQ(LoadResourceLibrary(L"/nonexistent/TestFRA.so", &handle), nullptr);
    EXPECT_EQ(handle, nullptr);
    // A library that carries no resources of its own.
    EXPECT_EQ(LoadResourceLibrary(L"libm.so.6", &handle), nullptr);
    EXPECT_EQ(handle, nullptr);
}

TEST(Module, VersionInformationByPath) {
    VersionInfo info{};
    ASSERT_TRUE(GetFileVersionInfo(PathFromNative(PLATFORM_TEST_RES), info));
    EXPECT_EQ(info.productVersionMS, 0x10003u);
    EXPECT_EQ(info.productVersionLS, 0x40000u);
    ASSERT_EQ(info.translationCount, 2u);
    EXPECT_EQ(info.translations[0], 1036);
    EXPECT_EQ(info.translations[1], 1252);
    EXPECT_FALSE(GetFileVersionInfo(PathFromNative(PLATFORM_TEST_MOD_A), info));  // no version
    EXPECT_FALSE(GetFileVersionInfo(L"/nonexistent/lib.so", info));
}

TEST(Module, MessageBoxWithoutDriverTakesTheDefaultButton) {
    ASSERT_EQ(GetUiDriver(), nullptr);
    struct Case {
        unsigned type;
        int result;
    } const cases[] = {
        {MB_OK, IDOK},
        {MB_ICONSTOP, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
    };
    testing::internal::CaptureStderr();
    for (const Case& c : cases) EXPECT_EQ(AfxMessageBox(L"Machine\nText", c.type), c.result) << c.type;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("box: Machine\nText\n"), std::string::npos);
}

TEST(Module, MessageBoxGoesToTheDriver) {
    FakeDriver driver;
    driver.boxAnswer = IDNO;
    DriverScope scope(&driver);
    EXPECT_EQ(GetUiDriver(), &driver);
    EXPECT_EQ(AfxMessageBox(1u, MB_YESNO | MB_ICONQUESTION), IDNO);
    ASSERT_EQ(driver.boxes.size(), 1u);
    EXPECT_EQ(driver.boxes[0].text, L"Hello");
    EXPECT_EQ(driver.boxes[0].caption, L"");
    EXPECT_EQ(driver.boxes[0].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_NE(GetMainProgramSymbol(calvane::ui::kUiDriverSymbol), nullptr);
    EXPECT_EQ(GetMainProgramSymbol("calvane_no_such_symbol"), nullptr);
}

// A library carrying the platform layer, loaded with dlopen.
class Library {
public:
    explicit Library(const char* path) : handle_(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {}
    ~Library() {
        if (handle_) dlclose(handle_);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    bool loaded() const { return handle_ != nullptr; }
    template <typename F>
    F get(const char* name) const {
        return reinterpret_cast<F>(dlsym(handle_, name));
    }
    std::wstring text(uint32_t id) const {
        wchar_t buffer[64] = {};
        get<void (*)(uint32_t, wchar_t*, int)>("ModLoadString")(id, buffer, 64);
        return buffer;
    }

private:
    void* handle_;
};

TEST(Module, LibrariesSideBySideShareNoState) {
    Library a(PLATFORM_TEST_MOD_A), b(PLATFORM_TEST_MOD_B);
    ASSERT_TRUE(a.loaded() && b.loaded()) << dlerror();

    EXPECT_EQ(a.get<int (*)()>("ModInits")(), 1);
    EXPECT_EQ(b.get<int (*)()>("ModInits")(), 1);
    EXPECT_TRUE(a.get<bool (*)()>("ModResourcesAtInit")());
    EXPECT_TRUE(b.get<bool (*)()>("ModResourcesAtInit")());
    void* appA = a.get<void* (*)()>("ModApp_Get")();
    void* appB = b.get<void* (*)()>("ModApp_Get")();
    EXPECT_NE(appA, nullptr);
    EXPECT_NE(appB, nullptr);
    EXPECT_NE(appA, appB);
    EXPECT_STREQ(a.get<const wchar_t* (*)()>("ModResourceName")(), L"ModA");
    EXPECT_STREQ(b.get<const wchar_t* (*)()>("ModResourceName")(), L"ModB");

    // Switching A to a resource library changes nothing for B or this program.
    const std::wstring res = PathFromNative(PLATFORM_TEST_RES);
    ASSERT_TRUE(a.get<bool (*)(const wchar_t*)>("ModUseResourceLibrary")(res.c_str()));
    EXPECT_EQ(a.text(1), L"Bonjour");
    EXPECT_EQ(b.text(1), L"from B");
    std::wstring own;
    LoadString(1, own);
    EXPECT_EQ(own, L"Hello");
    ASSERT_TRUE(a.get<bool (*)(const wchar_t*)>("ModUseResourceLibrary")(L""));
    EXPECT_EQ(a.text(1), L"from A");
}

}  // namespace
