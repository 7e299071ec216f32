// The tooltip's facts while no own character has set ItemTooltipFacts: the rows that read the own
// character, the clock or the pointer show as for a character without them.
#pragma once

#include "items/item_tooltip.h"

class TTooltipWithoutFacts : public TItemTooltipFacts {
 public:
  bool PrivilegeFlag() override { return false; }
  int32_t LotteryPeriod() override { return 0; }
  uint8_t Sex() override { return 0; }
  bool KnownArtLevel(uint16_t /*art*/, int32_t& /*level*/) override { return false; }
  std::string ArtName(uint16_t /*art*/) override { return {}; }
  int32_t ReadingLevel() override { return 0; }
  int32_t TradeLevel() override { return 0; }
  int32_t BasicArtLevel(int32_t /*art*/) override { return 0; }
  int32_t BasicArtPoints(int32_t /*art*/) override { return 0; }
  bool PlayerName(int32_t /*id*/, std::string& /*name*/) override { return false; }
  std::string HousePlaceName(int32_t /*region*/, int32_t /*plot*/) override { return {}; }
  bool OnlineSlotWindowExists() override { return false; }
  bool MallWindowShowing() override { return false; }
  bool FindAttributeWeapon(uint16_t /*key*/, TTipWeaponEntry& /*entry*/) override { return false; }
  bool FindGearEntry(uint16_t /*key*/, TTipWeaponEntry& /*entry*/) override { return false; }
  TTipHostingRecord HostingRecord(int32_t /*index*/) override { return {}; }
  TTipStallTimer StallTimer(int32_t /*index*/) override { return {}; }
  uint32_t NowTick() override { return 0; }
  int32_t PointerX() override { return 0; }
  int32_t PointerY() override { return 0; }
  int32_t WoundDamage() override { return 0; }
  int32_t WoundMaximum() override { return 0; }
  int32_t WoundAttributeValue() override { return 0; }
  int32_t WoundState() override { return 0; }
};
