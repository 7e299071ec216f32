// The equipment picker: which bag items each service lists and in what order, the look of the list, the
// 500-row table whose 501st match ends the filling unshown, and the bytes or notices of each choice.
#include "features/lists/equipment_picker.h"

#include <gtest/gtest.h>

#include "common/errors.h"
#include "features/lists/choice_list_fixture.h"
#include "items/item_table.h"
#include "ui/buttons.h"

namespace {

constexpr uint16_t kBlade = 25086;  // special class 1
constexpr uint16_t kFan = 27176;    // special class 4
constexpr uint16_t kPickerOre = 30001;

class EquipmentPickerTest : public ChoiceListTest {
 public:
  void SetUp() override {
    ChoiceListTest::SetUp();
    items.Add({.id = kBlade, .kind = 1, .maxUses = 9, .name = "blade"});
    items.Add({.id = kFan, .kind = 1, .maxUses = 9, .name = "fan"});
    items.Add({.id = kPickerOre, .kind = 1, .maxUses = 5, .name = "ore"});
    qo_Role->ClearBags();
    ExtraItemRecords().clear();
  }
  void TearDown() override {
    ExtraItemRecords().clear();
    ChoiceListTest::TearDown();
  }
  void Put(int32_t bag, int32_t slot, uint16_t item, uint16_t word, uint8_t uses) {
    qo_Role->SetBagSlot(bag, slot, item, word, uses);
    int32_t& length = qo_Role->BagLength[static_cast<size_t>(bag - 1)];
    length = std::max(length, slot + 1);
  }
  // A row of the picker as a filled list holds it (the services whose lists stay empty in this client
  // are chosen from rows put in by hand).
  void PutRow(int32_t kind, uint16_t item, uint16_t word, uint8_t byte) {
    form.Value2 = kind;
    form.ItemRowsA[form.DataList1.size()] = {item, word, byte};
    form.DataList1.push_back(item);
    form.DataList2.push_back(word);
    form.DataList3.push_back(byte);
  }
  // The item's five wire bytes.
  static std::string Item(uint16_t item, uint16_t word, uint8_t byte) {
    return Le16(item) + Le16(word) + Le8(byte);
  }
};

TEST_F(EquipmentPickerTest, EachServiceListsItsBagItemsInBagAndSlotOrder) {
  Put(4, 2, kBlade, 9, 1);
  Put(2, 0, kBlade, 3, 7);
  Put(1, 1, kFan, 5, 2);
  Put(1, 0, kBlade, 1, 9);
  Put(3, 0, kPickerOre, 0, 5);
  Put(3, 1, kPickerOre, 1, 4);
  ShowEquipmentPicker(37512);
  ASSERT_TRUE(form.Showing);
  EXPECT_EQ(form.Lines, (std::vector<std::string>{"blade", "blade", "blade"}));
  EXPECT_EQ(form.DataStrings, form.Lines);
  EXPECT_EQ(form.DataList2, (std::vector<int32_t>{1, 3, 9}));
  EXPECT_EQ(form.DataList3, (std::vector<int32_t>{9, 7, 1}));
  EXPECT_EQ(static_cast<int32_t>(form.ItemRowsA[1].word), 3);
  EXPECT_EQ(form.Title, GB("请选择武器装备"));
  EXPECT_EQ(
      std::vector<int32_t>({form.left, form.top, form.width, form.height, form.CloseBox->left,
                            form.CloseBox->top, form.TitleColor, form.TitleTop, form.Mode, form.LineSpacing}),
      std::vector<int32_t>({280, 140, 275, 326, 260, 18, 2113, 42, 2, 20}));
  ShowEquipmentPicker(37515);
  EXPECT_EQ(form.Lines, std::vector<std::string>{"fan"});
  // The composition lists the item it needs only at its full uses.
  form.Value3 = kPickerOre;
  ShowEquipmentPicker(2);
  EXPECT_EQ(form.DataList2, std::vector<int32_t>{0});
  // Without upgrade classes the repair, punch and knock-out lists are empty, and shown all the same.
  for (int32_t kind : {1, 37419, 37407, 37414, 37415, 37417}) {
    ShowEquipmentPicker(kind);
    EXPECT_TRUE(form.Showing && form.Lines.empty()) << kind;
  }
  // Any other kind shows nothing.
  ShowEquipmentPicker(37418);
  EXPECT_FALSE(form.Showing);
  EXPECT_FALSE(form.OnChoose);
}

TEST_F(EquipmentPickerTest, The501stMatchingItemEndsTheFillingAndTheListIsNotShown) {
  // 500 matching items across two bags fill the table and show; one more, in a later bag, ends it.
  for (int32_t slot = 0; slot < 300; ++slot) Put(1, slot, kBlade, static_cast<uint16_t>(slot), 1);
  for (int32_t slot = 0; slot < 200; ++slot) Put(2, slot, kBlade, static_cast<uint16_t>(1000 + slot), 1);
  Put(3, 0, kFan, 0, 1);  // not a match for kind 37512: does not count
  ShowEquipmentPicker(37512);
  ASSERT_TRUE(form.Showing);
  EXPECT_EQ(form.DataList2.size(), 500u);
  EXPECT_EQ(form.DataList2.back(), 1199);
  Put(4, 0, kBlade, 7, 1);
  EXPECT_THROW(ShowEquipmentPicker(37512), ERangeError);
  EXPECT_FALSE(form.Showing);
  EXPECT_TRUE(form.DataList1.empty()) << "the filling ends before the data lists";
}

TEST_F(EquipmentPickerTest, ChoicesSendTheServiceMessageOrPostTheirNotice) {
  struct Case {
    const char* name;
    int32_t kind;
    uint16_t word;
    uint8_t byte;
    void (*choose)(int32_t);
    std::string sent;
    std::string notice;
  };
  const std::vector<Case> cases = {
      {"repair of the scene", 1, 4, 3, RepairChosenItem, ToHex("\x9F\x39" + Item(kPickerOre, 4, 3) + "\x01"),
       ""},
      {"repair tool", 37419, 4, 3, RepairChosenItem, ToHex("\x9F\x39" + Item(kPickerOre, 4, 3) + "\x02"), ""},
      {"repair of a whole item", 37419, 4, 5, RepairChosenItem, "", "此物品良率完整,无须修复"},
      {"raise", 37513, 17, 6, RaiseChosenItem, ToHex("1\xBF" + Le16(37513) + Item(kPickerOre, 17, 6)), ""},
      {"raise at the limit", 37513, 18, 6, RaiseChosenItem, "", "已达上限"},
      // The hole limit is 0 for every item, so no hole can be punched.
      {"punch", 37407, 4, 3, PunchChosenItem, "", "已经到该物品最大上限无法使用"},
      {"knock out without a record", 37415, 4, 3, UnsetChosenStone, "", "无法敲除，没有相对应的镶嵌石"},
  };
  for (const Case& c : cases) {
    form.ClearLines();
    PutRow(c.kind, kPickerOre, c.word, c.byte);
    c.choose(0);
    c.choose(2);
    c.choose(1);
    EXPECT_EQ(Sent(), c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent})
        << c.name;
    EXPECT_EQ(hud.TakeNotices(), c.notice.empty() ? "" : Utf8ToGb(c.notice.c_str()) + "|") << c.name;
  }
}

TEST_F(EquipmentPickerTest, AStoneIsKnockedOutOnlyWhereTheRecordMarksThatStoneKind) {
  // The extra record of attribute word 77: holes at byte 5, the markers of the three tools at 10, 14, 18.
  std::string record(47, '\0');
  record[0] = 77;
  record[5] = 2;
  record[14] = 1;
  ExtraItemRecords().push_back(record);
  EXPECT_EQ(HolesPunched(77), 2);
  EXPECT_EQ(HolesPunched(78), 0);
  for (int32_t tool : {37415, 37416, 37417}) {
    form.ClearLines();
    PutRow(tool, kBlade, 77, 4);
    UnsetChosenStone(1);
    const bool marked = tool == 37416;
    EXPECT_EQ(Sent(), marked
                          ? std::vector<std::string>{ToHex("1\xBB\x02" + Item(kBlade, 77, 4) + Le16(37416))}
                          : std::vector<std::string>{})
        << tool;
    EXPECT_EQ(hud.TakeNotices().empty(), marked) << tool;
  }
}

TEST_F(EquipmentPickerTest, TheCompositionSendsItsRecipeWithTheItem) {
  form.Value4 = 77;
  PutRow(2, kPickerOre, 4, 5);
  ComposeChosenItem(1);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  const std::string head = ToHex("\x1B" + Le16(77));
  const std::string tail = ToHex(Item(kPickerOre, 4, 5));
  EXPECT_EQ(sent[0].substr(0, head.size()), head);
  EXPECT_EQ(sent[0].substr(sent[0].size() - tail.size()), tail);
}

TEST_F(EquipmentPickerTest, HoverShowsTheItemTooltipOrTheHoleCounts) {
  Put(1, 0, kFan, 12, 3);
  ShowEquipmentPicker(37515);
  ASSERT_TRUE(form.OnHover);
  form.OnHover(0);
  form.OnHover(1);
  EXPECT_EQ(world.calls, std::vector<std::string>{Format("tooltip %u 12 3 210 80 -1", unsigned{kFan})});
  const std::vector<THoleInfoLine> full = HoleInfoLines(0, 0);
  ASSERT_EQ(full.size(), 1u);
  EXPECT_EQ(std::vector<int32_t>({full[0].dx, full[0].dy, full[0].wrap}),
            std::vector<int32_t>({315, 30, 168}));
  const std::vector<THoleInfoLine> counts = HoleInfoLines(1, 3);
  ASSERT_EQ(counts.size(), 2u);
  EXPECT_EQ(counts[0].text, GB("目前该装备打洞数: ") + "1");
  EXPECT_EQ(counts[1].text, GB("该装备洞数上限: ") + "3");
  EXPECT_EQ(std::vector<int32_t>({counts[1].dx, counts[1].dy, counts[1].wrap}),
            std::vector<int32_t>({312, 60, 8 * static_cast<int32_t>(counts[1].text.size())}));
}

}  // namespace
