// The battle's keys: command letters, war-panel keys, staff settings, the game master's range, the
// watcher's check value and the id box's text.
#include "battle/battle_hot_keys.h"

#include <algorithm>

#include "battle/battle_numbers.h"
#include "common/format.h"
#include "common/logs.h"
#include "common/ranges.h"
#include "common/settings_reader.h"
#include "common/text_utils.h"

// Turns key codes into battle commands and decides which person ids may use the staff and game
// master keys. The staff lists start as the built-in defaults; ReadBattleStaffSettings returns a
// new pair of lists and leaves BattleStaffSettings alone, so a change counts only once it is
// assigned there, where IsBattleStaff looks. The other functions keep no state and work from their
// arguments alone.
TBattleStaffSettings BattleStaffSettings = DefaultBattleStaffSettings();

int32_t CommandOfLetter(uint16_t key) {
  switch (key) {
    case 'W':
      return kCommandMove;
    case 'A':
      return kCommandAttack;
    case 'S':
      return kCommandSpecialAttack;
    case 'T':
      return kCommandHiddenWeapon;
    case 'P':
      return kCommandPoison;
    case 'M':
      return kCommandHealing;
    case 'G':
      return kCommandDefend;
    case 'R':
      return kCommandRest;
    case 'E':
      return kCommandEscape;
    case 'D':
      return kCommandArray;
    case 'I':
      return kCommandInnerForce;
    case 'J':
      return kCommandLeap;
    case 'H':
      return kCommandSealPoints;
    case 'F':
      return kCommandUltimateArt;
    case 'Z':
      return kCommandReinforceZ;
    case 'X':
      return kCommandReinforceX;
    case 'C':
      return kCommandReinforceC;
    case 'V':
      return kCommandReinforceV;
    case 'L':
      return kCommandPeace;
    default:
      return kCommandNone;
  }
}

bool IsWarPanelKey(uint16_t key) {
  static constexpr char kKeys[] = {'A', 'B', 'D', 'F', 'G', 'I', 'O', 'S', 'W'};
  // The cast can drop the high byte, so key 321 would pass for 'A' (65); the bound of 128 turns
  // such codes away.
  return std::ranges::find(kKeys, static_cast<char>(key)) != std::end(kKeys) && key < 128;
}

TBattleStaffSettings DefaultBattleStaffSettings() {
  TBattleStaffSettings settings;
  for (int32_t id = 20001; id <= 20016; ++id) settings.StaffIds.push_back(id);
  // 20101 is in this list only, so it counts just while names are hidden; the other three pass
  // either way.
  settings.HiddenNameStaffIds = {20001, 20002, 20003, 20101};
  return settings;
}

namespace {

// One list of ids: the file's when its key is there and every entry is an id, else the default.
std::vector<int32_t> ReadIdList(const TSettingsReader& ini, const char* key, std::vector<int32_t> def) {
  const std::string text = ini.String("BattleStaff", key, "");
  // An empty value counts as a missing key, so a blank entry cannot clear a list.
  if (text.empty()) return def;
  std::vector<int32_t> ids;
  size_t start = 0;
  // The last entry has no comma: find gives npos, min cuts it to the text size, and start then
  // passes the size and ends the loop. After a trailing comma start equals the size, so one empty
  // entry is still parsed.
  while (start <= text.size()) {
    const size_t end = std::min(text.find(',', start), text.size());
    int32_t id = 0;
    if (!TryTextToInt(TrimBlanks(std::string_view(text).substr(start, end - start)), id)) {
      WriteErrorLog(
          Format("[BattleStaff] %s=%s is not a list of ids; the default list is used", key, text.c_str()));
      // One bad entry drops the ids already read, so a list is never half taken.
      return def;
    }
    ids.push_back(id);
    start = end + 1;
  }
  return ids;
}

}  // namespace

TBattleStaffSettings ReadBattleStaffSettings(const TSettingsReader& ini) {
  const TBattleStaffSettings defaults = DefaultBattleStaffSettings();
  return {.StaffIds = ReadIdList(ini, "StaffIds", defaults.StaffIds),
          .HiddenNameStaffIds = ReadIdList(ini, "HiddenNameStaffIds", defaults.HiddenNameStaffIds)};
}

bool IsBattleStaff(int32_t ownId, bool namesHidden) {
  const auto listed = [ownId](const std::vector<int32_t>& ids) {
    return std::ranges::find(ids, ownId) != ids.end();
  };
  return listed(BattleStaffSettings.StaffIds) ||
         (namesHidden && listed(BattleStaffSettings.HiddenNameStaffIds));
}

bool IsGameMasterId(int32_t id) {
  return Within(id, kFirstGameMasterId, kLastGameMasterId);
}

uint16_t WatchLeaveCheckValue(int32_t randomBase, int32_t ownId) {
  // Unsigned arithmetic lets the products wrap at 32 bits. The server must get the same value, so
  // neither the factors nor the fold below can change on one side alone.
  const uint32_t mixed =
      static_cast<uint32_t>(randomBase) * 40503u ^ static_cast<uint32_t>(ownId) * 2654435761u;
  // Folds the high half into the low one: base 0 and id 1 mix to 0x9E3779B1, and 0x9E37 ^ 0x79B1
  // gives 0xE786.
  return static_cast<uint16_t>((mixed >> 16) ^ mixed);
}

bool ReadFilterId(std::string& text, int32_t& id) {
  // Drops one character at most, in the caller's own text: "x123" becomes "123" and "-5" becomes
  // "5", but "ab1" leaves "b1". The text stays shortened even when no number comes out.
  if (!text.empty() && !Within(text.front(), '0', '9')) text.erase(0, 1);
  return TryTextToInt(text, id);
}
