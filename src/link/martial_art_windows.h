// What the martial-art builders of the message sender read from and do to the subsystems above the
// shell: the practice window, the study window and the stage controller's offline practice; and the
// slot rule of the martial-art choice.
#pragma once

#include <cstdint>

// The practice window (TDox_DrillWugon) fills these while it exists.
// Its offline-mode flag (offline practice ends the session).
extern bool (*PracticeWindowOfflineHook)();
// Its practice count.
extern uint16_t (*PracticeWindowCountHook)();
// Removes the window from the window manager and frees it.
extern void (*ClosePracticeWindowHook)();

// The study window (TDox_StudyWugon) answers through this: false while it does not exist; otherwise it
// writes its teacher value and answers true.
extern bool (*StudyWindowTeacherValueHook)(uint16_t* value);

// The stage controller fills this: sets its offline-practice flag and sends the log-out message.
extern void (*BeginOfflinePracticeHook)();

// The hooks' answers: false, 0 or nothing while a hook is empty.
bool PracticeWindowOffline();
uint16_t PracticeWindowCount();
void ClosePracticeWindow();
// False while the study window does not exist (or the hook is empty); otherwise its teacher value is
// written.
bool StudyWindowTeacherValue(uint16_t* value);
// Whether the study window exists, without its value.
bool StudyWindowExists();
void BeginOfflinePractice();

// The slot that some arts (5500 to 5529) are chosen in, whatever slot the caller named; every other
// art leaves the slot as it is.
void AdjustArtSlot(uint8_t& slot, uint16_t artNumber);
