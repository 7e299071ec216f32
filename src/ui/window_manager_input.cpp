// The window manager's part of the main window's mouse, key and character events: pop-ups, the pop-up
// list form, modality, the focused widget and the drag source; every event goes first to the game's
// input router (services/input_router.h), which calls these steps where the toolkit takes its part.
#include "common/timers.h"
#include "services/input_router.h"
#include "ui/cursor.h"
#include "ui/element.h"
#include "ui/input_targets.h"
#include "ui/window_manager.h"

namespace {

// Takes the main window's mouse, key and character events, hands them to InputRouter, and supplies
// the steps that the router calls back. The boolean results steer it: from the press steps true
// means the press ends here, while from DblClickWidgets and KeyUpWidgets true means the game sees
// the event too. Presses first meet an open pop-up, the pop-up list form and modality, and
// otherwise reach the widget under the mouse, which takes the focus. The bits in mouseState
// connect a press with the drag that follows it.
Tqo_GrBasic* AsElement(TObject* object) {
  return dynamic_cast<Tqo_GrBasic*>(object);
}

}  // namespace

// The slot is popup or popupForm and must not be null. It is emptied here, so callers that still
// want to send the press to the closed element keep their own copy of the pointer.
bool Tqo_MenuHandler::ClosePopup(Tqo_GrBasic*& slot) {
  Tqo_GrBasic* closing = slot;
  // Uses SetVisible and not SetWindowVisible, which would clear the hover that the result is read
  // from.
  closing->SetVisible(false);
  // Without this, a pop-up closed before its first FlushQueues would appear after all.
  UnqueueShow(closing);
  slot = nullptr;
  return Hover() == closing;
}

void Tqo_MenuHandler::ClickScrollControl(Tqo_GrBasic* thumb, TShiftState shift, int32_t x, int32_t y) {
  // The thumb takes the focus first, so that a drag begun here moves it; the pressed control then
  // becomes the focus and receives the press.
  FocusWidget(thumb);
  FocusWidgetUnderMouse();
  // Marks the button as held, so that DragFocused passes the following moves to the focused
  // control.
  mouseState |= kLeftHeld | kLeftDelivered;
  if (focused != nullptr) focused->MouseDown(shift, x, y);
}

void Tqo_MenuHandler::RoutePopupClick(TMouseButton /*button*/, TShiftState shift, int32_t x, int32_t y) {
  auto* routed = dynamic_cast<TRoutedPopup*>(popup);
  TObject* hover = Hover();
  if (routed != nullptr && hover != nullptr &&
      (hover == routed->UpControl() || hover == routed->DownControl() || hover == routed->ThumbControl())) {
    ClickScrollControl(routed->ThumbControl(), shift, x, y);
    return;
  }
  Tqo_GrBasic* closing = popup;
  // A press beside the scroll controls closes the pop-up, which receives the press only if it was
  // itself under the mouse.
  if (ClosePopup(popup)) closing->MouseDown(shift, x, y);
}

void Tqo_MenuHandler::RouteDropDownClick(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  auto* routed = dynamic_cast<TRoutedPopup*>(popup);
  Tqo_GrBasic* hover = AsElement(Hover());
  // Without a routed pop-up or a widget under the mouse the answer is Close, so hover is never
  // null in the two click cases below. A right press is not delivered, though ClickThenClose still
  // closes the list.
  const TDropDownPress press =
      (routed != nullptr && hover != nullptr) ? routed->DropDownPress(hover) : TDropDownPress::Close;
  switch (press) {
    case TDropDownPress::ClickKeepOpen:
      if (button == mbLeft) hover->MouseDown(shift, x, y);
      break;
    case TDropDownPress::ClickThenClose:
      if (button == mbLeft) hover->MouseDown(shift, x, y);
      ClosePopup(popup);
      break;
    case TDropDownPress::Close:
      ClosePopup(popup);
      break;
  }
}

void Tqo_MenuHandler::ClickAt(TMouseButton /*button*/, TShiftState shift, int32_t x, int32_t y) {
  if (popup != nullptr) {
    Tqo_GrBasic* closing = popup;
    // If the pop-up was not itself under the mouse, it closes and the click goes on to the widget
    // that is.
    if (ClosePopup(popup)) {
      closing->MouseDown(shift, x, y);
      return;
    }
  }
  if ((mouseState & kRightDelivered) != 0) return;
  FocusWidgetUnderMouse();
  mouseState |= kLeftHeld | kLeftDelivered;
  if (focused != nullptr) focused->MouseDown(shift, x, y);
}

bool Tqo_MenuHandler::PressPopupsAndModality(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  // An open pop-up.
  if (popup != nullptr) {
    auto* routed = dynamic_cast<TRoutedPopup*>(popup);
    const TPopupRoute route = routed != nullptr ? routed->PopupRoute() : TPopupRoute::Plain;
    Tqo_GrBasic* hoverElement = AsElement(Hover());
    switch (route) {
      case TPopupRoute::ScrollingDropDown: {
        // Noted beforehand because RoutePopupClick may empty popup.
        const bool wasHover = Hover() == popup;
        RoutePopupClick(button, shift, x, y);
        // A pop-up still open means that a scroll control took the press; wasHover means that the
        // pop-up took it while closing. Otherwise the press landed elsewhere and goes on to the
        // checks below.
        if (popup != nullptr || wasHover) return true;
        break;
      }
      case TPopupRoute::DropDownList: {
        // Worked out before routing, which may close the list. A right press never counts as
        // delivered, so it continues below.
        const bool delivered = button == mbLeft && hoverElement != nullptr &&
                               routed->DropDownPress(hoverElement) != TDropDownPress::Close;
        RouteDropDownClick(button, shift, x, y);
        if (delivered) return true;
        break;
      }
      case TPopupRoute::RankPop: {
        Tqo_GrBasic* closing = popup;
        // This kind receives the press wherever it fell, so the hover result of ClosePopup is
        // ignored.
        ClosePopup(popup);
        closing->MouseDown(shift, x, y);
        return true;
      }
      case TPopupRoute::Plain: {
        // Only a direct child keeps the pop-up open; a press on a deeper descendant closes it like
        // one outside.
        if (hoverElement != nullptr && hoverElement->parent == popup) {
          hoverElement->MouseDown(shift, x, y);
          return true;
        }
        Tqo_GrBasic* closing = popup;
        if (ClosePopup(popup)) {
          closing->MouseDown(shift, x, y);
          return true;
        }
        break;
      }
    }
  }

  // An open pop-up list form.
  if (popupForm != nullptr) {
    auto* routed = dynamic_cast<TRoutedPopup*>(popupForm);
    TObject* hover = Hover();
    if (button == mbLeft) {
      if (routed != nullptr && hover != nullptr &&
          (hover == routed->UpControl() || hover == routed->DownControl() ||
           hover == routed->ThumbControl())) {
        ClickScrollControl(routed->ThumbControl(), shift, x, y);
        return true;
      }
      // A left press beside the form closes it and then goes on to the modality check.
      Tqo_GrBasic* closing = popupForm;
      if (ClosePopup(popupForm)) {
        closing->MouseDown(shift, x, y);
        return true;
      }
    }
    // A right press forgets the form without hiding it.
    popupForm = nullptr;
  }

  // Modality: presses on elements outside the modal window are dropped.
  {
    // Reads the hover again, since the handlers above may have changed it. With no widget under
    // the mouse, as over the scene, the press is not stopped here.
    Tqo_GrBasic* hoverElement = AsElement(Hover());
    if (modal && modalWindow != nullptr && hoverElement != nullptr && !modalWindow->Contains(hoverElement))
      return true;
  }
  return false;
}

bool Tqo_MenuHandler::PressWidgetUnderMouse(TShiftState shift, int32_t x, int32_t y) {
  FocusWidgetUnderMouse();
  // Set even when no widget takes the press, so DragFocused also reports a held button over the
  // scene.
  mouseState |= kLeftHeld | kLeftDelivered;
  if (focused == nullptr) {
    // Leaves lastPressTaken set: the gesture still belongs to the widget that took the first
    // press.
    if (pressCompletesDoubleClick && lastPressTaken) return true;
    lastPressTaken = false;
    return false;
  }
  lastPressTaken = true;
  focused->MouseDown(shift, x, y);
  return true;
}

bool Tqo_MenuHandler::ReleaseToWidget(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  if (dragSource != nullptr) {
    if (button == mbRight) {
      dragSource->RightMouseUp(shift, x, y);
    } else {
      dragSource->MouseUp(shift, x, y);
    }
    return true;
  }
  if (focused == nullptr) return false;
  if (button == mbRight) {
    focused->RightMouseUp(shift, x, y);
  } else {
    focused->MouseUp(shift, x, y);
  }
  // False even when the focused widget got the release; only a drag ends it here.
  return false;
}

bool Tqo_MenuHandler::DragFocused(TShiftState shift, int32_t x, int32_t y) {
  if ((mouseState & kLeftHeld) == 0) return false;
  if (focused != nullptr) focused->MouseDrag(shift, x, y);
  // True without a focused widget as well: the held button alone decides.
  return true;
}

bool Tqo_MenuHandler::DblClickWidgets() {
  // Under modality the double click goes to the widget under the mouse, otherwise to the focused
  // one. The flag alone withholds it from the game, even if no widget qualifies.
  if (modal) {
    Tqo_GrBasic* hover = AsElement(Hover());
    if (hover != nullptr && modalWindow != nullptr && modalWindow->Contains(hover)) hover->DblClick();
    return false;
  }
  if (focused != nullptr) focused->DblClick();
  return true;
}

bool Tqo_MenuHandler::KeyUpWidgets(uint16_t key, TShiftState shift) {
  if (modal) {
    // Unlike the double click, a key release stays with the focused widget, provided the modal
    // window contains it.
    if (focused != nullptr && modalWindow != nullptr && modalWindow->Contains(focused))
      focused->KeyUp(key, shift);
    return false;
  }
  if (focused != nullptr) focused->KeyUp(key, shift);
  return true;
}

void Tqo_MenuHandler::TypeIntoFocus(char character) {
  // The cast yields null both without a focus and for a widget that takes no characters, which
  // drops the character.
  if (auto* target = dynamic_cast<TCharInputTarget*>(focused)) target->InsertChar(character);
}

// --- The events, handed to the game's input router (dropped while none is set).

void Tqo_MenuHandler::MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  // After a double click at tick 500, a left press at tick 500 completes it; one at tick 501 or a
  // right press does not.
  pressCompletesDoubleClick = doubleClickPending && doubleClickTick == FrameTick && button == mbLeft;
  // The next press of either kind uses up the mark, whether it matched or not.
  doubleClickPending = false;
  if (InputRouter != nullptr) InputRouter->MouseDown(*this, button, shift, x, y);
  // Valid only during routing, so a later call of PressWidgetUnderMouse from elsewhere does not
  // see it.
  pressCompletesDoubleClick = false;
}

void Tqo_MenuHandler::MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  if (InputRouter != nullptr) InputRouter->MouseUp(*this, button, shift, x, y);
}

void Tqo_MenuHandler::MouseMove(TShiftState shift, int32_t x, int32_t y) {
  if (InputRouter != nullptr) InputRouter->MouseMove(*this, shift, x, y);
}

void Tqo_MenuHandler::DblClick() {
  // Noted before routing, as the second press arrives as a separate MouseDown after this event.
  doubleClickPending = true;
  doubleClickTick = FrameTick;
  if (InputRouter != nullptr) InputRouter->DblClick(*this);
}

void Tqo_MenuHandler::KeyDown(uint16_t key, TShiftState shift) {
  if (InputRouter != nullptr) InputRouter->KeyDown(*this, key, shift);
}

void Tqo_MenuHandler::KeyUp(uint16_t key, TShiftState shift) {
  if (InputRouter != nullptr) InputRouter->KeyUp(*this, key, shift);
}

void Tqo_MenuHandler::CharInput(char character) {
  if (InputRouter != nullptr) InputRouter->CharInput(*this, character);
}

bool Tqo_MenuHandler::HandleActionClick(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  // Without a router the click counts as not consumed.
  return InputRouter != nullptr && InputRouter->HandleActionClick(*this, button, shift, x, y);
}

void Tqo_MenuHandler::OpenLobbyByNpc(int32_t npcNumber) {
  if (InputRouter != nullptr) InputRouter->OpenLobbyByNpc(*this, npcNumber);
}
