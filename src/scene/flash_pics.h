// Flash animations on persons: the definition table dat\SingleFlashPic.dat, TFlashPicManager that loads
// each animation's picture once and shares it, TSingleFlashPicDraw that plays one animation over a
// person (frames by time, a limited duration reported to the server), and the duration text of the
// own person's animation list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "actors/persons/person_flash.h"
#include "common/short_string.h"

class Tqo_Mem8bit;
class Tqo_PlainPic;

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "flash definitions are read as they lie in memory");

#pragma pack(push, 1)
struct TFlashDefinition {
  int32_t id;  // 1..N; also names the loaded-animation slot id - 1
  uint8_t enabled;
  ShortString<50> archiveName;  // relative to the resource root
  ShortString<50> entryName;
  int32_t kind;  // 1 an 8-bit picture; 2 and 3 load nothing
  uint8_t unused111[3];
  uint16_t loopFrame;
  uint16_t frameInterval;   // ms
  uint8_t frameSizeSource;  // 0 the picture's header offsets, 1 frameWidth and frameHeight
  int32_t frameWidth;
  int32_t frameHeight;
  uint8_t placement;  // 1 offset from the person, 2 centred on the offset point
  int32_t offsetX;
  int32_t offsetY;
  uint8_t battlePlacement;  // 0 none, 1 add, 2 centred
  int32_t battleOffsetX;
  int32_t battleOffsetY;
  uint8_t mapPlacement;  // 0 none, 1 add, 2 centred
  int32_t mapOffsetX;
  int32_t mapOffsetY;
  ShortString<128> displayName;
};
#pragma pack(pop)
static_assert(sizeof(TFlashDefinition) == 283);
static_assert(offsetof(TFlashDefinition, entryName) == 56 && offsetof(TFlashDefinition, kind) == 107);
static_assert(offsetof(TFlashDefinition, loopFrame) == 114 &&
              offsetof(TFlashDefinition, frameSizeSource) == 118);
static_assert(offsetof(TFlashDefinition, placement) == 127 &&
              offsetof(TFlashDefinition, battlePlacement) == 136);
static_assert(offsetof(TFlashDefinition, mapPlacement) == 145 &&
              offsetof(TFlashDefinition, displayName) == 154);

// One loaded animation, shared by every player bound to it.
struct TSingleFlashPicMem {
  TFlashDefinition definition{};
  std::unique_ptr<Tqo_Mem8bit> picture;
  int32_t frameWidth = 0;
  int32_t frameHeight = 0;
  int32_t frameCount = 0;
  uint8_t layout = 0;  // 1 frames side by side, 2 frames stacked downwards

  TSingleFlashPicMem();
  ~TSingleFlashPicMem();
};

class TFlashPicManager {
 public:
  TFlashPicManager();
  ~TFlashPicManager();
  TFlashPicManager(const TFlashPicManager&) = delete;
  TFlashPicManager& operator=(const TFlashPicManager&) = delete;

  // Reads dat\SingleFlashPic.dat; a missing or broken file leaves the table empty.
  void LoadDefinitions();
  // The table from the file's bytes (int32 count, then the records); false, and the table empty, when
  // the count is negative or the records it names do not fit the bytes.
  bool LoadDefinitionBytes(std::span<const uint8_t> bytes);
  // The record with that id, or null.
  const TFlashDefinition* FindDefinition(int32_t id) const;
  // The loaded animation of the id: one already loaded, else kind 1 is loaded; null for other kinds,
  // unknown ids and pictures that cannot be loaded.
  TSingleFlashPicMem* Acquire(int32_t id);
  TSingleFlashPicMem* LoadAnimation(int32_t id);

  const std::vector<TFlashDefinition>& Definitions() const { return definitions_; }

 private:
  std::vector<TFlashDefinition> definitions_;
  std::vector<std::unique_ptr<TSingleFlashPicMem>> slots_;  // one per record, index id - 1
};

// The flash-animation table of the world stage (made with the scene objects); null otherwise.
extern TFlashPicManager* FlashPicManager;

// The players the persons carry while the table exists (what MakePersonFlashPlayer gives).
std::unique_ptr<TPersonFlashPlayer> MakeSingleFlashPicDraw();

// One player of one animation; each person carries three.
class TSingleFlashPicDraw : public TPersonFlashPlayer {
 public:
  // Binds the animation when idle (false when it cannot be acquired) or keeps the one bound (false when
  // that is another id); then runs from the loop frame for `seconds` (0 unlimited).
  bool Start(int32_t id, int32_t seconds) override;
  // Unbinds and stops (the person's animation was removed).
  void Reset() override;
  bool IsRunning() const override;
  // The bound animation's id, 0 when idle.
  int32_t AnimationId() const override;
  TSingleFlashPicMem* GetAnimation() const { return animation_; }
  // Draws the current frame for a person at map (x, y) with the view origin (ox, oy) onto the scene
  // canvas, then advances by time; a limited animation that runs out stops and tells the server.
  void Draw(int32_t x, int32_t y, int32_t ox, int32_t oy) override;
  // Frame + 1, back to the loop frame once the frame count is reached.
  void NextFrame();

  int32_t Frame() const { return frame_; }
  int32_t RemainingSeconds() const { return remaining_; }

 private:
  TSingleFlashPicMem* animation_ = nullptr;
  int32_t frame_ = 0;
  uint32_t lastStep_ = 0;
  int32_t remaining_ = 0;
  int32_t carry_ = 0;
  bool running_ = false;
};

// One entry of the own person's animation list.
struct TFlashDuration {
  uint8_t present = 0;
  int32_t seconds = 0;
};
// "(1天1时)", "(1分1秒)", "(永久)" for unlimited, "失效" unwrapped for an absent record.
std::string FlashDurationText(const TFlashDuration& record);
