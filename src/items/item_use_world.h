// What the use of an item from a bag cell or from the short-cut bar reads of the game and does to it:
// the own character, the battle, the scene, the HUD's questions and the feature windows. The live world
// is filled by the HUD when it makes the inventory window; tests put their own in place. The pre-checks'
// facts are those of TItemUseFacts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "items/item_use_checks.h"
#include "services/actor_services.h"  // TBagSlotView

class Tqo_GrBasic;
struct TItemPickList;

// The windows and lists an item use may open, with the argument each takes (the item id unless said).
enum class TItemFeature : uint8_t {
  CardCollection,       // the card collection window
  LotteryTicket,        // the lottery-ticket window for this ticket
  ExchangeList,         // the exchange list of the ticket's package contents
  DrillWugonArts,       // the martial-drill window's art list (effect kind 12)
  DrillWindow,          // the martial-drill window set to a drill kind (argument)
  ComposeChooserKinds,  // the first composition chooser filled with the kinds of a tool (argument)
  ComposeChooserFor,    // the first composition chooser filled for the item
  ComposeToolSelect,    // the second composition chooser with the tool selected
  ProspectChoices,      // the prospect choices: argument = kind * 10 + grade
  RestorableItems,      // the advanced skill's restorable items of the tool
  PoisonMaterials,      // the poison materials window
  DevilWindow,          // the devil window (shown with its food grid)
  DevilNaming,          // the devil's name question
  StoneMaker,           // the stone-making window
  StudyBook,            // the advanced skill's study book
  PracticeBook,         // the advanced skill's practice book
  OfflineStudy,         // the offline-study window
  SchoolCopy,           // the inventory window's school-copy test of the item
  BoxPicture,           // the box-picture window (argument: mode)
  BankWindow,           // the bank window (argument: the slot)
  BonusWindow,          // the bonus window (argument: mode)
  ExplainWindow,        // the explanation window
  GreetingCard,         // the greeting-card window
  WorldMap,             // the world map window takes the focus
  CastrationQuestion,   // the command window's castration question
  VioletOil,            // the OK/Cancel box asks about the violet oil for the book
  GuardianChoice,       // the guardian choice list (argument 0 with devotion, 1 with level)
  NormalWindow,         // a new normal window (argument: its kind)
  BodyGuard,            // the bodyguard window
  Express,              // the express window
  DollCartQuestion,     // the doll-cart question of the command window
  DisguiseList,         // the disguise list window (argument: its kind)
  GuardianWindow,       // the guardian window for the selected place (argument)
  RestoreDollQuestion,  // the restore-doll question (argument: its tag)
  EquipmentPicker,      // the general list window's equipment picker for the item
  RepairBox,            // the repair box (argument: the box item x 256 + the uses it is set to)
  FireworkText,         // the firework text question
  WishText,             // the wish question (at most 32 characters)
  FlowerWindow,         // the flower window for the item
  AirLight,             // the sky-lantern window for the item
  FaceOff,              // the face-off window
  TransportChoice,      // the look-up of a destination for the transport item
  PersonSearch,         // the person-search question
  BountyText,           // the bounty question
  NpcTalk,              // the NPC talk window
  StallGoodsTrade,      // the stall goods window of the trade way
  StallGoodsOwn,        // the own stall goods window
  MiniGame,             // the mini-game flag set and mini-game 50 started by the scene controller
  FeedingNumber,        // the feeding number question (argument: the most)
  OrgOkBox,             // the organisation OK box (argument: kind)
  Treasure,             // the treasure window
  QuickActions,         // the quick-action menu of the inventory window's selection
  RestoreDollOnBar,     // the restore-doll question of a quick-bar entry (argument: the entry)
};

// What the next click on the map does after an item armed the cursor.
enum class TItemClick : uint8_t {
  None,
  Targeting,            // the cursor's targeting flag (the role handles the click)
  AdvancedSkillTarget,  // the advanced-skill model's target routine
  Planting,             // the command window's planting routine
  Campfire,             // the command window's campfire routine
  Barbecue,             // the command window's barbecue routine
  CommandTarget,        // the command window's target routine
  KindAction,           // the pointer's own action of its kind (aimed items and toys), no callback
};

// The own ancient weapon's attribute record: its key and the value and level of its two attributes.
struct TWeaponAttributeView {
  uint16_t key = 0;
  uint8_t value[2] = {0, 0};
  uint8_t level[2] = {0, 0};
};

// A running effect of kinds 13, 14 and 15 of the effect manager.
struct TEffectEntryView {
  bool exists = false;
  int32_t type = 0;
  std::string name;  // GB bytes; empty when the entry has none
};

class TItemUseWorld : public TItemUseFacts {
 public:
  using TAnswer = std::function<void(bool ok)>;

  // --- Scene and place.
  virtual int32_t SceneNumber() = 0;
  virtual int32_t SceneMode() = 0;  // 3: a mini-game
  virtual int32_t OwnMap() = 0;
  virtual bool QuizEventFlag() = 0;
  virtual bool SharkRaceMenuShowing() = 0;
  virtual bool OnFerry() = 0;
  virtual bool OnUnmooredShip() = 0;
  virtual bool Riding() = 0;
  virtual bool InParty() = 0;
  virtual bool PartyLeader() = 0;
  // The link's server-set restriction flag and the second link (redirect flag).
  virtual bool RestrictionFlag() = 0;
  virtual bool SecondLink() = 0;
  // The first rank byte of the own person's player record (a merchant: 11..18 or 138..145).
  virtual uint8_t FirstRankByte() = 0;
  // The own person's id (the martial-drill puppets do nothing for ids 71..400).
  virtual int32_t OwnPersonId() = 0;
  // The scene's equipment test of scenes 1706..1721.
  virtual bool SceneForbidsEquipment(uint16_t /*item*/) = 0;
  virtual bool IsUniformSeries(uint16_t /*item*/) = 0;
  virtual bool CursorBusy() = 0;
  // The role's event-item flags 1 and 2, and the control panel's feeding counter.
  virtual bool EventItemFlag(int32_t /*flag*/) = 0;
  virtual int32_t FeedingCounter() = 0;

  // --- Battle.
  virtual int32_t BattleKind() = 0;
  virtual int32_t BattleNumber() = 0;
  virtual int32_t BattleSecondKind() = 0;
  virtual bool BattleInputLocked() = 0;
  virtual bool MudDollEffect() = 0;
  virtual bool WeaponAttributeEffectOn() = 0;
  virtual bool OwnFighterReady() = 0;
  virtual bool BattleTakesCommands() = 0;
  virtual bool InBattleSafeZone() = 0;
  virtual int32_t SafeZoneValue() = 0;
  virtual bool IsSpecialBattleNoItems() = 0;
  // The game rule's refusal of an item in battle by check kind; posts its own notice when it refuses.
  virtual bool RefuseItemInBattle(int32_t /*checkKind*/) = 0;
  // The skill rule's refusal text of the mud-doll items; empty when it allows them.
  virtual std::string SkillUseRefusal(uint16_t /*item*/) = 0;
  virtual void SelectItemAction(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) = 0;
  virtual void CancelFightCommand() = 0;
  virtual void NoteSummonItemUse(uint16_t /*item*/) = 0;
  virtual void SetMudDollMarker(uint16_t /*item*/) = 0;
  // The saved short-cut pages lose the item (scenes 1741..1743, 1750, 1751).
  virtual void RemoveShortcutItem(uint16_t /*item*/) = 0;

  // --- The own character.
  // Status entries 0..27 (9 stun, 10 and 12 the talisman).
  virtual int32_t StatusValue(int32_t /*index*/) = 0;
  virtual void ClearStatusValues() = 0;  // every entry but 17
  virtual bool HasEffectTimer(int32_t /*timer*/) = 0;
  // The pill timers 0 (煞气不减丹), 1 (练功丹), 2 (内力练功丹).
  virtual bool EffectTimerRunning(int32_t /*timer*/) = 0;
  virtual void StartEffectTimer(int32_t /*timer*/, int32_t /*seconds*/) = 0;
  // The automatic use of training pill 1 or 2, in battle or outside it.
  virtual void SetAutoPill(int32_t /*timer*/, bool /*outsideBattle*/, bool /*on*/) = 0;
  // The service pills' running values 0..3 and the hall pills' eaten counts 0..2.
  virtual bool ServiceRunning(int32_t /*entry*/) = 0;
  virtual int32_t HallPillsEaten(int32_t /*entry*/) = 0;
  // The command window's quick point reset and the proficiency-double byte.
  virtual bool PointResetRunning() = 0;
  virtual void StartPointReset(uint16_t /*item*/, int32_t /*step*/) = 0;
  virtual uint8_t ProficiencyDouble() = 0;
  virtual void StartProficiencyDouble(uint8_t /*value*/) = 0;
  // 0 the food-and-drink flag with satiety and thirst 100, 1 the bread flag, 2 the water flag.
  virtual void SetSupplyFlag(int32_t /*which*/) = 0;
  virtual uint8_t ThirdFoodValue() = 0;
  virtual int32_t LearningPoints() = 0;
  virtual void SetLearningPoints(int32_t /*value*/) = 0;
  virtual int32_t KillingAura() = 0;
  virtual void SetKillingAura(int32_t /*value*/) = 0;
  virtual int64_t Fame() = 0;
  virtual int64_t JianghuExperience() = 0;
  virtual int32_t HitPoints() = 0;
  virtual int32_t InnerForce() = 0;
  virtual int32_t MaxInnerForce() = 0;
  // Attribute codes 30..36; comparison 0 "at least".
  virtual bool TestAttribute(int32_t /*code*/, int32_t /*comparison*/, int64_t /*operand*/) = 0;
  virtual int32_t AttributeValue(int32_t /*code*/) = 0;
  virtual bool MerchantInUse() = 0;
  virtual void SetMerchantInUse() = 0;
  virtual uint16_t WornSpecialItem() = 0;
  virtual uint16_t WornWeapon() = 0;
  virtual bool HoldsItem(uint16_t /*item*/) = 0;
  // Pieces of the item in normal-state slots.
  virtual int32_t CountItem(uint16_t /*item*/) = 0;
  // Bag-3 slots holding books of the range (first..last) whatever their grade.
  virtual int32_t CountBagThreeRange(uint16_t /*first*/, uint16_t /*last*/) = 0;
  virtual int32_t FishingLevel() = 0;
  virtual int32_t FarmingLevel() = 0;
  virtual int32_t BasicPoisonLevel() = 0;
  // Special-tool skill flags 'A'..'H' and the special work flag of items 16121..16125.
  virtual uint8_t SpecialToolFlag(char /*flag*/) = 0;
  virtual bool SpecialWorkFlag() = 0;
  virtual bool HasSkillForTool(uint16_t /*item*/) = 0;
  virtual bool HasSkillForSpecialTool(uint16_t /*item*/) = 0;
  virtual int32_t PlantingSkillLevel(int32_t /*value*/, int32_t /*grade*/) = 0;
  virtual void SetWorkState(int32_t /*state*/) = 0;
  // 1: the first tool fields (composition), 2: the second (mining).
  virtual void SetToolFields(int32_t /*which*/, uint16_t /*item*/, uint16_t /*secondValue*/,
                             uint8_t /*grade*/) = 0;
  virtual void ClearGatheringTool() = 0;
  // The skill-target-from-bar flag and the command window's second-tool flag.
  virtual void SetSkillTargetFromBar() = 0;
  virtual void SetSecondToolFlag() = 0;
  // The stage controller's tool-use flag (the quick bar's smith's hammer awaits the server's tool reply).
  virtual void SetToolUseFlag() = 0;
  // The own person's placed object of a kind (1 campfire, 2 pumpkin, 5 peace tree).
  virtual bool HasPlacedObject(int32_t /*kind*/) = 0;
  virtual bool OnShip() = 0;
  // The devil window is absent or still in its naming state.
  virtual bool DevilNeedsName() = 0;
  // The art tests of the books: known at that level or above, the art's name, the art count.
  virtual bool KnowsArtAtLeast(uint16_t /*art*/, int32_t /*level*/) = 0;
  virtual std::string ArtName(uint16_t /*art*/) = 0;
  virtual int32_t ArtsKnown() = 0;
  // The inventory window's book checks (each posts its own refusal): learning table row 0..2, lifetime
  // school, full learning points.
  virtual bool BookCheck(int32_t /*which*/, uint16_t /*art*/) = 0;
  virtual uint32_t LastBookUseTime() = 0;
  // The special-art rule's refusal text of the item (empty: allowed), the arts limit of the control
  // panel, and a secret manual's art name and highest learnable level (0: none).
  virtual std::string SpecialArtRefusal(uint16_t /*item*/) = 0;
  // The art-book rule's refusal text (GB) for a scroll teaching `art`: the art known already, the arts
  // full, or the role short of the book's conditions; empty: allowed.
  virtual std::string ArtBookRefusal(uint16_t /*art*/) = 0;
  virtual int32_t ArtLimit() = 0;
  virtual int32_t ManualLevel(uint16_t /*item*/, std::string& /*artName*/) = 0;
  virtual void ClearManualConfirm() = 0;
  virtual bool Castrated() = 0;
  virtual bool EditionFlag() = 0;
  virtual int32_t BasicInnerPowerLevel() = 0;
  virtual void SetStudyStartTick() = 0;
  // The name of the advanced-skill model's running effect (GB bytes); empty while none runs.
  virtual std::string AdvancedEffectName() = 0;
  // The shared OK/Cancel box's oil-accepted flag.
  virtual void SetOilAccepted(bool /*accepted*/) = 0;
  // The learning-point clearing window opens and closes; true when the player confirmed it.
  virtual bool RunClearLearningPoints() = 0;
  virtual uint32_t Now() = 0;
  // The server time's hour and minute (the art books' event hours).
  virtual int32_t ServerMinuteOfDay() = 0;

  // --- Bags and the short-cut bar.
  virtual TBagSlotView Slot(int32_t /*bag*/, int32_t /*slot*/) = 0;
  virtual void SetSlotState(int32_t /*bag*/, int32_t /*slot*/, uint8_t /*state*/) = 0;
  virtual void ClearBagSlot(int32_t /*bag*/, int32_t /*slot*/) = 0;
  virtual bool FindItemSlot(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/, int32_t& /*bag*/,
                            int32_t& /*slot*/) = 0;
  // One piece of the item leaves the bags at once, before the server answers.
  virtual void RemoveOneItem(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) = 0;
  // Entry 0..7 of the bar (an empty view outside) and its linked slot, link flag included.
  virtual TBagSlotView QuickBarEntry(int32_t /*entry*/) = 0;
  virtual int32_t QuickBarLinkedSlot(int32_t /*entry*/) = 0;
  virtual void RemoveFromQuickBar(int32_t /*entry*/) = 0;
  virtual void ClearQuickBarEntry(int32_t /*entry*/) = 0;
  virtual void DropQuickBarEntry(int32_t /*entry*/) = 0;
  virtual void LinkQuickBarEntry(int32_t /*entry*/, int32_t /*slot*/) = 0;
  // The cursor's short-cut source: 255 none, else the entry.
  virtual void SetShortcutSource(int32_t /*source*/) = 0;

  // --- Requests and effects.
  virtual void UseBagItem(int32_t /*mode*/, int32_t /*slot*/, uint32_t /*targetId*/) = 0;
  virtual void WearItem(int32_t /*position*/, int32_t /*bag*/, int32_t /*slot*/) = 0;
  virtual void TakeOffNonUniformPieces() = 0;
  virtual void BeginItemTargeting(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) = 0;
  virtual void BeginSkillTargeting(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) = 0;
  virtual void ReadSkillBook(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) = 0;
  // Queues the inventory window (the used cell's window) for hiding.
  virtual void HideWindow(Tqo_GrBasic* /*window*/) = 0;
  virtual void Notice(const std::string& /*text*/) = 0;
  virtual void AskOkCancel(const std::string& /*text*/, int32_t /*tag*/, TAnswer /*answer*/) = 0;
  virtual void SetPendingItem(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) = 0;
  virtual void SetPendingSlot(int32_t /*slot*/) = 0;
  virtual void ClearListTag() = 0;
  virtual void OpenFeature(TItemFeature /*feature*/, int32_t /*argument*/) = 0;
  virtual void ShowFeatureList(int32_t /*kind*/, const std::string& /*text*/) = 0;
  virtual void ShowServerList(int32_t /*kind*/, int32_t /*value*/) = 0;
  // Loads the cursor file (none when empty) into the screen cursor slot, switches the pointer to the
  // kind and arms the click; kTargeting sets the cursor's targeting flag instead of a click.
  virtual void ArmCursor(const std::string& /*file*/, int32_t /*cursorSlot*/, int32_t /*kind*/,
                         TItemClick /*click*/) = 0;
  virtual void StartFireShowAtMouse() = 0;
  // The map's fire-show counter becomes 70 and its flag 1.
  virtual void StartFireShowCounter() = 0;
  // The effect table (-1: no record of the number), whether the manager may add it, and its running
  // entry of kind 13..15.
  virtual int32_t EffectKind(int32_t /*number*/) = 0;
  virtual bool MayAddEffect(int32_t /*number*/) = 0;
  virtual TEffectEntryView RunningEffect(int32_t /*kind*/) = 0;
  // The two guardian places 1 and 2 of the stage controller.
  virtual bool GuardianPlaceTaken(int32_t /*place*/) = 0;
  // The guardian number held in place 1 or 2 (0 none) and whether its offering time is set.
  virtual int32_t GuardianNumber(int32_t /*place*/) = 0;
  virtual bool GuardianOffering(int32_t /*place*/) = 0;
  // The worn weapon matches one of the stage controller's ancient-weapon or attribute-weapon entries.
  virtual bool WearsAncientWeapon() = 0;
  virtual bool WearsAttributeWeapon() = 0;
  virtual bool GhostShip() = 0;
  virtual int32_t MedicineLevel() = 0;
  virtual bool FeedingMode() = 0;
  virtual int32_t CountItemVariant(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) = 0;
  // The role's transport rule (posts its own refusal).
  virtual bool MayUseTransportItem(uint16_t /*item*/) = 0;
  // A feature window of the kind exists already (the repair box, the treasure window).
  virtual bool FeatureOpen(TItemFeature /*feature*/) = 0;
  // The stage controller's jade flag.
  virtual bool JadeFlag() = 0;
  // The inventory window's action blocker for a question: 0 free, 1 riding, 2 carriage, 3 sea, 4 other.
  virtual int32_t ActionBlocker(int32_t /*question*/) = 0;
  virtual bool MoneyLocked() = 0;
  // The own ship's captain on board.
  virtual bool ShipCaptain() = 0;
  virtual bool GreetingCardOpen() = 0;
  virtual bool LargeInventoryLayout() = 0;
  // The control panel's counter that item 28263 reads.
  virtual int32_t PanelCounter() = 0;
  // The own person's bank-item flag and slot; the role's last box item; the home request flags.
  virtual void SetBankItemSlot(int32_t /*slot*/) = 0;
  virtual void SetLastBoxItem(uint16_t /*item*/) = 0;
  // The bag-3 slot of the special box key, which an open key-box window uses for its next box.
  virtual void SetBoxKeySlot(int32_t /*slot*/) = 0;
  virtual void SetHomeRequestFlags() = 0;
  // The cursor's command target and its item.
  virtual void SetCursorCommandTarget(uint16_t /*item*/, uint16_t /*secondValue*/, uint8_t /*grade*/) = 0;
  // The item the pointer's person-targeting kinds (70, 71) use on the clicked person.
  virtual void SetCursorTargetItem(uint16_t /*item*/) = 0;

  // --- The lists of feature items (item_pick_lists.h).
  // The number of slots of bag 1..4.
  virtual int32_t BagSize(int32_t /*bag*/) = 0;
  // Shows a built list in the general list window; its picks come back to AnswerItemPick.
  virtual void ShowPickList(const TItemPickList& /*list*/) = 0;
  virtual void ClosePickList() = 0;
  // The hole table: the class byte of an equipment item (0 outside the table) with the table's hole
  // limit; and the hole limit of the item's definition.
  virtual uint8_t HoleClassOfItem(uint16_t /*item*/, int32_t& limit) = 0;
  virtual int32_t DefinitionHoleLimit(uint16_t /*item*/) = 0;
  // Attribute line 1 or 2 (GB) of the first ancient-weapon entry whose id is the worn weapon's, and the
  // weapon-attribute record whose key is the own ancient weapon's (false when none matches).
  virtual std::string AncientWeaponAttributeLine(uint16_t /*weapon*/, int32_t /*which*/) = 0;
  virtual bool AncientWeaponRecord(TWeaponAttributeView& /*record*/) = 0;
  // The owl: at home (the own person's owl-at-home flag) and the errand it is sent on.
  virtual bool OwlAtHome() = 0;
  virtual void SetOwlErrand(int32_t /*errand*/) = 0;
  // The advanced-skill record's book exchange: cleared with the chosen mode (1 secret, 2 treasure
  // books), the listed book ids, the secret books left out of the exchange and the secret book a
  // treasure book is made from (0: none).
  virtual void StartBookExchange(int32_t /*mode*/) = 0;
  virtual void SetBookChoices(const std::vector<uint16_t>& /*ids*/) = 0;
  virtual bool BookExchangeExcluded(uint16_t /*book*/) = 0;
  virtual uint16_t TreasureBookSource(uint16_t /*book*/) = 0;
  // Slots of a bag holding items of first..last.
  virtual int32_t CountBagRange(int32_t /*bag*/, uint16_t /*first*/, uint16_t /*last*/) = 0;
  // The chosen profession of the tool list, and a tool's work stored in the own character (the tool,
  // count 0, duration 60).
  virtual void SetProfession(int32_t /*profession*/) = 0;
  virtual void SetWorkTool(uint16_t /*tool*/) = 0;
  // The memory-teleport choice of the HUD (1 remember this place, 2 use the teleport).
  virtual void PlaceMemoryChoice(int32_t /*choice*/) = 0;
  // --- event codes: the own role's busy mark, set by the server's event; while it is set every item use
  // is refused.
  virtual bool BusyMarkSet() = 0;
  // --- end event codes
};

// The world item use runs in: the one set by SetItemUseWorld; null: item use does nothing.
TItemUseWorld* ItemUseWorld();
void SetItemUseWorld(TItemUseWorld* world);
