// The live item-use world opens the composition windows and asks the violet-oil question: a tool opens the
// composition window or the kind chooser; the violet-oil answer, once the advanced-art check passes, uses the
// study item of the main bag with the oil, sets the OK/Cancel box's oil flag and fills the command window's
// pending-use fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_inventory_role.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/commerce/composition_form.h"
#include "features/commerce/composition_kind_chooser.h"
#include "features/commerce/recipe_catalogue.h"
#include "hud/command_menu.h"
#include "items/inventory_role.h"
#include "items/item_form.h"
#include "items/item_use_world.h"
#include "shell/item_use_live.h"
#include "support/item_file_writer.h"
#include "support/loaded_items.h"
#include "support/scoped_global.h"
#include "support/world_handler_test.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kStudyBook = 57620;

class LiveComposeUseTest : public WorldHandlerTest {
 public:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1001);
    InstallItemUseWorld();
    h.TakeQueued();
  }
  void TearDown() override {
    FreeCompositionKindChooser();
    FreeCompositionForm();
    manager.FlushQueues();
    FreeRecipeCatalogue();
    RemoveItemUseWorld();
    WorldHandlerTest::TearDown();
  }
  NoticeRecordingHud hud;
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

TEST_F(LiveComposeUseTest, ToolsOpenTheCompositionWindowsOfTheirCodes) {
  ItemUseWorld()->OpenFeature(TItemFeature::ComposeToolSelect, 41011);
  ASSERT_NE(Lir_ComChooseForm2, nullptr);
  EXPECT_EQ(Lir_ComChooseForm2->toolCode, 41011);
  EXPECT_EQ(Lir_ComChooseForm2->RowText(0), GB("棉布"));
  ItemUseWorld()->OpenFeature(TItemFeature::ComposeChooserFor, 45338);
  ASSERT_NE(Lir_ComChooseForm1, nullptr);
  EXPECT_EQ(Lir_ComChooseForm1->kindCode, 25);
  FreeCompositionKindChooser();
  ItemUseWorld()->OpenFeature(TItemFeature::ComposeChooserKinds, 45236);
  ASSERT_NE(Lir_ComChooseForm1, nullptr);
  EXPECT_EQ(Lir_ComChooseForm1->kindCode, 11);
}

// The answer runs the inventory window's advanced-art check first: a character who meets it uses the book
// with the oil; one short of combat experience is refused with the check's notice and sends nothing.
TEST_F(LiveComposeUseTest, VioletOilAnswerUsesTheBookWithTheOil) {
  constexpr uint16_t kBookArt = 3004;
  ItemDefinition book = MakeItemDefinition(kStudyBook, "book");
  book.AntidoteMode = kBookArt;
  const LoadedItems items({book});
  ASSERT_EQ(items.loaded, "");
  ScopedGlobal<TInventoryRole> studyRole{InventoryRole, &OwnInventoryRole()};
  Tqo_ItemForm inventory;
  ScopedGlobal<Tqo_ItemForm> inventoryScope{qo_ItemForm, &inventory};
  struct Case {
    const char* name;
    uint32_t combatExperience;
    size_t sent;
    std::vector<std::string> notices;
  };
  for (const Case& c :
       {Case{"ready", 10'000'000, 1, {}}, Case{"short of experience", 9'999'999, 0, {GB("实战不足")}}}) {
    SCOPED_TRACE(c.name);
    Tqo_Role& role = *qo_Role;
    role.Arts[0] = {0, 120, 0, kBookArt};
    role.ArtCount = 1;
    role.CombatExperience = c.combatExperience;
    role.LearningPoints = 65200;
    role.MaxEnergy = role.Energy = 888;
    role.MaxSpirit = role.Spirit = 888;
    role.MaxHealth = 8888;
    for (size_t art : {5, 7, 12, 13}) role.BasicSkills[art].level = 100;
    role.SchoolSkillLevel = 100;
    Tqo_CommandForm commands;
    ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
    role.SetBagSlot(3, 0, kStudyBook, 0x0102, 7);
    role.BagLength[2] = 1;
    hud.notices.clear();
    ItemUseWorld()->OpenFeature(TItemFeature::VioletOil, kStudyBook);
    EXPECT_EQ(question.text, GB("你身上有紫罗兰精油要使用它吗?"));
    EXPECT_EQ(question.itemId, kStudyBook);
    question.Confirm();
    EXPECT_EQ(question.oilAccepted, c.sent != 0);
    EXPECT_EQ(h.TakeQueued().size(), c.sent);
    EXPECT_EQ(hud.notices, c.notices);
    if (c.sent == 0) continue;
    EXPECT_EQ(commands.pendingItemId, kStudyBook);
    EXPECT_EQ(commands.pendingItemValue, 0x0102);
    EXPECT_EQ(commands.pendingItemGrade, 7);
  }
  if (qo_Cursor != nullptr) qo_Cursor->SetKind(0);
}

}  // namespace
