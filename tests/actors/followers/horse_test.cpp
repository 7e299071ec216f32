// Horses: the follower place behind the owner's target, the walking step (jumps, never backwards), the
// mount and dismount requests with their refusals, the information plate's bar lengths and kinds outside
// the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/followers/car.h"
#include "actors/followers/horse.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_fixture.h"
#include "actors/persons/person_services.h"
#include "actors/persons/walk_requests.h"
#include "actors/persons_fixture.h"
#include "common/format.h"
#include "common/timers.h"
#include "support/hex_bytes.h"
#include "support/scoped_global.h"

namespace {

// The fixture gives the own person, id 10 at (500, 500), a horse of kind 1. The tests set the
// horse's fields directly and move the global FrameTick by hand, so walking depends on the clock
// alone. Results are read from the horse's state and position, from the notices this HUD collects
// and from the messages queued on the link. TryMount only asks or refuses; the horse counts as
// ridden after the owner's Mount has run.
class HorseNoticeHud : public RecordingHud {
 public:
  void PostTickerNotice(const std::string& text, int32_t /*colour*/) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

// Members are built in declaration order before the constructor body runs, so the world, the HUD
// slot and the link exist when the own person enters. hudSlot holds the address of hud, so hud
// must stay declared before it.
class HorseTest : public ::testing::Test {
 protected:
  HorseTest() {
    qo_Role->SetOwnId(10);
    own = world.persons->EnterScene(500, 500);
    own->SetHorse(1);
    horse = own->Horse.get();
  }
  // Hands out the messages queued since the previous call, so a later check sees new requests
  // only.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& m : link.Sent()) out.push_back(ToHex(m));
    return out;
  }

  PersonsWorld world;
  HorseNoticeHud hud;
  ScopedGlobal<THudServices> hudSlot{HudServices, &hud};
  own_role_test::QueuedMessages link;
  Tqo_Man* own = nullptr;
  Tqo_Horse* horse = nullptr;
};

// The offset counts from the target passed in, not from where the owner stands: on the tile map
// facing 2 gives 300 + 34 = 334. In a battle there is no offset, yet the state still becomes
// following.
TEST_F(HorseTest, FollowsToItsPlaceBehindTheOwnersTargetByModeFacingAndLine) {
  struct Place {
    int32_t mode;
    uint8_t facing;
    bool cart;
    int32_t targetX, targetY;
    int32_t x, y;
  };
  const Place places[] = {
      {smTileMap, 2, false, 300, 300, 334, 300},
      {smTileMap, 0, true, 300, 300, 317, 327},  // second of two: the horse comes after the cart
      {smSceneMap, 0, false, 300, 300, 300, 346},
      {smHouse, 5, false, 300, 300, 266, 266},
      {smTileMap, 6, false, 10, 10, 0, 10},  // a coordinate below 0 becomes 0
      {smBattle, 2, false, 300, 300, 300, 300},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.mode * 100 + p.facing);
    world.scene.mode = p.mode;
    own->Facing = p.facing;
    // Set anew for each row, because a cart takes the first place and would otherwise push the
    // horse back in the later rows too.
    if (p.cart) {
      own->FirstCart = std::make_unique<Tqo_Car>(*own);
    } else {
      own->FirstCart.reset();
    }
    horse->FollowOwnerTo(p.targetX, p.targetY);
    EXPECT_EQ(horse->TargetX, p.x);
    EXPECT_EQ(horse->TargetY, p.y);
    EXPECT_EQ(horse->State, kHorseFollowing);
  }
}

// The limit differs by direction: with the start at 0, +3000 already jumps, while -3000 is still
// walked and -3001 jumps.
TEST_F(HorseTest, ALongSegmentIsJumpedAndTheStepNeverGoesBackwards) {
  struct Segment {
    int32_t targetX;
    bool jumps;
  };
  for (const Segment s :
       {Segment{3000, true}, Segment{2999, false}, Segment{-3000, false}, Segment{-3001, true}}) {
    SCOPED_TRACE(s.targetX);
    horse->X = horse->SegmentStartX = 0;
    horse->Y = horse->SegmentStartY = 0;
    horse->TargetX = s.targetX;
    horse->TargetY = 0;
    horse->State = kHorseFollowing;
    horse->WalkClock = FrameTick;
    FrameTick += 100;
    horse->Tick();
    EXPECT_EQ(horse->X == s.targetX, s.jumps);
    EXPECT_EQ(horse->State, s.jumps ? kHorseStanding : kHorseFollowing);
  }
  // The owner's new target lies behind the horse: the segment starts again where the horse stands.
  horse->X = 100;
  horse->SegmentStartX = 0;
  horse->TargetX = 200;
  // With no time elapsed, a step measured from the start at 0 would put the horse at 0, behind its
  // 100. It stays at 100 and the segment now starts there, so the next 200 ms carry it forward.
  horse->WalkClock = FrameTick;
  horse->State = kHorseFollowing;
  horse->Tick();
  EXPECT_EQ(horse->X, 100);
  EXPECT_EQ(horse->SegmentStartX, 100);
  FrameTick += 200;
  horse->Tick();
  EXPECT_GT(horse->X, 100);
}

TEST_F(HorseTest, MountingIsRefusedInATeamAndWithValuablesAndAskedOnceOnTheOwner) {
  Tqo_Man& other = world.Person(20);
  other.SetHorse(0);
  other.Horse->TryMount();
  EXPECT_EQ(other.Horse->State, kHorseStanding) << "another person's horse ignores the click";

  char teamToken = 0;
  // The pointer serves only as a non-null mark of being in a team; there is no real group behind
  // it, so it is cleared right after the call.
  own->Team = reinterpret_cast<Tqo_Group*>(&teamToken);
  horse->TryMount();
  own->Team = nullptr;
  own->FirstCart = std::make_unique<Tqo_Car>(*own);
  // Every kind the cart counts as a valuables escort refuses the horse.
  for (int32_t kind : {47085, 47161, 51051, 51290}) {
    own->FirstCart->Kind = kind;
    horse->TryMount();
  }
  EXPECT_EQ(hud.notices,
            (std::vector<std::string>{GB("组队不可骑马"), GB("保贵重镖无法骑马"), GB("保贵重镖无法骑马"),
                                      GB("保贵重镖无法骑马"), GB("保贵重镖无法骑马")}));
  EXPECT_EQ(horse->State, kHorseStanding);
  // This kind is not a valuables escort, so the cart no longer blocks the requests below.
  own->FirstCart->Kind = 47001;

  // While riding, the same call asks to dismount: the last byte is 02, against 01 for mounting.
  own->Riding = 1;
  horse->TryMount();
  EXPECT_EQ(Sent(), std::vector<std::string>{"9F 02 02"});
  own->Riding = 0;

  horse->X = 400;
  horse->TryMount();
  EXPECT_EQ(horse->State, kHorseComing);
  // Ample time for the 100 from 400 to 500. The first tick brings the horse to its owner, and the
  // second shows that arrival does not send the request again.
  FrameTick += 10000;
  horse->Tick();
  horse->Tick();
  EXPECT_EQ(horse->X, 500);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9F 02 01"}) << "the request goes once";
  own->Mount();
  EXPECT_EQ(horse->State, kHorseRidden);
  own->X = 640;
  horse->Tick();
  EXPECT_EQ(horse->X, 640) << "a ridden horse moves with its rider";
}

TEST_F(HorseTest, TheOwnHorseIsReadyWhileRiddenDismountsForABattleAndComesBackAfterIt) {
  TPersonWalkServices services;
  EXPECT_FALSE(services.OwnHorseReady()) << "a following horse is not ridden";
  own->Mount();
  EXPECT_TRUE(services.OwnHorseReady());
  services.DismountForBattle();
  EXPECT_EQ(Sent(), std::vector<std::string>{"9F 02 02"});
  own->Dismount();
  EXPECT_FALSE(services.OwnHorseReady());
  // The battle's end calls the horse back to its owner.
  horse->X = 300;
  services.TryMountHorse();
  EXPECT_EQ(horse->State, kHorseComing);
  // From here on the fixture's raw horse pointer is not used; the services have to cope with an
  // owner without a horse.
  own->RemoveHorse();
  services.DismountForBattle();
  services.TryMountHorse();
  EXPECT_TRUE(Sent().empty()) << "without a horse nothing is asked";
  EXPECT_FALSE(services.OwnHorseReady());
}

// A full bar is 50 long: 700 of 1400 gives 25, and so does 17280 of 34560. The life bar counts
// kinds from 1 while SetHorse counts from 0, so 5 here means kind 4, and 0 and 7 fall outside.
TEST_F(HorseTest, ThePlateBarsStayInsideTheTableAndKindsOutsideItGiveNoHorse) {
  EXPECT_EQ(HorseStaminaBarLength(700, 1400), 25);
  EXPECT_EQ(HorseStaminaBarLength(700, 0), 0) << "the server may set a maximum of 0";
  EXPECT_EQ(HorseLifeBarLength(1, 34560 / 2), 25);
  EXPECT_EQ(HorseLifeBarLength(5, 1), 50) << "kind 4 always shows a full bar";
  EXPECT_EQ(HorseLifeBarLength(0, 1000), 0);
  EXPECT_EQ(HorseLifeBarLength(7, 1000), 0);
  for (int32_t kind : {-1, 6, 255}) {
    own->SetHorse(kind);
    EXPECT_EQ(own->Horse, nullptr) << kind;
  }
  own->SetHorse(5);
  ASSERT_NE(own->Horse, nullptr);
  EXPECT_EQ(own->Horse->Figure, 20586);
}

}  // namespace
