// The automation panel's window: a side window beside the game window (platform/side_window.h) that
// shows TForm3's visible pages with the plain controls (ui/plain_widgets.h). Each main tick it places,
// shows or hides the window as the model says, hands the window's input to the controls (which set the
// model's values and call its events) and paints the controls from the model. Under the null backend
// the window keeps only its state, so the panel behaves the same without a display.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display_surfaces.h"
#include "platform/rect.h"
#include "platform/side_window.h"
#include "ui/plain_widgets.h"

class TForm3;
struct TPanelLabel;
struct TPanelEdit;
struct TPanelCheckBox;
struct TPanelComboBox;
struct TPanelButton;
struct TPanelGroupBox;

class TPlugInView {
 public:
  // The window is opened hidden with the model's place and size.
  explicit TPlugInView(TForm3& form);
  ~TPlugInView();
  TPlugInView(const TPlugInView&) = delete;
  TPlugInView& operator=(const TPlugInView&) = delete;

  // One main tick: `mainWindow` is the game window's place on the desktop (the panel opens at its
  // right edge).
  void Step(const TRect& mainWindow);
  // The menu item "批量冲卡" (the batch card recharge window).
  std::function<void()> onBatchRecharge;

  TSideWindow& Window() { return *window_; }
  TPlainWidgetHost& Controls() { return host_; }
  // Hands one event of the window to the controls (Step does this for every queued event).
  void Handle(const TSideEvent& event);

 private:
  void Build();
  void Pull();
  // Each binding copies the model's values into its control before a paint.
  void BindLabel(TPanelLabel& label, int32_t page, int32_t left, int32_t top, int32_t width);
  void BindEdit(TPanelEdit& edit, int32_t page, int32_t left, int32_t top, int32_t width);
  void BindCheckBox(TPanelCheckBox& box, int32_t page, int32_t left, int32_t top, int32_t width);
  void BindComboBox(TPanelComboBox& list, int32_t page, int32_t left, int32_t top, int32_t width,
                    std::function<void()> changed);
  void BindButton(TPanelButton& button, int32_t page, int32_t left, int32_t top, int32_t width,
                  std::function<void()> clicked);
  void BindGroup(TPanelGroupBox& group, int32_t page, int32_t left, int32_t top, int32_t width,
                 int32_t height);
  void BindTree(int32_t page, int32_t left, int32_t top, int32_t width, int32_t height);
  void BuildAutoUsePage();
  void BuildDestinationPage();
  void BuildComposePage();
  void BuildMenu();

  TForm3& form_;
  std::unique_ptr<TSideWindow> window_;
  TDirectDraw ddraw_;
  TDirectDrawSurface picture_;
  TPlainWidgetHost host_;
  Tqo_PageTabs* tabs_ = nullptr;
  Tqo_PlainButton* batchItem_ = nullptr;
  std::vector<std::function<void()>> pulls_;
  // How often the window appeared (noted in the state file of --save-state with its place).
  int32_t shows_ = 0;
};

// The running client's panel window: made for the panel (Form3) on the first tick it exists, stepped
// every tick, remade when the panel is made anew and freed with it.
void StepPanelWindow(const TRect& mainWindow);
void FreePanelWindow();
TPlugInView* PanelWindow();
