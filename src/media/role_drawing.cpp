// The drawing of player figures: pose, anchor and garment rules, the shadow kinds and the layers.
#include "media/role_drawing.h"

#include "common/errors.h"
#include "media/figure_drawing.h"
#include "media/part_frame_buffer.h"
#include "media/role_appearance.h"
#include "media/role_models.h"
#include "platform/bitmaps.h"
#include "platform/display_surfaces.h"

namespace {

constexpr uint16_t kDefaultGarment = 65535;

bool In(int32_t v, int32_t first, int32_t last) {
  return v >= first && v <= last;
}

bool IsDrawnModel(int32_t model) {
  return In(model, 1, 18) || In(model, 20, 25) || In(model, 128, 151) || model == 250;
}

// The pose whose parts a model draws for the pose asked for.
int32_t AdjustPose(int32_t model, int32_t pose) {
  if (model == 1 || model == 2 || model == 128) return pose;
  if (pose == 3 && (In(model, 6, 8) || In(model, 132, 134))) pose = 2;
  if (pose == 5 || pose == 6) pose = 4;
  if ((In(model, 20, 25) || In(model, 146, 151)) && (pose == 2 || pose == 3)) pose = 4;
  return pose;
}

// How much lower than the others a model stands.
int32_t LiftOf(int32_t model, bool small) {
  if (model == 3) return small ? 4 : 6;
  if (model == 4 || model == 129) return small ? 6 : 9;
  if (model == 130) return small ? 7 : 10;
  return 0;
}

// The item whose parts an equipment code draws: the first code's 0 is the default garment and −2 no
// garment (entry 0 is always empty); every code is read as 16 unsigned bits.
uint16_t ItemOfCode(int32_t layer, int16_t code) {
  if (layer == 1 && code == 0) return kDefaultGarment;
  if (layer == 1 && code == -2) return 0;
  return static_cast<uint16_t>(code);
}

// A frame of the model's body (kind 0) or shadow (kind 1); false when the part or the frame is missing.
bool BodyFrame(Tmainrole& role, int32_t model, int32_t pose, int32_t direction, int32_t kind, int32_t frame,
               PartFrame& out) {
  const int32_t slot = role.GetBodyPart(model, pose, direction, kind);
  if (slot < 0 || static_cast<size_t>(slot) >= role.BodyCache.size()) return false;
  const BodyPartSlot& s = role.BodyCache[static_cast<size_t>(slot)];
  const PartFrameRecord* r = s.Frame(frame);
  if (r == nullptr) return false;
  out = {s.load, frame, r, s.framePixels[frame], s.palette};
  return true;
}

// A frame of an equipment item's part, coloured by the item's colour variant of the part's palettes.
bool EquipFrame(Tmainrole& role, int32_t model, int32_t pose, int32_t direction, uint16_t itemId,
                int32_t frame, PartFrame& out) {
  int32_t variant = 0;
  const int32_t slot = role.GetEquipPart(model, pose, direction, itemId, variant);
  if (slot < 0 || static_cast<size_t>(slot) >= role.EquipCache.size()) return false;
  const EquipPartSlot& s = role.EquipCache[static_cast<size_t>(slot)];
  const PartFrameRecord* r = s.Frame(frame);
  const uint16_t* palette = role.PaletteOf(s.paletteRecord, variant);
  if (r == nullptr || palette == nullptr) return false;
  out = {s.load, frame, r, s.framePixels[frame], palette};
  return true;
}

// A player figure's call after the rules that precede drawing.
struct RoleCall {
  int32_t model, pose, direction, frame;
  int32_t anchorY;  // y′: the foot point moved up to where the frame offsets count from
  uint16_t items[3];
};

RoleCall PrepareRole(int32_t y, int32_t model, int32_t pose, int32_t direction, int32_t frame,
                     const EquipmentCodes& codes, bool small) {
  RoleCall c{model,
             AdjustPose(model, pose),
             direction >= 0 && direction <= 7 ? direction : 4,
             frame,
             CheckedAdd(y, (small ? -42 : -56) + LiftOf(model, small)),
             {}};
  for (int32_t k = 1; k <= 3; ++k) c.items[k - 1] = ItemOfCode(k, codes[static_cast<size_t>(k - 1)]);
  return c;
}

// The frame of layer `layer` (0 the body, 1 to 3 the equipment); false when it is not drawn.
bool LayerFrame(Tmainrole& role, const RoleCall& c, uint16_t layer, PartFrame& out) {
  if (layer == 0) return BodyFrame(role, c.model, c.pose, c.direction, 0, c.frame, out);
  if (layer > 3) return false;
  return EquipFrame(role, c.model, c.pose, c.direction, c.items[layer - 1], c.frame, out);
}

// The height of the marks under the feet: the y offset of the figure's shadow frame, 0 without one.
int32_t MarkHeight(Tmainrole& role, const RoleCall& c) {
  PartFrame shadow;
  return BodyFrame(role, c.model, c.pose, c.direction, 1, c.frame, shadow) ? shadow.record->y : 0;
}

void DrawShadowPart(Tmainrole& role, const RoleCall& c, int32_t x, const void* owner, Tqo_PlainPic& target,
                    int32_t tint, int32_t lift, bool small) {
  PartFrame shadow;
  if (!BodyFrame(role, c.model, c.pose, c.direction, 1, c.frame, shadow)) return;
  PasteFigureFrame(role, x, CheckedAdd(c.anchorY, lift), shadow, tint, true, small, owner, target);
}

// What a shadow kind draws under a player figure.
enum class ShadowDraw : uint8_t { Nothing, Part, LiftedPart, Mark };
struct ShadowStep {
  ShadowDraw draw = ShadowDraw::Nothing;
  int32_t markId = 0;
  bool markHalf = false;
  int32_t markBelow = 0;       // pixels below y′
  int32_t heightQuarters = 0;  // the mark height h added in quarters: 4 for h, 3 for h′, 0 for none
};

// The shadow kinds 0 to 5 at full size (DrawRole) and at three-quarter size (DrawRoleSmall). The
// marks are figure parts drawn at full size in both.
constexpr ShadowStep kFullShadows[6] = {
    {ShadowDraw::Part},
    {ShadowDraw::Mark, 66002, false, 15, 4},
    {ShadowDraw::Mark, 66003, false, 15, 4},
    {ShadowDraw::Mark, 66004, false, 15, 4},
    {ShadowDraw::Mark, 66002, false, 51, 0},
    {ShadowDraw::LiftedPart},
};
constexpr ShadowStep kSmallShadows[6] = {
    {ShadowDraw::Part},
    {ShadowDraw::Mark, 66002, true, 0, 3},
    {ShadowDraw::Mark, 66003, false, 15, 4},
    {ShadowDraw::Mark, 66004, false, 15, 4},
    {ShadowDraw::LiftedPart},
    {ShadowDraw::Nothing},
};

void DrawShadow(Tmainrole& role, const RoleCall& c, int32_t x, const void* owner, Tqo_PlainPic& target,
                int32_t tint, uint8_t kind, uint8_t lift, bool small) {
  if (kind >= 6) return;
  const ShadowStep& step = (small ? kSmallShadows : kFullShadows)[kind];
  switch (step.draw) {
    case ShadowDraw::Part:
      DrawShadowPart(role, c, x, owner, target, tint, 0, small);
      break;
    case ShadowDraw::LiftedPart:
      DrawShadowPart(role, c, x, owner, target, tint, lift, small);
      break;
    case ShadowDraw::Mark: {
      const int32_t h = step.heightQuarters == 0 ? 0 : step.heightQuarters * MarkHeight(role, c) / 4;
      DrawFigureLayer(role, x, CheckedAdd(c.anchorY, step.markBelow + h), owner, step.markId, 4, 0, 0, target,
                      tint, step.markHalf);
      break;
    }
    case ShadowDraw::Nothing:
      break;
  }
}

// DrawRole and DrawRoleSmall: `small` chooses the size, the anchor and the shadow table.
void DrawPlayerFigure(Tmainrole& role, int32_t x, int32_t y, const void* owner, int32_t model, int32_t pose,
                      int32_t direction, int32_t frame, const EquipmentCodes& codes, Tqo_PlainPic& target,
                      int32_t tint, uint8_t skipBody, uint8_t shadowFlag, uint8_t drawEquipment,
                      uint8_t shadowKind, uint8_t shadowLift, bool small) {
  if (!IsDrawnModel(model)) return;
  if (IsFigureModel(model)) {
    int32_t figureId = model;
    FigureOfModel(figureId);
    const int32_t action = pose == 7 ? 2 : pose;
    if (small) {
      DrawFigureSmall(role, x, y, owner, figureId, action, direction, frame, target, 0, false, true, true, 0,
                      0);
    } else {
      DrawFigure(role, x, y, owner, figureId, action, direction, frame, target, 0, false, true, true, 0, 0);
    }
    return;
  }
  const RoleCall c = PrepareRole(y, model, pose, direction, frame, codes, small);
  if (small ? shadowFlag != 0 : shadowFlag == 1)
    DrawShadow(role, c, x, owner, target, tint, shadowKind, shadowLift, small);
  for (uint16_t layer : LayerOrderOf(model, c.direction)) {
    if (layer == 0 ? skipBody != 0 : drawEquipment == 0) continue;
    PartFrame f;
    if (!LayerFrame(role, c, layer, f)) continue;
    PasteFigureFrame(role, x, c.anchorY, f, tint, false, small, owner, target);
  }
}

}  // namespace

std::array<uint16_t, 4> LayerOrderOf(int32_t model, int32_t /*direction*/) {
  // These bodies wear the second equipment part under the garment.
  if (In(model, 3, 9) || In(model, 128, 135)) return {0, 2, 1, 3};
  return {0, 1, 2, 3};
}

void DrawRole(Tmainrole& role, int32_t x, int32_t y, const void* owner, int32_t model, int32_t pose,
              int32_t direction, int32_t frame, const EquipmentCodes& codes, Tqo_PlainPic& target,
              int32_t tint, uint8_t skipBody, uint8_t shadowFlag, uint8_t drawEquipment, uint8_t /*reserved*/,
              uint8_t shadowKind, uint8_t shadowLift) {
  DrawPlayerFigure(role, x, y, owner, model, pose, direction, frame, codes, target, tint, skipBody,
                   shadowFlag, drawEquipment, shadowKind, shadowLift, false);
}

void DrawRoleSmall(Tmainrole& role, int32_t x, int32_t y, const void* owner, int32_t model, int32_t pose,
                   int32_t direction, int32_t frame, const EquipmentCodes& codes, Tqo_PlainPic& target,
                   int32_t tint, uint8_t skipBody, uint8_t shadowFlag, uint8_t drawEquipment,
                   uint8_t /*reserved*/, uint8_t shadowKind, uint8_t shadowLift) {
  DrawPlayerFigure(role, x, y, owner, model, pose, direction, frame, codes, target, tint, skipBody,
                   shadowFlag, drawEquipment, shadowKind, shadowLift, true);
}

void DrawRoleInRect(Tmainrole& role, int32_t x, int32_t y, const void* owner, int32_t model, int32_t pose,
                    int32_t direction, int32_t frame, const EquipmentCodes& codes, TDXDraw& display,
                    const TRect& clip, int32_t tint, uint8_t skipBody) {
  if (!IsDrawnModel(model) || !display.Initialized()) return;
  if (IsFigureModel(model)) {
    int32_t figureId = model;
    FigureOfModel(figureId);
    DrawFigureInRect(role, x, y, owner, figureId, pose == 7 ? 2 : pose, direction, frame, display, TRect{},
                     0);
    return;
  }
  const RoleCall c = PrepareRole(y, model, pose, direction, frame, codes, false);
  TBitmap bitmap(TPixelFormat::pf16bit);
  for (uint16_t layer : LayerOrderOf(model, c.direction)) {
    if (layer == 0 && skipBody != 0) continue;
    PartFrame f;
    if (!LayerFrame(role, c, layer, f)) continue;
    DrawFigureFrameInRect(*role.WorkBuffer, bitmap, display.Surface(), x, c.anchorY, *f.record, f.pixels,
                          f.palette, tint, clip);
  }
}
