// Windows version detection from the machine facts of the platform layer.
#include "common/windows_version.h"

#include <cstring>

#include "platform/machine_facts.h"

namespace {

// Maps the machine facts of the platform layer to a small edition code. The version record is
// filled first, and a failed query ends the detection with 0. The major and minor numbers then
// choose a branch, where the product type parts workstation from server editions sharing a number;
// 5.2 also weighs architecture, suite mask and R2 metric.
constexpr uint8_t kVerNtWorkstation = 1;
constexpr uint16_t kProcessorArchitectureAmd64 = 9;
constexpr uint16_t kSuiteWhServer = 0x8000;

}  // namespace

bool QueryVersionInfo(TOSVersionInfoEx& info) {
  // Fields not copied below, such as the build number, stay zero.
  std::memset(&info, 0, sizeof info);
  info.size = sizeof info;
  const OsVersionFacts& os = Machine().os;
  if (!os.queryOk) {
    info.size = 0;
    return false;
  }
  info.majorVersion = os.major;
  info.minorVersion = os.minor;
  info.productType = os.productType;
  info.suiteMask = os.suiteMask;
  return true;
}

uint8_t DetectWindowsVersion() {
  const uint16_t architecture = Machine().os.processorArchitecture;
  TOSVersionInfoEx info;
  if (!QueryVersionInfo(info)) return 0;
  const bool workstation = info.productType == kVerNtWorkstation;
  const uint32_t minor = info.minorVersion;
  switch (info.majorVersion) {
    case 4:
      if (minor == 0) return 1;
      if (minor == 1) return 2;
      if (minor == 9) return 3;
      return 0;
    case 5:
      if (minor == 0) return workstation ? 4 : 5;
      if (minor == 1) return 6;
      if (minor == 2) {
        if (workstation && architecture == kProcessorArchitectureAmd64) return 7;
        const uint8_t code = Machine().os.serverR2Metric != 0 ? 10 : 8;
        // The suite mask outranks the R2 metric: a mask of 0x8000 with a nonzero metric gives 9,
        // not 10.
        return info.suiteMask == kSuiteWhServer ? 9 : code;
      }
      return 0;
    case 6:
      if (minor == 0) return workstation ? 11 : 12;
      if (minor == 1) return workstation ? 14 : 13;
      if (minor == 2) return workstation ? 15 : 16;
      if (minor == 3) return workstation ? 17 : 0;
      return 0;
    default:
      return 0;
  }
}
