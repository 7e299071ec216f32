// TDox_BoatManager's frame, draw list, overlays, sea click, deck mode, deck fires and rain.
#include <array>
#include <cmath>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "common/random_numbers.h"
#include "common/state_file.h"
#include "features/sea/boat_manager.h"
#include "features/sea/deck_fire.h"
#include "features/sea/ship_control_link.h"
#include "platform/clock.h"
#include "scene/scene_ctrl.h"
#include "scene/tile_map.h"
#include "services/sea_services.h"
#include "services/world_object_services.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

using DeckPoint = std::array<int32_t, 2>;

// Points on deck map 9902, turned into fire positions by CreateDeckFires. These 18 and the 10
// embers below fill the 28 deck fire slots exactly, so a further point would find no slot and get
// no fire.
constexpr std::array<DeckPoint, 18> kLargeDeckFires{{{223, 390},
                                                     {380, 330},
                                                     {169, 386},
                                                     {267, 450},
                                                     {313, 630},
                                                     {745, 655},
                                                     {815, 686},
                                                     {825, 630},
                                                     {900, 650},
                                                     {907, 528},
                                                     {946, 466},
                                                     {688, 463},
                                                     {752, 515},
                                                     {1414, 654},
                                                     {1235, 574},
                                                     {778, 825},
                                                     {1634, 750},
                                                     {787, 283}}};
constexpr std::array<DeckPoint, 10> kLargeDeckEmbers{{{840, 530},
                                                      {988, 542},
                                                      {757, 444},
                                                      {385, 614},
                                                      {1173, 579},
                                                      {1308, 603},
                                                      {551, 704},
                                                      {985, 855},
                                                      {1550, 627},
                                                      {1107, 480}}};
// The 14 fires of deck map 9903, used for ship classes 1 and 2 only; class 7 shares the map but
// gets no fires.
constexpr std::array<DeckPoint, 14> kSmallDeckFires{{{784, 644},
                                                     {822, 667},
                                                     {880, 638},
                                                     {963, 697},
                                                     {1015, 677},
                                                     {1055, 720},
                                                     {944, 554},
                                                     {1005, 558},
                                                     {1174, 652},
                                                     {1235, 660},
                                                     {1350, 709},
                                                     {630, 615},
                                                     {586, 575},
                                                     {885, 372}}};

// Map rectangles, not screen ones: IsPointerOnDeckSpot adds the view origin to the mouse position
// before it tests them.
constexpr std::array<TRect, 5> kSmallDeckSpots{{{423, 818, 572, 890},
                                                {776, 935, 990, 1028},
                                                {1046, 379, 1131, 451},
                                                {1296, 392, 1456, 473},
                                                {1458, 566, 1490, 626}}};
constexpr std::array<TRect, 4> kLargeDeckSpots{
    {{1057, 351, 1100, 400}, {1372, 225, 1518, 301}, {1506, 400, 1593, 475}, {1630, 485, 1770, 560}}};

// All deck fires share this id, so it cannot tell one fire from another; the slot does.
constexpr int32_t kDeckFireId = 918;
constexpr uint32_t kShakeMs = 100;
// The counter is raised first and then compared with "greater than", so one shake gives 11 jolts,
// not 10.
constexpr uint8_t kLastShake = 10;
constexpr uint32_t kEncounterMs = 4000;
constexpr int32_t kDeckCursor = 11;
constexpr int32_t kDeckPointer = 20;
constexpr int32_t kDeckSpotPointer = 21;

// The deck map, the deck fires and the pointer spots are all chosen through this test; a class
// moved in or out of the range changes all three together.
bool IsLargeClass(uint8_t shipClass) {
  return shipClass >= 3 && shipClass <= 6;
}

// The deck map of a ship class: 9903 for the small ships (and class 7), 9902 for the others; 0 none.
uint16_t DeckMapOf(uint8_t shipClass) {
  if (shipClass == 1 || shipClass == 2 || shipClass == 7) return 9903;
  if (IsLargeClass(shipClass)) return 9902;
  return 0;
}

// The cast makes the role id comparable with the signed ship ids. Without an own role the result
// is 0.
int32_t DeckOwnRoleId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

}  // namespace

// One frame of the sea: ships step first, then the balls, NPC ships and zones behind SeaServices,
// then shake, rain, pointer and encounters. The state line comes last, so that it shows the ships
// after their steps.
void TDox_BoatManager::Tick() {
  const uint32_t now = GetTickCount();
  // boatMark bounds the scan instead of the 2400 slots. Removed ships leave holes below it, hence
  // the null test.
  for (int32_t i = 0; i < boatMark; ++i) {
    TDox_Boat* boat = boats[static_cast<size_t>(i)].get();
    if (boat == nullptr) continue;
    try {
      boat->Step();
    } catch (const std::exception&) {
      // One ship's failure must not stop the others.
    }
  }
  if (SeaServices != nullptr) {
    SeaServices->StepSeaBalls();
    SeaServices->StepNpcShips();
    SeaServices->StepSeaZoneFacilities();
    if (effectsLive != 0) SeaServices->SweepSeaEffects();
  }
  // Unsigned subtraction keeps the interval right when the tick count wraps to 0.
  if (shaking != 0 && now - shakeTime > kShakeMs) {
    if (qo_MapCtrl != nullptr) {
      // Taking away 50 lets the view jump either way on both axes. The jolts add to the current
      // view position; without a map control they are still counted, so the shake ends in any
      // case.
      qo_MapCtrl->ViewX += static_cast<int32_t>(Random(100)) - 50;
      qo_MapCtrl->ViewY += static_cast<int32_t>(Random(100)) - 50;
    }
    shakeTime = now;
    shakeStep = static_cast<uint8_t>(shakeStep + 1);
    if (shakeStep > kLastShake) {
      shakeStep = 0;
      shaking = 0;
    }
  }
  if (raining != 0) {
    for (auto& tile : rain)
      if (tile) tile->Animate();
  }
  // Only the two deck pointers are exchanged, 20 to 21 over a spot and 21 to 20 off it. Any other
  // cursor kind stays untouched, and ChildTarget is written only at the moment of a change, not in
  // each frame.
  if (onDeck != 0 && ownShip != nullptr && qo_Cursor != nullptr) {
    const bool on = IsPointerOnDeckSpot();
    if (qo_Cursor->cursorKind == kDeckPointer && on) {
      qo_Cursor->SetKind(kDeckSpotPointer);
      if (Lir_Draw != nullptr) Lir_Draw->ChildTarget = 2;
    } else if (qo_Cursor->cursorKind == kDeckSpotPointer && !on) {
      qo_Cursor->SetKind(kDeckPointer);
      if (Lir_Draw != nullptr) Lir_Draw->ChildTarget = -1;
    }
  }
  // Encounters are looked for only while the own character is aboard a ship carrying its own id,
  // not as a guest on another's, and not with class 7. The time is noted even when no sea services
  // are present.
  const int32_t aboard = qo_Role != nullptr ? qo_Role->ShipCartValue : 0;
  if (aboard != 0 && ownShip != nullptr && ownShipId == DeckOwnRoleId() && ownShip->shipClass != 7 &&
      now - encounterCheckTime > kEncounterMs) {
    if (SeaServices != nullptr) SeaServices->CheckNpcEncounters();
    encounterCheckTime = now;
  }
  if (!SaveStateFile.empty()) NoteState();
}

// With two ships the line may read "2 own 7 drawn 9,7 ships 7@6400,4800:300/500:12:1 9@...". The
// drawn ids come from the map's draw entries and the rest from the slots, so a ship outside the
// view is missing only from the first list.
void TDox_BoatManager::NoteState() const {
  std::string drawn;
  if (qo_MapCtrl != nullptr) {
    for (const TDrawEntry& entry : qo_MapCtrl->DrawEntries()) {
      if (!entry.IsSceneKind(TSceneObjectKind::Boat)) continue;
      if (!drawn.empty()) drawn += ',';
      drawn += Format("%d", AsSceneObject(entry.Object)->Id());
    }
  }
  // The "-" keeps the drawn field from being empty, so the words of the line stay at fixed places.
  std::string line =
      Format("%d own %d drawn %s ships", boatCount, ownShipId, drawn.empty() ? "-" : drawn.c_str());
  for (int32_t i = 0; i < boatMark; ++i) {
    const TDox_Boat* boat = boats[static_cast<size_t>(i)].get();
    if (boat == nullptr) continue;
    line += Format(" %d@%d,%d:%u/%u:%d:%u", boat->id, boat->x, boat->y, boat->durability, boat->maxDurability,
                   boat->figureId, boat->state);
  }
  NoteStateLine("ships", line);
}

void TDox_BoatManager::AddToDrawList(int32_t viewX, int32_t viewY) {
  if (qo_SceneCtrl == nullptr || qo_SceneCtrl->SceneMode != smTileMap || qo_MapCtrl == nullptr) return;
  // A frame of 1100 by 740 around the view: for a view at (1000, 2000) it spans x 850 to 1950 and
  // y 2000 to 2740. The NPC ships below are given the same bounds, so both kinds of ship appear
  // and vanish at the same edges.
  const TRect area{viewX - 150, viewY, viewX + 950, viewY + 740};
  for (int32_t i = 0; i < boatMark; ++i) {
    TDox_Boat* boat = boats[static_cast<size_t>(i)].get();
    if (boat != nullptr && boat->shown != 0 && area.Contains(boat->x, boat->y))
      qo_MapCtrl->AddToDrawList(boat, 0, boat->x, boat->y);
  }
  if (SeaServices != nullptr)
    SeaServices->AddNpcShipsToDrawList(area.Left, area.Top, area.Right, area.Bottom);
}

// The order is the layering: effects first, rain over them, the sea-zone overlay on top.
void TDox_BoatManager::DrawOverlays(int32_t viewX, int32_t viewY) {
  if (effectsLive != 0 && SeaServices != nullptr) SeaServices->DrawSeaEffects(viewX, viewY);
  if (raining != 0) {
    for (auto& tile : rain)
      if (tile) tile->Draw();
  }
  if (SeaServices != nullptr) SeaServices->DrawSeaZoneOverlay(viewX, viewY);
}

void TDox_BoatManager::DrawDeckFires(int32_t viewX, int32_t viewY) {
  // The fires stay in their slots while the ship is undamaged and are merely not drawn.
  if (damaged == 0) return;
  for (auto& fire : deckFires)
    if (fire) fire->Draw(viewX, viewY);
}

void TDox_BoatManager::DrawCannonBalls() {
  if (SeaServices != nullptr) SeaServices->DrawSeaBalls();
}

void TDox_BoatManager::ClickSea(int32_t mapX, int32_t mapY) {
  // Only the owner steers: a passenger's own role id differs from the id of the ship.
  if (ownShip == nullptr || ownShip->id != DeckOwnRoleId()) return;
  ownShip->SteerTo(mapX, mapY);
  TShipControlLink& control = ShipControl();
  control.ClearEventLatch();
  // Steering has already happened here; only the counting of distance stops once 800 is reached.
  if (encounterDistance >= kEncounterLimit) return;
  int32_t rememberedX = 0;
  int32_t rememberedY = 0;
  control.RememberedPosition(rememberedX, rememberedY);
  // Widened before subtracting, so the differences cannot overflow 32 bits. Across the whole 12800
  // by 9600 map the sum of squares is 256,000,000, well inside the limit tested below.
  const int64_t dx = static_cast<int64_t>(mapX) - rememberedX;
  const int64_t dy = static_cast<int64_t>(mapY) - rememberedY;
  const int64_t squares = dx * dx + dy * dy;
  // A sum that leaves 32 bits changes nothing.
  if (squares > INT32_MAX) return;
  // From a remembered (1000, 1000), a click at (1300, 1400) gives 90,000 + 160,000 = 250,000 and
  // adds 500. A second click equally far away would make 1000, which is cut to 800.
  encounterDistance += static_cast<float>(std::sqrt(static_cast<double>(squares)));
  control.SetRememberedPosition(mapX, mapY);
  if (encounterDistance > kEncounterLimit) encounterDistance = kEncounterLimit;
}

void TDox_BoatManager::EnterDeck(uint8_t shipClass) {
  const uint16_t deckMap = DeckMapOf(shipClass);
  // A class without a deck map, such as 8, leaves before the cursor, the flag or the scene has
  // changed.
  if (deckMap == 0) return;
  if (qo_Cursor != nullptr) qo_Cursor->SetKind(kDeckCursor);
  onDeck = 1;
  ShipControl().PlaceCrewOnDeck();
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->EnterTestScene(deckMap);
  if (WorldObjectServices != nullptr) WorldObjectServices->ShowRideViewButton();
  // deckFiresMade lets a later visit to the deck reuse the fires; without that test each visit
  // would add them again.
  if (damaged != 0 && deckFiresMade == 0) CreateDeckFires();
}

void TDox_BoatManager::GoOnDeck() {
  if (ownShip == nullptr || ownShip->shipClass == 7) return;
  EnterDeck(ownShip->shipClass);
}

void TDox_BoatManager::LeaveDeck() {
  // A second call does nothing, so the scene is not entered again and the character is not moved.
  if (onDeck == 0) return;
  onDeck = 0;
  if (qo_SceneCtrl != nullptr && qo_SceneCtrl->SceneId != 0)
    qo_SceneCtrl->EnterTestScene(qo_SceneCtrl->SceneId);
  if (ownShip != nullptr) {
    if (Tqo_Man* own = OwnPersonOrNull()) {
      // The deck map has its own coordinates, so the character takes the ship's sea position once
      // the scene has changed, and the view is centred there too.
      own->SetX(ownShip->x);
      own->SetY(ownShip->y);
    }
    if (qo_MapCtrl != nullptr) qo_MapCtrl->CenterViewOn(ownShip->x, ownShip->y);
  }
  if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
}

void TDox_BoatManager::StartRain() {
  if (ownShip == nullptr) return;
  // A square of 2000 by 2000 around the ship as it is now; later movement of the ship does not
  // shift it here.
  rainArea = {ownShip->x - 1000, ownShip->y - 1000, ownShip->x + 1000, ownShip->y + 1000};
  raining = 1;
  CreateRain();
}

void TDox_BoatManager::CreateRain() {
  for (int32_t j = 0; j < 3; ++j) {
    for (int32_t k = 0; k < 5; ++k) {
      auto tile = std::make_unique<TDox_SeaRain>(shipArchive.get());
      tile->x = 300 * j;
      tile->y = 100 * k;
      // Three columns of five tiles: j = 2, k = 4 is slot 14 at (600, 400). Storing a tile frees
      // the one already in that slot, so a repeated call does not pile up tiles.
      rain[static_cast<size_t>(j * 5 + k)] = std::move(tile);
    }
  }
}

void TDox_BoatManager::FreeRain() {
  for (auto& tile : rain) tile.reset();
  // Tick and DrawOverlays look at this flag before they walk the tiles.
  raining = 0;
}

// Takes the lowest free slot and returns it; with all 28 in use nothing is made and the result is
// -1.
int32_t TDox_BoatManager::AddDeckFire(int32_t fireId, uint8_t kind, int32_t fireX, int32_t fireY) {
  const int32_t slot = LowestFreeSlot(deckFires);
  if (slot < 0) return -1;
  auto fire = std::make_unique<TDox_BoatFire>(kind, shipArchive.get());
  fire->id = fireId;
  fire->x = fireX;
  fire->y = fireY;
  deckFires[static_cast<size_t>(slot)] = std::move(fire);
  return slot;
}

void TDox_BoatManager::CreateDeckFires() {
  // Leaving here keeps deckFiresMade at 0, so the next EnterDeck on a damaged ship tries again.
  if (!ShipControl().Exists()) return;
  const uint8_t shipClass = ShipControl().ShipClass();
  if (IsLargeClass(shipClass)) {
    // The fixed offsets move each deck point to the fire's drawing position: (223, 390) becomes
    // (98, 195). The embers use slightly different ones, so (840, 530) becomes (725, 325).
    for (const DeckPoint& p : kLargeDeckFires) AddDeckFire(kDeckFireId, 1, p[0] - 125, p[1] - 195);
    for (const DeckPoint& p : kLargeDeckEmbers) AddDeckFire(kDeckFireId, 2, p[0] - 115, p[1] - 205);
  } else if (shipClass == 1 || shipClass == 2) {
    for (const DeckPoint& p : kSmallDeckFires) AddDeckFire(kDeckFireId, 1, p[0] - 125, p[1] - 195);
  }
  deckFiresMade = 1;
}

void TDox_BoatManager::FreeDeckFires() {
  for (auto& fire : deckFires) fire.reset();
}

// With the view at (1000, 300) and the mouse at (60, 70) the map point is (1060, 370), inside the
// first large deck spot. Without a map control the view counts as (0, 0).
bool TDox_BoatManager::IsPointerOnDeckSpot() const {
  if (ownShip == nullptr || qo_MenuHandler == nullptr) return false;
  const int32_t viewX = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewX : 0;
  const int32_t viewY = qo_MapCtrl != nullptr ? qo_MapCtrl->ViewY : 0;
  const int32_t px = qo_MenuHandler->MouseX() + viewX;
  const int32_t py = qo_MenuHandler->MouseY() + viewY;
  const uint8_t c = ownShip->shipClass;
  // The same grouping as in DeckMapOf: class 7 stands on map 9903 and so needs the small deck's
  // spots.
  if (c == 1 || c == 2 || c == 7) {
    for (const TRect& spot : kSmallDeckSpots)
      if (spot.Contains(px, py)) return true;
  } else if (IsLargeClass(c)) {
    for (const TRect& spot : kLargeDeckSpots)
      if (spot.Contains(px, py)) return true;
  }
  return false;
}
