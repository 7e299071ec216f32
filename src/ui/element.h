// Tqo_GrBasic, the base of every widget and window of the game surface: the element record, its
// virtual operations, the child list and the element's stream record.
#pragma once

#include <cstdint>
#include <string>

#include "media/draw_order.h"
#include "platform/rect.h"
#include "services/events.h"
#include "ui/object.h"

class TStream;
class Tqo_MenuHandler;

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// An element: nothing here is a system window. Every element is drawn anew on the back surface each
// frame by the window manager and receives input only through it. Elements are created hidden and
// disabled, with every field 0, nil or empty.
class Tqo_GrBasic : public TObject {
 public:
  // Creates the child list; with a parent, the parent's AddChild takes the new element.
  explicit Tqo_GrBasic(Tqo_GrBasic* parent = nullptr);
  // Destroys the children from the last added to the first, then leaves the parent's child list.
  ~Tqo_GrBasic() override;

  // --- The virtual operations, in the order of their slots.
  virtual int32_t GetCursorKind();
  // Sets visible (false also clears focused), then the same on every child, first to last.
  virtual void SetVisible(bool flag);
  virtual void SetCursorKind(int32_t kind);
  virtual void Paint() = 0;
  // Draws the element and claims the hover when the mouse lies over it. The contract of every class:
  // return at once when not visible; Paint; claim the hover (manager.ClaimHover) when the mouse lies
  // over it; windows then draw their children from the last added to the first.
  virtual void PaintAndHitTest(Tqo_MenuHandler& manager) = 0;
  // The hit test of PaintAndHitTest alone: the same claims, without drawing and without the looks and
  // timers that drawing keeps; windows then test their children in the order they draw them. The window
  // manager runs it when a button event comes at a point the last frame's hit tests did not see. Every
  // class whose PaintAndHitTest claims otherwise than this base overrides it, and its PaintAndHitTest
  // claims through it. The base: the rectangle at the parent's client origin, when visible.
  virtual void HitTest(Tqo_MenuHandler& manager);
  virtual void ShowHint() {}
  // Fire the mouse-enter and mouse-leave events when set.
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void DblClick() {}
  // Mouse input; x, y in screen coordinates.
  virtual void MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual void MouseUp(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual void RightMouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  virtual void RightMouseUp(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  // The mouse moved while the left button is held.
  virtual void MouseDrag(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {}
  // Never called by the toolkit; an item grid fills it.
  virtual void HoverHook() {}
  virtual void KeyDown(uint16_t /*key*/, TShiftState /*shift*/) {}
  virtual void KeyUp(uint16_t /*key*/, TShiftState /*shift*/) {}
  // The element record (see SaveToStream); EReadError on short or impossible data.
  virtual void LoadFromStream(TStream& stream);
  virtual void SaveToStream(TStream& stream);
  // Appends the child, counts it and becomes its parent.
  virtual void AddChild(Tqo_GrBasic* child);
  // Stores the four values unchanged, without clamping.
  virtual void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  virtual void SpareHook() {}
  // Called on the modal window when another window takes modality from it (the manager passes the
  // manager itself): the standard boxes step aside and answer as cancelled; other windows keep theirs.
  virtual void ModalityTaken(Tqo_MenuHandler& /*manager*/) {}
  // True for nullptr, this element, and anything a child contains.
  virtual bool Contains(const TObject* object) const;

  // --- Plain operations.
  TRect GetBoundsRect() const;
  // Removes the child; when the list became shorter, the child loses its parent.
  void RemoveChild(Tqo_GrBasic* child);
  // Negative values are stored as 0.
  Tqo_GrBasic* SetLeft(int32_t value);
  Tqo_GrBasic* SetTop(int32_t value);
  void SetWidth(int32_t value);
  void SetHeight(int32_t value);
  void SetBackColor(uint16_t color) { backColor = color; }
  void SetTextColor(uint16_t color) { textColor = color; }
  Tqo_GrBasic* SetEnabled(bool flag);
  void SetHint(std::string text) { hint = std::move(text); }
  void SetHasHint(bool flag) { hasHint = flag; }
  void SetCaption(std::string text) { caption = std::move(text); }
  // Stores the flag; false also clears the focused flag of each direct child (not deeper).
  void SetFocused(bool flag);

  // The parent window's client origin, or (0, 0) without a parent window.
  TPoint ParentClientOrigin() const;
  // Screen position of the element: the parent's client origin plus left and top.
  TPoint ScreenPosition() const;

  // --- The element record.
  Tqo_GrBasic* parent = nullptr;
  Tqo_ZOrderList<Tqo_GrBasic> children;
  int32_t childCount = 0;
  int32_t pictureId = 0;     // own picture in the interface picture store; -1 for none
  uint8_t textDrawMode = 0;  // handed to the text renderer unchanged
  int32_t borderWidth = 0;
  int32_t tag = 0;
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  uint16_t backColor = 0;
  uint16_t textColor = 0;
  bool enabled = false;
  bool hasHint = false;
  bool visible = false;
  bool focused = false;
  int32_t cursorKind = 0;  // 0 = arrow
  int32_t value = 0;
  std::string hint;
  std::string caption;
  int32_t captionX = 0;  // caption offset from the element's own position
  int32_t captionY = 0;
  uint8_t fontSize = 0;  // 0, 1 or 2
  uint16_t secondColor = 0;
  TNotifyEvent onMouseEnter;
  TNotifyEvent onMouseLeave;

 protected:
  // True when the screen point lies inside (left, top, left + width, top + height) placed at
  // `origin`, right and bottom edges excluded.
  bool RectangleHit(TPoint origin, int32_t x, int32_t y) const;
  // PaintAndHitTest of an element that takes the mouse over its whole rectangle: nothing when hidden,
  // else Paint, then the base HitTest.
  void PaintAndClaimRectangle(Tqo_MenuHandler& manager);
};
