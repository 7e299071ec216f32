// Carts: kinds to classes, figures and labels; the place in the owner's line for one to four and more
// followers; the walking step with its jump, even sums, speed and frame time; the bubble; the passengers'
// and mercenaries' lines; the mercenary command without a mercenary; the drawing of an escort cart.
#include <gtest/gtest.h>

#include <string>

#include "actors/actor_hooks.h"
#include "actors/followers/car.h"
#include "actors/followers/car_speech.h"
#include "actors/followers/follower_offsets.h"
#include "actors/followers/horse.h"
#include "actors/persons_fixture.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/timers.h"
#include "media/figure_drawing.h"
#include "media/mem_pictures.h"
#include "media/role_drawing.h"
#include "support/figure_scene.h"
#include "support/scoped_global.h"

namespace {

// A cart belongs to an owner, and most of what it does is read from him: its place in the line,
// its walking speed and whether it may speak. Kinds are set first, because they decide class,
// figure and label. WalkTo then fixes a target and Step moves toward it by the time that has
// passed on FrameTick, which the tests advance by hand. The spoken lines are chosen by free
// functions that take their random numbers as arguments, so they can be checked without a scene.
class CartTest : public ::testing::Test {
 protected:
  PersonsWorld world;
  Tqo_Man& owner = world.Person(500);
};

TEST_F(CartTest, KindsGiveClassFigureAndLabel) {
  const struct {
    int32_t kind;
    int32_t cartClass;
    int32_t figure;
    std::string label;
  } cases[] = {
      {47085, 0, 42101, GB("从西夏到大理的贵重镖车大队")},
      {47147, 0, 42101, GB("从京城到华山的贵重镖车大队")},
      {47037, 1, 42101, GB("到大理的镖车")},
      {47060, 1, 42101, GB("到华山山脚的镖车队")},
      {47115, 1, 42101, GB("到华山的镖车")},
      {47072, 2, 42102, GB("到华山山脚的镖车大队")},
      {47161, 2, 42102, GB("到京城的镖车大队")},
      {51019, 3, 10517, GB("少妇")},
      {51305, 4, 10382, GB("富豪")},
      {51501, 5, 10398, GB("官绅")},
      {51290, 6, 10398, GB("有钱官绅")},
      {43003, 7, 10215, "kept"},
  };
  for (const auto& c : cases) {
    Tqo_Car cart(owner);
    // The label and colour are given marks beforehand: kind 43003 must leave the label alone, and
    // every kind must replace the colour.
    cart.Label = "kept";
    cart.LabelColour = 1;
    cart.SetKind(c.kind);
    EXPECT_EQ(cart.Class, c.cartClass) << c.kind;
    EXPECT_EQ(cart.FigureId, c.figure) << c.kind;
    EXPECT_EQ(cart.Label, c.label) << c.kind;
    EXPECT_EQ(cart.LabelColour, 0xFFFF);
  }
  Tqo_Car other(owner);
  // A known kind comes first so that there is a class to keep. 12345 then changes the kind while
  // class 7 stays.
  other.SetKind(43001);
  other.SetKind(12345);
  EXPECT_EQ(other.Kind, 12345);
  EXPECT_EQ(other.Class, 7) << "an unknown kind keeps the class";
  // Kinds outside the built-in ones are asked of this hook. It gives a figure for 59000 alone, so
  // the values below can come from nowhere else.
  ActorHooks.npcFigureAndName = [](int32_t kind, int32_t& figure, std::string& name) {
    figure = kind == 59000 ? 777 : 0;
    name = "npc";
  };
  other.SetKind(59000);
  EXPECT_EQ(other.Class, 9);
  EXPECT_EQ(other.FigureId, 777);
  EXPECT_EQ(other.Label, "npc");
  for (int32_t kind : {47161, 47090, 51051, 51283}) {
    // The kind is written directly, without SetKind, so the class stays 9 throughout. The answer
    // therefore depends on the kind and not on the class.
    other.Kind = kind;
    EXPECT_TRUE(other.IsValuablesEscort()) << kind;
  }
  other.Kind = 47037;
  EXPECT_FALSE(other.IsValuablesEscort());
}

TEST_F(CartTest, TheLineOfFollowersUsesTheThreeFollowerPlacesForFourOrMore) {
  // The arguments are the scene mode, the number of followers, the owner's facing and the place in
  // the line. No followers, battle mode or a facing above 7 give no offset.
  EXPECT_EQ(FollowerOffsetOf(smTileMap, 1, 0, 0).dy, 34);
  EXPECT_EQ(FollowerOffsetOf(smSceneMap, 2, 2, 1).dx, 30);
  EXPECT_EQ(FollowerOffsetOf(smHouse, 3, 7, 2).dy, 46);
  // Four and five followers take the three-follower places; a place beyond them the last one.
  EXPECT_EQ(FollowerOffsetOf(smTileMap, 4, 0, 1).dx, 0);
  EXPECT_EQ(FollowerOffsetOf(smTileMap, 5, 0, 3).dx, 28);
  EXPECT_EQ(FollowerOffsetOf(smTileMap, 0, 0, 0).dx, 0);
  EXPECT_EQ(FollowerOffsetOf(smBattle, 1, 0, 0).dy, 0);
  EXPECT_EQ(FollowerOffsetOf(smTileMap, 1, 8, 0).dy, 0);

  // The cart of kind 9 behind a person with every follower: five in the line, its place 3.
  owner.Facing = 0;
  // All five followers are needed: four carts and the horse. With fewer, the count and the fourth
  // cart's place would change, and the case of a place beyond the table would not be reached.
  owner.SetFirstCart(47037);
  owner.SetSecondCart(43001, "guard");
  owner.SetThirdCart(51019);
  owner.SetHorse(0);
  owner.SetFourthCart(59000);
  const struct {
    Tqo_Car* cart;
    int32_t x;
    int32_t y;
  } cases[] = {
      {owner.FourthCart.get(), 1028, 1028},  // three-follower place 2
      {owner.SecondCart.get(), 1000, 1028},  // mercenary: place 1
  };
  for (const auto& c : cases) {
    c.cart->WalkTo(1000, 1000);
    EXPECT_EQ(c.cart->TargetX, c.x);
    EXPECT_EQ(c.cart->TargetY, c.y);
    EXPECT_EQ(c.cart->Walking, 1);
  }
  // The offset of 28 is added before the lower limit is applied: 10 becomes 38, and -100 becomes
  // -72 and then 0. A value that is too large raises an error instead of being limited.
  owner.FourthCart->WalkTo(10, 10);
  EXPECT_EQ(owner.FourthCart->TargetX, 38);
  owner.FourthCart->WalkTo(-100, -100);
  EXPECT_EQ(owner.FourthCart->TargetX, 0) << "negative coordinates become 0";
  EXPECT_THROW(owner.FourthCart->WalkTo(70000, 0), ERangeError);
}

TEST_F(CartTest, TheStepWalksAtTheOwnersSpeedKeepsEvenSumsAndJumpsFarTargets) {
  owner.Speed = 260;  // the cart covers 280 / 2000 pixels per millisecond
  Tqo_Car cart(owner);
  cart.SetKind(43001);
  world.scene.mode = smBattle;  // no follower place, no fitting
  cart.WalkTo(1000, 0);
  // In 1000 ms the cart covers 0.14 times 1000, or 140 pixels. The sum of 140 and 0 is even, so no
  // correction is added.
  FrameTick += 1000;
  cart.Step();
  EXPECT_EQ(cart.X, 140);
  EXPECT_EQ(cart.Y, 0);
  EXPECT_EQ(cart.FrameClock, FrameTick) << "92 ms frames while walking";
  FrameTick += 92;
  cart.Step();
  EXPECT_EQ(cart.Frame, 1) << "not yet: 92 ms is not more than the frame time";
  // An odd sum moves one pixel to the right.
  cart.X = cart.Y = cart.WalkStartX = cart.WalkStartY = 0;
  cart.TargetX = 1000;
  cart.TargetY = 2000;
  cart.WalkClock = FrameTick;
  FrameTick += 50;  // 3.13 and 6.26 pixels
  cart.Step();
  EXPECT_EQ(cart.X, 4);
  EXPECT_EQ(cart.Y, 6);
  // Far targets are reached in one tick; a reached target ends the walk.
  cart.WalkTo(4000, 0);
  cart.Step();
  EXPECT_EQ(cart.X, 4000);
  EXPECT_EQ(cart.Walking, 0);
  cart.WalkTo(4010, 0);
  // A second is enough for 140 pixels but the target is 10 away, so the step must end on the
  // target and not run past it.
  FrameTick += 1000;
  cart.Step();
  EXPECT_EQ(cart.X, 4010);
  EXPECT_EQ(cart.Walking, 0);
  cart.WalkTo(5000, 0);
  cart.StopHere();
  cart.Step();
  EXPECT_EQ(cart.X, 4010);
}

// On the tile map an escort cart is drawn as a cart figure: three-quarter size and half-transparent, the
// frame taken modulo 8 and halved while standing.
TEST_F(CartTest, AnEscortCartOnTheTileMapIsDrawnAsACartFigure) {
  RoleScene roles;
  // Motions 1 and 2 get different parts, so drawing the walking cart with the standing motion, or
  // the reverse, would show in the comparison.
  roles.AddFigure(42101, 1, MakeTinyPart(8, 4, 4, 0x1000));
  roles.AddFigure(42101, 2, MakeTinyPart(8, 4, 4, 0x1800));
  Tmainrole& renderer = roles.Make();
  ScopedGlobal<Tmainrole> rendererSlot(mainrole, &renderer);
  Tqo_PlainPic canvas;
  // Each slot is declared after the object it points to and is destroyed before it, so the global
  // does not outlive the canvas or the renderer.
  ScopedGlobal<Tqo_PlainPic> canvasSlot(FrameCanvas, &canvas);
  owner.SetFirstCart(47037);
  Tqo_Car& cart = *owner.FirstCart;
  cart.X = 100;
  cart.Y = 150;
  cart.Facing = 3;
  cart.Frame = 13;
  for (uint8_t walking : {0, 1}) {
    SCOPED_TRACE(int{walking});
    cart.Walking = walking;
    canvas.SetSize(200, 200);
    cart.PaintInList(0, 0);
    Tqo_PlainPic expected;
    expected.SetSize(200, 200);
    DrawFigureSmallHalf(renderer, 100, 150, nullptr, 42101, walking == 1 ? 1 : 2, 3, 13, expected, 0, false,
                        true, true, 0);
    // Two empty drawings would compare as equal, so the expected one must contain something first.
    EXPECT_FALSE(DrawnParts(expected).empty());
    EXPECT_EQ(DrawnParts(canvas), DrawnParts(expected));
  }
}

TEST_F(CartTest, TheBubbleShowsForTwoSeconds) {
  Tqo_Car cart(owner);
  cart.Say("hello");
  EXPECT_EQ(cart.BubbleOffsetX, -83);
  EXPECT_EQ(cart.BubbleOffsetY, -118);
  // The limit itself still shows the bubble: it goes at 2001 ms, and its text is emptied with it.
  FrameTick += 2000;
  cart.Step();
  EXPECT_EQ(cart.BubbleText, "hello");
  FrameTick += 1;
  cart.Step();
  EXPECT_EQ(cart.BubbleShown, 0);
  EXPECT_EQ(cart.BubbleText, "");
}

TEST(CartSpeech, PassengerLinesByRouteRandomNumberAndOwner) {
  const struct {
    int32_t kind;
    int32_t r;
    bool own;
    int32_t wear;
    std::string line;
  } cases[] = {
      {51501, 0, false, -1, GB("我正要去京城")},
      {51501, 3, false, -1, GB("我来自扬州")},
      {51501, 1, true, 0, GB("我来自扬州")},
      {51019, 2, true, -1, ""},  // the escort item is not carried
      {51019, 2, true, 1, GB("没想到到大理的路上，风景真不错")},
      {51019, 0, true, 0, GB("麻烦你送我去大理")},
      {51020, 3, false, -1, GB("我来自西夏")},
      {51028, 3, false, -1, GB("我来自衡山山脚")},
      {51019, 8, false, -1, ""},
      {51297, 8, false, -1, GB("这么久没回去了，好想念我的故乡呀")},
      {51297, 4, false, -1, GB("今天天气真好！")},
      {51297, 0, false, -1, GB("我正要去华山山脚")},
      {51301, 3, false, -1, GB("我来自华山山脚")},
      {51209, 0, false, -1, GB("我正要去西夏")},
      {51296, 0, false, -1, GB("我正要去华山山脚")},
      {51019, 0, true, 4, ""},  // past the request lines
  };
  // The passenger of a stranger answers whatever the item value is, while the own passenger needs
  // the escort item: with -1 he says nothing. Some random numbers have a line for one kind and
  // none for another, such as 8 for 51297 and 51019, so a caller must accept an empty line.
  for (const auto& c : cases)
    EXPECT_EQ(PassengerLine(c.kind, c.r, c.own, c.wear), c.line) << c.kind << " r " << c.r;
}

TEST(CartSpeech, MercenaryLinesFollowTheGameCalendar) {
  const std::string bodyguard = GB("我是") + "Li" + GB("的") + GB("保镖");
  EXPECT_EQ(MercenaryLine({.r = 7}, 5, 5, "Li"), bodyguard);
  EXPECT_EQ(MercenaryLine({.r = 8}, 5, 5, "Li"), bodyguard);
  // Month 7 has a special line on day 14. It does not contain the owner's name, since "x" gives
  // the same text as "Li"; day 13 falls back to the line used for day 0.
  EXPECT_EQ(MercenaryLine({.r = 3}, 7, 14, "Li"), MercenaryLine({.r = 4, .k = 2}, 7, 14, "x"));
  EXPECT_NE(MercenaryLine({.r = 3}, 7, 14, "Li"), MercenaryLine({.r = 3}, 7, 13, "Li"));
  EXPECT_EQ(MercenaryLine({.r = 3}, 7, 13, "Li"), MercenaryLine({.r = 3}, 7, 0, "Li"));
  EXPECT_EQ(MercenaryLine({.r = 3}, 0, 0, "Li"), MercenaryLine({.r = 0}, 0, 0, "Li"))
      << "day 0: a season line";
  EXPECT_EQ(MercenaryLine({.r = 3, .j = 4}, 5, 3, "Li"), GB("今天天气真好！"));
  // With j at 1 the fair-weather line is not used, and the choice falls back to the one that k
  // makes for r 0.
  EXPECT_EQ(MercenaryLine({.r = 3, .j = 1}, 5, 3, "Li"), MercenaryLine({.r = 0, .k = 1}, 5, 3, "Li"));
  EXPECT_EQ(MercenaryLine({.r = 4}, 11, 20, "Li"), MercenaryLine({.r = 4}, 11, 1, "Li"));
  EXPECT_EQ(MercenaryLine({.r = 9}, 0, 0, "Li"), "");
}

TEST_F(CartTest, TheOwnMercenaryNeverSaysTheBodyguardLineAndCommandsNeedAMercenary) {
  // This person comes from EnterScene, unlike the fixture's owner, and that makes the mercenary
  // the player's own.
  Tqo_Man& own = *world.persons->EnterScene(0, 0);
  own.SetSecondCart(43001, "guard");
  Tqo_Car& mercenary = *own.SecondCart;
  const std::string bodyguard = GB("我是") + own.GetName() + GB("的") + GB("保镖");
  for (uint32_t seed = 0; seed < 200; ++seed) {
    // Each pass sets another FrameTick so that ChooseLine meets varied values; one pass alone
    // could miss the bodyguard line by chance.
    FrameTick = 100000 + seed * 7919;
    EXPECT_NE(mercenary.ChooseLine(), bodyguard);
  }
  mercenary.OnDoubleClick();  // no current mercenary: a notice, nothing else
  own.VehicleId = 5;
  EXPECT_EQ(mercenary.ChooseLine(), "") << "a riding owner's mercenary is silent";
}

}  // namespace
