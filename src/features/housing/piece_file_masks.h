// The exclusive-or masks of the five masked fields of a piece definition file (Zeb_Kcbs.pkb and
// Lir_Kcbs.pkb): the reader removes each right after reading, the fixture writers put them on. Our own
// values: definition files of other programs do not read.
#pragma once

#include <cstdint>

namespace PieceFileMasks {
constexpr uint8_t kClass = 0x5A;           // offset 0
constexpr uint32_t kValue21 = 0x3C6EF372;  // offset 21, not used by the client
constexpr uint32_t kValue25 = 0x9E3779B9;  // offset 25, not used by the client
constexpr uint8_t kExtentI = 0xA7;         // offset 29
constexpr uint8_t kExtentJ = 0x4D;         // offset 30
}  // namespace PieceFileMasks
