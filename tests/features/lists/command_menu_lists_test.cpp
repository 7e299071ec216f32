// The command menu's lists: the mentor rows' refusals and what they open, the apprentice list acting on
// the apprentice captured with the action, the targeted clicks' checks, the master query by name, the
// item removal amount and the small lists' choices.
#include "features/lists/command_menu_lists.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/format.h"
#include "hud/list_form.h"
#include "support/command_family_world.h"
#include "support/null_command_menu_lists.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

// Opens the command menu's lists against stub data, chooses rows or clicks a person, and checks
// the one notice, the bytes sent and the windows opened. The stub answers from plain fields and
// logs the windows it is asked for in one list, in order. Some results outlast a choice in the
// global CommandListState, so tests that repeat cases reset it along with the world. SentHex takes
// what is queued, which lets a test separate the bytes of opening a list from those of choosing in
// it.
class MenuListWorld : public TNullCommandListWorld {
 public:
  bool teachingSetUp = true;
  bool masterSwitch = true;
  std::vector<TApprenticeEntry> apprentices;
  std::vector<TTeachableArt> arts;
  bool trainee = false;
  int32_t masterId = 0;
  bool studyOpen = false;
  bool safeBox = false;
  std::vector<TGunEntry> guns;
  std::vector<TFactionEntry> factions;
  std::vector<TRemovableItem> removable;
  std::vector<std::string> opened;

  bool TeachingSetUp() override { return teachingSetUp; }
  bool MasterSwitchOn() override { return masterSwitch; }
  std::vector<TApprenticeEntry> Apprentices() override { return apprentices; }
  std::vector<TTeachableArt> TeachableArts() override { return arts; }
  bool SchoolTrainee() override { return trainee; }
  int32_t OwnMasterId() override { return masterId; }
  bool StudyWindowOpen() override { return studyOpen; }
  bool HasSafeBox() override { return safeBox; }
  std::vector<TGunEntry> Guns() override { return guns; }
  std::vector<TFactionEntry> Factions() override { return factions; }
  std::vector<TRemovableItem> RemovableItems() override { return removable; }
  void OpenTeachingWindow() override { opened.push_back("teaching"); }
  void OpenLearnRestriction(int32_t art, const std::string& name) override {
    opened.push_back(Format("restriction %d %s", art, name.c_str()));
  }
  void OpenGunLoading(int32_t row) override { opened.push_back(Format("gun %d", row)); }
  void OpenPorterStorage(int32_t target) override { opened.push_back(Format("porter %d", target)); }
  void OpenInlay(int32_t kind) override { opened.push_back(Format("inlay %d", kind)); }
};

class CommandMenuListsTest : public CommandFamilyTest {
 protected:
  void SetUp() override {
    CommandFamilyTest::SetUp();
    // The lists reach their data through this global pointer, which must point at the stub before
    // a list is shown.
    SetCommandListWorld(&lists);
    manager.AddWindow(&list);
    // This state is global and would carry a pending action from one test into the next.
    CommandListState = {};
  }
  void TearDown() override {
    // Taken out before the fixture and its stub are destroyed, so that no dangling pointer stays
    // behind.
    SetCommandListWorld(nullptr);
    CommandFamilyTest::TearDown();
  }
  void Choose(int32_t row) {
    ASSERT_TRUE(list.OnChoose) << "the list has no choice";
    // The handler is copied and the list closed before the call. A choice may open another list in
    // the same window, and closing afterwards would shut that one instead.
    const TListRowEvent choose = list.OnChoose;
    if (list.CloseOnChoose) list.CloseList();
    choose(row);
  }
  // A person other than the own one under the pointer, known to the player directory.
  void HoverPerson(int32_t id, int32_t school, uint8_t rank = 0) {
    // Fills in the target that the click functions read. Rank 0 is an ordinary person here; the
    // merchant case passes 140.
    world.hover.kind = TTargetKind::Person;
    world.hover.person.id = id;
    world.hover.person.schoolId = school;
    world.hover.person.firstRank = rank;
    world.hover.person.hasPlayerRecord = true;
  }

  MenuListWorld lists;
  Tqo_MenuHandler manager;
  TDox_Form list;
  ScopedGlobal<Tqo_MenuHandler> managerSlot{qo_MenuHandler, &manager};
  ScopedGlobal<TDox_Form> listSlot{Dox_Form, &list};
};

TEST_F(CommandMenuListsTest, MentorRowsRefuseOrOpenWhatTheyName) {
  struct Case {
    const char* name;
    std::function<void(TRecordingCommandWorld&, MenuListWorld&)> setup;
    int32_t row;
    std::string notice;
    std::string sent;
    std::vector<std::string> opened;
    std::string shownTitle;  // the list showing after the choice, "" none
  };
  const TApprenticeEntry pupil{7001, "pupil"};
  // Rows 4 and 5 need a school and an apprentice, and the school is checked first. Row 6 goes on
  // without a school, where row 4 stops. Row 7 shows the list even when it is empty.
  const Case cases[] = {
      {"teaching", {}, 1, "", "99 14 88 13 00 00", {"teaching"}, ""},
      {"conditions", {}, 2, "", "99 14 88 13 00 00", {}, GB("传 授 武 功 学 习 条 件 设 定")},
      {"take without teaching",
       [](auto&, auto& l) { l.teachingSetUp = false; },
       3,
       GB("你已经达到师父的条件 但你还没有设定武功传授"),
       "",
       {},
       ""},
      {"take with the switch off",
       [](auto&, auto& l) { l.masterSwitch = false; },
       3,
       GB("请先打开师徒关系开关"),
       "",
       {},
       ""},
      {"warn without school",
       [&](auto&, auto& l) { l.apprentices = {pupil}; },
       4,
       GB("你没有门派 无法使用此指令"),
       "",
       {},
       ""},
      {"warn without apprentices",
       [](auto& w, auto&) { w.schoolId = 3; },
       5,
       GB("你没有徒弟 无法使用此指令"),
       "",
       {},
       ""},
      {"warn",
       [&](auto& w, auto& l) { w.schoolId = 3, l.apprentices = {pupil}; },
       4,
       "",
       "",
       {},
       GB("徒弟名单")},
      {"expel with little fame",
       [&](auto& w, auto& l) {
         // One point below the 2000 that expelling asks for.
         w.schoolId = 3, w.fame = 1999;
         l.apprentices = {pupil};
       },
       6,
       GB("名声低于2000不能开除徒弟"),
       "",
       {},
       ""},
      {"expel without school",
       [&](auto&, auto& l) { l.apprentices = {pupil}; },
       6,
       "",
       "",
       {},
       GB("徒弟名单")},
      {"view", {}, 7, "", "", {}, GB("徒弟名单")},
  };
  for (const Case& c : cases) {
    ResetWorld();
    // Assigned in place, so the pointer installed in SetUp stays valid.
    lists = MenuListWorld{};
    // Some cases have no setup, and calling an empty std::function would throw.
    if (c.setup) c.setup(world, lists);
    ShowMentorList();
    // Opening the list sends a command of its own. Reading it here leaves just the bytes of the
    // choice for the check below.
    EXPECT_EQ(SentHex(), "99 0F") << c.name;
    EXPECT_EQ(list.Lines.size(), 7u) << c.name;
    Choose(c.row);
    EXPECT_EQ(world.OnlyNotice(), c.notice) << c.name;
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    EXPECT_EQ(lists.opened, c.opened) << c.name;
    // A choice that opens a list reuses the same window, so the title tells which one is showing
    // now.
    EXPECT_EQ(list.Showing ? list.Title : "", c.shownTitle) << c.name;
  }
  // The successful row 3 shows neither notice nor bytes, so it is checked apart, by the click it
  // arms.
  ResetWorld();
  ShowMentorList();
  Choose(3);
  EXPECT_EQ(world.TakeJournal(), std::vector<std::string>{"arm 6"}) << "the take-apprentice click is armed";
}

TEST_F(CommandMenuListsTest, ApprenticeListActsOnItsRowByTheActionOfItsOpening) {
  // School and fame are high enough for rows 4, 5 and 6, so each of them gets as far as the
  // apprentice list.
  world.schoolId = 3;
  world.fame = 5000;
  lists.apprentices = {{7001, "first"}, {7002, "second"}};
  struct Case {
    int32_t mentorRow;
    const char* sent;
  };
  // The second byte tells the actions apart: 09 for row 6, 0A for row 4 and 0B for row 5. The id
  // 7002 is 0x1B5A, sent as 5A 1B 00 00.
  for (const Case& c :
       {Case{6, "99 09 5A 1B 00 00"}, Case{4, "99 0A 5A 1B 00 00"}, Case{5, "99 0B 5A 1B 00 00"}}) {
    ShowMentorList();
    SentHex();
    Choose(c.mentorRow);
    ASSERT_TRUE(list.Showing);
    EXPECT_EQ(list.Lines, (std::vector<std::string>{"first", "second"}));
    const TListRowEvent choose = list.OnChoose;
    // The table changes before the choice: the row still stands for the apprentice shown.
    lists.apprentices = {{9999, "other"}};
    // The action is wiped as well: the handler has to work from what it captured when the list
    // opened. Reading the live table would find no second row.
    CommandListState.apprenticeAction = 0;
    choose(2);
    EXPECT_EQ(SentHex(), c.sent) << c.mentorRow;
    // Puts the apprentices back, since the next pass opens the list again from this table.
    lists.apprentices = {{7001, "first"}, {7002, "second"}};
  }
  ShowApprenticeList(false);
  EXPECT_FALSE(list.OnChoose) << "the plain view has no choice";
  EXPECT_FALSE(list.HighlightHover);
}

TEST_F(CommandMenuListsTest, TargetedClicksCheckThePersonUnderThePointer) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    void (*click)();
    std::string notice;
    std::string sent;
  };
  // Cases with neither notice nor bytes are refusals in silence: the own person, and learning
  // while in a team. A character without a school may ask a master of school 4, whereas one of
  // school 3 may not. Scenes 2804, 24999 and 23000 pass the place check, which 1322 fails.
  const Case cases[] = {
      {"own person", [&] { HoverPerson(world.ownId, 0); }, &TakeApprenticeClicked, "", ""},
      {"already a pupil",
       [&] {
         HoverPerson(7001, 0), lists.apprentices = {{7001, "a"}};
       },
       &TakeApprenticeClicked, GB("他已经是你的徒弟了"), ""},
      {"merchant", [&] { HoverPerson(7002, 0, 140); }, &TakeApprenticeClicked, GB("商人无法拜师"), ""},
      {"take", [&] { HoverPerson(7002, 0); }, &TakeApprenticeClicked, "", "99 08 5A 1B 00 00"},
      {"master of another school", [&] { HoverPerson(7002, 4), world.schoolId = 3; }, &AskMasterClicked,
       GB("只能拜同门派的人为师"), ""},
      {"master without own school", [&] { HoverPerson(7002, 4); }, &AskMasterClicked, "",
       "99 07 5A 1B 00 00"},
      {"learn from another school", [&] { HoverPerson(7002, 4), world.schoolId = 3; },
       &LearnFromMasterClicked, GB("只能跟同门派的人学武消点"), ""},
      {"trainee learns from another",
       [&] {
         HoverPerson(7002, 3), world.schoolId = 3;
         lists.trainee = true, lists.masterId = 7009;
       },
       &LearnFromMasterClicked, GB("你是见习生只能跟师父学武消点"), ""},
      {"learn outdoors", [&] { HoverPerson(7002, 3), world.schoolId = 3, world.sceneNumber = 1322; },
       &LearnFromMasterClicked, GB("必须在家里面或各城镇内景才能向师父学武消点"), ""},
      {"learn unconscious",
       [&] { HoverPerson(7002, 3), world.schoolId = 3, world.sceneNumber = 2804, world.unconsciousness = 1; },
       &LearnFromMasterClicked, GB("昏迷中......"), ""},
      {"learn in a team",
       [&] { HoverPerson(7002, 3), world.schoolId = 3, world.sceneNumber = 24999, world.inTeam = true; },
       &LearnFromMasterClicked, "", ""},
      {"learn", [&] { HoverPerson(7002, 3), world.schoolId = 3, world.sceneNumber = 23000; },
       &LearnFromMasterClicked, "", "99 14 5A 1B 00 00 | 99 06 5A 1B 00 00"},
  };
  for (const Case& c : cases) {
    ResetWorld();
    lists = MenuListWorld{};
    // Without this an earlier case could leave the pending mark that is checked after the loop.
    CommandListState = {};
    c.setup();
    c.click();
    EXPECT_EQ(world.OnlyNotice(), c.notice) << c.name;
    EXPECT_EQ(SentHex(), c.sent) << c.name;
  }
  // Reads what the final case left behind, so the successful learning case has to stay last in the
  // table.
  EXPECT_TRUE(CommandListState.learningPending);
  EXPECT_EQ(CommandListState.learningId, 7002);
}

TEST_F(CommandMenuListsTest, MasterQueryByNameRefusesUnknownAndOwnNames) {
  world.players["master"] = TKnownPlayer{7005, 3, false};
  world.players["me"] = TKnownPlayer{world.ownId, 3, false};
  ShowMasterQueryList();
  EXPECT_EQ(list.Lines, (std::vector<std::string>{GB("直接点选玩家"), GB("输入玩家名字")}));
  Choose(2);
  ASSERT_EQ(world.prompts, std::vector<std::string>{GB("请输入师父玩家的名字")});
  // The same stored answer function is called three times, each call standing for one typed name.
  // The two refused names send nothing that would show up in the later check.
  world.textAnswer(true, "nobody");
  EXPECT_EQ(world.OnlyNotice(), GB("此人目前不在线上"));
  world.textAnswer(true, "me");
  EXPECT_EQ(world.OnlyNotice(), GB("不能查询自己"));
  world.textAnswer(true, "master");
  // The query sends the same pair of commands as the learning click, here with 7005, which is
  // 0x1B5D.
  EXPECT_EQ(SentHex(), "99 14 5D 1B 00 00 | 99 06 5D 1B 00 00");
  EXPECT_EQ(CommandListState.queriedId, 7005);
}

TEST_F(CommandMenuListsTest, ItemRemovalOffersOneLessThanCarried) {
  // The second number is the amount carried. One piece must stay, so 5 allows 1 to 4, and a single
  // piece allows none and is refused before any question.
  lists.removable = {{30001, 5}, {30002, 1}};
  ShowItemRemovalList();
  ASSERT_EQ(list.Lines.size(), 2u);
  EXPECT_EQ(list.Lines[0],
            Format("%-16s", "item30001") + std::string(6, ' ') + GB("5点/1个") + std::string(16, ' ') + "5");
  Choose(2);
  EXPECT_EQ(world.OnlyNotice(), GB("身上物品数量不可小于1"));
  ShowItemRemovalList();
  Choose(1);
  ASSERT_EQ(world.prompts.size(), 1u);
  EXPECT_EQ(world.prompts[0], GB("确定选择「") + "item30001" + GB("」？    ") + GB("请输入数量 1..4"));
  // Empties the journal so that the check after the wrong number sees only what that answer
  // caused.
  world.TakeJournal();
  world.numberAnswer(true, 5);
  EXPECT_EQ(world.OnlyNotice(), GB("请输入正确数量"));
  EXPECT_EQ(world.TakeJournal(), std::vector<std::string>{"input limit 16"});
  // The second answer is accepted. In the bytes 31 75 is item 30001 and 04 00 the amount.
  world.numberAnswer(true, 4);
  EXPECT_EQ(SentHex(), "31 5D 31 75 04 00");
  // The rows' data is cleared once the command has gone out.
  EXPECT_TRUE(list.DataList1.empty());
  EXPECT_TRUE(list.DataStrings.empty());
}

TEST_F(CommandMenuListsTest, SmallListsOpenOrSendByRow) {
  lists.arts.resize(40, TTeachableArt{9001, "art"});
  lists.arts[0] = {8003, "sword"};
  // Index 12 is the thirteenth art, so the 12 before it are listed and the named ones after it are
  // not.
  lists.arts[12].name.clear();
  ShowTeachingConditions();
  EXPECT_EQ(list.Lines.size(), 12u) << "the first empty name ends the list";
  Choose(1);
  EXPECT_EQ(world.OnlyNotice(), GB("基本武功学习条件比照系统设定"));
  ShowTeachingConditions();
  // Row 2 is art 9001 and opens the restriction window, whereas 8003 in row 1 got the notice about
  // basic arts.
  Choose(2);
  lists.arts.assign(40, TTeachableArt{9001, "art"});
  ShowTeachingConditions();
  EXPECT_EQ(list.Lines.size(), 31u) << "at most 31 arts";

  ShowPorterList();
  EXPECT_EQ(list.Title, GB("请选择要存放的方式"));
  EXPECT_EQ(list.TitleColor, 0x001F);
  EXPECT_EQ(list.LineColor, 0x0841) << "the porter list takes the spar list's line colour";
  EXPECT_EQ(list.FixedLineLeft, 25);
  EXPECT_EQ(list.Lines, (std::vector<std::string>{GB("1.存放钱庄"), GB("2.存放保险箱")}));
  Choose(2);
  EXPECT_EQ(world.OnlyNotice(), GB("你没有保险箱"));
  ShowPorterList();
  Choose(1);
  ShowInlayList();
  // Row 2 is passed on as kind 4, so the row number is not what the window receives.
  Choose(2);

  // Apart from the item, the guns differ in their last two numbers: 0 and 10 give the notice, 3
  // and 7 open the loading window.
  lists.guns = {TGunEntry{40001, 0, 0, 10, 0, 10}, TGunEntry{40002, 0, 0, 10, 3, 7}};
  ShowGunLoadingList();
  Choose(1);
  EXPECT_EQ(world.OnlyNotice(), GB("你身上没有子弹可装填, 这把枪也没有子弹可取出"));
  ShowGunLoadingList();
  Choose(2);

  lists.factions = {{50, 7100, "old"}, {101, 7101, "mine"}, {102, 7102, "theirs"}};
  // Makes the character the person named in the second entry, so that choosing this faction is
  // refused.
  world.ownId = 7101;
  ShowFactionList();
  EXPECT_FALSE(list.Showing) << "only a faction leader gets the list";
  world.leadsSchool = true;
  ShowFactionList();
  EXPECT_EQ(list.Lines, (std::vector<std::string>{"mine", "theirs"})) << "ids above 100 only";
  Choose(1);
  EXPECT_EQ(world.OnlyNotice(), GB("别闹了！"));
  ShowFactionList();
  // Rows count what is shown, not the table: with id 50 left out, row 2 is the third entry, and
  // its 7102 goes out as BE 1B 00 00.
  Choose(2);
  EXPECT_EQ(SentHex(), "9E 3A BE 1B 00 00");
  // The refused choices add nothing here; the entries stand in the order of the successful ones
  // above.
  EXPECT_EQ(lists.opened, (std::vector<std::string>{"restriction 9001 art", "porter 1", "inlay 4", "gun 2"}));
}

}  // namespace
