// Character fireworks: a short text written in the sky with twinkling sparks, one spark per lit glyph
// pixel on a 5-pixel grid. The first text row flies in from a launch point, then the rows show in turn,
// and finally the sparks go out in random order. At most ten run at once, held in one table.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/rect.h"

class TFireworkCanvas;
class TDox_LetCharFire;

// One spark of a character firework.
class TDox_CharFire {
 public:
  static constexpr uint8_t kAtRest = 1;
  static constexpr uint8_t kFlying = 2;
  static constexpr int32_t kFrameCount = 4;

  // Moves a flying spark towards its target at `Speed`/2 pixels per second (on the grid's even sums).
  void Move(uint32_t now);
  // Draws the current cell, then advances the frame every 300 ms; true when the fourth frame has just
  // wrapped around to the first and `signal` was asked for.
  bool Draw(TFireworkCanvas& canvas, int32_t viewLeft, int32_t viewTop, uint32_t now, bool signal);

  int32_t X = 0, Y = 0;
  int32_t TargetX = 0, TargetY = 0;
  int32_t StartX = 0, StartY = 0;
  uint32_t StartTime = 0;
  uint8_t State = kAtRest;
  uint32_t LastFrameTime = 0;
  int32_t Frame = 0;
  int32_t Speed = 120;
  TRect Source;
  int16_t Row = 0;
  int16_t Column = 0;
  bool Visible = false;
  int32_t SheetRow = 1;
  uint8_t Variant = 1;
  int32_t PictureId = -1;
};

class TDox_LetCharFire {
 public:
  static constexpr int32_t kMaxRows = 12;
  static constexpr size_t kLongestText = 8 * kMaxRows;

  // An empty firework: shown row -1, no sparks.
  TDox_LetCharFire() = default;

  // Rows from the text length of its slot (whole rows of 8 bytes) and the origin: style 1 at
  // (x - 185, y - 260), style 2 at (x - 250, y - 300); a coordinate that would fall below 1 keeps x or y.
  void Prepare(uint8_t style, int32_t x, int32_t y);
  // Lays the text out in glyph pixels, makes the sparks and the launch and removal orders, and notes the
  // start time. Style 2 always uses colour 5. Only the first 96 bytes of the text are used.
  void SetText(uint8_t colour, uint8_t style, std::string_view text, TFireworkCanvas& canvas);
  // One frame: waits 2 s, launches the first row, shows the rows in turn and lets the sparks go out.
  // True once the firework has finished (its owner frees it).
  bool Update(TFireworkCanvas& canvas, int32_t viewLeft, int32_t viewTop);

  // The glyph index of the Big5 pair: full-width 0..13,909 (13,094 and up are symbols), 0xFFDC for a
  // single byte, 0xFFFE for a pair without a glyph.
  static uint16_t GlyphIndexOf(uint8_t lead, uint8_t trail);

  uint8_t Style = 1;
  uint8_t Colour = 1;
  int32_t OriginX = 0, OriginY = 0;
  int32_t Rows = 1;
  std::vector<int16_t> RowWidths;           // glyph-pixel columns of each text row
  std::vector<int32_t> RowLastSpark;        // index of each row's last spark, -1 for none yet
  std::vector<std::vector<uint8_t>> Strip;  // per glyph-pixel row, 1 = lit
  std::vector<std::unique_ptr<TDox_CharFire>> Sparks;
  std::vector<int32_t> LaunchOrder;
  std::vector<int32_t> RemovalOrder;
  uint32_t StartTime = 0;
  uint32_t BatchTime = 0;
  size_t BatchCursor = 0;
  int32_t ShownRow = -1;
  int32_t RowSwitches = 0;
  bool RowSwitchSignal = false;
  bool Launched = false;
  bool Assembled = false;
  bool Finished = false;
  int32_t Slot = 0;

 private:
  int32_t FirstRowSparks() const;
  void ShowNextRow();
  void UpdateLaunch(TFireworkCanvas& canvas, int32_t viewLeft, int32_t viewTop, uint32_t now);
  void UpdateAssembled(TFireworkCanvas& canvas, int32_t viewLeft, int32_t viewTop, uint32_t now);
  bool signalSeen_ = false;
};

// The character-firework table: slots 1..10 (index 0..9) with the byte length of each text.
struct TCharFireworkTable {
  static constexpr int32_t kSlots = 10;
  uint8_t Active = 0;
  std::array<int32_t, kSlots> Lengths{};
  std::array<std::unique_ptr<TDox_LetCharFire>, kSlots> Slots;
};
extern TCharFireworkTable CharFireworks;

// Starts a character firework in the first empty slot: style 1 (small glyphs from the map point) or 2
// (large glyphs around the own character), colour 1..6, the map point and the GB text. False, showing
// nothing, when all ten slots are in use.
bool StartCharFirework(uint8_t style, uint8_t colour, int32_t mapX, int32_t mapY, std::string_view text,
                       TFireworkCanvas* canvas = nullptr);
// The first empty slot, 1..10; 0 when all ten are in use.
int32_t FreeCharFireworkSlot();
// Starts a character firework in the given empty slot (1..10), prepared as `kind` at the map point and
// laid out with `layout`; false, showing nothing, when the slot is out of range or taken.
bool StartCharFireworkInSlot(int32_t slot, uint8_t kind, uint8_t layout, uint8_t colour, int32_t mapX,
                             int32_t mapY, std::string_view text, TFireworkCanvas* canvas = nullptr);
// The fireworks message's services over the particle system and this table; the scene controller
// installs them while its particle system exists.
class TFireworkServices;
TFireworkServices& SceneFireworks();
// Frees every character firework and clears the table.
void ClearCharFireworks();
