#pragma once

#include <QString>

#include <array>

// Program-wide state of the application shell, shared by every window as the original program's
// module globals were. Each value says who writes it.
namespace shell {

// Layout scale factors: screen twips per pixel / 15, so 1 at 96 dots per inch. Every design value in
// twips is multiplied by them; they stay variables so layouts can be checked at other factors.
inline double gScaleX = 1.0;
inline double gScaleY = 1.0;

inline constexpr int kInfoCount = 41;
// The product-information table (readInfo): entries 0 to 40.
inline std::array<QString, kInfoCount> gInfo;

inline QString gModuleName;   // exam module's name (ver.txt line 1)
inline QString gSoftName;     // software's display name (ver.txt line 2)
inline QString gDataPath;     // question-bank folder, always ending in '/'
inline int gModuleNo = 0;     // module number (ver.txt line 4)
inline QString gExamineeName; // default examinee name, gInfo[8]
inline QString gOsVersion;    // "major.minor" or "Unknown"
inline QString gLogFile;      // the run's log file, named when the home form has been shown
inline QString gBankVersion;  // bank version stamp YYYYMMDDHHMM, set by the home form

// Unit table: units 0 to 40, columns 1 to 4 (column 1 the unit names from ver.txt; the home form
// owns the other columns). Index [u][c] with c from 1; column 0 is unused.
inline constexpr int kUnitRows = 41;
inline std::array<std::array<QString, 5>, kUnitRows> gUnitInfo;

// The error being reported (tag of the failing procedure, number, description).
inline QString gErrProcName;
inline int gErrNumber = 0;
inline QString gErrDescription;

inline int gUpdateByUser = 0; // 1 while the update dialog was opened by the user

// The input-method option "调用输入法": the answer boxes switch to the input method chosen in the
// question bar, and the bar's "EN" label opens its menu. The home form reads it from the option file
// each time it builds its pages; the input-method dialog changes it.
inline bool gUseIme = false;

// Session values that the start-up resets before any session exists.
inline int gSetNo = 0;
inline bool gDemoRunning = false;

} // namespace shell
