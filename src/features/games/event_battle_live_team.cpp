// The team battle members of the running client's event-battle service: the panel of battle kind 19
// (battle/teambattle/) as the window manager, the chat windows, message 8 and the battle-map shop see it.
#include "battle/teambattle/team_battle_heroes.h"
#include "battle/teambattle/team_battle_panel.h"
#include "common/ranges.h"
#include "features/commerce/dota_store.h"
#include "features/kit/event_battle_live.h"
#include "hud/control_form.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

// A hero record 1..14 of the table; null for any other number.
const TeamBattleHero* TeamHeroRecord(int32_t hero) {
  return Within(hero, 1, kTeamBattleHeroCount) ? &TeamBattleHeroAt(hero) : nullptr;
}

}  // namespace

bool TEventBattleLive::WarKind19Visible() {
  return zeb_Warkind_19_Form != nullptr && zeb_Warkind_19_Form->visible;
}

void TEventBattleLive::WarKind19KeyDown(uint16_t key) {
  if (zeb_Warkind_19_Form != nullptr) zeb_Warkind_19_Form->HandleKey(key);
}

void TEventBattleLive::SetWarKind19TalkTarget(int32_t personId) {
  if (zeb_Warkind_19_Form != nullptr) zeb_Warkind_19_Form->SetTalkTarget(personId);
}

void TEventBattleLive::ClearWarKind19OwnSelection() {
  if (zeb_Warkind_19_Form != nullptr) zeb_Warkind_19_Form->CancelLearnMode();
}

void TEventBattleLive::SetTeamBattleLayout(int32_t layout) {
  if (layout != 0) {
    ShowTeamBattlePanel();
  } else if (zeb_Warkind_19_Form != nullptr) {
    FreeTeamBattlePanel();
  } else {
    ClearTeamBattleHeroes();
  }
}

bool TEventBattleLive::TeamBattleWindowExists() {
  return zeb_Warkind_19_Form != nullptr;
}

int32_t TEventBattleLive::OwnTeamHero() {
  return zeb_Warkind_19_Form != nullptr ? zeb_Warkind_19_Form->OwnHero : 0;
}

int32_t TEventBattleLive::TeamHeroGold(int32_t hero) {
  const TeamBattleHero* record = TeamHeroRecord(hero);
  return record != nullptr ? record->Gold : 0;
}

TTeamHeroItem TEventBattleLive::TeamHeroItem(int32_t hero, int32_t place) {
  const TeamBattleHero* record = TeamHeroRecord(hero);
  if (record == nullptr || !Within(place, 1, 6)) return {};
  const HeroItemSlot& slot = record->Items[static_cast<size_t>(place - 1)];
  return {.Item = slot.ItemId, .Grade = slot.Count};
}

// The shop flag is the panel's command mode: stop (2) while the shop is open, move (0) after.
void TEventBattleLive::SetTeamBattleShopFlag(uint8_t flag) {
  if (zeb_Warkind_19_Form != nullptr) zeb_Warkind_19_Form->CommandMode = flag;
}

bool TEventBattleLive::TeamBattleStoreOpen() {
  return Zeb_DotaStore != nullptr;
}

bool TEventBattleLive::FocusWarKind19TalkEditor() {
  if (zeb_Warkind_19_Form == nullptr || zeb_Warkind_19_Form->talkEditor == nullptr) return false;
  if (qo_ControlForm != nullptr && qo_ControlForm->visible) return false;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->FocusWidget(zeb_Warkind_19_Form->talkEditor);
  return true;
}

bool TEventBattleLive::WarKind19SelectChannel(int32_t channel) {
  if (zeb_Warkind_19_Form == nullptr || (qo_ControlForm != nullptr && qo_ControlForm->visible)) return false;
  zeb_Warkind_19_Form->SelectChannel(channel);
  return true;
}
