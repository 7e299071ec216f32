// Tqo_Image, the item cell: one 36 x 36 item icon from the item picture store, and the source of the
// toolkit's drag and drop of items (a press starts a drag in which the pointer carries the icon; the
// release fires a drop event naming the widget under the mouse).
#pragma once

#include <cstdint>
#include <functional>

#include "ui/element.h"

class Tqo_Image : public Tqo_GrBasic {
 public:
  // The image's tag.
  using TTagEvent = std::function<void(TObject* sender, int32_t tag)>;
  // The drag source and the widget under the mouse at the release (null over nothing).
  using TDropEvent = std::function<void(TObject* source, TObject* target)>;

  using Tqo_GrBasic::Tqo_GrBasic;

  Tqo_Image* SetEmpty(bool flag);
  // The item number: the low 16 bits of the picture field.
  uint16_t Item() const { return static_cast<uint16_t>(pictureId & 0xFFFF); }

  // Unless empty, the item's icon, transparent.
  void Paint() override;
  // When visible: paints; takes the mouse over its rectangle unless it is being dragged, so that the
  // widget under the mouse at the release is the drop target.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;
  void DblClick() override;
  // Unless empty: starts the drag (the window manager's drag source, the pointer carries the icon).
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // While dragging: ends the drag and fires the drop event.
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;

  bool empty = false;
  bool dragging = false;
  TTagEvent onDblClick;
  TNotifyEvent onDragStart;
  TDropEvent onDrop;

 protected:
  // The client origin the image's left and top count from: its parent window's.
  virtual TPoint ImageOrigin() const { return ParentClientOrigin(); }
  // Whether the screen point lies on the image's rectangle.
  bool ImageHit(int32_t x, int32_t y) const { return RectangleHit(ImageOrigin(), x, y); }
};

// An item cell whose tooltip shows once the pointer has rested on it for a while: the stay starts when
// the pointer enters (once per stay) and ends when it leaves, which also takes the tooltip down.
class Tqo_TipImage : public Tqo_Image {
 public:
  using Tqo_Image::Tqo_Image;

  void MouseEnter() override;
  void MouseLeave() override;

  // The pointer has stayed on the cell for more than `ms` milliseconds of frame time.
  bool RestedLongerThan(uint32_t ms) const;

  bool hovering = false;
  uint32_t hoverStart = 0;
  // The cell's tooltip was asked for in this stay (cells that show it once per stay).
  bool tooltipShown = false;
};
