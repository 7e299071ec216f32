// The equipment picker of the item services: the bag items that suit the service, one row each, and the
// messages its choices send.
#include "features/lists/equipment_picker.h"

#include <array>

#include "actors/own/own_role.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/item_triple.h"
#include "common/message_fields.h"
#include "common/ranges.h"
#include "features/lists/feature_reward_lists.h"
#include "hud/list_form.h"
#include "items/item_table.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"

namespace {

// Fills the shared list form with the bag items that suit one item service and sends the request
// for the row the player picks. The kind given to ShowEquipmentPicker is either a small service
// number or the number of the tool used; it stays in the form's Value2, where the choice handlers
// read it again. PickerServiceOf turns it into a service, which decides the filter, the hover
// display and the handler. The form's record table and data lists run in parallel, one entry a
// row, so they must be filled in the same order. Handlers test the limits once more on the picked
// record before they queue anything.
constexpr int32_t kPickerRepair = 1;
constexpr int32_t kPickerCompose = 2;
constexpr int32_t kPickerToolRepair = 37419;
constexpr int32_t kPickerFirstPunch = 37407;
constexpr int32_t kPickerLastPunch = 37414;
constexpr int32_t kPickerFirstStone = 37415;
constexpr int32_t kPickerLastStone = 37417;
constexpr int32_t kPickerFirstRaise = 37512;
constexpr int32_t kPickerLastRaise = 37515;
// A special item is raised at most to this attribute word.
constexpr uint16_t kPickerRaiseLimit = 18;
constexpr uint16_t kPickerTitleColour = 2113;
constexpr uint16_t kPickerTextColour = 31;
constexpr int32_t kPickerLineHeight = 16;

// Where the picker reads an extra record (47 bytes, its first word the key): the holes punched so far,
// and one marker per stone kind of the knock-out tools 37415, 37416 and 37417 (non-zero: a stone inlaid).
constexpr size_t kPickerHolesAt = 5;
constexpr std::array<size_t, 3> kPickerStoneMarkAt{10, 14, 18};

enum class TPickerService { None, Repair, Compose, Punch, Unset, Raise };

// Two kinds lead to Repair, the plain service 1 and the tool 37419; RepairChosenItem tells them
// apart again by Value2. A kind that fits no range gives None, and no list is shown.
TPickerService PickerServiceOf(int32_t kind) {
  if (kind == kPickerRepair || kind == kPickerToolRepair) return TPickerService::Repair;
  if (kind == kPickerCompose) return TPickerService::Compose;
  if (Within(kind, kPickerFirstPunch, kPickerLastPunch)) return TPickerService::Punch;
  if (Within(kind, kPickerFirstStone, kPickerLastStone)) return TPickerService::Unset;
  if (Within(kind, kPickerFirstRaise, kPickerLastRaise)) return TPickerService::Raise;
  return TPickerService::None;
}

// The item's upgrade class and its hole limit.
uint8_t PickerMaxUses(uint16_t item) {
  return ItemMaxUsesOfRecord(ItemRecordOfNumber(item));
}

int32_t PickerUpgradeClass(uint16_t item, int32_t& holeLimit) {
  // Cleared first so that an item for which no limit is filled in counts as having no holes.
  holeLimit = 0;
  return ItemUpgradeClassStub(item, holeLimit);
}

bool PickerRowPasses(TDox_Form& form, int32_t kind, const BagSlot& slot) {
  int32_t holeLimit = 0;
  switch (PickerServiceOf(kind)) {
    case TPickerService::Repair:
    case TPickerService::Unset:
      return PickerUpgradeClass(slot.item, holeLimit) != 0 && holeLimit != 0;
    case TPickerService::Compose:
      // Value3 must hold the wanted item number before the list is filled, since
      // ShowEquipmentPicker does not set it. Only pieces with full uses pass.
      return slot.item == form.Value3 && slot.uses == PickerMaxUses(slot.item);
    case TPickerService::Punch:
      // Each punch tool serves one upgrade class: 37407 gives 1 and so on up to 37414, which gives
      // 8. An item of the right class with a hole limit of 0 is still left out.
      return PickerUpgradeClass(slot.item, holeLimit) == kind - (kPickerFirstPunch - 1) && holeLimit != 0;
    case TPickerService::Raise:
      // Tool 37512 fits gear order 1 and tool 37515 fits order 4.
      return ItemSpecialGearOrder(slot.item) == kind - (kPickerFirstRaise - 1);
    case TPickerService::None:
      break;
  }
  return false;
}

// The row's record (row from 1); false for a row the list does not hold.
bool PickedRecord(int32_t row, TListItemRecord& record) {
  // The bound is the number of filled rows in DataList1, not the size of ItemRowsA, which is a
  // fixed table and may hold entries beyond the list. Row 1 reads record 0.
  if (Dox_Form == nullptr || row <= 0 || row > static_cast<int32_t>(Dox_Form->DataList1.size())) return false;
  record = Dox_Form->ItemRowsA[static_cast<size_t>(row - 1)];
  return true;
}

std::string PickedItemBytes(const TListItemRecord& record) {
  return ItemTripleBytes({record.item, record.word, record.byte});
}

// The extra record kept for the key, null when there is none.
const std::string* PickerExtraRecord(uint16_t key) {
  // Entries count from 1 and 0 or less means none, hence the shift by one for the vector.
  const int32_t entry = FindExtraItemEntry(key);
  if (entry <= 0) return nullptr;
  const std::vector<std::string>& records = ExtraItemRecords();
  const auto index = static_cast<size_t>(entry - 1);
  return index < records.size() ? &records[index] : nullptr;
}

uint8_t PickerRecordByte(const std::string& record, size_t at) {
  // A record too short for the position reads as 0, so it counts as no holes or no stone. The cast
  // keeps bytes above 127 positive.
  return at < record.size() ? static_cast<uint8_t>(record[at]) : 0;
}

}  // namespace

void ShowEquipmentPicker(int32_t kind) {
  TDox_Form& form = ListForm();
  form.Value2 = kind;
  form.FramePicture = "cwugon2";
  form.SetBounds(280, 140, 275, 326);
  form.CloseBox->SetBounds(260, 18, 16, 16);
  form.Title = GB("请选择武器装备");
  const TPickerService service = PickerServiceOf(kind);
  // Leaves before any row is added or the form is shown, though Value2, title and bounds have
  // already been changed.
  if (service == TPickerService::None) return;
  form.OnHover =
      service == TPickerService::Punch ? TListRowEvent(ShowHoleInfo) : TListRowEvent(ShowHoveredItemTooltip);
  switch (service) {
    case TPickerService::Repair:
      form.OnChoose = RepairChosenItem;
      break;
    case TPickerService::Compose:
      form.OnChoose = ComposeChosenItem;
      break;
    case TPickerService::Punch:
      form.OnChoose = PunchChosenItem;
      break;
    case TPickerService::Unset:
      form.OnChoose = UnsetChosenStone;
      break;
    case TPickerService::Raise:
      form.OnChoose = RaiseChosenItem;
      break;
    case TPickerService::None:
      break;
  }
  ForgetHoveredItemTooltip();
  size_t rows = 0;
  if (qo_Role != nullptr) {
    for (int32_t bag = 1; bag <= 4; ++bag) {
      const int32_t used = qo_Role->BagLength[static_cast<size_t>(bag - 1)];
      // Bags count from 1 here and in BagAt, but BagLength counts from 0. The second bound on s
      // keeps a length above kBagSlots from reading past the bag.
      for (int32_t s = 0; s < used && s < kBagSlots; ++s) {
        const BagSlot& slot = qo_Role->BagAt(bag)[static_cast<size_t>(s)];
        if (slot.item == 0 || !PickerRowPasses(form, kind, slot)) continue;
        // The record table holds 500 rows: a further matching item ends the filling with the range
        // error, before the data lists are filled and the list is shown.
        if (rows == form.ItemRowsA.size()) throw ERangeError("more than 500 equipment picker rows");
        form.AddLine(ItemNameOfRecord(ItemRecordOfNumber(slot.item)));
        form.ItemRowsA[rows++] = {slot.item, slot.valueWord, slot.uses};
      }
    }
  }
  // Line i and record i belong together only if the form had no lines when the filling began.
  // PickedRecord and ShowHoleInfo both take the length of DataList1 as the row count.
  for (size_t i = 0; i < rows; ++i) {
    const TListItemRecord& record = form.ItemRowsA[i];
    form.DataStrings.push_back(form.Lines[i]);
    form.DataList1.push_back(record.item);
    form.DataList2.push_back(record.word);
    form.DataList3.push_back(record.byte);
  }
  form.TitleColor = kPickerTitleColour;
  form.TitleTop = 42;
  form.LineColor = kPickerTextColour;
  // Value1 keeps the picture id that ShowHoleInfo draws with, so the lookup is skipped once it is
  // known.
  if (form.Value1 == 0) form.Value1 = FindInterfacePictureId("add004");
  form.ShowInMode(2);
  form.SetLineSpacing(20);
}

void RepairChosenItem(int32_t row) {
  TListItemRecord record;
  if (!PickedRecord(row, record)) return;
  // Full uses are refused here and not in the filter, so undamaged pieces are listed too and the
  // player gets a notice on choosing one.
  if (record.byte >= PickerMaxUses(record.item)) {
    PostTicker(GB("此物品良率完整,无须修复"));
    return;
  }
  // The last byte tells how the repair was started: 2 with the tool 37419, 1 with the plain
  // service.
  const uint8_t source = Dox_Form->Value2 == kPickerToolRepair ? 2 : 1;
  Tqo_MsgSender::Queue(std::string{'\x9F', '\x39'} + PickedItemBytes(record) + static_cast<char>(source));
}

void ComposeChosenItem(int32_t row) {
  TListItemRecord record;
  if (!PickedRecord(row, record) || qo_MsgSender == nullptr) return;
  // Value4 comes from whoever opened the list and is cut to 16 bits here.
  qo_MsgSender->SendComposeItem(static_cast<uint16_t>(Dox_Form->Value4), record.item, record.word,
                                record.byte);
}

void PunchChosenItem(int32_t row) {
  TListItemRecord record;
  if (!PickedRecord(row, record)) return;
  int32_t holeLimit = 0;
  PickerUpgradeClass(record.item, holeLimit);
  // The word is the key of the extra record that holds the hole count. With a limit of 3, an item
  // with 2 holes goes on and one with 3 stops here.
  if (HolesPunched(record.word) >= holeLimit) {
    PostTicker(GB("已经到该物品最大上限无法使用"));
    return;
  }
  Tqo_MsgSender::Queue(std::string{'\x31', '\xBB', '\x01'} + PickedItemBytes(record) +
                       Int16ToLeBytes(static_cast<uint16_t>(Dox_Form->Value2)));
}

void UnsetChosenStone(int32_t row) {
  TListItemRecord record;
  if (!PickedRecord(row, record)) return;
  const int32_t tool = Dox_Form->Value2;
  if (!StoneInlaid(record.word, tool)) {
    PostTicker(GB("无法敲除，没有相对应的镶嵌石"));
    return;
  }
  // Shares its first two bytes with the punch message; the third, 2 here and 1 there, tells them
  // apart. The tool number comes last, low byte first: 37415 goes out as 27 92.
  Tqo_MsgSender::Queue(std::string{'\x31', '\xBB', '\x02'} + PickedItemBytes(record) +
                       Int16ToLeBytes(static_cast<uint16_t>(tool)));
}

void RaiseChosenItem(int32_t row) {
  TListItemRecord record;
  if (!PickedRecord(row, record)) return;
  // For these items the word itself is the level compared, not a key to an extra record: 17 may be
  // raised, 18 may not.
  if (record.word >= kPickerRaiseLimit) {
    PostTicker(GB("已达上限"));
    return;
  }
  // The tool number stands before the item bytes here, the reverse of the punch and knock-out
  // messages.
  Tqo_MsgSender::Queue(std::string{'\x31', '\xBF'} + Int16ToLeBytes(static_cast<uint16_t>(Dox_Form->Value2)) +
                       PickedItemBytes(record));
}

int32_t HolesPunched(uint16_t attributeWord) {
  const std::string* record = PickerExtraRecord(attributeWord);
  // An item without an extra record counts as having no holes.
  return record != nullptr ? PickerRecordByte(*record, kPickerHolesAt) : 0;
}

bool StoneInlaid(uint16_t attributeWord, int32_t tool) {
  // Must come before the table lookup, which has three entries only. Tool 37416 gives index 1 and
  // so reads byte 14.
  if (!Within(tool, kPickerFirstStone, kPickerLastStone)) return false;
  const std::string* record = PickerExtraRecord(attributeWord);
  return record != nullptr &&
         PickerRecordByte(*record, kPickerStoneMarkAt[static_cast<size_t>(tool - kPickerFirstStone)]) != 0;
}

std::vector<THoleInfoLine> HoleInfoLines(int32_t holes, int32_t limit) {
  // A limit of 0 also ends here, as 0 holes already reach it.
  if (holes >= limit) return {{315, 30, 168, GB("已经到该物品最大上限无法使用")}};
  std::vector<THoleInfoLine> lines{{312, 30, 0, GB("目前该装备打洞数: ") + Format("%d", holes)},
                                   {312, 60, 0, GB("该装备洞数上限: ") + Format("%d", limit)}};
  // Each of the two wraps at 8 pixels a byte of its own text: one line.
  for (THoleInfoLine& line : lines) line.wrap = 8 * static_cast<int32_t>(line.text.size());
  return lines;
}

// The index counts from 0, unlike the rows given to the choice handlers. It reads the data lists,
// where DataList1 has the item and DataList2 the word that leads to its extra record.
void ShowHoleInfo(int32_t index) {
  TDox_Form* form = Dox_Form;
  if (form == nullptr || index < 0 || index >= static_cast<int32_t>(form->DataList1.size())) return;
  const auto i = static_cast<size_t>(index);
  int32_t holeLimit = 0;
  PickerUpgradeClass(static_cast<uint16_t>(form->DataList1[i]), holeLimit);
  const int32_t holes = HolesPunched(static_cast<uint16_t>(form->DataList2[i]));
  // The picture goes first, as the text lies on top of it. At 298 from the left it stands beside
  // the list, which is 275 wide.
  DrawInterfacePicture(form->Value1, form->left + 298, form->top, true);
  for (const THoleInfoLine& line : HoleInfoLines(holes, holeLimit))
    DrawSmallWidgetText(form->left + line.dx, form->top + line.dy, 1, kPickerTextColour, 0, line.wrap,
                        kPickerLineHeight, line.text);
}
