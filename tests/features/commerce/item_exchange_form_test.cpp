// The item exchange window: the recipe file's count cut to whole records, the visible list rebuilt on
// every click with the tab and the filter, the conditions of a recipe, the local checks of an exchange
// (full pieces only, money and load in 64 bits, 300 carried slots) and the n requests an accepted count
// sends; the window freed through the window manager's queue when it closes.
#include "features/commerce/item_exchange_form.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "services/hud_services.h"
#include "services/shell_services.h"
#include "support/catalogue_test.h"
#include "support/item_table_fixture.h"
#include "support/null_hud_services.h"
#include "support/null_shell_services.h"
#include "support/scoped_global.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

// The first three share bag 1, so materials, fillers and results compete for the same slots and
// load. Only the first has more than one use, which makes a partly used piece possible.
constexpr uint16_t kExMaterial = 100;    // bag 1, 10 uses, weight 2
constexpr uint16_t kExSecond = 101;      // bag 1, weight 1
constexpr uint16_t kExResult = 102;      // bag 1, weight 3
constexpr uint16_t kExTaskItem = 50000;  // bag 5

// Keeps the ticker notices in order, so that a test can check both their text and how many were
// posted.
class ExchangeHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

class ExchangeShell : public TNullShellServices {
 public:
  int32_t OnlineTimeUnits() override { return units; }
  // Set by the tests as the online time; the condition check counts 48 units to the hour.
  int32_t units = 0;
};

// Value initialisation leaves the other requirements and all conditions at zero, so a recipe built
// here asks for its one material and its cost and nothing else until a test adds more.
ExchangeRecord ExRecipe(uint16_t number, uint8_t tab, uint8_t materialCount, uint32_t cost) {
  ExchangeRecord r{};
  r.number = number;
  r.tab = tab;
  r.resultItem = kExResult;
  r.resultCount = 1;
  r.requirements[0] = {kExMaterial, materialCount};
  r.cost = cost;
  return r;
}

// Joins a real role, item table and window manager to a recording HUD and shell. Tests either open
// the window through Open, to work with its list and buttons, or call OpenItemExchange and ask a
// single check directly.
class ItemExchangeTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    items.Add({.id = kExMaterial, .kind = 1, .maxUses = 10, .weight = 2, .name = "mat"});
    items.Add({.id = kExSecond, .kind = 1, .maxUses = 1, .weight = 1, .name = "sec"});
    items.Add({.id = kExResult, .kind = 1, .maxUses = 1, .weight = 3, .name = "res"});
    items.Add({.id = kExTaskItem, .kind = 40, .maxUses = 9, .weight = 0, .name = "task"});
    role.Strength = 20;  // load 100
    role.Money = 1000;
  }
  void TearDown() override {
    // Close may be called only on an open window, as the pointer is null otherwise. The flush
    // frees the closed window while the manager still exists.
    if (Item_Exchange != nullptr) Item_Exchange->Close();
    manager.FlushQueues();
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  void Give(uint16_t item, int32_t pieces, uint8_t uses) {
    // Each piece is added by its own call and takes its own slot, which the 300-slot cases rely
    // on. A piece is full when its uses equal the item's maxUses, so 10 for the material.
    for (int32_t i = 0; i < pieces; ++i) role.AddItem(item, 0, uses, 0);
  }
  // A fresh window whose table holds the recipes, laid out as after its first paint.
  TItem_Exchange& Open(const std::vector<ExchangeRecord>& recipes) {
    OpenItemExchange();
    TItem_Exchange& form = *Item_Exchange;
    // The table is replaced after opening. The visible list holds indices into it, so the old list
    // is dropped and built again before Paint sets which exchange buttons are visible.
    form.recipes = recipes;
    form.visibleList.clear();
    form.RebuildList();
    form.Paint();
    return form;
  }

  ItemTableFixture items;
  Tqo_Role role;
  ExchangeHud hud;
  ExchangeShell shell;
  Tqo_MenuHandler manager;
  // Declared after the objects they point at, so that these pointers are destroyed first.
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<THudServices> hudScope{HudServices, &hud};
  ScopedGlobal<TShellServices> shellScope{ShellServices, &shell};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

TEST(ExchangeTable, CountIsCutToTheWholeRecordsPresent) {
  ExchangeRecord first = ExRecipe(0x0102, 3, 4, 0x01020304);
  // Two records' worth of zero bytes, with the sample copied over the first. The second stays
  // blank, and only the count shows whether it was read.
  std::string two(2 * sizeof(ExchangeRecord), '\0');
  std::memcpy(two.data(), &first, sizeof first);
  struct Case {
    std::string name;
    std::string bytes;
    size_t count;
  };
  // The file starts with a 4-byte header whose last two bytes are the count, low byte first. The
  // smaller of the claimed and the present number wins: 70 bytes hold one whole record and part of
  // another, so a claim of 3 gives 1, while a claim of 1 leaves the second record unread. The
  // lengths are explicit because the literals contain zero bytes.
  const std::vector<Case> cases = {
      {"empty", "", 0},
      {"header only, claiming 5", std::string("\0\0\x05\0", 4), 0},
      {"claims 3, holds one and a half", std::string("\0\0\x03\0", 4) + two.substr(0, 70), 1},
      {"claims 1, holds two", std::string("\0\0\x01\0", 4) + two, 1},
  };
  for (const Case& c : cases) {
    const std::vector<ExchangeRecord> records = ParseExchangeTable(c.bytes);
    ASSERT_EQ(records.size(), c.count) << c.name;
    // The checks below read the first record, which an empty result does not have.
    if (c.count == 0) continue;
    // Packed fields are copied out before the comparison takes them by reference.
    EXPECT_EQ(uint16_t{records[0].number}, 0x0102) << c.name;
    EXPECT_EQ(uint8_t{records[0].tab}, 3) << c.name;
    EXPECT_EQ(uint8_t{records[0].requirements[0].count}, 4) << c.name;
    EXPECT_EQ(uint32_t{records[0].cost}, 0x01020304u) << c.name;
  }
}

TEST_F(ItemExchangeTest, EveryClickRebuildsTheListWithTheTabAndTheFilter) {
  Give(kExMaterial, 2, 10);
  // With two full pieces, the first recipe can be met, the second lacks one piece and the third,
  // on tab 2, lacks three. The list holds positions in the table from 0, not recipe numbers.
  TItem_Exchange& form = Open({ExRecipe(1, 1, 2, 0), ExRecipe(2, 1, 3, 0), ExRecipe(3, 2, 5, 0)});
  EXPECT_TRUE(manager.modal);
  EXPECT_EQ(form.visibleList, (std::vector<int32_t>{0, 1}));
  EXPECT_TRUE(form.exchangeButtons[0]->visible) << "two pieces meet the first recipe";
  EXPECT_FALSE(form.exchangeButtons[1]->visible) << "three are needed by the second";
  EXPECT_FALSE(form.exchangeButtons[2]->visible) << "no third row";

  form.MouseDown({}, form.left + 20, form.top + 12);  // the filter box
  EXPECT_TRUE(form.filterOn);
  EXPECT_EQ(form.visibleList, (std::vector<int32_t>{0}));
  form.MouseDown({}, form.left + 300, form.top + 300);  // elsewhere: rebuilt, not doubled
  EXPECT_EQ(form.visibleList, (std::vector<int32_t>{0}));
  // The filter stays on when the tab changes, so tab 2 comes up empty.
  form.MouseDown({}, form.left + 130, form.top + 50);  // tab 2, whose only recipe fails the filter
  EXPECT_EQ(form.currentTab, 2);
  EXPECT_TRUE(form.visibleList.empty());
  // The second click on the box switches the filter off and keeps tab 2, so the recipe at position
  // 2 appears although it cannot be met.
  form.MouseDown({}, form.left + 20, form.top + 12);
  EXPECT_EQ(form.visibleList, (std::vector<int32_t>{2}));
}

TEST_F(ItemExchangeTest, ConditionsFollowTheirTypes) {
  role.CombatExperience = 500;
  role.Fame = 10;
  // Three of nine uses are left: a task item only has to be held, whereas a material must be a
  // full piece.
  role.AddItem(kExTaskItem, 0, 3, 0);
  struct Case {
    std::string name;
    uint8_t type;
    uint32_t threshold;
    int32_t units;
    bool met;
  };
  // Type 1 compares the units with 48 times the threshold, so 2 hours need 96. For 0x10000000 the
  // product is 3 times 2 to the 32nd, which would be 0 in 32 bits and let anyone pass. A counter
  // of -1 fails even against a threshold of 0.
  const std::vector<Case> cases = {
      {"two hours online need 96 units", 1, 2, 96, true},
      {"95 units are short of two hours", 1, 2, 95, false},
      {"a negative counter never passes", 1, 0, -1, false},
      {"48 times a large threshold does not wrap to nothing", 1, 0x10000000u, 0x7FFFFFFF, false},
      {"combat experience reached", 2, 500, 0, true},
      {"fame short", 3, 11, 0, false},
      {"task item held in bag five", 5, kExTaskItem, 0, true},
      {"task item not held", 5, kExMaterial, 0, false},
      {"task of threshold 0", 5, 0, 0, true},
      {"type 9 imposes nothing", 9, 7, 0, true},
  };
  OpenItemExchange();
  for (const Case& c : cases) {
    // Changed while the window is open: the check asks the shell on each call.
    shell.units = c.units;
    EXPECT_EQ(Item_Exchange->ConditionMet({c.type, c.threshold}), c.met) << c.name;
  }
  // The text names a condition by its row, not its type: type 2 in row 0 still reads as online
  // hours. Rows without a condition are left out and the rest are joined by an underscore.
  ExchangeRecord recipe = ExRecipe(1, 1, 0, 0);
  recipe.requirements[0] = {};
  recipe.conditions[0] = {2, 1};
  recipe.conditions[4] = {5, kExTaskItem};
  EXPECT_EQ(Item_Exchange->ConditionsText(recipe), GB("上线时数1_完成某特定任务"));
  // The threshold is written as the checks compare it, unsigned; a type-5 condition shows its row
  // without a number, and the task row has none whatever the type.
  recipe.conditions[1] = {3, 0xFFFFFFFFu};
  recipe.conditions[3] = {5, 9};
  recipe.conditions[4] = {2, 7};
  EXPECT_EQ(Item_Exchange->ConditionsText(recipe),
            GB("上线时数1_实战经验4294967295_江湖历练_完成某特定任务"));
}

TEST_F(ItemExchangeTest, CheckExchangeCountsFullPiecesMoneyLoadAndSlots) {
  struct Case {
    std::string name;
    int32_t fullPieces;
    int32_t halfPieces;
    int32_t fillerSlots;
    uint32_t cost;
    uint8_t resultCount;
    int32_t n;
    int32_t result;
  };
  // Each exchange takes 2 materials. Two at 501 cost 1002, over the 1000 held; two at 0x80000000
  // would come to 0 in 32 bits. Forty results weigh 120 against a load of 100. With 2 materials
  // and 298 fillers all 300 slots are used: removing 2 and gaining 3 makes 301, gaining 2 stays at
  // 300.
  const std::vector<Case> cases = {
      {"enough full pieces", 4, 0, 0, 100, 1, 2, TItem_Exchange::kExchangeOk},
      {"a half-used piece does not count", 3, 1, 0, 0, 1, 2, TItem_Exchange::kConditionsUnmet},
      {"n times the cost is more than the money", 4, 0, 0, 501, 1, 2, TItem_Exchange::kConditionsUnmet},
      {"a cost past 31 bits does not wrap", 4, 0, 0, 0x80000000u, 1, 2, TItem_Exchange::kConditionsUnmet},
      {"the result's weight overloads", 2, 0, 0, 0, 40, 1, TItem_Exchange::kNoRoom},
      {"300 carried slots and one more gained", 2, 0, 298, 0, 3, 1, TItem_Exchange::kNoRoom},
      {"300 carried slots, as many removed as gained", 2, 0, 298, 0, 2, 1, TItem_Exchange::kExchangeOk},
  };
  for (const Case& c : cases) {
    role.ClearBags();
    role.Money = 1000;
    Give(kExMaterial, c.fullPieces, 10);
    Give(kExMaterial, c.halfPieces, 5);
    Give(kExSecond, c.fillerSlots, 1);
    // The 298 fillers alone weigh 298, far above the usual load of 100. The raised values keep
    // weight from deciding the cases that are about slots.
    role.Strength = c.fillerSlots > 0 ? 255 : 20;
    role.Constitution = c.fillerSlots > 0 ? 255 : 0;
    OpenItemExchange();
    ExchangeRecord recipe = ExRecipe(1, 1, 2, c.cost);
    recipe.resultCount = c.resultCount;
    EXPECT_EQ(Item_Exchange->CheckExchange(recipe, c.n), c.result) << c.name;
  }
}

TEST_F(ItemExchangeTest, AnAcceptedCountSendsOneRequestPerExchangeAndOneNotice) {
  Give(kExMaterial, 10, 10);
  TItem_Exchange& form = Open({ExRecipe(0x0207, 1, 2, 10)});
  // Five exchanges need exactly the 10 pieces held and 50 of the money. Each request carries the
  // recipe number 0x0207 low byte first, as 07 02, and there is one notice for all five.
  form.CountAnswered(true, 5, 0);
  EXPECT_EQ(SentHex(), "96 0F 07 02 | 96 0F 07 02 | 96 0F 07 02 | 96 0F 07 02 | 96 0F 07 02");
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("兑换成功")});
  EXPECT_EQ(role.Money, 1000u) << "the server takes the money";

  hud.notices.clear();
  form.CountAnswered(true, 6, 0);  // twelve pieces needed
  form.CountAnswered(false, 1, 0);
  // The last argument is the row in the visible list. With one recipe, row 1 is empty, so nothing
  // is sent and no notice appears; the declined count before it is just as silent.
  form.CountAnswered(true, 1, 1);  // an empty row
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("条件不符，无法兑换")});
}

TEST_F(ItemExchangeTest, ClosingLeavesTheManagerAndAReopeningIsANewWindow) {
  OpenItemExchange();
  TItem_Exchange* first = Item_Exchange;
  ASSERT_TRUE(manager.IsRegistered(first));
  first->closeBox->MouseDown({}, 0, 0);
  // From here on the first pointer is used only as an address to look up, as the window is freed
  // by the flush.
  EXPECT_EQ(Item_Exchange, nullptr);
  EXPECT_FALSE(manager.IsRegistered(first));
  EXPECT_FALSE(manager.modal);
  manager.FlushQueues();
  OpenItemExchange();
  TItem_Exchange* second = Item_Exchange;
  OpenItemExchange();
  // No flush comes between the two openings, so the closed window still occupies its memory and
  // the new one cannot have the same address, which would spoil this check.
  EXPECT_FALSE(manager.IsRegistered(second)) << "the window open before is closed";
  EXPECT_TRUE(manager.IsRegistered(Item_Exchange));
}

}  // namespace
