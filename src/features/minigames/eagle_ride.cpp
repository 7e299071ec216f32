// The eagle-riding skill game: the eagles' flight, the rider's jump, landing and fall, the stage change
// that moves the valley on, the final flight and the frame.
#include "features/minigames/eagle_ride.h"

#include <string>

#include "common/format.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "features/minigames/picture_playfield.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/sound_player.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"

namespace {

// Splits the game between Tick, which flies the eagles, moves the rider through the air and counts
// down, and Paint, which also advances the wing frames, the valley's scroll, the stage change and
// the final flight. A click sets jumping and jumpTime; from then on the step of the eagle flagged
// carrier moves the rider until he lands on another eagle or drops out of the picture. Landing on
// the top eagle raises stage by two and sets stageChange, which PaintEagles clears once
// StepStageChange reports the end. Distances are measured from lastDraw, which painting renews, so
// movement depends on Tick and Paint both being called.
struct EagleKind {
  uint16_t speed;
  int16_t leftBound;
  int16_t rightBound;
};

// Kinds 1..9: kind 1 stands still, 7 to 9 turn within a part of the valley.
constexpr std::array<EagleKind, 9> kEagleKinds{{{0, -10, 480},
                                                {5, -10, 480},
                                                {10, -10, 480},
                                                {15, -10, 480},
                                                {20, -10, 480},
                                                {25, -10, 480},
                                                {15, 350, 480},
                                                {25, 150, 400},
                                                {15, -10, 250}}};
// At stage s eagle j flies with the kind at position s + j (from 1).
constexpr const char* kEagleStageKinds = "146752689624476924668";
// The last stage, 19, reads positions 19 to 21, so a higher kLastStage needs a longer string.
constexpr int32_t kEagleStageKindCount = 21;

constexpr int32_t kEagleSize = 160;
constexpr int32_t kEagleRiderSize = 62;
constexpr int32_t kEagleRiderOnEagleX = 45;
constexpr int32_t kEagleRiderOnEagleY = 10;
constexpr int32_t kEagleValleyHeight = 480;
// The same height the constructor gives the bottom eagle; the rider's eagle stops sinking here.
constexpr int32_t kEagleCarrierRestY = 340;
constexpr uint32_t kEagleEndPauseMs = 3000;
constexpr uint32_t kEagleMoveMs = 30;
constexpr uint32_t kEagleWingMs = 50;
constexpr uint32_t kEagleFallFrameMs = 150;
constexpr uint32_t kEagleDownMs = 1000;
constexpr uint32_t kEagleGettingUpMs = 1500;
constexpr uint32_t kEagleCountdownMs = 1001;
constexpr double kEaglePixelsPerMsAndSpeed = 0.007;

// trunc(ms × speed × 0.007): how far something of that speed goes in that time.
int32_t EagleStep(uint32_t ms, int32_t speed) {
  // The fraction is dropped, not carried over: 40 ms at speed 5 is 1.4 and moves 1 pixel, 20 ms at
  // that speed moves nothing.
  return static_cast<int32_t>(ms * static_cast<double>(speed) * kEaglePixelsPerMsAndSpeed);
}

std::unique_ptr<Tqo_PlainPic> LoadEagleValley(const char* entry) {
  std::unique_ptr<Tqo_PlainPic> valley = LoadGameBackground(kDoxBackground2Archive, entry);
  valley->SetUseKey(true);
  valley->SetKeyColor(0);
  return valley;
}

}  // namespace

TBigEagle::TBigEagle() {
  Randomize();
  valley1_ = LoadEagleValley("m1");
  valley2_ = LoadEagleValley("m2");
  valley3_ = LoadEagleValley("m3");
  {
    // The archive is released at the end of its block, before the next one is opened.
    std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGame2Archive);
    eagleSheet_ = LoadSpriteSheet(archive.get(), "Eagle");
    riderSheet_ = LoadSpriteSheet(archive.get(), "EagleMan");
  }
  {
    std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGameArchive);
    upDownFrame_ = LoadSpriteSheet(archive.get(), "UDframe");
    leftRightFrame_ = LoadSpriteSheet(archive.get(), "LRframe");
  }
  const uint32_t now = FrameTick;
  // Index 0 is the bottom eagle and index 2 the top one; landing and renumbering rely on that
  // order.
  constexpr std::array<int32_t, kEagles> kHeights{340, 170, 0};
  for (size_t i = 0; i < kHeights.size(); ++i) {
    EagleRecord& e = Eagles[i];
    e.x = 250;
    e.y = kHeights[i];
    // With stamps left at 0 the first step would cover the whole tick count.
    e.lastDraw = e.lastMove = now;
  }
  Eagles[0].carrier = true;
  riderX = Eagles[0].x + kEagleRiderOnEagleX;
  riderY = Eagles[0].y + kEagleRiderOnEagleY;
  SetStageKinds();
  jumpTime = endTime = countdownTime = frameTime = fallFrameTime = changeStepTime = now;
}

// Defaulted here because the header only forward-declares the picture types that the unique_ptr
// members delete.
TBigEagle::~TBigEagle() = default;

// The rise is 3.48 at 100 ms, about 11.9 at its peak at 630 ms, and back at 0 near 1260 ms.
// Squaring as double keeps long times from overflowing 32 bits.
float TBigEagle::JumpRise(uint32_t t) {
  const double ms = t;
  return static_cast<float>(ms * 5.4 * 0.007 - ms * ms * 0.006 * 0.005);
}

// Stages go up by two, so the top eagle's digit at one stage is the bottom eagle's at the next:
// stage 1 reads kinds 1, 4, 6 and stage 3 reads 6, 7, 5. A position outside the table gives the
// standing kind 1.
int8_t TBigEagle::StageKind(int32_t stage, int32_t j) {
  const int32_t position = stage + j;
  if (position < 1 || position > kEagleStageKindCount) return 1;
  return static_cast<int8_t>(kEagleStageKinds[position - 1] - '0');
}

void TBigEagle::SetStageKinds() {
  for (int32_t j = 0; j < kEagles; ++j) Eagles[static_cast<size_t>(j)].kind = StageKind(stage, j);
}

void TBigEagle::MouseDown(int32_t /*button*/, int32_t /*x*/, int32_t /*y*/) {
  StartJump();
}

void TBigEagle::StartJump() {
  // jumpTime also times lying down and getting up, so a jump accepted in state 0 or 4 would
  // restart that wait.
  if (jumping || falling || riderState == 0 || riderState == 4 || stageChange) return;
  jumping = true;
  jumpTime = FrameTick;
}

void TBigEagle::Tick(int32_t /*pointerX*/, int32_t /*pointerY*/) {
  const uint32_t now = FrameTick;
  if ((failed || passed || countdown < 1) && now - endTime > kEagleEndPauseMs) {
    // The odd stages 1 to 19 give 0 to 9; a game lost at stage 7 still reports 3.
    MiniGameResult = (stage - 1) / 2;
    if (qo_SceneCtrl != nullptr) qo_SceneCtrl->EndMiniGame();
    return;
  }
  // From here on Paint does the work, with the last change and the final flight; the eagles no
  // longer step and the countdown stands still.
  if (stage == kLastStage) return;
  for (int32_t i = 0; i < kEagles; ++i) StepEagle(i);
  // Both waits run from the jumpTime set at the fall: state 0 lasts to 1000 ms, state 4 from there
  // to 1500 ms, then he rides again.
  if (riderState == 0 && now - jumpTime > kEagleDownMs) {
    riderState = 4;
  } else if (riderState == 4 && now - jumpTime > kEagleGettingUpMs) {
    riderState = 1;
  }
  if (now - countdownTime >= kEagleCountdownMs && !failed) {
    --countdown;
    countdownTime = now;
    if (countdown < 1) {
      failed = true;
      endTime = now;
    }
  }
}

// Moves one eagle, and the airborne rider with it if it is the carrier, then tests a landing on
// this eagle or, for the carrier, the fall out of the picture. The carrier flag stays with the
// eagle he jumped from until LandOn moves it.
void TBigEagle::StepEagle(int32_t i) {
  EagleRecord& e = Eagles[static_cast<size_t>(i)];
  const uint32_t now = FrameTick;
  // A kind outside 1 to 9 falls back to the standing eagle instead of indexing outside the table.
  const EagleKind& kind = kEagleKinds[static_cast<size_t>(e.kind >= 1 && e.kind <= 9 ? e.kind - 1 : 0)];
  e.speed = kind.speed;
  e.leftBound = kind.leftBound;
  e.rightBound = kind.rightBound;
  if (now - e.lastMove > kEagleMoveMs) {
    const int32_t m = EagleStep(now - e.lastDraw, e.speed);
    if ((jumping || falling) && e.carrier) {
      const float rise = JumpRise(now - jumpTime);
      // The rise is a height per step and is summed up here. The cast cuts toward zero, so a rise
      // between -1 and 1 leaves him where he is; negative rises increase riderY, which is the
      // fall.
      riderY -= static_cast<int32_t>(rise);
      if (jumping && rise < 0) {
        jumping = false;
        falling = true;
      }
    }
    // Turning needs the direction as well as the bound, so an eagle that a new kind puts outside
    // its bounds does not flip at every step. Under kind 7, one at x 100 moving left turns right
    // at once and flies on until it is past 480.
    if (e.movingRight && e.x > e.rightBound) {
      e.movingRight = false;
      e.movingLeft = true;
    } else if (e.movingLeft && e.x < e.leftBound) {
      e.movingLeft = false;
      e.movingRight = true;
    }
    e.x += e.movingRight ? m : -m;
    if (e.carrier) {
      // In the air he keeps the x at which he jumped while his eagle flies on.
      if (!jumping && !falling) riderX = e.x + kEagleRiderOnEagleX;
      facingRight = e.movingRight;
      facingLeft = e.movingLeft;
    }
    e.lastMove = now;
  }
  // Neither the bottom eagle nor the one he left can be landed on. His feet must meet a patch 35
  // pixels wide and 20 high: an eagle at (250, 170) takes feet at x 310 to 344 and y 230 to 249. A
  // rising rider is caught as well as a falling one.
  if (i > 0 && !e.carrier && (jumping || falling)) {
    const int32_t feetX = riderX + 30;
    const int32_t feetY = riderY + 42;
    if (feetX >= e.x + 60 && feetX < e.x + 95 && feetY >= e.y + 60 && feetY < e.y + 80) {
      LandOn(i);
      return;
    }
  }
  if (!e.carrier || !falling) return;
  if (riderY > 240) PlaySoundEffect("sg09", true);
  if (riderY + 20 > kEagleValleyHeight) {
    // Out of the picture: he is back on his eagle, down for a second, and a life is gone.
    riderY = e.y + kEagleRiderOnEagleY;
    // With both flags cleared, the carrier's next step puts riderX back over the eagle too.
    jumping = falling = false;
    riderState = 0;
    jumpTime = now;
    // Tested before the decrement, so the fall that takes the last life ends the game.
    if (lives == 1) {
      failed = true;
      endTime = now;
    }
    // Eagles and rider go on moving during the end pause, so a further fall must not wrap the
    // unsigned count below 0.
    if (lives > 0) --lives;
  }
}

// Moves the carrier flag to eagle i, so that one eagle holds it, and sets the rider on its back.
// The middle eagle is only a halfway place; the top one starts the stage change.
void TBigEagle::LandOn(int32_t i) {
  for (int32_t j = 0; j < kEagles; ++j) Eagles[static_cast<size_t>(j)].carrier = j == i;
  const EagleRecord& e = Eagles[static_cast<size_t>(i)];
  riderX = e.x + kEagleRiderOnEagleX;
  riderY = e.y + kEagleRiderOnEagleY;
  jumping = falling = false;
  PlaySoundEffect("sg17", true);
  if (i != kEagles - 1) return;
  // The top eagle: the next stage. The table holds kinds for stages up to the last one only.
  stage = static_cast<uint8_t>(stage + 2 > kLastStage ? 1 : stage + 2);
  // The new kinds are given by place before the eagles change places, which is why RenumberEagles
  // must leave them where they are.
  SetStageKinds();
  stageChange = true;
}

void TBigEagle::Paint() {
  const uint32_t now = FrameTick;
  PaintBackground();
  PaintCounters();
  if (now - frameTime > kEagleWingMs) {
    eagleFrame = eagleFrame % 8 + 1;
    if (stageChange) {
      const int32_t d = EagleStep(now - frameTime, scrollSpeed);
      offset -= d;
      scroll += d;
      // Both values move by the same d, so they add up to 480 until the last stage holds offset at
      // 0, and they wrap together: offset 5 and scroll 475 with d 7 become -2 and 482, then 480
      // and 0.
      if (offset <= 0) offset = stage > 18 ? 0 : kEagleValleyHeight;
      if (scroll >= kEagleValleyHeight) {
        scroll = 0;
        // The picture that has just filled the view as lower becomes upper by the flip, so the
        // view does not jump. After stage 16 the pair stays at valley2_ and valley3_.
        pairFlag = stage <= 16 ? !pairFlag : false;
      }
    }
    frameTime = now;
  }
  // Must come before PaintRider, as it sets riderState and, during a stage change, riderY.
  PaintEagles();
  if (failed) {
    DrawLargeGameText(294, 224, GB("飞出山谷，指日可待"), 20, 300, kGameCyan, kGameBlack, 0);
  } else {
    PaintRider();
  }
  if (passed) DrawLargeGameText(350, 224, GB("恭喜过关"), 20, 300, kGameCyan, kGameBlack, 0);
  PaintFrameStrips(leftRightFrame_.get(), upDownFrame_.get());
}

void TBigEagle::PaintBackground() {
  // On the screen lower lies above upper. With scroll 100 and offset 380, the top 100 rows show
  // lower from its row 380 on, and upper's first 380 rows follow beneath.
  const Tqo_PlainPic* upper = pairFlag ? valley1_.get() : valley2_.get();
  const Tqo_PlainPic* lower = pairFlag ? valley2_.get() : (stage <= 16 ? valley1_.get() : valley3_.get());
  if (offset < kEagleValleyHeight)
    PasteGameSprite(lower, kPlayfieldLeft, kPlayfieldTop,
                    TRect{0, offset, kPlayfieldWidth, kEagleValleyHeight});
  if (offset > 0)
    PasteGameSprite(upper, kPlayfieldLeft, kPlayfieldTop + scroll, TRect{0, 0, kPlayfieldWidth, offset});
}

void TBigEagle::PaintCounters() {
  DrawLargeGameText(646, 434, std::to_string(countdown), 20, 40, kGameCyan, kGameBlack, 0);
  DrawLargeGameText(646, 34, std::to_string(stage / 2) + "/9", 20, 240, kGameCyan, kGameBlack, 0);
  const TRect heart{138, 98, 155, 120};
  for (int32_t k = 1; k <= lives; ++k) {
    // Five hearts to a row: the sixth stands at x 90 like the first, one row down.
    if (k <= 5) {
      PasteGameSprite(riderSheet_.get(), 74 + 16 * k, 14, heart);
    } else {
      PasteGameSprite(riderSheet_.get(), 16 * k - 6, 36, heart);
    }
  }
}

void TBigEagle::PaintEagles() {
  if (passed) return;
  if (stageChange && StepStageChange()) {
    stageChange = false;
    RenumberEagles();
  }
  // Tested after the renumbering, so Eagles[0] is already the rider's eagle when the final flight
  // begins.
  if (!stageChange && stage == kLastStage) {
    PaintFinalFlight();
    return;
  }
  const uint32_t now = FrameTick;
  for (int32_t i = 0; i < kEagles; ++i) {
    // The last change leaves only the rider's eagle to be seen.
    if (stageChange && stage == kLastStage && i < 2) continue;
    EagleRecord& e = Eagles[static_cast<size_t>(i)];
    PaintEagle(e);
    e.lastDraw = now;
    if (!e.carrier) continue;
    // States 0 and 4 are left alone unless he is in the air, because Tick times them.
    if (jumping) {
      riderState = 2;
    } else if (falling) {
      riderState = 3;
    } else if (riderState != 0 && riderState != 4) {
      riderState = 1;
    }
  }
}

void TBigEagle::PaintEagle(const EagleRecord& eagle) {
  // Wing frames lie side by side, flight to the right in the first row and to the left in the
  // second: frame 3 flying left is cut at (320, 160).
  const int32_t left = kEagleSize * (eagleFrame - 1);
  const int32_t top = eagle.movingRight ? 0 : kEagleSize;
  PasteClippedSprite(eagleSheet_.get(), eagle.x + kPlayfieldLeft, eagle.y + kPlayfieldTop,
                     TRect{left, top, left + kEagleSize, top + kEagleSize});
}

// The rider's eagle sinks to the bottom place while the two others sink through the picture (coming
// back in from above) and settle above it; done when both have settled.
bool TBigEagle::StepStageChange() {
  const uint32_t now = FrameTick;
  // False here means only that no step was due yet.
  if (now - changeStepTime <= kEagleMoveMs) return false;
  changeStepTime = now;
  EagleRecord& low = Eagles[0];
  EagleRecord& middle = Eagles[1];
  EagleRecord& top = Eagles[2];
  if (top.y < kEagleCarrierRestY) top.y += EagleStep(now - top.lastDraw, 18);
  const bool sinking = top.y < kEagleCarrierRestY;
  int32_t settled = 0;
  if (sinking) {
    if (low.y >= kEagleValleyHeight) {
      // One sprite height above the picture, so the eagle is out of sight before it sinks in
      // again.
      low.y = -kEagleSize;
    } else {
      low.y += EagleStep(now - low.lastDraw, 26);
    }
    if (middle.y >= kEagleValleyHeight) {
      middle.y = -kEagleSize;
    } else {
      middle.y += EagleStep(now - middle.lastDraw, 26);
    }
  } else {
    if (low.y <= 170) low.y += EagleStep(now - low.lastDraw, 26);
    // The low eagle heads for the middle place and the middle one for the top place; the weights 2
    // and 1 reach 3 only when both have arrived.
    if (low.y > 170) settled += 2;
    if (middle.y <= 0) middle.y += EagleStep(now - middle.lastDraw, 26);
    if (middle.y > 0) settled += 1;
  }
  riderY = top.y + kEagleRiderOnEagleY;
  return settled == 3;
}

// The top eagle becomes the bottom one with the rider; the others move one place up. The kinds stay
// with the places.
void TBigEagle::RenumberEagles() {
  // Whole records are copied, so position, direction, stamps and the carrier flag travel with each
  // eagle; only the kinds are put back by place.
  const std::array<int8_t, kEagles> kinds{Eagles[0].kind, Eagles[1].kind, Eagles[2].kind};
  Eagles[3] = Eagles[2];
  Eagles[2] = Eagles[1];
  Eagles[1] = Eagles[0];
  Eagles[0] = Eagles[3];
  for (size_t j = 0; j < kinds.size(); ++j) Eagles[j].kind = kinds[j];
  riderY = Eagles[0].y + kEagleRiderOnEagleY;
  facingRight = Eagles[0].movingRight;
  facingLeft = Eagles[0].movingLeft;
}

// The rider's eagle flies up out of the valley, faster the longer it flies (its draw time is not
// renewed), and the game is passed once it has left the picture.
void TBigEagle::PaintFinalFlight() {
  EagleRecord& e = Eagles[0];
  // The step grows with the time since the change ended: about 7 pixels a frame after 500 ms,
  // about 14 after 1000 ms.
  const int32_t d = EagleStep(FrameTick - e.lastDraw, 2);
  e.x += e.movingRight ? d : -d;
  e.y -= d;
  PaintEagle(e);
  riderX = e.x + kEagleRiderOnEagleX;
  riderY = e.y + kEagleRiderOnEagleY;
  facingRight = e.movingRight;
  facingLeft = e.movingLeft;
  // Once passed is set PaintEagles returns early, so endTime is stamped a single time and the end
  // pause can run out.
  if ((e.movingRight && e.x > kPlayfieldWidth) || (e.movingLeft && e.x < -kEagleSize)) {
    passed = true;
    endTime = FrameTick;
  }
}

void TBigEagle::PaintRider() {
  const int32_t x = riderX + kPlayfieldLeft;
  const int32_t y = riderY + kPlayfieldTop;
  // The cell for facing left lies one rider width to the right of the one for facing right; the
  // falling frames ignore the facing.
  const int32_t turn = facingRight ? 0 : kEagleRiderSize;
  switch (riderState) {
    case 1:
      PasteGameSprite(riderSheet_.get(), x, y, TRect{turn, 0, turn + kEagleRiderSize, kEagleRiderSize});
      break;
    case 2:
      PasteClippedSprite(riderSheet_.get(), x, y,
                         TRect{turn, kEagleRiderSize, turn + kEagleRiderSize, 2 * kEagleRiderSize});
      break;
    case 3: {
      const int32_t left = kEagleRiderSize * (fallFrame - 1);
      PasteClippedSprite(riderSheet_.get(), x, y,
                         TRect{left, 2 * kEagleRiderSize, left + kEagleRiderSize, 3 * kEagleRiderSize});
      if (FrameTick - fallFrameTime > kEagleFallFrameMs) {
        fallFrame = fallFrame % 4 + 1;
        fallFrameTime = FrameTick;
      }
      break;
    }
    case 4:
      PasteGameSprite(riderSheet_.get(), x, y,
                      TRect{2 * kEagleRiderSize + turn, 0, 3 * kEagleRiderSize + turn, kEagleRiderSize});
      break;
    default:
      break;  // down: not drawn
  }
}

TSceneGameMaker EagleRideMaker(int32_t kind) {
  // nullptr tells the caller that this kind is not made here.
  if (kind != 8) return nullptr;
  return [](int32_t, int32_t, int32_t, std::unique_ptr<TSceneMiniGame>& slot) {
    slot = std::make_unique<TBigEagle>();
  };
}
