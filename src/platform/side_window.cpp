// The side windows over SDL: each a window with a streaming 16-bit texture and a queue that the main
// window's pump fills with the window's events; under the null backend a window that keeps its state.
#include "platform/side_window.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "platform/display_surfaces.h"
#include "platform/keyboard.h"
#include "platform/machine_facts.h"
#include "platform/sdl_picture_texture.h"

namespace {

// At most this many events wait in a window's queue; older ones are dropped first (a panel that is not
// read for a while must not grow without end).
constexpr size_t kSideQueueLimit = 256;

// Holds a side window's state and event queue with no real window behind it, so it serves both as
// the null backend's window and as the base of SdlSideWindow. The setters only record values here.
class QueuedSideWindow : public TSideWindow {
 public:
  QueuedSideWindow(int32_t left, int32_t top) : left_(left), top_(top) {}
  void Place(int32_t left, int32_t top) override {
    left_ = left;
    top_ = top;
  }
  int32_t Left() const override { return left_; }
  int32_t Top() const override { return top_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  bool Visible() const override { return visible_; }
  void SetTopmost(bool topmost) override { topmost_ = topmost; }
  void SetOpacity(uint8_t alpha) override { alpha_ = alpha; }
  void Present(const TDirectDrawSurface& /*picture*/) override {}
  bool TakeEvent(TSideEvent& event) override {
    if (queue_.empty()) return false;
    event = std::move(queue_.front());
    queue_.pop_front();
    return true;
  }
  // Called by Deliver. With 256 events waiting, the 257th pushes out the oldest, so the newest
  // input survives and the queue never exceeds the limit.
  void Queue(TSideEvent event) {
    if (queue_.size() >= kSideQueueLimit) queue_.pop_front();
    queue_.push_back(std::move(event));
  }

 protected:
  int32_t left_;
  int32_t top_;
  bool visible_ = false;
  bool topmost_ = false;
  uint8_t alpha_ = 255;
  std::deque<TSideEvent> queue_;
};

class SdlSideWindow;
// The open SDL windows, as plain pointers that own nothing: Open adds a window and its destructor
// takes it out. No lock guards the list, so opening, destroying and delivering must not overlap
// between threads.
std::vector<SdlSideWindow*>& OpenSdlSideWindows() {
  static std::vector<SdlSideWindow*> windows;
  return windows;
}

class SdlSideWindow : public QueuedSideWindow {
 public:
  SdlSideWindow(int32_t left, int32_t top) : QueuedSideWindow(left, top) {}
  ~SdlSideWindow() override {
    std::vector<SdlSideWindow*>& open = OpenSdlSideWindows();
    // Without this, DeliverToSideWindow would call into a destroyed window. For a window whose
    // Open failed, nothing matches and the list stays as it was.
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
  }

  // Registers the window only after SDL has opened it, since Deliver compares events with its id.
  // The window starts hidden, which matches visible_ being false.
  bool Open(int32_t width, int32_t height, const std::string& captionUtf8) {
    if (!sdl_.Open(width, height, captionUtf8, left_, top_, SDL_WINDOW_HIDDEN)) return false;
    OpenSdlSideWindows().push_back(this);
    return true;
  }

  void Place(int32_t left, int32_t top) override {
    QueuedSideWindow::Place(left, top);
    SDL_SetWindowPosition(sdl_.Window(), left, top);
  }
  void SetVisible(bool visible) override {
    QueuedSideWindow::SetVisible(visible);
    if (visible) {
      SDL_ShowWindow(sdl_.Window());
    } else {
      SDL_HideWindow(sdl_.Window());
    }
  }
  void SetTopmost(bool topmost) override {
    QueuedSideWindow::SetTopmost(topmost);
    SDL_SetWindowAlwaysOnTop(sdl_.Window(), topmost ? SDL_TRUE : SDL_FALSE);
  }
  void SetOpacity(uint8_t alpha) override {
    QueuedSideWindow::SetOpacity(alpha);
    SDL_SetWindowOpacity(sdl_.Window(), static_cast<float>(alpha) / 255.0f);
  }

  void Present(const TDirectDrawSurface& picture) override { sdl_.Present(picture); }

  // Takes the event into this window's queue when it is this window's.
  bool Deliver(const SDL_Event& e) {
    TSideEvent event;
    switch (e.type) {
      case SDL_WINDOWEVENT:
        if (e.window.windowID != sdl_.Id()) return false;
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
          event.kind = TSideEvent::Close;
          Queue(std::move(event));
        }
        // Every other event of this window, such as a resize or a focus change, is claimed but not
        // queued, which keeps it from being taken for the main window's.
        return true;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (e.key.windowID != sdl_.Id()) return false;
        event.kind = e.type == SDL_KEYDOWN ? TSideEvent::KeyDown : TSideEvent::KeyUp;
        event.key = VirtualKeyOfScancode(e.key.keysym.scancode, e.key.keysym.mod);
        event.shift = ShiftStateOfModifiers(e.key.keysym.mod);
        Queue(std::move(event));
        return true;
      case SDL_TEXTINPUT:
        if (e.text.windowID != sdl_.Id()) return false;
        event.kind = TSideEvent::Text;
        event.text = e.text.text;
        Queue(std::move(event));
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.windowID != sdl_.Id()) return false;
        event.button = MouseButtonOfSdl(e.button.button);
        event.x = e.button.x;
        event.y = e.button.y;
        // SDL's button events carry no modifier state, so it is asked for separately.
        event.shift = ShiftStateOfModifiers(static_cast<uint16_t>(SDL_GetModState()));
        // The second press of a left double click queues DblClick first and then the usual
        // MouseDown. The copy is needed because event itself is queued below. A third quick press
        // has clicks at 3 and gives only MouseDown.
        if (e.type == SDL_MOUSEBUTTONDOWN && e.button.clicks == 2 && e.button.button == SDL_BUTTON_LEFT) {
          TSideEvent dbl = event;
          dbl.kind = TSideEvent::DblClick;
          Queue(std::move(dbl));
        }
        event.kind = e.type == SDL_MOUSEBUTTONDOWN ? TSideEvent::MouseDown : TSideEvent::MouseUp;
        Queue(std::move(event));
        return true;
      case SDL_MOUSEMOTION:
        if (e.motion.windowID != sdl_.Id()) return false;
        event.kind = TSideEvent::MouseMove;
        event.x = e.motion.x;
        event.y = e.motion.y;
        Queue(std::move(event));
        return true;
      case SDL_MOUSEWHEEL:
        if (e.wheel.windowID != sdl_.Id()) return false;
        event.kind = TSideEvent::Wheel;
        // A flipped wheel reports its values with the sign turned, so negating y restores one
        // direction for callers. A purely horizontal turn has y at 0: it is claimed but not
        // queued.
        event.wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        if (event.wheel != 0) Queue(std::move(event));
        return true;
      default:
        return false;
    }
  }

 private:
  TSdlPictureWindow sdl_;
};

}  // namespace

std::unique_ptr<TSideWindow> OpenSideWindow(int32_t left, int32_t top, int32_t width, int32_t height,
                                            const std::string& captionUtf8) {
  if (!Machine().headless) {
    auto window = std::make_unique<SdlSideWindow>(left, top);
    // A failed Open destroys this object, which was not registered, and falls through to the
    // state-only window, so the caller does not get a null pointer.
    if (window->Open(width, height, captionUtf8)) return window;
  }
  return std::make_unique<QueuedSideWindow>(left, top);
}

bool DeliverToSideWindow(const void* sdlEvent) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
  // The first window that claims the event ends the search. With no SDL side window open, the
  // answer is false.
  for (SdlSideWindow* window : OpenSdlSideWindows()) {
    if (window->Deliver(e)) return true;
  }
  return false;
}
