// Flash animations on persons: the definition table, the shared loaded animations, the players and the
// duration text of the animation list.
#include "scene/flash_pics.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/logs.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/resource_root.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "scene/scene_ctrl.h"
#include "services/scene_services.h"

// Turns flash records into shared animations and plays them over persons. TFlashPicManager owns
// the records and one loaded-animation slot for each; a player gets a raw pointer from Acquire in
// Start, and its Draw then paints, counts time and steps frames on every call. Because the slots
// own what the players point at, players must be unbound with Reset before the definitions are
// reloaded. FlashDurationText stands apart and only formats a remaining time.
TFlashPicManager* FlashPicManager = nullptr;

std::unique_ptr<TPersonFlashPlayer> MakeSingleFlashPicDraw() {
  return std::make_unique<TSingleFlashPicDraw>();
}

namespace {

constexpr size_t kFlashCountBytes = 4;
constexpr uint8_t kFlashExpiredSubCode = 58;
constexpr uint8_t kFlashExpiredAction = 3;

// Moves a drawing position by a placement rule: 1 adds the offset, 2 centres the frame on the origin
// plus the offset; 0 leaves it.
void ApplyFlashPlacement(uint8_t rule, int32_t dx, int32_t dy, int32_t ox, int32_t oy, int32_t w, int32_t h,
                         int32_t& x, int32_t& y) {
  // Rule 1 builds on the position passed in, while rule 2 discards it and starts from the origin.
  // With ox 400, dx 10 and w 100, rule 2 gives x = 400 + 10 - 50 = 360.
  if (rule == 1) {
    x += dx;
    y += dy;
  } else if (rule == 2) {
    x = ox + dx - w / 2;
    y = oy + dy - h / 2;
  }
}

}  // namespace

TSingleFlashPicMem::TSingleFlashPicMem() = default;
TSingleFlashPicMem::~TSingleFlashPicMem() = default;

TFlashPicManager::TFlashPicManager() = default;
TFlashPicManager::~TFlashPicManager() = default;

void TFlashPicManager::LoadDefinitions() {
  // Emptying both tables first means a missing file leaves no records of an earlier load behind.
  definitions_.clear();
  slots_.clear();
  const std::string name = ResolvePath(ResourceRoot, "dat\\SingleFlashPic.dat");
  if (!DataFileExists(name)) return;
  try {
    TMemoryStream file;
    file.LoadFromFile(name);
    if (!LoadDefinitionBytes(file.Bytes()))
      WriteErrorLog("SingleFlashPic.dat: the records do not fit the file");
  } catch (const std::exception& e) {
    WriteErrorLog(Format("SingleFlashPic.dat: %s", e.what()));
  }
}

bool TFlashPicManager::LoadDefinitionBytes(std::span<const uint8_t> bytes) {
  definitions_.clear();
  slots_.clear();
  if (bytes.size() < kFlashCountBytes) return false;
  int32_t count = 0;
  // The bytes carry no alignment promise, so the count is copied out rather than read through a
  // cast pointer.
  std::memcpy(&count, bytes.data(), kFlashCountBytes);
  // The count is checked against the bytes before anything is allocated.
  if (count < 0 ||
      static_cast<uint64_t>(count) * sizeof(TFlashDefinition) > bytes.size() - kFlashCountBytes) {
    // A count of 2 needs 2 * 283 = 566 bytes after the four count bytes, so 570 bytes pass and 569
    // are refused. Surplus bytes at the end are ignored.
    return false;
  }
  definitions_.resize(static_cast<size_t>(count));
  if (count > 0)
    std::memcpy(definitions_.data(), bytes.data() + kFlashCountBytes,
                definitions_.size() * sizeof(TFlashDefinition));
  // Slots start null and are filled on first use; their number must equal the record count, as
  // LoadAnimation checks ids against it.
  slots_.resize(definitions_.size());
  return true;
}

const TFlashDefinition* TFlashPicManager::FindDefinition(int32_t id) const {
  // The first record wins if an id occurs twice. The pointer goes into definitions_ and dies with
  // the next load.
  for (const TFlashDefinition& definition : definitions_) {
    if (definition.id == id) return &definition;
  }
  return nullptr;
}

TSingleFlashPicMem* TFlashPicManager::Acquire(int32_t id) {
  for (const auto& slot : slots_) {
    // The test uses the slot's own copy of the definition, so a loaded animation is found without
    // searching the records.
    if (slot != nullptr && slot->definition.id == id) return slot.get();
  }
  const TFlashDefinition* definition = FindDefinition(id);
  if (definition == nullptr || definition->kind != 1) return nullptr;
  return LoadAnimation(id);
}

TSingleFlashPicMem* TFlashPicManager::LoadAnimation(int32_t id) {
  const TFlashDefinition* definition = FindDefinition(id);
  if (definition == nullptr || definition->kind != 1) return nullptr;
  // The id names its slot; an id outside the table has none.
  if (id < 1 || static_cast<size_t>(id) > slots_.size()) return nullptr;
  auto& slot = slots_[static_cast<size_t>(id - 1)];
  // A slot already filled keeps its object and only gets new contents, so pointers handed out
  // earlier stay valid.
  if (slot == nullptr) slot = std::make_unique<TSingleFlashPicMem>();
  slot->definition = *definition;
  slot->picture =
      Tqo_ManManager::LoadSharedPicture(definition->archiveName.str(), definition->entryName.str());
  const Tqo_Mem8bit& picture = *slot->picture;
  if (definition->frameSizeSource == 0) {
    slot->frameWidth = picture.xOffset;
    slot->frameHeight = picture.yOffset;
  } else {
    slot->frameWidth = definition->frameWidth;
    slot->frameHeight = definition->frameHeight;
  }
  // A frame size of zero or less would divide by zero below, and a frame larger than the picture
  // leaves no frame: both are refused like a missing picture.
  if (picture.pixels != nullptr && picture.height != 0 && slot->frameWidth > 0 && slot->frameHeight > 0) {
    // The width alone picks the layout. A 600 wide picture with 100 wide frames has 6 frames side
    // by side; a 100 x 480 picture with 100 x 80 frames has a width ratio of 1 and is cut into 6
    // stacked ones.
    if (picture.width / slot->frameWidth > 1) {
      slot->frameCount = picture.width / slot->frameWidth;
      slot->layout = 1;
    } else {
      slot->frameCount = picture.height / slot->frameHeight;
      slot->layout = 2;
    }
  }
  if (picture.pixels == nullptr || picture.height == 0 || slot->frameCount < 1) {
    // Emptying the slot lets a later Acquire try the load again instead of finding a useless
    // animation.
    slot.reset();
    return nullptr;
  }
  return slot.get();
}

bool TSingleFlashPicDraw::Start(int32_t id, int32_t seconds) {
  if (animation_ == nullptr) {
    if (FlashPicManager == nullptr) return false;
    animation_ = FlashPicManager->Acquire(id);
    if (animation_ == nullptr) return false;
  } else if (animation_->definition.id != id) {
    // A bound player refuses another id until Reset; the same id restarts the frame and the
    // duration.
    return false;
  }
  // A loop frame beyond the last frame would point past the picture: it starts from frame 0 instead.
  frame_ = animation_->definition.loopFrame < animation_->frameCount ? animation_->definition.loopFrame : 0;
  // Stamping the start keeps the first Draw from counting time that passed before the run.
  lastStep_ = FrameTick;
  remaining_ = seconds;
  carry_ = 0;
  running_ = true;
  return true;
}

void TSingleFlashPicDraw::Reset() {
  animation_ = nullptr;
  running_ = false;
  frame_ = 0;
  remaining_ = 0;
  carry_ = 0;
}

bool TSingleFlashPicDraw::IsRunning() const {
  // Draw depends on these tests to dereference the animation and its picture.
  return running_ && animation_ != nullptr && animation_->definition.enabled != 0 &&
         animation_->definition.kind == 1 && animation_->picture != nullptr &&
         animation_->picture->pixels != nullptr;
}

int32_t TSingleFlashPicDraw::AnimationId() const {
  // A player whose time ran out is still bound, so its id is reported until Reset.
  return animation_ == nullptr ? 0 : animation_->definition.id;
}

void TSingleFlashPicDraw::NextFrame() {
  ++frame_;
  // With 6 frames and loop frame 2, frame 5 is followed by 2, so frames 2 to 5 repeat. An
  // animation must be bound.
  if (frame_ >= animation_->frameCount) {
    const int32_t loop = animation_->definition.loopFrame;
    frame_ = loop < animation_->frameCount ? loop : 0;
  }
}

void TSingleFlashPicDraw::Draw(int32_t x, int32_t y, int32_t ox, int32_t oy) {
  if (!IsRunning()) return;
  const TSingleFlashPicMem& a = *animation_;
  const TFlashDefinition& d = a.definition;
  const int32_t w = a.frameWidth;
  const int32_t h = a.frameHeight;
  // With 100 x 80 frames, frame 2 is cut at (200, 0)-(300, 80) side by side, or (0, 160)-(100,
  // 240) stacked.
  const TRect part =
      a.layout == 1 ? TRect{w * frame_, 0, w * (frame_ + 1), h} : TRect{0, h * frame_, w, h * (frame_ + 1)};
  int32_t px = x - ox;
  int32_t py = y - oy;
  if (d.placement == 1) {
    px += d.offsetX;
    py += d.offsetY;
  } else if (d.placement == 2) {
    px += d.offsetX - w / 2;
    py += d.offsetY - h / 2;
  }
  const int32_t mode = qo_SceneCtrl != nullptr ? qo_SceneCtrl->SceneMode : -1;
  if (mode == smBattle) {
    ApplyFlashPlacement(d.battlePlacement, d.battleOffsetX, d.battleOffsetY, ox, oy, w, h, px, py);
  } else if (mode == smTileMap) {
    ApplyFlashPlacement(d.mapPlacement, d.mapOffsetX, d.mapOffsetY, ox, oy, w, h, px, py);
  }
  // Without a canvas only the painting is skipped; the time below still runs.
  if (FrameCanvas != nullptr) FrameCanvas->PasteAdditivePart(px, py, *a.picture, part, true);

  const uint32_t now = FrameTick;
  const uint32_t elapsed = now - lastStep_;
  // Returning without touching lastStep_ lets short calls add up until the interval is exceeded.
  if (elapsed <= d.frameInterval) return;
  if (remaining_ > 0) {
    // The cap keeps the unsigned gap positive when it becomes a signed number.
    carry_ += static_cast<int32_t>(std::min<uint32_t>(elapsed, 1000000));
    if (carry_ > 1000) {
      --remaining_;
      // One step takes off at most one second and the rest stays in carry_: 1044 ms leaves 44.
      carry_ -= 1000;
      if (remaining_ <= 1) {
        running_ = false;
        if (qo_MsgSender != nullptr) {
          const auto id = static_cast<uint16_t>(d.id);
          // The id travels low byte first: 300 is sent as 0x2C, 0x01 after the action byte.
          qo_MsgSender->SendSharkCmd(kFlashExpiredSubCode,
                                     std::string{static_cast<char>(kFlashExpiredAction),
                                                 static_cast<char>(id & 0xFF), static_cast<char>(id >> 8)});
        }
        return;
      }
    }
  }
  lastStep_ = now;
  NextFrame();
}

std::string FlashDurationText(const TFlashDuration& record) {
  if (record.present == 0) return GB("失效");
  const int32_t s = record.seconds;
  std::string text;
  if (s == 0) {
    text = GB("永久");
  } else {
    const int32_t days = s / 86400;
    const int32_t hours = s % 86400 / 3600;
    const int32_t minutes = s % 3600 / 60;
    const int32_t secs = s % 60;
    if (days > 0) text = Format(GB("%d天").c_str(), days);
    if (hours > 0) text = Format(GB("%s%d时").c_str(), text.c_str(), hours);
    // Minutes and seconds appear only below one hour: 3660 seconds give "(1时)", 61 give "(1分1秒)".
    if (days == 0 && hours == 0) {
      if (minutes > 0) text = Format(GB("%d分").c_str(), minutes);
      if (secs > 0) text = Format(GB("%s%d秒").c_str(), text.c_str(), secs);
    }
  }
  // A negative time passes none of the tests above, so the text stays empty and gets no brackets.
  return text.empty() ? text : "(" + text + ")";
}
