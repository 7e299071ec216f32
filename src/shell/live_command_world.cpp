// The live world of the command menu over the running client.
#include "shell/live_command_world.h"

#include <algorithm>
#include <string>
#include <utility>

#include "actors/directories/faction_manager.h"
#include "actors/directories/org_manager.h"
#include "actors/followers/car.h"
#include "actors/followers/group.h"
#include "actors/hunters/hunter.h"
#include "actors/npcs/npc.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_hooks.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/qo_man.h"
#include "actors/view/map_ctrl.h"
#include "battle/events/famous_fight_windows.h"
#include "common/common_data.h"
#include "common/format.h"
#include "common/language.h"
#include "features/character/password_forms.h"
#include "features/commerce/auction_hall.h"
#include "features/commerce/item_exchange_form.h"
#include "features/commerce/mall_store.h"
#include "features/commerce/reward_bag.h"
#include "features/companions/pet.h"
#include "features/companions/pet_form.h"
#include "features/games/dice_tables.h"
#include "features/growth/day_login_form.h"
#include "features/growth/disguise_forms.h"
#include "features/growth/martial/inner_force.h"
#include "features/growth/martial/practice_window.h"
#include "features/growth/points/auto_practice.h"
#include "features/growth/upgrades/holy_beasts.h"
#include "features/housing/home_att_form.h"
#include "features/housing/home_handle.h"
#include "features/kit/dialog_actions.h"
#include "features/lists/command_menu_lists.h"
#include "features/lists/item_list_window.h"
#include "features/minigames/game_lobby.h"
#include "features/minigames/game_lobby_menu.h"
#include "features/minigames/quiz_windows.h"
#include "features/organisations/map_actions.h"
#include "features/organisations/org_member_windows.h"
#include "features/organisations/qpet_trade_pick.h"
#include "features/organisations/social_text_input.h"
#include "features/sea/boat_manager.h"
#include "features/sea/ctrl_boat.h"
#include "features/sea/sea_channel.h"
#include "features/sea/sea_hall_forms.h"
#include "features/social/chat_settings.h"
#include "features/social/mail_windows.h"
#include "features/social/music_chooser.h"
#include "features/social/wedding_invitations.h"
#include "hud/action_callbacks.h"
#include "hud/choice_forms.h"
#include "hud/command_menu.h"
#include "hud/command_world_without_features.h"
#include "hud/control_form.h"
#include "hud/standard_dialogs.h"
#include "items/item_form.h"
#include "link/server_link.h"
#include "login/recharge_forms.h"
#include "media/glyph_files.h"
#include "scene/firework_services.h"
#include "services/actor_services.h"
#include "services/automation_services.h"
#include "services/battle_services.h"
#include "services/events.h"
#include "services/gm_tool_services.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "services/list_window_services.h"
#include "services/organisation_services.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "services/shell_services.h"
#include "services/table_game_services.h"
#include "shell/game_set.h"
#include "shell/stage_ctrl.h"
#include "tools/effect_manager.h"
#include "tools/month_card_form.h"
#include "tools/special_form.h"
#include "ui/cursor.h"
#include "ui/scene_object.h"
#include "ui/window_manager.h"

namespace {

// The item effects the effect manager holds, each with its name and time left; a free slot has id 0.
std::vector<TRunningEffect> RunningItemEffects() {
  std::vector<TRunningEffect> effects;
  if (EffectManager == nullptr) return effects;
  for (int32_t number = 1; number <= EffectManager->Count(); ++number) {
    const TActiveEffect* effect = EffectManager->Slot(number);
    if (effect == nullptr || effect->id == 0) continue;
    effects.push_back({.name = effect->record != nullptr ? effect->record->name.str() : std::string(),
                       .active = true,
                       .remainingMs = effect->remainingMs});
  }
  return effects;
}

TTargetPerson DescribePerson(const Tqo_Man& man) {
  TTargetPerson person;
  person.id = man.PersonId;
  person.map = man.SceneId;
  person.x = man.GetX();
  person.y = man.GetY();
  person.inTeam = man.Team != nullptr;
  person.teamLeader = man.IsLeader != 0;
  person.teamLeaderId = man.TeamLeaderId;
  person.teamMembers = man.Team != nullptr ? man.Team->MemberCount : 0;
  person.riding = man.Riding != 0;
  person.fightTargetId = man.GetFightTargetId();
  person.battleTargetId = man.GetKind2TargetId();
  person.partnerTargetId = man.GetPlainTargetId();
  if (const Tqo_Player* player = man.Player()) {
    person.hasPlayerRecord = true;
    person.firstRank = player->FactionRank;
    person.secondRank = player->Profession;
    person.schoolId = player->FactionId;
    person.name = player->GetName();
  }
  person.escortCartKind = man.FirstCart != nullptr ? man.FirstCart->Class : -1;
  const Tqo_Man* own = OwnPersonOrNull();
  person.ownTeamMember = own != nullptr && own->Team != nullptr && own->Team == man.Team;
  return person;
}

// The NPC's number, school and name. Its kind byte is the school byte of its definition, which the
// NPC's own fight click reads the same way (school NPCs are the fightable ones); the scene's NPCs keep no
// group value.
TTargetNpc DescribeNpc(const Tqo_NPC& npc) {
  TTargetNpc described;
  described.id = npc.NpcId;
  described.school = npc.Definition.School;
  described.kind = npc.Definition.School;
  described.name = npc.Name;
  return described;
}

// The answers the HUD gives alone (ticker, chat log, control panel, pointer, dialogs, clock): the live
// world hands them to the plain world, so there is one copy of them.
TCommandWorldWithoutFeatures& HudAlone() {
  static TCommandWorldWithoutFeatures hud;
  return hud;
}

class TLiveCommandWorld : public TCommandWorld {
 public:
  // --- What the HUD answers alone.
  uint32_t Now() override { return HudAlone().Now(); }
  int32_t RandomIn(int32_t low, int32_t high) override { return HudAlone().RandomIn(low, high); }
  void Notice(const std::string& text) override { HudAlone().Notice(text); }
  void ChatLine(const std::string& text, uint8_t kind, int32_t value, bool checkLinks) override {
    HudAlone().ChatLine(text, kind, value, checkLinks);
  }
  int32_t PanelChannel() override { return HudAlone().PanelChannel(); }
  void SelectPanelChannel(int32_t channel) override { HudAlone().SelectPanelChannel(channel); }
  void SetPanelChannel(int32_t channel) override { HudAlone().SetPanelChannel(channel); }
  int32_t CursorKind() override { return HudAlone().CursorKind(); }
  int32_t PointerX() override { return HudAlone().PointerX(); }
  int32_t PointerY() override { return HudAlone().PointerY(); }
  void LoadCursorShape(const std::string& path, int32_t slot) override {
    HudAlone().LoadCursorShape(path, slot);
  }
  void SetTargetingKind(int32_t cursorKind) override { HudAlone().SetTargetingKind(cursorKind); }
  void CancelCarry() override { HudAlone().CancelCarry(); }
  void AskText(const std::string& prompt, TTextAnswer answer) override {
    HudAlone().AskText(prompt, std::move(answer));
  }
  void AskMaskedText(const std::string& prompt, TTextAnswer answer) override {
    HudAlone().AskMaskedText(prompt, std::move(answer));
  }
  void AskNumber(const std::string& prompt, int32_t maximum, TNumberAnswer answer) override {
    HudAlone().AskNumber(prompt, maximum, std::move(answer));
  }
  void ShowCountdown(int32_t tag, const std::string& text, int32_t cancelLeft, bool hideOk) override {
    HudAlone().ShowCountdown(tag, text, cancelLeft, hideOk);
  }
  void HideCountdown() override { HudAlone().HideCountdown(); }
  bool IsForbiddenText(const std::string& text) override { return HudAlone().IsForbiddenText(text); }
  std::string ItemName(uint16_t item) override { return HudAlone().ItemName(item); }

  // --- The own character and person.
  bool SceneBusy() override { return SceneServices != nullptr && SceneServices->Busy(); }
  bool TeamLeader() override { return OwnPersonOrNull() != nullptr && OwnPersonOrNull()->IsLeader != 0; }
  int32_t TeamLeaderId() override {
    return OwnPersonOrNull() != nullptr ? OwnPersonOrNull()->TeamLeaderId : 0;
  }
  int32_t TeamMembers() override {
    const Tqo_Man* own = OwnPersonOrNull();
    return own != nullptr && own->Team != nullptr ? own->Team->MemberCount : 0;
  }
  bool CanStartFight() override { return OwnPersonOrNull() != nullptr && OwnPersonOrNull()->CanStartFight(); }
  uint32_t CombatExperience() override { return qo_Role != nullptr ? qo_Role->CombatExperience : 0; }
  int32_t SchoolId() override { return OwnSchoolOrNone(); }
  bool LeadsSchool() override {
    return qo_FactionManager != nullptr && qo_Role != nullptr &&
           qo_FactionManager->IsLeader(static_cast<uint16_t>(SchoolId()),
                                       static_cast<int32_t>(qo_Role->OwnId));
  }
  std::string SchoolName(int32_t school) override {
    return Tqo_ManManager::FactionNameOf(static_cast<uint16_t>(school));
  }
  int32_t Stamina() override { return qo_Role != nullptr ? qo_Role->Energy : 0; }
  int32_t MaxStamina() override { return qo_Role != nullptr ? qo_Role->MaxEnergy : 0; }
  int32_t Spirit() override { return qo_Role != nullptr ? qo_Role->Spirit : 0; }
  int32_t MaxSpirit() override { return qo_Role != nullptr ? qo_Role->MaxSpirit : 0; }
  int32_t Qi() override { return qo_Role != nullptr ? qo_Role->Health : 0; }
  int32_t InnerForce() override { return qo_Role != nullptr ? qo_Role->InnerForce : 0; }
  int32_t Sex() override { return qo_Role != nullptr ? qo_Role->Sex : 0; }
  int32_t SpouseId() override { return qo_Role != nullptr ? qo_Role->Spouse : 0; }
  std::string OwnName() override {
    const Tqo_Man* own = OwnPersonOrNull();
    return own != nullptr ? own->GetName() : std::string();
  }
  uint8_t OwnSecondRank() override {
    const Tqo_Man* own = OwnPersonOrNull();
    return own != nullptr ? own->GetProfession() : 0;
  }
  int32_t OwnX() override { return ActorServices != nullptr ? ActorServices->OwnX() : 0; }
  int32_t OwnY() override { return ActorServices != nullptr ? ActorServices->OwnY() : 0; }
  bool HasSkillAtLevel(uint16_t skill, int32_t level) override {
    return qo_Role != nullptr && qo_Role->TestSkillRange(skill, level, 2);
  }

  // --- Organisation, school and the player directory.
  int32_t OrgRank() override { return qo_OrgManager != nullptr ? qo_OrgManager->GetOwnRank() : -1; }
  int32_t OrgId() override { return qo_Role != nullptr ? qo_Role->GetOrgId() : 0; }
  std::string OrgName() override {
    const Tqo_Organization* guild =
        qo_OrgManager != nullptr ? qo_OrgManager->FindOrganization(static_cast<uint16_t>(OrgId())) : nullptr;
    return guild != nullptr ? guild->GetName() : std::string();
  }
  uint32_t Fame() override { return qo_Role != nullptr ? qo_Role->Fame : 0; }
  int32_t RecommendValue() override { return qo_Role != nullptr ? qo_Role->RecommendValue : 0; }
  std::optional<TKnownPlayer> FindPlayer(const std::string& name) override {
    if (qo_PlayerManager == nullptr) return std::nullopt;
    const Tqo_Player* player = qo_PlayerManager->GetPlayer(qo_PlayerManager->IndexOfName(name));
    if (player == nullptr) return std::nullopt;
    TKnownPlayer known;
    known.id = player->Id;
    known.schoolId = player->FactionId;
    known.isOwnMaster = qo_Role != nullptr && qo_Role->Master != 0 && qo_Role->Master == player->Id;
    return known;
  }

  // --- Targets.
  // The object under the pointer as the targeted commands see it: a person, an NPC, a roaming creature,
  // an escort cart (with its person), or nothing.
  TCommandTarget HoverTarget() override {
    TCommandTarget target;
    TSceneObject* object = qo_MenuHandler != nullptr ? AsSceneObject(qo_MenuHandler->Hover()) : nullptr;
    if (object == nullptr) return target;
    switch (object->SceneKind()) {
      case TSceneObjectKind::Person:
        target.kind = TTargetKind::Person;
        target.person = DescribePerson(static_cast<const Tqo_Man&>(*object));
        break;
      case TSceneObjectKind::Npc:
        target.kind = TTargetKind::Npc;
        target.npc = DescribeNpc(static_cast<const Tqo_NPC&>(*object));
        break;
      case TSceneObjectKind::Hunter:
        target.kind = TTargetKind::Hunter;
        break;
      case TSceneObjectKind::Cart: {
        const auto& cart = static_cast<const Tqo_Car&>(*object);
        target.kind = TTargetKind::Car;
        target.carKind = cart.Class;
        target.person = DescribePerson(cart.Owner);
        break;
      }
      // The targeted commands act on persons, NPCs, roaming creatures and escort carts only: any other
      // object under the pointer is nothing to them.
      case TSceneObjectKind::GroundItem:
      case TSceneObjectKind::Body:
      case TSceneObjectKind::Horse:
      case TSceneObjectKind::Pet:
      case TSceneObjectKind::Child:
      case TSceneObjectKind::HallPiece:
      case TSceneObjectKind::HousePiece:
      case TSceneObjectKind::PublicVehicle:
      case TSceneObjectKind::RiddleLantern:
      case TSceneObjectKind::WishLantern:
      case TSceneObjectKind::Boat:
      case TSceneObjectKind::PlacedObject:
      case TSceneObjectKind::SeaFacility:
      case TSceneObjectKind::NpcBoat:
        break;
    }
    return target;
  }
  std::optional<TTargetPerson> PersonById(int32_t id) override {
    const Tqo_Man* man = qo_ManManager != nullptr ? qo_ManManager->FindMan(id) : nullptr;
    if (man == nullptr) return std::nullopt;
    return DescribePerson(*man);
  }
  bool CanReach(int32_t personId) override {
    return qo_ManManager != nullptr && qo_ManManager->CanReach(personId);
  }
  std::vector<int32_t> NearbyIds(int32_t /*left*/, int32_t /*top*/, int32_t /*right*/,
                                 int32_t /*bottom*/) override {
    std::vector<int32_t> ids(Tqo_ManManager::kMaxNearbyIds);
    const uint8_t count = qo_ManManager != nullptr ? qo_ManManager->CollectNearbyIds(ids) : 0;
    ids.resize(count);
    return ids;
  }
  int32_t ViewLeft() override { return ActorServices != nullptr ? ActorServices->ViewLeft() : 0; }
  int32_t ViewTop() override { return ActorServices != nullptr ? ActorServices->ViewTop() : 0; }

  // --- Effects on the own person, the scene and the link.
  void StopOwnPerson() override {
    if (ActorServices != nullptr) ActorServices->StopOwnPerson();
  }
  void ShowOwnEmote(int32_t emote, int32_t targetId) override {
    if (Tqo_Man* own = OwnPersonOrNull()) own->ShowEmote(emote, targetId);
  }
  // The scene fills the director's pending request and message 48 goes out.
  void RequestBattle(int32_t targetId, const TBattleKind& kind, int32_t group) override {
    uint32_t marked = static_cast<uint32_t>(targetId);
    if (SceneServices != nullptr)
      marked =
          SceneServices->PrepareBattleRequest(marked, 1, kind.kind, kind.third, kind.personFlag, kind.fourth);
    if (BattleServices != nullptr) BattleServices->SendPendingBattleRequestTo(marked, group);
  }
  void HunterFight() override {
    TObject* hover = qo_MenuHandler != nullptr ? qo_MenuHandler->Hover() : nullptr;
    if (IsSceneKind(hover, TSceneObjectKind::Hunter)) static_cast<Tqo_Hunter*>(hover)->DoSelect(CursorKind());
  }
  void FinishCurrentEffect() override {
    if (SceneServices != nullptr) SceneServices->FinishCurrentEffect();
  }
  void Disconnect() override {
    if (qo_Commute != nullptr) qo_Commute->Disconnect();
  }
  void QuitGame() override { HudAlone().QuitGame(); }
  // --- ships: the shipyard's stock window while it exists, and its channel.
  bool ShipyardStockOpen() override { return SeaServices != nullptr && SeaServices->BuildStockPresent(); }
  void SelectStockChannel(int32_t channel) override {
    if (SeaServices != nullptr) SeaServices->SelectStockChannel(channel);
  }

  // --- lobby: the game-table lobby refuses most commands while it exists; the game choice puts the
  // pointer aside
  bool CasinoOpen() override { return Dox_Casino != nullptr; }
  void SuspendPointerForCasino() override { PutPointerAsideForCasino(); }
  // --- end lobby
  // --- mercenaries
  bool HasMercenary() override { return qo_Role != nullptr && qo_Role->CurMercenary() != nullptr; }
  // --- end mercenaries
  // --- ships: aboard a ship the ship manager knows, and its at-sea flag
  bool AboardShip() override {
    return qo_Role != nullptr && qo_Role->ShipCartValue != 0 && Dox_BoatManager != nullptr &&
           Dox_BoatManager->FindBoatIndex(qo_Role->ShipCartValue) >= 0;
  }
  bool AtSea() override { return Dox_BoatManager != nullptr && Dox_BoatManager->atSea != 0; }
  // --- end ships
  // --- ctrl: the channel commands reach the ship control window while it is shown
  bool ShipControlShown() override { return dox_CtrlBoat != nullptr && dox_CtrlBoat->visible; }
  int32_t ShipChannel() override {
    return dox_CtrlBoat != nullptr ? dox_CtrlBoat->channelButton->channel : 0;
  }
  void SelectShipChannel(int32_t channel) override {
    if (dox_CtrlBoat != nullptr) dox_CtrlBoat->SelectChannel(channel);
  }
  void SetShipChannel(int32_t channel) override {
    if (dox_CtrlBoat != nullptr) dox_CtrlBoat->SetChannel(channel);
  }
  // --- end ctrl
  // --- notices: the coin exchange's catalogue (command 8022)
  bool ExchangeCatalogueArrived() override {
    return qo_Role != nullptr && qo_Role->SyncInfo->ExchangeListReceived;
  }
  // --- end notices
  // --- housing directory: the house commands' access and tax request
  // The own person must stand on a house floor; a rented house is the tenant's, any other the owner's.
  THouseAccess HouseAccess() override {
    const int32_t scene = OwnMap();
    if (!((scene > 23000 && scene < 23947) || (scene > 24000 && scene < 24645))) return THouseAccess::NotHome;
    const Tmav_homeHandle& home = HomeHandle();
    const int32_t own = Tmav_homeHandle::OwnId();
    if (home.currentTenant != 0)
      return own == static_cast<int32_t>(home.currentTenant) ? THouseAccess::Allowed
                                                             : THouseAccess::NotTenant;
    return own == static_cast<int32_t>(home.currentOwner) ? THouseAccess::Allowed : THouseAccess::NotOwner;
  }
  void SetHouseTaxRequested() override { HomeHandle().houseCommandAsked = true; }
  // --- end housing directory
  // --- headquarters windows: the arrange command
  void RequestHqArrangeMode() override {
    if (HousingServices != nullptr) HousingServices->RequestHqArrangeMode();
  }
  // --- end headquarters windows
  int32_t SceneNumber() override { return SceneServices != nullptr ? SceneServices->SceneId() : 0; }
  int32_t SceneMode() override { return SceneServices != nullptr ? SceneServices->SceneMode() : 0; }
  int32_t OwnActionState() override {
    const Tqo_Man* man = OwnPersonOrNull();
    return man != nullptr ? man->Action : 0;
  }
  bool ModalWindowActive() override { return qo_MenuHandler != nullptr && qo_MenuHandler->modal; }
  bool AllowAction() override { return qo_Role == nullptr || qo_Role->AllowAction(); }
  // State 9 of the own character is its unconsciousness.
  int32_t Unconsciousness() override { return qo_Role != nullptr ? qo_Role->Status[9] : 0; }
  int32_t ConveyanceNumber() override { return qo_Role != nullptr ? qo_Role->CarriageNumber : 0; }
  int32_t OwnMap() override {
    const Tqo_Man* man = OwnPersonOrNull();
    return man != nullptr ? man->SceneId : 0;
  }
  uint8_t FirstRankByte() override {
    const Tqo_Man* man = OwnPersonOrNull();
    return man != nullptr ? man->GetFactionRank() : 0;
  }
  bool Redirected() override { return qo_Commute != nullptr && qo_Commute->SecondLinkFlag; }
  // The link keeps no flag of the server's lifting of the limits yet: a redirected link stays limited.
  bool FullAccess() override { return false; }
  int32_t OwnPersonId() override {
    const Tqo_Man* man = OwnPersonOrNull();
    return man != nullptr ? man->Id() : 0;
  }
  uint32_t OwnCharacterId() override { return qo_Role != nullptr ? qo_Role->OwnId : 0; }
  bool ControlPanelVisible() override { return qo_ControlForm != nullptr && qo_ControlForm->visible; }
  bool InTeam() override {
    const Tqo_Man* man = OwnPersonOrNull();
    return man != nullptr && man->Team != nullptr;
  }
  bool LeadsTeamWithMembers() override {
    const Tqo_Man* man = OwnPersonOrNull();
    return man != nullptr && man->Team != nullptr && man->IsLeader != 0;
  }
  bool Riding() override {
    const Tqo_Man* man = OwnPersonOrNull();
    return man != nullptr && man->Riding != 0;
  }
  uint32_t Money() override { return qo_Role != nullptr ? qo_Role->Money : 0; }
  uint32_t GamePoints() override { return qo_Role != nullptr ? qo_Role->GamePoints : 0; }
  // --- mall: the catalogue has arrived (the second flag of the own character's synchronised data).
  bool MallDataArrived() override { return qo_Role != nullptr && qo_Role->SyncInfo->MallCatalogueReceived; }
  // --- end mall
  // The quiz contest's question window exists or the contest holds the own character.
  bool QuizRunning() override {
    return zeb_StitchQA != nullptr || (qo_Role != nullptr && qo_Role->Events.QuizRunning == 1);
  }
  void QueueMessage(const std::string& message) override {
    if (qo_Commute != nullptr) qo_Commute->QueueMessage(message);
  }
  bool ExtraChannelFlag() override { return ActorServices != nullptr && ActorServices->GmFlag(); }
  bool ChannelCycleFlag(int32_t channel) override { return ChannelFlagOn(channel); }
  bool PorterJobRunning() override { return GrowthServices != nullptr && GrowthServices->PorterFlag(); }
  void CancelPorterJob() override {
    if (GrowthServices != nullptr) GrowthServices->ClearPorterFlag();
  }
  int32_t LanguageValue() override { return ChineseType; }
  void SetLanguage(int32_t value) override { SetChineseTypeAndReloadFonts(static_cast<int16_t>(value)); }
  // The pointer takes the cursor kind and the next left click in the scene runs the command's handler.
  void ArmTarget(int32_t cursorKind, std::function<void()> click) override {
    if (qo_Cursor == nullptr) return;
    qo_Cursor->SetKind(cursorKind);
    qo_Cursor->ArmClickAction([click = std::move(click)](TMouseButton, TShiftState) {
      if (click) click();
    });
  }
  uint16_t CarriedGiftItem() override { return qo_Cursor != nullptr ? qo_Cursor->giftItem : 0; }
  // The targeted map actions of the organisation feature: the public-enemy seizure, the art actions of
  // commands 3008 (148/12) and 3010 (148/23), and the Q-pet trade partner pick.
  void ArmPublicEnemy() override {
    ArmTarget(10, [] { CatchPublicEnemyClick(); });
  }
  void ArmTalismanRemoval(int32_t command) override {
    const uint8_t subCode = command == 3010 ? 23 : 12;
    ArmTarget(6, [subCode] { TargetActionClick(subCode); });
  }
  void ArmSetSail() override {
    ArmTarget(49, [] { SetSailClick(); });
  }
  void ArmPetTrade() override {
    ArmTarget(6, [] { PickQPetTradePartner(); });
  }
  // --- pet window: a pet follows the own person while the character carries a current pet; it is
  // away while it is out on its own or training.
  bool PetFollowing() override {
    return OwnFollowingPet() != nullptr && qo_Role != nullptr && qo_Role->CurrentPet != 0;
  }
  bool PetAway() override {
    const Tfy_Pet* pet = OwnFollowingPet();
    return pet != nullptr && (pet->Out != 0 || pet->Away != 0);
  }
  // --- end pet window
  void AskOkCancel(const std::string& text, int32_t tag, std::function<void(bool)> answer) override {
    if (qo_OKCancelForm == nullptr) return;
    qo_OKCancelForm->AskWithTag(tag, text, [answer = std::move(answer)](bool ok, int32_t) {
      if (answer) answer(ok);
    });
  }
  // The windows that the general commands and the system menu open.
  void OpenWindow(TWindow window, int32_t argument) override {
    switch (window) {
      case TWindow::ServerChoiceList:
        if (ListWindowServices != nullptr)
          ListWindowServices->ShowServerChoiceList(255, argument, std::string());
        break;
      case TWindow::InnerForceRatio:
        OpenInpowerForm();
        break;
      case TWindow::NewcomerGuide:
        OpenNewInfoForm();
        break;
      case TWindow::PlayCard:
        OpenMonthCardForm();
        break;
      case TWindow::RechargeChoice:
        OpenRechargeChoice();
        break;
      case TWindow::RecipeExchange:
        OpenItemExchange();
        break;
      case TWindow::DailyLogin:
        OpenDayLogin();
        break;
      case TWindow::TimedRewardBag:
        OpenRewardBag();
        break;
      case TWindow::DeleteRole:
        OpenDeleteRoleConfirm(static_cast<uint32_t>(argument));
        break;
      case TWindow::ChangePassword:
        OpenChangePassword();
        break;
      case TWindow::OptionSwitches:
        OpenSpecialForm();
        break;
      case TWindow::CoinExchange:
        ShowCoinExchangeListLive();
        break;
      case TWindow::AuctionQuery:
        AskItemLookUp();
        break;
      // --- auction: the auction hall (nothing while one is open).
      case TWindow::AuctionHandle:
        OpenAuctionHall();
        break;
      // --- end auction
      // --- mercenaries: the own current mercenary's window (its action-mode list in a battle).
      case TWindow::MercenaryWindow:
        if (OrganisationServices != nullptr)
          OrganisationServices->OpenOwnMercenaryWindow(BattleServices != nullptr &&
                                                       BattleServices->InBattle());
        break;
      // --- end mercenaries
      // --- housing directory: the house attribute window
      case TWindow::HouseAttributes:
        OpenHouseAttributes();
        break;
      // --- end housing directory
      case TWindow::PorterChoice:
        ShowPorterList();
        break;
      case TWindow::InlayChoice:
        ShowInlayList();
        break;
      // --- inlay: the tips list, whose chosen tip shows in the multi-layout window.
      case TWindow::TipList:
        ShowTipListLive();
        break;
      // --- end inlay
      // --- the own character's air-lights (8034) and running effects (8037)
      case TWindow::AirLightList:
        ShowAirLightListLive();
        break;
      case TWindow::EffectList:
        ShowActiveEffectsLive(RunningItemEffects());
        break;
      // --- end air-lights and effects
      case TWindow::AutomationPanel:
        if (AutomationServices != nullptr) AutomationServices->TogglePanel(1);
        break;
      // --- pet window
      case TWindow::PetWindow:
        OpenPetForm();
        break;
      // --- end pet window
      // --- lists: the friend and ignore lists (commands 1007, 1008)
      case TWindow::NameList:
        if (GmToolServices != nullptr) GmToolServices->OpenNameList(argument, std::string());
        break;
      // --- end lists
      // --- mail: the customer-service letter (command 8019)
      case TWindow::CustomerMail:
        OpenCustomerServiceMail();
        break;
      // --- end mail
      // --- gm: the channel hot keys (1011) and the music chooser (8020)
      case TWindow::ChannelCycle:
        OpenChannelHotKeyWindow();
        break;
      case TWindow::BackgroundMusic:
        OpenBackMusicForm();
        break;
      // --- end gm
      // --- marriage: the invitation cards' send window (command 8014)
      case TWindow::Invitation:
        OpenSendInvitationWindow();
        break;
      // --- end marriage
      // --- quiz: the quiz contest's score menu (command 8021; nothing while one is open)
      case TWindow::PointsQuiz:
        OpenQuizScoreMenu();
        break;
      // --- end quiz
      // --- lobby: the game choice of the table games (command 2024)
      case TWindow::CasinoMenu:
        OpenCasinoMenu(argument);
        break;
      // --- end lobby
      // --- mall
      case TWindow::Mall:
        OpenMallWindow();
        break;
    }
  }
  // The windows of the family commands; `argument` is the mode or action the window takes.
  void OpenFamilyWindow(TFamilyWindow window, int32_t argument) override {
    switch (window) {
      // The spar command's list of the two ways to spar.
      case TFamilyWindow::SparChoice:
        ShowSparChoiceList();
        break;
      // The school's leaving (action 2) goes through the grave-action confirmation with the passwords.
      case TFamilyWindow::GraveAction:
        OpenDeleteRoleConfirm(static_cast<uint32_t>(argument));
        break;
      // --- force
      case TFamilyWindow::UseForce:
        OpenUseForce();
        break;
      case TFamilyWindow::ThirdTurnPractice:
        OpenThreeTurnRoleWugon();
        break;
      case TFamilyWindow::Practice:
        OpenPracticeWindow(0);
        break;
      // --- end force
      // --- scenery: the leader's feeding amount box of the holy beast.
      case TFamilyWindow::PurchaseAmount:
        OpenHolyBeastAmountBox();
        break;
      // --- end scenery
      // --- hq: the sea headquarters' depot window.
      case TFamilyWindow::HallDepot:
        OpenSeaDepotWindow();
        break;
      // --- end hq
      // --- ranks: the leader's rank (mode 2) and title (mode 1) dialog, and the expel window.
      case TFamilyWindow::OrgRank:
        OpenOrgRankOrTitleDialog(argument);
        break;
      case TFamilyWindow::ExpelGang:
        OpenExpelGang();
        break;
      // --- end ranks
      case TFamilyWindow::MergeInput:
        AskOrgMergeName(static_cast<TNameListKind>(argument));
        break;
      // The castration command: the castration warning at once, or after the film of its picture when
      // the interface is not simplified Chinese.
      case TFamilyWindow::CastrationChoice:
        OpenOwnCastrationWarning();
        break;
      case TFamilyWindow::CastrationPicture:
        if (SceneServices != nullptr) SceneServices->PlayFilm(0, [](int32_t) { OpenOwnCastrationWarning(); });
        break;
      // The organisation's rules, online members and ranks open with the server's lists: the commands
      // only request them.
      case TFamilyWindow::OrgRules:
      case TFamilyWindow::OrgOnline:
      case TFamilyWindow::OrgRankView:
        break;
      // The alliance questions open their text box through AskHistoryText.
      case TFamilyWindow::HistoryTextBox:
        break;
      // The study window opens with the master's teaching; a command only asks after it and closes it.
      case TFamilyWindow::StudyWindow:
        break;
    }
  }
  // The alliance questions' text box with history: the look-up text input of the kind, one at a time.
  void AskHistoryText(int32_t kind, const std::string& prompt, TTextAnswer answer) override {
    if (ListWindowServices == nullptr) return;
    ListWindowServices->AskLookupText(
        kind, prompt, [answer = std::move(answer)](int32_t, bool ok, const std::string& text) {
          if (answer) answer(ok, text);
        });
  }
  // --- force: the inner-force and practice commands read the lantern's inner art (the slot of the basic
  // inner art) and the third-rebirth flag (the raised resistance maximum that comes with it).
  bool HasDesignatedInnerArt() override {
    return qo_Role != nullptr && qo_Role->EquippedArts[TDox_UseForce::kInnerArtSlot] != 0;
  }
  bool ThirdTurn() override { return qo_Role != nullptr && qo_Role->ResistanceMaxRaised != 0; }
  // --- end force
  // While the practice window exists the command dispatch is limited.
  bool PracticeOpen() override { return Dox_DrillWugon != nullptr; }  // practice
  bool FamilyWindowExists(TFamilyWindow window) override {
    switch (window) {
      // --- learning
      case TFamilyWindow::StudyWindow:
        return GrowthServices != nullptr && GrowthServices->StudyWindowPresent();
      // --- end learning
      // --- scenery
      case TFamilyWindow::PurchaseAmount:
        return InputEditForm != nullptr;
      // --- end scenery
      // --- ranks: the organisation windows that the server's lists open.
      case TFamilyWindow::OrgRules:
        return OrgWindowExists(TOrgWindow::Rules);
      case TFamilyWindow::OrgOnline:
        return OrgWindowExists(TOrgWindow::OnlineMembers);
      case TFamilyWindow::OrgRankView:
        return OrgWindowExists(TOrgWindow::Ranking);
      // --- end ranks
      // --- force: a window hidden for its patient pick is shown again by the next command.
      case TFamilyWindow::UseForce:
        return Dox_UseForce != nullptr && Dox_UseForce->visible;
      case TFamilyWindow::HistoryTextBox:
        return ListWindowServices != nullptr && ListWindowServices->LookupInputForm() != nullptr;
      // No command asks after these before opening them: each opens (or reopens) its window itself.
      case TFamilyWindow::SparChoice:
      case TFamilyWindow::OrgRank:
      case TFamilyWindow::ExpelGang:
      case TFamilyWindow::HallDepot:
      case TFamilyWindow::MergeInput:
      case TFamilyWindow::GraveAction:
      case TFamilyWindow::ThirdTurnPractice:
      case TFamilyWindow::Practice:
      case TFamilyWindow::CastrationChoice:
      case TFamilyWindow::CastrationPicture:
        return false;
    }
    return false;
  }
  // --- scenery: the first headquarters zone 1..8 that the own guild holds (0 none) and whether its holy
  // beast was upgraded.
  int32_t HeadquartersIndex() override {
    if (qo_OrgManager == nullptr || qo_Role == nullptr || qo_Role->GetOrgId() == 0) return 0;
    for (int32_t zone = 1; zone <= Tqo_OrgManager::kHeadquarters; ++zone)
      if (qo_OrgManager->HeadquartersEntry(zone) == qo_Role->GetOrgId()) return zone;
    return 0;
  }
  bool HeadquartersUpgraded(int32_t index) override { return HolyBeastRecordOfZone(index).series != 0; }
  // --- end scenery
  // --- learning: accepting a team invitation frees the learning window at once.
  void CloseStudyWindow() override {
    if (GrowthServices != nullptr) GrowthServices->CloseStudyWindow();
  }
  // --- end learning

  // --- Joined facts of the own character, the battle and the settings.
  std::string SpouseName() override { return qo_Role != nullptr ? qo_Role->SpouseName : std::string(); }
  // The merchant test reads the own person's occupation byte.
  uint8_t SecondRankByte() override { return OwnSecondRank(); }
  bool BattleRunning() override { return BattleServices != nullptr && BattleServices->InBattle(); }
  bool PetTradeSwitch() override { return qo_GameSet != nullptr && qo_GameSet->PetTradeSwitch != 0; }
  bool HoldsItem(uint16_t item) override { return qo_Role != nullptr && qo_Role->CountItemSlots(item) > 0; }

  void SetTextInputLimit(int32_t limit) override { HudAlone().SetTextInputLimit(limit); }
  // The scene's own refusal of a fight or a spar, with its notice.
  bool ShowSceneNotice(int32_t which) override {
    return SceneServices != nullptr && SceneServices->ShowSceneNotice(which);
  }
  void RunCommand(int32_t command) override {
    if (qo_CommandForm != nullptr) qo_CommandForm->RunCommand(command);
  }
  // The own text firework: the first free of the ten slots (0 none); it bursts eight sparks at the own
  // place and then writes the text as kind 1 with layout 1 in the colour drawn.
  int32_t TakeTextFireworkSlot(int32_t /*textLength*/) override {
    return FireworkServices != nullptr ? FireworkServices->FreeTextFireworkSlot() : 0;
  }
  void StartTextFirework(int32_t slot, int32_t x, int32_t y, const std::string& text,
                         int32_t colour) override {
    if (FireworkServices == nullptr) return;
    FireworkServices->LaunchBurstGroup(x, y, 0, 8);
    FireworkServices->StartTextFirework(slot, 1, x, y, text, colour, 1);
  }

  // The online time the game clock message brings (units of 75 seconds).
  int32_t OnlineTime() override { return qo_StageCtrl != nullptr ? qo_StageCtrl->OnlineTimeValue : 0; }
  // The group of the game server the world entry named.
  int32_t ServerGroup() override {
    return ServerGroupOfServerId(static_cast<int32_t>(EnterWorldValues.gameServerNumber));
  }
  void SetMailButtonState(int32_t state) override { HudAlone().SetMailButtonState(state); }

  // The filled slots of bag 1..5 hold the item (the life-and-death ticket of the challenge arena).
  bool HoldsItemInBag(int32_t bag, uint16_t item) override {
    if (qo_Role == nullptr || bag < 1 || bag > kBagCount) return false;
    const auto& slots = qo_Role->BagAt(bag);
    const int32_t length = std::clamp<int32_t>(qo_Role->BagLength[static_cast<size_t>(bag - 1)], 0,
                                               static_cast<int32_t>(slots.size()));
    return std::any_of(slots.begin(), slots.begin() + length,
                       [item](const auto& slot) { return slot.item == item; });
  }

  // The payment switch word the own character brings (0x08 the play card).
  uint16_t PaymentSwitches() override {
    return ActorServices != nullptr ? ActorServices->PaymentKindsMask() : 0;
  }

 private:
  // --- ranks
  static void OpenOrgRankOrTitleDialog(int32_t mode) {
    if (OrganisationServices == nullptr) return;
    OrganisationServices->OpenOrgRankWindow(mode, [mode](bool ok, const std::string& answer) {
      if (qo_OrgManager == nullptr) return;
      if (mode == 2) {
        qo_OrgManager->OnSetRank(ok, answer);
      } else {
        qo_OrgManager->OnGiveTitle(ok, answer);
      }
    });
  }
  static bool OrgWindowExists(TOrgWindow window) {
    return OrganisationServices != nullptr && OrganisationServices->OrgWindowExists(window);
  }
  // --- end ranks
  // The merge command's name input, its drop-down listing the organisations.
  static void AskOrgMergeName(TNameListKind kind) {
    if (fy_TextInputForm == nullptr) return;
    fy_TextInputForm->AskName(GB("请输入欲合并组织的名称(可点选下拉按钮看组织清单)"), kind,
                              [](bool ok, const std::string& name) {
                                if (qo_CommandForm != nullptr) qo_CommandForm->AnswerOrgMerge(ok, name);
                              });
  }
  static void OpenOwnCastrationWarning() {
    if (qo_Role != nullptr) OpenCastrationWarning(qo_Role->Sex, qo_Role->SelfFlag == 1);
  }

 public:
  // --- the own ship, the map, the own person and the pointer's fire shows
  // The ghost ship is the sea manager's current ship of kind 7.
  bool GhostShip() override { return SeaServices != nullptr && SeaServices->CurrentShipIsKind7(); }
  int32_t MapWidth() override { return qo_MapCtrl != nullptr ? qo_MapCtrl->MapWidth : 0; }
  int32_t MapHeight() override { return qo_MapCtrl != nullptr ? qo_MapCtrl->MapHeight : 0; }
  // The item window's blocker of an action (a person that must not come along).
  bool ActionBlocker(int32_t question) override {
    return qo_ItemForm != nullptr && qo_ItemForm->GetActionBlocker(question) != 0;
  }
  // A gift (23045, 23046) among the own character's worn items.
  bool WearsGift() override {
    if (qo_Role == nullptr) return false;
    return std::any_of(qo_Role->Equipment.begin(), qo_Role->Equipment.end(),
                       [](const EquipSlot& slot) { return slot.item == 23045 || slot.item == 23046; });
  }
  // The recruit's reach is the walk's: on the own map and reachable on the scene's grid.
  bool IsWithinReach(int32_t personId) override {
    return qo_ManManager != nullptr && qo_ManManager->CanReach(personId);
  }
  // The inner-force drill keeps the tick of its last request, so that requests come 5 s apart.
  uint32_t TrainingTick() override { return trainingTick_; }
  void SetTrainingTick(uint32_t tick) override { trainingTick_ = tick; }
  // The basic inner art (the basic art of the inner art's class) has a level or some experience.
  bool BasicInnerArtTrained() override {
    if (qo_Role == nullptr) return false;
    const BasicSkillRecord& art = qo_Role->BasicSkills[TDox_UseForce::kInnerArtSlot];
    return art.level != 0 || art.proficiency != 0;
  }
  // A spar request sent: the stage controller waits for the fight.
  void SetWaitingForFight() override {
    if (ShellServices != nullptr) ShellServices->SetWaitingForFight();
  }
  // The theme fireworks (37013..37015) run the map view's themed stream; the other fireworks one show
  // at the pointer with the item's spread and the random kind.
  void StartMapEffect(int32_t effect) override {
    if (qo_MapCtrl == nullptr) return;
    qo_MapCtrl->FireShowCounter = 0;
    qo_MapCtrl->FireShowTheme = static_cast<uint8_t>(effect);
    qo_MapCtrl->FireShowRunning = 1;
  }
  void StartFireShow(int32_t screenX, int32_t screenY, int32_t fireworkByte, int32_t kind) override {
    if (qo_MapCtrl == nullptr) return;
    qo_MapCtrl->FireShowCounter = kSingleFireShowCounter;
    qo_MapCtrl->FireShowRunning = 1;
    qo_MapCtrl->StartFireShow(screenX, screenY, kind, fireworkByte);
  }

  // --- the windows, the own person and the settings the command menu's own commands ask
  bool ClanSignUpOpen() override { return zeb_FamousFight != nullptr; }
  // Either dice table of scene mode 4 is there.
  bool DiceTableExists() override { return vo_DiceHandle != nullptr || vo_MultiDiceHandle != nullptr; }
  bool SharkRaceLobbyShown() override {
    return TableGameServices != nullptr && TableGameServices->SharkRaceMenuShown();
  }
  bool WindowExists(TWindow window) override {
    switch (window) {
      // The quiz score command opens nothing while its menu is there.
      case TWindow::PointsQuiz:
        return zeb_Inquire_QA != nullptr;
      // No command asks after these before opening them: each opens (or reopens) its window itself.
      case TWindow::NameList:
      case TWindow::ChannelCycle:
      case TWindow::ServerChoiceList:
      case TWindow::PetWindow:
      case TWindow::MercenaryWindow:
      case TWindow::HouseAttributes:
      case TWindow::CasinoMenu:
      case TWindow::PorterChoice:
      case TWindow::InlayChoice:
      case TWindow::InnerForceRatio:
      case TWindow::DeleteRole:
      case TWindow::NewcomerGuide:
      case TWindow::PlayCard:
      case TWindow::RechargeChoice:
      case TWindow::Invitation:
      case TWindow::AuctionQuery:
      case TWindow::CustomerMail:
      case TWindow::BackgroundMusic:
      case TWindow::CoinExchange:
      case TWindow::Mall:
      case TWindow::RecipeExchange:
      case TWindow::DailyLogin:
      case TWindow::TipList:
      case TWindow::AirLightList:
      case TWindow::EffectList:
      case TWindow::TimedRewardBag:
      case TWindow::AutomationPanel:
      case TWindow::AuctionHandle:
      case TWindow::ChangePassword:
      case TWindow::OptionSwitches:
        return false;
    }
    return false;
  }
  // The own person is hidden while any of the low six bits of its hidden-state byte is set.
  bool OwnHidden() override {
    const Tqo_Man* own = OwnPersonOrNull();
    return own != nullptr && own->Kind() != 0;
  }
  bool PetCarriesGoods() override {
    return qo_Role != nullptr && (qo_Role->CurPetMoney() > 0 || qo_Role->CurPetHasItems());
  }
  // The contest flag the server sets (message 153, code 3).
  bool InContest() override { return qo_Role != nullptr && qo_Role->ContestFlag != 0; }
  bool ServantFlag() override { return qo_GameSet != nullptr && qo_GameSet->ServantFlag != 0; }
  void SetServantFlag(bool flag) override {
    if (qo_GameSet != nullptr) qo_GameSet->ServantFlag = flag ? 1 : 0;
  }
  bool SafeTradeSwitch() override { return qo_GameSet != nullptr && qo_GameSet->SafeTradeSwitch != 0; }
  bool PageBoyFlag() override { return qo_Role != nullptr && qo_Role->BookBoyHired != 0; }
  void SetPageBoyFlag(bool flag) override {
    if (qo_Role != nullptr) qo_Role->BookBoyHired = flag ? 1 : 0;
  }

 private:
  // A show counter of 1000 starts no stream: only the single show runs.
  static constexpr int16_t kSingleFireShowCounter = 1000;
  uint32_t trainingTick_ = 0;

 public:
  // TCommandFamilyWorld members answered as nothing here:
  // The scene keeps no team table of its persons: no message fills it.
  bool TeamInSceneTable() override { return false; }
  // The own character keeps no potion timers: no message starts them.
  bool PotionTimerRunning() override { return false; }
  // The login reply sets no second region flag this client reads.
  bool SecondRegionFlag() override { return false; }
  // The stage controller keeps no trade lock: no message sets it.
  bool TradeLock() override { return false; }
  // The NPCs of the scene keep no group value.
  int32_t NpcIdOfGroup(int32_t /*group*/) override { return -1; }
  // The own person keeps no special action to clear.
  void ClearSpecialAction() override {}
  // No step reads the tick the talisman arts keep.
  void SetTalismanTick(uint32_t /*tick*/) override {}
  // The scene's events give no action this command could run.
  void RunSceneEventAction(int32_t /*action*/) override {}
};

}  // namespace

void InstallLiveCommandWorld() {
  static TLiveCommandWorld world;
  SetLiveCommandWorld(&world);
}
