// The box of the widget texts: while a TWidgetTextBox lives, the texts drawn on the back surface stop at
// its rectangle (media/text_box.h), so that a long server text in a window costs what the window shows.
#pragma once

#include <optional>

#include "media/text_box.h"
#include "platform/rect.h"
#include "ui/display_target.h"

class TWidgetTextBox {
 public:
  // Nothing without a back surface.
  explicit TWidgetTextBox(const TRect& box) {
    if (TDirectDrawSurface* surface = BackSurface()) scope_.emplace(*surface, box);
  }

 private:
  std::optional<TTextBoxScope> scope_;
};
