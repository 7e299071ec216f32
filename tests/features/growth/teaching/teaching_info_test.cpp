// The apprentice's view of a master's teaching, driven by the master-and-apprentice messages: the
// invitation with the school features, the taught list (basic positions exchanged), the arts learnable
// now under the strength test, the answers and the refusal a close sends, and the view mode.
#include "features/growth/teaching/teaching_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/player_manager.h"
#include "common/format.h"
#include "features/growth/growth_live.h"
#include "features/growth/teaching/teaching_window.h"
#include "support/family_body.h"
#include "teaching_fixture.h"
#include "ui/buttons.h"
#include "ui/picture_scroll_bar.h"

namespace {

// 8101 is 0x1FA5, which the answers carry as the four bytes A5 1F 00 00.
constexpr int32_t kInfoInviter = 8101;

class TeachingInfoTest : public TeachingWorldTest {
 public:
  void SetUp() override {
    TeachingWorldTest::SetUp();
    AddPerson(kInfoInviter, "master");
  }
  // The taught list: basic position 13 as the wire carries it, arts of strength 28 and 33, a learnt art,
  // a self-made art of power 28 and one the powers do not list.
  void SendTaughtList() {
    // The power of 12001 is sent ahead of the list so that the strength test can use it. No power
    // is sent for 12002, which is therefore listed even at 4,000,000 combat experience.
    ASSERT_TRUE(Send(185, TFamilyBody(27).Word(12001).Byte(28).Bytes()));
    // The body is a run of id and level pairs. The levels 30 to 44 all differ from the own levels
    // the tests set, so a row shows whether it took the master's level or the apprentice's.
    ASSERT_TRUE(Send(185, TFamilyBody(12)
                              .Word(8014)
                              .Word(30)
                              .Word(1401)
                              .Word(40)
                              .Word(1402)
                              .Word(41)
                              .Word(1201)
                              .Word(42)
                              .Word(12001)
                              .Word(43)
                              .Word(12002)
                              .Word(44)
                              .Bytes()));
  }
  // Rows come out in the window's own order with the level stored there. The window must exist, as
  // the global is dereferenced unchecked.
  static std::vector<std::string> Learnable() {
    std::vector<std::string> rows;
    for (const auto& art : mav_WuGonTrainInfo->learnable)
      rows.push_back(Format("%s %d", art.name.c_str(), art.level));
    return rows;
  }

  // The live growth services are in place for the length of a test, so that the 185 messages reach
  // the real teaching windows.
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &GrowthLive()};
};

TEST(TeachingInfoStrength, TheCombatExperienceAStrengthNeeds) {
  struct Case {
    double strength;
    int64_t experience;
    bool passes;
  };
  // The thresholds are exclusive: strength 21 fails at exactly 2,000,000 while 25 passes at
  // 2,000,001. The pairs 20.9 and 21, and 30.9 and 31, pin the strengths at which the demand
  // rises. A strength of -1 passes with no experience.
  const std::vector<Case> cases = {{20.9, 0, true},      {21, 2000000, false}, {25, 2000001, true},
                                   {28, 4000000, false}, {28, 4000001, true},  {30.9, 4000001, true},
                                   {31, 8000000, false}, {33, 8000001, true},  {-1, 0, true}};
  for (const Case& c : cases)
    EXPECT_EQ(Tmav_WuGonTrainInfo::PassesStrengthTest(c.strength, c.experience), c.passes)
        << c.strength << " " << c.experience;
}

TEST_F(TeachingInfoTest, AnInvitationShowsTheTeachingAndTheWillingAnswerIsSentOnce) {
  qo_Role->BasicSkills[13].level = 9;
  Learn(0, 1201, 17);
  // One point above 4,000,000 admits strength 28 but not 33, so Spear is the one taught art
  // missing from the learnable rows: six taught, five learnable.
  qo_Role->CombatExperience = 4000001;
  ASSERT_TRUE(Send(185, TFamilyBody(17).Long(kInfoInviter).Bytes()));
  // The two feature bytes are offset by 100, which lets an unsigned byte carry a negative value:
  // 105 becomes 5 and 95 becomes -5.
  ASSERT_TRUE(Send(185, TFamilyBody(28).Byte(105).Byte(95).Bytes()));
  EXPECT_EQ(commands.teachValues[0], 5);
  EXPECT_EQ(commands.teachValues[1], -5);
  SendTaughtList();
  ASSERT_NE(mav_WuGonTrainInfo, nullptr);
  EXPECT_EQ(TVO_KFManager::OfferedArts[0].artId, 8015) << "position 13 as the lists hold it";
  EXPECT_EQ(mav_WuGonTrainInfo->leftScroll->itemCount, 6);
  // The taught row shows the master's level 30, while the learnable row for the same art below
  // shows the own level 9.
  EXPECT_EQ(mav_WuGonTrainInfo->FormatTaughtRow(0), TeachRowText(GB("拆招卸力"), 30));
  ASSERT_TRUE(Send(185, TFamilyBody(15).Text("hello").Bytes()));
  Tmav_WuGonTrainInfo& w = *mav_WuGonTrainInfo;
  EXPECT_TRUE(manager.IsRegistered(&w));
  EXPECT_TRUE(w.invitation);
  ASSERT_NE(w.willingButton, nullptr);
  EXPECT_EQ(w.introduction, "hello");
  EXPECT_EQ(Learnable(),
            (std::vector<std::string>{GB("拆招卸力") + " 9", "Sabre 0", "Palm 17",
                                      CatalogueArtName(12001) + " 0", CatalogueArtName(12002) + " 0"}));
  EXPECT_EQ(w.FormatLearnableRow(2), TeachRowText("Palm", 17));

  // The answer ends in 01 for willing. A closing invitation otherwise sends a refusal, so the
  // empty result after the flush proves that the answer suppresses it.
  w.willingButton->MouseDown({}, 0, 0);
  EXPECT_EQ(Sent(), "99 11 A5 1F 00 00 01");
  manager.FlushQueues();
  EXPECT_EQ(mav_WuGonTrainInfo, nullptr);
  EXPECT_EQ(Sent(), "");
  EXPECT_EQ(commands.teachingFlags[1], 0);
  EXPECT_EQ(commands.teachValuesSet, 0);
}

TEST_F(TeachingInfoTest, TheStrengthTestFollowsTheCombatExperienceAndTheCloseBoxRefuses) {
  // Exactly 4,000,000 is still too little for strength 28, so Sabre and the self-made 12001 drop
  // out along with Spear.
  qo_Role->CombatExperience = 4000000;
  ASSERT_TRUE(Send(185, TFamilyBody(17).Long(kInfoInviter).Bytes()));
  SendTaughtList();
  ASSERT_TRUE(Send(185, TFamilyBody(15).Bytes()));
  EXPECT_EQ(Learnable(),
            (std::vector<std::string>{GB("拆招卸力") + " 0", "Palm 0", CatalogueArtName(12002) + " 0"}))
      << "strength 28 needs more than 4,000,000; an art not learnt yet is listed at level 0";
  // The refusal has the same layout as the willing answer, with 02 as its last byte.
  mav_WuGonTrainInfo->closeBox->MouseDown({}, 0, 0);
  EXPECT_EQ(Sent(), "99 11 A5 1F 00 00 02");
  EXPECT_EQ(commands.teachingFlags[1], 0);
}

TEST_F(TeachingInfoTest, TheViewModeShowsTheOwnMasterAndClosesSilently) {
  // No inviter message is sent here. The master's id on the own role and the first teaching flag
  // put the window in view mode, so the name and school come from that player.
  qo_Role->Master = kInfoInviter;
  qo_PlayerManager->FindPlayer(kInfoInviter)->SetFactionName("Wudang");
  commands.teachingFlags[0] = 1;
  qo_Role->CombatExperience = 9000000;
  SendTaughtList();
  // The introduction is cut to 100 characters, so 20 of the 120 are dropped.
  ASSERT_TRUE(Send(185, TFamilyBody(15).Text(std::string(120, 'x')).Bytes()));
  Tmav_WuGonTrainInfo& w = *mav_WuGonTrainInfo;
  EXPECT_FALSE(w.invitation);
  EXPECT_EQ(w.willingButton, nullptr);
  EXPECT_EQ(w.masterName, "master");
  EXPECT_EQ(w.schoolName, "Wudang");
  EXPECT_EQ(w.introduction, std::string(100, 'x'));
  EXPECT_EQ(Learnable().size(), 6u) << "every art passes with 9,000,000 combat experience";
  w.CloseForm();
  EXPECT_EQ(Sent(), "");
}

}  // namespace
