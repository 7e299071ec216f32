// Tmav_ImportantMes: the one-line ticker of the server's important announcements. Messages queue behind
// each other and scroll from right to left one character at a time; when the queue runs empty the last
// announcement is queued again, so it keeps running until a new one replaces it. One instance for the
// whole game, made on first use, kept in Mav_ImportantMes.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "hud/note_form.h"
#include "ui/picture_widgets.h"

class Tmav_ImportantMes : public Tmav_FloatForm {
 public:
  static constexpr int32_t kLeft = 549;
  static constexpr int32_t kTop = 570;
  static constexpr int32_t kWidth = 270;
  static constexpr int32_t kHeight = 34;
  static constexpr uint32_t kStepMs = 250;
  static constexpr int32_t kGlyphWidth = 8;
  static constexpr int32_t kLineHeight = 15;
  static constexpr int32_t kTextLeft = 10;
  static constexpr int32_t kColumns = (kWidth - 32) / kGlyphWidth;
  // Lines kept waiting at most: a flood of announcements drops the oldest waiting ones.
  static constexpr size_t kMostLines = 200;
  static constexpr uint16_t kBackColour = 0xA800;

  // Place (549, 570), 270 x 34, border 8; picture "GamePost"; fixed unless `movable` is 1.
  explicit Tmav_ImportantMes(int32_t movable = 0);
  ~Tmav_ImportantMes() override;

  // Queues a line (colour index 0..3) behind the text still to come: on an empty queue it starts at the
  // right edge (29 blank columns), else at least 6 blank columns after the text before it.
  void AddMessage(const std::string& text, uint8_t colour);
  // A server announcement: the last important message, queued in colour 0.
  void Announce(const std::string& text);
  // The longest beginning of the text of at most n bytes that does not cut a double-byte character.
  static std::string_view FitText(std::string_view text, int32_t n);
  // With an empty queue the last message is queued and nothing else happens; otherwise one scroll step
  // when its time has come, then the visible part of the queue is drawn.
  void StepAndDraw();
  // The screen y of the text for the control panel's layout; false when it is not drawn (other layouts,
  // the world map open).
  static bool TextTop(int32_t& y);
  // One piece of the line as drawn: its x in pixels from the text's left edge, its text, its colour.
  struct TPiece {
    int32_t x = 0;
    std::string text;
    uint8_t colour = 0;
  };
  std::vector<TPiece> VisiblePieces() const;

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  Tqo_NoteForm::TTickerQueue queue;
  int32_t scrollPosition = 0;
  uint32_t lastStepTick = 0;
  std::string lastMessage;
  uint8_t textFlag = 1;

 private:
  // The chat ticker's queueing is shared; its step interval is not used here.
  uint8_t stepInterval_ = 0;
};

extern Tmav_ImportantMes* Mav_ImportantMes;

// The important-message ticker, made and registered with the window manager on first use and shown.
Tmav_ImportantMes& ImportantMessages();
