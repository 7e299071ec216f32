// The master's teaching window: the first opening's list from the basic arts, the adjustment to the
// master's levels on opening, the checks of an added art and of a typed level (school, no school, the 120
// and 140 caps), removal, cancel and close, confirmation with the basic ids 8014 and 8015 exchanged on
// the wire, the introduction, and clicks on rows beyond the list.
#include "features/growth/teaching/teaching_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "features/growth/growth_live.h"
#include "features/lists/command_menu_lists.h"
#include "shell/live_command_world.h"
#include "support/family_body.h"
#include "teaching_fixture.h"
#include "ui/memo_editors.h"
#include "ui/picture_scroll_bar.h"

namespace {

class TeachingWindowTest : public TeachingWorldTest {
 public:
  // The returned reference holds until the window is closed and the queues are flushed, which
  // frees it. If the server's list has already made a window, this call registers and shows that
  // one.
  Tmav_WuGonTrain& Open() {
    GrowthLive().OpenTeachingWindow();
    EXPECT_NE(mav_WuGonTrain, nullptr);
    return *mav_WuGonTrain;
  }
  // A left click on left-list row r (tab 1 basic arts, tab 2 learnt arts).
  void ClickLeft(int32_t row) {
    Tmav_WuGonTrain& w = *mav_WuGonTrain;
    w.MouseDown({}, w.left + 70, w.top + 201 + 21 * row + 2);
  }
  void ClickTeach(int32_t row) {
    Tmav_WuGonTrain& w = *mav_WuGonTrain;
    w.MouseDown({}, w.left + 400, w.top + 201 + 21 * row + 2);
  }
  void RightClickTeach(int32_t row) {
    Tmav_WuGonTrain& w = *mav_WuGonTrain;
    w.RightMouseDown({}, w.left + 400, w.top + 201 + 21 * row + 2);
  }
  // SelectTab takes no argument and reads the tab from the tag, so the tag is set first.
  void ShowTab(int32_t tab) {
    mav_WuGonTrain->tag = tab;
    mav_WuGonTrain->SelectTab();
  }
  // The teaching list as "id:level" entries of the slots in use.
  static std::string List() {
    std::string all;
    for (int32_t slot = 0; slot < TVO_KFManager::TrainerCount; ++slot) {
      const TTeachArt& art = TVO_KFManager::TrainerArts[static_cast<size_t>(slot)].working;
      all += Format("%s%d:%d", all.empty() ? "" : " ", art.artId, art.value);
    }
    return all;
  }
  // A list as the server gives it in the master mode, with its levels as saved.
  static void ServerList(const std::vector<std::pair<uint16_t, uint16_t>>& entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
      const TTeachArt art{entries[i].first, entries[i].second, CatalogueArtName(entries[i].first)};
      TVO_KFManager::TrainerArts[i] = {art, art};
    }
    TVO_KFManager::TrainerCount = static_cast<int32_t>(entries.size());
    TVO_KFManager::TeachListsChanged = 1;
  }
};

TEST(TeachingArtFacts, BasicIdsNamesAndTheCapRoundHalvesToEven) {
  // Positions 13 and 14 are swapped in the list ids: position 13 is 8015 and 14 is 8014. The wire
  // uses the opposite pairing, hence the exchange function, which leaves other ids such as 8013
  // alone.
  EXPECT_EQ(BasicArtListId(0), 8001);
  EXPECT_EQ(BasicArtListId(13), 8015);
  EXPECT_EQ(BasicArtListId(14), 8014);
  EXPECT_EQ(BasicArtPosition(8015), 13);
  EXPECT_EQ(BasicArtPosition(8014), 14);
  EXPECT_EQ(BasicArtPosition(8016), -1);
  EXPECT_EQ(ExchangeBasicArtWireId(8014), 8015);
  EXPECT_EQ(ExchangeBasicArtWireId(8013), 8013);
  EXPECT_EQ(BasicArtName(13), GB("拆招卸力"));
  EXPECT_EQ(BasicArtName(12), GB("闪躲纵跃"));
  // The cap is 0.85 of the level, with halves going to the even neighbour: 10 gives 8.5 and so 8,
  // 30 gives 25.5 and so 26, 50 gives 42.5 and so 42. Away from a half it is plain rounding, as 7
  // gives 5.95 and so 6.
  const std::vector<std::pair<int32_t, int32_t>> caps = {{10, 8}, {30, 26}, {50, 42},
                                                         {7, 6},  {0, 0},   {150, 128}};
  for (const auto& [level, cap] : caps) EXPECT_EQ(NoSchoolTeachCap(level), cap) << level;
  EXPECT_EQ(TeachRowText("ab", 7), std::string("ab") + std::string(26, ' ') + "  7");
}

TEST_F(TeachingWindowTest, TheFirstOpeningListsEveryBasicArtAbove2AtHalfItsLevelUnmarked) {
  // Half is taken by whole-number division, so 7 gives 3. Level 2 sits on the limit and is left
  // out, and 10 gives 5.
  qo_Role->BasicSkills[0].level = 7;
  qo_Role->BasicSkills[1].level = 2;
  qo_Role->BasicSkills[13].level = 10;
  Tmav_WuGonTrain& w = Open();
  EXPECT_EQ(List(), "8001:3 8015:5");
  EXPECT_EQ(TVO_KFManager::TrainerArts[1].working.name, GB("拆招卸力"));
  EXPECT_EQ(TVO_KFManager::TrainerArts[1].sent.value, 5);
  EXPECT_EQ(TVO_KFManager::TeachListsChanged, 1);
  EXPECT_TRUE(manager.IsRegistered(&w));
  w.ConfirmChanges();
  EXPECT_EQ(Sent(), "") << "nothing is marked, the introduction is unchanged";
  EXPECT_EQ(hud.TakeNotices(), "");

  // A level set on position 13 goes out under the wire id 8014.
  ClickTeach(1);
  EXPECT_EQ(TVO_KFManager::TrainerArts[1].working.selected, 1);
  // The click stored its callback in the input form; calling it plays the player's answer. Level 6
  // lies between half of 10 and the no-school cap of 8, so it is accepted.
  input.numberAnswer(true, 6);
  w.ConfirmChanges();
  // The id bytes 4E 1F are 0x1F4E, or 8014, low byte first, followed by the level as a word. In
  // memory the entry remains 8015.
  EXPECT_EQ(Sent(), "99 0C 4E 1F 06 00");
  EXPECT_EQ(hud.TakeNotices(), "1 " + GB("你要传授的武功等级已经设定成功") + "|");
  EXPECT_EQ(TVO_KFManager::TrainerArts[1].sent.value, 6);
}

TEST_F(TeachingWindowTest, TheServersMasterListMakesTheWindowWhichTheMenuRegistersAndOpens) {
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &GrowthLive()};
  SetSchool(12);
  // With own level 40 and a school, the allowed range is 20 to 40. The server's 30 fits, so
  // opening sends no correction.
  qo_Role->BasicSkills[13].level = 40;
  ASSERT_TRUE(Send(185, TFamilyBody(12).Word(8014).Word(30).Bytes()));
  ASSERT_TRUE(Send(185, TFamilyBody(15).Text("intro").Bytes()));
  ASSERT_NE(mav_WuGonTrain, nullptr);
  EXPECT_FALSE(manager.IsRegistered(mav_WuGonTrain));
  EXPECT_EQ(mav_WuGonTrain->teachScroll->itemCount, 1);
  EXPECT_EQ(List(), "8015:30") << "the wire's 8014 is position 13";
  EXPECT_EQ(TVO_KFManager::TrainerArts[0].working.name, GB("拆招卸力"));
  Tmav_WuGonTrain& w = Open();
  EXPECT_TRUE(manager.IsRegistered(&w));
  EXPECT_EQ(w.introduction->lines, std::vector<std::string>{"intro"});
  EXPECT_EQ(Sent(), "");
  ClickTeach(0);
  // 35 is accepted because of the school; without one the cap for level 40 would be 34.
  input.numberAnswer(true, 35);
  w.ConfirmChanges();
  // The server's introduction lacks the editor's final line break: the first confirmation sends it too.
  EXPECT_EQ(Sent(), "99 0C 4E 1F 23 00 | 99 0D 69 6E 74 72 6F");
}

TEST_F(TeachingWindowTest, TheConditionsMenuListsTheTeachingListUpToItsFirstEmptyName) {
  std::vector<std::pair<uint16_t, uint16_t>> entries;
  for (uint16_t i = 0; i < 40; ++i) entries.emplace_back(static_cast<uint16_t>(1201), 1);
  ServerList(entries);
  InstallLiveCommandListWorld();
  TCommandListWorld& world = CommandListWorld();
  EXPECT_EQ(world.TeachableArts().size(), 31u) << "the window's slots 0..30";
  ServerList({{8015, 1}, {1201, 2}});
  // The second list writes two slots, so slot 2 still holds a Palm entry from the forty before.
  // Clearing its name gives the reader its stopping point.
  TVO_KFManager::TrainerArts[2].working.name.clear();
  const std::vector<TTeachableArt> arts = world.TeachableArts();
  // The command list world is withdrawn before the fatal size check, so a failure there cannot
  // leave it installed for later tests. The result was kept in its own vector beforehand.
  SetLiveCommandListWorld(nullptr);
  ASSERT_EQ(arts.size(), 2u);
  EXPECT_EQ(arts[0].id, 8015);
  EXPECT_EQ(arts[0].name, GB("拆招卸力"));
  EXPECT_EQ(arts[1].name, "Palm");
}

TEST_F(TeachingWindowTest, OpeningBringsEveryLevelIntoTheMastersRangeAndSendsEachCorrection) {
  qo_Role->BasicSkills[0].level = 10;
  qo_Role->BasicSkills[14].level = 40;
  Learn(0, 1201, 30);
  Learn(1, 12001, 50);
  // No school: basic at most 0.85 of its level and at least half; others at most 0.85 of theirs.
  ServerList({{8001, 9}, {8014, 3}, {1201, 30}, {12001, 20}, {1311, 99}});
  Open();
  // 8001 falls from 9 to the cap of 8, 8014 rises from 3 to half of 40, and 1201 falls from 30 to
  // 26. 12001 is already under its cap of 42, and 1311 is not learnt, so its 99 is left alone.
  EXPECT_EQ(List(), "8001:8 8014:20 1201:26 12001:20 1311:99");
  // Each correction goes out as a message of its own. List id 8014 travels as 8015, which is 4F
  // 1F.
  EXPECT_EQ(Sent(), "99 0C 41 1F 08 00 | 99 0C 4F 1F 14 00 | 99 0C B1 04 1A 00");
  mav_WuGonTrain->CloseForm();
  manager.FlushQueues();

  // With a school the own levels are the caps; the list is the one stored.
  SetSchool(12);
  qo_Role->BasicSkills[0].level = 9;
  Learn(0, 1201, 20);
  // The list outlives the window because it is kept in the manager's static state, so this opening
  // starts from the corrected levels. Only 1201 now exceeds its own level, 20; the 8 for 8001 lies
  // between half of 9 and 9.
  Open();
  EXPECT_EQ(List(), "8001:8 8014:20 1201:20 12001:20 1311:99");
  EXPECT_EQ(Sent(), "99 0C B1 04 14 00");
}

TEST_F(TeachingWindowTest, ATypedLevelIsCheckedAgainstTheCapsOfItsArt) {
  struct Case {
    const char* name;
    uint16_t school;
    uint16_t art;
    uint16_t own;
    int32_t typed;
    std::string notice;  // empty: accepted
  };
  const std::string capNotice = GB("  无门派只能要传授武功等级的80% 请重新输入");
  const std::string halfNotice = GB("  基本武功传授等级至少要传授此基本武功等级的一半 请重新输入");
  const std::string above = GB("要传授的武功等级大于此武功的等级 请重新输入");
  // At own level 10 the no-school range is 5 to 8, and with a school 5 to 10, both ends included.
  // The level 150 rows use a school so that the own level does not interfere and the fixed caps of
  // 120 and 140 decide.
  const std::vector<Case> cases = {
      {"no school, basic 10 takes 8", 0, 8001, 10, 8, ""},
      {"no school, basic 10 takes 5", 0, 8001, 10, 5, ""},
      {"no school, basic 10 refuses 9", 0, 8001, 10, 9,
       GB("设定此武功等级不能超过") + "8" + GB("级") + capNotice},
      {"no school, basic 10 refuses 4", 0, 8001, 10, 4,
       GB("设定此武功等级至少要超过") + "5" + GB("级") + halfNotice},
      {"school, basic 10 takes 10", 12, 8001, 10, 10, ""},
      {"school, basic 10 refuses 11", 12, 8001, 10, 11, above},
      {"school, basic 10 refuses 4", 12, 8001, 10, 4,
       GB("设定此武功等级至少要超过") + "5" + GB("级") + halfNotice},
      {"poison 150 refuses 121", 12, 8009, 150, 121, GB("此基本武功传授不能超过120级")},
      {"medicine 150 takes 120", 12, 8010, 150, 120, ""},
      {"any basic 150 refuses 141", 12, 8002, 150, 141, GB("此基本武功传授不能超过140级")},
      {"school art 30 refuses 31", 12, 1201, 30, 31, above},
      {"no school, self-made 30 takes 26", 0, 12001, 30, 26, ""},
      {"no school, self-made 30 refuses 27", 0, 12001, 30, 27,
       GB("设定此武功等级不能超过") + "26" + GB("级") + capNotice},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetSchool(c.school);
    const int32_t position = BasicArtPosition(c.art);
    if (position >= 0) {
      qo_Role->BasicSkills[static_cast<size_t>(position)].level = c.own;
    } else {
      Learn(0, c.art, c.own);
    }
    // Half the own level is valid in each case, so opening makes no correction and the entry
    // starts unmarked: 10 starts at 5, 30 at 15 and 150 at 75.
    ServerList({{c.art, static_cast<uint16_t>(c.own / 2)}});
    Tmav_WuGonTrain& w = Open();
    // Whatever the opening sent is taken and dropped.
    Sent();
    // The click selects the entry the answer applies to; without it the answer would have no
    // target.
    ClickTeach(0);
    w.AnswerTeachLevel(true, c.typed);
    const TTeachArt& entry = TVO_KFManager::TrainerArts[0].working;
    if (c.notice.empty()) {
      EXPECT_EQ(hud.TakeNotices(), "");
      EXPECT_EQ(entry.value, c.typed);
      // An accepted answer marks the entry even if the level is the same, as when 5 is typed over
      // a starting 5.
      EXPECT_EQ(entry.changed, 1);
    } else {
      EXPECT_EQ(hud.TakeNotices(), "1 " + c.notice + "|");
      EXPECT_EQ(entry.changed, 0);
    }
    // No case starts at or types 1, so finding 1 here would mean the cancelled answer had been
    // taken.
    w.AnswerTeachLevel(false, 1);
    EXPECT_NE(entry.value, 1) << "a cancelled question changes nothing";
    w.CancelChanges();
    w.CloseForm();
    // The flush frees the closed window, so the next case opens a fresh one. The basic levels are
    // cleared below for the same reason, while learnt slot 0 is overwritten when next needed.
    manager.FlushQueues();
    ResetTeachState();
    qo_Role->BasicSkills.fill({});
  }
}

TEST_F(TeachingWindowTest, AnAddedArtPassesTheTeachingRulesInOrder) {
  const std::vector<std::pair<uint16_t, uint16_t>> learnt = {{1501, 50},  {1601, 50}, {2709, 50}, {4128, 50},
                                                             {12001, 40}, {1201, 40}, {12002, 30}};
  for (size_t i = 0; i < learnt.size(); ++i)
    Learn(static_cast<int32_t>(i), learnt[i].first, learnt[i].second);
  // 12001 with a limit entry of 32 is refused, and 12002 with 31 is added.
  TVO_KFManager::MasterArtLimits[0] = {12001, 32};
  TVO_KFManager::MasterArtLimits[1] = {12002, 31};
  qo_Role->BasicSkills[2].level = 20;
  ServerList({});
  Tmav_WuGonTrain& w = Open();
  ShowTab(Tmav_WuGonTrain::kLearntTab);
  // The own character has no school here, yet the first four arts are refused for reasons of their
  // own: strength 60, teaching class 2, the barred 2709, and 4128, which the catalogue lacks. The
  // school check therefore comes after these, and it is what stops the otherwise plain 1201.
  const std::vector<std::string> expected = {
      "2 " + GB("武功威力过大 无法传授"),
      "2 " + GB("此武功无法传授"),
      "2 " + GB("此武功无法传授"),
      "2 " + GB("此武功无法传授"),
      "2 " + GB("自创武功威力过大 无法传授"),
      "2 " + GB("你尚无门派 只能传授基本武功和自创武功"),
  };
  for (int32_t row = 0; row < static_cast<int32_t>(expected.size()); ++row) {
    ClickLeft(row);
    EXPECT_EQ(hud.TakeNotices(), expected[static_cast<size_t>(row)] + "|") << row;
  }
  EXPECT_EQ(List(), "");
  // The own level 30 gives 25.5, which rounds to the even 26.
  ClickLeft(6);
  EXPECT_EQ(List(), "12002:26") << "a self-made art gets 0.85 of the own level";
  EXPECT_EQ(TVO_KFManager::TrainerArts[0].working.changed, 1);
  EXPECT_EQ(w.saved, 0);
  ClickLeft(6);
  EXPECT_EQ(hud.TakeNotices(), "2 " + GB("此武功已经列入传授栏") + "|");

  // With a school the catalogue art is taught; basic arts keep their level 0 until one is typed.
  SetSchool(12);
  ClickLeft(5);
  ShowTab(Tmav_WuGonTrain::kBasicTab);
  ClickLeft(2);
  ClickLeft(3);
  // This one notice comes from basic row 3, whose own level is 0. The two clicks before it, on
  // 1201 and on 8003, were accepted silently.
  EXPECT_EQ(hud.TakeNotices(), "2 " + GB("此基本武功0级 无法传授") + "|");
  EXPECT_EQ(List(), "12002:26 1201:0 8003:0");
  w.ConfirmChanges();
  // A confirmation packs the marked entries into one message as id and level pairs in list order,
  // unlike the opening's separate corrections. Level 0 entries are sent too.
  EXPECT_EQ(Sent(), "99 0C E2 2E 1A 00 B1 04 00 00 43 1F 00 00");
}

TEST_F(TeachingWindowTest, RemovalCancelAndCloseKeepBasicArtsAndRestoreTheSavedList) {
  Learn(0, 12001, 40);
  Learn(1, 12002, 40);
  // 34 is exactly the no-school cap for level 40, so opening leaves the list untouched and later
  // comparisons see the edits alone.
  ServerList({{8001, 0}, {12001, 34}});
  qo_Role->BasicSkills[0].level = 0;
  Tmav_WuGonTrain& w = Open();
  RightClickTeach(0);
  EXPECT_EQ(List(), "8001:0 12001:34") << "a basic art stays";
  RightClickTeach(2);
  EXPECT_EQ(List(), "8001:0 12001:34") << "a row beyond the list is no entry";
  RightClickTeach(1);
  EXPECT_EQ(List(), "8001:0");
  // The vacated slot carries the changed mark, so a removal counts as an unsaved edit although the
  // slot is outside the list.
  EXPECT_EQ(TVO_KFManager::TrainerArts[1].working.changed, 1);
  w.CancelChanges();
  EXPECT_EQ(List(), "8001:0 12001:34");
  EXPECT_EQ(w.saved, 1);

  // Added then closed unconfirmed: the list is as it was.
  ShowTab(Tmav_WuGonTrain::kLearntTab);
  // Row 1 of the learnt tab is 12002, added at 0.85 of 40, which is 34. Closing without confirming
  // discards it and sends nothing.
  ClickLeft(1);
  EXPECT_EQ(List(), "8001:0 12001:34 12002:34");
  w.CloseForm();
  manager.FlushQueues();
  EXPECT_EQ(mav_WuGonTrain, nullptr);
  EXPECT_EQ(List(), "8001:0 12001:34");
  EXPECT_EQ(Sent(), "");

  // The only art removed leaves an empty list.
  ServerList({{12001, 34}});
  // Slot 1 still holds 12001 from the earlier list, because the one-entry list above wrote slot 0
  // alone. It is emptied so that the removal has nothing to move up.
  TVO_KFManager::TrainerArts[1] = {};
  Open();
  RightClickTeach(0);
  EXPECT_EQ(TVO_KFManager::TrainerCount, 0);
  // A click on a row beyond the list asks nothing and makes no entry.
  ClickTeach(0);
  EXPECT_FALSE(input.numberAnswer);
  // The answer is also called directly, with no question open, to show that an answer without a
  // selected entry writes nothing to slot 0.
  mav_WuGonTrain->AnswerTeachLevel(true, 5);
  EXPECT_EQ(TVO_KFManager::TrainerArts[0].working.value, 0);
  EXPECT_EQ(TVO_KFManager::TrainerCount, 0);
}

TEST_F(TeachingWindowTest, ALongServerListIsEditedInItsFirst31Slots) {
  std::vector<std::pair<uint16_t, uint16_t>> entries;
  // The ids run from 12001 to 12040, so a slot's number can be read from its id: slot 30 holds
  // 12031 and slot 31 holds 12032. None is learnt, so opening does not adjust the levels.
  for (uint16_t i = 0; i < 40; ++i) entries.emplace_back(static_cast<uint16_t>(12001 + i), 1);
  ServerList(entries);
  Tmav_WuGonTrain& w = Open();
  EXPECT_EQ(w.teachScroll->itemCount, 40);
  w.teachScroll->firstVisibleItem = 33;
  ClickTeach(0);
  EXPECT_FALSE(input.numberAnswer) << "slot 33 lies beyond the edited slots";
  RightClickTeach(0);
  EXPECT_EQ(TVO_KFManager::TrainerCount, 40);
  // With 24 as the first visible item, row 6 is slot 30, the last one that can be edited. Removing
  // it leaves it empty instead of pulling slot 31 down.
  w.teachScroll->firstVisibleItem = 24;
  RightClickTeach(6);
  EXPECT_EQ(TVO_KFManager::TrainerArts[30].working.artId, 0);
  EXPECT_EQ(TVO_KFManager::TrainerArts[31].working.artId, 12032) << "slots beyond 30 are not moved";
}

TEST_F(TeachingWindowTest, TheIntroductionIsSentWhenChangedWithoutItsFinalLineBreak) {
  ServerList({});
  TVO_KFManager::TeachInfoText = "old";
  Tmav_WuGonTrain& w = Open();
  EXPECT_EQ(w.introduction->lines, std::vector<std::string>{"old"});
  // The editor's text ends in a line break the server's text lacks: it differs once, then no more.
  w.ConfirmChanges();
  // The bytes spell "old" without the break, while the stored text keeps it. That stored form is
  // what the next confirmation compares with, so the second one finds no difference.
  EXPECT_EQ(Sent(), "99 0D 6F 6C 64");
  EXPECT_EQ(TVO_KFManager::TeachInfoText, "old\r\n");
  w.ConfirmChanges();
  EXPECT_EQ(Sent(), "") << "unchanged";
  // The empty last line adds no break of its own, so the text ends in one line break after "cd".
  // The inner break is sent as 0D 0A and the final one is dropped.
  w.introduction->lines = {"ab", "cd", ""};
  w.ConfirmChanges();
  EXPECT_EQ(Sent(), "99 0D 61 62 0D 0A 63 64");
  EXPECT_EQ(TVO_KFManager::TeachInfoText, "ab\r\ncd\r\n");
  w.ConfirmChanges();
  EXPECT_EQ(Sent(), "");
  // A single empty line gives an empty text. That differs from the stored one, so the message goes
  // out with its two header bytes and no content.
  w.introduction->lines = {""};
  w.ConfirmChanges();
  EXPECT_EQ(Sent(), "99 0D") << "an emptied introduction is sent empty";
  EXPECT_EQ(TVO_KFManager::TeachInfoText, "");
}

}  // namespace
