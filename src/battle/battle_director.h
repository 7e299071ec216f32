// TQM, the battle director: it creates the one battle state when the server starts a battle, takes the
// scene's set-up into it, runs the battle frame from the scene tick (map set-up, step, first-frame
// work) and the draw entry from the scene drawing, frees the state when the battle is left, checks the
// memory before a battle request and makes the NPC battle requests; it keeps what outlives a battle
// (request, kind, numbers, presentation flags, event values, the 132 slots, the named pictures) and
// answers the battle state's questions to the game (FightSurroundings) as far as the game has them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_step.h"
#include "battle/combatant.h"
#include "battle/presentation/battle_screen_steps.h"
#include "battle/presentation/combatant_overlay.h"
#include "battle/presentation/director_slots.h"
#include "battle/presentation/my_image.h"
#include "battle/presentation/scene_counters.h"
#include "battle/siege_objects.h"
#include "common/random_numbers.h"
#include "services/battle_services.h"

class TFightSurroundings;
class TQM_Fight;
struct TSortedElement;

// What the scene controller hands the battle state when it switches to battle mode.
struct TBattleSceneFields {
  uint8_t WarKind = 0;
  int32_t BattleId = 0;
  uint8_t ViewMode = 0;
  uint8_t SceneByte = 0;
  uint8_t OwnSide = 0;
  uint16_t SceneIndex = 0;
  int32_t SceneValue = 0;
  int32_t RandomCursor = 0;
};

// The scene fields of the set-up that the scene made from a battle start message: the battle kind is
// the war kind; the opponent group, with the server's headquarters and race numbers mapped, is the
// battle number; value H is the view mode and value F the scene byte (both tell the same cases apart:
// 5, 6 and 8 do not place the own fighter and bring no enemies, 0 and 2 count the enemies); the side
// flag puts the own fighter on side 2, else side 1; the effect number (below 3200) is the index of the
// scene's event table; the header's battle id is the scene value and value J the random cursor.
TBattleSceneFields SceneFieldsOf(const TBattleSetUp& setUp);
void ApplySceneFields(TQM_Fight& fight, const TBattleSceneFields& fields);

// The battle's rule settings as the scene presets them from its two side records, one 26-byte record
// each (the camp-one rules, then the camp-two rules): byte 0 marks a record present, byte 1 is the
// settings' byte, the 16-bit value at 2 the NPC whose fall decides, the 16-bit value at 5 the time
// limit (the options' second value on the first side, the settings' word on the second), bytes 7 and 8
// the goal cell, the 16-bit value at 10 with the 32-bit value at 12 the NPC whose life decides and its
// limit; the second record carries the header's value G at 16.
TBattleLimits SceneBattleSettingsOf(const TBattleSetUp& setUp);
// The limit records of a scripted battle (kind 3) replace the preset settings: the two records of the
// entry "<battle number>" of rol\Lim.mrg; a missing entry keeps what the scene preset.
void LoadLimitRecords(TQM_Fight& fight, int32_t battleNumber);

// What the director's start operation does to a state after its construction (or to the state it
// reuses): the pointer, the pause, the fighter limit by battle kind and the request's 32-bit number, the own
// character's learning points and experience as they stood, the timers and the view restarted, the slot links
// of both camps emptied (-1) and the combined list rebuilt.
struct TBattleStartValues {
  uint8_t WarKind = 0;
  int32_t BattleNumber = 0;
  uint16_t LearnPoints = 0;
  int64_t Experience = 0;
};
void StartBattleState(TQM_Fight& fight, const TBattleStartValues& values);

// The map set-up of a battle once its field is known: the terrain or objects of its war kind (kind 4
// terrain, siege ground objects for 5, 11, 13, 15 and the zone battles 9601..9603 of kind 12, kind 7,
// battlefield objects for kind 8), the start-up, then the fixed obstacles of kinds 13, 14 and 20 and the
// special-battle counters (99) of the headquarters battles 9608 and 9612.
void RunMapSetUp(TQM_Fight& fight);

// The client battle codes the map set-up asks for at battle start, in their order: the host of the
// non-player fighters describes the field (217, 210, 218, 219) unless it only watches (view modes 5, 6,
// 8, 14, 20); a watcher (5, 6, 8) announces itself (238); battle kinds 11, 13, 15 and 29 report the own
// placement (227).
std::vector<uint8_t> BattleStartCodes(uint8_t npcHost, uint8_t viewMode, uint8_t warKind);

// The overlay layer of the scene is drawn over the battle: not in kinds 5, 11, 13 and 15, nor while
// ShowDetails is set and the controlled fighter's PersonNo is a game master's (90..400).
bool OverlayLayerDrawn(const TQM_Fight& fight);

// An entry area of the NPC battle requests (TQM.RandomEntryPoint): the role's place on the battle map
// in the scene change's units.
struct TEntryPoint {
  int32_t First = 0;
  int32_t Second = 0;
};
// The entry area of a type (0, 1, 2) on a map, with the draws r(n) from `draw` (0..n-1), rescaled
// from pixels to the scene change's units (v div 20 * 48). Type 0 off the headquarters floors
// 9601..9606 has no second value: it is 0.
TEntryPoint EntryPointOf(int32_t type, int32_t map, const std::function<int32_t(int32_t n)>& draw);

class TQM {
 public:
  TQM();
  ~TQM();
  TQM(const TQM&) = delete;
  TQM& operator=(const TQM&) = delete;
  // The live answers of the battle's surroundings that this director installs while no other are.
  TFightSurroundings& LiveSurroundings();

  // The start operation for a new battle (TQM.StartBattle): creates the battle state when none
  // exists (a failure sets CreationFailed and no battle starts), clears the per-battle flags, the
  // event display, the team scores and the fighter table, and prepares the state for BattleKind and
  // the request's number.
  void ResetForBattle();
  // The scene's set-up of the battle the server started goes into the state.
  void SetUpBattle(const TBattleSetUp& setUp);
  // TQM.BattleFrame, the scene tick's share in battle mode: the map set-up once its flags allow, the
  // battle step, the first-frame work; true when there is no battle to show (the scene returns).
  bool StepBattle();
  // TQM.DrawBattleScreen: the battle screen composed in its fixed order on the work picture: the
  // ground layer, the steps of BattleScreenSteps, the ground objects and the overlay layer, the fog.
  void DrawBattleScreen();
  // The director's own steps of the draw order. The ground: the scene's ground and flat layer at the
  // battle's view position (-(scroll + ground offset)), listing the upright elements in view for the
  // depth-sorted pass. The overlay: the scene's two top layers at the same position, except in kinds 5,
  // 11, 13 and 15 and while a game master (PersonNo 90..400) holds Ctrl.
  void DrawGroundLayer();
  void DrawOverlayLayer();
  // Kinds 5 and 15: every hit ground object flashes through the headquarters drawer; after 20 frames
  // its hit state ends, and one without life is destroyed.
  void DrawGroundObjects();
  // The headquarters drawer's marks of the cells within three of ground object i's cell that it covers.
  void DrawObjectCells(int32_t object);
  // TQM.LeaveBattle: after the battle and on a scene change the main buttons and the sea windows come
  // back, the scene's request wait and the own role's battle values are cleared; then the battle state
  // is freed with what the director kept for it.
  void DropBattleState();
  // TQM.ResetEventDisplay: the event display values of event battles cleared.
  void ResetEventDisplay();
  // TQM.CloseFeatureWindows: the windows a battle may not keep open closed at its start (the chat
  // panel's background view, the competition windows, the bank, the reward bag, the NPC shop with its
  // event, the composition and its windows, the battle-map shop); each failure is swallowed.
  void CloseFeatureWindows();
  // TQM.LoadThirteenPictures: the seven head-effect pictures into slots 125..131 (each start).
  void LoadThirteenPictures();
  // The effect pictures of some battles (effect_pictures.cpp). TQM.LoadTwelvePictures: in battle kind 19
  // and the marker battles 1736603 and 1739900 the "twelve", "twelve_" and "varnoku" pictures into their
  // empty slots, kept for the program's run; nothing in other battles.
  void LoadTwelvePictures();
  // TQM.LoadTwelve9Picture: the single picture "twelve_9" of pic\twelve2.mrg, once; its counter (slot 0)
  // set to 1.
  void LoadTwelve9Picture();
  // TQM.StartSnakeEffect: the snake flag of the battle state set, the four snake pictures made anew and
  // the snake step back to 0 (a start while the snakes fall starts them over).
  void StartSnakeEffect();
  // TQM.DrawSnakeEffect: while the snake flag is set, one frame of the falling snakes on the work
  // picture; the frame of the last step ends the effect and frees the snake pictures.
  void DrawSnakeEffect();
  // TQM.RunSceneEffects: the art effects' scan with their end reports (art_effects.h), then the step of
  // the scene's frame counters by elapsed milliseconds (scene_counters.cpp); from the battle drawing and,
  // without drawing surfaces, from the main tick.
  void RunSceneEffects();
  // The combatants' drawing (combatant_drawing.cpp). TQM.DrawCombatant: one combatant of the combined
  // list at its drawing point: draw kind 0 a player figure, 1 an NPC figure, 2 a large creature.
  void DrawCombatant(int32_t drawKind, int32_t index, int32_t x, int32_t y, int32_t frame, int32_t direction);
  // TQM.DrawCompanionDouble: the doubles that look like their owner (`owner` the owner's index).
  void DrawCompanionDouble(int32_t owner, int32_t index, int32_t x, int32_t y, int32_t frame,
                           int32_t direction);
  // TQM.PoseOfCombatant and TQM.TintOfCombatant (mode 0, 1 or 2) of combatant `index`.
  int32_t PoseOfCombatant(int32_t requestedPose, int32_t index);
  int32_t TintOfCombatant(int32_t mode, int32_t index);
  // TQM.DrawCombatantEntry: the per-combatant step for position `position` of the battle's draw list.
  void DrawCombatantEntry(int32_t position);
  // The special cells' and effect layers' drawing (special_cells.cpp). TQM.DrawCombatantEffects: the
  // kind-19 figure of combined-list entry `entry` with its effect layers.
  void DrawCombatantEffects(int32_t x, int32_t y, int32_t frame, int32_t action, int32_t direction,
                            int32_t entry);
  // TQM.AdjustFigureOffset: the drawing point of a figure moved for the figures that need it.
  void AdjustFigureOffset(uint16_t figure, int32_t& x, int32_t& y);
  // TQM.IsListedItem: one of the three item numbers makes the equipment glow.
  bool IsListedItem(int32_t first, int32_t second, int32_t third);
  // TQM.IsMarkedCell: a cell of the battle's marker list (entry byte 1 compared with `second`).
  bool IsMarkedCell(uint8_t first, uint8_t second);
  // TQM.MemoryShort: no battle may be asked for because memory is short (never while a battle state
  // exists); with `report` the player is told on the ticker.
  bool MemoryShort(bool report);

  // The NPC battle requests: a scene change to an entry point of the battle map and message 48, both
  // only when memory allows and the map is the request's.
  void RequestGuardBattle();
  // The guard battle's entry by `way` (0 directly, 1 with the siege ram, 2 with the heavy crossbow cart),
  // the last value of message 48: the guard's own request, and the choice pop-up's pick of an entry item.
  void RequestSiegeEntry(uint16_t way);
  // The same entry on a given headquarters map (the siege talk's hall + 9605), wherever the own person
  // stands.
  void RequestSiegeEntryOn(int32_t map, uint16_t way);
  void RequestFloorBattle();
  void RequestFloorDuel();
  void JoinSummitBattle();
  void JoinSummitDuel();
  // TQM.SetMercenaryMode: the first present camp-2 fighter that the own fighter owns takes the mode;
  // its AI starts over and takes its behaviour record again. Nothing without a battle or a mercenary.
  void SetMercenaryMode(uint8_t mode);

  // -- The battle keys and mouse (battle_director_input.cpp), handed on by the window manager when no
  // window takes them. TQM.KeyDown: Ctrl shows details and path marks, the arrows scroll, a letter
  // with Ctrl picks a command (CommandHotKey, or the war panel's keys in kind 19), a pending command is
  // sent, F11 ends watching, the staff's Insert and Pause, then the game master's id filter.
  void KeyDown(uint16_t key);
  // TQM.KeyUp: the arrows stop scrolling; Ctrl hides the details and path marks.
  void KeyUp(uint16_t key);
  // TQM.SelectArtByHotKey: the ultimate art of the hot-key slot (source 0: F1..F12 by the key; the
  // automation panel's sources 1..3: slots 0..2) is chosen with message 97.
  void SelectArtByHotKey(uint16_t key, int32_t source);
  // TQM.SelectArtByWeaponHotKey: the art of the weapon hot-key row of the weapon in hand, F1..F12.
  void SelectArtByWeaponHotKey(uint16_t key);
  // TQM.MouseDown: the command bar and the battle state's click handling, unless an art choice waits
  // for its answer. TQM.MouseUp, TQM.MouseMove: handed on.
  void MouseDown(int32_t x, int32_t y, TMouseButton button);
  void MouseUp(int32_t x, int32_t y, TMouseButton button);
  void MouseMove(int32_t x, int32_t y);
  // TQM.DblClick: a double click on the own mercenary opens its mode list and asks for its facts.
  void DblClick();
  // TQM.CharInput: typed characters do nothing in battle.
  void CharInput(char /*character*/) {}
  // The command bar and option list over the windows: TMyImage.DrawCommandPanels on "Table2" (main loop,
  // before the talk window).
  void DrawCommandPanels();
  // TQM.CommandHotKey: a letter held with Ctrl picks and runs a battle command; then the id filter.
  void CommandHotKey(uint16_t key);
  // TQM.TargetIdFilterKey: for a game master, the typed id becomes the filter; Ctrl+Z asks for one.
  void TargetIdFilterKey(uint16_t key);
  // The large creatures' effects (combatant_drawing.cpp), each on its own battle picture's counter
  // (0 idle), started at creature frame 3: TQM.DrawCreatureFire ("Fire", 17 frames, not while the wood
  // runs), TQM.DrawCreatureSmoke ("Smoke", with 200 alpha or added; not while the wood runs) and
  // TQM.DrawCreatureWood ("Wood", the state's wood byte set while it runs), the picture's top-left at
  // (x, y); TQM.DrawCreatureEffectsAtMark: in kind 8 the smoke and wood at the point the creature's first
  // part left, while the first of the second camp is that creature without its special flag.
  void DrawCreatureFire(int32_t creatureFrame, int32_t x, int32_t y);
  void DrawCreatureSmoke(bool alpha, int32_t creatureFrame, int32_t x, int32_t y);
  void DrawCreatureWood(int32_t creatureFrame, int32_t x, int32_t y);
  void DrawCreatureEffectsAtMark();

  // The battle state while one exists.
  TQM_Fight* Fight() const { return fight_.get(); }
  // The die of the NPC requests' entry points and random tags (0..range-1); tests put a scripted one.
  uint32_t (*RequestDie)(uint32_t range) = Random;

  // TQM.DrawText: a GB text of a kind (1..5, see BattleTextKindOf) from (x, y), lines `lineHeight`
  // apart; other kinds draw nothing.
  static void DrawText(int32_t kind, int32_t x, int32_t y, const std::string& text, int32_t lineHeight,
                       int32_t colour);
  // TQM.DrawTalkWindow: the talk window of the shown line on the sheet "TalkWin2" while the talk flag is
  // set (talk_window.h); drawn by the main loop over the windows.
  void DrawTalkWindow();
  // TQM.DrawGaugeBar: the small gauge over a combatant at (x, y): kinds 0 and 1 a 3-pixel bar of the
  // sheet "Chip2", any other kind the frame and fill of "Bar1".
  void DrawGaugeBar(int32_t maximum, int32_t kind, int32_t x, int32_t y, int32_t value);
  // A battle picture by name (BattlePictures, made and freed with the drawing surfaces); null while it
  // is not made.
  TMyImage* Picture(std::string_view name) const;

  // From the battle start message: the 16-bit header word and the battle kind.
  uint16_t BattleNumber = 0;
  uint8_t BattleKind = 0;
  uint8_t StartedFlag = 0;  // the map-pending flag
  uint8_t FogFlag = 0;
  // The fog picture (Tmav_MovingPic) of the battle that has one; drawn last while FogFlag is set.
  std::unique_ptr<TBattleScreenCover> FogPicture;
  // The single effect picture "twelve_9" (TQM.LoadTwelve9Picture), kept for the program's run.
  std::unique_ptr<Tqo_Mem8bit> SingleEffectPicture;
  // The stamps of the scene counters' step blocks.
  TSceneCounterClock CounterClock;
  uint8_t CreationFailed = 0;
  // Set by the roster messages, cleared at battle start (the map-data-ready flag).
  uint8_t RosterChanged = 0;
  // The map set-up of this battle has run.
  uint8_t MapSetUpDone = 0;
  // The zone of the scene map the battle ground was taken from (kept when a battle keeps its zone).
  uint8_t BattleZone = 0;
  // The per-battle presentation flags: the battle engine's self-acting-step switch and step counter,
  // the overlay's bonus step, the talk window's flag, the first-frame flag and the leave-time area.
  uint8_t SelfActingStepOff = 0;
  uint8_t StepCounter = 0;
  uint8_t BonusStep = 0;
  uint8_t TalkOn = 0;
  uint8_t FirstFrame = 0;
  std::array<uint8_t, 6> LeaveTimeArea{};
  // The rising bonus label of the combatant overlay.
  int32_t BonusPerson = 0;
  std::string BonusText;
  uint8_t BonusOn = 0;
  uint32_t BonusStamp = 0;
  // Event battles: our and the enemy's score; the event display (escorted and killed villagers, the
  // kill count, three event scores); the event value and the event work area. Cleared at each start.
  std::array<int32_t, 2> TeamScores{};
  std::array<uint8_t, 2> EventDisplayBytes{};
  uint16_t EventDisplayWord = 0;
  std::array<int32_t, 3> EventScores{};
  int32_t EventValue = 0;
  std::array<uint8_t, 24> EventWorkArea{};
  // The name plates' watched person and battlefield number (watchers of a battle).
  int32_t WatchedPersonId = 0;
  int32_t BattlefieldNumber = 0;
  // What the battle state leaves with the director: the living NPCs of war kind 29, the own fighter's
  // record when it leaves, the two bytes of war kind 28 and the scripted-opening byte.
  int32_t LivingNpcs = 0;
  std::unique_ptr<Human> OwnRecord;
  std::array<uint8_t, 2> KindTwentyEightBytes{};
  uint8_t ScriptedOpening = 0;
  // The size of the battlefield picture; the presentation gives it, nothing does yet.
  int32_t FieldWidth = 0;
  int32_t FieldHeight = 0;
  // The core piece of a siege battle the core checks remember, and the approach flag that ends them;
  // both start over with every battle.
  SiegeCoreMemory SiegeCore;
  uint8_t CoreApproached = 0;
  // The scene's set-up of the last battle started.
  TBattleSetUp SetUp;
  // The pending request; its Place is the 32-bit battle number (the request's place or opponent).
  TBattleRequest PendingRequest;
  TBattleLimits Limits{};
  // The 132 numbered slots of the overlays (fighter table, effect records, head-effect pictures).
  TDirectorSlots Slots;
  // The upright scene elements the ground layer listed this frame (the battle state has their count).
  std::vector<TSortedElement> SceneElements;

  // The battlefield's draw order (draw_order.cpp): the flat things before the depth-sorted pass and the
  // pass itself. TQM.DrawSideBanner: the side picture of kind-4 battles in sub-mode 2.
  void DrawSideBanner();
  // TQM.DrawCellMarks: the flat tile marks of kinds 4 and 9 (mark kinds 1, 3 and 9 of "Obj0").
  void DrawCellMarks();
  // TQM.DrawCellItems: the items lying on cells, by battle kind.
  void DrawCellItems();
  // TQM.BuildDrawList: scenery entries, then one entry per combatant, each at its foot line; the list
  // holds at most kDrawListSize entries (positions beyond it are not written).
  void BuildDrawList();
  // TQM.DrawSortedScene: the draw list drawn back to front by y (a stable order: equal y keep their list
  // order), combatants through DrawCombatantEntry, scenery through DrawSortedEntry.
  void DrawSortedScene();
  // TQM.DrawSortedEntry: the scenery entry of draw-list position p.
  void DrawSortedEntry(int32_t position);
  // --- The combatant overlay and labels (combatant_overlay.h). TQM.DrawCombatantOverlay: the overlay
  //     of every combatant of the battle, once per frame.
  void DrawCombatantOverlay();
  // TQM.DrawDamageNumber (kind 0, 1, 2 or 100; colour index 0..14; text null for none).
  void DrawDamageNumber(int32_t x, int32_t y, int32_t kind, const std::string* text, int32_t colourIndex);
  // TQM.ChargeBarWidth (seconds) and TQM.HeroCarriesItem (combined-list index, item).
  static int32_t ChargeBarWidth(int32_t seconds);
  bool HeroCarriesItem(int32_t index, int32_t item) const;
  // The labels over combatant `index` at the anchor (x, y).
  void DrawSchoolLabel(int32_t index, int32_t x, int32_t y);
  void DrawGuildLabel(int32_t index, int32_t x, int32_t y);
  void DrawStatusLabels(int32_t index, int32_t x, int32_t y);
  void DrawEffectLabels(int32_t index, int32_t x, int32_t y);
  void DrawLifeLabel(int32_t index, int32_t x, int32_t y);
  void DrawLifeOfOwner(int32_t index, int32_t owner, int32_t x, int32_t y);
  // The 14 hero records of the team battle (kind 19), filled by its message.
  std::array<THeroRecord, 14> HeroRecords{};
  // Battle kind 28: the time stamps (MillisecondsSinceStart, 0 none) of effects 1..6 (index 0 unused);
  // the overlay posts each effect's end 30 s after its stamp.
  std::array<uint32_t, 7> EffectStamps28{};
  // The special cells and the art effects on the battle scene (special_cells.cpp, art_effects.cpp).
  // TQM.DrawCellFigures: the team battle's fixed cell figures; TQM.DrawAreaEffects: one frame of the
  // cells' area effects; TQM.DrawSpecialCells: the special cells' figures, the kill-count line and the
  // falling snakes; TQM.SpecialCellFigure: the figure on a special cell, 0 for none.
  void DrawCellFigures();
  void DrawAreaEffects();
  void DrawSpecialCells();
  int32_t SpecialCellFigure(uint8_t kind, uint8_t column, int32_t battleNumber, int32_t row);
  // TQM.StartArtEffect: one frame of the art effect of a source (1 first camp, 2 second camp, 5..8 a
  // burning ground piece) from (fromX, fromY) to (targetX, targetY), with its end report (art_effects.h).
  void StartArtEffect(int32_t source, int32_t index, int32_t fromX, int32_t fromY, int32_t targetX,
                      int32_t targetY);
  // The scene's frame counters that the animated pictures read (stepped by RunSceneEffects).
  TSceneFrameCounters FrameCounters;

  // --- looks: the gain number shown over a combatant: its id, the number as decimal text, the show flag
  // and the tick it started at; the battle picture draws "+" and the text rising over the combatant.
  int32_t GainCombatantId = 0;
  std::string GainNumberText;
  uint8_t GainShown = 0;
  uint32_t GainStartTick = 0;
  // --- end looks
 private:
  // The battle map set-up once the state has its field (the first frame after the start).
  void SetupBattleMap();
  // TQM.FirstBattleFrame: the once-per-battle work of the first frame by kind and number.
  void FirstBattleFrame();
  // One NPC request: memory, map, scene change, message 48 with the row's six bytes and the entry way as
  // its last value, battle pending.
  void RequestNpcBattle(int32_t map, const TEntryPoint& entry, const std::array<uint8_t, 6>& bytes,
                        int32_t group, uint16_t way = 0);
  // The requests of the headquarters floors (9601..9613) with their entry type, and of the summit.
  void RequestOnFloor(int32_t map, int32_t entryType, const std::array<uint8_t, 6>& bytes, uint16_t way = 0);
  void RequestSummit(const std::array<uint8_t, 6>& bytes);
  // r(n) of the request die.
  int32_t Roll(int32_t n) const;
  // The leave's release of the battle state and of what the director kept for it (also when the
  // director goes).
  void ReleaseBattle();

  class Services;
  class Surroundings;
  std::unique_ptr<Services> services_;
  std::unique_ptr<Surroundings> surroundings_;
  std::unique_ptr<TQM_Fight> fight_;
};

// The director, made with the main window; null before and after.
extern TQM* QM;
void CreateBattleDirector();
void FreeBattleDirector();
