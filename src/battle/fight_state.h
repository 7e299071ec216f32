// TQM_Fight: the whole state of one battle as this client sees it (the two camps, the combined
// fighter list, the cell grid with its weights and markers, the timers). What it reaches outside the
// battle is TFightSurroundings (fight_surroundings.h); the server messages it takes have headers of
// their own beside the files that handle them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_grid.h"
#include "battle/battle_sender.h"
#include "battle/battle_timers.h"
#include "battle/battlefield_objects.h"
#include "battle/combatant.h"
#include "battle/command_table.h"
#include "battle/fighter_ai.h"
#include "battle/siege_objects.h"

// The NPC-control object: made and freed with the state, nothing more.
class TNpcCtrl {};

struct AddNpcRd {
  int32_t Number = 0;
  int32_t Word = 0;
  std::string Name;
};

class TQM_Fight {
 public:
  static constexpr int32_t kCampSize = 250;
  static constexpr int32_t kFighterSize = 500;
  static constexpr int32_t kCommandCount = 35;

  TQM_Fight();
  ~TQM_Fight();
  TQM_Fight(const TQM_Fight&) = delete;
  TQM_Fight& operator=(const TQM_Fight&) = delete;

  void Reset();
  // 2: the battle starts (remembers the music playing); 1: the battle ends.
  void PlayBattleMusic(int32_t mode);

  int32_t CampOneIndexOfId(int32_t id) const;
  int32_t FighterIndexOfNumber(int32_t number) const;
  int32_t FighterIndexOfId(int32_t id) const;
  bool IsPlainFighter(int32_t index) const;
  bool IsZoneBattle() const;
  uint8_t RandomDraw(int32_t index, int32_t n) const;
  void RaiseMaxSide(uint8_t side);
  bool SpecialItemReady() const;
  static int32_t GridDistance(int32_t y1, int32_t x1, int32_t y2, int32_t x2);
  bool OwnFighterReady() const { return CampOne[0].ActionGauge >= 43; }
  void CollectFighters();
  // The value of FighterCount when a battle starts, by kind and number.
  static uint8_t FighterLimit(uint8_t warKind, int32_t battleId);
  void RestartTimersAndView();

  // What the battle message sender reads of this battle. The state registers itself in
  // BattleSendSource while it lives (through a small forwarder, since the interface's WarKind and
  // BattleId are also the names of this class's fields).
  std::optional<std::string> BuildBattlePayload(uint8_t code, uint8_t variant, int32_t value);
  // The per-battle value from which, with the own person's id, the wire masks are made: both
  // numbers come with the server's start message, so the server derives the same masks.
  uint32_t BattleMaskValue() const;

  // Grid cells. CellAt and OccupancyAt raise ERangeError for a cell outside the grid (the cell array
  // also has row and column -1); InGrid tells without raising.
  static bool InGrid(int32_t y, int32_t x) { return y >= 0 && x >= 0 && y <= kGridLimit && x <= kGridLimit; }
  BattleCell& CellAt(int32_t y, int32_t x);
  const BattleCell& CellAt(int32_t y, int32_t x) const;
  Occupancy& OccupancyAt(int32_t y, int32_t x);
  const Occupancy& OccupancyAt(int32_t y, int32_t x) const;
  CellEffect& CellEffectAt(int32_t y, int32_t x);

  void AddSideWeight(int32_t mode, int32_t slot, int32_t amount, int32_t x, int32_t y);
  void SubtractSideWeight(int32_t mode, int32_t slot, int32_t amount, int32_t x, int32_t y);
  void AddFootprintWeight(int32_t mode, int32_t y, int32_t footprint, int32_t side, int32_t x);
  void RemoveFootprintWeight(int32_t mode, int32_t y, int32_t footprint, int32_t side, int32_t x);
  bool UpdateCellOnScreen(int32_t y, int32_t x);
  static bool PointInView(int32_t x, int32_t y);
  bool HealingCommandSelected() const;
  bool IsValidTarget(uint8_t side) const;
  int32_t FindCellMarker(int32_t list, int32_t x, int32_t y) const;
  // False when the list is full (an add) or the list number is not 1..3; the message that asked ends.
  bool EditCellMarker(int32_t list, int32_t x, int32_t y, int32_t value, bool remove);
  bool NearOwnCell(int32_t y, int32_t x) const;

  // Terrain of the field. SetCellType puts a terrain type on a cell that is no start cell and sets its
  // step cost (type 1 rough, 2..7 and 9 blocked, 8 keeps it); type 0 and cells off the grid do nothing.
  void SetCellType(int32_t type, int32_t subType, int32_t y, int32_t x);
  // War kind 4: scattered terrain between the two start lines, the same on every client of the battle.
  void SetupFieldKind4();
  // War kind 7 has no terrain of its own.
  void SetupFieldKind7() {}
  // The ground objects of the siege battles (war kinds 5, 11, 13, 15 and the zone battles of kind 12)
  // and the battlefield objects of war kind 8, laid on the field before the start-up.
  void SetupSiegeField();
  void SetupBattlefieldObjects();
  // The fixed blocked cells of particular maps (war kinds 13, 14 and 20).
  void SetupMapObstacles();
  // Whether fighters may start on the cell in this battle's war kind and layout.
  bool StartCellAllowed(int32_t y, int32_t x) const;
  void MarkHorseCapture(int32_t mode, int32_t slot);
  void RefreshScreenPositions();
  void RecordTrail(int32_t camp, int32_t slot);

  // The two clocks and the effect picture a camp-1 record may be given: a new one replaces (and frees)
  // the slot's old one, so repeated messages do not pile them up. Null for a slot outside the camp.
  KTime* ReplaceExtraClockA(int32_t slot);
  KTime* ReplaceExtraClockB(int32_t slot);
  TKImage* ReplaceEffectImage(int32_t slot, std::unique_ptr<TKImage> image);

  // -- life, join and combatant update messages (life_messages.h, combatant_updates.h,
  // ground_item_messages.h)
  // The status kinds 21..27 of a camp-1 record from the scene's person of its id.
  void CopyPersonEquipment(int32_t slot);
  // The record a fighter id names by the receiver's rule (camp 1 searched below FighterCount, camp 2 by
  // the slot in the id, which must hold that id); null when it names none, and never while FighterCount
  // is 0. `camp` and `slot` tell where it was found. A camp-2 slot outside the camp raises ERangeError.
  Human* CombatantOfId(int32_t id, int32_t& camp, int32_t& slot);
  // The outcome judge drops the result it holds for the other side of a side that gains a fighter.
  void DropResultOfOtherSide(uint8_t side);
  // Ground objects of the siege battles: the guardian items on cells, and the guards a life change
  // concerns.
  void GroundItemPlaced(int32_t y, int32_t x);
  void GroundItemTaken(int32_t y, int32_t x);
  void GuardianLifeChanged(int32_t slot, int32_t life);
  void WakeSleepingGuard(int32_t slot);
  // The items on the cells changed since they were last drawn.
  uint8_t CellItemsChanged = 0;

  // A server battle message (type and the body after the type byte). Failures end the message quietly;
  // what it changed before stays. Outside a battle there is no state, so the forwarder drops them.
  void ReceiveBattleMessage(uint8_t type, const std::string& body);
  // Counts the used camp-1 records by side (not in kinds 5, 11, 13, 15).
  void CountCampOneSides();
  // The camp counts from the highest record in use, and FighterCount from them.
  void RecountCamps();
  // A camp-2 fighter's footprint on the grid from its size class.
  void SetNpcFootprint(int32_t slot);
  // Direction 0..7 (0 up, counting anticlockwise) from the point (ox, oy) to (tx, ty) on the screen;
  // current when the target stands on the same point.
  static uint8_t FacingTowards(int32_t tx, int32_t ty, int32_t ox, int32_t oy, uint8_t current);
  // A combatant whose life reached 0 falls: its action ends, its weight leaves its cell and the judge
  // is asked to look. Camp 1 or 2; a record not in use, already down or still alive is left alone.
  void MarkFighterDown(int32_t index, int32_t camp);
  // Battle arrays and formations a fallen or leaving person takes down with it.
  void ClearArray(int32_t holderSlot);
  void DropFormation(int32_t slot);

  // Area spreading and walk paths: the cost of reaching each cell from (y, x) for a side (mode 1:
  // reach only), and a walking fighter's step along its waypoints.
  void SpreadArea(int32_t y, int32_t x, int32_t side, int32_t range, int32_t mode);
  void FollowWaypoints(int32_t camp, int32_t slot);
  // The range display: marks the cells of a mode for a combatant (mode 0 follows the pointer).
  void ShowRange(int32_t mode, int32_t combatant);
  // Martial arts in battle: prepares the art of the own fighter (forNpc false) or of a camp-2
  // fighter, and shows the own reachable cells for the move and leap commands.
  void PrepareArt(bool forNpc, int32_t slot);
  void ShowMoveRange();
  // A camp-2 slot's AI record from its class and definition (AiClass and SourceIndex set before).
  void InitFighterAI(int32_t slot);
  // Brings the screen point (x + 81, y + 91) to the centre of the screen.
  void CenterView(int32_t x, int32_t y);
  // The per-fighter cell flags (on the cursor cell, in the zone, a target in range).
  void RefreshCellFlags();
  // The command table: ends the own fighter's turn and rebuilds the option lists.
  void EndOwnTurn(bool acted);
  void RefreshCommandList();
  // The start of a battle (own fighter, NPCs, placement, counts), run once after the scene fields are
  // set; and one drawn frame of the battle (a step, the animations, the view). Tick answers
  // TickPaused when the battle is paused, else 0.
  void StartUp();
  int32_t Tick();

  // -- martial arts and weapons in battle
  // The transformation in force for the own fighter (item 58603..58635, 0 none) and the art it replaced,
  // kept for its end.
  int32_t TransformItemId = 0;
  int32_t TransformArtId = 0, TransformLevel = 0, TransformPattern = 0;
  // Grade 1..8 of an art level: scale 0 for persons, 1 for non-player fighters.
  static uint8_t ArtShapeOfLevel(int32_t level, int32_t scale);
  // 11..15 for weapons of item kinds 1..5 (the special weapons 15901..15906 by their own classes), else 0.
  static int32_t WeaponClassOf(int32_t item);
  // The equipped-art slot that belongs to the weapon.
  static int32_t WeaponHotKeyGroup(int32_t item);
  // The ultimate art in hot-key slot 0..49 of the martial-arts window when it fits the weapon in hand.
  static int32_t HotKeyArt(int32_t slot);
  // A transformation item 58603..58635 whose weapon class is the one of the weapon in hand.
  static bool TransformItemFitsWeapon(int32_t item);
  // The normal-attack art of a weapon class (byClass: value 1..6 for classes 11..16) or of an item.
  static int32_t DefaultAttackArt(bool byClass, int32_t value);
  // The art series a school may not use in war kind 10.
  bool ArtBarredInKind10(int32_t artNumber, int32_t school) const;
  // Milliseconds to wait before the own art action, once the presentation shows the own art.
  int32_t ArtActionDelay() const;
  // -- battle tick and step, camp-one step, movement, view and story
  // One battle step and what it runs; SlideToWaypoint and UpdateJumpArc move a walking picture of
  // camp 1 or 2.
  void StepBattle();
  void FillGauges();
  void AnimateActions(uint8_t force);
  void StepCampOne();
  // A walker that came within 10 pixels of its destination arrives; settling ends its jump and walk
  // and stands its picture (and rest point) on its cell.
  static bool ArrivesAtCell(const Human& h);
  void SettleOnCell(Human& h);
  void StepCampTwo();
  // Whether a standing camp-2 fighter takes an AI turn in this step (link, server switch, stop bytes,
  // the thinking limit, its own state); draws one random number once the battle-wide tests pass.
  bool NpcMayThink(int32_t index);
  void FaceNearestEnemy(int32_t index);
  // The turn itself once FaceNearestEnemy's conditions hold: towards the nearest enemy within 10
  // cells, or the fighter's own target.
  void TurnTowardsNearestEnemy(int32_t index);
  void CheckSummonFinished();
  void SlideToWaypoint(int32_t camp, int32_t index);
  void UpdateJumpArc(int32_t camp, int32_t index);
  void ScrollView();
  void SyncOwnVitals();
  void SyncOwnStatus();
  void PlayStory();
  // What the own fighter finds on the cell it arrives on.
  void PickUpOnArrival();
  // Operations of the outcome judge, the AI, the arrays, the siege objects, the battlefield objects
  // and the player commands that the step calls.
  void JudgeOutcome();
  bool HasGoalCellRule() const;
  void RunFighterAI(int32_t slot);
  bool FighterActsNow(int32_t slot);
  void CheckEscaped(int32_t slot);
  void RecountArray();
  void CheckCoreApproach();
  void TowersPickTargets();
  void TriggerTraps(int32_t y, int32_t x, int32_t side);
  void MarkHoveredObjects();
  void MarkShadowedObjects();
  void MarkHoveredBattlefieldObjects();
  void ExecuteCommand(int32_t mode);
  void SelectForceSkill();
  void ActOnCursorCell();
  void CancelCommand();

  struct StoryEntry {
    uint16_t Speaker = 0;  // NPC number of the speaker; 0 ends the story, 65535 any fighter
    int32_t TextId = 0;
    std::array<uint8_t, 2> Spare{};
  };
  static constexpr int32_t kStoryEntries = 65;
  std::array<StoryEntry, kStoryEntries> StoryScript{};
  uint8_t StoryLine = 0, ShownLine = 0;
  int32_t LineDuration = 0;
  uint8_t StartPhase = 0, CommandsChanged = 0, FollowPause = 0;
  int32_t AnimClock = 0;
  uint8_t PulseStep = 0, MaxFrameAdvance = 0;
  uint8_t FormationActive = 0, HitReported = 0, SummonShowStep = 0;
  // The guard summoning item was used in this battle; the own escape succeeded (server code 247).
  uint8_t GuardItemUsed = 0, Escaped = 0;
  // The robbery mark the server sets during the battle (result code 101): no escape from this battle.
  uint8_t RobberyMark = 0;
  std::array<uint8_t, 4> ScrollKeys{};        // up, down, right, left
  std::array<int32_t, 4> ViewShiftRequest{};  // +x, +y, -x, -y
  int32_t MarkedCellY = 0, MarkedCellX = 0, CursorMarkX = 0, CursorMarkY = 0;
  uint8_t SyncVitalsRequest = 0, ReadyPrompt = 0, AutoMode = 0;
  uint8_t LastCommand = 0, ChosenOption = 0;
  uint8_t RepeatOption = 0, RepeatCommand = 0, RepeatValue = 0, RepeatArmed = 0;
  uint8_t ContinuousArmed = 0, ContinuousStage = 0, ContinuousAction = 0;
  uint8_t ContinuousCellY = 0, ContinuousCellX = 0;
  // The recorded continuous action: [0] the command of stage 1 (LastCommand), [1] and [2] the command
  // and the chosen option of stage 2.
  std::array<uint8_t, 3> ContinuousCommands{};
  // -- start-up, placement and the command table
  // Start-up: the command table, the own fighter, the NPCs, the counts, the cell points and the
  // placement of every fighter on a start cell facing the other side.
  void SetupOwnFighter();
  void SetupNpcs();
  void ComputeCellPoints();
  void PlaceFighters();
  void PlaceOwnSideAtFixedCells(int32_t x2, int32_t y2, int32_t x1, int32_t y1);
  // Standing fighters by side: sides 1 and 2, the own team and the other teams above 2.
  // `everyWarKind`: also in the war kinds whose fighters the battle itself leaves uncounted (5, 7, 11,
  // 13, 15), as the outcome judge counts them.
  void CountStandingBySide(int32_t& sideOne, int32_t& sideTwo, int32_t& ownTeam, int32_t& otherTeams,
                           bool everyWarKind = false) const;
  // The command table: which commands this battle offers and where their buttons stand (the button
  // files), the option lists, the hit tests of buttons and option rows, the quick commands.
  void InitCommandTable();
  void LoadCommandButtons();
  void SaveCommandButtons();
  bool CommandButtonHit(int32_t no) const;
  int32_t CommandButtonAt() const;
  int32_t CommandOptionAt() const;
  void QuickSpecialAttack();
  void QuickUltimateArt();
  void SetPeaceCommandName(int32_t mode);
  bool BuffCommandsAvailable() const { return false; }
  bool UltimateArtAvailable() const;
  bool KillCountScene() const;
  bool ReinforceCommandAvailable(int32_t k) const;
  static bool FlagBitSet(int32_t n, uint8_t value);
  // The per-character button file "prlfile\Btn<id>.prl" of a person id.
  static std::string CommandButtonFileName(int32_t personId);
  // Boss parts of war kind 8 take their fixed cells.
  void PlaceBossParts(int32_t slot);

  // The NPC groups announced for the battle: NPC number, copies, map-object name index, own name.
  struct NpcListEntry {
    int32_t Number = 0;
    uint8_t Count = 0;
    uint16_t NameIndex = 0;
    ShortString<20> Name{};
  };
  std::array<NpcListEntry, 256> NpcList{};
  uint8_t NpcListCount = 0;
  int32_t NpcCountAtStart = 0;
  uint8_t SetupDone = 0;
  std::array<uint8_t, 52> SceneBattleSettings{};  // byte 16: SparMode
  uint8_t SparMode() const { return SceneBattleSettings[16]; }
  CommandTableEntries Commands{};
  int32_t OptionListDX = 0, OptionListDY = 0;
  uint8_t RepeatBlocked = 0;
  uint8_t QuickSpecialPending = 0, QuickUltimatePending = 0;
  std::array<uint8_t, 4> ReinforceUsed{};  // commands 30..33 used in this battle

  // -- state kept for the battle input, the judge, the zone notices and the siege and battlefield
  // objects
  // Panel and pointer state of the battle input; the button of the last press (0 left, 1 right); the
  // player clicked the result area to leave.
  uint8_t ButtonHeld = 0, ItemActionPending = 0, DraggingButton = 0, DraggedButton = 0;
  uint8_t LastButton = 0, LeaveRequested = 0;
  // Which event battle is closing.
  uint8_t CountdownKind = 0;
  uint8_t ZoneNoticeArmed = 0;
  // Headquarters pieces and towers; battle kind 5's prize cell; a destroyed battlefield object of
  // element kind 107; the battlefield object slots in use.
  uint16_t GuardianNumber = 0;
  int32_t LastTowerTarget = 0, StandingPieceCount = 0;
  uint8_t PrizeCellX = 0, PrizeCellY = 0;
  uint8_t Kind107Destroyed = 0;
  int32_t BattlefieldObjectCount = 0;
  // The start placements the director loads at battle start (at most 250, ending at NPC number 0).
  struct StartNpcRecord {
    uint8_t Row = 0, Column = 0;
    int16_t Number = 0;
    uint8_t Side = 0;
    std::array<uint8_t, 3> Spare{};
  };
  std::array<StartNpcRecord, 501> StartNpcRecords{};
  // Copies the start placements onto their cells (rows and columns below 151), up to the first record
  // of NPC number 0.
  void ApplyStartNpcRecords();

  uint8_t CurrentCommand() const { return Selection[1]; }
  uint8_t CommandSubMode() const { return Selection[2]; }

  // -- roster messages (battle_roster.h), AI records, cell flags and the kind-14 place name
  // AiCopy of a camp-2 slot := its AI record; InitAndCopyFighterAI fills the record first.
  void CopyFighterAI(int32_t slot);
  void InitAndCopyFighterAI(int32_t slot);
  // A proxy fighter lets go of its owner.
  void ForgetPartner(int32_t slot);
  // A camp-2 fighter's rectangle touches the strike area on a cell where it can be hit.
  bool FootprintInZone(int32_t slot);
  // Points the own fighter's target cell at the anchor of the ground object covering (y, x).
  bool PickGroundObjectAt(int32_t y, int32_t x);
  // Boss parts of war kind 8: the cells where a camp-2 fighter can be hit, its core cells.
  bool IsBossHitCell(int32_t slot, int32_t y, int32_t x);
  bool IsBossCoreCell(int32_t slot, int32_t y, int32_t x);
  bool CanHitBossAt(int32_t slot, int32_t y, int32_t x);
  // In three battles of kind 14 the control panel shows the battle's place name meanwhile.
  void ApplyKind14ControlText();
  // The ground object a fighter's OwnerSlot names, or null (-1 and every slot outside the objects).
  const GroundObject* OwnedGroundObject(int32_t ownerSlot) const;
  std::array<FighterAI, kCampSize> AiRecords{};
  std::array<GroundObject, kGroundObjectSlots> GroundObjects{};

  // View and field.
  int32_t ViewX = 0, ViewY = 0;
  int32_t GridOriginX = 0, GridOriginY = 0;
  int32_t FieldWidth = 0, FieldHeight = 0;
  std::unique_ptr<TGTime> JudgeTimer, AnimTimer;
  int32_t MouseX = 0, MouseY = 0;
  std::unique_ptr<TGTime> ResultTimer, NpcTurnTimer, StepTimer, FourthTimer;
  std::array<std::unique_ptr<TGTime>, 4> ItemTimers;
  std::unique_ptr<TJumpTimeText> CountdownText;
  std::string SavedControlText;
  std::unique_ptr<KTime> BattleClock;
  uint8_t TickPaused = 0;
  uint8_t JudgeNow = 0;
  uint16_t ResultCode = 0;
  uint8_t ResultByte = 0, JudgeRequest = 0;

  // The camps: CampOne[0] is the fighter this client controls; Fighters holds copies of both.
  std::array<Human, kCampSize> CampOne;
  std::array<Human, kCampSize> CampTwo;
  std::array<Human, kFighterSize> Fighters;
  uint8_t FighterCount = 0;
  uint8_t CampOneCount = 0, CampTwoCount = 0;

  std::vector<std::array<uint8_t, 6>> ItemCells;
  int32_t ItemCellCount = 0;
  int32_t QuickItemId = 0;
  uint8_t QuickItemFlag = 0;

  uint8_t CursorCellX = 0, CursorCellY = 0;
  uint8_t GridSize = 0;
  // The last row and column of the grid for a battlefield picture of that height: one per 16 pixels,
  // and a taller field uses the 250 there are.
  static uint8_t GridSizeFor(int32_t fieldHeight) {
    return static_cast<uint8_t>(std::clamp(fieldHeight / 16, 0, kGridLimit));
  }
  // Layout of war kinds 4 and 9, from the battle number: which axis the start lines cross (its
  // thousands digit) and the field variant (its hundreds digit; 2 and 3 are special).
  uint8_t LineAxis = 0;
  int32_t FieldVariant = 0;
  int32_t GroundObjectCount = 0;
  AddNpcRd PendingNpc;
  uint8_t NpcHost = 0;
  uint8_t RebuildFighters = 0, CellFlagsDirty = 0;
  int32_t SceneValue = 0;
  uint8_t WarKind = 0;
  int32_t BattleId = 0;
  uint8_t SceneByte = 0;
  uint8_t ViewMode = 0;
  uint16_t SceneIndex = 0;
  int32_t RandomCursor = 0;
  uint8_t StoryBase = 0;
  int32_t LastTurnMs = 0;
  uint8_t HideNames = 0;
  uint8_t ResetFlag = 0;
  uint8_t TargetInRange = 0;
  uint8_t CountdownRunning = 0, OutcomeFixed = 0;
  int32_t CoreSlot = 0;
  std::array<TrailSlot, 31> TrailRing{};
  uint8_t TrailPos = 0;
  uint16_t LearnPointsAtStart = 0;
  int64_t ExperienceAtStart = 0;
  uint8_t SpecialItemArmed = 0;
  uint8_t MaxSide = 0;
  int32_t NpcCount = 0;
  uint8_t CampOneChanged = 0, CampTwoChanged = 0;
  uint8_t ViewShake = 0;
  uint8_t SideOneCount = 0, SideTwoCount = 0, OtherSideCount = 0;
  std::unique_ptr<TNpcCtrl> NpcCtrl;
  uint8_t RefreshCountdown = 0;
  int32_t ShownArtId = 0;
  uint8_t DirectorStartFlag = 0;

  // The panel's own entry.
  uint8_t CommandArmed = 0, CurrentOption = 0;
  std::array<uint8_t, 6> Selection{};  // [1] the current command, [2] its sub-mode
  std::array<std::unique_ptr<TGTime>, kCommandCount> CommandTimers;

  std::array<std::array<CellMarker, kMarkerSlots>, 3> MarkerLists{};
  std::array<int32_t, 3> MarkerCounts{};

  // Objects the camp records point at; owned here so that copies of a record own nothing.
  std::array<std::unique_ptr<TGTime>, kCampSize> CampTwoGaugeTimers;
  std::unique_ptr<TGTime> OwnGaugeTimer;
  std::array<std::unique_ptr<KTime>, kCampSize> ExtraClocksA, ExtraClocksB;
  std::array<std::unique_ptr<TKImage>, kCampSize> EffectImages;

  // -- area spreading, walk paths and attack ranges
  // AddSideWeights adds the weight that other sides put on a cell to its MoveCost. The action areas
  // fill ActionCost (SpreadActionArea: mode 3 doubles the radius; SpreadStepArea: plain steps).
  void AddSideWeights(int32_t y, int32_t x, int32_t side);
  void SpreadActionArea(int32_t y, int32_t x, int32_t side, int32_t radius, int32_t mode);
  void SpreadStepArea(int32_t y, int32_t x, int32_t radius);
  // Whether the screen line from cell (fromY, fromX) to (y, x) crosses only cheap cells of the
  // current spread; (lastY, lastX) receive the sample taken before the last one examined.
  bool LineIsClear(int32_t y, int32_t x, int32_t fromY, int32_t fromX, int32_t camp, uint8_t& lastY,
                   uint8_t& lastX) const;
  // The waypoints of a walk from the destination (y, x) back to the fighter's cell (targetY, targetX)
  // (direction 0; other directions continue a descent already under way).
  void PlanWalkPath(int32_t direction, int32_t y, int32_t x, int32_t targetY, int32_t targetX, int32_t camp,
                    int32_t slot);
  // The cheapest cell with open neighbours within a camp-2 fighter's move range ((0, 0) when none),
  // and one step in one of eight directions that turns back from cells outside the field.
  void FindOpenCell(int32_t slot, int32_t& y, int32_t& x) const;
  void StepCell(int32_t direction, int32_t& y, int32_t& x) const;
  uint8_t LastClearY = 0, LastClearX = 0;
  // Where an action may be aimed and which cells it strikes, for a camp-1 (camp 1) or camp-2 (camp 2
  // or 4) record; the range and area values of its action kind.
  bool CanAim(int32_t targetY, int32_t targetX, int32_t originY, int32_t originX, int32_t kind, int32_t camp,
              int32_t index) const;
  bool InArea(int32_t y, int32_t x, int32_t originY, int32_t originX, int32_t aimY, int32_t aimX,
              int32_t kind, int32_t camp, int32_t index) const;
  int32_t RangeOf(int32_t camp, int32_t kind, int32_t index) const;
  int32_t AreaOf(int32_t camp, int32_t kind, int32_t index) const;
  static bool OnDiagonal(int32_t n, int32_t y, int32_t x, int32_t originY, int32_t originX);
  static bool OnAntiDiagonal(int32_t n, int32_t y, int32_t x, int32_t originY, int32_t originX);
  static bool OnRay(int32_t y, int32_t x, int32_t originY, int32_t originX, int32_t aimY, int32_t aimX);
  // The per-cell marks of the range display.
  void MarkMoveCell(int32_t y, int32_t x);
  void MarkLeapCell(int32_t y, int32_t x);
  void MarkAimCell(int32_t y, int32_t x);
  void MarkAreaCell(int32_t y, int32_t x);
  void MarkFormationCell(int32_t y, int32_t x, int32_t combatant);
  // Sets FormationShort when the own side's array cells are fewer than its array needs.
  void CheckFormationCells();
  uint8_t FormationShort = 0, AreaNoticeArmed = 0, AreaHitsItem = 0;
  // Later rules the range display and the spreads consult (safe zones, ground and battlefield
  // objects, battle arrays).
  bool IsSafeRow(int32_t y) const;
  void ClearZoneMoveMarks(int32_t y, int32_t x);
  bool OwnPieceOnCell(int32_t y, int32_t x, int32_t side) const;
  void ClearObjectAreaMarks();
  bool IsItemTargetCell(int32_t y, int32_t x) const;
  void MarkObjectsInArea(int32_t y, int32_t x);
  void MarkObjectsInRange(int32_t y, int32_t x);
  void ClearBattlefieldObjectAreaMarks();
  void MarkBattlefieldObjectInArea(int32_t y, int32_t x);
  void MarkBattlefieldObjectInRange(int32_t y, int32_t x);
  void MarkArrayCell(int32_t y, int32_t x, int32_t holder);
  static uint8_t ArrayMembersNeeded(int32_t arrayId);
  // -- cell-mark, move and formation messages
  // Lays the five marks of formation 1..4 around the cell of camp-1 record `slot`.
  void JoinFormation(int32_t slot, int32_t formation);
  // The proxy fighter of camp-1 record `slot`, when it has one, walks to its owner's cell.
  void PlaceProxyAtOwner(int32_t slot);
  // War kinds 11 and 13: the goal cells and the persons whose arrival on them counts.
  uint8_t GoalCellX1 = 0, GoalCellY1 = 0;
  int32_t GoalPersonForSide2 = 0;
  uint8_t GoalCellX2 = 0, GoalCellY2 = 0;
  int32_t GoalPersonForSide1 = 0;
  // Payloads of the placement report (227) and the facing report (231); the fighter they speak of is
  // the own one for variant 0 and camp-2 slot `value` for variant 1 (a slot outside the camp raises).
  std::optional<std::string> PlacementReport(uint8_t variant, int32_t value);
  std::optional<std::string> FacingReport(uint8_t variant, int32_t value);

 private:
  class SendSource final : public BattleMessageSource {
   public:
    explicit SendSource(TQM_Fight& fight) : fight_(fight) {}
    std::optional<std::string> BuildBattlePayload(uint8_t code, uint8_t variant, int32_t value) override {
      return fight_.BuildBattlePayload(code, variant, value);
    }
    int32_t WarKind() const override { return fight_.WarKind; }
    int32_t BattleId() const override { return fight_.BattleId; }
    uint32_t BattleMaskValue() const override { return fight_.BattleMaskValue(); }

   private:
    TQM_Fight& fight_;
  };
  SendSource sendSource_{*this};

  static constexpr int32_t kCellRowSpan = kGridLimit + 2;  // rows and columns -1..250
  std::vector<BattleCell> cells_;
  std::vector<Occupancy> occupancy_;
  std::vector<CellEffect> cellEffects_;
  void ApplyFootprint(bool add, int32_t mode, int32_t y, int32_t footprint, int32_t side, int32_t x);

 public:
  // -- hero-battle actions, player commands and battle input
 public:
  // The player's commands: the check of the current command (a refusal is shown and answers false),
  // the hidden weapon an art throws, the own walk or leap to a cell, the leap radius of the movement
  // art, the pending item given back when a command is given up, and a command button dragged.
  bool ValidateCommand();
  bool PrepareHiddenWeapon(int32_t art);
  int32_t FindHiddenWeapon(int32_t art, uint16_t& item, uint16_t& serial, uint8_t& count);
  void MoveOwnFighter(int32_t y, int32_t x);
  void BeginOwnMove(int32_t y, int32_t x, uint8_t leapKind);
  uint8_t LeapKindOfCommand() const;
  void ComputeLeapRadius();
  void ReturnPendingItem();
  void PlaceOptionPanel(int32_t x, int32_t y);
  // The battle input: a press (button 0 left, 1 right), the pointer, the release, the result strip,
  // an item chosen in battle, a summoning item used.
  void HandleClick(int32_t x, int32_t y, int32_t button);
  void TrackPointer(int32_t x, int32_t y);
  void ReleaseClick();
  void ClickResultArea(int32_t x, int32_t y);
  void SelectItemAction(uint16_t item, uint16_t serial, uint8_t count);
  void NoteSummonItemUse(int32_t item);
  // The own fighter starts its walk to a cell; the own figure takes the place of its proxy fighter.
  void StartOwnMove(int32_t y, int32_t x);
  void FollowProxy(int32_t slot);
  // The automatic mode ends on a click; the zone notices and map cell rules the commands consult.
  void CancelAutoMode();
  void ZoneAttackNotice(int32_t y);
  void ZoneMoveNotice(int32_t y, int32_t x);
  bool IsBaseNoGoCell(int32_t y, int32_t x) const;
  bool IsNoGoCellC(int32_t y, int32_t x) const;
  bool IsPlayerNoGoCellKind19(int32_t y, int32_t x) const;
  bool IsEscapeCell(int32_t y, int32_t x) const;
  // The kill-count display of the kill-count scenes (command 28 switches it).
  uint8_t KillCountShown = 0;

  // Hero-battle actions, the roster message and turn operations.
  bool Kind19TargetAllowed(int32_t y, int32_t x);
  void ReportKind19Action(int32_t mx, int32_t my);
  void BuildRosterDigest(uint8_t type, int32_t modulus);
  void TurnTowardsAttacker(int32_t camp, int32_t code, int32_t slot, const std::string& message);
  void CancelContinuousAction();

  // -- outcome judge, combat effect, countdown, tally, refusal and escape messages
  // The own fighter is the only camp-one member of its side group.
  bool FightsAlone() const;
  // Exit points of the map battles of kinds 28 and 29 (mode 1 teleport cells, mode 2 escape cells).
  bool IsMapEscapeCell(int32_t y, int32_t x, int32_t warKind, int32_t mode) const;
  // Server codes 239 (combat_effects.h), 244, 245, 246 and 249 (closing_messages.h).

  // -- client battle messages, battle arrays and formation marks
 public:
  // Payload builders of the client battle codes (the cases of BuildBattlePayload); nothing when the
  // code sends nothing in the present state. Moves and attacks:
  std::optional<std::string> OwnMoveReport(int32_t row, int32_t column);  // 211
  std::optional<std::string> NpcMoveReport(int32_t slot);                 // 212
  std::optional<std::string> OwnAttackReport();                           // 215, variant 0
  std::optional<std::string> NpcAttackReport(int32_t slot);               // 215, variant 1
  // Hit lists: fighters hit by a fighter (216, 223) or by a ground object (241); ground objects hit
  // (242); a ground object's state (243); battlefield objects hit (246).
  std::optional<std::string> FighterHitList(uint8_t code, uint8_t variant, int32_t value);
  std::optional<std::string> ObjectHitsFighterReport(uint8_t variant, int32_t object);
  std::optional<std::string> GroundObjectHitList(uint8_t variant, int32_t value);
  std::optional<std::string> GroundObjectStateReport(uint8_t variant, int32_t object);
  std::optional<std::string> BattlefieldObjectHitList(uint8_t variant, int32_t value);
  // Sides, stances, arrays, items and escape.
  std::optional<std::string> SideReport(uint8_t variant, int32_t value);          // 214
  std::optional<std::string> StanceReport(uint8_t variant, int32_t value);        // 222
  std::optional<std::string> PickUpRequest();                                     // 228
  std::optional<std::string> ArrayMembersReport(uint8_t variant, int32_t value);  // 232
  std::optional<std::string> ArrayReport();                                       // 236
  std::optional<std::string> EscapeRequest();                                     // 249
  // Battle start and result.
  std::optional<std::string> EscapeCellsReport();         // 217
  std::optional<std::string> ResultReport(uint8_t code);  // 229, 230
  // The verdict a result report (229 or 230) carries for a result code, before the scene's rules.
  static uint8_t ResultVerdict(uint8_t code, int32_t resultCode);

  // Battle arrays and formation marks.
  void DeployArray();
  void LeaveArray();
  uint8_t ArrayPatternAt(int32_t y, int32_t x, int32_t holder) const;
  void ApplyArrayArt(int32_t art);
  // Message 236 with a formation value (0 takes the own formation marks back).
  void SendFormationRequest(int32_t value);

  // The escape command is pending; the firearm shots since the marks were last cleared.
  uint8_t EscapeRequested = 0;
  uint8_t FirearmShots = 0;
  std::array<BattlefieldObject, kBattlefieldObjectSlots> BattlefieldObjects{};
  // The own fighter's attack times (monotonic milliseconds), kept for the whole client run: the last
  // attempt, the last attack sent, and whether the last attempt came too soon after it.
  struct OwnAttackClock {
    uint64_t LastAttempt = 0;
    uint64_t LastSent = 0;
    uint8_t AnySent = 0;
    uint8_t TooSoon = 0;
  };
  static OwnAttackClock AttackClock;

  // -- fighter AI: the turn, pacing, automatic mode, target choice, rest and wandering
  // The NPC number of the proxy fighter the server adds for a person in automatic mode.
  static constexpr int32_t kProxyFighterNumber = 38179;
  // A camp-2 fighter's target (an index into Fighters, -1 none) with its distance; whether the proxy
  // fighter or any other fighter rests this turn; the rest itself; a random walk around its cell.
  int32_t ChooseTarget(int32_t slot, int32_t& distance);
  bool ProxyWantsRest(int32_t slot);
  bool FighterWantsRest(int32_t slot);
  void RestFighter(int32_t slot);
  void WanderFighter(int32_t slot);
  // The proxy fighter of camp-2 slot `slot` takes its owner's cell and stands in for it.
  void LinkProxy(int32_t slot);

  // -- fighter AI: the move step and the action choice
  // One step of a camp-2 fighter towards the wished cell (row and column are taken as bytes): a cell
  // within its move range in that direction that the grid and the battle's map rules allow, or its
  // own cell; the walk starts and is reported (212, or 211 for the own proxy fighter).
  void MoveFighterTowards(int32_t slot, int32_t row, int32_t column);
  // A fighter of camp 2 with a target (an index into Fighters, the ground objects or the battlefield
  // objects by its TargetKind) at the distance the target choice found: it attacks now (reported
  // with 215) or walks towards the target.
  void ActOnTarget(int32_t slot, int32_t target, int32_t distance);
  // A horse marked for capture heads for its capture cell: (y, x) become that cell and `captured` 1.
  void CaptureTarget(int32_t slot, uint8_t& captured, int32_t& y, int32_t& x);
  // Battle 1713200 of kind 14: the fighter number the server gave each of the NPCs 60720..60723 as
  // its target (0 none).
  std::array<int32_t, 4> ServerTargetNumbers{};

  // -- NPC join, update, host and battle-array messages: npc_messages.h, npc_host_messages.h

  // -- safe zones and map cell rules
  // The buffer rows: two rows more than the safe rows, kept from side 1 and tally holders.
  bool IsBufferRow(int32_t y) const;
  // Cells barred to the NPCs of particular maps (A and B of war kind 14; kind 19 by the own scene), the
  // teleport cells of war kinds 23, 24 and 31, of kind 25 and of kind 19 (by the own scene). Each is
  // false outside its battle.
  bool IsNoGoCellA(int32_t y, int32_t x) const;
  bool IsNoGoCellB(int32_t y, int32_t x) const;
  bool IsNpcNoGoCellKind19(int32_t y, int32_t x) const;
  bool IsTeleportCell(int32_t y, int32_t x) const;
  bool IsTeleportCellKind25(int32_t y, int32_t x) const;
  bool IsTeleportCellKind19(int32_t y, int32_t x) const;
  // The no-go rule of this battle for an NPC's next cell (the rule chosen by war kind and battle number;
  // NPC number 58120 walks freely on battle 480200).
  bool IsNpcNoGoCell(int32_t y, int32_t x, int32_t npcNumber) const;
  // The gate keeper that the director's special slot `entry` names stands: a camp-2 record with that
  // NPC number and some life left.
  bool KeeperStands(int32_t entry, int32_t number) const;

  // -- siege ground objects and their messages
  // The drawing shape of object i by its kind; whether (y, x) is the anchor cell of object i on a
  // walkable field cell; the nearest enemy object a camp-2 fighter may aim at (-1 none; `distance`
  // receives the distance compared); the Fighters index a tower aims at (-1 none).
  uint8_t GroundObjectShape(int32_t i) const;
  bool IsObjectAnchorCell(int32_t i, int32_t y, int32_t x) const;
  int32_t NearestEnemyObject(int32_t slot, int32_t& distance);
  int32_t TowerTarget(int32_t i);
  // Server codes 240..243: siege_messages.h.

  // -- battlefield objects, boss parts and their messages
  // Object i covers its rectangle (the cells within the grid) and blocks it unless destroyed; i of -1
  // only blocks the cells.
  void PlaceBattlefieldObject(int32_t i, int32_t anchorRow, int32_t anchorColumn, int32_t columns,
                              int32_t rows);
  // Every cell of the rectangle that lies on the grid gets the step cost.
  void SetRectangleStepCost(int32_t anchorRow, int32_t anchorColumn, int32_t columns, int32_t rows,
                            uint8_t cost);
  // The last object in use whose rectangle covers the cell; -1 when none or outside war kind 8.
  int32_t BattlefieldObjectAt(int32_t y, int32_t x) const;
  // The AI's object target of camp-2 record `slot`: the nearest standing enemy object in sight (or the
  // object it already aims at), within its chase range; -1 when none. `distance` gets the grid distance.
  int32_t NearestEnemyBattlefieldObject(int32_t slot, int32_t& distance);
  // The cell a boss part of camp-2 record `slot` aims at; y and x keep their values where it has none.
  void BossAimCell(int32_t slot, int32_t& y, int32_t& x) const;
  // Server codes 250 and 251: battlefield_messages.h.
};

// The state of the battle being fought; null outside a battle.
extern TQM_Fight* QM_Fight;
