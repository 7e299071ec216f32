// The record of the arts the server keeps: filling, the stale ids sent back, drawing and selection.
#include "features/growth/selfmade/art_record.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Lists the own role's recorded arts with their levels in a scrolling window. OpenArtRecordWindow
// makes the window and hands the server's bytes to Fill, which keeps the arts the role has, sends
// the other ids back and only then shows the window. Painting and clicking both find their item
// through RowAt, so the highlighted row is also the one a click selects.
TDox_RecordWugon* Dox_RecordWugon = nullptr;

namespace {

constexpr uint8_t kRecordStaleSubCode = 181;
constexpr int32_t kRecordWidth = 270;
constexpr int32_t kRecordHeight = 350;
constexpr uint16_t kRecordTitle = kColourBlue;
constexpr uint16_t kRecordRowText = 0x0015;
constexpr uint16_t kRecordHotText = kColourYellow;
constexpr uint16_t kRecordHotBack = kColourRed;
constexpr int32_t kRecordGlyph = 8;

const bool kRecordRegistered =
    RegisterWindowFactory("TDox_RecordWugon", []() -> Tqo_GrBasic* { return new TDox_RecordWugon; });

uint16_t RecordWord(std::string_view data, size_t at) {
  // Reads the low byte first: 34 12 in hex gives 0x1234. The casts to uint8_t stop bytes from 0x80
  // up being sign-extended into the other half. The caller must make sure that at + 1 is inside
  // the data.
  return static_cast<uint16_t>(static_cast<uint8_t>(data[at]) | static_cast<uint8_t>(data[at + 1]) << 8);
}

}  // namespace

TDox_RecordWugon::TDox_RecordWugon() {
  SetBounds(290, 85, kRecordWidth, kRecordHeight);
  pictureId = FindInterfacePictureId("ash001");
  trackPicture = FindInterfacePictureId("scr004");
  closeBox->SetBounds(233, 0, 16, 16);
  upButton->pictureId = FindInterfacePictureId("scr007");
  upButton->SetBounds(237, 40, 12, 12);
  downButton->pictureId = FindInterfacePictureId("scr008");
  downButton->SetBounds(237, kRecordHeight - 72, 12, 12);
  thumb->pictureId = FindInterfacePictureId("scr005");
  thumb->SetBounds(238, 58, 10, 10);
  thumb->SetMinPos(58);
  thumb->SetMaxPos(kRecordHeight - 90);
  page = kRows;
}

TDox_RecordWugon::~TDox_RecordWugon() {
  if (Dox_RecordWugon == this) Dox_RecordWugon = nullptr;
}

// Appends to names and levels without clearing them, so it expects a freshly made window.
void TDox_RecordWugon::Fill(std::string_view data) {
  std::string stale;
  // Each entry is four bytes, the art id and then its level. An incomplete tail is ignored: 10
  // bytes give two entries.
  for (size_t at = 0; at + 4 <= data.size(); at += 4) {
    const uint16_t art = RecordWord(data, at);
    const uint16_t level = RecordWord(data, at + 2);
    if (art != 0 && qo_Role != nullptr && qo_Role->HasArt(art)) {
      // A name is added even when it is empty, because names and levels must stay the same length;
      // both are read with one index.
      names.push_back(KFManager != nullptr ? KFManager->ArtName(art) : std::string());
      levels.push_back(level);
    } else {
      // Takes in every id that was not listed: id 0, arts the role lacks and, with no role, all of
      // them.
      stale += Tqo_MsgSender::WordToBytes(art);
    }
  }
  // The ids go back together in one message, and none is sent when every entry was listed.
  if (!stale.empty() && qo_MsgSender != nullptr) qo_MsgSender->SendGameCmd(kRecordStaleSubCode, stale);
  itemCount = static_cast<int32_t>(names.size());
  visibleCount = itemCount < firstItem + kRows ? itemCount : kRows;
  ShowOpenedWindow(this);
}

// Takes screen coordinates and returns the item's index in the lists, with the scroll offset
// already added, or -1 when no item is hit.
int32_t TDox_RecordWugon::RowAt(int32_t x, int32_t y) const {
  const int32_t lx = x - left;
  const int32_t ly = y - top;
  if (lx < kNameLeft || lx >= kLevelRight) return -1;
  for (int32_t r = 0; r < visibleCount; ++r) {
    const int32_t rowTop = kRowTop + kRowAdvance * r;
    const int32_t item = firstItem + r;
    // The lower edge is excluded, so a point belongs to one row at most when rows touch. The last
    // test keeps rows past the end of a scrolled list from being hit.
    if (ly >= rowTop && ly < rowTop + kRowHeight && item < itemCount) return item;
  }
  return -1;
}

void TDox_RecordWugon::CloseForm() {
  names.clear();
  levels.clear();
  CloseOpenedWindow(this, Dox_RecordWugon);
}

void TDox_RecordWugon::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawInterfacePicturePart(trackPicture, left + 246, top + 65, TRect{0, 0, 10, 40}, true);
  DrawInterfacePicturePart(trackPicture, left + 246, top + 105, TRect{0, 120, 10, 296}, true);
  DrawWidgetText(2, left + 55, top + 15, 1, kRecordTitle, 0, 200, 16, GB("目前武功记录"));
  DrawSmallWidgetText(left + 192, top + 47, 1, kRecordTitle, 0, 60, 16, GB("等级"));
}

void TDox_RecordWugon::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const int32_t hovered = RowAt(manager.MouseX(), manager.MouseY());
  for (int32_t r = 0; r < visibleCount; ++r) {
    const int32_t item = firstItem + r;
    if (item >= itemCount) break;
    const bool hot = item == hovered || item == selectedItem;
    const uint16_t colour = hot ? kRecordHotText : kRecordRowText;
    const uint16_t back = hot ? kRecordHotBack : 0;
    const uint8_t mode = hot ? 0 : 1;
    const int32_t y = top + kRowTop + kRowAdvance * r;
    const auto index = static_cast<size_t>(item);
    DrawSmallWidgetText(left + kNameLeft, y, mode, colour, back, 144, kRowHeight, names[index]);
    const std::string level = std::to_string(levels[index]);
    // Right-aligns the level by counting 8 pixels per digit: "12" starts 16 pixels left of
    // kLevelRight.
    const int32_t levelLeft = kLevelRight - kRecordGlyph * static_cast<int32_t>(level.size());
    DrawSmallWidgetText(left + levelLeft, y, mode, colour, back, 90, kRowHeight, level);
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void TDox_RecordWugon::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  // A click beside the rows keeps the earlier selection.
  if (row >= 0) selectedItem = row;
}

void OpenArtRecordWindow(std::string_view data) {
  // While a record window is open, newly arriving data is dropped and the open list stays as it
  // is.
  if (Dox_RecordWugon != nullptr) return;
  TDox_RecordWugon* window = MakeOpenedWindow(Dox_RecordWugon);
  if (window == nullptr) return;
  window->Fill(data);
}
