// Widgets in the look of the system's ordinary controls (grey face, white fields, dark text), drawn with
// plain fills and the small glyphs instead of interface pictures, for the tool panels that stand in a
// side window beside the game: label, button, check box, one-line edit, drop-down list, group frame,
// page tabs, tree and a long memo. Texts are GB. A TPlainWidgetHost owns one set of them, paints them on
// the side window's picture and hands them that window's mouse and keys: the game's window manager never
// sees them. Positions are pixels of the side window's picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/side_window.h"
#include "services/events.h"
#include "ui/element.h"

class TDirectDrawSurface;

namespace plain_colours {
inline constexpr uint16_t kFace = 0xC618;       // the window and button face
inline constexpr uint16_t kField = 0xFFFF;      // edit, list and tree background
inline constexpr uint16_t kText = 0x0000;       // captions and entries
inline constexpr uint16_t kGreyText = 0x8410;   // disabled captions
inline constexpr uint16_t kShadow = 0x8410;     // frames
inline constexpr uint16_t kLight = 0xFFFF;      // the lit edge of raised frames
inline constexpr uint16_t kSelection = 0x0010;  // selected entry background (navy)
inline constexpr uint16_t kSelectedText = 0xFFFF;
}  // namespace plain_colours

// The common base: its rectangle, its events and what the host asks of it.
class Tqo_PlainControl : public Tqo_GrBasic {
 public:
  explicit Tqo_PlainControl(Tqo_GrBasic* parent);
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // True when the picture point lies in the control (its rectangle; a dropped list adds its list).
  virtual bool Hit(int32_t x, int32_t y) const;
  // Whether a press gives the control the keyboard focus.
  virtual bool TakesFocus() const { return false; }
  // One typed character (a GB byte); a double-byte character comes as two calls.
  virtual void TypeChar(char /*c*/) {}
  virtual void Paste(const std::string& /*gbText*/) {}
  virtual void Wheel(int32_t /*steps*/) {}
  // Painted after every other control (an open drop-down list).
  virtual void PaintOverlay() {}

  // The control's own change (a tick, a choice, an edit) and its click or double click.
  TNotifyEvent onChange;
  TNotifyEvent onClick;
  TNotifyEvent onDblClick;

 protected:
  uint16_t CaptionColour() const;
  void Changed() {
    if (onChange) onChange(this);
  }
};

// A caption; it takes no presses (the control under it does).
class Tqo_PlainLabel : public Tqo_PlainControl {
 public:
  explicit Tqo_PlainLabel(Tqo_GrBasic* parent);
  void Paint() override;
  bool Hit(int32_t /*x*/, int32_t /*y*/) const override { return false; }
};

class Tqo_PlainButton : public Tqo_PlainControl {
 public:
  explicit Tqo_PlainButton(Tqo_GrBasic* parent);
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  bool pressed = false;
};

class Tqo_CheckBox : public Tqo_PlainControl {
 public:
  explicit Tqo_CheckBox(Tqo_GrBasic* parent);
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // Sets the tick; onChange runs when it changed.
  void SetChecked(bool flag);
  bool checked = false;
};

// A one-line edit; `keyFilter` may replace a typed character (0 drops it), as a key-press handler does.
class Tqo_PlainEdit : public Tqo_PlainControl {
 public:
  explicit Tqo_PlainEdit(Tqo_GrBasic* parent);
  void Paint() override;
  bool TakesFocus() const override { return enabled; }
  void TypeChar(char c) override;
  void KeyDown(uint16_t key, TShiftState shift) override;
  void Paste(const std::string& gbText) override;
  void SetText(std::string value);
  std::string text;
  size_t maxLength = 255;
  bool readOnly = false;
  std::function<char(char)> keyFilter;
};

// A drop-down list without free text: the chosen entry, and a list that opens below it on a press.
class Tqo_DropDownList : public Tqo_PlainControl {
 public:
  explicit Tqo_DropDownList(Tqo_GrBasic* parent);
  void Paint() override;
  void PaintOverlay() override;
  bool Hit(int32_t x, int32_t y) const override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Wheel(int32_t steps) override;
  // Sets the chosen entry (-1 or an index outside the items: none); onChange runs when it changed.
  void SetItemIndex(int32_t index);
  // The chosen entry's text, empty when none.
  std::string Text() const;
  std::vector<std::string> items;
  int32_t itemIndex = -1;
  bool dropped = false;
  int32_t firstShown = 0;  // first entry in the open list
  static constexpr int32_t kRowsShown = 8;

 private:
  int32_t RowHeight() const;
  TRect ListRect() const;
};

class Tqo_GroupFrame : public Tqo_PlainControl {
 public:
  explicit Tqo_GroupFrame(Tqo_GrBasic* parent);
  void Paint() override;
  bool Hit(int32_t /*x*/, int32_t /*y*/) const override { return false; }
};

// A row of tabs over a framed page: each tab can be hidden; a press on a tab makes its page active.
class Tqo_PageTabs : public Tqo_PlainControl {
 public:
  explicit Tqo_PageTabs(Tqo_GrBasic* parent);
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  int32_t AddPage(std::string caption);
  // The tab under the point, -1 when none.
  int32_t TabAt(int32_t x, int32_t y) const;
  void SetActivePage(int32_t page);
  struct Page {
    std::string caption;
    bool tabVisible = true;
  };
  std::vector<Page> pages;
  int32_t activePage = 0;
  static constexpr int32_t kTabHeight = 20;

 private:
  TRect TabRect(size_t page) const;
};

// A read-only tree: nodes in the order of a top-down walk (a node's absolute index), each with its
// parent (-1 at the top level); all nodes are shown expanded. A press selects a row, a double click
// runs onDblClick; a disabled tree is greyed and takes neither.
class Tqo_TreeView : public Tqo_PlainControl {
 public:
  explicit Tqo_TreeView(Tqo_GrBasic* parent);
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void DblClick() override;
  void Wheel(int32_t steps) override;
  // Adds a node under `parentNode` (-1 or an index outside the tree: at the top level); its absolute
  // index, which is its place in the walk once the tree is built in walk order.
  int32_t AddNode(std::string caption, int32_t parentNode);
  void Clear();
  int32_t Depth(int32_t node) const;
  // The node shown in the row under the point, -1 when none.
  int32_t NodeAt(int32_t x, int32_t y) const;
  struct Node {
    std::string caption;
    int32_t parent = -1;
  };
  // The nodes in walk order (children follow their parent and its earlier children).
  std::vector<Node> nodes;
  int32_t selected = -1;
  int32_t firstShown = 0;
};

// A multi-line text of any length up to `maxLength` bytes (lines end with "\r\n"), typed, pasted and
// filled by the program; it keeps its last line in sight as it grows.
class Tqo_LongMemo : public Tqo_PlainControl {
 public:
  explicit Tqo_LongMemo(Tqo_GrBasic* parent);
  void Paint() override;
  bool TakesFocus() const override { return enabled && !readOnly; }
  void TypeChar(char c) override;
  void KeyDown(uint16_t key, TShiftState shift) override;
  void Paste(const std::string& gbText) override;
  void Wheel(int32_t steps) override;
  // The lines of the text (without their ends).
  std::vector<std::string> Lines() const;
  void AddLine(const std::string& line);
  void SetText(std::string value);
  void Clear();
  // Overwrites the text's bytes before emptying it (a memo that held secrets).
  void Wipe();
  std::string text;
  size_t maxLength = 64 * 1024;
  bool readOnly = false;
  // Each line shows its first blank-separated field and stars for the rest (card passwords).
  bool maskAfterFirstField = false;
  int32_t firstShown = 0;

 private:
  void Append(const std::string& gbText);
  int32_t RowsShown() const;
  void ScrollToEnd();
};

// Owns the controls of one side window: paints them on its picture and routes that window's input.
class TPlainWidgetHost {
 public:
  TPlainWidgetHost();
  ~TPlainWidgetHost();
  TPlainWidgetHost(const TPlainWidgetHost&) = delete;
  TPlainWidgetHost& operator=(const TPlainWidgetHost&) = delete;

  // The parent of the controls; they are freed with the host.
  Tqo_GrBasic& Root() { return *root_; }
  template <class T>
  T* Add(int32_t left, int32_t top, int32_t width, int32_t height, std::string caption = {}) {
    T* control = new T(root_.get());
    control->SetBounds(left, top, width, height);
    control->caption = std::move(caption);
    return control;
  }
  // Fills the picture with the face colour and paints every visible control, open lists last.
  void Paint(TDirectDrawSurface& picture);
  void MouseDown(int32_t x, int32_t y, TShiftState shift);
  void MouseUp(int32_t x, int32_t y, TShiftState shift);
  void DblClick(int32_t x, int32_t y);
  void Wheel(int32_t x, int32_t y, int32_t steps);
  // Keys go to the focused control; Ctrl+V pastes the clipboard there.
  void KeyDown(uint16_t key, TShiftState shift);
  // Typed GB text to the focused control.
  void TypeText(const std::string& gbText);
  // One event of the side window: presses and releases of the left button, double clicks, the wheel,
  // keys and typed text (UTF-8, turned into the display's code page) reach the controls; false for what
  // is not input (the close box, which the owner answers).
  bool Handle(const TSideEvent& event);
  // Shows or hides the window and moves it to (left, top) as its owner's model says; kept on top and
  // made opaque by `alpha` when it appears. True on the call that shows it.
  static bool Follow(TSideWindow& window, bool visible, int32_t left, int32_t top, bool topmost,
                     uint8_t alpha = 255);
  // Paints the controls on the picture and shows it in the window, when the window is visible.
  void Present(TSideWindow& window, TDirectDrawSurface& picture);
  Tqo_PlainControl* Focused() const { return focused_; }
  void SetFocus(Tqo_PlainControl* control) { focused_ = control; }

 private:
  Tqo_PlainControl* ControlAt(int32_t x, int32_t y) const;
  void CloseListsExcept(const Tqo_PlainControl* keep);
  std::unique_ptr<Tqo_GrBasic> root_;
  Tqo_PlainControl* focused_ = nullptr;
  Tqo_PlainControl* pressed_ = nullptr;
};
