// The labels: Tqo_Label (sizes itself to its text and can place itself in its parent's client area),
// Tqo_FixedLabel (keeps its size and aligns its text by fixed-pitch arithmetic) and TDox_Label (a fixed
// label that takes the mouse and shows its hint in a yellow box below itself). All three can blink.
#pragma once

#include <cstdint>
#include <string>

#include "ui/element.h"

// The colour a blinking text shows in its second phase: the RGB565 channels rotated (green's top five
// bits to red, blue doubled to green, red to blue); where that changes nothing (greys, black), red and
// blue doubled up to 31 instead. White blinks to 0xFFDF, black stays black.
uint16_t BlinkAlternateColor(uint16_t color);

// Text alignments of the labels.
constexpr uint8_t kAlignLeft = 0;
constexpr uint8_t kAlignCentre = 1;
constexpr uint8_t kAlignRight = 2;

// A line of text that measures itself with the renderer of its font size.
class Tqo_Label : public Tqo_GrBasic {
 public:
  // Auto-size on, alignment left, font size 0, style 0, back colour 0xFFFF, text drawing mode 1, the
  // base font size code 2.
  explicit Tqo_Label(Tqo_GrBasic* parent = nullptr);

  // Nothing when unchanged; otherwise measures the text, re-applies the alignment with the current
  // size, then takes the measured size when auto-size is on.
  void SetCaption(std::string text);
  // Nothing when unchanged; otherwise measures, takes the measured size (auto-size), re-aligns.
  void SetFontSize(uint8_t size);
  // On: measures, takes the measured size and re-aligns; off changes nothing else.
  void SetAutoSize(bool on);
  // Left and top as given (negative values stay), then SetAutoSize with the current flag.
  void SetPosition(int32_t x, int32_t y);
  // The base setters (negative becomes 0), then the alignment.
  void SetTop(int32_t y);
  void SetLeft(int32_t x);
  void SetAlignment(uint8_t kind);
  // Nothing when unchanged; otherwise store the colour and recompute the alternate colour.
  void SetTextColor(uint16_t color);
  void SetBackColor(uint16_t color);

  // Draws the caption (blinking when `blink` is set) at the parent's client origin + position + caption
  // offset.
  void Paint() override;
  // When visible: paints, then takes the mouse over its rectangle.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  bool autoSize = true;
  uint8_t blinkPhase = 0;
  uint32_t lastToggleTick = 0;
  int32_t textStyle = 0;  // 0 normal; 1 widens each half-width advance by one pixel
  uint8_t alignment = kAlignLeft;
  uint8_t labelFontSize = 0;  // the label's own font size (the base field holds the code 2)
  int32_t textWidth = 0;
  int32_t textHeight = 0;  // the line height of the font size, once measured
  bool blink = false;      // set by the owner
  uint16_t alternateColor = 0;

 private:
  void Measure();
  void TakeMeasuredSize();
  void ApplyAlignment();
};

// A line of text in a box of fixed size; the text width is its length in bytes times the glyph width.
class Tqo_FixedLabel : public Tqo_GrBasic {
 public:
  // Realign on, alignment left, font size 0 (8 × 15), back colour 0xFFFF, text drawing mode 1, the
  // base font size code 2.
  explicit Tqo_FixedLabel(Tqo_GrBasic* parent = nullptr);

  // Nothing when unchanged; otherwise stores it and, with realign on, re-aligns.
  void SetCaption(std::string text);
  // Glyph width and line height of the size (8/15, 10/19, 12/24); re-aligns with realign on.
  void SetFontSize(uint8_t size);
  void SetAlignment(uint8_t kind);
  // The base setters, then re-align with realign on.
  void SetTop(int32_t y);
  void SetLeft(int32_t x);
  void SetTextColor(uint16_t color);
  void SetBackColor(uint16_t color);

  // Draws the caption with style 0, its own width as the wrap width and its line height.
  void Paint() override;
  // When visible: paints; never takes the mouse.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& /*manager*/) override {}

  bool realign = true;
  uint8_t blinkPhase = 0;
  uint32_t lastToggleTick = 0;
  uint8_t alignment = kAlignLeft;
  uint8_t labelFontSize = 0;
  int32_t glyphWidth = 8;
  int32_t lineHeight = 15;
  bool blink = false;
  uint16_t alternateColor = 0;

 protected:
  void ApplyAlignment();
};

// A fixed label that takes the mouse and shows its hint below itself.
class TDox_Label : public Tqo_FixedLabel {
 public:
  using Tqo_FixedLabel::Tqo_FixedLabel;

  // When visible: paints, then takes the mouse over its rectangle.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override { Tqo_GrBasic::HitTest(manager); }
  // A yellow box 20 pixels below the label's top, 8 pixels per byte of the hint plus 4 wide and 19
  // high, with the hint in near-black.
  void ShowHint() override;
};
