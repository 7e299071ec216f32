// The facilities of an organisation's sea headquarters zone (Tmav_SeaZoneEqu) as the sea-scene manager
// keeps them: the headquarters marker, water gates, cannon forts, cannon towers and mines, each with its
// place, durability, name and picture, numbered from 1 in the order the server listed them. The drawing
// of the facilities, balls, blasts and fires belongs to the sea-scene manager; this table is what the
// server's facility messages read and write.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Facility kinds of the 9-byte facility record.
enum ESeaZoneKind : uint8_t {
  szkHeadquarters = 10,
  szkWaterGate = 20,
  szkCannonFort = 30,
  szkCannonTower = 40,
  szkLargeMine = 50,
  szkSmallMine = 60,
};

struct Tmav_SeaZoneEqu {
  static constexpr size_t kRecordBytes = 9;

  // Kind, place and durability from the record; the rest follows from the kind (Initialise).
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
  // Water gates, forts and towers show their durability as jumping numbers.
  bool jumpingNumbers = false;
  // The point a cannon tower last fired at (its impacts burn there).
  int32_t shotX = 0;
  int32_t shotY = 0;

  // Name, maximum durability, gate, jumping numbers and picture by kind.
  void Initialise();
  // The picture for the current durability.
  void FollowDurability();
};

// The picture of a facility kind at a durability (0 for none).
int32_t SeaZonePicture(uint8_t kind, int32_t durability);

// The facility table: at most 1000 facilities, numbered 1..Count().
class TSeaZoneFacilities {
 public:
  static constexpr int32_t kSlots = 1000;

  void Clear() { facilities_.clear(); }
  int32_t Count() const { return static_cast<int32_t>(facilities_.size()); }
  // Appends a facility numbered Count() + 1; false (nothing added) when the table is full.
  bool Add(const Tmav_SeaZoneEqu& facility);
  // Facility 1..Count(); null for any other number.
  Tmav_SeaZoneEqu* Find(int32_t number);

 private:
  std::vector<Tmav_SeaZoneEqu> facilities_;
};

// The sea-scene manager's facility table (it lives as long as the program).
extern TSeaZoneFacilities SeaZoneFacilities;

// The sea-zone marker's fixed points: where the headquarters fires from and where the zone's score jumps.
constexpr int32_t kSeaZoneMarkerX = 7368;
constexpr int32_t kSeaZoneMarkerY = 3912;
constexpr int32_t kSeaZoneScoreX = 7312;
constexpr int32_t kSeaZoneScoreY = 3814;
