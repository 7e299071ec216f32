// What the message builders read from and tell the subsystems above the shell (the own person and
// character, the stage controller's pending walk, the battle director, the chat log): hooks that those
// subsystems fill when they are made.
#pragma once

#include <cstdint>
#include <string>

// A point on the map in pixels.
struct TMapPoint {
  int32_t x = 0;
  int32_t y = 0;
};

// The own character's race fields as the walk builder reads and advances them, in place: route 1..4,
// next checkpoint 1..75 and the racing flag (1 while racing). Null fields: there is no own character.
struct TRaceProgress {
  uint8_t* route = nullptr;
  uint8_t* nextCheckpoint = nullptr;
  uint8_t* racing = nullptr;
};

// The own person's map position (Tqo_Man.GetX, GetY); filled by the persons of the scene.
extern TMapPoint (*OwnPersonPositionHook)();
// The own character's race fields, which the walk builder advances; filled by the own character.
extern TRaceProgress (*OwnRaceProgressHook)();
// The own character's money lock is on; filled by the own character.
extern bool (*OwnMoneyLockedHook)();
// Tqo_Role.SetActionFromItem with a tool's item number; filled by the own character.
extern void (*SetActionFromItemHook)(uint16_t itemNumber);
// Tqo_StageCtrl.CancelPendingWalk; filled by the stage controller.
extern void (*CancelPendingWalkHook)();
// Clears the battle director's answer slot of a person-information sub-code; filled by the director.
extern void (*ClearPersonInfoAnswerHook)(uint8_t subCode);
// Tqo_NoteForm.AddChatLine with a line of the given kind; filled by the chat panel.
extern void (*AddChatLineHook)(const std::string& text, int32_t kind);
// Stores the number lottery draw last asked for in the control panel's 16-bit field; filled by the
// heads-up display.
extern void (*StoreLotteryDrawAskedHook)(uint16_t draw);

// The hooks' answers: (0, 0), null fields and false while a hook is empty; the actions do nothing then.
TMapPoint OwnPersonPosition();
TRaceProgress OwnRaceProgress();
bool OwnMoneyLocked();
void SetActionFromItem(uint16_t itemNumber);
void CancelPendingWalk();
void ClearPersonInfoAnswer(uint8_t subCode);
void AddChatLine(const std::string& text, int32_t kind);
void StoreLotteryDrawAsked(uint16_t draw);
