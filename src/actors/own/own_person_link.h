// What the own character record asks of the own person on the map (Tqo_Man) and of its player record
// (Tqo_Player): the person manager fills OwnPersonLink while the own person exists. Every operation of
// an empty link does nothing or reads 0.
#pragma once

#include <cstdint>
#include <string>

class Tqo_Man;

class TOwnPersonLink {
 public:
  virtual ~TOwnPersonLink() = default;
  // Tqo_Man.GetName.
  virtual std::string Name() { return {}; }
  // The school, guild and party ids of the own player record.
  virtual uint16_t SchoolId() { return 0; }
  virtual uint16_t GuildId() { return 0; }
  virtual uint16_t PartyId() { return 0; }
  virtual void SetSchoolId(uint16_t /*id*/) {}
  virtual void SetGuildId(uint16_t /*id*/) {}
  virtual void SetPartyId(uint16_t /*id*/) {}
  // The two rank bytes: the own player record's and the own person's (Tqo_Man.SetFactionRank,
  // Tqo_Man.SetProfession).
  virtual void SetFactionRank(uint8_t /*rank*/) {}
  virtual void SetProfession(uint8_t /*profession*/) {}
  // Tqo_Man.LoadOwnEntry with the 50-byte own-entry record of message 159.
  virtual void LoadOwnEntry(const std::string& /*block*/) {}
  // Tqo_Man.SetWornItem: the worn item of equipment type 1..9 (0 clears it).
  virtual void SetWornItem(int32_t /*type*/, uint16_t /*item*/, uint8_t /*flag*/, uint16_t /*valueWord*/) {}
  // The own person's moral value (good and evil), crime value (PK value) and copy of the health.
  virtual void SetMoralValue(int16_t /*value*/) {}
  virtual void SetCrimeValue(uint8_t /*value*/) {}
  virtual void SetHealth(int32_t /*value*/) {}
  // The own person's horse: whether it has one; removed; given (kind 0..5) with its values.
  virtual bool HasHorse() { return false; }
  virtual void RemoveHorse() {}
  virtual void SetHorse(uint8_t /*kind*/, const std::string& /*name*/, uint16_t /*stamina*/,
                        uint16_t /*maxStamina*/, uint32_t /*life*/) {}
  // The own person's bank-item slot (a portable-bank item went into a reused bag-3 slot).
  virtual void SetBankItemSlot(int32_t /*slot*/) {}
  // The own person itself (its status look, worn items, position and carts); null while there is none.
  virtual Tqo_Man* Person() { return nullptr; }
};

// Set by the person manager while the own person exists; null otherwise.
extern TOwnPersonLink* OwnPersonLink;
