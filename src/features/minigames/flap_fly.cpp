// The fly-stabbing game: the flies' flight and fall, the stabs, the time limit and the end.
#include "features/minigames/flap_fly.h"

#include <string>

#include "common/format.h"
#include "common/timers.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"

namespace {

// Tick turns the flies or makes them hover by elapsed milliseconds, while Paint moves them one
// step per frame, draws them and decides the outcome, so their speed follows the frame rate.
// KeyDown turns an arrow key into a stab that kills the flies inside one of three zones, and KeyUp
// must see that key released before the next stab. They share the fly records, the count of living
// flies and stamps taken from FrameTick. MiniGameResult already holds 1 or 0 when EndMiniGame is
// called.
constexpr int32_t kFlyGameKind = 27;
constexpr int32_t kFlyTimeLimitS = 50;
constexpr uint32_t kFlyTurnMs = 1200;
constexpr uint32_t kFlyStabPauseMs = 500;
constexpr uint32_t kFlyStabPoseMs = 200;
constexpr int32_t kFlyBackgroundWidth = 800;
constexpr int32_t kFlyBackgroundHeight = 600;
// Playfield y beyond which a dead fly is neither moved nor drawn.
constexpr int32_t kFlyFallenBelow = 699;

// The facings of the fly sheet: two wing frames to the right (headings 1-4) and two to the left (5-8).
constexpr TRect kFlyRight1{91, 0, 134, 45};
constexpr TRect kFlyRight2{135, 0, 180, 45};
constexpr TRect kFlyLeft1{0, 0, 44, 45};
constexpr TRect kFlyLeft2{45, 0, 90, 45};

// Whole seconds since the stamp.
int32_t FlySecondsSince(uint32_t stamp) {
  // Unsigned subtraction keeps the difference right when the tick counter wraps past zero. The
  // division drops the remainder, so 1999 ms count as 1 second.
  return static_cast<int32_t>((FrameTick - stamp) / 1000);
}

void MakeFlyGame(int32_t /*kind*/, int32_t /*first*/, int32_t /*second*/,
                 std::unique_ptr<TSceneMiniGame>& slot) {
  slot = std::make_unique<Txt_FlapFly>();
}

}  // namespace

// Null for a kind this game does not serve.
TSceneGameMaker FlapFlyMaker(int32_t kind) {
  return kind == kFlyGameKind ? MakeFlyGame : nullptr;
}

// --- Txt_Fly

void Txt_Fly::MoveAndPaint(bool moving) {
  if (moving) {
    // A diagonal heading sets two flags: heading 2 sets right and down, so x and y each grow by
    // their own random amount and the path jitters.
    const bool right = direction >= 2 && direction <= 4;
    const bool left = direction >= 6 && direction <= 8;
    const bool down = direction == 1 || direction == 2 || direction == 8;
    const bool up = direction >= 4 && direction <= 6;
    if (right) x += GameRandom(8);
    if (left) x -= GameRandom(8);
    if (down) y += GameRandom(8);
    if (up) y -= GameRandom(8);
  }
  // Away from the edges of the buzzing area, turned by three steps.
  const auto turn = [this] { direction = (direction + 2) % 8 + 1; };
  // The turn keeps the heading in 1..8: 1 becomes 4 and 8 becomes 3. The checks also run for a
  // hovering fly, and a corner turns twice, so heading 6 at x 9, y 9 becomes 1 and then 4.
  if (x <= 10) {
    x += 8;
    turn();
  }
  if (y <= 10) {
    y += 8;
    turn();
  }
  if (x >= 600) {
    x -= 8;
    turn();
  }
  if (y >= 150) {
    y -= 8;
    turn();
  }
  // Taken after the turns, so the picture matches the new heading. Straight down (1) faces right
  // and straight up (5) faces left.
  const bool facingRight = direction <= 4;
  TRect frame = facingRight ? kFlyRight1 : kFlyLeft1;
  if (moving) {
    const uint32_t beat = FrameTick - wingStamp;
    // One wing beat: the first frame up to 50 ms, the second from 51 to 99 ms. From 100 ms the
    // beat restarts, and that call draws nothing.
    if (beat >= 100) {
      wingStamp = FrameTick;
      return;
    }
    if (beat > 50) frame = facingRight ? kFlyRight2 : kFlyLeft2;
  }
  PasteGameSprite(picture_, x + kPlayfieldLeft, y + kPlayfieldTop, frame);
}

void Txt_Fly::PaintFalling() {
  if (y > kFlyFallenBelow) return;
  y += 3;
  if (y <= kFlyFallenBelow)
    PasteGameSprite(picture_, x + kPlayfieldLeft, y + kPlayfieldTop, direction <= 4 ? kFlyLeft1 : kFlyRight1);
}

// --- Txt_FlapFly

Txt_FlapFly::Txt_FlapFly() {
  background_ =
      LoadGameBackground(kDoxBackground3Archive, "FlyBG", kFlyBackgroundWidth, kFlyBackgroundHeight);
  {
    std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGame4Archive);
    figure_ = LoadSpriteSheet(archive.get(), "FlyMan");
    figureLeft_ = LoadSpriteSheet(archive.get(), "FlyManL");
    figureUp_ = LoadSpriteSheet(archive.get(), "FlyManU");
    figureRight_ = LoadSpriteSheet(archive.get(), "FlyManR");
    hit_ = LoadSpriteSheet(archive.get(), "FlyHit");
    panel_ = LoadSpriteSheet(archive.get(), "FlyShow");
    flyPicture_ = LoadSpriteSheet(archive.get(), "FlyLR");
  }
  // The flies keep a plain pointer to the sheet, so flyPicture_ has to be loaded first and must
  // not be replaced while they live.
  for (std::unique_ptr<Txt_Fly>& fly : flies) fly = std::make_unique<Txt_Fly>(flyPicture_.get());
  // Leaving with Esc reports a failure, not what an earlier game left behind.
  MiniGameResult = 0;
  Reset();
}

Txt_FlapFly::~Txt_FlapFly() = default;

void Txt_FlapFly::Reset() {
  // Setting the stab stamp too holds back the first stab, and Esc, until more than 500 ms have
  // passed.
  startStamp = lastStabStamp = FrameTick;
  pose = 0;
  ready = true;
  for (std::unique_ptr<Txt_Fly>& fly : flies) {
    fly->dead = false;
    // A start can lie outside the flight area. A fly at x -11 is pushed back 8 pixels a frame by
    // MoveAndPaint until it is past 10, turning at each push.
    fly->x = -11 + GameRandom(600);
    fly->y = -11 + GameRandom(150);
    fly->direction = 1 + GameRandom(8);
    fly->turnStamp = FrameTick;
  }
  fliesRemaining = flyCount;
  leftZone = TRect{75, 40, 113, 76};
  upZone = TRect{245, 7, 283, 43};
  rightZone = TRect{475, 45, 513, 81};
}

void Txt_FlapFly::Tick(int32_t /*pointerX*/, int32_t /*pointerY*/) {
  for (std::unique_ptr<Txt_Fly>& fly : flies) {
    if (FrameTick - fly->turnStamp <= kFlyTurnMs) continue;
    // 0 flies straight on, 1 and 2 turn one step with a wrap between 8 and 1, and 3 hovers until a
    // later draw gives another value.
    switch (GameRandom(4)) {
      case 0:
        fly->hovering = false;
        break;
      case 1:
        fly->hovering = false;
        fly->direction = fly->direction == 8 ? 1 : fly->direction + 1;
        break;
      case 2:
        fly->hovering = false;
        fly->direction = fly->direction == 1 ? 8 : fly->direction - 1;
        break;
      default:
        fly->hovering = true;
        break;
    }
    fly->turnStamp = FrameTick;
  }
}

void Txt_FlapFly::KeyDown(uint16_t key, uint8_t /*shift*/) {
  // These checks come before the key is looked at, so Esc too is ignored after the last kill,
  // after the time limit, within 500 ms of a stab and while the stabbing key is held.
  if (fliesRemaining == 0 || FlySecondsSince(startStamp) >= kFlyTimeLimitS ||
      FrameTick - lastStabStamp <= kFlyStabPauseMs || !ready)
    return;
  if (key == kKeyEscape) {
    qo_SceneCtrl->EndMiniGame();
    return;
  }
  if (key != kKeyLeft && key != kKeyUp && key != kKeyRight) return;
  // The key codes 37, 38 and 39 become poses 1, 2 and 3, the numbering that hitFlash and KeyUp use
  // as well.
  pose = key - kKeyLeft + 1;
  // Stays false until KeyUp sees the same key, so the auto-repeat of a held key cannot stab again.
  ready = false;
  lastStabStamp = FrameTick;
  const TRect& zone = pose == 1 ? leftZone : pose == 2 ? upZone : rightZone;
  for (std::unique_ptr<Txt_Fly>& fly : flies) {
    if (fly->dead || !Txt_Fly::IsInZone(zone, fly->x, fly->y)) continue;
    fly->dead = true;
    hitFlash = pose;
    --fliesRemaining;
    // Set once a round, since the check at the top turns away further stabs when no fly is left.
    // Paint times the closing text from it.
    if (fliesRemaining == 0) winStamp = FrameTick;
  }
}

void Txt_FlapFly::KeyUp(uint16_t key, uint8_t /*shift*/) {
  if ((key == kKeyLeft && pose == 1) || (key == kKeyUp && pose == 2) || (key == kKeyRight && pose == 3))
    ready = true;
}

const Tqo_Mem8bit* Txt_FlapFly::PoseFigure() const {
  // The stab picture gives way to the resting figure after 200 ms, though pose keeps its value for
  // KeyUp.
  if (pose == 0 || FrameTick - lastStabStamp > kFlyStabPoseMs) return figure_.get();
  return pose == 1 ? figureLeft_.get() : pose == 2 ? figureUp_.get() : figureRight_.get();
}

void Txt_FlapFly::PaintHitFlash() {
  if (hitFlash == 0) return;
  const uint32_t since = FrameTick - lastStabStamp;
  // A flash is over by 200 ms and a new stab needs more than 500 ms, so two flashes do not
  // overlap.
  if (since >= 200) {
    hitFlash = 0;
    return;
  }
  const int32_t x = hitFlash == 1 ? 164 : hitFlash == 2 ? 339 : 564;
  const int32_t y = hitFlash == 1 ? 59 : hitFlash == 2 ? 19 : 64;
  PasteGameSprite(hit_.get(), x, y, since <= 100 ? TRect{0, 0, 37, 36} : TRect{38, 0, 76, 36});
}

void Txt_FlapFly::Paint() {
  PasteGamePicture(background_.get(), kPlayfieldLeft, kPlayfieldTop);
  PasteGamePicture(PoseFigure(), 179, 29);
  PaintHitFlash();
  for (std::unique_ptr<Txt_Fly>& fly : flies) {
    if (fly->dead) {
      fly->PaintFalling();
    } else {
      fly->MoveAndPaint(!fly->hovering);
    }
  }
  // Drawn after the flies, so a falling fly passes behind the panel where they overlap.
  PasteGamePicture(panel_.get(), 74, 379);
  DrawLargeGameText(149, 404, "* " + std::to_string(flyCount - fliesRemaining), 16, 640, kGameYellow,
                    kGameBlack, 1);
  DrawGameText(494, 434, GB("游戏说明：用←键、↑键、→键将头上乱飞的苍蝇全部刺死。。"), 16, 220, kGameYellow,
               kGameBlack, 1);
  if (fliesRemaining > 0) {
    // From second 50 to 54 this runs from 0 to -4 and the failure text stands; at second 55 it is
    // -5 and the game ends.
    const int32_t left = kFlyTimeLimitS - FlySecondsSince(startStamp);
    if (left > 0) {
      DrawLargeGameText(79, 444, GB("剩余时间 : ") + std::to_string(left), 16, 640, kGameYellow, kGameBlack,
                        1);
    } else if (left > -5) {
      DrawLargeGameText(79, 444, GB("时间到，苍蝇功修练失败!"), 16, 640, kGameRed, kGameBlack, 1);
      MiniGameResult = 0;
    } else {
      qo_SceneCtrl->EndMiniGame();
    }
    return;
  }
  DrawLargeGameText(79, 444, GB("苍蝇功修练成功!!"), 16, 640, kGameWhite, kGameBlack, 1);
  MiniGameResult = 1;
  // Whole seconds are compared, so the text stays until 6 seconds after the last kill.
  if (FlySecondsSince(winStamp) > 5) qo_SceneCtrl->EndMiniGame();
}
