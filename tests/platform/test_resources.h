#pragma once

// Templates and control ids of the test program's resources.
inline constexpr int kEditDialog = 100;
inline constexpr int kReportDialog = 101;
inline constexpr int kColourDialog = 102;
inline constexpr int kEditNumber = 1001;
inline constexpr int kEditName = 1002;
inline constexpr int kCheck = 1003;
inline constexpr int kCombo = 1004;
inline constexpr int kList = 1010;
inline constexpr int kValue = 1020;
