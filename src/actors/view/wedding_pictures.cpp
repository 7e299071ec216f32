// The wedding celebration over the map: five pairs rising in a fan from the bottom corners, a pair
// crossing the screen that sets off the congratulation's text firework, then three pairs rising from
// the bottom centre with two echo waves. Screen coordinates; W and H are the target surface's size.
#include <array>

#include "actors/actor_hooks.h"
#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "common/timers.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "platform/display_surfaces.h"

namespace {

constexpr int32_t kCrossing = 0;
constexpr int32_t kFirstRising = 1;
constexpr int32_t kLastRising = 5;
constexpr int32_t kFirstTop = 6;
constexpr int32_t kLastTop = 8;
constexpr uint32_t kFrameMs = 100;

// The echo waves of the top pairs: B's and A's offsets of the first wave (the second doubles them).
struct TEcho {
  int32_t bx, by, ax, ay;
};
constexpr std::array<TEcho, 3> kEchoes{{{-500, 792, 506, 792}, {-286, 648, 290, 648}, {-70, 504, 84, 504}}};

// The top pairs' steps: B by (+dx, -dy), A by (-dx, -dy).
struct TStep {
  int32_t dx, dy;
};
constexpr std::array<TStep, 3> kTopSteps{{{7, 11}, {4, 9}, {1, 7}}};

}  // namespace

void Tqo_MapCtrl::ResetWeddingPictures() {
  const int32_t w = WeddingWidth;
  const int32_t h = WeddingHeight;
  WeddingPairs[kCrossing] = TWeddingPair{w - 50, 100, 0, 100};
  for (int32_t g = kFirstRising; g <= kLastRising; ++g)
    WeddingPairs[static_cast<size_t>(g)] = {w - 50, h, 0, h};
  for (int32_t g = kFirstTop; g <= kLastTop; ++g) {
    WeddingPairs[static_cast<size_t>(g)] = {w / 2 - 18, h - 100, w / 2 - 18, h - 100};
  }
}

// Every mover first lets the animation advance, at most one frame per 100 ms.
void Tqo_MapCtrl::MoveWeddingPair(int32_t group) {
  if (WeddingTimer) {
    WeddingTimer->StartPeriod();
    if (WeddingTimer->PeriodElapsed(kFrameMs)) {
      WeddingSource = TRect{kWeddingFrameSide * WeddingFrame, 0,
                            kWeddingFrameSide * WeddingFrame + kWeddingFrameSide, kWeddingFrameSide};
      WeddingFrame = WeddingFrame == 4 ? 0 : WeddingFrame + 1;
    }
  }
  if (group < kFirstRising || group > kLastTop) return;
  TWeddingPair& pair = WeddingPairs[static_cast<size_t>(group)];
  if (group <= kLastRising) {
    pair.BX += 2 * group;
    pair.AX -= 2 * group;
    pair.BY -= 12 - 2 * group;
    pair.AY -= 12 - 2 * group;
    return;
  }
  const TStep& step = kTopSteps[static_cast<size_t>(group - kFirstTop)];
  pair.BX += step.dx;
  pair.AX -= step.dx;
  pair.BY -= step.dy;
  pair.AY -= step.dy;
}

void Tqo_MapCtrl::MoveCrossingPair() {
  MoveWeddingPair(kCrossing);
  TWeddingPair& p = WeddingPairs[kCrossing];
  const int32_t m = WeddingWidth / 2;
  if (m - 150 < p.BX && p.BX < m) p.BY += 2;
  if (m < p.BX && p.BX < m + 150) p.BY -= 2;
  p.BX += 7;
  if (m - 150 < p.AX && p.AX < m) p.AY += 2;
  if (m < p.AX && p.AX < m + 150) p.AY -= 2;
  p.AX -= 7;
}

void Tqo_MapCtrl::LaunchWeddingTextFirework() {
  if (!ActorHooks.launchTextFirework) return;
  ActorHooks.launchTextFirework(ViewX + 450, ViewY + 450, ViewX + 400, ViewY + 400, GB("荣谐伉俪百年好合"));
}

void Tqo_MapCtrl::DrawWeddingPictures(TDirectDrawSurface& target) {
  WeddingWidth = target.Width();
  WeddingHeight = target.Height();
  if (qo_CachePicDB != nullptr) {
    WeddingPictureA = qo_CachePicDB->FindPictureId("qobd001");
    WeddingPictureB = qo_CachePicDB->FindPictureId("qobd002");
  }
  const auto draw = [&](int32_t picture, int32_t x, int32_t y) {
    if (qo_CachePicDB != nullptr) qo_CachePicDB->DrawPicturePart(picture, target, x, y, WeddingSource, true);
  };
  const auto drawPair = [&](const TWeddingPair& p) {
    draw(WeddingPictureB, p.BX, p.BY);
    draw(WeddingPictureA, p.AX, p.AY);
  };
  for (int32_t g = kFirstRising; g <= kLastRising; ++g) drawPair(WeddingPairs[static_cast<size_t>(g)]);
  for (int32_t g = kFirstRising; g <= kLastRising; ++g) MoveWeddingPair(g);
  const TWeddingPair& fifth = WeddingPairs[kLastRising];
  if (fifth.BX > WeddingWidth || fifth.BY < 0) WeddingPhaseOne = 1;

  if (WeddingPhaseOne != 0) {
    const TWeddingPair& p = WeddingPairs[kCrossing];
    drawPair(p);
    const int32_t w = WeddingWidth;
    if (p.BX > 60) draw(WeddingPictureB, p.BX - 60, p.BY);
    if (p.AX < w - 60) draw(WeddingPictureA, p.AX + 60, p.AY);
    if (p.BX > 120) draw(WeddingPictureB, p.BX - 120, p.BY);
    if (p.AX < w - 120) draw(WeddingPictureA, p.AX + 120, p.AY);
    MoveCrossingPair();
    // B x moves from 0 in steps of 7, so it lies between 120 and 127 exactly once.
    if (p.BX > 120 && p.BX < 127) LaunchWeddingTextFirework();
    if (p.BX > 600) WeddingPhaseTwo = 1;
  }

  if (WeddingPhaseTwo != 0) {
    for (int32_t g = kFirstTop; g <= kLastTop; ++g) drawPair(WeddingPairs[static_cast<size_t>(g)]);
    const int32_t topBY = WeddingPairs[kLastTop].BY;
    for (const int32_t wave : {1, 2}) {
      if (wave == 1 && topBY >= 0) break;
      if (wave == 2 && topBY >= -500) break;
      for (int32_t g = kFirstTop; g <= kLastTop; ++g) {
        const TWeddingPair& p = WeddingPairs[static_cast<size_t>(g)];
        const TEcho& e = kEchoes[static_cast<size_t>(g - kFirstTop)];
        draw(WeddingPictureB, p.BX + wave * e.bx, p.BY + wave * e.by);
        draw(WeddingPictureA, p.AX + wave * e.ax, p.AY + wave * e.ay);
      }
    }
    for (int32_t g = kFirstTop; g <= kLastTop; ++g) MoveWeddingPair(g);
  }
}

void Tqo_MapCtrl::PaintWeddingPictures(TDirectDrawSurface& target) {
  if (WeddingFlag == 0) {
    WeddingPhaseOne = 0;
    WeddingPhaseTwo = 0;
    WeddingWidth = target.Width();
    WeddingHeight = target.Height();
    ResetWeddingPictures();
    return;
  }
  DrawWeddingPictures(target);
}
