// The point distribution window: the art list per kind, the limits request and the limit table, the
// checks of a click and the allowed maximum near an art's cap, the allocations and their refunds, the
// message of each kind with and without the give-up question, the window kept modal and its scrolling,
// and the kind's title in the large glyphs.
#include "features/growth/points/drill_points.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/growth/growth_live.h"
#include "hud/standard_dialogs.h"
#include "services/battle_services.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "support/catalogue_test.h"
#include "support/large_title_bench.h"
#include "support/null_battle_services.h"
#include "support/null_hud_services.h"
#include "support/null_scene_services.h"
#include "support/scoped_global.h"
#include "ui/editor.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace {

// Keeps the notice texts in order and drops the number that comes with them. Tests clear the list
// before a step whose notices they compare.
class DrillHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

// The scene mode decides whether a click on a row is accepted; the battle flag of DrillBattle is a
// separate answer, asked when the points are sent.
class DrillPointsScene : public TNullSceneServices {
 public:
  int32_t SceneMode() override { return mode; }
  int32_t mode = smTileMap;
};

class DrillBattle : public TNullBattleServices {
 public:
  bool InBattle() override { return inBattle; }
  bool inBattle = false;
};

class DrillPointsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    // The window sends through this global, so it has to point at the recording sender before the
    // first Open.
    qo_MsgSender = &sender_;
  }
  void TearDown() override {
    // Closed before the sender is taken away and while the manager still exists.
    if (zeb_DrillWugon != nullptr) zeb_DrillWugon->CloseForm();
    manager.FlushQueues();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // Learnt records in order: art id, level, experience (record slots past them stay empty).
  void Learn(const std::vector<ArtRecord>& arts) {
    // Clears the old records first, so a test can call this in a loop. ArtCount is not set: the
    // window finds the arts by their records. The list must not be longer than the role's record
    // array.
    role.Arts = {};
    for (size_t i = 0; i < arts.size(); ++i) role.Arts[i] = arts[i];
  }
  Tzeb_DrillWugon& Open(int32_t kind) {
    OpenDrillWugon(kind);
    // Reading the sent bytes also empties them, so a later SentHex shows just what came after the
    // opening.
    EXPECT_EQ(SentHex(), "31 10") << "the limits request";
    return *zeb_DrillWugon;
  }
  void Limit(int32_t entry, uint16_t art, uint16_t levelCap, uint32_t valueCap) {
    // Goes through the live growth services, so the limit takes the same way into the open window
    // as any other caller's. Entry is the place in the limit table, not the row of the art.
    GrowthLive().SetArtRequirement(TGrowthServices::TArtRequirementWindow::SkillPoints, entry,
                                   {art, levelCap, valueCap});
  }
  // A click on the middle of shown row r.
  void ClickRow(Tzeb_DrillWugon& form, int32_t r) {
    // Rows are 21 high from 80 below the top; the 8 lands within the row. The row counts from the
    // first one shown, so after scrolling it is not the list row.
    form.MouseDown({}, form.left + 50, form.top + 80 + 21 * r + 8);
  }
  // Click on shown row r and answer the number question.
  void Allocate(Tzeb_DrillWugon& form, int32_t r, bool ok, int32_t value) {
    ClickRow(form, r);
    // The callback is set when the click passed its checks and the number question is open.
    // Calling an empty one would throw, so the helper stops here first.
    ASSERT_TRUE(input.numberAnswer) << "asked for a number";
    input.numberAnswer(ok, value);
  }

  DrillHud hud;
  DrillPointsScene scene;
  DrillBattle battle;
  Tqo_MenuHandler manager;
  Tqo_Role role;
  Tqo_TextInputForm input;
  Tqo_OKCancelForm question;
  ScopedGlobal<THudServices> hudScope{HudServices, &hud};
  ScopedGlobal<TSceneServices> sceneScope{SceneServices, &scene};
  ScopedGlobal<TBattleServices> battleScope{BattleServices, &battle};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_TextInputForm> inputScope{qo_TextInputForm, &input};
  ScopedGlobal<Tqo_OKCancelForm> questionScope{qo_OKCancelForm, &question};
};

TEST_F(DrillPointsTest, KindsListTheirArtsAndIgnoreUnknownKinds) {
  // 1040 is in list A only, 1001 in list B only, 2202 and 3843 in both; 0 is an empty record.
  Learn(
      {{0, 10, 5, 1040}, {0, 1, 1, 0}, {0, 20, 7, 1001}, {0, 3, 3, 2202}, {0, 4, 4, 1234}, {0, 5, 5, 3843}});
  struct Case {
    int32_t kind;
    std::vector<uint16_t> ids;
  };
  // Kinds 0 and 8 list every learnt art, even 1234, which is in neither list; 9 takes list A and
  // 10 list B. The empty record is skipped without ending the search, since 1001 comes after it.
  for (const Case& c : {Case{0, {1040, 1001, 2202, 1234, 3843}}, Case{8, {1040, 1001, 2202, 1234, 3843}},
                        Case{9, {1040, 2202, 3843}}, Case{10, {1001, 2202, 3843}}}) {
    Tzeb_DrillWugon& form = Open(c.kind);
    std::vector<uint16_t> ids;
    for (const auto& row : form.rows) ids.push_back(row.artId);
    EXPECT_EQ(ids, c.ids) << "kind " << c.kind;
    EXPECT_EQ(form.rowCount, static_cast<int32_t>(c.ids.size()));
    EXPECT_EQ(form.remaining, Tzeb_DrillWugon::KindRule(c.kind).pool);
    EXPECT_TRUE(form.visible && manager.modal && manager.modalWindow == &form);
    EXPECT_TRUE(manager.IsRegistered(&form));
    // Closed in each round, because opening while a window exists would reuse it.
    form.CloseForm();
    EXPECT_EQ(zeb_DrillWugon, nullptr);
    manager.FlushQueues();
  }
  // An unknown kind opens no window and does not send the limits request either.
  OpenDrillWugon(11);
  EXPECT_EQ(zeb_DrillWugon, nullptr);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(DrillPointsTest, AllocationsAreSentWithTheKindsHeadAfterTheGiveUpQuestion) {
  Learn({{0, 100, 4000, 1003}, {0, 50, 100, 1234}});
  Tzeb_DrillWugon& form = Open(1);
  // A click before the limits arrive finds no entry.
  ClickRow(form, 0);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("该武功等级已达上限..")});
  EXPECT_TRUE(form.visible);
  hud.notices.clear();
  // The entries stand in the opposite order to the rows, so the right limit is found by art id and
  // not by position.
  Limit(0, 1234, 60, 0);
  Limit(1, 1003, 120, 0);

  ClickRow(form, 0);
  EXPECT_FALSE(form.visible) << "hidden while the question is open";
  EXPECT_EQ(input.text, GB("    请输入熟练度    可输入点数:0..2500000"));
  // Seven digits are enough for 2500000. The editor belongs to a shared input form, so its length
  // goes back to 16 once the question is answered.
  EXPECT_EQ(input.Editor().maxLength, 7);
  input.numberAnswer(true, 1000);
  EXPECT_EQ(input.Editor().maxLength, 16);
  EXPECT_TRUE(form.visible);
  EXPECT_EQ(form.remaining, 2499000);
  // Clicking the row again returns its points; the new number replaces the old one.
  ClickRow(form, 0);
  EXPECT_EQ(form.remaining, 2500000);
  EXPECT_EQ(input.text, GB("    请输入熟练度    可输入点数:0..2500000"));
  input.numberAnswer(true, 0x123456);
  Allocate(form, 1, true, 5);
  // 0x123456 is 1193046, so 1306949 points remain. The first 1000 are no longer counted.
  EXPECT_EQ(form.remaining, 2500000 - 0x123456 - 5);
  EXPECT_TRUE(hud.notices.empty());

  // Points are left over, so the window hides and asks before it sends anything.
  form.Confirm();
  EXPECT_FALSE(form.visible);
  EXPECT_EQ(question.text, GB("确定要放弃剩余熟练度？"));
  EXPECT_EQ(SentHex(), "");
  // Cancel keeps the window with its allocations.
  question.Cancel();
  EXPECT_TRUE(form.visible);
  EXPECT_EQ(zeb_DrillWugon, &form);
  EXPECT_EQ(form.allocations[0].points, 0x123456);
  form.Confirm();
  question.Confirm();
  // After the head each art takes six bytes, low byte first: 1003 is EB 03 with 56 34 12 00 for
  // its points, then 1234 is D2 04 with 05 00 00 00.
  EXPECT_EQ(SentHex(), "31 5C EB 03 56 34 12 00 D2 04 05 00 00 00");
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("使用「武学全书(满)」")});
  EXPECT_EQ(zeb_DrillWugon, nullptr);
  EXPECT_FALSE(manager.IsRegistered(&form));
}

TEST_F(DrillPointsTest, SkillValueBookSendsWordPointsAtOnceWhenThePoolIsSpent) {
  Learn({{0, 10, 0, 1003}});
  Tzeb_DrillWugon& form = Open(0);
  Limit(0, 1003, 200, 0);
  form.Confirm();
  EXPECT_TRUE(form.visible) << "nothing allocated: nothing happens";
  EXPECT_EQ(SentHex(), "");
  ClickRow(form, 0);
  EXPECT_EQ(input.text, GB("    请输入武技值    可输入点数:0..10000"));
  EXPECT_EQ(input.Editor().maxLength, 5);
  // This spends the whole pool of 10000, so OK sends without the give-up question.
  input.numberAnswer(true, 10000);
  form.Confirm();
  // Kind 0 sends its points as two bytes, 10 27 for 10000, where the other kinds use four.
  EXPECT_EQ(SentHex(), "31 0E EB 03 10 27");
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("使用「武技天书(满)」")});
  EXPECT_EQ(zeb_DrillWugon, nullptr);
}

TEST_F(DrillPointsTest, EachKindSendsItsHead) {
  Learn({{0, 10, 0, 1003}});
  const std::vector<std::string> heads = {"0E", "5C", "5E", "9E", "9F", "A0", "A1", "A7", "C4", "C6", "C7"};
  for (int32_t kind = 1; kind <= 8; ++kind) {
    Tzeb_DrillWugon& form = Open(kind);
    // Written straight into the form, which skips the click, the limits and the number question.
    // With remaining at 0 the give-up question does not come up either.
    form.allocations[0] = {1003, 1};
    form.remaining = 0;
    form.Confirm();
    EXPECT_EQ(SentHex(), "31 " + heads[static_cast<size_t>(kind)] + " EB 03 01 00 00 00") << "kind " << kind;
    manager.FlushQueues();
  }
}

TEST_F(DrillPointsTest, SendingInBattleIsRefusedAndTheWindowCloses) {
  Learn({{0, 10, 0, 1003}});
  Tzeb_DrillWugon& form = Open(3);
  form.allocations[0] = {1003, 50000};
  form.remaining = 0;
  // Set after the opening, so it is the sending that meets the battle. Unlike a refused click,
  // this refusal closes the window, and the points are not sent.
  battle.inBattle = true;
  form.Confirm();
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("战斗中不能使用")});
  EXPECT_EQ(zeb_DrillWugon, nullptr);
}

TEST_F(DrillPointsTest, TheAllowedMaximumNearTheCap) {
  struct Case {
    std::string name;
    int32_t kind;
    uint16_t level;
    uint16_t levelCap;
    uint32_t valueCap;
    int32_t experience;
    int32_t remaining;
    int32_t allowed;
  };
  // The lower maximum applies on the last level before the cap, from level 190. The numbers fit
  // the missing experience plus 1, and for kind 0 the missing experience divided by 100 plus 1:
  // 1000 short gives 11, 50 short gives 1. The result stays between 0 and the remaining points.
  // With a cap of 0xFFFFFFFF and experience -5 the difference is 4294967300, which in 32 bits
  // would wrap to 4 and allow far too little.
  const std::vector<Case> cases = {
      {"kind 0, last level at 190", 0, 190, 191, 25000, 24950, 10000, 1},
      {"kind 0, 1,000 short", 0, 195, 196, 25000, 24000, 10000, 11},
      {"kind 0, experience past the cap", 0, 195, 196, 25000, 25500, 10000, 0},
      {"kind 4, last level", 4, 199, 200, 30000, 20000, 500000, 10001},
      {"kind 4, never above remaining", 4, 199, 200, 3000000, 0, 500000, 500000},
      {"kind 8, cap above 2^31 less a negative experience", 8, 199, 200, 0xFFFFFFFF, -5, 6500, 6500},
      {"kind 9 keeps remaining", 9, 199, 200, 100, 99, 2000000, 2000000},
      {"not the last level", 4, 198, 200, 100, 99, 500000, 500000},
      {"last level below 190", 4, 150, 151, 100, 99, 500000, 500000},
  };
  for (const Case& c : cases) {
    // 2202 is offered by every kind.
    Learn({{0, c.level, c.experience, 2202}});
    Tzeb_DrillWugon& form = Open(c.kind);
    // Replaces the pool the kind opened with, so that each case sets its own upper bound.
    form.remaining = c.remaining;
    Limit(0, 2202, c.levelCap, c.valueCap);
    ClickRow(form, 0);
    EXPECT_EQ(form.allowed, c.allowed) << c.name;
    // Answers the open question as a cancel, so that the next case starts without it.
    input.numberAnswer(false, -1);
    form.CloseForm();
    manager.FlushQueues();
  }
}

TEST_F(DrillPointsTest, ClicksAreRefusedByTheirChecks) {
  Learn({{0, 10, 0, 1001}, {0, 10, 0, 1003}});
  Tzeb_DrillWugon& form = Open(2);
  // 1001 has room up to level 200, while 1003 already stands at its cap of 10, which is what the
  // last case needs.
  Limit(0, 1001, 200, 0);
  Limit(1, 1003, 10, 0);
  struct Case {
    std::string name;
    int32_t row;
    int32_t sceneMode;
    int16_t stun;
    uint8_t castrated;
    int32_t remaining;
    std::string notice;
  };
  // Each case breaks one condition and sets the others to passing values, so its notice can come
  // from that check alone.
  const std::vector<Case> cases = {
      {"battle scene", 0, smBattle, 0, 0, 400000, GB("战斗中不得执行本指令")},
      {"unconscious", 0, smTileMap, 31, 0, 400000, GB("昏迷中......")},
      {"barred after castration", 0, smTileMap, 0, 1, 400000, GB("自宫者不能再自修此武功")},
      {"no points left", 0, smTileMap, 0, 0, 0, GB("已无剩余点数！")},
      {"level at its cap", 1, smTileMap, 0, 0, 400000, GB("该武功等级已达上限..")},
  };
  for (const Case& c : cases) {
    hud.notices.clear();
    scene.mode = c.sceneMode;
    role.Status[9] = c.stun;
    role.SelfFlag = c.castrated;
    form.remaining = c.remaining;
    ClickRow(form, c.row);
    EXPECT_EQ(hud.notices, std::vector<std::string>{c.notice}) << c.name;
    // A refused click leaves the window shown, since it hides just for the number question.
    EXPECT_TRUE(form.visible) << c.name;
  }
  // The stun limit itself and a castrated role's other arts pass.
  hud.notices.clear();
  scene.mode = smTileMap;
  // 30 still passes where 31 was refused, and the castration flag bars 1001 but not 1003.
  role.Status[9] = 30;
  role.SelfFlag = 1;
  form.remaining = 400000;
  Limit(1, 1003, 200, 0);
  ClickRow(form, 1);
  EXPECT_TRUE(hud.notices.empty());
  // Hidden means that the number question has opened, so the click was accepted.
  EXPECT_FALSE(form.visible);
}

TEST_F(DrillPointsTest, WrongNumbersAreRefusedAndLeaveTheRowEmpty) {
  Learn({{0, 10, 0, 1003}});
  Tzeb_DrillWugon& form = Open(8);
  Limit(0, 1003, 200, 0);
  // The pool of kind 8 is 6500: 0 is below the smallest number, 6501 is one above the largest, and
  // the last pair is a cancel, which gets the same notice.
  for (const auto& [ok, value] :
       std::vector<std::pair<bool, int32_t>>{{true, 0}, {true, 6501}, {false, -1}}) {
    hud.notices.clear();
    // Gives the row 100 points first. The second click returns them before it asks, so the wrong
    // answer leaves the row empty and the pool full instead of restoring the 100.
    Allocate(form, 0, true, 100);
    Allocate(form, 0, ok, value);
    EXPECT_EQ(hud.notices, std::vector<std::string>{GB("请输入正确数量")}) << value;
    EXPECT_TRUE(form.visible);
    EXPECT_EQ(form.remaining, 6500) << value;
    EXPECT_EQ(form.allocations[0].points, 0) << value;
  }
}

TEST_F(DrillPointsTest, OpeningAgainWithANewKindStartsFromTheNewPool) {
  Learn({{0, 10, 0, 1003}});
  Tzeb_DrillWugon& form = Open(1);
  Limit(0, 1003, 200, 0);
  Allocate(form, 0, true, 2000000);
  // Opening over the open window sends the limits request again, which Open checks.
  Open(8);
  EXPECT_EQ(zeb_DrillWugon, &form) << "the open window is reused";
  EXPECT_EQ(form.remaining, 6500);
  EXPECT_EQ(form.allocations[0].points, 0);
  // With the old allocation gone there is nothing to send, so OK does nothing.
  form.Confirm();
  EXPECT_EQ(SentHex(), "");
}

TEST_F(DrillPointsTest, TheWindowTakesTheModalityBackOnlyWhileShown) {
  Learn({{0, 10, 0, 1003}});
  Tzeb_DrillWugon& form = Open(1);
  Limit(0, 1003, 200, 0);
  Tqo_Form other;
  manager.SetModal(true, &other);
  // A shown window claims the modality each time it is painted, here from the other form. It must
  // not do so while hidden, or it would take the input away from the number question.
  form.PaintAndHitTest(manager);
  EXPECT_EQ(manager.modalWindow, &form);
  ClickRow(form, 0);
  EXPECT_EQ(manager.modalWindow, &input) << "the number question is modal";
  form.PaintAndHitTest(manager);
  EXPECT_EQ(manager.modalWindow, &input) << "the hidden window leaves it so";
  input.numberAnswer(false, -1);
}

TEST_F(DrillPointsTest, ScrollingMovesTheRowsAndTheThumb) {
  std::vector<ArtRecord> arts;
  for (uint16_t i = 0; i < 12; ++i) arts.push_back({0, 10, 0, static_cast<uint16_t>(1003 + i)});
  Learn(arts);
  Tzeb_DrillWugon& form = Open(1);
  EXPECT_EQ(form.rowsShown, 9);
  EXPECT_EQ(form.thumb->top, 78);
  form.ScrollUp();
  EXPECT_EQ(form.scrollIndex, 0);
  // 12 arts with 9 rows shown leave 3 steps, so the last two of these five presses change nothing.
  // The thumb's way is 172 long, from 78 to 250.
  for (int32_t i = 0; i < 5; ++i) form.ScrollDown();
  EXPECT_EQ(form.scrollIndex, 3);
  EXPECT_EQ(form.thumb->top, 250);
  form.ScrollUp();
  // Index 2 of 3 puts the thumb at 78 + 114, which is 192; the division drops the fraction.
  EXPECT_EQ(form.thumb->top, 78 + 172 * 2 / 3);
  // The thumb dragged to the middle.
  form.thumb->top = 78 + 86;
  // The way back truncates too: 86 of 172 is half of 3 steps, 1.5, which gives index 1.
  form.ThumbMoved();
  EXPECT_EQ(form.scrollIndex, 1);
  // Shown row 0 is now list row 1: a limit for 1004 only lets that row ask.
  Limit(0, 1004, 200, 0);
  ClickRow(form, 0);
  // The selection and the allocations go by list row, so they stay with their art when the list
  // scrolls.
  EXPECT_EQ(form.selected, 1);
  EXPECT_FALSE(form.visible);
  input.numberAnswer(true, 7);
  EXPECT_EQ(form.allocations[1].artId, 1004);
  // Below the last shown row and beside the rows nothing is hit.
  EXPECT_EQ(form.ShownRowAt(form.left + 50, form.top + 80 + 21 * 9 + 2), -1);
  EXPECT_EQ(form.ShownRowAt(form.left + 282, form.top + 85), -1);
  EXPECT_EQ(form.ShownRowAt(form.left + 10, form.top + 80 + 15), 0);
}

TEST_F(DrillPointsTest, TheLimitTableIsFilledOnlyWhileTheWindowExists) {
  using W = TGrowthServices::TArtRequirementWindow;
  EXPECT_FALSE(GrowthLive().ArtRequirementWindowExists(W::SkillPoints));
  Learn({});
  Tzeb_DrillWugon& form = Open(1);
  EXPECT_TRUE(GrowthLive().ArtRequirementWindowExists(W::SkillPoints));
  // Entry 49 is kept, and its value cap above 2^31 must come back unsigned. The call for entry 50
  // must leave it as it was.
  Limit(49, 3000, 7, 0x89ABCDEF);
  Limit(50, 3001, 7, 1);
  EXPECT_EQ(form.limits[49].artId, 3000);
  EXPECT_EQ(form.limits[49].levelCap, 7);
  EXPECT_EQ(form.limits[49].valueCap, 0x89ABCDEFu);
  form.CloseForm();
  EXPECT_FALSE(GrowthLive().ArtRequirementWindowExists(W::SkillPoints));
  Limit(0, 3000, 7, 0);  // no window: nothing happens
}

class DrillTitleTest : public LargeTitleBench {};

TEST_F(DrillTitleTest, TheKindsTitleUsesTheLargeGlyphs) {
  OpenWithTitle(GB("武技天书"));
  // Built and painted directly, without OpenDrillWugon, so no limits request and no manager take
  // part; setting the kind is enough to pick the title.
  Tzeb_DrillWugon window;
  window.kind = 0;
  window.Paint();
  EXPECT_EQ(InkOf(0x07FF, window.left + 135, window.top + 15),
            (std::vector<std::pair<int32_t, int32_t>>{{23, 23}}));
}

}  // namespace
