// Small widgets and windows for the toolkit's tests: they record what they receive and claim the
// hover over their rectangle.
#pragma once

#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/window_manager.h"

// A widget that logs its input operations as "<name>:<operation>".
class RecordingWidget : public Tqo_GrBasic {
 public:
  RecordingWidget(Tqo_GrBasic* parent, std::string name, std::vector<std::string>* log)
      : Tqo_GrBasic(parent), name_(std::move(name)), log_(log) {}
  ~RecordingWidget() override { Log("destroyed"); }

  void Paint() override { Log("paint"); }
  void PaintAndHitTest(Tqo_MenuHandler& manager) override {
    if (!visible) return;
    Paint();
    if (RectangleHit(ParentClientOrigin(), manager.MouseX(), manager.MouseY())) manager.ClaimHover(this);
  }
  void ShowHint() override { Log("hint"); }
  void MouseEnter() override { Log("enter"); }
  void MouseLeave() override { Log("leave"); }
  void DblClick() override { Log("dblclick"); }
  void MouseDown(TShiftState, int32_t x, int32_t y) override {
    Log("down@" + std::to_string(x) + "," + std::to_string(y));
  }
  void MouseUp(TShiftState, int32_t, int32_t) override { Log("up"); }
  void RightMouseDown(TShiftState, int32_t, int32_t) override { Log("rdown"); }
  void RightMouseUp(TShiftState, int32_t, int32_t) override { Log("rup"); }
  void MouseDrag(TShiftState, int32_t, int32_t) override { Log("drag"); }
  void KeyUp(uint16_t key, TShiftState) override { Log("keyup" + std::to_string(key)); }

  void Log(const std::string& what) {
    if (log_ != nullptr) log_->push_back(name_ + ":" + what);
  }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

// A window that logs like RecordingWidget; it paints its children as every window does.
class RecordingWindow : public Tqo_Form {
 public:
  RecordingWindow(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
  ~RecordingWindow() override { Log("destroyed"); }
  void MouseDown(TShiftState, int32_t, int32_t) override { Log("down"); }
  void RightMouseDown(TShiftState, int32_t, int32_t) override { Log("rdown"); }
  void DblClick() override { Log("dblclick"); }
  void ModalityTaken(Tqo_MenuHandler&) override { Log("modality taken"); }
  void Log(const std::string& what) {
    if (log_ != nullptr) log_->push_back(name_ + ":" + what);
  }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};
