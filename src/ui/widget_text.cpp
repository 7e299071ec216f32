// Widget texts through the text renderer, and the rectangle fill of the back surface.
#include "ui/widget_text.h"

#include "common/errors.h"
#include "media/display_pixels.h"
#include "media/text_renderer.h"
#include "platform/display_surfaces.h"
#include "ui/display_target.h"

// Measures and draws widget text through the shared renderer, choosing its method by font size: 1
// medium, 2 large, any other value the default one. Without a renderer, widths are 0 and drawing
// does nothing.
int32_t WidgetTextWidth(uint8_t fontSize, std::string_view text, uint8_t style) {
  if (qo_Chinese == nullptr) return 0;
  switch (fontSize) {
    case 1:
      return qo_Chinese->MediumTextWidth(text, style);
    case 2:
      return qo_Chinese->LargeTextWidth(text, style);
    default:
      return qo_Chinese->TextWidth(text, style);
  }
}

void DrawWidgetText(uint8_t fontSize, int32_t x, int32_t y, uint8_t textDrawMode, uint16_t textColor,
                    uint16_t backColor, int32_t wrapWidth, int32_t lineHeight, std::string_view text,
                    uint8_t style) {
  TDirectDrawSurface* surface = BackSurface();
  // The surface is fetched on each call and may be null, so it is tested before being dereferenced
  // below.
  if (qo_Chinese == nullptr || surface == nullptr || text.empty()) return;
  const bool transparent = textDrawMode != 0;
  switch (fontSize) {
    case 1:
      qo_Chinese->DrawMediumText(x, y, style, textColor, backColor, wrapWidth, lineHeight, text, *surface,
                                 transparent);
      break;
    case 2:
      qo_Chinese->DrawLargeText(x, y, style, textColor, backColor, wrapWidth, lineHeight, text, *surface,
                                transparent);
      break;
    default:
      qo_Chinese->DrawText(x, y, style, textColor, backColor, wrapWidth, lineHeight, text, *surface,
                           transparent);
      break;
  }
}

// This overload takes no font size and uses only the renderer's default DrawText, handing it the
// caller's memo. When the check below returns early, the memo is left untouched.
void DrawWidgetText(int32_t x, int32_t y, uint8_t textDrawMode, uint16_t textColor, uint16_t backColor,
                    int32_t wrapWidth, int32_t lineHeight, std::string_view text, uint8_t style,
                    TTextMemo& memo) {
  TDirectDrawSurface* surface = BackSurface();
  if (qo_Chinese == nullptr || surface == nullptr || text.empty()) return;
  qo_Chinese->DrawText(x, y, style, textColor, backColor, wrapWidth, lineHeight, text, *surface,
                       textDrawMode != 0, memo);
}

void FillBackRect(const TRect& rect, uint16_t color) {
  if (TDirectDrawSurface* surface = BackSurface()) FillSurfaceRect(*surface, rect, color);
}

// Counts bytes, not characters, so a two-byte character takes two glyph widths: 4 bytes at width 6
// give 24. The length is narrowed to int32_t through RangeChecked before the multiplication, and
// no renderer is needed.
int32_t FixedPitchWidth(std::string_view text, int32_t glyphWidth) {
  return CheckedMul(RangeChecked<int32_t>(text.size()), glyphWidth);
}
