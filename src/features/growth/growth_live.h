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
  // --- end model tick

  // --- learning window (growth_live_learning.cpp)
  // --- end learning

  // --- practice and offline study windows (growth_live_practice.cpp)
  Tqo_GrBasic* PracticeWindow() override;
  bool IsPracticeButton(const TObject* object) override;
  void SetPracticeStop() override;
  void ClosePractice() override;
  bool PracticeStopped() override;
  void PracticeClickPoint(int32_t& x, int32_t& y) override;
  bool DrillWindowPresent() override;
  bool DrillAutoRefill() override;
  void SetDrillAutoRefill(bool on) override;
  bool DrillClosing() override;
  void UpdateDrillArtRow(uint16_t art, uint16_t level, int32_t proficiency) override;
  void OpenPracticeArtList(int32_t listOffset, int32_t clickX, int32_t clickY) override;
  bool ArtRequirementWindowExists(TArtRequirementWindow window) override;
  void SetArtRequirement(TArtRequirementWindow window, int32_t entry,
                         const TArtRequirement& requirement) override;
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
