// The do-nothing answers of `TItemUseWorld` for test doubles: a double derives from its base here and
// overrides what its test needs.
#pragma once

#include "items/item_use_world.h"

// Answers every query with a fixed value and gives every command an empty body, so code that needs
// a `TItemUseWorld` can run with no game behind it. Most answers are zero, false or empty; the few
// that are true, -1, 1, 50 or 1000 are the ones to know before relying on a default. No state is
// kept, so a setter never changes what its getter returns, and calls may come in any order.
// Callbacks handed in are dropped without being called. A double that needs a command to have an
// effect must store the value itself and override both sides.
class TNullItemUseWorld : public TItemUseWorld {
 public:
  // The pre-checks' facts: a plain role with nothing going on.
  uint8_t Satiety() override { return 0; }
  // One of the few non-zero defaults: code under test sees 1 without any setup, so a case for
  // another value needs an override.
  uint8_t Sex() override { return 1; }
  // `KnownArts`, `ArtsKnown` and `KnowsArtAtLeast` are separate constants, none computed from
  // another. A double that gives the role an art must override each one the tested path reads, or
  // they will disagree.
  std::vector<TKnownArt> KnownArts() override { return {}; }
  uint16_t ReadingLevel() override { return 0; }
  uint16_t TradeLevel() override { return 0; }
  uint16_t BasicArtLevel(int32_t /*art*/) override { return 0; }
  int32_t BasicArtPoints(int32_t /*art*/) override { return 0; }
  uint16_t SchoolId() override { return 0; }
  uint16_t OrgId() override { return 0; }
  int32_t OwnPersonOrgId() override { return 0; }
  int64_t CombatExperience() override { return 0; }
  // Limit and load are both 0, which leaves no spare capacity: a check such as 0 + 5 > 0 finds an
  // item of weight 5 too heavy. Tests about gaining items usually need a larger limit.
  int32_t MaxLoad() override { return 0; }
  int32_t CurrentLoad() override { return 0; }
  int32_t CarriedSlotsInUse() override { return 0; }
  uint32_t Money() override { return 0; }
  uint8_t HammerCounter(int32_t /*which*/) override { return 0; }
  // The raise is not counted: after three calls `HammerCounter` still returns 0.
  void RaiseHammerCounter(int32_t /*which*/) override {}
  uint16_t EffectUseCount(int32_t /*entry*/) override { return 0; }
  // Stays true for a slot already passed to `StartTimedEffect`, so starting slot 2 twice finds it
  // free both times.
  bool TimedEffectSlotFree(int32_t /*slot*/) override { return true; }
  void StartTimedEffect(int32_t /*slot*/, uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/,
                        uint32_t /*startTick*/) override {}
  int32_t OnlineTime() override { return 0; }
  bool BattleRunning() override { return false; }
  void RunCommand(int32_t /*command*/) override {}
  void AskWithItemTag(const std::string& /*prompt*/, uint16_t /*item*/) override {}

  // The rest of the world.
  int32_t SceneNumber() override { return 0; }
  int32_t SceneMode() override { return 0; }
  int32_t OwnMap() override { return 0; }
  bool QuizEventFlag() override { return false; }
  bool SharkRaceMenuShowing() override { return false; }
  bool OnFerry() override { return false; }
  bool OnUnmooredShip() override { return false; }
  bool Riding() override { return false; }
  bool InParty() override { return false; }
  bool PartyLeader() override { return false; }
  bool RestrictionFlag() override { return false; }
  bool SecondLink() override { return false; }
  uint8_t FirstRankByte() override { return 0; }
  // Non-zero, so a comparison with an id left at 0 does not match the own person by accident.
  int32_t OwnPersonId() override { return 1000; }
  bool SceneForbidsEquipment(uint16_t /*item*/) override { return false; }
  bool IsUniformSeries(uint16_t /*item*/) override { return false; }
  bool CursorBusy() override { return false; }
  bool EventItemFlag(int32_t /*flag*/) override { return false; }
  int32_t FeedingCounter() override { return 0; }
  int32_t BattleKind() override { return 0; }
  int32_t BattleNumber() override { return 0; }
  int32_t BattleSecondKind() override { return 0; }
  bool BattleInputLocked() override { return false; }
  bool MudDollEffect() override { return false; }
  bool WeaponAttributeEffectOn() override { return false; }
  // This and `BattleTakesCommands` are true even while `BattleRunning` is false. A double that
  // turns the battle on therefore gets a ready fighter without further overrides.
  bool OwnFighterReady() override { return true; }
  bool BattleTakesCommands() override { return true; }
  bool InBattleSafeZone() override { return false; }
  int32_t SafeZoneValue() override { return 0; }
  bool IsSpecialBattleNoItems() override { return false; }
  bool RefuseItemInBattle(int32_t /*checkKind*/) override { return false; }
  std::string SkillUseRefusal(uint16_t /*item*/) override { return {}; }
  void SelectItemAction(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) override {}
  void CancelFightCommand() override {}
  void NoteSummonItemUse(uint16_t /*item*/) override {}
  void SetMudDollMarker(uint16_t /*item*/) override {}
  void RemoveShortcutItem(uint16_t /*item*/) override {}
  int32_t StatusValue(int32_t /*index*/) override { return 0; }
  void ClearStatusValues() override {}
  // Every timer exists but none runs, whatever the index. `StartEffectTimer` does not change that,
  // so a test of a second use while the timer runs must override `EffectTimerRunning`.
  bool HasEffectTimer(int32_t /*timer*/) override { return true; }
  bool EffectTimerRunning(int32_t /*timer*/) override { return false; }
  void StartEffectTimer(int32_t /*timer*/, int32_t /*seconds*/) override {}
  void SetAutoPill(int32_t /*timer*/, bool /*outsideBattle*/, bool /*on*/) override {}
  bool ServiceRunning(int32_t /*entry*/) override { return false; }
  int32_t HallPillsEaten(int32_t /*entry*/) override { return 0; }
  bool PointResetRunning() override { return false; }
  void StartPointReset(uint16_t /*item*/, int32_t /*step*/) override {}
  uint8_t ProficiencyDouble() override { return 0; }
  void StartProficiencyDouble(uint8_t /*value*/) override {}
  void SetSupplyFlag(int32_t /*which*/) override {}
  uint8_t ThirdFoodValue() override { return 0; }
  // Not linked to the setter: after `SetLearningPoints(30)` this still returns 0. The killing aura
  // pair behaves the same way.
  int32_t LearningPoints() override { return 0; }
  void SetLearningPoints(int32_t /*value*/) override {}
  int32_t KillingAura() override { return 0; }
  void SetKillingAura(int32_t /*value*/) override {}
  int64_t Fame() override { return 0; }
  int64_t JianghuExperience() override { return 0; }
  int32_t HitPoints() override { return 0; }
  int32_t InnerForce() override { return 0; }
  int32_t MaxInnerForce() override { return 0; }
  // Does not consult `AttributeValue`: even a comparison that the value 0 would satisfy comes back
  // false. Overriding the value alone leaves this answer as it is.
  bool TestAttribute(int32_t /*code*/, int32_t /*comparison*/, int64_t /*operand*/) override { return false; }
  int32_t AttributeValue(int32_t /*code*/) override { return 0; }
  bool MerchantInUse() override { return false; }
  void SetMerchantInUse() override {}
  uint16_t WornSpecialItem() override { return 0; }
  uint16_t WornWeapon() override { return 0; }
  // Not derived from `CountItem`. A double that holds three pieces should override both, and also
  // the range and variant counts if the tested code asks them.
  bool HoldsItem(uint16_t /*item*/) override { return false; }
  int32_t CountItem(uint16_t /*item*/) override { return 0; }
  int32_t CountBagThreeRange(uint16_t /*first*/, uint16_t /*last*/) override { return 0; }
  int32_t FishingLevel() override { return 0; }
  int32_t FarmingLevel() override { return 0; }
  int32_t BasicPoisonLevel() override { return 0; }
  uint8_t SpecialToolFlag(char /*flag*/) override { return 0; }
  bool SpecialWorkFlag() override { return false; }
  // Skill questions for tools pass by default, although the numeric levels such as `FishingLevel`
  // and `PlantingSkillLevel` are 0.
  bool HasSkillForTool(uint16_t /*item*/) override { return true; }
  bool HasSkillForSpecialTool(uint16_t /*item*/) override { return true; }
  int32_t PlantingSkillLevel(int32_t /*value*/, int32_t /*grade*/) override { return 0; }
  void SetWorkState(int32_t /*state*/) override {}
  void SetToolFields(int32_t /*which*/, uint16_t /*item*/, uint16_t /*secondValue*/,
                     uint8_t /*grade*/) override {}
  void ClearGatheringTool() override {}
  void SetSkillTargetFromBar() override {}
  void SetSecondToolFlag() override {}
  void SetToolUseFlag() override {}
  bool HasPlacedObject(int32_t /*kind*/) override { return false; }
  bool OnShip() override { return false; }
  bool DevilNeedsName() override { return true; }
  bool KnowsArtAtLeast(uint16_t /*art*/, int32_t /*level*/) override { return false; }
  std::string ArtName(uint16_t /*art*/) override { return {}; }
  int32_t ArtsKnown() override { return 0; }
  bool BookCheck(int32_t /*which*/, uint16_t /*art*/) override { return true; }
  uint32_t LastBookUseTime() override { return 0; }
  std::string SpecialArtRefusal(uint16_t /*item*/) override { return {}; }
  std::string ArtBookRefusal(uint16_t /*art*/) override { return {}; }
  // With `ArtsKnown` at 0 this leaves room for 50 - 0 = 50 more arts, so a test of a full list
  // must raise the count to 50 or lower this limit.
  int32_t ArtLimit() override { return 50; }
  // `artName` is not written, so the caller's string keeps whatever it held before the call.
  int32_t ManualLevel(uint16_t /*item*/, std::string& /*artName*/) override { return 0; }
  void ClearManualConfirm() override {}
  bool Castrated() override { return false; }
  bool EditionFlag() override { return false; }
  int32_t BasicInnerPowerLevel() override { return 0; }
  void SetStudyStartTick() override {}
  std::string AdvancedEffectName() override { return {}; }
  void SetOilAccepted(bool /*accepted*/) override {}
  bool RunClearLearningPoints() override { return false; }
  // The clock stands still at 0, as does `LastBookUseTime`, so the elapsed time is 0 - 0 = 0 and a
  // wait of 1000 ticks never ends. Tests of waiting periods need to override this.
  uint32_t Now() override { return 0; }
  int32_t ServerMinuteOfDay() override { return 0; }
  // The same value-initialised view comes back for every position, and neither `SetSlotState` nor
  // `ClearBagSlot` alters it.
  TBagSlotView Slot(int32_t /*bag*/, int32_t /*slot*/) override { return {}; }
  void SetSlotState(int32_t /*bag*/, int32_t /*slot*/, uint8_t /*state*/) override {}
  void ClearBagSlot(int32_t /*bag*/, int32_t /*slot*/) override {}
  // On this false result `bag` and `slot` are left unwritten, so a caller may not read them unless
  // it set them beforehand.
  bool FindItemSlot(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/, int32_t& /*bag*/,
                    int32_t& /*slot*/) override {
    return false;
  }
  void RemoveOneItem(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) override {}
  TBagSlotView QuickBarEntry(int32_t /*entry*/) override { return {}; }
  // -1 rather than 0, which keeps the answer distinct from a link to slot 0.
  int32_t QuickBarLinkedSlot(int32_t /*entry*/) override { return -1; }
  void RemoveFromQuickBar(int32_t /*entry*/) override {}
  void ClearQuickBarEntry(int32_t /*entry*/) override {}
  void DropQuickBarEntry(int32_t /*entry*/) override {}
  void LinkQuickBarEntry(int32_t /*entry*/, int32_t /*slot*/) override {}
  void SetShortcutSource(int32_t /*source*/) override {}
  void UseBagItem(int32_t /*mode*/, int32_t /*slot*/, uint32_t /*targetId*/) override {}
  void WearItem(int32_t /*position*/, int32_t /*bag*/, int32_t /*slot*/) override {}
  void TakeOffNonUniformPieces() override {}
  void BeginItemTargeting(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) override {}
  void BeginSkillTargeting(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) override {}
  void ReadSkillBook(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) override {}
  void HideWindow(Tqo_GrBasic* /*window*/) override {}
  void Notice(const std::string& /*text*/) override {}
  // `answer` is never called, so neither the OK nor the cancel branch runs. A test of what follows
  // the question must override this and call or keep the callback.
  void AskOkCancel(const std::string& /*text*/, int32_t /*tag*/, TAnswer /*answer*/) override {}
  void SetPendingItem(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) override {}
  void SetPendingSlot(int32_t /*slot*/) override {}
  void ClearListTag() override {}
  void OpenFeature(TItemFeature /*feature*/, int32_t /*argument*/) override {}
  void ShowFeatureList(int32_t /*kind*/, const std::string& /*text*/) override {}
  void ShowServerList(int32_t /*kind*/, int32_t /*value*/) override {}
  // `click` is dropped too, so nothing happens after the cursor is armed.
  void ArmCursor(const std::string& /*file*/, int32_t /*cursorSlot*/, int32_t /*kind*/,
                 TItemClick /*click*/) override {}
  void StartFireShowAtMouse() override {}
  void StartFireShowCounter() override {}
  int32_t EffectKind(int32_t /*number*/) override { return -1; }
  bool MayAddEffect(int32_t /*number*/) override { return true; }
  TEffectEntryView RunningEffect(int32_t /*kind*/) override { return {}; }
  bool GuardianPlaceTaken(int32_t /*place*/) override { return false; }
  int32_t GuardianNumber(int32_t /*place*/) override { return 0; }
  bool GuardianOffering(int32_t /*place*/) override { return false; }
  bool WearsAncientWeapon() override { return false; }
  bool WearsAttributeWeapon() override { return false; }
  bool GhostShip() override { return false; }
  int32_t MedicineLevel() override { return 0; }
  bool FeedingMode() override { return false; }
  int32_t CountItemVariant(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) override {
    return 0;
  }
  bool MayUseTransportItem(uint16_t /*item*/) override { return true; }
  // Remains false after `OpenFeature`, which records nothing.
  bool FeatureOpen(TItemFeature /*feature*/) override { return false; }
  bool JadeFlag() override { return false; }
  int32_t ActionBlocker(int32_t /*question*/) override { return 0; }
  bool MoneyLocked() override { return false; }
  bool ShipCaptain() override { return false; }
  bool GreetingCardOpen() override { return false; }
  bool LargeInventoryLayout() override { return false; }
  int32_t PanelCounter() override { return 0; }
  void SetBankItemSlot(int32_t /*slot*/) override {}
  void SetLastBoxItem(uint16_t /*item*/) override {}
  void SetBoxKeySlot(int32_t /*slot*/) override {}
  void SetHomeRequestFlags() override {}
  void SetCursorCommandTarget(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) override {}
  void SetCursorTargetItem(uint16_t /*item*/) override {}
  // A loop over the slots runs zero times, so `Slot` is not reached that way. A double with bag
  // contents has to override both.
  int32_t BagSize(int32_t /*bag*/) override { return 0; }
  void ShowPickList(const TItemPickList& /*list*/) override {}
  void ClosePickList() override {}
  // Unlike the other methods with reference parameters here, this one writes its output, so the
  // caller always reads a limit of 0 and not an old value.
  uint8_t HoleClassOfItem(uint16_t /*item*/, int32_t& limit) override {
    limit = 0;
    return 0;
  }
  int32_t DefinitionHoleLimit(uint16_t /*item*/) override { return 0; }
  std::string AncientWeaponAttributeLine(uint16_t /*weapon*/, int32_t /*which*/) override { return {}; }
  // `record` stays as the caller passed it; only the false result tells that nothing was filled
  // in.
  bool AncientWeaponRecord(TWeaponAttributeView& /*record*/) override { return false; }
  // Still true after `SetOwlErrand`, so a test with the owl away must override this answer.
  bool OwlAtHome() override { return true; }
  void SetOwlErrand(int32_t /*errand*/) override {}
  void StartBookExchange(int32_t /*mode*/) override {}
  void SetBookChoices(const std::vector<uint16_t>& /*ids*/) override {}
  bool BookExchangeExcluded(uint16_t /*book*/) override { return false; }
  uint16_t TreasureBookSource(uint16_t /*book*/) override { return 0; }
  int32_t CountBagRange(int32_t /*bag*/, uint16_t /*first*/, uint16_t /*last*/) override { return 0; }
  void SetProfession(int32_t /*profession*/) override {}
  void SetWorkTool(uint16_t /*tool*/) override {}
  void PlaceMemoryChoice(int32_t /*choice*/) override {}
  bool BusyMarkSet() override { return false; }
};
