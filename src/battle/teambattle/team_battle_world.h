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
  virtual int32_t OwnPersonId() = 0;
  virtual int32_t OwnMapNumber() = 0;
  // The name of a player the player directory holds.
  virtual std::optional<std::string> PlayerName(int32_t /*id*/) = 0;
  virtual void PostTicker(const std::string& /*text*/, int32_t /*colour*/) = 0;
  // The first NPC of the scene's list (at most 3,200) of that kind hidden.
  virtual void HideSceneNpcOfKind(int32_t /*kind*/) = 0;
  // The own role's hero-chosen flag (Tqo_Role::HeroChosen), read by the hero-choice NPC's click.
  virtual void SetOwnHeroChosen(bool /*chosen*/) = 0;
  virtual bool GmMode() = 0;
  // The person's slot in the scene (-1 absent), the first rank byte of its player record and the second
  // (its body model; 0 without a record).
  virtual int32_t ScenePersonSlot(int32_t /*id*/) = 0;
  virtual uint8_t FactionRank(int32_t /*id*/) = 0;
  virtual uint8_t BodyModel(int32_t /*id*/) = 0;
  // The battle-start handler of message 209, given a body built here.
  virtual void StartBattle(std::string& /*body*/) = 0;
  virtual std::string ItemName(uint16_t /*item*/) = 0;
  // The battle-map shop: made (with the kind) and registered on first use, then brought to the front; its
  // sell grid gains or loses one item of the own hero (a count of 200 counts as 199).
  virtual void OpenShop(uint8_t /*kind*/) = 0;
  virtual void ShopItemAdded(uint16_t /*item*/, uint8_t /*count*/) = 0;
  virtual void ShopItemRemoved(uint16_t /*item*/, uint8_t /*count*/) = 0;
  // The battle weather (the overlay made when absent), with the scene's second weather flag for kind 9.
  virtual void StartBattleWeather(uint8_t /*kind*/, uint8_t /*intensity*/, bool /*secondFlag*/) = 0;
  virtual void PlaySound(const std::string& /*name*/) = 0;
};

// Never null: the installed world or an empty one.
TTeamBattleWorld& TeamBattleWorld();
void SetTeamBattleWorld(TTeamBattleWorld* world);
