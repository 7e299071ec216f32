// The shark catching game: items falling faster and more often as the time runs out, the catches on the
// catcher's mouth, the score and the result.
#include "features/games/shark_catching.h"

#include <algorithm>
#include <string>

#include "common/format.h"
#include "common/random_numbers.h"
#include "features/games/table_widgets.h"
#include "link/msg_sender.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/text_renderer.h"
#include "platform/clock.h"
#include "ui/strip_animation.h"

namespace {

// Runs one round of a falling-item game, from the first launch to the result picture. Update moves
// the units, ticks the countdown and launches items, while Paint draws them and then takes the
// catches, so the score changes during drawing. The visible flag of a slot ties the two together:
// LaunchItems fills hidden slots and TakeCatches hides what was caught. Once the countdown stands
// at 0, Update calls Finish, which fixes the result, and later calls only wait before setting
// endRequested.
constexpr uint8_t kCatchingCaught = 14;
constexpr uint8_t kCatchingOver = 15;
constexpr int32_t kCatcherFrames = 8;
// The catcher shows this frame when it has just caught something.
constexpr uint8_t kCatcherBiting = 2;
// Kinds count from 1, so this is the last entry of kCatchItems, the one with negative points.
constexpr int32_t kBombKind = 4;
constexpr int32_t kWinFrames = 8;
constexpr uint32_t kWinFrameMs = 300;
constexpr uint32_t kLostFrameMs = 2400;

constexpr std::array<TSharkCatchItem, 4> kCatchItems{{
    {"F_S_Leg", 43, 95, 1},
    {"F_S_Fish", 26, 73, 3},
    {"F_S_Meet", 40, 40, 5},
    {"F_S_BombB", 42, 37, -10},
}};

// The kind of a draw r = 1..9: 1-3 leg, 4-5 fish, 6 meat, 7-9 bomb.
uint8_t CatchKindOfDraw(uint32_t r) {
  if (r <= 3) return 1;
  if (r <= 5) return 2;
  if (r == 6) return 3;
  return kBombKind;
}

void SendCatchingCmd(uint8_t subCode, int32_t value) {
  // The value travels as one byte, so just its low eight bits go into the message.
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendSharkCmd(subCode, std::string(1, static_cast<char>(value & 0xFF)));
}

// Large glyphs, 60 pixels a line, on the work picture.
void DrawCatchingText(int32_t x, int32_t y, int32_t colour, const std::string& text) {
  if (qo_Chinese != nullptr && FrameCanvas != nullptr)
    qo_Chinese->DrawLargeTextOnPicture(x, y, 0, colour, 0, 300, 60, text, *FrameCanvas, true);
}

}  // namespace

const TSharkCatchItem* SharkCatchItem(uint8_t kind) {
  // Kind 0 has to be stopped here, because kind - 1 would index outside the table.
  if (kind < 1 || kind > kCatchItems.size()) return nullptr;
  return &kCatchItems[kind - 1];
}

int32_t SharkCatchScore(int32_t score, uint8_t kind) {
  const TSharkCatchItem* item = SharkCatchItem(kind);
  if (item == nullptr) return score;
  // The second operand is a floor: 0 for the bomb, the old score for food. A bomb at 7 gives
  // max(-3, 0) = 0 and at 25 gives 15; a fish at 7 gives 10.
  return std::max(score + item->points, kind == kBombKind ? 0 : score);
}

TMox_SharkGame::TMox_SharkGame() : archive(OpenMoxGameArchive()) {
  framePicture = MoxPicture(archive.get(), "F_S_BF");
  backPicture = MoxPicture(archive.get(), "F_S_GetBack");
  catcher = std::make_unique<TMox_GameUnit>("A_S_Get", kCatcherFrames, TSharkGameOwner::Catching);
  catcher->Setup(315, 322, TMox_GameUnit::kSteeredAlongX, 400, 136, 116);
  // The units are made once and reused. A hidden one counts as a free slot for LaunchItems, so
  // they have to start hidden.
  for (auto& item : items) {
    item = std::make_unique<TMox_GameUnit>(std::string(), 1, TSharkGameOwner::Catching);
    item->Setup(0, 0, TMox_GameUnit::kSlideDown, 0, 0, 0);
    item->visible = false;
  }
  countdown = std::make_unique<TMox_Num>(TMox_Num::kOnePerStep, archive.get());
  countdown->SetBounds(400, 235, 55, 55);
  countdown->Start(kSeconds);
}

TMox_SharkGame::~TMox_SharkGame() = default;

void TMox_SharkGame::MouseMove(int32_t x, int32_t y) {
  if (!SharkGameField(TSharkGameOwner::Catching).Contains(x, y) || catcher->stopped) return;
  // Only the target changes here; Update runs the unit itself. Finish sets stopped, after which
  // the pointer no longer steers.
  catcher->targetX = x;
}

void TMox_SharkGame::Update() {
  if (!finished) {
    catcher->Update();
    countdown->Tick();
    LaunchItems();
    for (auto& item : items) item->Update();
  }
  // Finish leaves the value at 0, so after the end each call still gets past this line to the
  // closing delay.
  if (countdown->value != 0) return;
  if (!finished) {
    Finish();
  } else if (MillisecondsSinceStart() - finishTick > kEndAfterMs) {
    endRequested = true;
  }
}

void TMox_SharkGame::LaunchItems() {
  const uint32_t now = MillisecondsSinceStart();
  // Unsigned subtraction keeps the gap right even when the 32-bit millisecond count wraps.
  if (now - lastLaunchTick < kLaunchGapMs) return;
  const int32_t left = countdown->value;
  // More slots and faster items as the time runs out.
  int32_t slots = 5;
  int32_t step = 4;
  if (left > 40) {
    slots = 3;
    step = 2;
  } else if (left > 20) {
    slots = 4;
    step = 3;
  }
  // With 30 seconds left the step is 3 plus 0 to 2, so 3 to 5.
  step += static_cast<int32_t>(Random(3));
  const TRect field = SharkGameField(TSharkGameOwner::Catching);
  for (int32_t i = 0; i < slots; ++i) {
    TMox_GameUnit& item = *items[static_cast<size_t>(i)];
    if (item.visible) continue;
    // A faster item now and then; the later slots of this call keep the faster step.
    if (Random(6) == 0) step += static_cast<int32_t>(Random(3));
    const uint8_t kind = CatchKindOfDraw(Random(9) + 1);
    const TSharkCatchItem& about = *SharkCatchItem(kind);
    // Taking the width off the range keeps the right edge within 600 pixels of the field's left: a
    // leg starts at most 556 pixels in and ends at 599.
    const int32_t x = field.Left + static_cast<int32_t>(Random(static_cast<uint32_t>(600 - about.width)));
    const int32_t y = field.Top;
    bool overlaps = false;
    for (int32_t j = 0; j < slots && !overlaps; ++j) {
      const TMox_GameUnit& other = *items[static_cast<size_t>(j)];
      overlaps = j != i && other.visible && CornerInside(UnitRect(other), x, y, about.width, about.height);
    }
    // A clash costs this slot its turn, and the next free one draws a new kind and place. If none
    // fits, lastLaunchTick stays as it was, so the next call may try again at once.
    if (overlaps) continue;
    // Place takes the height before the width, the reverse of CornerInside.
    item.Place(x, y, about.entryName, step, about.height, about.width);
    item.kindTag = kind;
    lastLaunchTick = now;
    return;
  }
}

void TMox_SharkGame::TakeCatches() {
  // The mouth is a box of 50 by 20 pixels that follows the catcher's drawn position, so it is
  // worked out on each call.
  const TRect mouth{catcher->drawX + 25, catcher->drawY + 20, catcher->drawX + 75, catcher->drawY + 40};
  for (auto& item : items) {
    if (!item->visible || !CornerInside(mouth, item->drawX, item->drawY, item->width, item->height)) continue;
    item->visible = false;
    score = SharkCatchScore(score, item->kindTag);
    SendCatchingCmd(kCatchingCaught, item->kindTag);
    // The catcher has already been drawn in this Paint, so the biting frame shows on the next one
    // at the earliest.
    catcher->currentFrame = kCatcherBiting;
  }
}

void TMox_SharkGame::Paint() {
  PasteMoxPicture(backPicture.get(), 85, 0);
  if (!finished) {
    catcher->Paint();
    for (auto& item : items) item->Paint();
    countdown->Draw();
    TakeCatches();
  }
  // Pasted after the units so that it lies over them; the score or the result text then goes on
  // top.
  PasteMoxPicture(framePicture.get(), 85, 0);
  if (!finished) {
    DrawCatchingText(105, 20, 0xF800, Format("%d", score));
    return;
  }
  DrawCatchingText(352, 150, 0xFE04, won ? GB("游戏胜利") : GB("游戏失败"));
  DrawCatchingText(352, 350, 0xFE04, GB("得到") + Format("%d", score) + GB("分"));
  if (result != nullptr) result->Tick();
}

void TMox_SharkGame::Finish() {
  won = score >= kWinningScore;
  if (archive != nullptr)
    result = won ? TMox_Ani::CreateFromArchive(*archive, "A_S_Win", kWinFrames, 1)
                 : TMox_Ani::CreateFromArchive(*archive, "A_S_Lost", 1, 1);
  if (result != nullptr) result->Start(283, 191, won ? kWinFrameMs : kLostFrameMs, 0);
  SendCatchingCmd(kCatchingOver, score);
  // Update reaches its closing delay only at value 0, so a Finish called with time left has to
  // zero the countdown as well.
  countdown->value = 0;
  countdown->running = false;
  for (auto& item : items) item->stopped = true;
  catcher->stopped = true;
  finished = true;
  finishTick = MillisecondsSinceStart();
}
