// Tqo_Cursor, the single mouse pointer: its cursor kind, what travels with it and the armed targeted
// action, as far as the window manager's routes read and change them.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/events.h"

class TObject;

class Tqo_Cursor {
 public:
  // Called with the click's button and shift before an armed targeted action is performed.
  using TClickCallback = std::function<void(TMouseButton button, TShiftState shift)>;

  // Ignored while a confirmation box holds the pointer or when the kind is unchanged.
  void SetKind(int32_t kind);
  void SetCarrying(bool flag) { carrying = flag; }
  // Ignored when unchanged; switching off also sets kind 0.
  void SetTargeting(bool flag);
  // Arms a targeted click action (after SetKind with the targeting kind).
  void ArmClickAction(TClickCallback callback);
  void Disarm() { armed = false; }

  // The left click while an action was armed (already disarmed by the window manager): the click
  // callback, then the kind is kept for re-arming.
  void ApplyTargetClick(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  // The right click while an action was armed: the kind is kept for re-arming and the arrow returns.
  void CancelTargetAction();
  // A right click on nothing: the kept kind is armed again.
  void RearmLastAction();

  bool carrying = false;
  bool carriedIcon = false;
  bool targeting = false;
  int32_t keptKind = 0;
  int32_t cursorKind = 0;
  TObject* carriedObject = nullptr;  // the ground item or remains being carried
  TClickCallback clickCallback;
  // 0 normal; 1 during martial-arts practice, 2 during life-skill work, 3 during other timed actions.
  uint8_t pointerMode = 0;
  bool armed = false;
  uint8_t quickBarIndex = 255;  // 255 = none
  bool confirmationHold = false;
  uint8_t workKind = 0;
  uint8_t workValue = 0;
};

// The single pointer, made at UI start-up before the window manager; null before.
extern Tqo_Cursor* qo_Cursor;

// The kind kept for re-arming: 20..22 are kept as 20, 24 as 23.
int32_t KeptCursorKind(int32_t kind);
