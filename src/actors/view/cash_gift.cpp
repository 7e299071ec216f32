// The coin shower: building the coins from the shower data, their flight, bounce and frames, their
// landing as ground items, and the drawing from the interface pictures.
#include "actors/view/cash_gift.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "actors/view/ground_items.h"
#include "common/language.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"

TDox_LetCashGift* qo_LetCashGift = nullptr;

namespace {

std::unique_ptr<TDox_LetCashGift> CashGiftOwner;

struct TCashGiftKind {
  const char* picture;
  int32_t baseSpeed;
  int32_t w;  // 0: the whole picture
  int32_t h;
};
constexpr std::array<TCashGiftKind, 7> kCashGiftKinds{{
    {"rmo001", 70, 35, 25},
    {"rmo003", 70, 75, 30},
    {"rmo002", 70, 100, 65},
    {"wpa001", 300, 20, 24},
    {"wpa002", 300, 23, 20},
    {"wpa003", 300, 23, 20},
    {"ThreeF", 150, 0, 0},
}};

// The bounce's projection onto the map: the ground step along the direction, and the height.
constexpr double kBounceScale = 3.7418;
constexpr double kHeightScale = 3.94;

size_t CashKindIndex(int32_t kind) {
  return kind >= 1 && kind <= 7 ? static_cast<size_t>(kind - 1) : 0;
}

bool Bounces(int32_t kind) {
  return kind >= 4 && kind <= 6;
}

uint16_t ReadU16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// The flight's coordinate at e ms, never past the target.
int32_t FlightCoordinate(int32_t start, int32_t delta, double travelled, double dist) {
  return static_cast<int32_t>(start + delta * travelled / dist);
}

int32_t ClampToward(int32_t value, int32_t target, int32_t delta) {
  return delta >= 0 ? std::min(value, target) : std::max(value, target);
}

}  // namespace

const char* TDox_CashGift::PictureName(int32_t kind) {
  return kCashGiftKinds[CashKindIndex(kind)].picture;
}

TDox_CashGift::TDox_CashGift(int32_t index, int32_t kind, uint16_t itemId, int32_t startX, int32_t startY)
    : Index(index), ItemId(itemId) {
  const TCashGiftKind& row = kCashGiftKinds[CashKindIndex(kind)];
  Speed = row.baseSpeed + static_cast<int32_t>(Random(50));
  const double angle = static_cast<double>(Random(360)) * std::numbers::pi / 180.0;
  Vx = std::cos(angle) * 0.01;
  Vy = std::sin(angle) * 0.01;
  X = X0 = Tx = FinalX = startX;
  Y = Y0 = Ty = FinalY = startY;
  StartTime = FrameTime = FrameTick;
  UsePicture(static_cast<int32_t>(CashKindIndex(kind) + 1));
}

void TDox_CashGift::UsePicture(int32_t kind) {
  Kind = static_cast<uint8_t>(kind);
  PictureId = qo_CachePicDB != nullptr ? qo_CachePicDB->FindPictureId(PictureName(kind)) : -1;
  const TCashGiftKind& row = kCashGiftKinds[CashKindIndex(kind)];
  Source = TRect{row.w * Frame, 0, row.w * (Frame + 1), row.h};
}

void TDox_CashGift::SetTarget(int32_t x, int32_t y) {
  Tx = FinalX = x;
  Ty = FinalY = y;
}

void TDox_CashGift::SetBounceFinal(int32_t x, int32_t y) {
  FinalX = x;
  FinalY = y;
  // The ground offset of a bounce that lasts until its height is 0 again.
  const double t = 2 * kLift / kGravity;
  const double ground = kBounceScale * t;
  Tx = x - RoundToInt(ground * Vx - ground * Vy);
  Ty = y - RoundToInt(ground * Vx + ground * Vy);
}

void TDox_CashGift::Fly(uint32_t now) {
  const int32_t dx = Tx - X0;
  const int32_t dy = Ty - Y0;
  const double dist = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  // The speed is in pixels per 2 seconds; the distance flown is capped at the whole way. A coin that
  // starts on its target has arrived at once, and a bouncing one still bounces to its final point.
  const double travelled = std::min(static_cast<double>(Speed) * (now - StartTime) / 2000.0, dist);
  if (travelled >= dist) {
    // Arrived. Set the target outright: the odd-sum shift below would push a coin flying leftwards to
    // a target with an odd sum one pixel past it at every step, and it would never arrive.
    X = Tx;
    Y = Ty;
  } else {
    X = FlightCoordinate(X0, dx, travelled, dist);
    Y = FlightCoordinate(Y0, dy, travelled, dist);
    if (((static_cast<int64_t>(X) + Y) & 1) != 0) ++X;
    X = ClampToward(X, Tx, dx);
    Y = ClampToward(Y, Ty, dy);
  }
  if (X != Tx || Y != Ty) return;
  if (Bounces(Kind)) {
    State = csBouncing;
    BounceStart = now;
  } else {
    State = csLanded;
  }
}

void TDox_CashGift::Bounce(uint32_t now) {
  const double e = now - BounceStart;
  const double dx = e * Vx;
  const double dy = e * Vy;
  const double h = kLift * e - kGravity * e * e;
  if (h < 0) {
    X = FinalX;
    Y = FinalY;
    State = csLanded;
    return;
  }
  X = Tx + RoundToInt(kBounceScale * dx - kBounceScale * dy);
  Y = Ty + RoundToInt(kBounceScale * dx + kBounceScale * dy - kHeightScale * h);
}

void TDox_CashGift::Step() {
  const uint32_t now = FrameTick;
  if (State == csFlying) {
    Fly(now);
  } else if (State == csBouncing) {
    Bounce(now);
  }
  // Large coins shrink to the small one near the ground.
  if (Kind >= 2 && Kind <= 3 && Ty - Y < 100) UsePicture(1);
  if (now - FrameTime > kFrameInterval) {
    FrameTime = now;
    Frame = (Frame + 1) % kFrameCount;
  }
  const TCashGiftKind& row = kCashGiftKinds[CashKindIndex(Kind)];
  Source = TRect{row.w * Frame, 0, row.w * (Frame + 1), row.h};
}

void TDox_CashGift::Draw(int32_t viewX, int32_t viewY, TDirectDrawSurface& target) const {
  if (qo_CachePicDB == nullptr || PictureId < 0) return;
  if (Kind == 7) {
    qo_CachePicDB->DrawPicture(PictureId, target, X - viewX, Y - viewY, true);
  } else {
    qo_CachePicDB->DrawPicturePart(PictureId, target, X - viewX, Y - viewY, Source, true);
  }
}

bool TDox_LetCashGift::Start(uint8_t style, const uint8_t* data, size_t size) {
  ClearAll();
  Finished = false;
  const size_t n = std::min(size / kRecordSize, kMaxCoins);
  if (n == 0 || data == nullptr) return false;
  struct TRecord {
    uint16_t item;
    int32_t x;
    int32_t y;
  };
  std::vector<TRecord> records(n);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* p = data + i * kRecordSize;
    records[i] = TRecord{ReadU16(p), ReadU16(p + 2), ReadU16(p + 4)};
  }
  // A random permutation by repeated picks: each coin starts above another record's point.
  std::vector<size_t> order(n);
  std::vector<bool> taken(n, false);
  for (size_t i = 0; i < n; ++i) {
    size_t pick = 0;
    do {
      pick = Random(static_cast<uint32_t>(n));
    } while (taken[pick]);
    taken[pick] = true;
    order[i] = pick;
  }
  const int32_t used = style == 0 || style > 3 ? 1 : style;
  static constexpr std::array<int32_t, 3> kFirstKind{1, 4, 7};
  for (size_t i = 0; i < n; ++i) {
    const int32_t kind =
        used == 3 ? 7 : kFirstKind[static_cast<size_t>(used - 1)] + static_cast<int32_t>(i % 3);
    const TRecord& above = records[order[i]];
    auto coin = std::make_unique<TDox_CashGift>(static_cast<int32_t>(i), kind, records[i].item, above.x,
                                                std::max(above.y - TDox_CashGift::kDropHeight, 0));
    if (used == 2) {
      coin->SetBounceFinal(records[i].x, records[i].y);
    } else {
      coin->SetTarget(records[i].x, records[i].y);
    }
    Coins.push_back(std::move(coin));
  }
  return true;
}

void TDox_LetCashGift::Step() {
  for (std::unique_ptr<TDox_CashGift>& coin : Coins) {
    if (!coin) continue;
    coin->Step();
    if (coin->State != TDox_CashGift::csLanded) continue;
    if (qo_GdItemManager != nullptr) qo_GdItemManager->AddItem(coin->ItemId, 0, coin->X, coin->Y, 200);
    coin.reset();
  }
  std::erase(Coins, nullptr);
  if (Coins.empty()) Finished = true;
}

void TDox_LetCashGift::Draw(int32_t viewX, int32_t viewY, TDirectDrawSurface& target) const {
  for (const std::unique_ptr<TDox_CashGift>& coin : Coins) coin->Draw(viewX, viewY, target);
}

void TDox_LetCashGift::ClearAll() {
  Coins.clear();
}

bool StartCashGift(uint8_t style, const uint8_t* data, size_t size) {
  if (qo_LetCashGift != nullptr) return false;
  auto shower = std::make_unique<TDox_LetCashGift>();
  if (!shower->Start(style, data, size)) return false;
  CashGiftOwner = std::move(shower);
  qo_LetCashGift = CashGiftOwner.get();
  return true;
}

void ClearCashGift() {
  if (qo_LetCashGift != nullptr) qo_LetCashGift->ClearAll();
}

void StepAndDrawCashGift(int32_t viewX, int32_t viewY, TDirectDrawSurface& target) {
  if (qo_LetCashGift == nullptr) return;
  qo_LetCashGift->Step();
  qo_LetCashGift->Draw(viewX, viewY, target);
  if (qo_LetCashGift->Finished) {
    qo_LetCashGift = nullptr;
    CashGiftOwner.reset();
  }
}
