// The window toolkit's access to the interface picture store: picture ids by name, whole and partial
// pictures drawn on the back surface, and the opaque-pixel test of hit tests.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/rect.h"

class Tqo_MemSur;

// The id of the named picture in qo_CachePicDB; -1 while no store exists or no archive holds it. A name
// the store lacks is named in the error log once a run ("missing interface picture <name>").
int32_t FindInterfacePictureId(std::string_view name);

// Draw onto the back surface with qo_CachePicDB; nothing without a store or a display, or for a
// negative id.
void DrawInterfacePicture(int32_t id, int32_t x, int32_t y, bool transparent);
// The rectangle `source` of the picture with its top-left corner at (x, y).
void DrawInterfacePicturePart(int32_t id, int32_t x, int32_t y, const TRect& source, bool transparent);

// The same onto a 16-bit memory picture (the board games' work picture); `useKey` skips pixels of 0.
void DrawInterfacePictureToCanvas(int32_t id, Tqo_MemSur& target, int32_t x, int32_t y, bool useKey);
void DrawInterfacePicturePartToCanvas(int32_t id, Tqo_MemSur& target, int32_t x, int32_t y,
                                      const TRect& source, bool useKey);

// Whether the pixel (x, y) of the picture is not 0; false without a store, for a negative id and
// outside the picture.
bool InterfacePictureOpaqueAt(int32_t id, int32_t x, int32_t y);
