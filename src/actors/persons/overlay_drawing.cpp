// The drawing steps shared by the persons' overlays and name plates.
#include "actors/persons/overlay_drawing.h"

#include <algorithm>

#include "actors/persons/name_plate_tables.h"
#include "media/blitters.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "media/text_renderer.h"
#include "platform/display_surfaces.h"
#include "platform/rect.h"
#include "services/sea_services.h"
#include "services/shell_services.h"
#include "services/world_object_services.h"

// Thin drawing helpers pass texts and pictures on to the global renderer and picture store, and
// fill rectangles by writing straight into the surface's 16-bit rows. Each helper first tests the
// global it needs, so a missing service means nothing drawn or a default answer, not a crash. The
// direct fills clip to the surface before they touch a row. The remaining functions answer
// questions about view state and choose name colours.
void DrawOverlayText(TDirectDrawSurface& target, int32_t x, int32_t y, uint16_t colour, int32_t lineHeight,
                     int32_t wrapWidth, std::string_view text, uint8_t style, uint16_t shade) {
  if (qo_Chinese == nullptr || text.empty()) return;
  qo_Chinese->DrawText(x, y, style, colour, shade, wrapWidth, lineHeight, text, target, true);
}

void DrawOverlayText(TDirectDrawSurface& target, int32_t x, int32_t y, uint16_t colour, int32_t lineHeight,
                     int32_t wrapWidth, std::string_view text, TTextMemo& memo, uint8_t style,
                     uint16_t shade) {
  // Returns before the memo is touched, so it keeps what it held.
  if (qo_Chinese == nullptr || text.empty()) return;
  qo_Chinese->DrawText(x, y, style, colour, shade, wrapWidth, lineHeight, text, target, true, memo);
}

void DrawOverlayPicturePart(TDirectDrawSurface& target, int32_t id, int32_t x, int32_t y,
                            const TRect& source) {
  if (id < 0 || qo_CachePicDB == nullptr) return;
  qo_CachePicDB->DrawPicturePart(id, target, x, y, source, true);
}

void DrawOverlayPicture(TDirectDrawSurface& target, int32_t id, int32_t x, int32_t y) {
  if (id < 0 || qo_CachePicDB == nullptr) return;
  qo_CachePicDB->DrawPicture(id, target, x, y, true);
}

void StretchOverlayPicture(TDirectDrawSurface& target, int32_t id, const TRect& dest, const TRect& source) {
  if (id < 0 || qo_CachePicDB == nullptr) return;
  qo_CachePicDB->StretchDrawPicture(id, target, dest, source, true);
}

void FillOverlayRect(TDirectDrawSurface& target, const TRect& rect, uint16_t colour) {
  // Clipping comes first because the loop writes to the rows unchecked. A clipped width of zero or
  // less makes fill_n write nothing.
  const TRect r = IntersectRect(rect, TRect{0, 0, target.Width(), target.Height()});
  for (int32_t y = r.Top; y < r.Bottom; ++y) std::fill_n(target.Row(y) + r.Left, r.Width(), colour);
}

void DrawBubbleBackdrop(TDirectDrawSurface& target, const TRect& rect) {
  const TRect r = IntersectRect(rect, TRect{0, 0, target.Width(), target.Height()});
  // `r` is the visible part, while `rect` still tells where the true edges are.
  if (r.IsEmpty()) return;
  // The inside darkened in one pass, then the frame's rows and columns where they are seen.
  const TRect inside = IntersectRect(r, TRect{rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1});
  // The inside is shrunk from `rect`, not from `r`. With rect.Left at -10, column 0 is therefore
  // darkened like the rest and gets no false frame line at the screen edge.
  if (!inside.IsEmpty()) MmxHalveRect(target.Row(0), inside, target.Pitch());
  for (const int32_t y : {rect.Top, rect.Bottom - 1}) {
    if (y >= r.Top && y < r.Bottom)
      std::fill(target.Row(y) + r.Left, target.Row(y) + r.Right, kBubbleFrameColour);
  }
  const int32_t pitch = target.Pitch();
  for (const int32_t x : {rect.Left, rect.Right - 1}) {
    if (x < r.Left || x >= r.Right) continue;
    // The pitch counts bytes, so the pointer walks down the column as a byte pointer and is cast
    // back for each pixel.
    auto* at = reinterpret_cast<uint8_t*>(target.Row(r.Top) + x);
    for (int32_t y = r.Top; y < r.Bottom; ++y, at += pitch)
      *reinterpret_cast<uint16_t*>(at) = kBubbleFrameColour;
  }
}

bool NamePlatesShown() {
  return ShellServices == nullptr || ShellServices->Option(kNamePlateOption);
}

bool TransportViewActive() {
  return WorldObjectServices != nullptr && WorldObjectServices->RideViewOn();
}

bool SeaSceneActive() {
  return SeaServices != nullptr && SeaServices->BoatManagerFlag();
}

bool SeaDeckViewShown() {
  // SeaSceneActive must stay first: it also proves that SeaServices is not null.
  return SeaSceneActive() && SeaServices->DeckViewShown();
}

uint16_t PlateNameColour(int32_t moral, int32_t crime) {
  // A crime outranks any moral value. Both limits belong to yellow: 350 gives 0xFFE0, 351 gives
  // 0xFFFF.
  if (crime > 0) return 0xF800;
  if (moral > 350) return 0xFFFF;
  if (moral < -350) return 0x07FF;
  return 0xFFE0;
}

uint16_t BubbleNameColour(int32_t moral, int32_t crime) {
  // Unlike the plates there is no wide middle band: moral 1 is already white here but yellow on a
  // plate.
  if (crime > 0) return 0xF800;
  if (moral > 0) return 0xFFFF;
  if (moral == 0) return 0xFFE0;
  return 0x07FF;
}
