// The stage controller's unit services that other subsystems call: the listed persons, the probe of the
// server list, the worn-item rule, the name cut and the hidden-name maps, and their hooks.
#include "shell/stage_unit_services.h"

#include <algorithm>
#include <array>

#include "actors/actor_hooks.h"
#include "actors/own/own_role.h"
#include "actors/own/role_records.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/battle_command_table.h"
#include "battle/events/cross_server_lobby.h"
#include "battle/fight_state.h"
#include "common/errors.h"
#include "common/logs.h"
#include "common/ranges.h"
#include "common/text_utils.h"
#include "media/server_list_file.h"
#include "platform/data_files.h"
#include "services/hud_services.h"
#include "services/item_services.h"
#include "shell/main_window.h"
#include "shell/main_window_hooks.h"
#include "shell/rank_union.h"
#include "shell/stage_ctrl.h"

namespace {

constexpr uint16_t kMoveHalvingItem = 27173;
// The set items whose wearing changes the battle's commands.
constexpr std::array<std::array<uint16_t, 2>, 7> kCommandSetItems{{{11180, 11184},
                                                                   {12181, 12185},
                                                                   {13105, 13109},
                                                                   {14095, 14099},
                                                                   {15119, 15123},
                                                                   {15901, 15906},
                                                                   {18120, 18124}}};
constexpr std::array<int32_t, 4> kNameHiddenMaps{1050, 1051, 1052, 1069};
// The bag of the wearables, whose slots in use (state 4) may go on the quick bar too.
constexpr int32_t kWearablesBag = 3;
constexpr uint8_t kSlotStateInUse = 4;

// The bag 1..4 of an item kind; 0 for the kinds the quick bar does not take.
int32_t QuickBarBagOfKind(uint8_t kind) {
  if (IsFirstBagKind(kind)) return 1;
  if (IsSecondBagKind(kind)) return 2;
  if (IsThirdBagKind(kind)) return 3;
  if (IsFourthBagKind(kind)) return 4;
  return 0;
}

}  // namespace

void Tqo_StageCtrl::AddListedPerson(int32_t id) {
  if (ListedPersonIds.size() >= kMostListedPersons) throw ERangeError("more than 200 listed persons");
  ListedPersonIds.push_back(id);
}

bool Tqo_StageCtrl::IsListedPerson(int32_t id) const {
  return std::find(ListedPersonIds.begin(), ListedPersonIds.end(), id) != ListedPersonIds.end();
}

void Tqo_StageCtrl::ProbeServerList() {
  // A missing or unreadable file raises EInOutError, which ends the world entry's step (its last).
  ServerListFile();
}

void Tqo_StageCtrl::EquipmentHook(uint16_t item, uint8_t state) {
  TQM_Fight* fight = QM_Fight;
  if (item == kMoveHalvingItem) {
    MoveHalvingItemHeld = state == 0;
    if (fight == nullptr) return;
    uint8_t& range = fight->CampOne[0].MoveRange;
    if (state == 0) {
      SavedMoveRange = range;
      if (range > 1) range = static_cast<uint8_t>(range / 2);
    } else {
      range = SavedMoveRange;
      SavedMoveRange = 0;
    }
    return;
  }
  if (state != 0 || fight == nullptr) return;
  for (const auto& [first, last] : kCommandSetItems) {
    if (Within<int32_t>(item, first, last)) {
      InitCommandTable(*fight);
      return;
    }
  }
}

std::string TruncateRoleName(std::string_view name) {
  const bool variant =
      Form1 != nullptr && (Form1->ClientVariantFlags[0] == 1 || Form1->ClientVariantFlags[1] == 1);
  return CutToWholeCharacters(name, variant ? 5 : 6);
}

bool IsNameHiddenMap(int32_t mapNumber) {
  if (qo_StageCtrl == nullptr || qo_StageCtrl->HideNamesSwitch == 0) return false;
  if (mapNumber == 0) {
    const Tqo_Man* own = OwnPersonOrNull();
    if (own == nullptr) return false;
    mapNumber = own->SceneId;
  }
  return std::find(kNameHiddenMaps.begin(), kNameHiddenMaps.end(), mapNumber) != kNameHiddenMaps.end();
}

void InstallStageUnitServices() {
  ActorHooks.truncateRoleName = [](std::string_view name) { return TruncateRoleName(name); };
  ActorHooks.unionHolderId = [] { return qo_RankUnion != nullptr ? qo_RankUnion->LeaderId : 0; };
  ActorHooks.titleSuppressed = [](int32_t personId) {
    return qo_StageCtrl != nullptr && qo_StageCtrl->IsListedPerson(personId);
  };
  // Only the own person's equipment changes its battle.
  ActorHooks.wornItemChanged = [](uint16_t item, int32_t takenOff, uint8_t /*uses*/) {
    if (qo_StageCtrl != nullptr) qo_StageCtrl->EquipmentHook(item, takenOff == 0 ? 0 : 1);
  };
  MainWindowHooks.createRankUnion = CreateRankUnion;
  // The redirect servers' school names are the title texts the cross-server host sent for each server.
  ActorHooks.serverSchoolName = [](int32_t server, uint16_t school) {
    return CrossServerLobby.ServerTitle(server, school);
  };
}

void Tqo_StageCtrl::RefillQuickBar(uint16_t item, int32_t count) {
  if (count < 1) return;
  const int32_t page = CurrentShortcutPage;
  const int32_t bag = QuickBarBagOfKind(ItemServices != nullptr ? ItemServices->ItemKind(item) : 0);
  if (bag != 0 && qo_Role != nullptr) {
    const Bag& slots = qo_Role->Bags[static_cast<size_t>(bag - 1)];
    const int32_t length = std::min<int32_t>(qo_Role->BagLength[static_cast<size_t>(bag - 1)], kBagSlots);
    int32_t done = 0;
    for (int32_t slot = 0; slot < length && done < count; ++slot) {
      const BagSlot& held = slots[static_cast<size_t>(slot)];
      const uint8_t state = held.state & 0x7F;
      if (held.item != item || !(state == 0 || (bag == kWearablesBag && state == kSlotStateInUse))) continue;
      qo_Role->PutOnQuickBar(bag, slot);
      ++done;
    }
  }
  if (HudServices != nullptr) HudServices->SaveShortcutPage();
  CurrentShortcutPage = page;
  if (HudServices != nullptr) HudServices->LoadShortcutPage();
}
