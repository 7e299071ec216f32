// Tqo_Form, the top-level window: client origin and rectangle, children bounds, frame-picture sets
// and the window's stream record with its labels and editors.
#pragma once

#include <array>
#include <cstdint>

#include "ui/element.h"

class Tqo_Form : public Tqo_GrBasic {
 public:
  // A window without parent, with frame style 1.
  Tqo_Form();

  void Paint() override {}
  // Hidden: nothing. Otherwise Paint, ClaimWindowArea, then (unless it says otherwise) the children
  // from the last added to the first.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // The same without drawing: ClaimWindowArea, then the children's HitTest in the same order.
  void HitTest(Tqo_MenuHandler& manager) override;
  // The element record, the child count, then each label or editor as its kind and its record.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) override;
  // The base AddChild, then the child's rectangle joins the children bounds.
  void AddChild(Tqo_GrBasic* child) override;

  // (left + border, top + border + title height).
  virtual TPoint GetClientOrigin() const;
  // (left + border, top + border + title height, left + width - border, top + height - border).
  virtual TRect GetClientRect() const;
  // Called by multi-line memos when their first visible line changes.
  virtual void FormSpareHook() {}

  // A negative width is stored as 0.
  Tqo_Form* SetBorder(int32_t width);
  // Load the frame-picture sets into the frame slots (style 1 leaves slot 8 as it was).
  void UseFrameStyle1();
  void UseFrameStyle2();
  void UseFrameStyle3();

  int32_t titleHeight = 0;
  TRect childrenBounds;  // in the window's client coordinates; starts empty
  std::array<int32_t, 9> framePictures{};

 protected:
  // The window's own claim, shared by PaintAndHitTest and HitTest: the hover when the mouse lies inside
  // the window's rectangle (screen coordinates). False when the children are neither drawn nor tested
  // after it (a window that shows one picture alone).
  virtual bool ClaimWindowArea(Tqo_MenuHandler& manager);
  // Paints the children from the last added to the first (child 0 ends on top).
  void PaintChildren(Tqo_MenuHandler& manager);
  // Their HitTest in the same order.
  void HitTestChildren(Tqo_MenuHandler& manager);
};

// The kinds of children a window's stream record can hold: 1 label, 2 editor. The classes register
// themselves: a function that creates one with the window as parent, and a test of the class.
constexpr int32_t kStreamChildLabel = 1;
constexpr int32_t kStreamChildEditor = 2;
using StreamChildCreate = Tqo_GrBasic* (*)(Tqo_Form* parent);
using StreamChildTest = bool (*)(const Tqo_GrBasic* element);
void RegisterStreamChildKind(int32_t kind, StreamChildCreate create, StreamChildTest test);
