// The window manager's record of the object under the mouse, kept here because the hit-test pastes of
// the pictures write it while the window manager (a higher layer) reads it to raise the hover entry
// and exit events. Owners are plain object identities: a window, a widget, a person on the map.
#pragma once

struct TMouseHover {
  // The object under the mouse in the frame being drawn; the last hit-test paste of the frame wins.
  const void* widgetUnderMouse = nullptr;
  // The object under the mouse in the previous frame.
  const void* widgetUnderMouseLastFrame = nullptr;

  // At the start of each frame's drawing: the current object becomes last frame's, and none is current,
  // so that every frame decides it anew.
  void StartFrame() {
    widgetUnderMouseLastFrame = widgetUnderMouse;
    widgetUnderMouse = nullptr;
  }
};

// The single record; the window manager's two fields are these.
extern TMouseHover MouseHover;
