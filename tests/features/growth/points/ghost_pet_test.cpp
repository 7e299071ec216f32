// The ghost pet window through message 183/50 and 51 and its own buttons: made hidden by the first
// value, the growth stages, the hunger bar and its notices (death at 0), the name question of the first
// naming and of a rename, feeding from the third bag, and the discard.
#include "features/growth/points/ghost_pet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/own/role_records.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "common/timers.h"
#include "features/commerce/player_trade_form.h"
#include "features/growth/growth_live.h"
#include "hud/standard_dialogs.h"
#include "support/item_table_fixture.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/item_grid.h"
#include "ui/labels.h"
#include "ui/picture_scroll_bar.h"
#include "ui/picture_widgets.h"
#include "ui/window_manager.h"

namespace {

// Each growth stage has its own food. The feeding test uses 46011 as the one for stage 1 and 46012
// as a food that must stay out of that stage's grid.
constexpr uint16_t kGhostFoodSeed = 46012;
constexpr uint16_t kGhostFoodGrowing = 46011;

class GhostPetTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1305);
    manager.AddWindow(&input);
    // Drops whatever starting the world queued, so the exact message lists in the tests hold
    // nothing but what the pet window sent.
    h.TakeQueued();
  }
  void TearDown() override {
    TB_DevilForm::CloseForm();
    // Closing a form completes when the queues are flushed. Without this the form would outlive
    // the manager it is registered with.
    manager.FlushQueues();
    WorldHandlerTest::TearDown();
  }
  // 183/50 with a field code and its value bytes.
  bool Value(uint8_t field, const std::string& value) {
    // The body is byte 50, the field code, then the value in little-endian order: field 5 with the
    // number 7 gives 32 05 07 00 00 00. The braces build a two-character string; parentheses would
    // mean a count and a fill character.
    return Send(183, std::string{'\x32', static_cast<char>(field)} + value);
  }
  // Reads the global on each call, because a test may close the window and have a new one made.
  TB_DevilForm& Form() {
    EXPECT_NE(B_DevilForm, nullptr);
    return *B_DevilForm;
  }
  void Answer(const std::string& text) {
    input.plainEditor->SetText(text);
    input.Confirm();
  }

  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  Tqo_TextInputForm input;
  ItemTableFixture items;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &GrowthLive()};
};

TEST_F(GhostPetTest, TheFirstValueMakesTheWindowHiddenAndTheLabelsShowUnsignedNumbers) {
  // Field 6 is the maximum of the hit points and field 2 the current value. The bytes of -1 are FF
  // FF FF FF, which the label must show as 4294967295.
  ASSERT_TRUE(Value(6, Int32ToLeBytes(-1)));
  TB_DevilForm& form = Form();
  EXPECT_TRUE(manager.IsRegistered(&form));
  EXPECT_FALSE(form.visible);
  EXPECT_EQ(form.unnamed, 1);
  ASSERT_TRUE(Value(2, Int32ToLeBytes(300)));
  ASSERT_TRUE(Value(5, Int32ToLeBytes(7)));
  EXPECT_EQ(form.hpLabel->caption, "HP:300/4294967295");
  EXPECT_EQ(form.experienceLabel->caption, GB("经验值:") + "7");
  // The literal ends at its first zero byte when it becomes a string, so a single value byte
  // arrives where four are needed.
  EXPECT_FALSE(Value(5, "\x07\x00\x00")) << "a value cut short";
  ASSERT_TRUE(Value(2, Int32ToLeBytes(0)));
  // The close is queued by the message, so the global turns null after the flush.
  manager.FlushQueues();
  EXPECT_EQ(B_DevilForm, nullptr) << "no hit points close the window";
}

TEST_F(GhostPetTest, GrowthSetsTheStageByGrowthDivSixAndAlwaysRestartsTheFigure) {
  ASSERT_TRUE(Value(4, "\x02"));
  // The stage follows the whole-number quotient growth / 6, with steps at 24 and 72: 143 / 6 = 23
  // is stage 0, 144 / 6 = 24 is stage 1, 431 / 6 = 71 is still stage 1 and 432 / 6 = 72 is stage
  // 2. The figure is 10550 plus the stage.
  const struct {
    uint16_t growth;
    int32_t stage;
    uint16_t figure;
    const char* skill;
  } cases[] = {{143, 0, 10550, "特殊技能:无"}, {144, 1, 10551, "特殊技能:无"},
               {431, 1, 10551, "特殊技能:无"}, {432, 2, 10552, "特殊技能:无"},
               {605, 2, 10552, "特殊技能:无"}, {606, 2, 10552, "特殊技能:无"}};
  for (const auto& c : cases) {
    // A non-zero frame is put in before each value, so the 0 read afterwards proves a restart even
    // where the stage stays the same, as from 144 to 431.
    Form().frame = 5;
    ASSERT_TRUE(Value(1, Int16ToLeBytes(c.growth)));
    EXPECT_EQ(Form().stage, c.stage) << c.growth;
    EXPECT_EQ(Form().figureId, c.figure) << c.growth;
    EXPECT_EQ(Form().frame, 0) << c.growth;
    EXPECT_EQ(Form().skillLabel->caption, Utf8ToGb(c.skill)) << c.growth;
  }
  EXPECT_EQ(Form().stageLabel->caption, GB("成熟期"));
  EXPECT_EQ(Form().attackLabel->caption, GB("特殊攻击:小鬼噬人"));
  // A mature pet keeps its special skill; an unknown skill changes nothing.
  ASSERT_TRUE(Value(4, "\x03"));
  // 450 / 6 = 75 is stage 2 again, so this update recomputes the stage without clearing the skill
  // label.
  ASSERT_TRUE(Value(1, Int16ToLeBytes(450)));
  EXPECT_EQ(Form().skillLabel->caption, GB("特殊技能:疯鬼缠身"));
  ASSERT_TRUE(Value(4, "\x04"));
  EXPECT_EQ(Form().skillLabel->caption, GB("特殊技能:疯鬼缠身"));
}

TEST_F(GhostPetTest, HungerCutsTheBarHalfEvenWarnsBelowSevenAndKillsAtZero) {
  // The name is set first because the hunger notice begins with it. The literal is split after
  // \x33 since a hex escape would otherwise swallow the letters a to f that follow.
  ASSERT_TRUE(Send(183,
                   "\x33"
                   "abcdefghij"));
  // The full bar is 167 wide at hunger 24, so the width is 167 * hunger / 24, rounded: 12 gives
  // 83.5 and becomes 84, 7 gives 48.7 and becomes 49. 200 is above the full value and is held at
  // 167; it also shows that the byte is read as unsigned.
  const struct {
    uint8_t hunger;
    int32_t width;
    bool warned;
  } cases[] = {{24, 167, false}, {12, 84, false}, {7, 49, false},
               {6, 42, true},    {1, 7, true},    {200, 167, false}};
  const std::string hungry = "abcdefghij\xBB\xA1\x5F" + GB("我饿扁了，快给我东西吃");
  // 10 bytes of name, 3 bytes between, and 11 characters of 2 bytes each in the GB encoding make
  // 35.
  ASSERT_EQ(hungry.size(), 35u);
  for (const auto& c : cases) {
    ASSERT_TRUE(Value(3, std::string(1, static_cast<char>(c.hunger))));
    EXPECT_EQ(Form().hungerBar->width, c.width) << int{c.hunger};
    EXPECT_EQ(Form().hungerBar->sourceRect.Right, c.width) << int{c.hunger};
    EXPECT_EQ(hud.TakeNotices(), c.warned ? hungry + "|" : "") << int{c.hunger};
  }
  EXPECT_TRUE(h.TakeQueued().empty());
  // Built with a count because a literal holding just a zero byte would turn into an empty string.
  ASSERT_TRUE(Value(3, std::string(1, '\0')));
  EXPECT_EQ(hud.TakeNotices(), GB("饥饿度已达零，小鬼死亡") + "|");
  // The same two bytes a confirmed discard sends.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"97 29"});
  manager.FlushQueues();
  EXPECT_EQ(B_DevilForm, nullptr);
}

TEST_F(GhostPetTest, TheFirstNamingClosesOnAnInvalidNameAndARenameKeepsTheWindow) {
  // The window already exists while the name is being asked, so each refusal below has to take it
  // away again.
  OpenDevilNaming();
  ASSERT_NE(B_DevilForm, nullptr);
  EXPECT_EQ(input.text, GB("请输入小鬼的名称(最大五个中文字或十个英文字)"));
  Answer("");
  EXPECT_EQ(hud.TakeNotices(), GB("请输入文字") + "|");
  manager.FlushQueues();
  EXPECT_EQ(B_DevilForm, nullptr);

  OpenDevilNaming();
  // Eleven bytes, one over the limit of ten.
  Answer("abcdefghijk");
  EXPECT_EQ(hud.TakeNotices(), GB("文字长度超出限制") + "|");
  manager.FlushQueues();
  EXPECT_EQ(B_DevilForm, nullptr);

  OpenDevilNaming();
  input.Cancel();
  manager.FlushQueues();
  EXPECT_EQ(B_DevilForm, nullptr) << "cancelling the first naming";
  EXPECT_TRUE(h.TakeQueued().empty());

  OpenDevilNaming();
  Answer("abcdefghij");
  // Exactly ten bytes pass. After 97 28 come the letters a to j as 61 to 6A.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"97 28 61 62 63 64 65 66 67 68 69 6A"});
  EXPECT_TRUE(DevilNeedsName()) << "until the server names it";
  EXPECT_FALSE(DevilRaised());
  // The server's name: cut on whole characters to 10 bytes and centred.
  ASSERT_TRUE(Send(183,
                   "\x33"
                   "abcdefghi" +
                       GB("鬼")));
  // Nine letters and one two-byte character make 11 bytes. A cut at 10 would split the character,
  // so it is dropped whole and nine bytes remain.
  EXPECT_EQ(Form().name, "abcdefghi");
  EXPECT_EQ(Form().nameLabel->left, 354);
  EXPECT_EQ(hud.TakeNotices(), GB("设定小鬼名字成功") + "|");
  EXPECT_FALSE(DevilNeedsName());
  EXPECT_TRUE(TradeGhostPetRaisedHook()) << "a trade without the pet item lets the named ghost leave";

  Form().AskRename();
  input.Cancel();
  Form().AskRename();
  Answer("abcdefghijk");
  EXPECT_EQ(hud.TakeNotices(), GB("文字长度超出限制") + "|");
  // Flushed before the check, so that a close still waiting in the queue could not go unnoticed.
  manager.FlushQueues();
  ASSERT_NE(B_DevilForm, nullptr) << "a refused rename keeps the window";
  EXPECT_TRUE(h.TakeQueued().empty());
  Form().AskRename();
  Answer("xy");
  // A rename goes out under 97 2A, where the first naming uses 97 28.
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"97 2A 78 79"});
}

TEST_F(GhostPetTest, FeedingTakesTheStageFoodFromTheBagsNormalPiecesFirst) {
  items.Add({.id = kGhostFoodSeed, .kind = 20});
  items.Add({.id = kGhostFoodGrowing, .kind = 20});
  // The linked piece enters the bag before the normal one, so feeding the normal piece first
  // cannot be a result of bag order.
  ASSERT_TRUE(qo_Role->AddItem(kGhostFoodGrowing, 5, 2, kSlotLinked));
  ASSERT_TRUE(qo_Role->AddItem(kGhostFoodSeed, 0, 1, kSlotNormal));
  ASSERT_TRUE(qo_Role->AddItem(kGhostFoodGrowing, 5, 2, kSlotNormal));
  ASSERT_TRUE(Value(1, Int16ToLeBytes(144)));
  ShowDevilWindow();
  TB_DevilForm& form = Form();
  EXPECT_TRUE(form.visible && manager.modal && manager.modalWindow == &form);
  ASSERT_EQ(form.grid->Count(), 2) << "the stage-1 food only, linked pieces included";
  EXPECT_EQ(form.grid->GetItem(0).item, kGhostFoodGrowing);
  EXPECT_EQ(form.scrollBar->itemCount, 1);

  // Cell 1 is fed before cell 0, so removing the first piece does not move the second one.
  form.FeedFromCell(1);
  form.FeedFromCell(0);
  // BB B3 is 46011 in little-endian order, followed by 05 00 and 02, the two numbers the piece was
  // added with. Both pieces carry the same values, so the messages are equal.
  EXPECT_EQ(h.TakeQueued(), (std::vector<std::string>{"97 2B BB B3 05 00 02", "97 2B BB B3 05 00 02"}));
  EXPECT_EQ(form.grid->Count(), 0);
  EXPECT_EQ(qo_Role->CountItemSlots(kGhostFoodGrowing), 0) << "the normal piece went first, then the linked";

  // A food that left the bag is not sent and stays in the grid.
  form.grid->AddItem({kGhostFoodGrowing, 5, 2});
  form.FeedFromCell(0);
  form.FeedFromCell(3);
  EXPECT_TRUE(h.TakeQueued().empty());
  EXPECT_EQ(form.grid->Count(), 1);
}

TEST_F(GhostPetTest, TheDiscardAsksFirst) {
  // No server value came before this, so showing the window also makes it.
  ShowDevilWindow();
  Form().discardButton->MouseDown({}, 0, 0);
  EXPECT_EQ(question.text, GB("确定要丢弃小鬼？"));
  question.Cancel();
  EXPECT_TRUE(h.TakeQueued().empty());
  // Asking again works because the cancelled question left the window open.
  Form().AskDiscard();
  question.Confirm();
  EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{"97 29"});
  manager.FlushQueues();
  EXPECT_EQ(B_DevilForm, nullptr);
}

}  // namespace
