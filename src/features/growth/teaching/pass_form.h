// TMox_PassForm, the verification prompt: a challenge of up to four characters drawn distorted, each in
// its own 24 x 24 cell in a random colour with every pixel row shifted by a random wave, an input field
// and OK and Cancel. The typed text goes to the caller's answer, which decides; the prompt allows a
// fixed number of attempts. It is made once, hidden by Cancel and re-armed for every challenge.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display_surfaces.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_Editor;

class TMox_PassForm : public Tqo_Form {
 public:
  // (data, ok flag, last-attempt flag, typed text) -> accepted.
  using TAnswer = std::function<bool(bool ok, bool lastAttempt, const std::string& text)>;
  static constexpr int32_t kCells = 4;
  static constexpr int32_t kCellSize = 24;
  // Glyph numbers below this are double-byte characters (the main table, then the symbols from 13094).
  static constexpr uint16_t kGlyphLimit = 13910;
  static constexpr uint16_t kFirstSymbol = 13094;

  struct TGlyphCell {
    std::unique_ptr<TDirectDrawSurface> surface;
    int32_t inUse = 0;  // the cell's number once a character was placed in it
    int32_t age = 0;
    std::array<uint16_t, kCellSize * kCellSize> pixels{};
  };

  TMox_PassForm();
  ~TMox_PassForm() override;

  void ShowChallenge(const std::string& promptText, const std::string& challengeText, int32_t attemptLimit,
                     int32_t drawMode, TAnswer answerMethod);
  void Confirm();
  void Cancel();
  void CloseForm();
  void AgeCellSurfaces();

  void BuildGlyphCells();
  void DrawSingleByteGlyph(int32_t cell, uint8_t c);
  void DrawDoubleByteGlyph(int32_t cell, uint16_t glyph);
  void MakeWaveOffsets();
  // The slash of the digit 0: rows 8..15 at column 14 - (row - 8) x 0.625 rounded half to even.
  static int32_t SlashColumn(int32_t row);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  std::string prompt;
  std::string challenge;
  int32_t promptX = 0;
  uint8_t mode = 1;
  uint8_t limit = 0;
  uint8_t count = 0;
  TAnswer answer;
  std::array<TGlyphCell, kCells> cells{};
  std::array<int32_t, kCellSize> rowOffsets{};
  Tqo_Editor* input = nullptr;
  Tqo_Button* okButton = nullptr;
  Tqo_Button* cancelButton = nullptr;

 private:
  // The work grid of one character (colour per pixel, 0 none) copied into the cell with the wave.
  void PlaceWorkGrid(int32_t cell, const std::array<uint16_t, kCellSize * kCellSize>& work);
  void PaintCell(int32_t k);
};

// The prompt while it exists; null otherwise.
extern TMox_PassForm* Mox_PassForm;

// The caller's road: the prompt made and registered when none exists, then ShowChallenge.
void OpenPassForm(const std::string& prompt, const std::string& challenge, int32_t attempts, int32_t mode,
                  TMox_PassForm::TAnswer answer);
