// The store group of the feature lists: the material box and its count question, the storage boxes, the
// crystals in one and two strikes, offerings and guardian gods, the skills of the skill items, the
// attributed weapon's lists, the true-martial effects, the claim record and the slot machine's reels;
// every answer sends what its list showed even when another list opened before the answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/random_numbers.h"
#include "features/kit/choice_list_rows.h"
#include "features/lists/feature_store_fixture.h"
#include "items/attribute_weapons.h"
#include "platform/exceptions.h"

namespace {

// Each test opens a list kind through ShowKind, picks a row by its number counted from 1, answers
// the OK/Cancel or number box if one was asked, and compares the resulting messages as hex text.
// The role's data and the item catalogue are filled in before a list opens, since the rows are
// built from them. Several tests open a second list, or change the role, between the question and
// its answer, which proves that the answer works from what was captured when the row was chosen.
// The loops rely on Sent() handing over just the messages since its last call, so every case is
// compared with its own traffic.
constexpr uint16_t kOre = 41051;
constexpr uint16_t kSilk = 63601;
constexpr uint16_t kCloth = 41233;  // just past the materials
constexpr uint16_t kHammer = 37136;
constexpr uint16_t kRedCrystal = 44076;
constexpr uint16_t kBlueCrystal = 44080;

// The head is given byte by byte and the fields as an already packed byte string. Both stay
// std::string, so zero bytes inside them survive: {49, 106, 0} with two Le16 fields gives seven
// bytes, all of them compared.
std::string StoreMessage(std::initializer_list<uint8_t> head, const std::string& fields = "") {
  std::string bytes;
  for (const uint8_t b : head) bytes += static_cast<char>(b);
  return ToHex(bytes + fields);
}

class FeatureStoreListsTest : public FeatureStoreTest {
 public:
  void SetUp() override {
    FeatureStoreTest::SetUp();
    // Kind 18 lies in bag 3, kind 34 in bag 4.
    items.Add({.id = kOre, .kind = 18, .name = "ore"});
    items.Add({.id = kSilk, .kind = 18, .name = "silk"});
    items.Add({.id = kCloth, .kind = 18, .name = "cloth"});
    items.Add({.id = kHammer, .kind = 18, .name = "hammer"});
    // Eleven consecutive crystals, so row n of a list holding all of them is id 44075 + n. The two
    // named crystals are among them: 44076 is row 1 and 44080 is row 5.
    for (uint16_t id = 44076; id <= 44086; ++id)
      items.Add({.id = id, .kind = 34, .name = Format("c%u", unsigned{id})});
    // Incense is registered before fruit, yet the offering list is expected to show fruit first;
    // its row order does not come from the order of these calls.
    items.Add({.id = 44091, .kind = 18, .name = "incense"});
    items.Add({.id = 44093, .kind = 18, .name = "fruit"});
  }
};

TEST_F(FeatureStoreListsTest, TheMaterialBoxStoresACountOfOneMaterial) {
  PutInBag(3, 0, kOre);
  PutInBag(3, 1, kCloth);
  PutInBag(3, 2, kSilk);
  // Slot 3 stays empty and slot 1 holds cloth, so the count of 2 for ore has to be gathered across
  // a gap and across an item that is no material.
  PutInBag(3, 4, kOre);
  ShowKind(22);
  EXPECT_EQ(form.Lines, (std::vector<std::string>{GB("1.存入"), GB("2.领取")}));
  EXPECT_EQ(form.Mode, 1);
  Choose(2);
  // Taking out sends its message at once. Storing goes on to a second list and a number box first.
  EXPECT_EQ(Sent(), std::vector<std::string>{StoreMessage({49, 105})});
  ShowKind(22);
  Choose(1);
  // One row per material, in order of first appearance, with the count of free slots.
  ASSERT_TRUE(form.Showing);
  EXPECT_EQ(form.Title, GB("请选择要存放的物品"));
  EXPECT_EQ(form.Lines,
            (std::vector<std::string>{PadRight("ore", 18) + "   X2", PadRight("silk", 18) + "   X1"}));
  // The two data lists run parallel to the rows: the item id and the count carried. The count is
  // also the upper limit of the number asked for later, 1..2 for ore.
  EXPECT_EQ(form.DataList1, (std::vector<int32_t>{kOre, kSilk}));
  EXPECT_EQ(form.DataList2, (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(form.Value1, -1);

  struct Case {
    const char* name;
    std::string typed;
    bool ok;
    std::string notices;
    std::vector<std::string> sent;
  };
  const std::string store = StoreMessage({49, 106, 0}, Le16(kOre) + Le16(2));
  // The accepted range is 1 up to the count carried. Cancel yields -1 whatever was typed, so it
  // falls out of the range and gives the same notice as a wrong number; none of the refused
  // answers sends anything.
  const Case cases[] = {
      {"the full count", "2", true, "", {store}},
      {"zero", "0", true, GB("请输入正确数字") + "|", {}},
      {"more than carried", "3", true, GB("请输入正确数字") + "|", {}},
      {"Cancel answers -1", "2", false, GB("请输入正确数字") + "|", {}},
  };
  for (const Case& c : cases) {
    // Kind 21 opens the material list directly, the same list that row 1 of kind 22 leads to.
    ShowKind(21);
    Choose(1);
    EXPECT_EQ(input.text, GB("确定选择「ore」？  请输入数量 1..2")) << c.name;
    EXPECT_EQ(input.Editor().maxLength, 3) << c.name;
    // A list opened before the answer changes nothing of it.
    ShowKind(22);
    AnswerNumber(c.typed, c.ok);
    // The number box borrows a shared editor and narrows it to 3 characters. The limit has to be
    // back at 16 after every answer, refused and cancelled ones included, or the next user of the
    // editor would inherit the short limit.
    EXPECT_EQ(input.Editor().maxLength, 16) << c.name;
    EXPECT_EQ(hud.TakeNotices(), c.notices) << c.name;
    EXPECT_EQ(Sent(), c.sent) << c.name;
    form.CloseList();
  }
}

// The payload is the box's item id in decimal. It decides the title, while the three rows are the
// same for all boxes.
TEST_F(FeatureStoreListsTest, AStorageBoxIsNamedByItsItemAndTakesOrStores) {
  const std::pair<const char*, std::string> boxes[] = {
      {"37122", GB("小型置物箱")}, {"37123", GB("大型置物箱")}, {"37124", GB("特大型置物箱")}};
  for (const auto& [payload, title] : boxes) {
    ShowKind(25, payload);
    EXPECT_EQ(form.Title, title);
    EXPECT_EQ(form.Lines, (std::vector<std::string>{GB("1.领取"), GB("2.存入"), GB("3.离开")}));
  }
  Choose(1);
  ShowKind(25, "37123");
  Choose(2);
  ShowKind(25, "37123");
  Choose(3);
  // Both recorders are read after all three choices, so a further message or window caused by any
  // of them would fail here.
  EXPECT_EQ(Sent(), std::vector<std::string>{StoreMessage({49, 122, 2})});
  EXPECT_EQ(growth.calls, std::vector<std::string>{"storage window 0"});
  // Another item names no box, and a payload that is no number shows nothing either.
  form.CloseList();
  // The list was closed just before, so the final check on Showing proves that neither failing
  // call opened one. A number that names no box and a text that is no number raise different
  // exceptions.
  EXPECT_THROW(ShowKind(25, "37125"), ERangeError);
  EXPECT_THROW(ShowKind(25, "box"), EConvertError);
  EXPECT_FALSE(form.Showing);
}

TEST_F(FeatureStoreListsTest, CrystalsAreStruckOneOrTwoWithTheHammerOfTheListedSlot) {
  PutInBag(3, 5, kHammer, 9);
  PutInBag(4, 0, kBlueCrystal);
  PutInBag(4, 1, kRedCrystal);
  PutInBag(4, 2, kBlueCrystal);
  // Ore in the crystals' bag must not become a row: the list filters by item and does not show
  // whatever bag 4 holds.
  PutInBag(4, 3, kOre);
  // The payload is the hammer's slot in bag 3, counted from 0, matching the slot filled above.
  ShowKind(27, "5");
  EXPECT_EQ(form.Lines,
            (std::vector<std::string>{PadRight("c44080", 18) + "   X2", PadRight("c44076", 18) + "   X1"}));
  Choose(2);
  EXPECT_EQ(question.text, GB("确定选择「c44076」？"));
  // Opening the two-strike list for slot 7 before the answer must not redirect it: the hammer of
  // slot 5 is still the one used.
  ShowKind(28, "7");
  Confirm();
  std::vector<std::string> sent = Sent();
  // The size is asserted, not just expected, because both elements are indexed below. The order
  // matters too: the hammer is used first, then the strike is sent.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_NE(sent[0].find(ToHex(Le16(kHammer))), std::string::npos) << "the hammer of bag-3 slot 5 is used";
  EXPECT_EQ(sent[1], StoreMessage({49, 125}, Le16(kRedCrystal)));

  // Two strikes: the first crystal's id and the slot travel to the second list as one decimal.
  ShowKind(28, "5");
  Choose(1);
  // Refusing the first crystal ends the whole sequence: no message, and no second list.
  Refuse();
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(form.Showing);
  ShowKind(28, "5");
  Choose(1);
  Confirm();
  ASSERT_TRUE(form.Showing);
  // The id 44080 followed by the slot 5 reads as 440805, from which the second list's answer
  // recovers both parts.
  EXPECT_EQ(form.Value1, 440805);
  // The second list offers all eleven crystals, although the bag holds just two different ones.
  EXPECT_EQ(form.Lines.size(), 11u);
  EXPECT_EQ(form.Lines[0], PadRight("c44076", 18));
  Choose(11);
  Confirm();
  sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_NE(sent[0].find(ToHex(Le16(kHammer))), std::string::npos);
  EXPECT_EQ(sent[1], StoreMessage({49, 126}, Le16(kBlueCrystal) + Le16(44086)));
  // A second list without a slot after the id uses nothing and sends nothing.
  ShowKind(29, "44080");
  Choose(1);
  // The missing slot is noticed when the question is confirmed, not when the list opens or the row
  // is chosen. The conversion fails before the hammer is used, so no half-finished strike goes
  // out.
  EXPECT_THROW(Confirm(), EConvertError);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(FeatureStoreListsTest, OfferingsAndGuardianGodsSendTheirSlots) {
  // The slot counts from 1: slot 2 selects the second flower value, hence 4/9 in the row, and the
  // same 2 closes both messages. Slot 0 has no value to show and raises a range error further
  // down.
  qo_Role->OfferingSlot = 2;
  qo_Role->FlowerValues = {7, 4};
  ShowKind(32);
  EXPECT_EQ(form.Lines, (std::vector<std::string>{PadRight("fruit", 20), PadRight("incense", 20)}));
  Choose(2);
  ShowKind(33);
  EXPECT_EQ(form.Lines, std::vector<std::string>{PadRight(GB("供花值:4/9"), 20)});
  Choose(1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{StoreMessage({49, 141}, Le16(44091) + Le8(2)),
                                              StoreMessage({49, 142}, Le16(37185) + Le8(2))}));
  qo_Role->OfferingSlot = 0;
  form.CloseList();
  EXPECT_THROW(ShowKind(33), ERangeError);

  // Slot 1 holds a god at home, slot 2 a consigned one.
  qo_Role->GuardianGods = {{{1, 0.0}, {3, 2.5}}};
  struct Case {
    int32_t kind;
    std::string row;
    std::string sent;
  };
  // Kinds 34 and 36 list the god at home and kind 35 the consigned one. For kind 35 the question's
  // tag is 1, the row number, while the message carries slot 2, so the slot must come from the
  // listed row and not from the tag.
  const Case cases[] = {
      {34, GB("二郎神"), StoreMessage({49, 148, 1, 1})},
      {35, GB("哪  咤"), StoreMessage({49, 148, 2, 2})},
      {36, GB("二郎神"), StoreMessage({49, 149, 1})},
  };
  for (const Case& c : cases) {
    ShowKind(c.kind);
    EXPECT_EQ(form.Lines, std::vector<std::string>{PadRight(c.row, 20)}) << c.kind;
    Choose(1);
    EXPECT_EQ(question.text, GB("确定选择「") + c.row + GB("」？")) << c.kind;
    EXPECT_EQ(question.integerTag, 1) << c.kind;
    Confirm();
    EXPECT_EQ(Sent(), std::vector<std::string>{c.sent}) << c.kind;
  }
  // Index 1 is slot 2, the one kind 35 reads. A god number without a name raises an error instead
  // of giving a blank row.
  qo_Role->GuardianGods[1].god = 7;
  EXPECT_THROW(ShowKind(35), ERangeError);
}

TEST_F(FeatureStoreListsTest, ASkillItemSendsTheChosenSkillWithItsTier) {
  // Skills left at level 0 give no row, so row numbers and skill indexes differ: row 2 of kind 37
  // is skill index 6, and 6 is what the message must carry.
  qo_Role->LifeSkills[0].level = 3;
  qo_Role->LifeSkills[6].level = 5;
  qo_Role->AdvancedSkills[0] = {2, 5, 40, 0};  // grade 2, kind 5 (hunter), points 40
  qo_Role->AdvancedSkills[3] = {9, 2, 7, 0};   // a grade outside 1..3 reads as 1
  qo_Role->ThirdTierSkills[10].level = 1;
  struct Case {
    int32_t kind;
    uint16_t item;
    std::vector<std::string> rows;
    int32_t row;
    std::string sent;
  };
  const auto tail = [](uint16_t item) { return Le16(item); };
  // After 49, 162 come the skill, its tier 1..3 and its grade, then the item id. The stored grade
  // is sent unchanged: the skill of grade 9 is labelled like grade 1, yet its message ends in 9.
  // Kinds 40 and 43 join the three tiers in one list, so row 5 there is the third-tier skill 10.
  const Case cases[] = {
      {37, 28299, {GB("伐木 等级:3"), GB("打铁 等级:5")}, 2, StoreMessage({49, 162, 6, 1, 0}, tail(28299))},
      {38,
       28300,
       {GB("    猎人 等级:40"), GB("(日)工匠 等级:7")},
       2,
       StoreMessage({49, 162, 2, 2, 9}, tail(28300))},
      {39, 28301, {GB("厨师 等级:1")}, 1, StoreMessage({49, 162, 10, 3, 0}, tail(28301))},
      {40,
       28302,
       {GB("一阶  伐木 等级:3"), GB("一阶  打铁 等级:5"), GB("二阶  (月)猎人 等级:40"),
        GB("二阶  (日)工匠 等级:7"), GB("三阶  厨师 等级:1")},
       3,
       StoreMessage({49, 162, 5, 2, 2}, tail(28302))},
      {43, 28305, {}, 5, StoreMessage({49, 162, 10, 3, 0}, tail(28305))},
      {43, 28305, {}, 1, StoreMessage({49, 162, 0, 1, 0}, tail(28305))},
  };
  for (const Case& c : cases) {
    ShowKind(c.kind, Format("%u", unsigned{c.item}));
    // An empty rows field means that the row texts are not compared for that case; the choice and
    // its message still are.
    if (!c.rows.empty()) {
      EXPECT_EQ(form.Lines, c.rows) << c.kind;
    }
    EXPECT_EQ(form.Value1, c.item) << c.kind;
    Choose(c.row);
    // The tag is the row counted from 0 here, unlike the guardian god lists, where it counts from
    // 1.
    EXPECT_EQ(question.integerTag, c.row - 1) << c.kind;
    ShowKind(22);
    Confirm();
    EXPECT_EQ(Sent(), std::vector<std::string>{c.sent}) << c.kind << " row " << c.row;
    form.CloseList();
  }
  // An advanced kind beyond the eleven life skills shows no list.
  qo_Role->AdvancedSkills[5] = {1, 12, 1, 0};
  EXPECT_THROW(ShowKind(38, "28300"), ERangeError);
}

class FeatureStoreWeaponTest : public FeatureStoreListsTest {
 public:
  void SetUp() override {
    FeatureStoreListsTest::SetUp();
    // The weapon table is a global shared by all tests, so it is copied before the record is
    // written and put back in TearDown.
    saved_ = AttributeWeaponsB;
    AttributeWeaponRecordB record{};
    record.Serial = 77;
    record.WeaponId = 18121;  // a fist weapon: group 12
    record.Kind1 = 11;
    record.Level1 = 3;
    record.Kind2 = 13;
    record.Level2 = 9;
    AttributeWeaponsB.records[2] = record;
    // The wielded weapon is tied to its record by serial: 77 here equals record.Serial. The record
    // sits at index 2, so it has to be found by that serial and not by position.
    qo_Role->Equipment[Tqo_Role::kWeaponSlotIndex].valueWord = 77;
    arts.arts = {{2708, {1, "fist"}}, {1201, {12, "palm"}}, {1301, {3, "sword"}}, {12000, {12, "own"}}};
    const uint16_t learnt[] = {1301, 1201, 12000, 2708};
    for (size_t i = 0; i < std::size(learnt); ++i) qo_Role->Arts[i].artId = learnt[i];
  }
  void TearDown() override {
    AttributeWeaponsB = saved_;
    FeatureStoreListsTest::TearDown();
  }
  TAttributeWeaponsB saved_;
};

TEST_F(FeatureStoreWeaponTest, TheBurstArtIsOneOfTheWieldedWeaponsGroup) {
  ShowKind(23, "3");
  // Rows follow the order in which the arts were learnt. The sword art is of another group and
  // drops out; art 12000 is left out although its group is 12, and art 2708 is listed although its
  // group is 1.
  EXPECT_EQ(form.Lines, (std::vector<std::string>{"1.palm", "2.fist"}));
  Choose(2);
  EXPECT_EQ(question.text, GB("确定选择「fist」？"));
  // The payload of the list that asked, 3, ends the message; the 8 of the list opened afterwards
  // must not replace it.
  ShowKind(23, "8");
  Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{StoreMessage({49, 116}, Le16(2708) + Le16(3))});
  // Another weapon is group 0; a weapon without an own record lists no art.
  arts.arts[1301].group = 0;
  AttributeWeaponsB.records[2].WeaponId = 11000;
  ShowKind(23, "3");
  EXPECT_EQ(form.Lines, std::vector<std::string>{"1.sword"});
  AttributeWeaponsB.records[2].Serial = 99;
  ShowKind(23, "3");
  EXPECT_TRUE(form.Lines.empty());
}

TEST_F(FeatureStoreWeaponTest, AnAttributeIsForgottenOnTheWeaponTheListShowed) {
  ShowKind(24);
  EXPECT_EQ(form.Lines, (std::vector<std::string>{GB("属性:爆   等级:3"), GB("属性:吸   等级:9")}));
  Choose(2);
  EXPECT_EQ(question.text, GB("确定选择「吸」？"));
  // The weapon is swapped while the question is open. The message still names serial 77, and the
  // next list is empty because no record has serial 78.
  qo_Role->Equipment[Tqo_Role::kWeaponSlotIndex].valueWord = 78;
  Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{StoreMessage({49, 118}, Le16(77) + Le16(13))});
  // Without a record of the wielded weapon the list is empty.
  ShowKind(24);
  EXPECT_TRUE(form.Lines.empty());
}

TEST_F(FeatureStoreListsTest, TheTrueMartialAndClaimListsShowValuesAgainstTheirLimits) {
  qo_Role->FeatureWords = {300, 0, 0, 0, 0, 0, 250};
  ShowKind(45);
  ASSERT_EQ(form.Lines.size(), 7u);
  EXPECT_EQ(form.Lines[0], "    " + PadRight(Utf8ToGb(TrueMartialEffect(0).name), 20) + "300/800");
  EXPECT_EQ(form.Lines[6].substr(form.Lines[6].size() - 7), "250/250");
  EXPECT_EQ(form.Heading1Color, 0xF800);
  // This list is for reading: it has no choose handler, but hovering works for row indexes 0 to 6
  // and raises an error past the last row.
  EXPECT_FALSE(form.OnChoose);
  form.OnHover(6);
  EXPECT_THROW(form.OnHover(7), ERangeError);

  // Whole 4-byte records; an allowed count of 0 reads "N"; a cut record is left out.
  ShowKind(46, Le16(kOre) + Le8(2) + Le8(0) + Le16(kSilk) + Le8(1) + Le8(5) + Le16(kOre) + Le8(1));
  EXPECT_EQ(form.Lines, (std::vector<std::string>{"  " + PadRight("ore", 26) + "2/N",
                                                  "  " + PadRight("silk", 26) + "1/5"}));
  EXPECT_EQ(form.Title, GB("特殊物品领取纪录"));
}

TEST_F(FeatureStoreListsTest, TheSlotMachineHandsEighteenReelEntriesToTheEventHandler) {
  // The reels draw from the global random seed, so it is saved here and restored at the end to
  // keep other tests' draws unaffected.
  const uint32_t savedSeed = RandSeed;
  const std::set<uint16_t> symbols = {37269, 37270, 37271, 37272, 37273, 37274, 37275, 37276, 37510, 37511};
  for (const uint32_t seed : {0u, 1u, 12345u, 0xFFFFFFFFu}) {
    RandSeed = seed;
    ShowKind(44);
    ASSERT_EQ(shell.events.size(), 1u) << seed;
    const std::string body = shell.events[0];
    shell.events.clear();
    // One leading 's' and 18 entries of 4 bytes make 73. The exact size also keeps the substr
    // calls below within the body.
    ASSERT_EQ(body.size(), 73u) << seed;
    EXPECT_EQ(body[0], 's');
    std::set<uint16_t> seen;
    for (size_t entry = 0; entry < 18; ++entry) {
      const std::string e = body.substr(1 + 4 * entry, 4);
      EXPECT_EQ(e[0], '\x01');
      EXPECT_EQ(e[3], '\x01');
      // The low byte comes first. Without the casts to uint8_t a signed char of 0x80 or more would
      // turn negative and spoil the result: bytes 0x95 and 0x91 give 149 + 37120 = 37269.
      const auto id = static_cast<uint16_t>(static_cast<uint8_t>(e[1]) | static_cast<uint8_t>(e[2]) << 8);
      EXPECT_TRUE(symbols.count(id)) << id;
      seen.insert(id);
    }
    // Equal sets mean that all ten symbols appear and nothing else does; the other eight of the 18
    // entries are repeats.
    EXPECT_EQ(seen, symbols) << "every symbol at least once, seed " << seed;
  }
  EXPECT_FALSE(form.Showing);
  RandSeed = savedSeed;
  EXPECT_TRUE(Sent().empty());
}

TEST_F(FeatureStoreListsTest, TheGroupBuildsOnlyItsOwnKindsInTheirFrames) {
  // The group's function is called directly because its return value tells whether it knows the
  // kind. The samples lie below, between and above the kinds it builds.
  for (const int32_t kind : {0, 1, 19, 26, 30, 31, 47, 255})
    EXPECT_FALSE(ShowStoreFeatureList(kind, "")) << kind;
  struct Case {
    int32_t kind;
    int32_t left, top, width, height;
    const char* frame;
    bool large;
    int32_t rowLeft;
  };
  const Case cases[] = {
      {21, 280, 120, 290, 340, "child02", false, 50},
      {22, 290, 115, 274, 184, "cwugon1", true, 20},
      {45, 280, 150, 353, 217, "amuse21", true, 20},
  };
  for (const Case& c : cases) {
    ShowKind(c.kind);
    EXPECT_EQ((std::vector<int32_t>{form.left, form.top, form.width, form.height}),
              (std::vector<int32_t>{c.left, c.top, c.width, c.height}))
        << c.kind;
    EXPECT_EQ(form.FramePicture, c.frame) << c.kind;
    EXPECT_EQ(form.LargeTitle, c.large) << c.kind;
    EXPECT_EQ(form.FixedLineLeft, c.rowLeft) << c.kind;
    EXPECT_EQ(form.TitleColor, 31) << c.kind;
    EXPECT_EQ(form.LineColor, 2113) << c.kind;
  }
  // The skip flag shows nothing.
  form.CloseList();
  // ShowKind passes 0 as the first argument; 1 suppresses the list even for a kind that would
  // otherwise open.
  ShowFeatureChoiceList(1, 22, "");
  EXPECT_FALSE(form.Showing);
}

}  // namespace
