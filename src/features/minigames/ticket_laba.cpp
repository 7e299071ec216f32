// The ticket slot machine: arming by kind, the lever's requests, the reels' run to the server's prize,
// the announcement and the credit of a prize still owed on closing.
#include "features/minigames/ticket_laba.h"

#include <algorithm>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "features/minigames/picture_playfield.h"
#include "hud/dialog_buttons.h"
#include "link/msg_sender.h"
#include "media/item_packages.h"
#include "media/item_picture_store.h"
#include "media/item_table_view.h"
#include "media/picture_store_setup.h"
#include "services/item_services.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs a three-reel slot machine whose outcome the server decides and this window only plays out.
// Opening it picks a kind, which fixes the ticket, title and nine prizes, and gives each reel its
// own random order of them. A lever click sends a request or plays a bonus already held;
// ShowResult then turns the prize item into a stopping step for each reel. Reels and lever move
// only while the window is painted, by comparing FrameTick with stored stamps. When the last reel
// stops the prize is announced, and a held bonus or item-machine result prepares the next round.
TDox_Laba* Dox_Laba = nullptr;

namespace {

constexpr uint16_t kLabaYellow = 0xFFE0;
constexpr uint16_t kLabaWhite = 0xFFFF;
constexpr uint16_t kLabaHintInk = 0x0841;
constexpr int32_t kLabaLeverFrameWidth = 49;
constexpr int32_t kLabaLeverFrameHeight = 257;
constexpr int32_t kLabaLeverTop = 30;
constexpr uint32_t kLabaLeverStepMs = 150;
constexpr int32_t kLabaReelTop = 80;
// 1 for the counter's starting value plus 45, five full turns of nine symbols. Targets therefore
// run from 46 to 54, which is where the last band of SetReelSpeed ends.
constexpr int32_t kLabaStopStepsBase = 46;
constexpr uint8_t kLabaQuickBarState = 20;
constexpr int32_t kLabaTicketBag = 3;

// The ticket is 0 for the two kinds that spin by a plain request. An item in noLine is a real
// prize, but the reels show three different symbols for it.
struct TLabaKind {
  RecordText title;
  uint16_t ticket;
  std::array<uint16_t, TDox_Laba::kPrizes> prizes;
  std::vector<uint16_t> noLine;
};

// Entry i belongs to kind i + 1. The order of the prizes matters: a prize's index is also its
// symbol index and its cell in the painted list.
const std::array<TLabaKind, 9>& LabaKinds() {
  static const std::array<TLabaKind, 9> kinds = {{
      {{"欢喜拉霸"}, 58216, {48015, 28172, 48016, 58117, 58118, 28055, 28056, 40270, 48008}, {40332, 40759}},
      {{"欢乐拉霸送"},
       58240,
       {48022, 28166, 28055, 28056, 40270, 48008, 28172, 48016, 28165},
       {58117, 58118}},
      {{"欢喜中秋大连线"}, 63055, {48022, 31081, 28170, 40270, 28172, 48015, 58264, 28199, 44025}, {48014}},
      {{"欢乐拉霸送"},
       0,
       {28283, 28284, 31081, 63537, 28055, 28056, 63523, 58181, 28273},
       {37294, 63018, 63019, 63020, 63021, 63022}},
      {{"鼠来宝拉霸送"}, 37279, {37269, 37270, 37271, 37272, 37273, 37274, 37275, 37276, 37277}, {37268}},
      {{"金采拉霸送"}, 37287, {40270, 37150, 28304, 28256, 63064, 28205, 58535, 58419, 28287}, {37199}},
      {{"天神拉霸送"},
       37293,
       {63035, 58264, 37149, 58595, 63064, 37294, 28313, 63523, 58181},
       {28291, 28295, 28302}},
      {{"怀旧拉霸送"}, 58988, {28199, 28285, 28291, 58181, 28170, 48018, 40759, 58265, 31087}, {40332}},
      {{"一路发拉霸"}, 0, {28295, 28302, 28291, 31122, 58265, 28281, 63524, 28314, 58182}, {28280}},
  }};
  return kinds;
}

// Kind 4's second stage, reached by a bonus prize.
constexpr std::array<uint16_t, TDox_Laba::kPrizes> kLabaBonusPrizes = {28312, 28313, 37285, 37286, 58535,
                                                                       48040, 37175, 37174, 28311};
// The items the server names for kind 5, by the index of the symbol they stand for.
constexpr std::array<uint16_t, TDox_Laba::kPrizes> kLabaKind5Items = {58643, 37125, 37125, 37130, 37130,
                                                                      37267, 63010, 63010, 40774};

// The spin requests of the kinds without a ticket.
constexpr uint8_t kLabaKind4Spin = 136;
constexpr uint8_t kLabaKind9Spin = 183;

const bool kTicketLabaRegistered =
    RegisterWindowFactory("TDox_Laba", []() -> Tqo_GrBasic* { return new TDox_Laba; });

std::string TicketItemName(uint16_t item) {
  return ItemNameOfRecord(ItemRecordOfNumber(item));
}

uint8_t LabaItemUses(uint16_t item) {
  return ItemMaxUsesOfRecord(ItemRecordOfNumber(item));
}

bool IsBuiltInKind(uint8_t kind) {
  return kind >= 1 && kind <= 9;
}

const std::string& LabaOpeningText() {
  return GB("开奖中...");
}

}  // namespace

TDox_Laba::TDox_Laba() {
  SetBounds(75, 50, kWidth, kHeight);
  for (Tqo_PlainPic& symbol : symbols) symbol.SetSize(kSymbolSize, kSymbolSize);
  closeBox = new Tqo_CloseButton(this);
  closeBox->ownerClosesItself = true;
  closeBox->SetBounds(592, 13, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  // The button goes through Close(), so that a prize still owed is credited before the window
  // goes.
  closeBox->onClick = [this](TObject*, int32_t) { Close(); };
  resultText = LabaOpeningText();
  UsePictures(false);
  visible = false;
}

TDox_Laba::~TDox_Laba() {
  if (Dox_Laba == this) Dox_Laba = nullptr;
}

void TDox_Laba::UsePictures(bool bonusStage) {
  backgroundPicture = FindInterfacePictureId(bonusStage ? "Laba01n" : "Laba01");
  leverPicture = FindInterfacePictureId(bonusStage ? "Laba02n" : "Laba02");
}

// The value has two meanings: 3 selects built-in kind 3, while 58216 lies outside 1..9 and makes
// an item machine whose ticket is item 58216.
void TDox_Laba::ShowForTicket(int32_t value) {
  kind = value >= 1 && value <= 9 ? static_cast<uint8_t>(value) : kItemMachine;
  Arm(value);
  ShowOpenedWindow(this);
}

void TDox_Laba::Arm(int32_t value) {
  UsePictures(kind == 9);
  if (IsBuiltInKind(kind)) {
    const TLabaKind& k = LabaKinds()[kind - 1u];
    ticket = k.ticket;
    title = k.title.Gb();
  } else {
    kind = kItemMachine;
    ticket = static_cast<uint16_t>(value);
    title = TicketItemName(ticket);
  }
  // GetPrizeIds reads kind and ticket, so both must be set by now; ShuffleReels in turn loads the
  // symbol pictures of the prizes stored here.
  LoadPrizes(GetPrizeIds());
  ShuffleReels();
}

std::array<uint16_t, TDox_Laba::kPrizes> TDox_Laba::GetPrizeIds() {
  if (IsBuiltInKind(kind)) return LabaKinds()[kind - 1u].prizes;
  // The item machine's prizes and its no-line prize are the package ids of its definition.
  const int32_t record = ItemRecordOfNumber(ticket);
  std::array<uint16_t, kPrizes> ids{};
  for (int32_t i = 0; i < kPrizes; ++i) ids[static_cast<size_t>(i)] = ItemPackageItemOfRecord(record, i);
  // The package entry after the nine prizes, index 9, is the no-line prize. Storing it here is a
  // side effect that IsNoLineItem depends on.
  noLineItem = ItemPackageItemOfRecord(record, kPrizes);
  return ids;
}

// Changes the prize list only. The reels' pictures stay as they were until ShuffleReels loads them
// again.
void TDox_Laba::LoadPrizes(const std::array<uint16_t, kPrizes>& ids) {
  for (size_t i = 0; i < prizes.size(); ++i) {
    prizes[i] = TPrize{ids[i], 0, LabaItemUses(ids[i]), TicketItemName(ids[i])};
  }
}

void TDox_Laba::ShuffleReels() {
  for (TReel& reel : reels) {
    // Draws of 0..8 until every index came up, in the order of first occurrence.
    std::array<bool, kPrizes> seen{};
    size_t filled = 0;
    // Repeated draws are skipped, so each order ends as a permutation of 0..8. ReelPositionOf
    // relies on this to find a place for every prize index.
    while (filled < reel.order.size()) {
      const auto index = static_cast<uint8_t>(Random(kPrizes));
      if (seen[index]) continue;
      seen[index] = true;
      reel.order[filled++] = index;
    }
  }
  for (size_t i = 0; i < prizes.size(); ++i) {
    if (qo_DXSurItemDB != nullptr) qo_DXSurItemDB->LoadItemPicture(prizes[i].item, symbols[i]);
  }
  ResetReels();
}

// Keeps the order of the symbols. Step 1 and place 0 must be set together, because the stop
// calculation counts on place being (step - 1) % 9.
void TDox_Laba::ResetReels() {
  for (TReel& reel : reels) {
    reel.offset = 5;
    reel.step = 1;
    reel.interval = 40;
    reel.place = 0;
    reel.speed = 5;
    reel.stopped = false;
  }
}

// Leaves pendingItemResult and bonusItem alone; their owners clear them separately.
void TDox_Laba::ClearSpin() {
  for (TReel& reel : reels) reel.stopped = false;
  announced = false;
  pullFinished = false;
  spinning = false;
  resultText = LabaOpeningText();
}

int32_t TDox_Laba::PrizeIndexOf(uint16_t item) const {
  for (size_t i = 0; i < prizes.size(); ++i) {
    if (prizes[i].item == item) return static_cast<int32_t>(i);
  }
  return -1;
}

bool TDox_Laba::IsNoLineItem(uint16_t item) const {
  if (kind == kItemMachine) return item == noLineItem;
  if (!IsBuiltInKind(kind)) return false;
  const std::vector<uint16_t>& noLine = LabaKinds()[kind - 1u].noLine;
  return std::find(noLine.begin(), noLine.end(), item) != noLine.end();
}

int32_t TDox_Laba::ReelPositionOf(int32_t reel, int32_t prize) const {
  const auto& order = reels[static_cast<size_t>(reel)].order;
  for (size_t place = 0; place < order.size(); ++place) {
    if (order[place] == prize) return static_cast<int32_t>(place);
  }
  return -1;
}

// Kind 5 can give one item several symbols: 37125 stands at indexes 1 and 2 of the table, so
// either may make the line. All three reels then use the one index returned.
int32_t TDox_Laba::ResultIndexFor(uint16_t item) {
  if (kind != 5) return PrizeIndexOf(item);
  // Several symbols share one server item: the first candidate is taken, each further one replaces it
  // by chance.
  int32_t chosen = -1;
  int32_t earlier = 0;
  for (size_t j = 0; j < kLabaKind5Items.size(); ++j) {
    if (kLabaKind5Items[j] != item) continue;
    // The first candidate is taken without a draw, which also keeps 100 / earlier from dividing by
    // zero. For a second one the test is Random(100) > 50, true for 51..99, so it replaces the
    // first in 49 of 100 cases.
    if (earlier == 0 || static_cast<int32_t>(Random(static_cast<uint32_t>(100 / earlier))) > 50 / earlier)
      chosen = static_cast<int32_t>(j);
    ++earlier;
  }
  if (chosen < 0) return PrizeIndexOf(item);
  kind5Symbol = prizes[static_cast<size_t>(chosen)].item;
  return chosen;
}

// Called for the server's result and for a bonus pulled by the lever. A built-in kind adds the
// item to the own role here, before the reels have run, so Close has no need to credit it again.
void TDox_Laba::ShowResult(uint16_t item) {
  prizeName = TicketItemName(item);
  if (IsBuiltInKind(kind) && qo_Role != nullptr) qo_Role->AddItem(item, 0, LabaItemUses(item), 0);
  // Each spin runs from the reels' first step, so that its stop step always lies ahead.
  ResetReels();
  std::array<int32_t, kReels> stops{};
  const int32_t index = IsNoLineItem(item) ? -1 : ResultIndexFor(item);
  if (index < 0) {
    // No line (and an item that is none of the symbols): three different symbols.
    size_t drawn = 0;
    // A candidate already among the first drawn entries is thrown away and drawn again, so no two
    // reels aim at the same symbol.
    while (drawn < stops.size()) {
      const auto candidate = static_cast<int32_t>(Random(kPrizes));
      if (std::find(stops.begin(), stops.begin() + static_cast<std::ptrdiff_t>(drawn), candidate) !=
          stops.begin() + static_cast<std::ptrdiff_t>(drawn))
        continue;
      stops[drawn++] = candidate;
    }
  } else {
    stops.fill(index);
  }
  // Each reel has its own order, so even a common symbol usually gives different targets. A symbol
  // at place 7 gives target 53, and at step 53 the place is 52 % 9 = 7.
  for (int32_t r = 0; r < kReels; ++r) {
    TReel& reel = reels[static_cast<size_t>(r)];
    // The step counter starts at 1: the reel stops after place + 45 steps, on that place.
    reel.target = static_cast<uint8_t>(ReelPositionOf(r, stops[static_cast<size_t>(r)]) + kLabaStopStepsBase);
    reel.stamp = FrameTick;
  }
  spinning = true;
  leverIdle = false;
  // The item machine holds the result until the next click clears it. A built-in kind instead
  // hides the close button until Announce shows it again.
  if (kind == kItemMachine) {
    pendingItemResult = item;
  } else if (closeBox != nullptr) {
    closeBox->SetVisible(false);
  }
}

void TDox_Laba::SetReelSpeed(TReel& reel) {
  // Fast in the middle, slowing down at the start and towards the stop.
  struct TSpeedBand {
    uint16_t from, to;
    uint8_t speed;
  };
  static constexpr TSpeedBand kBands[] = {{1, 3, 10},   {4, 6, 20},   {7, 9, 30},   {10, 12, 40},
                                          {42, 44, 40}, {45, 47, 30}, {48, 50, 20}, {51, 54, 10}};
  // Steps 13 to 41 lie in no band and keep this full speed. A symbol then passes in three moves
  // (50, 100, wrap), against thirteen moves at speed 10.
  reel.speed = 50;
  for (const TSpeedBand& band : kBands) {
    if (reel.step >= band.from && reel.step <= band.to) reel.speed = band.speed;
  }
}

void TDox_Laba::StepReel(TReel& reel) {
  reel.offset = static_cast<uint8_t>(reel.offset + reel.speed);
  // Going past 120 drops the surplus and starts at 0, so a reel can only stop with a whole symbol
  // in view. The largest sum, 120 + 50, still fits the byte.
  if (reel.offset > kSymbolSize) {
    reel.offset = 0;
    ++reel.step;
    reel.place = static_cast<uint8_t>((reel.place + 1) % kPrizes);
    if (reel.step == reel.target) reel.stopped = true;
  }
  SetReelSpeed(reel);
  reel.stamp = FrameTick;
}

void TDox_Laba::StepReels() {
  for (TReel& reel : reels) {
    if (!reel.stopped && FrameTick - reel.stamp > reel.interval) StepReel(reel);
    // The current symbol moves down from the top; the next one comes in above it.
    reel.current = TRect{0, 0, kSymbolSize, kSymbolSize - reel.offset};
    reel.next = TRect{0, kSymbolSize - reel.offset, kSymbolSize, kSymbolSize};
  }
  // This runs at each painting, so the announced flag is what keeps the prize from being announced
  // again in later frames.
  const bool allStopped = std::all_of(reels.begin(), reels.end(), [](const TReel& r) { return r.stopped; });
  if (allStopped && !announced) Announce();
}

void TDox_Laba::Announce() {
  resultText = GB("获得") + prizeName;
  PostTicker(resultText, 0);
  announced = true;
  if (closeBox != nullptr) closeBox->SetVisible(true);
  // Must come last, since preparing can reset announced and the result text. With nothing held,
  // spinning stays set and leverIdle false, and MouseDown ignores further clicks.
  if (pendingItemResult != 0 || bonusItem != 0) PrepareNextSpin();
}

void TDox_Laba::PrepareNextSpin() {
  if (kind == 4) {
    UsePictures(true);
    LoadPrizes(kLabaBonusPrizes);
    title = GB("拉霸加码送");
    ShuffleReels();
  } else if (kind == kItemMachine) {
    LoadPrizes(GetPrizeIds());
  }
  // The item machine keeps its finished line on view until the next click. Its announced flag also
  // stays true, which stops Close from crediting the same result a second time.
  if (kind != kItemMachine) ClearSpin();
  leverIdle = true;
  leverCounter = 0;
  pullCountdown = 4;
}

// Screen coordinates right of the window proper. With the window at (75, 50) and 622 wide, the
// area runs from x 701 to 746 and y 80 to 121.
TRect TDox_Laba::LeverRect() const {
  return TRect{left + width + 4, top + 30, left + width + 49, top + 71};
}

void TDox_Laba::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // Blocks clicks from ShowResult until PrepareNextSpin sets leverIdle again. Spinning alone is
  // not enough, because a finished item machine still has it set.
  if (spinning && !leverIdle) return;
  const bool onLever = LeverRect().Contains(x, y);
  if (onLever && bonusItem != 0) {
    const uint16_t bonus = bonusItem;
    // Cleared before the spin starts; otherwise Announce would prepare yet another round and Close
    // would credit the bonus again.
    bonusItem = 0;
    ShowResult(bonus);
    return;
  }
  // Any click that reaches the window clears a finished item-machine round, not just one on the
  // lever. A lever click goes on to pull at once.
  if (pendingItemResult != 0) {
    ShuffleReels();
    ClearSpin();
    pendingItemResult = 0;
  }
  if (onLever) PullLever();
}

// Starts no reel itself: they wait for the server's answer to arrive through ShowResult.
void TDox_Laba::PullLever() {
  if (kind == 4 || kind == 9) {
    Tqo_MsgSender::SendAmusementCmd(kind == 4 ? kLabaKind4Spin : kLabaKind9Spin, std::string());
    return;
  }
  if (kind == kItemMachine) {
    if (qo_Role != nullptr && qo_Role->TestItemCount(ticket, 0, 1)) {
      if (qo_MsgSender != nullptr) qo_MsgSender->SendSlotMachineSpin(ticket);
    } else {
      PostTicker(GB("拉霸券不足!"), 0);
    }
    return;
  }
  // While a prize is pending for the role, the pull closes the window instead of using another
  // ticket.
  if (kind == 5 && qo_Role != nullptr && qo_Role->LabaPrizePending != 0) {
    Close();
    return;
  }
  UseTicket();
}

void TDox_Laba::UseTicket() {
  if (qo_Role == nullptr || qo_MsgSender == nullptr) return;
  const int32_t slot = FindItemSlotInBag3(ticket);
  if (slot < 0) return;
  const BagSlot& held = qo_Role->BagAt(kLabaTicketBag)[static_cast<size_t>(slot)];
  // A copy, so that the request below carries the slot's values from before the quick bar link is
  // removed.
  const BagSlot ticketSlot = held;
  // The mask ignores the top bit, so states 0x14 and 0x94 both count as 20.
  if ((ticketSlot.state & 0x7F) == kLabaQuickBarState)
    qo_Role->UnlinkQuickBarItem(ticketSlot.item, ticketSlot.valueWord, slot, ticketSlot.uses);
  qo_MsgSender->SendUseItem(ticketSlot.item, ticketSlot.valueWord, ticketSlot.uses, 0);
}

void TDox_Laba::CreditPrize(uint16_t item) {
  PostTicker(GB("获得") + TicketItemName(item), 0);
  if (IsBuiltInKind(kind) && qo_Role != nullptr) qo_Role->AddItem(item, 0, LabaItemUses(item), 0);
}

void TDox_Laba::Close() {
  // A bonus not yet pulled comes first; otherwise an item-machine result counts only while its
  // reels have not announced it. Both fields are cleared below, so nothing stays owed.
  const uint16_t owed = bonusItem != 0 ? bonusItem : (!announced ? pendingItemResult : 0);
  if (owed != 0) CreditPrize(owed);
  bonusItem = 0;
  pendingItemResult = 0;
  if (ItemServices != nullptr && hoveredPrize >= 0) ItemServices->HideItemTooltip();
  CloseOpenedWindow(this, Dox_Laba);
}

void TDox_Laba::DrawReels() {
  if (qo_DXSurItemDB == nullptr) return;
  for (int32_t r = 0; r < kReels; ++r) {
    const TReel& reel = reels[static_cast<size_t>(r)];
    const int32_t x = left + 40 + 210 * r;
    const int32_t y = top + kLabaReelTop;
    const uint8_t current = reel.order[reel.place];
    const uint8_t next = reel.order[(reel.place + 1u) % kPrizes];
    qo_DXSurItemDB->DrawPicturePartKeyed(x, y + reel.offset, symbols[current], reel.current);
    qo_DXSurItemDB->DrawPicturePartKeyed(x, y, symbols[next], reel.next);
  }
}

// Swaps between frames 0 and 4 whenever more than 150 ms have passed, using the counter as a 0/1
// switch.
int32_t TDox_Laba::DrawLeverIdle() {
  if (FrameTick - leverStamp > kLabaLeverStepMs) {
    leverCounter = leverCounter == 0 ? 1 : 0;
    leverStamp = FrameTick;
  }
  return leverCounter == 0 ? 0 : 4;
}

// From counter 0 the frames go 0, 1, 2, 3 as the counter rises, stay on 3 for the turn, then fall
// 2, 1, 0 with pullCountdown. After that pullFinished holds the lever at frame 0.
int32_t TDox_Laba::DrawLeverPull() {
  if (!pullFinished && FrameTick - leverStamp > kLabaLeverStepMs) {
    if (leverCounter < 4) ++leverCounter;
    if (leverCounter > 3 && pullCountdown > 0) --pullCountdown;
    if (pullCountdown == 0) pullFinished = true;
    leverStamp = FrameTick;
  }
  return leverCounter > 3 ? pullCountdown : leverCounter;
}

void TDox_Laba::DrawLever() {
  const int32_t frame = leverIdle ? DrawLeverIdle() : DrawLeverPull();
  DrawInterfacePicturePart(
      leverPicture, left + width, top + kLabaLeverTop,
      TRect{kLabaLeverFrameWidth * frame, 0, kLabaLeverFrameWidth * (frame + 1), kLabaLeverFrameHeight},
      true);
}

void TDox_Laba::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
  const auto titleLength = static_cast<int32_t>(title.size());
  // Centred at 8 pixels a byte within 220: the four characters of kind 1's title are 8 bytes in
  // GB, 64 pixels, and start at left + 278.
  DrawSmallWidgetText(left + 200 + (220 - 8 * titleLength) / 2, top + 35, 1, kLabaYellow, 0, 192, 30, title);
  if (spinning) {
    StepReels();
    DrawReels();
    const auto length = static_cast<int32_t>(resultText.size());
    DrawSmallWidgetText(left + (kWidth - 8 * length) / 2, top + 236, 1, kLabaYellow, 0, kWidth, 30,
                        resultText);
  }
  // The list fills column by column, so index 5 is column 1, row 2. PaintAndHitTest uses the same
  // numbering for its squares.
  for (int32_t c = 0; c < 3; ++c) {
    for (int32_t r = 0; r < 3; ++r) {
      const TPrize& prize = prizes[static_cast<size_t>(3 * c + r)];
      if (qo_DXSurItemDB != nullptr)
        qo_DXSurItemDB->DrawItemIcon(left + 20 + 200 * c, top + 275 + 56 * r, prize.item, true);
      DrawSmallWidgetText(left + 75 + 200 * c, top + 288 + 56 * r, 1, kLabaWhite, 0, 120, 30, prize.name);
    }
  }
  DrawLever();
}

void TDox_Laba::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const int32_t mx = manager.MouseX();
  const int32_t my = manager.MouseY();
  int32_t cell = -1;
  for (int32_t c = 0; c < 3 && cell < 0; ++c) {
    for (int32_t r = 0; r < 3; ++r) {
      const TRect square{left + 25 + 200 * c, top + 280 + 56 * r, left + 65 + 200 * c, top + 320 + 56 * r};
      if (square.Contains(mx, my)) cell = 3 * c + r;
    }
  }
  // The tooltip is touched only when the cell changes. Leaving the squares gives cell -1, which
  // hides it.
  if (cell != hoveredPrize && ItemServices != nullptr) {
    if (cell >= 0) {
      const TPrize& prize = prizes[static_cast<size_t>(cell)];
      ItemServices->ShowItemTooltip(prize.item, 0, prize.uses, left + 200 * (cell / 3) - 35,
                                    top + 220 + 56 * (cell % 3), -1);
    } else {
      ItemServices->HideItemTooltip();
    }
  }
  hoveredPrize = cell;
  if (!spinning && LeverRect().Contains(mx, my))
    DrawSmallWidgetText(left + width + 6, top + 75, 0, kLabaHintInk, kLabaYellow, 64, 30, GB("开始!"));
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

bool TDox_Laba::ClaimWindowArea(Tqo_MenuHandler& manager) {
  // The window and its lever answer the mouse.
  if (TRect{left, top, left + width + 49, top + height}.Contains(manager.MouseX(), manager.MouseY()))
    manager.ClaimHover(this);
  return true;
}

TDox_Laba* OpenTicketSlotMachine(int32_t value) {
  // Only the window manager can free a closed machine: without one none is made.
  TDox_Laba* machine = KeepOpenedWindow(Dox_Laba);
  if (machine != nullptr) machine->ShowForTicket(value);
  return machine;
}
