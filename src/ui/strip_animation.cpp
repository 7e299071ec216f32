// The strip animation: frame stepping, the four ways to end, and drawing from either source.
#include "ui/strip_animation.h"

#include "common/errors.h"
#include "common/timers.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "ui/interface_pictures.h"

namespace {

constexpr int32_t kMoveStep = 3;

void CheckStrip(int32_t columns, int32_t rows) {
  if (columns < 1 || rows < 1) throw ERangeError();
  // The product is dropped. It is worked out here so that a strip whose frame count overflows is
  // refused on creation and not in Advance, which multiplies the same two numbers.
  CheckedMul(columns, rows);
}

}  // namespace

bool LoadKeyedArchiveEntry(Tqo_MrgFile& archive, std::string_view entryName, Tqo_Mem8bit& picture) {
  const int32_t entry = archive.IndexOfName(entryName);
  if (entry < 0) return false;
  archive.SeekEntry(entry, 0);
  picture.LoadFromArchive(archive, entry);
  picture.SetUseKey(true);
  picture.SetKeyColor(0);
  return true;
}

std::unique_ptr<Tqo_Mem8bit> LoadKeyedArchivePicture(Tqo_MrgFile& archive, std::string_view entryName) {
  auto picture = std::make_unique<Tqo_Mem8bit>();
  if (!LoadKeyedArchiveEntry(archive, entryName, *picture)) {
    picture->SetUseKey(true);
    picture->SetKeyColor(0);
  }
  return picture;
}

TMox_Ani::TMox_Ani() = default;
TMox_Ani::~TMox_Ani() = default;

std::unique_ptr<TMox_Ani> TMox_Ani::CreateFromArchive(Tqo_MrgFile& archive, std::string_view entryName,
                                                      int32_t columns, int32_t rows) {
  CheckStrip(columns, rows);
  auto ani = std::make_unique<TMox_Ani>();
  ani->picture = LoadKeyedArchivePicture(archive, entryName);
  ani->columns = columns;
  ani->rows = rows;
  // Integer division: a strip 100 pixels wide in 3 columns gives frames of 33, and its last pixel
  // column is never shown. Both sizes must be set before FrameAt, which multiplies by them.
  ani->frameWidth = ani->picture->width / columns;
  ani->frameHeight = ani->picture->height / rows;
  ani->frameRect = ani->FrameAt(0, 0);
  ani->endMode = kNeverEnds;
  ani->sourceKind = kArchiveSource;
  return ani;
}

std::unique_ptr<TMox_Ani> TMox_Ani::CreateFromPicture(int32_t pictureId, int32_t frameWidth,
                                                      int32_t frameHeight, int32_t columns, int32_t rows) {
  CheckStrip(columns, rows);
  auto ani = std::make_unique<TMox_Ani>();
  ani->pictureId = pictureId;
  ani->frameWidth = frameWidth;
  ani->frameHeight = frameHeight;
  ani->columns = columns;
  ani->rows = rows;
  ani->frameRect = ani->FrameAt(0, 0);
  ani->sourceKind = kInterfaceSource;
  return ani;
}

TRect TMox_Ani::FrameAt(int32_t column, int32_t row) const {
  return TRect{CheckedMul(column, frameWidth), CheckedMul(row, frameHeight),
               CheckedMul(CheckedAdd(column, 1), frameWidth), CheckedMul(CheckedAdd(row, 1), frameHeight)};
}

void TMox_Ani::Start(int32_t atX, int32_t atY, uint32_t intervalMs, uint32_t durationMs) {
  x = atX;
  y = atY;
  interval = intervalMs;
  duration = durationMs;
  running = true;
  startTick = FrameTick;
  // Zero makes the first Advance step at once when FrameTick is already above the interval, so the
  // first frame does not wait.
  lastFrameTick = 0;
  frameCounter = 0;
}

void TMox_Ani::Tick() {
  if (!running) return;
  Advance();
  Draw();
}

// This runs inside Advance, and Tick still calls Draw afterwards: the last frame is drawn once
// more, and the handler must leave the animation alive.
void TMox_Ani::Stop() {
  running = false;
  if (onEnd) onEnd(this);
}

void TMox_Ani::Advance() {
  const uint32_t now = FrameTick;
  // Unsigned subtraction keeps the elapsed time right when the tick counter wraps past zero.
  if (now - lastFrameTick > interval) {
    lastFrameTick = now;
    const int32_t frames = CheckedMul(columns, rows);
    // With 4 columns and 2 rows, counter 8 wraps to 0, while 5 gives column 1, row 1. After the
    // increment the counter is one ahead of the frame shown, and the end test below sees that
    // value.
    if (frameCounter >= frames || frameCounter < 0) frameCounter = FloorMod(frameCounter, frames);
    frameRect = FrameAt(frameCounter % columns, frameCounter / columns);
    ++frameCounter;
  }
  switch (endMode) {
    case kEndsAtLastColumn:
      if (frameCounter == columns - 1) Stop();
      break;
    case kEndsAfterDuration:
      if (duration != 0 && now - startTick > duration) Stop();
      break;
    case kMovesLeft:
      // The end event reports every step of the move, the last one included.
      x = CheckedSub(x, kMoveStep);
      // The flag is cleared directly and not through Stop, whose own onEnd call would report the
      // last step twice.
      if (x < endX) running = false;
      if (onEnd) onEnd(this);
      break;
    default:
      break;
  }
}

void TMox_Ani::Draw() {
  if (sourceKind == kArchiveSource) {
    if (picture != nullptr && picture->pixels != nullptr && FrameCanvas != nullptr) {
      FrameCanvas->PastePicturePart(x, y, *picture, frameRect, true);
    }
  } else if (sourceKind == kInterfaceSource) {
    DrawInterfacePicturePart(pictureId, x, y, frameRect, true);
  }
}
