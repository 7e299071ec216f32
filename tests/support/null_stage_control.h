// The do-nothing answers of `TStageController` for test doubles: a double derives from its base here and
// overrides what its test needs.
#pragma once

#include "shell/stage_control.h"

class TNullStageController : public TStageController {
 public:
  void Pump() override { ReadyToDraw = true; }
  void DrawStage() override {}
  bool FrameCoversSurface() const override { return false; }
  int32_t Stage() const override { return 0; }
  void Connect(const std::string& /*account*/, const std::string& /*password*/) override {}
  void SurfacesMade() override {}
  void SurfacesReleased() override {}
  void CloseByPlayer() override {}
};
