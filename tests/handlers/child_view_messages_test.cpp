// The nursery's children through message 191: the choice made in the nursery list decides whether the
// children of 67 are visited in the view or listed to be taken back, and 84 brings the visit times to
// the open view.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/format.h"
#include "features/kit/companion_live.h"
#include "features/lists/birth_lists.h"
#include "features/lists/list_window_live.h"
#include "features/social/child_view.h"
#include "hud/list_form.h"
#include "support/child_view_bodies.h"
#include "support/hex_bytes.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

class ChildViewMessagesTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    live_.emplace(CompanionServices, &CompanionLive());
    lists_.emplace(ListWindowServices, &ListWindowLive());
    WorldHandlerTest::SetUp();
    windowsSlot_.emplace(qo_MenuHandler, &windows_);
  }
  void TearDown() override {
    if (Dox_ViewChild != nullptr) Dox_ViewChild->Close();
    if (Dox_Form != nullptr) windows_.RemoveWindow(Dox_Form);
    delete Dox_Form;
    windows_.FlushQueues();
    windowsSlot_.reset();
    WorldHandlerTest::TearDown();
    lists_.reset();
    live_.reset();
  }
  std::string QueuedHex() {
    std::string hex;
    for (const std::string& message : h.TakeQueued()) hex += message + ";";
    return hex;
  }

  const std::vector<ChildViewFixture> children = {
      {.number = 5, .sex = 1, .stage = 2, .name = "young", .motherName = "ma"},
      {.number = 6, .sex = 2, .stage = 5, .name = "grown", .fatherIntimacy = 16, .motherIntimacy = 16}};
  Tqo_MenuHandler windows_;
  std::optional<ScopedGlobal<Tqo_MenuHandler>> windowsSlot_;
  std::optional<ScopedGlobal<TCompanionServices>> live_;
  std::optional<ScopedGlobal<TListWindowServices>> lists_;
};

TEST_F(ChildViewMessagesTest, TheNurseryChoiceDecidesWhatTheChildrenMessageOpens) {
  h.TakeQueued();
  ChooseNurseryService(1);
  EXPECT_EQ(QueuedHex(), "A4 06;");
  ASSERT_TRUE(Send(191, ChildViewMessage(children)));
  ASSERT_NE(Dox_ViewChild, nullptr);
  TDox_ViewChild* view = Dox_ViewChild;
  ASSERT_EQ(view->children.size(), 1u);
  EXPECT_EQ(view->children[0].name, "young");
  ASSERT_TRUE(Send(191, VisitTimesMessage({{.number = 5, .father = 0.5, .mother = 45000}})));
  EXPECT_EQ(view->fatherVisit, GB("没有探视过"));
  EXPECT_EQ(view->motherVisit, "2023/3/15,00:00");
  // While the view is open another list of children changes nothing.
  ASSERT_TRUE(Send(191, ChildViewMessage({children[0], children[0]})));
  EXPECT_EQ(Dox_ViewChild, view);
  EXPECT_EQ(view->children.size(), 1u);
  view->Close();

  ChooseNurseryService(2);
  EXPECT_EQ(QueuedHex(), "A4 06;");
  // A record cut short is dropped: only the young child is whole, and it cannot be taken back.
  const std::string cut = ChildViewMessage(children);
  ASSERT_TRUE(Send(191, cut.substr(0, cut.size() - 1)));
  EXPECT_EQ(Dox_ViewChild, nullptr);
  ASSERT_TRUE(Send(191, ChildViewMessage(children)));
  EXPECT_EQ(Dox_ViewChild, nullptr);
  ASSERT_NE(Dox_Form, nullptr);
  EXPECT_EQ(Dox_Form->Lines, std::vector<std::string>{"grown"});
}

}  // namespace
