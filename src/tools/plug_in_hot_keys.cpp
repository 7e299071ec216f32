// The automation panel's battle hot keys: combinations typed into the entries Edit17..Edit31 and the
// matching of every key the game receives against them during a battle.
#include <cctype>
#include <string>

#include "battle/fight_state.h"
#include "common/errors.h"
#include "common/format.h"
#include "services/battle_services.h"
#include "services/events.h"
#include "services/scene_services.h"
#include "tools/plug_in.h"

// Turns key presses in the panel's hot-key entries into texts such as "Ctrl + K" and compares
// those texts with the keys pressed in battle. While an entry is edited, HotKeyEditKeyDown lets
// CaptureHotKey write the combination and then empties another entry that holds the same one;
// FirstModifierKey remembers which modifier went down first until HotKeyEditKeyUp sets it back to
// 0. In battle HandleHotKey walks the entries in number order and reads their texts afresh for
// each key. A match goes through RunHotKeyAction to the battle services or to RunBattleCommand, so
// an entry's text is the only link between capture and use.
int32_t FirstModifierKey = 0;

namespace {

constexpr uint16_t kShiftKey = 16, kCtrlKey = 17, kAltKey = 18;
constexpr uint16_t kKeyF1 = 112, kKeyF4 = 115, kKeyF12 = 123;
constexpr int32_t kHotKeyScene = 2807;

// The action of an entry: a battle command, or an art slot 1..3 (command 0); whether it ends the matching
// on the arena scene.
struct THotKeyAction {
  uint8_t command;
  // Non-zero makes RunHotKeyAction select an art and ignore the command field.
  int32_t artSlot;
  bool endsOnArena;
};
constexpr THotKeyAction kHotKeyActions[] = {
    {1, 0, false},  {3, 0, false}, {27, 0, false}, {10, 0, true},  {7, 0, false},
    {18, 0, false}, {5, 0, true},  {19, 0, false}, {17, 0, false}, {6, 0, true},
    {9, 0, true},   {0, 1, false}, {0, 2, false},  {0, 3, false},  {4, 0, true},
};
// The table is indexed by entry number, so a new entry without its row here must not compile.
static_assert(std::size(kHotKeyActions) == TForm3::kLastHotKeyEdit - TForm3::kFirstHotKeyEdit + 1);

const THotKeyAction& ActionOf(int32_t number) {
  // Needs a number from kFirstHotKeyEdit to kLastHotKeyEdit; the index is not checked here.
  return kHotKeyActions[number - TForm3::kFirstHotKeyEdit];
}

bool IsLetterOrDigitKey(uint16_t key) {
  return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z');
}

// F1..F3 and F5..F12.
bool IsHotFunctionKey(uint16_t key) {
  return key >= kKeyF1 && key <= kKeyF12 && key != kKeyF4;
}

std::string FunctionKeyName(uint16_t key) {
  // Key 116 gives 116 - 112 + 1 = 5, thus "F5".
  return Format("F%d", key - kKeyF1 + 1);
}

int32_t HotKeySceneNumber() {
  return SceneServices != nullptr ? SceneServices->SceneId() : 0;
}

}  // namespace

void TForm3::CaptureHotKey(TPanelEdit& entry, uint16_t key, uint8_t shift) {
  // Only the first modifier is kept, which is what tells "Ctrl + Alt" from "Alt + Ctrl" when the
  // second one arrives.
  if (FirstModifierKey == 0 && (key == kAltKey || key == kCtrlKey || key == kShiftKey))
    FirstModifierKey = key;
  struct TPair {
    int32_t first;
    uint16_t second;
    const char* text;
  };
  static constexpr TPair kPairs[] = {
      {kAltKey, kCtrlKey, "Alt + Ctrl"},     {kAltKey, kShiftKey, "Alt + Shift"},
      {kCtrlKey, kShiftKey, "Ctrl + Shift"}, {kCtrlKey, kAltKey, "Ctrl + Alt"},
      {kShiftKey, kCtrlKey, "Shift + Ctrl"}, {kShiftKey, kAltKey, "Shift + Alt"},
  };
  for (const TPair& pair : kPairs) {
    if (FirstModifierKey == pair.first && key == pair.second) entry.text = pair.text;
  }
  // Alt wins when both are held: Alt, Ctrl and K give "Alt + K".
  const char* prefix = (shift & ssAlt) != 0 ? "Alt + " : (shift & ssCtrl) != 0 ? "Ctrl + " : nullptr;
  if (prefix == nullptr) {
    // A key pressed without Alt or Ctrl empties the entry, which is how the player removes a hot
    // key. With one of them held, a key that is neither letter, digit nor usable function key
    // leaves the text alone, so a pair written by the loop above survives.
    entry.text.clear();
  } else if (IsLetterOrDigitKey(key)) {
    entry.text = std::string(prefix) + static_cast<char>(key);
  } else if (IsHotFunctionKey(key)) {
    entry.text = prefix + FunctionKeyName(key);
  }
}

void TForm3::ClearDuplicateHotKey(const std::string& text, int32_t number) {
  if (text.empty()) return;
  for (int32_t other = kFirstHotKeyEdit; other <= kLastHotKeyEdit; ++other) {
    if (other == number) continue;
    TPanelEdit& entry = Edit(other);
    // The last characters are compared first as a quick test, since combinations often share their
    // first word.
    if (entry.text.empty() || entry.text.back() != text.back() || entry.text != text) continue;
    entry.text.clear();
    return;
  }
}

void TForm3::HotKeyEditKeyDown(int32_t number, uint16_t key, uint8_t shift) {
  CheckRange(number, kFirstHotKeyEdit, kLastHotKeyEdit);
  TPanelEdit& entry = Edit(number);
  CaptureHotKey(entry, key, shift);
  // The text passed on is the entry's own string; it stays intact because ClearDuplicateHotKey
  // skips this number.
  if (!entry.text.empty()) ClearDuplicateHotKey(entry.text, number);
}

void TForm3::HotKeyEditKeyUp(int32_t number) {
  CheckRange(number, kFirstHotKeyEdit, kLastHotKeyEdit);
  FirstModifierKey = 0;
}

void TForm3::RunHotKeyAction(int32_t number, uint16_t key) {
  const THotKeyAction& action = ActionOf(number);
  if (action.artSlot != 0) {
    // The key is passed on for art slots only; battle commands do not need it.
    if (BattleServices != nullptr) BattleServices->SelectArtByHotKey(key, action.artSlot);
  } else {
    RunBattleCommand(action.command, true);
  }
}

bool TForm3::MatchFunctionKey(uint16_t key, const std::string& secondWord) const {
  // The whole name is compared, so F1 does not match an entry ending in "F12".
  return IsHotFunctionKey(key) && secondWord == FunctionKeyName(key);
}

bool TForm3::MatchComboKey(uint16_t key, const std::string& text, uint8_t shift, int32_t number,
                           size_t separator, bool modifierMatched) {
  // The second word starts three characters after the blank that ends the first.
  const std::string second = separator + 3 <= text.size() ? text.substr(separator + 3) : std::string();
  // In "Ctrl + F5" the blank is at 4, so the second word starts at 7 and is "F5".
  const bool functionKey = MatchFunctionKey(key, second);
  bool act = false;
  if ((shift & ssCtrl) != 0 && modifierMatched) {
    act = (second == "Alt" && key == kAltKey) || (second == "Shift" && key == kShiftKey) || functionKey;
  } else if ((shift & ssAlt) != 0 && modifierMatched) {
    act = (second == "Ctrl" && key == kCtrlKey) || (second == "Shift" && key == kShiftKey) || functionKey;
  } else if ((shift & ssShift) != 0 && modifierMatched) {
    act = (second == "Alt" && key == kAltKey) || (second == "Ctrl" && key == kCtrlKey);
  }
  // Combinations matched here hand on key 0, while the letter and digit match in HandleHotKey
  // hands on the real key code.
  if (act) RunHotKeyAction(number, 0);
  return act;
}

bool TForm3::HandleHotKey(uint16_t key, uint8_t shift) {
  if (QM_Fight == nullptr) return false;
  bool result = false;
  for (int32_t number = kFirstHotKeyEdit; number <= kLastHotKeyEdit; ++number) {
    const std::string& text = Edit(number).text;
    if (text.empty()) continue;
    // On this scene a filled entry of this kind ends the whole walk, so the entries after it are
    // not tried either; an art already selected still counts in the result.
    if (ActionOf(number).endsOnArena && HotKeySceneNumber() == kHotKeyScene) return result;
    const size_t separator = text.find(' ');
    const std::string first = text.substr(0, separator);
    const bool modifierMatched = (first == "Ctrl" && (shift & ssCtrl) != 0) ||
                                 (first == "Alt" && (shift & ssAlt) != 0) ||
                                 (first == "Shift" && (shift & ssShift) != 0);
    if (separator != std::string::npos && MatchComboKey(key, text, shift, number, separator, modifierMatched))
      return true;
    // Letter and digit keys have the code of their upper-case character, so "Ctrl + k" compares as
    // 75, the code of K.
    const auto last = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(text.back())));
    if (modifierMatched && last != 0 && last == key) {
      RunHotKeyAction(number, key);
      // A battle command ends the walk, but after an art selection the later entries are still
      // tried.
      if (ActionOf(number).artSlot == 0) return true;
      result = true;
    }
  }
  return result;
}
