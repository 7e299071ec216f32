// The window manager: registration, focus, modality, pop-ups, deferred queues and drawing.
#include "ui/window_manager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <map>
#include <typeinfo>

#include "common/timers.h"
#include "media/item_picture_store.h"
#include "media/mouse_hover.h"
#include "media/picture_store_setup.h"
#include "services/hud_services.h"
#include "ui/cursor.h"
#include "ui/element.h"
#include "ui/input_targets.h"
#include "ui/object.h"

// Keeps the windows in one drawing-order list, with the focus, modal window, pop-ups and drag
// source as plain pointers beside it. Requests to show, hide or free a window wait in queues until
// FlushQueues applies them. In a frame, StartFrame reports the hover change and DrawWindows then
// paints the list from back to front; a later hover claim overwrites an earlier one. The hover
// itself lives in the shared MouseHover. Since the pointers are not owning, a destroyed element
// has to pass through ForgetElement.
Tqo_MenuHandler* qo_MenuHandler = nullptr;

namespace {

Tqo_GrBasic* AsElement(TObject* object) {
  return dynamic_cast<Tqo_GrBasic*>(object);
}

// Takes out one entry, so an element queued twice stays queued once.
void EraseFirst(std::vector<Tqo_GrBasic*>& queue, const Tqo_GrBasic* element) {
  auto it = std::find(queue.begin(), queue.end(), element);
  if (it != queue.end()) queue.erase(it);
}

// Hover delay of hints, in ms.
constexpr uint32_t kHintDelayMs = 400;

}  // namespace

Tqo_MenuHandler::~Tqo_MenuHandler() {
  // Runs before the global pointer is cleared, so a window's destructor that goes through
  // qo_MenuHandler still finds this manager.
  FreeQueuedWindows();
  if (qo_MenuHandler == this) qo_MenuHandler = nullptr;
}

void Tqo_MenuHandler::FreeQueuedWindows() {
  // Destroying a window drops it (and its children) from every list, this pass included, so a window
  // queued twice is destroyed once.
  freePass_.clear();
  // The pass is a member so that ForgetElement can strike windows from it while the loop runs.
  // Windows queued by a destructor land in the emptied freeQueue and wait for the next call.
  freePass_.swap(freeQueue);
  while (!freePass_.empty()) {
    Tqo_GrBasic* window = freePass_.front();
    // Removes each copy before the delete: a pass of A, B, A is just B by the time A is destroyed.
    std::erase(freePass_, window);
    if (window == nullptr) continue;
    RemoveWindow(window);
    delete window;
  }
}

void Tqo_MenuHandler::AddWindow(Tqo_GrBasic* window) {
  windows.Add(window);
  ++windowCount;
}

void Tqo_MenuHandler::RemoveWindow(Tqo_GrBasic* window) {
  // The count falls only if the window was listed. Modality, pop-ups, drag source and queues are
  // left alone here; ForgetElement drops those.
  if (windows.Remove(window) >= 0) --windowCount;
  if (window == nullptr) return;
  if (window->Contains(focused)) focused = nullptr;
  if (window->Contains(Hover())) MouseHover.widgetUnderMouse = nullptr;
  if (window->Contains(LastHover())) MouseHover.widgetUnderMouseLastFrame = nullptr;
}

void Tqo_MenuHandler::SetWindowVisible(Tqo_GrBasic* window, bool visible) {
  if (window == nullptr) return;
  if (IsRegistered(window)) window->SetVisible(visible);
  if (visible) return;
  if (window->Contains(focused)) {
    focused = nullptr;
    window->focused = false;
  }
  if (Hover() == window) MouseHover.widgetUnderMouse = nullptr;
  // Ends modality directly, so neither ModalityTaken nor ModalWindowSetHook runs on this path.
  if (modalWindow == window) {
    modal = false;
    modalWindow = nullptr;
  }
}

Tqo_GrBasic* Tqo_MenuHandler::FocusWidget(Tqo_GrBasic* element) {
  Tqo_GrBasic* previous = focused;
  // Focusing the element that already has the focus neither shows nor raises its window.
  if (element == focused) return previous;
  if (focused != nullptr) focused->SetFocused(false);
  if (element != nullptr) {
    // Searches from the end because the last window is drawn last and so lies on top. An element
    // in no registered window still gets the focus, with nothing raised.
    for (int32_t i = windows.Count() - 1; i >= 0; --i) {
      Tqo_GrBasic* window = windows.Get(i);
      if (window == nullptr || !window->Contains(element)) continue;
      window->SetVisible(true);
      windows.BringToFront(i);
      break;
    }
    element->focused = true;
  }
  focused = element;
  return previous;
}

void Tqo_MenuHandler::FocusWidgetUnderMouse() {
  TObject* hover = Hover();
  if (hover != nullptr && hover == focused) return;
  if (focused != nullptr) focused->SetFocused(false);
  Tqo_GrBasic* element = AsElement(hover);
  // No hover, or a scene object that is no widget, clears the focus; PressWidgetUnderMouse relies
  // on this to leave the press to the scene.
  if (element == nullptr) {
    focused = nullptr;
    return;
  }
  for (int32_t i = windows.Count() - 1; i >= 0; --i) {
    Tqo_GrBasic* window = windows.Get(i);
    if (window == nullptr || !window->Contains(element)) continue;
    windows.BringToFront(i);
    element->focused = true;
    focused = element;
    return;
  }
}

void Tqo_MenuHandler::ResetInput() {
  MouseHover.widgetUnderMouseLastFrame = nullptr;
  MouseHover.widgetUnderMouse = nullptr;
  if (focused != nullptr) focused->SetFocused(false);
  focused = nullptr;
  modal = false;
  modalWindow = nullptr;
}

void Tqo_MenuHandler::TrackMouse(int32_t x, int32_t y) {
  // Only a changed position restarts the delay. With the pointer at rest since tick 1000, the hint
  // is due from tick 1401, as the test in DrawWindows is a strict "more than 400".
  if (x != mouseX || y != mouseY) hoverStart = FrameTick;
  mouseX = x;
  mouseY = y;
}

std::function<void(Tqo_GrBasic* window)> ModalWindowSetHook;

void Tqo_MenuHandler::SetModal(bool flag, Tqo_GrBasic* window) {
  // Called before the fields change, so the handler still finds its window noted as the modal one.
  // Setting the same window again tells it too.
  if (flag && modal && modalWindow != nullptr) modalWindow->ModalityTaken(*this);
  if (ModalWindowSetHook) ModalWindowSetHook(window);
  modal = flag;
  modalWindow = flag ? window : nullptr;
}

void Tqo_MenuHandler::SetPopup(Tqo_GrBasic* element) {
  // The old pop-up disappears at once, while the new one is shown by the next FlushQueues. Null
  // just closes the old one.
  if (popup != nullptr) popup->SetVisible(false);
  popup = element;
  if (element != nullptr) QueueShow(element);
}

void Tqo_MenuHandler::SetPopupForm(Tqo_GrBasic* form) {
  if (popupForm != nullptr) popupForm->SetVisible(false);
  popupForm = form;
  if (form != nullptr) QueueShow(form);
}

void Tqo_MenuHandler::UnqueueShow(Tqo_GrBasic* element) {
  if (element != nullptr) EraseFirst(showQueue, element);
}

void Tqo_MenuHandler::UnqueueHide(Tqo_GrBasic* window) {
  if (window != nullptr) EraseFirst(hideQueue, window);
}

void Tqo_MenuHandler::FlushQueues() {
  // Each pass works on the queue as it stood; what its handlers queue waits for the next tick.
  std::vector<Tqo_GrBasic*> pass;
  // Hides come first, so a window in both queues ends up visible.
  pass.swap(hideQueue);
  for (Tqo_GrBasic* window : pass) {
    if (window != nullptr) SetWindowVisible(window, false);
  }
  pass.clear();
  pass.swap(showQueue);
  for (size_t i = 0; i < pass.size(); ++i) {
    if (pass[i] == nullptr) continue;
    // Focusing shows and raises the window that contains the element; the next call shows the
    // element itself. The last one queued keeps the focus.
    FocusWidget(pass[i]);
    pass[i]->SetVisible(true);
  }
  // Frees last, so a window queued for both showing and freeing still exists while it is shown.
  FreeQueuedWindows();
}

void Tqo_MenuHandler::StartFrame() {
  TObject* hover = Hover();
  TObject* last = LastHover();
  // No leave or enter events are raised while the left button is held, but the hover still moves
  // on to the new frame below.
  if (hover != last && (mouseState & kLeftHeld) == 0) {
    try {
      if (Tqo_GrBasic* element = AsElement(last)) element->MouseLeave();
      if (Tqo_GrBasic* element = AsElement(hover)) element->MouseEnter();
    } catch (const std::exception&) {
      // A failing hover event skips the rest of this step for this frame.
    }
  }
  MouseHover.StartFrame();
}

void Tqo_MenuHandler::DrawWindows() {
  hitTestX_ = mouseX;
  hitTestY_ = mouseY;
  for (int32_t i = 0; i < windows.Count(); ++i) {
    if (Tqo_GrBasic* window = windows.Get(i)) window->PaintAndHitTest(*this);
  }
  if (HudServices != nullptr && HudServices->NoteForm() != nullptr) HudServices->DrawNotePane();
  const bool carrying = qo_Cursor != nullptr && qo_Cursor->carrying;
  // Read after the painting loop, so the hint follows the claims made in this frame.
  Tqo_GrBasic* hover = AsElement(Hover());
  if (popup == nullptr && FrameTick - hoverStart > kHintDelayMs && !carrying && hover != nullptr &&
      hover->hasHint) {
    hover->ShowHint();
  }
  if (dynamic_cast<TItemDragSource*>(dragSource) != nullptr && qo_DXSurItemDB != nullptr) {
    // Offsets the icon from the pointer: with the mouse at (100, 80) it is drawn at (82, 62).
    qo_DXSurItemDB->DrawItemIcon(mouseX - 18, mouseY - 18, draggedItem, true);
  }
  draggedItem = 0;
}

void Tqo_MenuHandler::RefreshHitTest(int32_t x, int32_t y) {
  TrackMouse(x, y);
  if (x == hitTestX_ && y == hitTestY_) return;
  hitTestX_ = x;
  hitTestY_ = y;
  if (AsElement(Hover()) != nullptr) MouseHover.widgetUnderMouse = nullptr;
  for (int32_t i = 0; i < windows.Count(); ++i) {
    if (Tqo_GrBasic* window = windows.Get(i)) window->HitTest(*this);
  }
}

void Tqo_MenuHandler::ClaimHover(const TObject* object) {
  MouseHover.widgetUnderMouse = AsHoverOwner(object);
}
void Tqo_MenuHandler::SetHover(const TObject* object) {
  ClaimHover(object);
}
TObject* Tqo_MenuHandler::Hover() const {
  return HoverOwnerObject(MouseHover.widgetUnderMouse);
}
TObject* Tqo_MenuHandler::LastHover() const {
  return HoverOwnerObject(MouseHover.widgetUnderMouseLastFrame);
}

// Compares addresses and calls nothing on the element, which may already be partly destroyed. Only
// exact matches are dropped, so a child needs its own call.
void Tqo_MenuHandler::ForgetElement(const Tqo_GrBasic* element) {
  if (focused == element) focused = nullptr;
  if (modalWindow == element) {
    modalWindow = nullptr;
    modal = false;
  }
  if (dragSource == element) dragSource = nullptr;
  if (popup == element) popup = nullptr;
  if (popupForm == element) popupForm = nullptr;
  if (Hover() == element) MouseHover.widgetUnderMouse = nullptr;
  if (LastHover() == element) MouseHover.widgetUnderMouseLastFrame = nullptr;
  // Covers freePass_ too, which keeps FreeQueuedWindows from deleting a window that went away with
  // another one.
  for (auto* queue : {&showQueue, &hideQueue, &freeQueue, &freePass_}) std::erase(*queue, element);
  while (windows.Remove(const_cast<Tqo_GrBasic*>(element)) >= 0) --windowCount;
}

std::string Tqo_MenuHandler::WindowKindCounts() const {
  std::map<std::string, int32_t> counts;
  for (int32_t i = 0; i < windows.Count(); ++i) {
    const Tqo_GrBasic* window = windows.Get(i);
    if (window == nullptr) continue;
    const char* mangled = typeid(*window).name();
    int status = 0;
    // The demangled name is allocated with malloc, hence the free below; on failure the mangled
    // name is counted instead.
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    ++counts[status == 0 && readable != nullptr ? readable : mangled];
    std::free(readable);
  }
  std::string text;
  for (const auto& [name, count] : counts) {
    if (!text.empty()) text += ' ';
    text += name + ':' + std::to_string(count);
  }
  return text;
}
