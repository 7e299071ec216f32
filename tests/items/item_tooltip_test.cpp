// The item description rows: texts, colours and places for a table of item records, the words of
// other players' links that point outside the fixed tables, the weapon paths, placement, and the
// pop-up window filled from the loaded item table.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/format.h"
#include "common/item_triple.h"
#include "items/item_definition.h"
#include "items/item_info_form.h"
#include "items/item_table.h"
#include "items/item_tooltip.h"
#include "media/resource_root.h"
#include "support/item_file_writer.h"
#include "support/null_item_tooltip.h"
#include "support/test_dirs.h"
#include "ui/labels.h"

namespace {

using L = TTipLabel;

// A character the tests shape field by field.
class TipFacts : public TNullItemTooltipFacts {
 public:
  bool PrivilegeFlag() override { return privilege; }
  int32_t LotteryPeriod() override { return lotteryPeriod; }
  uint8_t Sex() override { return sex; }
  // Returns false and leaves level untouched for an art that is not listed.
  bool KnownArtLevel(uint16_t art, int32_t& level) override {
    for (const auto& [known, knownLevel] : arts) {
      if (known == art) {
        level = knownLevel;
        return true;
      }
    }
    return false;
  }
  std::string ArtName(uint16_t art) override { return Format("art%u", unsigned{art}); }
  // Only art 8 has a level, set through poisonSkill; the other basic arts read 0.
  int32_t BasicArtLevel(int32_t art) override { return art == 8 ? poisonSkill : 0; }
  bool PlayerName(int32_t id, std::string& name) override {
    // The default knownPlayer of -1 would match an id that came out as -1, so a wrongly negative
    // id shows up as "ally".
    if (id != knownPlayer) return false;
    name = "ally";
    return true;
  }
  std::string HousePlaceName(int32_t region, int32_t plot) override {
    return Format("house %d/%d", region, plot);
  }
  bool OnlineSlotWindowExists() override { return onlineSlot; }
  // Shares its one entry with FindGearEntry, so the item id alone decides which path a test takes.
  // An entry is found only under its own key; without one, the value is never read.
  bool FindAttributeWeapon(uint16_t key, TTipWeaponEntry& entry) override {
    if (!weapon.has_value() || weapon->key != key) return false;
    entry = *weapon;
    return true;
  }
  bool FindGearEntry(uint16_t key, TTipWeaponEntry& entry) override {
    if (!weapon.has_value() || weapon->key != key) return false;
    entry = *weapon;
    return true;
  }
  // Holds two timers and does not check the index.
  TTipStallTimer StallTimer(int32_t index) override { return stall[index]; }
  int32_t WoundState() override { return woundState; }
  uint32_t NowTick() override { return now; }

  bool privilege = false;
  int32_t lotteryPeriod = 0;
  uint8_t sex = 1;
  std::vector<std::pair<uint16_t, int32_t>> arts;
  int32_t poisonSkill = 0;
  int32_t knownPlayer = -1;
  bool onlineSlot = false;
  std::optional<TTipWeaponEntry> weapon;
  TTipStallTimer stall[2];
  uint32_t now = 0;
  int32_t woundState = 0;
};

// One label's expected state. Labels a case does not list are not checked, so a row names just
// what it is about.
struct TipExpect {
  L label;
  const char* text;     // UTF-8; "" for an empty label
  int32_t colour = -1;  // -1: not checked
  int32_t top = -1;     // -1: not checked
};

// One tooltip call with its expected labels. The id, word, uses and price go to the builder as
// they are; a price of -1 means the item is not being shown in a shop. The shape function may
// change both the record and the character first.
struct TipCase {
  const char* what;
  std::function<void(ItemDefinition&, TipFacts&)> shape;
  uint16_t id;
  uint16_t word;
  uint8_t uses;
  int32_t price;
  std::vector<TipExpect> expect;
};

// The record starts with the given id and the name "thing". The facts belong to the caller, so
// changes made by shape are still in place when the text is built.
TItemTooltipText TipOf(const TipCase& c, TipFacts& facts) {
  ItemDefinition r = MakeItemDefinition(c.id, "thing");
  if (c.shape) c.shape(r, facts);
  return BuildItemTooltipText(r, c.id, c.word, c.uses, c.price, facts);
}

// Each case gets fresh facts, so no skill or state carries over to the next one.
void ExpectRows(const std::vector<TipCase>& cases) {
  for (const TipCase& c : cases) {
    SCOPED_TRACE(c.what);
    TipFacts facts;
    const TItemTooltipText tip = TipOf(c, facts);
    for (const TipExpect& e : c.expect) {
      SCOPED_TRACE(static_cast<int>(e.label));
      // The expected text is UTF-8 in the source, while the labels hold GB bytes.
      EXPECT_EQ(tip[e.label].text, Utf8ToGb(e.text));
      if (e.colour >= 0) {
        EXPECT_EQ(tip[e.label].colour, e.colour);
      }
      if (e.top >= 0) {
        EXPECT_EQ(tip[e.label].top, e.top);
      }
    }
    // The height is the same 288 in every case, however many labels are filled.
    EXPECT_EQ(tip.height, 288);
  }
}

TEST(ItemTooltipRows, PricesEffectsAndConditions) {
  // The inner function captures by value, since it runs after kind51 has returned. A partly used
  // item sells at 70 % times uses over MaxUses: 1000 gives 700, and 5 of 10 uses give 350. For
  // 2000000000 the product with 70 leaves 32 bits although the result, 1400000000, fits, so the
  // step in between needs a wider type.
  auto kind51 = [](int32_t price, uint8_t maxUses) {
    return [=](ItemDefinition& r, TipFacts&) {
      r.ItemKind = 51;
      r.Price = price;
      r.MaxUses = maxUses;
    };
  };
  // With 200 as the maximum, the uses 160, 120, 80 and 40 stand for 80, 60, 40 and 20 %. Each is
  // the lowest value of its step, as 39 already falls into the last one.
  auto durable = [](ItemDefinition& r, TipFacts&) { r.MaxUses = 200; };
  ExpectRows({
      {"not for sale: no price", nullptr, 100, 0, 0, -1, {{L::Price, ""}, {L::Weight, "重量 0", -1, 140}}},
      {"a shop price", nullptr, 100, 0, 0, 300, {{L::Price, "价格 300 两", 0x07FF}}},
      {"kind 51 partly used: 70 % scaled by the uses",
       kind51(1000, 10),
       100,
       0,
       5,
       -1,
       {{L::Price, "卖价 350 两"}, {L::Condition, "可使用次数 5", 0x07E0}}},
      {"kind 51 with uses 199: the full 70 %",
       kind51(1000, 10),
       100,
       0,
       199,
       -1,
       {{L::Price, "卖价 700 两"}, {L::Condition, ""}}},
      {"kind 51 untouched keeps its price", kind51(1000, 10), 100, 0, 10, -1, {{L::Price, "价格 1000 两"}}},
      {"kind 51 price times 70 beyond 32 bits",
       kind51(2000000000, 10),
       100,
       0,
       199,
       -1,
       {{L::Price, "卖价 1400000000 两"}}},
      {"poison kinds name their use",
       [](ItemDefinition& r, TipFacts&) { r.ItemKind = 36; },
       100,
       0,
       0,
       -1,
       {{L::Price, "抹毒物"}}},
      {"effects: positive, zero and negative, placed down the right",
       [](ItemDefinition& r, TipFacts&) {
         // Each effect is a code and a value. The rows start at 140 and step by 18, so three
         // effects end at 176 and the weight follows at 194. Zero counts as positive, with a plus
         // sign and the same colour.
         r.Effects[0] = {30, 5};
         r.Effects[1] = {22, 0};
         r.Effects[2] = {6208, -3};
       },
       100,
       0,
       0,
       -1,
       {{L::Right1, "臂力 +5", 0xFFE0, 140},
        {L::Right2, "精 +0", 0xFFE0, 158},
        {L::Right3, "流血  -3", 0x07E0, 176},
        {L::Weight, "重量 0", -1, 194}}},
      {"an unnamed code shows nothing; 6205 poisons or cures",
       [](ItemDefinition& r, TipFacts&) {
         // An effect without a name leaves no gap: the second effect moves up to 140, the place
         // the first would have had, though it keeps its own label.
         r.Effects[0] = {9999, 5};
         r.Effects[1] = {6205, 0};
         r.Effects[2] = {6205, 4};
       },
       100,
       0,
       0,
       -1,
       {{L::Right1, ""}, {L::Right2, "中毒 0", -1, 140}, {L::Right3, "解毒 4", -1, 158}}},
      {"counted item in a shop shows MaxUses",
       [](ItemDefinition& r, TipFacts&) { r.MaxUses = 9; },
       33553,
       0,
       2,
       50,
       {{L::Condition, "可使用次数 9"}}},
      {"counted item out of a shop shows its uses",
       [](ItemDefinition& r, TipFacts&) { r.MaxUses = 9; },
       33553,
       0,
       2,
       -1,
       {{L::Condition, "可使用次数 2"}}},
      {"durability full", durable, 100, 0, 200, -1, {{L::Condition, "状况：极佳", 0x07FF}}},
      {"durability 160 of 200 is good", durable, 100, 0, 160, -1, {{L::Condition, "状况：佳", 0x07FF}}},
      {"durability 120 of 200", durable, 100, 0, 120, -1, {{L::Condition, "状况：良好", 0x07E0}}},
      {"durability 80 of 200", durable, 100, 0, 80, -1, {{L::Condition, "状况：普通", 0xFFFF}}},
      {"durability 40 of 200", durable, 100, 0, 40, -1, {{L::Condition, "状况：不佳", 0xFFE0}}},
      {"durability 39 of 200", durable, 100, 0, 39, -1, {{L::Condition, "状况：快坏了", 0xF800}}},
      {"self-study gear: the word out of 1000",
       nullptr,
       11186,
       350,
       5,
       -1,
       {{L::Condition, "350/1000", 0xFFE0}, {L::Skill, "自修熟练度 +20%", -1, 140}}},
      {"self-study gear fresh from the server",
       nullptr,
       11186,
       0,
       200,
       -1,
       {{L::Condition, "1000/1000", 0x07FF}, {L::Skill, "自修熟练度 +4%"}}},
  });
}

TEST(ItemTooltipRows, PrivilegeAddsTheRawValues) {
  TipFacts facts;
  facts.privilege = true;
  ItemDefinition r = MakeItemDefinition(100, "thing");
  r.MaxUses = 200;
  // 7 is the word and 160 the uses. The name gets id, word and uses in brackets, the condition
  // gets uses and MaxUses.
  const TItemTooltipText tip = BuildItemTooltipText(r, 100, 7, 160, -1, facts);
  EXPECT_EQ(tip[L::Name].text, "thing(100-7-160)");
  EXPECT_EQ(tip[L::Condition].text, Utf8ToGb("状况：佳(160/200)"));
}

// Words from other players' links: every number taken from the word that points past a table gives an
// empty text, never a read outside it.
TEST(ItemTooltipRows, WordsOutsideTheTablesGiveEmptyTexts) {
  // Transfer class 11 makes the record show gems. Its word has the three gem numbers at bits 12, 8
  // and 4 and the socket count at bit 2, so a count of 1 shows just the first gem.
  auto gemGear = [](ItemDefinition& r, TipFacts&) { r.TransferClass = 11; };
  // The ticket word has the boarding station from bit 11, the destination from bit 8 and the
  // passengers from bit 3.
  auto ticket = [](ItemDefinition& r, TipFacts&) { r.ItemKind = 28; };
  // The poison shows from a skill of ten times its level, so level 2 with skill 20 is the lowest
  // that still passes. The word has the poison's number at bit 12, the uses left at bit 8 and its
  // level at bit 2.
  auto poisoned = [](ItemDefinition& r, TipFacts& f) {
    r.ItemKind = 3;
    r.PoisonLevel = 2;
    f.poisonSkill = 20;
  };
  // A class-1 word holds the first stat at bit 12 with its amount at bit 9, and the second stat at
  // bit 5 with its amount at bit 2. The lowest two bits join the uses byte to form the effect
  // number: 3 * 256 + 232 = 1000, which is off. A number outside its table must leave the name
  // empty and still let the other labels be built.
  ExpectRows({
      {"class-1 stats 7 and 9: the second has no name",
       nullptr,
       11178,
       static_cast<uint16_t>((7 << 12) | (3 << 9) | (9 << 5) | (2 << 2)),
       0,
       -1,
       {{L::Left1, "根骨:+3"}, {L::Left2, ""}, {L::Left3, "效果已启用"}}},
      {"class-1 stat with amount 0",
       nullptr,
       11178,
       static_cast<uint16_t>(1 << 12),
       0,
       -1,
       {{L::Left1, "臂力:-0"}, {L::Left2, ""}}},
      {"class-1 effect word 1000 is off",
       nullptr,
       11178,
       static_cast<uint16_t>((1 << 12) | 3),
       232,
       -1,
       {{L::Left3, "效果未启用"}}},
      {"class-1 with word 0 shows no stat lines", nullptr, 11178, 0, 0, -1, {{L::Left1, ""}, {L::Left3, ""}}},
      {"three gems, 14 has no text",
       gemGear,
       100,
       static_cast<uint16_t>((14 << 12) | (4 << 8) | (15 << 4) | (3 << 2)),
       0,
       -1,
       {{L::Left1, "人: "}, {L::Left2, "地: 麻痹加10%"}, {L::Left3, "天: 攻加100"}}},
      {"one socket shows one gem",
       gemGear,
       100,
       static_cast<uint16_t>((13 << 12) | (1 << 2)),
       0,
       -1,
       {{L::Left1, "人: 攻加30"}, {L::Left2, ""}}},
      {"ticket stations past the route's list",
       ticket,
       38005,
       static_cast<uint16_t>((31 << 11) | (2 << 8) | (2 << 3)),
       0,
       -1,
       {{L::Right1, "起站： 艋舯港", -1, 140}, {L::Right2, "讫站： ", -1, 158}, {L::Right3, "搭乘人数： 2"}}},
      {"ticket stations are the line's stops, counted from 1",
       ticket,
       38001,
       static_cast<uint16_t>((3 << 11) | (1 << 8) | (1 << 3)),
       0,
       -1,
       {{L::Right1, "起站： 京 城 站"}, {L::Right2, "讫站： 衡 山 站"}, {L::Right3, "搭乘人数： 1"}}},
      {"ticket of an unknown route id", ticket, 38007, 0, 0, -1, {{L::Right1, ""}}},
      {"branch number 99 has no name", nullptr, 40916, 1299, 0, -1, {}},
      {"antidote mode 9 has no text",
       [](ItemDefinition& r, TipFacts&) {
         // The level is shown as it stands, while mode 9 has no text and leaves nothing after the
         // colon.
         r.ItemKind = 18;
         r.PoisonLevel = 3;
         r.AntidoteMode = 9;
       },
       100,
       0,
       0,
       -1,
       {{L::Right2, "解药等级：3", 0x07E0, 140}, {L::Right3, "解毒：", 0xFFE0, 158}}},
      {"poison 0 on a weapon: no name",
       poisoned,
       100,
       static_cast<uint16_t>(3 << 8),
       0,
       -1,
       {{L::Poison1, "抹了", -1, 166}, {L::Poison2, "剩余毒 3 次", -1, 184}, {L::Poison3, ""}}},
      {"item poison with its level",
       poisoned,
       100,
       static_cast<uint16_t>((1 << 12) | (2 << 8) | (5 << 2)),
       0,
       -1,
       {{L::Poison1, "抹了物品毒"}, {L::Poison2, "剩余毒 2 次"}, {L::Poison3, "毒等级 5", 0x07E0, 202}}},
      {"poison hidden below the skill",
       [](ItemDefinition& r, TipFacts& f) {
         // Level 5 needs a skill of 50; 49 falls one short, so the poison stays hidden.
         r.ItemKind = 3;
         r.PoisonLevel = 5;
         f.poisonSkill = 49;
       },
       100,
       static_cast<uint16_t>(1 << 12),
       0,
       -1,
       {{L::Poison1, ""}}},
      {"poison level so large that ten times it leaves 32 bits",
       [](ItemDefinition& r, TipFacts& f) {
         // Ten times 0x7FFFFFFF wraps to -10 in 32 bits, which a skill of 100 reaches, so the
         // poison is shown. A product computed in 64 bits would hide it and change this row.
         r.ItemKind = 3;
         r.PoisonLevel = 0x7FFFFFFF;
         f.poisonSkill = 100;
       },
       100,
       static_cast<uint16_t>(1 << 12),
       0,
       -1,
       {{L::Poison1, "抹了物品毒"}}},
      {"wound state past the names",
       [](ItemDefinition&, TipFacts& f) { f.woundState = 7; },
       63026,
       0,
       0,
       -1,
       {{L::Panel6, "附加状态:  ", -1, 220}}},
      {"house deed of a word outside the regions",
       nullptr,
       40840,
       100,
       9,
       -1,
       {{L::Right2, ""}, {L::Right3, ""}, {L::Condition, ""}}},
      {"house deed in a region",
       nullptr,
       40840,
       23517,
       3,
       -1,
       {{L::Right2, "house 21005/9"}, {L::Right3, "村庄大房子", 0x07FF}}},
      {"skill requirement naming basic art 99 cannot be met",
       [](ItemDefinition& r, TipFacts&) {
         // The code is read as art 99 with units digit 1, a level. The art has no name, which
         // leaves the gap in the text, and the condition counts as unmet, hence the warning.
         r.RequiredSkillCode = 991;
         r.RequiredSkillAmount = 4;
       },
       100,
       0,
       0,
       -1,
       {{L::Requirement2, "使用条件  4 级", -1, 182}, {L::Warning1, "无法使用此道具", -1, 200}}},
      {"skill requirement with a units digit of 7 sets no condition",
       [](ItemDefinition& r, TipFacts&) { r.RequiredSkillCode = 87; },
       100,
       0,
       0,
       -1,
       {{L::Requirement2, "使用条件 基本毒术 0 "}, {L::Warning1, ""}}},
  });
  // The description is not a label, so the case rows cannot check it. 1205 reads as day 12 and
  // branch 5; 1299 keeps the day and leaves the branch name empty.
  TipFacts facts;
  const TItemTooltipText tip = TipOf({"", nullptr, 40916, 1205, 0, -1, {}}, facts);
  EXPECT_EQ(tip.description, Utf8ToGb("          场次：12日 巳时"));
  EXPECT_EQ(TipOf({"", nullptr, 40916, 1299, 0, -1, {}}, facts).description,
            Utf8ToGb("          场次：12日 时"));
}

TEST(ItemTooltipRows, SuitStoneLevelsStayInsideTheEntry) {
  // The entries and their count are globals shared with other tests, so the count is saved here
  // and put back at the end, after the entry has been cleared.
  const uint16_t savedCount = SuitStoneCount;
  SuitStoneEntry entry{};
  entry.ItemId = 61811;
  entry.StatCode = 4;
  entry.LevelCount = 200;  // more levels than the entry holds values for
  // The values run from 10 to 150 in steps of 10, so the percentage in the text tells which level
  // was read.
  for (int32_t i = 0; i < 15; ++i) entry.LevelValues[i] = 10 * (i + 1);
  SuitStoneEntries[0] = entry;
  // The entry counts only once the count covers it.
  SuitStoneCount = 1;
  TipFacts facts;
  const ItemDefinition r = MakeItemDefinition(61811, "stone");
  const TItemTooltipText three = BuildItemTooltipText(r, 61811, 3, 0, -1, facts);
  std::string marks = Utf8ToGb("等级:");
  // Fifteen marks are drawn although LevelCount says 200; the first three are filled for a word of
  // 3.
  for (int32_t level = 1; level <= 15; ++level) marks += Utf8ToGb(level <= 3 ? "」" : "「");
  EXPECT_EQ(three[L::Left1].text, marks);
  // Level 3 reads LevelValues[2], which is 30.
  EXPECT_EQ(three[L::Left2].text, Utf8ToGb("效果:反击加30%"));
  // Level 40 lies within the claimed 200 levels but past the fifteen values, so the number stays
  // empty.
  EXPECT_EQ(BuildItemTooltipText(r, 61811, 40, 0, -1, facts)[L::Left2].text, Utf8ToGb("效果:反击加%"));
  SuitStoneEntries[0] = SuitStoneEntry{};
  SuitStoneCount = savedCount;
}

TEST(ItemTooltipRows, RequirementsAndSpecialItems) {
  TipFacts facts;
  ItemDefinition r = MakeItemDefinition(100, "blade");
  r.RequiredArt = 3607;
  // The character does not know 3607, so this 80 is not what the text shows: the art and level of
  // the replacement appear instead.
  r.RequiredArtLevel = 80;
  r.RequiredSex = 2;
  // The stand-in art replaces 3607 at level 60.
  facts.arts = {{3616, 60}};
  facts.sex = 2;
  TItemTooltipText tip = BuildItemTooltipText(r, 100, 0, 0, -1, facts);
  EXPECT_EQ(tip[L::Requirement1].text, Utf8ToGb("使用条件 art3616 60级"));
  EXPECT_EQ(tip[L::Warning1].text, "");
  facts.sex = 1;
  // The art is still met and only the sex differs, which is enough for the warning.
  EXPECT_EQ(BuildItemTooltipText(r, 100, 0, 0, -1, facts)[L::Warning1].text, Utf8ToGb("无法使用此道具"));

  // Summoning: the person id from the uses byte and the word; the largest id is still positive.
  ItemDefinition summon = MakeItemDefinition(23045, "call");
  // The word is the low part of the person id and the uses byte adds to the high part. Both are at
  // their largest here, and the id must not come out as -1, which the default knownPlayer would
  // match.
  tip = BuildItemTooltipText(summon, 23045, 65535, 255, -1, facts);
  EXPECT_EQ(tip[L::Right3].text, Utf8ToGb("被召唤人不在线上"));
  facts.knownPlayer = 3 * 65536 + 9;
  // Uses 7 and word 9 name person 3 * 65536 + 9, so the uses byte does not go into the id whole.
  EXPECT_EQ(BuildItemTooltipText(summon, 23045, 9, 7, -1, facts)[L::Right3].text, "  ally");
  // A word of 0 means nobody has been chosen yet, even with a uses byte other than 0.
  EXPECT_EQ(BuildItemTooltipText(summon, 23045, 0, 200, -1, facts)[L::Right2].text,
            Utf8ToGb("尚未指定召唤对象"));

  // Firearms: loaded rounds, shots left, and the word counts no further.
  ItemDefinition gun = MakeItemDefinition(14901, "gun");
  gun.MaxUses = 30;
  // The 4 stored from bit 2 on is the number of loaded rounds; the 5 * 1024 fills the bits from 10
  // on.
  tip = BuildItemTooltipText(gun, 14901, static_cast<uint16_t>(5 * 1024 + (4 << 2)), 0, -1, facts);
  EXPECT_EQ(tip[L::Right2].text, Utf8ToGb("已装填:4发"));
  EXPECT_EQ(tip[L::Right3].text, Utf8ToGb("还能发射29次"));
  // The word passed in was not 0, so the builder itself cleared it in the result.
  EXPECT_EQ(tip.word, 0);

  // Stall timers: frozen shows the total; running counts down and never below 0.
  ItemDefinition stall = MakeItemDefinition(37148, "stall");
  // 7200 seconds are shown as two hours. A frozen timer ignores the clock, which matters here
  // because now is still 0 and lies before startTick.
  facts.stall[0] = {.startTick = 1000, .totalSeconds = 7200, .frozen = true};
  tip = BuildItemTooltipText(stall, 37148, 0, 0, -1, facts);
  EXPECT_EQ(tip[L::Right1].text, Utf8ToGb("剩余时间:(冻结)"));
  EXPECT_EQ(tip[L::Right2].text, Utf8ToGb("2小时"));
  // Both ticks lie above the signed 32-bit range, so the difference has to be taken unsigned.
  // 120000 ms have passed against a total of 60 s; the rest stops at 0 and the text stays empty.
  facts.stall[0] = {.startTick = 4000000000u, .totalSeconds = 60, .frozen = false};
  facts.now = 4000000000u + 120000;
  EXPECT_EQ(BuildItemTooltipText(stall, 37148, 0, 0, -1, facts)[L::Right2].text, "");

  // The lottery ticket's numbers.
  facts.lotteryPeriod = 12;
  ItemDefinition ticket = MakeItemDefinition(40322, "ticket");
  // The record's own text ends up between the period and the numbers.
  ticket.Description.assign("draw");
  // The three numbers take five bits each, from bits 10, 5 and 0.
  EXPECT_EQ(BuildItemTooltipText(ticket, 40322, static_cast<uint16_t>((3 << 10) | (4 << 5) | 5), 0, -1, facts)
                .description,
            Utf8ToGb("第12期draw       号码:3 4 5"));
}

TEST(ItemTooltipRows, AttributeWeaponPanel) {
  TipFacts facts;
  ItemDefinition r = MakeItemDefinition(11180, "ancient");
  r.Weight = 9;
  // The panel adds the entry's attributes to its figures: 300 + 3 * 50 = 450 for the weapon, and 2
  // * 50 = 100 for the armour. The key 77 has to equal the word passed to the builder, or the
  // entry is not found.
  facts.weapon = TTipWeaponEntry{.key = 77,
                                 .baseStrength = 300,
                                 .firstKind = 16,
                                 .firstValue = 2,
                                 .secondKind = 15,
                                 .secondValue = 3,
                                 .durability = 1200,
                                 .maxDurability = 800,
                                 .flags = 1,
                                 .attributeText1 = "first",
                                 .attributeText2 = "second"};
  TItemTooltipText tip = BuildItemTooltipText(r, 11180, 77, 0, -1, facts);
  EXPECT_EQ(tip[L::Panel4].text, Utf8ToGb("武器强度   +450"));
  EXPECT_EQ(tip[L::Panel6].text, Utf8ToGb("防具强度   +100"));
  EXPECT_EQ(tip[L::Panel1].top, 187);
  // The durability is shown as stored, even above the maximum of 800.
  EXPECT_EQ(tip[L::Panel2].text, "1200");
  EXPECT_EQ(tip[L::Panel2].left, 215);
  EXPECT_EQ(tip[L::Panel3].left, 262);
  EXPECT_EQ(tip[L::Panel5].text, Utf8ToGb("重量 9"));
  EXPECT_EQ(tip[L::Panel5].top, 168);
  EXPECT_EQ(tip[L::Warning1].text, "first");
  EXPECT_EQ(tip[L::Warning1].top, 208);
  EXPECT_EQ(tip[L::Warning2].text, "second");
  EXPECT_EQ(tip[L::Panel7].text, Utf8ToGb("无毁水晶效果存在"));
  // Stays empty because the weight has moved to Panel5 on this path.
  EXPECT_EQ(tip[L::Weight].text, "");

  // Another key: only the online slot window's fixed values.
  facts.onlineSlot = true;
  // Key 78 finds no entry, so neither the 300 nor the attributes above may appear; Panel6 stays
  // empty for that reason.
  tip = BuildItemTooltipText(r, 11180, 78, 0, -1, facts);
  EXPECT_EQ(tip[L::Panel4].text, Utf8ToGb("武器强度   +610"));
  EXPECT_EQ(tip[L::Panel2].text, "1000");
  EXPECT_EQ(tip[L::Panel6].text, "");

  // The gear table names the weapon by the entry's kind; a kind past the six names none.
  ItemDefinition gear = MakeItemDefinition(15901, "gear");
  facts.weapon->flags = 2;
  facts.weapon->kind = 2;
  // onlineSlot is still true from the step before, so the 450 below shows that this path takes its
  // strength from the entry alone.
  tip = BuildItemTooltipText(gear, 15901, 77, 0, -1, facts);
  EXPECT_EQ(tip[L::Name].text, Utf8ToGb("玄铁枪"));
  EXPECT_EQ(tip[L::Panel7].text, Utf8ToGb("已使用过还原粉"));
  EXPECT_EQ(tip[L::Panel4].text, Utf8ToGb("武器强度   +450"));  // no online-slot values on this path
  facts.weapon->kind = 7;
  // An entry that is found replaces the record's name even when its kind has none, which leaves
  // the name empty.
  EXPECT_EQ(BuildItemTooltipText(gear, 15901, 77, 0, -1, facts)[L::Name].text, "");
  // Without a matching entry the record's own name stays.
  EXPECT_EQ(BuildItemTooltipText(gear, 15901, 78, 0, -1, facts)[L::Name].text, "gear");
}

TEST(ItemTooltipPlacement, KeepsThePopUpInsideTheScreen) {
  struct Row {
    int32_t x, y, left, top;
  };
  // The window is centred on the point: 400 - 158 = 242 and 300 - 144 = 156. Left and top never go
  // below 20, which 178 and 164 reach exactly and 179 and 165 pass by one. The upper limits 464
  // and 292 put the far edges at 780 and 580, so 790 - 158 = 632 is cut back to 464.
  for (const Row& row : {Row{400, 300, 242, 156}, Row{10, 10, 20, 20}, Row{178, 164, 20, 20},
                         Row{179, 165, 21, 21}, Row{790, 590, 464, 292}, Row{700, 500, 464, 292}}) {
    int32_t left = 0;
    int32_t top = 0;
    PlaceTooltip(row.x, row.y, 316, 288, left, top);
    EXPECT_EQ(left, row.left) << row.x;
    EXPECT_EQ(top, row.top) << row.y;
  }
}

// Points the loader at a scratch directory, because the form reads its records from the global
// item table instead of taking one as an argument. The table is emptied again before the old root
// comes back.
class ItemInfoFormTest : public ::testing::Test {
 protected:
  ItemInfoFormTest() : savedRoot_(ResourceRoot) { ResourceRoot = dir.Path(); }
  ~ItemInfoFormTest() override {
    ClearItemTable();
    ResourceRoot = savedRoot_;
  }
  ScratchDir dir;

 private:
  std::string savedRoot_;
};

TEST_F(ItemInfoFormTest, FillsItsLabelsFromTheItemTableAndShowsRecordZeroForUnknownIds) {
  dir.Write("dat/item3.dat", SampleItemFile());
  ASSERT_EQ(LoadItemTable(), "");
  Tqo_ItemInfoForm form;
  // The arguments are id, word, uses, the point and the price. All 30 of the sword's uses are
  // left, which gives the best condition, and the point 400, 300 gives the same place as in the
  // placement test.
  form.ShowItemTooltip(101, 0, 30, 400, 300, -1);
  EXPECT_EQ(form.Label(L::Name)->caption, "sword");
  EXPECT_EQ(form.description, "a sharp sword");
  EXPECT_EQ(form.left, 242);
  EXPECT_EQ(form.top, 156);
  EXPECT_EQ(form.height, 288);
  EXPECT_EQ(form.Label(L::Condition)->caption, Utf8ToGb("状况：极佳"));

  // The reference supplies the id, the second value as the word and the grade as the uses. The
  // same form is used again, so labels the new item leaves empty have to lose their old captions.
  form.ShowItemTooltipOfRef({.itemNumber = 4321, .secondValue = 0, .grade = 0}, 10, 10, -1);
  EXPECT_EQ(form.Label(L::Name)->caption, "raw zero");
  EXPECT_EQ(form.Label(L::Condition)->caption, "");  // cleared from the call before
  // The form keeps the id it was asked for, not the id 7 stored in the record it shows.
  EXPECT_EQ(form.itemId, 4321);
  EXPECT_EQ(form.left, 20);
}

}  // namespace
