// Rising stones: the stones' drift and rise, the figure's run, fall, hops and landings, the damage from
// rocks and spikes, and the end.
#include "features/minigames/rising_stones.h"

#include <algorithm>

#include "common/random_numbers.h"
#include "features/minigames/game_timing.h"
#include "features/minigames/number_board.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "media/display_pixels.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/sound_player.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"
#include "services/events.h"
#include "ui/display_target.h"

namespace {

// The stone kinds, drawn by a random position: 1 trunk, 2 rock with three frames, 3 rock, 4 trunk that
// breaks under the figure. New stones from below draw from the first 24 only.
constexpr const char* kStoneKinds = "121131411311311141141211141121";
// This equals the length of kStoneKinds and has to follow it when the string changes, since
// StoneKindAt indexes without a check. Over the 30 places kind 1 comes up 20 times, kind 2 three
// times, kind 3 three times and kind 4 four times.
constexpr uint32_t kStartKindPositions = 30;
constexpr uint32_t kRespawnKindPositions = 24;

// The size a kind stands and collides with, and how deep the figure's feet sink into its picture.
struct StoneShape {
  int32_t width;
  int32_t height;
  int32_t offset;
};

// The widths and heights repeat the picture parts PaintField cuts out, so a new picture size must
// be changed in both places. A greater offset sets the figure lower: on a stone at y 300 it stands
// at 300 - 75 + 7 = 232 on a trunk, but at 249 on kind 3.
StoneShape StoneShapeOf(int32_t kind) {
  switch (kind) {
    case 2:
      return {188, 94, 15};
    case 3:
      return {186, 83, 24};
    case 4:
      return {172, 34, 7};
    default:
      return {168, 34, 7};
  }
}

// The spike points along the top: x of each, at y 49 for even and 74 for odd numbers.
constexpr std::array<int32_t, 17> kSpikePositions{12,  47,  87,  123, 159, 195, 235, 271, 308,
                                                  344, 383, 419, 456, 492, 531, 568, 605};

constexpr int32_t kFigureWidth = 72;
constexpr int32_t kFigureHeight = 84;
constexpr int32_t kStandingDrop = 75;  // from a stone's top to the figure's top-left
constexpr uint32_t kStoneDamageMs = 1500;
constexpr uint32_t kTrunkBreaksMs = 1500;
// Counted from the landing like kTrunkBreaksMs, not from the break, so a trunk stays broken for
// about 500 ms.
constexpr uint32_t kTrunkMendsMs = 2000;
constexpr uint32_t kStonesEndMs = 3000;
constexpr uint32_t kAirSpeed = 48;
constexpr uint32_t kTrunkFallSpeed = 65;
constexpr int32_t kHeldCountdown = 59;  // from 60 down to here the figure rides the first stone
constexpr uint16_t kHealthBarRed = 0xF800;
constexpr uint16_t kHealthBarPale = 0xEF7F;  // GDI colour 16772846 (red 238, green 238, blue 255)

int32_t StoneKindAt(uint32_t position) {
  return kStoneKinds[position] - '0';
}

// The sheet has three rows: running right at 0, running left at 84, and at 168 four idle frames
// followed by the right hop (column 4) and the left hop (column 5). FigureFrame(5, 168) gives 360,
// 168, 432, 252.
TRect FigureFrame(int32_t column, int32_t top) {
  return TRect{column * kFigureWidth, top, (column + 1) * kFigureWidth, top + kFigureHeight};
}

void MakeFlyStone(int32_t /*kind*/, int32_t /*first*/, int32_t /*second*/,
                  std::unique_ptr<TSceneMiniGame>& slot) {
  slot = std::make_unique<TFlyStone>();
}

}  // namespace

TSceneGameMaker RisingStonesMaker(int32_t kind) {
  return kind == 4 ? MakeFlyStone : nullptr;
}

// --- the field

TFlyStone::TFlyStone() : kinds(kStoneKinds) {
  background = LoadGameBackground(kDoxBackgroundArchive, "LightJump");
  background->SetUseKey(true);
  background->SetKeyColor(0);
  std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGameArchive);
  trunk = LoadSpriteSheet(archive.get(), "trunk");
  rock01 = LoadSpriteSheet(archive.get(), "rock_01");
  rock02 = LoadSpriteSheet(archive.get(), "rock_02");
  rock03 = LoadSpriteSheet(archive.get(), "rock_03");
  board = std::make_unique<TDox_Number>();
  board->x = 86;
  board->y = 14;
  const uint32_t now = FrameTick;
  for (RisingStone& stone : stones) {
    PlaceStone(stone, 100);
    stone.y = 500;
    stone.kind = StoneKindAt(Random(kStartKindPositions));
    stone.riseStartY = stone.y;
    stone.animationStamp = now;
  }
  RisingStone& first = stones[0];
  // The figure starts on this stone, so it is forced to a plain trunk, which neither costs health
  // nor breaks.
  first.kind = 1;
  // StepField works the height out from riseStartY and overwrites y, so the start height has to be
  // set here.
  first.riseStartY = 480 - currentHeight / 2;
  first.driftStamp = first.riseStamp = now;
  activationStamp = countdownStamp = now;
  // Made last, because its constructor reads the first stone's start position and the field's
  // currentWidth.
  player = std::make_unique<TPlayerJump>(*this);
}

TFlyStone::~TFlyStone() = default;

// Sets the sideways part of a stone: a random x from -149 up and a drift range of 250 pixels to
// its right. The upper limit depends on currentWidth, which TPlayerJump::Tick keeps changing; at
// 168 the draw ends at 515, so x is at most 365. An even draw from parityRange heads the stone
// left first, an odd one right.
void TFlyStone::PlaceStone(RisingStone& stone, uint32_t parityRange) {
  int32_t x = 0;
  do x = static_cast<int32_t>(Random(static_cast<uint32_t>(600 - currentWidth / 2)));
  while (x < 1);
  x -= 150;
  stone.x = x;
  stone.leftBound = x;
  stone.rightBound = x + 250;
  stone.currentBound = Random(parityRange) % 2 == 0 ? stone.leftBound : stone.rightBound;
  stone.driftStartX = x;
}

void TFlyStone::RespawnStone(RisingStone& stone) {
  PlaceStone(stone, 10);
  int32_t y = 0;
  // Draws again until y is 531 or more, so the stone comes in from below the height of 480 at
  // which the figure is lost.
  do y = static_cast<int32_t>(Random(600));
  while (y < 531);
  stone.y = y;
  stone.kind = StoneKindAt(Random(kRespawnKindPositions));
  stone.riseStartY = y;
  // The stamps must be renewed together with the start positions. With the old riseStamp the next
  // StepField would subtract the whole earlier rise from the new start height.
  stone.driftStamp = stone.riseStamp = FrameTick;
}

void TFlyStone::Tick(int32_t pointerX, int32_t /*pointerY*/) {
  // The stones move first, so the figure is tested against the positions that are then painted.
  StepField();
  player->Tick(pointerX);
}

void TFlyStone::Paint() {
  PaintField();
  player->Paint();
}

void TFlyStone::PaintOverLight() {
  player->DrawHealthBar();
}

void TFlyStone::MouseDown(int32_t button, int32_t /*x*/, int32_t /*y*/) {
  if (button == mbLeft || button == mbRight) player->RequestJump(button == mbRight);
}

void TFlyStone::StepField() {
  if (countdown <= 0) return;
  const uint32_t now = FrameTick;
  uint32_t a = 0;
  // The wait is drawn anew at each step, from 1001 to 1499, so the next stone joins somewhere
  // between about 2.5 and 3 seconds after the last one.
  do a = Random(1500);
  while (a <= 1000);
  if (MsSince(activationStamp) > 1500 + a) {
    activeCount = std::min(activeCount + 1, static_cast<int32_t>(kRisingStoneCount));
    activationStamp = now;
  }
  for (int32_t i = 0; i < activeCount; ++i) {
    RisingStone& stone = stones[static_cast<size_t>(i)];
    // The drift turns at the bounds: left of the bound it heads for, a stone heads right.
    const int32_t s = TravelPixels(now - stone.driftStamp, driftSpeed);
    // With bounds 100 and 350, a stone heading right keeps going until x is 350 or more, then
    // takes 100 as its bound and moves left until x falls below 100.
    if (stone.x < stone.currentBound) {
      stone.currentBound = stone.rightBound;
      stone.x = stone.driftStartX + s;
    } else {
      stone.currentBound = stone.leftBound;
      stone.x = stone.driftStartX - s;
    }
    stone.driftStartX = stone.x;
    stone.driftStamp = now;
    // Unlike the drift, the rise is measured from its start each time, so riseStartY and riseStamp
    // stay unchanged until the stone respawns.
    stone.y = stone.riseStartY - TravelPixels(now - stone.riseStamp, riseSpeed);
    if (stone.y < -150) RespawnStone(stone);
  }
  // At 59 this and the run in TPlayerJump::Tick both apply. Since stepStamp is set to now here,
  // the run has no elapsed time to use, and the figure really gets free at 58.
  if (countdown >= kHeldCountdown) {
    player->x = player->stepStartX = stones[0].x + currentWidth / 2 - player->halfWidth;
    player->stepStamp = now;
  }
}

void TFlyStone::PaintField() {
  const uint32_t now = FrameTick;
  PasteGameSprite(background.get(), 85, 44, TRect{11, 40, 629, 469});
  for (int32_t i = 0; i < activeCount; ++i) {
    RisingStone& stone = stones[static_cast<size_t>(i)];
    const int32_t sx = stone.x + kPlayfieldLeft;
    const int32_t sy = stone.y + kPlayfieldTop;
    switch (stone.kind) {
      case 2:
        // The frame runs 1, 2, 3, 1; frame 0 means not started and draws nothing.
        if (StampDue(stone.animationStamp, 30))
          stone.animationFrame = static_cast<uint16_t>(stone.animationFrame % 3 + 1);
        if (stone.animationFrame > 0) {
          const int32_t top = (stone.animationFrame - 1) * 94;
          PasteClippedSprite(rock01.get(), sx, sy, TRect{0, top, 188, top + 94});
        }
        break;
      case 3:
        PasteClippedSprite(rock02.get(), sx, sy, TRect{0, 0, 186, 83});
        break;
      case 4:
        // Painting also moves the figure here. The trunk state belongs to the field, not to one
        // stone, so every active stone of kind 4 takes this branch while it lasts.
        if (onTrunk && MsSince(trunkLandingStamp) > kTrunkBreaksMs) {
          // The trunk gives way under the figure.
          player->y = player->stepStartY + TravelPixels(now - player->stepStamp, kTrunkFallSpeed);
          player->airborne = true;
          if (MsSince(trunkLandingStamp) > kTrunkMendsMs) onTrunk = false;
          PasteClippedSprite(rock01.get(), sx, sy, TRect{187, 0, 221, 172});
        } else {
          PasteClippedSprite(trunk.get(), sx, sy, TRect{0, 34, 172, 68});
        }
        break;
      default:
        PasteClippedSprite(trunk.get(), sx, sy, TRect{0, 0, 168, 34});
        break;
    }
  }
  // The game clock is driven by painting and stops when the figure dies. It runs down to -1, so
  // tests for the end use < 1 or <= 0 rather than equality.
  if (countdown >= 0 && !player->dead && StampDue(countdownStamp, 1000)) --countdown;
  if (player->dead) {
    DrawLargeGameText(364, 244, "Loser!", 20, 300, kGameBlue, kGameRed, 0);
  } else if (countdown <= 0) {
    DrawLargeGameText(359, 244, "Winner!", 20, 300, kGameBlue, kGameRed, 0);
  }
}

// --- the figure

TPlayerJump::TPlayerJump(TFlyStone& field) : field_(field) {
  std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGameArchive);
  sheet = LoadSpriteSheet(archive.get(), "Jump01");
  x = field_.stones[0].driftStartX + field_.currentWidth / 2;
  y = field_.stones[0].riseStartY - kStandingDrop;
  Restep();
}

TPlayerJump::~TPlayerJump() = default;

void TPlayerJump::Restep() {
  stepStartX = x;
  stepStartY = y;
  stepStamp = FrameTick;
}

void TPlayerJump::RequestJump(bool right) {
  if (right) {
    jumpRight = true;
  } else {
    jumpLeft = true;
  }
}

void TPlayerJump::Tick(int32_t pointerX) {
  const uint32_t now = FrameTick;
  const int32_t a = std::clamp(pointerX, 40, 620);
  // The signed distance from the figure's middle to the pointer; its sign gives the direction
  // here, and Paint picks the picture from it.
  dx = a - x - halfWidth;
  // resultPending lets the sound and the result happen once, and endStamp then starts the three
  // seconds the closing text stays.
  if (!dead && field_.countdown < 1 && resultPending) {
    resultPending = false;
    PlaySoundEffect("sg17", true);
    MiniGameResult = 1;
    endStamp = now;
  } else if (dead && resultPending) {
    resultPending = false;
    PlaySoundEffect("sg01", true);
    MiniGameResult = 0;
    endStamp = now;
  }
  if (dead || field_.countdown < 1) {
    if (MsSince(endStamp) > kStonesEndMs) qo_SceneCtrl->EndMiniGame();
    // Nothing moves after the end, so a figure that has won can no longer fall or lose health.
    return;
  }

  if (!airborne) {
    if (field_.countdown <= kHeldCountdown) {
      const int32_t s = TravelPixels(now - stepStamp, runSpeed);
      if (dx > 0) {
        x = stepStartX + s;
        // Stops the run at the pointer; without this a long step would overshoot and the figure
        // would swing around it.
        if (a < x + halfWidth) x = a - halfWidth;
      } else if (dx < 0) {
        x = stepStartX - s;
        if (a > x + halfWidth) x = a - halfWidth;
      }
    }
    // Without a landing below to put it back on the stone, the figure would sink by a pixel each
    // tick.
    y += 1;
    fallAcceleration = 4;
  } else {
    const int32_t s = TravelPixels(now - stepStamp, kAirSpeed);
    if (dx > 0) x = stepStartX + s;
    if (dx < 0) x = stepStartX - s;
    // The fall gets faster by 2 each tick: after the reset to 4 on the ground, the first tick in
    // the air uses runSpeed + 6, the next runSpeed + 8.
    fallAcceleration = static_cast<uint16_t>(fallAcceleration + 2);
    y = stepStartY + TravelPixels(now - stepStamp, runSpeed + fallAcceleration);
  }

  bool landed = false;
  bool pushRight = false;
  bool pushLeft = false;
  for (int32_t i = 0; i < field_.activeCount; ++i) {
    const RisingStone& stone = field_.stones[static_cast<size_t>(i)];
    const StoneShape shape = StoneShapeOf(stone.kind);
    // These shared sizes keep the values of the last active stone after the loop; PlaceStone and
    // the hold on the first stone read them.
    field_.currentWidth = shape.width;
    field_.currentHeight = shape.height;
    const int32_t sx = stone.x;
    const int32_t sy = stone.y;
    const TRect box{sx, sy - 5, sx + shape.width, sy + shape.height};
    // One foot on the stone is enough. The box starts 5 pixels above the stone: standing on a
    // trunk at y 300 the feet are at 304, inside 295 to 334, so small moves between ticks do not
    // lose the footing.
    if (box.Contains(x + 23, y + 72) || box.Contains(x + 56, y + 72)) {
      landed = true;
      y = sy - kStandingDrop + shape.offset;
      airborne = false;
      if (stone.kind == 4) {
        // The time counts from the first contact; renewing it in each tick of standing would keep
        // the trunk from ever breaking.
        if (!field_.onTrunk) field_.trunkLandingStamp = now;
        field_.onTrunk = true;
      } else {
        field_.onTrunk = false;
        // Rocks and spikes share damageStamp, so a hit from either blocks the other for 1.5
        // seconds as well.
        if ((stone.kind == 2 || stone.kind == 3) && MsSince(damageStamp) > kStoneDamageMs) {
          health -= 5;
          damageStamp = now;
          // Kind 2 throws the figure past its right end, while on kind 3 it stays and loses 5
          // again after each pause.
          if (stone.kind == 2) x = sx + shape.width;
        }
        // The end the stone drifts toward shoves the figure off it.
        if (stone.currentBound == stone.rightBound &&
            TRect{sx + shape.width - 5, sy - 5, sx + shape.width, sy + shape.height}.Contains(x + 23,
                                                                                              y + 72)) {
          y -= 15;
          x += 30;
        } else if (stone.currentBound == stone.leftBound &&
                   TRect{sx, sy - 5, sx + 5, sy + shape.height}.Contains(x + 56, y + 72)) {
          y -= 15;
          x -= 30;
        }
      }
    }
    // Points at the height of the body and head find a stone beside the figure. The push waits
    // until after the loop, and pushes from both sides cancel out.
    if (!airborne) {
      if (box.Contains(x + 20, y + 42) || box.Contains(x + 30, y + 24)) {
        pushRight = true;
      } else if (box.Contains(x + 58, y + 42) || box.Contains(x + 50, y + 24)) {
        pushLeft = true;
      }
    }
  }
  if (!landed) {
    // Restarting the step on each tick without footing makes the next fall cover only one tick.
    // Otherwise the growing speed would be applied to the whole fall so far.
    Restep();
    airborne = true;
  }
  if (airborne && y >= 400 && y <= 450) PlaySoundEffect("sg09", true);
  if (pushRight) x += 5;
  if (pushLeft) x -= 5;
  // A click in the air stays stored until the figure stands again. If both sides were clicked, the
  // right wins and both requests are cleared.
  if (!airborne && (jumpLeft || jumpRight)) {
    y -= 50;
    x += jumpRight ? 65 : -65;
    jumpLeft = false;
    jumpRight = false;
    field_.onTrunk = false;
  }
  const TRect reach{x, y + 5, x + 44, y + 85};
  for (size_t m = 0; m < kSpikePositions.size(); ++m) {
    // The new damageStamp makes the remaining points fail this test, so touching several spikes
    // costs a single health point.
    if (reach.Contains(kSpikePositions[m], m % 2 == 0 ? 49 : 74) && MsSince(damageStamp) > kStoneDamageMs) {
      health -= 1;
      damageStamp = now;
    }
  }
  // Health 0 is still alive; only a value below it ends the game.
  if (health < 0 || y < -5 || y > 480) {
    dead = true;
    endStamp = now;
  }
}

void TPlayerJump::Paint() {
  if (!dead) {
    if (StampDue(frameStamp, 48)) {
      runFrame = static_cast<uint16_t>(runFrame % 6 + 1);
      idleFrame = static_cast<uint16_t>(idleFrame % 4 + 1);
    }
    const bool request = jumpLeft || jumpRight;
    const bool running = field_.countdown >= 1 && !request;
    TRect part{};
    if (dx > 5 && running) {
      part = FigureFrame(runFrame - 1, 0);
      if (!runningRight) {
        runningRight = true;
        runningLeft = false;
        // Tick measures the run from stepStartX and stepStamp, so a turn needs a new start.
        // Otherwise the time already run the other way would count in the new direction.
        Restep();
      }
    } else if (dx < -5 && running) {
      part = FigureFrame(runFrame - 1, kFigureHeight);
      if (!runningLeft) {
        runningLeft = true;
        runningRight = false;
        Restep();
      }
    } else if (jumpLeft) {
      part = FigureFrame(5, 2 * kFigureHeight);
    } else if (jumpRight) {
      part = FigureFrame(4, 2 * kFigureHeight);
    } else {
      part = FigureFrame(idleFrame - 1, 2 * kFigureHeight);
    }
    if (dx >= -5 && dx <= 5) {
      runningLeft = false;
      runningRight = false;
      // Near the pointer the step restarts at each paint, so time spent standing does not turn
      // into a leap when the pointer moves away.
      Restep();
    }
    PasteClippedSprite(sheet.get(), x + kPlayfieldLeft, y + kPlayfieldTop, part);
  }
  RedrawPlayfieldFrame(field_.background.get());
  // Drawn after the figure, so this strip lies over it at the top of the field.
  PasteClippedSprite(field_.rock03.get(), 85, 14, TRect{0, 0, 617, 74});
  if (field_.countdown < 61) field_.board->Paint(field_.countdown);
}

void TPlayerJump::DrawHealthBar() const {
  TDirectDrawSurface* back = BackSurface();
  if (dead || back == nullptr) return;
  FillSurfaceRect(*back, TRect{x + 95, y - 4, x + 132, y - 1}, kHealthBarRed);
  // Covers the lost part of the 37 pixel bar, one pixel per health point: at health 37 nothing is
  // covered, at 32 the last 5 pixels.
  FillSurfaceRect(*back, TRect{x + 95 + health, y - 4, x + 132, y - 1}, kHealthBarPale);
}
