// The battle director's keys and double click: Ctrl's details and path marks, scrolling, the command
// letters, the pending command's send, a watcher's leave, the staff keys, the game master's id filter,
// the art hot keys and the own mercenary's mode list.
#include <cstdint>
#include <string>

#include "battle/battle_arts.h"
#include "battle/battle_command_table.h"
#include "battle/battle_commands.h"
#include "battle/battle_director.h"
#include "battle/battle_hot_keys.h"
#include "battle/battle_input.h"
#include "battle/battle_numbers.h"
#include "battle/battle_ranges.h"
#include "battle/battle_sender.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/outcome_judge.h"
#include "common/format.h"
#include "common/ranges.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "services/event_battle_services.h"
#include "services/item_services.h"
#include "services/organisation_services.h"
#include "services/ticker.h"
#include "ui/editor.h"

namespace {

// The battle kinds whose rules narrow the hot keys.
constexpr uint8_t kKindDuel = 9, kKindHero = 19, kKindPieces = 15, kKindNoSend = 14;
// The scene whose battles refuse the letters of some commands.
constexpr int32_t kNarrowScene = 2807;
// BattleMode (the state's view mode) of a watcher.
constexpr uint8_t kWatching = 6;
// The pending command of a watcher's leave.
constexpr uint16_t kWatchLeave = 33;

// Commands 12..15 are states of the panel in which no hot key works.
bool HotKeysBlocked(const TQM_Fight& fight) {
  return Within(fight.CurrentCommand(), kCommandEquipment, kCommandAttributes);
}

// LimitState 1 or 2: only moving, the special attack and escape.
bool Limited(const Human& own) {
  return own.KindFiveRole == 1 || own.KindFiveRole == 2;
}

// The common refusals of both art hot keys.
bool ArtKeysRefused(const TQM_Fight& fight) {
  return HotKeysBlocked(fight) || fight.CampOne[0].ActionKind != 0 || fight.WarKind == kKindDuel ||
         fight.WarKind == kKindHero || Limited(fight.CampOne[0]);
}

// The art choice told and sent (message 97 through the builder, which puts the ultimate arts into
// their own slots).
void ChooseArt(uint8_t slot, uint16_t art) {
  PostTicker(GB("选用") + BattleSurroundings().ArtName(art));
  if (qo_MsgSender != nullptr) qo_MsgSender->SendSelectMartialArt(slot, art);
}

// The scroll flag an arrow key holds (up, down, right, left); null for other keys.
uint8_t* ScrollFlagOf(TQM_Fight& fight, uint16_t key) {
  switch (key) {
    case kBattleKeyUp:
      return &fight.ScrollKeys[0];
    case kBattleKeyDown:
      return &fight.ScrollKeys[1];
    case kBattleKeyRight:
      return &fight.ScrollKeys[2];
    case kBattleKeyLeft:
      return &fight.ScrollKeys[3];
    default:
      return nullptr;
  }
}

}  // namespace

void TQM::KeyDown(uint16_t key) {
  TQM_Fight* fight = Fight();
  if (fight == nullptr) return;
  TFightSurroundings& around = BattleSurroundings();
  Human& own = fight->CampOne[0];
  if (key == kBattleKeyControl) {
    fight->ShowDetails = 1;
    if (fight->PathShown == 0 && TQM_Fight::InGrid(fight->CursorCellY, fight->CursorCellX)) {
      const BattleCell& cell = fight->CellAt(fight->CursorCellY, fight->CursorCellX);
      if (cell.AttackMark != 0 || cell.ZoneMark != 0) fight->PathShown = 1;
    }
    // A firearm being charged shows no path; its marks go while the charge has not finished.
    if (own.Id == around.OwnPersonId() && Within(own.WeaponId, 14901, 14911) && own.Id < kNpcIdBase &&
        own.ExtraClockA != nullptr) {
      fight->PathShown = 0;
      if (own.ExtraClockA->Flag == 0) ClearAttackMarks(*fight, false);
    }
  }
  if (uint8_t* scroll = ScrollFlagOf(*fight, key)) *scroll = 1;
  if (fight->WarKind == kKindHero && IsWarPanelKey(key)) {
    if (EventBattleServices != nullptr) EventBattleServices->WarKind19KeyDown(key);
  } else {
    CommandHotKey(key);
  }
  // The command may have ended the battle state's life no more than its fields: it is still there.
  if (fight->ResultCode != 0 && fight->WarKind != kKindNoSend) {
    fight->SendFlag = 1;
    JudgeOutcome(*fight);
  }
  if (key == kBattleKeyF11 && fight->ViewMode == kWatching) {
    fight->ResultCode = kWatchLeave;
    fight->CommandValue = WatchLeaveCheckValue(fight->RandomCursor, around.OwnPersonId());
    fight->JudgeNow = 1;
    JudgeOutcome(*fight);
  }
  if (IsBattleStaff(own.Id, fight->HideNames != 0)) {
    if (key == kBattleKeyInsert) SendBattleCommand(245, 1, 0);
    if (key == kBattleKeyPause) fight->NumbersForNames = fight->NumbersForNames != 0 ? 0 : 1;
  }
}

void TQM::CommandHotKey(uint16_t key) {
  TQM_Fight& fight = *Fight();
  TFightSurroundings& around = BattleSurroundings();
  const Human& own = fight.CampOne[0];
  const bool letterWorks = fight.ViewMode != kWatching && fight.OwnFighterReady() && own.ActionKind == 0 &&
                           fight.ShowDetails == 1 && fight.CommandArmed != 0 && !HotKeysBlocked(fight);
  if (letterWorks) {
    int32_t c = CommandOfLetter(key);
    if (around.SceneNumber() == kNarrowScene &&
        (c == kCommandHiddenWeapon || c == kCommandPoison || c == kCommandHealing || c == kCommandRest ||
         c == kCommandEscape))
      return;
    if (fight.WarKind == kKindHero && c != kCommandMove && c != kCommandAttack) return;
    if (Within(c, kCommandReinforceZ, kCommandReinforceV) &&
        !ReinforceCommandAvailable(fight, c - kCommandReinforceZ + 1))
      c = kCommandNone;
    if (c == kCommandUltimateArt && !UltimateArtAvailable(fight)) c = kCommandNone;
    if (c != kCommandNone && own.PendingItemId != 0) {
      PostTicker(GB("此状态下无法使用热键"));
      c = kCommandNone;
    }
    if (fight.WarKind == kKindPieces &&
        !(Within(c, kCommandMove, kCommandHiddenWeapon) || c == kCommandEscape))
      return;
    if (Limited(own) && c != kCommandMove && c != kCommandSpecialAttack && c != kCommandEscape) return;
    if (c != kCommandNone) {
      fight.Selection[1] = kCommandNone;
      ShowRange(fight, 3, 0);
      fight.LastCommand = static_cast<uint8_t>(c);
      fight.Selection[1] = static_cast<uint8_t>(c);
      ExecuteCommand(fight, 1);
    }
  }
  TargetIdFilterKey(key);
}

void TQM::TargetIdFilterKey(uint16_t key) {
  TQM_Fight& fight = *Fight();
  if (!IsGameMasterId(fight.CampOne[0].Id)) return;
  if (fight.IdFilter == 1 && qo_TextInputForm != nullptr) {
    Tqo_Editor& editor = qo_TextInputForm->Editor();
    std::string text = editor.Text();
    const bool dropped = !text.empty() && !Within(text.front(), '0', '9');
    int32_t id = 0;
    const bool number = ReadFilterId(text, id);
    if (dropped) editor.SetText(text);
    if (number)
      fight.IdFilter = id;
    else
      PostTicker(GB("输入ID不正确"));
  }
  if (fight.ShowDetails == 1 && key == kBattleKeyZ) {
    // The answer goes to the scene, which has nothing to do with it during a battle: the filter reads
    // the box's text on the next key.
    if (qo_TextInputForm != nullptr)
      qo_TextInputForm->AskText(GB("输入目标者ID"), [](bool, const std::string&) {});
    fight.IdFilter = 1;
    fight.ShowDetails = 0;
  }
}

void TQM::KeyUp(uint16_t key) {
  TQM_Fight* fight = Fight();
  if (fight == nullptr) return;
  if (uint8_t* scroll = ScrollFlagOf(*fight, key)) *scroll = 0;
  if (key == kBattleKeyControl) {
    fight->ShowDetails = 0;
    fight->PathShown = 0;
  }
}

void TQM::SelectArtByHotKey(uint16_t key, int32_t source) {
  TQM_Fight* fight = Fight();
  if (fight == nullptr || ArtKeysRefused(*fight) || !UltimateArtAvailable(*fight)) return;
  int32_t slot = 0;
  if (source == 0)
    slot = key - kBattleKeyF1;
  else if (Within(source, 1, 3))
    slot = source - 1;
  else
    return;
  const int32_t art = HotKeySectArt(slot);
  if (art == 0) {
    PostTicker(GB("无此武功热键"));
  } else if (art < 0) {
    PostTicker(GB("手上武器不符"));
  } else {
    ChooseArt(16, static_cast<uint16_t>(art));
    fight->ArtPick2 = 1;
  }
}

void TQM::SelectArtByWeaponHotKey(uint16_t key) {
  TQM_Fight* fight = Fight();
  if (fight == nullptr || ArtKeysRefused(*fight)) return;
  const int32_t row = OwnWeaponRow();
  const int32_t slot = key - kBattleKeyF1;
  const uint16_t art = ItemServices != nullptr ? ItemServices->WeaponArtHotKey(row, slot) : 0;
  if (art == 0) {
    PostTicker(GB("无此武功热键"));
    return;
  }
  ChooseArt(static_cast<uint8_t>(row), art);
  fight->ArtPick = 1;
}

void TQM::DblClick() {
  TQM_Fight* fight = Fight();
  if (fight == nullptr) return;
  const int32_t slot = fight->CampOne[0].EscortSlot;
  if (!Within(slot, 0, TQM_Fight::kCampSize - 1)) return;
  const Human& mercenary = fight->CampTwo[static_cast<size_t>(slot)];
  if (mercenary.CellY != fight->CursorCellY || mercenary.CellX != fight->CursorCellX) return;
  if (OrganisationServices == nullptr) return;
  OrganisationServices->OpenOwnMercenaryWindow(true);
  if (qo_MsgSender != nullptr) qo_MsgSender->SendMercenaryInfoRequest();
}
