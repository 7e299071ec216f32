// The drawing of non-player figures: layers, whole figures at full and three-quarter size, and figures
// drawn into a rectangle of the display.
#include "media/figure_drawing.h"

#include "common/errors.h"
#include "media/decoded_frame_cache.h"
#include "media/figure_tables.h"
#include "media/part_frame_buffer.h"
#include "media/role_appearance.h"
#include "platform/bitmaps.h"
#include "platform/display_surfaces.h"

namespace {

constexpr int32_t kShadowFigure = 65005;

bool In(int32_t id, int32_t first, int32_t last) {
  return id >= first && id <= last;
}

int32_t ClampDirection(int32_t direction) {
  return direction >= 0 && direction <= 7 ? direction : 4;
}

void Move(int32_t& x, int32_t& y, FigureOffset o) {
  x = CheckedAdd(x, o.dx);
  y = CheckedAdd(y, o.dy);
}

// The figures drawn without shadow whatever the caller asks.
bool CastsNoShadow(int32_t id) {
  return In(id, 10680, 10698) || In(id, 10723, 10784) || id == 10788 || id == 10790 || id == 10791;
}

// The figures of the shadow group that are drawn without the shadow figure and where they stand.
bool ShadowGroupWithoutShadow(int32_t id) {
  return In(id, 10546, 10552) || id == 10568 || id == 10569 || id == 10589 || In(id, 10614, 10617) ||
         id == 10788;
}

// The figures that have half-transparent companion parts (action 5 for walking and attacking, 6 for
// standing) drawn under their body.
bool HasCompanionParts(int32_t id) {
  return In(id, 20500, 20506) || In(id, 20509, 20514) || In(id, 20516, 20518) || In(id, 20581, 20592) ||
         id == 42104 || id == 42106;
}

int32_t CompanionAction(int32_t action) {
  return action == 2 ? 6 : 5;
}

// The base figure 41378 is drawn under the figures 41379 to 41390.
bool HasBaseFigure(int32_t id) {
  return In(id, 41379, 41390);
}

// The height of the shadow figure (as an offset from the anchor A) and its move to the right.
struct ShadowPlace {
  int32_t fromAnchor;
  int32_t right;
};

// Where the shadow figure lies under a figure of the shadow group at full or three-quarter size.
ShadowPlace ShadowPlaceOf(int32_t id, int32_t action, int32_t direction, bool small) {
  auto pick = [small](ShadowPlace full, ShadowPlace threeQuarter) { return small ? threeQuarter : full; };
  if (id == 10561 || In(id, 10570, 10588) || id == 15063) return pick({-88, 0}, {-40, 0});
  if (In(id, 10590, 10596)) return pick({-108, 0}, {-60, 0});
  if (id == 10786) {
    if (action != 3) return pick({-48, 0}, {-15, 0});
    static constexpr ShadowPlace kFull[8] = {{-88, 35}, {-88, 20}, {-78, 0},  {-68, 0},
                                             {-68, 0},  {-68, 10}, {-68, 30}, {-68, 35}};
    static constexpr ShadowPlace kSmall[8] = {{-35, 40}, {-40, 15}, {-38, 0},  {-25, 0},
                                              {-20, 0},  {-20, 10}, {-20, 26}, {-20, 30}};
    return (small ? kSmall : kFull)[direction];
  }
  if (id == 10787) return action == 2 ? pick({-32, 0}, {-8, 0}) : pick({0, 0}, {18, 0});
  if (id == 10789) return pick({-56, 0}, {0, 0});
  if (id == 10792) return pick({-32, 0}, {0, 0});
  if (id == 10793) return pick({-86, 0}, {-32, 0});
  return pick({-68, 0}, {-20, 0});
}

// The direction markers of figure 20484: marker figure and its place, by direction.
struct MarkerPlace {
  int32_t figureId;
  int32_t dx;
  int32_t dy;
};

// The part of a figure for the action, else its walking part (which takes the frame mod 8 when
// `walkingTakesFrameMod8`), else its standing part; null when it has none of them.
const FigurePartSlot* FindFigurePart(Tmainrole& role, int32_t id, int32_t action, int32_t direction,
                                     int32_t& frame, bool walkingTakesFrameMod8) {
  CheckRange(action, 1, 6);
  int32_t slot = role.GetFigurePart(id, action, direction);
  if (slot < 0) {
    slot = role.GetFigurePart(id, 1, direction);
    if (walkingTakesFrameMod8) frame %= 8;
  }
  if (slot < 0) slot = role.GetFigurePart(id, 2, direction);
  if (slot < 0 || static_cast<size_t>(slot) >= role.FigureCache.size()) return nullptr;
  return &role.FigureCache[static_cast<size_t>(slot)];
}

// The record of a frame of the part, null when the part has no such frame.
const PartFrameRecord* FigureFrame(const FigurePartSlot& slot, int32_t frame) {
  if (frame < 0) throw ERangeError();
  return slot.Frame(frame);
}

// Shared by the full and three-quarter layers: frame limit, direction, lookup, then the paste.
void DrawLayer(Tmainrole& role, int32_t x, int32_t y, const void* owner, int32_t id, int32_t action,
               int32_t direction, int32_t frame, Tqo_PlainPic& target, int32_t tint, bool half, bool small) {
  frame %= FigureFrameLimit(id, action);
  direction = ClampDirection(direction);
  if (small) {
    y = CheckedSub(y, 39);
    AdjustSpecialFigure(x, y, id, action, direction, frame, false);
  }
  const FigurePartSlot* slot = FindFigurePart(role, id, action, direction, frame, true);
  if (slot == nullptr) return;
  const PartFrameRecord* r = FigureFrame(*slot, frame);
  if (r == nullptr) return;
  Move(x, y, FigureLayerFix(id, small ? FigureLayerForm::Small : FigureLayerForm::Full));
  PasteFigureFrame(role, x, y, PartFrame{slot->load, frame, r, slot->framePixels[frame], slot->palette}, tint,
                   half, small, owner, target);
}

// What DrawFigure and DrawFigureSmall share: their arguments after the adjustments, and the anchor A
// (the caller's y after the position fix).
struct FigureDraw {
  Tmainrole& role;
  int32_t x, y;
  const void* owner;
  int32_t id, action, direction, frame;
  Tqo_PlainPic& target;
  int32_t tint;
  int32_t anchor;

  int32_t FromAnchor(int32_t d) const { return CheckedAdd(anchor, d); }
  void Layer(int32_t lx, int32_t ly, int32_t lid, int32_t lAction, int32_t lDirection, int32_t lFrame,
             bool lHalf) const {
    DrawFigureLayer(role, lx, ly, owner, lid, lAction, lDirection, lFrame, target, tint, lHalf);
  }
  void LayerSmall(int32_t lx, int32_t ly, int32_t lid, int32_t lAction, int32_t lDirection, int32_t lFrame,
                  bool lHalf) const {
    DrawFigureLayerSmall(role, lx, ly, owner, lid, lAction, lDirection, lFrame, target, tint, lHalf);
  }
  void SizedLayer(bool small, int32_t lx, int32_t ly, int32_t lid, int32_t lAction, int32_t lDirection,
                  int32_t lFrame, bool lHalf) const {
    (small ? DrawFigureLayerSmall : DrawFigureLayer)(role, lx, ly, owner, lid, lAction, lDirection, lFrame,
                                                     target, tint, lHalf);
  }
};

// The direction markers of figure 20484 (the full size counts from the anchor A, the three-quarter size
// from y).
constexpr MarkerPlace kFullMarkers[8] = {{65006, -4, -68},  {65007, -14, -44}, {65008, -19, -51},
                                         {65009, -14, -54}, {65006, -4, -63},  {65007, -2, -38},
                                         {65008, -8, -51},  {65009, -8, -60}};
constexpr MarkerPlace kSmallMarkers[8] = {{65006, -4, 3}, {65007, -14, 2}, {65008, -19, 1}, {65009, -14, 1},
                                          {65006, -4, 0}, {65007, -2, 4},  {65008, -8, 4},  {65009, -8, 0}};

// The companion, still-picture and base parts under the other figures at full size; gives the body's y.
int32_t DrawOtherUnderlayer(const FigureDraw& f, bool half) {
  int32_t bodyY = f.y;
  if (HasCompanionParts(f.id)) {
    f.Layer(f.x, f.y, f.id, CompanionAction(f.action), f.direction, f.frame, true);
  } else if (In(f.id, 20601, 20609)) {
    f.Layer(f.x, f.y, f.id, 5, f.direction, f.frame, true);
  } else if (f.id == 41094 || f.id == 41095) {
    f.Layer(f.x, f.y, f.id, 4, f.direction, f.frame, half);
  } else if (In(f.id, 66002, 66004)) {
    f.Layer(f.x, f.y, f.id, 4, 0, 0, true);
  } else if (In(f.id, 41192, 41194)) {
    static constexpr int32_t kBody[3] = {-40, -14, -8};
    bodyY = f.FromAnchor(kBody[f.id - 41192]);
  } else if (f.id == 42021) {
    bodyY = f.FromAnchor(-288);
  } else {
    // Without a shadow of its own the figure stands 16 pixels higher.
    bodyY = f.FromAnchor(-68);
  }
  if (HasBaseFigure(f.id)) f.Layer(f.x, bodyY, 41378, f.action, f.direction, f.frame, false);
  return bodyY;
}

// The same at three-quarter size.
int32_t DrawOtherUnderlayerSmall(const FigureDraw& f) {
  int32_t bodyY = f.y;
  if (f.id == 42104 || f.id == 42106) {
    f.LayerSmall(f.x, f.FromAnchor(-11), f.id, CompanionAction(f.action), f.direction, f.frame, true);
    bodyY = f.FromAnchor(-12);
  } else if (HasCompanionParts(f.id)) {
    f.LayerSmall(f.x, CheckedAdd(f.y, 1), f.id, CompanionAction(f.action), f.direction, f.frame, true);
  } else if (In(f.id, 20601, 20609)) {
    f.LayerSmall(f.x, f.y, f.id, 5, f.direction, f.frame, true);
  } else if (f.id == 41094 || f.id == 41095) {
    f.Layer(f.x, f.y, f.id, 4, f.direction, f.frame, false);
  } else {
    bodyY = f.FromAnchor(-20);
  }
  if (HasBaseFigure(f.id)) f.LayerSmall(f.x, bodyY, 41378, f.action, f.direction, f.frame, false);
  return bodyY;
}

// Draws what lies under the body (marker, shadow figure, direction markers, companion or base parts)
// at full or three-quarter size and gives the body's y.
int32_t DrawUnderlayer(const FigureDraw& f, bool small, bool half, int32_t markerKind, uint8_t shadowLift) {
  if (markerKind >= 1 && markerKind <= 3) {
    // The markers are drawn at full size in both forms.
    f.Layer(f.x, CheckedAdd(f.y, (small ? 19 : 69) + markerKind), 66001 + markerKind, 4, 0, 0, false);
    return f.y;
  }
  if (IsShadowGroupFigure(f.id)) {
    if (ShadowGroupWithoutShadow(f.id)) return f.y;
    const ShadowPlace p = ShadowPlaceOf(f.id, f.action, f.direction, small);
    f.SizedLayer(small, CheckedAdd(f.x, p.right - 4),
                 CheckedAdd(f.FromAnchor(p.fromAnchor), int32_t{shadowLift}), kShadowFigure, 4, 0, 0, true);
    if (small) return f.FromAnchor(f.id == 10123 ? -9 : -12);
    return f.FromAnchor(f.id == 10123 ? -38 : -52);
  }
  if (f.id == 20484) {
    const MarkerPlace& m = (small ? kSmallMarkers : kFullMarkers)[f.direction];
    f.SizedLayer(small, CheckedAdd(f.x, m.dx), CheckedAdd(small ? f.y : f.anchor, m.dy), m.figureId, 4, 0, 0,
                 true);
    return f.FromAnchor(small ? -12 : -52);
  }
  return small ? DrawOtherUnderlayerSmall(f) : DrawOtherUnderlayer(f, half);
}

// The steps DrawFigure and DrawFigureSmall share; `small` chooses the fixes, the size of the layers
// and the underlayer.
void DrawWholeFigure(Tmainrole& role, int32_t x, int32_t y, const void* owner, int32_t id, int32_t action,
                     int32_t direction, int32_t frame, Tqo_PlainPic& target, int32_t tint, bool half,
                     bool drawBody, bool drawShadow, int32_t markerKind, uint8_t shadowLift, bool small) {
  Move(x, y, FigurePositionFix(id, direction, action, !small));
  ForceFigureActionAndDirection(id, action, direction);
  if (!small) TurnFigureDirection(id, direction);
  frame %= FigureFrameLimit(id, action);
  if (CastsNoShadow(id)) drawShadow = false;
  if (action < 1 || action > 3) return;
  direction = ClampDirection(direction);
  const int32_t anchor = y;
  y = CheckedSub(anchor, small ? 4 : 52);
  if (action == 2 && id != 44093) frame /= 2;
  const bool still = AdjustSpecialFigure(x, y, id, action, direction, frame, !small);
  if (drawShadow && !still) {
    const FigureDraw f{role, x, y, owner, id, action, direction, frame, target, tint, anchor};
    y = DrawUnderlayer(f, small, half, markerKind, shadowLift);
  }
  if (drawBody) {
    (small ? DrawFigureLayerSmall : DrawFigureLayer)(role, x, y, owner, id, action, direction, frame, target,
                                                     tint, half);
  }
}

}  // namespace

bool IsShadowGroupFigure(int32_t figureId) {
  const int32_t rest = figureId % 20700;
  return figureId / 10000 == 1 || (rest >= 1 && rest <= 6);
}

void FigureOfModel(int32_t& model) {
  struct ModelFigure {
    int32_t model, figureId;
  };
  static constexpr ModelFigure kFigures[] = {
      {11, 10598},  {12, 10599},  {13, 10602},  {14, 10603},  {15, 10604},  {16, 10605},
      {17, 10606},  {18, 10607},  {138, 10600}, {139, 10601}, {140, 10608}, {141, 10609},
      {142, 10610}, {143, 10611}, {144, 10612}, {145, 10613}, {250, 10571},
  };
  for (const ModelFigure& m : kFigures) {
    if (m.model == model) {
      model = m.figureId;
      return;
    }
  }
}

void PasteFigureFrame(Tmainrole& role, int32_t x, int32_t y, const PartFrame& frame, int32_t tint, bool half,
                      bool small, const void* owner, Tqo_PlainPic& target) {
  const PartFrameRecord& r = *frame.record;
  if (small) {
    x = CheckedAdd(x, 3 * r.x / 4);
    y = CheckedAdd(y, 3 * r.y / 4);
  } else {
    x = CheckedAdd(x, int32_t{r.x});
    y = CheckedAdd(y, int32_t{r.y});
  }
  Tbrymem8bit& buffer = *role.WorkBuffer;
  TDecodedFrameCache& cache = *role.DecodedFrames;
  DecodedFrameKey key{frame.load, frame.palette, frame.index,
                      tint,       small,         Tbrymem8bit::DrawsHalf(small, half, tint)};
  if (key.half) key.parity = static_cast<uint8_t>((static_cast<uint32_t>(x) + static_cast<uint32_t>(y)) & 1u);
  if (const DecodedFrame* kept = cache.Find(key)) {
    buffer.PasteKeptFrame(*kept, x, y, owner, target);
    return;
  }
  if (small) {
    buffer.UnpackSmall(x, y, half, r.width, r.height, frame.pixels, frame.palette, tint);
  } else {
    buffer.Unpack(x, y, half, r.width, r.height, frame.pixels, frame.palette, tint);
  }
  // Frames of no part load (0) are converted every time.
  if (frame.load != 0) cache.Store(key, buffer.Pixels(), buffer.FrameWidth(), buffer.FrameHeight());
  buffer.PasteTo(x, y, owner, 1, target);
}

void DrawFigureFrameInRect(Tbrymem8bit& buffer, TBitmap& bitmap, TDirectDrawSurface& surface, int32_t x,
                           int32_t y, const PartFrameRecord& frame, const uint8_t* framePixels,
                           const uint16_t* palette, int32_t tint, const TRect& clip) {
  buffer.Unpack(0, 0, false, frame.width, frame.height, framePixels, palette, tint);
  bitmap.SetSize(frame.width, frame.height);
  x = CheckedAdd(x, int32_t{frame.x});
  y = CheckedAdd(y, int32_t{frame.y});
  const TRect area{x, y, CheckedAdd(x, int32_t{frame.width}), CheckedAdd(y, int32_t{frame.height})};
  TDirectDrawSurfaceCanvas& canvas = surface.Canvas();
  // The bitmap takes the background under the frame, so that the frame's transparent pixels keep it.
  canvas.CopyToBitmap(area, bitmap, 0, 0);
  buffer.WriteToBitmap(bitmap, true);
  if (clip.Right == clip.Left) {
    canvas.Draw(x, y, bitmap);
  } else {
    const TRect shown = IntersectRect(area, clip);
    if (!shown.IsEmpty()) {
      canvas.CopyFromBitmap(bitmap, TRect{shown.Left - x, shown.Top - y, shown.Right - x, shown.Bottom - y},
                            shown.Left, shown.Top);
    }
  }
  canvas.Release();
}

void DrawFigureLayer(Tmainrole& role, int32_t x, int32_t y, const void* owner, int32_t figureId,
                     int32_t action, int32_t direction, int32_t frame, Tqo_PlainPic& target, int32_t tint,
                     bool half) {
  DrawLayer(role, x, y, owner, figureId, action, direction, frame, target, tint, half, false);
}

void DrawFigureLayerSmall(Tmainrole& role, int32_t x, int32_t y, const void* owner, int32_t figureId,
                          int32_t action, int32_t direction, int32_t frame, Tqo_PlainPic& target,
                          int32_t tint, bool half) {
  DrawLayer(role, x, y, owner, figureId, action, direction, frame, target, tint, half, true);
}

void DrawFigure(Tmainrole& role, int32_t x, int32_t y, const void* owner, int32_t figureId, int32_t action,
                int32_t direction, int32_t frame, Tqo_PlainPic& target, int32_t tint, bool half,
                bool drawBody, bool drawShadow, int32_t markerKind, uint8_t shadowLift) {
  DrawWholeFigure(role, x, y, owner, figureId, action, direction, frame, target, tint, half, drawBody,
                  drawShadow, markerKind, shadowLift, false);
}

void DrawFigureSmall(Tmainrole& role, int32_t x, int32_t y, const void* owner, int32_t figureId,
                     int32_t action, int32_t direction, int32_t frame, Tqo_PlainPic& target, int32_t tint,
                     bool half, bool drawBody, bool drawShadow, int32_t markerKind, uint8_t shadowLift) {
  DrawWholeFigure(role, x, y, owner, figureId, action, direction, frame, target, tint, half, drawBody,
                  drawShadow, markerKind, shadowLift, true);
}

void DrawFigureSmallHalf(Tmainrole& role, int32_t x, int32_t y, const void* owner, int32_t figureId,
                         int32_t action, int32_t direction, int32_t frame, Tqo_PlainPic& target, int32_t tint,
                         bool /*half*/, bool drawBody, bool drawShadow, int32_t /*markerKind*/) {
  frame %= 8;
  direction = ClampDirection(direction);
  if (action < 1 || action > 3) return;
  const int32_t anchor = y;
  y = CheckedSub(anchor, 4);
  if (action == 2 && figureId != 44093) frame /= 2;
  const bool still = AdjustSpecialFigure(x, y, figureId, action, direction, frame, false);
  if (drawShadow && !still) {
    y = CheckedSub(anchor, 20);
    if (figureId / 10000 == 1) {
      DrawFigureLayerSmall(role, CheckedSub(x, 4), CheckedSub(anchor, 20), owner, kShadowFigure, 4, 0, 0,
                           target, tint, true);
      y = CheckedSub(anchor, 12);
    }
  }
  if (drawBody)
    DrawFigureLayerSmall(role, x, y, owner, figureId, action, direction, frame, target, tint, true);
}

void DrawFigureInRect(Tmainrole& role, int32_t x, int32_t y, const void* owner, int32_t figureId,
                      int32_t action, int32_t direction, int32_t frame, TDXDraw& display, const TRect& clip,
                      int32_t tint) {
  if (!display.Initialized()) return;
  if (HasBaseFigure(figureId)) {
    DrawFigureInRect(role, x, y, owner, 41378, action, direction, frame, display, clip, tint);
  }
  ForceFigureActionAndDirection(figureId, action, direction);
  frame %= FigureFrameLimit(figureId, action);
  direction = ClampDirection(direction);
  if (action == 2 && figureId != 44093) frame /= 2;
  y = CheckedSub(y, 52);
  AdjustSpecialFigure(x, y, figureId, action, direction, frame, false);
  const FigurePartSlot* slot = FindFigurePart(role, figureId, action, direction, frame, false);
  if (slot == nullptr) return;
  const PartFrameRecord* r = FigureFrame(*slot, frame);
  if (r == nullptr) return;
  Move(x, y, FigureLayerFix(figureId, FigureLayerForm::InRect));
  TBitmap bitmap(TPixelFormat::pf16bit);
  DrawFigureFrameInRect(*role.WorkBuffer, bitmap, display.Surface(), x, y, *r, slot->framePixels[frame],
                        slot->palette, tint, clip);
}
