// The battle director's life of a battle: creation of the state at battle start, the scene's set-up,
// the map set-up with the start-up and the start requests, the tick per drawn frame and the release.
#include "battle/battle_director.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <new>

#include "actors/actor_hooks.h"
#include "actors/directories/player_manager.h"
#include "actors/followers/car.h"
#include "actors/followers/horse.h"
#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "battle/action_timing.h"
#include "battle/arts/art_effect_records.h"
#include "battle/arts/kf_manager.h"
#include "battle/arts/skill_overlays.h"
#include "battle/battle_command_table.h"
#include "battle/battle_grid.h"
#include "battle/battle_input.h"
#include "battle/battle_item_rules.h"
#include "battle/battle_movement.h"
#include "battle/battle_numbers.h"
#include "battle/battle_sender.h"
#include "battle/battle_startup.h"
#include "battle/battle_step.h"
#include "battle/battlefield_objects.h"
#include "battle/field_setup.h"
#include "battle/fight_state.h"
#include "battle/fight_surroundings.h"
#include "battle/fighter_ai.h"
#include "battle/presentation/battle_map_setup.h"
#include "battle/presentation/battle_pictures.h"
#include "battle/presentation/cell_layer.h"
#include "battle/presentation/combatant_drawing.h"
#include "battle/presentation/draw_order.h"
#include "battle/presentation/effect_pictures.h"
#include "battle/presentation/screen_menu.h"
#include "battle/presentation/special_cells.h"
#include "battle/presentation/start_leave_steps.h"
#include "battle/presentation/status_overlay.h"
#include "battle/presentation/talk_window.h"
#include "battle/role_tables.h"
#include "battle/siege_objects.h"
#include "battle/teambattle/team_battle_heroes.h"
#include "battle/teambattle/team_battle_panel.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "common/state_file.h"
#include "hud/control_form.h"
#include "hud/sys_buttons.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "link/server_link.h"
#include "media/mem8bit.h"
#include "media/sound_player.h"
#include "platform/machine_facts.h"
#include "scene/battle_setup.h"
#include "scene/event_pack.h"
#include "scene/map_objects.h"
#include "scene/scene_ctrl.h"
#include "scene/scene_map.h"
#include "scene/weather.h"
#include "services/actor_services.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "services/item_services.h"
#include "services/npc_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "services/special_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

TQM* QM = nullptr;

namespace {

std::unique_ptr<TQM> directorOwner;

// The events of a battle effect carry their number only below this.
constexpr int32_t kSceneIndexLimit = 3200;
// Below this many bytes of available physical plus virtual memory no battle is asked for.
constexpr uint64_t kLeastBattleMemory = 4'000'000;
// The director's state while a battle runs.
constexpr int32_t kBattleRunsState = 3;
// The battle kind of a road encounter's fight.
constexpr uint8_t kRoadFightKind = 3;
// The random tag of an NPC battle request is below this.
constexpr uint32_t kNpcRequestTagRange = 65535;
// The first of the three pills with an effect timer (28202, 28203, 28204).
constexpr int32_t kFirstTimedPill = 28202;

bool OneOf(uint8_t value, std::initializer_list<uint8_t> list) {
  for (uint8_t v : list)
    if (v == value) return true;
  return false;
}

// The battle panel: a left press on an enabled command button, while the own fighter is ready and idle
// and no command waits, arms that command; the press itself then prepares it (the click handling).
void ArmPanelCommand(TQM_Fight& fight, int32_t x, int32_t y) {
  if (fight.CommandArmed != 0 || !fight.OwnFighterReady() || fight.CampOne[0].ActionKind != 0) return;
  fight.MouseX = x;
  fight.MouseY = y;
  const int32_t command = CommandButtonAt(fight);
  if (command == 0) return;
  fight.CommandArmed = 1;
  fight.CurrentOption = 1;
  fight.LastCommand = static_cast<uint8_t>(command);
}

}  // namespace

void TQM::MouseDown(int32_t x, int32_t y, TMouseButton button) {
  TQM_Fight* fight = Fight();
  if (fight == nullptr || (button != mbLeft && button != mbRight)) return;
  if (fight->ArtPick != 0 || fight->ArtPick2 != 0) return;
  if (button == mbLeft) ArmPanelCommand(*fight, x, y);
  HandleClick(*fight, x, y, button);
}

void TQM::MouseUp(int32_t /*x*/, int32_t /*y*/, TMouseButton /*button*/) {
  if (Fight()) ReleaseClick(*Fight());
}

void TQM::MouseMove(int32_t x, int32_t y) {
  if (Fight()) TrackPointer(*Fight(), x, y);
}

namespace {

// While no battle map gave the battlefield's cells, the cells whose centre lies on the field picture
// are the battlefield.
void MarkFieldCellsOnPicture(TQM_Fight& fight) {
  const int32_t last = std::min<int32_t>(TQM_Fight::GridSizeFor(fight.FieldHeight), kGridLimit);
  for (int32_t y = 0; y <= last; ++y)
    for (int32_t x = 0; x <= last; ++x)
      if (fight.OccupancyAt(y, x).InField != 0) return;
  for (int32_t y = 0; y <= last; ++y) {
    for (int32_t x = 0; x <= last; ++x) {
      const int32_t centreX = fight.FieldWidth / 2 - 48 + 48 * (x - y);
      const int32_t centreY = -(fight.FieldHeight / 2) + 16 + 16 * (x + y);
      if (centreX >= 0 && centreX < fight.FieldWidth && centreY >= 0 && centreY < fight.FieldHeight)
        fight.OccupancyAt(y, x).InField = 1;
    }
  }
}

// For runs watched from outside (the state file): the music and the control panel's text as a battle
// found them, while it ran and as it left them.
void NoteMusicAndPanel(const char* when) {
  NoteStateLine(Format("battle-music-%s", when), RequestedMusicName.str());
  NoteStateLine(Format("battle-panel-%s", when),
                HudServices != nullptr ? HudServices->SceneName() : std::string());
}

}  // namespace

// What the rest of the game asks of the battle presentation, answered by the director.
class TQM::Services final : public TBattleServices {
 public:
  explicit Services(TQM& director) : director_(director) {}
  bool InBattle() override { return director_.Fight() != nullptr; }
  int32_t BattleKind() override { return director_.Fight() ? director_.Fight()->WarKind : 0; }
  uint32_t BattleNumber() override {
    return director_.Fight() ? static_cast<uint32_t>(director_.Fight()->BattleId) : 0;
  }
  bool StepBattle() override { return director_.StepBattle(); }
  void PlayArtEffect(int32_t x, int32_t y, int32_t effectId, bool plain) override {
    PlayPersonArtEffect(x, y, effectId, plain);
  }
  void DrawBattleScreen() override { director_.DrawBattleScreen(); }
  void DrawCombinedSkillLight() override {
    if (BattleWorkPicture() != nullptr) DrawCooperateLight(*BattleWorkPicture());
  }
  bool MemoryShort(bool report) override { return director_.MemoryShort(report); }
  void JoinSummitBattle() override { director_.JoinSummitBattle(); }
  void SetMercenaryMode(uint8_t mode) override { director_.SetMercenaryMode(mode); }
  void RequestNpcBattle(TNpcBattleRequest request) override {
    switch (request) {
      case TNpcBattleRequest::GuardBattle:
        return director_.RequestGuardBattle();
      case TNpcBattleRequest::FloorBattle:
        return director_.RequestFloorBattle();
      case TNpcBattleRequest::FloorDuel:
        return director_.RequestFloorDuel();
      case TNpcBattleRequest::SummitBattle:
        return director_.JoinSummitBattle();
      case TNpcBattleRequest::SummitDuel:
        return director_.JoinSummitDuel();
    }
  }
  // Message 48 with the pending request: for no one in particular, or for the chosen person with the
  // command window's pending value as the second 16-bit value.
  void SendPendingBattleRequest() override { SendPending(0, 0); }
  void SendPendingBattleRequestTo(uint32_t targetId, int32_t pendingValue) override {
    SendPending(targetId, static_cast<uint16_t>(pendingValue));
  }
  // The director's state: 3 while a battle runs.
  int32_t DirectorState() override { return director_.Fight() != nullptr ? kBattleRunsState : 0; }
  bool AttributeWeaponEffectActive() override {
    const TQM_Fight* fight = director_.Fight();
    return fight != nullptr &&
           std::ranges::any_of(fight->AttributeWeaponEffects, [](uint8_t f) { return f == 1; });
  }
  bool MartialDollEffectActive() override {
    return director_.Fight() != nullptr && director_.Fight()->MartialDollEffect != 0;
  }
  // The event scores of event battles: the display pair and the inner force.
  int32_t DisplayCurrent() override { return director_.EventScores[0]; }
  int32_t DisplayMaximum() override { return director_.EventScores[1]; }
  int32_t BattleInnerForce() override { return director_.EventScores[2]; }
  TBattleEventDisplay EventDisplay() override {
    return {.escorted = director_.EventDisplayBytes[0],
            .killed = director_.EventDisplayBytes[1],
            .kills = director_.EventDisplayWord,
            .scores = director_.EventScores,
            .pickUps = director_.EventValue,
            .livingNpcs = director_.LivingNpcs};
  }
  // In the role battles of kind 13 every role fights with its one art; that art's inner-force limit is
  // the inner force the role table gives the role (0 outside a role).
  int32_t CurrentArtInnerForceLimit() override {
    const TQM_Fight* fight = director_.Fight();
    const Kind13Role* role = fight != nullptr ? Kind13RoleOf(fight->CampOne[0].RoleNo) : nullptr;
    return role != nullptr ? role->InnerForce : 0;
  }
  void SetPendingRequest(const TBattleRequest& request) override { director_.PendingRequest = request; }
  void SetBattleLimits(const TBattleLimits& limits) override { director_.Limits = limits; }
  TBattleLimits BattleLimits() override { return director_.Limits; }
  void SetUpBattle(const TBattleSetUp& setUp) override { director_.SetUpBattle(setUp); }
  void DropBattleState() override { director_.DropBattleState(); }
  void RefreshCommandList() override {
    if (director_.Fight()) ::RefreshCommandList(*director_.Fight());
  }
  // The mouse in the battle scene and a selection given up by the item windows.
  void BattleMouseDown(int32_t x, int32_t y, TMouseButton button) override {
    director_.MouseDown(x, y, button);
  }
  void BattleMouseUp(int32_t x, int32_t y, TMouseButton button) override { director_.MouseUp(x, y, button); }
  void BattleMouseMove(int32_t x, int32_t y) override { director_.MouseMove(x, y); }
  void BattleDblClick() override { director_.DblClick(); }
  // The battle keys; Shift+A's flag changes nothing in battle.
  void BattleKeyDown(uint16_t key, uint8_t /*flag*/) override { director_.KeyDown(key); }
  void BattleKeyUp(uint16_t key) override { director_.KeyUp(key); }
  void SelectArtByHotKey(uint16_t key, int32_t source) override { director_.SelectArtByHotKey(key, source); }
  void UseArtSlotByHotKey(uint16_t key) override { director_.SelectArtByWeaponHotKey(key); }
  void CancelCommand() override {
    if (director_.Fight()) ::CancelCommand(*director_.Fight());
  }
  void SelectItemAction(uint16_t item, uint16_t serial, uint8_t count) override {
    if (director_.Fight()) ::SelectItemAction(*director_.Fight(), item, serial, count);
  }
  void NoteSummonItemUse(int32_t item) override {
    if (director_.Fight()) ::NoteSummonItemUse(*director_.Fight(), item);
  }
  // The martial-arts catalogue's answers.
  std::string ArtName(uint16_t artId) override { return CatalogueArtName(artId); }
  bool ArtCatalogueEntry(uint16_t artId, TArtCatalogueFacts& facts) override {
    return CatalogueArtFacts(artId, facts);
  }
  // The ship controller's voyage start: the creature pictures of the sea battles.
  void LoadCreaturePictures() override {
    if (BattlePictures != nullptr) BattlePictures->LoadCreaturePictures();
  }
  // The screen menu kit's adapter sees every mouse event and key of the window manager; while a panel
  // of the kit is open, the window manager's modality keeps presses from the windows and the scene.
  void MenuMouseDown(int32_t x, int32_t y, TMouseButton button) override {
    if (QM_Handle != nullptr) QM_Handle->MouseDown(x, y, button);
  }
  void MenuMouseUp(int32_t x, int32_t y, TMouseButton button) override {
    if (QM_Handle != nullptr) QM_Handle->MouseUp(x, y, button);
  }
  void MenuMouseMove(int32_t x, int32_t y) override {
    if (QM_Handle != nullptr) QM_Handle->MouseMove(x, y);
  }
  void MenuKeyDown(uint16_t key) override {
    if (QM_Handle != nullptr) QM_Handle->KeyDown(key);
  }
  bool MenuModal() override { return QM_Menu != nullptr && QM_Menu->open; }

 private:
  void SendPending(uint32_t targetId, uint16_t secondValue) {
    if (qo_MsgSender == nullptr) return;
    const TBattleRequest& r = director_.PendingRequest;
    qo_MsgSender->SendStartBattle(targetId, r.Byte1, r.Byte3, r.Byte2, r.Kind, r.Byte4, r.Byte5,
                                  static_cast<uint32_t>(r.Place), static_cast<uint32_t>(r.RandomTag), 0,
                                  secondValue);
  }
  TQM& director_;

 public:
  // The combined-art invitation asks in the shared OK/Cancel box; the self-made arts window takes the
  // answer.
  void AskComboArtInvitation(const std::string& text) override {
    if (HudServices == nullptr) return;
    HudServices->AskWithTag(0, text, [](bool ok, int32_t) {
      if (GrowthServices != nullptr) GrowthServices->SelfMadeInviteAnswered(ok);
    });
  }
  // The siege talk's join on the hall's siege map: the attackers enter as the guard's direct entry does
  // (entry way 0); each refuses silently while a battle runs.
  void JoinSiegeBattle(int32_t siegeMap, TSiegeSide side) override {
    if (director_.Fight() != nullptr) return;
    switch (side) {
      case TSiegeSide::Attack:
        director_.RequestSiegeEntryOn(siegeMap, 0);
        break;
      case TSiegeSide::Defend:  // no entry or request values are given for the defenders' join
        break;
      case TSiegeSide::Watch:  // no entry or request values are given for the spectators' join
        break;
    }
  }
  // A spectator enters the summit battlefield the way a fighter does: no other entry is known.
  void WatchSummitBattle() override {
    if (director_.Fight() == nullptr) director_.JoinSummitBattle();
  }
  // The road fight: the scene prepares the request (battle kind 3, the two side values), the opponent
  // group is its place, and message 48 goes out with it; the limit records were set before.
  void StartRoadFight(int32_t opponentGroup, uint8_t firstSide, uint8_t secondSide) override {
    if (director_.Fight() != nullptr || SceneServices == nullptr) return;
    SceneServices->PrepareBattleRequest(0, 1, kRoadFightKind, firstSide, secondSide, 0);
    director_.PendingRequest.Place = opponentGroup;
    SendPending(0, 0);
  }
};

namespace {

// The slots of a bag that are in use, never more than the bag holds.
int32_t UsedSlots(const Tqo_Role& role, int32_t bag) {
  return std::clamp(role.BagLength[static_cast<size_t>(bag - 1)], 0, kBagSlots);
}

// The first slot of `item` in a normal state.
const BagSlot* FirstSlotOf(const Tqo_Role& role, uint16_t item) {
  const int32_t bag = Tqo_Role::BagOfItem(item);
  if (bag < 1 || bag > kBagCount) return nullptr;
  const Bag& slots = role.BagAt(bag);
  for (int32_t i = 0; i < UsedSlots(role, bag); ++i) {
    const BagSlot& slot = slots[static_cast<size_t>(i)];
    if (slot.item == item && SlotState(slot) == kSlotNormal) return &slot;
  }
  return nullptr;
}

}  // namespace

// What the battle state asks of the game, as far as the game has it: the own person in the scene, the
// link, the scene's number, weather switch and battle-return byte, the special battle, the contest
// message of a reached goal, the own character's life, loads and bags, and the martial-arts catalogue.
class TQM::Surroundings final : public TFightSurroundings {
 public:
  int32_t OwnPersonId() override { return static_cast<int32_t>(OwnBattlePersonId()); }
  // The art effects' overlays and pictures.
  void DisposeArtShow() override { ReleasePureShow(); }
  void ShowCooperateLight() override { StartCombinedSkillLight(); }
  std::unique_ptr<TKImage> LoadArtPicture(const std::string& name) override { return LoadArtImage(name); }
  void QueueMessage(const std::string& bytes) override {
    if (qo_Commute != nullptr) qo_Commute->QueueMessage(bytes);
  }
  uint8_t BattleReturnByte() override { return qo_SceneCtrl != nullptr ? qo_SceneCtrl->BattleReturnByte : 0; }
  void SetBattleReturnByte(uint8_t value) override {
    if (qo_SceneCtrl != nullptr) qo_SceneCtrl->BattleReturnByte = value;
  }
  void SetWeatherSwitch(bool on) override {
    if (qo_SceneCtrl != nullptr) qo_SceneCtrl->WeatherOn = on ? 1 : 0;
  }
  // The director's random table, once the drawing surfaces have loaded it.
  uint8_t RandomTableByte(int32_t row, int32_t column) override {
    return BattlePictures != nullptr ? BattlePictures->RandomTableByte(row, column) : 0;
  }
  int32_t SceneNumber() override { return ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0; }
  void AddShortcutItem(uint16_t item, uint16_t serial, uint8_t count) override {
    if (qo_Role != nullptr) qo_Role->AddShortcutItem(item, serial, count);
  }
  // Battle kind 19: the team battle panel answers while it exists (team_battle_panel.h). Its item cell
  // waiting for a mini-map point is both the pending hero action and the mini-map flag; the hero-table
  // value of that cell is the item in it.
  std::optional<WarKind19ArtChoice> WarKind19OwnArtChoice() override {
    const Tzeb_Warkind_19_Form* panel = TeamBattlePanelForm();
    return panel != nullptr ? panel->ArtChoice() : std::nullopt;
  }
  bool OwnHeroHasEmptyItemSlot() override {
    const Tzeb_Warkind_19_Form* panel = TeamBattlePanelForm();
    return panel != nullptr && panel->OwnHeroHasEmptyItemSlot();
  }
  std::optional<Kind19PanelChoice> Kind19Panel() override {
    const Tzeb_Warkind_19_Form* panel = TeamBattlePanelForm();
    return panel != nullptr ? panel->PanelChoice() : std::nullopt;
  }
  uint8_t Kind19PendingSkill() override {
    const Tzeb_Warkind_19_Form* panel = TeamBattlePanelForm();
    return panel != nullptr ? panel->MapPickItemSlot : 0;
  }
  void ClearKind19PendingSkill() override { Kind19ClearMinimapFlag(); }
  int16_t Kind19HeroTableValue(uint8_t cell) override {
    const Tzeb_Warkind_19_Form* panel = TeamBattlePanelForm();
    const TeamBattleHero* own = panel != nullptr ? Tzeb_Warkind_19_Form::HeroAt(panel->OwnHero) : nullptr;
    if (own == nullptr || cell < 1 || cell > own->Items.size()) return 0;
    return static_cast<int16_t>(own->Items[cell - 1u].ItemId);
  }
  std::optional<Kind19PanelView> Kind19PanelState() override {
    const Tzeb_Warkind_19_Form* panel = TeamBattlePanelForm();
    return panel != nullptr ? panel->PanelView() : std::nullopt;
  }
  int32_t Kind19RosterPosition(int32_t personId) override {
    const Tzeb_Warkind_19_Form* panel = TeamBattlePanelForm();
    return panel != nullptr ? panel->RosterPosition(personId) : -1;
  }
  void Kind19Watch(int32_t position) override {
    if (Tzeb_Warkind_19_Form* panel = TeamBattlePanelForm()) panel->Watch(position);
  }
  void Kind19ReturnToOwnHero() override {
    if (Tzeb_Warkind_19_Form* panel = TeamBattlePanelForm()) panel->ReturnToOwnHero();
  }
  void Kind19SetStage(uint8_t stage) override {
    if (Tzeb_Warkind_19_Form* panel = TeamBattlePanelForm()) panel->CommandMode = stage;
  }
  void Kind19ClearMinimapFlag() override {
    if (Tzeb_Warkind_19_Form* panel = TeamBattlePanelForm()) panel->MapPickItemSlot = 0;
  }
  void SetKind19RepeatAttack(uint8_t value) override {
    if (Tzeb_Warkind_19_Form* panel = TeamBattlePanelForm()) panel->RepeatAttack = value;
  }
  // The persons of the scene: a player fighter takes its name, ranks and body model from its person.
  int32_t ScenePersonIndex(int32_t personId) override {
    return qo_ManManager != nullptr ? qo_ManManager->IndexOfId(personId) : -1;
  }
  std::optional<ScenePersonFacts> ScenePersonAt(int32_t slot) override {
    const Tqo_Man* person = qo_ManManager != nullptr ? qo_ManManager->GetMan(slot) : nullptr;
    if (person == nullptr) return {};
    const Tqo_Player* player = person->Player();
    return ScenePersonFacts{.Name = person->GetName(),
                            .ServerLabel = person->OriginServerName,
                            .Profession = person->GetProfession(),
                            .FactionRank = person->GetFactionRank(),
                            .MaxLife = person->GetRecordValue(),
                            .OrgId = player != nullptr ? player->OrgId : uint16_t{0},
                            .StatusBytes = person->StatusBytes};
  }
  void SendContestCmd(uint8_t subCode, const std::string& fields) override {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendContestCmd(subCode, fields);
  }
  // The special battle: the own character's flag, in every battle kind but 11.
  bool IsSpecialBattleMode() override {
    return qo_Role != nullptr && qo_Role->SpecialBattleFlag != 0 && QM_Fight != nullptr &&
           QM_Fight->WarKind != kWarKindNpcTournament;
  }
  uint16_t DirectorBattleNumber() override { return QM != nullptr ? QM->BattleNumber : 0; }
  // The sect skill's automatic charge (50/7, 50/8): the own fighter joins with gauge interval 1 and the
  // role keeps the interval it had.
  bool OwnAutoGauge() override { return qo_Role != nullptr && qo_Role->AutoCharge; }
  void ParkOwnGaugeInterval(int32_t interval) override {
    if (qo_Role != nullptr) qo_Role->SavedChargeValue = interval;
  }
  // The fighter table (slots 84..90); every other slot answers none here.
  int32_t DirectorSpecialSlot(int32_t entry) override {
    if (QM == nullptr) return -1;
    return QM->Slots.FighterEntry(entry - TDirectorSlots::kFighterTableSlot + 1);
  }
  // The director's flags and counts that the battle state's messages set (the first layout has come:
  // the map set-up may run).
  void SetDirectorRosterChanged() override {
    if (QM != nullptr) QM->RosterChanged = 1;
  }
  void SaveDirectorOwnRecord(const Human& record) override {
    if (QM != nullptr) QM->OwnRecord = std::make_unique<Human>(record);
  }
  void SetDirectorLivingNpcs(int32_t count) override {
    if (QM != nullptr) QM->LivingNpcs = count;
  }
  void DirectorEnemyFell() override {
    if (QM != nullptr) QM->LivingNpcs -= 1;
  }
  DirectorBytes DirectorKindTwentyEightBytes() override {
    if (QM == nullptr) return {};
    return {.First = QM->KindTwentyEightBytes[0], .Second = QM->KindTwentyEightBytes[1]};
  }
  uint8_t DirectorScriptedOpening() override { return QM != nullptr ? QM->ScriptedOpening : 0; }
  // A verdict that ends the scene's run: the event pack no longer waits for the battle, its busy state
  // and its effect numbers go, as when a battle is handed to the server.
  void ResetSceneEventPack() override {
    if (Lir_Event != nullptr) Lir_Event->LeaveWaitResult();
  }
  // The control panel's text is the place name it shows.
  std::string ControlPanelText() override {
    return HudServices != nullptr ? HudServices->SceneName() : std::string();
  }
  void SetControlPanelText(const std::string& text) override {
    if (HudServices != nullptr) HudServices->SetSceneName(text);
  }
  // The effect pictures of two NPCs that join a running battle: the snake king's falling snakes, and
  // the single picture of NPC 60443.
  void LoadSnakePictures() override {
    if (QM != nullptr) QM->StartSnakeEffect();
  }
  void LoadSpecialPicture() override {
    if (QM != nullptr) QM->LoadTwelve9Picture();
  }
  // The horse of a person standing in the scene.
  std::optional<std::string> OwnerHorseName(int32_t ownerId) override {
    const Tqo_Man* man = ScenePerson(ownerId);
    if (man == nullptr || man->Horse == nullptr) return {};
    return man->Horse->GetName();
  }
  // The headquarters of a siege battle is the housing subsystem's.
  int32_t HeadquartersPieceCount() override {
    return HousingServices != nullptr ? HousingServices->HeadquartersPieceCount() : 0;
  }
  HeadquartersPiece HeadquartersPieceAt(int32_t index) override {
    if (HousingServices == nullptr) return {};
    const THeadquartersPiece p = HousingServices->HeadquartersPieceAt(index);
    return {.Kind = p.Kind,
            .Serial = p.Serial,
            .State = p.State,
            .AnchorRow = p.AnchorRow,
            .AnchorColumn = p.AnchorColumn,
            .Shape = p.Shape,
            .Rows = p.Rows,
            .Columns = p.Columns};
  }
  void LoadFloorPieces(int32_t floor) override {
    if (HousingServices != nullptr) HousingServices->LoadFloorPieces(floor);
  }
  void SetPieceState(int32_t index, uint8_t state) override {
    if (HousingServices != nullptr) HousingServices->SetPieceState(index, state);
  }
  void SetDrawerPhase(uint8_t phase) override {
    if (HousingServices != nullptr) HousingServices->SetDrawerPhase(phase);
  }
  std::vector<int32_t> ListPiecesAtCell(int32_t y, int32_t x) override {
    return HousingServices != nullptr ? HousingServices->ListPiecesAtCell(y, x) : std::vector<int32_t>{};
  }
  // The siege battle's core piece and approach flag are the director's.
  // The story's flag is the director's talk flag, which each start clears, so that a battle left during
  // a talk line does not begin the next one waiting; the lines are the event texts.
  bool StoryMode() override { return QM != nullptr && QM->TalkOn != 0; }
  void SetStoryMode(bool on) override {
    if (QM != nullptr) QM->TalkOn = on ? 1 : 0;
  }
  std::string StoryLineText(int32_t textId) override { return TalkLineText(textId); }
  uint8_t CoreCheckDone() override { return QM != nullptr ? QM->CoreApproached : 0; }
  SiegeCoreMemory* RememberedCore() override { return QM != nullptr ? &QM->SiegeCore : nullptr; }
  void SetCoreCheckDone() override {
    if (QM != nullptr) QM->CoreApproached = 1;
  }
  // The game rules' pace of the own art action: its delay at a speed class with the frame rate the main
  // window measures, the arts that take no speed class, and the last delay handed out.
  int32_t ArtBaseDelay(int32_t artId, int32_t grade) override {
    const uint32_t rate = ShellServices != nullptr ? ShellServices->FrameRate() : 0;
    return GetActionDelay(artId, grade, rate, SelfMadeArts.records);
  }
  bool HasNoSpeedGrade(int32_t artId) override { return IsFixedPaceArt(artId); }
  void SetLastArtBaseDelay(int32_t delay) override { lastArtBaseDelay_ = delay; }
  int32_t LastArtBaseDelay() override { return lastArtBaseDelay_; }
  // The special arts' cost, paid from the own fighter's internal force and the own character's killing
  // aura, a tenth of it while the stage controller's cheap-art switches are on. The cost surcharge is
  // not kept by this client yet: it counts as none.
  std::string UltimateArtRefusal(int32_t art, int32_t level) override {
    if (QM_Fight == nullptr) return {};
    const TSpecialArtPurse purse{.InternalForce = QM_Fight->CampOne[0].InnerForce,
                                 .KillingAura = qo_Role != nullptr ? qo_Role->KillingAura : 0,
                                 .FirstMark = qo_Role != nullptr && qo_Role->FirstMark != 0,
                                 .Reduced = ShellServices != nullptr && ShellServices->ArtCostReduced()};
    return CheckSpecialArtCost(purse, art, level);
  }

  // The link's connected byte.
  bool LinkConnected() override { return qo_Commute != nullptr && qo_Commute->Connected; }
  // A server label cut as name plates cut it (six bytes before the actors have a rule for it).
  std::string TruncateRoleName(const std::string& label) override {
    return ActorHooks.truncateRoleName ? ActorHooks.truncateRoleName(label) : label.substr(0, 6);
  }
  // The own character: life, inner force, status slots, carried slots and loads, vigour and spirit,
  // skill values and the mercenary.
  int32_t OwnLife() override { return qo_Role ? qo_Role->Health : 0; }
  int32_t OwnInnerForce() override { return qo_Role ? qo_Role->InnerForce : 0; }
  int16_t OwnStatusValue(int32_t slot) override {
    if (!qo_Role || slot < 0 || slot >= static_cast<int32_t>(qo_Role->Status.size())) return 0;
    return qo_Role->Status[static_cast<size_t>(slot)];
  }
  int32_t OwnCarriedSlots() override { return qo_Role ? qo_Role->CountCarriedSlots(false) : 0; }
  int32_t OwnLoad() override { return qo_Role ? qo_Role->CurrentLoad() : 0; }
  int32_t OwnMaxLoad() override { return qo_Role ? qo_Role->MaxLoad() : 0; }
  int32_t ItemWeight(uint16_t itemId) override { return ItemDefinitionOfId(itemId).Weight; }
  OwnVitality OwnVigourAndSpirit() override {
    if (!qo_Role) return {};
    return {.Vigour = qo_Role->Energy,
            .MaxVigour = qo_Role->MaxEnergy,
            .Spirit = qo_Role->Spirit,
            .MaxSpirit = qo_Role->MaxSpirit};
  }
  int32_t OwnMaxInnerForce() override { return qo_Role ? qo_Role->MaxInnerForce : 0; }
  int32_t OwnSkillLevelOf(int32_t art) override {
    if (!qo_Role || art < 1 || art > 65535) return 0;
    return qo_Role->GetSkillValue(static_cast<uint16_t>(art));
  }
  bool OwnHasMercenary() override { return qo_Role && qo_Role->CurrentMercenary != 0; }
  // The own bags, through the own character's checked operations and slot counts kept within the bag.
  std::optional<BagPiece> OwnBagPiece(uint16_t item) override {
    if (!qo_Role) return {};
    const BagSlot* slot = FirstSlotOf(*qo_Role, item);
    if (slot == nullptr) return {};
    return BagPiece{.Item = item, .Serial = slot->valueWord, .Count = slot->uses};
  }
  int32_t FindOwnHiddenWeapon(uint16_t item, BagPiece& piece) override {
    if (!qo_Role) return 2;
    const Tqo_Role& role = *qo_Role;
    const BagSlot* slot = FirstSlotOf(role, item);
    if (slot == nullptr) return 2;
    const ItemDefinition& definition = ItemDefinitionOfId(item);
    // The item's art must be one the character has learnt (art 1331 is also served by 1337), at the
    // level the item asks for.
    const uint16_t art = definition.RequiredArt;
    const bool artFits = art == 0 || role.HasArt(art) || (art == 1331 && role.HasArt(1337));
    if (!artFits || !role.MeetsRequirements(item)) return 1;
    piece = {.Item = item, .Serial = slot->valueWord, .Count = definition.MaxUses};
    return 0;
  }
  bool GiveOwnItemBack(uint16_t item, uint16_t serial, uint8_t count) override {
    return qo_Role && qo_Role->AddItem(item, serial, count, kSlotNormal);
  }
  bool TakeOwnItemSlot(uint16_t item) override {
    if (!qo_Role) return false;
    const BagSlot* slot = FirstSlotOf(*qo_Role, item);
    return slot != nullptr && qo_Role->RemoveItem(item, slot->valueWord, slot->uses, kSlotNormal);
  }
  void CompactOwnBags() override {
    if (qo_Role) qo_Role->CompactBags();
  }
  std::optional<ItemFacts> BattleItemFacts(uint16_t item) override {
    const uint16_t index = ItemIndexOfId(item);
    if (index == 0 || index > 30000) return {};
    const ItemDefinition& definition = ItemRecord(index);
    return ItemFacts{.Index = index, .Kind = definition.ItemKind, .Area = definition.BattleUseByte};
  }
  // The martial-arts catalogue while it exists; neutral values before it is made.
  std::string ArtName(int32_t artId) override { return CatalogueArtName(artId); }
  int32_t ArtAttackPattern(int32_t artId, int32_t ownerTag) override {
    return KFManager != nullptr ? KFManager->AttackPatternOf(artId, ownerTag) : 0;
  }
  void PrepareCatalogueArt(int32_t artId) override {
    // The command lists show the art with its effect record ready (user tag 0).
    if (KFManager != nullptr) KFManager->AttackPatternOf(artId, 0);
  }
  void ClearCatalogueBattleFlag() override {
    if (KFManager != nullptr) KFManager->BattleFlag = 0;
  }
  int32_t ArtClassValue(int32_t artId) override {
    const KFCatalogueEntry* entry = KFManager != nullptr ? KFManager->CatalogueEntry(artId) : nullptr;
    return entry != nullptr ? entry->ClassValue : 0;
  }
  int16_t OwnArtLevel(int32_t artNumber) override {
    return KFManager != nullptr ? static_cast<int16_t>(TVO_KFManager::OwnEffectStage(artNumber)) : 0;
  }
  int32_t ArtLevelOfValue(int32_t art, int32_t value) override {
    if (KFManager == nullptr) return std::max(1, value / 10);
    return TVO_KFManager::EffectStageForValue(art, value);
  }
  std::optional<ArtEntryFacts> ArtEntry(int32_t artId) override {
    const KFCatalogueEntry* entry = KFManager != nullptr ? KFManager->CatalogueEntry(artId) : nullptr;
    if (entry == nullptr) return std::nullopt;
    return ArtEntryFacts{.Class = entry->FighterByte, .Span = entry->Kinds[0]};
  }
  uint8_t SelfMadeArtSpan(int32_t artId) override {
    return KFManager != nullptr ? static_cast<uint8_t>(KFManager->SelfMadeArtStyle(artId)) : 0;
  }
  // The acting fighter's entry of the art-trigger show table is freed.
  void ResetArtShowCounters(int32_t fighterId) override { ResetArtShowEntry(fighterId); }
  // The upright elements of the scene map in memory, as its own element list gives them.
  std::vector<SceneElementFacts> BattleSceneElements() override {
    std::vector<SceneElementFacts> elements;
    if (VO_SceneHandle == nullptr) return elements;
    constexpr int32_t kUprightLayer = 3;
    const int32_t count = VO_SceneHandle->ElementCount(kUprightLayer);
    for (int32_t i = 0; i < count; ++i) {
      const TElmHandle& e = VO_SceneHandle->Element(kUprightLayer, i);
      std::string name = e.PictureName.str();
      if (name.empty()) name.assign(1, '0');
      elements.push_back({.X = e.X, .Y = e.Y, .Name = name, .Width = e.FrameWidth, .Height = e.FrameHeight});
    }
    return elements;
  }

 private:
  int32_t lastArtBaseDelay_ = 0;
  // The person of that id standing in the scene (null when it is not there).
  static const Tqo_Man* ScenePerson(int32_t personId) {
    return qo_ManManager != nullptr ? qo_ManManager->FindMan(personId) : nullptr;
  }

 public:
  // The own character as the battle start takes it: name, guild, the attributes the own fighter starts
  // with, ranks and status words.
  std::string OwnName() override { return qo_Role != nullptr ? qo_Role->GetOwnName() : std::string(); }
  uint16_t OwnOrgId() override { return qo_Role != nullptr ? qo_Role->GetOrgId() : 0; }
  int32_t OwnAttribute(int32_t number) override {
    if (qo_Role == nullptr) return 0;
    switch (number) {
      case 23:
        return qo_Role->MaxHealth;
      case 24:
        return qo_Role->Health;
      case 27:
        return qo_Role->InnerForce;
      case 60:
        // Money is unsigned; the own fighter keeps it in a signed field, as the battle start did.
        return static_cast<int32_t>(qo_Role->Money);
      default:
        return 0;
    }
  }
  uint8_t OwnProfession() override { return qo_Role != nullptr ? qo_Role->Profession : 0; }
  uint8_t OwnFactionRank() override { return qo_Role != nullptr ? qo_Role->FactionRank : 0; }
  int16_t OwnStatusWord(int32_t kind) override { return OwnStatusValue(kind); }
  // The own arts: the 15 equipped slots, the 50 learnt records, the school; the weapon in hand is the
  // item of equipment slot 6 with its attribute word.
  int32_t OwnEquippedArt(int32_t slot) override {
    if (qo_Role == nullptr || slot < 0 || slot >= kArtClasses) return 0;
    return qo_Role->EquippedArts[static_cast<size_t>(slot)];
  }
  int32_t OwnLearntArt(int32_t index) override {
    if (qo_Role == nullptr || index < 0 || index >= kArtRecords) return 0;
    return qo_Role->Arts[static_cast<size_t>(index)].artId;
  }
  int32_t OwnSchoolNumber() override { return qo_Role != nullptr ? qo_Role->GetFactionId() : 0; }
  uint16_t OwnWeapon() override {
    return qo_Role != nullptr ? qo_Role->Equipment[Tqo_Role::kWeaponSlotIndex].item : 0;
  }
  uint16_t OwnWeaponSecondWord() override { return qo_Role != nullptr ? qo_Role->WieldedWeaponSerial() : 0; }

  // The own person in the scene takes the life a battle message gives the own fighter.
  void SetOwnSceneLife(int32_t life) override {
    if (OwnPersonLink != nullptr) OwnPersonLink->SetHealth(life);
  }
  // The own character's bags list the item.
  bool OwnRoleListsItem(int32_t itemId) override {
    return qo_Role != nullptr && itemId > 0 && itemId <= 65535 &&
           qo_Role->CountItemSlots(static_cast<uint16_t>(itemId)) > 0;
  }

  // The link runs on the second server link while its second socket is the active one.
  bool OnSecondLink() override { return qo_Commute != nullptr && qo_Commute->SecondLinkFlag; }

  // The weather of the own person's map comes back when the battle ends.
  void ApplyOwnMapWeather() override { ApplyMapWeather(SceneNumber()); }
  // Names are hidden where the server's switch and the own person's scene hide them.
  bool HideNamesInBattle() override { return NpcServices != nullptr && NpcServices->NameHiddenMap(); }
  // The control panel's combatant value table: the value of the last pair keyed by the owner.
  std::optional<int32_t> ControlPanelLifeFor(int32_t ownerId) override {
    if (qo_ControlForm == nullptr) return {};
    std::optional<int32_t> life;
    for (const Tqo_ControlForm::TCombatantValue& pair : qo_ControlForm->CombatantValues)
      if (static_cast<int32_t>(pair.id) == ownerId) life = static_cast<int32_t>(pair.value);
    return life;
  }
  // The worn-item rule of the stage controller: item 27173 halves the move range and keeps the full one.
  bool MoveHalvingItemHeld() override {
    return ShellServices != nullptr && ShellServices->MoveHalvingItemWorn();
  }
  void SaveFullMoveRange(uint8_t range) override {
    if (ShellServices != nullptr) ShellServices->KeepFullMoveRange(range);
  }
  // Battle NPCs named by a map object take the object's name.
  std::string MapObjectName(int32_t index) override {
    const TLir_Object* object = Lir_objArray != nullptr ? Lir_objArray->At(index) : nullptr;
    return object != nullptr ? object->Name : std::string();
  }
  // A watcher who leaves the battle is taken back to the scene's mode.
  void ReturnFromBattle() override {
    if (qo_SceneCtrl != nullptr) qo_SceneCtrl->ReturnFromBattle();
  }
  // The effect timers of the pills 28202..28204 are the own character's three; the two training pills'
  // automatic use is its flag of each.
  bool OwnPillTimerArmed(int32_t pill) override {
    const int32_t timer = pill - kFirstTimedPill;
    return qo_Role != nullptr && timer >= 0 && timer < 3 &&
           qo_Role->EffectTimers[static_cast<size_t>(timer)].Running();
  }
  void StartOwnPillTimer(int32_t pill, int32_t period) override {
    const int32_t timer = pill - kFirstTimedPill;
    if (qo_Role == nullptr || timer < 0 || timer >= 3 || period < 0) return;
    qo_Role->EffectTimers[static_cast<size_t>(timer)].Start(static_cast<uint32_t>(period) * 1000);
  }
  void SetOwnPillAutoUseFlag(int32_t pill) override {
    if (qo_Role == nullptr) return;
    if (pill == kFirstTimedPill + 1) qo_Role->AutoTrainingPill = true;
    if (pill == kFirstTimedPill + 2) qo_Role->AutoInnerTrainingPill = true;
  }
  // The usable pieces of an item the own character carries or wears.
  int32_t OwnItemCount(int32_t itemId) override {
    if (qo_Role == nullptr || itemId <= 0 || itemId > 65535) return 0;
    return qo_Role->CountUsablePieces(static_cast<uint16_t>(itemId), false);
  }
  // The cart or hired escort of a person standing in the scene, by the label it shows.
  std::optional<std::string> OwnerEscortName(int32_t ownerId) override {
    const Tqo_Man* man = ScenePerson(ownerId);
    if (man == nullptr) return {};
    const Tqo_Car* cart = man->FirstCart != nullptr ? man->FirstCart.get() : man->SecondCart.get();
    if (cart == nullptr) return {};
    return cart->Label;
  }
  // The weapon a person of the scene wears.
  std::optional<uint16_t> ScenePersonWeapon(int32_t personId) override {
    const Tqo_Man* man = ScenePerson(personId);
    if (man == nullptr) return {};
    return man->WornItems[0].item;
  }
  // On the second server link the own name carries the own person's server label, cut as name plates
  // cut it.
  std::optional<std::string> OwnCrossServerPrefix() override {
    if (!OnSecondLink()) return {};
    const Tqo_Man* own = ScenePerson(OwnPersonId());
    if (own == nullptr) return {};
    return TruncateRoleName(own->OriginServerName);
  }
  // The story hides the control panel while it plays and shows it again at its end, through the
  // window manager's queues.
  void QueueControlPanel(bool show) override {
    if (qo_MenuHandler == nullptr || qo_ControlForm == nullptr) return;
    if (show)
      qo_MenuHandler->QueueShow(qo_ControlForm);
    else
      qo_MenuHandler->QueueHide(qo_ControlForm);
  }
  // Commands 12 to 15 press a main button of the world screen.
  void PressMainButton(int32_t button) override {
    if (button < 0 || button >= Tqo_SysButton::kButtons) return;
    Tqo_SysButton* pressed = qo_SysButtons[static_cast<size_t>(button)];
    if (pressed == nullptr) return;
    pressed->MouseDown(TShiftState{}, QM_Fight != nullptr ? QM_Fight->MouseX : 0,
                       QM_Fight != nullptr ? QM_Fight->MouseY : 0);
  }
  // The quick-bar entry the pointer carries; released, it gives its item back while the bags still hold
  // it, else it is only emptied.
  int32_t PointerQuickBarIndex() override {
    if (qo_Cursor == nullptr || qo_Cursor->quickBarIndex >= kQuickBarEntries) return -1;
    return qo_Cursor->quickBarIndex;
  }
  void ReleaseQuickBarEntry(int32_t index, uint16_t item, uint16_t serial, uint8_t count) override {
    if (qo_Role == nullptr || index < 0 || index >= kQuickBarEntries) return;
    int32_t bag = 0, slot = 0;
    if (qo_Role->FindItemSlot(item, serial, count, bag, slot))
      qo_Role->RemoveFromQuickBar(index);
    else
      qo_Role->QuickBar[static_cast<size_t>(index)] = {};
  }
  // A pet item used on a cell: the item, serial and count bytes of the text with the cell.
  void SendPetItemCmd(uint8_t sub, const std::string& text, int32_t x, int32_t y) override {
    if (qo_MsgSender == nullptr || text.size() != 5) return;
    const auto byte = [&text](size_t at) { return static_cast<uint8_t>(text[at]); };
    const ItemTriple item{.itemNumber = static_cast<uint16_t>(byte(0) | byte(1) << 8),
                          .secondValue = static_cast<uint16_t>(byte(2) | byte(3) << 8),
                          .grade = byte(4)};
    qo_MsgSender->SendDevilSummon(sub, item, static_cast<uint8_t>(x), static_cast<uint8_t>(y));
  }
  // The own character's status words but the one kept.
  void ClearOwnStatusWords(int32_t keptKind) override {
    if (qo_Role == nullptr) return;
    for (size_t k = 0; k < qo_Role->Status.size() && k <= 27; ++k)
      if (static_cast<int32_t>(k) != keptKind) qo_Role->Status[k] = 0;
  }
  // The order byte of the own current mercenary is its battle mode.
  void SetOwnMercenaryOrder(uint8_t order) override {
    if (qo_Role == nullptr) return;
    if (Tqo_Role::MercenaryRecord* mercenary = qo_Role->CurMercenary()) mercenary->mode = order;
  }

  // The own skill value of the art in the last option of command 3 (the double's reach).
  int32_t OwnSkillOfCommandThreeArt() override {
    if (QM_Fight == nullptr) return 0;
    const TableStructure& command = QM_Fight->Commands[3];
    const size_t last = std::min<size_t>(command.OptionCount, TableStructure::kOptionSlots - 1);
    return OwnSkillLevelOf(command.Options[last].Value);
  }

  // TFightSurroundings members answered as nothing here:
  // The own character keeps no battle word: no message sets it.
  int32_t OwnBattleWord() override { return 0; }
  // The own character keeps no level value of this kind: no message names it.
  int32_t OwnLevelValue() override { return 0; }
  // The scene keeps no role pairs nor role list of the role battles: no message fills them.
  std::optional<int32_t> SceneRolePair(int32_t /*personId*/) override { return {}; }
  std::optional<RoleListEntry> SceneRoleListEntry(int32_t /*personId*/) override { return {}; }
  // No key or menu turns the main window's battle trace on.
  bool BattleTraceOn() override { return false; }
  // The own character keeps no special item word: no message sets it.
  uint16_t OwnSpecialItemWord() override { return 0; }
  // The stage controller keeps no participant list of the stage battles: no message fills it.
  bool IsStageEntrant(int32_t /*personId*/) override { return false; }
  // The built-in game texts are not known to this client, so no entry has a text.
  std::string GameText(int32_t /*index*/) override { return {}; }
  // The own character keeps no art-area flag byte: no message sets it.
  bool OwnArtAreaFlag() override { return false; }
  // The stage controller keeps no server switch bytes: no message the client reads fills them.
  uint8_t ServerSwitchByte(int32_t /*index*/) override { return 0; }
  // The boost state and the timed battle state of the own character are kept by no message handler.
  bool OwnBoostOn() override { return false; }
  uint8_t OwnTimedStateKind() override { return 0; }
  uint64_t OwnTimedStateElapsedMs() override { return 0; }
  void ClearOwnTimedState() override {}
  // The stage controller keeps no weapon command tables: no message the client reads fills them.
  std::vector<WeaponCommandEntry> SpecialWeaponEntries() override { return {}; }
  std::vector<WeaponCommandEntry> WeaponEntries() override { return {}; }
  // The character's settings hold no auto-repeat switch.
  bool AutoRepeatOn() override { return false; }
  // The control panel keeps no lock flag: no message sets it.
  bool ControlPanelLocked() override { return false; }
  // The own character keeps no boat state: no message sets it.
  int32_t OwnBoatState() override { return 0; }
  // The own character keeps no word array (movement art, escape item, hidden-weapon bonus, array
  // words): no message fills it.
  int32_t OwnMovementArt() override { return 0; }
  bool OwnWearsEscapeItem() override { return false; }
  int32_t OwnHiddenWeaponBonus() override { return 0; }
  int32_t OwnRoleWord(int32_t /*index*/) override { return 0; }
  // The own mercenary's record has no control flag.
  void SetOwnMercenaryControlled() override {}
  // The stage controller keeps no halved-leap byte: no message sets it.
  bool HalvedLeapMap() override { return false; }
  // The own character keeps no sea map of cells.
  bool SeaMapBlocks(int32_t /*y*/, int32_t /*x*/) override { return false; }
  // The command window keeps no mode byte: no message sets it.
  uint8_t CommandFormMode() override { return 0; }
  // The own character keeps no pending battle-item byte.
  void ClearOwnPendingBattleItem() override {}
  // The own person keeps no hero kind in the numbers the hero battle compares.
  int32_t OwnPersonKind() override { return 0; }
  // The own character keeps no light-skill level: no message sets it.
  uint16_t OwnLightSkillLevel() override { return 0; }
  // The own character keeps no firearm ammunition word nor reload byte: no message sets them.
  uint16_t OwnAmmunitionWord() override { return 0; }
  uint8_t OwnReloadByte() override { return 0; }
  // The character's settings hold no automatic-use setting of the training pills.
  bool OwnPillAutoUseSetting(int32_t /*pill*/) override { return false; }
  // The own character keeps no diagnostic flag byte.
  bool OwnDiagnosticFlag() override { return false; }
  // The NPC definitions' walk byte lies at no place the table names.
  uint8_t NpcWalkByte(int32_t /*defIndex*/) override { return 0; }
  // The stage controller keeps no guardian-beast bytes: no message sets them.
  uint8_t GuardianBeastFlag(int32_t /*which*/) override { return 0; }
};

TBattleSceneFields SceneFieldsOf(const TBattleSetUp& setUp) {
  TBattleSceneFields fields;
  fields.WarKind = static_cast<uint8_t>(setUp.BattleKind);
  fields.BattleId = RaceArenaGroup(setUp.BattleKind, setUp.OpponentGroup);
  fields.ViewMode = static_cast<uint8_t>(setUp.ValueH);
  fields.SceneByte = static_cast<uint8_t>(setUp.ValueF);
  fields.OwnSide = setUp.SideFlag ? 2 : 1;
  fields.SceneIndex = setUp.EffectNumber >= 0 && setUp.EffectNumber < kSceneIndexLimit
                          ? static_cast<uint16_t>(setUp.EffectNumber)
                          : 0;
  fields.SceneValue = setUp.BattleId;
  fields.RandomCursor = setUp.ValueJ;
  return fields;
}

TBattleLimits SceneBattleSettingsOf(const TBattleSetUp& setUp) {
  TBattleLimits settings{};
  for (size_t k = 0; k < setUp.Sides.size(); ++k) {
    const TBattleSideSetUp& side = setUp.Sides[k];
    uint8_t* record = settings.data() + k * kBattleLimitRecordBytes;
    const auto put16 = [&](size_t at, uint16_t value) {
      record[at] = static_cast<uint8_t>(value);
      record[at + 1] = static_cast<uint8_t>(value >> 8);
    };
    record[0] = side.Present ? 1 : 0;
    record[1] = side.Byte;
    put16(2, side.Value);
    put16(5, side.Word != 0 ? side.Word : side.SecondValue);
    record[7] = side.PairFirst;
    record[8] = side.PairSecond;
    put16(10, side.TagValue);
    const auto limit = static_cast<uint32_t>(side.TagLong);
    put16(12, static_cast<uint16_t>(limit));
    put16(14, static_cast<uint16_t>(limit >> 16));
    if (k == 1) record[16] = static_cast<uint8_t>(side.ValueG);
  }
  return settings;
}

void LoadLimitRecords(TQM_Fight& fight, int32_t battleNumber) {
  LoadBattleLimits(Format("\\rol\\%d.xxx", battleNumber), fight.SceneBattleSettings);
}

void ApplySceneFields(TQM_Fight& fight, const TBattleSceneFields& fields) {
  fight.WarKind = fields.WarKind;
  fight.BattleId = fields.BattleId;
  fight.ViewMode = fields.ViewMode;
  fight.SceneByte = fields.SceneByte;
  fight.CampOne[0].Side = fields.OwnSide;
  fight.SceneIndex = fields.SceneIndex;
  fight.SceneValue = fields.SceneValue;
  fight.RandomCursor = fields.RandomCursor;
}

void StartBattleState(TQM_Fight& fight, const TBattleStartValues& values) {
  fight.SyncVitalsRequest = 1;
  fight.FollowPause = 0;
  fight.AutoMode = 0;
  fight.SummonShowStep = 0;
  fight.GuardItemUsed = 0;
  fight.Escaped = 0;
  fight.CellItemsChanged = 0;
  fight.QuickSpecialPending = 0;
  fight.QuickUltimatePending = 0;
  fight.MaxSide = 0;
  fight.FighterCount = FighterLimit(values.WarKind, values.BattleNumber);
  fight.LearnPointsAtStart = values.LearnPoints;
  fight.ExperienceAtStart = values.Experience;
  fight.MouseX = 400;
  fight.MouseY = 300;
  fight.TickPaused = 0;
  RestartTimersAndView(fight);
  fight.CountdownRunning = 0;
  fight.OutcomeFixed = 0;
  fight.ArtPick = fight.ArtPick2 = 0;
  fight.IdFilter = 0;
  for (int32_t i = 0; i < TQM_Fight::kCampSize; ++i) {
    Human& one = fight.CampOne[static_cast<size_t>(i)];
    Human& two = fight.CampTwo[static_cast<size_t>(i)];
    one.Score = 0;
    for (Human* h : {&one, &two}) {
      h->PartnerSlot = -1;
      h->EscortSlot = -1;
      h->OwnerSlot = -1;
    }
    two.OwnerId = 0;
    two.CaptureMarked = 0;
  }
  CollectFighters(fight);
}

void RunMapSetUp(TQM_Fight& fight) {
  const uint8_t kind = fight.WarKind;
  // The field set-ups work on the grid of the field now known, before the start-up sizes it again.
  fight.GridSize = TQM_Fight::GridSizeFor(fight.FieldHeight);
  ApplyStartNpcRecords(fight);
  // War kind 7 lays no terrain of its own.
  if (kind == 4) SetupFieldKind4(fight);
  if (OneOf(kind, {5, 11, 13, 15})) SetupSiegeField(fight);
  if (kind == 8) SetupBattlefieldObjects(fight);
  if (kind == 12 && fight.BattleId >= 9601 && fight.BattleId <= 9603) SetupSiegeField(fight);
  StartUp(fight);
  if (OneOf(kind, {13, 14, 20})) SetupMapObstacles(fight);
  if (kind == kWarKindHeadquarters && (fight.BattleId == 9608 || fight.BattleId == 9612))
    fight.SpecialBattleCounters = {99, 99};
}

std::vector<uint8_t> BattleStartCodes(uint8_t npcHost, uint8_t viewMode, uint8_t warKind) {
  std::vector<uint8_t> codes;
  if (npcHost != 0 && !OneOf(viewMode, {5, 6, 8, 14, 20})) codes = {217, 210, 218, 219};
  if (OneOf(viewMode, {5, 6, 8})) codes.push_back(238);
  if (OneOf(warKind, {11, 13, 15, 29})) codes.push_back(227);
  return codes;
}

TQM::TQM() : services_(std::make_unique<Services>(*this)), surroundings_(std::make_unique<Surroundings>()) {
  BattleServices = services_.get();
  if (FightSurroundings == nullptr) FightSurroundings = surroundings_.get();
}

TFightSurroundings& TQM::LiveSurroundings() {
  return *surroundings_;
}

TQM::~TQM() {
  ReleaseBattle();
  if (FightSurroundings == surroundings_.get()) FightSurroundings = nullptr;
  if (BattleServices == services_.get()) BattleServices = nullptr;
}

void TQM::ResetForBattle() {
  AnswerPendingChallenge(BattleKind);
  EndOwnStateEffect();
  BonusStep = 0;
  CloseFeatureWindows();
  SelfActingStepOff = 0;
  StepCounter = 0;
  SwapSeaWindowsForBattle(true);
  // The own horse is left behind for the battle; its end calls it back.
  if (ActorServices != nullptr && ActorServices->OwnHorseReady()) ActorServices->DismountForBattle();
  // The martial-arts window shows the arts the battle offers.
  if (ItemServices != nullptr) ItemServices->RebuildArtLists();
  if (!fight_) {
    NoteMusicAndPanel("before");
    try {
      fight_ = std::make_unique<TQM_Fight>();
    } catch (const std::bad_alloc&) {
      CreationFailed = 1;
      return;
    }
    QM_Fight = fight_.get();
  }
  CreationFailed = 0;
  TalkOn = 0;
  StartedFlag = 0;
  RosterChanged = 0;
  FirstFrame = 1;
  MapSetUpDone = 0;
  SiegeCore = {};
  CoreApproached = 0;
  LoadThirteenPictures();
  ResetEventDisplay();
  TeamScores = {};
  EventValue = 0;
  EventWorkArea = {};
  // A battle of kind 10 is fought with the own school's arts only.
  if (BattleKind == kWarKindSchoolContest && qo_Role != nullptr) qo_Role->DropForeignArts();
  Slots.ClearFighterTable();
  TBattleStartValues values{.WarKind = BattleKind, .BattleNumber = PendingRequest.Place};
  if (qo_Role != nullptr) {
    values.LearnPoints = qo_Role->LearningPoints;
    values.Experience = qo_Role->CombatExperience;
  }
  StartBattleState(*fight_, values);
  TalkOn = 0;
}

void TQM::ResetEventDisplay() {
  EventDisplayBytes = {};
  EventDisplayWord = 0;
  EventScores = {};
}

bool TQM::MemoryShort(bool report) {
  if (fight_) return false;
  if (AvailableMemory() >= kLeastBattleMemory) return false;
  if (report) PostTicker(GB(" 所剩记忆体不足"));
  return true;
}

void TQM::SetUpBattle(const TBattleSetUp& setUp) {
  SetUp = setUp;
  if (!fight_) return;
  ApplySceneFields(*fight_, SceneFieldsOf(setUp));
  fight_->SceneBattleSettings = SceneBattleSettingsOf(setUp);
}

void TQM::SetupBattleMap() {
  // The map is set up once both the start and the first layout have come; the flags go at once, so
  // a failing set-up is not tried again.
  if (!fight_ || MapSetUpDone != 0 || StartedFlag == 0 || RosterChanged == 0) return;
  StartedFlag = 0;
  RosterChanged = 0;
  MapSetUpDone = 1;
  const std::optional<TBattleGroundView> ground =
      LoadBattleMapGround(*fight_, BattleSurroundings().DirectorScriptedOpening(), BattleZone);
  if (!ground) {
    // Without a ground of its own the battle is drawn over the scene's map from its origin, whatever
    // offset an earlier battle of a reused state left.
    fight_->GroundOffsetX = fight_->GroundOffsetY = 0;
    // Without a ground of its own the battlefield is the scene's map while no picture gave a size.
    const bool sized = FieldWidth > 0 && FieldHeight > 0;
    fight_->FieldWidth = sized || qo_MapCtrl == nullptr ? FieldWidth : qo_MapCtrl->MapWidth;
    fight_->FieldHeight = sized || qo_MapCtrl == nullptr ? FieldHeight : qo_MapCtrl->MapHeight;
    MarkFieldCellsOnPicture(*fight_);
  }
  FinishBattleMapSetUp(*fight_);
  NoteMusicAndPanel("during");
}

void TQM::FirstBattleFrame() {
  if (!fight_ || FirstFrame == 0) return;
  FirstFrame = 0;
  TQM_Fight& fight = *fight_;
  const uint8_t kind = fight.WarKind;
  if (kind == 14 && fight.BattleId == 1739700) {
    for (const auto& [x, y] : {std::pair{35, 32}, {52, 53}, {51, 37}, {38, 51}})
      EditCellMarker(fight, 2, x, y, 1, false);
  } else if (kind == 14 && fight.BattleId == 1739900) {
    // The client's own dice, not the battle's shared table.
    for (int32_t x = 40; x <= 45; ++x)
      for (int32_t y = 37; y <= 42; ++y)
        EditCellMarker(fight, 1, x, y, static_cast<int32_t>(Random(42)), false);
    if (Slots.EffectPicture(TDirectorSlots::kTwelvePictureSlot) == nullptr) LoadTwelvePictures();
  } else if (OneOf(kind, {27, 28, 29, 31})) {
    CenterView(fight, fight.CampOne[0].ScreenX, fight.CampOne[0].ScreenY);
  }
}

bool TQM::StepBattle() {
  SetupBattleMap();
  // The state's end is the battle's end (the battle messages and the scene's return end it).
  if (!fight_) return true;
  // The battle steps once its map is set up (the start-up or a start request may have ended the state).
  if (MapSetUpDone == 0) return false;
  Tick(*fight_);
  FirstBattleFrame();
  return !fight_;
}

void TQM::DropBattleState() {
  QueueMainButtonsShown();
  SwapSeaWindowsForBattle(false);
  EndBattleRequestWait();
  ClearOwnBattleValues();
  ReleaseBattle();
}

void TQM::ReleaseBattle() {
  LeaveTimeArea = {};
  FogFlag = 0;
  FogPicture.reset();
  Slots.FreeHeadPictures();
  // The snakes' flag goes with the battle state, so the snakes cannot end by themselves any more.
  FreeSnakePictures(Slots);
  if (fight_) {
    // The global goes first, so that nothing reaches the state while it is taken down.
    std::unique_ptr<TQM_Fight> going = std::move(fight_);
    if (QM_Fight == going.get()) QM_Fight = nullptr;
    // The art effects of the battle go with it (their records and decoded pictures).
    if (KF_Effects != nullptr) KF_Effects->ResetEffects();
    going.reset();
    NoteMusicAndPanel("after");
  }
  Slots.ClearEffectRecords();
  StartedFlag = 0;
  MapSetUpDone = 0;
}

TEntryPoint EntryPointOf(int32_t type, int32_t map, const std::function<int32_t(int32_t n)>& draw) {
  TEntryPoint p;
  const bool floors = map >= 9601 && map <= 9606;
  if (floors) {
    p.First = type == 1 ? 1200 + draw(550) : type == 2 ? 150 + draw(550) : 700 + draw(500);
    p.Second = draw(80) + (p.First - 150) / 3 + 1185;
  } else if (type == 1) {
    p.First = 3800 + draw(350);
    p.Second = 1250 + draw(80);
  } else if (type == 2) {
    p.First = 90 + draw(350);
    p.Second = draw(80) + (p.First - 150) / 3 + 2700;
  } else {
    p.First = 700 + draw(500);
  }
  p.First = p.First / 20 * 48;
  p.Second = p.Second / 20 * 48;
  return p;
}

namespace {

constexpr int32_t kSummitMap = 6111;
constexpr int32_t kSummitGroup = 611100;
constexpr int32_t kEntryKind = 7;

bool OnHeadquartersFloor(int32_t map) {
  return map >= 9601 && map <= 9613;
}

int32_t CurrentMap() {
  return ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
}

}  // namespace

int32_t TQM::Roll(int32_t n) const {
  return static_cast<int32_t>(RequestDie(static_cast<uint32_t>(n)));
}

void TQM::RequestNpcBattle(int32_t map, const TEntryPoint& entry, const std::array<uint8_t, 6>& bytes,
                           int32_t group, uint16_t way) {
  if (ShellServices != nullptr)
    ShellServices->RequestSceneChange(static_cast<uint16_t>(map), static_cast<uint16_t>(entry.First),
                                      static_cast<uint16_t>(entry.Second), kEntryKind);
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendStartBattle(0, bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5],
                                  static_cast<uint32_t>(group), RequestDie(kNpcRequestTagRange), 0, way);
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->BattleWait = 1;
}

void TQM::RequestOnFloor(int32_t map, int32_t entryType, const std::array<uint8_t, 6>& bytes, uint16_t way) {
  if (MemoryShort(true)) return;
  if (OnHeadquartersFloor(map))
    RequestNpcBattle(map, EntryPointOf(entryType, map, [this](int32_t n) { return Roll(n); }), bytes, map,
                     way);
}

void TQM::RequestSummit(const std::array<uint8_t, 6>& bytes) {
  if (MemoryShort(true)) return;
  const int32_t first = 820 + Roll(200);
  RequestNpcBattle(kSummitMap, {.First = first, .Second = 2600 + Roll(200)}, bytes, kSummitGroup);
}

void TQM::RequestGuardBattle() {
  if (MemoryShort(true) || !OnHeadquartersFloor(CurrentMap())) return;
  // A guard first offers the entry items the role holds, through the choice pop-up.
  const bool first = ActorServices != nullptr && ActorServices->TestItemCount(48038, 0, 1);
  const bool second = ActorServices != nullptr && ActorServices->TestItemCount(48039, 0, 1);
  if (first || second) {
    const std::vector<int32_t> args = first && second ? std::vector<int32_t>{3, 11}
                                      : first         ? std::vector<int32_t>{2, 12}
                                                      : std::vector<int32_t>{2, 13};
    if (SpecialFunctionServices != nullptr)
      SpecialFunctionServices->OpenFeatureWindow(TFeatureWindow::Pop5, args);
    return;
  }
  RequestSiegeEntry(0);
}

void TQM::RequestSiegeEntry(uint16_t way) {
  RequestSiegeEntryOn(CurrentMap(), way);
}

void TQM::RequestSiegeEntryOn(int32_t map, uint16_t way) {
  RequestOnFloor(map, 2, {1, 2, 1, 5, 0, 5}, way);
}

void TQM::RequestFloorBattle() {
  RequestOnFloor(CurrentMap(), 1, {1, 1, 1, 5, 0, 5});
}

void TQM::RequestFloorDuel() {
  RequestOnFloor(CurrentMap(), 0, {1, 1, 1, 5, 0, 6});
}

void TQM::JoinSummitBattle() {
  RequestSummit({1, 1, 1, 7, 0, 8});
}

void TQM::JoinSummitDuel() {
  RequestSummit({1, 1, 1, 7, 0, 6});
}

void TQM::SetMercenaryMode(uint8_t mode) {
  if (!fight_) return;
  TQM_Fight& fight = *fight_;
  const int32_t owner = fight.CampOne[0].Id;
  if (owner == 0) return;  // no own fighter: the NPCs without an owner are no one's mercenaries
  for (int32_t slot = 0; slot < TQM_Fight::kCampSize; ++slot) {
    Human& h = fight.CampTwo[static_cast<size_t>(slot)];
    if (h.InUse == 0 || h.OwnerId != owner) continue;
    h.MercenaryMode = mode;
    InitAndCopyFighterAI(fight, slot);
    return;
  }
}

void CreateBattleDirector() {
  if (directorOwner) return;
  directorOwner = std::make_unique<TQM>();
  QM = directorOwner.get();
  TQM_Fight::PrepareGrid();
  // The battle screen's steps that are drawn so far.
  InstallEffectPictureSteps();
  InstallStatusOverlay();
  InstallDrawOrderSteps();
  InstallCellLayerSteps();
  InstallCombatantOverlay();
  InstallSpecialCellSteps();
  InstallCombatantDrawingSteps();
}

void FreeBattleDirector() {
  QM = nullptr;
  directorOwner.reset();
}
