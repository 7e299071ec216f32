// The running client's growth service (TGrowthServices): the growth windows and the advanced life-skill
// model. Each area defines its members in its own file (growth_live_<area>.cpp); members no area
// overrides answer the defaults of the interface.
#pragma once

#include "services/growth_services.h"

class TGrowthLive : public TGrowthServices {
 public:
  // --- life skills: the advanced life-skill model and practice with books (growth_live_lifeskills.cpp)
  void CreateSkillModel() override;
  void FreeSkillModel() override;
  THighSkillState* HighSkill() override;
  bool SkillModelPresent() override;
  bool HasEnergyForWork() override;
  int32_t SkillWorkState() override;
  void SetWorkState(int32_t state) override;
  void StopWork(uint8_t kind, uint8_t value, int32_t tool) override;
  void ContinueWork() override;
  void ClearSkillTarget() override;
  bool FindSpareTool(uint16_t tool, uint16_t& secondValue, uint8_t& grade) override;
  void RestartAdvancedWork(uint8_t grade, uint16_t secondValue, uint16_t ownTool) override;
  void ClearWorkRepeat() override;
  bool HighSkillAuthorising() override;
  std::vector<std::string> HighSkillAuthorisedNames() override;
  bool QuickEncounterOn() override;
  bool HasSafeBox() override;
  void SetHasSafeBox() override;
  bool PorterFlag() override;
  void ClearPorterFlag() override;
  void ApplyWorkResult(const std::string& body) override;
  void ApplyWorkReward(const std::string& body) override;
  // --- end life skills

  // --- model tick, important messages, light preview and art record (growth_live_ticker.cpp)
  // --- end model tick

  // --- learning window (growth_live_learning.cpp)
  // --- end learning

  // --- practice and offline study windows (growth_live_practice.cpp)
  // --- end practice

  // --- inner force and automatic practice (growth_live_force.cpp)
  // --- end inner force

  // --- point windows: proficiency, special skills, attributes (growth_live_points.cpp)
  // --- end points

  // --- master teaching (growth_live_teaching.cpp)
  // --- end teaching

  // --- self-made arts and the light board (growth_live_selfmade.cpp)
  // --- end self-made arts
};

// The one instance; InstallGrowthServices sets GrowthServices to it.
TGrowthLive& GrowthLive();
void InstallGrowthServices();
