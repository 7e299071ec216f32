// The item-use pre-checks: the general requirements (food, art, coded skill, sex), the load of a list,
// the extra rules of the kind-30 items with their notices and recorded effects, and the short-cut bar.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/timers.h"
#include "items/item_table.h"
#include "items/item_use_checks.h"
#include "media/resource_root.h"
#include "services/hud_services.h"
#include "support/item_file_writer.h"
#include "support/null_hud_services.h"
#include "support/null_item_use_checks.h"
#include "support/test_dirs.h"

namespace {

// Checks the pure item-use rules by loading a small item table into a scratch directory and asking
// each rule about a role made of plain values. The fixture points the global resource root, HUD
// services and frame tick at its own members, and its destructor undoes the first two, so the
// table has to be loaded after construction and before a rule looks an item up. Table-driven tests
// reset the role, let the row change it, compare the verdict and then drain the posted notices, so
// text from one row cannot satisfy the next. Calls that would start something are written to the
// role's journal, where their order and arguments can be compared.
class UseCheckNotices : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t colour) override {
    notices.push_back(text);
    EXPECT_EQ(colour, 0);
  }
  std::vector<std::string> notices;
};

// A role of plain values; the calls that change something are recorded.
class FakeRole : public TNullItemUseFacts {
 public:
  uint8_t Satiety() override { return satiety; }
  uint8_t Sex() override { return sex; }
  std::vector<TKnownArt> KnownArts() override { return arts; }
  uint16_t ReadingLevel() override { return reading; }
  uint16_t TradeLevel() override { return trade; }
  // The checked at() throws for an index outside 0 to 14. A requirement that names art 15 or 99
  // must therefore be refused before the level is asked for, or the test fails with an exception
  // instead of reading past the end.
  uint16_t BasicArtLevel(int32_t art) override { return basicLevels.at(static_cast<size_t>(art)); }
  int32_t BasicArtPoints(int32_t art) override { return basicPoints.at(static_cast<size_t>(art)); }
  uint16_t SchoolId() override { return school; }
  uint16_t OrgId() override { return org; }
  int32_t OwnPersonOrgId() override { return personOrg; }
  int64_t CombatExperience() override { return experience; }
  int32_t MaxLoad() override { return maxLoad; }
  int32_t CurrentLoad() override { return load; }
  int32_t CarriedSlotsInUse() override { return slots; }
  uint32_t Money() override { return money; }
  uint8_t HammerCounter(int32_t which) override { return hammers.at(static_cast<size_t>(which)); }
  // The raised counter is what the next HammerCounter call returns, so a second use of the same
  // hammer sees it. It is not journalled; the hammer test compares the counters themselves.
  void RaiseHammerCounter(int32_t which) override { ++hammers.at(static_cast<size_t>(which)); }
  // Entries 86 to 92 map to indexes 0 to 6, so effectUses[6] answers for entry 92. A lower entry
  // becomes a huge size_t after the cast and makes at() throw.
  uint16_t EffectUseCount(int32_t entry) override { return effectUses.at(static_cast<size_t>(entry - 86)); }
  // Only slots 13 and 14 exist here, at indexes 0 and 1; another slot number throws.
  bool TimedEffectSlotFree(int32_t slot) override { return !slotsTaken.at(static_cast<size_t>(slot - 13)); }
  void StartTimedEffect(int32_t slot, uint16_t item, uint16_t second, uint8_t grade, uint32_t tick) override {
    // Marking the slot makes TimedEffectSlotFree answer false from now on, which is what lets a
    // repeated use be refused within one test.
    slotsTaken.at(static_cast<size_t>(slot - 13)) = true;
    journal.push_back(Format("slot %d %u %u %u %u", slot, item, second, grade, tick));
  }
  int32_t OnlineTime() override { return online; }
  bool BattleRunning() override { return battle; }
  void RunCommand(int32_t command) override { journal.push_back(Format("command %d", command)); }
  void AskWithItemTag(const std::string& prompt, uint16_t item) override {
    // The prompt is appended after formatting rather than passed as a format, so its encoded bytes
    // reach the journal unchanged.
    journal.push_back(Format("ask %u ", item) + prompt);
  }

  uint8_t satiety = 0;
  uint8_t sex = 1;
  std::vector<TKnownArt> arts;
  uint16_t reading = 0;
  uint16_t trade = 0;
  std::vector<uint16_t> basicLevels = std::vector<uint16_t>(15, 0);
  std::vector<int32_t> basicPoints = std::vector<int32_t>(15, 0);
  uint16_t school = 0;
  // org and personOrg answer two different questions, and the rows depend on the difference: 37589
  // is refused with only org set to 3, and 64819 is refused with only personOrg set to 3.
  uint16_t org = 0;
  int32_t personOrg = 0;
  int64_t experience = 0;
  // The load limit is chosen against the package's weight of 30: a load of 970 ends at exactly
  // 1000 and passes, 971 ends at 1001 and is refused.
  int32_t maxLoad = 1000;
  int32_t load = 0;
  int32_t slots = 0;
  uint32_t money = 0;
  std::vector<uint8_t> hammers = {0, 0};
  std::vector<uint16_t> effectUses = std::vector<uint16_t>(7, 0);
  std::vector<bool> slotsTaken = {false, false};
  // The default sits exactly on the online-time limit of the effect items, so their rows pass this
  // rule unless they lower it; 479999 is already too short.
  int32_t online = 480000;
  bool battle = false;
  std::vector<std::string> journal;
};

// Item ids of the fixture records.
constexpr uint16_t kBread = 1001;       // food adding 10 satiety
constexpr uint16_t kGreedyFood = 1002;  // food adding INT32_MAX satiety
constexpr uint16_t kBlade = 1003;       // art 500 at level 20
constexpr uint16_t kScroll3607 = 1004;  // art 3607 at level 80
constexpr uint16_t kFemaleRobe = 1005;
constexpr uint16_t kCoded = 1006;   // the coded requirement of each case is written into this record
constexpr uint16_t kQPet = 1007;    // kind 44
constexpr uint16_t kTicket = 1008;  // use class 1, value 3

class ItemUseChecksTest : public ::testing::Test {
 protected:
  // The old root is copied in the initialiser list, before the body overwrites the global, so that
  // the destructor can put it back.
  ItemUseChecksTest() : savedRoot_(ResourceRoot) {
    ResourceRoot = dir.Path();
    HudServices = &notices;
    // A fixed tick makes the recorded start of a timed effect predictable: it is the last number
    // of the "slot ..." journal entries.
    FrameTick = 77777;
  }
  ~ItemUseChecksTest() override {
    // The pointer refers to a member of this fixture, so it is reset before that member is
    // destroyed. The table is global as well and is emptied so that no record carries over into
    // another test.
    HudServices = nullptr;
    ClearItemTable();
    ResourceRoot = savedRoot_;
  }

  // Writes the fixture items (and `coded` with the given skill code and amount) and loads the table.
  void LoadItems(int32_t skillCode = 0, uint16_t amount = 0) {
    ItemDefinition bread = MakeItemDefinition(kBread, "bread");
    bread.Effects[0].EffectCode = 40;
    bread.Effects[1].EffectCode = 52;
    bread.Effects[1].EffectValue = 10;
    // Copied only after bread is complete, so both foods carry the same effect codes and differ
    // only in id and in the amount added.
    ItemDefinition greedy = bread;
    greedy.Id = kGreedyFood;
    // Added to a satiety of 200, this exceeds a 32-bit int. The row expects the ordinary refusal,
    // so the sum must not wrap to a negative number that would look like room to eat.
    greedy.Effects[1].EffectValue = INT32_MAX;
    ItemDefinition blade = MakeItemDefinition(kBlade, "blade");
    blade.RequiredArt = 500;
    blade.RequiredArtLevel = 20;
    ItemDefinition scroll = MakeItemDefinition(kScroll3607, "scroll");
    scroll.RequiredArt = 3607;
    scroll.RequiredArtLevel = 80;
    ItemDefinition robe = MakeItemDefinition(kFemaleRobe, "robe");
    robe.RequiredSex = 2;
    ItemDefinition coded = MakeItemDefinition(kCoded, "coded");
    // The two coded fields come from the parameters, which is why a test of several codes has to
    // write and load the table again for each one.
    coded.RequiredSkillCode = skillCode;
    coded.RequiredSkillAmount = amount;
    ItemDefinition pet = MakeItemDefinition(kQPet, "pet");
    pet.ItemKind = 44;
    ItemDefinition ticket = MakeItemDefinition(kTicket, "ticket");
    ticket.UseClass = 1;
    ticket.UseClassValue = 3;
    // The package contents: weights 1, 2, 3, 4, and the package itself 5.
    std::vector<ItemDefinition> records = {bread, greedy, blade, scroll, robe, coded, pet, ticket};
    const uint16_t contents[] = {58182, 40270, 28201, 58595, 28315};
    for (uint8_t i = 0; i < 5; ++i) {
      ItemDefinition d = MakeItemDefinition(contents[i], Format("content %u", i));
      d.Weight = static_cast<uint8_t>(i + 1);
      records.push_back(d);
    }
    // The record of item 7 goes first and unscrambled, and the fixture items follow in scrambled
    // form. Keep this order when adding records; new fixture items belong in the records vector.
    dir.Write("dat/item3.dat", RawItemRecord(MakeItemDefinition(7, "zero")) + ScrambledItemRecords(records));
    // A fatal assertion is possible because this helper returns void. On failure it leaves only
    // the helper, and the calling test goes on.
    ASSERT_EQ(LoadItemTable(), "");
  }

  // The notices posted since the last call: the one expected, or none when it is empty.
  void ExpectNotice(const std::string& notice, const std::string& name) {
    // The whole vector is compared, so a second notice fails as surely as a wrong or missing one.
    EXPECT_EQ(notices.notices, notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{notice})
        << name;
    notices.notices.clear();
  }

  ScratchDir dir;
  UseCheckNotices notices;
  FakeRole role;

 private:
  std::string savedRoot_;
};

TEST_F(ItemUseChecksTest, FoodArtsAndSexDecideTheGeneralRequirements) {
  LoadItems();
  struct Case {
    const char* name;
    uint16_t item;
    std::function<void(FakeRole&)> set;
    bool met;
    std::string notice;
  };
  const std::string full = GB("饱食度太高，无法食用");
  // The rows pin a rule that is easy to turn round: an art the role never learnt does not refuse,
  // while a known art below its level does. For the scroll at level 80, art 3616 at 60 helps only
  // while 3607 itself is below 60. With 3607 at 60 its own level decides, 60 is less than 80, and
  // even 3616 at 90 does not help.
  const Case cases[] = {
      {"satiety 90 + 10 reaches 100", kBread, [](FakeRole& r) { r.satiety = 90; }, true, ""},
      {"satiety 91 + 10 passes 100", kBread, [](FakeRole& r) { r.satiety = 91; }, false, full},
      {"a satiety value the sum cannot hold", kGreedyFood, [](FakeRole& r) { r.satiety = 200; }, false, full},
      {"the art never learnt", kBlade,
       [](FakeRole& r) {
         r.arts = {{501, 1}};
       },
       true, ""},
      {"the art below its level", kBlade,
       [](FakeRole& r) {
         r.arts = {{500, 19}};
       },
       false, ""},
      {"the art at its level", kBlade,
       [](FakeRole& r) {
         r.arts = {{500, 20}};
       },
       true, ""},
      {"3616 at 60 stands in for 3607", kScroll3607,
       [](FakeRole& r) {
         r.arts = {{3607, 59}, {3616, 60}};
       },
       true, ""},
      {"3607 known at 60: its own level counts", kScroll3607,
       [](FakeRole& r) {
         r.arts = {{3607, 60}, {3616, 90}};
       },
       false, ""},
      {"3616 below 60 does not stand in", kScroll3607,
       [](FakeRole& r) {
         r.arts = {{3607, 59}, {3616, 59}};
       },
       false, ""},
      {"female item, male role", kFemaleRobe, [](FakeRole& r) { r.sex = 1; }, false, ""},
      {"female item, female role", kFemaleRobe, [](FakeRole& r) { r.sex = 2; }, true, ""},
  };
  for (const Case& c : cases) {
    role = FakeRole{};
    c.set(role);
    EXPECT_EQ(ItemRequirementsMet(role, c.item), c.met) << c.name;
    ExpectNotice(c.notice, c.name);
  }
}

TEST_F(ItemUseChecksTest, CodedRequirementsReadReadingTradeOrOneOfTheFifteenBasicArts) {
  struct Case {
    int32_t code;
    uint16_t amount;
    bool met;
  };
  role.reading = 30;
  role.trade = 40;
  // 300 does not fit in a byte. Cut to 8 bits it would read as 44, and the row asking for 300
  // would fail.
  role.basicLevels[3] = 300;  // a 16-bit level
  role.basicLevels[14] = 5;
  // 70000 lies above the largest 16-bit amount, so a requirement of 65535 is met. Cut to 16 bits
  // the points would be 4464 and the row would fail.
  role.basicPoints[5] = 70000;
  // The rows other than 170 and 172 read the code as digits: the last one is the mode (1 for
  // level, 2 for points) and the two before it are the art. So 141 is art 14 by level, 52 is art 5
  // by points, and 1031 gives 103, of which 03 counts. 151 would be art 15, which is refused even
  // for an amount of 0.
  const Case cases[] = {
      {0, 65535, true},                       // no requirement
      {170, 30, true},   {170, 31, false},    // reading level
      {172, 40, true},   {172, 41, false},    // trade level
      {31, 300, true},   {31, 301, false},    // basic art 3, level
      {1031, 300, true},                      // the hundreds above the art number do not count
      {141, 6, false},   {141, 5, true},      // basic art 14, the last one
      {52, 65535, true}, {52, 0, true},       // basic art 5, points
      {33, 65535, true}, {-31, 65535, true},  // other modes check nothing
      {151, 0, false},   {992, 0, false},     // arts 15 and 99 do not exist: never met, nothing read
  };
  for (const Case& c : cases) {
    LoadItems(c.code, c.amount);
    EXPECT_EQ(ItemRequirementsMet(role, kCoded), c.met) << c.code << " " << c.amount;
    // The requirement lives in the loaded record, so the table is emptied before the next row
    // loads its own version.
    ClearItemTable();
  }
  // Checked once after the loop: no refusal in this group tells the player anything.
  EXPECT_TRUE(notices.notices.empty());
}

TEST_F(ItemUseChecksTest, AListLoadSumsWeightTimesCountAndNeverGoesBelowZero) {
  LoadItems();
  // The last entry has a negative count and must reduce the totals: 35 − 5 = 30 and 19 − 1 = 18.
  // The floor of zero applies to the sums; dropping the negative row would give 35 and 19.
  const std::vector<TItemCount> list = {{58182, 10}, {40270, 3}, {28201, 5}, {58595, 1}, {28315, -1}};
  // 1×10 + 2×3 + 3×5 + 4×1 − 5 = 30; 10 + 3 + 5 + 1 − 1 = 18.
  EXPECT_EQ(SumItemListLoad(list, 4).weight, 30);
  EXPECT_EQ(SumItemListLoad(list, 4).count, 18);
  // The second argument is the last index included, so 1 takes two entries: 10 + 6 = 16.
  EXPECT_EQ(SumItemListLoad(list, 1).weight, 16);
  EXPECT_EQ(SumItemListLoad(list, 99).count, 18);  // a highest index past the list stops at its end
  // One entry gives −15 in weight and −3 in count, and both come back as 0.
  const TItemListLoad negative = SumItemListLoad({{28315, -3}}, 0);
  EXPECT_EQ(negative.weight, 0);
  EXPECT_EQ(negative.count, 0);
}

TEST_F(ItemUseChecksTest, SpecialItemsFollowTheirRulesWithTheirNotices) {
  LoadItems();
  struct Case {
    const char* name;
    uint16_t item;
    std::function<void(FakeRole&)> set;
    bool allowed;
    std::string notice;
  };
  const std::string room = GB("空间或负重不足");
  const std::string mismatch = GB("使用条件不符");
  const auto none = [](FakeRole&) {};
  // Using the package counts as 18 more slots and 30 more weight, the totals of the list test. So
  // 282 slots become 300 and pass, while 283 become 301 and are refused. Most limits are tested
  // from both sides in neighbouring rows. The limit on an effect's use count depends on the item:
  // 800 refuses 48050, while 249 still allows 48078.
  const Case cases[] = {
      {"always allowed", 37240, none, true, ""},
      {"always allowed, last of the list", 63560, none, true, ""},
      {"an item without a rule", 40000, none, false, ""},
      {"package with 282 slots: 300 after", 28315, [](FakeRole& r) { r.slots = 282; }, true, ""},
      {"package with 283 slots: 301 after", 28315, [](FakeRole& r) { r.slots = 283; }, false, room},
      {"package too heavy", 28315, [](FakeRole& r) { r.load = 971; }, false, room},
      {"package at the weight", 28315, [](FakeRole& r) { r.load = 970; }, true, ""},
      {"package over the experience", 28315, [](FakeRole& r) { r.experience = 20000001; }, false,
       GB("已超过使用之实战上限")},
      {"second package below 5,000,000", 28316, [](FakeRole& r) { r.experience = 4999999; }, false,
       GB("未达使用之实战上限")},
      {"second package at 5,000,000", 28316, [](FakeRole& r) { r.experience = 5000000; }, true, ""},
      {"male item without school", 33777, [](FakeRole& r) { r.sex = 1; }, true, ""},
      {"male item with a school", 33777, [](FakeRole& r) { r.school = 4; }, false, mismatch},
      {"female item, male role", 37730, [](FakeRole& r) { r.sex = 1; }, false, mismatch},
      {"female item, female role", 37729, [](FakeRole& r) { r.sex = 2; }, true, ""},
      {"bag item with 299 slots", 37217, [](FakeRole& r) { r.slots = 299; }, true, ""},
      {"bag item with 300 slots", 37302, [](FakeRole& r) { r.slots = 300; }, false, room},
      {"bag item overloaded", 37296, [](FakeRole& r) { r.load = 1001; }, false, room},
      {"battle scroll in a battle", 37307, [](FakeRole& r) { r.battle = true; }, false,
       GB("战斗中不能使用此物品")},
      {"money at the ceiling", 37321, [](FakeRole& r) { r.money = 5800000; }, true, ""},
      {"money over the ceiling", 37321, [](FakeRole& r) { r.money = 5800001; }, false,
       GB("身上金钱空间不足。不可使用")},
      {"organisation token, own person without one", 37589, [](FakeRole& r) { r.org = 3; }, false,
       GB("你未加入组织")},
      {"organisation token, own person with one", 37589, [](FakeRole& r) { r.personOrg = 3; }, true, ""},
      {"organisation item without one", 64819, [](FakeRole& r) { r.personOrg = 3; }, false,
       GB("没有组织不能使用")},
      {"organisation item with one", 64819, [](FakeRole& r) { r.org = 3; }, true, ""},
      {"effect item, online time short", 48044, [](FakeRole& r) { r.online = 479999; }, false, ""},
      {"effect item below its limit", 48078, [](FakeRole& r) { r.effectUses[6] = 249; }, true, ""},
      {"effect item at its limit", 48050, [](FakeRole& r) { r.effectUses[1] = 800; }, false,
       GB("该效果已达上限")},
      {"effect item beyond the seven groups", 48080, none, false, ""},
  };
  for (const Case& c : cases) {
    role = FakeRole{};
    c.set(role);
    EXPECT_EQ(CheckSpecialItemUse(role, c.item, 0, 0), c.allowed) << c.name;
    ExpectNotice(c.notice, c.name);
    // In these rows neither a permission nor a refusal may start anything through the role.
    EXPECT_TRUE(role.journal.empty()) << c.name;
  }
}

TEST_F(ItemUseChecksTest, HammersAndTimedScrollsRecordTheirEffectOnceAndRefuseWhileItLasts) {
  LoadItems();
  EXPECT_TRUE(CheckSpecialItemUse(role, 37299, 0, 0));
  EXPECT_FALSE(CheckSpecialItemUse(role, 37299, 0, 0));  // the server has not reset the counter
  EXPECT_TRUE(CheckSpecialItemUse(role, 37306, 0, 0));
  // Each hammer has its own counter. The refused second use left the first at 1, so only an
  // allowed use raises it.
  EXPECT_EQ(role.hammers, (std::vector<uint8_t>{1, 1}));

  EXPECT_TRUE(CheckSpecialItemUse(role, 37339, 12, 3));
  // Slot 13 is now taken and refuses 37339, but 37340 uses slot 14 and is still allowed. The
  // journal below holds two entries for three calls, because a refused use records nothing.
  EXPECT_FALSE(CheckSpecialItemUse(role, 37339, 12, 3));
  EXPECT_TRUE(CheckSpecialItemUse(role, 37340, 5, 1));
  EXPECT_EQ(role.journal, (std::vector<std::string>{"slot 13 37339 12 3 77777", "slot 14 37340 5 1 77777"}));
  EXPECT_EQ(notices.notices, (std::vector<std::string>{GB("天命锤效果仍在"), GB("无极武卷使用中...")}));
}

TEST_F(ItemUseChecksTest, TwoItemsAreNeverUsedButHandOverToTheCommandWindow) {
  LoadItems();
  // The result is false although something was started: the caller must not go on to use the item,
  // since the command or the question takes over from here.
  EXPECT_FALSE(CheckSpecialItemUse(role, 37466, 0, 0));
  EXPECT_FALSE(CheckSpecialItemUse(role, 37750, 0, 0));
  EXPECT_EQ(role.journal,
            (std::vector<std::string>{"command 8019", "ask 37750 " + GB("确定选择「更改名称」")}));
  EXPECT_TRUE(notices.notices.empty());
}

TEST_F(ItemUseChecksTest, TheShortcutBarRefusesPetsTicketsAndListedItems) {
  LoadItems();
  const std::string refused = GB("此物品不能放置快捷列上");
  struct Case {
    uint16_t item;
    bool allowed;
    bool notice;
  };
  // The first three ids are in the loaded table and are judged by their record; the others are not
  // loaded and are judged by id alone. 23045 and 23046 are refused without a notice, so a refusal
  // does not imply a message.
  const Case cases[] = {{kBread, true, false}, {kQPet, false, true},  {kTicket, false, true},
                        {23045, false, false}, {23046, false, false}, {28290, false, true},
                        {28306, true, false},  {37368, false, true},  {37369, true, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(MayPlaceOnShortcutBar(c.item), c.allowed) << c.item;
    ExpectNotice(c.notice ? refused : "", std::to_string(c.item));
  }
}

// Valid slots run from 0 to 16. Both neighbours, 17 and −1, must give an empty text rather than
// index outside the range. No item table is needed, hence the plain TEST.
TEST(TimedEffectTexts, SlotsOutsideTheSeventeenGiveAnEmptyText) {
  EXPECT_EQ(TimedEffectActiveText(0), GB("自修加倍丹药效中..."));
  EXPECT_EQ(TimedEffectActiveText(16), GB("闪避丹药效中..."));
  EXPECT_EQ(TimedEffectActiveText(17), "");
  EXPECT_EQ(TimedEffectActiveText(-1), "");
}

}  // namespace
