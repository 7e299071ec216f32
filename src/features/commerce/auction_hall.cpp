// The auction hall: the handle's requests and batch, the hall window with its four channels, the places
// pop-up with its rank lists, the item cells, and entering and leaving the hall.
#include "features/commerce/auction_hall.h"

#include <algorithm>
#include <utility>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/language.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "features/commerce/auction_consign.h"
#include "features/commerce/bank_windows.h"
#include "features/commerce/commerce_handles.h"
#include "features/commerce/item_rules.h"
#include "hud/dialog_buttons.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/item_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs the auction hall from entry to exit. OpenAuctionHall makes the handle, tells the server and
// shows the window, and CloseAll undoes this in a fixed order. The handle holds the four channels
// and the consignment batch; the window paints from it on every frame and passes button presses to
// it. Bids and consignments ask for a number through AskAuctionNumber, which drops answers meant
// for a hall that has closed. Rank lines are stored per channel, merged into one combined list and
// read from there by the pop-up.
TVO_SellsMainForm* VO_SellsMainForm = nullptr;

namespace {

const bool kAuctionHallRegistered =
    RegisterWindowFactory("TVO_SellsMainForm", []() -> Tqo_GrBasic* { return new TVO_SellsMainForm; });
const bool kAuctionPopRegistered =
    RegisterWindowFactory("TDox_MySellPop", []() -> Tqo_GrBasic* { return new TDox_MySellPop; });

// A rank line is a name padded to 22 bytes followed by the place right-aligned in 3, so 25 bytes
// in all. Building, reading and comparing lines rely on these widths.
constexpr size_t kAuctionRankNameBytes = 22;
constexpr size_t kAuctionRankPlaceBytes = 3;
constexpr int32_t kAuctionWaitingItems = 5;
// The places of the own consignments that a waiting item may take (the item on sale is place 0).
constexpr int32_t kAuctionFirstWaitingPlace = 2;
constexpr int32_t kAuctionLastWaitingPlace = 6;
constexpr uint8_t kAuctionRankQuery = 19;
constexpr int32_t kAuctionLineHeight = 20;
constexpr int32_t kAuctionDigitWidth = 8;
// The query text "查询自拍物品的顺位" and the rectangle that answers a press on it.
constexpr TRect kAuctionQueryRect{113, 460, 257, 476};
// The pop-up's rows: 20 pixels apart from 26 below its top.
constexpr int32_t kAuctionPopRows = 7;

// The table is indexed from 1, so channel index c reads entry c + 1.
constinit const TextTable<1, 4> kAuctionChannelNumerals{"一", "二", "三", "四"};

// Each hall gets its own number, so that a question answered after its hall closed does nothing.
uint32_t auctionHallSerial = 0;

const char* AuctionPicture(const char* simplified, const char* traditional) {
  return IsSimplifiedChinese(false) ? simplified : traditional;
}

// The name cut to the bytes of a rank line and trimmed, as the lines are compared.
std::string AuctionRankKey(const std::string& name) {
  // A name of more than 22 bytes gets the same key as its cut form in a line. A whole line works
  // as well: the cut drops the place and the trim drops the padding.
  return TrimBlanks(std::string_view(name).substr(0, kAuctionRankNameBytes));
}

Tqo_MenuHandler* AuctionManager() {
  return qo_MenuHandler;
}

// Out of the pop-up slot, the modality and the window list, and queued to be freed.
void FreeAuctionWindow(Tqo_GrBasic* window) {
  if (window == nullptr) return;
  window->SetVisible(false);
  Tqo_MenuHandler* manager = AuctionManager();
  if (manager == nullptr) {
    // Without a manager there is no queue, so the window is deleted at once and the caller must
    // not touch it afterwards.
    delete window;
    return;
  }
  // The manager's references to the window are removed before it is queued, so none of them points
  // to a freed window.
  if (manager->popupForm == window) manager->SetPopupForm(nullptr);
  if (manager->modalWindow == window) manager->SetModal(false, window);
  manager->UnqueueShow(window);
  manager->RemoveWindow(window);
  manager->QueueFree(window);
}

}  // namespace

// --- The handle's requests and batch ---------------------------------------------------------------

TVO_SellsHandle::~TVO_SellsHandle() {
  // Bag slots still marked for an unsent batch are given back when the handle ends.
  ReleaseBatch();
}

void TVO_SellsHandle::AskBid(int32_t channel) {
  if (channel < 0 || channel >= kChannels) return;
  // The answer brings only the amount, so the channel is remembered here for BidEntered. It is set
  // even when the channel has no item and no question follows.
  CurrentChannel = channel;
  if (Channels[static_cast<size_t>(channel)].item == 0) return;
  AskAuctionNumber(GB("请输入金额"), [](bool ok, int32_t amount) {
    if (VO_SellsHandle != nullptr) VO_SellsHandle->BidEntered(ok, amount);
  });
}

void TVO_SellsHandle::BidEntered(bool ok, int32_t amount) {
  if (ok) {
    const int32_t bid = std::max(amount, 0);
    // The counter price is read when the answer arrives, not when the question was asked, so a bid
    // made by someone else meanwhile counts. The clamp only protects the index.
    const int32_t counter = Channels[static_cast<size_t>(std::clamp(CurrentChannel, 0, kChannels - 1))].state;
    // The bid must be more than the counter plus kLeastBidOverCounter; a bid equal to that sum is
    // refused as too low.
    if (bid > counter + kLeastBidOverCounter) {
      if (qo_MsgSender != nullptr)
        qo_MsgSender->SendAuctionBid(static_cast<uint8_t>(CurrentChannel), static_cast<uint32_t>(bid));
    } else {
      PostTicker(GB("您的喊价太低了"));
    }
  }
  // The number question took the modality.
  if (VO_SellsMainForm != nullptr) VO_SellsMainForm->ShowModal();
}

void TVO_SellsHandle::SelectLotChannel(int32_t channel) {
  if (channel < 0 || channel >= kChannels) return;
  CurrentChannel = channel;
  if (VO_SellsSelectObjForm == nullptr) return;
  // The window may have been hidden while the bags changed, so its scroll ranges are renewed
  // before it is shown.
  VO_SellsSelectObjForm->RefreshScrollRanges();
  VO_SellsSelectObjForm->ShowModal();
}

void TVO_SellsHandle::ReleaseBatch() {
  for (TAuctionBatchEntry& entry : Batch) {
    // The mark is found by the entry's values, so it is released before the entry is cleared. Free
    // entries are skipped, which makes a second call harmless.
    if (entry.item != 0) ReleaseBagSlotMark(entry.item, entry.secondValue, entry.grade);
    entry = {};
  }
  BatchCount = 0;
}

bool TVO_SellsHandle::MatchesBatch(uint16_t item, uint16_t secondValue, uint8_t grade) const {
  const TAuctionBatchEntry& first = Batch[0];
  // All three values must agree: the same item with another grade is refused. An empty batch
  // accepts any item.
  return first.item == 0 || (first.item == item && first.secondValue == secondValue && first.grade == grade);
}

void TVO_SellsHandle::ClearBatch() {
  // Only the entries are emptied. The bag slots stay marked and BatchCount is untouched;
  // ReleaseBatch is the call that gives the slots back.
  Batch.fill({});
}

int32_t TVO_SellsHandle::BatchUsed() const {
  // Counts the entries actually filled, independent of BatchCount. AskPieces takes the room left
  // in the batch from it.
  return static_cast<int32_t>(std::count_if(Batch.begin(), Batch.end(),
                                            [](const TAuctionBatchEntry& entry) { return entry.item != 0; }));
}

// --- Rank lines ------------------------------------------------------------------------------------

std::string AuctionRankLine(const std::string& name, int32_t place) {
  // The name may itself be a full rank line: its first 22 bytes are the padded name, so the result
  // is the same line with a new place. UpdateRankPositions relies on this.
  const std::string cut = name.substr(0, std::min(name.size(), kAuctionRankNameBytes));
  return Format("%-22s%3s", cut.c_str(), Format("%d", place).c_str());
}

std::string AuctionRankName(const std::string& line) {
  return AuctionRankKey(line);
}

int32_t AuctionRankPlace(const std::string& line) {
  // A line without place columns counts as place 0, and so does one whose place is not a number.
  if (line.size() <= kAuctionRankNameBytes) return 0;
  // Normally this is byte 22. In a line of 30 bytes it is 27, so the last three bytes are read
  // even if the name ran over.
  const size_t from = std::max(kAuctionRankNameBytes, line.size() - kAuctionRankPlaceBytes);
  return TextToIntOrZero(TrimBlanks(std::string_view(line).substr(from)));
}

int32_t AuctionPriceLeft(int32_t channel, int32_t price) {
  const auto digits = static_cast<int32_t>(Format("%d", price).size());
  // Right-aligns the price: for channel 1 and 2500 the text starts at 108 + 167 + 150 - 8 x 4 =
  // 393 and ends at 425, where a price of any length ends in that channel.
  return 108 + 167 * channel + 150 - kAuctionDigitWidth * digits;
}

// --- The item cells --------------------------------------------------------------------------------

TVO_SellsItemImage::TVO_SellsItemImage(Tqo_GrBasic* owner, uint8_t cellKind, int32_t cellColumn,
                                       int32_t cellRow)
    : Tqo_TipImage(owner), kind(cellKind), column(cellColumn), row(cellRow) {
  enabled = true;
  visible = true;
}

void TVO_SellsItemImage::Paint() {
  if (dragging) return;
  // Assumed empty until the callback delivers an item, because RightMouseDown relies on this flag
  // from the last paint.
  empty = true;
  uint16_t item = 0;
  uint16_t secondValue = 0;
  uint8_t grade = 0;
  if (!onShown || !onShown(*this, item, secondValue, grade) || item == 0) return;
  empty = false;
  // The item number serves directly as the picture id.
  pictureId = item;
  Tqo_Image::Paint();
  if (hovering && FrameTick - hoverStart > kTooltipDelayMs) {
    // Cleared so that the tooltip is requested once per hover and not again on each frame.
    hovering = false;
    if (ItemServices != nullptr) {
      const TPoint origin = ImageOrigin();
      ItemServices->ShowItemTooltip(item, secondValue, grade, origin.X + left, origin.Y + top, -1);
    }
  }
}

void TVO_SellsItemImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqo_Image::MouseDown(shift, x, y);
  // A press drops a tooltip that was still waiting for its delay.
  hovering = false;
}

void TVO_SellsItemImage::RightMouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  hovering = false;
  // Only the bag cells are given onRightClick, so batch cells and sale icons stop here.
  if (empty || parent == nullptr || !onRightClick) return;
  const auto* form = dynamic_cast<const TVO_SellsSelectObjForm*>(parent);
  if (form == nullptr) return;
  const int32_t slot = form->BagSlotOf(column, row);
  if (slot >= 0) onRightClick(form->CurrentBag(), slot);
}

// --- The places pop-up -----------------------------------------------------------------------------

TDox_MySellPop::TDox_MySellPop() {
  SetBounds(327, 253, 250, 180);
  pictureId = FindInterfacePictureId("add012");
  rows = kAuctionPopRows;
  // A virtual call inside a constructor runs this class's own version, so the placing below is
  // applied.
  BuildScrollControls();
  visible = false;
}

void TDox_MySellPop::BuildScrollControls() {
  // The base call comes first because the lines after it move the controls it provides.
  TDox_PopForm::BuildScrollControls();
  UseNarrowScrollColumn();
  upButton->SetBounds(width - 23, 10, 15, 15);
  downButton->SetBounds(width - 23, height - 21, 15, 15);
  thumb->SetBounds(width - 22, 27, 13, 13);
  thumb->SetMinPos(27);
  // With a height of 180 the thumb travels from 27 to 144. Being 13 high, it ends at 157, just
  // above the down button at 159.
  thumb->SetMaxPos(height - 36);
  pickedItem = -1;
}

void TDox_MySellPop::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // The window is 250 wide, so the background is put together from two parts of the picture: 180
  // pixels from its left and the 70 from 130 to 200 for the right edge.
  DrawInterfacePicturePart(pictureId, left, top, TRect{0, 0, 180, 180}, true);
  DrawInterfacePicturePart(pictureId, left + 180, top, TRect{130, 0, 200, 180}, true);
  // The track is 120 high and ends at 27 + 120 = 147, exactly where the closing piece starts (180
  // - 33).
  DrawInterfacePicturePart(trackPicture, left + width - 23, top + 27, TRect{0, 0, 15, height - 60}, true);
  DrawInterfacePicturePart(trackPicture, left + width - 23, top + height - 33, TRect{0, 190, 15, 200}, true);
  if (lines != nullptr) {
    for (int32_t r = 0; r < visibleCount; ++r) {
      const auto index = static_cast<size_t>(firstVisibleItem) + static_cast<size_t>(r);
      if (index >= lines->size()) break;
      // The header flags run parallel to the lines; a line without a flag is drawn as an ordinary
      // one.
      const bool header = headers != nullptr && index < headers->size() && (*headers)[index];
      DrawSmallWidgetText(left + 12, top + 26 + kAuctionLineHeight * r, 1,
                          header ? kColourCyan : kColourWhite, 0, 200, 15, (*lines)[index]);
    }
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

// --- The hall --------------------------------------------------------------------------------------

TVO_SellsMainForm::TVO_SellsMainForm() {
  SetBounds(0, 0, 800, 548);
  framePicture = FindInterfacePictureId(AuctionPicture("Frm008s", "Frm008"));
  // The sale icons first: the last children drawn, above the others.
  for (int32_t c = 0; c < kChannels; ++c) {
    // The cell's column carries the channel, which the callback below uses as its index.
    auto* icon = new TVO_SellsItemImage(this, TVO_SellsItemImage::kSaleIcon, c, 0);
    icon->SetBounds(168 + 167 * c, 98, 36, 36);
    icon->onShown = [](const TVO_SellsItemImage& cell, uint16_t& item, uint16_t& secondValue,
                       uint8_t& grade) {
      if (VO_SellsHandle == nullptr) return false;
      const TAuctionEntry& entry = VO_SellsHandle->Channels[static_cast<size_t>(cell.column)];
      item = entry.item;
      secondValue = entry.secondValue;
      grade = entry.grade;
      return true;
    };
    saleIcons[static_cast<size_t>(c)] = icon;
  }
  // The gaps between the buttons are uneven (167, 166, 167), so the positions are listed and not
  // calculated.
  static constexpr int32_t kBidX[] = {116, 283, 449, 616};
  static constexpr int32_t kConsignX[] = {193, 361, 526, 694};
  for (int32_t c = 0; c < kChannels; ++c) {
    const auto i = static_cast<size_t>(c);
    bidButtons[i] = BankPictureButton(this, AuctionPicture("saf003s", "saf003"), kBidX[i], 422, 60, 24, [c] {
      if (VO_SellsHandle != nullptr) VO_SellsHandle->AskBid(c);
    });
    consignButtons[i] = BankPictureButton(this, AuctionPicture("saf004s", "saf004"), kConsignX[i], 422, 60,
                                          24, [this, c] { OpenConsignment(c); });
  }
  closeBox = new Tqo_CloseButton(this);
  closeBox->SetBounds(760, 17, 16, 20);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  closeBox->ownerClosesItself = true;
  closeBox->SetVisible(true);
  closeBox->onClick = [this](TObject*, int32_t) { CloseAll(); };
  rankPop = new TDox_MySellPop;
  // The pop-up reads the hall's own vectors through these pointers. They are therefore refilled in
  // place, and the pop-up must go before the hall does.
  rankPop->lines = &combined;
  rankPop->headers = &combinedHeaders;
  visible = false;
}

TVO_SellsMainForm::~TVO_SellsMainForm() {
  // Only the current hall clears the pointer, so the end of an older one cannot wipe out its
  // successor.
  if (VO_SellsMainForm == this) VO_SellsMainForm = nullptr;
  // The pop-up is not a child: one still held here (the window list never had it) goes with the hall.
  delete rankPop;
}

void TVO_SellsMainForm::ShowModal() {
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->SetModal(true, this);
    qo_MenuHandler->FocusWidget(this);
  }
  SetVisible(true);
}

void TVO_SellsMainForm::CloseAll() {
  Tqo_MenuHandler* manager = AuctionManager();
  if (manager != nullptr) {
    // Releases the modality whichever window holds it, since the number question may have taken it
    // from the hall.
    manager->SetModal(false, nullptr);
    if (qo_TextInputForm != nullptr) manager->SetWindowVisible(qo_TextInputForm, false);
  }
  // From here on, an answer to a question still open no longer matches its serial and is dropped.
  ++auctionHallSerial;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendAuctionClosed();
  // The global is emptied before the window is freed, so no callback can reach it through the
  // pointer.
  TVO_SellsSelectObjForm* selection = std::exchange(VO_SellsSelectObjForm, nullptr);
  FreeAuctionWindow(selection);
  FreeAuctionWindow(std::exchange(rankPop, nullptr));
  for (std::vector<std::string>& list : rankLists) list.clear();
  combined.clear();
  combinedHeaders.clear();
  if (VO_SellsMainForm == this) VO_SellsMainForm = nullptr;
  // The handle's end gives the batch's slots back.
  FreeSellsHandle();
  // Must stay last: without a manager this deletes the hall on the spot, and no member may be used
  // afterwards.
  FreeAuctionWindow(this);
}

void TVO_SellsMainForm::OpenConsignment(int32_t channel) {
  Tqo_MenuHandler* manager = AuctionManager();
  if (manager == nullptr || VO_SellsHandle == nullptr) return;
  // The hall gives up the modality first, as the selection window takes it in ShowModal.
  if (manager->modalWindow == this) manager->SetModal(false, this);
  // The window is made on first use and kept until the hall closes. It must exist before
  // SelectLotChannel, which shows nothing without it.
  if (VO_SellsSelectObjForm == nullptr) {
    VO_SellsSelectObjForm = new TVO_SellsSelectObjForm;
    manager->AddWindow(VO_SellsSelectObjForm);
  }
  VO_SellsHandle->SelectLotChannel(channel);
}

void TVO_SellsMainForm::AskRankPlaces() {
  // Presses that follow too soon are ignored silently, including one exactly kRankQueryPauseMs
  // after the last query.
  if (FrameTick - lastRankQuery <= kRankQueryPauseMs) return;
  lastRankQuery = FrameTick;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendActionCmd(kAuctionRankQuery, 0, 0, std::string());
}

void TVO_SellsMainForm::ClearRankLists() {
  for (std::vector<std::string>& list : rankLists) list.clear();
  combined.clear();
  combinedHeaders.clear();
}

void TVO_SellsMainForm::AddRankLine(int32_t list, const std::string& line) {
  // Lists are numbered from 1 here and in UpdateRankPositions, while the arrays start at 0.
  if (list < 1 || list > kChannels) return;
  // A name longer than its 22 bytes pushed the place out of its columns: cut the name back.
  const size_t full = kAuctionRankNameBytes + kAuctionRankPlaceBytes;
  // A line of 30 bytes keeps its first 22 and its last 3, so the 5 bytes between them are lost and
  // the place is back at byte 22.
  rankLists[static_cast<size_t>(list - 1)].push_back(
      line.size() > full
          ? line.substr(0, kAuctionRankNameBytes) + line.substr(line.size() - kAuctionRankPlaceBytes)
          : line);
}

void TVO_SellsMainForm::BuildRankList() {
  combined.clear();
  combinedHeaders.clear();
  for (int32_t c = 0; c < kChannels; ++c) {
    const auto i = static_cast<size_t>(c);
    if (rankLists[i].empty()) {
      // A channel without lines gets no heading, and -1 tells UpdateRankPositions to leave it
      // alone. With 2, 0 and 1 lines in the first three channels, the headings stand at 0, -1 and
      // 3.
      headerIndex[i] = -1;
      continue;
    }
    headerIndex[i] = static_cast<int32_t>(combined.size());
    const std::string title = GB("第") + kAuctionChannelNumerals[c + 1] + GB("频道");
    combined.push_back(Format("%-21s", title.c_str()) + GB("顺位"));
    // Each line pushed to combined needs its flag, or the colours in the pop-up would shift.
    combinedHeaders.push_back(true);
    for (const std::string& line : rankLists[i]) {
      combined.push_back(line);
      combinedHeaders.push_back(false);
    }
  }
}

void TVO_SellsMainForm::ShowRankList() {
  BuildRankList();
  if (rankPop == nullptr) return;
  // The item count is set before the pop-up opens, so that it opens with the length of the new
  // list.
  rankPop->SetItemCount(static_cast<int32_t>(combined.size()));
  rankPop->PopUpAt(270, 410);
}

// Works in two ways. With a name, that item's line moves to place 1. Without one, the whole
// channel moves up: places 0, 1, 2 and 5 become dropped, 0, 1 and 4, unless the handle's waiting
// items give a better place.
void TVO_SellsMainForm::UpdateRankPositions(int32_t channel, const std::string& name) {
  if (channel < 1 || channel > kChannels) return;
  const auto c = static_cast<size_t>(channel - 1);
  if (headerIndex[c] == -1) return;
  std::vector<std::string>& list = rankLists[c];
  // The combined list holds copies, so a change to a channel's list shows only after a rebuild,
  // and the pop-up needs the new count.
  const auto rebuild = [this] {
    BuildRankList();
    if (rankPop != nullptr) rankPop->SetItemCount(static_cast<int32_t>(combined.size()));
  };
  if (!name.empty()) {
    const std::string wanted = AuctionRankKey(name);
    const auto line = std::find_if(list.begin(), list.end(),
                                   [&wanted](const std::string& l) { return AuctionRankName(l) == wanted; });
    // An unknown name, or an item already at place 0, leaves the list as it is.
    if (line == list.end() || AuctionRankPlace(*line) == 0) return;
    *line = AuctionRankLine(*line, 1);
    rebuild();
    return;
  }
  if (list.empty()) return;
  // Without a handle there are no waiting items to compare with, and the lines simply move up by
  // one.
  const TAuctionEntry* entry = VO_SellsHandle != nullptr ? &VO_SellsHandle->Channels[c] : nullptr;
  std::vector<std::string> kept;
  for (const std::string& line : list) {
    const int32_t place = AuctionRankPlace(line);
    int32_t moved = place - 1;
    const std::string lineName = AuctionRankName(line);
    if (entry != nullptr && !lineName.empty() && place >= kAuctionFirstWaitingPlace &&
        place <= kAuctionLastWaitingPlace) {
      int32_t matches = 0;
      int32_t at = -1;
      for (int32_t j = 0; j < kAuctionWaitingItems; ++j) {
        // Both sides are cut and trimmed alike, since a waiting item's name may be longer than a
        // line can hold.
        if (AuctionRankKey(entry->subItems[static_cast<size_t>(j)].name) != lineName) continue;
        ++matches;
        at = j;
      }
      // The index counts only if the name occurs exactly once. A line at place 4 whose name is
      // found only at index 2 goes to 2; with two matches, or a match at index 0, it goes to 3.
      if (matches == 1 && at != 0) moved = at;
    }
    // Place 0 would become -1, so the line leaves the list. If no line is left, the rebuild drops
    // the channel's heading too.
    if (moved >= 0) kept.push_back(AuctionRankLine(line, moved));
  }
  list = std::move(kept);
  rebuild();
}

bool TVO_SellsMainForm::RankListVisible() const {
  return rankPop != nullptr && rankPop->visible;
}

void TVO_SellsMainForm::Paint() {
  DrawInterfacePicture(framePicture, left, top, true);
  DrawSmallWidgetText(113, 460, 1, kColourYellow, 0, 182, kAuctionLineHeight, GB("查询自拍物品的顺位"));
  // Before this check only the frame and the query text are drawn, as they need no channel data.
  if (VO_SellsHandle == nullptr) return;
  for (int32_t c = 0; c < kChannels; ++c) {
    const TAuctionEntry& entry = VO_SellsHandle->Channels[static_cast<size_t>(c)];
    // The text positions are not shifted by left and top; they fit a hall at 0, 0, where the
    // constructor puts it.
    DrawWidgetText(0, 113 + 167 * c, 162, 1, kColourWhite, 0, 182, kAuctionLineHeight, entry.itemName, 1);
    DrawSmallWidgetText(132 + 168 * c, 187, 1, kColourBlue, 0, 150, kAuctionLineHeight,
                        Format("%u", unsigned{entry.flag}));
    DrawSmallWidgetText(123 + 170 * c, 213, 1, kColourWhite, 0, 150, kAuctionLineHeight, entry.sellerName);
    // This is the counter price that BidEntered compares a new bid with.
    DrawSmallWidgetText(150 + 165 * c, 238, 1, kColourRed, 0, 150, kAuctionLineHeight,
                        Format("%u", unsigned{entry.state}));
    DrawSmallWidgetText(AuctionPriceLeft(c, entry.price), 262, 1, kColourYellow, 0, 150, kAuctionLineHeight,
                        Format("%d", entry.price));
    for (int32_t k = 0; k < kAuctionWaitingItems; ++k) {
      DrawSmallWidgetText(113 + 167 * c, 287 + 25 * k, 1, kColourWhite, 0, 182, kAuctionLineHeight,
                          entry.subItems[static_cast<size_t>(k)].name);
    }
  }
}

void TVO_SellsMainForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  // The same text is drawn again over the first in other colours while the pointer is on it.
  // MouseDown tests the same rectangle, so what lights up is what answers a press.
  if (kAuctionQueryRect.Contains(manager.MouseX(), manager.MouseY())) {
    DrawSmallWidgetText(113, 460, 1, kColourRed, kColourGreen, 250, kAuctionLineHeight,
                        GB("查询自拍物品的顺位"));
  }
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void TVO_SellsMainForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (kAuctionQueryRect.Contains(x, y)) AskRankPlaces();
}

// --- Entering and leaving --------------------------------------------------------------------------

void AskAuctionNumber(const std::string& prompt, std::function<void(bool ok, int32_t value)> answer) {
  if (qo_TextInputForm == nullptr) return;
  // The serial of the asking hall is kept with the question. If it was 5, closing makes it 6 and a
  // new hall 7, so a late answer matches neither.
  const uint32_t serial = auctionHallSerial;
  qo_TextInputForm->AskNumber(prompt, 0, [serial, answer = std::move(answer)](bool ok, int32_t value) {
    // A cancelled question still reaches the caller with ok false, which lets it restore the
    // modality or release the batch.
    if (serial == auctionHallSerial && VO_SellsHandle != nullptr && VO_SellsMainForm != nullptr)
      answer(ok, value);
  });
}

void OpenAuctionHall() {
  Tqo_MenuHandler* manager = AuctionManager();
  // Does nothing while a hall or its handle still exists, so a second opening cannot replace
  // either of them.
  if (manager == nullptr || VO_SellsHandle != nullptr || VO_SellsMainForm != nullptr) return;
  // The handle comes first, because the window reads its channels as soon as it is painted.
  MakeSellsHandle();
  if (qo_MsgSender != nullptr) qo_MsgSender->SendAuctionOpen();
  ++auctionHallSerial;
  VO_SellsMainForm = new TVO_SellsMainForm;
  manager->AddWindow(VO_SellsMainForm);
  // The pop-up is not a child of the hall, so it needs its own entry in the window list to be
  // painted.
  manager->AddWindow(VO_SellsMainForm->rankPop);
  VO_SellsMainForm->ShowModal();
}

void CloseAuctionHall() {
  // CloseAll clears the pointer, so calling this again does nothing.
  if (VO_SellsMainForm != nullptr) VO_SellsMainForm->CloseAll();
}
