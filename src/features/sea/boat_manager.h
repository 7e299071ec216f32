// TDox_BoatManager: everything that sails in the sea scenes (player ships, NPC ships, cannon balls,
// effects, deck fires, rain, the sea-zone mark) with the ship tables, the frame, the draw list, the sea
// click and the deck mode. One global instance (Dox_BoatManager), made by the first ship message and
// freed when the character leaves the sea scenes.
//
// The NPC ships, balls, effects and the sea-zone mark are made by their own parts (npc_boat, ammunition,
// sea effects, sea-zone facilities); their slots hold shared pointers, whose deleter comes from where
// the object was made, so that this manager frees them without knowing their classes. The frame and the
// drawing reach those parts through TSeaServices (StepSeaBalls, StepNpcShips, ...).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/sea/boat.h"
#include "features/sea/ship_tables.h"
#include "platform/rect.h"

class TDox_NpcBoat;
class TDox_Ammunition;
class TDox_AmmuFire;
class TDox_BoatFire;
class TDox_SeaRain;
class Tqo_PlainPic;
class Tqo_MrgFile;

class TDox_BoatManager {
 public:
  static constexpr int32_t kBoatSlots = 2400;
  static constexpr int32_t kNpcSlots = 50;
  static constexpr int32_t kEffectSlots = 1000;
  static constexpr int32_t kBallSlots = 1000;
  static constexpr int32_t kDeckFireSlots = 28;
  static constexpr int32_t kRainTiles = 15;
  static constexpr int32_t kLightPictures = 11;
  // Ids above this are NPC ships; their last decimal digit is the class.
  static constexpr int32_t kLastPlayerShipId = 100'000'000;
  static constexpr int32_t kMapWidth = 12800;
  static constexpr int32_t kMapHeight = 9600;
  static constexpr float kEncounterLimit = 800.0f;

  // Loads both tables and the light pictures, opens the two ship archives; on deck, shake step and the
  // facility count start at 0.
  TDox_BoatManager();
  // Frees the deck fires, rain, light pictures and archives; the ships are cleared by the owner first.
  ~TDox_BoatManager();
  TDox_BoatManager(const TDox_BoatManager&) = delete;
  TDox_BoatManager& operator=(const TDox_BoatManager&) = delete;

  // --- Ships
  TDox_Boat* GetBoat(int32_t slot) const;
  int32_t FindBoatIndex(int32_t id) const;
  // NPC slot 0..49 of an id, -1 when absent (the NPC part answers; -1 while it is not linked in).
  int32_t FindNpcIndex(int32_t id) const;
  // Adds or refreshes a player ship; its slot, -1 when the table is full or the kind is not 1..8.
  int32_t AddBoat(int32_t id, uint8_t kind, const std::string& name, int32_t shipX, int32_t shipY,
                  uint16_t durability, uint16_t maxDurability);
  // Frees the player ship of the id, else the NPC ship of the id; an unknown id does nothing.
  void RemoveBoat(int32_t id);
  // The 19-byte movement record (id, speeds + 30000, unused, x, y, target x, target y, direction).
  void MoveBoat(const std::string& record);
  // The ship sinks at (x, y + 70) with its wreck figure.
  void SinkBoat(int32_t id, int32_t sinkX, int32_t sinkY);
  void SetDurability(int32_t id, uint16_t durability);
  // Flag 1: sailing, anything else: anchored.
  void SetSailing(int32_t id, uint8_t flag);
  // The player ship's figure by durability (65535: the sinking call); the own ship's damaged state.
  void UpdateBoatFigure(TDox_Boat& boat, uint16_t durability, uint16_t maximum);
  // Whether a point is near the view (the hit and firing sounds play only then).
  bool IsNearView(int32_t px, int32_t py) const;
  int32_t FindShipItem(uint8_t code) const;
  int32_t FindServerShip(int32_t id) const;
  // 156/46: the own character's walk target on the deck map.
  void SendMoveTarget(int32_t mapX, int32_t mapY);
  bool IsOwnShipMoving() const;
  // Frees every ship but the own character's; keeps the own ship pointer on it.
  void ClearBoats();
  void LeaveShip();
  void EnterSeaScene();
  // The answer to "确定要出海吗？".
  void SailAnswer(bool yes);
  void ClearCrewMarks();
  // The ids (four bytes each) of the ships within +-500/+-400 of a point, player ships only in the second.
  void ShipsNearPoint(int32_t px, int32_t py, std::string& ids) const;
  void PlayerShipsNearPoint(int32_t px, int32_t py, std::string& ids) const;

  // --- Frame, drawing, click and deck
  // The ships' steps and the frame work of the other sea parts; in a watched run (--save-state) it also
  // notes the "ships" line (NoteState).
  void Tick();
  // The state file's "ships" line: the count, the own ship id, the ship ids in the order of the last draw
  // list, then per occupied slot "id@x,y:durability/maximum:figure:state".
  void NoteState() const;
  void AddToDrawList(int32_t viewX, int32_t viewY);
  void DrawOverlays(int32_t viewX, int32_t viewY);
  void DrawDeckFires(int32_t viewX, int32_t viewY);
  void DrawCannonBalls();
  void ClickSea(int32_t mapX, int32_t mapY);
  // The own ship's crew goes onto the deck map of its class (classes 1, 2 and 7: 9903; 3..6: 9902; other
  // classes stay); GoOnDeck refuses class 7, a click on the ship lets it on.
  void GoOnDeck();
  void EnterDeck(uint8_t shipClass);
  // The ride's end on deck: back to the sea map at the own ship.
  void LeaveDeck();
  void StartRain();
  void CreateDeckFires();
  void FreeDeckFires();
  int32_t AddDeckFire(int32_t fireId, uint8_t kind, int32_t fireX, int32_t fireY);
  void CreateRain();
  void FreeRain();
  bool IsPointerOnDeckSpot() const;

  // The lowest free slot of a table (-1 when full) and the high-water mark after a removal.
  template <typename Slots>
  static int32_t LowestFreeSlot(const Slots& slots) {
    for (size_t i = 0; i < slots.size(); ++i)
      if (!slots[i]) return static_cast<int32_t>(i);
    return -1;
  }
  template <typename Slots>
  static int32_t HighWaterMark(const Slots& slots) {
    for (size_t i = slots.size(); i-- > 0;)
      if (slots[i]) return static_cast<int32_t>(i) + 1;
    return 0;
  }

  // --- Data
  int32_t ownShipId = 0;
  uint8_t onDeck = 0;
  int32_t boatCount = 0;
  int32_t effectCount = 0;
  int32_t ballCount = 0;
  int32_t npcCount = 0;
  int32_t npcMark = 0;
  std::array<std::unique_ptr<TDox_Boat>, kBoatSlots> boats;
  std::array<std::shared_ptr<TDox_NpcBoat>, kNpcSlots> npcBoats;
  ServerShipTable serverShips;
  std::array<std::shared_ptr<TDox_AmmuFire>, kEffectSlots> effects;
  std::array<std::shared_ptr<TDox_Ammunition>, kBallSlots> balls;
  std::array<std::unique_ptr<TDox_BoatFire>, kDeckFireSlots> deckFires;
  std::array<std::unique_ptr<TDox_SeaRain>, kRainTiles> rain;
  uint8_t effectsLive = 0;
  uint8_t passenger = 0;
  uint8_t atSea = 0;
  std::vector<ShipItemRecord> shipItems;
  // Indexes 1..11: "AFire1", "AFire2", "BFire1", "BFire2", "CFire1", "CFire2", "DFire1".."DFire5".
  std::array<std::unique_ptr<Tqo_PlainPic>, kLightPictures + 1> lights;
  std::unique_ptr<Tqo_MrgFile> shipArchive;
  std::unique_ptr<Tqo_MrgFile> secondShipArchive;
  uint8_t damaged = 0;
  uint8_t deckFiresMade = 0;
  uint8_t shakeStep = 0;
  uint32_t shakeTime = 0;
  TRect rainArea;
  std::string seaAreaName;  // GB text
  uint32_t encounterCheckTime = 0;
  TDox_Boat* ownShip = nullptr;  // alias of the slot whose id is the own ship id
  int32_t boatMark = 0;
  int32_t effectMark = 0;
  int32_t ballMark = 0;
  std::string captainName;  // GB text
  float encounterDistance = 0;
  uint8_t shaking = 0;
  uint8_t raining = 0;
};

// The one instance; null outside the sea scenes.
extern TDox_BoatManager* Dox_BoatManager;
// Makes the manager when it is missing; frees it (after ClearBoats).
TDox_BoatManager& EnsureBoatManager();
void FreeBoatManager();

// Whether a map point lies in the harbour rectangle of the current sea scene.
bool IsInSafeArea(int32_t px, int32_t py);
// "第…海域" of the current sea scene ("艋舯港", "赤嵌港" for the two ports); empty elsewhere.
void SeaAreaName(std::string& text);
// Whether an id names an NPC ship.
inline bool IsNpcShipId(int32_t id) {
  return id > TDox_BoatManager::kLastPlayerShipId;
}
