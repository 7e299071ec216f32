// TQM_Fight: the whole state of one battle as this client sees it (the two camps, the combined
// fighter list, the cell grid with its weights and markers, the timers), and the services it reaches
// outside the battle through TFightSurroundings.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_grid.h"
#include "battle/battle_sender.h"
#include "battle/battle_timers.h"
#include "battle/combatant.h"

// What the battle state asks of the rest of the game; the shell fills FightSurroundings, and an empty
// slot (or a default answer) means the other side does not exist yet.
class TFightSurroundings {
 public:
  virtual ~TFightSurroundings() = default;
  // The own role's battle word and its count of one item.
  virtual int32_t OwnBattleWord() { return 0; }
  virtual int32_t OwnItemCount(int32_t /*itemId*/) { return 0; }
  virtual bool OwnRoleListsItem(int32_t /*itemId*/) { return false; }
  virtual int32_t OwnPersonId() { return 0; }
  virtual void QueueMessage(const std::string& /*bytes*/) {}
  // The scene controller's battle-return byte and the weather.
  virtual uint8_t BattleReturnByte() { return 0; }
  virtual void SetBattleReturnByte(uint8_t /*value*/) {}
  virtual void SetWeatherSwitch(bool /*on*/) {}
  virtual void ApplyOwnMapWeather() {}
  virtual int32_t SceneNumber() { return 0; }
  virtual void SetControlPanelText(const std::string& /*text*/) {}
  // The presentation: its art-show object, the catalogue's battle flag, the director's random table.
  virtual void DisposeArtShow() {}
  virtual void ClearCatalogueBattleFlag() {}
  virtual uint8_t RandomTableByte(int32_t /*row*/, int32_t /*column*/) { return 0; }
  // The director's counts of the NPCs of war kind 29: set from the living ones, one less when one falls.
  virtual void SetDirectorLivingNpcs(int32_t /*count*/) {}
  virtual void DirectorEnemyFell() {}
  // The own role's level value.
  virtual int32_t OwnLevelValue() { return 0; }
  // Names are hidden in this battle: the server's switch, the own person's map and the director's mode.
  virtual bool HideNamesInBattle() { return false; }
  // The server grants the own fighter one command at a time.
  virtual bool IsSpecialBattleMode() { return false; }
  // The scene controller's role of a person: its ten role pairs (first match), and its role list of
  // battle kind 13 (role and kill count of the first match).
  virtual std::optional<int32_t> SceneRolePair(int32_t /*personId*/) { return {}; }
  struct RoleListEntry {
    int32_t RoleNo = 0;
    uint8_t KillsLeft = 0;
  };
  virtual std::optional<RoleListEntry> SceneRoleListEntry(int32_t /*personId*/) { return {}; }
  // The control panel's maximum life for an owner: the value of its last pair whose key is the owner.
  virtual std::optional<int32_t> ControlPanelLifeFor(int32_t /*ownerId*/) { return {}; }
  // The own role's auto-gauge flag; parking keeps an interval there until the school skill ends.
  virtual bool OwnAutoGauge() { return false; }
  virtual void ParkOwnGaugeInterval(int32_t /*interval*/) {}
  // -- life, join and combatant update messages
  // A person of the scene as a joining fighter takes it: name, the two rank bytes, the guild id of its
  // player record, its maximum life, the server prefix of cross-server play and its status bytes of
  // kinds 21..27.
  struct ScenePersonFacts {
    std::string Name;
    uint8_t Profession = 0, FactionRank = 0;
    uint16_t OrgId = 0;
    int32_t MaxLife = 0;
    std::string ServerPrefix;
    std::array<uint8_t, 7> StatusBytes{};
  };
  // The scene's slot of a person id (-1 when the person is not in the scene) and the person in a slot
  // (none for an empty slot).
  virtual int32_t ScenePersonIndex(int32_t /*personId*/) { return -1; }
  virtual std::optional<ScenePersonFacts> ScenePersonAt(int32_t /*slot*/) { return {}; }
  // Person names in battle carry the server prefix (the link talks over its second link).
  virtual bool CrossServerNames() { return false; }
  // The participant list of battle kind 28 names the person.
  virtual bool IsStageEntrant(int32_t /*personId*/) { return false; }
  // The game-master flag and the main window's battle-trace switch are both on.
  virtual bool BattleTraceOn() { return false; }
  // The own person's life in the scene.
  virtual void SetOwnSceneLife(int32_t /*life*/) {}
  // The catalogue's name of an art (art x 100 + level), and the combined-skill effect object, made on
  // first use with its picture set 0.
  virtual std::string ArtName(int32_t /*artId*/) { return {}; }
  virtual void ShowCooperateLight() {}
  // The move-halving item: the stage controller's flag, the own role's special item word and the
  // full move range kept while the item is held.
  virtual bool MoveHalvingItemHeld() { return false; }
  virtual uint16_t OwnSpecialItemWord() { return 0; }
  virtual void SaveFullMoveRange(uint8_t /*range*/) {}
  // An art picture by name from the art archives.
  virtual std::unique_ptr<TKImage> LoadArtPicture(const std::string& name) {
    return std::make_unique<TKImage>(name, std::span<Tqo_MrgFile* const>{});
  }
};

extern TFightSurroundings* FightSurroundings;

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

  // -- life, join and combatant update messages
  // Server codes 216 (new lives), 219 (persons joining), 222 to 225, 229 and 231 (single fields of
  // combatants), 228 and 232 (items on cells). Each reads its body and raises to end the message.
  void LifeUpdates(const std::string& body);
  void PersonsJoin(const std::string& body);
  // The status kinds 21..27 of a camp-1 record from the scene's person of its id.
  void CopyPersonEquipment(int32_t slot);
  void SetFighterStance(const std::string& body);
  void MarkOwnFighterReady();
  void SetFighterValue(const std::string& body);
  void SetFighterStatus(const std::string& body);
  void SetCooperateArt(const std::string& body);
  void SetFacing(const std::string& body);
  void SetCellItems(const std::string& body);
  void PickUpItem(const std::string& body);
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
  // The next camp-one step copies the own character's life values into camp-1 record 0.
  uint8_t SyncVitalsRequest = 0;
  // The own fighter acts by itself (side 3 or its automatic mode).
  uint8_t AutoMode = 0;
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

  uint8_t CurrentCommand() const { return Selection[1]; }
  uint8_t CommandSubMode() const { return Selection[2]; }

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
};

// The state of the battle being fought; null outside a battle.
extern TQM_Fight* QM_Fight;
