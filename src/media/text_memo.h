// TTextMemo, what a caller that shows one text frame after frame keeps with it (a person's name, its
// bubble), so that the text renderer finds the text's picture and width again without looking the text
// up among all the texts it keeps; and TTextKeyHead, what decides a text's picture besides its bytes.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "media/pixel_cache_handle.h"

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
  bool operator==(const TTextKeyHead&) const = default;
};
static_assert(std::has_unique_object_representations_v<TTextKeyHead>);

// Filled and read by Tqo_Chinese only. The picture is good while the bytes, the head and the renderer's
// text pictures are those noted (a handle of the pictures' cache, good until a picture is dropped); the
// width while the bytes, the size and the style are. A memo serves one text at a time: another text
// given to it replaces what it noted.
struct TTextMemo {
  std::string text;
  TTextKeyHead head;
  bool headNoted = false;
  TPixelCacheHandle picture;
  int32_t width = -1;  // -1: not measured since the text was noted
  uint8_t widthSize = 0;
  uint8_t widthStyle = 0;
};
