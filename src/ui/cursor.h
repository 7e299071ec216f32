// Tqo_Cursor, the single mouse pointer: the cursor kind the screen shows, what travels with the pointer,
// the armed targeted action performed at the next click, timed actions and the work of life skills.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "services/events.h"

class TObject;

// The cursor kind of gun aiming: a battle start or an event taking the role over cancels it.
constexpr int32_t kGunAimingCursorKind = 61;

class Tqo_Cursor {
 public:
  // Called with the click's button and shift before an armed targeted action is performed.
  using TClickCallback = std::function<void(TMouseButton button, TShiftState shift)>;
  // Called with the elapsed milliseconds when a timed action ends.
  using TTimedCallback = std::function<void(int32_t elapsedMs)>;

  static constexpr int32_t kEmoteTimeoutMs = 5000;

  // Loads the standard cursor files into their slots.
  Tqo_Cursor();

  // The screen shows the cursor of the slot; index 0 shows the platform's arrow.
  static void ApplySystemCursor(int32_t index);
  // Ignored while a confirmation box holds the pointer or when the kind is unchanged; in pointer mode 2
  // every kind shows the arrow.
  void SetKind(int32_t kind);
  void SetCarrying(bool flag) { carrying = flag; }
  void SetTimedValue(int32_t value) { timedValue = value; }
  // Ignored when unchanged; switching off also sets kind 0.
  void SetTargeting(bool flag);
  // Arms a targeted click action (after SetKind with the targeting kind).
  void ArmClickAction(TClickCallback callback);
  void Disarm() { armed = false; }
  // The firework target of kind 44.
  void SetCommandTarget(uint16_t item, uint16_t slot, uint8_t value);
  // Loads the file (a game path below the resource root) into the slot, shows it and targets; mode 2
  // also starts the scene's work.
  void LoadAndSetKind(int32_t mode, int32_t slot, std::string_view path);
  // Puts down what the pointer carries and ends every targeted action.
  void CancelCarry();

  // The left click while an action was armed (already disarmed by the window manager): performs the
  // action of the kind at the clicked point, through the game's input router (InputRouter).
  void ApplyTargetClick(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  // The right click while an action was armed: the kind is kept for re-arming and the arrow returns
  // (through the input router).
  void CancelTargetAction();
  // A right click on nothing: the kept kind is armed again.
  void RearmLastAction();

  // Shows kind 103 for `durationMs` (nothing for 0); UpdateFrame ends it and calls the callback. A
  // negative duration ends at the next frame.
  void StartTimedAction(int32_t durationMs, TTimedCallback callback);
  // Work of advanced skills: mode 1 starts, any other continues; false when the work cannot go on.
  bool StartWorkCycle(int32_t mode);
  // The server refused the action: reason 1 golden-PK time, 2 conditions not met.
  void OnActionRefused(int32_t reason);
  // A timed action of the current kind finished (called from the scene tick).
  void OnTimedActionDone();
  // The progress notices of kinds 47, 65 and 67 (called every scene tick).
  void NextProgressNotice();

  // After each flip, in this order: the dragged icon (and the pointer when the game draws it), then the
  // kind that the pointer shows.
  void DrawCarried();
  void UpdateFrame();

  // Cursor files into their slots.
  void LoadCursorFiles();
  // The emote cursor of slot 15 for emote 0..10.
  void LoadEmoteCursor(int32_t emote);
  // The work cursors of slots 20 to 22 (and 44 for fireworks) by the tool in hand.
  void LoadToolCursors(int32_t tool);
  // The second-hand cursors of slots 23 and 24 by the item in the second hand.
  void LoadOffHandCursors(int32_t item);
  // The NPC cursor of slot 25 by NPC number.
  void LoadNpcCursor(int32_t npc);
  // The map point lies in the safe area of the sea scene.
  static bool IsInSafeArea(int32_t sceneId, int32_t mapX, int32_t mapY);

  bool carrying = false;
  bool carriedIcon = false;
  bool targeting = false;
  int32_t keptKind = 0;
  int32_t cursorKind = 0;
  TObject* carriedObject = nullptr;  // the ground item or remains being carried
  TClickCallback clickCallback;
  int32_t emoteTimeout = kEmoteTimeoutMs;
  uint16_t commandItem = 0;  // the firework target of kind 44
  uint16_t giftItem = 0;     // the summoning item offered by the gift pointer of kind 101
  uint16_t commandSlot = 0;
  uint8_t commandValue = 0;
  int32_t timedValue = 0;  // duration of a timed action, or the counter of a progress action
  // 0 normal; 1 during martial-arts practice, 2 during life-skill work, 3 during other timed actions.
  uint8_t pointerMode = 0;
  TTimedCallback timedCallback;
  bool armed = false;
  uint32_t timedStart = 0;
  uint8_t quickBarIndex = 255;  // 255 = none
  uint32_t lastProgressTick = 0;
  uint32_t lastShotTick = 0;
  bool confirmationHold = false;
  uint8_t refusalFlag = 0;
  uint8_t workCycle = 0;  // 0 none, 1 running, 2 continue with the next cycle
  uint8_t workKind = 0;   // 4 = the special kind
  uint8_t workValue = 0;
  uint16_t targetItem = 0;  // of kinds 70 and 71
  // The map point a ship sails to from a tile map (the landing point of a ship that sets out).
  int32_t sailTargetX = 0;
  int32_t sailTargetY = 0;
  bool timedRunning = false;
  // Set while the own character takes part in a couple's love animation.
  bool busy = false;

 private:
  void EndWorkCycle();
};

// The single pointer, made at UI start-up before the window manager; null before.
extern Tqo_Cursor* qo_Cursor;

// The kind kept for re-arming: 20..22 are kept as 20, 24 as 23.
int32_t KeptCursorKind(int32_t kind);
