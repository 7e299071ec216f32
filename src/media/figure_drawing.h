// The drawing of non-player figures (NPCs, monsters, pets, mounts, placed objects, shadows and markers)
// by the appearance renderer: full size, three-quarter size, three-quarter half-transparent, and into a
// rectangle of the display; one layer at a time through the renderer's work buffer.
#pragma once

#include <cstdint>

#include "platform/rect.h"

class Tmainrole;
class Tqo_PlainPic;
class TDXDraw;
struct PartFrameRecord;
class Tbrymem8bit;
class TDirectDrawSurface;
class TBitmap;

// Every operation draws through `role`'s figure-part cache and work buffer; a part that none of the
// figure archives holds draws nothing for its layer. Positions are the figure's anchor on the target;
// `owner` becomes the object under the mouse when the mouse (HitTestMouseX, HitTestMouseY) is on one
// of the figure's drawn pixels. A figure id, action, direction or frame that no part has draws
// nothing; an action outside 1 to 6 reaching the part lookup, or a negative frame reaching the frame
// lookup, raises ERangeError; positions whose arithmetic leaves int32 raise EIntOverflow.

// One part of a figure at full size (action 1 walking, 2 standing, 3 attacking, 4 still, 5 and 6 the
// half-transparent companion parts). A missing part falls back to walking (frame mod 8), then standing.
void DrawFigureLayer(Tmainrole& role, int32_t x, int32_t y, const void* owner, int32_t figureId,
                     int32_t action, int32_t direction, int32_t frame, Tqo_PlainPic& target, int32_t tint,
                     bool half);
// One part at three-quarter size; the part gets the special-figure adjustment of the small size itself.
void DrawFigureLayerSmall(Tmainrole& role, int32_t x, int32_t y, const void* owner, int32_t figureId,
                          int32_t action, int32_t direction, int32_t frame, Tqo_PlainPic& target,
                          int32_t tint, bool half);

// A whole figure at full size: its shadow, marker or companion part under it, then the body. Actions
// other than 1 to 3 draw nothing. markerKind 1 to 3 draws the marker figure 66002 to 66004 instead of
// a shadow; shadowLift moves the shadow figure 65005 down.
void DrawFigure(Tmainrole& role, int32_t x, int32_t y, const void* owner, int32_t figureId, int32_t action,
                int32_t direction, int32_t frame, Tqo_PlainPic& target, int32_t tint, bool half,
                bool drawBody, bool drawShadow, int32_t markerKind, uint8_t shadowLift);
// The same at three-quarter size.
void DrawFigureSmall(Tmainrole& role, int32_t x, int32_t y, const void* owner, int32_t figureId,
                     int32_t action, int32_t direction, int32_t frame, Tqo_PlainPic& target, int32_t tint,
                     bool half, bool drawBody, bool drawShadow, int32_t markerKind, uint8_t shadowLift);
// Three-quarter size with every layer half-transparent (`half` and `markerKind` are not used); no
// position fixes, forced actions or markers.
void DrawFigureSmallHalf(Tmainrole& role, int32_t x, int32_t y, const void* owner, int32_t figureId,
                         int32_t action, int32_t direction, int32_t frame, Tqo_PlainPic& target, int32_t tint,
                         bool half, bool drawBody, bool drawShadow, int32_t markerKind);
// The figure's body at full size onto the display's back surface, clipped to `clip` (a rectangle
// whose right equals its left means no clipping); its transparent pixels leave the surface as it was.
// `owner` is not used: windows make their own hit tests.
void DrawFigureInRect(Tmainrole& role, int32_t x, int32_t y, const void* owner, int32_t figureId,
                      int32_t action, int32_t direction, int32_t frame, TDXDraw& display, const TRect& clip,
                      int32_t tint);

// Replaces a player body model that is drawn as a figure (11–18, 138–145, 250) by its figure id;
// other models are left unchanged.
void FigureOfModel(int32_t& model);

// Figures that get the separate shadow figure 65005 under them: id div 10000 = 1, or id mod 20700
// from 1 to 6.
bool IsShadowGroupFigure(int32_t figureId);

// Shared with the player figure drawing.

// One frame of a part in a cache slot, ready for drawing: the slot's load number and the frame's
// number in the part (together they name the frame's pixels in the converted-frame cache), its record,
// its palette indices and the palette that colours it.
struct PartFrame {
  uint64_t load = 0;
  int32_t index = 0;
  const PartFrameRecord* record = nullptr;
  const uint8_t* pixels = nullptr;
  const uint16_t* palette = nullptr;
};

// Pastes one part frame (full or three-quarter size) at (x, y) plus its record's offset onto the target
// with the hit test: converted by the renderer's work buffer, or taken as it was converted before from
// the renderer's converted-frame cache, which keeps every conversion it has room for.
void PasteFigureFrame(Tmainrole& role, int32_t x, int32_t y, const PartFrame& frame, int32_t tint, bool half,
                      bool small, const void* owner, Tqo_PlainPic& target);
// Converts one part frame at full size and draws it with its top-left pixel at (x, y) onto the
// surface through the 16-bit bitmap of the call: the surface's pixels under the frame are copied into
// the bitmap, the frame's opaque pixels laid over them, and the bitmap drawn back whole (clip with
// right = left) or only where it meets the clip rectangle.
void DrawFigureFrameInRect(Tbrymem8bit& buffer, TBitmap& bitmap, TDirectDrawSurface& surface, int32_t x,
                           int32_t y, const PartFrameRecord& frame, const uint8_t* framePixels,
                           const uint16_t* palette, int32_t tint, const TRect& clip);
