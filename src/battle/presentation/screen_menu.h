// The screen menu kit: the input adapter TQM_Handle, the menu TQM_Menu with its talk box TTalk and the
// talk box's line list TQM_ListBox. Its panels are painted straight onto the back surface every frame,
// in every scene, and take their input from the adapter, which the window manager feeds.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/rect.h"
#include "services/events.h"

class TQM_Menu;

// The input adapter: records the pointer, the button and the key of each event and passes it on to the
// menu. Every hit test of the kit reads the pointer from here.
class TQM_Handle {
 public:
  void MouseDown(int32_t px, int32_t py, TMouseButton pressed);
  void MouseUp(int32_t px, int32_t py, TMouseButton released);
  // A move to the recorded position does nothing; otherwise the position is recorded and the menu sees
  // the move.
  void MouseMove(int32_t px, int32_t py);
  // The numeric keypad's digits (96..105) are recorded as the digit keys (48..57).
  void KeyDown(uint16_t code);

  TQM_Menu* Menu = nullptr;  // the menu fed by this adapter
  int32_t x = 0;
  int32_t y = 0;
  uint8_t button = 0;  // 0 left, 1 right, 2 middle
  uint16_t key = 0;
};

// A point inside the open rectangle (left, top, width, height): the border itself lies outside.
bool InsideOpenRect(int32_t px, int32_t py, int32_t left, int32_t top, int32_t width, int32_t height);

// The line list of a panel: up to nine lines of text, one of them hovered and one chosen.
class TQM_ListBox {
 public:
  static constexpr int32_t kMaxLines = 9;

  explicit TQM_ListBox(const TQM_Handle& pointer) : pointer_(pointer) {}

  // Visible, nothing hovered or chosen.
  void Show();
  void SetBounds(int32_t left, int32_t top, int32_t sourceX, int32_t sourceY, int32_t w, int32_t h);
  // The pointer lies inside the list.
  bool HitTest() const;
  // The line under the pointer, 0-based, or -1. Each line's sensitive band lies 5 pixels above the row
  // it is drawn in.
  int32_t LineAtPointer() const;
  // A press inside the list chooses the line under the pointer; true when that is a line.
  bool Click();
  void UpdateHover();
  // Cuts or pads every line to width / 8 - 1 bytes (half-width characters of 8 pixels).
  void FitLines();
  void Paint() const;

  bool visible = false;
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  TRect source{};
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t normalColour = 0;
  int32_t hoverBackground = 0;
  int32_t hoverTextColour = 0;
  int32_t lineCount = 0;
  int32_t lineHeight = 0;
  std::array<std::string, kMaxLines> lines{};
  int32_t hoveredLine = -1;
  int32_t chosenLine = -1;

 private:
  const TQM_Handle& pointer_;
};

// The talk box: the panel "tlk002" with a prompt, the NPC's name and portrait or figure and four
// numbered choices. It opens for NPC 46004 in scene 2000 and holds the mouse until a choice closes it.
class TTalk {
 public:
  static constexpr uint16_t kTalkNpc = 46004;
  static constexpr int32_t kTalkScene = 2000;
  static constexpr uint32_t kClosingDelayMs = 150;

  TTalk(TQM_Menu& owner, const TQM_Handle& pointer);

  // The NPC the player selected; only NPC 46004 in scene 2000 opens the box.
  void Open(int32_t npcId);
  void Close();
  void StartClosing();
  // Closes once more than 150 ms have passed since the choice.
  void CheckClosing();
  // The pointer lies inside the box.
  bool HitTest() const;
  void Paint();
  void MouseDown();
  void MouseMove();

  bool open = false;
  uint16_t npcId = 0;
  TRect source{};
  int32_t pictureId = -1;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::string prompt;
  bool closing = false;
  uint32_t closingStamp = 0;  // the monotonic millisecond clock at the choice
  TQM_ListBox list;

 private:
  void PaintSpeaker() const;

  TQM_Menu& owner_;
  const TQM_Handle& pointer_;
};

// The owner of the kit's panels: passes the adapter's events on and paints them each frame.
class TQM_Menu {
 public:
  explicit TQM_Menu(const TQM_Handle& pointer);
  // An open talk box goes with the menu and gives the window manager's modality back.
  ~TQM_Menu();
  TQM_Menu(const TQM_Menu&) = delete;
  TQM_Menu& operator=(const TQM_Menu&) = delete;

  void MouseDown();
  void MouseUp() {}
  void MouseMove();
  void KeyDown() {}
  void Paint();

  TTalk& Talk() { return *talk_; }

  bool open = false;  // a panel of the kit holds the input

 private:
  std::unique_ptr<TTalk> talk_;
};

// The adapter and the menu, made with each set of drawing surfaces (after the interface picture store)
// and freed with them, the menu first; null while none exist.
extern TQM_Handle* QM_Handle;
extern TQM_Menu* QM_Menu;
void CreateScreenMenu();
void FreeScreenMenu();
