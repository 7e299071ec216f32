// TQM_Fight: the whole state of one battle as this client sees it (the two camps, the combined
// fighter list, the cell grid with its weights and markers, the timers). It is a state record: its
// members are the fields, the checked cell access and the owned objects' replacement; the rules that
// read and change it are free functions taking it first, declared by theme in the header beside the
// file that holds them (battle_grid.h, camp_rules.h, battle_paths.h, battle_ranges.h, zone_rules.h,
// battle_step.h, battle_commands.h, …; the lookups and dice at the end of this file). What it reaches
// outside the battle is TFightSurroundings (fight_surroundings.h); the server messages it takes have
// headers of their own beside the files that handle them.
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
#include "battle/special_battle_values.h"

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
  // Makes the grid's memory (46 MB, the cells most of it) once a program, before any battle, and keeps
  // it for the first battle as a battle's end keeps it for the next: the first battle's start would
  // otherwise allocate it and fault every page in within one tick (some 25 ms).
  static void PrepareGrid();
  TQM_Fight(const TQM_Fight&) = delete;
  TQM_Fight& operator=(const TQM_Fight&) = delete;

  // The per-battle fields a new battle starts from (item cells, markers, the names shown).
  void Reset();

  bool OwnFighterReady() const { return CampOne[0].ActionGauge >= 43; }

  // Grid cells. CellAt and OccupancyAt raise ERangeError for a cell outside the grid (the cell array
  // also has row and column -1); InGrid tells without raising.
  static bool InGrid(int32_t y, int32_t x) { return y >= 0 && x >= 0 && y <= kGridLimit && x <= kGridLimit; }
  // They are always inline: the area spreads of the AI turn call them for every cell of every ring, and a
  // call per cell was most of the turn; in a large unity batch the compiler's growth limit for the unit
  // would otherwise leave them calls.
  [[gnu::always_inline]] BattleCell& CellAt(int32_t y, int32_t x) {
    CheckCell(y, x, -1);
    return cells_[static_cast<size_t>(y + 1) * kCellRowSpan + static_cast<size_t>(x + 1)];
  }
  [[gnu::always_inline]] const BattleCell& CellAt(int32_t y, int32_t x) const {
    CheckCell(y, x, -1);
    return cells_[static_cast<size_t>(y + 1) * kCellRowSpan + static_cast<size_t>(x + 1)];
  }
  [[gnu::always_inline]] Occupancy& OccupancyAt(int32_t y, int32_t x) {
    CheckCell(y, x, 0);
    return occupancy_[static_cast<size_t>(y) * (kGridLimit + 1) + static_cast<size_t>(x)];
  }
  [[gnu::always_inline]] const Occupancy& OccupancyAt(int32_t y, int32_t x) const {
    CheckCell(y, x, 0);
    return occupancy_[static_cast<size_t>(y) * (kGridLimit + 1) + static_cast<size_t>(x)];
  }
  [[gnu::always_inline]] CellEffect& CellEffectAt(int32_t y, int32_t x) {
    CheckCell(y, x, 0);
    return cellEffects_[static_cast<size_t>(y) * (kGridLimit + 1) + static_cast<size_t>(x)];
  }

  // The two clocks and the effect picture a camp-1 record may be given: a new one replaces (and frees)
  // the slot's old one, so repeated messages do not pile them up. Null for a slot outside the camp.
  KTime* ReplaceExtraClockA(int32_t slot);
  KTime* ReplaceExtraClockB(int32_t slot);
  TKImage* ReplaceEffectImage(int32_t slot, std::unique_ptr<TKImage> image);

  // The items on the cells changed since they were last drawn.
  uint8_t CellItemsChanged = 0;

  // The transformation in force for the own fighter (item 58603..58635, 0 none) and the art it replaced,
  // kept for its end.
  int32_t TransformItemId = 0;
  int32_t TransformArtId = 0, TransformLevel = 0, TransformPattern = 0;

  // The step, the movement, the view and the story.
  struct StoryEntry {
    uint16_t Speaker = 0;  // NPC number of the speaker; 0 ends the story, 65535 any fighter
    int32_t TextId = 0;
    std::array<uint8_t, 2> Spare{};
  };
  static constexpr int32_t kStoryEntries = 65;
  std::array<StoryEntry, kStoryEntries> StoryScript{};
  // The opponent of a duel (kind 6): its index in the combined fighter list, noted when the duel's talk
  // is built; -1 none.
  int32_t OpponentIndex = -1;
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

  uint8_t CurrentCommand() const { return Selection[1]; }
  uint8_t CommandSubMode() const { return Selection[2]; }

  // The AI records of camp 2 and the ground objects of the siege battles.
  std::array<FighterAI, kCampSize> AiRecords{};
  std::array<GroundObject, kGroundObjectSlots> GroundObjects{};

  // The four attribute-weapon effect flags (1 active) and the martial-doll effect value (non-zero
  // active) that the own character's rules read during a battle.
  std::array<uint8_t, 4> AttributeWeaponEffects{};
  int32_t MartialDollEffect = 0;
  // The own fighter's status kinds 0..4 as the server set them (they decide the commands offered), and
  // the battle's display switch.
  std::array<uint8_t, 5> OwnStatus{};
  uint8_t DisplaySwitch = 0;

  // View and field.
  int32_t ViewX = 0, ViewY = 0;
  int32_t GridOriginX = 0, GridOriginY = 0;
  int32_t FieldWidth = 0, FieldHeight = 0;
  // Where the battle ground's zone lies on its scene map, negated (-left, -top of the zone).
  int32_t GroundOffsetX = 0, GroundOffsetY = 0;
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
  // Layout of war kinds 4 and 9, from the battle number (the map set-up stores them): which axis the
  // start lines cross (its thousands digit) and the field variant (its hundreds digit; 2 and 3 are
  // special).
  uint8_t LineAxis = 0;
  int32_t FieldVariant = 0;
  int32_t GroundObjectCount = 0;
  AddNpcRd PendingNpc;
  uint8_t NpcHost = 0;
  uint8_t RebuildFighters = 0, CellFlagsDirty = 0;
  int32_t SceneValue = 0;
  uint8_t WarKind = 0;
  int32_t BattleId = 0;
  // --- world map: the person ids of the battle's four commander entries (battle kind 14), which the
  // team portrait strip marks. The battle messages that name the commanders do not fill them yet.
  std::array<int32_t, 4> CommanderIds{};
  // --- end world map
  // The rule byte the battle messages carry: byte 17 of a scripted battle's first limit record.
  uint8_t RuleByte = 0;
  // The two special-battle counters of the headquarters battles 9608 and 9612 (kind 5): 99 each from
  // the map set-up on.
  std::array<int32_t, 2> SpecialBattleCounters{};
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

  // The panel's own entry.
  uint8_t CommandArmed = 0, CurrentOption = 0;
  std::array<uint8_t, 6> Selection{};  // [1] the current command, [2] its sub-mode
  std::array<TGTime, kCommandCount> CommandTimers;

  std::array<std::array<CellMarker, kMarkerSlots>, 3> MarkerLists{};
  std::array<int32_t, 3> MarkerCounts{};

  // Objects the camp records point at; owned here so that copies of a record own nothing. The second
  // camp's gauge timers are held in place: a battle start would otherwise make 250 of them one by one.
  std::array<TGTime, kCampSize> CampTwoGaugeTimers;
  std::unique_ptr<TGTime> OwnGaugeTimer;
  std::array<std::unique_ptr<KTime>, kCampSize> ExtraClocksA, ExtraClocksB;
  std::array<std::unique_ptr<TKImage>, kCampSize> EffectImages;

  // ShowDetails: 1 while the player holds Ctrl (the battle input sets it). The upright scene elements
  // inside the view that the ground layer listed for the depth-sorted pass.
  uint8_t ShowDetails = 0;
  int32_t SceneryCount = 0;
  // The battle screen's depth-sorted draw list and its cell-mark list, rebuilt every frame by the
  // draw order (draw_order.h). A draw-list key is -1 for an empty entry, 0..999 a combatant of the
  // combined list, 1000 + k scenery entry k; cell mark k belongs to scenery entry k.
  struct DrawListEntry {
    int32_t X = 0, Y = 0, Key = -1;
  };
  struct CellMarkEntry {
    int32_t X = 0, Y = 0;
    uint8_t Frame = 0, Kind = 0;
  };
  static constexpr int32_t kDrawListSize = 2751;
  std::array<DrawListEntry, kDrawListSize> DrawList{};
  std::array<CellMarkEntry, kDrawListSize> CellMarkList{};
  // The scene elements among this frame's scenery entries (kind 14's cell markers follow them).
  int32_t ListedElementCount = 0;
  // Battle kind 4: the sub-mode (2 shows the side banner) and the side byte that picks the banner.
  int32_t SubMode = 0;
  uint8_t SideByte = 0;
  // The pointer cell's style (0 the plain frame; otherwise the style cell shown on the own fighter's
  // cell) and the switch that hides the pointer frame, the names of items under it and the command
  // bar's hints.
  uint8_t PointerStyle = 0, HintsOff = 0;
  // The combatant overlay's battle values (the game master's id filter is IdFilter below): no overlay
  // for the rest of the battle (the main window was deactivated during it), the PersonNo of the side-1
  // and side-2 guardians of kind 11 and the kind-5 tiger item that picks the badge frame.
  uint8_t NoOverlay = 0;
  std::array<int32_t, 2> GuardianIds{};
  uint16_t TigerItem = 0;

  // -- the battle keys
  // PathShown: the path marks of the cells are shown (Ctrl held over a marked cell). ArtPick and
  // ArtPick2: an art was chosen by a weapon hot key (Ctrl+F1..F12) or an ultimate-art hot key
  // (Alt+F1..F12, the automation panel); presses are ignored until the answer clears them.
  uint8_t PathShown = 0;
  uint8_t ArtPick = 0, ArtPick2 = 0;
  // The game master's id filter: 0 none, 1 waiting for the typed id, else the one id whose labels and
  // bars are shown.
  int32_t IdFilter = 0;
  // Role numbers stand for names (toggled by the staff's Pause key).
  uint8_t NumbersForNames = 0;
  // The check value that goes with the pending command ResultCode 33 (a watcher leaves), and the flag
  // that a key asked for the pending command to be sent.
  uint16_t CommandValue = 0;
  uint8_t SendFlag = 0;

  // The last open cell the AI's search found.
  uint8_t LastClearY = 0, LastClearX = 0;
  // The range display: the own side's array cells are fewer than its array needs (FormationShort);
  // the notices of the area marks.
  uint8_t FormationShort = 0, AreaNoticeArmed = 0, AreaHitsItem = 0;
  // War kinds 11 and 13: the goal cells and the persons whose arrival on them counts.
  uint8_t GoalCellX1 = 0, GoalCellY1 = 0;
  int32_t GoalPersonForSide2 = 0;
  uint8_t GoalCellX2 = 0, GoalCellY2 = 0;
  int32_t GoalPersonForSide1 = 0;
  // The kill-count display of the kill-count scenes (command 28 switches it).
  uint8_t KillCountShown = 0;
  // The falling snakes of the snake king are shown (the director started them; they end by themselves).
  uint8_t SnakeFlag = 0;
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
  // The NPC number of the proxy fighter the server adds for a person in automatic mode.
  static constexpr int32_t kProxyFighterNumber = 38179;
  // Battle 1713200 of kind 14: the fighter number the server gave each of the NPCs 60720..60723 as
  // its target (0 none).
  std::array<int32_t, 4> ServerTargetNumbers{};
  // The art effects on the battle scene: the cancel-art flag (the own fighter's next art is dropped
  // unplayed), the moment (a day fraction) and the art of the last own art whose effect ended, the report
  // flag of kinds 11 and 15, the blink counter of the blinking texts, and the two bytes that run the
  // effect pictures 3 and 4.
  uint8_t CancelArt = 0;
  double ArtStartTime = 0;
  int32_t LastEffectArtId = 0;
  uint8_t ArtReported = 0;
  int32_t BlinkCounter = 0;
  std::array<uint8_t, 2> EffectPictureBytes{};

  // The combatants' drawing (combatant_drawing.h): what the server lets the own side see (invisible
  // players, hidden NPCs), the sleep byte of the sleeping NPCs, the flags the drawing raises when a
  // creature's frame or a player's look changed, the wood effect running, the hide-all byte, the level
  // effect's frame (0..8) over combatant 0, the effect byte of kind 15 with its counter (the blink
  // counter of the blinking texts is the art effects' above), the per-NPC effect bytes of NPCs 60720..60723,
  // and the point and frame the creature's first part left for its effects at the mark.
  uint8_t SeeInvisible = 0, SeeHidden = 0, SleepByte = 0;
  uint8_t CreatureChanged = 0, LookChanged = 0, WoodByte = 0;
  uint8_t HideAll = 0, LevelEffectFrame = 0;
  uint8_t KindFifteenEffect = 0;
  int32_t KindFifteenCounter = 0;
  std::array<uint8_t, 4> BigNpcEffects{};
  int32_t CreatureMarkX = 0, CreatureMarkY = 0;
  uint8_t CreatureMarkFrame = 0;
  // The live values of special battles the contest family writes (special_battle_values.h).
  TSpecialBattleValues Special;
  // Battle kind 19: the 74 hero-effect flags (1..74, index 0 unused) of the hero the team battle panel
  // shows, set from its item-effect states.
  std::array<uint8_t, 75> HeroEffectFlags{};
  // The alert on an enemy's arrival (battle_watch.h): armed for one team, and the clock a new arrival
  // or the own fighter's turning watcher restarts.
  uint8_t AlertArmed = 0, AlertTeam = 0;
  std::unique_ptr<TGTime> AlertTimer;

 private:
  // The state registers itself as the battle message sender's source while it lives (a forwarder,
  // since the interface's WarKind and BattleId are also the names of this record's fields).
  class SendSource final : public BattleMessageSource {
   public:
    explicit SendSource(TQM_Fight& fight) : fight_(fight) {}
    std::optional<std::string> BuildBattlePayload(uint8_t code, uint8_t variant, int32_t value) override;
    int32_t WarKind() const override { return fight_.WarKind; }
    int32_t BattleId() const override { return fight_.BattleId; }
    uint32_t BattleMaskValue() const override;

   private:
    TQM_Fight& fight_;
  };
  SendSource sendSource_{*this};

  static constexpr int32_t kCellRowSpan = kGridLimit + 2;  // rows and columns -1..250
  static constexpr size_t kCellCount = static_cast<size_t>(kCellRowSpan) * kCellRowSpan;
  // The occupancy and effect layers: rows and columns 0..250.
  static constexpr size_t kLayerCellCount = static_cast<size_t>(kGridLimit + 1) * (kGridLimit + 1);
  // Raises ERangeError for a row or column below `low` or beyond the grid.
  static void CheckCell(int32_t y, int32_t x, int32_t low) {
    if (y < low || x < low || y > kGridLimit || x > kGridLimit) [[unlikely]]
      CellOutOfRange();
  }
  [[noreturn]] static void CellOutOfRange();
  std::vector<BattleCell> cells_;
  std::vector<Occupancy> occupancy_;
  std::vector<CellEffect> cellEffects_;
};

// The state of the battle being fought; null outside a battle.
extern TQM_Fight* QM_Fight;

// 2: the battle starts (remembers the music playing); 1: the battle ends.
void PlayBattleMusic(TQM_Fight& fight, int32_t mode);

// Lookups over the camps and the fighter list, the battle's dice and counts.
int32_t CampOneIndexOfId(const TQM_Fight& fight, int32_t id);
int32_t FighterIndexOfNumber(const TQM_Fight& fight, int32_t number);
int32_t FighterIndexOfId(const TQM_Fight& fight, int32_t id);
bool IsPlainFighter(const TQM_Fight& fight, int32_t index);
bool IsZoneBattle(const TQM_Fight& fight);
uint8_t RandomDraw(const TQM_Fight& fight, int32_t index, int32_t n);
void RaiseMaxSide(TQM_Fight& fight, uint8_t side);
bool SpecialItemReady(const TQM_Fight& fight);
int32_t GridDistance(int32_t y1, int32_t x1, int32_t y2, int32_t x2);
void CollectFighters(TQM_Fight& fight);
// The entries of the combined list that CollectFighters fills: camp one, then camp two.
int32_t CombinedFighterCount(const TQM_Fight& fight);

// The value of FighterCount when a battle starts, by kind and number.
uint8_t FighterLimit(uint8_t warKind, int32_t battleId);
void RestartTimersAndView(TQM_Fight& fight);

// What the battle message sender reads of this battle (the state registers itself in
// BattleSendSource while it lives).
std::optional<std::string> BuildBattlePayload(TQM_Fight& fight, uint8_t code, uint8_t variant, int32_t value);

// The per-battle value from which, with the own person's id, the wire masks are made: both
// numbers come with the server's start message, so the server derives the same masks.
uint32_t BattleMaskValue(const TQM_Fight& fight);
