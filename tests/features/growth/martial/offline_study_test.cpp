// The offline study window: art 2501 never listed, the scroll's positions, a refused pick that does not
// stay selected (so the start does nothing), the start with and without the study item, and the art
// limits the server's event fills through the growth service.
#include "features/growth/martial/offline_study.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "features/growth/growth_live.h"
#include "features/kit/mall_widgets.h"
#include "services/actor_services.h"
#include "support/art_table_writers.h"
#include "support/catalogue_test.h"
#include "support/item_table_fixture.h"
#include "support/null_actor_services.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kStudyOrdinaryArt = 1100;  // carried by basic art 6
constexpr uint16_t kStudyCopyArt = 1051;      // class 1 of school 10

// Gives the window the two things it asks the actor services for: school 10, which makes the copy
// art one of the role's own school, and the main bag. The bag is read from qo_Role at each call,
// so items a test adds or removes show at once.
class StudyActors : public TNullActorServices {
 public:
  int32_t OwnSchoolId() override { return 10; }
  int32_t BagSlotCount(int32_t bag) override { return bag == kMainBag && qo_Role != nullptr ? kBagSlots : 0; }
  TBagSlotView BagSlotAt(int32_t bag, int32_t index) override {
    // Another bag, a missing role or an index outside the bag yields an empty slot view instead of
    // a read past the array.
    if (bag != kMainBag || qo_Role == nullptr || index < 0 || index >= kBagSlots) return {};
    const BagSlot& slot = qo_Role->BagAt(3)[static_cast<size_t>(index)];
    return TBagSlotView{slot.item, slot.valueWord, slot.uses, slot.state};
  }
};

class OfflineStudyTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    // The study item is entered in the item table before a test puts it into the bag with AddItem.
    items.Add({.id = TMox_LogoutStudy::kStudyItem, .kind = 20, .maxUses = 1});
    // Experience and basic arts are set high enough that these demands do not refuse an art, so a
    // refusal in a test comes from the rule it is about.
    role.CombatExperience = 10000000;
    for (BasicSkillRecord& basic : role.BasicSkills) basic = {200, 1};
  }
  void TearDown() override {
    // Closing needs the manager and the role still installed, which holds here because the scopes
    // end after TearDown.
    if (Mox_LogoutStudy != nullptr) Mox_LogoutStudy->CloseWindow();
    manager.FlushQueues();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // Here i counts the visible slots, not the listed arts: once the list is scrolled, the art under
  // slot i is i plus the scroll position. The point lies 2 below the slot's upper edge.
  void PressSlot(int32_t i) {
    TMox_LogoutStudy& w = *Mox_LogoutStudy;
    w.MouseDown({}, w.left + 20,
                w.top + TMox_LogoutStudy::kFirstSlotTop + TMox_LogoutStudy::kSlotStep * i + 2);
  }

  ItemTableFixture items;
  Tqo_Role role;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  TickerNotices notices;
  StudyActors actors;
  ScopedGlobal<TActorServices> actorScope{ActorServices, &actors};
  // The ordinary art names basic art 6 as its carrier; the copy art has just its teaching class,
  // which is enough because it is refused before a carrier matters.
  TVO_KFManager catalogue{{},
                          {},
                          {MakeArtAttributes({.art = kStudyOrdinaryArt, .kinds = {6, 0, 0}}),
                           MakeArtAttributes({.art = kStudyCopyArt, .teachClass = 1})}};
  ScopedGlobal<TVO_KFManager> catalogueScope{KFManager, &catalogue};
};

TEST_F(OfflineStudyTest, ThePartnerArtIsNeverListedAndNineRowsNeedNoScrolling) {
  role.SetArtRecord(2501, 10, 1);
  role.SetArtRecord(kStudyOrdinaryArt, 20, 3);
  TMox_LogoutStudy* window = OpenOfflineStudyWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->artIds, std::vector<uint16_t>{kStudyOrdinaryArt});
  EXPECT_EQ(window->scroll->maximum, 0);
  EXPECT_TRUE(manager.modal);
  // Asked directly, the check refuses 2501 as well, so leaving it out of the list is not the sole
  // barrier.
  EXPECT_FALSE(window->CheckArt(2501, 10, 1));
  EXPECT_TRUE(notices.texts.empty()) << "art 2501 is refused without notice";
  window->CloseWindow();
  manager.FlushQueues();
  // Ten more arts join 1100, and 2501 is still held but not counted, which gives 11 rows. Nine fit
  // in the window, so the scroll's maximum is 11 - 9 = 2.
  for (uint16_t art = 1001; art <= 1010; ++art) role.SetArtRecord(art, 1, 1);
  window = OpenOfflineStudyWindow();
  EXPECT_EQ(window->artIds.size(), 11u);
  EXPECT_EQ(window->scroll->maximum, 2);
  // Scrolled one step, the first slot shows the second row.
  window->scroll->StepDown();
  EXPECT_EQ(window->IndexAt(window->left + 20, window->top + TMox_LogoutStudy::kFirstSlotTop + 2), 1);
  // Slot 8 is the last visible one; at scroll position 1 it shows index 8 + 1 = 9.
  EXPECT_EQ(window->IndexAt(window->left + 20, window->top + TMox_LogoutStudy::kFirstSlotTop +
                                                   TMox_LogoutStudy::kSlotStep * 8 + 2),
            9);
}

TEST_F(OfflineStudyTest, ARefusedPickDoesNotStaySelectedAndTheStartDoesNothing) {
  role.SetArtRecord(kStudyCopyArt, 50, 1);  // school 10 without its copy
  OpenOfflineStudyWindow();
  PressSlot(0);
  EXPECT_EQ(Mox_LogoutStudy->selection, -1);
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("非自身门派武功")});
  // The button's handler is called directly. With the selection at -1 it sends nothing and leaves
  // the window open, unlike a start with an art selected.
  Mox_LogoutStudy->startButton->onClick(nullptr, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_NE(Mox_LogoutStudy, nullptr);
  // A press beside the slots clears the selection as well.
  PressSlot(3);
  EXPECT_EQ(Mox_LogoutStudy->selection, -1);
}

TEST_F(OfflineStudyTest, TheStartUsesTheStudyItemWhenThereIsOneAndAlwaysSendsTheArt) {
  // The pass with the item comes first and the removal at the end of the loop body empties the bag
  // for the second.
  for (bool withItem : {true, false}) {
    if (withItem) {
      ASSERT_TRUE(role.AddItem(TMox_LogoutStudy::kStudyItem, 0, 1, 0));
    }
    // Level 100 asks 100 x 100 x 5 = 50000 experience, far below the role's 10000000, so the pick
    // is accepted and stays selected.
    role.SetArtRecord(kStudyOrdinaryArt, 100, 3);
    OpenOfflineStudyWindow();
    PressSlot(0);
    ASSERT_EQ(Mox_LogoutStudy->selection, 0) << withItem;
    Mox_LogoutStudy->startButton->onClick(nullptr, 0);
    std::vector<std::string> heads;
    // The use request's head (its sequence and check bytes vary), the start message whole.
    for (const std::string& m : Sent()) heads.push_back(ToHex(m[0] == 0x31 ? m : m.substr(0, 4)));
    // The use request of item 37368 (0x91F8), then the whole start message: 31 A8 and art 1100.
    const std::vector<std::string> expected = withItem
                                                  ? std::vector<std::string>{"0B F8 91 00", "31 A8 4C 04"}
                                                  : std::vector<std::string>{"31 A8 4C 04"};
    // The order counts too: the item's use request has to go out before the start message.
    EXPECT_EQ(heads, expected) << withItem;
    EXPECT_EQ(Mox_LogoutStudy, nullptr) << withItem;
    EXPECT_FALSE(manager.modal) << withItem;
    // Clears what the closed window left in the manager's queues before the next pass opens a new
    // one.
    manager.FlushQueues();
    // Ensures that the second pass finds no study item; in that pass there is nothing to remove.
    role.RemoveItem(TMox_LogoutStudy::kStudyItem, 0, 1, 0);
  }
}

TEST_F(OfflineStudyTest, TheServersArtLimitsFillTheOpenWindowOnly) {
  TGrowthLive& live = GrowthLive();
  using Window = TGrowthServices::TArtRequirementWindow;
  // The service answers by whether the window is open at that moment, so the same question changes
  // its answer after the next line.
  EXPECT_FALSE(live.ArtRequirementWindowExists(Window::OfflineStudy));
  OpenOfflineStudyWindow();
  EXPECT_TRUE(live.ArtRequirementWindowExists(Window::OfflineStudy));
  EXPECT_FALSE(live.ArtRequirementWindowExists(Window::SkillPoints));
  // The table has 50 entries, so 49 is the last valid index and 50 falls just outside. The entry
  // at 49 must come through the dropped write unchanged.
  live.SetArtRequirement(Window::OfflineStudy, 49, {1050, 200, 5000});
  live.SetArtRequirement(Window::OfflineStudy, 50, {1051, 100, 1});  // beyond the table: dropped
  EXPECT_EQ(Mox_LogoutStudy->requirements[49].artId, 1050);
  EXPECT_EQ(Mox_LogoutStudy->requirements[49].amount, 5000u);
}

}  // namespace
