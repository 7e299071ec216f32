// The running client's answers to the team battle messages (message 252): the own person, the player
// directory, the scene's NPCs, the ticker, the battle start of message 209, the item table, the
// battle-map shop, the battle weather and the sounds; and the hook that hands 252 to its handler.
#include "handlers/team_battle_world.h"

#include <algorithm>

#include "actors/directories/player_manager.h"
#include "actors/npcs/npc.h"
#include "actors/npcs/npc_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/teambattle/team_battle_message.h"
#include "battle/teambattle/team_battle_world.h"
#include "features/commerce/dota_store.h"
#include "handlers/message_handlers.h"
#include "handlers/receive_dispatcher.h"
#include "items/item_table.h"
#include "media/item_table_view.h"
#include "media/sound_player.h"
#include "scene/weather.h"
#include "services/actor_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"
#include "ui/tabbed_grid.h"

namespace {

// The player directory's record of a person; null without one.
const Tqo_Player* DirectoryPlayer(int32_t id) {
  return qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(id) : nullptr;
}

// The shop's sell grid shows a count of 200 as 199.
uint8_t ShownCount(uint8_t count) {
  return count == 200 ? 199 : count;
}

class TTeamBattleWorldLive final : public TTeamBattleWorld {
 public:
  int32_t OwnPersonId() override {
    const Tqo_Man* own = OwnPersonOrNull();
    return own != nullptr ? own->PersonId : 0;
  }
  int32_t OwnMapNumber() override {
    const Tqo_Man* own = OwnPersonOrNull();
    return own != nullptr ? own->SceneId : 0;
  }
  std::optional<std::string> PlayerName(int32_t id) override {
    const Tqo_Player* player = DirectoryPlayer(id);
    if (player == nullptr) return std::nullopt;
    return player->GetName();
  }
  void PostTicker(const std::string& text, int32_t colour) override { ::PostTicker(text, colour); }
  void HideSceneNpcOfKind(int32_t kind) override {
    if (qo_NPCManager == nullptr) return;
    const int32_t slot = qo_NPCManager->FindNpc(kind, -1);
    if (Tqo_NPC* npc = slot >= 0 ? qo_NPCManager->At(slot) : nullptr) npc->SetVisible(0);
  }
  void SetOwnHeroChosen(bool chosen) override {
    if (qo_Role != nullptr) qo_Role->HeroChosen = chosen;
  }
  bool GmMode() override { return ActorServices != nullptr && ActorServices->GmFlag(); }
  int32_t ScenePersonSlot(int32_t id) override {
    return qo_ManManager != nullptr ? qo_ManManager->IndexOfId(id) : -1;
  }
  uint8_t FactionRank(int32_t id) override {
    const Tqo_Player* player = DirectoryPlayer(id);
    return player != nullptr ? player->FactionRank : 0;
  }
  uint8_t BodyModel(int32_t id) override {
    const Tqo_Player* player = DirectoryPlayer(id);
    return player != nullptr ? player->Profession : 0;
  }
  void StartBattle(std::string& body) override {
    if (qo_StageCtrl == nullptr) return;
    THandlerContext ctx{*qo_StageCtrl};
    HandleBattleStart(ctx, body);
  }
  std::string ItemName(uint16_t item) override {
    const int32_t record = ItemRecordOfNumber(item);
    return record > 0 ? ItemNameOfRecord(record) : std::string();
  }
  void OpenShop(uint8_t kind) override { OpenDotaStore(kind); }
  void ShopItemAdded(uint16_t item, uint8_t count) override {
    if (Zeb_DotaStore != nullptr && Zeb_DotaStore->heroGrid != nullptr)
      Zeb_DotaStore->heroGrid->PutInFreeSlot(1, item, 0, ShownCount(count), 0);
  }
  void ShopItemRemoved(uint16_t item, uint8_t count) override {
    // The first slot of the sell tab with the item and its shown count.
    if (Zeb_DotaStore != nullptr && Zeb_DotaStore->heroGrid != nullptr)
      Zeb_DotaStore->heroGrid->RemoveSlot(item, 0, ShownCount(count), 1, -1);
  }
  void StartBattleWeather(uint8_t kind, uint8_t intensity, bool /*secondFlag*/) override {
    CreateMapWeather()->SetWeather(kind, intensity);
  }
  void PlaySound(const std::string& name) override { PlaySoundEffect(name, true); }
};

}  // namespace

void InstallTeamBattle() {
  static TTeamBattleWorldLive world;
  SetTeamBattleWorld(&world);
  TeamBattleMessageHook = &HandleTeamBattleMessage;
}
