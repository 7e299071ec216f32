// The post office's job window (TVO_PostOfficeWorkForm) and its list (TVO_PostOfficeListBox): the wages of
// the offered delivery jobs; a line chosen takes its job. The window lives with the post office's handle
// (TVO_PostOfficeHandle, commerce_handles.h), is registered when the jobs arrive and is not modal.
#pragma once

#include "features/commerce/escort_windows.h"

// The agency's list without the multi-select hint, tooltip and count caption: a click selects the line
// under the pointer and makes it the anchor, keeping the other selections; a right click deselects it and
// leaves the anchor.
class TVO_PostOfficeListBox : public TVO_BodyGaurdListBox {
 public:
  using TVO_BodyGaurdListBox::TVO_BodyGaurdListBox;

  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

 protected:
  void DrawHoveredLineExtras(int32_t /*line*/) override {}
  void DrawCountCaption() override {}
};

class TVO_PostOfficeWorkForm : public Tqo_Form {
 public:
  TVO_PostOfficeWorkForm();
  ~TVO_PostOfficeWorkForm() override;

  // The lines replaced, the window registered (once) and shown.
  void ShowLines(const std::vector<std::string>& lines);

  void Paint() override;

  TVO_PostOfficeListBox* list;  // children, owned by the window
  Tqo_CloseButton* closeBox;
  int32_t backgroundPicture = -1;
};

// The window while the post office's handle exists.
extern TVO_PostOfficeWorkForm* VO_PostOfficeWorkForm;
