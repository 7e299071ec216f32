// The screen's cursor table, the platform's arrow, and the pointer drawn on the game surface or
// handed to SDL.
#include "platform/screen_cursors.h"

#include <SDL.h>

#include <array>

#include "platform/clock.h"
#include "platform/display_surfaces.h"
#include "platform/machine_facts.h"
#include "platform/pixel_rows.h"

namespace {

// The arrow: 'X' black outline, '.' white body, blank transparent; hot spot at the tip.
constexpr std::array<const char*, 19> kArrowRows{
    "X",         "XX",        "X.X",        "X..X",        "X...X",    "X....X",   "X.....X",
    "X......X",  "X.......X", "X........X", "X.....XXXXX", "X..X..X",  "X.X X..X", "XX  X..X",
    "X    X..X", "     X..X", "      X..X", "      X..X",  "       XX"};
// Has to cover the longest row above ("X.....XXXXX", 11 characters). A longer row would run on
// into the next row's pixels in MakeArrow.
constexpr int32_t kArrowWidth = 12;

TCursorImage MakeArrow() {
  TCursorImage arrow;
  arrow.width = kArrowWidth;
  arrow.height = static_cast<int32_t>(kArrowRows.size());
  arrow.pixels.assign(static_cast<size_t>(arrow.width * arrow.height), 0);
  for (int32_t y = 0; y < arrow.height; ++y) {
    // Rows differ in length, so the walk stops at the string's end. The columns after it keep the
    // 0 from the assign, which is transparent.
    for (int32_t x = 0; kArrowRows[y][x] != '\0'; ++x) {
      const char c = kArrowRows[y][x];
      arrow.pixels[static_cast<size_t>(y * arrow.width + x)] = c == 'X'   ? kCursorBlack
                                                               : c == '.' ? 0xFFFF
                                                                          : 0;
    }
  }
  return arrow;
}

// A picture as SDL's colour cursor: transparent pixels get alpha 0.
SDL_Cursor* MakeSdlCursor(const TCursorImage& image) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return nullptr;
  SDL_LockSurface(surface);
  for (int32_t y = 0; y < image.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int32_t x = 0; x < image.width; ++x) {
      const uint16_t c = image.pixels[static_cast<size_t>(y * image.width + x)];
      // Widens each RGB565 channel to 0..255, so a full channel gives exactly 255. For example
      // 0x8410 has red 16, green 32 and blue 16, which become 131, 129 and 131: the pixel
      // 0xFF838183.
      const uint32_t r = (c >> 11) * 255 / 31, g = ((c >> 5) & 0x3F) * 255 / 63, b = (c & 0x1F) * 255 / 31;
      row[x] = c == 0 ? 0 : 0xFF000000u | (r << 16) | (g << 8) | b;
    }
  }
  SDL_UnlockSurface(surface);
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, image.hotX, image.hotY);
  SDL_FreeSurface(surface);
  return cursor;
}

// Draws the picture keyed with its hot spot at (x, y), clipped to the surface.
void DrawImage(TDirectDrawSurface& surface, const TCursorImage& image, int32_t x, int32_t y) {
  int32_t left = x - image.hotX, top = y - image.hotY;
  // ClipCopy also moves left and top to where the visible part begins. With left at -3 and a 12
  // pixel wide picture on a wide surface, part covers columns 3 to 11 and left becomes 0. When
  // nothing is visible, part is empty and the loop below does not run.
  const TRect part = ClipCopy(TRect{0, 0, image.width, image.height}, image.width, image.height, left, top,
                              surface.Width(), surface.Height());
  for (int32_t row = part.Top; row < part.Bottom; ++row) {
    const uint16_t* source = image.pixels.data() + static_cast<size_t>(row * image.width + part.Left);
    uint16_t* target = surface.Row(top + row - part.Top) + left;
    if (!surface.IsRgb555()) {
      CopyPixelRowKeyed(target, source, part.Width(), 0);
      continue;
    }
    for (int32_t i = 0; i < part.Width(); ++i) {
      // The key is tested before the conversion: 0x0020 is a visible pixel, yet it turns into 0 in
      // RGB555.
      if (source[i] != 0) target[i] = Pixel565To555(source[i]);
    }
  }
}

}  // namespace

// One object for the whole run, since Present recognises the arrow by its address.
const TCursorImage& ArrowCursorImage() {
  static const TCursorImage arrow = MakeArrow();
  return arrow;
}

TScreenCursors& ScreenCursors() {
  static TScreenCursors cursors;
  return cursors;
}

TScreenCursors::~TScreenCursors() {
  FreeSystemCursors();
}

bool TScreenCursors::LoadSlot(int32_t slot, std::string_view fileName) {
  std::shared_ptr<const TCursorFile> cursor = LoadCursorFile(fileName);
  const bool loaded = cursor != nullptr;
  // Also done after a failed load, so that the slot's former cursor does not stay in use.
  SetSlot(slot, std::move(cursor));
  return loaded;
}

// Drops the SDL cursors of every slot, not just this one. They are filed under picture addresses,
// and a new file's picture could land on an address the old one had, which would bring up the
// wrong cursor.
void TScreenCursors::SetSlot(int32_t slot, std::shared_ptr<const TCursorFile> cursor) {
  // The SDL cursors may show pictures of the file being replaced.
  FreeSystemCursors();
  if (cursor == nullptr) {
    slots_.erase(slot);
  } else {
    slots_[slot] = std::move(cursor);
  }
  // A new file in the slot being shown starts its animation from the beginning.
  if (slot == cursor_) cursorSetAt_ = timeGetTime();
}

const TCursorFile* TScreenCursors::Slot(int32_t slot) const {
  const auto found = slots_.find(slot);
  return found == slots_.end() ? nullptr : found->second.get();
}

void TScreenCursors::SetCursor(int32_t index) {
  // Setting the same cursor repeatedly must not restart its animation.
  if (index == cursor_) return;
  cursor_ = index;
  cursorSetAt_ = timeGetTime();
}

const TCursorImage& TScreenCursors::CurrentImage() const {
  const TCursorFile* cursor = Slot(cursor_);
  if (cursor == nullptr) return ArrowCursorImage();
  return cursor->FrameAt(timeGetTime() - cursorSetAt_);
}

bool TScreenCursors::SystemCursorsActive() const {
  return !Machine().headless && SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

void TScreenCursors::SetDrawing(TPointerDrawing drawing) {
  drawing_ = drawing;
  // Makes the next Present hand SDL its picture again, even if that picture has not changed.
  shownImage_ = nullptr;
  if (SystemCursorsActive())
    SDL_ShowCursor(drawing == TPointerDrawing::SystemCursor ? SDL_ENABLE : SDL_DISABLE);
}

void TScreenCursors::Present(TDirectDrawSurface* surface, int32_t x, int32_t y) {
  const TCursorImage& image = CurrentImage();
  if (drawing_ == TPointerDrawing::GameSurface) {
    if (surface != nullptr) DrawImage(*surface, image, x, y);
    return;
  }
  // Pictures are compared by address, so an animated cursor reaches SDL only when its frame
  // changes.
  if (!SystemCursorsActive() || &image == shownImage_) return;
  shownImage_ = &image;
  // The arrow is the system's own; so is any picture SDL cannot take.
  SDL_Cursor* shown = SDL_GetDefaultCursor();
  if (&image != &ArrowCursorImage()) {
    // A reference into the map, so a cursor made here is kept for the next time this frame comes
    // round. If making it fails, the entry stays null, the system's arrow is shown, and a later
    // change to this picture tries again.
    void*& made = systemCursors_[&image];
    if (made == nullptr) made = MakeSdlCursor(image);
    if (made != nullptr) shown = static_cast<SDL_Cursor*>(made);
  }
  SDL_SetCursor(shown);
}

void TScreenCursors::FreeSystemCursors() {
  // Once SDL's video has ended, SDL has freed every cursor itself.
  if (SystemCursorsActive() && !systemCursors_.empty()) {
    // The system's arrow goes back first, so that the pointer is not left on a cursor about to be
    // freed.
    SDL_SetCursor(SDL_GetDefaultCursor());
    for (auto& [image, cursor] : systemCursors_) {
      if (cursor != nullptr) SDL_FreeCursor(static_cast<SDL_Cursor*>(cursor));
    }
  }
  // Done even when SDL's video has ended, because the pointers kept here are then dead.
  systemCursors_.clear();
  shownImage_ = nullptr;
}
