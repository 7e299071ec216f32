// The sea headquarters zone's facilities: what each kind is called, how much it holds and how it looks,
// their drawing, animation and fort clicks, the gate and mark regions, and the water gates' lanes in
// the sea mask.
#include "features/sea/sea_zone_facilities.h"

#include "actors/own/own_role.h"
#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/sea/ammu_fire.h"
#include "features/sea/ammu_manager.h"
#include "features/sea/ammunition.h"
#include "link/msg_sender.h"
#include "media/figure_drawing.h"
#include "media/mem_pictures.h"
#include "media/part_frame_buffer.h"
#include "media/role_appearance.h"
#include "media/sound_player.h"
#include "scene/tile_map.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "ui/window_manager.h"

// Holds the zone's facilities in one global table and carries them through each frame. A facility
// is made by Add, takes its looks from SetKind, and has its picture brought in line with its
// durability by UpdatePicture. StepSeaZoneFacilities advances frames and balls and frees finished
// effects, while Draw, DrawFacilityBalls and DrawFacilityEffects paint what is left. Calls that
// take a slot count from 0 and Find counts from 1, so slot + 1 is the number to look up. The
// water-gate lanes stand apart: they write tile flags through Lir_Draw and touch no facility.
TSeaZoneFacilities SeaZoneFacilities;
std::unique_ptr<Tmav_SeaZoneMark> SeaZoneMark;

namespace {

// One row per kind, copied into a facility by SetKind. The names are UTF-8 here and become GB text
// there; jumper tells whether the kind gets a jumping durability number.
struct TSeaZoneKindRow {
  uint8_t kind;
  const char* name;
  int32_t maxDurability;
  int32_t picture;
  bool jumper;
};

// Mines carry no maximum: theirs stays 0.
constexpr TSeaZoneKindRow kSeaZoneKinds[] = {
    {szkHeadquarters, "总坛标志", 50000, 0, false}, {szkWaterGate, "水闸门", 10000, 41195, true},
    {szkCannonFort, "炮台碉堡", 5000, 41201, true}, {szkCannonTower, "炮台", 2000, 41200, true},
    {szkLargeMine, "大水雷", 0, 41193, false},      {szkSmallMine, "小水雷", 0, 41194, false},
};

constexpr int32_t kGateOneY = 5584;
constexpr int32_t kGateTwoY = 5966;
constexpr int32_t kLargeMinePicture = 41193;
constexpr int32_t kSmallMinePicture = 41194;
// Compared with the own ship's side in Draw, which leaves out both mine pictures for it.
constexpr uint8_t kSideThatSeesNoMines = 2;
constexpr uint8_t kShipStateNoFort = 8;
constexpr int32_t kFacilityFrames = 8;
// A tower's ball: id 1, kind 13, lobbed (flight type 5), no report, fired by a facility (counted as an
// NPC's), range step 45.
constexpr int32_t kFacilityBallId = 1;
constexpr uint8_t kFacilityBallKind = 13;
constexpr int32_t kFacilityRangeStep = 45;
constexpr int32_t kMuzzleFlash = 1;
constexpr int32_t kFlashEffectSlot = 0;

// The gates' blocks of the sea mask (top-left tile) and their three lane patterns: per block row, up to
// two inclusive column ranges of flagged tiles.
constexpr int32_t kGateBlockColumns = 12;
constexpr int32_t kGateBlockRows = 11;
// Indexed by gate number - 1, in tiles and not in scene pixels.
constexpr TRegionPoint kGateBlocks[2] = {{105, 109}, {94, 117}};

// Columns count from the left edge of the gate's block and both ends are included, so {1, 1} flags
// a single tile.
struct TLaneRow {
  int8_t from1, to1, from2, to2;  // -1: no range
};
using TLanePattern = std::array<TLaneRow, kGateBlockRows>;

constexpr TLaneRow kNone = {-1, -1, -1, -1};
constexpr TLanePattern kDestroyedLanes = {{kNone,
                                           {1, 1, -1, -1},
                                           {0, 2, -1, -1},
                                           {0, 2, -1, -1},
                                           {0, 2, -1, -1},
                                           {1, 2, -1, -1},
                                           kNone,
                                           {9, 11, -1, -1},
                                           {9, 11, -1, -1},
                                           {9, 11, -1, -1},
                                           kNone}};
constexpr TLanePattern kClosedLanes = {{{0, 1, -1, -1},
                                        {0, 3, -1, -1},
                                        {0, 3, -1, -1},
                                        {0, 4, -1, -1},
                                        {0, 6, -1, -1},
                                        {2, 10, -1, -1},
                                        {4, 11, -1, -1},
                                        {6, 11, -1, -1},
                                        {7, 11, -1, -1},
                                        {9, 11, -1, -1},
                                        kNone}};
constexpr TLanePattern kOpenLanes = {{{0, 2, -1, -1},
                                      {0, 4, -1, -1},
                                      {0, 4, -1, -1},
                                      {0, 4, -1, -1},
                                      {0, 4, 10, 11},
                                      {1, 3, 10, 11},
                                      {10, 11, -1, -1},
                                      {9, 11, -1, -1},
                                      {9, 11, -1, -1},
                                      {9, 11, -1, -1},
                                      kNone}};

bool InRange(int32_t column, int8_t from, int8_t to) {
  return from >= 0 && column >= from && column <= to;
}

}  // namespace

// --- The kinds and pictures.

int32_t SeaZonePicture(uint8_t kind, int32_t durability, int32_t current) {
  switch (kind) {
    case szkWaterGate:
      return durability >= 7000 ? 41195 : durability > 0 ? 41197 : 41199;
    case szkCannonFort:
      return durability >= 4000 ? 41201 : durability > 0 ? 41202 : 41203;
    case szkCannonTower:
      return durability <= 0 ? 0 : current;
    case szkLargeMine:
    case szkSmallMine:
      return durability == 0 ? 0 : current;
    default:
      return current;
  }
}

// Defined here, where the effect and ball manager types are complete, because the header only
// declares them and their unique_ptr members must be able to delete them. The drawing side is told
// to forget this object before its memory goes, as happens for each facility when the table is
// cleared.
Tmav_SeaZoneEqu::~Tmav_SeaZoneEqu() {
  ForgetDrawnObject(this);
}

// An unknown code leaves all fields as they were, kind included. Setting a kind with a jumper
// again replaces the old one, which ends a number still in flight.
void Tmav_SeaZoneEqu::SetKind(uint8_t kindCode) {
  for (const TSeaZoneKindRow& row : kSeaZoneKinds) {
    if (row.kind != kindCode) continue;
    kind = kindCode;
    name = Utf8ToGb(row.name);
    maxDurability = row.maxDurability;
    picture = row.picture;
    if (row.jumper) jumper = std::make_unique<TPWA_HitNumJump>();
  }
}

// The corners run in order around the outline; the winding test joins each to the next and the
// last to the first, so reordering them changes the shape.
TPolygonRegion SeaZoneGateRegion(int32_t gateNumber) {
  if (gateNumber == 1) return TPolygonRegion{{5008, 5216}, {5648, 5552}, {5648, 5712}, {5520, 5760}};
  if (gateNumber == 2) return TPolygonRegion{{4480, 5584}, {5120, 5920}, {5120, 6096}, {4992, 6144}};
  return {};
}

// Sets the region and the gate number together so that they agree; for another number both keep
// their earlier values.
void Tmav_SeaZoneEqu::SetGateRegion(int32_t gateNumber) {
  if (gateNumber != 1 && gateNumber != 2) return;
  gateRegion = SeaZoneGateRegion(gateNumber);
  gate = static_cast<uint8_t>(gateNumber);
}

bool Tmav_SeaZoneEqu::GateRegionContains(int32_t px, int32_t py) const {
  return gateRegion.Contains(px, py);
}

void Tmav_SeaZoneEqu::UpdatePicture(uint8_t kindCode, int32_t hitPoints) {
  picture = SeaZonePicture(kindCode, hitPoints, picture);
}

// --- Drawing, animation and clicks.

void StorePointerForHitTest() {
  if (qo_MenuHandler == nullptr) return;
  HitTestMouseX = qo_MenuHandler->MouseX();
  HitTestMouseY = qo_MenuHandler->MouseY();
}

void Tmav_SeaZoneEqu::Draw(int32_t viewX, int32_t viewY) {
  StorePointerForHitTest();
  // Judged by picture, not by kind: a mine whose picture has gone to 0 counts as no mine here, but
  // it has nothing to draw and no jumper either.
  const bool mine = picture == kLargeMinePicture || picture == kSmallMinePicture;
  TSeaZoneOwnShip own;
  // Without an own ship the side is unknown and the mines are shown.
  if (mine && SeaZoneOwnShip(own) && own.side == kSideThatSeesNoMines) return;
  if (SceneServices != nullptr && SceneServices->SceneMode() != smTileMap) return;
  if (picture != 0 && mainrole != nullptr && FrameCanvas != nullptr) {
    DrawFigure(*mainrole, x - viewX, y - viewY, this, picture, mine ? 1 : 3, 0, frame, *FrameCanvas, 0, false,
               true, false, 0, 0);
  }
  // Stands outside the picture test on purpose of order: a tower at durability 0 has picture 0,
  // yet its last number still plays to the end.
  if (!mine && jumper != nullptr && !jumper->finished) jumper->Draw(viewX, viewY);
}

void Tmav_SeaZoneEqu::AnimationTick() {
  // The unsigned difference stays right when the tick counter wraps. A step needs more than 250
  // ticks, so exactly 250 still waits.
  if (FrameTick - lastAnimation <= static_cast<uint32_t>(kAnimationInterval)) return;
  frame = static_cast<uint8_t>((frame + 1) % kFacilityFrames);
  // Restarts from the current tick, not from the due time, so a long pause gives one step and no
  // burst of catch-up frames.
  lastAnimation = FrameTick;
}

void Tmav_SeaZoneEqu::Click(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  if (kind != szkCannonFort) return;
  TSeaZoneOwnShip own;
  // SeaZoneOwnShip fills own, so it has to come first; the other fields mean nothing when it
  // returns false.
  if (!SeaZoneOwnShip(own) || !own.placed || own.state == kShipStateNoFort) return;
  if (own.side >= 2 || own.zoneFlag != 0) return;
  if (qo_MsgSender == nullptr || qo_Role == nullptr) return;
  // The table ends at 1000 facilities, so the number fits 16 bits. The same number then goes to
  // the sea-scene manager as the fort that was asked for.
  qo_MsgSender->SendServiceCmd67(qo_Role->OwnId, static_cast<uint16_t>(number));
  SeaZoneRequestFort(static_cast<uint16_t>(number));
}

// --- The table and the mark.

Tmav_SeaZoneEqu* TSeaZoneFacilities::Add() {
  if (Count() >= kSlots) return nullptr;
  facilities_.push_back(std::make_unique<Tmav_SeaZoneEqu>());
  // Count() already includes the new entry, so the first facility gets number 1 and Find(number)
  // leads back to it.
  facilities_.back()->number = Count();
  return facilities_.back().get();
}

// The facilities are held by pointer, so a result stays valid while the table grows, but not past
// Clear().
Tmav_SeaZoneEqu* TSeaZoneFacilities::Find(int32_t number) {
  if (number < 1 || number > Count()) return nullptr;
  return facilities_[static_cast<size_t>(number - 1)].get();
}

Tmav_SeaZoneMark::Tmav_SeaZoneMark()
    : region{{7344, 3600}, {7824, 3840}, {7824, 4032}, {7392, 4272}, {6912, 3984}, {6912, 3792}} {}

// Replaces an existing mark together with its score jumper, so pointers to the old one must not be
// kept.
void MakeSeaZoneMark() {
  SeaZoneMark = std::make_unique<Tmav_SeaZoneMark>();
}

// --- The towers' shots.

void FireFromFacility(TSeaServices& sea, int32_t slot, int32_t targetX, int32_t targetY) {
  Tmav_SeaZoneEqu* tower = SeaZoneFacilities.Find(slot + 1);
  if (tower == nullptr || tower->kind != szkCannonTower) return;
  // Made on demand, so a tower that has never fired has a null manager, which the step and draw
  // loops check for.
  if (tower->ballManager == nullptr) tower->ballManager = std::make_unique<TDox_AmmuManager>();
  // Both points are passed y first. A tower at (2000, 3000) sends its ball off from (2000, 2900),
  // and its flash below appears at (1985, 2890).
  tower->ballManager->AddBall(kFacilityBallId, kFacilityBallKind, kLobFlightType, 0, 1, targetY, targetX,
                              tower->y - 100, tower->x, kFacilityRangeStep);
  tower->shotX = targetX;
  tower->shotY = targetY;
  sea.AddFacilityEffect(slot, kMuzzleFlash, kFlashEffectSlot, tower->x - 15, tower->y - 110);
  PlaySoundEffect("Ammu09", true);
}

// --- The facilities' own effects.

bool AddFacilityEffect(int32_t slot, uint8_t effectKind, int32_t effectSlot, int32_t x, int32_t y,
                       Tqo_MrgFile* shipArchive, Tqo_MrgFile* secondShipArchive) {
  // All checks come before the effect is made, so a refused call leaves the slot's present effect
  // running.
  Tmav_SeaZoneEqu* facility = SeaZoneFacilities.Find(slot + 1);
  if (facility == nullptr || effectSlot < 0 || effectSlot >= Tmav_SeaZoneEqu::kEffectSlots ||
      !TDox_AmmuFire::KindExists(effectKind))
    return false;
  auto effect = std::make_unique<TDox_AmmuFire>(effectKind, shipArchive, secondShipArchive);
  effect->x = x;
  effect->y = y;
  // This id is the slot counted from 0, one less than the facility's number.
  effect->id = slot;
  // The move frees the effect that held the slot, finished or not.
  facility->effects[static_cast<size_t>(effectSlot)] = std::move(effect);
  return true;
}

void StepSeaZoneFacilities() {
  for (int32_t number = 1; number <= SeaZoneFacilities.Count(); ++number) {
    Tmav_SeaZoneEqu* facility = SeaZoneFacilities.Find(number);
    // The try sits inside the loop so that a throw costs one facility the rest of its step and the
    // loop goes on.
    try {
      facility->AnimationTick();
      if (facility->ballManager != nullptr) facility->ballManager->MoveBalls();
    } catch (const std::exception&) {
      // One facility's failure must not stop the others.
    }
  }
  // Freeing is a pass of its own, so a facility whose animation or balls threw above still has its
  // finished effects cleared.
  for (int32_t number = 1; number <= SeaZoneFacilities.Count(); ++number) {
    try {
      for (auto& effect : SeaZoneFacilities.Find(number)->effects)
        if (effect != nullptr && effect->done != 0) effect.reset();
    } catch (const std::exception&) {
      // As above: the next facility's effects are still checked.
    }
  }
}

void DrawFacilityBalls(int32_t viewX, int32_t viewY) {
  for (int32_t number = 1; number <= SeaZoneFacilities.Count(); ++number)
    if (const auto& balls = SeaZoneFacilities.Find(number)->ballManager) balls->DrawBalls(viewX, viewY);
}

void DrawFacilityEffects(Tqo_PlainPic& canvas, int32_t viewX, int32_t viewY) {
  for (int32_t number = 1; number <= SeaZoneFacilities.Count(); ++number)
    for (auto& effect : SeaZoneFacilities.Find(number)->effects) {
      if (effect == nullptr) continue;
      // Effects are animated as they are drawn; the step only removes those whose done is set.
      effect->Animate();
      effect->DrawOnCanvas(canvas, viewX, viewY);
    }
}

// --- Water-gate lanes.

int32_t WaterGateAt(int32_t x, int32_t y) {
  if (x == kSeaZoneGateOneX && y == kGateOneY) return 1;
  if (x == kSeaZoneGateTwoX && y == kGateTwoY) return 2;
  return 0;
}

void SetWaterGateLane(int32_t state, int32_t x, int32_t y) {
  const int32_t gateNumber = WaterGateAt(x, y);
  // With gate 0 the block index below would be -1, so this return must stay ahead of it.
  if (gateNumber == 0 || Lir_Draw == nullptr) return;
  const TLanePattern* pattern = state == 0   ? &kDestroyedLanes
                                : state == 1 ? &kClosedLanes
                                : state == 2 ? &kOpenLanes
                                             : nullptr;
  if (pattern == nullptr) return;
  const TRegionPoint& block = kGateBlocks[gateNumber - 1];
  for (int32_t row = 0; row < kGateBlockRows; ++row) {
    const TLaneRow& lanes = (*pattern)[static_cast<size_t>(row)];
    for (int32_t column = 0; column < kGateBlockColumns; ++column) {
      // Each tile of the block is written, flagged or cleared, so nothing of the former state
      // remains. For gate 1 open, row 4 flags columns 0 to 4 and 10 to 11, which are tiles 105 to
      // 109 and 115 to 116 at y 113.
      const bool flagged = InRange(column, lanes.from1, lanes.to1) || InRange(column, lanes.from2, lanes.to2);
      Lir_Draw->SetTileFlag(block.x + column, block.y + row, flagged);
    }
  }
}
