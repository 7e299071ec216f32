// The lists of feature items: the item used from bag 3 opens its list with the lines built from the
// bags, and a pick (with OK where the list asks) sends its message or refuses with a notice; a table of
// (item, bags and state, picks → lines, bytes, notices).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/format.h"
#include "items/item_pick_lists.h"
#include "items/item_table.h"
#include "items/item_use.h"
#include "media/resource_root.h"
#include "services/item_services.h"
#include "support/item_file_writer.h"
#include "support/item_use_fixture.h"
#include "support/null_item_services.h"
#include "support/null_item_use_world.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"

namespace {

// Use() writes the item under test into this slot of bag 3, so bag 3 holds at least 13 slots by
// the time the code under test runs. The number also comes back in the journal, as the 12 of "use
// 3 12".
constexpr int32_t kPickUsedSlot = 12;

// Bags of filled slots; the lists it is asked to show, the questions, notices and effects it records.
class PickWorld : public TNullItemUseWorld {
 public:
  std::map<int32_t, std::vector<TBagSlotView>> bags;
  bool battle = false;
  uint16_t weapon = 0;
  bool owlHome = true;
  std::optional<TWeaponAttributeView> record;
  std::map<uint16_t, std::pair<uint8_t, int32_t>> holeTable;  // item → class, limit
  std::map<uint16_t, int32_t> definitionHoles;
  std::set<uint16_t> excluded;
  std::map<uint16_t, uint16_t> treasureSources;
  std::map<uint16_t, int32_t> counts;

  // Lists are stored in the order they were shown, so back() is the one the player would be
  // looking at. A pick that opens a second list, as with item 48033, adds an entry and does not
  // replace the first.
  std::vector<TItemPickList> shown;
  std::vector<std::string> notices;  // GB bytes; questions start with "? "
  std::vector<std::string> journal;
  // Callback of the latest question, kept so the test can press OK later. It stays empty while no
  // question has been asked, and the case loop tests for that before calling it.
  TAnswer answer;

  bool BattleRunning() override { return battle; }
  uint16_t WornWeapon() override { return weapon; }
  // A bag no case has filled counts as size 0, so loops over its slots end at once.
  int32_t BagSize(int32_t bag) override {
    return bags.contains(bag) ? static_cast<int32_t>(bags[bag].size()) : 0;
  }
  TBagSlotView Slot(int32_t bag, int32_t slot) override {
    // An unknown bag, a negative slot or one past the end gives a default slot view. The range
    // test comes before the cast to size_t, which would turn a negative slot into a huge index.
    if (!bags.contains(bag) || slot < 0 || slot >= static_cast<int32_t>(bags[bag].size())) return {};
    return bags[bag][static_cast<size_t>(slot)];
  }
  int32_t CountBagRange(int32_t bag, uint16_t first, uint16_t last) override {
    int32_t n = 0;
    // Both ends of the range are inclusive, and one filled slot counts as one item. Indexing the
    // map with a bag that is not there adds an empty one; the count is then 0 and BagSize still
    // answers 0.
    for (const TBagSlotView& s : bags[bag]) n += s.item >= first && s.item <= last ? 1 : 0;
    return n;
  }
  int32_t CountBagThreeRange(uint16_t first, uint16_t last) override { return CountBagRange(3, first, last); }
  int32_t CountItem(uint16_t item) override { return counts.contains(item) ? counts[item] : 0; }
  void ShowPickList(const TItemPickList& list) override { shown.push_back(list); }
  void ClosePickList() override { journal.push_back("close"); }
  uint8_t HoleClassOfItem(uint16_t item, int32_t& limit) override {
    // The limit is written on both paths, so the caller never reads a stale value. An item outside
    // the table yields class 0 with limit 0, the answer that makes the 37395 pick send nothing.
    limit = holeTable.contains(item) ? holeTable[item].second : 0;
    return holeTable.contains(item) ? holeTable[item].first : 0;
  }
  int32_t DefinitionHoleLimit(uint16_t item) override {
    return definitionHoles.contains(item) ? definitionHoles[item] : 0;
  }
  std::string AncientWeaponAttributeLine(uint16_t w, int32_t which) override {
    return Format("attr %u/%d", w, which);
  }
  bool AncientWeaponRecord(TWeaponAttributeView& r) override {
    // Without a record the caller's struct is left untouched, so the returned flag has to be
    // checked before its fields are read.
    if (record) r = *record;
    return record.has_value();
  }
  bool OwlAtHome() override { return owlHome; }
  void SetOwlErrand(int32_t errand) override { journal.push_back(Format("owl %d", errand)); }
  void StartBookExchange(int32_t mode) override { journal.push_back(Format("exchange mode %d", mode)); }
  bool BookExchangeExcluded(uint16_t book) override { return excluded.contains(book); }
  uint16_t TreasureBookSource(uint16_t book) override {
    // 0 stands for "no mapping"; the binding and combining cases expect it to end in a notice and
    // no message.
    return treasureSources.contains(book) ? treasureSources[book] : 0;
  }
  void SetProfession(int32_t p) override { journal.push_back(Format("profession %d", p)); }
  void PlaceMemoryChoice(int32_t choice) override { journal.push_back(Format("place memory %d", choice)); }
  void SetWorkTool(uint16_t tool) override { journal.push_back(Format("work tool %u", tool)); }
  void UseBagItem(int32_t mode, int32_t slot, uint32_t) override {
    journal.push_back(Format("use %d %d", mode, slot));
  }
  void BeginItemTargeting(uint16_t item, uint16_t, uint8_t g) override {
    journal.push_back(Format("target %u for %u", item, g));
  }
  void BeginSkillTargeting(uint16_t item, uint16_t, uint8_t) override {
    journal.push_back(Format("skill target %u", item));
  }
  void OpenFeature(TItemFeature f, int32_t a) override {
    journal.push_back(Format("open %d with %d", static_cast<int32_t>(f), a));
  }
  void Notice(const std::string& text) override { notices.push_back(text); }
  void AskOkCancel(const std::string& text, int32_t tag, TAnswer a) override {
    notices.push_back("? " + text);
    // The question goes into notices and its tag into journal, so a case can check the wording and
    // the order of events separately. For 37159 the journal reads "hide", then "ask tag 1".
    journal.push_back(Format("ask tag %d", tag));
    answer = std::move(a);
  }
  void HideWindow(Tqo_GrBasic*) override { journal.push_back("hide"); }
  int32_t variantCount = 0;
  // The arguments are ignored: the one number set by the test holds for any item, second value and
  // grade.
  int32_t CountItemVariant(uint16_t, uint16_t, uint8_t) override { return variantCount; }
  void RemoveOneItem(uint16_t item, uint16_t second, uint8_t grade) override {
    journal.push_back(Format("remove %u %u %u", item, second, grade));
  }
};

// Fixture items and their definitions.
constexpr uint16_t kPickGemBlade = 34361;     // a bag-1 gem weapon (stone tier 8)
constexpr uint16_t kPickGemArmour = 34481;    // a bag-2 gem piece (stone tier 1)
constexpr uint16_t kPickOtherArmour = 34489;  // between the groups: no gems, no tier
constexpr uint16_t kPickPoisoned = 20001;     // transfer class 11 with a poison level
constexpr uint16_t kPickWorkA = 16001;        // kind 34
constexpr uint16_t kPickWorkB = 16002;        // kind 34
constexpr uint16_t kPickGear = 11186;         // gear class 2
constexpr uint16_t kPickTreasure = 57701;
constexpr uint16_t kPickSecret = 57001;
constexpr uint16_t kPickFragment = 56000;

class ItemPickListsTest : public ItemUseCatalogueTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first because the definitions are built and loaded after it. The
    // world is installed last, once the item table it will be asked about is in place.
    ItemUseCatalogueTest::SetUp();
    // Default member values let the table below name just the fields that matter for an item; the
    // rest stay 0, meaning here no kind, no transfer class, no poison and no uses.
    struct Fields {
      uint16_t id;
      const char* name;
      uint8_t kind = 0;
      uint8_t transfer = 0;
      int32_t poison = 0;
      uint8_t maxUses = 0;
    };
    const Fields fields[] = {
        {.id = kPickGemBlade, .name = "blade", .maxUses = 3},
        {.id = kPickGemArmour, .name = "armour", .maxUses = 3},
        {.id = kPickOtherArmour, .name = "plain"},
        {.id = kPickPoisoned, .name = "venom", .transfer = 11, .poison = 4},
        {.id = kPickWorkA, .name = "ore", .kind = 34},
        {.id = kPickWorkB, .name = "wood", .kind = 34},
        {.id = kPickGear, .name = "gear"},
        {.id = kPickTreasure, .name = "treasure"},
        {.id = kPickSecret, .name = "secret"},
        {.id = kPickFragment, .name = "fragment"},
        {.id = 37300, .name = "lens"},
    };
    std::vector<ItemDefinition> records;
    for (const Fields& f : fields) {
      ItemDefinition d = MakeItemDefinition(f.id, f.name);
      d.ItemKind = f.kind;
      d.TransferClass = f.transfer;
      d.PoisonLevel = f.poison;
      d.MaxUses = f.maxUses;
      records.push_back(d);
    }
    // More work items than the doubling list may hold.
    for (uint16_t id = kPickWorkB + 1; id <= kPickWorkB + 208; ++id) {
      ItemDefinition d = MakeItemDefinition(id, Format("w%u", id));
      d.ItemKind = 34;
      records.push_back(d);
    }
    LoadItems(records);
    // The code under test reaches the world through this pointer. Later resets assign to the same
    // member and never replace the object, so the pointer stays valid for the whole test.
    SetItemUseWorld(&world);
  }

  // Puts the item in bag 3 at the used slot (second value 5, grade 2) and right-clicks its cell.
  void Use(uint16_t item) {
    auto& bag = world.bags[3];
    // A bag that is too short grows and keeps what the case put there; a longer one is left at its
    // size. With 21 secret books in bag 3, slot 12 is overwritten next and 20 books remain.
    if (bag.size() <= kPickUsedSlot) bag.resize(kPickUsedSlot + 1);
    // Second value 5 and grade 2 are what messages about the used item carry: the 58520 and 58522
    // cases end in "05 00 02".
    bag[kPickUsedSlot] = {item, 5, 2, 0};
    UseItemFromBagCell(nullptr, 3, kPickUsedSlot);
  }

  PickWorld world;
};

std::vector<std::string> PickTexts(const TItemPickList& list) {
  std::vector<std::string> out;
  for (const TItemPickLine& line : list.lines) out.push_back(line.text);
  return out;
}

// Source literals are UTF-8 while lists and notices are in GB, so expected texts are converted
// before they are compared. Plain ASCII names such as "blade" need no conversion.
std::vector<std::string> PickGb(std::initializer_list<const char*> texts) {
  std::vector<std::string> out;
  for (const char* t : texts) out.push_back(Utf8ToGb(t));
  return out;
}

// One use: the item and the world → the title and lines of the list it opens; then the picks (a pick of
// a list that asked is answered OK) → the notices and bytes sent.
struct PickCase {
  const char* name;
  uint16_t item;
  std::function<void(PickWorld&)> setup;
  const char* title;                      // UTF-8; null: no list opens
  std::vector<std::string> lines;         // GB bytes
  // Picks count from 1, as the player sees the lines. For 48033, {10, 2} chooses profession 10 on
  // the first list and the second tool on the list that follows.
  std::vector<int32_t> picks;             // each on the newest list
  std::vector<std::string> notices;       // GB bytes, questions with "? "
  // Multi-byte numbers appear low byte first. In "A3 15 27 91 B1 86 20 00 03", A3 15 is 163/21, 27
  // 91 is item 37159, B1 86 is 34481, 20 00 is the second value 0x0020 and 03 is the grade.
  std::string sent;                       // hex, " | " between messages
  std::vector<std::string> journal = {};  // checked when not empty
};

// Second values are chosen so that the three gem items list different pieces. Gem nibble 0 is bits
// 4 to 7, nibble 1 bits 8 to 11 and nibble 2 bits 12 to 15, and a nonzero nibble puts the piece on
// the list: 0x0010 matches 37159, 0x0100 matches 37160 and 0x1000 matches 37161.
void PickBags(PickWorld& w) {
  w.bags[1] = {{kPickGemBlade, 0x0010, 3, 0}, {kPickGemBlade, 0x0100, 3, 0}, {kPickPoisoned, 0x1000, 1, 0}};
  // The plain armour also has a nonzero nibble 0 yet must stay off the 37159 list, because it
  // belongs to no gem group. The poisoned piece has no tier either, but gets in through its class
  // 11 and poison level.
  w.bags[2] = {
      {kPickGemArmour, 0x0020, 3, 0}, {kPickOtherArmour, 0x0010, 3, 0}, {kPickPoisoned, 0x0030, 1, 0}};
}

TEST_F(ItemPickListsTest, FeatureItemListsAndTheirPicks) {
  const std::string blade = "blade", armour = "armour", venom = "venom";
  // Several cases differ in one input, so a failure points at one rule. The two 37395 refusals,
  // for instance, share the list and the pick of the successful exchange and change either the
  // grade or the hole table entry.
  const std::vector<PickCase> cases = {
      // 37159..37161: gem nibble 0, 1 or 2 of the second value; the pick asks, OK sends 163/21.
      {"37159 lists nibble-0 gems, OK sends the weapon",
       37159,
       PickBags,
       "请选择武器装备",
       {blade, armour, venom},
       {2},
       {Utf8ToGb("? 确定选择「armour」？")},
       "A3 15 27 91 B1 86 20 00 03",
       {"hide", "ask tag 1"}},
      {"37160 reads the second nibble", 37160, PickBags, "请选择武器装备", {blade}, {}, {}, ""},
      {"37161 reads the third nibble", 37161, PickBags, "请选择武器装备", {venom}, {}, {}, ""},
      // 37395..37402, 58513: the hole lists.
      {"37395 lists tier 1 and exchanges a whole piece",
       37395,
       [](auto& w) {
         PickBags(w);
         // The first value, 7, becomes the byte after 31 B9 in the message. The piece follows with
         // its id, second value and grade.
         w.holeTable[kPickGemArmour] = {7, 3};
       },
       "请选择武器装备",
       {armour},
       {1},
       {},
       "31 B9 07 B1 86 20 00 03"},
      {"37395 refuses a worn piece",
       37395,
       [](auto& w) {
         PickBags(w);
         // Grade 3 passes in the case before, so lowering it by one is enough to turn the exchange
         // into the notice. The piece is still listed: the check happens at the pick.
         w.bags[2][0].grade = 2;
         w.holeTable[kPickGemArmour] = {7, 3};
       },
       "请选择武器装备",
       {armour},
       {1},
       PickGb({"完整物品方可置换"}),
       ""},
      {"37395 sends nothing for a piece outside the hole table",
       37395,
       PickBags,
       "请选择武器装备",
       {armour},
       {1},
       {},
       ""},
      {"37402 lists every tier and adds a hole below the limit",
       37402,
       [](auto& w) {
         PickBags(w);
         // The number of holes sits in bits 2 and 3 of the second value. The first blade has
         // 0x0010, which is no hole, so it is below the limit of 1 and the message goes out.
         w.definitionHoles[kPickGemBlade] = 1;
       },
       "请选择要加洞装备",
       {blade, blade, armour},
       {1},
       {},
       "9E 51 39 86 10 00 03"},
      {"37402 refuses at the hole limit",
       37402,
       [](auto& w) {
         PickBags(w);
         // 0x0014 has bits 2 and 3 equal to 1, one hole, which already meets the limit of 1. The
         // gem nibble keeps its value, so the hole count is the sole difference from the case
         // above.
         w.bags[1][0].secondValue = 0x0014;
         w.definitionHoles[kPickGemBlade] = 1;
       },
       "请选择要加洞装备",
       {blade, blade, armour},
       {1},
       PickGb({"已经到该物品最大上限无法使用"}),
       ""},
      {"58513 lists poisoned class 11 and sends the second hole kind",
       58513,
       [](auto& w) {
         PickBags(w);
         // Both poisoned pieces are listed, bag 1 before bag 2. Pick 2 is thus the one with second
         // value 0x0030, which shows up as "30 00" in the message.
         w.holeTable[kPickPoisoned] = {2, 2};
       },
       "请选择要加洞装备",
       {venom, venom},
       {2},
       {},
       "31 B8 21 4E 30 00 01"},
      // 58535: distinct bag-4 work items, at most 200.
      {"58535 lists each material once and OK sends it",
       58535,
       [](auto& w) {
         // The repeated ore collapses into one line, so pick 2 is the wood although it lies in the
         // third slot. A list with duplicates would send 16001 instead of 16002 (82 3E).
         w.bags[4] = {{kPickWorkA, 0, 1, 0}, {kPickWorkA, 0, 1, 0}, {kPickWorkB, 0, 1, 0}};
       },
       "请选择加倍原料",
       {"ore", "wood"},
       {2},
       {Utf8ToGb("? 确定要加倍吗?(wood)")},
       "9E 4F 82 3E"},
      {"58535 in battle",
       58535,
       [](auto& w) { w.battle = true; },
       nullptr,
       {},
       {},
       PickGb({"战斗中不能使用此物品"}),
       ""},
      // 48033: the profession uses the item and opens its tools.
      {"48033 fisher: the net aims",
       48033,
       [](auto&) {},
       "工具种类",
       PickGb({"1.钓竿", "2.渔网"}),
       {10, 2},
       {},
       "",
       {"hide", "profession 10", "use 3 12", "target 45002 for 60"}},
      {"48033 craftsman: the saw opens the composition and sends 95",
       48033,
       [](auto&) {},
       "工具种类",
       PickGb({"1.锯子", "2.刨刀"}),
       {2, 1},
       {},
       "5F D3 AF 00 00 3C"},
      {"48033 cook: the steamer sends 95 and aims the skill",
       48033,
       [](auto&) {},
       "工具种类",
       PickGb({"1.锅子", "2.蒸笼"}),
       {11, 2},
       {},
       "5F CC AF 00 00 3C",
       {"hide", "profession 11", "use 3 12", "skill target 45004"}},
      {"48033 hunter: the oven does nothing",
       48033,
       [](auto&) {},
       "工具种类",
       PickGb({"1.烤炉"}),
       {5, 1},
       {},
       ""},
      // 58384: the owl.
      {"58384 sends the owl out",
       58384,
       [](auto&) {},
       "寻找资源",
       PickGb({"1. 雄黄", "2. 中华彩晶", "3. 暴风石", "4. 召回"}),
       {2},
       PickGb({"枭出去罗"}),
       "9E 33 02",
       {"owl 2"}},
      {"58384 an owl already out",
       58384,
       [](auto& w) { w.owlHome = false; },
       "寻找资源",
       PickGb({"1. 雄黄", "2. 中华彩晶", "3. 暴风石", "4. 召回"}),
       {1},
       PickGb({"你的枭已经在外面罗"}),
       ""},
      {"58384 recalls an owl at home: refused",
       58384,
       [](auto&) {},
       "寻找资源",
       PickGb({"1. 雄黄", "2. 中华彩晶", "3. 暴风石", "4. 召回"}),
       {4},
       PickGb({"你的枭又没有出去"}),
       ""},
      {"58384 recalls an owl that is out",
       58384,
       [](auto& w) { w.owlHome = false; },
       "寻找资源",
       PickGb({"1. 雄黄", "2. 中华彩晶", "3. 暴风石", "4. 召回"}),
       {4},
       PickGb({"枭回来罗"}),
       "9E 33 04"},
      // 37300: gear class 2 of bag 1; second value 1000 is not sent.
      {"37300 sends the gear",
       37300,
       [](auto& w) {
         // The blade comes first in the bag but is not gear, so it gets no line. Pick 1 must lead
         // to the gear in the second slot, not to slot 1 of the bag.
         w.bags[1] = {{kPickGemBlade, 1, 1, 0}, {kPickGear, 9, 4, 0}};
       },
       "lens",
       {"gear"},
       {1},
       {},
       "9F 36 B2 2B 09 00 04"},
      {"37300 skips second value 1000",
       37300,
       [](auto& w) {
         // The piece still appears on the list and can be picked; the value 1000 stops the message
         // at the pick, without a notice.
         w.bags[1] = {{kPickGear, 1000, 4, 0}};
       },
       "lens",
       {"gear"},
       {1},
       {},
       ""},
      {"37300 in battle opens nothing", 37300, [](auto& w) { w.battle = true; }, nullptr, {}, {}, {}, ""},
      // 44097: the worn ancient weapon's attributes.
      {"44097 sends the attribute",
       44097,
       [](auto& w) {
         w.weapon = 11180;
         // Pick 1 reads index 0 of both arrays: level 3 is neither 0 nor at the limit, so the
         // message carries the key (34 12), the item 44097 (41 AC) and the value 7.
         w.record = TWeaponAttributeView{.key = 0x1234, .value = {7, 8}, .level = {3, 0}};
       },
       "上古武器属性",
       {"attr 11180/1", "attr 11180/2"},
       {1},
       {},
       "31 72 34 12 41 AC 07",
       {"close"}},
      {"44097 an attribute not set",
       44097,
       [](auto& w) {
         w.weapon = 11180;
         // Pick 2 reads index 1, where the level is 0. That counts as not set even though the
         // value there is 8.
         w.record = TWeaponAttributeView{.key = 1, .value = {7, 8}, .level = {3, 0}};
       },
       "上古武器属性",
       {"attr 11180/1", "attr 11180/2"},
       {2},
       PickGb({"尚未设定武器属性"}),
       ""},
      {"44097 at the level limit",
       44097,
       [](auto& w) {
         w.weapon = 11180;
         // Level 10 is refused as the limit, where level 3 went through.
         w.record = TWeaponAttributeView{.key = 1, .value = {7, 8}, .level = {10, 0}};
       },
       "上古武器属性",
       {"attr 11180/1", "attr 11180/2"},
       {1},
       PickGb({"该属性等级已达上限"}),
       ""},
      {"44097 without a record sends nothing",
       44097,
       [](auto& w) { w.weapon = 11180; },
       "上古武器属性",
       {"attr 11180/1", "attr 11180/2"},
       {1},
       PickGb({"尚未设定武器属性"}),
       ""},
      {"44097 without an ancient weapon",
       44097,
       [](auto&) {},
       nullptr,
       {},
       {},
       PickGb({"尚未装备上古武器"}),
       ""},
      // 48024: binding a secret book (mode 1) or a treasure book (mode 2).
      {"48024 secret book with 20 fragments",
       48024,
       [](auto& w) {
         // The book tables' long line lists are not spelled out in these cases; an empty lines
         // field skips that comparison. Pick 1 on the first list chooses mode 1, and the next pick
         // 1 takes book 57001 (A9 DE).
         w.bags[2] = std::vector<TBagSlotView>(20, {kPickFragment, 0, 1, 0});
       },
       "选 择 欲 合 定 的 秘 本",
       {},
       {1, 1},
       {},
       "A3 13 01 A9 DE 00 00",
       {"hide", "exchange mode 1"}},
      {"48024 secret book with 19 fragments",
       48024,
       [](auto& w) {
         // One slot short of the 20 the notice asks for. The book picks are the same as above, so
         // the fragment count alone decides.
         w.bags[2] = std::vector<TBagSlotView>(19, {kPickFragment, 0, 1, 0});
       },
       "选 择 欲 合 定 的 秘 本",
       {},
       {1, 1},
       PickGb({"你身上要有20本以上的残章才能换秘本"}),
       ""},
      {"48024 an excluded secret book is ignored",
       48024,
       [](auto& w) {
         w.bags[2] = std::vector<TBagSlotView>(20, {kPickFragment, 0, 1, 0});
         // There are enough fragments here, so it is the exclusion that stops the pick, and it
         // does so silently: no notice and no bytes are expected.
         w.excluded = {kPickSecret};
       },
       "选 择 欲 合 定 的 秘 本",
       {},
       {1, 1},
       {},
       ""},
      {"48028 treasure book without a mapping",
       48028,
       [](auto&) {},
       "选 择 欲 合 定 的 宝 典",
       {},
       {2, 1},
       PickGb({"无法合成此宝典"}),
       ""},
      {"48028 treasure book short of its secret books",
       48028,
       [](auto& w) {
         w.bags[2] = std::vector<TBagSlotView>(15, {kPickFragment, 0, 1, 0});
         w.treasureSources[kPickTreasure] = kPickSecret;
         // Four copies are one short of the five named in the notice, whose bracketed name comes
         // from the definition of the secret book. The fragments are the same 15 that suffice in
         // the case below.
         w.counts[kPickSecret] = 4;
       },
       "选 择 欲 合 定 的 宝 典",
       {},
       {2, 1},
       {Utf8ToGb("需要5本以上的[secret],才可以制作!")},
       ""},
      {"48028 treasure book bound",
       48028,
       [](auto& w) {
         w.bags[2] = std::vector<TBagSlotView>(15, {kPickFragment, 0, 1, 0});
         w.treasureSources[kPickTreasure] = kPickSecret;
         // Five copies meet the minimum exactly. The message has mode 2 and names the treasure
         // book (65 E1 is 57701), not the secret book it is made from.
         w.counts[kPickSecret] = 5;
       },
       "选 择 欲 合 定 的 宝 典",
       {},
       {2, 1},
       {},
       "A3 13 02 65 E1 00 00"},
      {"48024 in battle",
       48024,
       [](auto& w) { w.battle = true; },
       nullptr,
       {},
       {},
       PickGb({"战斗中不能使用此物品"}),
       ""},
      // 58520 and 58522: combining into and restoring treasure books.
      {"58520 combines with a mapping",
       58520,
       [](auto& w) {
         // Slot 12 is taken over by the used item 58520, so 20 of these 21 books are left when the
         // list is answered.
         w.bags[3] = std::vector<TBagSlotView>(21, {kPickSecret, 0, 1, 0});
         w.treasureSources[kPickTreasure] = kPickSecret;
       },
       "选 择 欲 合 定 的 宝 典",
       {},
       {1},
       {},
       "9E 53 65 E1 98 E4 05 00 02"},
      {"58520 a book without a mapping",
       58520,
       [](auto& w) {
         // The books are there as before; leaving treasureSources empty is what brings the
         // refusal.
         w.bags[3] = std::vector<TBagSlotView>(21, {kPickSecret, 0, 1, 0});
       },
       "选 择 欲 合 定 的 宝 典",
       {},
       {1},
       PickGb({"无法合成此宝典"}),
       ""},
      {"58522 lists books of enough grade and restores",
       58522,
       [](auto& w) {
         // Pairs on either side of the grade bound: a treasure book of grade 4 is left out and one
         // of grade 5 listed, a secret book of grade 2 is left out and one of grade 3 listed. Two
         // lines remain, so pick 2 is the secret book.
         w.bags[3] = {{kPickTreasure, 0, 4, 0},
                      {kPickTreasure, 0, 5, 0},
                      {kPickSecret, 0, 2, 0},
                      {kPickSecret, 0, 3, 0}};
       },
       "选择欲还原的宝典或秘本",
       {"treasure", "secret"},
       {2},
       {},
       "9E 54 A9 DE 9A E4 05 00 02"},
      // 58118: the memory teleport's two lines hand the choice to the HUD.
      {"58118 uses the teleport",
       58118,
       [](auto&) {},
       "乾坤诀",
       PickGb({"1.记忆此地", "2.使用乾坤诀"}),
       {2},
       {},
       "",
       {"hide", "place memory 2"}},
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset must come before setup, which adds to a blank world. Otherwise bags, notices and
    // lists of an earlier case would leak into this one.
    world = PickWorld{};
    c.setup(world);
    Sent();
    Use(c.item);
    if (c.title == nullptr) {
      EXPECT_TRUE(world.shown.empty());
    } else {
      ASSERT_FALSE(world.shown.empty());
    }
    for (const int32_t pick : c.picks) {
      ASSERT_FALSE(world.shown.empty());
      // A copy, not a reference: answering may show another list, and growing the shown vector
      // could move its elements while the answer still reads this one.
      const TItemPickList list = world.shown.back();
      // Clearing the callback first means a non-empty one after the pick was set by this pick. An
      // old question is never answered a second time.
      world.answer = nullptr;
      AnswerItemPick(world, list, pick);
      if (world.answer) world.answer(true);
    }
    // Checked after the picks, so in a two-step case this is the title of the second list. The
    // single-step cases still have their first list at the back.
    if (c.title != nullptr) {
      EXPECT_EQ(world.shown.back().title, Utf8ToGb(c.title));
      if (!c.lines.empty()) {
        EXPECT_EQ(PickTexts(world.shown.back()), c.lines);
      }
    }
    EXPECT_EQ(world.notices, c.notices);
    EXPECT_EQ(SentHex(), c.sent);
    if (!c.journal.empty()) {
      EXPECT_EQ(world.journal, c.journal);
    }
  }
}

TEST_F(ItemPickListsTest, ListsKeepTheirLookAndBounds) {
  // The book tables hold the counts their lists promise, the doubling list stops at 200 lines, and a pick
  // outside the lines does nothing.
  EXPECT_EQ(SecretBookIds().size(), kSecretBookCount);
  EXPECT_EQ(TreasureBookIds().size(), kTreasureBookCount);
  // Fills bag 4 with 210 different materials, ids 16001 to 16210. They have to be distinct, since
  // repeats are merged into one line and would not reach the cap.
  for (uint16_t id = kPickWorkA; id <= kPickWorkB + 208; ++id) world.bags[4].push_back({id, 0, 1, 0});
  const TItemPickList doubling = BuildItemPickList(world, TItemPickKind::Doubling, 58535, 0, 1, 0);
  EXPECT_EQ(doubling.lines.size(), kDoublingLinesMost);
  const TItemPickList list = BuildItemPickList(world, TItemPickKind::Resource, 58384, 0, 1, 0);
  EXPECT_STREQ(list.look.frame, "add001");
  EXPECT_EQ(list.look.firstTop, 58);
  Sent();
  // The resource list has four lines and picks count from 1, so 0 and 5 are the nearest values
  // outside it on either side.
  AnswerItemPick(world, list, 0);
  AnswerItemPick(world, list, 5);
  EXPECT_EQ(SentHex(), "");
  EXPECT_TRUE(world.notices.empty());
}

TEST_F(ItemPickListsTest, QuestionsOfItemUseAndTheGuardianLists) {
  // A guardian slot of kind 0 gives no row: the second place becomes row 1.
  GuardianSlots = {TGuardianSlot{0, 3, 40}, TGuardianSlot{6, 10, 95}};
  std::vector<TGuardianRow> rows = GuardianRows(false);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].text, Utf8ToGb("土地公    95/100"));
  // The row remembers the guardian's place, counted from 1, not its position among the visible
  // rows. Here the first row stands for place 2.
  EXPECT_EQ(rows[0].slot, 2);
  GuardianSlots[0] = {2, 3, 40};
  rows = GuardianRows(true);
  ASSERT_EQ(rows.size(), 2u);
  // The flag selects the figure: true shows the second field out of 10 (3/10), false shows the
  // third out of 100 (95/100).
  EXPECT_EQ(rows[0].text, Utf8ToGb("水  神    3/10"));
  // The second guardian has 10 out of 10, so raising it further is refused. The same guardian
  // passes with the flag false below, because 95 is still under 100.
  AnswerGuardianPick(world, true, 2);
  EXPECT_EQ(world.notices, PickGb({"守护神等级已达上限"}));
  AnswerGuardianPick(world, true, 1);
  AnswerGuardianPick(world, false, 2);
  EXPECT_EQ(SentHex(), "31 AC DA 91 01 | 31 AC A4 91 02");
  // The guardian places are not part of PickWorld, so a fresh world would not clear them; they are
  // emptied by hand here.
  GuardianSlots = {};

  EXPECT_EQ(FeedingNumberPrompt(kPickGear, 250), Utf8ToGb("请输入『gear』的喂养数量 1..250"));
  world.notices.clear();
  // More items than the 250 the prompt allows, so the refusal of 251 comes from the cap and not
  // from the stock.
  world.variantCount = 300;
  AnswerFeedingNumber(world, kPickGear, 1, 2, true, 251);
  AnswerFeedingNumber(world, kPickGear, 1, 2, true, 0);
  // Now the stock is the tighter bound: 10 is under the cap but exceeds the 9 held.
  world.variantCount = 9;
  AnswerFeedingNumber(world, kPickGear, 1, 2, true, 10);
  // A cancelled prompt adds neither a notice nor bytes, although 3 would be a valid number. That
  // is why three notices are expected after four calls.
  AnswerFeedingNumber(world, kPickGear, 1, 2, false, 3);
  EXPECT_EQ(world.notices, PickGb({"请输入正确数字", "请输入正确数字", "请输入正确数字"}));
  // Exactly the number held is accepted and sent as two bytes, 09 00. The expected string holds
  // this one message, so the refused and cancelled numbers sent nothing.
  AnswerFeedingNumber(world, kPickGear, 1, 2, true, 9);
  EXPECT_EQ(SentHex(), "9B 40 B2 2B 09 00");

  world.notices.clear();
  world.journal.clear();
  // An id of -1 means the person was not found: a notice and no message. The id 7001 next goes out
  // as four bytes, 59 1B 00 00, followed by the 3.
  AnswerPersonSearch(world, -1, 3);
  EXPECT_EQ(world.notices, PickGb({"此人目前不在线上"}));
  AnswerPersonSearch(world, 7001, 3);
  EXPECT_EQ(SentHex(), "A3 0E 59 1B 00 00 03");
  // Declining must leave the journal empty; the two entries below belong to the accepted call,
  // where the removal comes before the use.
  AnswerRestoreDoll(world, false, 5);
  AnswerRestoreDoll(world, true, 5);
  EXPECT_EQ(world.journal, (std::vector<std::string>{"remove 48021 0 3", "use 3 5"}));
}

TEST_F(ItemPickListsTest, TreasureBooksComeFromTheSecretBookAtTheirPosition) {
  EXPECT_EQ(TreasureBookSourceOf(kPickTreasure), kPickSecret);
  // Tests the far end of the pairing by position: the last treasure book maps to the secret book
  // at the same index, so the secret table must be at least as long as the treasure table.
  EXPECT_EQ(TreasureBookSourceOf(TreasureBookIds().back()), SecretBookIds()[kTreasureBookCount - 1]);
  EXPECT_EQ(TreasureBookSourceOf(kPickSecret), 0) << "a secret book is no treasure book";
  EXPECT_FALSE(BookExchangeExcludedOf(kPickSecret));
}

// Records tooltip requests as text, including position and price, so the test below can compare
// the whole sequence and notice a missing or an extra call.
class PickTooltips : public TNullItemServices {
 public:
  void ShowItemTooltip(uint16_t item, uint16_t second, uint8_t grade, int32_t x, int32_t y,
                       int32_t price) override {
    calls.push_back(Format("%u %u %u at %d %d price %d", item, second, grade, x, y, price));
  }
  std::vector<std::string> calls;
};

TEST_F(ItemPickListsTest, WeaponListHoverShowsATooltipPerLineChange) {
  PickTooltips tips;
  // Declared after tips, so it is destroyed first and the recorder outlives its registration.
  ScopedGlobal<TItemServices> tipsSlot{ItemServices, &tips};
  TItemPickList list;
  list.lines = {{"a", 100, 2, 3}, {"b", 101, 4, 5}};
  // -1 matches no line, so the first hover counts as a change. HoverItemPickLine takes this by
  // reference and keeps the line last shown in it, which is why one variable serves all the calls.
  int32_t shown = -1;
  // Lines are counted from 0 here, unlike picks. Of the five calls three show a tooltip: the
  // first, the third because the tooltip was no longer visible, and the fourth because the line
  // changed. Index 2 lies past the two lines and shows nothing.
  HoverItemPickLine(list, 0, shown, false);
  HoverItemPickLine(list, 0, shown, true);   // the same line while its tooltip shows
  HoverItemPickLine(list, 0, shown, false);  // the tooltip was hidden meanwhile
  HoverItemPickLine(list, 1, shown, true);
  HoverItemPickLine(list, 2, shown, true);  // past the lines
  EXPECT_EQ(tips.calls, (std::vector<std::string>{"100 2 3 at 210 80 price -1", "100 2 3 at 210 80 price -1",
                                                  "101 4 5 at 210 80 price -1"}));
}

TEST_F(ItemPickListsTest, HoleInformationComparesHolesWithTheTableOrDefinitionLimit) {
  world.holeTable[kPickGemBlade] = {2, 3};
  world.definitionHoles[kPickGemBlade] = 1;  // the table's limit wins
  world.definitionHoles[kPickOtherArmour] = 2;
  // Runs the hole texts for one item and second value and puts each offset in front of its text,
  // so position and wording are compared together.
  const auto texts = [&](uint16_t item, uint16_t second) {
    std::vector<std::string> out;
    for (const THoleInfoText& t : HoleInfoTexts(world, {"x", item, second, 1}))
      out.push_back(Format("%d,%d ", t.dx, t.dy) + t.text);
    return out;
  };
  // 0x0004 has 1 in bits 2 and 3, so one hole is reported against the table's limit of 3. Had the
  // definition's limit of 1 been used, the piece would already count as full.
  EXPECT_EQ(texts(kPickGemBlade, 0x0004),
            (std::vector<std::string>{"312,30 " + Utf8ToGb("目前该装备打洞数: 1"),
                                      "312,60 " + Utf8ToGb("该装备洞数上限: 3")}));
  // 0x000C has 3 in the same bits, which equals the limit: the two lines give way to a single one,
  // placed 3 further to the right.
  EXPECT_EQ(texts(kPickGemBlade, 0x000C),
            std::vector<std::string>{"315,30 " + Utf8ToGb("已经到该物品最大上限无法使用")});
  // This item is not in the hole table, so its definition limit of 2 applies; 0x0008 means two
  // holes and reaches it.
  EXPECT_EQ(texts(kPickOtherArmour, 0x0008),
            std::vector<std::string>{"315,30 " + Utf8ToGb("已经到该物品最大上限无法使用")});
}

}  // namespace
