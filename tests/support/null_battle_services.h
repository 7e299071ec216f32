// The do-nothing answers of the battle services interfaces for test doubles: a double derives from its base
// here and overrides what its test needs.
#pragma once

#include "services/battle_services.h"

class TNullBattleServices : public TBattleServices {
 public:
  bool InBattle() override { return false; }
  void PlayArtEffect(int32_t /*x*/, int32_t /*y*/, int32_t /*effectId*/, bool /*plain*/) override {}
  int32_t BattleKind() override { return 0; }
  uint32_t BattleNumber() override { return 0; }
  int32_t DirectorState() override { return 0; }
  bool StepBattle() override { return false; }
  void DrawBattleScreen() override {}
  void DrawCombinedSkillLight() override {}
  bool MemoryShort(bool /*report*/) override { return false; }
  void RequestNpcBattle(TNpcBattleRequest /*request*/) override {}
  void JoinSummitBattle() override {}
  void SetMercenaryMode(uint8_t /*mode*/) override {}
  bool AttributeWeaponEffectActive() override { return false; }
  bool MartialDollEffectActive() override { return false; }
  void RefreshCommandList() override {}
  void BattleMouseDown(int32_t /*x*/, int32_t /*y*/, TMouseButton /*button*/) override {}
  void BattleMouseUp(int32_t /*x*/, int32_t /*y*/, TMouseButton /*button*/) override {}
  void BattleMouseMove(int32_t /*x*/, int32_t /*y*/) override {}
  void BattleDblClick() override {}
  void BattleKeyDown(uint16_t /*key*/, uint8_t /*flag*/) override {}
  void BattleKeyUp(uint16_t /*key*/) override {}
  void SelectArtByHotKey(uint16_t /*key*/, int32_t /*value*/) override {}
  void UseArtSlotByHotKey(uint16_t /*key*/) override {}
  void SendPendingBattleRequest() override {}
  void SendPendingBattleRequestTo(uint32_t /*targetId*/, int32_t /*pendingValue*/) override {}
  void MenuMouseDown(int32_t /*x*/, int32_t /*y*/, TMouseButton /*button*/) override {}
  void MenuMouseUp(int32_t /*x*/, int32_t /*y*/, TMouseButton /*button*/) override {}
  void MenuMouseMove(int32_t /*x*/, int32_t /*y*/) override {}
  void MenuKeyDown(uint16_t /*key*/) override {}
  bool MenuModal() override { return false; }
  void AskComboArtInvitation(const std::string& /*text*/) override {}
  void SetPendingRequest(const TBattleRequest& /*request*/) override {}
  void SetBattleLimits(const TBattleLimits& /*limits*/) override {}
  TBattleLimits BattleLimits() override { return {}; }
  void SetUpBattle(const TBattleSetUp& /*setUp*/) override {}
  void DropBattleState() override {}
  void CancelCommand() override {}
  void SelectItemAction(uint16_t /*item*/, uint16_t /*serial*/, uint8_t /*count*/) override {}
  void NoteSummonItemUse(int32_t /*item*/) override {}
  std::string ArtName(uint16_t /*artId*/) override { return {}; }
  bool ArtCatalogueEntry(uint16_t /*artId*/, TArtCatalogueFacts& /*facts*/) override { return false; }
  int32_t DisplayCurrent() override { return 0; }
  int32_t DisplayMaximum() override { return 0; }
  int32_t BattleInnerForce() override { return 0; }
  int32_t CurrentArtInnerForceLimit() override { return 0; }
  TBattleEventDisplay EventDisplay() override { return {}; }
  void LoadCreaturePictures() override {}
  void JoinSiegeBattle(int32_t /*siegeMap*/, TSiegeSide /*side*/) override {}
  void WatchSummitBattle() override {}
  void StartRoadFight(int32_t /*opponentGroup*/, uint8_t /*firstSide*/, uint8_t /*secondSide*/) override {}
};
