// The disguise list: which list an item opens, the choice bytes of the own and the child's item (the
// female bodies folded into the male list), OK held back until an entry is picked, and the window freed
// through the window manager's queue when it closes; the castration warning's refusals and hand-over.
#include "features/growth/disguise_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/character/password_forms.h"
#include "services/hud_services.h"
#include "support/catalogue_test.h"
#include "support/item_table_fixture.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

class DisguiseHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

class DisguiseFormsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
  }
  void TearDown() override {
    manager.FlushQueues();
    delete qo_DeleteRoleForm;
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // A click inside the entry's area.
  void Pick(int32_t entry) {
    Tmav_CutBBInfoForm& form = *mav_CutBBInfoForm;
    const TRect area = form.EntryArea(entry);
    form.MouseDown({}, form.left + area.Left + 1, form.top + area.Top + 1);
  }

  DisguiseHud hud;
  Tqo_MenuHandler manager;
  ScopedGlobal<THudServices> hudScope{HudServices, &hud};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

TEST_F(DisguiseFormsTest, ItemsOpenTheirListAndTheChoiceIsSentWithTheRecordedGrade) {
  struct Case {
    std::string name;
    uint16_t item;
    int32_t sex;
    uint8_t mode;
    int32_t entry;
    int32_t list;
    std::string sent;
  };
  const std::vector<Case> cases = {
      {"male body item shows the female bodies", 48018, 1, 0, 2, 7, "98 96 07 09 05"},
      {"female body item shows the male bodies", 48018, 2, 0, 3, 6, "98 96 07 03 05"},
      {"first figure item", 58012, 1, 0, 6, 1, "98 96 02 06 05"},
      {"third list, second column", 58014, 2, 0, 10, 3, "98 96 04 0A 05"},
      {"child's item", 58013, 1, 10, 12, 2, "98 B0 03 0C 05"},
  };
  for (const Case& c : cases) {
    const int32_t code = DisguiseListCode(c.item, c.sex);
    OpenDisguiseList(code, c.mode, 5);
    ASSERT_NE(mav_CutBBInfoForm, nullptr) << c.name;
    Tmav_CutBBInfoForm* form = mav_CutBBInfoForm;
    EXPECT_EQ(form->list, c.list) << c.name;
    EXPECT_TRUE(form->visible && manager.modal) << c.name;
    Pick(c.entry);
    ASSERT_EQ(form->selectedEntry, c.entry) << c.name;
    form->okButton->MouseDown({}, 0, 0);
    EXPECT_EQ(SentHex(), c.sent) << c.name;
    // Closed: out of the window list, not modal, freed at the next flush.
    EXPECT_EQ(mav_CutBBInfoForm, nullptr) << c.name;
    EXPECT_FALSE(manager.IsRegistered(form)) << c.name;
    EXPECT_FALSE(manager.modal) << c.name;
    manager.FlushQueues();
  }
  EXPECT_EQ(DisguiseListCode(58011, 1), 0);
  EXPECT_EQ(DisguiseListCode(58017, 1), 0);
}

TEST_F(DisguiseFormsTest, OkWithNothingPickedSendsEntryZeroAndEachOpeningStartsAfresh) {
  constexpr uint16_t kThirdFigureItem = 58014;
  ItemTableFixture items;
  items.Add({.id = kThirdFigureItem, .kind = 1, .maxUses = 1});
  Tqo_Role role;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ASSERT_TRUE(role.AddItem(kThirdFigureItem, 0, 200, 0));
  OpenDisguiseList(3, 0, 1);
  Tmav_CutBBInfoForm* form = mav_CutBBInfoForm;
  EXPECT_EQ(form->EntryArea(9).Left, 190) << "list 3 has a second column";
  // A click beside the entries keeps the selection empty.
  form->MouseDown({}, form->left + 5, form->top + 5);
  EXPECT_EQ(form->selectedEntry, 0);
  // OK all the same: entry 0 goes to the server and the used item leaves the bags.
  form->okButton->MouseDown({}, 0, 0);
  EXPECT_EQ(SentHex(), "98 96 04 00 01");
  EXPECT_EQ(role.CountItemSlots(kThirdFigureItem), 0);
  EXPECT_EQ(mav_CutBBInfoForm, nullptr);
  manager.FlushQueues();
  // Picked, then cancelled: nothing is sent; the next opening is a new window with nothing picked.
  OpenDisguiseList(3, 0, 1);
  Pick(4);
  mav_CutBBInfoForm->cancelButton->MouseDown({}, 0, 0);
  EXPECT_EQ(mav_CutBBInfoForm, nullptr);
  EXPECT_EQ(SentHex(), "");
  manager.FlushQueues();
  OpenDisguiseList(3, 0, 1);
  EXPECT_EQ(mav_CutBBInfoForm->selectedEntry, 0);
  mav_CutBBInfoForm->Close();
}

TEST_F(DisguiseFormsTest, TheCastrationWarningRefusesWomenAndTheCastratedAndHandsOverToThePassword) {
  OpenCastrationWarning(2, false);
  OpenCastrationWarning(1, true);
  EXPECT_EQ(hud.notices, (std::vector<std::string>{GB("女生无法使用此功能"), GB("你已自宫过了")}));
  EXPECT_EQ(mav_CastrateInfo, nullptr);
  OpenCastrationWarning(1, false);
  ASSERT_NE(mav_CastrateInfo, nullptr);
  EXPECT_TRUE(manager.modal);
  mav_CastrateInfo->okButton->MouseDown({}, 0, 0);
  EXPECT_EQ(mav_CastrateInfo, nullptr);
  ASSERT_NE(qo_DeleteRoleForm, nullptr);
  EXPECT_EQ(qo_DeleteRoleForm->action, static_cast<uint32_t>(caCastrate));
  EXPECT_FALSE(manager.modal);
}

}  // namespace
