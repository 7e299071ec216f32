// The bee-catching game (scene game 13).
#include "features/minigames/bee_catch.h"

#include <cstdlib>
#include <string>

#include "common/format.h"
#include "common/random_numbers.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "platform/clock.h"
#include "platform/screen_cursors.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"
#include "ui/cursor.h"

namespace {

// Runs a one-minute game in which the player presses on flying bees and releases them over the one
// animated flower. Tick drives everything from three millisecond stamps: it animates the flower,
// moves the bees, and once a second adds a bee and counts down, handing the score to
// MiniGameResult at zero. The hand shape is the state between MouseDown and MouseUp: a press takes
// a bee out of its slot, and the release decides whether it scores. Paint draws and changes no
// state.
constexpr int32_t kBeeGame = 13;
constexpr std::array<std::array<int32_t, 2>, 3> kFlowers{{{210, 86}, {400, 86}, {600, 86}}};
constexpr std::array<const char*, 3> kHandFiles{"cursor\\Cur82_01.ani", "cursor\\Cur82_02.ani",
                                                "cursor\\Cur82_03.ani"};

struct TBeeStamps {
  uint32_t flower = 0, move = 0, second = 0;
};
TBeeStamps BeeStamps;

// More than `ms` since the stamp on the system counter (a signed difference); the stamp renewed then.
bool BeeStepDue(uint32_t& stamp, int64_t ms) {
  // The comparison is strict, so with ms = 100 a step runs at 101 ms. The stamp takes the current
  // time instead of moving on by ms, so a long gap yields one step and no catching up.
  const uint32_t now = timeGetTime();
  if (static_cast<int64_t>(now) - static_cast<int64_t>(stamp) <= ms) return false;
  stamp = now;
  return true;
}

void MakeBee(int32_t /*kind*/, int32_t /*first*/, int32_t /*second*/, std::unique_ptr<TSceneMiniGame>& slot) {
  slot = std::make_unique<CBee>();
}

}  // namespace

CBee::TBeePoint CBee::RandomBeePoint() {
  const int32_t x = 80 + static_cast<int32_t>(Random(600));
  const int32_t y = 200 + static_cast<int32_t>(Random(260));
  return TBeePoint{x, y};
}

void CBee::ResetStamps() {
  BeeStamps = TBeeStamps{};
}

CBee::CBee() {
  background_ = LoadGameBackground("pic\\nu_jpg.mrg", "bee");
  std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive("pic\\nu_bmp.mrg");
  sprites_ = LoadSpriteSheet(archive.get(), "bee");
  // The files go to slots 19, 20 and 21, so their order must match kHandReady, kHandMissed and
  // kHandHolding.
  for (size_t i = 0; i < kHandFiles.size(); ++i)
    ScreenCursors().LoadSlot(kHandReady + static_cast<int32_t>(i), ResourceRoot + kHandFiles[i]);
  SetHand(kHandReady);
  TargetFlower = static_cast<int32_t>(Random(3));
}

CBee::~CBee() {
  Tqo_Cursor::ApplySystemCursor(0);
}

void CBee::SetHand(int32_t shape) {
  Hand = shape;
  Tqo_Cursor::ApplySystemCursor(shape);
}

// Fills the first free slot and stops, so a call adds at most one bee and does nothing while all
// slots fly.
void CBee::SpawnBee() {
  for (TBeeSlot& bee : Bees) {
    if (bee.state != -1) continue;
    bee.state = 1;
    if (Random(2) == 1) {
      bee.direction = 1;
      bee.x = 110;
    } else {
      bee.direction = -1;
      // 680 is the highest x that Retarget keeps; a bee started at 681 would be freed at its first
      // move.
      bee.x = 680;
    }
    bee.y = RandomBeePoint().y;
    const TBeePoint target = RandomBeePoint();
    bee.targetX = target.x;
    bee.targetY = target.y;
    return;
  }
}

void CBee::Retarget(TBeeSlot& bee) {
  if (std::abs(bee.x - bee.targetX) < 15 && std::abs(bee.y - bee.targetY) < 15) {
    const TBeePoint target = RandomBeePoint();
    bee.targetX = target.x;
    bee.targetY = target.y;
  }
  // A target may lie as low as y 459, so a bee that follows it can leave here: from y 438 it steps
  // to 443 and frees its slot.
  if (bee.x < 70 || bee.x > 680 || bee.y > 440) bee.state = -1;
  if (bee.y < 200) {
    const TBeePoint target = RandomBeePoint();
    bee.targetX = target.x;
    bee.targetY = target.y;
  }
}

void CBee::MoveBees() {
  for (TBeeSlot& bee : Bees) {
    if (bee.state != 1) continue;
    Retarget(bee);
    const bool right = bee.targetX > bee.x;
    bee.direction = right ? 1 : -1;
    bee.x += right ? 8 : -8;
    bee.y += bee.targetY > bee.y ? 5 : -5;
    Retarget(bee);
  }
}

// Frees the slot at the press itself; a bee released away from the flower does not return.
int32_t CBee::HitBee(int32_t x, int32_t y) {
  for (TBeeSlot& bee : Bees) {
    if (bee.state != 1 || std::abs(bee.x - x) >= 13 || std::abs(bee.y - y) >= 13) continue;
    bee.state = -1;
    return 1;
  }
  return -1;
}

void CBee::Tick(int32_t /*pointerX*/, int32_t /*pointerY*/) {
  if (BeeStepDue(BeeStamps.flower, 180)) {
    FlowerFrame = 1 - FlowerFrame;
    // The flower step moves the bees too, so a tick on which both stamps are due moves them twice.
    MoveBees();
  }
  if (BeeStepDue(BeeStamps.move, 100)) MoveBees();
  if (BeeStepDue(BeeStamps.second, 1000)) {
    SpawnBee();
    --SecondsLeft;
    if (SecondsLeft == 0) {
      MiniGameResult = Score;
      if (qo_SceneCtrl != nullptr) qo_SceneCtrl->EndMiniGame();
    }
  }
}

void CBee::MouseDown(int32_t /*button*/, int32_t x, int32_t y) {
  if (Hand != kHandReady) return;
  SetHand(HitBee(x, y) == 1 ? kHandHolding : kHandMissed);
}

void CBee::MouseUp(int32_t x, int32_t y) {
  if (Hand == kHandHolding) {
    const auto& flower = kFlowers[static_cast<size_t>(TargetFlower)];
    // 29 pixels off the flower's centre on each axis still scores, 30 does not; the next flower
    // may be the same one again.
    if (std::abs(x - flower[0]) < 30 && std::abs(y - flower[1]) < 30) {
      ++Score;
      TargetFlower = static_cast<int32_t>(Random(3));
    }
    SetHand(kHandReady);
  } else if (Hand == kHandMissed) {
    SetHand(kHandReady);
  }
}

void CBee::Paint() {
  PasteGamePicture(background_.get(), 80, 0);
  for (size_t i = 0; i < kFlowers.size(); ++i) {
    const TRect frame = static_cast<int32_t>(i) == TargetFlower
                            ? TRect{80 * FlowerFrame, 100, 80 * FlowerFrame + 80, 200}
                            : TRect{0, 0, 80, 100};
    PasteGameSprite(sprites_.get(), kFlowers[i][0] - 40, kFlowers[i][1] - 50, frame);
  }
  for (const TBeeSlot& bee : Bees) {
    if (bee.state != 1) continue;
    PasteGameSprite(sprites_.get(), bee.x - 12, bee.y - 12,
                    bee.direction == 1 ? TRect{280, 25, 305, 50} : TRect{280, 0, 305, 25});
  }
  PasteGameSprite(sprites_.get(), 80, 0, TRect{280, 120, 320, 160});
  DrawLargeGameText(120, 0, std::to_string(Score), 24, 640, kGameYellow, kGameBlack, 1);
  DrawLargeGameText(400, 0, std::to_string(SecondsLeft), 24, 640, kGameRed, kGameBlack, 1);
}

TSceneGameMaker BeeCatchMaker(int32_t kind) {
  return kind == kBeeGame ? MakeBee : nullptr;
}
