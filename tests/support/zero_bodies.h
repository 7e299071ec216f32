// Zero bodies of the second-level families: for each (type, sub-code run) the length of the body a
// handler reads in full, so that a test or seed can start from a body of zeros and set only the fields
// that matter. Each group of handlers gives its rows (in its second_level_seeds_<group>.cpp);
// ZeroBody looks through them all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

struct TZeroBodyRow {
  uint8_t type;
  uint8_t subCode;
  uint8_t lastSubCode;  // the run subCode..lastSubCode (0: the one sub-code)
  uint16_t length;      // bytes after the sub-code
};

std::span<const TZeroBodyRow> LifeSkillZeroBodies();
std::span<const TZeroBodyRow> SeaZoneZeroBodies();
std::span<const TZeroBodyRow> AdvancedSkillZeroBodies();
std::span<const TZeroBodyRow> StallZeroBodies();
std::span<const TZeroBodyRow> PetBoardZeroBodies();
std::span<const TZeroBodyRow> LookMasterZeroBodies();
std::span<const TZeroBodyRow> StorageZeroBodies();
std::span<const TZeroBodyRow> LotteryHorseZeroBodies();

// The sub-code followed by the zeros of its row (the sub-code alone when no group has a row).
std::string ZeroBody(uint8_t type, uint8_t subCode);
// The same with `fields` written over the zeros from the first byte after the sub-code (the body grows
// when the fields run past the zeros).
std::string ZeroBody(uint8_t type, uint8_t subCode, const std::string& fields);
