// The work areas' messages through the dispatch: one work result by area kind (100), progress values
// whose 0 ends the own work (101), sowing (102), slot flags (103), field states up to slot 20 (108),
// area values (109) and a broken or worn tool (105), with the work model, the advanced-skill model and
// the automation panel recorded in the harness's journal; the work model is the running client's, so
// its plots, areas and gains are checked too; bodies cut short and values out of range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "features/housing/city_work.h"
#include "features/housing/housing_live.h"
#include "link/msg_sender.h"
#include "scene/scene_ctrl.h"
#include "services/automation_services.h"
#include "services/growth_services.h"
#include "services/housing_services.h"
#include "shell/stage_ctrl.h"
#include "support/byte_builder.h"
#include "support/item_table_fixture.h"
#include "support/null_automation_services.h"
#include "support/null_growth_services.h"
#include "support/scoped_global.h"
#include "support/stage_harness.h"
#include "ui/cursor.h"

namespace {

constexpr uint16_t kWorkLog = 30040;       // bag 3: a work result
constexpr uint16_t kWorkAxe = 30041;       // bag 3, kind '#': a tool the pointer carries
constexpr uint16_t kWorkSpade = 30042;     // bag 3: a plain tool
constexpr uint16_t kWorkNeedle = 48036;    // the carving needle
constexpr uint16_t kWorkAdvanced = 45204;  // an advanced-skill tool
constexpr int32_t kWorkOwnId = 4321;

// The body of message 100: nine bytes, with item (2), count (1), skill (1), level (1) and
// experience (4), numbers low byte first. The fields travel in this order, but ApplyWorkResult
// takes experience, level and then skill. WorkResult(kWorkLog, 2, 1, 5, 700) is therefore
// journalled as "result 30040 2 700 5 1".
std::string WorkResult(uint16_t item, uint8_t count, uint8_t skill, uint8_t level, int32_t experience) {
  return Int16ToLeBytes(item) + Le8(count) + Le8(skill) + Le8(level) + Int32ToLeBytes(experience);
}

// The body of message 105: six bytes, with the tool (2), its second value (2), the uses it had and
// the uses it has now. A last byte of 0 means the tool broke; any other value is the new number of
// uses.
std::string Tool(uint16_t tool, uint16_t second, uint8_t grade, uint8_t newGrade) {
  return Int16ToLeBytes(tool) + Int16ToLeBytes(second) + Le8(grade) + Le8(newGrade);
}

// The running client's work model, each call also written to the journal.
class WorkModelRecorder : public THousingLive {
 public:
  // The journal is held by reference and belongs to the harness, so the harness must be built
  // before this recorder and outlive it. The member order in the fixture provides that.
  explicit WorkModelRecorder(std::vector<std::string>& journal) : journal_(journal) {}
  // The entry is written before the call goes on to the live model, as in the other overrides
  // here. The journal therefore shows the arguments as the handler passed them, even if the model
  // then rejects or changes something.
  void ApplyWorkResult(uint16_t item, uint8_t count, int32_t experience, uint8_t level,
                       uint8_t skill) override {
    journal_.push_back(Format("result %u %u %d %u %u", item, count, experience, level, skill));
    THousingLive::ApplyWorkResult(item, count, experience, level, skill);
  }
  void SetWorkAreaValue(int32_t kind, int32_t index, int32_t value) override {
    journal_.push_back(Format("area %d %d %d", kind, index, value));
    THousingLive::SetWorkAreaValue(kind, index, value);
  }
  void StopWork() override {
    journal_.push_back("stop work");
    THousingLive::StopWork();
  }
  void OccupyWorkSlot(int32_t worker, int32_t slot, uint16_t item) override {
    journal_.push_back(Format("occupy %d %d %u", worker, slot, item));
    THousingLive::OccupyWorkSlot(worker, slot, item);
  }
  void MarkWorkSlotSown(int32_t slot) override {
    journal_.push_back(Format("sown %d", slot));
    THousingLive::MarkWorkSlotSown(slot);
  }
  void SetWorkSlotOccupied(int32_t slot, uint8_t flag) override {
    journal_.push_back(Format("slot %d %u", slot, flag));
    THousingLive::SetWorkSlotOccupied(slot, flag);
  }
  void SetFieldState(int32_t slot, uint8_t crop, uint16_t seed, uint8_t seconds) override {
    journal_.push_back(Format("field %d %u %u %u", slot, crop, seed, seconds));
    THousingLive::SetFieldState(slot, crop, seed, seconds);
  }
  void ClearWork() override {
    journal_.push_back("clear work");
    THousingLive::ClearWork();
  }
  void ClearDrawerWorkFlag() override {
    journal_.push_back("drawer flag cleared");
    THousingLive::ClearDrawerWorkFlag();
  }

 private:
  std::vector<std::string>& journal_;
};

// Stands in for the advanced-skill model: it keeps no state of its own beyond the spare switch,
// and it writes down the calls that the broken-tool message makes.
class WorkSkillRecorder : public TNullGrowthServices {
 public:
  explicit WorkSkillRecorder(std::vector<std::string>& journal) : journal_(journal) {}
  bool FindSpareTool(uint16_t tool, uint16_t& second, uint8_t& grade) override {
    // With no spare the method returns before it writes an entry and leaves both output values
    // untouched. A test that expects no "spare" line is thus still consistent with the search
    // having been made.
    if (!spare) return false;
    journal_.push_back(Format("spare %u", tool));
    // These two values come back in the restart call, which shows that the handler passes on the
    // spare's data and not that of the broken tool: second 8 and grade 30 become "restart 30 8
    // 45204".
    second = 8;
    grade = 30;
    return true;
  }
  void RestartAdvancedWork(uint8_t grade, uint16_t second, uint16_t ownTool) override {
    journal_.push_back(Format("restart %u %u %u", grade, second, ownTool));
  }
  void SetWorkState(int32_t state) override { journal_.push_back(Format("skill state %d", state)); }
  void ClearWorkRepeat() override { journal_.push_back("repeat cleared"); }
  bool spare = false;

 private:
  std::vector<std::string>& journal_;
};

// Stands in for the automation panel. The handler reads the recipe and the failure count from it
// and writes the raised count back, so a case can set both before its message.
class WorkPanelRecorder : public TNullAutomationServices {
 public:
  explicit WorkPanelRecorder(std::vector<std::string>& journal) : journal_(journal) {}
  int32_t ComposeRecipe() override { return recipe; }
  int32_t ComposeFailures() override { return failures; }
  void SetComposeFailures(int32_t count, const std::string& label) override {
    // The count is stored as well as journalled, so a further failure would go on from it.
    // Starting at 0, one failed result gives the label's text followed by 1.
    failures = count;
    journal_.push_back("lbl11 " + label);
  }
  int32_t recipe = 0;
  int32_t failures = 0;

 private:
  std::vector<std::string>& journal_;
};

// Puts the recorders in the service slots around a real stage dispatch and a real scene
// controller. Tests send a message body and compare the journal entries it caused, then check the
// role, pointer and work model for what the journal does not show.
class WorkRepliesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    items.Add({.id = kWorkLog, .kind = 20, .maxUses = 1, .name = "log"});
    items.Add({.id = kWorkAxe, .kind = '#', .maxUses = 50, .name = "axe"});
    items.Add({.id = kWorkSpade, .kind = 20, .maxUses = 50, .name = "spade"});
    items.Add({.id = kWorkNeedle, .kind = 20, .maxUses = 50, .name = "needle"});
    items.Add({.id = kWorkAdvanced, .kind = 20, .maxUses = 50, .name = "chisel"});
    // The members are already constructed when SetUp runs, so the recording housing service is in
    // its slot before the scene controller asks it for a work model. The items are added first, so
    // the messages find their names and kinds.
    CreateSceneController();
    ASSERT_NE(qo_Role, nullptr);
    qo_Role->SetOwnId(kWorkOwnId);
    // The scene controller made a fresh work model through the housing service.
    ASSERT_NE(Lir_Work, nullptr);
    // Drops whatever the set-up itself wrote, so the first Send of a test returns the entries of
    // its own message alone.
    h.TakeJournal();
  }
  // Runs while the fixture's members still exist, so the scene controller is taken down with its
  // services in place. The check makes sure that no work model is left over for the next test.
  void TearDown() override {
    FreeSceneController();
    EXPECT_EQ(Lir_Work, nullptr);
  }
  // Dispatches one message and empties the journal, so consecutive calls never see each other's
  // entries. When a body is expected to throw, the tests call Dispatch directly and take the
  // journal afterwards, because an exception here would skip the return.
  std::vector<std::string> Send(uint8_t type, const std::string& body) {
    h.stage->Dispatch(type, body);
    return h.TakeJournal();
  }
  // Counts the pieces of an item in bag 3 that are in one slot state. BagLength is indexed from 0
  // while BagAt takes the bag's number, so index 2 and bag 3 are the same bag.
  int32_t InState(uint16_t item, uint8_t state) const {
    int32_t n = 0;
    for (int32_t i = 0; i < qo_Role->BagLength[2]; ++i) {
      const BagSlot& slot = qo_Role->BagAt(3)[i];
      if (slot.item == item && SlotState(slot) == state) ++n;
    }
    return n;
  }

  ItemTableFixture items;
  // The harness stands before the recorders because they keep a reference to its journal. Members
  // are destroyed in reverse order, so the journal is still there when the recorders go.
  StageHarness h;
  Tqo_Cursor cursor;
  ScopedGlobal<Tqo_Cursor> cursorSet{qo_Cursor, &cursor};
  Tqo_MsgSender sender;
  ScopedGlobal<Tqo_MsgSender> senderSet{qo_MsgSender, &sender};
  WorkModelRecorder work{h.journal};
  WorkSkillRecorder skill{h.journal};
  WorkPanelRecorder panel{h.journal};
  // The slots come after the objects they point at and are therefore destroyed before them, so no
  // slot outlives its recorder.
  ScopedGlobal<THousingServices> workSet{HousingServices, &work};
  ScopedGlobal<TGrowthServices> skillSet{GrowthServices, &skill};
  ScopedGlobal<TAutomationServices> panelSet{AutomationServices, &panel};
};

TEST_F(WorkRepliesTest, AWorkResultTellsItsItemOrTheAreasFailureAndStoresTheSkill) {
  struct Case {
    const char* name;
    int32_t areaKind;
    uint8_t cursorWorkKind;
    int32_t recipe;
    std::string body;
    std::vector<std::string> journal;
  };
  // Count 0 marks a failure, and the item is then passed on as 0 whatever the body named. The area
  // kind picks the failure notice; for kind 4 the pointer's work kind decides further, 4 meaning
  // seeds and 0 farming. The panel's count is touched only in the row with a recipe, where it goes
  // from 0 to 1 before the result is stored.
  const Case cases[] = {
      {"an item of other work is not answered", 1, 0, 0, WorkResult(12183, 1, 2, 3, 40), {}},
      {"success",
       1,
       0,
       0,
       WorkResult(kWorkLog, 2, 1, 5, 700),
       {"ticker " + GB("得到 ") + "log", Format("result %u 2 700 5 1", kWorkLog)}},
      {"wood",
       1,
       0,
       0,
       WorkResult(kWorkLog, 0, 1, 5, 700),
       {"ticker " + GB("好硬的木头,手都长水泡了..."), "result 0 0 700 5 1"}},
      {"fishing",
       2,
       0,
       0,
       WorkResult(kWorkLog, 0, 2, 6, 80),
       {"ticker " + GB("鱼都不吃饵,等到快睡着..."), "result 0 0 80 6 2"}},
      {"mining",
       3,
       0,
       0,
       WorkResult(kWorkLog, 0, 3, 1, 9),
       {"ticker " + GB("好难挖,手都长水泡了..."), "result 0 0 9 1 3"}},
      {"gathering seeds",
       4,
       4,
       0,
       WorkResult(kWorkLog, 0, 4, 1, 9),
       {"ticker " + GB("采集种子失败"), "result 0 0 9 1 4"}},
      {"farming", 4, 0, 0, WorkResult(44201, 0, 4, 1, 9), {"ticker " + GB("耕种失败"), "result 0 0 9 1 4"}},
      {"other work without a recipe",
       0,
       0,
       0,
       WorkResult(kWorkLog, 0, 5, 1, 9),
       {"ticker " + GB("工作失败"), "result 0 0 9 1 5"}},
      {"other work counts the panel's failures",
       7,
       0,
       3,
       WorkResult(kWorkLog, 0, 5, 1, 9),
       {"ticker " + GB("工作失败"), "lbl11 " + GbToDisplayText(GB("失败：")) + "1", "result 0 0 9 1 5"}},
  };
  // Bags and skills are not reset between the rows, so the checks after the loop see the sum of
  // them. The panel's failures are reset, which is why its row expects a count of exactly 1.
  for (const Case& c : cases) {
    Lir_Work->WorkingKind = static_cast<uint8_t>(c.areaKind);
    cursor.workKind = c.cursorWorkKind;
    panel.recipe = c.recipe;
    panel.failures = 0;
    EXPECT_EQ(Send(100, c.body), c.journal) << c.name;
  }
  // The one success put its two logs in the bags; the last result stored skill 5's level (code 200).
  EXPECT_EQ(qo_Role->CountItemSlots(kWorkLog), 2);
  EXPECT_TRUE(qo_Role->TestAttribute(200, 2, 1));
}

TEST_F(WorkRepliesTest, AFailedFieldStopsOrRestartsAutomaticWork) {
  Lir_Work->WorkingKind = 4;
  qo_Role->AutoWorkMode = 1;
  // 44201 goes on with the next cycle: without materials automatic work ends quietly.
  EXPECT_EQ(Send(100, WorkResult(44201, 0, 4, 1, 9)),
            (std::vector<std::string>{"ticker " + GB("耕种失败"), "result 0 0 9 1 4"}));
  EXPECT_EQ(qo_Role->AutoWorkMode, 0);
  // Other items start the material work again: none is found, so it ends with its notice.
  qo_Role->AutoWorkMode = 1;
  // The order matters: the automatic work is settled, with its notice, before the result reaches
  // the work model. The mode had to be set to 1 again because the message before this one ended
  // it.
  EXPECT_EQ(
      Send(100, WorkResult(kWorkLog, 0, 4, 1, 9)),
      (std::vector<std::string>{"ticker " + GB("耕种失败"), "ticker " + GB("取消自动"), "result 0 0 9 1 4"}));
  EXPECT_EQ(qo_Role->AutoWorkMode, 0);
}

TEST_F(WorkRepliesTest, ALongItemNameIsCutToTheNoticesLength) {
  items.Add({.id = 30049, .kind = 20, .maxUses = 1, .name = std::string(64, 'n')});
  const std::vector<std::string> journal = Send(100, WorkResult(30049, 1, 0, 0, 0));
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal[0], "ticker " + (GB("得到 ") + std::string(64, 'n')).substr(0, 69));
}

TEST_F(WorkRepliesTest, ProgressValueZeroEndsTheOwnWork) {
  qo_Role->WorkState = 5;
  cursor.SetKind(22);
  // Records of six bytes: kind, index and a four-byte value. The first, 300, leaves area 2 of kind
  // 1 active; the second, 0, stops the own work. The two bytes at the end are too few for a third
  // record and cause neither an entry nor an error.
  const std::string records = Le8(1) + Le8(2) + Int32ToLeBytes(300) + Le8(2) + Le8(4) + Int32ToLeBytes(0) +
                              "\x01\x02";  // a partial record is ignored
  EXPECT_EQ(Send(101, records),
            (std::vector<std::string>{"area 1 2 300", "area 2 4 0", "drawer flag cleared", "stop work"}));
  EXPECT_EQ(qo_Role->WorkState, 0);
  EXPECT_EQ(cursor.cursorKind, 0);
  EXPECT_EQ(Lir_Work->AreaState(1, 2), 1);
  EXPECT_EQ(Lir_Work->AreaState(2, 4), 0);
  const std::vector<std::string> sent = h.TakeQueued();
  ASSERT_EQ(sent.size(), 1u);
  // The stop message: type 90, a sequence number, action 3 and zeros, a check byte.
  EXPECT_EQ(sent[0].substr(0, 3), "5A ");
  // The message is hex text with three characters to a byte, so position 15 is byte 5: one type
  // byte and four bytes of sequence number are skipped. The 24 characters are eight bytes, the
  // action 3 and seven zeros. The sequence number and the check byte are left out of the
  // comparison.
  EXPECT_EQ(sent[0].substr(15, 24), "03 00 00 00 00 00 00 00 ");
  // A value beyond 65535 ends the message after the records before it.
  EXPECT_THROW(
      h.stage->Dispatch(101, Le8(1) + Le8(1) + Int32ToLeBytes(7) + Le8(1) + Le8(2) + Int32ToLeBytes(65536)),
      ERangeError);
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"area 1 1 7"});
}

TEST_F(WorkRepliesTest, SowingSlotFlagsFieldsAndAreaValues) {
  struct Case {
    const char* name;
    uint8_t type;
    std::string body;
    std::vector<std::string> journal;
  };
  // In message 102 the last byte is the outcome: 1 sown, 2 failed, 3 cleared. Slot 20 is the last
  // one accepted and 21 is passed over without an error. The raw bodies give their length because
  // they hold zero bytes. Message 108 has no slot number: the position of a four-byte record is
  // its slot, so 02 10 27 05 is slot 1 with crop 2, seed 0x2710 = 10000 and 5 seconds.
  const Case cases[] = {
      {"own seed sown",
       102,
       Int32ToLeBytes(kWorkOwnId) + Le8(3) + Int16ToLeBytes(kWorkLog) + Le8(1),
       {Format("occupy %d 3 %u", kWorkOwnId, kWorkLog), "ticker " + GB("种下") + "log"}},
      {"another worker's seed",
       102,
       Int32ToLeBytes(99) + Le8(20) + Int16ToLeBytes(kWorkLog) + Le8(1),
       {Format("occupy 99 20 %u", kWorkLog)}},
      {"field cleared", 102, Int32ToLeBytes(99) + Le8(4) + Int16ToLeBytes(kWorkLog) + Le8(3), {"sown 4"}},
      {"sowing failed",
       102,
       Int32ToLeBytes(99) + Le8(4) + Int16ToLeBytes(kWorkLog) + Le8(2),
       {"ticker " + GB("播种失败!")}},
      {"a slot outside the fields",
       102,
       Int32ToLeBytes(99) + Le8(21) + Int16ToLeBytes(kWorkLog) + Le8(3),
       {}},
      {"slot flags, a partial pair ignored",
       103,
       std::string("\x01\x01\x14\x00\x15\x01\x02", 7),
       {"slot 1 1", "slot 20 0"}},
      {"field states by slot",
       108,
       std::string("\x02\x10\x27\x05\x00\x00\x00\x00\x09", 9),
       {"field 1 2 10000 5", "field 2 0 0 0"}},
      {"area values; 0 ends the own work",
       109,
       std::string("\x01\x02\x03\x07\x04\x00\x05\x01\x05\x09", 10),
       {"area 1 3 7", "area 1 4 0", "drawer flag cleared"}},
  };
  // The rows build on each other in one work model. Slot 20 is sown by worker 99 and later emptied
  // by its flag 0, and slot 1 gets its flag first and its field state afterwards.
  for (const Case& c : cases) EXPECT_EQ(Send(c.type, c.body), c.journal) << c.name;
  const TLir_Work& model = *Lir_Work;
  EXPECT_EQ(model.Plot(3)->WorkerId, kWorkOwnId);
  // Worker 99 sowed slot 20 after the own seed went into slot 3, so this also shows that another
  // worker's seed does not move the own target.
  EXPECT_EQ(model.WorkTarget, 3) << "the own seed's plot";
  EXPECT_EQ(model.Plot(4)->GrowthTime, 1u) << "growth started";
  EXPECT_EQ(model.Plot(20)->SeedItem, 0) << "stage 0 empties the plot";
  EXPECT_EQ(model.Plot(1)->Stage, 2);
  EXPECT_EQ(model.Plot(1)->SeedItem, 10000);
  // The message gives seconds and the plot keeps thousandths: 5 becomes 5000.
  EXPECT_EQ(model.Plot(1)->GrowthTime, 5000u);
  EXPECT_EQ(model.AreaState(1, 3), 1);
  EXPECT_EQ(model.AreaState(1, 4), 0);
}

TEST_F(WorkRepliesTest, TwentyFieldsAtMostAndCutAreaListsKeepWhatCameBefore) {
  std::string fields;
  // 21 records of four bytes, one more than there are fields. The explicit length keeps the two
  // zero bytes, which would otherwise end the string.
  for (int i = 0; i < 21; ++i) fields += std::string("\x01\x00\x00\x02", 4);
  EXPECT_THROW(h.stage->Dispatch(108, fields), ERangeError);
  EXPECT_EQ(h.TakeJournal().size(), 20u);
  // The list announces two pairs for kind 2 but breaks off after the second pair's index. The
  // first pair, area 1 with value 6, is applied before the read fails.
  EXPECT_THROW(h.stage->Dispatch(109, std::string("\x02\x02\x01\x06\x02", 5)), EReadError);
  EXPECT_EQ(h.TakeJournal(), std::vector<std::string>{"area 2 1 6"});
}

// A new use count above 0 takes the quiet path: the piece goes from 30 uses to 29, with no notice
// and no call to the work model.
TEST_F(WorkRepliesTest, AWornToolOnlyChangesItsUses) {
  ASSERT_TRUE(qo_Role->AddItem(kWorkSpade, 2, 30, kSlotToolInUse));
  EXPECT_TRUE(Send(105, Tool(kWorkSpade, 2, 30, 29)).empty());
  EXPECT_EQ(qo_Role->CountItemVariant(kWorkSpade, 2, 29), 1);
}

// The needle breaks without a notice or a call that ends work, unlike the other tools here. Of two
// equal pieces the linked one goes, since the pointer came from quick-bar slot 2, and 255 then
// stands for no slot.
TEST_F(WorkRepliesTest, TheCarvingNeedleLeavesTheBagsAndThePointer) {
  ASSERT_TRUE(qo_Role->AddItem(kWorkNeedle, 0, 1, kSlotNormal));
  ASSERT_TRUE(qo_Role->AddItem(kWorkNeedle, 0, 1, kSlotLinked));
  cursor.quickBarIndex = 2;
  EXPECT_TRUE(Send(105, Tool(kWorkNeedle, 0, 1, 0)).empty());
  EXPECT_EQ(InState(kWorkNeedle, kSlotLinked), 0) << "the quick-bar piece goes while the pointer carries it";
  EXPECT_EQ(InState(kWorkNeedle, kSlotNormal), 1);
  EXPECT_EQ(cursor.quickBarIndex, 255);
}

// Two axes differ only in their slot state, so the remaining one shows which was taken. The work
// ends in a fixed order: notice, work model, drawer flag.
TEST_F(WorkRepliesTest, ABrokenToolGoesFromItsUseFirstAndTheWorkEndsWithoutAnother) {
  ASSERT_TRUE(qo_Role->AddItem(kWorkAxe, 1, 0, kSlotNormal));
  ASSERT_TRUE(qo_Role->AddItem(kWorkAxe, 1, 0, kSlotToolInUse));
  qo_Role->WorkState = 5;
  cursor.quickBarIndex = 3;
  EXPECT_EQ(Send(105, Tool(kWorkAxe, 1, 0, 0)),
            (std::vector<std::string>{"ticker axe" + GB(" 坏掉了!"), "clear work", "drawer flag cleared"}));
  EXPECT_EQ(InState(kWorkAxe, kSlotToolInUse), 0);
  EXPECT_EQ(InState(kWorkAxe, kSlotNormal), 1);
  EXPECT_EQ(qo_Role->WorkState, 0);
  EXPECT_EQ(cursor.quickBarIndex, 255) << "a '#' tool leaves the pointer when it is not targeting";
  // A plain tool while the pointer targets: the pointer's skill work cannot go on, targeting ends.
  ASSERT_TRUE(qo_Role->AddItem(kWorkSpade, 0, 0, kSlotNormal));
  // The same message with other conditions: the tool is not of kind '#' and the pointer is
  // targeting. Targeting ends but the quick-bar index stays at 4, where the axe had set it to 255.
  cursor.SetTargeting(true);
  cursor.quickBarIndex = 4;
  const std::vector<std::string> journal = Send(105, Tool(kWorkSpade, 0, 0, 0));
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal[0], "ticker spade" + GB(" 坏掉了!"));
  EXPECT_FALSE(cursor.targeting);
  EXPECT_EQ(cursor.quickBarIndex, 4);
  EXPECT_EQ(qo_Role->CountItemSlots(kWorkSpade), 0);
}

TEST_F(WorkRepliesTest, AnAdvancedToolIsReplacedBySpareOrTheAdvancedWorkEnds) {
  qo_Role->ToolItem = kWorkAdvanced;
  ASSERT_TRUE(qo_Role->AddItem(kWorkAdvanced, 0, 0, kSlotToolInUse));
  skill.spare = true;
  // With a spare the work goes on: the model is restarted with the spare's values and the pointer
  // takes kind 63. No "clear work" entry appears.
  EXPECT_EQ(Send(105, Tool(kWorkAdvanced, 0, 0, 0)),
            (std::vector<std::string>{"ticker chisel" + GB(" 坏掉了!"), Format("spare %u", kWorkAdvanced),
                                      Format("restart 30 8 %u", kWorkAdvanced)}));
  EXPECT_EQ(cursor.cursorKind, 63);
  skill.spare = false;
  // Without a spare the general work is cleared first and the advanced skill's state and repeat
  // after it, and the pointer returns to kind 0.
  EXPECT_EQ(Send(105, Tool(kWorkAdvanced, 0, 0, 0)),
            (std::vector<std::string>{"ticker chisel" + GB(" 坏掉了!"), "clear work", "drawer flag cleared",
                                      "skill state 1", "repeat cleared"}));
  EXPECT_EQ(cursor.cursorKind, 0);
  // Five of the six bytes: the new use count is missing. The empty journal shows that the body is
  // read to its end before anything is announced or changed in the models.
  EXPECT_THROW(h.stage->Dispatch(105, Tool(kWorkAdvanced, 0, 0, 0).substr(0, 5)), EReadError);
  EXPECT_TRUE(h.TakeJournal().empty());
}

}  // namespace
