// Tqo_Hunter: a roaming monster of a map scene that wanders around its home point, asks the server for
// leave to chase the own person, chases the person the server names and starts its event when it
// catches the own person. Tqo_HunterManager (hunter_manager.h) holds the scene's hunters.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "media/text_memo.h"
#include "ui/scene_object.h"

class Tqo_Man;
class Tqo_HunterManager;

// Hunter states.
enum : uint8_t {
  kHunterResting = 0,    // at home, resting between wanders
  kHunterGaveUp = 1,     // gave up, repeats message 131 until the server answers
  kHunterWandering = 2,  // walking to a wander target
  kHunterAsked = 3,      // asked the server for leave to chase (message 130)
  kHunterChasing = 4,    // chasing the target person
  kHunterCaught = 5,     // caught the own person, its event runs
  kHunterInBattle = 6,
  kHunterSentAway = 7,  // hidden by the server
};

// What a hunter copies of its NPC definition.
struct THunterDefinition {
  int16_t value23 = 0;
  uint16_t figure = 0;
  uint8_t school = 0;
  int16_t nameColourValue = 0;
};

class Tqo_Hunter : public TSceneObject {
 public:
  static constexpr int32_t kWalkSpeed = 200;
  static constexpr int32_t kChaseSpeed = 330;
  static constexpr uint16_t kFrameTime = 120;
  static constexpr uint16_t kChaseFrameTime = 90;
  static constexpr uint32_t kAnswerWaitMs = 4000;

  explicit Tqo_Hunter(Tqo_HunterManager& manager);
  ~Tqo_Hunter() override;
  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::Hunter; }
  int32_t Id() const override { return Number; }

  void LoadDefinition(const THunterDefinition& definition);

  // --- Server orders and resets (hunter.cpp).
  // Codes: 0 sent away (hidden), 1 chase the person of the id, 2 in battle, 3 back to resting where it
  // stands, 4 back on the home point.
  void ApplyServerState(uint8_t code, int32_t personId);
  void Reset();
  // Visible unless the game clock's period lies outside the entry's period window.
  void ApplyTimeWindow();
  void StopMove();
  // The fight pointer's pick of the hunter (pointer kinds 2 and 10): the hunter's event starts at once.
  void DoSelect(int32_t pointerKind);

  // --- Drawing (hunter_draw.cpp).
  void Draw(int32_t viewX, int32_t viewY);
  void DrawName(int32_t viewX, int32_t viewY);
  // The school line over the name: the built-in school name of school byte 10..37, or of 38..41 for the
  // bytes 52..55; empty for any other byte.
  std::string SchoolLine() const;
  void DrawBattleMark(int32_t viewX, int32_t viewY);

  // --- Behaviour (hunter_behaviour.cpp).
  void Update();
  void StepFrame();
  void ChooseWanderTarget();
  bool IsNearHome() const;
  bool IsFarFromHome() const;
  void PlanWalkTile(int32_t goalX, int32_t goalY);
  void PlanWalkScene(int32_t goalX, int32_t goalY);
  void PlanChaseStep();
  void LookForOwnPerson();
  bool CanSpotOwnPerson();
  void RequestChase();
  void GiveUp();
  void Catch();

  // The person of the target id among the persons of the scene; null when not chasing or when that
  // person has left the scene.
  Tqo_Man* TargetPerson() const;

  Tqo_HunterManager& Manager;
  // The chased person, by id: a person that leaves the scene is never reached through a stale reference.
  uint8_t HasTarget = 0;
  int32_t TargetId = 0;
  int16_t Number = 0;
  uint16_t NpcId = 0;
  int16_t Value23 = 0;
  uint16_t FigureId = 0;
  std::string Name;
  // What the text renderer keeps of the school line and the name drawn every frame.
  TTextMemo SchoolMemo;
  TTextMemo NameMemo;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t MoveTargetX = 0;
  int32_t MoveTargetY = 0;
  int32_t WalkSpeed = kWalkSpeed;
  int32_t ChaseSpeed = kChaseSpeed;
  uint32_t MoveClock = 0;
  uint32_t FrameClock = 0;
  uint32_t StateClock = 0;
  int32_t Pause = 0;
  uint32_t LastSpotCheck = 0;
  uint32_t LastReset = 0;
  uint32_t MarkFrameClock = 0;
  int32_t MarkFrame = 0;
  int32_t MoveStartX = 0;
  int32_t MoveStartY = 0;
  int32_t PlannedX = 0;
  int32_t PlannedY = 0;
  uint8_t State = kHunterResting;
  uint8_t Facing = 4;
  uint8_t Frame = 0;
  uint8_t FrameCount = 8;
  uint16_t FrameTime = kFrameTime;
  uint8_t Visible = 1;
  int32_t HomeX = 0;
  int32_t HomeY = 0;
  // The event entry's time window: the fourth byte of each stamp is a period of the game clock.
  std::array<uint8_t, 5> StartStamp{255, 255, 255, 255, 255};
  std::array<uint8_t, 5> EndStamp{255, 255, 255, 255, 255};
  uint8_t School = 0;
  int16_t NameColourValue = 0;
  uint16_t ObjectNo = 0;
  int32_t AlternateFigure = 0;

 private:
  bool TargetIsOwnPerson() const;
  void ChaseStep();
  void WanderStep();
  // One step of the walking rule from the move start toward the move target; false when the target lies
  // outside the ±3000 rectangle around the start (the move ends).
  bool StepToward(int32_t speed, int32_t& nx, int32_t& ny) const;
};

// Whether the hunter walks on the tile map's flag mask rather than its block mask.
bool HunterUsesFlagMask(uint16_t npcId);
// The hunter name colour by the definition's name-colour value.
uint16_t HunterNameColour(int16_t value);
