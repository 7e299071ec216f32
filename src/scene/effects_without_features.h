// The effect services' answers while no feature has set EffectServices (the login stage, the unit tests
// and fuzz targets that run the scene alone): no window opens, every fact is 0 or false.
#pragma once

#include "services/effect_services.h"

class TEffectsWithoutFeatures : public TEffectServices {
 public:
  bool DescribeSubject(const void* /*subject*/, int32_t& /*npcNumber*/, std::string& /*name*/) override {
    return false;
  }
  bool TickerHolds(const std::string& /*text*/) override { return false; }
  void SetChatModeByte(uint8_t /*mode*/) override {}
  uint8_t CommandStoredValue() override { return 0; }
  void CreateNpcShop() override {}
  bool StudyWindowExists() override { return false; }
  void OpenStudyWindow(const TStudyArtList& /*list*/) override {}
  bool OwnShipExists() override { return false; }
  void ClearLastMiniGameWon() override {}
  bool OwnInTeam() override { return false; }
  bool OwnLeadsTeam() override { return false; }
  bool OwnInGroup() override { return false; }
  bool OwnHasHorse() override { return false; }
  bool OwnRidesHorse() override { return false; }
  bool CarriesPet() override { return false; }
  bool HasMercenary() override { return false; }
  bool CarriesRestrictedItem() override { return false; }
  bool SceneNeedsStabledHorse(int32_t /*scene*/) override { return false; }
  int32_t TitleNpcId() override { return 0; }
  void ResetOwnBattleState() override {}
  void StartOwnAura() override {}
  void PlaceOwnPerson(int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/) override {}
  void PlaceTeamMembers(int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/) override {}
  void RememberHorseForArrival() override {}
  bool PorterHired() override { return false; }
  void ClearPorterState() override {}
  bool HeadquartersWarAt(int32_t /*index*/) override { return false; }
  bool IsHouseBuilt(int32_t /*scene*/) override { return true; }
};
