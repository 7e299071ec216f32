// The per-figure constants of the non-player figure drawing: frame counts, forced actions and
// directions, position and layer fixes, and AdjustSpecialFigure for still, fixed and animated figures.
#pragma once

#include <cstdint>

// Pixels added to a drawing position (x to the right, y downwards).
struct FigureOffset {
  int32_t dx = 0;
  int32_t dy = 0;
  friend bool operator==(const FigureOffset&, const FigureOffset&) = default;
};

// The number of frames K of an action of a figure: the drawing takes the frame mod K (8 for the ids
// without an entry).
int32_t FigureFrameLimit(int32_t figureId, int32_t action);

// The figures that always stand or always face one way: changes action and direction in place.
void ForceFigureActionAndDirection(int32_t figureId, int32_t& action, int32_t& direction);
// The figures whose pictures are turned by one direction (full-size drawing only): direction − 1,
// with 0 becoming 7.
void TurnFigureDirection(int32_t figureId, int32_t& direction);

// The correction of the caller's position before a figure is drawn, by the direction and action the
// caller asked for. Full size: the fixes of DrawFigure; otherwise those of DrawFigureSmall, which leaves
// out the large figures. The offsets are never scaled.
FigureOffset FigurePositionFix(int32_t figureId, int32_t direction, int32_t action, bool fullSize);

// The three drawing forms whose layers have their own fixes.
enum class FigureLayerForm : uint8_t { Full, Small, InRect };
// The correction added to a layer's position after the frame's own offsets.
FigureOffset FigureLayerFix(int32_t figureId, FigureLayerForm form);

// Counts the drawings of the animated figures (all of them share it); starts at 0, never reset.
extern int32_t FigureAnimCounter;

// Changes the six values in place for the figures that are drawn still, in a fixed action or
// direction, moved, or as a changing sequence of sub-figures (whose drawings advance FigureAnimCounter).
// Offsets that depend on the size are taken at three quarters when fullSize is false. True for a still
// figure, under which no shadow or marker is drawn.
bool AdjustSpecialFigure(int32_t& x, int32_t& y, int32_t& figureId, int32_t& action, int32_t& direction,
                         int32_t& frame, bool fullSize);
