// What the game asks of the machine it runs on, gathered in one struct that tests can set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Results of the system's version query, as the version detection reads them.
struct OsVersionFacts {
  bool queryOk = false;  // false on this system: there is no Windows version to report
  uint32_t major = 0;
  uint32_t minor = 0;
  uint8_t productType = 0;  // 1 = workstation
  uint16_t suiteMask = 0;
  uint16_t processorArchitecture = 9;  // 9 = AMD64
  int32_t serverR2Metric = 0;
};

struct MachineFacts {
  uint64_t physicalMemoryBytes = 0;  // /proc/meminfo MemTotal
  // The memory still to be had, as the last reading found it (AvailableMemory reads it again unless
  // a test fixed it): physical (MemAvailable) and virtual, the room left under the kernel's commit
  // limit (CommitLimit - Committed_AS, at least 0).
  uint64_t availablePhysicalBytes = 0;
  uint64_t availableVirtualBytes = 0;
  bool availableMemoryFixed = false;
  bool hasMmx = true;                      // always on x86-64
  std::string versionText;                 // the program's version text, set by the build, never empty
  uint16_t startupLocale = 0x0409;         // language identifier of the locale taken at start
  std::vector<std::string> ipv4Addresses;  // dotted texts, in the order the system lists them
  bool rgb555Display = false;              // the display is 15-bit (red mask 0x7C00)
  uint32_t freeVideoMemoryKb = 8192;       // free video memory for surfaces
  bool headless = false;                   // the null backend: no window, no sound, no message boxes
  OsVersionFacts os;
};

// The facts, read from the host on first use; tests may change any field.
MachineFacts& Machine();

// The available physical plus virtual memory in bytes, read from the host now unless a test fixed
// the two fields (availableMemoryFixed).
uint64_t AvailableMemory();

// Language identifier of a POSIX locale name (zh_CN -> 0x0804, zh_TW -> 0x0404, en_US -> 0x0409 ...).
uint16_t LocaleIdOfName(const std::string& localeName);
