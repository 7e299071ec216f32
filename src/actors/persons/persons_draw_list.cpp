// The persons manager's entries in the frame's draw list (the scene's persons with their followers, the
// passengers of the own character's cart, the crew of the own ship) and the ids of the persons near the
// own person.
#include <exception>

#include "actors/followers/car.h"
#include "actors/followers/horse.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "platform/rect.h"
#include "services/actor_services.h"
#include "services/companion_services.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "services/sea_services.h"
#include "services/world_object_services.h"

namespace {

// The effect-bits value of the rising spiral; below this height a shown spiral sorts above the person.
constexpr uint8_t kSpiralEffect = 2;
constexpr uint8_t kLowSpiral = 10;
constexpr int32_t kLowSpiralLift = 30;
// Carts of number 500 and below carry their passengers at screen points inside the cart picture.
constexpr int32_t kLastScreenCart = 500;
constexpr int32_t kSeats = 20;
constexpr int32_t kCrewEntries = 7;

// What the scene pass sees: tile maps 45 pixels either side and 30 below the screen, the other map
// modes 60 either side and 60 below.
TRect VisibleArea(int32_t left, int32_t top, bool tileMap) {
  return tileMap ? TRect{left - 45, top, left + 845, top + 630}
                 : TRect{left - 60, top, left + 860, top + 660};
}

// Queued: the manager's passes enter their entries together when they end, and before anything they
// call may read or change the list (AddToDrawList of the companions enters the queue itself).
void Add(TObject* object, int32_t sortX, int32_t sortY) {
  if (qo_MapCtrl != nullptr) qo_MapCtrl->QueueDrawEntry(object, 0, sortX, sortY);
}

void EnterQueued() {
  if (qo_MapCtrl != nullptr) qo_MapCtrl->EnterQueuedDrawEntries();
}

// The point a person sorts by: its position, but a spiral that shows low sorts 30 pixels higher and one
// in the air by its height lower.
void AddPerson(Tqo_Man& person, int32_t x, int32_t y) {
  int32_t sortY = y;
  if (person.EffectBits == kSpiralEffect) {
    sortY = person.SpiralShown == 1 && person.SpiralHeight < kLowSpiral ? y - kLowSpiralLift
                                                                        : y + person.SpiralHeight;
  }
  Add(&person, x, sortY);
}

void AddFollowers(Tqo_Man& person) {
  for (Tqo_Car* cart :
       {person.FirstCart.get(), person.SecondCart.get(), person.ThirdCart.get(), person.FourthCart.get()}) {
    if (cart != nullptr) Add(cart, cart->X, cart->Y);
  }
  if (person.Pet != nullptr && CompanionServices != nullptr) CompanionServices->AddPetToDrawList(person);
  if (person.Horse == nullptr) return;
  // A ridden horse sorts just before its rider.
  if (person.Riding != 0) {
    Add(person.Horse.get(), person.GetX() - 1, person.GetY());
  } else {
    Add(person.Horse.get(), person.Horse->X, person.Horse->Y);
  }
}

void AddFollowingChild(const Tqo_Man& person) {
  if (person.ChildFollows != 0 && CompanionServices != nullptr)
    CompanionServices->AddOwnersChildToDrawList(person.PersonId);
}

}  // namespace

void Tqo_ManManager::AddPersonsToDrawList(int32_t viewLeft, int32_t viewTop) {
  const Tqo_Man* own = OwnPerson();
  if (own == nullptr) return;
  const bool tileMap = CurrentSceneMode() == smTileMap;
  const TRect area = VisibleArea(viewLeft, viewTop, tileMap);
  // The close rectangle of the pending close-range emote around the own person.
  const int32_t reachX = tileMap ? 130 : 100;
  const int32_t reachY = tileMap ? 115 : 75;
  const TRect near{own->GetX() - reachX, own->GetY() - reachY, own->GetX() + reachX, own->GetY() + reachY};
  for (int32_t slot = 0; slot < Top(); ++slot) {
    Tqo_Man* person = GetMan(slot);
    if (person == nullptr || person->SceneId != own->SceneId) continue;
    if (!area.Contains(person->GetX(), person->GetY()) || person->Visible == 0) continue;
    if (person->OnDeck != 0 && person->ShipId != person->PersonId) continue;
    AddPerson(*person, person->GetX(), person->GetY());
    if (HudServices != nullptr && HudServices->NearEmotePending() &&
        near.Contains(person->GetX(), person->GetY()) &&
        person->PersonId == HudServices->NearEmoteTargetId()) {
      EnterQueued();  // the emote lists the persons near the own one from the list
      HudServices->CompleteNearEmote();
    }
    AddFollowers(*person);
  }
  EnterQueued();
}

void Tqo_ManManager::AddCartPassengersToDrawList(int32_t viewLeft, int32_t viewTop) {
  if (WorldObjectServices == nullptr || ActorServices == nullptr) return;
  const int32_t cartNumber = ActorServices->CartNumber();
  const int32_t cart = WorldObjectServices->FindCartIndex(cartNumber);
  if (cart < 0) return;
  const TRect area =
      cartNumber <= kLastScreenCart ? TRect{0, 0, 800, 540} : VisibleArea(viewLeft, viewTop, false);
  for (int32_t seat = 1; seat <= kSeats; ++seat) {
    // A seat that fails is left out of this frame; the others are still drawn.
    try {
      Tqo_Man* passenger = GetMan(IndexOfId(WorldObjectServices->PassengerAt(cart, seat)));
      if (passenger == nullptr) continue;
      if (area.Contains(passenger->GetX(), passenger->GetY())) {
        if (passenger->Visible == 0) continue;
        Add(passenger, passenger->GetX(), passenger->GetY());
      }
      AddFollowingChild(*passenger);
    } catch (const std::exception&) {
    }
  }
  EnterQueued();
}

int32_t Tqo_ManManager::AddShipCrewToDrawList(int32_t viewLeft, int32_t viewTop) {
  if (SeaServices == nullptr || ActorServices == nullptr) return 0;
  if (SeaServices->FindBoatIndex(ActorServices->ShipNumber()) < 0) return 0;
  const TRect area = VisibleArea(viewLeft, viewTop, false);
  for (int32_t entry = 1; entry <= kCrewEntries; ++entry) {
    Tqo_Man* member = GetMan(IndexOfId(SeaServices->CrewMemberId(entry)));
    if (member == nullptr) continue;
    if (area.Contains(member->DrawX, member->DrawY) && member->Visible != 0) {
      AddPerson(*member, member->DrawX, member->DrawY);
      AddFollowingChild(*member);
    }
  }
  EnterQueued();
  return 0;
}

uint8_t Tqo_ManManager::CollectNearbyIds(std::span<int32_t> ids) const {
  const Tqo_Man* own = OwnPerson();
  const size_t most = std::min(ids.size(), kMaxNearbyIds);
  size_t count = 0;
  auto take = [&](const Tqo_Man& person) {
    if (&person == own || person.VehicleId != 0 || count >= most) return;
    ids[count++] = person.PersonId;
  };
  const int32_t mode = CurrentSceneMode();
  if (mode == smBattle || mode == smMiniGame || mode == smShipBuilding) {
    if (own == nullptr) return 0;
    const TRect around{own->GetX() - 400, own->GetY() - 300, own->GetX() + 400, own->GetY() + 300};
    for (int32_t slot = 0; slot < Top() && count < most; ++slot) {
      const Tqo_Man* person = GetMan(slot);
      if (person != nullptr && person->SceneId == own->SceneId &&
          around.Contains(person->GetX(), person->GetY()))
        take(*person);
    }
  } else if (qo_MapCtrl != nullptr) {
    for (const TDrawEntry& entry : qo_MapCtrl->DrawEntries()) {
      if (count >= most) break;
      if (const auto* person = dynamic_cast<const Tqo_Man*>(entry.Object)) take(*person);
    }
  }
  return static_cast<uint8_t>(count);
}
