// Interfaces by which the window manager recognises widgets that take characters, pop-ups with their
// own click routes, and icons that are dragged with the pointer.
#pragma once

#include <cstdint>

class TObject;
class Tqo_GrBasic;

// Widgets that take typed characters: the single-line editor and the memos.
class TCharInputTarget {
 public:
  virtual ~TCharInputTarget() = default;
  // One byte of a GB text.
  virtual void InsertChar(char character) = 0;
  // The single-line editor (Tqo_Editor), which also takes clipboard text on a right click.
  virtual bool IsSingleLineEditor() const = 0;
};

// How a press is routed while a pop-up is open.
enum class TPopupRoute {
  Plain,              // hidden by a press elsewhere
  ScrollingDropDown,  // the drop-downs of the look-up text input and the work-allotment window
  DropDownList,       // the drop-down list of the combo box (TB_SelectForm)
  RankPop,            // the ranking pop-up (Tzeb_RankPop)
};

// What a press over an object does to an open drop-down list.
enum class TDropDownPress {
  ClickKeepOpen,   // the object receives a left click and the list stays open
  ClickThenClose,  // the object receives a left click, then the list is closed
  Close,           // the list is closed
};

// A pop-up or pop-up list form (TDox_PopForm) with its own click route and scroll controls.
class TRoutedPopup {
 public:
  virtual ~TRoutedPopup() = default;
  virtual TPopupRoute PopupRoute() const = 0;
  // The scroll controls that keep the pop-up open when pressed; null where absent.
  virtual Tqo_GrBasic* UpControl() = 0;
  virtual Tqo_GrBasic* DownControl() = 0;
  virtual Tqo_GrBasic* ThumbControl() = 0;
  // Drop-down lists: the effect of a press over `hover`.
  virtual TDropDownPress DropDownPress(const TObject* /*hover*/) = 0;
};

// The short-cut, item and equipment images: while one is the drag source, the window manager draws
// the dragged item's icon under the pointer.
class TItemDragSource {
 public:
  virtual ~TItemDragSource() = default;
};

// The tag buttons and command buttons that can be dragged: a drag ended by the pointer's cancel
// reaches them as a right release.
class TCommandDragSource {
 public:
  virtual ~TCommandDragSource() = default;
};
