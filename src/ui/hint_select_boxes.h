// Two modal boxes: TMox_ShowHint, up to ten yellow text lines opened centred on the pointer (the mall's
// item descriptions), and TMox_SelectForm, a title with choices that answers the caller with the choice
// last touched by the mouse.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/form.h"

class Tqo_Button;

class TMox_ShowHint : public Tqo_Form {
 public:
  // The box holds this many lines of at most kLineBytes bytes each.
  static constexpr int32_t kLineCapacity = 10;
  static constexpr size_t kLineBytes = 128;

  // At (242, 112), 316 × 288, picture "add014", with its close button.
  TMox_ShowHint();

  // Opens the single box (made and registered on first use) with lines 0 .. lastIndex, modal and
  // focused, centred on the pointer and kept on the screen. Lines beyond the box's ten, or beyond those
  // given, are left out; a longer line keeps its first 128 bytes.
  static void Show(const std::vector<std::string>& text, int32_t lastIndex);
  // The close button's press: the box is no longer drawn and modality ends.
  void Close();

  // The picture, then the lines in yellow.
  void Paint() override;
  // Only while shown: Paint, then the close button (the box itself never takes the mouse).
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;

  bool shown = false;
  int32_t firstLine = 0;
  int32_t lastLine = -1;  // -1: no line
  Tqo_Button* closeButton = nullptr;
  std::array<std::string, kLineCapacity> lines;

 protected:
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;
};

// The single hint box; null until the first Show.
extern TMox_ShowHint* Mox_ShowHint;
// Unregisters and frees the hint box (shut-down and tests); the next Show makes a new one.
void FreeMoxShowHint();

// One line of the selection box, placed relative to the box.
struct TMox_StrList {
  std::string text;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  uint32_t colour = 0;  // RGB565 in the low half
  // The multi-layout window's records: the vertical adjustment of the line step (small glyphs) or of the
  // wrap width (large glyphs), and the glyph style (0 small 8 x 15, any other large 12 x 24).
  int32_t adjust = 0;
  uint8_t style = 0;
};

// The answer of the selection box: OK and the chosen entry (1 .. the last; 0 none).
using TSelectAnswerEvent = std::function<void(TObject* sender, bool ok, uint8_t choice)>;

class TMox_SelectForm : public Tqo_Form {
 public:
  // A choice is a byte: entries past this index are shown but cannot be chosen.
  static constexpr int32_t kLastChoosable = 255;

  // At (300, 200), 194 × 195, picture "add001".
  TMox_SelectForm();

  // Shows the box modal and focused with the title (line 0) and the choices laid out one under the
  // other; a line too wide for the box takes two rows. No choice yet.
  void Open(const std::vector<std::string>& text, TSelectAnswerEvent answer);
  // The box closes, modality ends and the answer event fires with OK and the choice.
  void Answer();

  // The picture and the entries; the current choice in green on red.
  void Paint() override;
  // Only while shown: Paint, the box takes the mouse, the choice follows the mouse over the entries
  // (the title excluded) and stays on the last one touched; then the children.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;
  // A press on the box answers once a choice has been touched.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  bool shown = false;
  TSelectAnswerEvent onAnswer;
  uint8_t choice = 0;
  std::vector<TMox_StrList> entries;

 protected:
  bool ClaimWindowArea(Tqo_MenuHandler& manager) override;
};
