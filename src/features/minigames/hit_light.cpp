// The acupoint memory game: the stages, the lighting, the player's clicks and the result.
#include "features/minigames/hit_light.h"

#include <algorithm>
#include <string>

#include "common/format.h"
#include "common/random_numbers.h"
#include "features/minigames/game_timing.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/sound_player.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"
#include "services/events.h"

namespace {

// The top-left corners of the 22 × 22 lights, in playfield coordinates.
constexpr std::array<std::array<int32_t, 2>, kAcupointCount> kAcupointPositions{{
    {307, 43},  {307, 79},  {307, 142}, {307, 178}, {271, 214}, {271, 250}, {347, 214},
    {347, 250}, {259, 316}, {244, 370}, {231, 421}, {357, 316}, {372, 370}, {385, 421},
    {163, 193}, {196, 167}, {230, 142}, {388, 142}, {422, 167}, {455, 193},
}};

constexpr int32_t kLightCell = 22;
constexpr int32_t kNumberCell = 18;
constexpr uint16_t kLastLightFrame = 6;
// One past the last drawn frame: hit lights run through 0 to 7, and since 0 and 7 draw nothing
// they blink with two blank steps in every eight.
constexpr uint16_t kLastHitFrame = 7;
constexpr uint32_t kLightFrameMs = 40;
constexpr uint32_t kHitFrameMs = 35;
constexpr uint32_t kStepMs = 1000;
constexpr uint32_t kStageShownMs = 2500;
constexpr uint32_t kNextStageMs = 1000;
constexpr uint32_t kHitLightEndMs = 4000;
constexpr int32_t kHitTextLine = 200;
constexpr int32_t kHitTextWidth = 300;

// Rows of the Hit01 sheet.
enum HitLightRow : int32_t { kAppearingRow = 0, kHitRow = 1, kMissRow = 2 };

// Frame f (1..6) of a row of the light sheet; frame 0 and frames past the sixth draw nothing.
void PasteLightFrame(const Tqo_Mem8bit* sheet, int32_t row, uint16_t frame, int32_t x, int32_t y) {
  if (frame < 1 || frame > kLastLightFrame) return;
  // Frames count from 1 and lie side by side: frame 3 is cut from x 44 to 66.
  const int32_t left = (frame - 1) * kLightCell;
  PasteGameSprite(sheet, x + kPlayfieldLeft, y + kPlayfieldTop,
                  TRect{left, row * kLightCell, left + kLightCell, (row + 1) * kLightCell});
}

// The click box of an acupoint: three pixels round its light.
bool InClickBox(const AcupointRecord& point, int32_t x, int32_t y) {
  return TRect{point.x - 3, point.y - 3, point.x + 21, point.y + 21}.Contains(x, y);
}

// The first number is the count of points for a single graded stage, and a nonzero second number
// selects the run of growing stages. The kind is not needed.
void MakeHitLight(int32_t /*kind*/, int32_t first, int32_t second, std::unique_ptr<TSceneMiniGame>& slot) {
  slot = std::make_unique<THitLight>(static_cast<uint8_t>(first), second != 0);
}

}  // namespace

// Kinds other than these three get a null maker.
TSceneGameMaker HitLightMaker(int32_t kind) {
  return kind == 2 || kind == 18 || kind == 46 ? MakeHitLight : nullptr;
}

// A point count gives one stage of that size, which is also the target. The mode flag, tested
// later, overrides both with stages of 3, 5 and 7 points. The count stays in graded and decides
// the form of the result.
THitLight::THitLight(uint8_t pointCount, bool mode) : graded(pointCount) {
  background = LoadGameBackground(kDoxBackgroundArchive, "HitBG");
  background->SetUseKey(true);
  background->SetKeyColor(0);
  std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGameArchive);
  lights = LoadSpriteSheet(archive.get(), "Hit01");
  numbers = LoadSpriteSheet(archive.get(), "Hit02");
  if (pointCount > 0) {
    stageSize = pointCount;
    target = pointCount;
  }
  if (mode) {
    stageSize = 3;
    target = 7;
  }
  for (size_t p = 0; p < points.size(); ++p) {
    points[p].x = kAcupointPositions[p][0];
    points[p].y = kAcupointPositions[p][1];
  }
  // Needs the final stageSize, because the sequence is drawn to that length.
  DrawSequence();
  stepStamp = FrameTick;
}

THitLight::~THitLight() = default;

void THitLight::MouseDown(int32_t button, int32_t x, int32_t y) {
  if (button == mbLeft) Press(x - kPlayfieldLeft, y - kPlayfieldTop);
}

// Only stores the click; the next Tick judges it. A second press before that replaces the first. A
// zero coordinate means no click, so a press exactly on x 0 or y 0 is not counted.
void THitLight::Press(int32_t x, int32_t y) {
  clickX = x;
  clickY = y;
}

// Draws until enough different points are found, dropping repeats. The cap keeps the loop finite,
// since there are only 20 points to choose from. It appends, so a caller starting a new stage must
// empty the sequence first.
void THitLight::DrawSequence() {
  // A stage never asks for more points than the figure has.
  while (sequence.size() < std::min<size_t>(stageSize, kAcupointCount)) {
    const auto p = static_cast<uint16_t>(Random(kAcupointCount));
    if (std::find(sequence.begin(), sequence.end(), p) == sequence.end()) sequence.push_back(p);
  }
}

int32_t THitLight::SuccessResult() const {
  return graded != 0 ? 1 : stageSize;
}

// Without grading the result is the size of the last stage passed: a miss in the stage of 7 gives
// 5, and one in the first stage of 3 gives 1.
int32_t THitLight::FailureResult() const {
  return graded != 0 ? 0 : stageSize - 2;
}

void THitLight::Tick(int32_t /*pointerX*/, int32_t /*pointerY*/) {
  // The outcome stays on screen for 4 seconds. Nothing of this object is touched after the game
  // has been ended.
  if ((failed || succeeded) && MsSince(endStamp) > kHitLightEndMs) {
    qo_SceneCtrl->EndMiniGame();
    return;
  }
  if (!accepting || closed || failed) return;
  const bool pending = clickX != 0 && clickY != 0;
  if (pending) {
    // A click on a point already hit is discarded here; otherwise CheckClick would find it among
    // all the points and count it as a miss.
    for (uint16_t p : hits) {
      if (InClickBox(points[p], clickX, clickY)) {
        clickX = 0;
        clickY = 0;
        break;
      }
    }
  }
  if (clickX != 0 && clickY != 0 && !sequence.empty() && hits.size() < stageSize) CheckClick();
  if (completedStage == static_cast<int16_t>(stageSize)) {
    completionStamp = FrameTick;
    closed = true;
  }
}

// The point due next is tested first. After that, any acupoint under the click is a wrong one and
// ends the game, while a click beside all the points costs nothing.
void THitLight::CheckClick() {
  if (nextIndex < sequence.size()) {
    AcupointRecord& next = points[sequence[nextIndex]];
    if (InClickBox(next, clickX, clickY)) {
      hits.push_back(sequence[nextIndex]);
      ++nextIndex;
      next.stamp = FrameTick;
      // The lighting has used the same frame counter, so it restarts at 0 for the blinking of a
      // hit light.
      next.frame = 0;
      clickX = 0;
      clickY = 0;
      StopSoundEffect("sg18");
      PlaySoundEffect("sg18", true);
      if (hits.size() == stageSize) PlaySoundEffect("sg16", true);
      return;
    }
  }
  for (const AcupointRecord& point : points) {
    if (!InClickBox(point, clickX, clickY)) continue;
    PlaySoundEffect("sg01", true);
    failed = true;
    MiniGameResult = FailureResult();
    // Closing the stage makes Paint show the order numbers instead of the hit lights.
    closed = true;
    missX = static_cast<uint16_t>(point.x);
    missY = static_cast<uint16_t>(point.y);
    endStamp = FrameTick;
    missStamp = FrameTick;
  }
}

// Painting also moves the game on: it advances the lighting, opens the input and finishes stages,
// so the game stands still when it is not painted.
void THitLight::Paint() {
  const uint32_t now = FrameTick;
  PasteGamePicture(background.get(), kPlayfieldLeft, kPlayfieldTop);
  PaintStageTexts();
  // With 3 points, step 0 shows the announcement, steps 1 to 3 light one more point each, and step
  // 4 hides the lights and opens the input, a little over 4 seconds after the start.
  if (step < stageSize + 1) PaintLighting(now);
  if (step == stageSize + 1 && !accepting) {
    accepting = true;
    // Clicks made while the sequence was being shown are dropped, so they cannot count as an early
    // hit or miss.
    clickX = 0;
    clickY = 0;
  }
  if (!closed) {
    PaintHits(now);
  } else if (failed) {
    PaintOrderNumbers();
  }
  PaintOutcome(now);
}

void THitLight::PaintStageTexts() const {
  if (failed) {
    std::string text;
    if (graded != 0) {
      text = GB("闯关失败");
    } else if (stageSize == 5) {
      text = GB("只过第一关");
    } else if (stageSize == 7) {
      text = GB("只过第二关");
    } else if (stageSize == 9) {
      text = GB("只过第三关");
    } else if (stageSize == 11) {
      text = GB("只过第四关");
    }
    if (!text.empty()) DrawGameText(349, 204, text, kHitTextLine, kHitTextWidth, kGameBlue, kGameRed, 0);
  }
  if (step == 0) {
    if (stageSize == 3) {
      DrawGameText(329, 204, GB("即将开穴，预备...!"), kHitTextLine, kHitTextWidth, kGameBlue, kGameBlack, 0);
    } else {
      DrawGameText(374, 214, GB("开始!"), kHitTextLine, kHitTextWidth, kGameBlue, kGameBlack, 0);
    }
  }
}

// One light more every second: the points lit so far grow through the six appearing frames.
void THitLight::PaintLighting(uint32_t now) {
  for (size_t i = 0; i < step && i < sequence.size(); ++i) {
    AcupointRecord& point = points[sequence[i]];
    if (now - point.stamp > kLightFrameMs) {
      point.frame = std::min<uint16_t>(static_cast<uint16_t>(point.frame + 1), kLastLightFrame);
      point.stamp = now;
    }
    PasteLightFrame(lights.get(), kAppearingRow, point.frame, point.x, point.y);
  }
  // The last step only ends the showing and lights nothing, so it makes no sound.
  if (!succeeded && StampDue(stepStamp, kStepMs)) {
    ++step;
    if (step < stageSize + 1) PlaySoundEffect("sg19", true);
  }
}

// The points hit so far, and the stage's completion once all are hit.
void THitLight::PaintHits(uint32_t now) {
  for (uint16_t p : hits) {
    AcupointRecord& point = points[p];
    if (now - point.stamp > kHitFrameMs) {
      point.frame = point.frame >= kLastHitFrame ? 0 : static_cast<uint16_t>(point.frame + 1);
      // Until the stage is complete the stamp is renewed with the blinking, so it then measures
      // the time since about the last hit. A full stage either wins at once, if it has the target
      // size, or shows the announcement for 2.5 seconds and is then marked complete.
      if (hits.size() == stageSize) {
        if (now - completionStamp <= kStageShownMs || succeeded) {
          // The check of succeeded lets this run once; a repeat would replay the sound and keep
          // pushing endStamp forward, so the game would not end.
          if (hits.size() == target && !succeeded) {
            succeeded = true;
            MiniGameResult = SuccessResult();
            PlaySoundEffect("sg17", true);
            endStamp = now;
          } else if (hits.size() != target) {
            DrawGameText(324, 204, GB("下一穴关，接招..."), kHitTextLine, kHitTextWidth, kGameBlue,
                         kGameBlack, 0);
          }
        } else {
          completedStage = static_cast<int16_t>(hits.size());
        }
      } else {
        completionStamp = now;
      }
    }
    PasteLightFrame(lights.get(), kHitRow, point.frame, point.x, point.y);
  }
}

// After a miss: every point of the sequence shows its order number, the one due next highlighted.
void THitLight::PaintOrderNumbers() const {
  for (size_t i = 0; i < sequence.size(); ++i) {
    const AcupointRecord& point = points[sequence[i]];
    const auto n = static_cast<int32_t>(i + 1);
    // The sheet has two rows of numbers, 18 pixels each; the third point's number is cut from x 36
    // to 54.
    const int32_t top = i == nextIndex ? kNumberCell : 0;
    PasteGameSprite(numbers.get(), point.x + kPlayfieldLeft, point.y + kPlayfieldTop,
                    TRect{(n - 1) * kNumberCell, top, n * kNumberCell, top + kNumberCell});
  }
}

void THitLight::PaintOutcome(uint32_t now) {
  if (succeeded) {
    if (graded == 0)
      DrawGameText(345, 204, GB("恭喜完全过关"), kHitTextLine, kHitTextWidth, kGameBlue, kGameRed, 0);
    return;
  }
  if (failed) {
    // The miss light runs through frames 0 to 6, of which 0 is blank, so it blinks where the wrong
    // click fell.
    if (StampDue(missStamp, kHitFrameMs)) missFrame = static_cast<uint16_t>((missFrame + 1) % 7);
    PasteLightFrame(lights.get(), kMissRow, missFrame, missX, missY);
  }
  // PaintHits marks the stage complete when completionStamp is over 2500 ms old, so the 1000 ms
  // test is already met and the next stage starts in the same Paint.
  if (completedStage == static_cast<int16_t>(stageSize) && stageSize != target &&
      now - completionStamp > kNextStageMs)
    StartNextStage(now);
}

// Each stage has two points more, 3 to 5 to 7, with a new sequence. Both lists are emptied before
// DrawSequence, which only appends, and input stays shut until the new lights have been shown.
void THitLight::StartNextStage(uint32_t now) {
  accepting = false;
  step = 0;
  nextIndex = 0;
  stageSize = static_cast<uint16_t>(stageSize + 2);
  sequence.clear();
  hits.clear();
  DrawSequence();
  clickX = 0;
  clickY = 0;
  closed = false;
  stepStamp = now;
}
