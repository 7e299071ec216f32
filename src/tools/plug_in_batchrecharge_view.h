// The batch card recharge window's own window beside the game window: TForm4's controls drawn with the
// plain controls. The pasted lines show each card's number and stars for its password, and are wiped
// from the control as soon as the window's model has wiped them (a run started, "中断", the close box).
#pragma once

#include <memory>

#include "platform/display_surfaces.h"
#include "platform/side_window.h"
#include "ui/plain_widgets.h"

class TForm4;

class TBatchRechargeView {
 public:
  // The window is opened hidden with the model's place and size.
  explicit TBatchRechargeView(TForm4& form);
  ~TBatchRechargeView();
  TBatchRechargeView(const TBatchRechargeView&) = delete;
  TBatchRechargeView& operator=(const TBatchRechargeView&) = delete;

  // One main tick: shows, hides and places the window as the model says, hands its input to the
  // controls and paints them.
  void Step();
  void Handle(const TSideEvent& event);
  TSideWindow& Window() { return *window_; }
  Tqo_LongMemo& CardLines() { return *memo1_; }

 private:
  // Copies the model's values into the controls.
  void Pull();
  // The model wiped the pasted cards: so does the control.
  void WipeCardLinesAsTheModel();

  TForm4& form_;
  std::unique_ptr<TSideWindow> window_;
  TDirectDraw ddraw_;
  TDirectDrawSurface picture_;
  TPlainWidgetHost host_;
  Tqo_PlainLabel* label2_ = nullptr;
  Tqo_LongMemo* memo1_ = nullptr;
  Tqo_PlainButton* button1_ = nullptr;
  Tqo_PlainButton* button2_ = nullptr;
  Tqo_PlainLabel* label1_ = nullptr;
  Tqo_LongMemo* memo2_ = nullptr;
};

// The running client's batch window: made for the model (Form4) on the first tick it exists, stepped
// every tick and freed with it.
void StepBatchRechargeWindow();
void FreeBatchRechargeWindow();
