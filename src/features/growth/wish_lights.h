// The wish lanterns of scene 2808: the 36 lanterns (Tmav_WishLight) standing at fixed places of the map,
// each animated in five frames and, once a player's wish is recorded on it, glowing and showing its
// wisher and text; and their manager (Tmav_WhishLightHandler) with the own character's wished-today flag
// and the lantern the wish editor writes for. One manager, made by the server's lantern messages.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/kit/scene_lantern.h"

class Tqo_MenuHandler;

// The scene whose map holds the lanterns.
constexpr int32_t kWishLanternScene = 2808;

class Tmav_WishLight final : public TSceneLantern {
 public:
  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::WishLantern; }

  // Draws the frame, adds the glow of a wished lantern and becomes the object under the mouse where
  // its picture is opaque; only in scene 2808.
  void DrawAndHitTest(int32_t viewX, int32_t viewY, Tqo_MenuHandler* manager);
  // "许愿者：" and the wisher's name under the lantern; nothing for a lantern without a wish.
  void DrawWisher(int32_t viewX, int32_t viewY) const;
  // A wished lantern opens its text; otherwise refused once the own character wished today, else the
  // lantern is asked for.
  void Click(TShiftState shift, int32_t x, int32_t y) override;

  // Number: 1..36.
  uint8_t Wished = 0;
  std::string WisherName;  // GB text
  std::string WishText;    // GB text
};

class Tmav_WhishLightHandler {
 public:
  static constexpr int32_t kSlots = 36;

  // The 36 lanterns at their places with their pictures, without wishes.
  Tmav_WhishLightHandler();

  // Lantern 1..36; another number raises ERangeError.
  Tmav_WishLight& Slot(int32_t number);
  // In scene 2808: every lantern whose corner lies within (view x - 95, view y - 204) .. (view x + 895,
  // view y + 744) joins the map's draw list, sorted by its corner.
  void CollectVisible(int32_t viewX, int32_t viewY);

  std::array<Tmav_WishLight, kSlots> Slots{};
  bool OwnWish = false;  // the own character's wish is recorded today
  uint8_t EditSlot = 0;  // the lantern the wish editor writes for
};

// The map place of lantern 1..36 and its picture name.
struct TWishLanternPlace {
  int32_t x;
  int32_t y;
  const char* picture;
};
TWishLanternPlace WishLanternPlace(int32_t number);

// The instance while it exists; null otherwise.
extern std::unique_ptr<Tmav_WhishLightHandler> mav_WhishLightHandler;
// The instance, made when missing.
Tmav_WhishLightHandler& WishLightHandler();
// Releases the handler's lanterns (through the growth services) and frees it; nothing while none exists.
void FreeWishLightHandler();
// The map paint pass's call points for the lanterns (collect, draw, the wisher under the pointer); the
// hooks installed before stay for the other kinds. Installed once.
void InstallWishLanternPaintHooks();
