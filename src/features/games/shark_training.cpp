// The shark training game: steering, jumping, the bombs' quota growing as the time runs out, and the
// touches reported to the server.
#include "features/games/shark_training.h"

#include <algorithm>
#include <string>

#include "common/format.h"
#include "common/random_numbers.h"
#include "features/games/shark_menu.h"
#include "features/games/table_widgets.h"
#include "link/msg_sender.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/text_renderer.h"
#include "platform/clock.h"
#include "services/ticker.h"
#include "ui/strip_animation.h"

namespace {

constexpr uint8_t kTrainingTouched = 10;
constexpr uint8_t kTrainingOver = 11;
constexpr int32_t kSharkFrames = 8;
constexpr int32_t kJumpFrames = 16;

}  // namespace

// Any colour outside 1..3 falls to the red strip, including the 0 the constructor passes when the
// player has no shark record.
const char* SharkColourStrip(uint8_t colour) {
  switch (colour) {
    case 1:
      return "A_S_Black";
    case 2:
      return "A_S_Blue";
    case 3:
      return "A_S_Green";
    default:
      return "A_S_Red";
  }
}

TMox_TrainShark::TMox_TrainShark() : archive(OpenMoxGameArchive()) {
  framePicture = MoxPicture(archive.get(), "F_S_BF");
  background = std::make_unique<TMox_GameUnit>("F_S_Shoal", 3, TSharkGameOwner::Training);
  background->Setup(85, 0, TMox_GameUnit::kStill, 0, 470, 630);
  const TSharkRecord* record = OwnShark();
  const std::string strip = SharkColourStrip(record != nullptr ? record->pictureKind : 0);
  shark = std::make_unique<TMox_GameUnit>(strip, kSharkFrames, TSharkGameOwner::Training);
  shark->Setup(268, 243, TMox_GameUnit::kSteered, 600, 50, 123);
  // The jump strip's name is the colour strip's plus "J", so colour 2 gives "A_S_BlueJ". Without
  // an archive, jump stays null, which is why its users test it.
  if (archive != nullptr) jump = TMox_Ani::CreateFromArchive(*archive, strip + "J", kJumpFrames, 1);
  if (jump != nullptr) {
    jump->endMode = TMox_Ani::kEndsAtLastColumn;
    jump->onEnd = [this](TObject*) { EndJump(); };
  }
  // All bombs are made once and kept hidden; LaunchBombs reuses these slots, with visible marking
  // the ones in play.
  for (auto& bomb : bombs) {
    bomb = std::make_unique<TMox_GameUnit>("f_S_Bomb", 1, TSharkGameOwner::Training);
    bomb->Setup(85, 0, TMox_GameUnit::kSlideRight, 0, 25, 28);
    bomb->visible = false;
  }
  countdown = std::make_unique<TMox_Num>(TMox_Num::kOnePerStep, archive.get());
  countdown->SetBounds(400, 235, 55, 55);
  countdown->Start(kSeconds);
}

TMox_TrainShark::~TMox_TrainShark() = default;

// A press during a jump is ignored, so a running jump is not restarted. The jump takes the shark's
// place at its current position until EndJump clears the flag.
void TMox_TrainShark::MouseDown() {
  if (jumping) return;
  jumping = true;
  if (jump == nullptr) return;
  jump->Start(shark->drawX - jump->frameWidth / 2, shark->drawY - jump->frameHeight / 2, 100, 0);
}

void TMox_TrainShark::EndJump() {
  jumping = false;
  if (jump != nullptr) jump->running = false;
}

// A point outside the field leaves the last target in place, and after Finish has stopped the
// shark no new target is taken.
void TMox_TrainShark::MouseMove(int32_t x, int32_t y) {
  if (!SharkGameField(TSharkGameOwner::Training).Contains(x, y) || shark->stopped) return;
  shark->targetX = x;
  shark->targetY = y;
}

void TMox_TrainShark::LaunchBombs() {
  const int32_t left = countdown->value;
  // The quota and speed rise as the countdown falls. With 30 left, the quota is 10 / 2 + 1 = 6
  // (capped at kBombs) and the step 10 / 15 + 2 = 2; with 10 left, they are 16 before the cap and
  // 4.
  const int32_t quota = std::clamp((40 - left) / 2 + 1, 0, kBombs);
  const int32_t step = (40 - left) / 15 + 2;
  if (launched != quota) {
    for (int32_t i = 0; i < quota; ++i) {
      TMox_GameUnit& bomb = *bombs[static_cast<size_t>(i)];
      // Each hidden slot within the quota gets a one in six chance per update, which staggers the
      // launches.
      if (bomb.visible || Random(6) != 0) continue;
      const int32_t x = SharkGameField(TSharkGameOwner::Training).Left;
      const int32_t y = 45 + static_cast<int32_t>(Random(330));
      bool overlaps = false;
      for (int32_t j = 0; j < quota && !overlaps; ++j) {
        const TMox_GameUnit& other = *bombs[static_cast<size_t>(j)];
        overlaps = j != i && other.visible && CornerInside(UnitRect(other), x, y, bomb.width, bomb.height);
      }
      // A place that overlaps a visible bomb is dropped without a retry; the slot draws again at a
      // later update.
      if (overlaps) continue;
      bomb.Launch(x, y, step);
      ++launched;
    }
  }
  for (auto& bomb : bombs) bomb->Update();
}

// Runs once, as Update calls it only while finished is false. It freezes the units, stamps the
// time for the closing delay and reports the touch count as a single byte.
void TMox_TrainShark::Finish() {
  for (auto& bomb : bombs) bomb->stopped = true;
  shark->stopped = true;
  finished = true;
  ended = true;
  finishTick = MillisecondsSinceStart();
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendSharkCmd(kTrainingOver, std::string(1, static_cast<char>(touched & 0xFF)));
}

void TMox_TrainShark::Update() {
  background->Update();
  if (!finished) LaunchBombs();
  countdown->Tick();
  // The shark's own update is skipped during a jump, so steering resumes from where it took off.
  if (jumping && jump != nullptr) {
    jump->Advance();
  } else if (!jumping) {
    shark->Update();
  }
  // The first update at zero calls Finish; later ones wait until more than kEndAfterMs has passed
  // and then only raise endRequested.
  if (countdown->value == 0) {
    if (finished && MillisecondsSinceStart() - finishTick > kEndAfterMs) {
      endRequested = true;
      return;
    }
    if (!finished) Finish();
  }
  // Bombs cannot touch a jumping shark. Testing ended after Finish also keeps a touch in that same
  // update from being counted once the total has been sent.
  if (jumping || ended) return;
  // The touch area leaves out 10 pixels at the top and bottom: a shark drawn at y 200 with height
  // 100 is tested from 210 to 290.
  const TRect body{shark->drawX, shark->drawY + 10, shark->drawX + shark->width,
                   shark->drawY + shark->height - 10};
  for (auto& bomb : bombs) {
    if (!bomb->visible || !CornerInside(body, bomb->drawX, bomb->drawY, bomb->width, bomb->height)) continue;
    bomb->visible = false;
    PostTicker(GB("误触炸弹"));
    if (qo_MsgSender != nullptr) qo_MsgSender->SendSharkCmd(kTrainingTouched, {});
    ++touched;
    // Hiding the bomb and lowering launched puts the count below the quota again, so LaunchBombs
    // can refill the slot.
    --launched;
  }
}

void TMox_TrainShark::Paint() {
  background->Paint();
  for (auto& bomb : bombs) bomb->Paint();
  if (jumping && jump != nullptr) {
    jump->Draw();
  } else {
    shark->Paint();
  }
  countdown->Draw();
  if (finished && qo_Chinese != nullptr && FrameCanvas != nullptr)
    qo_Chinese->DrawLargeTextOnPicture(316, 235, 0, 0x07FF, 0, 300, 24,
                                       GB("误触炸弹数:") + Format("%d", touched), *FrameCanvas, true);
  // The frame is pasted last so that it lies over everything drawn before it, bombs at the field's
  // edge included.
  PasteMoxPicture(framePicture.get(), 85, 0);
}
