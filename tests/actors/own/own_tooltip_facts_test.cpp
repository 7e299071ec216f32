// The item tooltip through the own character's facts, as the running client installs them: the stall
// timers of the control panel read at the pointer and the clock, art names from the catalogue, the
// attribute weapons and the gear table, the online slot window, the house deed's plot name and the
// lottery period.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "actors/own/own_role.h"
#include "actors/own/own_tooltip_facts.h"
#include "common/format.h"
#include "common/timers.h"
#include "items/attribute_weapons.h"
#include "items/item_tooltip.h"
#include "platform/clock.h"
#include "services/amusement_services.h"
#include "services/battle_services.h"
#include "services/housing_services.h"
#include "services/hud_services.h"
#include "support/item_file_writer.h"
#include "support/null_amusement_services.h"
#include "support/null_battle_services.h"
#include "support/null_housing_services.h"
#include "support/null_hud_services.h"
#include "support/scoped_global.h"
#include "ui/window_manager.h"

namespace {

using L = TTipLabel;

class PanelTimers : public TNullHudServices {
 public:
  TPanelStallTimer StallTimer(int32_t index) override { return index == 1 ? second : first; }
  TPanelStallTimer first;
  TPanelStallTimer second;
};

class Catalogue : public TNullBattleServices {
 public:
  std::string ArtName(uint16_t art) override { return art == 3004 ? "sword" : std::string(); }
};

class SlotWindow : public TNullAmusementServices {
 public:
  bool OnlineSlotWindowExists() override { return exists; }
  bool exists = false;
};

class Plots : public TNullHousingServices {
 public:
  std::string HousePlaceName(int32_t landMap, int32_t plot) override {
    asked = Format("%d %d", landMap, plot);
    return "plot name";
  }
  std::string asked;
};

class OwnTooltipFactsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClockSource(&clock_);
    CreateOwnRole(5);
    InstallOwnTooltipFacts();
    AttributeWeaponsA = {};
    AttributeWeaponsB = {};
  }
  void TearDown() override {
    AttributeWeaponsA = {};
    AttributeWeaponsB = {};
    RemoveOwnTooltipFacts();
    FreeOwnRole();
    SetClockSource(nullptr);
  }
  TItemTooltipText Tip(const ItemDefinition& r, uint16_t id, uint16_t word, uint8_t uses = 0) {
    return BuildItemTooltipText(r, id, word, uses, -1, *ItemTooltipFacts);
  }

  FakeClock clock_;
  Tqo_MenuHandler pointer_;
  ScopedGlobal<Tqo_MenuHandler> pointerSet_{qo_MenuHandler, &pointer_};
  PanelTimers panel_;
  ScopedGlobal<THudServices> panelSet_{HudServices, &panel_};
  Catalogue catalogue_;
  ScopedGlobal<TBattleServices> catalogueSet_{BattleServices, &catalogue_};
  SlotWindow slot_;
  ScopedGlobal<TAmusementServices> slotSet_{AmusementServices, &slot_};
  Plots plots_;
  ScopedGlobal<THousingServices> plotsSet_{HousingServices, &plots_};
};

// The stall item counts down the control panel's first timer, or its second while the pointer lies
// over the second stall's column; a frozen timer shows its whole total, a spent one zero.
TEST_F(OwnTooltipFactsTest, TheStallItemCountsDownThePanelTimerUnderThePointer) {
  struct Row {
    const char* what;
    int32_t x, y;
    TPanelStallTimer first, second;  // their starts are set to the elapsed time before now
    uint32_t elapsedMs;
    const char* heading;
    int32_t remaining;
  };
  const Row rows[] = {
      {"first timer runs", 100, 100, {0, 7200, 0}, {0, 60, 1}, 3'600'000, "剩余时间:", 3600},
      {"second timer frozen", 600, 200, {0, 7200, 0}, {0, 90'000, 1}, 3'600'000, "剩余时间:(冻结)", 90'000},
      {"corner of the column", 634, 353, {0, 7200, 0}, {0, 300, 2}, 60'000, "剩余时间:", 240},
      {"just outside it", 635, 353, {0, 7200, 0}, {0, 300, 2}, 60'000, "剩余时间:", 7140},
      {"spent timer", 10, 10, {0, 60, 0}, {}, 3'600'000, "剩余时间:", 0},
  };
  const ItemDefinition stall = MakeItemDefinition(37148, "stall");
  clock_.Advance(10'000'000);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    panel_.first = row.first;
    panel_.second = row.second;
    panel_.first.start = panel_.second.start = GetTickCount() - row.elapsedMs;
    pointer_.mouseX = row.x;
    pointer_.mouseY = row.y;
    const TItemTooltipText tip = Tip(stall, 37148, 0);
    EXPECT_EQ(tip[L::Right1].text, Utf8ToGb(row.heading));
    EXPECT_EQ(tip[L::Right2].text, SecondsToDayHourMinuteText(row.remaining));
  }
}

TEST_F(OwnTooltipFactsTest, TheRequiredArtIsNamedFromTheCatalogue) {
  ItemDefinition book = MakeItemDefinition(100, "book");
  book.RequiredArt = 3004;
  book.RequiredArtLevel = 20;
  EXPECT_EQ(Tip(book, 100, 0)[L::Requirement1].text, Utf8ToGb("使用条件 sword 20级"));
}

// The attribute-weapon path reads the second table's record of the word, the gear-table path the first
// table's; a word no record holds shows no panel.
TEST_F(OwnTooltipFactsTest, TheWeaponPathsReadTheAttributeWeaponTables) {
  AttributeWeaponRecordB ancient{};
  ancient.Serial = 77;
  ancient.WeaponId = 11180;
  ancient.Kind1 = 16;
  ancient.Level1 = 2;
  ancient.Kind2 = 11;
  ancient.Level2 = 3;
  ancient.ArtId = 3004;
  ancient.Durability = 1200;
  ancient.DurabilityLimit = 1500;
  AttributeWeaponsB.records[25] = ancient;  // another person's half is searched too
  ItemDefinition r = MakeItemDefinition(11180, "ancient");
  TItemTooltipText tip = Tip(r, 11180, 77);
  EXPECT_EQ(tip[L::Panel6].text, Utf8ToGb("防具强度   +100"));
  EXPECT_EQ(tip[L::Panel2].text, "1200");
  EXPECT_EQ(tip[L::Panel3].text, "1500");
  EXPECT_EQ(tip[L::Warning1].text.rfind(Utf8ToGb("属性:"), 0), 0u);
  EXPECT_NE(tip[L::Warning2].text.find("(sword) +3"), std::string::npos);
  EXPECT_EQ(Tip(r, 11180, 78)[L::Panel2].text, "");

  // The online slot window puts its fixed values over any entry.
  slot_.exists = true;
  EXPECT_EQ(Tip(r, 11180, 78)[L::Panel4].text, Utf8ToGb("武器强度   +610"));
  slot_.exists = false;

  AttributeWeaponRecordA gear{};
  gear.Serial = 9;
  gear.Group = 2;
  gear.Kind1 = 15;
  gear.Level1 = 4;
  gear.Durability = 300;
  AttributeWeaponsA.records[1] = gear;
  const ItemDefinition spear = MakeItemDefinition(15902, "gear");
  tip = Tip(spear, 15902, 9);
  EXPECT_EQ(tip[L::Name].text, Utf8ToGb("玄铁枪"));
  EXPECT_EQ(tip[L::Panel4].text, Utf8ToGb("武器强度   +200"));
  EXPECT_EQ(tip[L::Panel2].text, "300");
  EXPECT_EQ(Tip(spear, 15902, 0)[L::Name].text, "gear");  // a free record's serial 0 is no key
}

TEST_F(OwnTooltipFactsTest, TheOnlineSlotWindowRaisesTheBonusStones) {
  const ItemDefinition stone = MakeItemDefinition(24034, "stone");
  EXPECT_EQ(Tip(stone, 24034, 0)[L::Bonus].text, "");
  slot_.exists = true;
  EXPECT_EQ(Tip(stone, 24034, 0)[L::Bonus].text, Utf8ToGb("悟性 +6"));
}

TEST_F(OwnTooltipFactsTest, TheDeedNamesItsPlotAndTheTicketItsPeriod) {
  const ItemDefinition deed = MakeItemDefinition(40840, "deed");
  EXPECT_EQ(Tip(deed, 40840, 23105, 2)[L::Right2].text, "plot name");
  EXPECT_EQ(plots_.asked, "21001 3");

  qo_Role->LotteryValue = 12;
  ItemDefinition ticket = MakeItemDefinition(40322, "ticket");
  ticket.Description.assign("draw");
  EXPECT_EQ(Tip(ticket, 40322, 0).description.rfind(Utf8ToGb("第12期draw"), 0), 0u);
}

}  // namespace
