// The sea headquarters zone's facilities: what each kind is called, how much it holds and how it looks.
#include "features/sea/sea_zone_facilities.h"

#include "common/format.h"

TSeaZoneFacilities SeaZoneFacilities;

namespace {

constexpr int32_t kGateOneX = 5344;
constexpr int32_t kGateTwoX = 4816;

struct TSeaZoneKindRow {
  uint8_t kind;
  const char* name;
  int32_t maxDurability;
};

constexpr TSeaZoneKindRow kSeaZoneKinds[] = {
    {szkHeadquarters, "总坛标志", 50000}, {szkWaterGate, "水闸门", 10000}, {szkCannonFort, "炮台碉堡", 5000},
    {szkCannonTower, "炮台", 2000},       {szkLargeMine, "大水雷", 0},     {szkSmallMine, "小水雷", 0},
};

}  // namespace

int32_t SeaZonePicture(uint8_t kind, int32_t durability) {
  switch (kind) {
    case szkWaterGate:
      return durability >= 7000 ? 41195 : durability > 0 ? 41197 : 41199;
    case szkCannonFort:
      return durability >= 4000 ? 41201 : durability > 0 ? 41202 : 41203;
    case szkCannonTower:
      return durability > 0 ? 41200 : 0;
    case szkLargeMine:
      return durability > 0 ? 41193 : 0;
    case szkSmallMine:
      return durability > 0 ? 41194 : 0;
    default:
      return 0;
  }
}

void Tmav_SeaZoneEqu::Initialise() {
  for (const TSeaZoneKindRow& row : kSeaZoneKinds) {
    if (row.kind != kind) continue;
    name = Utf8ToGb(row.name);
    maxDurability = row.maxDurability;
  }
  jumpingNumbers = kind == szkWaterGate || kind == szkCannonFort || kind == szkCannonTower;
  gate = 0;
  if (kind == szkWaterGate && x == kGateOneX) gate = 1;
  if (kind == szkWaterGate && x == kGateTwoX) gate = 2;
  FollowDurability();
}

void Tmav_SeaZoneEqu::FollowDurability() {
  picture = SeaZonePicture(kind, durability);
}

bool TSeaZoneFacilities::Add(const Tmav_SeaZoneEqu& facility) {
  if (Count() >= kSlots) return false;
  facilities_.push_back(facility);
  facilities_.back().number = Count();
  return true;
}

Tmav_SeaZoneEqu* TSeaZoneFacilities::Find(int32_t number) {
  if (number < 1 || number > Count()) return nullptr;
  return &facilities_[static_cast<size_t>(number - 1)];
}
