// TForm4, the batch card recharge window beside the game window: the player pastes prepaid point cards,
// one line per card (number, a blank, password), and the automation panel's tick sends them one by one as
// card recharge requests (120) while the server's answers (146) fill the result list. This is the
// window's model: its controls are plain values that a view reads and sets.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/timers.h"

class TForm4 {
 public:
  // The states of the sending.
  static constexpr uint8_t kRunning = 1;
  static constexpr uint8_t kAwaitingResult = 2;
  static constexpr uint8_t kIdle = 3;
  // The card table holds at most this many pairs; further lines are left out with a result line.
  static constexpr int32_t kMaxCards = 50;
  // A card follows its predecessor at the earliest this long after the predecessor was sent.
  static constexpr uint32_t kStepMs = 300;
  // Card numbers and passwords have 10 to 20 characters.
  static constexpr size_t kMinCardText = 10;
  static constexpr size_t kMaxCardText = 20;

  struct TLabelControl {
    std::string caption;  // display text
  };
  struct TButtonControl {
    std::string caption;  // display text
    bool enabled = true;
  };
  struct TMemoControl {
    std::vector<std::string> lines;
    bool readOnly = false;
    bool bold = false;
    bool verticalScrollBar = false;
  };
  struct TCardPair {
    std::string number;
    std::string password;
  };

  TForm4() = default;
  // The card texts are wiped.
  ~TForm4();
  TForm4(const TForm4&) = delete;
  TForm4& operator=(const TForm4&) = delete;

  // Bounds, idle state, a fresh step timer, the captions and both memos emptied.
  void FormCreate();
  // Shown on top of the other windows at its current bounds.
  void FormShow();
  // Hidden. A run in progress is interrupted; the pasted lines and the card table are wiped, so that no
  // password outlives the window's use.
  void FormClose();
  // "冲卡": loads the pasted cards and starts sending them; "无卡号信息" when there is none.
  void Button1Click();
  // "中断": the sending stops and the cards not yet answered are wiped.
  void Button2Click();
  // One tick of the automation panel while it is enabled: sends the next card, ends the run, or gives the
  // start button back after a run.
  void Step();

  // The pasted lines into the card table (at most kMaxCards pairs). Always true.
  bool LoadCards();
  // A pair with this card number is loaded already (exact comparison).
  bool HasCard(const std::string& cardNumber) const;
  void SetState(uint8_t value) { state = value; }
  uint8_t State() const { return state; }
  bool IsAwaitingResult() const { return state == kAwaitingResult; }
  // The server's answer to the card sent last: a result line (none for an empty card text), or for code
  // 8 ("too fast") the same card again at the next step.
  void AddResultLine(const std::string& cardText, uint8_t code);
  // The result text of a code ("成功", ...); empty for codes without one.
  static std::string ResultText(uint8_t code);

  int32_t Count() const { return count; }
  int32_t Index() const { return index; }
  // Entry 1..Count of the card table.
  const TCardPair& Card(int32_t number) const;

  // The window and its controls.
  std::string caption;
  int32_t left = 0, top = 0, width = 0, height = 0;
  bool visible = false;
  bool topmost = false;
  TLabelControl Label2;
  TMemoControl Memo1;
  TButtonControl Button1;
  TButtonControl Button2;
  TLabelControl Label1;
  TMemoControl Memo2;

 private:
  void SetCaptions();
  void AddLine(const std::string& text);
  // Wipes one pair's texts, every pair's, and the pasted lines.
  static void WipePair(TCardPair& pair);
  void WipeCards();
  void WipePastedLines();

  uint8_t state = kIdle;
  TvoTime_New stepTimer;
  std::array<TCardPair, kMaxCards> cards{};
  int32_t count = 0;
  int32_t index = 0;
  // Valid cards that found the table full at the last loading.
  int32_t cardsLeftOut = 0;
};

// The window while it exists (made at start by CreateForm4, hidden); null otherwise.
extern TForm4* Form4;
void CreateForm4();
void FreeForm4();
