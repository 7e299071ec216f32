// The hooks of the martial-art builders and the slot rule of the martial-art choice.
#include "link/martial_art_windows.h"

// Passes questions and commands on through function pointers that start out null, so the wrappers
// test a pointer before calling it. StudyWindowExists has no hook of its own and goes through
// StudyWindowTeacherValue, discarding the number. AdjustArtSlot uses no hook and is a plain table
// lookup.
bool (*PracticeWindowOfflineHook)() = nullptr;
uint16_t (*PracticeWindowCountHook)() = nullptr;
void (*ClosePracticeWindowHook)() = nullptr;
bool (*StudyWindowTeacherValueHook)(uint16_t* value) = nullptr;
void (*BeginOfflinePracticeHook)() = nullptr;

bool PracticeWindowOffline() {
  return PracticeWindowOfflineHook && PracticeWindowOfflineHook();
}

uint16_t PracticeWindowCount() {
  return PracticeWindowCountHook ? PracticeWindowCountHook() : 0;
}

void ClosePracticeWindow() {
  if (ClosePracticeWindowHook) ClosePracticeWindowHook();
}

bool StudyWindowTeacherValue(uint16_t* value) {
  return StudyWindowTeacherValueHook && StudyWindowTeacherValueHook(value);
}

bool StudyWindowExists() {
  uint16_t unused = 0;
  return StudyWindowTeacherValue(&unused);
}

void BeginOfflinePractice() {
  if (BeginOfflinePracticeHook) BeginOfflinePracticeHook();
}

void AdjustArtSlot(uint8_t& slot, uint16_t artNumber) {
  // This keeps the table index within 0..29. Art 5501 reads entry 1 and moves to slot 2, while
  // 5499 returns with its slot untouched.
  if (artNumber < 5500 || artNumber > 5529) return;
  // The slot of arts 5500 .. 5529 by art number; -1 keeps the caller's slot (art 5506).
  static constexpr int8_t kSlots[30] = {
      11, 2,  11, 2,  11, 2,  -1, 0,  11, 3,   // 5500 .. 5509
      4,  11, 2,  11, 2,  11, 2,  0,  11, 3,   // 5510 .. 5519
      4,  4,  1,  11, 11, 11, 2,  11, 3,  11,  // 5520 .. 5529
  };
  const int8_t adjusted = kSlots[artNumber - 5500];
  if (adjusted >= 0) slot = static_cast<uint8_t>(adjusted);
}
