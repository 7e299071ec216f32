// What the cross-server windows share: the scrolled rows with their thumb, the persons in sight, the
// requests of message 49, the frame pictures and the opening and closing of a window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Tqo_Form;
class Tqo_GrBasic;
class Tqo_Man;

// A list shown `pageRows` rows at a time, its first shown row moved by the arrows (one row) and by a
// thumb that travels `travel` pixels below its top limit.
struct TCrossServerRows {
  int32_t rowCount = 0;
  int32_t firstShown = 0;
  int32_t pageRows = 14;
  int32_t travel = 0;

  // Rows beyond the first page (0 when all fit).
  int32_t Overflow() const { return rowCount > pageRows ? rowCount - pageRows : 0; }
  // min(page, rows from the first shown on).
  int32_t RowsShown() const;
  // 222 div the overflow, 222 when all rows fit.
  int32_t ThumbStep() const;
  // Up: not below 0. Down: while the first shown row lies below the overflow.
  void Up();
  void Down();
  // The first row from the thumb's offset below its top limit (proportional, truncated).
  void FollowThumb(int32_t offset);
  // The thumb's offset for the first shown row (0 when all rows fit).
  int32_t ThumbOffset() const;
  // A new row count; the first shown row kept within the rows.
  void Reset(int32_t count);
};

// The own person's id; 0 before the role exists.
int32_t CrossServerOwnId();
// The person with the id when it is in sight, else null.
Tqo_Man* CrossServerPerson(int32_t id);
// The name as name plates cut a home server name.
std::string CrossServerShortName(std::string_view name);
// Message 49 with a sub-code and its fields, queued for the link.
void QueueCrossServerRequest(uint8_t subCode, std::string_view fields = {});
// A 32-bit id as the request fields carry it.
std::string CrossServerIdBytes(int32_t id);

// An interface picture (by name) at (x, y) of the window, key colour on.
void DrawCrossServerPicture(const Tqo_Form& window, std::string_view name, int32_t x, int32_t y);
// A child placed at (x, y) of the window, with the window's client origin taken off.
void PlaceCrossServerChild(const Tqo_Form& window, Tqo_GrBasic& child, int32_t x, int32_t y, int32_t width,
                           int32_t height);
// The window shown and focused; closed: the carried pointer action ended, off the window manager and
// queued to be freed (only hidden without a window manager).
void ShowCrossServerWindow(Tqo_GrBasic& window);
void RetireCrossServerWindow(Tqo_GrBasic& window);
// (x, y) inside the rectangle, edges included.
bool WithinCrossServerBox(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom);
