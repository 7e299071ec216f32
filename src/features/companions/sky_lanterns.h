// The sky lanterns (Tfy_AirLight) that players release over a scene: each rises from its release point,
// hovers, rises again and goes out after its lifetime, lighting the night around it and carrying a wish
// text and its owner's name; and their single list (Tfy_AirLightManager) of 2000 slots, ticked and drawn
// by the map view.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// What a lantern needs of the frame: the scene mode, the own person's scene, whether lanterns are shown
// (the per-character switch) and the millisecond tick.
struct TLanternView {
  int32_t sceneMode = 0;
  uint16_t ownScene = 0;
  bool shown = true;
  uint32_t now = 0;
};
// The frame's view as the globals tell it.
TLanternView CurrentLanternView();

class Tfy_AirLight {
 public:
  static constexpr int32_t kRiseLimit = 250;
  static constexpr int32_t kGroundDrop = 90;
  static constexpr uint32_t kHoverTime = 10000;
  static constexpr uint16_t kWishColour = 0xF800;
  static constexpr uint16_t kNameColour = 0xFFE0;

  Tfy_AirLight() { Reset(); }
  void Reset();
  // The lantern released: its figure by the item (40497..40499, others none), lifetime and frame
  // period by the scene mode (tile map 50 s, scene map, headquarters and house 60 s).
  void Launch(uint16_t item, uint16_t scene, uint32_t created, int32_t x, int32_t y, const std::string& wish,
              const std::string& name, const TLanternView& view);
  // Once per frame: rise or hover, the ground figure by height, the screen positions, the body and its
  // glow (switch on), the end of the lifetime and the animation frame.
  void Update(int32_t viewX, int32_t viewY, const TLanternView& view);
  void DrawBody(const TLanternView& view) const;
  void AddGlow(int32_t glowClass, int32_t x, int32_t y, const TLanternView& view) const;
  void DrawGround(int32_t viewX, int32_t viewY, const TLanternView& view);
  void DrawTexts(const TLanternView& view) const;
  // The lantern figure of an item, 0 for any other item.
  static int32_t FigureOfItem(uint16_t item);

  int32_t Rise = 0;
  int32_t GlowX = 0;
  int32_t GlowY = 0;
  int32_t BodyX = 0;
  int32_t BodyY = 0;
  int32_t GroundX = 0;
  int32_t GroundY = 0;
  int32_t GroundFigure = 66002;
  int32_t X = 0;
  int32_t Y = 0;
  uint8_t Phase = 1;
  uint8_t GlowClass = 1;
  int32_t GroundDrop = kGroundDrop;
  int32_t RiseLimit = kRiseLimit;
  int32_t Figure = 0;
  uint16_t Scene = 0;
  uint8_t Alive = 0;
  uint8_t Action = 1;
  uint8_t Frame = 0;
  uint8_t Facing = 0;
  std::string WishText;
  std::string Name;
  uint16_t WishColour = kWishColour;
  uint16_t NameColour = kNameColour;
  uint32_t Created = 0;
  uint32_t HoverStart = 0;
  uint32_t HoverTime = kHoverTime;
  uint32_t Lifetime = 60000;
  uint32_t FrameStamp = 0;
  uint32_t FramePeriod = 80;
};

class Tfy_AirLightManager {
 public:
  static constexpr int32_t kSlots = 2000;

  // A new lantern in the first empty slot of 0..Count (slot 0 when all are taken); the slot used.
  int32_t AddLantern(const std::string& name, uint16_t item, uint16_t scene, uint32_t created, int32_t x,
                     int32_t y, const std::string& wish, const TLanternView& view);
  // Every lantern of slots 0..Count updated; those whose lifetime is over are freed.
  void UpdateAll(int32_t viewX, int32_t viewY, const TLanternView& view);
  void DrawGroundFigures(int32_t viewX, int32_t viewY, const TLanternView& view);
  void DrawTexts(const TLanternView& view);
  Tfy_AirLight* At(int32_t slot) const;
  int32_t LiveCount() const;

  int32_t Count = 0;
  int32_t Cursor = 0;
  std::array<std::unique_ptr<Tfy_AirLight>, kSlots> Lanterns;

 private:
  // The last slot visited: Count, never beyond the table.
  int32_t LastSlot() const;
  // The number of lanterns for the state file (--save-state "sky-lanterns N"), after each change.
  void NoteLiveCount() const;
};

// The list, made with the scene controller or by the first lantern message; never freed while the
// program runs.
extern std::unique_ptr<Tfy_AirLightManager> fy_AirLightManager;
Tfy_AirLightManager& AirLightManager();
