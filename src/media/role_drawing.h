// The drawing of player figures by the appearance renderer: shadow, body and up to three equipment
// layers in the figure's pose, direction and frame, at full and three-quarter size onto a picture
// (with the hit test) and into a rectangle of the display.
#pragma once

#include <array>
#include <cstdint>

#include "platform/rect.h"

class Tmainrole;
class Tqo_PlainPic;
class TDXDraw;

// The single character renderer (media/role_appearance.h); null until CreateMainRole.
extern Tmainrole* mainrole;

// The equipment codes of a figure, each an item id read as 16 unsigned bits; the first is the
// garment: 0 draws the default garment, −2 none.
using EquipmentCodes = std::array<int16_t, 3>;

// The drawing order of the layers, first drawn first: 0 the body, 1 to 3 the equipment codes.
std::array<uint16_t, 4> LayerOrderOf(int32_t model, int32_t direction);

// Draws a player figure at full size with its foot point at (x, y). Models 11–18, 138–145 and 250 are
// drawn as non-player figures (without the caller's tint and flags); other models outside the player
// sets draw nothing. The shadow (shadowFlag exactly 1) is of `shadowKind`: 0 the model's shadow part,
// 1 to 3 a mark under the feet, 4 the mark lower down, 5 the shadow part moved down by `shadowLift`.
// `reserved` is not used. Layers whose part cannot be found are skipped. `owner` becomes the object
// under the mouse when (HitTestMouseX, HitTestMouseY) is on one of the figure's drawn pixels.
void DrawRole(Tmainrole& role, int32_t x, int32_t y, const void* owner, int32_t model, int32_t pose,
              int32_t direction, int32_t frame, const EquipmentCodes& codes, Tqo_PlainPic& target,
              int32_t tint, uint8_t skipBody, uint8_t shadowFlag, uint8_t drawEquipment, uint8_t reserved,
              uint8_t shadowKind, uint8_t shadowLift);
// The same at three-quarter size; the shadow is drawn for any shadow flag but 0, by the kinds of the
// small form (1 a half-transparent mark, 4 the shadow part moved down, 5 none).
void DrawRoleSmall(Tmainrole& role, int32_t x, int32_t y, const void* owner, int32_t model, int32_t pose,
                   int32_t direction, int32_t frame, const EquipmentCodes& codes, Tqo_PlainPic& target,
                   int32_t tint, uint8_t skipBody, uint8_t shadowFlag, uint8_t drawEquipment,
                   uint8_t reserved, uint8_t shadowKind, uint8_t shadowLift);
// Draws the figure at full size onto the display's back surface, clipped to `clip` (right = left
// means no clipping), without shadow and always with its equipment; figure models are drawn unclipped
// and untinted. `owner` is not used.
void DrawRoleInRect(Tmainrole& role, int32_t x, int32_t y, const void* owner, int32_t model, int32_t pose,
                    int32_t direction, int32_t frame, const EquipmentCodes& codes, TDXDraw& display,
                    const TRect& clip, int32_t tint, uint8_t skipBody);
