// TDox_AmmuFire: one short animation of the sea scene (a muzzle flash, an explosion on a ship, a splash,
// flying wood, a burning hit, the burst of a thrown object on a person). Its frames are stacked in one
// picture; it may follow a ship or a person, which its owner looks up by id every frame (a slot alone
// could meanwhile hold another ship), and it is done after its last frame. An effect never frees itself:
// its owner frees it once it is done.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/rect.h"

class Tqo_Mem8bit;
class Tqo_MrgFile;
class Tqo_PlainPic;

class TDox_AmmuFire {
 public:
  // Loads the kind's frames: kinds 1..6 and 14..16 from the ship archive, 7..10 from the second ship
  // archive (both kept open by the ship manager; a null archive leaves the picture empty), 11..13 from
  // "pic\ItemNpc1.mrg", 14..16 from "pic\DoxShip.mrg" when no ship archive is given, 21 from
  // "pic\KongFu9.mrg" (opened, read and closed). Kinds without a table row get no picture. Anchor none,
  // not done.
  TDox_AmmuFire(uint8_t effectKind, Tqo_MrgFile* shipArchive, Tqo_MrgFile* secondShipArchive);
  ~TDox_AmmuFire();
  // Kinds 1..16 and 21 exist; the others are never made.
  static bool KindExists(uint8_t effectKind);
  TDox_AmmuFire(const TDox_AmmuFire&) = delete;
  TDox_AmmuFire& operator=(const TDox_AmmuFire&) = delete;

  // The frame and cycle timing at the frame tick. True in the step in which the effect became done (its
  // owner then adds the splashes of flying wood, or marks the followed person and removes the hit).
  bool Animate();
  // The current frame added onto the scene canvas at (x - view x, y - view y), unless done.
  void DrawOnCanvas(Tqo_PlainPic& canvas, int32_t viewX, int32_t viewY) const;
  // The current frame added onto the back surface, clipped to the view's 800 x 490 above the panel,
  // unless done.
  void DrawOnSurface(int32_t viewX, int32_t viewY) const;
  // The rectangle of the current frame in the picture.
  TRect FrameRect() const;
  // Follows an anchor at (ax, ay): the effect keeps its offset to it.
  void FollowAnchor(int32_t anchorX, int32_t anchorY) {
    x = anchorX - offsetX;
    y = anchorY - offsetY;
  }
  // Makes the point (ax, ay) of a ship or person with its id the anchor.
  void SetAnchor(int32_t slot, int32_t id, bool npc, int32_t anchorX, int32_t anchorY);

  uint8_t kind = 0;
  int32_t id = 0;
  int32_t x = 0;
  int32_t y = 0;
  uint16_t frameWidth = 0;
  uint16_t frameHeight = 0;
  uint32_t frameTime = 0;
  uint32_t cycleTime = 0;
  uint8_t frame = 0;
  uint8_t cycle = 0;
  uint8_t lastFrame = 0;
  std::unique_ptr<Tqo_Mem8bit> picture;
  uint8_t done = 0;
  // The followed ship (player or NPC table) or person: its slot when added and its id, which decides.
  int32_t anchorSlot = -1;
  int32_t anchorId = 0;
  int32_t spare = -1;
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  uint8_t anchorIsNpc = 0;
};
