// Message 188's sect merges (67-73), wish lights (74-77) and jewel box (79-81): the merge invitation
// asked only while the switch is on and the inviter is known, the merged school leaving the directory,
// the wish slots 1..36 filled from the wishes, the lantern modes, and the jewel box's notices.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actors/directories/faction_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/directories/school_guild_directories.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/growth/wish_lights.h"
#include "hud/standard_dialogs.h"
#include "services/amusement_services.h"
#include "services/growth_services.h"
#include "shell/game_set.h"
#include "support/family_body.h"
#include "support/hex_bytes.h"
#include "support/null_amusement_services.h"
#include "support/null_growth_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"

namespace {

// Feeds family 188 bodies through the world handler harness and checks what they leave behind: own
// record, school directory, wish slots, recorded window calls, notices and queued answers. The
// first byte of a body picks the sub-code, and Send returns false when the body is cut short or
// names a slot outside the range. The recorders keep the open or closed state of their windows, so
// a later message meets the outcome of an earlier one. The wish handler is a global made on
// demand, and the fixture drops it around each test so that no slot or edit mark carries over.
constexpr uint8_t kMergeFamily = 188;
constexpr int32_t kMergeInviter = 6100;
constexpr uint16_t kOwnSchool = 310;
constexpr uint16_t kOtherSchool = 320;

// Besides logging calls as text, it flips jewelBoxOpen on open and close. The handler asks
// JewelBoxExists before acting, so without the flip a second opening or closing message would look
// like the first.
class MergeGrowthRecorder : public TNullGrowthServices {
 public:
  void ReleaseWishLanterns() override { calls.push_back("lanterns released"); }
  void ShowWishEditor() override { calls.push_back("wish editor"); }
  bool JewelBoxExists() override { return jewelBoxOpen; }
  void OpenJewelBox(const std::string& contents) override {
    calls.push_back("jewel box " + ToHex(contents));
    jewelBoxOpen = true;
  }
  void CloseJewelBox() override {
    calls.push_back("jewel box closed");
    jewelBoxOpen = false;
  }
  bool jewelBoxOpen = false;
  std::vector<std::string> calls;
};

// Freeing the riddle clears the flag, so a repeated mode 2 finds nothing left to free.
class MergeAmusementRecorder : public TNullAmusementServices {
 public:
  bool LanternRiddleExists() override { return riddle; }
  void FreeLanternRiddle() override {
    calls.push_back("riddle freed");
    riddle = false;
  }
  bool riddle = false;
  std::vector<std::string> calls;
};

// Recorders are declared before the scopes that take their addresses. Members are destroyed in
// reverse order, so each scope ends while its recorder still exists.
class SectMergeMessagesTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 100);
    CreateSchoolAndGuildDirectories();
    qo_FactionManager->AddSchool(1, kOwnSchool, GB("青龙门"));
    qo_FactionManager->AddSchool(2, kOtherSchool, GB("白虎堂"));
    // The number and the name are both set by hand, because a merge has to move both: 310 becomes
    // 320 and the name follows.
    Tqo_Player& me = *qo_PlayerManager->FindPlayer(kWorldOwnId);
    me.FactionId = kOwnSchool;
    me.SetFactionName(GB("青龙门"));
    AddPerson(kMergeInviter, "boss");
    // Starting from no handler is what lets a test conclude that a message made one.
    mav_WhishLightHandler.reset();
  }
  void TearDown() override {
    mav_WhishLightHandler.reset();
    FreeSchoolAndGuildDirectories();
    WorldHandlerTest::TearDown();
  }
  // Looks the record up anew on each call, so it is valid only between SetUp and TearDown.
  static Tqo_Player& Me() { return *qo_PlayerManager->FindPlayer(kWorldOwnId); }

  NoticeRecordingHud hud;
  MergeGrowthRecorder growth;
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &growth};
  MergeAmusementRecorder amusement;
  ScopedGlobal<TAmusementServices> amusementScope{AmusementServices, &amusement};
  Tqo_MessageForm messageBox;
  ScopedGlobal<Tqo_MessageForm> messageScope{qo_MessageForm, &messageBox};
};

TEST_F(SectMergeMessagesTest, AnInvitationIsAskedOnlyWhileTheSwitchIsOnAndTheInviterKnown) {
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(67).Long(kMergeInviter).Bytes()));
  ASSERT_TRUE(question.visible);
  EXPECT_EQ(question.integerTag, 0);
  EXPECT_EQ(question.text, "boss" + GB("邀你合并门派"));
  question.Confirm();
  // Asked a second time so that the other answer can be given; the last byte sent is 01 for
  // confirm and 02 for cancel.
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(67).Long(kMergeInviter).Bytes()));
  question.Cancel();
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"9E 3B 01", "9E 3B 02"}));

  // Cleared by hand, so a true value further down could only come from a new question.
  question.visible = false;
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(67).Long(9999).Bytes()));
  EXPECT_FALSE(question.visible) << "an inviter the directory does not know";
  // Switched off only after the unknown inviter was tried, which keeps the two reasons for silence
  // apart. Both bodies are complete, so Send still returns true.
  qo_GameSet->SectMergeSwitch = 0;
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(67).Long(kMergeInviter).Bytes()));
  EXPECT_FALSE(question.visible) << "the switch is off";
  EXPECT_TRUE(h.TakeQueued().empty());
  // Two bytes stand where the four-byte inviter id is needed, so the message is refused as cut.
  EXPECT_FALSE(Send(kMergeFamily, TFamilyBody(67).Word(1).Bytes()));
}

TEST_F(SectMergeMessagesTest, TheMergedSchoolLeavesTheDirectoryAndTheOwnRecordFollows) {
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(68).Word(kOtherSchool).Bytes()));
  EXPECT_EQ(messageBox.text, GB("白虎堂同意并派"));
  // Emptied so that the next check sees a new text and not the one left from the known school.
  messageBox.text.clear();
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(68).Word(999).Bytes()));
  EXPECT_TRUE(messageBox.text.empty()) << "a school the directory does not know";

  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(72).Word(kOtherSchool).Bytes()));
  EXPECT_EQ(qo_Role->SectMergePending, 1);
  EXPECT_EQ(messageBox.text, GB("青龙门将并入白虎堂 请去投票吧"));
  // Unlike sub-code 68, an unknown school does not silence sub-code 73: the notice is still shown,
  // with the name simply absent.
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(73).Word(kOtherSchool).Bytes()));
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(73).Word(999).Bytes()));
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(71).Bytes()));
  EXPECT_EQ(hud.TakeNotices(), GB("门主同意将白虎堂并入") + "|" + GB("门主同意将并入") + "|" +
                                   GB("门派仓库的东西太多,无法被并") + "|");

  // The own school merges into the other one.
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(70).Word(kOtherSchool).Word(kOwnSchool).Bytes()));
  // In sub-code 70 the first word is the school that remains and the second the one absorbed. Here
  // 320 absorbs 310, which also settles the pending mark set by sub-code 72.
  EXPECT_EQ(qo_Role->SectMergePending, 0);
  EXPECT_EQ(Me().FactionId, kOtherSchool);
  EXPECT_EQ(Me().GetFactionName(), GB("白虎堂"));
  EXPECT_EQ(qo_FactionManager->FindFaction(kOwnSchool), nullptr);

  // Two other schools merge: the own record only refreshes its name.
  qo_FactionManager->AddSchool(3, 330, "x");
  // A wrong name is planted so that the refresh from the directory becomes visible.
  Me().SetFactionName("stale");
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(70).Word(340).Word(330).Bytes()));
  EXPECT_EQ(Me().FactionId, kOtherSchool);
  EXPECT_EQ(Me().GetFactionName(), GB("白虎堂"));
  // The absorbed school 330 is removed even though 340, the one named as remaining, was not added
  // to the directory here.
  EXPECT_EQ(qo_FactionManager->FindFaction(330), nullptr);
  EXPECT_FALSE(Send(kMergeFamily, TFamilyBody(70).Word(kOtherSchool).Bytes()));
}

TEST_F(SectMergeMessagesTest, WishesFillTheirSlotsAndASlotOutsideEndsTheMessage) {
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(74).Long(kWorldOwnId).Byte(1).Text("peace").Bytes()));
  ASSERT_NE(mav_WhishLightHandler, nullptr) << "made by the first wish";
  // Message slots count from 1 and this array from 0, so slot 1 is Slots[0] and slot 36 is
  // Slots[35].
  const Tmav_WhishLightHandler& lights = *mav_WhishLightHandler;
  EXPECT_TRUE(lights.OwnWish);
  EXPECT_EQ(lights.Slots[0].WisherName, "me");
  EXPECT_EQ(lights.Slots[0].WishText, "peace");
  EXPECT_EQ(lights.Slots[0].Wished, 1);

  // Sub-code 75 carries records of id, slot and counted text up to the end of the body. An id the
  // directory lacks gets a fixed "not online" name, and an empty wish still marks its slot as
  // wished.
  ASSERT_TRUE(Send(
      kMergeFamily,
      TFamilyBody(75).Long(kMergeInviter).Byte(3).Counted("rain").Long(9999).Byte(36).Counted("").Bytes()));
  EXPECT_EQ(lights.Slots[2].WisherName, "boss");
  EXPECT_EQ(lights.Slots[2].WishText, "rain");
  EXPECT_EQ(lights.Slots[35].WisherName, GB("不在线上"));
  EXPECT_EQ(lights.Slots[35].Wished, 1);
  EXPECT_EQ(lights.Slots[1].Wished, 0);

  EXPECT_FALSE(
      Send(kMergeFamily, TFamilyBody(75).Long(1).Byte(5).Counted("a").Long(1).Byte(37).Counted("b").Bytes()));
  EXPECT_EQ(lights.Slots[4].WishText, "a") << "the records before stay";
  // Slot 0 lies just below the range, as 37 lies just above it.
  EXPECT_FALSE(Send(kMergeFamily, TFamilyBody(74).Long(1).Byte(0).Text("z").Bytes()));
  // The count promises three characters but two remain, so slot 6 stays unwished.
  EXPECT_FALSE(Send(kMergeFamily, TFamilyBody(75).Long(1).Byte(6).Counted("abc").Cut(1)));
  EXPECT_EQ(lights.Slots[5].Wished, 0);
}

TEST_F(SectMergeMessagesTest, TheEditSlotAndTheLanternModes) {
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(76).Byte(7).Bytes()));
  ASSERT_NE(mav_WhishLightHandler, nullptr);
  EXPECT_EQ(mav_WhishLightHandler->EditSlot, 7);
  // Taking the calls out here leaves an empty list, so the later comparison covers the lantern
  // modes alone.
  EXPECT_EQ(std::exchange(growth.calls, {}), std::vector<std::string>{"wish editor"});

  // Mode 1 keeps the handler, mode 2 frees the lantern riddle, any other mode starts afresh.
  Tmav_WhishLightHandler* before = mav_WhishLightHandler.get();
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(77).Byte(1).Bytes()));
  EXPECT_EQ(mav_WhishLightHandler.get(), before);
  amusement.riddle = true;
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(77).Byte(2).Bytes()));
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(77).Byte(2).Bytes()));
  EXPECT_EQ(amusement.calls, std::vector<std::string>{"riddle freed"});
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(77).Byte(3).Bytes()));
  ASSERT_NE(mav_WhishLightHandler, nullptr);
  // The edit slot going from 7 back to 0 shows the handler is new. Comparing pointers would prove
  // little, since a new object may get the old address.
  EXPECT_EQ(mav_WhishLightHandler->EditSlot, 0);
  EXPECT_EQ(growth.calls, std::vector<std::string>{"lanterns released"});

  // Mode 3 with no handler makes one, with nothing to release.
  mav_WhishLightHandler.reset();
  growth.calls.clear();
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(77).Byte(3).Bytes()));
  EXPECT_NE(mav_WhishLightHandler, nullptr);
  EXPECT_TRUE(growth.calls.empty());
  EXPECT_FALSE(Send(kMergeFamily, TFamilyBody(77).Bytes()));
}

TEST_F(SectMergeMessagesTest, AfterTheOwnWishIsListedAFreeLanternRefusesAndSendsNothing) {
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(77).Byte(1).Bytes()));
  // The own wish arrives in a list and not through sub-code 74; that is enough to mark today's
  // wish as made.
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(75).Long(kWorldOwnId).Byte(5).Counted("luck").Bytes()));
  h.TakeQueued();
  ASSERT_NE(mav_WhishLightHandler, nullptr);
  // Slot() takes the message's own number, counted from 1, unlike the Slots array.
  EXPECT_EQ(mav_WhishLightHandler->Slot(5).WisherName, "me");
  mav_WhishLightHandler->Slot(6).Click({}, 0, 0);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("你今天许过愿了")});
  EXPECT_TRUE(h.TakeQueued().empty());
}

TEST_F(SectMergeMessagesTest, TheJewelBoxOpensOnceAndClosesAfterAnAction) {
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(79).Byte(1).Byte(2).Bytes()));
  // The box is already open, so this message's 03 shows up in no recorded call.
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(79).Byte(3).Bytes()));
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(80).Word(0).Byte(3).Bytes()));
  // The deposit before it already closed the box, so the withdrawal adds a notice but no second
  // close.
  ASSERT_TRUE(Send(kMergeFamily, TFamilyBody(81).Word(0).Byte(1).Bytes()));
  EXPECT_EQ(growth.calls, (std::vector<std::string>{"jewel box 01 02", "jewel box closed"}));
  const std::vector<std::string> notices = std::exchange(hud.notices, {});
  // Must be an ASSERT, because the next lines index both notices.
  ASSERT_EQ(notices.size(), 2u);
  // rfind with position 0 returns 0 only when the text begins this way; the rest of the notice is
  // left unchecked.
  EXPECT_EQ(notices[0].rfind(GB("已成功放置") + "3" + GB("颗"), 0), 0u);
  EXPECT_EQ(notices[1].rfind(GB("已成功提领") + "1" + GB("颗"), 0), 0u);
  EXPECT_FALSE(Send(kMergeFamily, TFamilyBody(80).Word(1).Bytes()));
  EXPECT_TRUE(hud.notices.empty());
}

}  // namespace
