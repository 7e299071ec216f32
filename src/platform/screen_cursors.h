// The screen's cursor table: numbered slots that cursor files are loaded into, the cursor the screen
// shows, and how it reaches the screen (drawn by the game on its surface, or as SDL's colour cursor).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "platform/cursor_files.h"

class TDirectDrawSurface;

// How the pointer is shown.
enum class TPointerDrawing : uint8_t {
  GameSurface,   // the game draws the pointer on the shown picture after each flip (the default)
  SystemCursor,  // SDL shows the picture as a colour cursor (nothing under the null backend)
};

// The cursor index of the platform's arrow.
inline constexpr int32_t kArrowCursor = -2;

class TScreenCursors {
 public:
  TScreenCursors() = default;
  ~TScreenCursors();
  TScreenCursors(const TScreenCursors&) = delete;
  TScreenCursors& operator=(const TScreenCursors&) = delete;

  // Loads the cursor file into the slot; a file that is missing or cannot be read leaves the slot
  // empty (false), and an empty slot shows the arrow.
  bool LoadSlot(int32_t slot, std::string_view fileName);
  void SetSlot(int32_t slot, std::shared_ptr<const TCursorFile> cursor);
  // The cursor loaded into the slot; null for an empty slot.
  const TCursorFile* Slot(int32_t slot) const;

  // The cursor the screen shows: a slot, or kArrowCursor. Setting another index restarts its
  // animation.
  void SetCursor(int32_t index);
  int32_t Cursor() const { return cursor_; }
  // The picture the screen shows now: the current slot's frame at the time since it was set, or the
  // arrow.
  const TCursorImage& CurrentImage() const;

  void SetDrawing(TPointerDrawing drawing);
  TPointerDrawing Drawing() const { return drawing_; }
  // Once per frame, after the flip: on the game surface draws the current picture with its hot spot
  // at (x, y), leaving out its key colour; as a system cursor hands SDL the current picture when it
  // changed (the surface is then not touched).
  void Present(TDirectDrawSurface* surface, int32_t x, int32_t y);

 private:
  bool SystemCursorsActive() const;
  void FreeSystemCursors();

  std::map<int32_t, std::shared_ptr<const TCursorFile>> slots_;
  int32_t cursor_ = kArrowCursor;
  uint32_t cursorSetAt_ = 0;  // timeGetTime when the cursor was set
  TPointerDrawing drawing_ = TPointerDrawing::GameSurface;
  // SDL cursors made from pictures, by picture; the picture SDL shows now.
  std::map<const TCursorImage*, void*> systemCursors_;
  const TCursorImage* shownImage_ = nullptr;
};

// The screen's one cursor table.
TScreenCursors& ScreenCursors();

// The platform's arrow: the picture shown for kArrowCursor and for slots without a cursor.
const TCursorImage& ArrowCursorImage();
