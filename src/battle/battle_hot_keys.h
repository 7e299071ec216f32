// The battle's keys: the virtual-key codes the battle reads, the letters of the battle commands, the
// staff ids whose keys reach the battle's staff functions (settings), the game master's id range and
// the check value that goes with a watcher's leave.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TSettingsReader;

// Virtual-key codes of the battle keys.
inline constexpr uint16_t kBattleKeyPause = 19;
inline constexpr uint16_t kBattleKeyControl = 17;
inline constexpr uint16_t kBattleKeyLeft = 37, kBattleKeyUp = 38, kBattleKeyRight = 39, kBattleKeyDown = 40;
inline constexpr uint16_t kBattleKeyInsert = 45;
inline constexpr uint16_t kBattleKeyF1 = 112, kBattleKeyF11 = 122, kBattleKeyF12 = 123;
inline constexpr uint16_t kBattleKeyZ = 90;

// The battle command a letter key picks (W move, A attack, … L peace); 0 for every other key.
int32_t CommandOfLetter(uint16_t key);

// The keys of the kind-19 war panel (A, B, D, F, G, I, O, S and W), which go there instead of the
// command letters.
bool IsWarPanelKey(uint16_t key);

// The staff whose Insert and Pause keys work in battle: the staff ids, and the ids that count only
// while the server hides names. Both are settings: the game's staff change, the code does not.
struct TBattleStaffSettings {
  std::vector<int32_t> StaffIds;
  std::vector<int32_t> HiddenNameStaffIds;
};
extern TBattleStaffSettings BattleStaffSettings;
// The defaults: sixteen staff ids, and four ids of which three are also staff ids.
TBattleStaffSettings DefaultBattleStaffSettings();
// The lists from a settings file (setting\Setting.ini): section [BattleStaff], keys StaffIds and
// HiddenNameStaffIds, ids separated by commas. A missing key keeps the default list; a list with an entry
// that is no id is logged and keeps the default too.
TBattleStaffSettings ReadBattleStaffSettings(const TSettingsReader& ini);
// The own id may use the staff keys (the hidden-name ids only while names are hidden).
bool IsBattleStaff(int32_t ownId, bool namesHidden);

// The game masters' person ids, whose keys work the id filter (a rule of its own, apart from the
// staff lists).
inline constexpr int32_t kFirstGameMasterId = 90, kLastGameMasterId = 400;
bool IsGameMasterId(int32_t id);

// The check value of a watcher's leave (pending command 33): the low 16 bits of a mix of the battle's
// random base and the own person's id, which the server computes alike.
uint16_t WatchLeaveCheckValue(int32_t randomBase, int32_t ownId);

// What the id box holds after the filter read it: a first character that is no digit is dropped.
// The number of the rest is `id`; false when the rest is no number.
bool ReadFilterId(std::string& text, int32_t& id);
