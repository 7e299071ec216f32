// TDox_NpcBoat, a ship of the sea that no player sails (a pirate or patrol ship of the server ship
// table): it wanders through twelve zones around its home point and, once engaged with a player, the
// engaged player's client steers it after that player's ship and fires its guns at up to three ships.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/rect.h"
#include "ui/scene_object.h"

class TDox_Boat;
class TDox_BoatManager;

class TDox_NpcBoat : public TSceneObject {
 public:
  static constexpr int32_t kZones = 12;
  static constexpr int32_t kTargets = 3;
  static constexpr int32_t kGuns = 3;
  static constexpr int32_t kNoAngle = -1;
  static constexpr uint8_t kStopped = 0;
  static constexpr uint8_t kSailing = 1;
  static constexpr uint8_t kSunk = 3;
  static constexpr uint32_t kRemoveAfterSinkingMs = 4000;

  // A ship of class 1..6 (another class raises ERangeError).
  explicit TDox_NpcBoat(uint8_t shipClass);
  ~TDox_NpcBoat() override;

  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::NpcBoat; }
  int32_t Id() const override { return id; }

  // The frame's work: movement in 100 ms steps, the shore, the decisions and the guns of the engaged
  // player's client, the animation.
  void Step();
  void Draw(int32_t viewX, int32_t viewY);
  void DrawLight(int32_t viewX, int32_t viewY);
  void DrawNameLabel(int32_t viewX, int32_t viewY);
  void BowPoint(int32_t& bx, int32_t& by) const;
  void SetAction(uint8_t action);
  uint16_t AngleOfStep(uint8_t d, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) const;

  // The twelve border cells of the home box's 4 × 4 grid, each kept on the map.
  void BuildZones(const TRect& box);
  void ClampZone(int32_t zone);
  bool InHomeBox(int32_t px, int32_t py) const;
  // The next course: the engaged player's ship once it came in range, else a point of the next
  // wandering zone; false when there is none.
  bool ChooseTarget(int32_t& tx, int32_t& ty);
  // Turns toward the point and tells the server (156/60).
  void SteerTo(int32_t tx, int32_t ty);
  void CollectTargets();
  void FireVolley();
  // The firing angle 15..85 for a point, or kNoAngle when no range fits its distance.
  int32_t ChooseAngle(int32_t tx, int32_t ty) const;

  // The target point of gun 1..3 for target 1..3.
  int32_t& TargetX(int32_t target, int32_t gun);
  int32_t& TargetY(int32_t target, int32_t gun);
  const TRect& Zone(int32_t zone) const { return zones[static_cast<size_t>(zone - 1)]; }

  int32_t id = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t previousX = 0;
  int32_t previousY = 0;
  int32_t targetX = 0;
  int32_t targetY = 0;
  std::array<int32_t, kTargets * kGuns> targetXPoints{};
  std::array<int32_t, kTargets * kGuns> targetYPoints{};
  uint32_t stepTime = 0;
  uint32_t frameTime = 0;
  uint32_t lightTime = 0;
  uint8_t state = kStopped;
  uint8_t direction = 7;
  uint8_t frame = 0;
  uint8_t lightFrame = 0;
  uint8_t frameCount = 4;
  uint16_t frameInterval = 0;
  int32_t figureId = 0;
  uint8_t shipClass = 0;
  uint8_t lightFrameLimit = 1;
  uint16_t lightWidth = 0;
  uint16_t lightHeight = 0;
  uint16_t lightOffsetX = 0;
  uint16_t lightOffsetY = 0;
  std::string name;  // GB text
  uint16_t durability = 0;
  uint16_t maxDurability = 0;
  uint16_t heading = 45;
  int32_t speedX = 0;
  int32_t speedY = 0;
  int32_t engagedPlayer = 0;
  TRect homeBox;
  TRect area;
  uint32_t volleyTime = 0;
  uint32_t engagementTime = 0;
  uint8_t inRange = 0;
  int32_t icon = -1;
  uint32_t decisionTime = 0;
  std::array<TRect, kZones> zones{};
  uint8_t zone = kZones;
  uint32_t sinkingTime = 0;
  uint8_t toBeRemoved = 0;
  uint8_t gunCount = 1;
  uint8_t currentGun = 1;
  uint8_t volleyDone = 0;
  // Set by the shore test of the current frame.
  bool aground = false;

 private:
  // The course decision of the engaged player's client, at most every 4000 ms.
  void Decide(uint32_t now);
  // The engaged player's ship; null when it is not in the manager's table.
  const TDox_Boat* EngagedShip() const;
};

// The firing angle for a shot in an 8-direction over a distance, in a mode (1 as found, 2 ten degrees
// lower, 3 ten higher): the first bracket of the direction's range row that holds the distance.
int32_t NpcFiringAngle(uint8_t direction, int32_t distance, int32_t mode);
// The wandering zone that follows a zone 1..12, by a draw 0..4.
int32_t NextNpcZone(int32_t zone, int32_t draw);
// A coordinate strictly between low and high, drawn until it lies there; 0 when the extent is 1 or
// less (no whole number lies strictly inside).
int32_t DrawStrictlyInside(int32_t low, int32_t high);

// --- The ship manager's operations on its NPC ships (slots 0..49 of TDox_BoatManager::npcBoats).

// The box of 500 × 400 pixels around a point, kept on the map.
TRect HomeBox(int32_t px, int32_t py);
// The area of 1700 × 1200 pixels around the home point of a server ship row, or around the ship's
// position without one (row -1), kept on the map.
TRect NpcArea(const TDox_BoatManager& manager, int32_t row, int32_t px, int32_t py);
// The NPC ship of an id and its slot (-1, null when absent); every slot is searched.
int32_t FindNpcIndex(const TDox_BoatManager& manager, int32_t id);
TDox_NpcBoat* GetNpcBoat(const TDox_BoatManager& manager, int32_t slot);
// A ship of the 14-byte record (id, durability, x, y, engaged player) in the lowest free slot; its
// slot, -1 when the record is short, the class digit is not 1..6 or the table is full.
int32_t AddNpcBoat(TDox_BoatManager& manager, const std::string& record);
// The ship of a 4-byte id at its home point with full durability, stopped and free; its slot or -1.
int32_t AddNpcBoatById(TDox_BoatManager& manager, const std::string& idBytes);
// Frees the ship of the id; false when no NPC ship has it.
bool RemoveNpcBoat(TDox_BoatManager& manager, int32_t id);
void FreeNpcBoats(TDox_BoatManager& manager);
// The figure by durability: the class's ship at 30 % or more, its damaged ship below, the wreck for
// 65535 (the sinking call); a wreck or a maximum of 0 keeps the figure.
void UpdateNpcFigure(TDox_NpcBoat& npc, uint16_t durability, uint16_t maximum);
// An NPC ship that is not sunk turns on the player and sails.
void EngageNpc(TDox_BoatManager& manager, int32_t npcId, int32_t playerId);
// The first NPC ship engaged with the player is released (156/63 with 2).
void ReleaseNpc(TDox_BoatManager& manager, int32_t playerId);
// The captain's encounter check: free ships whose area holds the own ship engage it, ships engaged
// with the own person whose area lost it let it go (156/63 with 1 or 2).
void CheckNpcEncounters(TDox_BoatManager& manager);
// Every engaged ship whose engaged player's ship lies in its area is marked in range for good.
void MarkNpcsInRange(TDox_BoatManager& manager);
