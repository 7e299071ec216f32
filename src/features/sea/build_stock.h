// TDox_BuildStock: the shipyard's stock window, the 800 × 120 panel that replaces the control panel while
// the yard is shown. It carries the layout editor's scroll, browse and done buttons, the time bars of the
// four benches, the hover texts of benches, stock and layout parts, and a talk line that chats through the
// hidden control panel.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/sea/time_bar.h"
#include "ui/form.h"

class Tqo_Button;
class Tqo_Editor;
class TDox_DlgButton;
class TDox_ChannelPop;
class TDox_BuildShip;

class TDox_BuildStock : public Tqo_Form {
 public:
  static constexpr int32_t kBenches = 4;
  static constexpr int32_t kTalkLineBytes = 84;
  static constexpr uint16_t kBarSeconds = 120;

  // At (0, 480), 800 × 120; its controls, shown number 1, its channel pop-up made and registered.
  TDox_BuildStock();
  ~TDox_BuildStock() override;

  // The time bars freed, the pop-up out of the window manager and freed, the modality ended, the window
  // queued for freeing and Dox_BuildStock emptied.
  void Close();
  void FocusTalkLine();

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // A press on the window goes to the layout editor's pick-up.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // --- Talk line and channels.
  void OpenChannelList();
  void SetChannel(int32_t index);
  void SelectChannel(int32_t index);
  void SetWhisperTargetByName(const std::string& name);

  // --- Stock and row buttons (nothing while a part is dragged).
  void GroupsLeft();
  void GroupsRight();
  void PreviousItem();
  void NextItem();
  void MiddleRowLeft();
  void MiddleRowRight();
  void LowerRowLeft();
  void LowerRowRight();
  void FinishClick();
  void ShowBrowseButtons();
  void HideLowerRowButtons();

  // --- Bench time bars.
  void StartTimeBar(int32_t bench);
  void FreeTimeBar(int32_t bench);
  void UpdateTimeBars();
  void SendBenchDone(int32_t bench);

  // --- Drawing pieces.
  void DrawBenchWorker(int32_t bench);
  void DrawHoverFrame(int32_t kind, int32_t number);
  void DrawSelectionFrame();
  void DrawStockTooltip(int32_t cell, int32_t x, int32_t y);
  void DrawSlotTooltip(int32_t place, int32_t x, int32_t y);
  void DrawDragSource();

  Tqo_Button* doneButton = nullptr;
  Tqo_Editor* talkLine = nullptr;
  int32_t talkBackdrop = -1;    // "seaf33"
  int32_t discardPicture = -1;  // "seaf31"
  int32_t hoverPicture = -1;    // "seaf22"
  int32_t selectPicture = -1;   // "seaf23"
  Tqo_Button* channelArrow = nullptr;
  TDox_DlgButton* channelButton = nullptr;
  TDox_ChannelPop* channelPop = nullptr;
  Tqo_Button* stockLeft = nullptr;
  Tqo_Button* stockRight = nullptr;
  Tqo_Button* middleLeft = nullptr;
  Tqo_Button* middleRight = nullptr;
  Tqo_Button* lowerLeft = nullptr;
  Tqo_Button* lowerRight = nullptr;
  Tqo_Button* upButton = nullptr;
  Tqo_Button* downButton = nullptr;
  std::array<std::unique_ptr<TDox_TimeBar>, kBenches + 1> timeBars;  // benches 1..4
  // A hired worker's client reports a run-out bar once and waits for the server's answer.
  std::array<bool, kBenches + 1> reported{};
  std::array<TRect, kBenches + 1> barRects{};
  uint8_t shownNumber = 1;

 private:
  // The editor the buttons act on; null (nothing happens) while no editor exists or a part is dragged.
  TDox_BuildShip* IdleEditor() const;
  void CleanUpBench(int32_t bench);
  void DrawPartLines(uint16_t partId, uint8_t durability, int32_t x, int32_t y, bool stopWithoutRecord,
                     int32_t& offset);
};

// The stock window while the yard is shown; null otherwise.
extern TDox_BuildStock* Dox_BuildStock;
// Made, registered with the window manager and shown when absent.
TDox_BuildStock& OpenBuildStock();
// Closes it when it exists.
void CloseBuildStock();
