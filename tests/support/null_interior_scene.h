// The do-nothing answers of `TInteriorScene` for test doubles: a double derives from its base here and
// overrides what its test needs.
#pragma once

#include "features/housing/interior_scene.h"

class TNullInteriorScene : public TInteriorScene {
 public:
  using TInteriorScene::TInteriorScene;
  void DrawPlayScene(int32_t viewX, int32_t viewY, std::vector<int32_t>& upright) override {
    DrawPlayLayers(viewX, viewY, upright);
  }
  void DrawUprightEntry(int32_t viewX, int32_t viewY, int32_t entry) override {
    ViewX = viewX;
    ViewY = viewY;
    DrawUprightPicture(entry);
  }
  void DrawEditScene(int32_t viewX, int32_t viewY) override { DrawEditLayers(viewX, viewY); }
  bool Listed(const TLayerEntry& /*entry*/) const override { return true; }
  bool OverlayMarks(int32_t i, int32_t j) const override { return IsCellBlocked(i, j); }
  uint8_t EditTool() const override { return 0; }
  bool CanPlaceAt(int32_t /*i*/, int32_t /*j*/) override { return false; }
};
