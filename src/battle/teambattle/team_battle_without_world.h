// The team battle's world while none is installed (the battle rules alone in the unit tests and fuzz
// targets): no own character, no scene, every fact 0 or false.
#pragma once

#include "battle/teambattle/team_battle_world.h"

class TTeamBattleWithoutWorld : public TTeamBattleWorld {
 public:
  int32_t OwnPersonId() override { return 0; }
  int32_t OwnMapNumber() override { return 0; }
  std::optional<std::string> PlayerName(int32_t /*id*/) override { return {}; }
  void PostTicker(const std::string& /*text*/, int32_t /*colour*/) override {}
  void HideSceneNpcOfKind(int32_t /*kind*/) override {}
  void SetOwnHeroChosen(bool /*chosen*/) override {}
  bool GmMode() override { return false; }
  int32_t ScenePersonSlot(int32_t /*id*/) override { return -1; }
  uint8_t FactionRank(int32_t /*id*/) override { return 0; }
  uint8_t BodyModel(int32_t /*id*/) override { return 0; }
  void StartBattle(std::string& /*body*/) override {}
  std::string ItemName(uint16_t /*item*/) override { return {}; }
  void OpenShop(uint8_t /*kind*/) override {}
  void ShopItemAdded(uint16_t /*item*/, uint8_t /*count*/) override {}
  void ShopItemRemoved(uint16_t /*item*/, uint8_t /*count*/) override {}
  void StartBattleWeather(uint8_t /*kind*/, uint8_t /*intensity*/, bool /*secondFlag*/) override {}
  void PlaySound(const std::string& /*name*/) override {}
};
