// The running client's growth service (TGrowthServices): the growth windows and the advanced life-skill
// model. Each area defines its members in its own file (growth_live_<area>.cpp); members no area
// overrides answer the defaults of the interface.
#pragma once

#include "services/growth_services.h"

class TGrowthLive : public TGrowthServices {
 public:
  // --- life skills: the advanced life-skill model and practice with books (growth_live_lifeskills.cpp)
  // --- end life skills

  // --- model tick, important messages, light preview and art record (growth_live_ticker.cpp)
  void StepSkillModel() override;
  void ShowImportantMessage(const std::string& text) override;
  bool LightEditorExists() override;
  void OpenLightEditor(int32_t mode, const std::string& picture,
                       const std::array<uint8_t, 4>& values) override;
  void EndLightPreview() override;
  bool DemoPresent() override;
  void DemoMouseDown(int32_t x, int32_t y, TMouseButton button) override;
  void StartLightPreview(uint32_t firstId, uint32_t secondId, const std::array<int32_t, 4>& lights,
                         const std::string& sound, int32_t mode) override;
  void StepLightPreview() override;
  bool ArtRecordWindowExists() override;
  void OpenArtRecordWindow(const std::string& text) override;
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
