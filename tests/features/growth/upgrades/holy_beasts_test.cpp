// The holy beasts of the guild headquarters: the zones of the scenes, the building menu's entries with
// their leader and upgrade checks, the beast window's bar, figure places and feed button, the feeding
// window's food list and count question, and the leader's amount box; the bytes each request sends.
#include "features/growth/upgrades/holy_beasts.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "actors/directories/org_manager.h"
#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "hud/standard_dialogs.h"
#include "services/hud_services.h"
#include "services/shell_services.h"
#include "support/catalogue_test.h"
#include "support/given_record.h"
#include "support/item_table_fixture.h"
#include "support/large_title_bench.h"
#include "support/null_hud_services.h"
#include "support/null_own_person_link.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/editor.h"
#include "ui/tabbed_grid.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kBeastFoodAny = 51001;
constexpr uint16_t kBeastFoodTwo = 51002;
constexpr uint16_t kBeastFoodThree = 51003;

// Stores each ticker notice as text, a bar and the colour, so an expected string such as one
// ending in "|0" checks the colour as well.
class BeastHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text + "|" + std::to_string(colour));
  }
  std::vector<std::string> notices;
};

class BeastShell : public TNullShellServices {
 public:
  // Zones count from 1 and the array from 0, so zone 3 reads beasts[2]. Outside 1 to 8 the answer
  // is false and the record is left as it was.
  bool HolyBeastOfZone(int32_t zone, THolyBeastRecord& record) override {
    if (zone < 1 || zone > 8) return false;
    record = beasts[static_cast<size_t>(zone - 1)];
    return true;
  }
  std::array<THolyBeastRecord, 8> beasts{};
};

class BeastGuildLink : public TNullOwnPersonLink {
 public:
  // Must equal the id of the organization that SetUp adds, or the leader check would not find the
  // posts set there.
  uint16_t GuildId() override { return 7; }
};

// Puts the own person, id 500, in scene 9608 and in a guild where he holds only a lower post, so
// leader rights have to be granted by MakeLeader. Each food item carries one effect code: 8004
// suits either series tried here, 8002 suits series 2 and 8003 series 3.
class HolyBeastsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    // Requests go to the base fixture's sender, from which SentHex reads them. TearDown clears the
    // pointer before the base fixture is taken down.
    qo_MsgSender = &sender_;
    own = men.EnterScene(100, 100);
    ASSERT_NE(own, nullptr);
    own->SceneId = 9608;  // zone 3
    role.OwnId = 500;
    Given(guilds.GetOrganization(guilds.AddOrganization(7))).Posts[1] = {500, 2};  // post 2: rank 2
    items.Add({.id = kBeastFoodAny, .kind = 48, .name = "any", .effects = {{{8004, 0}, {0, 0}, {0, 0}}}});
    items.Add({.id = kBeastFoodTwo, .kind = 48, .name = "two", .effects = {{{8002, 0}, {0, 0}, {0, 0}}}});
    items.Add({.id = kBeastFoodThree, .kind = 48, .name = "three", .effects = {{{8003, 0}, {0, 0}, {0, 0}}}});
  }
  // Windows are closed and flushed first, while the manager, the role and the scene still exist;
  // the scene is left only after that.
  void TearDown() override {
    if (zeb_ZoneCompound_Pop != nullptr) zeb_ZoneCompound_Pop->CloseForm();
    if (zeb_NewHoly != nullptr) zeb_NewHoly->CloseForm();
    if (zeb_HolyGrowItem != nullptr) zeb_HolyGrowItem->CloseForm();
    if (InputEditForm != nullptr) InputEditForm->CloseForm();
    manager.FlushQueues();
    men.LeaveScene();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // Rank 1 in post 0 makes the own person the leader. The entry in post 1 stays, so the id then
  // stands in both posts.
  void MakeLeader() { guilds.GetOrganization(guilds.IndexOfId(7))->Posts[0] = {500, 1}; }
  // BagAt counts bags from 1 while BagLength counts from 0, so both expressions mean the same bag.
  // The maximum keeps the length from shrinking when a lower slot is filled later.
  void PutInBagFour(int32_t slot, uint16_t item, uint16_t second) {
    role.BagAt(4)[static_cast<size_t>(slot)] = BagSlot{item, second, 1, 1, 0, 0};
    role.BagLength[3] = std::max(role.BagLength[3], slot + 1);
  }
  Tzeb_ZoneCompound_Pop& OpenMenu() {
    OpenHolyBeastMenu(95);
    EXPECT_NE(zeb_ZoneCompound_Pop, nullptr);
    return *zeb_ZoneCompound_Pop;
  }

  BeastHud hud;
  BeastShell shell;
  BeastGuildLink link;
  Tqo_MenuHandler manager;
  Tqo_Role role;
  Tqo_ManManager men;
  Tqo_OrgManager guilds;
  ItemTableFixture items;
  Tqo_Man* own = nullptr;
  // The scopes are declared after the objects they point to. Members are destroyed in reverse
  // order, so each global is released before its object goes away.
  ScopedGlobal<THudServices> hudScope{HudServices, &hud};
  ScopedGlobal<TShellServices> shellScope{ShellServices, &shell};
  ScopedGlobal<TOwnPersonLink> linkScope{OwnPersonLink, &link};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_ManManager> menScope{qo_ManManager, &men};
  ScopedGlobal<Tqo_OrgManager> guildScope{qo_OrgManager, &guilds};
};

TEST(HolyBeastZones, HeadquartersScenesMapOntoZonesOneToEight) {
  // The zones restart at scene 9606: 9605 is zone 5 and 9606 is zone 1 again, then 9613 is zone 8.
  // Zero means no zone, and 19608 shows that matching last digits are not enough.
  const std::pair<int32_t, int32_t> cases[] = {{9601, 1}, {9605, 5}, {9606, 1}, {9610, 5}, {9611, 6},
                                               {9613, 8}, {9600, 0}, {9614, 0}, {0, 0},    {19608, 0}};
  for (const auto& [scene, zone] : cases) EXPECT_EQ(HolyBeastZoneOfScene(scene), zone) << scene;
}

TEST_F(HolyBeastsTest, TheUpgradeEntryIsTheLeadersAndLeavesTheMenuOpen) {
  Tzeb_ZoneCompound_Pop& menu = OpenMenu();
  EXPECT_EQ(menu.buildingKind, 95);
  EXPECT_TRUE(manager.IsRegistered(&menu));
  menu.RunEntry(2);
  // A member who is not the leader gets the notice, the menu closes and nothing is sent.
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("您不是帮主,无法使用此指令") + "|0"});
  EXPECT_EQ(zeb_ZoneCompound_Pop, nullptr) << "closed";
  EXPECT_EQ(SentHex(), "");

  MakeLeader();
  Tzeb_ZoneCompound_Pop& again = OpenMenu();
  again.RunEntry(2);
  // The last byte equals the zone of the own scene: 9608 gives 3.
  EXPECT_EQ(SentHex(), "9B 1F 03");
  EXPECT_EQ(zeb_ZoneCompound_Pop, &again) << "stays open";
}

TEST_F(HolyBeastsTest, TheRaisingEntryNeedsTheHeadquartersAndAnUpgradedBeast) {
  // Outside the headquarters nothing happens and the menu stays.
  own->SceneId = 9614;
  Tzeb_ZoneCompound_Pop& menu = OpenMenu();
  menu.RunEntry(3);
  EXPECT_EQ(zeb_ZoneCompound_Pop, &menu);
  EXPECT_TRUE(hud.notices.empty());
  // Zone 3 before its upgrade.
  own->SceneId = 9608;
  menu.RunEntry(3);
  // The zone's record is still all zeros here, which counts as a beast not yet upgraded. Unlike
  // the case outside the headquarters, this refusal posts a notice and closes the menu.
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("圣兽尚未升级") + "|0"});
  EXPECT_EQ(zeb_ZoneCompound_Pop, nullptr);
  EXPECT_EQ(zeb_NewHoly, nullptr);
  EXPECT_EQ(SentHex(), "");
  // Upgraded: the data is asked and the beast's window opens with the zone's record.
  shell.beasts[2] = THolyBeastRecord{2, 3, 1300, 44023};
  OpenMenu().RunEntry(3);
  // The request carries no zone; the window does not wait for an answer and fills itself from the
  // record at hand.
  EXPECT_EQ(SentHex(), "9B 21");
  EXPECT_EQ(zeb_ZoneCompound_Pop, nullptr);
  ASSERT_NE(zeb_NewHoly, nullptr);
  EXPECT_EQ(zeb_NewHoly->zone, 3);
  EXPECT_EQ(zeb_NewHoly->level, 3);
  EXPECT_EQ(zeb_NewHoly->feeding, 1300);
  EXPECT_EQ(Tzeb_NewHoly::BeastName(3), GB("白虎圣兽"));
}

TEST_F(HolyBeastsTest, AClickPicksTheEntryUnderItAndBesideThemClosesTheMenu) {
  Tzeb_ZoneCompound_Pop& menu = OpenMenu();
  const int32_t x = menu.left + 30;
  // Entries start 42 below the top and repeat every 25. Entry 4 begins at 142 and still answers at
  // 160 but not at 161, so a gap separates neighbours. The last check is at the height of entry 0
  // but too far left.
  EXPECT_EQ(menu.EntryAt(x, menu.top + 42), 0);
  EXPECT_EQ(menu.EntryAt(x, menu.top + 42 + 25 * 4 + 18), 4);
  EXPECT_EQ(menu.EntryAt(x, menu.top + 61 + 25 * 4), -1) << "below the last entry";
  EXPECT_EQ(menu.EntryAt(menu.left + 17, menu.top + 50), -1);
  // A second open request while a menu exists is ignored and does not replace its building kind.
  OpenHolyBeastMenu(160);
  EXPECT_EQ(menu.buildingKind, 95) << "one menu at a time";
  menu.MouseDown({}, x, menu.top + 61 + 25 * 4);
  EXPECT_EQ(zeb_ZoneCompound_Pop, nullptr);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(HolyBeastsTest, TheBarFollowsTheLevelsDivisorsAndTheFiguresTheirPlaces) {
  // The bar is the feeding divided by a figure for the level: 1300 / 6.5 = 200 at level 1 and 6520
  // / 326 = 20 at level 3. It is held between 0 and 229, so 1500 / 6.5, about 230, gives 229.
  // Level 5 is full even at 0, and level 6 has no bar.
  const struct {
    int32_t level, feeding, bar;
  } bars[] = {{1, 1500, 229}, {1, 1300, 200}, {2, 650, 20}, {3, 6520, 20}, {4, 32600, 20},
              {4, 0, 0},      {2, -5, 0},     {6, 9999, 0}, {5, 0, 229}};
  for (const auto& c : bars)
    EXPECT_EQ(Tzeb_NewHoly::BarLength(c.level, c.feeding), c.bar) << c.level << " " << c.feeding;
  // The last row is an unlisted figure and shows the fallback: place 320, 400 and interval 100.
  // Only 44023 and 44016 in this table use 200.
  const struct {
    int32_t figure;
    TPoint at;
    uint32_t interval;
  } figures[] = {{41391, {320, 340}, 100}, {44005, {320, 370}, 100}, {44023, {280, 430}, 200},
                 {44016, {320, 400}, 200}, {44036, {320, 400}, 100}, {44037, {350, 400}, 100},
                 {44033, {340, 420}, 100}, {44044, {330, 420}, 100}, {44057, {340, 400}, 100},
                 {44070, {350, 400}, 100}, {12345, {320, 400}, 100}};
  for (const auto& c : figures) {
    EXPECT_EQ(Tzeb_NewHoly::FigurePosition(c.figure), c.at) << c.figure;
    EXPECT_EQ(Tzeb_NewHoly::FrameInterval(c.figure), c.interval) << c.figure;
  }
}

TEST_F(HolyBeastsTest, TheBeastWindowShowsTopLevelFullAndItsFeedButtonOpensTheFeeding) {
  shell.beasts[2] = THolyBeastRecord{1, 5, 12, 44013};
  OpenMenu().RunEntry(3);
  (void)SentHex();
  ASSERT_NE(zeb_NewHoly, nullptr);
  Tzeb_NewHoly& window = *zeb_NewHoly;
  window.PaintAndHitTest(manager);
  EXPECT_EQ(window.feeding, 375000) << "level 5 shows 375000 whatever the record says";
  EXPECT_TRUE(manager.modal && manager.modalWindow == &window);
  // A later feeding value replaces the fixed level 5 figure, since the setter writes straight to
  // the open window.
  SetHolyBeastWindowFeeding(4321);
  EXPECT_EQ(window.feeding, 4321);
  // The button begins at x 400, so 399 misses it. The hit closes this window and opens the feeding
  // window in its place.
  window.MouseDown({}, 399, 410);
  EXPECT_EQ(zeb_NewHoly, &window) << "beside the button";
  window.MouseDown({}, 400, 400);
  EXPECT_EQ(zeb_NewHoly, nullptr);
  ASSERT_NE(zeb_HolyGrowItem, nullptr);
  EXPECT_TRUE(zeb_HolyGrowItem->visible);
  EXPECT_TRUE(manager.IsRegistered(zeb_HolyGrowItem));
  CloseHolyBeastWindows();  // nothing left to close
}

TEST_F(HolyBeastsTest, TheFeedingListsTheBeastsFoodAndSendsACountUpToThePiecesHeld) {
  shell.beasts[2] = THolyBeastRecord{2, 1, 0, 0};
  // Variant 7 of the first food lies in slots 0, 3 and 5 and variant 8 in slot 4. The list
  // therefore shows that food four times, while only three pieces count for variant 7.
  PutInBagFour(0, kBeastFoodAny, 7);
  PutInBagFour(1, kBeastFoodTwo, 0);
  PutInBagFour(2, kBeastFoodThree, 0);
  PutInBagFour(3, kBeastFoodAny, 7);
  PutInBagFour(4, kBeastFoodAny, 8);
  PutInBagFour(5, kBeastFoodAny, 7);
  Tqo_TextInputForm dialog;
  ScopedGlobal<Tqo_TextInputForm> dialogScope{qo_TextInputForm, &dialog};
  // The window is handed to the manager, which releases it at a flush after closing; the test must
  // not delete it.
  auto* window = new Tzeb_HolyGrowItem;
  zeb_HolyGrowItem = window;
  manager.AddWindow(window);
  window->SetVisible(true);
  EXPECT_TRUE(window->IsFoodForBeast(kBeastFoodAny));
  EXPECT_TRUE(window->IsFoodForBeast(kBeastFoodTwo));
  EXPECT_FALSE(window->IsFoodForBeast(kBeastFoodThree));
  window->FillList();
  std::vector<uint16_t> listed;
  for (const GridSlot& slot : window->list->TabAt(3)->slots) {
    const uint16_t item = slot.itemId;  // a packed field: copied, not bound
    if (item != 0) listed.push_back(item);
  }
  EXPECT_EQ(listed, (std::vector<uint16_t>{kBeastFoodAny, kBeastFoodTwo, kBeastFoodAny, kBeastFoodAny,
                                           kBeastFoodAny}));
  EXPECT_EQ(window->CountItemVariant(kBeastFoodAny, 7), 3);

  // One more than the pieces of that variant is refused; the window stays for another try.
  window->AskFeedCount(kBeastFoodAny, 7);
  EXPECT_TRUE(window->asking);
  EXPECT_EQ(dialog.Editor().Text(), "");
  window->AnswerFeedCount(true, 4);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("请输入正确数量") + "|0"});
  EXPECT_FALSE(window->asking);
  EXPECT_EQ(SentHex(), "");
  window->AskFeedCount(kBeastFoodAny, 7);
  window->AnswerFeedCount(false, -1);
  EXPECT_EQ(hud.notices.size(), 2u) << "Cancel is refused the same way";
  window->AskFeedCount(kBeastFoodAny, 7);
  window->AnswerFeedCount(true, 3);
  // After 9B 22 come the item 51001 (0xC739) and the count 3, both low byte first. The variant
  // limits the count but is not sent.
  EXPECT_EQ(SentHex(), "9B 22 39 C7 03 00");
  EXPECT_EQ(zeb_HolyGrowItem, nullptr) << "closed after the request";
  // In another zone the beast's series changes what is food.
  shell.beasts[0] = THolyBeastRecord{3, 1, 0, 0};
  // The food check follows the own scene: 9601 is zone 1, whose record has series 3, so the second
  // and third foods swap roles.
  own->SceneId = 9601;
  Tzeb_HolyGrowItem other;
  EXPECT_FALSE(other.IsFoodForBeast(kBeastFoodTwo));
  EXPECT_TRUE(other.IsFoodForBeast(kBeastFoodThree));
  EXPECT_TRUE(other.IsFoodForBeast(kBeastFoodAny));
}

TEST_F(HolyBeastsTest, TheAmountBoxSendsOneToTenThousand) {
  // An empty text and an amount above the limit post a notice, while letters and zero are refused
  // silently. Letters and the excessive amount also empty the editor, but the zero stays. The
  // accepted 10000 is 0x2710 and goes out as four bytes, 10 27 00 00.
  const struct {
    std::string text;
    std::string sent;
    std::string notice;
    bool open;
    std::string left;
  } cases[] = {
      {"", "", GB("请输入正确数字") + "|2", true, ""},
      {"12a", "", "", true, ""},
      {"0", "", "", true, "0"},
      {"10001", "", GB("喂养单位值不可大于 1 万") + "|2", true, ""},
      {"10000", "9B 20 10 27 00 00", "", false, ""},
      {"1", "9B 20 01 00 00 00", "", false, ""},
  };
  for (const auto& c : cases) {
    // The fake HUD lives through the whole loop, so old notices would be counted against the next
    // case.
    hud.notices.clear();
    OpenHolyBeastAmountBox();
    ASSERT_NE(InputEditForm, nullptr) << c.text;
    TInputEditForm* box = InputEditForm;
    box->editor->SetText(c.text);
    box->okButton->MouseDown({}, 0, 0);
    EXPECT_EQ(SentHex(), c.sent) << c.text;
    EXPECT_EQ(hud.notices, c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << c.text;
    EXPECT_EQ(InputEditForm != nullptr, c.open) << c.text;
    // A sent amount has already closed the box, so its editor and buttons are used only in the
    // cases where it stays open.
    if (c.open) {
      EXPECT_EQ(box->editor->Text(), c.left) << c.text;
      box->cancelButton->MouseDown({}, 0, 0);
      EXPECT_EQ(InputEditForm, nullptr);
    }
    manager.FlushQueues();
  }
  EXPECT_TRUE(TInputEditForm::IsAllDigits("0123456789"));
  // A sign is not a digit, so a negative amount never reaches the range check.
  EXPECT_FALSE(TInputEditForm::IsAllDigits("-1"));
}

class HolyBeastTitleTest : public LargeTitleBench {};

// The beast window's level line and the feeding window's title are drawn in the large glyphs.
TEST_F(HolyBeastTitleTest, TheBeastWindowsLevelLineUsesTheLargeGlyphs) {
  OpenWithTitle(GB("等级"));
  Tzeb_NewHoly beast;
  // Draws directly, without a manager or a zone record; 0xF800 is red in the 16-bit colour format,
  // and the place is measured from the window's corner.
  beast.DrawBeast();
  EXPECT_EQ(InkOf(0xF800, beast.left + 280, beast.top + 130),
            (std::vector<std::pair<int32_t, int32_t>>{{23, 23}}));
}

TEST_F(HolyBeastTitleTest, TheFeedingTitleUsesTheLargeGlyphs) {
  OpenWithTitle(GB("圣兽喂养"));
  Tzeb_HolyGrowItem feeding;
  feeding.Paint();
  EXPECT_EQ(InkOf(0xFE04, feeding.left + 132, feeding.top + 58),
            (std::vector<std::pair<int32_t, int32_t>>{{23, 23}}));
}

}  // namespace
