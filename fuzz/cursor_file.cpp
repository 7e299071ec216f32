// Fuzz target: arbitrary bytes as a cursor file (.cur/.ico or .ani), decoded, animated and drawn.
#include <cstdint>
#include <memory>
#include <span>

#include "platform/cursor_files.h"
#include "platform/display_surfaces.h"
#include "platform/exceptions.h"
#include "platform/machine_facts.h"
#include "platform/screen_cursors.h"

// Decodes the input once and shares the result between frame lookups and drawing; no result is
// checked, so an input fails only through a crash, a hang or an exception other than EReadError.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Machine().headless = true;
  std::shared_ptr<const TCursorFile> cursor;
  try {
    cursor = std::make_shared<const TCursorFile>(DecodeCursorFile(std::span(data, size)));
  } catch (const EReadError&) {
    return 0;
  }
  for (uint64_t ms : {0ull, 17ull, 1000ull, 123456789ull}) cursor->FrameAt(ms);
  TDirectDraw ddraw;
  TDirectDrawSurface surface(ddraw);
  surface.SetSize(40, 30);
  TScreenCursors cursors;
  cursors.SetSlot(1, cursor);
  cursors.SetCursor(1);
  // Half of x serves as y: 39 gives (39, 19), the last column of the 40 by 30 surface, while -300
  // and 300 fall outside it on both axes.
  for (int32_t x : {-300, 0, 20, 39, 300}) cursors.Present(&surface, x, x / 2);
  return 0;
}
