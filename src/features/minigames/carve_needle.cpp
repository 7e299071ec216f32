// The needle-carving game (scene games 9 and 19).
#include "features/minigames/carve_needle.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "common/format.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "features/kit/game_live.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/sound_player.h"
#include "scene/scene_ctrl.h"
#include "ui/cursor.h"

namespace {

// Has the player drag a needle along a narrow corridor past six checkpoints, avoiding three moving
// insects, before time and lives run out. Tick moves the needle and derives State anew from its
// position; Paint acts on State: it draws the panel, takes lives, restarts the needle and calls
// EndSoon, after which Tick ends the game. The flyers also move in Paint, so Tick tests the needle
// against where they were last painted. Variant picks between the bees and the three creatures,
// which share the same paths and phases.
constexpr int32_t kCarveGame = 9;
constexpr int32_t kCarveVariantGame = 19;
constexpr const char* kCarvePictureArchive = "pic\\CatchPic.mrg";
constexpr int32_t kPanelTextX = 684;
constexpr int32_t kTimerBeeHomeX = 655;
constexpr int32_t kTimerBeeHomeY = 355;
// Counted in paints, not in milliseconds, as is kSoundFrames.
constexpr uint32_t kWarningFrames = 50;
constexpr int32_t kSoundFrames = 30;
constexpr int32_t kCreatureHitShift = 87;
constexpr uint32_t kCreatureFrameMs = 300;
// A bee's (or creature's) picture lies this far left of and above its hit rectangle.
constexpr int32_t kBeeHitLeft = 72;
constexpr int32_t kBeeHitTop = 18;

void MakeCarveBee(int32_t kind, int32_t /*first*/, int32_t /*second*/,
                  std::unique_ptr<TSceneMiniGame>& slot) {
  // The second mode keeps a carving game that already runs and only switches it to the creatures.
  if (kind == kCarveGame || dynamic_cast<Tfy_CarveBee*>(slot.get()) == nullptr)
    slot = std::make_unique<Tfy_CarveBee>();
  // The cast holds because the step before leaves a Tfy_CarveBee in the slot in either case.
  if (kind == kCarveVariantGame) static_cast<Tfy_CarveBee*>(slot.get())->Variant = 1;
}

void DrawPanelText(int32_t x, int32_t y, const std::string& text) {
  DrawLargeGameText(x, y, text, 24, 640, kGameYellow, kGameBlack, 1);
}

std::string TwoPlaces(uint32_t value) {
  return Format("%2u", value);
}

// The scene's own music piece, with the music kind it stands for.
bool SceneMusicIsFirst() {
  return qo_SceneCtrl != nullptr && qo_SceneCtrl->ChooseSceneMusic() == 1;
}

const char* SceneMusicPiece() {
  return SceneMusicIsFirst() ? "BAK001" : "SCENE1";
}

// The three paths the bees and the creatures fly, by the shared phases and random offsets.
int32_t PathAX(int32_t y, int32_t offset) {
  // A parabola with its tip at y 200, where x is 260 + offset; the lower arm bends back faster.
  // 40804 is 202 squared, so y 402 gives 260 - 302 = -42, before the offset.
  const int32_t k = y < 200 ? 102 : 302;
  return 260 - k * (y - 200) * (y - 200) / 40804 + offset;
}

int32_t PathBX(int32_t y, int32_t offset) {
  // A straight line that moves 150 pixels left for 477 down: x is 438 at y 0 and 288 at y 477,
  // less the offset.
  return 438 - y * 150 / 477 - offset;
}

int32_t PathCX(int32_t y, bool rising, int32_t offset) {
  // A circle of radius 130 around (550, 200), since 16900 is 130 squared. rising, which means that
  // y is growing, picks the right half: at y 200 x is then 680, otherwise 420, less the offset.
  // abs keeps the root defined when y is more than 130 away from 200.
  const int32_t reach = static_cast<int32_t>(std::sqrt(std::abs(16900 - (y - 200) * (y - 200))));
  return (rising ? 550 + reach : 550 - reach) - offset;
}

// The direction of the third path by its phase, for the bee's and the spider's turning order.
int32_t CircleDirection(int32_t phase, const std::array<int32_t, 9>& order) {
  // The 520 phases of a lap split into eight arcs of 65, and the first arc straddles the starting
  // point: phases 0 to 32 take order[0] and 488 to 519 take order[8], so callers pass the same
  // value at both ends.
  constexpr std::array<int32_t, 8> kBounds{33, 98, 163, 228, 293, 358, 423, 488};
  for (size_t i = 0; i < kBounds.size(); ++i) {
    if (phase < kBounds[i]) return order[i];
  }
  return order[8];
}

// Game 19's acupoint names, one per checkpoint.
constexpr std::array<const char*, Tfy_CarveBee::kCheckpoints> kAcupointNames{
    "委中", "列缺", "合谷", "箕门", "冲门", "血海",
};

}  // namespace

// --- Tfy_Needle

Tfy_Needle::Tfy_Needle(int32_t x, int32_t y) {
  std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGame2Archive);
  picture_ = LoadSpriteSheet(archive.get(), "Bee4");
  MoveTo(x, y);
}

Tfy_Needle::~Tfy_Needle() = default;

// Position and Grab must change together, so moves go through here. (X, Y) is the picture's corner
// and also the point that Tick tests against the corridor, the checkpoints and the flyers, while
// the player takes the needle by the 8 × 8 Grab area.
void Tfy_Needle::MoveTo(int32_t x, int32_t y) {
  X = x;
  Y = y;
  Grab = TRect{x + 51, y + 37, x + 59, y + 45};
}

void Tfy_Needle::Draw() const {
  PasteGamePicture(picture_.get(), X, Y);
}

// --- Tfy_Insect

Tfy_Insect::Tfy_Insect(uint8_t kind) : Kind(kind), Shape(kind == 3 ? 1 : 0) {
  std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGame3Archive);
  sheet_ = LoadSpriteSheet(archive.get(), "CB00" + std::to_string(kind));
  Reset();
}

Tfy_Insect::~Tfy_Insect() = default;

void Tfy_Insect::Reset() {
  FrameTime = FrameTick;
  FrameInterval = static_cast<uint16_t>(kCreatureFrameMs);
  Frame = 1;
  Active = 0;
  X = 0;
  Y = 0;
  Direction = 0;
  Boxes = {};
  BoxCount = 0;
}

int32_t Tfy_Insect::FrameWidth() const {
  // A sheet holds 4 animation columns by 8 direction rows; without a sheet the size is 0.
  return sheet_ != nullptr ? sheet_->width / 4 : 0;
}

int32_t Tfy_Insect::FrameHeight() const {
  return sheet_ != nullptr ? sheet_->height / 8 : 0;
}

// Direction must be set before the call, because it picks the layout of the hit boxes. Shape 1 has
// one box; the others get seven small ones strung along the body, and opposite directions share a
// layout through Direction % 4. With a 160 × 160 frame h and g are 10, so in direction 1 the first
// box is {x + 45, y + 50, x + 55, y + 60}, and the row runs down to the right.
void Tfy_Insect::Place(int32_t x, int32_t y) {
  X = x;
  Y = y;
  const int32_t fw = FrameWidth();
  const int32_t fh = FrameHeight();
  if (Shape == 1) {
    Boxes[0] = TRect{x + 60, y + 60, x + 60 + fw / 4, y + 60 + fh / 4};
    BoxCount = 1;
    return;
  }
  const int32_t h = fw / 16;
  const int32_t g = fh / 16;
  for (int32_t i = 4; i <= 10; ++i) {
    TRect& box = Boxes[static_cast<size_t>(i - 4)];
    switch (Direction % 4) {
      case 0:
        box = TRect{x + 4 * h + 35, y + i * g - 10, x + 5 * h + 35, y + (i + 1) * g + 20};
        break;
      case 1:
        box = TRect{x + i * h + 5, y + i * g + 10, x + (i + 1) * h + 5, y + (i + 1) * g + 10};
        break;
      case 2:
        box = TRect{x + i * h, y + 3 * g, x + (i + 1) * h, y + 5 * g};
        break;
      default:
        box = TRect{x + i * h + 5, y + (10 - i) * g + 50, x + (i + 1) * h + 5, y + (11 - i) * g + 50};
        break;
    }
  }
  BoxCount = kMaxBoxes;
}

void Tfy_Insect::Draw() {
  if (Active == 0) return;
  if (FrameTick - FrameTime > FrameInterval) {
    Frame = static_cast<uint8_t>(Frame % 4 + 1);
    FrameTime = FrameTick;
  }
  const int32_t fw = FrameWidth();
  const int32_t fh = FrameHeight();
  Source = TRect{fw * (Frame - 1), fh * Direction, fw * Frame, fh * (Direction + 1)};
  PasteGameSprite(sheet_.get(), X, Y, Source);
}

// BoxCount stays 0 until the first Place, so a creature cannot be hit before it has been placed
// once.
bool Tfy_Insect::HitTest(int32_t x, int32_t y) const {
  for (size_t i = 0; i < BoxCount; ++i) {
    if (Boxes[i].Contains(x + kCreatureHitShift, y)) return true;
  }
  return false;
}

// --- Tfy_CarveBee

const std::array<TRect, Tfy_CarveBee::kCorridorRects>& Tfy_CarveBee::Corridor() {
  // Built once and kept. The rectangles overlap at the corners, and a point in any one of them
  // counts, so there is no gap at a turn; a change to one must keep its overlap with its
  // neighbours.
  static const std::array<TRect, kCorridorRects> kCorridor{{
      {-30, 244, 24, 255},  {15, 249, 23, 315},   {19, 305, 73, 314},   {63, 310, 73, 375},
      {71, 365, 107, 374},  {98, 191, 107, 370},  {97, 192, 138, 201},  {129, 146, 138, 200},
      {128, 148, 173, 158}, {164, 152, 173, 248}, {124, 241, 172, 250}, {125, 240, 134, 298},
      {129, 289, 203, 297}, {195, 292, 203, 333}, {126, 324, 203, 333}, {127, 324, 136, 372},
      {132, 363, 263, 372}, {253, 322, 262, 368}, {251, 323, 321, 332}, {311, 326, 320, 359},
      {277, 353, 321, 362}, {279, 357, 288, 428}, {284, 418, 452, 427}, {443, 333, 452, 422},
      {399, 334, 449, 342}, {400, 332, 409, 387}, {347, 380, 410, 388}, {347, 274, 356, 388},
      {235, 275, 353, 284}, {236, 239, 245, 282}, {195, 240, 244, 248}, {195, 196, 204, 248},
      {192, 198, 277, 207}, {269, 152, 277, 204}, {227, 154, 277, 162}, {228, 112, 237, 161},
      {227, 114, 340, 123}, {331, 116, 339, 220}, {288, 214, 339, 223}, {289, 212, 298, 257},
      {292, 248, 395, 257}, {386, 251, 395, 311}, {390, 304, 455, 313}, {444, 213, 453, 308},
      {379, 212, 454, 221}, {380, 110, 389, 215}, {379, 112, 494, 121}, {485, 115, 494, 154},
      {415, 148, 493, 157}, {416, 147, 425, 186}, {419, 178, 516, 187}, {508, 182, 517, 228},
      {480, 223, 516, 232}, {480, 223, 489, 361}, {485, 353, 520, 362}, {511, 323, 520, 358},
      {510, 324, 574, 333}, {566, 295, 575, 328}, {509, 297, 574, 306}, {509, 263, 519, 303},
      {509, 264, 593, 273}, {587, 233, 596, 268}, {533, 232, 594, 241}, {533, 114, 542, 237},
      {534, 114, 675, 123}, {666, 117, 675, 167}, {575, 162, 673, 171}, {574, 162, 583, 209},
      {577, 201, 653, 210},
  }};
  return kCorridor;
}

// Each restart point but the last lies inside its own area, so a needle put back there stands on a
// checkpoint and can be dragged again.
const std::array<Tfy_CarveBee::TCheckpoint, Tfy_CarveBee::kCheckpoints>& Tfy_CarveBee::Checkpoints() {
  // The last checkpoint has no place to go on from: a needle restarted after it (with an earlier one
  // still missing) stands in the screen's corner, off the corridor, and spends a life every warning.
  static const std::array<TCheckpoint, kCheckpoints> kPoints{{
      {{110, 193, 122, 200}, 146, 136, 116, 196},
      {{188, 363, 204, 371}, 258, 392, 197, 366},
      {{442, 393, 451, 405}, 559, 380, 447, 404},
      {{244, 114, 258, 121}, 314, 52, 254, 118},
      {{444, 111, 461, 118}, 516, 46, 453, 117},
      {{641, 200, 654, 210}, 750, 187, 0, 0},
  }};
  return kPoints;
}

Tfy_CarveBee::Tfy_CarveBee() {
  background_ = LoadGameBackground(kDoxBackground2Archive, "BeeBg", 800, 600);
  {
    std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGame2Archive);
    timerBee_ = LoadSpriteSheet(archive.get(), "Bee1");
    beeSheet_ = LoadSpriteSheet(archive.get(), "Bee2");
    failure_ = LoadSpriteSheet(archive.get(), "Bee3");
    words_ = LoadSpriteSheet(archive.get(), "BeeWord");
  }
  {
    std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kCarvePictureArchive);
    stabbedPic_ = LoadSpriteSheet(archive.get(), "Bee5");
    offPath_ = LoadSpriteSheet(archive.get(), "Bee6");
  }
  Deadline = FrameTick + kPlayMs;
  TimerBeeStepTime = FrameTick;
  BeeStepTime = FrameTick;
  Randomize();
  OffsetA = Random(200);
  OffsetB = Random(200);
  OffsetC = Random(150);
  constexpr std::array<int32_t, 3> kCreatureY{-20, -5, 70};
  for (size_t i = 0; i < Insects.size(); ++i) {
    // The creatures are made in both modes, because Variant is set only after construction and may
    // switch a running game.
    Insects[i] = std::make_unique<Tfy_Insect>(static_cast<uint8_t>(i + 1));
    Insects[i]->Active = 1;
    Insects[i]->Y = kCreatureY[i];
  }
  StopBackgroundMusic(SceneMusicPiece());
}

Tfy_CarveBee::~Tfy_CarveBee() {
  StopBackgroundMusic("sg12");
  const bool first = SceneMusicIsFirst();
  PlayBackgroundMusic(first ? "BAK001" : "SCENE1");
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->MusicKind = first ? 1 : 2;
}

bool Tfy_CarveBee::InCorridor(int32_t x, int32_t y) const {
  for (const TRect& r : Corridor()) {
    if (r.Contains(x, y)) return true;
  }
  return false;
}

bool Tfy_CarveBee::AllReached() const {
  for (uint8_t r : Reached) {
    if (r == 0) return false;
  }
  return true;
}

void Tfy_CarveBee::MouseDown(int32_t /*button*/, int32_t x, int32_t y) {
  if (!Needle.Grab.Contains(x, y)) return;
  Dragging = 1;
  // Grab's centre lies at (X + 55, Y + 41), so the offsets come to X - x and Y - y, and the needle
  // keeps its place under the pointer instead of jumping. With X 100 and a press at x 153 the
  // offset is 155 - 153 - 55 = -53, and 153 - 53 gives 100 again.
  DragOffsetX = (Needle.Grab.Left + Needle.Grab.Right) / 2 - x - 55;
  DragOffsetY = (Needle.Grab.Top + Needle.Grab.Bottom) / 2 - y - 41;
}

void Tfy_CarveBee::MouseUp(int32_t /*x*/, int32_t /*y*/) {
  Dragging = 0;
}

void Tfy_CarveBee::RaiseLives() {
  if (Lives < kMaxLives) ++Lives;
}

void Tfy_CarveBee::Tick(int32_t pointerX, int32_t pointerY) {
  DragX = pointerX + DragOffsetX;
  DragY = pointerY + DragOffsetY;
  // State is still the one left by the previous tick and paint, so a needle found off the path
  // stays where it is, even while the button is held, until RestartNeedle puts it back.
  if (Dragging != 0 && (State == kOnCorridor || State == kOnCheckpoint)) Needle.MoveTo(DragX, DragY);
  RemainingSeconds = FrameTick < Deadline ? (Deadline - FrameTick) / 1000 : 0;

  const int32_t x = Needle.X;
  const int32_t y = Needle.Y;
  // The checks run from the weakest state to the strongest, and a later one overwrites an earlier:
  // corridor, insect, checkpoint, time, all reached. Reaching the last checkpoint on the tick the
  // time runs out therefore counts as success.
  State = kOffCorridor;
  if (Stabbed == 0 && InCorridor(x, y)) State = kOnCorridor;
  if (Stabbed == 0) {
    if (Variant == 0) {
      for (const TRect& hit : BeeHit) {
        if (!hit.Contains(x, y)) continue;
        State = kStabbedNow;
        // Stabbed stays set until RestartNeedle. Off the checkpoints, State is kStabbedNow for
        // this one tick and falls back to kOffCorridor on the next, so the drawing code looks at
        // Stabbed as well.
        Stabbed = 1;
        StabText = GB("刺到蜜蜂");
        break;
      }
    } else {
      constexpr std::array<const char*, 3> kStabTexts{"刺到毒蛇", "刺到蜈蚣", "刺到蜘蛛"};
      for (size_t i = 0; i < Insects.size(); ++i) {
        if (!Insects[i]->HitTest(x, y)) continue;
        State = kStabbedNow;
        Stabbed = 1;
        StabText = Utf8ToGb(kStabTexts[i]);
        break;
      }
    }
  }
  for (size_t i = 0; i < kCheckpoints; ++i) {
    if (!Checkpoints()[i].area.Contains(x, y)) continue;
    Reached[i] = 1;
    // A checkpoint hides even a fresh stab; as Stabbed remains set, the warning starts when the
    // needle leaves the area. The checkpoints may be visited in any order.
    State = kOnCheckpoint;
  }
  if (RemainingSeconds == 0) State = kTimeUp;
  if (AllReached()) State = kAllReached;

  if (EndPending != 0 && FrameTick > EndTime) {
    if (qo_SceneCtrl != nullptr) qo_SceneCtrl->EndMiniGame();
    return;
  }
  // The pointer shows the hand over the part of the needle that can be taken.
  if (qo_Cursor != nullptr && Needle.Grab.Contains(pointerX, pointerY)) qo_Cursor->SetKind(5);
}

// Paint calls this on every frame of a success or a time-up, and the guard keeps the first
// EndTime; without it the end would be put off again and again.
void Tfy_CarveBee::EndSoon() {
  if (EndPending != 0) return;
  EndPending = 1;
  EndTime = FrameTick + kEndDelayMs;
}

void Tfy_CarveBee::Paint() {
  PlayBackgroundMusic("sg12");
  PasteGamePicture(background_.get(), 10, 0);
  DrawGameText(220, 5, GB("请使用滑鼠按住金针的中间处，拖曳进行游戏"), 16, 640, kGameYellow, kGameBlack, 1);
  DrawCheckpointMarks();
  switch (State) {
    case kOnCorridor:
    case kOnCheckpoint:
      DrawSidePanel(false);
      break;
    case kAllReached:
      ShowSuccess();
      EndSoon();
      break;
    case kTimeUp:
      ShowTimeUp();
      EndSoon();
      break;
    default:
      DrawWarning();
      if (Lives > 1) {
        DrawSidePanel(true);
        // The life goes once ErrorFrames has reached 51 paints; the last life has no such delay,
        // as the branch below fails at once.
        if (ErrorFrames > kWarningFrames) {
          --Lives;
          RestartNeedle();
          ErrorFrames = 0;
        }
        ++ErrorFrames;
      } else {
        // Tick overwrites kFailed on its next run, and this branch sets it again at the next
        // paint; the test of Lives keeps the deduction and EndSoon from being repeated.
        State = kFailed;
        ShowFailure();
        if (Lives != 0) {
          --Lives;
          EndSoon();
        }
      }
      break;
  }
  // Must follow the switch, which may have changed State to kFailed and lowered Lives.
  PlayStateSound();
  DrawLives();
  Needle.Draw();
  if (Variant == 0) {
    MoveBees();
  } else {
    MoveInsects();
  }
}

void Tfy_CarveBee::DrawCheckpointMarks() {
  for (size_t i = 0; i < kCheckpoints; ++i) {
    if (Reached[i] == 0) continue;
    const TCheckpoint& c = Checkpoints()[i];
    if (Variant == 0) {
      if (words_ == nullptr) continue;
      const int32_t w = words_->width / 6;
      const int32_t left = w * static_cast<int32_t>(i);
      PasteGameSprite(words_.get(), c.markX, c.markY, TRect{left, 0, left + w, words_->height - 2});
    } else {
      const std::string name = Utf8ToGb(kAcupointNames[i]);
      DrawLargeGameText(c.markX, c.markY + 11, name, 14, 14 * static_cast<int32_t>(name.size()), kGameWhite,
                        kGameBlack, 1);
    }
  }
}

void Tfy_CarveBee::DrawSidePanel(bool messages) {
  PasteTimerBee(kTimerBeeHomeX, kTimerBeeHomeY);
  if (messages) {
    if (State == kOffCorridor) {
      DrawPanelText(kPanelTextX, 280, GB("刺到边线"));
      if (Stabbed != 0) DrawPanelText(kPanelTextX, 250, StabText);
    } else if (Stabbed != 0) {
      DrawPanelText(kPanelTextX, 280, StabText);
    }
  }
  DrawPanelText(kPanelTextX, 310, GB("剩余时间"));
  DrawPanelText(683, 340, TwoPlaces(RemainingSeconds / 60));
  DrawPanelText(736, 340, TwoPlaces(RemainingSeconds % 60));
  DrawPanelText(711, 340, GB("分"));
  DrawPanelText(763, 340, GB("秒"));
  if (RemainingSeconds < 10) {
    TimerBeeInterval = 10;
  } else if (RemainingSeconds < 30) {
    TimerBeeInterval = 50;
  } else if (RemainingSeconds < 60) {
    TimerBeeInterval = 100;
  } else {
    TimerBeeInterval = 150;
  }
  StepTimerBee();
}

void Tfy_CarveBee::PasteTimerBee(int32_t x, int32_t y) {
  if (timerBee_ == nullptr) return;
  const int32_t w = timerBee_->width / 4;
  const int32_t left = w * (TimerBeeFrame % 4);
  PasteGameSprite(timerBee_.get(), x, y, TRect{left, 0, left + w, timerBee_->height});
}

void Tfy_CarveBee::StepTimerBee() {
  if (FrameTick - TimerBeeStepTime <= TimerBeeInterval) return;
  ++TimerBeeFrame;
  TimerBeeStepTime = FrameTick;
}

void Tfy_CarveBee::ShowSuccess() {
  Dragging = 0;
  DrawPanelText(kPanelTextX, 310, GB("刺字成功"));
  TimerBeeInterval = 50;
  FlyTimerBeeAway(1);
}

void Tfy_CarveBee::ShowTimeUp() {
  Dragging = 0;
  DrawPanelText(kPanelTextX, 310, GB("时间结束"));
  DrawPanelText(kPanelTextX, 340, GB("刺字失败"));
  TimerBeeInterval = 10;
  FlyTimerBeeAway(2);
}

void Tfy_CarveBee::ShowFailure() {
  DrawPanelText(kPanelTextX, 310, GB("刺字失败"));
  PasteGamePicture(failure_.get(), kTimerBeeHomeX, kTimerBeeHomeY);
}

void Tfy_CarveBee::FlyTimerBeeAway(int32_t step) {
  TimerBeeY -= step;
  // The line x + y = 1010 runs through the home place (655, 355), so the bee leaves up and to the
  // right; from x 770, at y 240, it is no longer drawn.
  TimerBeeX = 1010 - TimerBeeY;
  if (TimerBeeX < 770) PasteTimerBee(TimerBeeX, TimerBeeY);
  StepTimerBee();
}

void Tfy_CarveBee::DrawWarning() {
  if (State == kOffCorridor) PasteGamePicture(offPath_.get(), Needle.X + 85, Needle.Y - 35);
  if (Stabbed != 0) PasteGamePicture(stabbedPic_.get(), Needle.X + 85, Needle.Y - 35);
}

void Tfy_CarveBee::RestartNeedle() {
  Dragging = 0;
  int32_t x = kStartX;
  int32_t y = kStartY;
  // The highest reached index wins, not the latest visit: with checkpoints 1 and 3 reached, the
  // needle restarts at 3.
  for (size_t i = 0; i < kCheckpoints; ++i) {
    if (Reached[i] == 0) continue;
    x = Checkpoints()[i].restartX;
    y = Checkpoints()[i].restartY;
  }
  Needle.MoveTo(x, y);
  Needle.Draw();
  Stabbed = 0;
}

void Tfy_CarveBee::DrawLives() {
  for (int32_t i = 0; i < Lives; ++i) DrawBee(10 + 45 * i, 418, 1, 1);
}

void Tfy_CarveBee::PlayStateSound() {
  if (State == kOnCorridor) {
    SoundCounter = 0;
    return;
  }
  // The counter limits a sound to 30 paints and is reset only by kOnCorridor, so a change between
  // two other states uses up what is left of the 30.
  if (SoundCounter >= kSoundFrames) return;
  const char* name = nullptr;
  switch (State) {
    case kOffCorridor:
      name = "102216b";
      break;
    case kStabbedNow:
      name = "100701b";
      break;
    case kOnCheckpoint:
      name = "sg16";
      break;
    case kFailed:
      name = "230305b";
      break;
    case kAllReached:
      name = "sg17";
      break;
    case kTimeUp:
      name = "110507b";
      break;
    default:
      break;
  }
  if (name != nullptr) PlaySoundEffect(name, true);
  ++SoundCounter;
}

void Tfy_CarveBee::DrawBee(int32_t x, int32_t y, int32_t direction, int32_t frame) {
  if (beeSheet_ == nullptr) return;
  const int32_t w = beeSheet_->width / 8;
  const int32_t h = beeSheet_->height / 2;
  // Each direction has two frames; directions 0 to 3 are in the upper row, 4 to 7 in the lower.
  // Direction 5 with frame 2 gives column 2 of the lower row.
  const int32_t column = (direction % 4) * 2 + frame % 2;
  const bool upper = direction < 4;
  const TRect part{column * w, upper ? 0 : h, (column + 1) * w, upper ? h : beeSheet_->height - 2};
  PasteGameSprite(beeSheet_.get(), x, y, part);
}

void Tfy_CarveBee::MoveBees() {
  const int32_t frame = BeeFrame % 8;
  const int32_t sheetW = beeSheet_ != nullptr ? beeSheet_->width : 0;
  const int32_t sheetH = beeSheet_ != nullptr ? beeSheet_->height : 0;
  const int32_t fw = sheetW / 8 - 30;
  const int32_t fh = sheetH / 2 - 34;

  int32_t direction = 0;
  // 410 steps down and 410 back bring y to where it began, so the lap of 820 repeats without
  // drift; the third path does the same with 260 and 260. BeeY and the phases must therefore
  // advance together.
  if (PhaseA < 410) {
    ++BeeY[0];
    direction = BeeY[0] < 195 ? 7 : (BeeY[0] > 215 ? 1 : 0);
  } else {
    --BeeY[0];
    direction = BeeY[0] < 195 ? 3 : (BeeY[0] > 225 ? 5 : 4);
  }
  BeeX[0] = PathAX(BeeY[0], OffsetA);
  DrawBee(BeeX[0], BeeY[0], direction, frame);

  if (PhaseB < 410) {
    ++BeeY[1];
    direction = 1;
  } else {
    --BeeY[1];
    direction = 5;
  }
  BeeX[1] = PathBX(BeeY[1], OffsetB);
  DrawBee(BeeX[1], BeeY[1], direction, frame + 1);

  direction = CircleDirection(PhaseC, {6, 7, 0, 1, 2, 3, 4, 5, 6});
  const bool rising = PhaseC < 260;
  BeeY[2] += rising ? 1 : -1;
  BeeX[2] = PathCX(BeeY[2], rising, OffsetC);
  DrawBee(BeeX[2], BeeY[2], direction, frame + 2);

  for (size_t i = 0; i < BeeHit.size(); ++i) {
    BeeHit[i] = TRect{BeeX[i] - kBeeHitLeft, BeeY[i] + kBeeHitTop, BeeX[i] + fw - kBeeHitLeft,
                      BeeY[i] + fh + kBeeHitTop};
  }
  // Only the wings follow the clock; the flight advances by one pixel of y per paint.
  if (FrameTick - BeeStepTime > BeeInterval) {
    ++BeeFrame;
    BeeStepTime = FrameTick;
  }
  PhaseA = (PhaseA + 1) % 820;
  PhaseB = (PhaseB + 1) % 820;
  PhaseC = (PhaseC + 1) % 520;
}

void Tfy_CarveBee::MoveInsects() {
  Tfy_Insect& snake = *Insects[0];
  Tfy_Insect& centipede = *Insects[1];
  Tfy_Insect& spider = *Insects[2];

  int32_t y = snake.Y;
  if (PhaseA < 410) {
    ++y;
    snake.Direction = static_cast<uint8_t>(y < 185 ? 5 : (y > 215 ? 3 : 4));
  } else {
    --y;
    snake.Direction = static_cast<uint8_t>(y < 195 ? 1 : (y > 225 ? 7 : 0));
  }
  snake.Place(PathAX(y, OffsetA), y);

  y = centipede.Y + (PhaseB < 410 ? 1 : -1);
  centipede.Direction = static_cast<uint8_t>(PhaseB < 410 ? 3 : 7);
  centipede.Place(PathBX(y, OffsetB), y);

  spider.Direction = static_cast<uint8_t>(CircleDirection(PhaseC, {6, 5, 4, 3, 2, 1, 0, 7, 6}));
  const bool rising = PhaseC < 260;
  y = spider.Y + (rising ? 1 : -1);
  spider.Place(PathCX(y, rising, OffsetC), y);

  PhaseA = (PhaseA + 1) % 820;
  PhaseB = (PhaseB + 1) % 820;
  PhaseC = (PhaseC + 1) % 520;
  for (const std::unique_ptr<Tfy_Insect>& insect : Insects) insect->Draw();
}

// Without a running carving game the pointer is null and the answer is false.
bool TMiniGameLive::CarvingMarkIsX() {
  const Tfy_CarveBee* game = RunningSceneGameAs<Tfy_CarveBee>();
  return game != nullptr && game->State == Tfy_CarveBee::kAllReached;
}

void TMiniGameLive::RaiseNeedleCount() {
  Tfy_CarveBee* game = RunningSceneGameAs<Tfy_CarveBee>();
  if (game != nullptr) game->RaiseLives();
}

TSceneGameMaker CarveBeeMaker(int32_t kind) {
  return kind == kCarveGame || kind == kCarveVariantGame ? MakeCarveBee : nullptr;
}
