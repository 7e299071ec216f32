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
  virtual std::string Name() = 0;
  // The school, guild and party ids of the own player record.
  virtual uint16_t SchoolId() = 0;
  virtual uint16_t GuildId() = 0;
  virtual uint16_t PartyId() = 0;
  virtual void SetSchoolId(uint16_t /*id*/) = 0;
  virtual void SetGuildId(uint16_t /*id*/) = 0;
  virtual void SetPartyId(uint16_t /*id*/) = 0;
  // The two rank bytes: the own player record's and the own person's (Tqo_Man.SetFactionRank,
  // Tqo_Man.SetProfession).
  virtual void SetFactionRank(uint8_t /*rank*/) = 0;
  virtual void SetProfession(uint8_t /*profession*/) = 0;
  // Tqo_Man.LoadOwnEntry with the 50-byte own-entry record of message 159.
  virtual void LoadOwnEntry(const std::string& /*block*/) = 0;
  // Tqo_Man.SetWornItem: the worn item of equipment type 1..9 (0 clears it).
  virtual void SetWornItem(int32_t /*type*/, uint16_t /*item*/, uint8_t /*flag*/, uint16_t /*valueWord*/) = 0;
  // The own person's moral value (good and evil), crime value (PK value) and copy of the health.
  virtual void SetMoralValue(int16_t /*value*/) = 0;
  virtual void SetCrimeValue(uint8_t /*value*/) = 0;
  virtual void SetHealth(int32_t /*value*/) = 0;
  // The own person's horse: whether it has one; removed; given (kind 0..5) with its values.
  virtual bool HasHorse() = 0;
  virtual void RemoveHorse() = 0;
  virtual void SetHorse(uint8_t /*kind*/, const std::string& /*name*/, uint16_t /*stamina*/,
                        uint16_t /*maxStamina*/, uint32_t /*life*/) = 0;
  // The own person's bank-item slot (a portable-bank item went into a reused bag-3 slot).
  virtual void SetBankItemSlot(int32_t /*slot*/) = 0;
  // The own person itself (its status look, worn items, position and carts); null while there is none.
  virtual Tqo_Man* Person() = 0;
};

// Set by the person manager while the own person exists; null otherwise.
extern TOwnPersonLink* OwnPersonLink;
