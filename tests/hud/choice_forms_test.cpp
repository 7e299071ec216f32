// The inner-force, newcomer-guide and birthday picker windows: the ratio message only for a changed
// ratio, the guide's picture names and pages, and the pickers' entries.
#include "hud/choice_forms.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "services/hud_services.h"
#include "support/catalogue_test.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

class TickerRecorder : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t /*colour*/) override { tickers.push_back(text); }
  std::vector<std::string> tickers;
};

class ChoiceFormsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    hudSlot_.emplace(HudServices, &hud);
  }
  void TearDown() override {
    for (Tqo_GrBasic* window :
         {static_cast<Tqo_GrBasic*>(qo_InpowerForm), static_cast<Tqo_GrBasic*>(qo_NewInfoForm)}) {
      if (window == nullptr) continue;
      manager.RemoveWindow(window);
      delete window;
    }
    qo_InpowerForm = nullptr;
    qo_NewInfoForm = nullptr;
    hudSlot_.reset();
    CatalogueTest::TearDown();
  }

  Tqo_MenuHandler manager;
  TickerRecorder hud;
  ScopedGlobal<Tqo_MsgSender> msgSenderSlot_{qo_MsgSender, &sender_};
  ScopedGlobal<Tqo_MenuHandler> menuHandlerSlot_{qo_MenuHandler, &manager};
  // Set after the catalogue fixture puts itself there, and given back to it before its tear-down.
  std::optional<ScopedGlobal<THudServices>> hudSlot_;
};

TEST_F(ChoiceFormsTest, OnlyAChangedRatioIsSentAndNamed) {
  Tqo_Role role;
  Tqo_Role* saved = qo_Role;
  qo_Role = &role;
  role.InnerForceValue = 50;
  OpenInpowerForm();
  Tqo_InpowerForm& form = *qo_InpowerForm;
  EXPECT_EQ(form.chosenRatio, 50);
  form.okButton->onClick(form.okButton, 0);
  EXPECT_EQ(SentHex(), "");
  EXPECT_TRUE(hud.tickers.empty());

  // Entry 8 is column 1, row 3: text at (130, 105) of the window.
  form.MouseDown({}, form.left + 130, form.top + 105);
  EXPECT_EQ(form.chosenRatio, 80);
  form.MouseDown({}, form.left + 10, form.top + 10);  // no entry: kept
  form.okButton->onClick(form.okButton, 0);
  EXPECT_EQ(SentHex(), "53 50");
  EXPECT_EQ(hud.tickers, std::vector<std::string>{GB("设定内力为") + GB("八成功力")});
  EXPECT_EQ(role.InnerForceValue, 80);
  qo_Role = saved;
}

TEST_F(ChoiceFormsTest, GuidePictureNamesFollowTheirRule) {
  struct Case {
    int32_t topic, page;
    bool simplified;
    const char* name;
  };
  const Case cases[] = {
      {0, 0, false, "n001_1"}, {1, 0, false, "n201"},   {1, 0, true, "n201s"},   {2, 0, false, "n003_1"},
      {2, 2, true, "n003_3s"}, {8, 0, false, "n009_1"}, {9, 0, false, "n010_1"}, {12, 0, true, "n013_1s"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Tqo_NewInfoForm::PictureName(c.topic, c.page, c.simplified), c.name)
        << c.topic << "/" << c.page;
}

TEST_F(ChoiceFormsTest, TopicTwoShowsThreePagesOtherTopicsOne) {
  OpenNewInfoForm();
  Tqo_NewInfoForm& guide = *qo_NewInfoForm;
  guide.RightMouseDown({}, 0, 0);
  EXPECT_EQ(guide.showing, 0) << "a right click on the list does nothing";
  // Topic 2 is entry 3: column 0, row 1, text at (30, 45).
  guide.MouseDown({}, guide.left + 35, guide.top + 50);
  EXPECT_EQ(guide.chosenTopic, 2);
  guide.okButton->onClick(guide.okButton, 0);
  EXPECT_EQ(guide.showing, 1);
  guide.MouseDown({}, 700, 500);
  EXPECT_EQ(guide.page, 1);
  guide.RightMouseDown({}, 5, 5);
  EXPECT_EQ(guide.page, 2);
  EXPECT_EQ(guide.showing, 1);
  guide.MouseDown({}, 0, 0);
  EXPECT_EQ(guide.showing, 0);
  EXPECT_EQ(guide.page, 0);
  EXPECT_EQ(guide.chosenTopic, 2) << "the clicks on the picture choose no topic";

  guide.MouseDown({}, guide.left + 135, guide.top + 30);  // entry 2: topic 1
  guide.okButton->onClick(guide.okButton, 0);
  guide.MouseDown({}, 400, 300);
  EXPECT_EQ(guide.showing, 0);
}

TEST_F(ChoiceFormsTest, PickersOfferTwelveMonthsAndThirtyDays) {
  Tqo_MonthPop month;
  Tqo_DatePop day;
  EXPECT_EQ(month.tag, 1);
  EXPECT_EQ(day.tag, 1);
  month.MouseDown({}, month.left + 12, month.top + 4 + 18 * 11);
  EXPECT_EQ(month.tag, 12);
  day.MouseDown({}, day.left + 15 + 20 * 4, day.top + 17 + 20 * 5);
  EXPECT_EQ(day.tag, 30);
  day.MouseDown({}, day.left + 15, day.top + 17 + 20 * 6);  // below the last row: kept
  EXPECT_EQ(day.tag, 30);
  day.MouseDown({}, day.left + 15 + 16, day.top + 17);  // between two numbers: kept
  EXPECT_EQ(day.tag, 30);
  EXPECT_EQ(day.Grid().entries, 30);
}

}  // namespace
