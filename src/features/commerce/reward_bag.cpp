// The reward bag: its handle's entries and their compaction, the refill and claim requests, the server's
// contents and claim results, the window with its refresh countdown, and the list's claim clicks.
#include "features/commerce/reward_bag.h"

#include <algorithm>
#include <memory>

#include "common/format.h"
#include "common/timers.h"
#include "features/commerce/commerce_handles.h"
#include "link/client_requests.h"
#include "link/server_link.h"
#include "media/item_table_view.h"
#include "platform/colours16.h"
#include "services/item_services.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Keeps the player's reward entries in a fixed array whose occupied slots stay at the front, so
// list row r, array slot r and claim number r + 1 mean the same entry. Button and list clicks
// reach the handle, which only queues a request. The entries change when the server's answer comes
// in through RewardBagMessage, after which the list is rebuilt from them. CreateRewardBag has to
// run first, since the opener and the message entry do nothing while the shared pointer is null.
TVO_BackHandle* VO_BackHandle = nullptr;

namespace {

// The constant exists for its initializer, which registers the factory during static
// initialisation.
const bool kRewardBagRegistered = RegisterWindowFactory(
    "TVO_BackFormReciveObj", []() -> Tqo_GrBasic* { return new TVO_BackFormReciveObj; });

// Holds ownership apart from VO_BackHandle, so the shared pointer can be null while the handle is
// still being destroyed.
std::unique_ptr<TVO_BackHandle> rewardBagOwner;

constexpr uint8_t kRewardContents = 1;
constexpr uint8_t kRewardTooEarly = 2;
constexpr uint8_t kRewardClaimed = 3;
// Four 32-bit fields: key, second, item and count.
constexpr size_t kRewardRecordBytes = 16;

void QueueRewardRequest(const std::string& message) {
  if (qo_Commute != nullptr) qo_Commute->QueueMessage(message);
}

// The caller must make sure that at + 3 lies inside the bytes. The cast to uint8_t stops a char
// above 0x7F from sign-extending over the higher bytes. Bytes 10 27 00 00 (hex) give 0x2710, which
// is 10000.
uint32_t LeDWord(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
  return value;
}

uint16_t LeWord(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

std::string RewardItemName(uint32_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(static_cast<uint16_t>(item & 0xFFFF)));
}

void TooEarly() {
  PostTicker(GB("还未到刷新时间"));
}

}  // namespace

// --- The list --------------------------------------------------------------------------------------

TVO_ListBoxBack::TVO_ListBoxBack(Tqo_GrBasic* parent) : TVO_BankListBox(parent) {}

// The line is 0-based and indexes the array directly, unlike Entry, which takes 1-based numbers.
void TVO_ListBoxBack::ShowLineTooltip(int32_t line, int32_t x, int32_t y) {
  if (VO_BackHandle == nullptr || ItemServices == nullptr || line < 0 || line >= VO_BackHandle->storedCount)
    return;
  const uint32_t item = VO_BackHandle->entries[static_cast<size_t>(line)].item;
  ItemServices->ShowItemTooltip(static_cast<uint16_t>(item & 0xFFFF), 0, 0, x, y, -1);
}

// A refused click leaves clickTick alone, so the wait runs from the last accepted click. The flag
// lets the first click through whatever the tick value is.
bool TVO_ListBoxBack::TakeClick() {
  if (clickTaken && FrameTick - clickTick < kClickMs) return false;
  clickTaken = true;
  clickTick = FrameTick;
  return true;
}

// --- The window ------------------------------------------------------------------------------------

TVO_BackFormReciveObj::TVO_BackFormReciveObj() {
  SetBounds(230, 80, 232, 278);
  SetBorder(4);
  backgroundPicture = FindInterfacePictureId("get003");
  list = new TVO_ListBoxBack(this);
  list->SetBounds(38, 44, 320, 280);
  // The list's rows are 0-based; the claim names the 1-based entry.
  list->onLineClick = [](int32_t row) {
    if (VO_BackHandle != nullptr) VO_BackHandle->Claim(row + 1);
  };
  BankPictureButton(this, "Scr001", 357, 34, 18, 20, [this] { list->PageUp(); });
  BankPictureButton(this, "Scr002", 357, 313, 18, 20, [this] { list->PageDown(); });
  BankPictureButton(this, "yes001", 140, 329, 48, 20, [this] { RefreshClicked(); });
  const auto close = [] {
    if (VO_BackHandle != nullptr) VO_BackHandle->CloseWindows();
  };
  BankPictureButton(this, "yes002", 210, 329, 48, 20, close);
  BankPictureButton(this, "cls002", 370, 20, 16, 16, close);
  visible = false;
}

// Clears the handle's pointer so that it doesn't dangle if the window is destroyed before the
// handle.
TVO_BackFormReciveObj::~TVO_BackFormReciveObj() {
  if (VO_BackHandle != nullptr && VO_BackHandle->window == this) VO_BackHandle->window = nullptr;
}

// This short limit comes on top of the handle's own 60 s limit. A press that gets past it restarts
// the 2000 ms even when the handle then turns the refresh down.
void TVO_BackFormReciveObj::RefreshClicked() {
  if (buttonPressed && FrameTick - buttonTick < kButtonMs) {
    TooEarly();
    return;
  }
  if (VO_BackHandle != nullptr) VO_BackHandle->RequestRefresh();
  buttonPressed = true;
  buttonTick = FrameTick;
}

std::string TVO_BackFormReciveObj::RefreshTimeText() {
  const uint32_t since = VO_BackHandle != nullptr ? VO_BackHandle->SinceRefresh() : UINT32_MAX;
  if (since > TVO_BackHandle::kRefreshMs) return GB("刷新时间:可刷新");
  // The return above keeps this subtraction from wrapping. With 12500 ms gone, 47500 / 1000 shows
  // 47; in the last second the division gives 0 and the text shows 1.
  const uint32_t seconds = std::max<uint32_t>((TVO_BackHandle::kRefreshMs - since) / 1000, 1);
  return GB("刷新时间:") + Format("%u", seconds) + GB("秒");
}

void TVO_BackFormReciveObj::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
  const int32_t stored = VO_BackHandle != nullptr ? VO_BackHandle->storedCount : 0;
  DrawSmallWidgetText(left + 270, top + 337, 1, kColourGreen, 0, 180, 18,
                      GB("已存放") + Format("%d", stored));
  DrawSmallWidgetText(left + 340, top + 337, 1, kColourGreen, 0, 180, 18, GB("种物品"));
  DrawSmallWidgetText(left + 20, top + 337, 1, kColourGreen, 0, 180, 18, RefreshTimeText());
}

// --- The handle ------------------------------------------------------------------------------------

TVO_BackHandle::TVO_BackHandle() {
  Reset();
  window = new TVO_BackFormReciveObj;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(window);
}

TVO_BackHandle::~TVO_BackHandle() {
  // Destroying the window drops it from the window manager's lists.
  delete window;
}

// Leaves firstOpen and the window untouched.
void TVO_BackHandle::Reset() {
  refreshStarted = false;
  refreshTick = 0;
  storedCount = 0;
  entries.fill(TEntry{});
}

void TVO_BackHandle::Open() {
  HideConversationWindow();
  if (window != nullptr) {
    window->SetVisible(true);
    if (qo_MenuHandler != nullptr) {
      qo_MenuHandler->FocusWidget(window);
      qo_MenuHandler->SetModal(true, window);
    }
  }
  // On the first open the list isn't filled here; the server's contents answer does that through
  // LoadContents. The flag is cleared even if RequestRefresh refuses.
  if (firstOpen) {
    firstOpen = false;
    RequestRefresh();
  } else {
    FillList();
  }
}

void TVO_BackHandle::CloseWindows() {
  if (window != nullptr && qo_MenuHandler != nullptr) {
    qo_MenuHandler->QueueHide(window);
    qo_MenuHandler->SetModal(false, window);
  }
  HideConversationWindow();
}

// UINT32_MAX is above kRefreshMs, so the first request passes the time test and the window shows
// the refresh as ready.
uint32_t TVO_BackHandle::SinceRefresh() const {
  return refreshStarted ? FrameTick - refreshTick : UINT32_MAX;
}

// Space is tested before time: 30 stored entries leave 20 places and pass, 31 leave 19 and are
// refused. The timer starts when the request is queued, not when an answer arrives, and a refused
// call doesn't restart it.
void TVO_BackHandle::RequestRefresh() {
  const int32_t freePlaces = kEntries - storedCount;
  if (freePlaces < kLeastFreePlaces) {
    PostTicker(GB("背包已有物品,暂时无法刷新"));
    return;
  }
  if (SinceRefresh() < kRefreshMs) {
    TooEarly();
    return;
  }
  QueueRewardRequest(RewardBagRefreshRequest(static_cast<uint8_t>(freePlaces)));
  refreshStarted = true;
  refreshTick = FrameTick;
}

void TVO_BackHandle::FillList() {
  if (window == nullptr) return;
  TVO_BankListBox& list = *window->list;
  list.ClearLines();
  // After claims shorten the list, the old scroll position may lie past its end.
  if (list.topRow >= storedCount) list.topRow = 0;
  if (storedCount == 0) {
    PostTicker(GB("您没有任何物品"));
    return;
  }
  for (int32_t n = 1; n <= storedCount; ++n) {
    const TEntry& entry = Entry(n);
    // The name is padded to 15 bytes but never cut: an 8-byte name gets 7 spaces, a 20-byte name
    // none.
    list.AddLine(Format("%-15s", RewardItemName(entry.item).c_str()) + " X " + Format("%u", entry.count));
  }
}

void TVO_BackHandle::HandleMessage(std::string_view body) {
  if (body.size() < 2) return;
  switch (static_cast<uint8_t>(body[1])) {
    case kRewardContents:
      LoadContents(body);
      break;
    case kRewardTooEarly:
      TooEarly();
      break;
    case kRewardClaimed:
      // Two leading bytes plus the 4-byte key make 6; a shorter answer is ignored.
      if (body.size() >= 6) ClaimResult(static_cast<int32_t>(LeDWord(body, 2)));
      break;
    default:
      break;
  }
}

void TVO_BackHandle::LoadContents(std::string_view body) {
  // With byte 2 zero, nothing is cleared or read and the present entries are just redrawn.
  if (body.size() >= 3 && body[2] != 0) {
    entries.fill(TEntry{});
    storedCount = 0;
    int32_t announced = 0;
    int32_t stored = 0;
    if (body.size() >= 5) {
      announced = LeWord(body, 3);
      size_t at = 5;
      // The announced count never reads past the body: a record whose length runs beyond it ends the
      // reading, and one shorter than 16 bytes is skipped.
      for (int32_t i = 0; i < announced && at + 2 <= body.size(); ++i) {
        const size_t length = LeWord(body, at);
        at += 2;
        // The loop condition guarantees that at is within the body here, so the subtraction can't
        // wrap.
        if (length > body.size() - at) break;
        if (length >= kRewardRecordBytes) {
          const TEntry entry{LeDWord(body, at), LeDWord(body, at + 4), LeDWord(body, at + 8),
                             LeDWord(body, at + 12)};
          if (AddEntry(entry)) ++stored;
        }
        // Steps by the stated length, not by 16, so extra bytes of a longer record are passed
        // over. A first record of length 20 starts at 7, and the next length is read at 27.
        at += length;
      }
    }
    if (announced > 0 && stored == 0) PostTicker(GB("您没有任何物品"));
  }
  FillList();
}

void TVO_BackHandle::ClaimResult(int32_t key) {
  if (key <= 0) return;
  const int32_t found = FindEntry(static_cast<uint32_t>(key));
  if (found == 0) return;
  // This must be a copy taken before the removal, which blanks the slot and moves later entries
  // into it. A repeated answer for the same key finds nothing and ends above without a notice.
  const TEntry claimed = Entry(found);
  RemoveEntries(static_cast<uint32_t>(key));
  PostTicker(GB("恭喜您领取了") + RewardItemName(claimed.item) + "*" + Format("%u", claimed.count));
  FillList();
}

// Equal keys aren't merged; each record takes its own slot. Returns false once all slots are
// occupied.
bool TVO_BackHandle::AddEntry(const TEntry& entry) {
  for (TEntry& slot : entries) {
    if (Occupied(slot)) continue;
    slot = entry;
    ++storedCount;
    return true;
  }
  return false;
}

bool TVO_BackHandle::RemoveEntries(uint32_t key) {
  bool removed = false;
  for (TEntry& entry : entries) {
    // Testing occupancy first keeps empty slots from lowering storedCount. Removing key 5 from
    // keys 5, 7, 5, 9 leaves 7, 9 and lowers the count by 2.
    if (!Occupied(entry) || entry.key != key) continue;
    entry = TEntry{};
    --storedCount;
    removed = true;
  }
  Compact();
  return removed;
}

int32_t TVO_BackHandle::FindEntry(uint32_t key) const {
  if (storedCount == 0) return 0;
  for (int32_t n = 1; n <= kEntries; ++n) {
    const TEntry& entry = entries[static_cast<size_t>(n - 1)];
    if (Occupied(entry) && entry.key == key) return n;
  }
  return 0;
}

// The stable partition keeps the remaining entries in order, so the list's rows don't shuffle
// after a claim. The fill also blanks slots holding only a key or only an item, which count as
// unoccupied.
void TVO_BackHandle::Compact() {
  const auto firstFree = std::stable_partition(entries.begin(), entries.end(), Occupied);
  std::fill(firstFree, entries.end(), TEntry{});
}

// The range test must come first because Entry indexes without checking. The entry stays in the
// bag until ClaimResult handles the server's answer.
void TVO_BackHandle::Claim(int32_t entry) {
  if (entry < 1 || entry > kEntries) return;
  const TEntry& chosen = Entry(entry);
  if (!Occupied(chosen)) return;
  QueueRewardRequest(RewardBagClaimRequest(chosen.key, static_cast<uint8_t>(entry)));
}

void CreateRewardBag() {
  rewardBagOwner = std::make_unique<TVO_BackHandle>();
  // Set only after the constructor returns, so code running during construction can't rely on this
  // pointer.
  VO_BackHandle = rewardBagOwner.get();
}

void FreeRewardBag() {
  // Cleared before the handle is destroyed, so the window's destructor and anything else called
  // meanwhile finds null, not a half-destroyed handle.
  VO_BackHandle = nullptr;
  rewardBagOwner.reset();
}

void OpenRewardBag() {
  if (VO_BackHandle != nullptr) VO_BackHandle->Open();
}

void RewardBagMessage(std::string& body) {
  if (VO_BackHandle != nullptr) VO_BackHandle->HandleMessage(body);
}
