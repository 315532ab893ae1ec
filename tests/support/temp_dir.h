// A temporary folder of this test process's own, so that suites and builds
// run side by side never share a file.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace benchtest {

inline const std::string& OwnTempDir() {
    static const std::string dir = [] {
        std::string d = ::testing::TempDir() + "/calvane." + std::to_string(getpid());
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

}  // namespace benchtest
