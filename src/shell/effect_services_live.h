// The running client's effect services (TEffectServices): what the scene's effect executor asks of the
// windows and actors above the scene, answered from what exists. The NPC shop's member hands over to the
// shop (features/commerce/npc_shop.h); members no file overrides answer the defaults.
#pragma once

#include "features/kit/high_level_skill.h"
#include "scene/mini_games.h"
#include "services/effect_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"

class TEffectServicesLive : public TEffectServices {
 public:
  // --- subjects, ticker, command window, teams, groups, horses, pets, own role (effect_services_live.cpp)
  bool DescribeSubject(const void* subject, int32_t& npcNumber, std::string& name) override;
  bool TickerHolds(const std::string& text) override;
  bool OwnInTeam() override;
  bool OwnLeadsTeam() override;
  bool OwnInGroup() override;
  bool OwnHasHorse() override;
  bool OwnRidesHorse() override;
  bool CarriesPet() override;
  bool HasMercenary() override;
  bool CarriesRestrictedItem() override;
  bool SceneNeedsStabledHorse(int32_t scene) override;
  int32_t TitleNpcId() override;
  void ResetOwnBattleState() override;
  void PlaceOwnPerson(int32_t x, int32_t y, uint8_t facing) override;
  void RememberHorseForArrival() override;

  // --- end effect facts

  // --- mini-game start: an event effect's game starts with the chat panel in the display mode it asks
  // for and the previous outcome cleared
  void SetChatModeByte(uint8_t mode) override {
    if (HudServices != nullptr) HudServices->SetNoteDisplayMode(mode, mode == 2);
  }
  void ClearLastMiniGameWon() override { MiniGameResult = 0; }
  // --- end mini-game start

  // --- porter: the advanced life-skill model's hired porter
  bool PorterHired() override { return Tmav_HighLevelSkill::PorterHired(); }
  void ClearPorterState() override { Tmav_HighLevelSkill::ClearPorterState(); }
  // --- end porter

  // --- NPC shop (effect_services_shop.cpp)
  // The effect-10 opener's goods list (TLir_Store.Create); the shop window ends the effect when it closes.
  void CreateNpcShop() override;

  // --- end NPC shop

  // --- learning window (study_window_live.cpp)
  // The learning window (TDox_StudyWugon) exists; made for the teaching NPC's offers (mode 0).
  bool StudyWindowExists() override;
  void OpenStudyWindow(const TStudyArtList& list) override;
  // --- end learning window
  // --- housing directory: whether a house scene's house is built (the housing service's one answer)
  bool IsHouseBuilt(int32_t scene) override {
    return HousingServices != nullptr && HousingServices->IsHouseBuilt(scene);
  }
  // --- end housing directory
  // --- ships: the ship manager knows the own ship (the ship keeper talks only then)
  bool OwnShipExists() override;
  // --- end ships
 public:
  // The own person's aura: its pictures loaded and the aura drawn from now on.
  void StartOwnAura() override;
  // The own team's members placed around the leader's new point (the gather message).
  void PlaceTeamMembers(int32_t x, int32_t y, uint8_t facing) override;
  // Which pending command stores a value, and where, is not settled: none.
  uint8_t CommandStoredValue() override { return 0; }
  // What sets the headquarters war flags is not settled: no war anywhere.
  bool HeadquartersWarAt(int32_t /*index*/) override { return false; }
};

// The one instance; InstallEffectServices sets EffectServices to it.
TEffectServicesLive& EffectServicesLive();
void InstallEffectServices();
