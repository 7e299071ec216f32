// TTextMemo, what a caller that shows one text frame after frame keeps with it (a person's name, its
// bubble), so that the text renderer finds the text's picture and width again without looking the text
// up among all the texts it keeps; and TTextKeyHead, what decides a text's picture besides its bytes.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "media/pixel_cache_handle.h"

struct TCachedPixels;

// Without padding: its bytes open the key of a text picture.
struct TTextKeyHead {
  int32_t wrapWidth = 0;
  int32_t lineHeight = 0;
  uint32_t fontGeneration = 0;
  uint32_t orderGeneration = 0;
  uint16_t textColour = 0;
  uint16_t backColour = 0;
  int16_t language = 0;
  uint16_t spare = 0;
  uint8_t size = 0;
  uint8_t target = 0;
  uint8_t style = 0;
  uint8_t spareByte = 0;
  // The renderer that drew the text: a memo outlives the renderer (it is made again with the drawing
  // surfaces), and what it noted of one renderer's pictures means nothing to the next.
  uint32_t renderer = 0;
  bool operator==(const TTextKeyHead&) const = default;
};
static_assert(std::has_unique_object_representations_v<TTextKeyHead>);

// A text picture as its holder (a memo, the renderer's note of a text) keeps it between frames: the
// handle of the renderer's text pictures, and the picture that the handle found last, with the
// renderer's count of the chances its pictures had to drop one (a picture stored, the budget set) at
// that time. While the count stands, nothing can have been dropped, and the picture is taken as found,
// without the look-up that makes it the most recently used: pictures found since the last chance then
// stand before all that were not (in the order they were first found), which is what the next drop
// asks of them.
struct TTextPictureHold {
  TPixelCacheHandle handle;
  const TCachedPixels* found = nullptr;
  uint64_t foundAt = 0;
};

// Filled and read by Tqo_Chinese only. The picture is good while the bytes, the head and the renderer's
// text pictures are those noted (a handle of the pictures' cache, good until a picture is dropped); the
// width while the bytes, the size and the style are. A memo serves one text at a time: another text
// given to it replaces what it noted.
struct TTextMemo {
  std::string text;
  TTextKeyHead head;
  bool headNoted = false;
  TTextPictureHold picture;
  int32_t width = -1;  // -1: not measured since the text was noted
  uint8_t widthSize = 0;
  uint8_t widthStyle = 0;
};
