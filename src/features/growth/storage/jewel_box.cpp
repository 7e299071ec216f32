// The jewel box window: the bag-4 grid, the contents list, the deposit and withdrawal questions and
// the list's scrolling.
#include "features/growth/storage/jewel_box.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "platform/colours16.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/scroll_bars.h"
#include "ui/tabbed_grid.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Lets the player move jewels between bag 4 and a stored table of 30 entries by asking for a
// number and sending a request. OpenJewelBoxWindow makes the window, whose constructor empties the
// table and fills the grid, and Open then reads the server's list into the table. A grid click or
// a row click picks an entry in chosen, and the number dialog later calls back through the global
// pointer, so the answer methods read chosen again and check it. Those methods only send; they do
// not change the stored counts. List painting, clicks and the thumb share scrollPosition and
// entryCount.
std::array<TJewelBoxEntry, kJewelBoxEntries> JewelBoxTable{};
Tmav_JewelBox* mav_JewelBox = nullptr;

namespace {

// Two bytes of item id followed by one byte of count.
constexpr size_t kJewelRecordBytes = 3;
constexpr int32_t kJewelBag = 4;
// RowAt and PaintAndHitTest both build on these offsets from the window's corner, so the text and
// the clickable strip move together when one is changed.
constexpr int32_t kJewelRowLeft = 110;
constexpr int32_t kJewelRowRight = 294;
constexpr int32_t kJewelRowTop = 292;
constexpr int32_t kJewelRowStep = 21;
constexpr int32_t kJewelRowHeight = 16;
constexpr int32_t kJewelRowWrap = 128;
constexpr int32_t kJewelRowLine = 20;
constexpr uint16_t kJewelTitleInk = 0xFE04;

const bool kJewelBoxRegistered =
    RegisterWindowFactory("Tmav_JewelBox", []() -> Tqo_GrBasic* { return new Tmav_JewelBox; });

Tqo_Button* MakeJewelButton(Tqo_Form* form, int32_t x, int32_t y, int32_t size, const char* picture) {
  auto* button = new Tqo_Button(form);
  button->SetBounds(x, y, size, size);
  button->pictureId = FindInterfacePictureId(picture);
  return button;
}

// "您将存入" + name + "  请输入数量 1.." + most: the withdrawal asks with the same words.
std::string JewelPrompt(const std::string& name, int32_t most) {
  // With 3 pieces already stored, AskDeposit passes 5 - 3, and the text ends in "1..2".
  return GB("您将存入") + name + GB("  请输入数量 1..") + Format("%d", most);
}

}  // namespace

// Both ranges include their end values. The constructor applies this test when it fills the grid,
// and AskDeposit relies on that, since it does not test the item again.
bool IsJewelBoxItem(uint16_t item) {
  return (item >= 59201 && item <= 59300) || (item >= 61766 && item <= 61810);
}

Tmav_JewelBox::Tmav_JewelBox() {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(277, 24, 383, 460);
  UseFrameStyle2();
  framePicture = FindInterfacePictureId("psn001");
  headerPicture = FindInterfacePictureId("advskl04");
  listPicture = FindInterfacePictureId("scr004");
  // The table is global and outlives the window, so entries of an earlier opening are dropped
  // here. ParseEntries writes only the records it receives and needs the rest to be free already.
  JewelBoxTable.fill(TJewelBoxEntry{});

  grid = new TDox_Grid(this);
  grid->SetBounds(64, 88, 200, 160);
  grid->SetBackgroundPicture("market03");
  grid->Build(4, 5, 0, 1);
  grid->CreateScrollBar({0, 0, 27, 168}, "scr001", {}, "scr002", {}, "scr003", {}, 168, 4);
  grid->OnCellRightClick = [this](uint16_t item, uint16_t, uint8_t, uint8_t, int32_t, int32_t) {
    AskDeposit(item);
  };
  // Without an own character the grid simply stays empty.
  if (qo_Role != nullptr) {
    const Bag& bag = qo_Role->BagAt(kJewelBag);
    // BagAt takes the bag number 4, while BagLength is indexed from 0, hence the - 1. The clamp
    // keeps the loop inside the bag even if the stored length is negative or larger than the bag.
    const int32_t used = std::clamp(qo_Role->BagLength[kJewelBag - 1], 0, static_cast<int32_t>(bag.size()));
    for (int32_t i = 0; i < used; ++i) {
      const BagSlot& slot = bag[static_cast<size_t>(i)];
      if (!IsJewelBoxItem(slot.item)) continue;
      grid->PutInFreeSlot(/*tab=*/1, /*item=*/slot.item, /*secondValue=*/slot.valueWord, /*grade=*/slot.uses,
                          /*state=*/slot.state);
    }
  }

  upButton = MakeJewelButton(this, 256, 267, 12, "scr007");
  upButton->onClick = [this](TObject*, int32_t) { ScrollUp(); };
  downButton = MakeJewelButton(this, 256, 425, 12, "scr008");
  downButton->onClick = [this](TObject*, int32_t) { ScrollDown(); };
  thumb = new Tqo_ScrollButton(this);
  thumb->orientation = kVertical;
  thumb->SetBounds(257, 278, 10, 10);
  thumb->pictureId = FindInterfacePictureId("scr005");
  thumb->SetMinPos(kThumbTop);
  thumb->SetMaxPos(kThumbBottom);
  // Dragging changes only the scroll position; releasing runs PlaceThumb, which snaps the thumb to
  // the place that belongs to the whole row reached.
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
  thumb->onRelease = [this](TObject*, uint8_t, int32_t) { PlaceThumb(); };
  closeBox = MakeJewelButton(this, 320, 30, 16, "cls002");
  closeBox->onClick = [this](TObject*, int32_t) { Close(); };
  // Shown by Open, which follows at once.
  visible = false;
}

Tmav_JewelBox::~Tmav_JewelBox() {
  // The comparison keeps a window that is not the current one from clearing the pointer to the one
  // that is.
  if (mav_JewelBox == this) mav_JewelBox = nullptr;
}

int32_t Tmav_JewelBox::ParseEntries(std::string_view list) {
  // Whole records only: 31 bytes give 10 records and the last byte is dropped. The cap of 30 keeps
  // the writes below inside the table however long the list is.
  const int32_t records =
      static_cast<int32_t>(std::min(list.size() / kJewelRecordBytes, static_cast<size_t>(kJewelBoxEntries)));
  for (int32_t n = 0; n < records; ++n) {
    const std::string_view record =
        list.substr(static_cast<size_t>(n) * kJewelRecordBytes, kJewelRecordBytes);
    TJewelBoxEntry& entry = JewelBoxTable[static_cast<size_t>(n)];
    entry.item = RawStringToWord(record.substr(0, 2));
    // The cast turns a possibly signed char into 0..255, so a high byte does not become a negative
    // count.
    entry.count = static_cast<uint8_t>(record[2]);
    const int32_t definition = ItemRecordOfNumber(entry.item);
    entry.name = ItemNameOfRecord(definition);
    entry.weight = ItemWeightOfRecord(definition);
  }
  return records;
}

void Tmav_JewelBox::Open(std::string_view list) {
  entryCount = ParseEntries(list);
  // A new window has scrollPosition 0, so 9 entries show 6 rows and 4 entries show 4.
  rowsShown = scrollPosition + kRows <= entryCount ? kRows : entryCount;
  ShowOpenedWindow(this);
}

void Tmav_JewelBox::AskDeposit(uint16_t item) {
  int32_t found = -1;
  // Finds the item's own entry or the first free one, whichever comes first. This relies on the
  // used entries standing together from index 0: a match behind a free entry would not be reached.
  for (int32_t i = 0; i < kJewelBoxEntries; ++i) {
    TJewelBoxEntry& entry = JewelBoxTable[static_cast<size_t>(i)];
    if (entry.item == 0) {
      const int32_t record = ItemRecordOfNumber(item);
      // The free entry takes the item at once with count 0, because the prompt and AnswerDeposit
      // both read the name and item from the table rather than from the argument.
      entry = TJewelBoxEntry{item, 0, ItemNameOfRecord(record), ItemWeightOfRecord(record)};
      found = i;
      break;
    }
    if (entry.item == item) {
      found = i;
      break;
    }
  }
  // Reached when all 30 entries hold other items.
  if (found < 0) {
    PostTicker(GB("聚宝盒空间已满"));
    return;
  }
  chosen = found;
  chosenByte = static_cast<uint8_t>(found);
  const TJewelBoxEntry& entry = JewelBoxTable[static_cast<size_t>(found)];
  storedForDeposit = entry.count;
  if (entry.count >= kMostPieces) {
    PostTicker(GB("已超过存放上限"));
    return;
  }
  if (qo_TextInputForm == nullptr) return;
  qo_TextInputForm->AskNumber(JewelPrompt(entry.name, kMostPieces - entry.count), kMostSent,
                              [](bool ok, int32_t n) {
                                // The answer may come after the window has closed, so the callback
                                // goes through the global, which the destructor clears, instead of
                                // holding a pointer to this window.
                                if (mav_JewelBox != nullptr) mav_JewelBox->AnswerDeposit(ok, n);
                              });
}

void Tmav_JewelBox::AnswerDeposit(bool confirmed, int32_t n) {
  // A cancelled question or a number below 1 ends silently. The index is tested again because
  // chosen starts at -1 and is set by a separate call.
  if (!confirmed || n <= 0 || chosen < 0 || chosen >= kJewelBoxEntries) return;
  const TJewelBoxEntry& entry = JewelBoxTable[static_cast<size_t>(chosen)];
  // The count travels as one byte: more than 255 would arrive as another number.
  if (n > kMostSent || qo_Role == nullptr || qo_Role->CountItemSlots(entry.item) < n) {
    PostTicker(GB("输入数量不符"));
    return;
  }
  // The checks above leave n in 1..255, so the cast loses nothing.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendJewelBoxPut(entry.item, static_cast<uint8_t>(n));
}

void Tmav_JewelBox::AskWithdraw(int32_t entryIndex) {
  if (entryIndex < 0 || entryIndex >= kJewelBoxEntries) return;
  chosen = entryIndex;
  chosenByte = static_cast<uint8_t>(entryIndex);
  const TJewelBoxEntry& entry = JewelBoxTable[static_cast<size_t>(entryIndex)];
  if (qo_TextInputForm == nullptr) return;
  qo_TextInputForm->AskNumber(JewelPrompt(entry.name, entry.count), kMostSent, [](bool ok, int32_t n) {
    if (mav_JewelBox != nullptr) mav_JewelBox->AnswerWithdraw(ok, n);
  });
}

void Tmav_JewelBox::AnswerWithdraw(bool confirmed, int32_t n) {
  if (!confirmed || n <= 0 || chosen < 0 || chosen >= kJewelBoxEntries) return;
  const TJewelBoxEntry& entry = JewelBoxTable[static_cast<size_t>(chosen)];
  // Besides refusing too large a number, this bounds n by a one-byte count, which is what makes
  // the cast in the request below exact.
  if (n > entry.count) {
    PostTicker(GB("输入数量不符"));
    return;
  }
  // The whole stored amount must fit, whatever the number taken.
  const int64_t load =
      int64_t{entry.count} * entry.weight + (qo_Role != nullptr ? qo_Role->CurrentLoad() : 0);
  // The load was computed in 64 bits so that count times weight cannot overflow. With 4 pieces of
  // weight 50 stored and a load of 900, the sum is 1100, so a maximum of 1000 refuses even a
  // single piece. A missing character is refused with the same notice.
  if (qo_Role == nullptr || load > qo_Role->MaxLoad()) {
    PostTicker(GB("负重不足"));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendJewelBoxTake(entry.item, static_cast<uint8_t>(n));
}

void Tmav_JewelBox::ScrollUp() {
  scrollPosition = std::max(scrollPosition - 1, 0);
  PlaceThumb();
}

void Tmav_JewelBox::ScrollDown() {
  // The inner minimum stops at the last full page: 8 entries allow positions 0 to 2. With fewer
  // than six entries the limit is negative, and the outer maximum brings it back to 0.
  scrollPosition = std::max(std::min(scrollPosition + 1, entryCount - kRows), 0);
  PlaceThumb();
}

void Tmav_JewelBox::ThumbMoved() {
  if (entryCount <= kRows) return;
  // Maps the 132-pixel track onto the scroll range, rounding down. With 10 entries and the thumb
  // at 345, 4 * 65 / 132 gives position 1; PlaceThumb then puts the thumb at 280 + 132 * 1 / 4 =
  // 313.
  scrollPosition = (entryCount - kRows) * (thumb->Position() - kThumbTop) / (kThumbBottom - kThumbTop);
}

void Tmav_JewelBox::PlaceThumb() {
  // Six entries or fewer have nothing to scroll, and exactly six would make the divisor below
  // zero.
  const int32_t place = entryCount <= kRows
                            ? kThumbTop
                            : kThumbTop + (kThumbBottom - kThumbTop) * scrollPosition / (entryCount - kRows);
  thumb->SetBounds(thumb->left, place, thumb->width, thumb->height);
}

void Tmav_JewelBox::Close() {
  CloseOpenedWindow(this, mav_JewelBox);
}

int32_t Tmav_JewelBox::RowAt(int32_t x, int32_t y) const {
  // Takes screen coordinates. Right and bottom edges are exclusive, and rows are 16 pixels high at
  // a step of 21, so the 5 pixels between two rows hit nothing. Row 2 covers top + 334 to top +
  // 349.
  if (x < left + kJewelRowLeft || x >= left + kJewelRowRight) return -1;
  for (int32_t r = 0; r < rowsShown; ++r) {
    const int32_t rowTop = top + kJewelRowTop + kJewelRowStep * r;
    if (y >= rowTop && y < rowTop + kJewelRowHeight) return r;
  }
  return -1;
}

void Tmav_JewelBox::Paint() {
  DrawInterfacePicture(framePicture, left, top, true);
  DrawInterfacePicturePart(framePicture, left + 64, top + 250, TRect{50, 72, 285, 130}, true);
  DrawInterfacePicture(headerPicture, left + 96, top + 267, true);
  DrawWidgetText(2, left + 118, top + 58, 1, kJewelTitleInk, 0, 180, 18, GB("使用聚宝盒"));
}

void Tmav_JewelBox::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const int32_t hovered = RowAt(manager.MouseX(), manager.MouseY());
  for (int32_t r = 0; r < rowsShown; ++r) {
    const int32_t index = r + scrollPosition;
    // Keeps a row that would fall outside the 30-entry table from being read.
    if (index < 0 || index >= kJewelBoxEntries) break;
    const TJewelBoxEntry& entry = JewelBoxTable[static_cast<size_t>(index)];
    const bool lit = r == hovered;
    DrawSmallWidgetText(left + kJewelRowLeft, top + kJewelRowTop + kJewelRowStep * r, 1,
                        lit ? kColourYellow : kColourWhite, lit ? kColourRed : 0, kJewelRowWrap,
                        kJewelRowLine, entry.name + " " + Format("%d", int32_t{entry.count}));
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void Tmav_JewelBox::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  // RowAt counts visible rows, so the scroll position is added to get the table index: row 2 at
  // position 3 is entry 5.
  if (row >= 0) AskWithdraw(row + scrollPosition);
}

void OpenJewelBoxWindow(std::string_view list) {
  if (mav_JewelBox != nullptr || qo_MenuHandler == nullptr) return;
  mav_JewelBox = new Tmav_JewelBox;
  // The global is set before the window is registered and opened. While it is set, a further list
  // is ignored, so the open window keeps its table and scroll position.
  qo_MenuHandler->AddWindow(mav_JewelBox);
  mav_JewelBox->Open(list);
}
