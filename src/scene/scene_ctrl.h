// Tqo_SceneCtrl: the scene controller of the world stage: the current scene and its mode, the objects
// of the world (path finders, map drawers, actor managers) it makes and frees, the scene change, the
// per-mode tick and drawing, and the small services other code asks of the current scene.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "scene/event_effect.h"
#include "services/battle_services.h"
#include "services/scene_services.h"

class TParticleSystem;
class TSceneCtrlServices;

// The team race choices (records 1..10) and the battle slots (records 1..80) that other handlers fill.
struct TRaceTeamPick {
  int32_t personId = 0;
  int32_t choice = 0;
};
#pragma pack(push, 1)
struct TBattleSlot {
  int32_t personId;
  int32_t kind;
  uint8_t first;
  uint8_t second;
};
#pragma pack(pop)
static_assert(sizeof(TBattleSlot) == 10);

// The scene mode a scene number is entered in, and the one it is rebuilt in after a battle (the list
// of tile maps differs: 6457 and 109 are scene maps after a battle).
int32_t SceneModeOnEntry(int32_t scene);
int32_t SceneModeAfterBattle(int32_t scene);
// The region a scene belongs to; two scenes of one region change without leaving the region map.
int32_t SceneRegionOf(int32_t scene);
// A house interior by the housing controller's house kind: the drawer's layout state and the map-object
// set of the floor scene.
int32_t HouseLayoutState(int32_t houseKind);
int32_t HouseObjectSet(int32_t houseKind, int32_t scene);
// The music kind of a scene: 2 the quiet places, 3 the sea, else 1 or 4 by the tick's lowest bit.
int32_t SceneMusicKind(int32_t scene, uint32_t tick);
// The piece of music kind 1..4 ("BAK001", "SCENE1", "sea", "SCENE2"); null for any other kind.
const char* SceneMusicPiece(int32_t kind);

class Tqo_SceneCtrl {
 public:
  static constexpr uint32_t kLoadingTimeoutMs = 20000;
  static constexpr uint32_t kRechangeMs = 20000;
  static constexpr int32_t kFullLight = 64;

  // Zeroes the state, makes the work-area object and the firework particles, fills the scene slots of
  // the stage hooks and takes the scene services.
  Tqo_SceneCtrl();
  ~Tqo_SceneCtrl();
  Tqo_SceneCtrl(const Tqo_SceneCtrl&) = delete;
  Tqo_SceneCtrl& operator=(const Tqo_SceneCtrl&) = delete;

  // The objects of the world, made once after creation and freed before the controller is.
  void CreateSceneObjects();
  void FreeSceneObjects();

  // --- Scene change.
  void EnterScene(uint16_t scene);
  // Cancels a pending target click, drops what the pointer carries and every queued effect, and resets
  // the window manager's input.
  void ResetSceneInput();
  void ReturnFromBattle();
  void RechangeScene();
  void EnterTestScene(uint16_t scene);
  // The game master's "scene-X-Y" answer: sends the change unless one is pending.
  void OnGmMoveEntered(bool ok, const std::string& text);
  void LoadCoordinateOffset();
  int32_t ChooseSceneMusic();
  static bool IsSameRegion(int32_t a, int32_t b) { return SceneRegionOf(a) == SceneRegionOf(b); }
  // The battle director drops its battle state; the battle wait and the race and slot tables go with it,
  // and the head effect (a scripted battle's) is finished.
  void LeaveBattleDirector();

  // --- Battle requests and set-up.
  // The director's pending request from the scene: the bytes as given, the place by scene mode and a
  // random tag; with the person flag (b4, the fifth value) at 0 the target is an NPC and its id is
  // raised by 100,000,000.
  TBattleRequest PrepareBattleRequest(uint32_t& id, uint8_t b1, uint8_t b3, uint8_t b2, uint8_t b4,
                                      uint8_t b5);
  // The same without a target, for the ship code and map objects: the sea scenes give sea places.
  TBattleRequest PrepareSeaBattleRequest(uint8_t b1, uint8_t b3, uint8_t b2, uint8_t b4, uint8_t b5);
  // Asks the server for the scripted battle of an effect at a map event object.
  void RequestObjectBattle(int32_t effect, int32_t object);
  // The battle state's set-up when the server starts a battle with an effect number (scripted battles)
  // and without one (race and headquarters battles, with their arena).
  void PrepareEventBattle(int32_t battleId, int32_t effect, int32_t valueJ, int32_t valueE, uint8_t sideFlag,
                          int32_t opponentGroup, int32_t battleKind, int32_t valueG, int32_t valueH,
                          int32_t valueF);
  void PrepareRaceBattle(int32_t battleId, bool sideFlag, int32_t valueE, int32_t valueF, int32_t battleKind,
                         int32_t valueG, int32_t valueH, int32_t opponentGroup, int32_t valueJ,
                         int32_t valueK);

  // --- Tick and drawing.
  // The scene controller's share of every 20-ms tick: the pending-change and loading time-outs, then
  // (while no scene loads) the battle wait, the event input lock, the headquarters check, the game clock
  // and daylight, overnight rest, timed work and the actors' steps.
  void Tick();
  void CheckHeadquartersAccess();
  // The light level the frame uses and the map view's paint pass (the modes that walk a map and the
  // sea-zone editing), and the weather.
  void DrawScene();
  // The pointer's layers of the map view (hover labels, the balls in flight) and the firework bursts at
  // the view's origin.
  void DrawSceneTop();
  // The second drawing step, after the lit frame is on the back surface: the map view's overlay passes
  // and the persons' fight marks, then DrawSceneTop, in the modes that walk a map. The top layers draw
  // on the back surface, so they come after the lit frame that fills it.
  void DrawSceneOverlays();
  // Tile map, scene map, guild headquarters or house.
  bool IsWalkedMapMode() const;
  // The level the light map is filled with this frame (full light in mini-games, the light editors and
  // the bright battles).
  int32_t FrameLightLevel() const;
  // A mini-game, a light editor or a bright battle: lit fully, never darkened.
  bool FullLightFrame() const;
  // Whether this frame's drawing starts with the scene map's ground covering the whole canvas: a scene
  // map's frame draws its ground first.
  bool GroundCoversCanvas() const;
  void SetLightLevel(uint32_t level) { LightLevel = level; }
  void SetGameClock(int32_t value);
  void SyncGameClock(int32_t value);
  int32_t ClockValue() const { return clockValue_; }
  // Year, month, day, period and step from the clock value and the steps passed since it was set (at
  // most three); the NPCs hear of a new period and, in a few scenes, of a new step.
  void UpdateGameClock();
  // The light level and tint of the period (blended across period edges), or a lightning flash.
  void UpdateDaylight();
  // Hands a new period of the game clock to the NPCs.
  void OnPeriodChanged(uint8_t period);
  // (clock value mod 96) x 15 plus one game minute per 5,000 ms since the clock was set.
  int32_t GameMinuteOfDay() const;
  // Raises the own character's four refilling values by the time since `since`: each becomes the value
  // it had at `since` plus elapsed x maximum div divisor, capped at its maximum.
  void ApplyTimedGain(uint32_t since, uint32_t divisor);

  // --- Scene names and restrictions.
  static std::string SceneNameOf(int32_t scene);
  static std::string ParityPrefix(int32_t number);
  // Refuses action 0..7 in a scene that forbids it: posts the notice and gives true.
  bool ShowSceneNotice(int32_t action);
  // The placed objects' text firework: eight bursts at the map point, then the text there in the first
  // free of the ten slots, in a random colour 1..6; false, nothing launched, when every slot is busy.
  static bool LaunchCharFirework(int32_t x, int32_t y, const std::string& text);
  bool IsSectTrialNpc(int32_t npcKind) const;
  void OnShipNameEntered(bool ok, const std::string& text);

  // The server's answer to a map event that waited for it (message 129): a scripted battle's follow-up
  // event, or the pack is no longer busy.
  void AnswerEventRun(bool success);
  // The server confirmed an event (message 125): its returned effects are queued with the pack's subject.
  void QueueEventEffects(int32_t eventNo);
  // Shows the conversation collected in the event pack's collector effect.
  void ShowEventTalk();
  // Fires the event of answer i of the head effect with the head subject.
  bool AnswerTalkChoice(int32_t index);
  // The answer of the paid-rest question.
  void OnEventQuestionAnswered(bool ok);
  // The special functions of effect kind 19 (by the effect's Code) and the second family, kind 27.
  void RunSpecialFunction(TLir_Effect& effect, void* subject);
  void RunSecondSpecial(TLir_Effect& effect, void* subject);

  // --- Mini-games and dice (scene mode 3).
  void StartMiniGame(int32_t kind);
  void EndMiniGame();
  void CloseMiniGame();
  void StepMiniGame();
  void DrawMiniGame();
  void MiniGameMouseDown(int32_t button, uint8_t shift, int32_t x, int32_t y);
  void MiniGameMouseMove(uint8_t shift, int32_t x, int32_t y);
  void MiniGameMouseUp(int32_t button, int32_t x, int32_t y);
  void KeyDown(uint16_t key, uint8_t shift);
  void KeyUp(uint16_t key, uint8_t shift);
  // --- mini-games: the dice tables of scene mode 4, by DiceKind (0 single table, 1 team wager).
  void DrawDice();
  void DiceMouseDown(int32_t button, uint8_t shift, int32_t x, int32_t y);
  void DiceMouseUp(int32_t button, uint8_t shift, int32_t x, int32_t y);
  void DiceMouseMove(uint8_t shift, int32_t x, int32_t y);
  // --- end mini-games
  // Frees every queued effect; the head effect is no longer busy.
  void ClearEffects();
  // Appends an empty effect with its subject (the NPC, person or map object whose event queued it) and
  // hands it to the caller to fill. A queue that already holds kMaxQueuedEffects takes no more: nullptr,
  // with one log line until the queue has emptied again (the effect being run stays).
  TLir_Effect* AddEffect(void* subject);
  static constexpr size_t kMaxQueuedEffects = 512;
  // Runs the head effect (the tick calls it while no effect is busy and one is queued).
  void RunEffect();
  // Ends the head effect: nothing is busy any more, the head effect and its subject leave the queue.
  void FinishCurrentEffect();

  // --- State.
  uint8_t BattleWait = 0;
  uint8_t SceneChangePending = 0;
  uint32_t BattleWaitSince = 0;
  uint32_t PeriodEdgeTick = 0;
  uint32_t ClockBaseTick = 0;
  int32_t MiniGameKind = 0;
  uint16_t SceneId = 0;
  uint8_t SceneLoading = 0;
  // The name a guild rank was last set for while its player was absent from the directory.
  std::string LastLookedUpName;
  uint16_t ChangeTarget = 0;
  int16_t ChangeX = 0;
  uint16_t ChangeY = 0;
  uint8_t ChangeFacing = 0;
  uint32_t ChangeAskedAt = 0;
  uint32_t SceneEnteredAt = 0;
  uint32_t MiniGameEndedAt = 0;
  uint8_t SceneMode = smTileMap;
  int32_t DiceKind = 0;
  int32_t MusicKind = 0;
  int32_t CoordOffsetX = 0;
  int32_t CoordOffsetY = 0;
  std::vector<void*> EffectSubjects;
  std::vector<std::unique_ptr<TLir_Effect>> Effects;
  int32_t EffectCount = 0;
  uint8_t EffectBusy = 0;
  // --- effect queue and talk
  // How many head effects have been ended so far: the executor compares it before and after a kind ran,
  // so that an effect its carrier already ended is never ended twice.
  uint32_t EffectsFinished = 0;
  // The full queue's log line was written since the queue was last empty.
  bool EffectOverflowNoted = false;
  // --- end effect queue and talk
  uint32_t LightLevel = kFullLight;
  uint8_t Lightning = 0;
  uint32_t LightningAt = 0;
  int32_t LightningCount = 0;
  uint32_t TintColour = 0;
  uint16_t ClockYear = 0;
  // --- contest notices: the person-mark table of message 169 (id 0: a free entry); the hero number
  // indexes the second hero table, whose speed the own fighter takes when its running shoes run out.
  struct TPersonMark {
    int32_t personId = 0;
    int32_t hero = 0;
    uint8_t b = 0;
    uint8_t c = 0;
  };
  static constexpr size_t kPersonMarks = 80;
  std::array<TPersonMark, kPersonMarks> PersonMarks{};
  // --- end contest notices
  uint8_t ClockMonth = 0;
  uint8_t ClockDay = 0;
  uint8_t ClockPeriod = 0;
  uint8_t ClockStep = 0;
  uint32_t RestStartedAt = 0;
  // The overnight rest runs while both flags are set (the rest handler sets them and RestStartedAt); the
  // tick clears the second once the refill is complete.
  uint8_t RestFirstFlag = 0;
  uint8_t RestSecondFlag = 0;
  uint32_t WorkStartedAt = 0;
  uint8_t Working = 0;
  // Persons, pets and figures of scene maps, houses and headquarters drawn at three-quarter size while set.
  uint8_t SmallFigures = 0;
  // The game master's see-through switches (command 19): the ground's, and the scene's second one that
  // goes with the scene map's element display switch.
  uint8_t GroundSeeThrough = 0;
  uint8_t SceneSeeThrough = 0;
  std::string ExpelTargetName;
  uint8_t ExpelPending = 0;
  // Set while a feature list asked of the server is awaited: the next diplomacy notice fills it instead.
  uint8_t FeatureListPending = 0;
  uint8_t WarEntry = 0;
  // 0 no forced snow; 1 forced snow, WeatherOn was set before; 2 forced snow, WeatherOn was clear
  // before. Ending a forced snow restores WeatherOn from it and clears it.
  uint8_t ForcedSnow = 0;
  uint8_t LandZone = 0;
  uint32_t WeatherScene = 0;
  uint8_t InHouse = 0;
  uint32_t PetCommandAt = 0;
  int32_t TrackX = 0;
  int32_t TrackY = 0;
  uint16_t TrackScene = 0;
  uint32_t TrackAt = 0;
  uint8_t SavedMode = 0;
  int32_t HomeTownScene = 0;
  std::array<TRaceTeamPick, 10> RaceTeamPicks{};
  std::array<TBattleSlot, 80> BattleSlots{};
  std::vector<int32_t> TableSeats;
  uint8_t TableNumber = 0;
  uint8_t TableSetting1 = 0;
  uint8_t TableSetting2 = 0;
  uint8_t RaceSlot = 0;
  int32_t RaceValue = 0;
  uint8_t WeatherOn = 0;  // the scene's weather switch
  // The weather switch a battle with its own weather keeps for its end: 1 on, 2 off, 0 no such battle.
  uint8_t BattleReturnByte = 0;
  uint8_t EventBattle = 0;
  // The world weather the server set last (kind and intensity), shown in the scenes that have weather.
  int32_t WorldWeatherKind = 0;
  int32_t WorldWeatherIntensity = 2;
  // --- pets: the tick at which the own pet's last errand began (message 183/33); the pet's drawing
  // counts the running errand's time from it.
  uint32_t PetErrandTick = 0;
  // --- end pets
  // --- children: the home scene of the route-walking children (0 until the child manager chooses it
  // by the current scene).
  uint16_t ChildHomeScene = 0;
  // --- end children

 private:
  // Puts the own person on a free point of the loaded map (mode 0 tile map, 1 scene map, 6
  // headquarters, 8 house), sizes the map and centres the view. A scene change (`entering`) also puts
  // the ship the own character rides at its point on a tile map and centres the view on a ship that is
  // not its own; the return from a battle leaves the ships alone.
  void PlaceOwnPersonInMode(int32_t mode, uint16_t scene, bool entering);
  void MoveOwnPerson(int32_t x, int32_t y);
  void ApplySceneWeather(uint16_t scene);
  void EnterHouse(uint16_t scene);
  void StepRest();
  void StepTimedWork();
  // The walking modes' share of the tick: the pointer over map objects and firing the objects under the
  // own person, then the work pointer.
  // The map view follows the own person, or at sea the ship the ship control steers.
  void FollowView();
  void StepMapObjects();
  void StepWorkPointer();
  // The work area told of the own character's work; the headquarters and house editors' tools applied
  // at the cell under the pointer while the button is held.
  void StepWorkArea();
  void StepPieceEditor();
  TBattleRequest FillBattleRequest(uint8_t b1, uint8_t b3, uint8_t b2, uint8_t b4, uint8_t b5,
                                   bool seaRequest);

  // The own character's four refilling values as they stood when a rest or a timed gain began, so that
  // every tick computes the value from the start instead of adding the elapsed time again.
  struct TRefillStart {
    bool taken = false;
    uint32_t since = 0;
    std::array<int64_t, 4> values{};
  };
  void RaiseRefillValues(TRefillStart& start, uint32_t since, uint32_t divisor);
  TRefillStart restStart_;
  TRefillStart gainStart_;

  std::unique_ptr<TSceneCtrlServices> services_;
  std::unique_ptr<TParticleSystem> particles_;
  int32_t clockValue_ = 0;
};

// The duration of the pointer's timed work by its kind: `variant` is the pointer's work kind (kind 22
// lasts 8,000 ms with variant 2), `ownDuration` its own duration value (kind 53), `shortened` the own
// character's first privilege flag, `quickConfirm` the shared confirmation dialog's quick flag (kind
// 65), `testDuration` the game master's test duration for kinds 47, 65 and 67 (negative: off).
struct TWorkDurationInputs {
  int32_t kind = 0;
  int32_t variant = 0;
  int32_t ownDuration = 0;
  bool shortened = false;
  bool quickConfirm = false;
  int32_t testDuration = -1;
};
uint32_t WorkDurationMs(const TWorkDurationInputs& in);
// Scene maps with day and night (tile maps always have them).
bool IsDaylightScene(int32_t scene);

// The single scene controller while the world stage runs; null otherwise.
extern Tqo_SceneCtrl* qo_SceneCtrl;
// Makes the scene controller and its world objects, and frees them (the stage controller's entry into
// and exit from the world stage).
void CreateSceneController();
void FreeSceneController();
