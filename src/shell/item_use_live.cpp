// The live world of item use: the facts read from the own character and person, the battle, the scene
// and the link, and the effects handed to the role, the inventory window, the shared dialogs, the cursor
// and the list windows. Features whose windows this client does not have yet keep the world's defaults.
#include "shell/item_use_live.h"

#include <algorithm>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "battle/battle_arts.h"
#include "battle/battle_item_rules.h"
#include "battle/fight_state.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/character/face_off_forms.h"
#include "features/commerce/composition_form.h"
#include "features/commerce/composition_kind_chooser.h"
#include "features/commerce/stall_stock_form.h"
#include "features/commerce/violet_oil.h"
#include "features/companions/role_services.h"
#include "features/growth/bonus_form.h"
#include "features/growth/card_system.h"
#include "features/growth/disguise_forms.h"
#include "features/growth/lifeskills/gold_stove.h"
#include "features/growth/lifeskills/stone_maker.h"
#include "features/growth/martial/offline_study.h"
#include "features/growth/martial/practice_window.h"
#include "features/growth/points/drill_points.h"
#include "features/growth/points/ghost_pet.h"
#include "features/growth/points/guardian_gods.h"
#include "features/growth/quick_actions_live.h"
#include "features/growth/storage/remote_service_menus.h"
#include "features/growth/upgrades/repair_box.h"
#include "features/housing/home_handle.h"
#include "features/kit/dialog_actions.h"
#include "features/kit/high_level_skill.h"
#include "features/kit/normal_form.h"
#include "features/lists/confirm_form.h"
#include "features/lists/equipment_picker.h"
#include "features/lists/item_list_window.h"
#include "features/lists/other_choice_answers.h"
#include "features/minigames/key_box_laba.h"
#include "features/minigames/ticket_laba.h"
#include "features/minigames/treasure_prompt.h"
#include "features/organisations/flower_form.h"
#include "features/organisations/item_transfer_form.h"
#include "features/organisations/map_actions.h"
#include "features/organisations/npc_talk_form.h"
#include "features/organisations/sky_lantern_form.h"
#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/clear_learn_points.h"
#include "features/transport/cart_manager.h"
#include "features/transport/transport_tables.h"
#include "hud/action_callbacks.h"
#include "hud/command_menu.h"
#include "hud/control_form.h"
#include "hud/list_form.h"
#include "hud/standard_dialogs.h"
#include "items/attribute_weapons.h"
#include "items/event_item_rules.h"
#include "items/item_cells.h"
#include "items/item_form.h"
#include "items/item_info_form.h"
#include "items/item_pick_lists.h"
#include "items/item_table.h"
#include "items/item_use.h"
#include "items/item_use_checks.h"
#include "items/learning_rules.h"
#include "link/server_link.h"
#include "media/resource_root.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/amusement_services.h"
#include "services/battle_services.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "services/list_window_services.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "services/shell_services.h"
#include "services/table_game_services.h"
#include "services/ticker.h"
#include "services/world_object_services.h"
#include "shell/main_window.h"
#include "shell/stage_ctrl.h"
#include "tools/effect_manager.h"
#include "ui/cursor.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kPeaceTreeItem = 44234;
// The advanced skill of farming, whose level lets the seeds of a grade be planted.
constexpr uint8_t kFarmingSkillKind = 9;
// The basic poison art's position among the basic arts.
constexpr int32_t kBasicPoisonArt = 8;

class TLiveItemUseWorld : public TItemUseWorld {
 public:
  // The pre-checks' facts.
  uint8_t Satiety() override { return qo_Role != nullptr ? qo_Role->Satiety : 0; }
  std::vector<TKnownArt> KnownArts() override {
    std::vector<TKnownArt> arts;
    if (qo_Role == nullptr) return arts;
    for (int32_t i = 0; i < qo_Role->ArtsInUse(); ++i) {
      const ArtRecord& r = qo_Role->Arts[static_cast<size_t>(i)];
      arts.push_back({r.artId, r.level});
    }
    return arts;
  }
  uint16_t ReadingLevel() override { return qo_Role != nullptr ? qo_Role->ReadingArtLevel : 0; }
  uint16_t TradeLevel() override { return qo_Role != nullptr ? qo_Role->SecondSpecialLevel : 0; }
  uint16_t BasicArtLevel(int32_t art) override {
    if (qo_Role == nullptr || art < 0 || art >= kArtClasses) return 0;
    return qo_Role->BasicSkills[static_cast<size_t>(art)].level;
  }
  int32_t BasicArtPoints(int32_t art) override {
    if (qo_Role == nullptr || art < 0 || art >= kArtClasses) return 0;
    return qo_Role->BasicSkills[static_cast<size_t>(art)].proficiency;
  }
  int64_t CombatExperience() override { return qo_Role != nullptr ? qo_Role->CombatExperience : 0; }
  uint8_t Sex() override { return qo_Role != nullptr ? qo_Role->Sex : 1; }
  uint16_t SchoolId() override { return qo_Role != nullptr ? qo_Role->GetFactionId() : 0; }
  uint16_t OrgId() override { return qo_Role != nullptr ? qo_Role->GetOrgId() : 0; }
  int32_t MaxLoad() override { return qo_Role != nullptr ? qo_Role->MaxLoad() : 0; }
  int32_t CurrentLoad() override { return qo_Role != nullptr ? qo_Role->CurrentLoad() : 0; }
  int32_t CarriedSlotsInUse() override { return qo_Role != nullptr ? qo_Role->CountCarriedSlots(true) : 0; }
  uint32_t Money() override { return qo_Role != nullptr ? qo_Role->Money : 0; }
  bool BattleRunning() override { return BattleServices != nullptr && BattleServices->InBattle(); }
  int32_t OnlineTime() override { return ShellServices != nullptr ? ShellServices->OnlineTimeUnits() : 0; }
  // The organisation of the own person's player record.
  int32_t OwnPersonOrgId() override {
    const Tqo_Man* man = OwnPersonOrNull();
    const Tqo_Player* player = man != nullptr ? man->Player() : nullptr;
    return player != nullptr ? player->OrgId : 0;
  }
  // The timed scrolls take the advanced-skill model's timed effects: slot n is the model's effect n + 1
  // (the order of their texts); a start tick of 0 would read as free, so it becomes 1.
  bool TimedEffectSlotFree(int32_t slot) override {
    return Tmav_HighLevelSkill::TimedEffectTick(slot + 1) == 0;
  }
  void StartTimedEffect(int32_t slot, uint16_t item, uint16_t secondValue, uint8_t grade,
                        uint32_t startTick) override {
    Tmav_HighLevelSkill::StartTimedEffect(slot + 1, item, secondValue, grade,
                                          std::max<uint32_t>(startTick, 1));
  }
  // A command through the command window's dispatcher.
  void RunCommand(int32_t command) override {
    if (qo_CommandForm != nullptr) qo_CommandForm->RunCommand(command);
  }

  // Scene and place.
  int32_t SceneNumber() override { return SceneServices != nullptr ? SceneServices->SceneId() : 0; }
  int32_t SceneMode() override { return SceneServices != nullptr ? SceneServices->SceneMode() : 0; }
  int32_t OwnMap() override {
    const Tqo_Man* man = OwnPersonOrNull();
    return man != nullptr ? man->SceneId : 0;
  }
  bool QuizEventFlag() override { return qo_Role != nullptr && qo_Role->Events.QuizRunning == 1; }
  bool Riding() override {
    const Tqo_Man* man = OwnPersonOrNull();
    return man != nullptr && man->Riding != 0;
  }
  // The own ship is known to the ship manager and under way.
  bool OnUnmooredShip() override { return Dox_BoatManager != nullptr && Dox_BoatManager->IsOwnShipMoving(); }
  bool InParty() override {
    const Tqo_Man* man = OwnPersonOrNull();
    return man != nullptr && man->Team != nullptr;
  }
  bool PartyLeader() override {
    const Tqo_Man* man = OwnPersonOrNull();
    return man != nullptr && man->IsLeader != 0;
  }
  bool SecondLink() override { return qo_Commute != nullptr && qo_Commute->SecondLinkFlag; }
  uint8_t FirstRankByte() override {
    const Tqo_Man* man = OwnPersonOrNull();
    return man != nullptr ? man->GetFactionRank() : 0;
  }
  int32_t OwnPersonId() override {
    const Tqo_Man* man = OwnPersonOrNull();
    return man != nullptr ? static_cast<int32_t>(man->Id()) : 0;
  }

  // Battle and the item rules of the battle.
  bool IsSpecialBattleNoItems() override { return ::IsSpecialBattleNoItems(BattlePlace()); }
  bool InBattleSafeZone() override { return IsInBattleSafeZone(BattlePlace()); }
  std::string SkillUseRefusal(uint16_t item) override {
    TSkillUseFacts facts;
    facts.inBattle = BattleRunning() && QM_Fight != nullptr;
    if (facts.inBattle) {
      facts.battleKind = BattleKind();
      facts.internalForce = QM_Fight->CampOne[0].InnerForce;
      facts.weaponFits = TransformItemFitsWeapon(item);
    }
    facts.killingAura = KillingAura();
    // The cheap-art switches of message 169.
    facts.reducedCost = qo_StageCtrl != nullptr && qo_StageCtrl->ContestTables.CheapArtOn();
    return GetSkillUseRefusal(facts, item);
  }
  // The item's first entry on the saved short-cut pages goes, and the quick bar shows its page again.
  void RemoveShortcutItem(uint16_t item) override {
    if (qo_Role != nullptr) qo_Role->RemoveShortcutItem(item);
  }
  int32_t BattleKind() override { return BattleServices != nullptr ? BattleServices->BattleKind() : 0; }
  int32_t BattleNumber() override {
    return BattleServices != nullptr ? static_cast<int32_t>(BattleServices->BattleNumber()) : 0;
  }
  bool MudDollEffect() override {
    return BattleServices != nullptr && BattleServices->MartialDollEffectActive();
  }
  bool WeaponAttributeEffectOn() override {
    return BattleServices != nullptr && BattleServices->AttributeWeaponEffectActive();
  }
  void CancelFightCommand() override {
    if (BattleServices != nullptr) BattleServices->CancelCommand();
  }
  // The game rule: the items the battle's kind refuses (with their notice).
  bool RefuseItemInBattle(int32_t checkKind) override { return ::RefuseItemInBattle(checkKind); }
  // The own character.
  int32_t StatusValue(int32_t index) override {
    if (qo_Role == nullptr || index < 0 || index >= static_cast<int32_t>(qo_Role->Status.size())) return 0;
    return qo_Role->Status[static_cast<size_t>(index)];
  }
  bool EffectTimerRunning(int32_t timer) override {
    return qo_Role != nullptr && timer >= 0 && timer < 3 &&
           qo_Role->EffectTimers[static_cast<size_t>(timer)].Running();
  }
  void StartEffectTimer(int32_t timer, int32_t seconds) override {
    if (qo_Role == nullptr || timer < 0 || timer >= 3) return;
    qo_Role->EffectTimers[static_cast<size_t>(timer)].Start(static_cast<uint32_t>(seconds) * 1000);
  }
  void SetAutoPill(int32_t timer, bool /*outsideBattle*/, bool on) override {
    if (qo_Role == nullptr) return;
    if (timer == 1) qo_Role->AutoTrainingPill = on;
    if (timer == 2) qo_Role->AutoInnerTrainingPill = on;
  }
  void ClearStatusValues() override {
    if (qo_Role == nullptr) return;
    for (size_t i = 0; i < qo_Role->Status.size(); ++i)
      if (i != 17) qo_Role->Status[i] = 0;
  }
  int32_t LearningPoints() override { return qo_Role != nullptr ? qo_Role->LearningPoints : 0; }
  void SetLearningPoints(int32_t value) override {
    if (qo_Role != nullptr) qo_Role->LearningPoints = static_cast<uint16_t>(std::clamp(value, 0, 65535));
  }
  int32_t KillingAura() override { return qo_Role != nullptr ? qo_Role->KillingAura : 0; }
  void SetKillingAura(int32_t value) override {
    if (qo_Role != nullptr) qo_Role->KillingAura = value;
  }
  int64_t Fame() override { return qo_Role != nullptr ? qo_Role->Fame : 0; }
  int64_t JianghuExperience() override { return qo_Role != nullptr ? qo_Role->WorldExperience : 0; }
  int32_t HitPoints() override { return qo_Role != nullptr ? qo_Role->Health : 0; }
  int32_t InnerForce() override { return qo_Role != nullptr ? qo_Role->InnerForce : 0; }
  int32_t MaxInnerForce() override { return qo_Role != nullptr ? qo_Role->MaxInnerForce : 0; }
  bool TestAttribute(int32_t code, int32_t comparison, int64_t operand) override {
    return qo_Role != nullptr && qo_Role->TestAttribute(code, comparison, operand);
  }
  bool HoldsItem(uint16_t item) override { return qo_Role != nullptr && qo_Role->CountFreeItem(item) > 0; }
  int32_t CountItem(uint16_t item) override { return qo_Role != nullptr ? qo_Role->CountFreeItem(item) : 0; }
  bool KnowsArtAtLeast(uint16_t art, int32_t level) override {
    return qo_Role != nullptr && qo_Role->TestSkillRange(art, level, 2);
  }
  int32_t ArtsKnown() override { return qo_Role != nullptr ? qo_Role->ArtsInUse() : 0; }
  // The learning rules over the own role.
  std::string SpecialArtRefusal(uint16_t item) override { return CheckArtScrollUse(LearnerFacts(), item); }
  std::string ArtBookRefusal(uint16_t art) override { return CheckArtBookLearning(LearnerFacts(), art); }
  int32_t ManualLevel(uint16_t item, std::string& artName) override {
    const int32_t art = ManualSpecialArt(item);
    artName = art != 0 ? ArtName(static_cast<uint16_t>(art)) : ItemDefinitionOfId(item).Name.str();
    return static_cast<int32_t>(ManualLearnLevel(LearnerFacts(), item));
  }
  // The lines of the first attribute-weapon record of the second table whose weapon is `weapon`.
  std::string AncientWeaponAttributeLine(uint16_t weapon, int32_t which) override {
    const int32_t count = static_cast<int32_t>(TAttributeWeaponsB::kCount);
    for (int32_t n = 1; n <= count; ++n) {
      if (AttributeWeaponsB.At(n)->WeaponId != weapon) continue;
      return GetWeaponAttributeText(AttributeWeaponsB, n, which,
                                    [this](uint16_t art) { return ArtName(art); });
    }
    return {};
  }
  // The worn weapon (position 6) is one of the own role's records: of the second table by its id and
  // attribute word (the ancient weapons), of the first by its attribute word (the attribute weapons).
  bool WearsAncientWeapon() override {
    if (qo_Role == nullptr || qo_Role->EquipAt(6).item == 0) return false;
    const EquipSlot& worn = qo_Role->EquipAt(6);
    for (int32_t n = 1; n <= kOwnAncientWeapons; ++n) {
      const AttributeWeaponRecordB* r = AttributeWeaponsB.At(n);
      if (r != nullptr && r->Serial != 0 && r->WeaponId == worn.item && r->Serial == worn.valueWord)
        return true;
    }
    return false;
  }
  bool WearsAttributeWeapon() override {
    if (qo_Role == nullptr || qo_Role->EquipAt(6).item == 0) return false;
    const uint16_t serial = qo_Role->EquipAt(6).valueWord;
    for (int32_t n = 1; n <= kOwnAttributeWeapons; ++n) {
      const AttributeWeaponRecordA* r = AttributeWeaponsA.At(n);
      if (r != nullptr && r->Serial != 0 && r->Serial == serial) return true;
    }
    return false;
  }
  static constexpr int32_t kOwnAncientWeapons = 20;
  static constexpr int32_t kOwnAttributeWeapons = 2;
  bool IsUniformSeries(uint16_t item) override {
    std::array<uint16_t, 9> worn{};
    if (qo_Role != nullptr)
      for (size_t i = 0; i < worn.size() && i < qo_Role->Equipment.size(); ++i)
        worn[i] = qo_Role->Equipment[i].item;
    return IsUniformEquipment(item, worn);
  }
  std::string ArtName(uint16_t art) override {
    return BattleServices != nullptr ? BattleServices->ArtName(art) : std::string();
  }
  uint32_t Now() override { return FrameTick; }

  // Bags and the short-cut bar.
  TBagSlotView Slot(int32_t bag, int32_t slot) override {
    if (qo_Role == nullptr || bag < 1 || bag > 4 || slot < 0) return {};
    const Bag& b = qo_Role->BagAt(bag);
    if (slot >= static_cast<int32_t>(b.size())) return {};
    const BagSlot& s = b[static_cast<size_t>(slot)];
    return {s.item, s.valueWord, s.uses, s.state};
  }
  void SetSlotState(int32_t bag, int32_t slot, uint8_t state) override {
    if (qo_Role == nullptr || bag < 1 || bag > 4 || slot < 0) return;
    Bag& b = qo_Role->BagAt(bag);
    if (slot < static_cast<int32_t>(b.size())) b[static_cast<size_t>(slot)].state = state;
  }
  void ClearBagSlot(int32_t bag, int32_t slot) override {
    if (qo_Role != nullptr) qo_Role->ClearBagSlot(bag, slot);
  }
  bool FindItemSlot(uint16_t item, uint16_t secondValue, uint8_t grade, int32_t& bag,
                    int32_t& slot) override {
    return qo_Role != nullptr && qo_Role->FindItemSlot(item, secondValue, grade, bag, slot);
  }
  void RemoveOneItem(uint16_t item, uint16_t secondValue, uint8_t grade) override {
    if (qo_Role != nullptr) qo_Role->RemoveItem(item, secondValue, grade, 0);
  }
  TBagSlotView QuickBarEntry(int32_t entry) override {
    if (qo_Role == nullptr || entry < 0 || entry >= kQuickBarEntries) return {};
    const ::QuickBarEntry& e = qo_Role->QuickBar[static_cast<size_t>(entry)];
    return {e.item, e.valueWord, e.uses, 0};
  }
  void RemoveFromQuickBar(int32_t entry) override {
    if (qo_Role != nullptr) qo_Role->RemoveFromQuickBar(entry);
  }
  // The entry's item, second value, grade and flag byte become 0; the link stays.
  void ClearQuickBarEntry(int32_t entry) override {
    if (qo_Role == nullptr || entry < 0 || entry >= kQuickBarEntries) return;
    ::QuickBarEntry& e = qo_Role->QuickBar[static_cast<size_t>(entry)];
    e.item = 0;
    e.valueWord = 0;
    e.uses = 0;
    e.present = 0;
  }
  void DropQuickBarEntry(int32_t entry) override {
    if (qo_Role == nullptr || entry < 0 || entry >= kQuickBarEntries) return;
    qo_Role->QuickBar[static_cast<size_t>(entry)] = {};
  }
  void LinkQuickBarEntry(int32_t entry, int32_t slot) override {
    if (qo_Role == nullptr || entry < 0 || entry >= kQuickBarEntries) return;
    ::QuickBarEntry& e = qo_Role->QuickBar[static_cast<size_t>(entry)];
    e.bagSlot = static_cast<uint16_t>(slot);
    e.link = 1;
  }
  void SetShortcutSource(int32_t source) override {
    if (qo_Cursor != nullptr) qo_Cursor->quickBarIndex = static_cast<uint8_t>(source);
  }

  // Requests and effects.
  void UseBagItem(int32_t mode, int32_t slot, uint32_t targetId) override {
    if (qo_Role != nullptr) qo_Role->UseBagItem(mode, slot, targetId);
  }
  void WearItem(int32_t position, int32_t bag, int32_t slot) override {
    if (qo_Role != nullptr) qo_Role->PutOnEquipment(position, bag, slot);
  }
  void BeginItemTargeting(uint16_t item, uint16_t secondValue, uint8_t grade) override {
    if (qo_Role != nullptr) qo_Role->BeginItemTargeting(item, secondValue, grade);
  }
  void BeginSkillTargeting(uint16_t item, uint16_t secondValue, uint8_t grade) override {
    if (qo_Role != nullptr) qo_Role->BeginSkillTargeting(item, secondValue, grade);
  }
  void ReadSkillBook(uint16_t item, uint16_t secondValue, uint8_t grade) override {
    if (qo_Role != nullptr) qo_Role->ReadSkillBook(item, secondValue, grade);
  }
  void Notice(const std::string& text) override { PostTicker(text); }
  // The used cell's window is queued for hiding.
  void HideWindow(Tqo_GrBasic* window) override {
    if (window != nullptr && qo_MenuHandler != nullptr) qo_MenuHandler->QueueHide(window);
  }
  // The shared OK/Cancel box's oil flag, and the command window's pending-use fields.
  void SetOilAccepted(bool accepted) override {
    if (qo_OKCancelForm != nullptr) qo_OKCancelForm->oilAccepted = accepted;
  }
  // The conversion asks its question and is freed at once; the answer alone sends the request, so the
  // item is never taken here.
  bool RunClearLearningPoints() override {
    TClrLearnPt::OpenForm();
    TClrLearnPt::CloseForm();
    return false;
  }
  void SetPendingItem(uint16_t item, uint16_t secondValue, uint8_t grade) override {
    if (qo_CommandForm == nullptr) return;
    qo_CommandForm->pendingItemId = item;
    qo_CommandForm->pendingItemValue = secondValue;
    qo_CommandForm->pendingItemGrade = grade;
  }
  void AskOkCancel(const std::string& text, int32_t tag, TAnswer answer) override {
    if (qo_OKCancelForm == nullptr) return;
    qo_OKCancelForm->AskWithTag(tag, text, [answer = std::move(answer)](bool ok, int32_t) {
      if (answer) answer(ok);
    });
  }
  // The feature list with the item's payload (its slot, its id or nothing).
  void ShowFeatureList(int32_t kind, const std::string& text) override {
    if (ListWindowServices != nullptr) ListWindowServices->ShowFeatureChoiceList(0, kind, text);
  }
  void ShowServerList(int32_t kind, int32_t value) override {
    if (ListWindowServices != nullptr) ListWindowServices->ShowServerChoiceList(kind, value, std::string());
  }
  void ArmCursor(const std::string& file, int32_t cursorSlot, int32_t kind, TItemClick click) override {
    if (qo_Cursor == nullptr) return;
    if (!file.empty()) qo_Cursor->LoadAndSetKind(1, cursorSlot, file);
    if (kind != 0) qo_Cursor->SetKind(kind);
    // The click actions; the quick-bar entry the item came from stays noted for the placement.
    const uint8_t barIndex = qo_Cursor->quickBarIndex;
    switch (click) {
      case TItemClick::None:
        break;
      case TItemClick::Targeting:
        qo_Cursor->SetTargeting(true);
        break;
      case TItemClick::KindAction:  // the pointer's own action of its kind, no callback
        qo_Cursor->SetTargeting(true);
        qo_Cursor->ArmClickAction(nullptr);
        break;
      case TItemClick::Campfire:
        qo_Cursor->ArmClickAction([](TMouseButton, TShiftState) { PlaceCampfireClick(); });
        break;
      case TItemClick::Barbecue:
        qo_Cursor->ArmClickAction([](TMouseButton, TShiftState) { RoastMeatClick(); });
        break;
      case TItemClick::AdvancedSkillTarget:  // a repairing tool on a person
        qo_Cursor->ArmClickAction(
            [](TMouseButton, TShiftState) { Tmav_HighLevelSkill::TargetPersonWithTool(); });
        break;
      case TItemClick::Planting:  // the planting places the pending item's kind
        qo_Cursor->ArmClickAction([](TMouseButton, TShiftState) {
          const bool tree = qo_CommandForm != nullptr && qo_CommandForm->pendingItemId == kPeaceTreeItem;
          PlaceObjectClick(tree ? TPlacement::PeaceTree : TPlacement::Pumpkin);
        });
        break;
      case TItemClick::CommandTarget:  // the spar card: the person clicked is asked to spar, pick mode 0
        if (HudServices != nullptr) HudServices->SetSparMode(0);
        qo_Cursor->ArmClickAction([](TMouseButton, TShiftState) {
          if (HudServices != nullptr) HudServices->SparTargetClicked();
        });
        break;
    }
    qo_Cursor->quickBarIndex = barIndex;
  }
  // The command form's pending item: the item a use waits on (the hunting item's id, value word and uses).
  void SetCursorCommandTarget(uint16_t item, uint16_t secondValue, uint8_t grade) override {
    if (qo_Cursor != nullptr) qo_Cursor->SetCommandTarget(item, secondValue, grade);
  }
  void SetCursorTargetItem(uint16_t item) override {
    if (qo_Cursor != nullptr) qo_Cursor->targetItem = item;
  }
  int32_t BagSize(int32_t bag) override {
    if (qo_Role == nullptr || bag < 1 || bag > 4) return 0;
    return static_cast<int32_t>(qo_Role->BagAt(bag).size());
  }
  int32_t CountBagRange(int32_t bag, uint16_t first, uint16_t last) override {
    int32_t count = 0;
    for (int32_t slot = 0; slot < BagSize(bag); ++slot) {
      const uint16_t item = Slot(bag, slot).item;
      if (item >= first && item <= last && item != 0) ++count;
    }
    return count;
  }
  void ShowPickList(const TItemPickList& list) override {
    if (ListWindowServices == nullptr) return;
    std::vector<std::string> texts;
    for (const TItemPickLine& line : list.lines) texts.push_back(line.text);
    ListWindowServices->ShowChoiceLines(list.look, list.title, texts,
                                        [this, list](int32_t row) { AnswerItemPick(*this, list, row); });
    if (Dox_Form != nullptr) InstallPickHover(*Dox_Form, list);
  }
  // What the list window does while the mouse rests on a line of a pick list.
  void InstallPickHover(TDox_Form& form, const TItemPickList& list) {
    switch (list.kind) {
      // The hole lists draw the hovered line's hole information beside the list every frame.
      case TItemPickKind::AddHole:
      case TItemPickKind::AddHoleKindTwo:
      case TItemPickKind::StoneExchange:
        form.OnHover = [this, list](int32_t index) {
          if (index < 0 || index >= static_cast<int32_t>(list.lines.size()) || Dox_Form == nullptr) return;
          const TDox_Form& shown = *Dox_Form;
          DrawInterfacePicture(shown.Value1, shown.left + 298, shown.top, true);
          for (const THoleInfoText& t : HoleInfoTexts(*this, list.lines[static_cast<size_t>(index)]))
            DrawWidgetText(0, shown.left + t.dx, shown.top + t.dy, 1, 31, 0, 168, 16, t.text);
        };
        break;
      // The item-tooltip list keeps each line's item for the list window's delayed tooltip.
      case TItemPickKind::GearTooltip:
        for (size_t i = 0; i < list.lines.size() && i < form.TooltipItems.size(); ++i)
          form.TooltipItems[i] = {list.lines[i].item, list.lines[i].second, list.lines[i].grade};
        form.ItemTooltips = true;
        form.OnHover = [](int32_t index) {
          if (Dox_Form != nullptr) Dox_Form->TrackTooltipRow(index);
        };
        break;
      // The weapon list shows the hovered weapon's tooltip.
      case TItemPickKind::GemWeapon:
        form.OnHover = [list, shownLine = -1](int32_t index) mutable {
          HoverItemPickLine(list, index, shownLine, qo_ItemInfoForm != nullptr && qo_ItemInfoForm->visible);
        };
        break;
      // The other lists' lines are texts or items that show nothing beside the list.
      case TItemPickKind::Doubling:
      case TItemPickKind::Profession:
      case TItemPickKind::ProfessionTools:
      case TItemPickKind::Resource:
      case TItemPickKind::AncientAttribute:
      case TItemPickKind::BindingKind:
      case TItemPickKind::BindingBooks:
      case TItemPickKind::ManualCombine:
      case TItemPickKind::ManualRestore:
      case TItemPickKind::PlaceMemory:
        break;
    }
  }
  void PlaceMemoryChoice(int32_t choice) override { ::PlaceMemoryChoice(nullptr, choice); }
  // The owl is out while the advanced-skill record says so; its errand is the state it keeps.
  bool OwlAtHome() override {
    const THighSkillState* skill = GrowthServices != nullptr ? GrowthServices->HighSkill() : nullptr;
    return skill == nullptr || !skill->owlOut;
  }
  void SetOwlErrand(int32_t errand) override {
    THighSkillState* skill = GrowthServices != nullptr ? GrowthServices->HighSkill() : nullptr;
    if (skill == nullptr) return;
    skill->owlState = static_cast<uint8_t>(errand);
    skill->owlOut = errand != 4;
  }
  // The weapon is worn in equipment position 6.
  uint16_t WornWeapon() override { return qo_Role != nullptr ? qo_Role->EquipAt(6).item : 0; }
  // The own character's money lock and portable bank.
  bool MoneyLocked() override { return qo_Role != nullptr && qo_Role->MoneyLock == 1; }
  void SetBankItemSlot(int32_t slot) override {
    if (qo_Role == nullptr) return;
    qo_Role->PortableBankFlag = 1;
    qo_Role->PortableBankSlot = slot;
  }
  // --- permits: a repair box window is open (a second box opens nothing and keeps its quick-bar entry).
  bool FeatureOpen(TItemFeature feature) override {
    switch (feature) {
      case TItemFeature::RepairBox:
        return zeb_RepairBox != nullptr;
      case TItemFeature::Treasure:
        return Dox_Treasure != nullptr;
      // The other features keep no window that refuses a second use.
      case TItemFeature::CardCollection:
      case TItemFeature::LotteryTicket:
      case TItemFeature::ExchangeList:
      case TItemFeature::DrillWugonArts:
      case TItemFeature::DrillWindow:
      case TItemFeature::ComposeChooserKinds:
      case TItemFeature::ComposeChooserFor:
      case TItemFeature::ComposeToolSelect:
      case TItemFeature::ProspectChoices:
      case TItemFeature::RestorableItems:
      case TItemFeature::PoisonMaterials:
      case TItemFeature::DevilWindow:
      case TItemFeature::DevilNaming:
      case TItemFeature::StoneMaker:
      case TItemFeature::StudyBook:
      case TItemFeature::PracticeBook:
      case TItemFeature::OfflineStudy:
      case TItemFeature::SchoolCopy:
      case TItemFeature::BoxPicture:
      case TItemFeature::BankWindow:
      case TItemFeature::BonusWindow:
      case TItemFeature::ExplainWindow:
      case TItemFeature::GreetingCard:
      case TItemFeature::WorldMap:
      case TItemFeature::CastrationQuestion:
      case TItemFeature::VioletOil:
      case TItemFeature::GuardianChoice:
      case TItemFeature::NormalWindow:
      case TItemFeature::BodyGuard:
      case TItemFeature::Express:
      case TItemFeature::DollCartQuestion:
      case TItemFeature::DisguiseList:
      case TItemFeature::GuardianWindow:
      case TItemFeature::RestoreDollQuestion:
      case TItemFeature::EquipmentPicker:
      case TItemFeature::FireworkText:
      case TItemFeature::WishText:
      case TItemFeature::FlowerWindow:
      case TItemFeature::AirLight:
      case TItemFeature::FaceOff:
      case TItemFeature::TransportChoice:
      case TItemFeature::PersonSearch:
      case TItemFeature::BountyText:
      case TItemFeature::NpcTalk:
      case TItemFeature::StallGoodsTrade:
      case TItemFeature::StallGoodsOwn:
      case TItemFeature::MiniGame:
      case TItemFeature::FeedingNumber:
      case TItemFeature::OrgOkBox:
      case TItemFeature::QuickActions:
      case TItemFeature::RestoreDollOnBar:
        return false;
    }
    return false;
  }
  // --- end permits
  // --- roles: the own role's transport rule (scenes, escort goods, carriage, ship, team; it posts its
  // refusal).
  bool MayUseTransportItem(uint16_t /*item*/) override {
    return qo_Role == nullptr || qo_Role->MayUseTransportItem();
  }
  // --- end roles
  // --- boxes: the key in use on a treasure box, and the special key's slot for an open key-box window.
  void SetLastBoxItem(uint16_t item) override {
    if (qo_Role != nullptr) qo_Role->Events.BoxKeyItem = item;
  }
  void SetBoxKeySlot(int32_t slot) override {
    if (WOP_Laba != nullptr) WOP_Laba->PendingKeySlot = slot;
  }
  // --- end boxes
  // --- payment: the effect items' rules: the kind of the effect table's record of the number, the effect
  // manager's usage rules of that record (a refusal posts its notice) and its running effect of a kind.
  int32_t EffectKind(int32_t number) override {
    const EffectTableRecord* record = EffectRecordOf(number);
    return record != nullptr ? record->kind : -1;
  }
  bool MayAddEffect(int32_t number) override {
    return EnsureEffectManager().CheckUsage(EffectRecordOf(number));
  }
  TEffectEntryView RunningEffect(int32_t kind) override {
    const TActiveEffect* effect = EffectManager != nullptr ? EffectManager->FindByKind(kind) : nullptr;
    if (effect == nullptr) return {};
    return {true, effect->flag, effect->record->name.str()};
  }
  static const EffectTableRecord* EffectRecordOf(int32_t number) {
    return EffectTable != nullptr ? EffectTable->FindEffect(number) : nullptr;
  }
  // --- end payment
  // --- commerce: the tax voucher (item 63063) turns on the command menu's tax-voucher mode, and the
  // own-plots reply its request brings opens the house-tax list.
  void SetHomeRequestFlags() override {
    HomeHandle().TaxVoucherMode = true;
    HomeHandle().houseCommandAsked = true;
  }
  // --- end commerce
  // Item 58464, the jigsaw ticket: the command window's mini-game flag marks the game as the ticket's,
  // then the scene plays jigsaw game 50 (a win uses the ticket up).
  static void StartTicketMiniGame() {
    constexpr int32_t kTicketGame = 50;
    if (qo_CommandForm != nullptr) qo_CommandForm->miniGameFlag = 1;
    if (qo_SceneCtrl != nullptr) qo_SceneCtrl->StartMiniGame(kTicketGame);
  }
  // Every feature an item use opens, with the argument the use gives it (see TItemFeature).
  void OpenFeature(TItemFeature feature, int32_t argument) override {
    switch (feature) {
      case TItemFeature::CardCollection:
        OpenCardCollection();
        break;
      case TItemFeature::LotteryTicket:  // a slot-machine ticket opens its machine, queued for showing
        if (TDox_Laba* machine = OpenTicketSlotMachine(argument);
            machine != nullptr && qo_MenuHandler != nullptr)
          qo_MenuHandler->QueueShow(machine);
        break;
      case TItemFeature::ExchangeList:
        ShowPackageExchangeListLive(static_cast<uint16_t>(argument));
        break;
      // The practice window opened by an item of effect kind 12 (the item closes it with its request).
      case TItemFeature::DrillWugonArts:
        OpenPracticeWindow(static_cast<uint16_t>(argument));
        break;
      // The drill puppets' point distribution window, set to the drill kind.
      case TItemFeature::DrillWindow:
        OpenDrillWugon(argument);
        break;
      case TItemFeature::ComposeChooserKinds:
      case TItemFeature::ComposeChooserFor:
        OpenCompositionKindChooser(argument);
        break;
      case TItemFeature::ComposeToolSelect:
        OpenCompositionForm(argument);
        break;
      // The prospecting tools' list: the argument is kind * 10 + grade.
      case TItemFeature::ProspectChoices:
        Tmav_HighLevelSkill::ShowProspectChoices(static_cast<uint8_t>(argument / 10),
                                                 static_cast<uint8_t>(argument % 10));
        break;
      case TItemFeature::RestorableItems:
        OpenRestorableItems(static_cast<uint16_t>(argument));
        break;
      case TItemFeature::PoisonMaterials:
        OpenItemTransferWindow(TDox_ItemForm::kPoisonCoating);
        break;
      case TItemFeature::DevilWindow:
        ShowDevilWindow();
        break;
      case TItemFeature::DevilNaming:
        OpenDevilNaming();
        break;
      case TItemFeature::StoneMaker:
        OpenStoneMaker();
        break;
      case TItemFeature::StudyBook:
        Tmav_HighLevelSkill::StartBookPractice(static_cast<uint16_t>(argument));
        break;
      case TItemFeature::PracticeBook:
        Tmav_HighLevelSkill::StartLifeSkillPractice(static_cast<uint16_t>(argument));
        break;
      case TItemFeature::OfflineStudy:
        OpenOfflineStudyWindow();
        break;
      // The inventory window's test whether the copy is of the own school (it sends the study request).
      case TItemFeature::SchoolCopy:
        if (qo_ItemForm != nullptr) qo_ItemForm->CheckSchoolCopy(static_cast<uint16_t>(argument));
        break;
      // The treasure-box opening picture for the key's kind.
      case TItemFeature::BoxPicture:
        if (AmusementServices != nullptr) AmusementServices->OpenTreasureChest(argument);
        break;
      case TItemFeature::BankWindow:
        OpenVIBank();
        break;
      case TItemFeature::BonusWindow:
        OpenBonusWindow(static_cast<uint8_t>(argument), std::string());
        break;
      // The gold stove's explanation (item 58256).
      case TItemFeature::ExplainWindow:
        OpenStoveExplanation();
        break;
      case TItemFeature::GreetingCard:
        if (SceneServices != nullptr) SceneServices->OpenGreetingCard();
        break;
      case TItemFeature::WorldMap:
        OpenItemMapWindow();
        break;
      case TItemFeature::CastrationQuestion:
        AskCastration();
        break;
      case TItemFeature::VioletOil:
        AskVioletOilQuestion(*this, static_cast<uint16_t>(argument));
        break;
      case TItemFeature::GuardianChoice:
        ShowGuardianList(argument == 1);
        break;
      // The inner elixir's multi-layout window, layout 3 or 4.
      case TItemFeature::NormalWindow:
        OpenElixirWindow(argument);
        break;
      case TItemFeature::BodyGuard:
        OpenVIBodyGuard();
        break;
      case TItemFeature::Express:
        OpenVIExpress();
        break;
      case TItemFeature::DollCartQuestion:
        AskDollCart();
        break;
      // The disguise list of the own item, paid with the grade the use recorded.
      case TItemFeature::DisguiseList:
        OpenDisguiseList(argument, Tmav_CutBBInfoForm::kOwnItemMode, UsedItem().grade);
        break;
      case TItemFeature::GuardianWindow:
        OpenGuardianWindow(argument);
        break;
      case TItemFeature::RestoreDollQuestion:
        AskRestoreDoll(argument);
        break;
      case TItemFeature::EquipmentPicker:
        ShowEquipmentPicker(argument);
        break;
      // The repair boxes and packs: the argument is the box item x 256 + its uses.
      case TItemFeature::RepairBox:
        OpenRepairBox(static_cast<uint16_t>(argument >> 8), static_cast<uint8_t>(argument & 0xFF));
        break;
      case TItemFeature::FireworkText:
        AskFireworkText();
        break;
      case TItemFeature::WishText:
        AskWishText();
        break;
      case TItemFeature::FlowerWindow:
        OpenGiveFlowerForm(argument);
        break;
      case TItemFeature::AirLight:
        OpenAirLightForm(argument);
        break;
      // Item 40759: the own face-off picker in mode 1.
      case TItemFeature::FaceOff:
        OpenOwnFaceOff(1);
        break;
      case TItemFeature::TransportChoice:
        AskTransportPlace(static_cast<uint16_t>(argument));
        break;
      case TItemFeature::PersonSearch:
        AskPersonSearch();
        break;
      case TItemFeature::BountyText:
        AskHuntName();
        break;
      // The travel attendant (kind 5); the argument is the bag slot of the item that called it.
      case TItemFeature::NpcTalk:
        NpcTalkItemSlot = argument;
        OpenScriptedTalk(5, std::string());
        break;
      case TItemFeature::StallGoodsTrade:
        OpenStallStockWindow(1);
        break;
      case TItemFeature::StallGoodsOwn:
        OpenStallStockWindow(2);
        break;
      case TItemFeature::MiniGame:
        StartTicketMiniGame();
        break;
      case TItemFeature::FeedingNumber:
        AskFeedingNumber(argument);
        break;
      // Items 63026 and 63027: the organisation's stance box.
      case TItemFeature::OrgOkBox:
        AskBattleStance();
        break;
      // The treasure map item opens the treasure prompt on its spot.
      case TItemFeature::Treasure:
        OpenTreasurePromptFromMapItem(static_cast<uint16_t>(argument));
        break;
      case TItemFeature::QuickActions:
        OpenQuickActionWindow();
        break;
      case TItemFeature::RestoreDollOnBar:
        if (qo_OKCancelForm != nullptr)
          qo_OKCancelForm->AskWithTag(argument, GB("确定使用还原娃娃?"), &RestoreDollAnswer);
        break;
    }
  }
  // --- skillwin: the restoring tool's list with the piece the command window recorded for it.
  static void OpenRestorableItems(uint16_t tool) {
    const bool recorded = qo_CommandForm != nullptr && qo_CommandForm->pendingItemId == tool;
    Tmav_HighLevelSkill::ShowRestorableItems(tool, recorded ? qo_CommandForm->pendingItemValue : 0,
                                             recorded ? qo_CommandForm->pendingItemGrade : 0);
  }
  // --- end skillwin
  // --- spirits: the god records of the two places (kind, boarding time; a place is taken while it holds a
  // god), the ghost pet's name state and the basic poison art (position 8 of the basic arts).
  int32_t GuardianNumber(int32_t place) override {
    if (place != 1 && place != 2) return 0;
    return GuardianGodRecords[static_cast<size_t>(place - 1)].kind;
  }
  bool GuardianPlaceTaken(int32_t place) override { return GuardianNumber(place) != 0; }
  bool GuardianOffering(int32_t place) override {
    if (place != 1 && place != 2) return false;
    return GuardianGodRecords[static_cast<size_t>(place - 1)].boardingEnd != 0;
  }
  bool DevilNeedsName() override { return ::DevilNeedsName(); }
  int32_t BasicPoisonLevel() override { return BasicArtLevel(kBasicPoisonArt); }
  // --- end spirits
  // --- repair: the special repair tools and the merchant tool leave their flags in the advanced-skill
  // model.
  void SetSecondToolFlag() override { Tmav_HighLevelSkill::RepairSpecialTool = 1; }
  void SetToolUseFlag() override {
    if (qo_StageCtrl != nullptr) qo_StageCtrl->ToolUseFlag = 1;
  }
  void SetMerchantInUse() override { Tmav_HighLevelSkill::MerchantToolInUse = 1; }
  // --- end repair
  // The pieces of one item variant, and the book exchange's data table.
  int32_t CountItemVariant(uint16_t item, uint16_t secondValue, uint8_t grade) override {
    return qo_Role != nullptr ? qo_Role->CountItemVariant(item, secondValue, grade) : 0;
  }
  bool BookExchangeExcluded(uint16_t book) override { return BookExchangeExcludedOf(book); }
  uint16_t TreasureBookSource(uint16_t book) override { return TreasureBookSourceOf(book); }
  // The rename card's question: the typed name goes to the command window's rename answer.
  void AskWithItemTag(const std::string& prompt, uint16_t item) override {
    if (qo_TextInputForm == nullptr) return;
    qo_TextInputForm->AskTextWithTag(item, prompt, [](bool ok, const std::string& text, int32_t) {
      if (qo_CommandForm != nullptr) qo_CommandForm->NewNameEntered(ok, text);
    });
  }
  // --- inlay: the own character's fate and gold hammer bytes.
  uint8_t HammerCounter(int32_t which) override {
    return which >= 0 && which < static_cast<int32_t>(HammerActive.size())
               ? HammerActive[static_cast<size_t>(which)]
               : 0;
  }
  void RaiseHammerCounter(int32_t which) override {
    if (which >= 0 && which < static_cast<int32_t>(HammerActive.size()))
      HammerActive[static_cast<size_t>(which)] = 1;
  }
  // --- end inlay
  bool GreetingCardOpen() override { return SceneServices != nullptr && SceneServices->GreetingCardOpen(); }
  // --- life skills: the advanced life-skill model's checks of the gathering and special tools and of
  // the seeds (farming, kind 9: the seed's position 1..30 is the level it needs).
  bool HasSkillForTool(uint16_t item) override { return Tmav_HighLevelSkill::HasSkillForTool(item); }
  bool HasSkillForSpecialTool(uint16_t item) override {
    return Tmav_HighLevelSkill::HasSkillForSpecialTool(item);
  }
  int32_t PlantingSkillLevel(int32_t value, int32_t grade) override {
    return Tmav_HighLevelSkill::HasSkillLevel(value, kFarmingSkillKind, static_cast<uint8_t>(grade)) ? 1 : 0;
  }
  // A practice starts with its tick set (0 is kept for "no practice").
  void SetStudyStartTick() override {
    Tmav_HighLevelSkill::State.actionStart = FrameTick != 0 ? FrameTick : 1;
  }

 private:
  // The questions item use asks; each answer keeps the used item it was asked for.
  void AskFeedingNumber(int32_t most) {
    if (qo_TextInputForm == nullptr) return;
    const TUsedItemView used = UsedItem();
    qo_TextInputForm->AskNumber(FeedingNumberPrompt(used.item, most), 0, [this, used](bool ok, int32_t n) {
      AnswerFeedingNumber(*this, used.item, used.second, used.grade, ok, n);
    });
  }
  void AskRestoreDoll(int32_t slot) {
    if (qo_OKCancelForm == nullptr) return;
    qo_OKCancelForm->AskWithTag(slot, GB("确定使用还原娃娃?"),
                                [this](bool ok, int32_t tag) { AnswerRestoreDoll(*this, ok, tag); });
  }
  void AskPersonSearch() {
    if (qo_TextInputForm == nullptr) return;
    const TUsedItemView used = UsedItem();
    qo_TextInputForm->AskText(GB("请输入要寻找的人"), [this, used](bool ok, const std::string& name) {
      if (!ok) return;
      const Tqo_Player* player = qo_PlayerManager != nullptr
                                     ? qo_PlayerManager->GetPlayer(qo_PlayerManager->IndexOfName(name))
                                     : nullptr;
      AnswerPersonSearch(*this, player != nullptr ? static_cast<int32_t>(player->Id) : -1, used.grade);
    });
  }
  // Item 58005 teaches an art that only a castrated character learns: OK runs the command window's
  // castration command (its choice, the warning and the password confirmation follow).
  static void AskCastration() {
    if (qo_OKCancelForm == nullptr) return;
    qo_OKCancelForm->AskWithTag(0, GB("修练此武功必须先自宫,确定要自宫吗?"), [](bool ok, int32_t tag) {
      if (qo_CommandForm != nullptr) qo_CommandForm->CastrationConfirmed(ok, tag);
    });
  }
  // Item 58526 joins twenty stand-in dolls into a doll cart: OK sends the pending item the use recorded.
  static void AskDollCart() {
    if (qo_OKCancelForm == nullptr) return;
    qo_OKCancelForm->AskWithTag(0, GB("确定要将替身娃娃集合为娃娃车吗?"), [](bool ok, int32_t tag) {
      if (qo_CommandForm != nullptr) qo_CommandForm->DollCartConfirmed(ok, tag);
    });
  }

  struct TUsedItemView {
    uint16_t item = 0;
    uint16_t second = 0;
    uint8_t grade = 0;
  };
  // The used item the dispatcher stored in the command window.
  static TUsedItemView UsedItem() {
    if (qo_CommandForm == nullptr) return {};
    return {qo_CommandForm->pendingItemId, qo_CommandForm->pendingItemValue,
            qo_CommandForm->pendingItemGrade};
  }

  // "请选择守护神" with the devotion or the level of each guardian; a row stands for its place.
  void ShowGuardianList(bool levelList) {
    TDox_Form& form = ListForm();
    form.Reset();
    form.FramePicture = "cwugon1";
    form.SetBounds(290, 115, 274, 184);
    form.Title = GB("请选择守护神");
    form.TitleColor = 31;
    form.TitleTop = 35;
    form.Heading1 = levelList ? GB(" 守护神    等级") : GB(" 守护神    虔诚度");
    form.Heading1Color = 0xF800;
    form.Heading1Left = 64;
    form.Heading1Top = 64;
    form.LineColor = 2113;
    form.FixedLineLeft = 72;
    std::vector<int32_t> places;
    for (const TGuardianRow& row : GuardianRows(levelList)) {
      form.AddLine(row.text);
      places.push_back(row.slot);
    }
    form.DataList1 = places;
    form.OnChoose = [this, levelList, places](int32_t row) {
      if (row >= 1 && row <= static_cast<int32_t>(places.size()))
        AnswerGuardianPick(*this, levelList, places[static_cast<size_t>(row - 1)]);
    };
    form.ShowInMode(1);
    ApplyListPitch(form, 25, 93);
  }

  TBattlePlaceFacts BattlePlace() {
    TBattlePlaceFacts facts;
    facts.inBattle = BattleRunning() && QM_Fight != nullptr;
    if (facts.inBattle) {
      facts.battleKind = BattleKind();
      facts.battleNumber = BattleNumber();
      facts.cellRow = QM_Fight->CampOne[0].CellY;
    }
    facts.ownMap = OwnMap();
    facts.school = SchoolId();
    return facts;
  }

  TLearningRole LearnerFacts() {
    TLearningRole facts;
    facts.inBattle = BattleRunning();
    facts.onlineTime = OnlineTime();
    facts.artCapacity = ArtLimit();
    if (Form1 != nullptr) {
      facts.editionFlags = {Form1->EditionFlagA != 0, Form1->EditionFlagB != 0, Form1->EditionFlagC != 0,
                            Form1->EditionFlagD != 0};
    }
    if (qo_Role == nullptr) return facts;
    const Tqo_Role& role = *qo_Role;
    facts.attributes = {role.Strength,  role.Courage, role.Insight,     role.Fortune,
                        role.Composure, role.Agility, role.Constitution};
    facts.combatExperience = role.CombatExperience;
    facts.worldExperience = role.WorldExperience;
    facts.castrated = role.SelfFlag == 1;
    for (size_t i = 0; i < facts.basicArts.size() && i < role.BasicSkills.size(); ++i)
      facts.basicArts[i] = role.BasicSkills[i].level;
    facts.arts = KnownArts();
    facts.school = role.GetFactionId();
    facts.schoolSkill = role.SchoolSkillLevel;
    facts.secondMark = role.SecondMark != 0;
    facts.holdsItem = [](uint16_t item) { return qo_Role != nullptr && qo_Role->CountFreeItem(item) > 0; };
    return facts;
  }

  // --- event codes: the control panel's art capacity and the own role's busy mark, both set by the
  // server's event message.
  int32_t ArtLimit() override {
    return qo_ControlForm != nullptr ? qo_ControlForm->ArtCapacity : Tqo_ControlForm::kDefaultArtCapacity;
  }
  bool BusyMarkSet() override { return qo_Role != nullptr && qo_Role->Events.BusyMark != 0; }
  // --- end event codes
  // --- learning: the quick-spending pills start the command window's quick spending state at their
  // rate (points a second); the strongest (2500) also starts the state's 8-minute limit.
  bool PointResetRunning() override {
    return qo_CommandForm != nullptr && qo_CommandForm->quickPointRemoval != 0;
  }
  void StartPointReset(uint16_t item, int32_t step) override {
    if (qo_CommandForm == nullptr) return;
    Tqo_CommandForm& command = *qo_CommandForm;
    command.quickPointRemoval = 1;
    command.quickPointRate = step;
    command.lastPointPill = item;
    command.quickPointLimitStart = step == kStrongestPointRate ? FrameTick : 0;
  }
  static constexpr int32_t kStrongestPointRate = 2500;
  // --- end learning
 public:
  // --- battle: the item chosen as the own fighter's action, the summoning item noted, the mud-doll
  // marker (the item's id), the own fighter's gauge and the thrown weapons' safe zone.
  void SelectItemAction(uint16_t item, uint16_t secondValue, uint8_t grade) override {
    if (BattleServices != nullptr) BattleServices->SelectItemAction(item, secondValue, grade);
  }
  void NoteSummonItemUse(uint16_t item) override {
    if (BattleServices != nullptr) BattleServices->NoteSummonItemUse(item);
  }
  void SetMudDollMarker(uint16_t item) override {
    if (QM_Fight != nullptr) QM_Fight->MartialDollEffect = item;
  }
  bool OwnFighterReady() override { return QM_Fight != nullptr && QM_Fight->OwnFighterReady(); }
  // The zone value the thrown weapons compare: the own fighter stands in the war map's safe zone or not.
  int32_t SafeZoneValue() override { return InBattleSafeZone() ? kSafeZoneValue : 0; }
  static constexpr int32_t kSafeZoneValue = 90;
  // --- end battle
  // --- place: the link's flag that the server's contest switch (169/195) sets, the shark-race lobby, a
  // ride on a ferry line and the ship the own character is aboard.
  bool RestrictionFlag() override { return qo_Commute != nullptr && qo_Commute->MaskedChatFlag; }
  bool SharkRaceMenuShowing() override {
    return TableGameServices != nullptr && TableGameServices->SharkRaceMenuShown();
  }
  bool OnFerry() override {
    const TDox_Cart* cart = Dox_CartManager != nullptr ? Dox_CartManager->OwnCart() : nullptr;
    return cart != nullptr && IsFerryLine(cart->Line);
  }
  // The own character's ship-aboard value: the ship it boarded, 0 ashore.
  bool OnShip() override { return qo_Role != nullptr && qo_Role->ShipCartValue != 0; }
  // --- end place
  // Item 58424's fire show: one show under the pointer, then the map's stream from its 70th step on.
  void StartFireShowAtMouse() override {
    if (qo_MapCtrl != nullptr && qo_MenuHandler != nullptr)
      qo_MapCtrl->StartFireShow(qo_MenuHandler->MouseX(), qo_MenuHandler->MouseY(), 2, 2);
  }
  void StartFireShowCounter() override {
    if (qo_MapCtrl == nullptr) return;
    qo_MapCtrl->FireShowCounter = 70;
    qo_MapCtrl->FireShowRunning = 1;
  }
  // The seven base attributes by their codes 30..36 (strength to constitution).
  int32_t AttributeValue(int32_t code) override {
    if (qo_Role == nullptr || code < kFirstBaseAttribute || code > kFirstBaseAttribute + 6) return 0;
    const Tqo_Role& r = *qo_Role;
    const std::array<int32_t, 7> base = {r.Strength,  r.Courage, r.Insight,     r.Fortune,
                                         r.Composure, r.Agility, r.Constitution};
    return base[static_cast<size_t>(code - kFirstBaseAttribute)];
  }
  static constexpr int32_t kFirstBaseAttribute = 30;
  // The secret books of the third bag, counted by slot.
  int32_t CountBagThreeRange(uint16_t first, uint16_t last) override { return CountBagRange(3, first, last); }
  // The slot the OK/Cancel answers with tag 0 use, kept in the command window.
  void SetPendingSlot(int32_t slot) override {
    if (qo_CommandForm != nullptr) qo_CommandForm->pendingItemSlot = slot;
  }
  // The own character's castration flag and the advanced-skill model's merchant tool in use.
  bool Castrated() override { return qo_Role != nullptr && qo_Role->SelfFlag == 1; }
  bool MerchantInUse() override { return Tmav_HighLevelSkill::MerchantToolInUse != 0; }

  // --- the joins of the own character, the battle, the pointer, the inventory window and the features.
  // Entries 0..3 of the advanced-skill model's service pills are the sun, moon, star and ice defence
  // pills, running while their start tick is set.
  bool ServiceRunning(int32_t entry) override {
    if (entry < 0 || entry >= Tmav_HighLevelSkill::kDefencePills) return false;
    return Tmav_HighLevelSkill::PillTicks[static_cast<size_t>(entry)] != 0;
  }
  // The role's three pill timers live as long as the role.
  bool HasEffectTimer(int32_t timer) override { return qo_Role != nullptr && timer >= 0 && timer < 3; }
  uint8_t ProficiencyDouble() override { return Tmav_HighLevelSkill::ProficiencyDoubling; }
  void StartProficiencyDouble(uint8_t value) override { Tmav_HighLevelSkill::ProficiencyDoubling = value; }
  // 0: the role's food-and-drink flag with satiety and thirst full; 1 and 2: the model's bread and water
  // flags, which the server's 190/27 and 190/28 clear again.
  void SetSupplyFlag(int32_t which) override {
    if (which == 1) Tmav_HighLevelSkill::BreadFullness = 1;
    if (which == 2) Tmav_HighLevelSkill::WaterFullness = 1;
    if (which != 0 || qo_Role == nullptr) return;
    qo_Role->FullSupplyFlag = 1;
    qo_Role->Satiety = 100;
    qo_Role->Thirst = 100;
  }
  // The battle's second kind byte, which the battle start also reads for its opening requests.
  int32_t BattleSecondKind() override { return QM_Fight != nullptr ? QM_Fight->ViewMode : 0; }
  // The pointer is held by a couple's love animation.
  bool CursorBusy() override { return qo_Cursor != nullptr && qo_Cursor->busy; }
  // Life skills 8 and 9 (农夫, 捕鱼) and the basic medicine and inner arts.
  int32_t FarmingLevel() override { return LifeSkillLevel(kFarmingLifeSkill); }
  int32_t FishingLevel() override { return LifeSkillLevel(kFishingLifeSkill); }
  int32_t MedicineLevel() override { return BasicArtLevel(kBasicMedicineArt); }
  int32_t BasicInnerPowerLevel() override { return BasicArtLevel(kBasicInnerArt); }
  static int32_t LifeSkillLevel(size_t skill) {
    return qo_Role != nullptr ? qo_Role->LifeSkills[skill].level : 0;
  }
  static constexpr size_t kFarmingLifeSkill = 8;
  static constexpr size_t kFishingLifeSkill = 9;
  static constexpr int32_t kBasicInnerArt = 5;
  static constexpr int32_t kBasicMedicineArt = 9;
  // The main window's first edition flag, which it sets when it is made.
  bool EditionFlag() override { return Form1 != nullptr && Form1->EditionFlagA == 1; }
  // The bag-4 work items' state is the advanced-skill model's work state.
  void SetWorkState(int32_t state) override {
    if (state >= 0 && state <= 0xFF) Tmav_HighLevelSkill::SetWorkState(static_cast<uint8_t>(state));
  }
  // The running work item's name while its "使用中" notice repeats.
  std::string AdvancedEffectName() override {
    return Tmav_HighLevelSkill::WorkItemNoticeTick != 0 ? Tmav_HighLevelSkill::WorkItemName : std::string();
  }
  // Both tool field sets are the role's current tool, which the recipe lists (its id) and the work
  // cycle (with its second value and grade) read.
  void SetToolFields(int32_t /*which*/, uint16_t item, uint16_t secondValue, uint8_t grade) override {
    SetCurrentTool(item, secondValue, grade);
  }
  // The tool list's composition tools: the tool with count 0 and duration 60.
  void SetWorkTool(uint16_t tool) override { SetCurrentTool(tool, 0, kToolListDuration); }
  static constexpr uint8_t kToolListDuration = 60;
  static void SetCurrentTool(uint16_t item, uint16_t secondValue, uint8_t grade) {
    if (qo_Role == nullptr) return;
    qo_Role->SetToolKind(item);
    qo_Role->ToolItem = item;
    qo_Role->AimedItemValueWord = secondValue;
    qo_Role->AimedItemUses = grade;
  }
  void ClearGatheringTool() override {
    if (qo_Role != nullptr) qo_Role->SetToolKind(0);
  }
  // The own person's placed object of the kind stands in the scene.
  bool HasPlacedObject(int32_t kind) override {
    return WorldObjectServices != nullptr && WorldObjectServices->FindItemNpc(OwnPersonId(), kind) >= 0;
  }
  // The inventory window's book checks: study-table rows 0..2, the lifetime NPC-school check and the
  // advanced art check that needs full learning points.
  bool BookCheck(int32_t which, uint16_t art) override {
    if (qo_ItemForm == nullptr) return false;
    if (which >= 0 && which <= 2) return qo_ItemForm->CheckStudyLevel(which);
    if (which == kLifetimeSchoolBookCheck) return qo_ItemForm->CheckNpcSchoolArtStudy(art);
    if (which == kFullPointsBookCheck) return qo_ItemForm->CheckAdvancedArtStudy(art);
    return false;
  }
  static constexpr int32_t kLifetimeSchoolBookCheck = 3;
  static constexpr int32_t kFullPointsBookCheck = 4;
  int32_t ActionBlocker(int32_t question) override {
    return qo_ItemForm != nullptr ? qo_ItemForm->GetActionBlocker(question) : 0;
  }
  bool LargeInventoryLayout() override {
    return qo_ItemForm != nullptr && qo_ItemForm->layout == Tqo_ItemForm::kLargeLayout;
  }
  // The bar entry's linked bag-3 slot, -1 while it is not linked.
  int32_t QuickBarLinkedSlot(int32_t entry) override {
    if (qo_Role == nullptr || entry < 0 || entry >= kQuickBarEntries) return -1;
    const ::QuickBarEntry& e = qo_Role->QuickBar[static_cast<size_t>(entry)];
    return e.link != 0 ? e.bagSlot : -1;
  }
  // On the second link a uniform piece takes off every worn piece of positions 1..9 outside the series.
  void TakeOffNonUniformPieces() override {
    if (qo_Role == nullptr) return;
    for (int32_t position = 1; position <= 9; ++position) {
      const uint16_t worn = qo_Role->EquipAt(position).item;
      if (worn != 0 && !IsUniformSeries(worn)) qo_Role->TakeOffEquipment(position);
    }
  }
  // The general list window's stored tag (the slot it keeps for its answer).
  void ClearListTag() override {
    if (ListWindowServices != nullptr) ListWindowServices->ClearPendingValue();
  }
  // The own ship is the sea manager's current ship of kind 7; its captain is the person whose id the ship
  // bears, as the ship control window counts it.
  bool GhostShip() override { return SeaServices != nullptr && SeaServices->CurrentShipIsKind7(); }
  bool ShipCaptain() override {
    const TDox_Boat* own = Dox_BoatManager != nullptr ? Dox_BoatManager->ownShip : nullptr;
    return own != nullptr && own->id != 0 && own->id == OwnPersonId();
  }
  // A chosen list row closes the list window before its answer runs; an answer that ends the list
  // closes it in case it was shown again.
  void ClosePickList() override {
    if (Dox_Form != nullptr && Dox_Form->Showing) Dox_Form->CloseList();
  }
  // The hole class and limit of an equipment item, as the equipment picker asks them.
  uint8_t HoleClassOfItem(uint16_t item, int32_t& limit) override {
    limit = 0;
    return static_cast<uint8_t>(ItemUpgradeClassStub(item, limit));
  }
  // The weapon-attribute record (of all forty) whose key is the worn weapon's attribute word.
  bool AncientWeaponRecord(TWeaponAttributeView& record) override {
    if (qo_Role == nullptr) return false;
    const uint16_t key = qo_Role->EquipAt(6).valueWord;
    if (qo_Role->EquipAt(6).item == 0 || key == 0) return false;
    const int32_t number = AttributeWeaponsB.NumberOfSerial(key);
    const AttributeWeaponRecordB* r = number != 0 ? AttributeWeaponsB.At(number) : nullptr;
    if (r == nullptr) return false;
    record = {r->Serial, {r->Kind1, r->Kind2}, {r->Level1, r->Level2}};
    return true;
  }

  // TItemUseWorld members answered as nothing here:
  // The effect-use counts of entries 86..92 have no message that fills them: nothing has been counted.
  uint16_t EffectUseCount(int32_t /*entry*/) override { return 0; }
  // No table says which items scenes 1706..1721 forbid: all may be worn.
  bool SceneForbidsEquipment(uint16_t /*item*/) override { return false; }
  // No message sets the role's two event-item flags: the event items stay refused.
  bool EventItemFlag(int32_t /*flag*/) override { return false; }
  // No message fills the control panel's feeding counter: item 29017 stays refused from the bag.
  int32_t FeedingCounter() override { return 0; }
  // No battle message sets an input-locked byte: the bar is never locked by it.
  bool BattleInputLocked() override { return false; }
  // No battle message sets a takes-commands byte: the own fighter's readiness alone decides.
  bool BattleTakesCommands() override { return true; }
  // No message tells the hall pills' eaten counts: none eaten.
  int32_t HallPillsEaten(int32_t /*entry*/) override { return 0; }
  // No message fills the role's third food byte.
  uint8_t ThirdFoodValue() override { return 0; }
  // No message names a worn special item apart from the equipment.
  uint16_t WornSpecialItem() override { return 0; }
  // No message sets the eight special-tool skill flags.
  uint8_t SpecialToolFlag(char /*flag*/) override { return 0; }
  // No message sets the special work flag of items 16121..16125.
  bool SpecialWorkFlag() override { return false; }
  // Nothing reads the skill-target-from-bar flag back.
  void SetSkillTargetFromBar() override {}
  // Nothing records the time of a book use: every book may be read.
  uint32_t LastBookUseTime() override { return 0; }
  // Nothing sets or reads the manual-confirm flag.
  void ClearManualConfirm() override {}
  // The server's clock is known only as the text of a notice that came some time ago: midnight is read.
  int32_t ServerMinuteOfDay() override { return 0; }
  // No message sets the control panel's feeding mode.
  bool FeedingMode() override { return false; }
  // No message sets the stage controller's jade flag.
  bool JadeFlag() override { return false; }
  // No message fills the control panel's counter of item 28263.
  int32_t PanelCounter() override { return 0; }
  // The place of the hole limit in the item record is not known: no item has holes of its own.
  int32_t DefinitionHoleLimit(uint16_t /*item*/) override { return 0; }
  // The book list keeps the chosen mode and its books itself; nothing reads them back from here.
  void StartBookExchange(int32_t /*mode*/) override {}
  void SetBookChoices(const std::vector<uint16_t>& /*ids*/) override {}
  // The tool list keeps the chosen profession as its own tag; nothing reads it back from here.
  void SetProfession(int32_t /*profession*/) override {}
};

}  // namespace

void InstallItemUseWorld() {
  static TLiveItemUseWorld world;
  SetItemUseWorld(&world);
}

void RemoveItemUseWorld() {
  SetItemUseWorld(nullptr);
}
