// TDox_AmmuFire: one short animation of the sea scene, its frames, timing and drawing.
#include "features/sea/ammu_fire.h"

#include <array>
#include <exception>
#include <string>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/timers.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "ui/display_target.h"

namespace {

// Names the picture archive a kind's frames come from; none goes with a null entry, so such a kind
// gets no picture.
enum class TFireArchive : uint8_t { none, ship, secondShip, itemNpc, kongFu };

// One row per kind. lastFrame is the index of the last frame, not a count: kind 11 has 6 and so
// shows seven frames, 0 to 6.
struct TFireKind {
  uint16_t width;
  uint16_t height;
  uint8_t lastFrame;
  const char* entry;
  TFireArchive archive;
};

// Kinds 1..21 (17..20 have no row).
constexpr std::array<TFireKind, 22> kFireKinds{{
    {0, 0, 0, nullptr, TFireArchive::none},
    {70, 50, 8, "Ammu01", TFireArchive::ship},
    {230, 210, 14, "Ammu02", TFireArchive::ship},
    {250, 210, 17, "Ammu03", TFireArchive::ship},
    {78, 105, 5, "BigW", TFireArchive::ship},
    {58, 85, 5, "MinW", TFireArchive::ship},
    {23, 48, 5, "SmlW", TFireArchive::ship},
    {248, 247, 5, "mwood", TFireArchive::secondShip},
    {320, 320, 7, "bwood", TFireArchive::secondShip},
    {120, 180, 10, "bfire3", TFireArchive::secondShip},
    {110, 110, 10, "bfire5", TFireArchive::secondShip},
    {100, 100, 6, "sdrop", TFireArchive::itemNpc},
    {60, 60, 3, "sdman", TFireArchive::itemNpc},
    {80, 80, 14, "year9203", TFireArchive::itemNpc},
    {48, 48, 9, "torpedo1", TFireArchive::ship},
    {96, 96, 9, "torpedo2", TFireArchive::ship},
    {144, 144, 9, "torpedo3", TFireArchive::ship},
    {0, 0, 0, nullptr, TFireArchive::none},
    {0, 0, 0, nullptr, TFireArchive::none},
    {0, 0, 0, nullptr, TFireArchive::none},
    {0, 0, 0, nullptr, TFireArchive::none},
    {100, 100, 5, "950", TFireArchive::kongFu},
}};

// The frames of an entry of an archive kept open elsewhere; empty when it is missing or broken.
std::unique_ptr<Tqo_Mem8bit> FramesFromArchive(Tqo_MrgFile& archive, const char* entryName) {
  // The result is non-null even when the entry is missing or fails to load, so callers must look
  // at the pixels as well as at the pointer.
  auto frames = std::make_unique<Tqo_Mem8bit>();
  try {
    const int32_t entry = archive.IndexOfName(entryName);
    if (entry >= 0) {
      archive.SeekEntry(entry, 0);
      frames->LoadFromArchive(archive, entry);
    }
  } catch (const std::exception&) {
    // A broken entry leaves the effect without frames: it runs and draws nothing.
  }
  return frames;
}

}  // namespace

TDox_AmmuFire::TDox_AmmuFire(uint8_t effectKind, Tqo_MrgFile* shipArchive, Tqo_MrgFile* secondShipArchive) {
  kind = effectKind;
  // A kind past the table takes row 0, whose size is zero and whose archive is none, instead of
  // reading outside the array.
  const TFireKind& row = kind < kFireKinds.size() ? kFireKinds[kind] : kFireKinds[0];
  frameWidth = row.width;
  frameHeight = row.height;
  lastFrame = row.lastFrame;
  // Both timers start at creation, so frame 0 gets its full time before the first step.
  frameTime = FrameTick;
  cycleTime = FrameTick;
  switch (row.archive) {
    case TFireArchive::ship:
      if (shipArchive != nullptr) {
        picture = FramesFromArchive(*shipArchive, row.entry);
      } else {
        picture = Tqo_ManManager::LoadSharedPicture("pic\\DoxShip.mrg", row.entry);
      }
      break;
    case TFireArchive::secondShip:
      if (secondShipArchive != nullptr) picture = FramesFromArchive(*secondShipArchive, row.entry);
      break;
    case TFireArchive::itemNpc:
      picture = Tqo_ManManager::LoadSharedPicture("pic\\ItemNpc1.mrg", row.entry);
      break;
    case TFireArchive::kongFu:
      picture = Tqo_ManManager::LoadSharedPicture("pic\\KongFu9.mrg", row.entry);
      break;
    case TFireArchive::none:
      break;
  }
  if (picture) {
    picture->SetUseKey(true);
    picture->SetKeyColor(0);
  }
}

TDox_AmmuFire::~TDox_AmmuFire() = default;

// Tests the entry as well as the bound, since the empty rows 17 to 20 lie inside the table.
bool TDox_AmmuFire::KindExists(uint8_t effectKind) {
  return effectKind < kFireKinds.size() && kFireKinds[effectKind].entry != nullptr;
}

bool TDox_AmmuFire::Animate() {
  if (done != 0) return false;
  const uint32_t now = FrameTick;
  bool finished = false;
  // The effect is done after lastFrame + 1 steps. Kind 1 has frames 0 to 8 and needs more than 100
  // ticks for each, so it lasts at least 9 x 101 = 909 ticks.
  const uint32_t frameStep = kind <= 10 ? 100 : 60;
  // The unsigned difference stays right when the tick counter wraps. A late call still moves on by
  // one frame, because frameTime is set to now and lost time is not caught up.
  if (now - frameTime > frameStep) {
    ++frame;
    if (frame > lastFrame) {
      done = 1;
      finished = true;
      // The frame-step effects stop on their last frame; the others show frame 0 again.
      if (kind > 10) frame = 0;
    }
    frameTime = now;
  }
  // The cycle counter runs 0 to 4 and round again on its own timer, whatever the frame does, until
  // done ends both.
  if (now - cycleTime > 250) {
    cycle = static_cast<uint8_t>(cycle + 1 > 4 ? 0 : cycle + 1);
    cycleTime = now;
  }
  return finished;
}

TRect TDox_AmmuFire::FrameRect() const {
  // Frames lie one below the other: kind 11 in frame 2 gives left 0, top 200, right 100, bottom
  // 300.
  return TRect{0, frameHeight * frame, frameWidth, frameHeight * (frame + 1)};
}

void TDox_AmmuFire::SetAnchor(int32_t slot, int32_t anchor, bool npc, int32_t anchorX, int32_t anchorY) {
  anchorSlot = slot;
  anchorId = anchor;
  anchorIsNpc = npc ? 1 : 0;
  // Needs x and y already set. With the effect at (470, 370) and the anchor at (500, 400) the
  // offset is (30, 30); when the anchor moves to (510, 400), FollowAnchor puts the effect at (480,
  // 370).
  offsetX = anchorX - x;
  offsetY = anchorY - y;
}

void TDox_AmmuFire::DrawOnCanvas(Tqo_PlainPic& canvas, int32_t viewX, int32_t viewY) const {
  // The done test comes first because kinds up to 10 finish with frame at lastFrame + 1, whose
  // rectangle lies beyond the last frame.
  if (done != 0 || !picture || picture->pixels == nullptr || canvas.pixels == nullptr) return;
  canvas.PasteAdditivePart(x - viewX, y - viewY, *picture, FrameRect(), true);
}

void TDox_AmmuFire::DrawOnSurface(int32_t viewX, int32_t viewY) const {
  TDirectDrawSurface* surface = BackSurface();
  if (done != 0 || !picture || surface == nullptr) return;
  Tqo_Man::BlitAdditiveToScreen(*picture, x - viewX, y - viewY, FrameRect(), *surface);
}
