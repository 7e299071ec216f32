// The repair box window: its list of repairable items, pages, ticks and the repair request.
#include "features/growth/upgrades/repair_box.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "hud/dialog_buttons.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Shows the bag items that a given repair box can mend, lets the player tick as many as the box
// has uses left, and queues one request for them. SetBox derives the repair kind from the box
// number, and FillList then gathers the matching entries, so SetBox has to run first. The list is
// the master copy, with ticks, and its entries count from 1; rows is only a copy of the current
// page that RefreshPage renews after each change. Clicks change the list through ToggleRow, and
// Confirm sends the ticked entries and closes the window.
Tzeb_RepairBox* zeb_RepairBox = nullptr;

namespace {

constexpr uint8_t kRepairBoxType = 0x9B;
constexpr uint8_t kRepairBoxCode = 0x1D;
constexpr int32_t kRepairLineHeight = 12;
constexpr int32_t kRepairWrap = 200;
constexpr uint16_t kRepairHeaderColour = 0xF800;
constexpr uint16_t kRepairUsesColour = 0x07E0;
constexpr uint16_t kRepairWhite = 0xFFFF;
// The row rectangles: from (100, 100) to (390, 127) of the window, one row every 27 pixels.
constexpr int32_t kRepairRowLeft = 100;
constexpr int32_t kRepairRowRight = 390;
constexpr int32_t kRepairRowTop = 100;
constexpr int32_t kRepairRowFirstText = 108;

const bool kRepairBoxRegistered =
    RegisterWindowFactory("Tzeb_RepairBox", []() -> Tqo_GrBasic* { return new Tzeb_RepairBox; });

const std::string& RepairBoxTitle(uint16_t box) {
  switch (box) {
    case 48030:
      return GB("日 光 宝 盒");
    case 48031:
      return GB("月 光 宝 盒");
    case 48032:
      return GB("星 光 宝 盒");
    case 48041:
      return GB("冰 系 修 复 盒");
    case 58536:
      return GB("日 光 修 复 包");
    case 58537:
      return GB("月 影 修 复 包");
    case 58538:
      return GB("星 河 修 复 包");
    default: {
      // The function returns a reference, so the empty title for an unknown box needs storage that
      // outlives the call.
      static const std::string none;
      return none;
    }
  }
}

// The title colours as given; values of 0xFFFF and above draw white.
uint32_t RepairBoxColourValue(uint16_t box) {
  switch (box) {
    case 48030:
    case 58536:
      return 0xFC00;
    case 48032:
    case 58538:
      return 0xFFFF00;
    default:
      return 0xFFFFFF;
  }
}

bool RepairBoxKindListed(int32_t kind) {
  // Each box has a pair of kinds, the second one higher: 2101 and 2102 both pass, 2103 does not.
  for (int32_t listed : {2101, 2201, 2301, 2501})
    if (kind == listed || kind == listed + 1) return true;
  return false;
}

Tqo_Button* RepairBoxButton(Tzeb_RepairBox* owner, const char* picture, int32_t x, int32_t y, int32_t w,
                            int32_t h, std::function<void()> action) {
  auto* button = new Tqo_Button(owner);
  button->SetBounds(x, y, w, h);
  button->pictureId = FindInterfacePictureId(picture);
  // The action is stored in the button and holds a plain pointer to the box, so the button must
  // not be clicked once the box is gone.
  button->onClick = [action = std::move(action)](TObject*, int32_t) { action(); };
  return button;
}

}  // namespace

Tzeb_RepairBox::Tzeb_RepairBox() {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(90, 60, 640, 414);
  pictureId = FindInterfacePictureId("market02");
  backdropPicture_ = FindInterfacePictureId("market04");
  tickPicture_ = FindInterfacePictureId("seaf75");
  closeBox = new Tqo_CloseButton(this);
  closeBox->ownerClosesItself = true;
  closeBox->SetBounds(600, 20, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->onClick = [this](TObject*, int32_t) { CloseForm(); };
  pageUpButton = RepairBoxButton(this, "pad018", 400, 105, 17, 20, [this] { PageUp(); });
  pageDownButton = RepairBoxButton(this, "pad019", 400, 352, 17, 20, [this] { PageDown(); });
  okButton = RepairBoxButton(this, "saf001", 475, 350, 56, 30, [this] { Confirm(); });
  // Index 0 is a placeholder that is never shown or ticked. It is made here because FillList may
  // return early without building the list.
  list.resize(1);
  visible = false;
}

Tzeb_RepairBox::~Tzeb_RepairBox() {
  // Only the window the global names may clear it; one made through the factory leaves the pointer
  // alone.
  if (zeb_RepairBox == this) zeb_RepairBox = nullptr;
}

int32_t Tzeb_RepairBox::RepairKindOf(uint16_t box) {
  // Box 48030 gives 1 * 100 + 2001 = 2101 and 48032 gives 2301. The packs 58536 to 58538 give the
  // same three kinds.
  if (box >= 48030 && box <= 48032) return (box - 48029) * 100 + 2001;
  if (box >= 58536 && box <= 58538) return (box - 58535) * 100 + 2001;
  if (box == 48041) return 2501;
  return 0;
}

void Tzeb_RepairBox::SetBox(uint16_t newBox, uint8_t newUses) {
  box = newBox;
  usesLeft = newUses;
  const int32_t kind = RepairKindOf(newBox);
  // An unknown box number keeps the kind set before.
  if (kind != 0) repairKind = kind;
  ShowOpenedWindow(this);
}

void Tzeb_RepairBox::AddBagEntries(int32_t bag, int32_t kind) {
  if (qo_Role == nullptr) return;
  for (const BagSlot& slot : qo_Role->BagAt(bag)) {
    if (slot.item == 0) continue;
    const int32_t record = ItemRecordOfNumber(slot.item);
    // Record 0 stands for no definition. The second effect code has to equal the kind exactly, so
    // an item of the neighbouring kind is left out.
    if (record == 0 || ItemEffectCodeOfRecord(record, 2) != kind) continue;
    RepairListEntry entry;
    entry.item = ItemIdOfRecord(record);
    entry.name = ItemNameOfRecord(record).substr(0, 20);
    entry.secondValue = slot.valueWord;
    entry.uses = slot.uses;
    entry.maxUses = ItemMaxUsesOfRecord(record);
    // A definition without maximum uses has the rate 0 (and can never be ticked), never a division by 0.
    entry.ratePercent = entry.maxUses == 0 ? 0 : entry.uses * 100 / entry.maxUses;
    entry.rate = (Format("%d", entry.ratePercent) + GB("％")).substr(0, 20);
    list.push_back(std::move(entry));
  }
}

void Tzeb_RepairBox::FillList() {
  if (!RepairBoxKindListed(repairKind)) return;
  // Starting over with just the placeholder also drops every tick.
  list.assign(1, RepairListEntry{});
  AddBagEntries(1, repairKind);
  // The second bag is searched for the paired kind, so kind 2101 looks for 2101 in bag 1 and 2102
  // in bag 2.
  AddBagEntries(2, repairKind + 1);
  const int32_t n = ItemCount();
  // Rounds up: were a page 10 rows, 25 entries would give (25 + 9) / 10 = 3 pages. An empty list
  // still counts as one page, which keeps the bounds of the clamp below in order.
  pageCount = std::max(1, (n + kRowsPerPage - 1) / kRowsPerPage);
  page = std::clamp(page, 1, pageCount);
  RefreshPage();
}

void Tzeb_RepairBox::RefreshPage() {
  rows.fill(RepairListEntry{});
  const int32_t n = ItemCount();
  if (n <= kRowsPerPage - 1) {
    rowsShown = n;
  } else if (page < pageCount) {
    rowsShown = kRowsPerPage;
  } else {
    // The last page holds the remainder, but a remainder of 0 means it is full, not empty: with 10
    // rows, 20 entries leave 10 on page 2.
    rowsShown = n % kRowsPerPage == 0 ? kRowsPerPage : n % kRowsPerPage;
  }
  for (int32_t i = 1; i <= rowsShown; ++i) {
    const int32_t entry = (page - 1) * kRowsPerPage + i;
    if (entry >= 1 && entry <= n) rows[static_cast<size_t>(i - 1)] = list[static_cast<size_t>(entry)];
  }
  // Counted over the whole list, not the page, so ticks on other pages still use up the box's
  // limit.
  tickedCount = static_cast<int32_t>(
      std::count_if(list.begin(), list.end(), [](const RepairListEntry& e) { return e.ticked != 0; }));
}

void Tzeb_RepairBox::PageUp() {
  page = std::max(1, page - 1);
  RefreshPage();
}

void Tzeb_RepairBox::PageDown() {
  page = std::min(pageCount, page + 1);
  RefreshPage();
}

bool Tzeb_RepairBox::ToggleRow(int32_t row) {
  if (row < 1 || row > rowsShown) return false;
  // Rows and pages both count from 1, so row 1 of page 1 is index 1, just after the placeholder.
  const int32_t index = (page - 1) * kRowsPerPage + row;
  if (index < 1 || index > ItemCount()) return false;
  RepairListEntry& entry = list[static_cast<size_t>(index)];
  if (entry.ticked == 0) {
    // With 3 uses left and 3 items ticked, 3 < 4 refuses the next one. The limits apply only when
    // a tick is set; removing one always works.
    if (usesLeft < tickedCount + 1) {
      PostTicker(GB("修复数量已达上限"));
      // The result tells whether the row holds an entry, so a refused tick returns true as well.
      return true;
    }
    if (entry.ratePercent >= 100) {
      PostTicker(GB("此物品良率完整,无须修复"));
      return true;
    }
    // An item whose definition names no maximum uses shows the rate 0 and is never ticked.
    if (entry.maxUses == 0) return true;
  }
  entry.ticked = entry.ticked == 0 ? 1 : 0;
  // The tick was changed in the list, so the page copy and tickedCount have to be renewed before
  // the next draw or click.
  RefreshPage();
  return true;
}

std::string Tzeb_RepairBox::ConfirmMessage() const {
  // The request starts with its two code bytes, the box number, a zero word and the uses left.
  // Item, second value and uses follow for each ticked entry, in list order, bag 1 before bag 2,
  // with no count of entries.
  std::string message = CodeBytes({kRepairBoxType, kRepairBoxCode}) + Tqo_MsgSender::WordToBytes(box) +
                        Tqo_MsgSender::WordToBytes(0) + CodeBytes({usesLeft});
  for (const RepairListEntry& entry : list) {
    if (entry.ticked == 0) continue;
    message += Tqo_MsgSender::WordToBytes(entry.item) + Tqo_MsgSender::WordToBytes(entry.secondValue) +
               CodeBytes({entry.uses});
  }
  return message;
}

void Tzeb_RepairBox::Confirm() {
  // With nothing ticked the click is ignored and the window stays open.
  if (tickedCount == 0) return;
  Tqo_MsgSender::Queue(ConfirmMessage());
  CloseForm();
}

void Tzeb_RepairBox::CloseForm() {
  CloseOpenedWindow(this, zeb_RepairBox);
}

const std::string& Tzeb_RepairBox::ConditionName(uint8_t uses, uint8_t maxUses) {
  // Comparing 5 * uses with multiples of maxUses tests fifths without rounding: 30 of 50 gives 150
  // >= 3 * 50, the third name, while 9 of 50 gives 45 < 50, the last.
  const int32_t u5 = 5 * uses;
  // The best name is kept for a full item; 49 of 50 already falls to the second.
  if (uses == maxUses) return GB("极佳");
  if (u5 >= 4 * maxUses) return GB("佳");
  if (u5 >= 3 * maxUses) return GB("良好");
  if (u5 >= 2 * maxUses) return GB("普通");
  if (u5 >= maxUses) return GB("不佳");
  return GB("快坏了");
}

uint16_t Tzeb_RepairBox::ConditionColour(uint8_t uses, uint8_t maxUses) {
  const int32_t u5 = 5 * uses;
  // The steps match ConditionName and have to change with it; the two best names share this
  // colour.
  if (uses == maxUses || u5 >= 4 * maxUses) return 0x07FF;
  if (u5 >= 3 * maxUses) return 0x07E0;
  if (u5 >= 2 * maxUses) return 0xFFFF;
  if (u5 >= maxUses) return 0xFFE0;
  return 0xF800;
}

uint16_t Tzeb_RepairBox::TitleColour(uint16_t box) {
  const uint32_t value = RepairBoxColourValue(box);
  // Limits the value instead of cutting it: 0xFFFF00 becomes white, where a plain cast would leave
  // 0xFF00.
  return value >= kRepairWhite ? kRepairWhite : static_cast<uint16_t>(value);
}

void Tzeb_RepairBox::Paint() {
  // Draws only the fixed parts; the title, the uses and the rows are added by PaintAndHitTest,
  // which calls this first.
  DrawInterfacePicture(pictureId, left, top, true);
  DrawInterfacePicture(backdropPicture_, left + 100, top + 100, true);
  const std::pair<int32_t, const std::string*> headers[] = {
      {95, &GB("↓点选")}, {165, &GB("物品")}, {288, &GB("良率")}, {345, &GB("状况")}};
  for (const auto& [x, text] : headers)
    DrawSmallWidgetText(left + x, top + 80, 1, kRepairHeaderColour, 0, kRepairWrap, kRepairLineHeight, *text);
}

void Tzeb_RepairBox::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // Passes the stored values back in, so box and uses stay the same and the window is shown again
  // on each visible draw.
  SetBox(box, usesLeft);
  const bool wideTitle = box >= 48030 && box <= 48032;
  DrawWidgetText(2, left + (wideTitle ? 250 : 210), top + 40, 1, TitleColour(box), 0, kRepairWrap,
                 kRepairLineHeight, RepairBoxTitle(box), 1);
  DrawSmallWidgetText(left + 400, top + 50, 1, kRepairUsesColour, 0, kRepairWrap, kRepairLineHeight,
                      GB("剩余使用次数:") + Format("%d", int{usesLeft}));
  // The rows come from the page copy, so a change to the list appears only after RefreshPage.
  if (ItemCount() > 0) {
    for (int32_t i = 0; i < rowsShown; ++i) {
      const RepairListEntry& row = rows[static_cast<size_t>(i)];
      const int32_t y = top + kRepairRowFirstText + kRowPitch * i;
      if (row.ticked != 0) DrawInterfacePicture(tickPicture_, left + 105, y, true);
      DrawSmallWidgetText(left + 135, y, 1, kRepairWhite, 0, kRepairWrap, kRepairLineHeight, row.name);
      DrawSmallWidgetText(left + 288, y, 1, kRepairWhite, 0, kRepairWrap, kRepairLineHeight, row.rate);
      DrawSmallWidgetText(left + 332, y, 1, ConditionColour(row.uses, row.maxUses), 0, kRepairWrap,
                          kRepairLineHeight, ConditionName(row.uses, row.maxUses));
    }
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void Tzeb_RepairBox::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // The test against the top edge is needed because integer division rounds toward zero: a click 5
  // pixels above the first row would otherwise count as row 1.
  if (x < left + kRepairRowLeft || x >= left + kRepairRowRight || y < top + kRepairRowTop) return;
  // With a pitch of 27, a click 160 below the window's top gives 60 / 27 + 1 = row 3.
  const int32_t row = (y - top - kRepairRowTop) / kRowPitch + 1;
  // Stands in for a lower edge: clicks below the last row of a page give a larger number and are
  // dropped.
  if (row <= kRowsPerPage) ToggleRow(row);
}

void OpenRepairBox(uint16_t box, uint8_t uses) {
  // While a box is open a second call does nothing, so the open one keeps its own number, uses and
  // ticks.
  if (zeb_RepairBox != nullptr || qo_MenuHandler == nullptr) return;
  zeb_RepairBox = new Tzeb_RepairBox;
  qo_MenuHandler->AddWindow(zeb_RepairBox);
  zeb_RepairBox->SetBox(box, uses);
  // Last, because the list is chosen by the repair kind that SetBox has just stored.
  zeb_RepairBox->FillList();
}
