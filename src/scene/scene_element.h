// TElmHandle: one picture element of a scene map (a still picture or a vertical strip of animation
// frames at a fixed map position), as the scene-map loader fills it; its drawing comes with the
// layered scene drawing.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "common/short_string.h"

class Tqo_Mem8bit;
class Tqo_MrgFile;

// The scene-picture archives an element looks its picture up in, in lookup order ("pic\Scene12.mrg"
// first). The scene handle owns them; they outlive its elements.
using TScenePictureArchives = std::vector<Tqo_MrgFile*>;

class TElmHandle {
 public:
  explicit TElmHandle(const TScenePictureArchives* archives);
  ~TElmHandle();
  TElmHandle(TElmHandle&&) noexcept;
  TElmHandle& operator=(TElmHandle&&) noexcept;

  // Looks the name up in the scene-picture archives; the first archive that holds it is decoded into
  // the picture (a decoding failure there is dropped). No archive holding it: the picture stays.
  void LoadPicture(std::string_view name);
  // Frees the picture and gives the element a new empty one.
  void ClearPicture();

  int32_t CurrentFrame = 0;
  std::unique_ptr<Tqo_Mem8bit> Picture;  // never null
  uint16_t FrameInterval = 0;            // milliseconds per animation frame
  ShortString<50> PictureName{};
  uint16_t FrameWidth = 0;
  uint16_t FrameHeight = 0;
  uint16_t SubFrameHeight = 0;  // height of one row of the frame-row selector; only the loader sets it
  uint8_t State = 0;            // 0 after a reset, 1 picture set by the state rules, 5 hidden
  uint16_t X = 0;               // map pixels of the picture's top-left corner
  uint16_t Y = 0;
  uint16_t Spare = 0;
  int16_t SortRow = 0;
  uint8_t AnimationMode = 0;  // 0 still, 1 animated, 2 animated additive
  uint8_t FrameCount = 0;
  uint8_t ExtraWidth = 1;  // the extra block's size, read and not used
  uint8_t ExtraHeight = 1;

 private:
  const TScenePictureArchives* archives_;
};
