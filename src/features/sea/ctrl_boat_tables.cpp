// The fixed tables of the ship control window: supply, command and station names, heading angles, the
// wind's effect on the helm, the sine table of the sails, landing scenes and boarding battle numbers.
#include <array>
#include <cmath>

#include "common/language.h"
#include "features/sea/ctrl_boat.h"

// Entries count from 1. Entries 3 to 8 are ammunition types 1 to 6, so the hover text looks up
// selectedAmmo + 2; a name inserted before them would shift those texts.
constinit const TextTable<1, 8> SupplyItemNames{"粮食",   "水手",   "雷火弹", "迅雷弹",
                                                "火鸟弹", "天弓弹", "火炎弹", "霹雳弹"};
constinit const TextTable<1, 8> ShipCommandNames{"肉搏", "停泊",     "收帆", "援助",
                                                 "分配", "用水手划", "修复", "登岸"};
constinit const TextTable<1, 5> ShipStationNames{"桅杆", "炮台", "修复室", "待命人员", "位置"};
// Entry 0 is a filler that lets commands 1 to 8 be used directly as the index.
constinit const std::array<TShipCommandPlace, 9> ShipCommandPlaces{{{0, 0, 0, ""},
                                                                    {137, 78, 36, "seaf61"},
                                                                    {177, 78, 36, "seaf62"},
                                                                    {217, 78, 36, "seaf60"},
                                                                    {539, 78, 36, "seaf59"},
                                                                    {579, 78, 36, "seaf58"},
                                                                    {619, 78, 36, "seaf57"},
                                                                    {182, 36, 25, "seaf73"},
                                                                    {212, 36, 25, "seaf70"}}};

namespace {

// Headings 1..16 in degrees.
constexpr std::array<int16_t, 17> kHeadingAngles{0,   90,  113, 135, 158, 180, 203, 225, 248,
                                                 270, 293, 315, 338, 0,   23,  45,  68};

// The size group of each ship class 1..8 for the boarding battles: 1 small, 2 large. The ghost ship
// (class 7) and class 8 sail with the small ships' masts and base propulsion, so they fight as small
// ships; 0 for classes outside 1..8.
constexpr std::array<uint8_t, 9> kBoardingSizeOfClass{0, 1, 1, 2, 2, 2, 2, 1, 1};

struct TSeaLanding {
  int32_t seaScene;
  int32_t landScene;
};
constexpr std::array<TSeaLanding, 5> kSeaLandings{
    {{9801, 10400}, {9804, 66}, {9812, 10200}, {9813, 10100}, {9823, 10300}}};

// 100 × sin k° for k = 0..90, rounded half to even, with the game's own values at 71, 72 and 85..89.
const std::array<uint8_t, 91>& SineTable() {
  // Built on the first call and shared from then on.
  static const std::array<uint8_t, 91> table = [] {
    std::array<uint8_t, 91> t{};
    for (int32_t k = 0; k <= 90; ++k)
      t[static_cast<size_t>(k)] = static_cast<uint8_t>(RoundToInt(100.0 * std::sin(k * M_PI / 180.0)));
    // Plain rounding gives 95 for 71 and 72 degrees and 100 for 85 to 89, so these overrides must
    // follow the loop.
    t[71] = t[72] = 96;
    for (size_t k = 85; k <= 89; ++k) t[k] = 99;
    return t;
  }();
  return table;
}

}  // namespace

// A result of 0 means the sea scene has no landing place.
int32_t LandingPoint(int32_t seaScene) {
  for (const TSeaLanding& landing : kSeaLandings)
    if (landing.seaScene == seaScene) return landing.landScene;
  return 0;
}

// The order of the two ships does not matter: classes 3 and 1 give 990100 either way. The bounds
// are tested before the lookup, and an unknown class gives 0.
int32_t BoardingBattleNumber(uint8_t ownClass, uint8_t otherClass) {
  if (ownClass >= kBoardingSizeOfClass.size() || otherClass >= kBoardingSizeOfClass.size()) return 0;
  const uint8_t own = kBoardingSizeOfClass[ownClass];
  const uint8_t other = kBoardingSizeOfClass[otherClass];
  if (own == 0 || other == 0) return 0;
  if (own == 2 && other == 2) return 990000;
  if (own == 1 && other == 1) return 990400;
  return 990100;
}

// Heading 1 is 90 degrees and heading 13 is 0. Both 0 and numbers above 16 give 0 as well, so a
// result of 0 does not prove a valid heading.
int32_t TDox_CtrlBoat::HeadingAngle(uint8_t heading) {
  return heading >= 1 && heading <= 16 ? kHeadingAngles[heading] : 0;
}

uint8_t TDox_CtrlBoat::HeadingOfAngle(int32_t angle) {
  // One turn is taken off, so 400 becomes 40 and gives heading 14.
  if (angle > 360) angle -= 360;
  // An angle belongs to the heading at or below it: 112 gives 1 and 113 gives 2. The loop stops at
  // 11 because the table drops from 338 to 0 after heading 12, where a test against the next entry
  // could not succeed.
  for (uint8_t n = 1; n <= 11; ++n)
    if (angle >= kHeadingAngles[n] && angle < kHeadingAngles[n + 1]) return n;
  if (angle >= 338 && angle < 360) return 12;
  if (angle >= 0 && angle < 23) return 13;
  if (angle >= 23 && angle < 45) return 14;
  if (angle >= 45 && angle < 68) return 15;
  return 16;
}

// Sector numbers fall as the angle grows: 0 lies around 0 degrees, then come 7, 6 and so on down
// to 1 for 294 to 338. Sector 8 marks an angle above 360; EffectiveHeading then leaves the helm
// unchanged.
uint8_t TDox_CtrlBoat::WindSectorOf(uint16_t angle) {
  if (angle > 360) return 8;
  if (angle <= 23 || angle >= 339) return 0;
  if (angle <= 68) return 7;
  if (angle <= 113) return 6;
  if (angle <= 158) return 5;
  if (angle <= 203) return 4;
  if (angle <= 248) return 3;
  if (angle <= 293) return 2;
  return 1;
}

uint8_t TDox_CtrlBoat::EffectiveHeading(uint8_t h, uint8_t sector) {
  struct TWindTurn {
    uint8_t upLow, upHigh, downLow, downHigh;  // h + 8 for upLow..upHigh, h − 8 for downLow..downHigh
  };
  // A sector reverses eight neighbouring headings by 180 degrees and leaves the other eight alone.
  // The run is split at 8 and 9 so that adding or subtracting 8 stays within 1..16; a pair of
  // zeros means no such part. In sector 0, heading 7 becomes 15, heading 10 becomes 2 and heading
  // 3 stays.
  static constexpr std::array<TWindTurn, 8> kTurns{{{6, 8, 9, 13},
                                                    {4, 8, 9, 11},
                                                    {1, 8, 0, 0},
                                                    {1, 7, 0, 0},
                                                    {1, 4, 13, 16},
                                                    {1, 2, 11, 16},
                                                    {0, 0, 9, 16},
                                                    {7, 8, 9, 14}}};
  if (sector >= kTurns.size()) return h;
  const TWindTurn& turn = kTurns[sector];
  if (turn.upLow != 0 && h >= turn.upLow && h <= turn.upHigh) return static_cast<uint8_t>(h + 8);
  if (turn.downLow != 0 && h >= turn.downLow && h <= turn.downHigh) return static_cast<uint8_t>(h - 8);
  // Heading 16 is the neighbour of heading 1 across the ring, and completes the run 1..7 of this
  // sector.
  if (sector == 3 && h == 16) return 8;
  return h;
}

double TDox_CtrlBoat::SineOfAngle(int32_t angle) {
  const auto& table = SineTable();
  // The last quadrant below ends at 359, so 360 is folded to 0 first.
  if (angle == 360) angle = 0;
  // The other quadrants are mirrored onto 0..90: 150 reads entry 30 and gives 0.5, 210 reads the
  // same entry and gives -0.5. Angles outside 0..360 give 0.
  if (angle >= 0 && angle <= 90) return table[static_cast<size_t>(angle)] / 100.0;
  if (angle >= 91 && angle <= 180) return table[static_cast<size_t>(180 - angle)] / 100.0;
  if (angle >= 181 && angle <= 270) return -table[static_cast<size_t>(angle - 180)] / 100.0;
  if (angle >= 271 && angle <= 359) return -table[static_cast<size_t>(360 - angle)] / 100.0;
  return 0;
}
