// The persons of the scene: slots and top, the full scene, removal from teams and the pointer's hover,
// the scene change, the shared pictures and animation frames, the guarded per-tick step and name
// cleaning.
#include <gtest/gtest.h>

#include <utility>

#include "actors/actor_hooks.h"
#include "actors/followers/car.h"
#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "actors/own/own_role_hooks.h"
#include "actors/persons/man_manager.h"
#include "actors/persons_fixture.h"
#include "common/timers.h"
#include "media/mem8bit.h"
#include "media/mouse_hover.h"
#include "media/resource_root.h"
#include "platform/files.h"
#include "support/error_log_capture.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/test_dirs.h"
#include "ui/object.h"

namespace {

// Gives each test its own world, with the manager under test as a shorthand reference. The
// reference is bound from world during construction, so world has to stay declared before it.
class PersonsTest : public ::testing::Test {
 protected:
  PersonsWorld world;
  Tqo_ManManager& persons = *world.persons;
};

TEST_F(PersonsTest, FindOrAddKeepsOnePersonPerIdAndReusesFreedSlots) {
  // The result is the slot, counted from 0, so id 1 lands in slot 0 and id 4 in slot 3.
  for (int32_t id = 1; id <= 4; ++id) EXPECT_EQ(persons.FindOrAddMan(id), id - 1);
  persons.RemoveMan(2);
  EXPECT_EQ(persons.FindOrAddMan(3), 2);  // present: its slot, although slot 1 is empty
  EXPECT_EQ(persons.Count(), 3);
  // A new person takes the lowest free slot, here slot 1 left by id 2, and the top stays one past
  // the highest used slot.
  EXPECT_EQ(persons.FindOrAddMan(9), 1);
  EXPECT_EQ(persons.Top(), 4);
  persons.RemoveMan(9);
  persons.RemoveMan(3);
  // Removing the person in the highest slot has to lower the top past every empty slot below it:
  // slots 1 to 3 are free by now, so it falls from 4 to 1 at once.
  persons.RemoveMan(4);
  EXPECT_EQ(persons.Top(), 1);
  EXPECT_EQ(persons.Count(), 1);
  persons.RemoveMan(77);  // unknown: nothing
  EXPECT_EQ(persons.Count(), 1);
  EXPECT_EQ(persons.GetMan(1), nullptr);
  EXPECT_EQ(persons.IndexOfId(1), 0);
}

TEST_F(PersonsTest, AFullSceneRefusesANewPerson) {
  for (int32_t id = 1; id <= Tqo_ManManager::kCapacity; ++id) ASSERT_GE(persons.FindOrAddMan(id), 0);
  EXPECT_EQ(persons.FindOrAddMan(50000), -1);
  EXPECT_EQ(persons.Count(), Tqo_ManManager::kCapacity);
  // Even in a full scene a person who is already present is found; only a new id gets -1. Once id
  // 100 leaves, its slot 99 takes the newcomer.
  EXPECT_EQ(persons.FindOrAddMan(17), 16);
  persons.RemoveMan(100);
  EXPECT_EQ(persons.FindOrAddMan(50000), 99);
}

TEST_F(PersonsTest, NewPersonsGetTheirPlayerRecordAndTheExpectingMark) {
  // Expecting is set on the player record before the person appears, because the person picks up
  // the mark, bit 4 of EffectBits for 15000 ms, when it is added.
  world.players->GetPlayer(world.players->AddPlayer(5))->Expecting = 1;
  Tqo_Man& known = world.Person(5);
  Tqo_Man& stranger = world.Person(6);
  EXPECT_EQ(known.EffectBits & 4, 4);
  EXPECT_EQ(known.EffectDuration, 15000u);
  EXPECT_EQ(stranger.EffectBits & 4, 0);
  // An id without a player record gets one along with its person.
  EXPECT_GE(world.players->IndexOfId(6), 0);
  // Clearing the flag also takes the mark from the person already standing in the scene.
  world.players->ClearExpectingFlags({5});
  EXPECT_EQ(known.EffectBits & 4, 0);
}

TEST_F(PersonsTest, PersonsAppearingDuringWorldEntryWalkFastWhenListed) {
  // The speed is chosen when a person is added, so each check uses an id not seen before. During
  // world entry 1050 gets speed 1000 and its neighbour 1049 the default; the mode alone is
  // therefore not enough.
  EnterWorldValues.worldEntryMode = 1;
  EXPECT_EQ(world.Person(1050).Speed, 1000);
  EXPECT_EQ(world.Person(1049).Speed, Tqo_Man::kDefaultSpeed);
  EnterWorldValues.worldEntryMode = 0;
  EXPECT_EQ(world.Person(345).Speed, Tqo_Man::kDefaultSpeed);
}

TEST_F(PersonsTest, ARemovedPersonLeavesItsTeamTheHoverAndItsChild) {
  Tqo_Group team;
  // MemberCount covers MemberIds only, not the leader: four persons belong to this team and the
  // count is 3.
  team.LeaderId = 1;
  team.MemberCount = 3;
  team.MemberIds = {2, 3, 4};
  for (int32_t id : {1, 2, 3, 4}) world.Person(id).Team = &team;
  Tqo_Man& leaving = world.Person(3);
  leaving.ChildFollows = 1;
  // Both hover pointers refer to the leaving person. RemoveMan must clear them, or they would go
  // on pointing at a person that is gone.
  MouseHover.widgetUnderMouse = AsHoverOwner(&leaving);
  MouseHover.widgetUnderMouseLastFrame = AsHoverOwner(&leaving);
  persons.RemoveMan(3);
  // The list is closed up after a removal: {2, 3, 4} becomes {2, 4} with no gap in the middle.
  EXPECT_EQ(team.MemberCount, 2);
  EXPECT_EQ(team.MemberIds[0], 2);
  EXPECT_EQ(team.MemberIds[1], 4);
  EXPECT_EQ(MouseHover.widgetUnderMouse, nullptr);
  EXPECT_EQ(MouseHover.widgetUnderMouseLastFrame, nullptr);
  EXPECT_EQ(world.companions.removedChildren, std::vector<int32_t>{3 + Tqo_Man::kChildIdOffset});
}

TEST_F(PersonsTest, ASceneChangeKeepsTheOwnPersonsStateAndDropsEveryoneElse) {
  qo_Role->SetOwnId(10);
  world.companions.petKind = 52003;
  Tqo_Man* own = persons.EnterScene(100, 100);
  ASSERT_NE(own, nullptr);
  own->Speed = 400;
  own->LightKind = 2;
  own->LightStart = 1234;
  own->LightDuration = 900000;
  own->FirstCart = std::make_unique<Tqo_Car>(*own);
  own->FirstCart->Kind = 7;
  world.companions.AttachPetToMan(*own, 52003, "");
  // Forgets the first attachment, so that the 52003 checked at the end can only come from a new
  // attachment during the scene change.
  world.companions.attachedPetKind = 0;
  for (int32_t id : {11, 12, 13}) world.Person(id);
  // A value other than -1, to make the reset visible after the scene change.
  persons.PathIndex = 3;

  persons.LeaveScene();
  EXPECT_EQ(persons.Count(), 0);
  EXPECT_EQ(persons.Top(), 0);
  EXPECT_EQ(persons.OwnPerson(), nullptr);

  // The old pointer is not used again after LeaveScene; the person is taken anew from EnterScene.
  // Position comes from the arguments, while speed, cart and light carry over, the light with its
  // old start of 1234, so a scene change does not lengthen it.
  own = persons.EnterScene(640, 480);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(persons.OwnPerson(), own);
  EXPECT_EQ(own->PersonId, 10);
  EXPECT_EQ(own->X, 640);
  EXPECT_EQ(own->Speed, 400);
  EXPECT_EQ(own->LightKind, 2);
  EXPECT_EQ(own->LightStart, 1234u);
  EXPECT_EQ(own->LightDuration, 900000u);
  ASSERT_TRUE(own->FirstCart);
  EXPECT_EQ(own->FirstCart->Kind, 7);
  EXPECT_EQ(world.companions.attachedPetKind, 52003);
  EXPECT_EQ(persons.PathIndex, -1);
  EXPECT_EQ(persons.Count(), 1);
  EXPECT_EQ(persons.IndexOfId(11), -1);
}

TEST_F(PersonsTest, SharedFramesRunAtTheirOwnPaces) {
  world.players->AuraHolders = {5, 0, 0};
  int32_t unionHolder = 0;
  // The hook reads the local by reference, so assigning unionHolder later is enough to start the
  // union animation.
  ActorHooks.unionHolderId = [&] { return unionHolder; };
  const uint32_t start = FrameTick;
  std::vector<int32_t> aura;
  // Nine updates, each 201 ms after the last, move a running animation by one frame each. The aura
  // of the only holder cycles through 5 to 12, so it wraps from 12 to 5 on the eighth update.
  for (uint32_t t = 201; t <= 201 * 9; t += 201) {
    FrameTick = start + t;
    persons.Update();
    aura.push_back(persons.AuraFrames[0]);
  }
  EXPECT_EQ(aura, (std::vector<int32_t>{6, 7, 8, 9, 10, 11, 12, 5, 6}));
  EXPECT_EQ(persons.AuraFrames[1], 5);  // no holder: the frame stays
  EXPECT_EQ(persons.UnionFrame, 1);     // no union holder yet
  EXPECT_EQ(persons.CommonFrame, 9 % 6);
  EXPECT_EQ(persons.SecondCommonFrame, 9 % 4);

  unionHolder = 4;
  std::vector<int32_t> unionFrames;
  // The union frames run from 1 to 16 and already step at 101 ms: the first update gives 2, the
  // fifteenth 16 and the sixteenth wraps to 1.
  for (int32_t i = 0; i < 17; ++i) {
    FrameTick += 101;
    persons.Update();
    unionFrames.push_back(persons.UnionFrame);
  }
  EXPECT_EQ(unionFrames.front(), 2);
  EXPECT_EQ(unionFrames[14], 16);
  EXPECT_EQ(unionFrames[15], 1);
  EXPECT_EQ(unionFrames[16], 2);
}

TEST_F(PersonsTest, APersonWhoseStepFailsDoesNotStopTheOthers) {
  // The failing person is added first and so takes the lower slot. The walker's 130 pixels in one
  // second, from 100 to 230, show that its step still ran in the same update.
  Tqo_Man& failing = world.Person(1);
  Tqo_Man& walker = world.Person(2);
  failing.Action = kActionCompanionMotion;
  world.companions.failingPerson = 1;
  walker.PlaceAt(100, 100, 4);
  const uint32_t start = FrameTick;
  walker.WalkTo(300, 100);
  FrameTick = start + 1000;
  EXPECT_NO_THROW(persons.Update());
  EXPECT_EQ(walker.X, 230);
}

TEST_F(PersonsTest, OwnWalkDirectionIsTheFacingWhileWalking) {
  qo_Role->SetOwnId(3);
  Tqo_Man& own = *persons.EnterScene(100, 100);
  // A standing person has no walk direction, which is reported as -1 because 0 is a valid
  // direction, straight up.
  EXPECT_EQ(persons.GetOwnWalkDirection(), -1);
  own.WalkTo(100, 0);
  EXPECT_EQ(persons.GetOwnWalkDirection(), 0);
}

// The pictures all persons share come from their archives, FlashPic02 giving the flash pictures that
// FlashPic01 lacks and one entry serving two places; a missing archive (which is not made), a broken
// one and a missing entry leave their pictures empty. An archive is found whatever the case of its name;
// each missing one is named once in the error log by its host path.
TEST(SharedPicturesTest, ComeFromTheirArchivesOrStayEmpty) {
  ScratchDir dir;
  ErrorLogCapture logs;
  const std::string savedRoot = ResourceRoot;
  // The root and the archives must be in place before PersonsWorld is built below, since the
  // pictures are checked right afterwards without any separate load call.
  ResourceRoot = dir.Path();
  auto entry = [](const char* name, int32_t width, int32_t height) {
    return MrgFixtureEntry{name, MakeSolidPicture8Entry(width, height, 0x1234)};
  };
  // Each entry has its own size, so the size tells which archive a picture came from: entry 610
  // must be 4 by 3 from the first archive, not 9 by 9 from the second.
  dir.Write("pic/FlashPic01.mrg", MakeMrgArchive({entry("610", 4, 3)}));
  dir.Write("pic/FlashPic02.mrg", MakeMrgArchive({entry("610", 9, 9), entry("611", 5, 2)}));
  dir.Write("pic/KongFu3.mrg", MakeMrgArchive({entry("184", 2, 6), entry("217", 3, 3)}));
  dir.Write("pic/Tenth.mrg", "broken");
  dir.Write("pic/KONGFU.MRG", MakeMrgArchive({entry("076", 7, 1)}));
  {
    PersonsWorld world;
    const Tqo_ManManager& persons = *world.persons;
    // Picture objects exist even when nothing was loaded; an empty one is 0 by 0 and still has
    // useKey set, so callers need not test for null.
    auto size = [](const std::unique_ptr<Tqo_Mem8bit>& picture) {
      EXPECT_TRUE(picture->useKey);
      return std::pair(picture->width, picture->height);
    };
    EXPECT_EQ(size(persons.FlashPictures[0]), std::pair(4, 3));
    EXPECT_EQ(size(persons.FlashPictures[1]), std::pair(5, 2));
    EXPECT_EQ(size(persons.FlashPictures[2]), std::pair(0, 0));
    EXPECT_EQ(size(persons.EffectPictures[0]), std::pair(2, 6));
    EXPECT_EQ(size(persons.FurtherPictures[1]), std::pair(3, 3));
    EXPECT_EQ(size(persons.FurtherPictures[3]), std::pair(3, 3));
    EXPECT_EQ(size(persons.MarkPictures[3]), std::pair(0, 0));
    EXPECT_EQ(size(persons.AuraPictures[0]), std::pair(0, 0));
    EXPECT_EQ(size(persons.KingPicture), std::pair(0, 0));
    EXPECT_EQ(size(persons.FurtherPictures[0]), std::pair(7, 1));
  }
  EXPECT_FALSE(FileExists(dir.Path() + "pic/king.mrg"));
  const std::string text = logs.Text();
  for (const char* missing : {"king.mrg", "EP15.mrg", "GenFlash01.mrg"}) {
    const std::string line = "cannot read data file <" + dir.Path() + "pic/" + missing + ">: missing";
    // Equal first and last positions mean at most one occurrence, but they are also equal when the
    // line is absent, which is why the next check is needed.
    EXPECT_EQ(text.find(line), text.rfind(line)) << line;
    EXPECT_NE(text.find(line), std::string::npos) << text;
  }
  for (const char* present : {"KongFu", "KONGFU", "FlashPic0"})
    EXPECT_EQ(text.find(present), std::string::npos);
  // The checks above do not leave the test when they fail, so the saved root is put back even
  // then.
  ResourceRoot = savedRoot;
}

TEST_F(PersonsTest, CleanNameMarksWhatMustNotShowInAName) {
  // Marks replace bytes one for one: a forbidden pair becomes two marks and the name keeps its
  // length. Only a lead byte at the end without its trail empties the whole name, including the
  // good characters before it. The name with a zero byte is built with an explicit length, as the
  // literal alone would end at that byte.
  const struct {
    std::string name;
    std::string cleaned;
  } cases[] = {
      {"ab c", "ab$c"},
      {std::string("a\0b", 3), "a!b"},
      {"\xD5\xC5\xC8\xFD", "\xD5\xC5\xC8\xFD"},  // ordinary characters stay
      {"x\xA1\x40", "x!&"},                      // a forbidden code
      {"\x81\x40", "$&"},                        // not a two-byte pair of the fonts
      {"\xFA\xA1", "}="},                        // lead byte FA
      {"ab\xD5", ""},                            // a lead byte without its trail
  };
  for (const auto& c : cases) EXPECT_EQ(Tqo_ManManager::CleanName(c.name), c.cleaned) << c.name;
}

}  // namespace
