// A person's body pass: the status tint's turns, the pose, the look codes and body model, who is drawn
// at all (kind 10, the hold-back of new cart owners), the item effects, and the carried light in the
// light map, clipped at the screen's edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons_fixture.h"
#include "actors/view/paint_layers.h"
#include "common/timers.h"
#include "media/blitters.h"
#include "media/light_masks.h"
#include "media/mem_pictures.h"
#include "services/battle_services.h"
#include "support/figure_scene.h"
#include "support/null_battle_services.h"
#include "support/scoped_global.h"

// The frame's appearance renderer (media/role_appearance.h, whose slot constants clash with the own
// record's).
extern Tmainrole* mainrole;

namespace {

class ManDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameTick = 100000;
    qo_Role->SetOwnId(7);
    own_ = world_.persons->EnterScene(400, 300);
    ASSERT_NE(own_, nullptr);
    other_ = &world_.Person(21);
  }
  void TearDown() override { MapPaintHooks = {}; }

  PersonsWorld world_;
  Tqo_Man* own_ = nullptr;
  Tqo_Man* other_ = nullptr;
};

TEST_F(ManDrawTest, StatusTintsComeFromFlagsAndStatusBytesInListOrder) {
  Tqo_Man& p = *other_;
  p.StatusFlags = 0xFF;  // bit 4 gives nothing
  p.KindAndStatus = 0xC0;
  p.StatusBytes = {1, 0, 1, 0, 0, 0, 1};
  const TStatusTints all = CollectStatusTints(p, true);
  EXPECT_EQ(std::vector<uint8_t>(all.codes.begin(), all.codes.begin() + all.count),
            (std::vector<uint8_t>{2, 7, 3, 5, 1, 10, 4, 6, 9, 28, 7, 25}));
  EXPECT_EQ(CollectStatusTints(p, false).count, 9);  // the deck pass leaves the status bytes out
}

TEST_F(ManDrawTest, SeveralTintsTakeTurnsOfALittleOverTwoSeconds) {
  Tqo_Man& p = *other_;
  TStatusTints three;
  three.codes = {2, 7, 3};
  three.count = 3;
  std::vector<int32_t> shown;
  for (uint32_t t = 0; t <= 7000; t += 500) shown.push_back(p.SelectStatusTint(three, 1000 + t));
  // Each code stays while no more than 2000 ms passed: 2000 ms is kept, 2500 moves on.
  EXPECT_EQ(shown, (std::vector<int32_t>{2, 2, 2, 2, 2, 7, 7, 7, 7, 7, 3, 3, 3, 3, 3}));

  TStatusTints one;
  one.codes = {5};
  one.count = 1;
  for (uint32_t t = 0; t <= 9000; t += 3000) EXPECT_EQ(p.SelectStatusTint(one, 20000 + t), 5);

  // A shown code that is no longer listed gives way to the first at once.
  TStatusTints other;
  other.codes = {9, 4};
  other.count = 2;
  p.StatusTint = 3;
  p.StatusTintTime = 30000;
  EXPECT_EQ(p.SelectStatusTint(other, 30100), 9);
  EXPECT_EQ(p.StatusTintTime, 30100u);
  EXPECT_EQ(p.SelectStatusTint(TStatusTints{}, 30200), 0);
}

TEST_F(ManDrawTest, OverrideMarksAndTheNightGlowReplaceTheChosenTint) {
  Tqo_Man& p = *other_;
  p.WornItems[1].item = 27068;
  EXPECT_EQ(p.FinalTint(4, false), 4);
  EXPECT_EQ(p.FinalTint(4, true), 10);
  p.WornItems[1].item = 27069;
  EXPECT_EQ(p.FinalTint(4, true), 4);
  p.OverrideMark1 = 1;
  EXPECT_EQ(p.FinalTint(4, false), 21);
  p.OverrideMark2 = 1;
  EXPECT_EQ(p.FinalTint(4, false), 22);
}

TEST_F(ManDrawTest, PoseFollowsActionJumpTimeRidingAndTheOverride) {
  struct Case {
    uint8_t action;
    uint32_t sinceWalkClock;
    uint8_t riding;
    int32_t pose;
  };
  const Case cases[] = {
      {kActionWalk, 0, 0, 1},   {kActionStand, 0, 0, 7},  {kActionBusy3, 0, 0, 7},
      {kActionJump, 600, 0, 1}, {kActionJump, 601, 0, 7},  // the jump lasts 600 ms, then it stands
      {kActionWalk, 0, 1, 8},   {kActionStand, 0, 1, 9},  {kActionJump, 900, 1, 9},
  };
  Tqo_Man& p = *other_;
  p.JumpDuration = 600;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "action " << int{c.action} << " riding " << int{c.riding});
    p.Action = c.action;
    p.Riding = c.riding;
    p.WalkClock = FrameTick - c.sinceWalkClock;
    EXPECT_EQ(p.BodyPose(FrameTick), c.pose);
  }
  p.Riding = 0;
  p.Action = kActionWalk;
  p.PoseOverride = 1;
  p.Frame = 3;
  EXPECT_EQ(p.BodyPose(FrameTick), 4);
  EXPECT_EQ(p.PoseOverride, 1);
  p.Frame = 7;
  EXPECT_EQ(p.BodyPose(FrameTick), 4);
  EXPECT_EQ(p.PoseOverride, 0);
  EXPECT_EQ(p.BodyPose(FrameTick), 1);  // back to its action's pose
}

TEST_F(ManDrawTest, SchoolsHideTheWeaponAndLowIdsAndTheTransformedGetOtherBodies) {
  Tqo_Man& p = *other_;
  p.WornItems = {TWornItem{3001}, TWornItem{2002}, TWornItem{1003}};
  Tqo_Player* player = world_.players->FindPlayer(21);
  ASSERT_NE(player, nullptr);
  struct Case {
    uint16_t school;
    uint8_t variant;
    int16_t weapon;
  };
  for (const Case& c :
       {Case{10, 0, -2}, Case{10, 1, 3001}, Case{19, 1, -2}, Case{19, 2, 3001}, Case{5, 0, 3001}}) {
    player->FactionId = c.school;
    p.LookVariant = c.variant;
    EXPECT_EQ(p.LookCodes(), (EquipmentCodes{c.weapon, 2002, 1003})) << c.school << "/" << int{c.variant};
  }

  player->Profession = 3;
  EXPECT_EQ(p.BodyModel(), 3);
  world_.players->TransformedId = 21;
  EXPECT_EQ(p.BodyModel(), 5);
  player->Profession = 0x83;
  EXPECT_EQ(p.BodyModel(), 131);
  for (int32_t id : {100, 400}) EXPECT_EQ(world_.Person(id).BodyModel(), 250) << id;
  EXPECT_NE(world_.Person(401).BodyModel(), 250);
}

TEST_F(ManDrawTest, KindTenAndHeldBackPersonsAreNotDrawn) {
  std::vector<int32_t> drawn;
  int32_t ownChecks = 0;
  MapPaintHooks.updateSpiralEffect = [&](Tqo_Man& p, int32_t, int32_t) { drawn.push_back(p.PersonId); };
  MapPaintHooks.runOwnTimedChecks = [&](Tqo_Man&) { ++ownChecks; };
  for (Tqo_Man* p : {own_, other_}) p->EffectBits = 2;

  // The kind is the byte's low six bits: the two status bits above it do not make kind 10 drawn.
  for (uint8_t kindAndStatus : {uint8_t{10}, uint8_t{0x4A}, uint8_t{0x8A}}) {
    own_->KindAndStatus = kindAndStatus;
    own_->DrawBody(0, 0);
    own_->DrawOnDeck(0, 0);
  }
  EXPECT_EQ(ownChecks, 0);
  own_->KindAndStatus = 0;
  own_->DrawBody(0, 0);
  EXPECT_EQ(ownChecks, 1);

  other_->HoldBack = 1;
  other_->HoldBackStart = FrameTick - 1999;
  other_->DrawBody(0, 0);
  EXPECT_EQ(other_->HoldBack, 1);
  FrameTick += 1;
  other_->DrawBody(0, 0);
  EXPECT_EQ(other_->HoldBack, 0);
  own_->HoldBack = 1;  // the own person is never held back
  own_->HoldBackStart = FrameTick;
  own_->DrawBody(0, 0);
  EXPECT_EQ(drawn, (std::vector<int32_t>{7, 21, 7}));
}

class RecordingArts : public TNullBattleServices {
 public:
  void PlayArtEffect(int32_t x, int32_t y, int32_t effectId, bool plain) override {
    played.push_back({x, y, effectId, plain ? 1 : 0});
  }
  std::vector<std::vector<int32_t>> played;
};

TEST_F(ManDrawTest, ItemEffectsPlayOverThePersonForFortyFiveSeconds) {
  RecordingArts arts;
  BattleServices = &arts;
  Tqo_Man& p = *other_;
  p.X = 500;
  p.Y = 400;
  p.StartItemEffect(12345);
  EXPECT_EQ(p.SkillEffectRunning, 0);
  p.StartItemEffect(40305);
  EXPECT_EQ(p.SkillEffectRunning, 1);
  EXPECT_EQ(p.SkillEffectDuration, 45000u);
  p.DrawPerson(100, 50);
  FrameTick += 45000;
  p.DrawPerson(100, 50);
  p.DrawPerson(100, 50);
  BattleServices = nullptr;
  EXPECT_EQ(arts.played, (std::vector<std::vector<int32_t>>{{399, 315, 900004, 1}, {399, 315, 900004, 1}}));
  EXPECT_EQ(p.SkillEffectRunning, 0);
}

// Race mode: riders drawn on their mounts by a renderer over tiny parts, each with a colour of its own.
TEST_F(ManDrawTest, InRaceModeRidersSitOnTheirMountsAndOthersAreNotDrawn) {
  constexpr uint16_t kMount = 0x1000, kSecondMount = 0x1800, kRiderStanding = 0x2000, kRiderWalking = 0x2800;
  RoleScene roles;
  roles.AddFigure(20581, 2, MakeTinyPart(1, 8, 8, kMount));
  roles.AddFigure(20583, 1, MakeTinyPart(1, 8, 8, kSecondMount));
  roles.Add("role\\Horse.mrg", "role\\m10000.cp9", MakeTinyPart(1, 4, 4, kRiderStanding));
  roles.Add("role\\Horse.mrg", "role\\m10000.cp8", MakeTinyPart(1, 4, 4, kRiderWalking));
  Tmainrole& renderer = roles.Make();
  ScopedGlobal<Tmainrole> rendererSlot(mainrole, &renderer);
  Tqo_PlainPic canvas;
  ScopedGlobal<Tqo_PlainPic> canvasSlot(FrameCanvas, &canvas);
  CreateOwnRole(7);
  qo_Role->RaceFlag = 1;
  qo_Role->Racers[2] = RacerEntry{.personId = 22, .value = 0, .horseKind = 2};
  const auto colours = [&](Tqo_Man& p) {
    canvas.SetSize(200, 200);
    p.X = 100;
    p.Y = 150;
    p.DrawBody(0, 0);
    std::set<uint16_t> found;
    for (const DrawnPart& part : DrawnParts(canvas)) found.insert(part.colour);
    return found;
  };
  // A standing person of body model 12 rides figure 20581 (its standing action) as model 1 in pose 9.
  Tqo_Man& twelve = *other_;
  twelve.SetProfession(12);
  EXPECT_EQ(colours(twelve),
            (std::set<uint16_t>{TinyColour(kMount, 0, 0), TinyColour(kRiderStanding, 0, 0)}));
  // A walking racer rides its horse kind's figure (walking action), the body in pose 8.
  Tqo_Man& racer = world_.Person(22);
  racer.SetProfession(1);
  racer.Action = kActionWalk;
  EXPECT_EQ(colours(racer),
            (std::set<uint16_t>{TinyColour(kSecondMount, 0, 0), TinyColour(kRiderWalking, 0, 0)}));
  // Anyone else is not drawn while the race lasts.
  Tqo_Man& bystander = world_.Person(23);
  bystander.SetProfession(1);
  EXPECT_TRUE(colours(bystander).empty());
  FreeOwnRole();
}

// The light map and one pair of light masks for the tests of the carried light.
class CarriedLightTest : public ManDrawTest {
 protected:
  void SetUp() override {
    ManDrawTest::SetUp();
    light_.SetSize(800, 600);
    FillLightRows(light_.pixels, 10, 600);
    savedLight_ = LightMap;
    LightMap = &light_;
    for (int32_t i = 0; i < 2; ++i) {
      masks_.pictures[i].SetSize(100, 80);
      for (int32_t y = 0; y < 80; ++y)
        for (int32_t x = 0; x < 100; ++x)
          masks_.pictures[i].Row(y)[x] = static_cast<uint16_t>(i == 0 ? 40 : 50);
    }
    savedMasks_ = LightMasks;
    LightMasks = &masks_;
  }
  void TearDown() override {
    LightMap = savedLight_;
    LightMasks = savedMasks_;
    ManDrawTest::TearDown();
  }
  uint16_t At(int32_t x, int32_t y) const { return light_.Row(y)[x]; }

  Tqo_PlainPic light_;
  TLightMasks masks_;
  Tqo_PlainPic* savedLight_ = nullptr;
  TLightMasks* savedMasks_ = nullptr;
};

TEST_F(CarriedLightTest, TheMaskBrightensAroundThePersonAndIsClippedAtTheEdges) {
  Tqo_Man& p = *other_;
  p.LightKind = 1;
  p.X = 1400;
  p.Y = 1300;
  p.Frame = 2;  // even frame: the pair's first mask
  p.DrawLight(1000, 1000);
  EXPECT_EQ(At(400, 300), 40);
  EXPECT_EQ(At(350, 260), 40);
  EXPECT_EQ(At(349, 260), 10);
  EXPECT_EQ(At(449, 339), 40);
  EXPECT_EQ(At(450, 300), 10);
  // Corners: the part outside the 800 x 600 map is left out; a weaker light lowers nothing.
  p.Frame = 3;
  for (const auto& [x, y] : {std::pair{1000, 1000}, std::pair{1800, 1600}}) {
    p.X = x;
    p.Y = y;
    p.DrawLight(1000, 1000);
  }
  EXPECT_EQ(At(0, 0), 50);
  EXPECT_EQ(At(49, 39), 50);
  EXPECT_EQ(At(50, 0), 10);
  EXPECT_EQ(At(799, 599), 50);
  p.Frame = 2;
  p.X = 1000;
  p.Y = 1000;
  p.DrawLight(1000, 1000);
  EXPECT_EQ(At(0, 0), 50);
  p.LightKind = 0;
  p.X = 1100;
  p.Y = 1100;
  p.DrawLight(1000, 1000);
  EXPECT_EQ(At(100, 100), 10);
}

}  // namespace
