// TMox_Ani, a frame animation cut from a picture strip of columns × rows frames: from an 8-bit archive
// picture pasted on the shared work picture, or from an interface picture drawn on the back surface.
// Its owner ticks it every frame and chooses how it ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/rect.h"
#include "services/events.h"
#include "ui/object.h"

class Tqo_Mem8bit;
class Tqo_MrgFile;

// The named entry of an open archive read from its start as an 8-bit picture with key colour 0 skipped;
// an absent or broken entry gives an empty picture, which draws nothing.
std::unique_ptr<Tqo_Mem8bit> LoadKeyedArchivePicture(Tqo_MrgFile& archive, std::string_view entryName);
// The same into a picture the caller holds; false, the picture untouched, when the archive does not hold
// the entry.
bool LoadKeyedArchiveEntry(Tqo_MrgFile& archive, std::string_view entryName, Tqo_Mem8bit& picture);

class TMox_Ani : public TObject {
 public:
  // End modes.
  static constexpr uint8_t kNeverEnds = 1;
  static constexpr uint8_t kEndsAtLastColumn = 2;  // when the frame counter reaches columns - 1
  static constexpr uint8_t kEndsAfterDuration = 3;
  static constexpr uint8_t kMovesLeft = 4;  // 3 pixels per tick until x falls below the end x
  // Sources.
  static constexpr uint8_t kArchiveSource = 1;
  static constexpr uint8_t kInterfaceSource = 2;

  TMox_Ani();
  ~TMox_Ani() override;

  // A strip has at least one column and one row: fewer raise ERangeError in both creators.
  // The strip from an archive entry; frames are the picture's width / columns by height / rows. Never
  // ends until the owner says otherwise.
  static std::unique_ptr<TMox_Ani> CreateFromArchive(Tqo_MrgFile& archive, std::string_view entryName,
                                                     int32_t columns, int32_t rows);
  // The strip from an interface picture with the given frame size; the owner sets the end mode.
  static std::unique_ptr<TMox_Ani> CreateFromPicture(int32_t pictureId, int32_t frameWidth,
                                                     int32_t frameHeight, int32_t columns, int32_t rows);

  // Running from now on at (x, y), a frame every `intervalMs`; `durationMs` for end mode 3 (0 none).
  void Start(int32_t atX, int32_t atY, uint32_t intervalMs, uint32_t durationMs);
  // Called by the owner every frame: when running, Advance and then Draw.
  virtual void Tick();
  // The next frame once the interval has passed, then the end test of the end mode.
  void Advance();
  void Draw();

  bool running = false;
  std::unique_ptr<Tqo_Mem8bit> picture;  // source of kind 1
  int32_t pictureId = -1;                // source of kind 2
  int32_t columns = 1;
  int32_t rows = 1;
  TRect frameRect;
  int32_t x = 0;
  int32_t y = 0;
  int32_t frameWidth = 0;
  int32_t frameHeight = 0;
  uint32_t interval = 0;
  uint32_t duration = 0;
  uint32_t lastFrameTick = 0;
  uint32_t startTick = 0;
  int32_t frameCounter = 0;
  TNotifyEvent onEnd;
  uint8_t endMode = kNeverEnds;
  uint8_t sourceKind = kArchiveSource;
  int32_t endX = 0;

 private:
  void Stop();
  TRect FrameAt(int32_t column, int32_t row) const;
};
