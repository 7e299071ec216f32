// The facilities of an organisation's sea headquarters zone (Tmav_SeaZoneEqu) as the sea scene shows
// them: the headquarters marker, water gates, cannon forts, cannon towers and mines, each with its
// place, durability, name, picture and animation, numbered from 1 in the order the server listed them;
// the table the server's facility messages read and write, and the headquarters mark area
// (Tmav_SeaZoneMark). A cannon tower flies its balls in its own ball manager; the blasts and fires of
// the headquarters' fight belong to the sea-scene manager.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/sea/hit_number_jump.h"
#include "features/sea/sea_zone_regions.h"
#include "ui/scene_object.h"

class TDox_AmmuFire;
class TDox_AmmuManager;
class Tqo_MrgFile;
class Tqo_PlainPic;
class TSeaServices;

// Facility kinds of the 9-byte facility record.
enum ESeaZoneKind : uint8_t {
  szkHeadquarters = 10,
  szkWaterGate = 20,
  szkCannonFort = 30,
  szkCannonTower = 40,
  szkLargeMine = 50,
  szkSmallMine = 60,
};

// What a fort click needs of the own ship: whether it exists and is placed (x not 0), its state, zone
// side and zone flag, and where its fort request goes. The sea-scene manager answers it.
struct TSeaZoneOwnShip {
  bool placed = false;
  uint8_t state = 0;
  uint8_t side = 0;
  uint8_t zoneFlag = 0;
};

class Tmav_SeaZoneEqu : public TSceneObject {
 public:
  static constexpr size_t kRecordBytes = 9;
  static constexpr int32_t kAnimationInterval = 250;

  Tmav_SeaZoneEqu() = default;
  ~Tmav_SeaZoneEqu() override;

  TSceneObjectKind SceneKind() const override { return TSceneObjectKind::SeaFacility; }
  // A cannon fort asks the server to let the own ship in (message 158/67 with the own id and the
  // facility number) when the own ship is placed, not in state 8, of side 0 or 1 and not in a fort;
  // every other facility takes no click.
  void Click(TShiftState shift, int32_t x, int32_t y) override;
  int32_t Id() const override { return number; }

  // Name, maximum durability, picture and number jumper by kind; other codes set nothing.
  void SetKind(uint8_t kindCode);
  // The gate region of water gate 1 or 2 (another number builds none).
  void SetGateRegion(int32_t gateNumber);
  // The picture for a durability of a kind (the sea scene's thresholds).
  void UpdatePicture(uint8_t kindCode, int32_t hitPoints);
  // The figure at its place on the scene canvas in scene mode 0, then its jumping number; mines are
  // hidden from a ship of side 2.
  void Draw(int32_t viewX, int32_t viewY);
  // The next of the eight frames once the animation interval has passed.
  void AnimationTick();
  bool GateRegionContains(int32_t px, int32_t py) const;

  // The record: kind, place and durability.
  uint8_t kind = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t durability = 0;
  int32_t number = 0;  // 1-based position in the table
  std::string name;    // GB text
  int32_t maxDurability = 0;
  int32_t picture = 0;  // 0: nothing drawn
  // Water gates 1 and 2 stand at x 5344 and x 4816 and own a fixed gate region; 0 for any other.
  uint8_t gate = 0;
  TPolygonRegion gateRegion;
  // Water gates, forts and towers show their durability as jumping numbers.
  std::unique_ptr<TPWA_HitNumJump> jumper;
  // The facility's own effects: slot 0 the muzzle flash, slot 1 the explosion. A new effect takes its
  // slot's place; the ship manager's frame frees a finished one and its overlay draws them.
  static constexpr int32_t kEffectSlots = 2;
  std::array<std::unique_ptr<TDox_AmmuFire>, kEffectSlots> effects;
  // A cannon tower's own ball manager, made at its first shot; the ship manager's frame moves its balls
  // and the control window's ball pass draws them.
  std::unique_ptr<TDox_AmmuManager> ballManager;
  // The point a cannon tower last fired at (its impacts burn there).
  int32_t shotX = 0;
  int32_t shotY = 0;
  uint8_t frame = 0;
  uint32_t lastAnimation = 0;
};

// The pointer's position where the figure renderer's hit test reads it, before a sea object is drawn.
void StorePointerForHitTest();

// The picture of a facility kind at a durability, starting from the picture it shows now.
int32_t SeaZonePicture(uint8_t kind, int32_t durability, int32_t current);

// The facility table: at most 1000 facilities, numbered 1..Count().
class TSeaZoneFacilities {
 public:
  static constexpr int32_t kSlots = 1000;

  void Clear() { facilities_.clear(); }
  int32_t Count() const { return static_cast<int32_t>(facilities_.size()); }
  // A new facility numbered Count() + 1; null (nothing added) when the table is full.
  Tmav_SeaZoneEqu* Add();
  // Facility 1..Count(); null for any other number.
  Tmav_SeaZoneEqu* Find(int32_t number);

 private:
  std::vector<std::unique_ptr<Tmav_SeaZoneEqu>> facilities_;
};

// The sea-scene manager's facility table (it lives as long as the program).
extern TSeaZoneFacilities SeaZoneFacilities;

// The headquarters mark area: its hexagon (the ship clicks test it) and the number jumper of the
// zone's score.
class Tmav_SeaZoneMark {
 public:
  Tmav_SeaZoneMark();
  bool Contains(int32_t px, int32_t py) const { return region.Contains(px, py); }

  TPolygonRegion region;
  TPWA_HitNumJump jumper;
};

// The sea-scene's mark: made with the ship manager and again after every facility list; null before.
extern std::unique_ptr<Tmav_SeaZoneMark> SeaZoneMark;
void MakeSeaZoneMark();

// The own ship as the fort click and the mines see it (false without an own ship), and the fort it
// asked to enter; the sea-scene manager answers both.
bool SeaZoneOwnShip(TSeaZoneOwnShip& ship);
void SeaZoneRequestFort(uint16_t fort);

// A cannon tower of the table (slot = facility number - 1) fires at (targetX, targetY) from 100 pixels
// above its anchor: the ball in the tower's own ball manager, the muzzle flash, the sound, and the point
// kept for its impacts. A slot outside the table, or a facility that is no tower, fires nothing.
void FireFromFacility(TSeaServices& sea, int32_t slot, int32_t targetX, int32_t targetY);

// A new effect of a kind in effect slot 0 or 1 of the facility in a table slot (facility number - 1), at
// (x, y), following nothing, with the ship archives for its frames; it replaces the slot's effect. False
// (nothing made) for a slot outside the table, another effect slot or a kind without frames.
bool AddFacilityEffect(int32_t slot, uint8_t effectKind, int32_t effectSlot, int32_t x, int32_t y,
                       Tqo_MrgFile* shipArchive, Tqo_MrgFile* secondShipArchive);
// The frame of the facilities: each one's animation step and its ball manager's balls, then each one's
// finished effects freed; one facility's error is swallowed and the next one goes on.
void StepSeaZoneFacilities();
// Every facility's ball manager draws its balls.
void DrawFacilityBalls(int32_t viewX, int32_t viewY);
// Every facility's effects animated and drawn on the scene canvas.
void DrawFacilityEffects(Tqo_PlainPic& canvas, int32_t viewX, int32_t viewY);

// The region of water gate 1 or 2 (the layout editor keeps both free as harbours); empty for another.
TPolygonRegion SeaZoneGateRegion(int32_t gateNumber);

// The water gate at a point: (5344, 5584) is gate 1, (4816, 5966) gate 2, any other point none (0).
int32_t WaterGateAt(int32_t x, int32_t y);
// Sets a gate's block of the sea mask to the lane pattern of a state (0 destroyed, 1 closed, 2 open);
// a point that is no gate, or another state, changes nothing. Tiles outside the mask are not touched.
void SetWaterGateLane(int32_t state, int32_t x, int32_t y);

// Water gates 1 and 2 stand at these x.
constexpr int32_t kSeaZoneGateOneX = 5344;
constexpr int32_t kSeaZoneGateTwoX = 4816;
// The sea-zone marker's fixed points: where the headquarters fires from and where the zone's score jumps.
constexpr int32_t kSeaZoneMarkerX = 7368;
constexpr int32_t kSeaZoneMarkerY = 3912;
constexpr int32_t kSeaZoneScoreX = 7312;
constexpr int32_t kSeaZoneScoreY = 3814;
