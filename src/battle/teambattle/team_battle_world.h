// What the team battle messages ask of the world above the battle (the own person, the player directory,
// the scene's NPCs, the ticker, the battle start handler, the item table, the battle-map shop, weather and
// sound). The handlers fill it at start-up; the default object answers as an empty world.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class TTeamBattleWorld {
 public:
  virtual ~TTeamBattleWorld() = default;
  virtual int32_t OwnPersonId() { return 0; }
  virtual int32_t OwnMapNumber() { return 0; }
  // The name of a player the player directory holds.
  virtual std::optional<std::string> PlayerName(int32_t /*id*/) { return {}; }
  virtual void PostTicker(const std::string& /*text*/, int32_t /*colour*/) {}
  // The first NPC of the scene's list (at most 3,200) of that kind hidden.
  virtual void HideSceneNpcOfKind(int32_t /*kind*/) {}
  // The own role's hero-chosen flag, read by the hero-choice NPC's click (TeamBattleOwnHeroChosen).
  virtual void SetOwnHeroChosen(bool chosen);
  virtual bool GmMode() { return false; }
  // The person's slot in the scene (-1 absent) and the first rank byte of its player record.
  virtual int32_t ScenePersonSlot(int32_t /*id*/) { return -1; }
  virtual uint8_t FactionRank(int32_t /*id*/) { return 0; }
  // The battle-start handler of message 209, given a body built here.
  virtual void StartBattle(std::string& /*body*/) {}
  virtual std::string ItemName(uint16_t /*item*/) { return {}; }
  // The battle-map shop: made (with the kind) and registered on first use, then brought to the front; its
  // sell grid gains or loses one item of the own hero (a count of 200 counts as 199).
  virtual void OpenShop(uint8_t /*kind*/) {}
  virtual void ShopItemAdded(uint16_t /*item*/, uint8_t /*count*/) {}
  virtual void ShopItemRemoved(uint16_t /*item*/, uint8_t /*count*/) {}
  // The battle weather (the overlay made when absent), with the scene's second weather flag for kind 9.
  virtual void StartBattleWeather(uint8_t /*kind*/, uint8_t /*intensity*/, bool /*secondFlag*/) {}
  virtual void PlaySound(const std::string& /*name*/) {}
};

// Set when the own player has chosen a hero (252/2), cleared by the start of a match (252/4 mode 1).
extern bool TeamBattleOwnHeroChosen;

// Never null: the installed world or an empty one.
TTeamBattleWorld& TeamBattleWorld();
void SetTeamBattleWorld(TTeamBattleWorld* world);
