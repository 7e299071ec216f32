// Message 185's master-and-apprentice routines against the real own role, player directory, question box
// and command window, with the catalogue's names and the teaching windows recorded: the art list in its
// three modes, the result texts, requests and offers, expulsion with its level loss, the limits, the
// apprentice list, the teaching values and summary, and bodies cut short or overlong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/directories/faction_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "features/lists/command_menu_lists.h"
#include "hud/command_menu.h"
#include "hud/standard_dialogs.h"
#include "services/growth_services.h"
#include "shell/stage_ctrl.h"
#include "support/art_table_writers.h"
#include "support/family_body.h"
#include "support/null_growth_services.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "support/zero_bodies.h"

namespace {

// Feeds message 185 to the handler one sub-code at a time and checks three places where results
// land: the calls recorded by the windows, the static lists of TVO_KFManager, and the fields of
// the role and command window. CommandListState.learningPending and the two teachingFlags steer
// where a list or text goes, so tests set them between messages and rely on earlier values staying
// in force. Much of this state is static or global, so it is emptied before and after each test. A
// false result from Send does not mean that nothing changed: records read before the bad one are
// often kept, and several tests check exactly that.
constexpr int32_t kMasterOwn = 8100;
constexpr int32_t kMasterPupil = 8101;
// SetUp does not add this id to the directory, so it plays the player whose name cannot be found.
constexpr int32_t kMasterStranger = 8102;

// Each override appends one string, so a single comparison checks the calls, their order and their
// arguments. Growth services not overridden here fall through to the null base and leave no trace.
class MasterWindows : public TNullGrowthServices {
 public:
  void CreateLearningWindow(const std::vector<std::string>& names, const std::vector<uint16_t>& ids,
                            const std::vector<uint16_t>& values, const std::string& masterName) override {
    std::string call = "learning window of " + masterName + ":";
    // The three vectors run in parallel: entry i of names, ids and values is one art. An art
    // without a catalogue name prints as an empty name before the slash, such as "/8015/7".
    for (size_t i = 0; i < ids.size(); ++i) call += Format(" %s/%u/%u", names[i].c_str(), ids[i], values[i]);
    calls.push_back(call);
  }
  void OpenLearningArtList(int32_t mode) override { calls.push_back(Format("art list %d", mode)); }
  void SetLearningSummary(const std::string& text) override { calls.push_back("summary " + text); }
  void EnsureTeachInfoWindow() override { calls.push_back("info window"); }
  void SetTeachInfoItemCount(int32_t count) override { calls.push_back(Format("info count %d", count)); }
  void ShowTeachInfoText(const std::string& text) override { calls.push_back("info text " + text); }
  void EnsureTrainer() override { calls.push_back("trainer"); }
  void SetTrainerItemCount(int32_t count) override { calls.push_back(Format("trainer count %d", count)); }
  std::vector<std::string> calls;
};

class MasterMessagesTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kMasterOwn, 1001);
    AddPerson(kMasterPupil, "pupil");
    ResetTeachingLists();
  }
  void TearDown() override {
    ResetTeachingLists();
    WorldHandlerTest::TearDown();
  }
  // These are statics and globals that outlive the fixture. A learningPending left set, for
  // example, would send the next test's art list to the learning window instead of the trainer.
  static void ResetTeachingLists() {
    TVO_KFManager::OfferedArts.fill({});
    TVO_KFManager::OfferedCount = 0;
    TVO_KFManager::TrainerArts.fill({});
    TVO_KFManager::TrainerCount = 0;
    TVO_KFManager::TeachListsChanged = 0;
    TVO_KFManager::TeachInfoText.clear();
    TVO_KFManager::MasterArtLimits.fill({});
    TVO_KFManager::LearnLimits.fill({});
    ApprenticeTable.clear();
    CommandListState = TCommandListState{};
  }
  // Sub-code 12 carries no count, only id and value words up to the end of the body, so the body's
  // length decides how many arts there are.
  static TFamilyBody Arts(const std::vector<std::pair<uint16_t, uint16_t>>& arts) {
    TFamilyBody body(12);
    for (const auto& [id, value] : arts) body.Word(id).Word(value);
    return body;
  }
  // The swap empties the record, so each check sees only the calls made since the previous one.
  std::vector<std::string> TakeCalls() {
    std::vector<std::string> calls;
    calls.swap(windows.calls);
    return calls;
  }

  NoticeRecordingHud hud;
  MasterWindows windows;
  // Members are built in the order written and destroyed in reverse. Each scope must therefore
  // stay below the object it points to, or the global would be given an object that does not exist
  // yet.
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &windows};
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  // Just two arts have names. The other ids used in the tests, such as 7, 12340 or 8015, show how
  // arts without a name are handled.
  TVO_KFManager catalogue{{MakeArtName(2709, "Dragon"), MakeArtName(1201, "Palm")}, {}, {}};
  ScopedGlobal<TVO_KFManager> catalogueScope{KFManager, &catalogue};
};

TEST_F(MasterMessagesTest, TheArtListGoesToTheTrainerTheInformationWindowOrTheLearningWindow) {
  // No teaching mode: the trainer's list, both halves, and the changed flag.
  ASSERT_TRUE(Send(185, Arts({{2709, 30}, {1201, 5}}).Bytes()));
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"trainer", "trainer count 2"}));
  EXPECT_EQ(TVO_KFManager::TrainerCount, 2);
  EXPECT_EQ(TVO_KFManager::TrainerArts[0].sent.name, "Dragon");
  EXPECT_EQ(TVO_KFManager::TrainerArts[1].working.artId, 1201);
  EXPECT_EQ(TVO_KFManager::TrainerArts[1].working.value, 5);
  EXPECT_EQ(TVO_KFManager::TeachListsChanged, 1);
  // A shorter list leaves nothing of the longer one.
  ASSERT_TRUE(Send(185, Arts({{1201, 6}}).Bytes()));
  // The second slot held art 1201 after the first message. Reading 0 here proves that old entries
  // are wiped, not just hidden by the smaller count.
  EXPECT_EQ(TVO_KFManager::TrainerArts[1].sent.artId, 0);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"trainer", "trainer count 1"}));

  // Either teaching flag: the information window's list.
  commands.teachingFlags[1] = 1;
  ASSERT_TRUE(Send(185, Arts({{2709, 1}, {7, 2}, {8, 3}}).Bytes()));
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"info window", "info count 3"}));
  EXPECT_EQ(TVO_KFManager::OfferedCount, 3);
  EXPECT_EQ(TVO_KFManager::OfferedArts[2].artId, 8);

  // Learning wanted: the learning window with the master's name, the window state, the list in mode 1.
  qo_Role->MasterName = "Old Li";
  // teachingFlags[1] is still 1 from the step before, so this also shows that a pending learning
  // request takes precedence over the teaching flags.
  CommandListState.learningPending = true;
  ASSERT_TRUE(Send(185, Arts({{1201, 40}, {2709, 9}}).Bytes()));
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"learning window of Old Li: Palm/1201/40 Dragon/2709/9",
                                                   "art list 1"}));
  // The learning path also queues a message of its own, which the test takes off the queue here.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"24 05 02"});
  // Basic position 13 comes as 8014 and is offered as 8015, as the learning window lists it.
  ASSERT_TRUE(Send(185, Arts({{8014, 7}}).Bytes()));
  // This list again goes to the learning window, so handling the previous one did not clear
  // learningPending. Only the first call is compared; the rest are dropped with the temporary
  // vector.
  EXPECT_EQ(TakeCalls()[0], "learning window of Old Li: /8015/7");
}

TEST_F(MasterMessagesTest, ATrialMemberDoesNotSeeSpecialArtsTheMasterLimitsAboveLevel31) {
  CommandListState.learningPending = true;
  // Sub-code 27 gives each art id a one-byte limit: 40 for 12340, 31 for 12350 and 99 for 1201.
  // The limits stay stored and apply to both lists sent below.
  ASSERT_TRUE(
      Send(185, TFamilyBody(27).Word(12340).Byte(40).Word(12350).Byte(31).Word(1201).Byte(99).Bytes()));
  const std::string arts = Arts({{12340, 1}, {12350, 2}, {1201, 3}}).Bytes();
  ASSERT_TRUE(Send(185, arts));
  EXPECT_EQ(TakeCalls()[0], "learning window of : /12340/1 /12350/2 Palm/1201/3") << "a full member sees all";
  qo_FactionManager->OwnTrialMember = 1;
  ASSERT_TRUE(Send(185, arts));
  // 12340 goes because 40 is above 31, and 12350 stays because 31 is not. 1201 stays despite its
  // 99, since the rule covers special arts only.
  EXPECT_EQ(TakeCalls()[0], "learning window of : /12350/2 Palm/1201/3");
}

TEST_F(MasterMessagesTest, OverlongAndCutListsKeepWhatWasStored) {
  // One record more than the list takes: the 66th makes the message fail, while the 65 before it
  // stay counted.
  std::vector<std::pair<uint16_t, uint16_t>> many(66, {1201, 1});
  EXPECT_FALSE(Send(185, Arts(many).Bytes()));
  EXPECT_EQ(TVO_KFManager::TrainerCount, 65);
  EXPECT_FALSE(Send(185, Arts({{2709, 1}}).Cut(1)));
  EXPECT_EQ(TVO_KFManager::TrainerCount, 0) << "the list starts afresh, the cut record is not stored";

  TFamilyBody limits(27);
  // The ids run from 100 to 116. The sixteenth, 115, lands in the last checked slot, and the
  // seventeenth makes the message fail.
  for (int i = 0; i < 17; ++i) limits.Word(100 + i).Byte(i);
  EXPECT_FALSE(Send(185, limits.Bytes()));
  EXPECT_EQ(TVO_KFManager::MasterArtLimits[15].artId, 115);

  TFamilyBody values(28);
  // The bytes run from 100 to 110 and are stored less 100, so the tenth becomes 109 - 100 = 9. The
  // eleventh is one too many.
  for (int i = 0; i < 11; ++i) values.Byte(100 + i);
  EXPECT_FALSE(Send(185, values.Bytes()));
  EXPECT_EQ(commands.teachValues[9], 9);
}

TEST_F(MasterMessagesTest, ResultsAndLettersAreTold) {
  // An empty notice list means the result code is accepted but tells the player nothing, as with
  // 13/6 or 14/0. Such a code must still return true, unlike a body that lacks its code byte.
  const std::vector<HandlerCase> cases = {
      {"13/1", TFamilyBody(13).Byte(1).Bytes(), {GB("对方愿意收你为徒")}, {}},
      {"13/5", TFamilyBody(13).Byte(5).Bytes(), {GB("对方已经达到收徒上限")}, {}},
      {"13/6", TFamilyBody(13).Byte(6).Bytes(), {}, {}},
      {"14/3", TFamilyBody(14).Byte(3).Bytes(), {GB("对方师徒关系未打开 不能拜师")}, {}},
      {"14/4", TFamilyBody(14).Byte(4).Bytes(), {GB("对方已经有门派或师承")}, {}},
      {"14/0", TFamilyBody(14).Byte(0).Bytes(), {}, {}},
      {"18/2", TFamilyBody(18).Byte(2).Bytes(), {GB("寄给该徒弟的警告函未达3封,开除徒弟失败")}, {}},
      {"18/3", TFamilyBody(18).Byte(3).Bytes(), {}, {}},
      {"20/1", TFamilyBody(20).Byte(1).Bytes(), {GB("寄发警告函成功")}, {}},
      {"20/5", TFamilyBody(20).Byte(5).Bytes(), {GB("对方物品已满 寄发警告函失败")}, {}},
      {"21",
       TFamilyBody(21).Byte(2).Bytes(),
       {GB("你的师父寄警告函给你  目前你已经收到") + "2" + GB("封警告函了")},
       {}},
      {"22", TFamilyBody(22).Bytes(), {GB("取消警告函成功")}, {}},
      {"23", TFamilyBody(23).Bytes(), {GB("你的师父寄取消警告函给你")}, {}},
  };
  for (const HandlerCase& c : cases) {
    ASSERT_TRUE(Send(185, c.body)) << c.name;
    EXPECT_EQ(hud.notices, c.notices) << c.name;
    // Notices pile up in the hud, so they are cleared here to keep one case's text out of the next
    // comparison.
    hud.notices.clear();
  }
  // These five need a byte after the sub-code. 22 and 23 are left out because the table above
  // shows them working without one.
  for (const uint8_t sub : {13, 14, 18, 20, 21})
    EXPECT_FALSE(Send(185, TFamilyBody(sub).Bytes())) << int{sub};
  EXPECT_TRUE(hud.notices.empty());
}

TEST_F(MasterMessagesTest, ARequestAsksAboutAKnownPlayerAndAnOfferKeepsThePartner) {
  ASSERT_TRUE(Send(185, TFamilyBody(16).Long(kMasterPupil).Bytes()));
  // The partner id is stored before it matters whether the player is known; the stranger below
  // replaces it even though no question opens.
  EXPECT_EQ(commands.teachPartnerId, kMasterPupil);
  ASSERT_TRUE(question.visible);
  EXPECT_EQ(question.text, "pupil" + GB("要拜你为师"));
  question.Confirm();
  // The answer carries the asking player's id low byte first: 8101 is 0x1FA5, hence A5 1F 00 00,
  // followed by 01 for the confirmation.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"99 10 A5 1F 00 00 01"});
  // Hidden by hand, so that a question opened by the stranger's request would be noticed.
  question.visible = false;
  ASSERT_TRUE(Send(185, TFamilyBody(16).Long(kMasterStranger).Bytes()));
  EXPECT_EQ(commands.teachPartnerId, kMasterStranger);
  EXPECT_FALSE(question.visible);

  ASSERT_TRUE(Send(185, TFamilyBody(17).Long(kMasterPupil).Bytes()));
  EXPECT_EQ(commands.teachingFlags[1], 1);
  EXPECT_EQ(commands.teachPartnerName, "pupil");
  ASSERT_TRUE(Send(185, TFamilyBody(17).Long(kMasterStranger).Bytes()));
  EXPECT_EQ(commands.teachPartnerId, kMasterStranger);
  // An unknown partner must clear the name; otherwise the window would show "pupil" beside the
  // stranger's id.
  EXPECT_EQ(commands.teachPartnerName, "");
  // Two bytes are too few for the four-byte id.
  EXPECT_FALSE(Send(185, TFamilyBody(17).Word(1).Bytes()));
}

TEST_F(MasterMessagesTest, AnExpelledFullMemberKeepsFourFifthsOfEveryLevel) {
  qo_Role->Master = 77;
  qo_Role->MasterName = "Old Li";
  // Each pair is the level before and after. 3 gives 2.4 and becomes 2, while 1 gives 0.8 and
  // stays 1, so plain truncation would fail here. 65535 gives 52428, which shows that the
  // calculation must not wrap at 16 bits.
  const std::vector<std::pair<uint16_t, uint16_t>> levels = {{5, 4}, {3, 2}, {150, 120},
                                                             {1, 1}, {0, 0}, {65535, 52428}};
  auto setLevels = [&] {
    for (size_t i = 0; i < levels.size(); ++i) {
      qo_Role->BasicSkills[i].level = levels[i].first;
      // Arts are filled from index 49 downwards and basic skills from 0 upwards, so the loss has
      // to reach both ends of the role's lists.
      qo_Role->Arts[49 - i].level = levels[i].first;
    }
  };
  // Without a school nothing is lost.
  setLevels();
  // The levels are set once for all three expulsions. That works because the first two take
  // nothing, so the third still starts from the original values.
  ASSERT_TRUE(Send(185, TFamilyBody(19).Bytes()));
  EXPECT_EQ(qo_Role->Master, 0);
  EXPECT_EQ(qo_Role->MasterName, "");
  EXPECT_EQ(uint16_t{qo_Role->BasicSkills[0].level}, 5);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("你的师父已经把你开除了")});

  // The loss needs both a school and full membership. The school is set first with trial
  // membership still on, so each condition is tested on its own.
  own->Player()->FactionId = 12;
  qo_FactionManager->OwnTrialMember = 1;
  ASSERT_TRUE(Send(185, TFamilyBody(19).Bytes()));
  EXPECT_EQ(uint16_t{qo_Role->BasicSkills[0].level}, 5) << "a trial member loses nothing";
  qo_FactionManager->OwnTrialMember = 0;
  ASSERT_TRUE(Send(185, TFamilyBody(19).Bytes()));
  for (size_t i = 0; i < levels.size(); ++i) {
    EXPECT_EQ(uint16_t{qo_Role->BasicSkills[i].level}, levels[i].second) << levels[i].first;
    EXPECT_EQ(uint16_t{qo_Role->Arts[49 - i].level}, levels[i].second) << levels[i].first;
  }
}

TEST_F(MasterMessagesTest, LimitsMasterApprenticesValuesAndSummaryAreStored) {
  // 24: the key takes the first free record; with all taken the values go to record 0.
  ASSERT_TRUE(Send(185, TFamilyBody(24).Word(501).Byte(0).Long(7).Byte(25).Long(9).Bytes()));
  EXPECT_EQ(TVO_KFManager::LearnLimits[0].key, 501);
  EXPECT_EQ(TVO_KFManager::LearnLimits[0].values[25], 9);
  ASSERT_TRUE(Send(185, TFamilyBody(24).Word(502).Byte(3).Long(4).Bytes()));
  EXPECT_EQ(TVO_KFManager::LearnLimits[1].key, 502);
  EXPECT_EQ(TVO_KFManager::LearnLimits[1].values[3], 4);
  for (auto& limit : TVO_KFManager::LearnLimits) limit.key = 9;
  ASSERT_TRUE(Send(185, TFamilyBody(24).Word(503).Byte(1).Long(11).Bytes()));
  // The key 503 is not written when no record is free: record 0 keeps its key 9 and only takes the
  // value.
  EXPECT_EQ(TVO_KFManager::LearnLimits[0].key, 9);
  EXPECT_EQ(TVO_KFManager::LearnLimits[0].values[1], 11);
  EXPECT_FALSE(Send(185, TFamilyBody(24).Word(1).Byte(2).Long(5).Byte(26).Long(1).Bytes()));
  EXPECT_EQ(TVO_KFManager::LearnLimits[0].values[2], 5) << "stored before the bad index";
  // A negative value ends the message before it is stored, so the 5 from the previous message
  // remains.
  EXPECT_FALSE(Send(185, TFamilyBody(24).Word(1).Byte(2).Long(-1).Bytes()));
  EXPECT_EQ(TVO_KFManager::LearnLimits[0].values[2], 5);

  // 25: the own master, the name cut to 16 characters.
  qo_Role->NpcMasterId = 3;
  ASSERT_TRUE(Send(185, TFamilyBody(25).Long(4242).Text("A very long master name").Bytes()));
  // Receiving a player as master also clears the NPC master, so the role does not keep both.
  EXPECT_EQ(qo_Role->NpcMasterId, 0);
  EXPECT_EQ(qo_Role->Master, 4242);
  EXPECT_EQ(qo_Role->MasterName, "A very long mast");

  // 26: the apprentices replace the last list; a negative id ends it.
  ApprenticeTable = {{1, "old"}, {2, "older"}};
  ASSERT_TRUE(Send(185, TFamilyBody(26).Long(kMasterPupil).Counted("pupil").Bytes()));
  ASSERT_EQ(ApprenticeTable.size(), 1u);
  EXPECT_EQ(ApprenticeTable[0].id, static_cast<uint32_t>(kMasterPupil));
  EXPECT_EQ(ApprenticeTable[0].name, "pupil");
  EXPECT_FALSE(Send(185, TFamilyBody(26).Long(5).Counted("a").Long(-5).Counted("b").Bytes()));
  // The table is emptied first and "a" is added before the negative id is met, which leaves one
  // entry although the message fails.
  EXPECT_EQ(ApprenticeTable.size(), 1u);
  // The name claims four bytes and only two follow. The record is not added, and the earlier entry
  // is already gone, so the table ends up empty.
  EXPECT_FALSE(Send(185, TFamilyBody(26).Long(5).Byte(4).Text("ab").Bytes()));
  EXPECT_TRUE(ApprenticeTable.empty());

  // 28: each value is its byte less 100; 30: five numbers for the learning window.
  ASSERT_TRUE(Send(185, TFamilyBody(28).Byte(90).Byte(0).Byte(255).Bytes()));
  EXPECT_EQ(commands.teachValuesSet, 1);
  // The results span -100 to 155, so the stored values need a signed type wider than one byte.
  EXPECT_EQ(commands.teachValues[0], -10);
  EXPECT_EQ(commands.teachValues[1], -100);
  EXPECT_EQ(commands.teachValues[2], 155);
  ASSERT_TRUE(Send(185, TFamilyBody(30).Word(1).Word(65535).Long(-7).Word(0).Word(3).Bytes()));
  // The two words before the long are unsigned, the long is signed, and an @ follows every number,
  // including the last.
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"summary 1@65535@-7@0@3@"});
  // The fifth number is missing, so no partial summary may reach the window.
  EXPECT_FALSE(Send(185, TFamilyBody(30).Word(1).Word(2).Long(3).Word(4).Bytes()));
  EXPECT_TRUE(TakeCalls().empty());
  ASSERT_TRUE(Send(185, ZeroBody(185, 30)));
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"summary 0@0@0@0@0@"});
}

TEST_F(MasterMessagesTest, TheInformationTextGoesWhereTheModeSays) {
  const std::string longText(120, 'x');
  ASSERT_TRUE(Send(185, TFamilyBody(15).Text(longText).Bytes()));
  // Text beyond 100 bytes is dropped and the message still succeeds.
  EXPECT_EQ(TVO_KFManager::TeachInfoText, std::string(100, 'x'));
  EXPECT_EQ(TVO_KFManager::TeachListsChanged, 1);
  // The art list test uses flag 1 and this one flag 0; either is enough to choose the information
  // window.
  commands.teachingFlags[0] = 1;
  ASSERT_TRUE(Send(185, TFamilyBody(15).Text("note").Bytes()));
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"info window", "info text note"}));
  CommandListState.learningPending = true;
  ASSERT_TRUE(Send(185, TFamilyBody(15).Text("other").Bytes()));
  EXPECT_TRUE(TakeCalls().empty());
  // Neither "note" nor "other" touched the stored text: it is written only when no teaching or
  // learning mode is on.
  EXPECT_EQ(TVO_KFManager::TeachInfoText, std::string(100, 'x'));
}

}  // namespace
