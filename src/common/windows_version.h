// Detection of the Windows edition the client runs on, as a small version code (0 = none listed).
#pragma once

#include <cstdint>

// The extended version record as the system's version query fills it (156 bytes).
struct TOSVersionInfoEx {
  uint32_t size;
  uint32_t majorVersion;
  uint32_t minorVersion;
  uint32_t buildNumber;
  uint32_t platformId;
  char csdVersion[128];
  uint16_t servicePackMajor;
  uint16_t servicePackMinor;
  uint16_t suiteMask;
  uint8_t productType;  // 1 = workstation
  uint8_t reserved;
};
static_assert(sizeof(TOSVersionInfoEx) == 156);

// Clears the record, sets its size to 156 and asks the system's version query; on failure sets the
// size to 0 and returns false.
bool QueryVersionInfo(TOSVersionInfoEx& info);

// The version code: 1 Windows 95 / NT 4.0 (4.0), 2 (4.1), 3 (4.9), 4 2000 Professional, 5 2000 Server,
// 6 XP, 7 XP Professional x64, 8 Server 2003, 9 Home Server, 10 Server 2003 R2, 11 Vista,
// 12 Server 2008, 13 Server 2008 R2, 14 Windows 7, 15 Windows 8, 16 Server 2012, 17 Windows 8.1;
// 0 when the query fails or for any other version.
uint8_t DetectWindowsVersion();
