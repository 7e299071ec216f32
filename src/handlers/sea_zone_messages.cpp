// Message 188's sea-zone facilities and cannons (82..90), and the facility list loader. The facilities
// are the table of features/sea/sea_zone_facilities.h; the balls, blasts, fires, jumping numbers and
// ships belong to the sea-scene manager, reached through TSeaServices. Facility and shooter numbers
// count from 1; 10000 names the headquarters marker in the shots; 0 ends the message; a number past
// the loaded facilities is skipped.
#include "handlers/sea_zone_messages.h"

#include <string>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "features/sea/sea_live.h"
#include "features/sea/sea_zone_facilities.h"
#include "handlers/body_reader.h"
#include "handlers/second_level_rows.h"
#include "hud/command_menu.h"
#include "media/sound_player.h"
#include "services/sea_services.h"
#include "services/ticker.h"

namespace {

constexpr int32_t kSeaZoneMarkerNumber = 10000;
constexpr int32_t kSeaZoneBallKind = 13;
constexpr uint8_t kSeaZoneFortTooFar = 2;
// A facility's effect slot of its hits and its destruction (slot 0 is its muzzle flash).
constexpr int32_t kExplosionEffectSlot = 1;

// The sea services: the slot's, or the sea feature's own while the slot is not set (a message read
// before the world installs its services).
TSeaServices& SeaZoneSea() {
  return SeaServices != nullptr ? *SeaServices : SeaLive();
}

void SeaZoneSound(const char* name) {
  PlaySoundEffect(name, true);
}

// The facility of a number read from a record: 0 ends the message, a number past the table gives null.
Tmav_SeaZoneEqu* SeaZoneFacility(int32_t number) {
  if (number == 0) throw ERangeError();
  return SeaZoneFacilities.Find(number);
}

bool SeaZoneLargeShell(uint8_t kind) {
  return kind == 1 || kind == 2;
}

void HandleCannonFire(TBodyReader& reader) {
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const int32_t shooter = r.Named("shooter").Word();
    const int32_t targetX = r.Named("target x").Word();
    const int32_t targetY = r.Named("target y").Word();
    TSeaServices& sea = SeaZoneSea();
    if (shooter == kSeaZoneMarkerNumber) {
      sea.EnsureCannonBalls();
      sea.LaunchCannonBall(kSeaZoneBallKind, kSeaZoneMarkerX, kSeaZoneMarkerY, targetX, targetY);
      sea.StartBlast(1, kSeaZoneMarkerX, kSeaZoneMarkerY);
      SeaZoneSound("Ammu09");
      return;
    }
    if (shooter == 0) throw ERangeError();
    FireFromFacility(sea, shooter - 1, targetX, targetY);
  });
}

void HandleCannonImpacts(TBodyReader& reader) {
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const int32_t shooter = r.Named("shooter").Word();
    const int32_t x = r.Named("x").Word();
    const int32_t y = r.Named("y").Word();
    const bool large = SeaZoneLargeShell(r.Named("shell kind").Byte());
    TSeaServices& sea = SeaZoneSea();
    if (shooter == kSeaZoneMarkerNumber) {
      if (large) {
        sea.StartBlast(2, x - 110, y - 160);
      } else {
        sea.StartBlast(15, x - 55, y - 80);
      }
      SeaZoneSound(large ? "Ammu01" : "Ammu02");
      return;
    }
    // The shell lands where the tower aimed; its explosion is the tower's own.
    const Tmav_SeaZoneEqu* tower = SeaZoneFacility(shooter);
    if (tower == nullptr) return;
    if (large) {
      sea.AddFacilityEffect(shooter - 1, 2, kExplosionEffectSlot, tower->shotX - 130, tower->shotY - 155);
    } else {
      sea.AddFacilityEffect(shooter - 1, 15, kExplosionEffectSlot, tower->shotX - 30, tower->shotY - 65);
    }
    SeaZoneSound(large ? "Ammu01" : "Ammu02");
  });
}

void HandleFacilityDurability(TBodyReader& reader) {
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const int32_t number = r.Named("facility").Word();
    const int32_t durability = r.Named("durability").Long();
    Tmav_SeaZoneEqu* facility = SeaZoneFacility(number);
    if (facility == nullptr) return;
    facility->durability = durability;
    TSeaServices& sea = SeaZoneSea();
    if (facility->kind == szkWaterGate && durability == 0)
      sea.SetWaterGatePassage(0, facility->x, facility->y);
    if (facility->jumper != nullptr) sea.ShowJumpingNumber(number, durability, facility->x, facility->y);
    facility->UpdatePicture(facility->kind, durability);
  });
}

void HandleFacilityDestroyed(TBodyReader& reader) {
  const int32_t number = reader.Named("facility").Word();
  Tmav_SeaZoneEqu* facility = SeaZoneFacility(number);
  if (facility == nullptr) return;
  facility->UpdatePicture(facility->kind, 0);
  SeaZoneSea().AddFacilityEffect(number - 1, 16, kExplosionEffectSlot, facility->x - 66, facility->y - 130);
  SeaZoneSound("Ammu02");
}

void HandleSeaZoneSides(TBodyReader& reader) {
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const int32_t shipId = r.Named("ship").Long();
    const uint8_t side = r.Named("side").Byte();
    SeaZoneSea().SetShipSide(shipId, side);
    // The water gates let the own side through: the own ship's new side loads them again.
    if (qo_Role != nullptr && static_cast<uint32_t>(shipId) == qo_Role->OwnId) ReloadSeaZoneEquipment();
  });
}

void HandleFortEntryRefused(TBodyReader& reader) {
  if (reader.Named("result").Byte() != kSeaZoneFortTooFar) return;
  PostTicker(GB("距离太远或碉堡空间已满无法进入"));
  SeaZoneSea().ClearRequestedFort();
}

void HandleFortOccupants(TBodyReader& reader) {
  ReadRecordsUntilEmpty(reader, [](TBodyReader& r) {
    const int32_t shipId = r.Named("ship").Long();
    const uint8_t flag = r.Named("flag").Byte();
    if (flag == 1 || flag == 2) SeaZoneSea().SetShipInFort(shipId, flag == 1);
  });
}

void HandleFortBombard(TBodyReader& reader) {
  const int32_t x = reader.Named("x").Word();
  const int32_t y = reader.Named("y").Word();
  TSeaServices& sea = SeaZoneSea();
  sea.EnsureCannonBalls();
  sea.StartBlast(2, x - 100, y - 160);
  SeaZoneSound("Ammu01");
  sea.StartBlast(16, x - 60, y - 120);
  SeaZoneSound("Ammu02");
}

void HandleSeaZoneScore(TBodyReader& reader) {
  SeaZoneSea().ShowJumpingNumber(0, reader.Named("score").Long(), kSeaZoneScoreX, kSeaZoneScoreY);
}

constexpr TSubCodeRow kSeaZoneRows[] = {
    {82, "HandleCannonFire", 0, AfterSubCode<HandleCannonFire>},
    {83, "HandleCannonImpacts", 0, AfterSubCode<HandleCannonImpacts>},
    {84, "HandleFacilityDurability", 0, AfterSubCode<HandleFacilityDurability>},
    {85, "HandleFacilityDestroyed", 3, AfterSubCode<HandleFacilityDestroyed>},
    {86, "HandleSeaZoneSides", 0, AfterSubCode<HandleSeaZoneSides>},
    {87, "HandleFortEntryRefused", 2, AfterSubCode<HandleFortEntryRefused>},
    {88, "HandleFortOccupants", 0, AfterSubCode<HandleFortOccupants>},
    {89, "HandleFortBombard", 5, AfterSubCode<HandleFortBombard>},
    {90, "HandleSeaZoneScore", 5, AfterSubCode<HandleSeaZoneScore>},
};

}  // namespace

std::span<const TSubCodeRow> SeaZoneRows() {
  return kSeaZoneRows;
}

void LoadSeaZoneEquipment(std::string_view body) {
  TBodyReader reader(body);
  const uint16_t count = reader.Named("facility count").Word();
  TSeaServices& sea = SeaZoneSea();
  if (count == 0 || !sea.ShipManagerPresent()) return;
  CheckedCount(reader, count, Tmav_SeaZoneEqu::kRecordBytes);
  SeaZoneFacilities.Clear();
  const int32_t loaded = count < TSeaZoneFacilities::kSlots ? count : TSeaZoneFacilities::kSlots;
  for (int32_t i = 0; i < loaded; ++i) {
    Tmav_SeaZoneEqu* facility = SeaZoneFacilities.Add();
    facility->kind = reader.Byte();
    facility->x = reader.Word();
    facility->y = reader.Word();
    facility->durability = reader.Long();
    facility->SetKind(facility->kind);
    // A list loaded again (a new side) shows what the facilities have left, not their new pictures.
    facility->UpdatePicture(facility->kind, facility->durability);
    if (facility->kind != szkWaterGate) continue;
    // The gates let the own side through: sides above 1 find them closed, the others open.
    if (facility->x == kSeaZoneGateOneX) facility->SetGateRegion(1);
    if (facility->x == kSeaZoneGateTwoX) facility->SetGateRegion(2);
    if (facility->gate != 0) sea.SetWaterGatePassage(sea.OwnShipSide() > 1 ? 1 : 2, facility->x, facility->y);
  }
  sea.MakeSeaZoneMarker();
  if (qo_CommandForm != nullptr) qo_CommandForm->seaZoneLoaded = true;
}

void ReloadSeaZoneEquipment() {
  if (qo_CommandForm == nullptr || qo_CommandForm->seaZoneEquipment.empty()) return;
  // A copy: loading may run while the kept list is replaced.
  const std::string kept = qo_CommandForm->seaZoneEquipment;
  LoadSeaZoneEquipment(kept);
}
