// Tqo_MenuHandler, the single window manager: registered windows in drawing order, focus, modality,
// pop-ups, the object under the mouse, the deferred show, hide and free queues, drawing, and the
// toolkit's part of the main window's mouse and key events (their game routing is the input router's).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "media/draw_order.h"
#include "services/events.h"

class TObject;
class Tqo_GrBasic;

// The game's rule on every window made modal (and on the end of modality, with the window passed),
// filled at start-up; empty: none.
extern std::function<void(Tqo_GrBasic* window)> ModalWindowSetHook;

class Tqo_MenuHandler {
 public:
  // Bits of the mouse state.
  static constexpr uint8_t kLeftHeld = 1;
  static constexpr uint8_t kLeftDelivered = 2;
  static constexpr uint8_t kRightDelivered = 4;

  Tqo_MenuHandler() = default;
  // Frees only the members of the free queue (each first unregistered); registered windows belong to
  // the features that made them.
  ~Tqo_MenuHandler();
  Tqo_MenuHandler(const Tqo_MenuHandler&) = delete;
  Tqo_MenuHandler& operator=(const Tqo_MenuHandler&) = delete;

  // --- Registration and visibility.
  void AddWindow(Tqo_GrBasic* window);
  // Unregisters; then clears the focus, hover and last hover when the window contains them.
  void RemoveWindow(Tqo_GrBasic* window);
  // Shows or hides a registered window; hiding (registered or not) also drops the focus inside it,
  // the hover on it and modality when it is the modal window.
  void SetWindowVisible(Tqo_GrBasic* window, bool visible);
  // Focuses the element (the topmost window that contains it is shown and raised); returns the
  // previous focus.
  Tqo_GrBasic* FocusWidget(Tqo_GrBasic* element);
  // Focuses the object under the mouse and raises its window.
  void FocusWidgetUnderMouse();
  // Scene change: hover, last hover, focus and modality are cleared.
  void ResetInput();
  // A new mouse position restarts the hint timer.
  void TrackMouse(int32_t x, int32_t y);
  bool IsRegistered(const Tqo_GrBasic* window) const { return windows.IndexOf(window) >= 0; }
  int32_t WindowCount() const { return windowCount; }
  Tqo_GrBasic* Window(int32_t index) const { return windows.Get(index); }

  // --- Modality and pop-ups.
  // The window becomes the modal one (or modality ends); a modal window it replaces is told first
  // (ModalityTaken), then ModalWindowSetHook sees the new window.
  void SetModal(bool flag, Tqo_GrBasic* window);
  void SetPopup(Tqo_GrBasic* element);
  void SetPopupForm(Tqo_GrBasic* form);

  // --- Deferred queues, applied once per tick by FlushQueues: hide, then show, then free.
  void QueueShow(Tqo_GrBasic* element) { showQueue.push_back(element); }
  void QueueHide(Tqo_GrBasic* window) { hideQueue.push_back(window); }
  void QueueFree(Tqo_GrBasic* window) { freeQueue.push_back(window); }
  void UnqueueShow(Tqo_GrBasic* element);
  void UnqueueHide(Tqo_GrBasic* window);
  void FlushQueues();

  // --- Drawing.
  // At the start of each frame's drawing (called by the stage controller): raises the hover exit and
  // entry events when the object under the mouse changed, then starts a new hover for the frame.
  void StartFrame();
  // Draws every registered window in list order, the chat panel's note pane, the hint and the
  // dragged icon.
  void DrawWindows();
  // The hit tests of the frame: the mouse position and the claim of the object under the mouse.
  int32_t MouseX() const { return mouseX; }
  int32_t MouseY() const { return mouseY; }
  void ClaimHover(const TObject* object);
  TObject* Hover() const;
  TObject* LastHover() const;
  // Sets the object under the mouse directly (the scene's hit tests and tests).
  void SetHover(const TObject* object);
  // Before a button event is routed: when (x, y) is not the point the last frame's hit tests saw (a
  // move and a press within one tick), the mouse is placed there and the windows' hit tests run again
  // without drawing (Tqo_GrBasic::HitTest), so that the press reaches what lies under its own point.
  // Objects of the scene are tested only where their figures are drawn: one found at the last point
  // stays the hover unless a window now lies under the new one.
  void RefreshHitTest(int32_t x, int32_t y);

  // --- Input handlers that the stage controller installs. Each hands its event to the game's input
  // router (InputRouter, services/input_router.h; dropped while none is set), which decides what it
  // means for the game and calls the toolkit's steps below.
  void KeyDown(uint16_t key, TShiftState shift);
  void KeyUp(uint16_t key, TShiftState shift);
  void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  void MouseMove(TShiftState shift, int32_t x, int32_t y);
  void CharInput(char character);
  void DblClick();
  // A click while the pointer targets; true when consumed.
  bool HandleActionClick(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  // A press while a scrolling drop-down is open.
  void RoutePopupClick(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  // A press while a combo box's drop-down list is open.
  void RouteDropDownClick(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  // A synthetic click used by features.
  void ClickAt(TMouseButton button, TShiftState shift, int32_t x, int32_t y);

  // --- The toolkit's steps of the routed events.
  // A press while a pop-up or the pop-up list form is open goes to it or closes it, and a press on an
  // element outside the modal window is dropped; true when the press ends here.
  bool PressPopupsAndModality(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  // The left press focuses the widget under the mouse, which receives it; false when no widget has the
  // focus (the press is then the scene's). The second press of a double click whose first press a
  // widget took ends here too (true), wherever the widget has gone since (the main buttons slide away
  // from under the pointer): the two presses are one gesture at the widget, not a walk.
  bool PressWidgetUnderMouse(TShiftState shift, int32_t x, int32_t y);
  // A release goes to the drag source while a drag is under way (true), otherwise to the focused widget.
  bool ReleaseToWidget(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  // While the left button is held the focused widget is dragged; true then.
  bool DragFocused(TShiftState shift, int32_t x, int32_t y);
  // A double click or key release reaches the widget under the mouse (focused) inside the modal window
  // and ends there (false), or the focused widget, after which the game sees it too (true).
  bool DblClickWidgets();
  bool KeyUpWidgets(uint16_t key, TShiftState shift);
  // A typed character reaches the focused editor or memo.
  void TypeIntoFocus(char character);
  // An NPC click in the cross-server scenes 15044 and 15049.
  void OpenLobbyByNpc(int32_t npcNumber);
  // The name of the first line of the client folder's server.ini whose address equals `address`;
  // `name` is left unchanged when no line matches. A missing file raises EInOutError.
  static void LookupServerName(const std::string& address, std::string& name);

  // The registered windows by class, "name:count" in name order separated by blanks (the state file's
  // "window-kinds" line, which shows that a message reopening a window refilled the one instance).
  std::string WindowKindCounts() const;

  // An element that is being destroyed: every reference to it is dropped (focus, modal window, drag
  // source, pop-ups, hover, the queues and the window list).
  void ForgetElement(const Tqo_GrBasic* element);

  // --- State.
  std::vector<Tqo_GrBasic*> showQueue;
  std::vector<Tqo_GrBasic*> hideQueue;
  std::vector<Tqo_GrBasic*> freeQueue;
  Tqo_GrBasic* popup = nullptr;
  Tqo_GrBasic* popupForm = nullptr;  // the pop-up list form (TDox_PopForm)
  Tqo_ZOrderList<Tqo_GrBasic> windows;
  uint8_t mouseState = 0;
  uint32_t hoverStart = 0;
  Tqo_GrBasic* focused = nullptr;
  Tqo_GrBasic* modalWindow = nullptr;
  Tqo_GrBasic* dragSource = nullptr;
  int32_t windowCount = 0;
  int32_t mouseX = 0;
  int32_t mouseY = 0;
  bool modal = false;
  bool mapWindowOpen = false;
  bool largeMapOpen = false;
  uint32_t battleEndTick = 0;
  // The last left press reached a widget (PressWidgetUnderMouse).
  bool lastPressTaken = false;
  // A double click came at this tick and the press that completes it has not come yet.
  bool doubleClickPending = false;
  uint32_t doubleClickTick = 0;
  // The press being routed completes a double click (the window system reports the double click just
  // before its second press).
  bool pressCompletesDoubleClick = false;
  int32_t gmTestScene = 0;
  int32_t gmTestDuration = 0;
  // The last GM command sent: text, value, second value, command byte and extra byte.
  std::string lastGmText;
  int32_t lastGmValue = 0;
  int32_t lastGmSecondValue = 0;
  uint8_t lastGmCommand = 0;
  uint8_t lastGmExtra = 0;
  // The item icon drawn under the pointer this frame; cleared after drawing.
  uint16_t draggedItem = 0;

 private:
  void FreeQueuedWindows();
  // Hides a pop-up, takes it out of the show queue and forgets it; true when it was the hover.
  bool ClosePopup(Tqo_GrBasic*& slot);
  void ClickScrollControl(Tqo_GrBasic* thumb, TShiftState shift, int32_t x, int32_t y);

  std::vector<Tqo_GrBasic*> freePass_;  // the free queue being applied
  // The mouse position of the last hit tests (DrawWindows or RefreshHitTest).
  int32_t hitTestX_ = 0;
  int32_t hitTestY_ = 0;
};

// The single window manager, made at UI start-up after the pointer; null before.
extern Tqo_MenuHandler* qo_MenuHandler;
