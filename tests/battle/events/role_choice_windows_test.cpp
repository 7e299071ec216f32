// The character choice windows: paging, selection by the name rectangles, the hire price check and the
// messages of the hire, side choice and challenge role; the feature keys that open them.
#include "battle/events/role_choice_windows.h"

#include <gtest/gtest.h>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/hero_tables.h"
#include "services/special_services.h"
#include "shell/feature_special_functions.h"
#include "support/event_window_test.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

// Drives the two character choice windows the way the game does and reads back what they leave
// behind. A test opens a window through its opening function or a feature key, reaches it through
// its global pointer, then clicks screen points or sets fields and calls Confirm. The results show
// in the bytes sent, the collected notices and the global pointer. An accepted Confirm clears that
// pointer, so a reference taken to the window must not be used afterwards, while a refused Confirm
// leaves the window usable.
class RoleChoiceWindowsTest : public EventWindowTest {};
TEST_F(RoleChoiceWindowsTest, TheTablesHoldTheirEntriesWithPricesAndTypes) {
  ASSERT_EQ(FamousHireTable().size(), 20u);
  EXPECT_EQ(FamousHireTable()[18].Value, 250);
  ASSERT_EQ(EminentRoleTable().size(), 23u);
  EXPECT_EQ(EminentTypeText(EminentRoleTable()[9].Value), GB("暗器范围型"));
  // A number that has no type text gives an empty string, not an error.
  EXPECT_EQ(EminentTypeText(7), "");
  // The role table is the second hero table of the contests, with the types of the entries in order.
  const std::vector<uint8_t> types = {1, 1, 1, 1, 1, 1, 1, 2, 2, 5, 6, 6, 1, 1, 1, 1, 1, 2, 1, 4, 4, 1, 1};
  for (size_t i = 0; i < types.size(); ++i) {
    // The hero table counts from 1 and the role table from 0, so role entry i is compared with
    // hero i + 1.
    const TSecondHeroTableRecord& hero = SecondHeroTable[static_cast<int32_t>(i) + 1];
    EXPECT_EQ(hero.group, types[i]) << i + 1;
    EXPECT_EQ(EminentRoleTable()[i].Value, types[i]) << i + 1;
    EXPECT_EQ(EminentRoleTable()[i].Name, hero.name.Gb()) << i + 1;
    EXPECT_EQ(EminentRoleTable()[i].Technique, hero.artName.Gb()) << i + 1;
  }
}

TEST_F(RoleChoiceWindowsTest, PagesWrapAndTheLastPageListsWhatIsLeft) {
  OpenFamousSelNpc();
  ASSERT_NE(zeb_FamousSelNpc, nullptr);
  Tzeb_FamousSelNpc& hire = *zeb_FamousSelNpc;
  // A page holds nine entries, so page p starts at (p - 1) * 9 + 1; the 20 entries fill pages of
  // 9, 9 and 2, and page 3 starts at 19.
  EXPECT_EQ(hire.PageEntries(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  hire.MouseDown({}, 640, 140);
  EXPECT_EQ(hire.Page, 3) << "previous from 1";
  EXPECT_EQ(hire.PageEntries(), (std::vector<int32_t>{19, 20}));
  hire.MouseDown({}, 664, 404);
  EXPECT_EQ(hire.Page, 1) << "next from 3";

  OpenEminentFightSelect(1, 0);
  ASSERT_NE(EminentFight_SelectNpc, nullptr);
  EminentFight_SelectNpc->Page = 3;
  // The side choice lists 21 of the 23 table entries; 22 and 23 appear in the challenge mode
  // alone.
  EXPECT_EQ(EminentFight_SelectNpc->PageEntries(), (std::vector<int32_t>{19, 20, 21}));
}

TEST_F(RoleChoiceWindowsTest, AHireIsPaidWithSpoilsMoney) {
  OpenFamousSelNpc();
  Tzeb_FamousSelNpc& hire = *zeb_FamousSelNpc;
  EXPECT_EQ(hire.SelectedEntry, 1);
  // Entry 1 costs 200: with 199 the confirm shows the notice and sends nothing, and the window
  // stays open for the second try.
  role.Events.SpoilsGold = 199;
  hire.Confirm();
  EXPECT_EQ(notices.texts, std::vector<std::string>{GB("战利金金额不足")});
  EXPECT_EQ(SentHex(), "");
  role.Events.SpoilsGold = 200;
  hire.Confirm();
  // The fourth byte follows the chosen entry: 90 for entry 1 here, and 9B, eleven higher, for
  // entry 12 in the row click test.
  EXPECT_EQ(SentHex(), "31 1C 02 90 E2");
  EXPECT_EQ(zeb_FamousSelNpc, nullptr);
}

TEST_F(RoleChoiceWindowsTest, ARowClickSelectsItsEntryInsideTheNameRectangle) {
  OpenFamousSelNpc();
  Tzeb_FamousSelNpc& hire = *zeb_FamousSelNpc;
  hire.Page = 2;
  // Row 3 of page 2 is entry 12, its name drawn at (x + 80, y + 155).
  const int32_t x = hire.left + 80;
  const int32_t y = hire.top + 155;
  EXPECT_EQ(hire.EntryAt(x - 1, y), 0);
  EXPECT_EQ(hire.EntryAt(x, y + 16), 0);
  hire.MouseDown({}, x, y);
  EXPECT_EQ(hire.SelectedEntry, 12);
  role.Events.SpoilsGold = 120;
  hire.Confirm();
  EXPECT_EQ(SentHex(), "31 1C 02 9B E2");
}

TEST_F(RoleChoiceWindowsTest, TheSideAndTheChallengeRoleGoOutWithTheirNotices) {
  OpenEminentFightSelect(2, 0);
  EminentFight_SelectNpc->SelectedEntry = 21;
  EminentFight_SelectNpc->Confirm();
  EXPECT_EQ(SentHex(), "9B 1A 15 02 01");
  EXPECT_EQ(notices.texts.back(), GB("加入了") + GB("《") + EminentSideName(2) + GB("》"));
  // The pointer has to be null before the next opening, because opening leaves an existing window
  // unchanged.
  EXPECT_EQ(EminentFight_SelectNpc, nullptr);

  OpenEminentFightSelect(2, 1);
  TEminentFight_SelectNpc& window = *EminentFight_SelectNpc;
  EXPECT_EQ(window.SelectedEntry, 22);
  EXPECT_EQ(window.PageEntries(), (std::vector<int32_t>{22, 23}));
  window.MouseDown({}, 640, 380);
  EXPECT_EQ(window.Page, 1) << "one page in the challenge mode";
  window.Confirm();
  EXPECT_EQ(SentHex(), "9B 1A 29 01 02");
  // Entry 22 is read at index 21, since entries count from 1 and the table from 0.
  EXPECT_EQ(notices.texts.back(), GB("您扮演 ") + EminentRoleTable()[21].Name);
}

TEST_F(RoleChoiceWindowsTest, TheFeatureKeysOpenEachWindowOnceAndAnswerWhetherItIsOpen) {
  TSpecialFunctionServices& features = FeatureSpecialFunctions();
  const auto open = [&features](TFeatureWindow window) {
    return features.OwnFact(TOwnFact::WindowOpen, static_cast<int32_t>(window));
  };
  EXPECT_EQ(open(TFeatureWindow::EminentFight), 0);
  // The first value arrives as the side and the second as the mode.
  features.OpenFeatureWindow(TFeatureWindow::EminentFight, {2, 1, 22});
  ASSERT_NE(EminentFight_SelectNpc, nullptr);
  EXPECT_EQ(EminentFight_SelectNpc->Mode, 1);
  EXPECT_EQ(EminentFight_SelectNpc->Side, 2);
  EXPECT_EQ(open(TFeatureWindow::EminentFight), 1);
  features.OpenFeatureWindow(TFeatureWindow::EminentFight, {1, 0});
  EXPECT_EQ(EminentFight_SelectNpc->Mode, 1) << "an open window stays as it is";

  features.OpenFeatureWindow(TFeatureWindow::FamousSelectNpc, {});
  EXPECT_EQ(open(TFeatureWindow::FamousSelectNpc), 1);
  EXPECT_EQ(open(TFeatureWindow::FamousBuyItem), 0);
  // The count of two also shows that the repeated opening above added no second window of its
  // kind.
  EXPECT_EQ(manager.WindowCount(), 2);
}

}  // namespace
