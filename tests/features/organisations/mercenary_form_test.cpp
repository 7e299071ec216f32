// The mercenary window and the action-mode list: lines cut at whole characters with the crossing one kept,
// the built-in tables and their bounds, the hire list's pages and the hire of a named kind, the collect
// and dismiss answers, the own mercenary's window and action modes, and the house styles of a plot's
// group with the money test of the purchase.
#include "features/organisations/mercenary_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/kit/companion_live.h"
#include "features/organisations/mercenary_tables.h"
#include "features/organisations/organisation_live.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "services/scene_services.h"
#include "support/catalogue_test.h"
#include "support/null_scene_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

namespace {

// LineCut goes on adding whole characters until a line is longer than n bytes, so a full line
// holds n + 1 or n + 2 bytes and not n at most. Anything that draws these lines has to leave room
// for that last character.
TEST(MercenaryLineCut, LinesTakeTheCharacterThatCrossesTheMark) {
  struct Case {
    const char* name;
    std::string text;
    size_t n;
    std::vector<size_t> lengths;
  };
  // In GB bytes this is 10 for the name, 1 for the bracket, 46 for the description and 1 for the
  // closing bracket, 58 in all. The first 30 bytes end between two characters, and 30 does not
  // exceed the mark, so one more two-byte character goes in: 32, which leaves 26.
  const std::string modeText =
      GB("主动攻击型") + "(" + GB("不顾后果的攻击,先攻击最靠近的敌人,完全不管防御") + ")";
  // Thirty single bytes stay one line because the mark is reached but not passed, while 35 give 31
  // and 4. The lone lead byte has no second byte to take along, so it counts as one byte (20 + 1)
  // and nothing is read behind the end of the text. An empty text gives no line at all, not one
  // empty line.
  const std::vector<Case> cases = {
      {"the first mode's text", modeText, 30, {32, 26}},
      {"shorter than a line", GB("完全防御型"), 30, {10}},
      {"single bytes", std::string(35, 'a'), 30, {31, 4}},
      {"exactly a line", std::string(30, 'a'), 30, {30}},
      {"two-byte characters", GB("一二三四五六七八九十一二"), 20, {22, 2}},
      {"a lead byte at the end", std::string(20, 'a') + "\xB0", 20, {21}},
      {"empty", "", 20, {}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = Tfy_MercenaryForm::LineCut(c.text, c.n);
    std::vector<size_t> lengths;
    // The lengths alone would not show a byte lost or doubled at a cut, so the lines put together
    // must give the text again.
    std::string joined;
    for (const std::string& line : lines) {
      lengths.push_back(line.size());
      joined += line;
    }
    EXPECT_EQ(lengths, c.lengths) << c.name;
    EXPECT_EQ(joined, c.text) << c.name;
  }
}

// Ids run from 43001 to 43010. An id of 0 or less falls back to the first text, but positive ids
// just outside the range, 43000 and 43011, give an empty one.
TEST(MercenaryTables, IndexesOutsideTheTablesGiveNothing) {
  EXPECT_EQ(MercenaryBackground(43001), MercenaryBackground(0)) << "0 or less takes the first text";
  EXPECT_EQ(MercenaryBackground(-7), MercenaryBackground(43001));
  EXPECT_FALSE(MercenaryBackground(43010).empty());
  EXPECT_NE(MercenaryBackground(43010), MercenaryBackground(43009));
  EXPECT_EQ(MercenaryBackground(43011), "");
  EXPECT_EQ(MercenaryBackground(43000), "");
  EXPECT_EQ(MercenaryModeName(7), GB("走为上策型"));
  EXPECT_EQ(MercenaryModeName(8), "");
  EXPECT_EQ(MercenaryModeDescription(8), "");
  EXPECT_EQ(Tfy_MercenaryForm::FigureOfId(43009), 10386);
  EXPECT_EQ(Tfy_MercenaryForm::FigureOfId(43011), 0);
  // The pairs sit on the edges of the plot ranges. A group is not one unbroken run: plot 18 is in
  // group 1, 19 to 23 are in group 2, and 24 is in group 1 again. Group 0 means that the plot has
  // none, as for 0, 385 and negative numbers.
  const std::vector<std::pair<int32_t, int32_t>> plots = {
      {0, 0},   {1, 1},   {18, 1},  {19, 2},  {23, 2},  {24, 1},  {185, 3},
      {197, 4}, {296, 1}, {318, 2}, {319, 3}, {384, 4}, {385, 0}, {-1, 0},
  };
  for (const auto& [plot, group] : plots) EXPECT_EQ(PlotGroupOf(plot), group) << plot;
  // Styles count from 1 and lie seven to a row in cells of 170 by 113. Style 20 has offset 19,
  // which is row 2 and column 5, so its top is 226 and its left 850.
  EXPECT_EQ(HouseStyleCell(7).Left, 6 * 170);
  EXPECT_EQ(HouseStyleCell(8).Left, 0);
  EXPECT_EQ(HouseStyleCell(8).Top, 113);
  EXPECT_EQ(HouseStyleCell(20).Left, 5 * 170);
  EXPECT_EQ(HouseStyleCell(20).Top, 226);
  EXPECT_EQ(HouseStyle(21), nullptr);
  EXPECT_EQ(HouseStyle(17)->downPayment, 6000000u);
}

class MercenaryScene : public TNullSceneServices {
 public:
  // The two bytes differ so that their order shows in the purchase message, where the scene goes
  // out low byte first as 08 52.
  int32_t SceneId() override { return 0x5208; }
  void FinishCurrentEffect() override { ++finished; }
  int32_t finished = 0;
};

class MercenaryWindowTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    manager.AddWindow(&question);
    manager.AddWindow(&nameInput);
  }
  // The question and the name input are members of the fixture, so they are only taken off the
  // manager's list here and not deleted.
  void TearDown() override {
    FreeMercenaryForm();
    manager.RemoveWindow(&question);
    manager.RemoveWindow(&nameInput);
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // CurrentMercenary counts from 1, so 2 means Mercenaries[1], "Tie". The seventh value, 3 for
  // Tie, is the action mode that the list must mark.
  void GiveMercenaries() {
    role.Mercenaries[0] = {43001, "Lin", 2, 48, 200, 200, 0, 1};
    role.Mercenaries[1] = {43004, "Tie", 7, 1568, 450, 460, 3, 1};
    role.CurrentMercenary = 2;
  }
  Tfy_MercenaryForm& Window() { return *fy_MercenaryForm; }
  // Showing and hiding wait in the manager's queues, so the flag is read only after a flush. Read
  // directly, it could still hold the state before the last call.
  bool Shown(Tqo_GrBasic* window) {
    manager.FlushQueues();
    return window->visible;
  }

  // Members are destroyed in reverse order, and each scope stands after the object it publishes,
  // so the scope ends before its object does. Keep that order when adding one.
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  Tqo_Role role;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  Tqo_OKCancelForm question;
  ScopedGlobal<Tqo_OKCancelForm> questionScope{qo_OKCancelForm, &question};
  Tqo_TextInputForm nameInput;
  ScopedGlobal<Tqo_TextInputForm> nameScope{qo_TextInputForm, &nameInput};
  MercenaryScene scene;
  ScopedGlobal<TSceneServices> sceneScope{SceneServices, &scene};
  TickerNotices notices;
  TCompanionLive companions;
};

TEST_F(MercenaryWindowTest, TheHireListPagesTheTenKindsAndAHireSendsTheKindAndTheName) {
  OpenMercenaryHire();
  Tfy_MercenaryForm& window = Window();
  EXPECT_EQ(window.mode, Tfy_MercenaryForm::kHireMode);
  EXPECT_EQ(window.entries.size(), 10u);
  EXPECT_EQ(window.CounterText(), "1/10");
  EXPECT_FALSE(window.previousButton->enabled);
  EXPECT_TRUE(window.nextButton->enabled);
  EXPECT_EQ(manager.modalWindow, &window);
  // Nine clicks reach the last kind; the tenth must stay there and not wrap round.
  for (int i = 0; i < 10; ++i) window.NextClick();
  EXPECT_EQ(window.CounterText(), "10/10");
  EXPECT_FALSE(window.nextButton->enabled);
  window.PreviousClick();
  EXPECT_EQ(window.CounterText(), "9/10");
  EXPECT_EQ(window.shown.id, 43009);

  window.ConfirmClick();
  EXPECT_EQ(question.text, GB("是否花费") + "20000" + GB("雇用佣兵"));
  question.Confirm();
  EXPECT_EQ(nameInput.text, GB("请输入佣兵姓名后按下确定(以后不能修改)"));
  nameInput.Editor().SetText("Hero");
  nameInput.Confirm();
  // The third byte is the kind counted from 1, 9 for id 43009, and the name follows as plain bytes
  // without a length or an end mark. SentHex also empties the record, so each later check sees
  // only what was sent since.
  EXPECT_EQ(SentHex(), "97 01 09 48 65 72 6F");
  EXPECT_FALSE(Shown(&window));

  // A cancelled name sends nothing and still hides the window; a cancelled price asks for no name.
  OpenMercenaryHire();
  // The reference taken at the first opening is used on, so a second opening has to keep the same
  // window object.
  window.ConfirmClick();
  question.Cancel();
  EXPECT_TRUE(Shown(&window));
  window.ConfirmClick();
  question.Confirm();
  nameInput.Cancel();
  EXPECT_EQ(SentHex(), "");
  EXPECT_FALSE(Shown(&window));
}

TEST_F(MercenaryWindowTest, TheOwnedListOpensInTheRequestedModeAndItsAnswersNameTheSlot) {
  GiveMercenaries();
  // This makes the window and sets its mode but leaves it hidden; it shows only when the list has
  // been set and the form is opened.
  PrepareMercenaryCollect();
  EXPECT_FALSE(Shown(&Window()));
  EXPECT_EQ(companions.MercenaryFormMode(), Tfy_MercenaryForm::kCollectMode);
  companions.SetMercenaryList({TMercenaryEntry{43004, "Tie", 7, 1568, 450, 460, 3}});
  companions.OpenMercenaryForm();
  Tfy_MercenaryForm& window = Window();
  EXPECT_TRUE(Shown(&window));
  EXPECT_EQ(window.CounterText(), "") << "a collect list has no counter";
  EXPECT_FALSE(window.previousButton->enabled);
  EXPECT_FALSE(window.nextButton->enabled);
  // The values change while the window is open, so level 8 in place of 7 shows that the displayed
  // entry follows the list.
  companions.RefreshFirstMercenary(8, 2000, 300, 470);
  window.ConfirmClick();
  EXPECT_EQ(window.shown.level, 8);
  EXPECT_EQ(question.text, GB("是否领取佣兵-") + "Tie");
  question.Confirm();
  // The last byte is the entry's place in the list shown, counted from 1. Tie is in the role's
  // second slot but first in this list, so 01 goes out.
  EXPECT_EQ(SentHex(), "97 04 01");
  EXPECT_FALSE(Shown(&window));

  // Dismissing from a list names the entry's slot; the list after a change closes the window.
  window.entries.push_back(TMercenaryEntry{43001, "Lin", 2, 48, 200, 200, 0});
  window.OpenMode(Tfy_MercenaryForm::kDismissMode);
  window.NextClick();
  window.ConfirmClick();
  EXPECT_EQ(question.text, GB("是否解雇佣兵-") + "Lin");
  question.Confirm();
  EXPECT_EQ(SentHex(), "97 05 02");
  window.OpenMode(Tfy_MercenaryForm::kDismissMode);
  companions.CloseMercenaryForm();
  EXPECT_FALSE(Shown(&window));
}

TEST_F(MercenaryWindowTest, TheOwnMercenaryShowsItsValuesAndPicksAnActionMode) {
  OpenOwnMercenary(false);
  EXPECT_EQ(fy_MercenaryForm, nullptr) << "nothing opens without a current mercenary";
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("目前无佣兵跟随,无法使用此指令")});

  GiveMercenaries();
  OpenOwnMercenary(false);
  Tfy_MercenaryForm& window = Window();
  EXPECT_TRUE(Shown(&window));
  EXPECT_EQ(window.mode, Tfy_MercenaryForm::kOwnMode);
  EXPECT_EQ(window.shown.name, "Tie");
  EXPECT_EQ(window.shown.maxQi, 460);
  // The dismiss text button asks for the current mercenary's slot.
  window.MouseDown(0, window.left + 150, window.top + 355);
  EXPECT_EQ(question.text, GB("是否解雇佣兵-") + "Tie?");
  question.Confirm();
  EXPECT_EQ(SentHex(), "97 05 02");

  // The action-mode text button opens the list with the current mode marked; a pick sends it, even the
  // current one, and the close box is pressed.
  window.OpenMode(Tfy_MercenaryForm::kOwnMode);
  window.MouseDown(0, window.left + 350, window.top + 355);
  ASSERT_NE(fy_ListForm, nullptr);
  Tfy_ListForm& list = *fy_ListForm;
  EXPECT_TRUE(Shown(&list));
  EXPECT_EQ(manager.modalWindow, &list);
  EXPECT_EQ(list.marked, 3);
  // Entries fill two columns of four rows, each row 21 high, starting 43 below the top. Row 1 of
  // the second column is 4 + 1 = 5, row 3 of the first is 3, and the gap between the columns gives
  // -1.
  EXPECT_EQ(list.EntryAt(list.left + 135, list.top + 43 + 21 + 3), 5);
  EXPECT_EQ(list.EntryAt(list.left + 31, list.top + 43 + 21 * 3 + 12), 3);
  EXPECT_EQ(list.EntryAt(list.left + 111, list.top + 44), -1);
  list.MouseDown(0, list.left + 35, list.top + 43 + 21 * 3 + 2);
  // The mode goes out as its index from 0, unlike the mercenary slots, which count from 1.
  EXPECT_EQ(SentHex(), "97 06 03");
  EXPECT_EQ(list.closeBox->state, 1);
  list.MouseDown(0, list.left + 5, list.top + 5);
  EXPECT_EQ(SentHex(), "");

  // A battle's start hides the window.
  window.OpenMode(Tfy_MercenaryForm::kOwnMode);
  EXPECT_TRUE(Shown(&window));
  OrganisationLive().HideMercenaryWindow();
  EXPECT_FALSE(Shown(&window));

  // In a battle only the list opens.
  FreeMercenaryForm();
  // The last check reads fy_MercenaryForm, so this path must make the window even though it stays
  // hidden. The reference named window belongs to the freed form and must not be used from here
  // on.
  OpenOwnMercenary(true);
  ASSERT_NE(fy_ListForm, nullptr);
  EXPECT_TRUE(Shown(fy_ListForm));
  EXPECT_FALSE(Shown(fy_MercenaryForm));
}

TEST_F(MercenaryWindowTest, TheHouseListStaysInThePlotsGroupAndThePurchaseNeedsTheDownPayment) {
  EXPECT_FALSE(MercenaryWindow().OpenHouseList(0, 5));
  EXPECT_FALSE(MercenaryWindow().OpenHouseList(385, 5));
  EXPECT_FALSE(Shown(&Window())) << "no house window opens without a group";

  Tfy_MercenaryForm& window = Window();
  // Plot 19 is in group 2, whose first style is 7. The second argument is wider than a byte so
  // that the message shows what becomes of it: only the low byte 05 is sent.
  ASSERT_TRUE(window.OpenHouseList(19, 0x0105));
  EXPECT_EQ(window.CounterText(), "7/20");
  EXPECT_TRUE(window.previousButton->enabled);
  EXPECT_TRUE(window.nextButton->enabled);
  window.PreviousClick();
  EXPECT_EQ(window.currentIndex, 7);
  EXPECT_TRUE(window.previousButton->enabled) << "the arrow stays enabled at the group's end";
  // Group 2 holds styles 7 to 11, so four clicks reach the end and the other two change nothing.
  // Style 11 has offset 10, which is row 1 and column 3 of the picture sheet.
  for (int i = 0; i < 6; ++i) window.NextClick();
  EXPECT_EQ(window.currentIndex, 11);
  EXPECT_EQ(window.pictureCell.Left, 3 * 170);
  EXPECT_EQ(window.pictureCell.Top, 113);
  EXPECT_EQ(window.styleName, GB("村庄小房子"));

  // One coin below the down payment is refused and leaves the window open; the exact sum is
  // enough.
  role.Money = 3600000 - 1;
  window.ConfirmClick();
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("你的金钱不足, 购买失败")});
  EXPECT_EQ(SentHex(), "");
  EXPECT_TRUE(Shown(&window));
  role.Money = 3600000;
  window.ConfirmClick();
  EXPECT_EQ(SentHex(), "9E 02 08 52 05 0B");
  EXPECT_FALSE(Shown(&window));

  // A style outside the plot's group is refused.
  notices.texts.clear();
  window.OpenMode(Tfy_MercenaryForm::kHouseMode);
  // The arrows cannot leave styles 7 to 11, so the index is set by hand to reach the group test in
  // ConfirmClick.
  window.currentIndex = 3;
  window.ConfirmClick();
  EXPECT_EQ(notices.texts,
            std::vector<std::string>{GB("此房屋款式不能在此空地建造 请注意家的种类及家的方向")});
  EXPECT_EQ(SentHex(), "");

  // The service's house purchase finishes the scene's effect only when the window opens.
  OrganisationLive().OpenHousePurchase(0, 5);
  EXPECT_EQ(scene.finished, 0);
  // Plot 384 is the last one with a group; group 4 starts at style 17.
  OrganisationLive().OpenHousePurchase(384, 5);
  EXPECT_EQ(scene.finished, 1);
  EXPECT_EQ(window.CounterText(), "17/20");
}

}  // namespace
