// A lantern standing on the map of scene 2808, where both the wish lanterns and the riddle lanterns
// stand: a picture of five animation frames of 95 x 204 pixels one below the other, stepped every 250 ms,
// a glow of the scene's light masks while the lantern carries something, and the hover where the frame
// drawn is opaque under the pointer.
#pragma once

#include <cstdint>

#include "ui/scene_object.h"

class Tqo_MenuHandler;

class TSceneLantern : public TSceneObject {
 public:
  static constexpr int32_t kFrameWidth = 95;
  static constexpr int32_t kFrameHeight = 204;
  static constexpr int32_t kFrames = 5;
  static constexpr uint32_t kStepMs = 250;

  int32_t Id() const override { return Number; }

  // Steps the animation once more than 250 ms have passed since the last step (the glow phase toggles
  // with it), then draws the frame onto the scene canvas with the key colour skipped.
  void DrawFrame(int32_t viewX, int32_t viewY);
  // The glow of kind 1..4 centred on the screen point, combined into the light map (only while the
  // scene shown is the own person's scene); the glow phase picks the mask's frame.
  void AddGlow(int32_t kind, int32_t screenX, int32_t screenY) const;
  // Which frame of the picture the hover tests at the pointer: the first (the wish lanterns) or the one
  // drawn (the riddle lanterns).
  enum class THoverFrame { First, Drawn };
  // DrawFrame; while `glowing` the glow of kind 1 at (45, 90) of the picture; then the lantern becomes
  // the window manager's object under the mouse where the hover frame is opaque at the pointer.
  void DrawGlowAndHover(int32_t viewX, int32_t viewY, bool glowing, THoverFrame hoverFrame,
                        Tqo_MenuHandler* manager);

  int32_t GlowPhase = 0;  // 0 or 1
  int32_t Frame = 0;      // 0..4
  int32_t X = 0;          // the picture's top-left corner on the map
  int32_t Y = 0;
  int32_t Number = 0;
  int32_t PictureId = -1;
  uint32_t LastStepTick = 0;
};
