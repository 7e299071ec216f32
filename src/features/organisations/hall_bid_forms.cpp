// The main halls' bid list and summit ranking windows.
#include "features/organisations/hall_bid_forms.h"

#include <algorithm>

#include "actors/directories/org_manager.h"
#include "common/format.h"
#include "common/main_hall_texts.h"
#include "common/message_fields.h"
#include "hud/dialog_buttons.h"
#include "platform/colours16.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/scroll_bars.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

TDox_OrgCompetePrice* Dox_OrgCompetePrice = nullptr;
TDox_IntegrationRankOrg* Dox_IntegrationRankOrg = nullptr;

namespace {

constexpr int32_t kHallListLeft = 105;
constexpr int32_t kHallListTop = 65;
constexpr int32_t kHallListWidth = 599;
constexpr int32_t kHallListHeight = 422;
constexpr uint8_t kHallLargeGlyphs = 2;
constexpr int32_t kHallBidWrap = 192;
constexpr int32_t kHallBidRight = 488;
constexpr int32_t kHallGlyphWidth = 8;
constexpr int32_t kRankRowTop = 132;
constexpr int32_t kRankRowPitch = 30;

// The constant exists for its initialiser: the registration runs during static initialisation,
// before any window is asked for by its class name.
const bool kHallBidRegistered =
    RegisterWindowFactory("TDox_OrgCompetePrice", []() -> Tqo_GrBasic* { return new TDox_OrgCompetePrice; });
const bool kHallRankRegistered = RegisterWindowFactory(
    "TDox_IntegrationRankOrg", []() -> Tqo_GrBasic* { return new TDox_IntegrationRankOrg; });

Tqo_Button* HallListArrow(Tqo_Form& window, const char* picture, int32_t y) {
  auto* arrow = new Tqo_Button(&window);
  arrow->SetBounds(519, y, 12, 12);
  arrow->pictureId = FindInterfacePictureId(picture);
  arrow->enabled = true;
  return arrow;
}

void HallText(int32_t x, int32_t y, uint16_t colour, const std::string& text) {
  DrawSmallWidgetText(x, y, 1, colour, 0, kHallListWidth, 20, text);
}

// All four edges count as inside, as in RowAt.
bool MouseWithin(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  if (qo_MenuHandler == nullptr) return false;
  const int32_t x = qo_MenuHandler->MouseX();
  const int32_t y = qo_MenuHandler->MouseY();
  return x >= left && x <= right && y >= top && y <= bottom;
}

// The organisation's name in the directory; empty when it is not there.
bool DirectoryOrgName(int32_t orgId, std::string& name) {
  // The range is tested before the cast to 16 bits; otherwise an id of 65537 would wrap to 1 and
  // give another organisation's name.
  if (qo_OrgManager == nullptr || orgId < 0 || orgId > 0xFFFF) return false;
  const Tqo_Organization* org = qo_OrgManager->FindOrganization(static_cast<uint16_t>(orgId));
  if (org == nullptr) return false;
  name = org->GetName();
  return true;
}

}  // namespace

// Builds just the frame and hands both widgets back through the reference parameters; each window
// attaches its own handlers afterwards. The thumb's travel uses the bid list's constants, which
// PlaceThumb and ThumbMoved rely on for their scale.
void MakeHallListFrame(Tqo_Form& window, Tqo_CloseButton*& closeBox, Tqo_ScrollButton*& thumb) {
  window.SetBounds(kHallListLeft, kHallListTop, kHallListWidth, kHallListHeight);
  window.pictureId = FindInterfacePictureId("alf001");
  window.visible = false;
  closeBox = new Tqo_CloseButton(&window);
  closeBox->SetBounds(555, 27, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  thumb = new Tqo_ScrollButton(&window);
  thumb->orientation = kVertical;
  thumb->SetBounds(520, TDox_OrgCompetePrice::kThumbTop, 10, 10);
  thumb->pictureId = FindInterfacePictureId("scr005");
  thumb->SetMinPos(TDox_OrgCompetePrice::kThumbTop);
  thumb->SetMaxPos(TDox_OrgCompetePrice::kThumbBottom);
}

std::vector<THallBid> ReadHallBids(const std::string& records) {
  std::vector<THallBid> bids;
  size_t at = 0;
  while (at < records.size()) {
    // The cast to uint8_t keeps length bytes from 128 up positive where char is signed; without it
    // they would turn into huge sizes.
    const size_t length = static_cast<uint8_t>(records[at]);
    // A record takes 1 + length + 8 bytes, so a 4-byte name needs 13. With 12 left the loop ends,
    // and the bids read so far are still returned. The loop condition keeps the subtraction from
    // wrapping.
    if (records.size() - at < 1 + length + sizeof(int64_t)) break;
    THallBid bid;
    bid.name = records.substr(at + 1, length);
    TNetCommon_Read reader;
    reader.SetText(records.substr(at + 1 + length, sizeof(int64_t)), 1);
    bid.bid = reader.ReadInt64();
    bids.push_back(std::move(bid));
    at += 1 + length + sizeof(int64_t);
  }
  return bids;
}

// --- TDox_OrgCompetePrice ---------------------------------------------------------------------------

TDox_OrgCompetePrice::TDox_OrgCompetePrice() {
  MakeHallListFrame(*this, closeBox, thumb);
  // The press handler does the closing through Close, which frees the window; the ranking leaves
  // this flag alone and is merely hidden.
  closeBox->ownerClosesItself = true;
  closeBox->onPress = [this](TObject*, TShiftState, int32_t) { Close(); };
  upArrow = HallListArrow(*this, "scr007", 87);
  upArrow->onPress = [this](TObject*, TShiftState, int32_t) { LineUp(); };
  downArrow = HallListArrow(*this, "scr008", 316);
  downArrow->onPress = [this](TObject*, TShiftState, int32_t) { LineDown(); };
  // The two handlers work in opposite directions: a moved thumb sets firstRow, and on release the
  // thumb snaps to the exact place of the row it landed on.
  thumb->onChange = [this](TObject*) { ThumbMoved(); };
  thumb->onRelease = [this](TObject*, TShiftState, int32_t) { PlaceThumb(); };
}

TDox_OrgCompetePrice::~TDox_OrgCompetePrice() {
  // The comparison keeps the global intact when the window being destroyed is not the one it
  // points to.
  if (Dox_OrgCompetePrice == this) Dox_OrgCompetePrice = nullptr;
}

// Names and bids are filled in step, so one index serves both lists and `selected`. Row count and
// rows shown must be set before PlaceThumb, which works from the count.
void TDox_OrgCompetePrice::Fill(int32_t hall, const std::vector<THallBid>& records) {
  title = GB("「") + MainHallName(hall) + GB("」") + GB("竞标情况");
  names.clear();
  bids.clear();
  int32_t k = 1;
  for (const THallBid& record : records) {
    // Numbers start at 1 in the order received: the third bidder "abc" becomes "3_abc".
    names.push_back(Format("%d", k++) + "_" + record.name);
    bids.push_back(Format("%lld", static_cast<long long>(record.bid)));
  }
  rowCount = static_cast<int32_t>(records.size());
  if (rowCount < kRowsShown) {
    rowsShown = rowCount;
    firstRow = 0;
  } else {
    rowsShown = kRowsShown;
  }
  PlaceThumb();
  ShowOpenedWindow(this);
}

void TDox_OrgCompetePrice::LineUp() {
  if (firstRow > 0) --firstRow;
  PlaceThumb();
}

void TDox_OrgCompetePrice::LineDown() {
  // The last page stays full: with 15 rows firstRow stops at 4. With 11 or fewer the limit is zero
  // or negative and the list never moves down.
  if (firstRow < rowCount - kRowsShown) ++firstRow;
  PlaceThumb();
}

void TDox_OrgCompetePrice::PlaceThumb() {
  // This branch also keeps the divisor below from being zero, which it would be at exactly 11
  // rows. With 21 rows and firstRow 5 the thumb goes to 100 + 205 * 5 / 10 = 202.
  if (rowCount <= kRowsShown) {
    thumb->SetTop(kThumbTop);
  } else {
    thumb->SetTop(kThumbTop + (kThumbBottom - kThumbTop) * firstRow / (rowCount - kRowsShown));
  }
}

void TDox_OrgCompetePrice::ThumbMoved() {
  // The reverse of PlaceThumb, rounded down: with 21 rows the last offset, 10, is reached only at
  // position 305, while 304 gives 9. Short lists leave firstRow untouched.
  if (rowCount > kRowsShown)
    firstRow = (rowCount - kRowsShown) * (thumb->Position() - kThumbTop) / (kThumbBottom - kThumbTop);
}

void TDox_OrgCompetePrice::Close() {
  // Runs from the handler of the window's own close box, so freeing is queued rather than done on
  // the spot. The emptied global lets OpenHallBidList make the next window.
  CloseOpenedWindow(this, Dox_OrgCompetePrice);
}

int32_t TDox_OrgCompetePrice::RowAt(int32_t x, int32_t y) const {
  if (x < left + kRowLeft || x > left + kRowRight) return -1;
  // Each row takes 17 of its 20 pixels, and the gap picks nothing: at top + 126 the row is 0, at
  // top + 128 none, at top + 130 it is 1.
  for (int32_t i = 0; i < rowsShown; ++i) {
    const int32_t rowTop = top + kRowTop + kRowPitch * i;
    if (y >= rowTop && y <= rowTop + 16) return i;
  }
  return -1;
}

void TDox_OrgCompetePrice::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  DrawWidgetText(kHallLargeGlyphs, left + 180, top + 41, 1, kColourYellow, 0, kHallListWidth, 24, title);
  HallText(left + 80, top + 90, kColourYellow, GB("---------组织名称---------"));
  HallText(left + 312, top + 90, kColourYellow, GB("---------竞标价---------"));
  for (int32_t i = 0; i < rowsShown; ++i) {
    const auto entry = static_cast<size_t>(firstRow + i);
    if (entry >= names.size()) break;
    const int32_t y = top + kRowTop + kRowPitch * i;
    // Bids are right-aligned by counting 8 pixels for each character: "12345" starts at 488 - 40 =
    // 448 from the window's left edge.
    const int32_t bidX = left + kHallBidRight - kHallGlyphWidth * static_cast<int32_t>(bids[entry].size());
    // The same rectangle as in RowAt, so the row that lights up is the one a click would select.
    const bool hovered = MouseWithin(left + kRowLeft, y, left + kRowRight, y + 16);
    const uint16_t colour = hovered ? kColourYellow : kColourWhite;
    const uint8_t mode = hovered ? 0 : 1;
    DrawSmallWidgetText(left + kRowLeft, y, mode, colour, kColourRed, kHallBidWrap, 20, names[entry]);
    DrawSmallWidgetText(bidX, y, mode, colour, kColourRed, kHallListWidth, 20, bids[entry]);
    // `selected` is an index into the whole list, not a shown row, so the mark scrolls along with
    // its entry. It is painted over the text already drawn.
    if (static_cast<int32_t>(entry) == selected) {
      DrawSmallWidgetText(left + kRowLeft, y, 1, kColourYellow, 0, kHallBidWrap, 20, names[entry]);
      DrawSmallWidgetText(bidX, y, 1, kColourYellow, 0, kHallListWidth, 20, bids[entry]);
    }
  }
}

void TDox_OrgCompetePrice::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row >= 0) {
    selected = firstRow + row;
    return;
  }
  // Rows end at 504 and the thumb's column starts at 520, so the two areas never compete. A click
  // in the column above the thumb's top steps one line up, any other there one line down.
  const int32_t thumbLeft = left + thumb->left;
  if (x >= thumbLeft && x < thumbLeft + thumb->width && y >= top + kThumbTop && y <= top + kThumbBottom) {
    if (y < top + thumb->top) {
      LineUp();
    } else {
      LineDown();
    }
  }
}

// --- TDox_IntegrationRankOrg ------------------------------------------------------------------------

TDox_IntegrationRankOrg::TDox_IntegrationRankOrg() {
  MakeHallListFrame(*this, closeBox, thumb);
  // The shared close box hides the window; its modality ends with it.
  closeBox->onPress = [this](TObject*, TShiftState, int32_t) {
    // Modality is ended only when this window holds it, so that of another window is left alone.
    if (qo_MenuHandler != nullptr && qo_MenuHandler->modalWindow == this)
      qo_MenuHandler->SetModal(false, this);
  };
}

TDox_IntegrationRankOrg::~TDox_IntegrationRankOrg() {
  if (Dox_IntegrationRankOrg == this) Dox_IntegrationRankOrg = nullptr;
}

void TDox_IntegrationRankOrg::Fill(const std::string& pairs) {
  // The window is reused, so old entries are cleared first; a shorter ranking would otherwise keep
  // the tail of the previous one.
  entries.fill(TEntry{});
  TNetCommon_Read reader;
  reader.SetText(pairs, 1);
  for (TEntry& entry : entries) {
    // A pair is two 4-byte integers. 20 bytes fill two entries, and the 4 left over are ignored.
    if (reader.BytesLeft() < 8) break;
    entry.orgId = reader.ReadInteger();
    entry.score = reader.ReadInteger();
  }
  // A hide still queued from the last closing is withdrawn, as it would take the refilled window
  // off the screen again.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->UnqueueHide(this);
  ShowOpenedWindow(this);
}

bool TDox_IntegrationRankOrg::RowTexts(int32_t n, std::string& name, std::string& score) const {
  if (n < 1 || n > kEntries) return false;
  const TEntry& entry = entries[static_cast<size_t>(n - 1)];
  // Id 0 marks an unused entry and gives no row. An id the directory does not know still gets its
  // row, but with the placeholder in place of both name and score.
  if (entry.orgId == 0) return false;
  if (DirectoryOrgName(entry.orgId, name)) {
    score = Format("%d", entry.score);
  } else {
    name = GB("无");
    score = GB("无");
  }
  return true;
}

void TDox_IntegrationRankOrg::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  HallText(left + 260, top + 50, kColourYellow, GB("总坛巅峰榜"));
  HallText(left + 80, top + 95, kColourYellow, GB("名次"));
  HallText(left + 145, top + 95, kColourYellow, GB("组      织"));
  HallText(left + 300, top + 95, kColourYellow, GB("积分统计"));
  HallText(left + 80, top + 107, kColourYellow, "------");
  HallText(left + 145, top + 107, kColourYellow, "----------");
  HallText(left + 300, top + 107, kColourYellow, "------------");
  // Rows lie 30 pixels apart from y 132; those that would fall below the frame are not drawn.
  for (int32_t n = 1; n <= kEntries; ++n) {
    const int32_t y = kRankRowTop + kRankRowPitch * (n - 1);
    // y is relative to the frame. With a height of 422, rank 10 at 402 just fits (402 + 20 = 422)
    // and rank 11 at 432 ends the loop, so at most ten ranks are painted.
    if (y + 20 > height) break;
    std::string name, score;
    // An empty entry leaves its line blank; later ranks keep their number and place instead of
    // moving up.
    if (!RowTexts(n, name, score)) continue;
    HallText(left + 80, top + y, kColourWhite, Format("%d", n));
    HallText(left + 145, top + y, kColourWhite, name);
    HallText(left + 300, top + y, kColourWhite, score);
  }
}

void OpenHallBidList(int32_t hall, const std::string& records) {
  // While a list is open, new records are dropped, even those for another hall.
  if (Dox_OrgCompetePrice != nullptr) return;
  TDox_OrgCompetePrice* window = MakeOpenedWindow(Dox_OrgCompetePrice);
  if (window == nullptr) return;
  window->Fill(hall, ReadHallBids(records));
}

void OpenOrgIntegrationRanking(const std::string& pairs) {
  if (Dox_IntegrationRankOrg == nullptr) {
    Dox_IntegrationRankOrg = new TDox_IntegrationRankOrg;
    // Registered once, when made; later calls only refill the same window, whose close box hides
    // it without freeing it.
    if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Dox_IntegrationRankOrg);
  }
  Dox_IntegrationRankOrg->Fill(pairs);
}

void FreeHallBidForms() {
  // Each destructor empties its global, so a second call deletes null pointers and does nothing,
  // and a later opening makes new windows.
  delete Dox_OrgCompetePrice;
  delete Dox_IntegrationRankOrg;
}
