// The internal-force circles (scene game 29).
#include "features/minigames/inter_force.h"

#include <algorithm>
#include <string>

#include "common/format.h"
#include "common/random_numbers.h"
#include "features/games/board_tables.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "scene/mini_games.h"

namespace {

constexpr int32_t kForceGame = 29;
constexpr uint32_t kPlayMs = 60000;
constexpr uint32_t kEndPauseMs = 6000;
// With whole steps of 60 ms, this minimum ensures that a draining frame has at least one full step
// behind it.
constexpr uint32_t kDrainGapMs = 61;  // a frame sooner than this drains nothing
constexpr uint32_t kDrainStepMs = 60;
constexpr int32_t kLifeFrame = 35;
constexpr int32_t kRoundFrame = 63;

constexpr std::array<int32_t, Tmav_InterForce::kMen> kManX{250, 320, 390, 460, 530, 600};
constexpr int32_t kManY = 255;

// The inset moves only the left edge; the right edge stays at x + 86.
TRect ManHit(int32_t x, int32_t y, int32_t inset) {
  return TRect{x + inset, y, x + 86, y + 150};
}

void MakeInterForce(int32_t /*kind*/, int32_t /*first*/, int32_t /*second*/,
                    std::unique_ptr<TSceneMiniGame>& slot) {
  slot = std::make_unique<Tmav_InterForce>();
}

}  // namespace

// The pictures are held by unique_ptr, so each man loads his own copy of the life circle. Sheet
// names count from 1, the array from 0.
Tmav_InterForce::Tmav_InterForce() {
  background_ = LoadGameBackground(kDoxBackground3Archive, "IFBG", 800, 600);
  std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGame4Archive);
  for (int32_t i = 0; i < kMen; ++i) {
    TForceMan& man = Men[static_cast<size_t>(i)];
    const std::string number = std::to_string(i + 1);
    man.standA = LoadSpriteSheet(archive.get(), "IFMana" + number);
    man.standB = LoadSpriteSheet(archive.get(), "IFManb" + number);
    man.life = LoadSpriteSheet(archive.get(), "IFLife");
    man.x = kManX[static_cast<size_t>(i)];
    man.y = kManY;
    man.hit = ManHit(man.x, man.y, 22);
  }
  player_ = LoadSpriteSheet(archive.get(), "IFMan");
  round_ = LoadSpriteSheet(archive.get(), "IFRound");
  StartStamp = FrameTick;
}

Tmav_InterForce::~Tmav_InterForce() = default;

void Tmav_InterForce::MouseDown(int32_t /*button*/, int32_t x, int32_t y) {
  if (!Started) {
    // The drain clock starts with the first click, so time spent reading the instructions drains
    // nothing.
    LastDrainStamp = FrameTick;
    Started = true;
  }
  if (Finished) return;
  for (TForceMan& man : Men) {
    // The test for a drain above 0 keeps the unsigned counter of a full circle from wrapping to
    // 255.
    if (man.hit.Contains(x, y) && man.drain > 0) --man.drain;
  }
}

void Tmav_InterForce::Drain() {
  // The first man is drawn whether or not the frame drains.
  const size_t first = Random(kMen);
  const uint32_t elapsed = FrameTick - LastDrainStamp;
  if (elapsed < kDrainGapMs) return;
  // A circle stops at its last step: a long pause cannot wrap a drain back to full.
  const auto drainOne = [](TForceMan& man) { man.drain = std::min<uint8_t>(man.drain + 1, kLastDrain); };
  // From 61 to 179 ms one man loses one step. From 180 ms on, a man is drawn anew for each step:
  // 300 ms gives 300 / 60 + 1 = 6 draws, which may fall on the same man more than once.
  if (elapsed / kDrainStepMs < 3) {
    drainOne(Men[first]);
  } else {
    for (uint32_t n = 0; n < elapsed / kDrainStepMs + 1; ++n) drainOne(Men[Random(kMen)]);
  }
  LastDrainStamp = FrameTick;
}

// The tick's parity picks the pose and a sideways shift of 0 or 3 pixels, and the click box takes
// the same shift. Painting stops at the first empty circle, so the men after him are not drawn in
// that frame.
bool Tmav_InterForce::PaintMen(bool oddTick) {
  const TRect round =
      oddTick ? TRect{kRoundFrame, 0, 128, kRoundFrame} : TRect{0, 0, kRoundFrame, kRoundFrame};
  PasteGameSprite(round_.get(), 192, 259, round);
  for (TForceMan& man : Men) {
    const int32_t shift = oddTick ? 0 : 3;
    PasteGamePicture(oddTick ? man.standA.get() : man.standB.get(), man.x + shift, man.y);
    man.hit = ManHit(man.x, man.y, 22 + shift);
    const int32_t left = kLifeFrame * man.drain;
    PasteGameSprite(man.life.get(), man.x + 42 + shift, man.y - 45,
                    TRect{left, 0, left + kLifeFrame, kLifeFrame});
    if (man.drain >= kLastDrain) {
      LossStamp = FrameTick;
      MiniGameResult = 0;
      return false;
    }
  }
  return true;
}

void Tmav_InterForce::Paint() {
  PasteGamePicture(background_.get(), 80, 0);
  if (!Started) {
    DrawGameText(240, 200,
                 GB("在每个人头上都会有一个内力圆圈，内力圆圈会随着时间渐渐减少，用滑鼠左键点击可以补充内力，"
                    "在时间内没被打倒者算赢。"),
                 30, 330, kGameYellow, kGameBlack, 0);
    DrawGameText(280, 330, GB("请点选滑鼠开始游戏……"), 30, 200, 0xF81F, kGameBlack, 0);
    // Renewed on each frame of the instructions, so the 60 s count from the last frame before the
    // first click.
    StartStamp = FrameTick;
    return;
  }
  PasteGamePicture(player_.get(), 90, 255);
  if (Lost) {
    // FallX and FallY change after each man, not after each frame: every man flies 1 pixel further
    // right and 8 higher than the one before, and a whole frame adds 6 and takes off 48.
    for (TForceMan& man : Men) {
      PasteGamePicture(man.standB.get(), man.x + FallX, man.y + FallY);
      FallX += 1;
      FallY -= 8;
    }
    DrawLargeGameText(325, 250, GB("闯关失败"), 60, 300, kGameYellow, kGameBlack, 0);
    if (FrameTick - LossStamp > kEndPauseMs) {
      End();
      // Returns at once because End gives up the object.
      return;
    }
  }
  const uint32_t elapsed = FrameTick - StartStamp;
  if (!Finished) {
    // The cap keeps the unsigned subtraction below from wrapping when a late frame arrives at 61 s
    // or more.
    const uint32_t seconds = std::min<uint32_t>(elapsed / 1000, 60);
    DrawLargeGameText(380, 10, std::to_string(60 - seconds), 60, 300, kGameYellow, kGameBlack, 0);
  }
  if (Lost) return;
  const bool oddTick = (FrameTick & 1U) != 0;
  // The check comes before Drain, so a circle emptied in this frame loses the game only at the
  // next Paint; a click in between still brings it back to 15.
  if (!PaintMen(oddTick)) Lost = true;
  if (!Finished) Drain();
  if (Lost) return;
  // Reached only while no circle is empty. Setting Finished stops the draining, the countdown and
  // the effect of clicks.
  if (elapsed > kPlayMs) {
    Finished = true;
    MiniGameResult = 1;
    DrawLargeGameText(325, 250, GB("闯关成功"), 60, 300, kGameYellow, kGameBlack, 0);
    WinPause.StartPeriod();
    if (WinPause.PeriodElapsed(kEndPauseMs)) End();
  }
}

void Tmav_InterForce::End() {
  LeaveBoardGame();
}

// Null tells the caller that the kind belongs to another game.
TSceneGameMaker InterForceMaker(int32_t kind) {
  return kind == kForceGame ? MakeInterForce : nullptr;
}
