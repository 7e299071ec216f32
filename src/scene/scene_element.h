// TElmHandle: one picture element of a scene map (a still picture or a vertical strip of animation
// frames at a fixed map position) with its picture lookup and its drawing, and TVOTime, the frame timer
// of animated elements.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "common/short_string.h"

class Tqo_Mem8bit;
class Tqo_MrgFile;

// The scene-picture archives an element looks its picture up in, in lookup order ("pic\Scene12.mrg"
// first, "pic\ScenePic.mrg" last). The scene handle owns them; they outlive its elements.
using TScenePictureArchives = std::vector<Tqo_MrgFile*>;

// A period timer on the platform's millisecond tick count: armed at creation; StartPeriod marks the
// time once, PeriodElapsed re-arms once the period has passed.
class TVOTime {
 public:
  void StartPeriod();
  bool PeriodElapsed(uint32_t ms);

  uint32_t PeriodMark = 0;
  uint8_t Armed = 1;
};

// The tint selectors 1..9 of element drawing (RGB565 values added per channel with saturation); 0 draws
// untinted, selectors above 9 draw nothing.
constexpr uint8_t kMaxTintSelector = 9;
uint16_t ElementTintColour(uint8_t selector);

// The picture of an element, made when it is first written or loaded: most of the 800 elements that a
// scene map makes at every world entry never hold one. Until then, and again after Clear, reading it
// reads an empty picture, as a new one.
class TElmPicture {
 public:
  TElmPicture();
  ~TElmPicture();
  TElmPicture(TElmPicture&&) noexcept;
  TElmPicture& operator=(TElmPicture&&) noexcept;

  Tqo_Mem8bit* operator->() { return &Made(); }
  Tqo_Mem8bit& operator*() { return Made(); }
  const Tqo_Mem8bit* operator->() const { return &Read(); }
  const Tqo_Mem8bit& operator*() const { return Read(); }
  // Frees the picture: what is read next is a new empty one.
  void Clear();

 private:
  Tqo_Mem8bit& Made();
  const Tqo_Mem8bit& Read() const;

  std::unique_ptr<Tqo_Mem8bit> picture_;
};

class TElmHandle {
 public:
  explicit TElmHandle(const TScenePictureArchives* archives);
  ~TElmHandle();
  TElmHandle(TElmHandle&&) noexcept;
  TElmHandle& operator=(TElmHandle&&) noexcept;

  // Looks the name up in the scene-picture archives; the first archive that holds it is decoded into
  // the picture. A picture that cannot be decoded leaves the element without one (the map loads on).
  // No archive holding it: the picture stays, and the answer is false.
  bool LoadPicture(std::string_view name);
  // Frees the picture and gives the element a new empty one.
  void ClearPicture();
  // Draws the element onto FrameCanvas with its top-left corner at (x, y), with the scene handle's
  // frame-row selector (still elements: 1..4 a sub-frame row, 6 the first sub-frame, 7 the rest) and
  // tint selector. Animated elements step their frame once their interval has passed.
  void Draw(int32_t x, int32_t y, uint8_t rowSelector, uint8_t tintSelector);

  TVOTime FrameTimer;
  int32_t CurrentFrame = 0;
  TElmPicture Picture;
  uint16_t FrameInterval = 0;  // milliseconds per animation frame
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
  void DrawAnimated(int32_t x, int32_t y, bool additive);
  void DrawStill(int32_t x, int32_t y, uint8_t rowSelector, uint8_t tintSelector);

  const TScenePictureArchives* archives_;
};
