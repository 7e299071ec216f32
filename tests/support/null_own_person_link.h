// The do-nothing answers of `TOwnPersonLink` for test doubles: a double derives from its base here and
// overrides what its test needs.
#pragma once

#include "actors/own/own_person_link.h"

class TNullOwnPersonLink : public TOwnPersonLink {
 public:
  std::string Name() override { return {}; }
  uint16_t SchoolId() override { return 0; }
  uint16_t GuildId() override { return 0; }
  uint16_t PartyId() override { return 0; }
  void SetSchoolId(uint16_t /*id*/) override {}
  void SetGuildId(uint16_t /*id*/) override {}
  void SetPartyId(uint16_t /*id*/) override {}
  void SetFactionRank(uint8_t /*rank*/) override {}
  void SetProfession(uint8_t /*profession*/) override {}
  void LoadOwnEntry(const std::string& /*block*/) override {}
  void SetWornItem(int32_t /*type*/, uint16_t /*item*/, uint8_t /*flag*/, uint16_t /*valueWord*/) override {}
  void SetMoralValue(int16_t /*value*/) override {}
  void SetCrimeValue(uint8_t /*value*/) override {}
  void SetHealth(int32_t /*value*/) override {}
  bool HasHorse() override { return false; }
  void RemoveHorse() override {}
  void SetHorse(uint8_t /*kind*/, const std::string& /*name*/, uint16_t /*stamina*/, uint16_t /*maxStamina*/,
                uint32_t /*life*/) override {}
  void SetBankItemSlot(int32_t /*slot*/) override {}
  Tqo_Man* Person() override { return nullptr; }
};
