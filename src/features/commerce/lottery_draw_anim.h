// TB_LotteryAnim, the number lottery's draw played out: a lottery machine mixing and seven balls rolling
// out one after the other into a row of result cells, the result posted to the chat log at the end (or at
// once on a click or a battle); TB_DataForm, the small list of the own tickets of that draw beside it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/form.h"

class TB_Animation;
class TB_ListBox;

// The two chat log lines of a draw's result (kind 12, value -1): "乐透讯息:第<draw>期乐透彩开奖结果" and the
// six numbers each followed by "," with "特别号:" and the special number. `numbers` holds at least seven
// bytes.
void PostLotteryDrawResult(uint16_t draw, std::string_view numbers);

class TB_DataForm : public Tqo_Form {
 public:
  // At (520, 120), 200 × 200, no frame picture, the list at its origin.
  TB_DataForm();
  ~TB_DataForm() override;

  // The listing of an own-ticket kind 1..5 as the prize window writes it, without its prize block: kinds 1
  // and 2 always end with an empty row, kinds 3..5 when all their records were there.
  void AddTickets(uint16_t count, uint8_t kind, std::string_view data);

  TB_ListBox* list = nullptr;
};

class TB_LotteryAnim : public Tqo_Form {
 public:
  static constexpr int32_t kBalls = 7;
  static constexpr uint32_t kResultShownMs = 1000;

  // At (320, 170), 199 × 172, picture "lote10"; the machine and the ball.
  TB_LotteryAnim();
  ~TB_LotteryAnim() override;

  // Shown and the first ball starts mixing; the ticket list shown too.
  void ShowForm();
  void SetDraw(uint16_t draw, std::string_view numbers);
  // Out of modality and queued for hiding with its ticket list (a hidden animation stays allocated).
  void Hide();

  // The machine mixes the ball tagged next.
  void NextBall();
  // The mixing has run out: the ball rolls along its path.
  void MixingDone();
  // The ball at a point of its path; at the last it shows its number.
  void BallAtPoint(int32_t index);
  // The number has been shown for a second: the next ball, or the end of the draw.
  void BallShown();
  // The draw's result to the chat log, once.
  void PostResult();

  void Paint() override;
  // Paint, the hover and the children (which move the machine and the ball); then a battle in progress,
  // or 3000 ms after the last ball, posts the result and hides the windows.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A click anywhere: the result posted and both windows freed.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint16_t DrawNumber = 0;
  std::array<uint8_t, kBalls> Drawn{};
  std::array<uint8_t, kBalls> Revealed{};
  bool Finished = false;
  uint32_t FinishedAt = 0;
  uint32_t CloseDelay = 3000;
  bool ResultPosted = false;
  TB_Animation* machine = nullptr;
  TB_Animation* ball = nullptr;

 private:
  int32_t background_ = -1;
  int32_t digits_ = -1;
  int32_t ballPicture_ = -1;
  int32_t resultPicture_ = -1;
};

// The windows while they exist; null otherwise.
extern TB_LotteryAnim* B_LotteryAnim;
extern TB_DataForm* B_DataForm;

// An animation already there is closed first; a new one is made and registered, and a new ticket list.
void OpenLotteryAnim();
// The ticket list closed; the animation, when it exists, out of modality, unregistered and freed after
// this tick's handlers.
void CloseLotteryAnim();
// An existing ticket list closed first; a new one made and registered.
void OpenLotteryDataForm();
void CloseLotteryDataForm();
// Out of modality and queued for hiding.
void HideLotteryDataForm();
