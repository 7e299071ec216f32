// The persons manager's draw-list passes: the visible rectangle, sort points of spirals, followers in
// order with a ridden horse before its rider, cart passengers and their children, the nearby ids, and the
// persons and followers that go away taken out of the list.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actors/followers/car.h"
#include "actors/followers/horse.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "services/actor_services.h"
#include "services/companion_services.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "services/world_object_services.h"
#include "support/null_actor_services.h"
#include "support/null_companion_services.h"
#include "support/null_hud_services.h"
#include "support/null_scene_services.h"
#include "support/null_world_object_services.h"
#include "support/scoped_global.h"

namespace {

// Tells the draw-list passes which kind of scene is shown. Tests change the mode midway, since the
// visible rectangle and the source of the nearby ids depend on it.
class DrawScene : public TNullSceneServices {
 public:
  int32_t SceneMode() override { return mode; }
  int32_t mode = smTileMap;
};

// Offers a pending emote and counts how often it is completed. Completing clears the pending flag,
// so a later pass finds nothing left to fire.
class RecordingEmote : public TNullHudServices {
 public:
  bool NearEmotePending() override { return pending; }
  int32_t NearEmoteTargetId() override { return target; }
  void CompleteNearEmote() override {
    pending = false;
    ++completed;
  }
  bool pending = false;
  int32_t target = 0;
  int32_t completed = 0;
};

// The children of the scene: records which owners' children were entered.
class RecordingChildren : public TNullCompanionServices {
 public:
  void AddOwnersChildToDrawList(int32_t ownerId) override { owners.push_back(ownerId); }
  std::vector<int32_t> owners;
};

// Knows carts 777 and 42, both under index 3, and answers -1 for others. Seats count from 1: with
// seats {2, 0, 3}, seat 1 gives 2, and seat 4 gives 0 like an empty one.
class RideServices : public TNullWorldObjectServices {
 public:
  int32_t FindCartIndex(int32_t cartId) override { return cartId == 777 || cartId == 42 ? 3 : -1; }
  int32_t PassengerAt(int32_t cart, int32_t seat) override {
    // The seat must be at least 1, as 1 is taken off before indexing. Only the upper end is
    // checked.
    return cart == 3 && seat <= static_cast<int32_t>(seats.size()) ? seats[static_cast<size_t>(seat - 1)] : 0;
  }
  std::vector<int32_t> seats;
};

class OwnCart : public TNullActorServices {
 public:
  int32_t CartNumber() override { return cart; }
  int32_t cart = 777;
};

// Places the own person, id 1, in scene 5 at 400, 300 and puts recording services behind the
// globals the manager reads. Tests add persons, run a pass and read the view's entries.
class PersonsDrawListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateOwnRole(1);
    own = persons.EnterScene(400, 300);
    // A fatal failure in SetUp keeps the test body from running, so tests can use the own person
    // without checking it again.
    ASSERT_NE(own, nullptr);
    own->X = 400;
    own->Y = 300;
    own->SceneId = 5;
  }
  void TearDown() override { FreeOwnRole(); }
  // Writes position and scene straight into the person, so it stands exactly there, in the own
  // person's scene, without walking.
  Tqo_Man& Person(int32_t id, int32_t x, int32_t y) {
    Tqo_Man* p = persons.GetMan(persons.FindOrAddMan(id));
    EXPECT_NE(p, nullptr);
    p->X = x;
    p->Y = y;
    p->SceneId = 5;
    return *p;
  }
  std::vector<const TObject*> Drawn() {
    std::vector<const TObject*> objects;
    for (const TDrawEntry& e : view.DrawEntries()) objects.push_back(e.Object);
    return objects;
  }
  // Gives the first entry of the object, or null if it is not listed. It points into the view's
  // list, so it is meant to be read before the next pass.
  const TDrawEntry* EntryOf(const TObject* object) {
    for (const TDrawEntry& e : view.DrawEntries()) {
      if (e.Object == object) return &e;
    }
    return nullptr;
  }

  DrawScene scene;
  RecordingEmote emote;
  RecordingChildren children;
  RideServices rides;
  OwnCart ownCart;
  Tqo_MapCtrl view;
  Tqo_ManManager persons;
  Tqo_Man* own = nullptr;
  // The slots follow the objects they point to. Members are destroyed in reverse order, so the
  // globals are released while those objects still exist.
  ScopedGlobal<TSceneServices> sceneSlot{SceneServices, &scene};
  ScopedGlobal<THudServices> hudSlot{HudServices, &emote};
  ScopedGlobal<TCompanionServices> companionSlot{CompanionServices, &children};
  ScopedGlobal<TWorldObjectServices> worldSlot{WorldObjectServices, &rides};
  ScopedGlobal<TActorServices> actorSlot{ActorServices, &ownCart};
  ScopedGlobal<Tqo_MapCtrl> viewSlot{qo_MapCtrl, &view};
};

TEST_F(PersonsDrawListTest, TheVisibleRectangleOfATileMap) {
  // View at (1000, 2000): rows 2000..2629 and columns 955..1844 are in.
  struct Case {
    int32_t x;
    int32_t y;
    bool in;
  };
  const std::vector<Case> cases{{1200, 2620, true},  {1200, 2630, false}, {1200, 1999, false},
                                {955, 2100, true},   {954, 2100, false},  {1844, 2100, true},
                                {1845, 2100, false}, {1200, 2000, true}};
  int32_t id = 100;
  for (const Case& c : cases) {
    // A pass adds to the list, so it is emptied by hand before each case. The own person at 400,
    // 300 lies outside this view.
    view.DrawCount = 0;
    Tqo_Man& p = Person(id++, c.x, c.y);
    persons.AddPersonsToDrawList(1000, 2000);
    const auto drawn = Drawn();
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), &p), c.in ? 1 : 0) << c.x << "," << c.y;
    persons.RemoveMan(p.PersonId);
  }
  // Scene maps see 60 pixels either side and 660 rows.
  scene.mode = smSceneMap;
  view.DrawCount = 0;
  // Row 2650 is 650 below the top of the view: past the 630 rows of a tile map, but within the 660
  // of a scene map.
  Tqo_Man& low = Person(200, 1200, 2650);
  persons.AddPersonsToDrawList(1000, 2000);
  EXPECT_NE(EntryOf(&low), nullptr);
}

TEST_F(PersonsDrawListTest, InvisibleOtherSceneAndForeignDeckPersonsAreLeftOut) {
  Tqo_Man& hidden = Person(2, 420, 300);
  hidden.Visible = 0;
  Tqo_Man& elsewhere = Person(3, 430, 300);
  // The own person is in scene 5, so scene 6 is enough to leave this one out.
  elsewhere.SceneId = 6;
  Tqo_Man& deck = Person(4, 440, 300);
  deck.OnDeck = 1;
  deck.ShipId = 99;
  Tqo_Man& captain = Person(5, 450, 300);
  captain.OnDeck = 1;
  // The ship's number equals the person's own id, 5, which marks it as the one whose ship it is.
  // That keeps it in the list, while person 4 on ship 99 is dropped.
  captain.ShipId = 5;
  persons.AddPersonsToDrawList(0, 0);
  EXPECT_EQ(Drawn(), (std::vector<const TObject*>{own, &captain}));
}

TEST_F(PersonsDrawListTest, FollowersComeAfterTheirPersonAndARiddenHorseSortsBeforeItsRider) {
  Tqo_Man& rider = Person(2, 500, 350);
  rider.Horse = std::make_unique<Tqo_Horse>(rider);
  rider.Horse->X = 500;
  rider.Horse->Y = 350;
  rider.Riding = 1;
  Tqo_Man& carter = Person(3, 600, 400);
  carter.FirstCart = std::make_unique<Tqo_Car>(carter);
  carter.FirstCart->X = 560;
  carter.FirstCart->Y = 380;
  carter.ThirdCart = std::make_unique<Tqo_Car>(carter);
  carter.ThirdCart->X = 540;
  carter.ThirdCart->Y = 390;
  carter.Horse = std::make_unique<Tqo_Horse>(carter);  // led: at its own place
  carter.Horse->X = 620;
  carter.Horse->Y = 420;
  persons.AddPersonsToDrawList(0, 0);
  // The expected order follows the rows from top to bottom: 300, 350, 350, 380, 390, 400, 420. The
  // carts stand above their person and so come before it, and the led horse stands below and comes
  // after. The missing second cart is passed over.
  const std::vector<const TObject*> order{
      own,     rider.Horse.get(), &rider, carter.FirstCart.get(), carter.ThirdCart.get(),
      &carter, carter.Horse.get()};
  EXPECT_EQ(Drawn(), order);
  // Horse and rider share row 350, so the horse sorts one column to the left, 499 against 500, and
  // is drawn first with the rider on top.
  EXPECT_EQ(EntryOf(rider.Horse.get())->SortX, 499);
  EXPECT_EQ(EntryOf(rider.Horse.get())->SortY, 350);
}

TEST_F(PersonsDrawListTest, ASpiralSortsAboveItsPersonWhileLowAndBelowByItsHeightInTheAir) {
  scene.mode = smSceneMap;
  Tqo_Man& low = Person(2, 500, 350);
  low.EffectBits = 2;
  low.SpiralShown = 1;
  low.SpiralHeight = 0;
  Tqo_Man& high = Person(3, 520, 350);
  high.EffectBits = 2;
  high.SpiralShown = 1;
  high.SpiralHeight = 40;
  Tqo_Man& other = Person(4, 540, 350);
  other.EffectBits = 3;  // more than the spiral: its own position
  other.SpiralHeight = 40;
  persons.AddPersonsToDrawList(0, 0);
  // At height 0 the spiral sorts 30 rows above its person, 350 - 30. At height 40 it sorts that
  // many rows below, 350 + 40. The third person has the same height but a further effect bit, so
  // it keeps row 350.
  EXPECT_EQ(EntryOf(&low)->SortY, 320);
  EXPECT_EQ(EntryOf(&high)->SortY, 390);
  EXPECT_EQ(EntryOf(&other)->SortY, 350);
}

TEST_F(PersonsDrawListTest, ThePendingNearEmoteFiresOnceItsTargetIsClose) {
  emote.target = 9;
  emote.pending = true;
  Tqo_Man& target = Person(9, 400 + 140, 300);  // outside 130 pixels on a tile map
  persons.AddPersonsToDrawList(0, 0);
  EXPECT_EQ(emote.completed, 0);
  // 129 pixels from the own person is just inside the limit of 130. The first pass left the emote
  // pending, so it can still fire now.
  target.X = 400 + 129;
  view.DrawCount = 0;
  persons.AddPersonsToDrawList(0, 0);
  EXPECT_EQ(emote.completed, 1);
}

TEST_F(PersonsDrawListTest, CartPassengersInTheCartPictureAndTheirChildrenAlsoOutsideIt) {
  Tqo_Man& inside = Person(2, 300, 200);
  inside.ChildFollows = 1;
  Tqo_Man& outside = Person(3, 300, 560);  // below the 540 rows of the cart picture
  outside.ChildFollows = 1;
  Tqo_Man& asleep = Person(4, 320, 200);
  asleep.Visible = 0;
  asleep.ChildFollows = 1;
  // Seat by seat: a visible passenger, an empty seat, one below the picture, an invisible one, and
  // an id that no person has. The last must be passed over without harm.
  rides.seats = {2, 0, 3, 4, 55};
  ownCart.cart = 42;
  persons.AddCartPassengersToDrawList(0, 0);
  EXPECT_EQ(Drawn(), (std::vector<const TObject*>{&inside}));
  // The child of person 3 is entered although its owner is outside the picture, but an invisible
  // owner's child is not.
  EXPECT_EQ(children.owners, (std::vector<int32_t>{2, 3}));
  // A cart the public transport does not know draws nobody.
  ownCart.cart = 43;
  view.DrawCount = 0;
  persons.AddCartPassengersToDrawList(0, 0);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(PersonsDrawListTest, NearbyIdsInABattleAreTheFirst250InSlotOrder) {
  scene.mode = smBattle;
  // Fifty columns and six rows keep all 300 persons within 50 pixels of the own one, so it is the
  // limit of 250 and not the distance that ends the list.
  for (int32_t i = 0; i < 300; ++i) Person(1000 + i, 400 + i % 50, 300 + i / 50);
  Person(5000, 800, 300);  // 400 pixels right: outside
  persons.GetMan(persons.FindOrAddMan(1003))->VehicleId = 8;
  // One place more than the limit, so the 250 does not come from the size of the buffer.
  std::vector<int32_t> ids(251, 0);
  ASSERT_EQ(persons.CollectNearbyIds(ids), 250);
  EXPECT_EQ(ids[0], 1000);
  EXPECT_EQ(ids[3], 1004);  // the rider of a vehicle does not count
  // Person 1003 is skipped, so from there on the ids run one ahead: place 249 holds 1000 + 249 +
  // 1.
  EXPECT_EQ(ids[249], 1250);
  // On a map the frame's draw list is walked instead.
  scene.mode = smTileMap;
  view.DrawCount = 0;
  persons.AddPersonsToDrawList(0, 0);
  std::vector<int32_t> few(3, 0);
  // Far more persons are in the list, but the count stops at the size of the buffer it is given.
  EXPECT_EQ(persons.CollectNearbyIds(few), 3);
}

TEST_F(PersonsDrawListTest, PersonsAndFollowersThatGoAreTakenOutOfTheList) {
  Tqo_Man& leaving = Person(2, 420, 300);
  leaving.SetFirstCart(43001);
  leaving.SetHorse(1);
  Person(3, 430, 300);
  persons.AddPersonsToDrawList(0, 0);
  // These addresses are kept only to be compared with the list entries. The objects behind them
  // are gone after the removals, so they must not be followed.
  const TObject* person = &leaving;
  const TObject* cart = leaving.FirstCart.get();
  const TObject* horse = leaving.Horse.get();
  ASSERT_NE(EntryOf(cart), nullptr);
  leaving.RemoveFirstCart();
  EXPECT_EQ(EntryOf(cart), nullptr);
  ASSERT_EQ(view.DrawCount, 4);  // the own person, the leaving one, its horse, the third
  // The list is read again after drawing: nearby ids must not meet the person that left.
  persons.RemoveMan(2);
  EXPECT_EQ(EntryOf(person), nullptr);
  EXPECT_EQ(EntryOf(horse), nullptr);
  std::vector<int32_t> ids(4, 0);
  // The own person is still in the list but is not counted among the nearby ids, which leaves
  // person 3.
  ASSERT_EQ(persons.CollectNearbyIds(ids), 1);
  EXPECT_EQ(ids[0], 3);
  persons.LeaveScene();
  EXPECT_EQ(view.DrawCount, 0);
}

}  // namespace
