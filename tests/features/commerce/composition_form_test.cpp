// The composition window: the rank rule, the material store of item 58099, the 1500 ms guard after a
// closing request, the advanced recipes that keep the window open, the automatic question's wording and
// run, the zone and star-upgrade requests, paging, cancel, the pointer's finished work action, and answers
// that arrive after a battle freed the window.
#include "features/commerce/composition_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/commerce/commerce_live.h"
#include "hud/list_form.h"
#include "items/attribute_weapons.h"
#include "support/catalogue_test.h"
#include "support/composition_fixture.h"
#include "support/item_table_fixture.h"
#include "support/recipe_file_writer.h"
#include "support/scoped_global.h"
#include "ui/list_box_variants.h"
#include "ui/window_manager.h"

namespace {

// Runs the composition window against faked character facts, a recipe catalogue built in memory
// and a recorder that keeps questions with their answer callbacks. A typical test loads recipes,
// opens the window for a code, selects a row and clicks, then reads the messages, the notices and
// the state left in the facts. Since answers are given when the test chooses, it can change the
// facts or free the window between question and answer. The last test reads the live facts from a
// character instead of the fake.
constexpr uint16_t kComposeMaterial = 44008;

class ComposeHud : public TickerNotices {
 public:
  void AskWithTag(int32_t, const std::string& question, std::function<void(bool, int32_t)> answer) override {
    questions.push_back(question);
    answers.push_back(std::move(answer));
  }
  // Answers the last question.
  void Answer(bool ok) {
    ASSERT_FALSE(answers.empty());
    // The callback is taken off the list before it runs, because it may ask a further question
    // that adds its own callback. Popping afterwards would drop the new one. The question texts
    // stay in their list as a log.
    auto answer = answers.back();
    answers.pop_back();
    answer(ok, 0);
  }
  std::vector<std::string> questions;
  std::vector<std::function<void(bool, int32_t)>> answers;
};

class CompositionFormTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    // This global outlives a window and carries the guard time of the last closing request, so a
    // leftover from another test could swallow the first click.
    LastComposition = {};
    items.Add({.id = 42001, .maxUses = 9, .name = "axe"});
    items.Add({.id = kComposeMaterial, .name = "iron"});
  }
  void TearDown() override {
    // Tests may end with the window open or already gone. The window is freed first, then the
    // queues are flushed, and only then does the catalogue go.
    if (Lir_ComChooseForm2 != nullptr) FreeCompositionForm();
    manager.FlushQueues();
    FreeRecipeCatalogue();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // The catalogue's records (padded with empty records before `firstNumber`), loaded again by every
  // opening: a request that closes the window frees the catalogue.
  void Load(const std::vector<RecipeRecord>& records, int32_t firstNumber = 1) {
    // Record numbers start at 1, so a first number of 1100 puts 1099 empty records in front and
    // the first given recipe becomes number 1100.
    std::vector<RecipeRecord> all(static_cast<size_t>(firstNumber - 1), MakeRecipe(0));
    all.insert(all.end(), records.begin(), records.end());
    bytes_ = RecipeFileBytes(all);
    EnsureRecipeCatalogue().LoadFromBytes(bytes_);
  }
  TLir_ComChooseForm2& Open(int32_t code) {
    // The bytes kept by Load let a test open the window again after a closing request without
    // building the records a second time.
    EnsureRecipeCatalogue().LoadFromBytes(bytes_);
    OpenCompositionForm(code);
    return *Lir_ComChooseForm2;
  }
  // The window opened for the code with list row `index` selected and described, as the list does it.
  TLir_ComChooseForm2& OpenAndSelect(int32_t code, int32_t index = 0) {
    Open(code);
    TLir_ComChooseForm2& form = *Lir_ComChooseForm2;
    // The index counts over the whole list. It is split into a page and a row on that page, while
    // the calls below take the whole index again.
    form.page = index / TLir_ComChooseForm2::kRowsPerPage;
    form.recipeList->selected = index % TLir_ComChooseForm2::kRowsPerPage;
    CommerceLive().SetSelectedRecipe(CommerceLive().RecipeItemId(index), index);
    CommerceLive().ShowRecipe(CommerceLive().RecipeItemId(index));
    return form;
  }
  // The smallest useful recipe: one piece of the common material and at most one skill condition.
  // With the defaults, skill and level are both 0.
  static RecipeRecord Simple(uint16_t product, int32_t skill = 0, uint16_t level = 0) {
    return MakeRecipe(product, {{kComposeMaterial, 1}}, {{skill, level}});
  }
  static uint8_t Type(const std::string& message) { return static_cast<uint8_t>(message[0]); }
  static uint16_t WordAt(const std::string& message, size_t at) {
    // The low byte comes first, so 4C 04 reads as 1100. The casts to uint8_t stop a signed char of
    // 80 or above from filling the upper bits.
    return static_cast<uint16_t>(static_cast<uint8_t>(message[at]) |
                                 (static_cast<uint8_t>(message[at + 1]) << 8));
  }

  ItemTableFixture items;
  ComposeHud hud;
  FakeCompositionFacts facts;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  std::string bytes_;
};

TEST_F(CompositionFormTest, RankRuleByGuildRank) {
  struct Row {
    uint16_t recipeRank;
    int32_t guildRank;
    bool passes;
  };
  // A lower guild rank number is the higher standing: 2 passes a recipe of rank 3 and 4 does not.
  // A guild rank of -1 passes a recipe of rank 5 but not of rank 4, and a recipe rank of 0 passes
  // even with -1.
  const Row rows[] = {{3, 2, true}, {3, 4, false}, {5, -1, true}, {4, -1, false}, {0, -1, true}};
  facts.items[kComposeMaterial] = 1;
  for (const Row& row : rows) {
    RecipeRecord r = Simple(42001);
    r.rank = row.recipeRank;
    Load({r});
    facts.guildRank = row.guildRank;
    // The passing row before this one sent a closing request and the fake clock does not move, so
    // without this reset the guard would ignore the next click.
    LastComposition = {};
    hud.texts.clear();
    OpenAndSelect(40145).ComposeClick();
    const std::vector<std::string> sent = Sent();
    if (row.passes) {
      ASSERT_EQ(sent.size(), 1u) << row.recipeRank << "/" << row.guildRank;
      EXPECT_EQ(Type(sent[0]), 27);
      EXPECT_EQ(WordAt(sent[0], 1), 1);
      EXPECT_EQ(Lir_ComChooseForm2, nullptr);
    } else {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(hud.texts, std::vector<std::string>{GB("组织位阶不够")});
      FreeCompositionForm();
    }
    manager.FlushQueues();
  }
}

TEST_F(CompositionFormTest, MaterialStoreServesOnlyTheAutomaticRun) {
  facts.items[58099] = 1;
  // Five stored pieces at three per product give one portion, the 1 named in the question. The bag
  // itself holds none, so the single click is refused.
  facts.stored[kComposeMaterial] = 5;
  RecipeRecord r = MakeRecipe(42001, {{kComposeMaterial, 3}});
  Load({r}, 1100);
  TLir_ComChooseForm2& form = OpenAndSelect(40145);
  form.ComposeClick();
  EXPECT_EQ(hud.texts, std::vector<std::string>{GB("原料不够")});
  form.AutoComposeClick();
  ASSERT_EQ(hud.questions.size(), 1u);
  EXPECT_EQ(hud.questions[0], GB("目前身上有1份原料可以合成「axe」，你是否要系统自动帮你逐一合成？"));
  hud.Answer(true);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The word after the type byte is the record's number in the catalogue, here 1100, and not its
  // row in the list.
  EXPECT_EQ(WordAt(sent[0], 1), 1100);
  EXPECT_TRUE(form.autoRun);
  EXPECT_EQ(facts.pointerFiles, std::vector<std::string>{"cursor\\cur51_02.ani"});

  // Record 1180 is no store record: both refuse.
  FreeCompositionForm();
  manager.FlushQueues();
  Load({r}, 1180);
  hud.texts.clear();
  TLir_ComChooseForm2& second = OpenAndSelect(40145);
  second.ComposeClick();
  second.AutoComposeClick();
  EXPECT_EQ(hud.texts, (std::vector<std::string>{GB("原料不够"), GB("原料不够")}));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CompositionFormTest, ClickSoonAfterAClosingRequestIsIgnored) {
  facts.items[kComposeMaterial] = 1;
  Load({Simple(42001)});
  OpenAndSelect(40145).ComposeClick();
  EXPECT_EQ(Sent().size(), 1u);
  manager.FlushQueues();
  // One millisecond short of the guard, a click is dropped without message or notice and the
  // window stays open. One more millisecond reaches the limit exactly and the click counts.
  facts.now += TLir_ComChooseForm2::kComposeGuardMs - 1;
  OpenAndSelect(40145).ComposeClick();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(hud.texts.empty());
  facts.now += 1;
  Lir_ComChooseForm2->ComposeClick();
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(CompositionFormTest, AdvancedRecipeWithoutTalismanKeepsTheWindowOpen) {
  facts.items[kComposeMaterial] = 1;
  facts.tool = 45231;
  Load({Simple(11601, 210060, 3)});
  TLir_ComChooseForm2& form = OpenAndSelect(11);
  // Both clicks come at the same fake time and both send, because a request that keeps the window
  // open does not start the guard. The fake does not use up the single piece of material.
  form.ComposeClick();
  form.ComposeClick();
  EXPECT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Lir_ComChooseForm2, &form);
  EXPECT_FALSE(LastComposition.set);
  EXPECT_EQ(facts.auxiliarySlot, 0);
}

TEST_F(CompositionFormTest, TalismanAnswerAfterABattleFreedTheWindowSendsNothing) {
  facts.items[kComposeMaterial] = 1;
  facts.items[58419] = 1;
  facts.tool = 45231;
  Load({Simple(11601, 210060, 3)});
  OpenAndSelect(11).ComposeClick();
  ASSERT_EQ(hud.questions, std::vector<std::string>{GB("你身上有鬼首明符要使用它吗?")});
  EXPECT_TRUE(Sent().empty());
  // The call returns true when it found a window to free and false when there was none, which the
  // last line checks. The flush comes before the answer, so the callback has to notice that its
  // window is gone.
  EXPECT_TRUE(CommerceLive().FreeCompositionWindow());
  manager.FlushQueues();
  hud.Answer(true);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(CommerceLive().FreeCompositionWindow());
}

TEST_F(CompositionFormTest, AutomaticAnswerAfterCancelSendsNothing) {
  facts.items[kComposeMaterial] = 2;
  Load({Simple(42001)});
  TLir_ComChooseForm2& form = OpenAndSelect(40145);
  form.AutoComposeClick();
  ASSERT_EQ(hud.questions.size(), 1u);
  // The form reference must not be used after the cancel and the flush; the pending callback alone
  // is left to run.
  form.CancelClick();
  manager.FlushQueues();
  hud.Answer(true);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(facts.pointerFiles.empty());
}

TEST_F(CompositionFormTest, TalismanAnswerSendsTheTalismanFirstAndCloses) {
  facts.items[kComposeMaterial] = 1;
  facts.items[58419] = 1;
  facts.tool = 45231;
  Load({Simple(11601, 210060, 3)});
  OpenAndSelect(11).ComposeClick();
  hud.Answer(true);
  const std::vector<std::string> sent = Sent();
  // The talisman's own message, 9E 39, has to come before the compose request. With the talisman
  // the window closes, unlike the same recipe without it.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(ToHex(sent[0]), "9E 39");
  EXPECT_EQ(Type(sent[1]), 27);
  EXPECT_EQ(Lir_ComChooseForm2, nullptr);
  EXPECT_EQ(facts.relinks, 1);
}

TEST_F(CompositionFormTest, AutomaticQuestionWordingFollowsThePracticeRange) {
  facts.items[kComposeMaterial] = 4;
  facts.skillTable[{3, 2}] = 50;
  facts.skillTable[{1, 7}] = 50;
  facts.attributes[RecipeConditionCode(190010)] = 10;
  items.Add({.id = 61531, .name = "p31"});
  items.Add({.id = 61544, .name = "p44"});
  // The records differ only in their products. Four pieces at one each give four portions in both
  // questions, yet the first speaks of practising and the second of composing.
  Load({Simple(61531, 190010, 1), Simple(61544, 190010, 1)});
  TLir_ComChooseForm2& form = OpenAndSelect(61502);
  ASSERT_EQ(form.RowCount(), 1);
  form.AutoComposeClick();
  FreeCompositionForm();
  manager.FlushQueues();
  OpenAndSelect(61544).AutoComposeClick();
  ASSERT_EQ(hud.questions.size(), 2u);
  EXPECT_EQ(hud.questions[0], GB("目前身上有4份原料可以练习「p31」，你是否要自动逐一练习？"));
  EXPECT_EQ(hud.questions[1], GB("目前身上有4份原料可以合成「p44」，你是否要系统自动帮你逐一合成？"));
}

TEST_F(CompositionFormTest, AutomaticRunEndsSilentlyWhenTheArtIsGone) {
  facts.items[kComposeMaterial] = 2;
  facts.arts[1500] = 10;
  Load({Simple(42001, 1500, 10)});
  TLir_ComChooseForm2& form = OpenAndSelect(40145);
  form.AutoComposeClick();
  ASSERT_EQ(hud.questions.size(), 1u);
  // The art disappears between question and answer. Agreeing runs the checks again, and the failed
  // one ends the run with no notice.
  facts.arts.clear();
  hud.Answer(true);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(hud.texts.empty());
  EXPECT_FALSE(form.autoRun);
}

TEST_F(CompositionFormTest, FinishedWorkActionStepsTheRun) {
  facts.items[kComposeMaterial] = 5;
  Load({Simple(42001)});
  TLir_ComChooseForm2& form = OpenAndSelect(40145);
  form.AutoComposeClick();
  hud.Answer(true);
  EXPECT_EQ(Sent().size(), 1u);
  // Each finished work action is one step of the run: the argument 7 is noted as used from the
  // third bag, and then the next request goes out.
  CommerceLive().FinishComposing(7);
  EXPECT_EQ(facts.usedThirdBag, std::vector<int32_t>{7});
  EXPECT_EQ(Sent().size(), 1u);
  // A failed check ends the run; the next finished action only returns the pointer to normal.
  facts.items[kComposeMaterial] = 0;
  CommerceLive().FinishComposing(0);
  EXPECT_FALSE(form.autoRun);
  CommerceLive().FinishComposing(0);
  EXPECT_EQ(facts.pointerResets, 1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CompositionFormTest, ZoneStationProductSendsTheZoneRequestAndCloses) {
  // No material is put into the facts, and the request still goes out. It has its own type, 147,
  // with a byte 3 before the record number.
  Load({Simple(49010)});
  OpenAndSelect(41037).ComposeClick();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 147);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][1]), 3);
  EXPECT_EQ(WordAt(sent[0], 2), 1);
  EXPECT_EQ(Lir_ComChooseForm2, nullptr);
  EXPECT_EQ(Lir_ComPos, nullptr);
}

TEST_F(CompositionFormTest, UpgradeRecipesComposeWithTheChosenEquipment) {
  facts.items[kComposeMaterial] = 1;
  facts.tool = 45230;
  facts.attributes[RecipeConditionCode(190010)] = 1;
  // Each bag entry holds an item number, a word, a byte and a name. All but the name return in the
  // request: 11291 is 0x2C1B, sent as 1B 2C, then 02 01 and 09.
  facts.bagSlots = {{1, {11291, 0x0102, 9, "old blade"}}, {2, {20532, 0x0304, 5, "old hat"}}};
  Load({Simple(11551, 210060, 3), Simple(20533, 190010, 1)});
  TLir_ComChooseForm2& form = OpenAndSelect(11);
  form.ComposeClick();
  ASSERT_EQ(form.equipmentChoices.size(), 1u);
  // Choices are counted from 1, so with one choice listed, 1 is valid and the 2 further down is
  // ignored.
  form.EquipmentChosen(1);
  EXPECT_EQ(SentHex(), "96 C9 1B 2C 02 01 09");
  FreeCompositionForm();
  manager.FlushQueues();
  facts.tool = 0;
  TLir_ComChooseForm2& hats = OpenAndSelect(20);
  hats.ComposeClick();
  ASSERT_EQ(hats.equipmentChoices.size(), 1u);
  hats.EquipmentChosen(1);
  hats.EquipmentChosen(2);  // no such line
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 27);
  EXPECT_EQ(WordAt(sent[0], 1), 2);
  // Here the chosen equipment follows the first eight bytes of an ordinary compose request: 34 50
  // is item 20532, then 04 03 and 05. The record number is 2 because the hat recipe is second in
  // the file.
  EXPECT_EQ(ToHex(sent[0].substr(8)), "34 50 04 03 05");
  EXPECT_EQ(Lir_ComChooseForm2, &hats);
}

TEST_F(CompositionFormTest, PagingStopsAtTheLastPage) {
  std::vector<RecipeRecord> records;
  for (int32_t i = 0; i < 15; ++i) records.push_back(Simple(static_cast<uint16_t>(42001 + i)));
  // Fourteen records fill one page, so there is nowhere to go; the fifteenth, added below, makes a
  // second page. Turning the page also drops the selection.
  records.pop_back();
  Load(records);
  TLir_ComChooseForm2& form = OpenAndSelect(40145);
  form.NextPage();
  EXPECT_EQ(form.page, 0);
  FreeCompositionForm();
  manager.FlushQueues();
  records.push_back(Simple(42100));
  Load(records);
  TLir_ComChooseForm2& more = OpenAndSelect(40145, 3);
  more.NextPage();
  EXPECT_EQ(more.page, 1);
  EXPECT_EQ(more.recipeList->selected, -1);
  more.NextPage();
  EXPECT_EQ(more.page, 1);
  more.PreviousPage();
  // The second call is already on page 0 and must not go below it.
  more.PreviousPage();
  EXPECT_EQ(more.page, 0);
  EXPECT_EQ(CommerceLive().CompositionPage(), 0);
}

TEST_F(CompositionFormTest, APendingToolUseKeepsTheWindowFromDrawingAndTheMouse) {
  Load({Simple(42001)});
  TLir_ComChooseForm2& form = OpenAndSelect(40145);
  form.SetVisible(true);
  auto* probe = new PaintProbe(&form);
  for (const bool pending : {false, true}) {
    facts.toolUsePending = pending;
    // Reset on each pass, so the count shows this paint alone: one without a pending tool use,
    // none with it.
    probe->painted = 0;
    form.PaintAndHitTest(manager);
    EXPECT_EQ(probe->painted, pending ? 0 : 1) << pending;
  }
}

TEST_F(CompositionFormTest, CancelFreesTheWindowAndTheCatalogue) {
  Load({Simple(42001)});
  TLir_ComChooseForm2& form = OpenAndSelect(40145);
  EXPECT_EQ(CommerceLive().RecipeItemId(0), 42001);
  EXPECT_EQ(CommerceLive().RecipeGrade(0), 9);
  // An index beyond the list gives 0 instead of an error.
  EXPECT_EQ(CommerceLive().RecipeItemId(256), 0);
  EXPECT_TRUE(CommerceLive().CompositionWindowPresent());
  facts.workKind = 8;
  form.CancelClick();
  EXPECT_EQ(Lir_ComChooseForm2, nullptr);
  EXPECT_EQ(Lir_ComPos, nullptr);
  // Cancelling also returns the character from work kind 8 to 0, although no message is sent.
  EXPECT_EQ(facts.workKind, 0);
  EXPECT_EQ(facts.relinks, 1);
  EXPECT_EQ(facts.workMarksCleared, 1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CompositionFormTest, AnOpenerRebuildsTheListAndForgetsTheDescription) {
  Load({Simple(42001), Simple(49010)});
  TLir_ComChooseForm2& form = OpenAndSelect(40145);
  EXPECT_EQ(form.product, 42001);
  EXPECT_FALSE(form.freeMaterial);
  OpenCompositionForm(41037);
  // The second opening reuses the same window object. The list then holds only the recipes of the
  // new code, so 49010 moves to row 0 and row 1 gives 0.
  EXPECT_EQ(Lir_ComChooseForm2, &form);
  EXPECT_EQ(form.toolCode, 41037);
  EXPECT_EQ(form.product, 0);
  EXPECT_EQ(CommerceLive().SelectedRecipeIndex(), -1);
  EXPECT_EQ(form.descriptionList->Count(), 0);
  EXPECT_EQ(CommerceLive().RecipeItemId(0), 49010);
  EXPECT_EQ(CommerceLive().RecipeItemId(1), 0);
  EXPECT_TRUE(form.freeMaterial);
}

TEST_F(CompositionFormTest, ChecksRefuseWithTheirNotices) {
  facts.items[kComposeMaterial] = 1;
  Load({Simple(42001, 190010, 5), Simple(49501)});
  struct Row {
    std::function<void(FakeCompositionFacts&)> set;
    uint16_t product;
    const char* notice;
  };
  // Each row spoils one fact and expects one notice. The character lacks the skill for 42001
  // throughout, so the first four rows also show that their checks come before the skill check.
  // The recipe for 49501 has no skill condition, which lets the load check be reached.
  const Row rows[] = {
      {[](FakeCompositionFacts& f) { f.profession = 12; }, 42001, "商人,不能使用此指令"},
      {[](FakeCompositionFacts& f) { f.profession = 140; }, 42001, "商人,不能使用此指令"},
      {[](FakeCompositionFacts& f) { f.weaponSlots = 20; }, 42001, "「超过数量上限」"},
      {[](FakeCompositionFacts& f) { f.energy = 29; }, 42001, "(神不足)脑中一片混乱..."},
      {[](FakeCompositionFacts&) {}, 42001, "技能不足"},
      {[](FakeCompositionFacts& f) { f.load = 100; }, 49501, "负重超载,无法合成"},
  };
  for (const Row& row : rows) {
    // Values that pass are restored before each row, or the fact spoiled by the row before would
    // be refused first.
    facts.profession = 0;
    facts.weaponSlots = 0;
    facts.energy = 1000;
    facts.load = 0;
    row.set(facts);
    hud.texts.clear();
    TLir_ComChooseForm2& form = Open(40145);
    form.DescribeRecipe(row.product);
    form.ComposeClick();
    EXPECT_EQ(hud.texts, std::vector<std::string>{Utf8ToGb(row.notice)}) << row.notice;
    EXPECT_TRUE(Sent().empty());
    FreeCompositionForm();
    manager.FlushQueues();
  }
}

TEST_F(CompositionFormTest, AutomaticRunWithTheTalismanSendsItBeforeEachRequest) {
  facts.items[kComposeMaterial] = 3;
  facts.items[58419] = 1;
  facts.tool = 45231;
  facts.attributes[RecipeConditionCode(210060)] = 5;
  Load({Simple(11601, 210060, 3)});
  TLir_ComChooseForm2& form = OpenAndSelect(11);
  form.AutoComposeClick();
  hud.Answer(true);
  // Agreeing to the run leads to a second question about the talisman, and nothing is sent until
  // that one is answered too.
  ASSERT_EQ(hud.questions.back(), GB("你身上有鬼首明符要使用它吗?"));
  EXPECT_TRUE(Sent().empty());
  hud.Answer(true);
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(ToHex(sent[0]), "9E 39");
  EXPECT_EQ(Type(sent[1]), 27);
  // Without the talisman the next step sends the request alone.
  facts.items.erase(58419);
  CommerceLive().FinishComposing(0);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 27);
}

TEST_F(CompositionFormTest, PracticeRunSetsTheWorkKindOfTheSkillTableEntry) {
  facts.items[kComposeMaterial] = 2;
  facts.skillTable[{1, 2}] = 10;
  // Position 4 in the skill table becomes work kind 104, that is 100 plus the position.
  facts.skillTableIndex[{1, 2}] = 4;
  Load({Simple(61442, 190010, 1)});
  facts.attributes[RecipeConditionCode(190010)] = 1;
  TLir_ComChooseForm2& form = OpenAndSelect(61442);
  form.AutoComposeClick();
  hud.Answer(true);
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(facts.workKind, 104);
  // A full skill ends the run before anything is sent.
  facts.skillTable[{1, 2}] = 100;
  CommerceLive().FinishComposing(0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(hud.texts.back(), GB("技能等级已是最高级，无需再练习"));
  EXPECT_EQ(facts.workKind, 0);
  EXPECT_FALSE(form.autoRun);
}

TEST_F(CompositionFormTest, EquipmentChoicesFillTheGeneralListWindow) {
  TDox_Form list;
  ScopedGlobal<TDox_Form> listScope{Dox_Form, &list};
  facts.items[kComposeMaterial] = 1;
  facts.attributes[RecipeConditionCode(190010)] = 1;
  // Both hats have the same item number, so only the word and the byte after it tell them apart in
  // the request.
  facts.bagSlots = {{2, {20532, 0x0304, 5, "old hat"}}, {2, {20532, 0x0305, 6, "older hat"}}};
  Load({Simple(20533, 190010, 1)});
  OpenAndSelect(20).ComposeClick();
  EXPECT_EQ(list.Title, GB("选择装备"));
  EXPECT_EQ(list.Lines, (std::vector<std::string>{"old hat", "older hat"}));
  EXPECT_EQ(list.FramePicture, "add005");
  EXPECT_EQ(int{list.TooltipItems[1].word}, 0x0305);
  ASSERT_TRUE(list.OnChoose);
  // OnChoose counts from 1 while TooltipItems counts from 0, so 2 picks the older hat and sends 05
  // 03 and 06.
  list.OnChoose(2);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(ToHex(sent[0].substr(8)), "34 50 05 03 06");
  list.CloseList();
}

// The live facts over the own character: the practised-skill table's value and position by (tier, kind),
// the used own records of the second attribute-weapon table, the material store, the work kind.
TEST(LiveCompositionFacts, ReadTheOwnCharacter) {
  // With no fake installed, CompositionFactsOrLive falls back to the live facts, so a fake left
  // behind by another test would defeat this one.
  ASSERT_EQ(CompositionFacts, nullptr);
  Tqo_Role role;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  // Tier 2, kind 4 and value 77 sit at position 3. An entry that is not found gives value 0 but
  // position 255, because 0 is itself a valid position.
  role.PractisedSkills[3] = {2, 4, 77, {}};
  TCompositionFacts& facts = CompositionFactsOrLive();
  EXPECT_EQ(facts.SkillTableValue(2, 4), 77);
  EXPECT_EQ(facts.SkillTableIndex(2, 4), 3);
  EXPECT_EQ(facts.SkillTableValue(1, 4), 0);
  EXPECT_EQ(facts.SkillTableIndex(1, 4), 255);

  // The table is a global shared with other tests, so it is copied here and put back after the
  // check. Records 0 to 19 belong to the own character and count as used when their serial is set,
  // which makes two.
  const TAttributeWeaponsB saved = AttributeWeaponsB;
  AttributeWeaponsB.records = {};
  AttributeWeaponsB.records[0].Serial = 5;
  AttributeWeaponsB.records[19].Serial = 6;
  AttributeWeaponsB.records[20].Serial = 7;  // another person's record
  EXPECT_EQ(facts.WeaponAttributeSlotsUsed(), 2);
  AttributeWeaponsB = saved;

  role.AddItemCount(44008, 12);
  EXPECT_EQ(facts.StoredMaterialCount(44008), 12);
  // A material with no entry in the store gives -1, not 0.
  EXPECT_EQ(facts.StoredMaterialCount(44009), -1);
  facts.SetWorkKind(104);
  EXPECT_EQ(role.WorkKind, 104);
}

}  // namespace
