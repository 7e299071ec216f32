// TQM, the battle director, in the least form that lets a battle run: it creates the one battle state
// when the server starts a battle, takes the scene's set-up into it, runs the start-up once and the
// battle tick once per drawn frame, and frees the state when the battle is left; while it lives it
// answers the battle state's questions to the game (FightSurroundings) as far as the game has them.
// Drawing, panels, the battle map and the director's archives come with the battle presentation.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/battle_step.h"
#include "battle/siege_objects.h"
#include "services/battle_services.h"

class TQM_Fight;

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
// reuses): the pointer, the pause, the fighter limit by battle kind and number, the own character's
// learning points and experience as they stood, the timers and the view restarted, the slot links of
// both camps emptied (-1) and the combined list rebuilt.
struct TBattleStartValues {
  uint8_t WarKind = 0;
  int32_t BattleNumber = 0;
  uint16_t LearnPoints = 0;
  int64_t Experience = 0;
};
void StartBattleState(TQM_Fight& fight, const TBattleStartValues& values);

// The map set-up of a battle once its field is known: the terrain or objects of its war kind (kind 4
// terrain, siege ground objects for 5, 11, 13, 15 and the zone battles 9601..9603 of kind 12, kind 7,
// battlefield objects for kind 8), the start-up, and then the fixed obstacles of kinds 13, 14 and 20.
void RunMapSetUp(TQM_Fight& fight);

// The client battle codes the map set-up asks for at battle start, in their order: the host of the
// non-player fighters describes the field (217, 210, 218, 219) unless it only watches (view modes 5, 6,
// 8, 14, 20); a watcher (5, 6, 8) announces itself (238); battle kinds 11, 13, 15 and 29 report the own
// placement (227).
std::vector<uint8_t> BattleStartCodes(uint8_t npcHost, uint8_t viewMode, uint8_t warKind);

class TQM {
 public:
  TQM();
  ~TQM();
  TQM(const TQM&) = delete;
  TQM& operator=(const TQM&) = delete;

  // The start operation for a new battle: creates the battle state when none exists (a failure sets
  // CreationFailed and no battle starts) and prepares it for BattleKind and BattleNumber.
  void ResetForBattle();
  // The scene's set-up of the battle the server started goes into the state.
  void SetUpBattle(const TBattleSetUp& setUp);
  // One drawn frame of the battle: the first one runs the map set-up (the state's StartUp, then the
  // start requests); every one runs the battle tick.
  void DrawFrame();
  // The scene tick's share in battle mode: true when there is no battle to show (the scene returns).
  bool StepBattle();
  // Frees the battle state (after the battle and on a scene change).
  void DropBattleState();

  // The battle state while one exists.
  TQM_Fight* Fight() const { return fight_.get(); }

  // From the battle start message: the 16-bit battle number and the battle kind.
  uint16_t BattleNumber = 0;
  uint8_t BattleKind = 0;
  uint8_t StartedFlag = 0;
  uint8_t FogFlag = 0;
  uint8_t CreationFailed = 0;
  // Set by the roster messages, cleared at battle start.
  uint8_t RosterChanged = 0;
  // The map set-up of this battle has run.
  uint8_t MapSetUpDone = 0;
  // The zone of the scene map the battle ground was taken from (kept when a battle keeps its zone).
  uint8_t BattleZone = 0;
  // The size of the battlefield picture; the presentation gives it, nothing does yet.
  int32_t FieldWidth = 0;
  int32_t FieldHeight = 0;
  // The core piece of a siege battle the core checks remember, and the approach flag that ends them;
  // both start over with every battle.
  SiegeCoreMemory SiegeCore;
  uint8_t CoreApproached = 0;
  // The scene's set-up of the last battle started.
  TBattleSetUp SetUp;
  TBattleRequest PendingRequest;
  TBattleLimits Limits{};
  // The special slots: camp-2 slot numbers (-1 none); entries 85 to 88 name the gate keepers of the
  // hero-battle scenes 17002 and 17003.
  std::array<int32_t, 100> SpecialSlots = [] {
    std::array<int32_t, 100> none{};
    none.fill(-1);
    return none;
  }();

 private:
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
