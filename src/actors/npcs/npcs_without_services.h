// The NPC services' answers while the stage has not set NpcServices (the unit tests and fuzz targets that
// run the NPC manager alone): no event state, no markers, every fact 0 or false.
#pragma once

#include "services/npc_services.h"

class TNpcsWithoutServices : public TNpcServices {
 public:
  uint8_t EventSwitch() override { return 0; }
  uint8_t CampByte() override { return 0; }
  uint8_t EventMode() override { return 0; }
  uint8_t CampDisplay() override { return 0; }
  uint8_t StageByte() override { return 0; }
  int32_t EventScene() override { return 0; }
  uint16_t BoardCount(int32_t /*slot*/) override { return 0; }
  uint8_t EventFlag(int32_t /*number*/) override { return 0; }
  uint32_t AppearanceTimer() override { return 0; }
  void SetAppearanceTimer(uint32_t /*tick*/) override {}
  void SetPendingCounterMessage(const std::string& /*message*/) override {}
  bool IsCounterModeScene() override { return false; }
  bool IsOnOwnGround() override { return false; }
  void BuildNpcMarkers(int32_t /*kind*/) override {}
  void StartCampBattle(int32_t /*npcId*/, int32_t /*x*/, int32_t /*y*/, int32_t /*flag*/) override {}
  uint8_t CommandNpcSwitch(int32_t /*number*/) override { return 0; }
  uint8_t BoardKind() override { return 0; }
  std::string WinnerName(int32_t /*place*/) override { return {}; }
  uint8_t WinnerKind(int32_t /*place*/) override { return 0; }
  bool FourthEdition() override { return false; }
  bool NumberDisplayOn() override { return false; }
  bool NameHiddenMap() override { return false; }
  int32_t RankUnionId() override { return 0; }
  uint8_t RankUnionKind() override { return 0; }
  std::string RankUnionShortName() override { return {}; }
  std::string RankUnionOrgName() override { return {}; }
  void SetRankStatue(int32_t /*x*/, int32_t /*y*/, int32_t /*figure*/) override {}
  void OpenTalkForNpc(int32_t /*npcId*/) override {}
  void ShowPrizeWindow() override {}
  void OpenChoicePopup(uint8_t /*first*/, uint8_t /*second*/) override {}
  void OpenCompositionWindow(int32_t /*toolSet*/) override {}
  void ShowFeatureChoiceList(int32_t /*skip*/, int32_t /*kind*/) override {}
  void ShowStatueItemGroup(int32_t /*group*/) override {}
  int32_t ShowingFormLayout() override { return 0; }
  void RebuildFormPage(int32_t /*layout*/) override {}
};
