// The child purchase list (amounts per item within the child's carrying capacity, sent as one order), the
// child's life-skill menu, its battle assistance and the destination of the resources it gathers.
#include "features/lists/child_lists.h"

#include <cstdint>
#include <vector>

#include "actors/children/child_route.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "features/lists/list_recipes.h"
#include "features/lists/server_choice_lists.h"
#include "features/lists/storage_lists.h"
#include "hud/note_form.h"
#include "login/text_checks.h"
#include "media/item_table_view.h"
#include "media/resource_root.h"
#include "platform/screen_cursors.h"
#include "services/companion_services.h"
#include "services/growth_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/cursor.h"

namespace {

// Shows the child lists that ShowChildList picks by value under kind 255, and carries out their
// choices. The purchase list keeps its amounts in the row texts themselves: a choice asks for a
// number, PurchaseRefusal checks it against the child's load, the row is rewritten, and OK reads
// the rows back into one order. Choosing a skill sends no command at once but arms a work cursor,
// whose later click goes to the companion services. The remaining choices send a child command,
// open a window or ask for a number.
constinit const TextTable<0, 12> kChildMenuCaptions{"小孩状况", "装备物品", "贩卖物品", "练习技能",
                                                    "放置物品", "更改名字", "技能列表", "购买物品",
                                                    "战斗辅助", "保留资源", "取出物品", "更换保姆"};
// ShowSkillMenu picks entries 0, 5, 8 and 9 by position, so reordering this table changes the
// menu.
constinit const TextTable<0, 11> kLifeSkillNames{"伐木", "工匠", "织布", "裁缝", "猎人", "采矿",
                                                 "打铁", "铸剑", "农夫", "捕鱼", "厨师"};

constexpr int32_t kPurchaseKind = 255;
constexpr int32_t kPurchaseValue = 111;
// A row: the name in 20 bytes, then the amount right-aligned in 10.
constexpr int32_t kNameBytes = 20;
constexpr int32_t kWorkCursor = 64;
constexpr int32_t kSecondWorkCursor = 67;

enum : uint8_t {
  kPurchaseOrder = 14,
  kStopWork = 17,
  kRefillMinimum = 21,
  kResourceDestination = 30,
};

// The two cursor files of a skill and the code handed to SetPendingWorkSkill.
struct TChildWork {
  const char* file;
  const char* secondFile;
  uint8_t code;
};
// Indexed by menu row - 1, in the order of ShowSkillMenu. The codes do not follow the rows: row 2
// gives code 3 and row 4 gives code 2.
constexpr TChildWork kChildWorks[] = {{"cursor\\Cur01_02.cur", "cursor\\Cur01_04.ani", 1},
                                      {"cursor\\Cur08_02.cur", "cursor\\Cur08_04.ani", 3},
                                      {"cursor\\Cur45_01.ani", "cursor\\Cur44_01.ani", 4},
                                      {"cursor\\Cur14_04.ani", "cursor\\Cur14_03.ani", 2}};

// The name part of a row: its first 20 bytes, never half a character, padded with blanks to 20.
std::string NamePart(const std::string& row) {
  std::string name = Tqo_NoteForm::LeftBytes(row, kNameBytes);
  name.resize(kNameBytes, ' ');
  return name;
}

// "abc" with 12 gives abc, 17 blanks, 8 blanks and 12, which is 30 bytes. A whole row may be
// passed as the name, since only its first 20 bytes are used; the callers that rewrite a row
// depend on that.
std::string PurchaseRow(const std::string& name, int32_t amount) {
  return NamePart(name) + Format("%10d", amount);
}

uint8_t ItemWeight(int32_t item) {
  return ItemWeightOfRecord(ItemRecordOfNumber(static_cast<uint16_t>(item)));
}

// The pieces the own child can carry: 300 with item 58413, 200 with item 58415, else 50.
int32_t ChildCapacity() {
  // Item 58413 is tested first, so the larger capacity wins when the child carries both items.
  if (CompanionServices == nullptr) return 50;
  if (CompanionServices->CountCarriedItem(58413, 200) >= 1) return 300;
  if (CompanionServices->CountCarriedItem(58415, 200) >= 1) return 200;
  return 50;
}

// The purchase list still shows (a question may have been asked over it).
bool PurchaseListShowing() {
  // The form is shared by many lists, so showing is not enough; kind and value must still be those
  // of the purchase list.
  return Dox_Form != nullptr && Dox_Form->Showing && Dox_Form->ListKind == kPurchaseKind &&
         Dox_Form->ListValue == kPurchaseValue;
}

void ShowPurchaseList() {
  TDox_Form& form =
      PrepareRecipe({270, 40, 317, 449, "lote04", kChildMenuCaptions[7], true, 0x07FF, 0xFFFF, 25, true});
  form.Heading1 = GB("物品名称         购买数量");
  form.Heading1Left = 64;
  form.Heading1Color = 0xFFE0;
  // The list stays open after a choice so that several amounts can be entered;
  // ConfirmChildPurchase closes it.
  form.CloseOnChoose = false;
  const std::vector<uint16_t> items =
      ShellServices != nullptr ? ShellServices->ChildShopItems() : std::vector<uint16_t>{};
  // Each item adds one line, one number and one string, so the same index finds all three.
  // PurchaseRefusal and ConfirmChildPurchase depend on this for the item number.
  for (uint16_t item : items) {
    const int32_t record = ItemRecordOfNumber(item);
    form.AddLine(PurchaseRow(ItemNameOfRecord(record), 0));
    form.DataList1.push_back(item);
    form.DataStrings.push_back(Format("%u@0@%u", ItemIdOfRecord(record), ItemMaxUsesOfRecord(record)));
  }
  form.OnChoose = AskChildPurchaseAmount;
  form.OnHover = ShowRowItemTooltip;
  form.ShowInMode(2);
  // The load the child already carries, weight in Value1 and pieces in Value2. PurchaseRefusal
  // adds the order on top of it.
  form.Value1 = CompanionServices != nullptr ? CompanionServices->CarriedWeight() : 0;
  form.Value2 = CompanionServices != nullptr ? CompanionServices->CountCarriedItems() : 0;
  form.OkButton->SetLeft(75);
  form.OkButton->SetTop(415);
  form.OkButton->onClick = [](TObject*, int32_t) { ConfirmChildPurchase(); };
  form.CancelButton->SetLeft(195);
  form.CancelButton->SetTop(415);
  form.CancelButton->onClick = [](TObject*, int32_t) { ClearChildPurchaseAmounts(); };
  form.OkButton->SetVisible(true);
  form.CancelButton->SetVisible(true);
}

// The refusal of `number` pieces in the chosen row (0-based) with the other rows' amounts; empty when
// they fit. `slots` are the list's data as the choice found them.
std::string PurchaseRefusal(const TDox_Form& form, const TListCallerSlots& slots, size_t chosen,
                            int32_t number) {
  // The one capacity limits both the total weight and the number of pieces.
  const int32_t capacity = ChildCapacity();
  if (number < 0 || number > capacity) return GB("数量过多");
  // The sums are 64 bits wide because an amount times a weight can exceed 32 bits.
  int64_t pieces = 0, weight = 0;
  for (size_t i = 0; i < form.Lines.size() && i < slots.DataList1.size(); ++i) {
    // The chosen row's old amount is about to be replaced, so it must not count as well.
    if (i == chosen) continue;
    const int32_t amount = PurchaseRowAmount(form.Lines[i]);
    pieces += amount;
    weight += int64_t{amount} * ItemWeight(slots.DataList1[i]);
  }
  const int64_t chosenWeight = int64_t{number} * ItemWeight(slots.DataList1[chosen]);
  // With capacity 50, 10 carried and 30 in other rows, 5 pieces of weight 2 make exactly 50 and
  // pass; 6 make 52 and are refused.
  if (capacity < weight + chosenWeight + slots.Value1) return GB("空间或负重不足");
  if (capacity < pieces + slots.Value2 + number) return GB("空间或负重不足");
  return {};
}

void ShowSkillMenu() {
  TDox_Form& form = PrepareRecipe({280, 100, 290, 340, "Child02", GB("选择技能"), true, 0x0540});
  // Rows 1 to 4 must match kChildWorks; row 5 is the stop row.
  AddRows(form,
          {kLifeSkillNames[0], kLifeSkillNames[5], kLifeSkillNames[8], kLifeSkillNames[9], GB("停止工作")});
  form.OnChoose = ChooseChildSkill;
  form.ShowInMode(1);
}

void ShowBattleAssistance() {
  TDox_Form& form = PrepareRecipe({290, 150, 238, 200, "add003", kChildMenuCaptions[8], true, 0x0841});
  AddRows(form, {GB("设定捡取物品"), GB("设定补气值"), GB("设定补内力值")});
  form.OnChoose = ChooseChildSetting;
  form.ShowInMode(1);
}

void ShowResourceDestination() {
  TDox_Form& form = PrepareRecipe({290, 160, 238, 200, "add003", GB("设定资源归放处"), true, 0x0015});
  AddRows(form, {GB("小孩身上"), GB("钱庄"), GB("保险箱")});
  form.OnChoose = ChooseResourceDestination;
  form.ShowInMode(1);
}

}  // namespace

// Reads back what PurchaseRow wrote. A row of 20 bytes or less has no amount part and counts as 0.
int32_t PurchaseRowAmount(const std::string& row) {
  return row.size() > static_cast<size_t>(kNameBytes)
             ? TextToIntOrZero(TrimBlanks(row.substr(kNameBytes, 10)))
             : 0;
}

void AskChildPurchaseAmount(int32_t row) {
  TDox_Form& form = ListForm();
  if (row < 1 || static_cast<size_t>(row) > form.Lines.size()) return;
  // Row highlighting pauses during the question; the answer switches it on again.
  form.HighlightHover = false;
  const std::string name = StripBlankCodes(NamePart(form.Lines[static_cast<size_t>(row - 1)]));
  // The answer runs after this function has returned, so it holds its own copy of the item numbers
  // and carried totals. The amounts of the rows are read from the live list instead.
  const TListCallerSlots slots = form.CaptureSlots();
  AskListNumber(GB("请输入购买「") + name + GB("」物品的数量"), [row, slots](bool ok, int32_t number) {
    // The answer writes into the purchase list only while it still shows.
    if (!PurchaseListShowing()) return;
    TDox_Form& list = ListForm();
    const auto chosen = static_cast<size_t>(row - 1);
    // A cancelled question leaves the row as it was, but highlighting and modality below are still
    // restored.
    if (ok && chosen < list.Lines.size() && chosen < slots.DataList1.size()) {
      if (const std::string refusal = PurchaseRefusal(list, slots, chosen, number); !refusal.empty())
        PostTicker(refusal);
      else
        list.Lines[chosen] = PurchaseRow(list.Lines[chosen], number);
    }
    list.HighlightHover = true;
    ReturnModalToList();
  });
}

void ConfirmChildPurchase() {
  TDox_Form& form = ListForm();
  std::string pairs;
  uint8_t count = 0;
  // The count is sent as one byte, so at most 255 rows with an amount enter the order.
  for (size_t i = 0; i < form.Lines.size() && i < form.DataList1.size() && count < 255; ++i) {
    const int32_t amount = PurchaseRowAmount(form.Lines[i]);
    if (amount == 0) continue;
    // Four bytes per item, low bytes first: item 300 with amount 2 becomes 2C 01 02 00.
    pairs += Int16ToLeBytes(static_cast<uint16_t>(form.DataList1[i])) +
             Int16ToLeBytes(static_cast<uint16_t>(amount));
    ++count;
  }
  // With no amount entered nothing is sent, yet the list still closes.
  if (count > 0 && CompanionServices != nullptr) {
    // The home city is read again afterwards because ChooseHomeScene is called to fill it in when
    // it is 0.
    if (CompanionServices->ChildHomeCity() == 0) CompanionServices->ChooseHomeScene();
    uint16_t home = CompanionServices->ChildHomeCity();
    // The replacement comes before the route lookup, so route and order name the same city.
    if (home == 9804) home = 7000;
    // The lookup starts from the home city in `first`; the route is then fetched with the value
    // `first` holds after the call.
    uint16_t first = home, second = 0, third = 0;
    TChild_Route::GetCityRouteCodes(first, second, third);
    const ChildRoute route = Child_Route != nullptr ? Child_Route->GetRoute(first) : ChildRoute{};
    // The route is handed over as the raw bytes of ChildRoute, so a change to that struct's layout
    // changes this data.
    CompanionServices->SetOwnChildRoute(first, second, third,
                                        std::string(reinterpret_cast<const char*>(&route), sizeof route));
    // Two home bytes, one count byte, then the pairs: an order of two items is 11 bytes long.
    SendChildCommand(kPurchaseOrder, Int16ToLeBytes(home) + std::string(1, static_cast<char>(count)) + pairs);
  }
  form.CloseList();
}

void ClearChildPurchaseAmounts() {
  // Names survive because PurchaseRow keeps the first 20 bytes. The list stays open.
  for (std::string& row : ListForm().Lines) row = PurchaseRow(row, 0);
}

void ArmChildWorkCursor(const std::string& file, const std::string& secondFile) {
  // Both cursors are loaded before the pointer is switched to the first one.
  ScreenCursors().LoadSlot(kWorkCursor, ResourceRoot + file);
  ScreenCursors().LoadSlot(kSecondWorkCursor, ResourceRoot + secondFile);
  if (qo_Cursor != nullptr) {
    qo_Cursor->SetKind(kWorkCursor);
    qo_Cursor->armed = true;
  }
  if (SceneServices != nullptr) SceneServices->StartWorkSpotPicking();
  if (qo_Cursor != nullptr)
    qo_Cursor->ArmClickAction([](TMouseButton, TShiftState) {
      // Checked at the time of the click, which comes long after arming.
      if (CompanionServices != nullptr) CompanionServices->WorkSpotClicked();
    });
}

void ChooseChildSkill(int32_t row) {
  // Stopping is handled first and needs neither the companion services nor a child present.
  if (row == 5) {
    SendChildCommand(kStopWork);
    return;
  }
  if (row < 1 || row > 4 || CompanionServices == nullptr || !CompanionServices->OwnChildPresent()) return;
  const uint8_t state = CompanionServices->OwnChildWorkState();
  // Work states 1 to 6 block a new skill without a notice; 0 and values above 6 let it through.
  if (state >= 1 && state <= 6) return;
  const TChildWork& work = kChildWorks[row - 1];
  ArmChildWorkCursor(work.file, work.secondFile);
  CompanionServices->SetPendingWorkSkill(work.code);
}

void ChooseChildSetting(int32_t row) {
  if (row == 1 && CompanionServices != nullptr) CompanionServices->OpenChildMenuInfo(8);
  if (row == 3) AskListNumber(GB("设定补内力的最低值"), AnswerInnerForceRefill);
}

void AnswerInnerForceRefill(bool ok, int32_t number) {
  // Entering 0 counts as leaving the setting alone and gives no notice, while a negative number is
  // refused below.
  if (!ok || number == 0) return;
  // Without a role the maximum is 0, so every number is refused. With a maximum of 300, 300 passes
  // and 301 does not.
  const int32_t maximum = qo_Role != nullptr ? qo_Role->MaxInnerForce : 0;
  if (number < 1 || number > maximum) {
    PostTicker(GB("数量过多"));
    return;
  }
  SendChildCommand(kRefillMinimum, Int32ToLeBytes(number));
  if (CompanionServices != nullptr) CompanionServices->SetChildRefillMinimum(number);
}

void ChooseResourceDestination(int32_t row) {
  if (row < 1 || row > 3) return;
  // Missing growth services count as having no safe box.
  if (row == 3 && (GrowthServices == nullptr || !GrowthServices->HasSafeBox())) {
    PostTicker(GB("你没有保险箱"));
    return;
  }
  // The byte is 0-based: child 0, bank 1, safe box 2.
  SendChildCommand(kResourceDestination, std::string(1, static_cast<char>(row - 1)));
}

bool ShowChildList(int32_t kind, int32_t value, const std::string& /*payload*/) {
  if (kind != 255) return false;
  switch (value) {
    case 111:
      ShowPurchaseList();
      return true;
    case 112:
      ShowSkillMenu();
      return true;
    case 113:
      ShowBattleAssistance();
      return true;
    case 120:
      ShowResourceDestination();
      return true;
    default:
      return false;
  }
}
