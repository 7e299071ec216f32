// The special-skill point exchange window: opened once by the scene's special function, kept focused and
// modal except while its confirmation box is open, a plus sending through that box, its refusals, the
// scene effect's facts and the total shown, and the close box.
#include "features/growth/points/exchange_points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/lists/confirm_form.h"
#include "hud/dialog_buttons.h"
#include "login/new_role_form.h"
#include "services/hud_services.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "support/catalogue_test.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

// Keeps the text of each ticker notice in posting order and drops the number that comes with it,
// so a test can compare the whole list and notice extra or repeated ones.
class ExchangeHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

class ExchangePointsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first and torn down last, so the sender pointer is valid only
    // between those two steps.
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
  }
  void TearDown() override {
    // The confirmation box goes before the window that asked through it, and the queues are
    // flushed while the manager and the sender are still in place.
    if (zeb_OkCancelForm != nullptr) zeb_OkCancelForm->CloseBox();
    if (zeb_ExchangePoint != nullptr) zeb_ExchangePoint->CloseForm();
    manager.FlushQueues();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // Goes through the scene's special function rather than building the form directly. EXPECT is
  // used because a fatal gtest assertion cannot stand in a function that returns a value.
  Tzeb_ExchangePoint& Open() {
    FeatureSpecialFunctions().OpenFeatureWindow(TFeatureWindow::ExchangePoint, {});
    EXPECT_NE(zeb_ExchangePoint, nullptr);
    return *zeb_ExchangePoint;
  }
  void PressPlus(Tzeb_ExchangePoint& form, int32_t skill) {
    // Skills count from 1 and buttons from 0, so skill 5 presses plusButtons[4].
    form.plusButtons[static_cast<size_t>(skill - 1)]->MouseDown({}, 0, 0);
  }

  ExchangeHud hud;
  Tqo_MenuHandler manager;
  Tqo_Role role;
  // The scopes are declared after the objects they point to, so they are destroyed first and no
  // global refers to a dead hud, manager or role.
  ScopedGlobal<THudServices> hudScope{HudServices, &hud};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
};

TEST_F(ExchangePointsTest, APlusAsksThroughTheBoxWhichTakesTheFocusUntilItCloses) {
  // Both values sit on the accepting edge: 16300 learning points are just enough, and 79 points in
  // the skill are one below the refusing 80.
  role.LearningPoints = 16300;
  role.ResistancePoints = {79, 0, 0, 0, 0};
  Tzeb_ExchangePoint& form = Open();
  EXPECT_TRUE(manager.IsRegistered(&form));
  EXPECT_EQ(&Open(), &form) << "one window";
  form.PaintAndHitTest(manager);
  EXPECT_TRUE(manager.modal && manager.modalWindow == &form);
  EXPECT_EQ(manager.focused, &form);

  PressPlus(form, 1);
  ASSERT_NE(zeb_OkCancelForm, nullptr);
  form.PaintAndHitTest(manager);
  EXPECT_EQ(manager.modalWindow, zeb_OkCancelForm) << "the window yields to its box";
  // A second press while the box is open is ignored.
  Tzeb_OkCancelForm* box = zeb_OkCancelForm;
  PressPlus(form, 2);
  EXPECT_EQ(zeb_OkCancelForm, box);
  // Still skill 1, so the ignored press for skill 2 did not change the pending question either.
  EXPECT_EQ(box->value, 1);
  box->okButton->MouseDown({}, 0, 0);
  // The last byte is the skill number the box carried as its value.
  EXPECT_EQ(SentHex(), "31 1E 01");
  form.PaintAndHitTest(manager);
  EXPECT_EQ(manager.modalWindow, &form) << "taken back";
  EXPECT_EQ(zeb_ExchangePoint, &form) << "open for the next point";
  EXPECT_TRUE(hud.notices.empty());

  form.closeBox->MouseDown({}, 0, 0);
  EXPECT_EQ(zeb_ExchangePoint, nullptr);
  EXPECT_FALSE(manager.IsRegistered(&form));
  EXPECT_FALSE(manager.modal);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(ExchangePointsTest, PlusRefusals) {
  Tzeb_ExchangePoint& form = Open();
  struct Case {
    uint16_t learningPoints;
    uint8_t points;
    std::string notice;
  };
  // Each case breaks one condition and leaves the other satisfied: 16299 is one learning point
  // short with an empty skill, while 16300 is enough but the skill already stands at 80.
  for (const Case& c : {Case{16299, 0, GB("学点不足")}, Case{16300, 80, GB("此绝技点数已达上限！")}}) {
    hud.notices.clear();
    role.LearningPoints = c.learningPoints;
    role.ResistancePoints[4] = c.points;
    PressPlus(form, 5);
    EXPECT_EQ(hud.notices, std::vector<std::string>{c.notice});
    EXPECT_EQ(zeb_OkCancelForm, nullptr);
  }
}

TEST_F(ExchangePointsTest, TheSceneEffectReadsTheUsedPointsAndTheRebirth) {
  TSpecialFunctionServices& facts = FeatureSpecialFunctions();
  role.ResistancePoints = {80, 80, 49, 0, 1};
  // The sum of all five skills: 80 + 80 + 49 + 0 + 1 = 210.
  EXPECT_EQ(facts.OwnFact(TOwnFact::SpecialArtPointsUsed, 0), 210);
  EXPECT_EQ(facts.OwnFact(TOwnFact::ExtendedArtFlag, 0), 0);
  EXPECT_STREQ(Tzeb_ExchangePoint::TotalText(), "/210");
  role.ResistanceMaxRaised = 1;
  EXPECT_EQ(facts.OwnFact(TOwnFact::ExtendedArtFlag, 0), 1);
  // The five skill values did not change, so the step from /210 to /250 comes from
  // ResistanceMaxRaised alone.
  EXPECT_STREQ(Tzeb_ExchangePoint::TotalText(), "/250");
  // For WindowOpen the second argument of OwnFact names the window as a plain number, hence the
  // cast from the enum.
  const auto open = static_cast<int32_t>(TFeatureWindow::ExchangePoint);
  EXPECT_EQ(facts.OwnFact(TOwnFact::WindowOpen, open), 0);
  Open();
  EXPECT_EQ(facts.OwnFact(TOwnFact::WindowOpen, open), 1);
}

}  // namespace
