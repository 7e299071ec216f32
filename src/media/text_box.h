// The box a text stops at: the text renderer draws every text only inside its box, the target's
// rectangle or the part of it that the live TTextBoxScope gives for that target. A glyph wholly outside
// the box is neither looked up nor drawn, one across its edge is cut at the edge, and a text drawn glyph
// by glyph ends its layout at the first glyph after which nothing more can land inside (its line beyond
// the box's far edge, or the rest of the line past the right edge with no line left to follow inside);
// it then returns the place below the last line it laid out (that line + the line height). So a text of
// any length costs what shows.
#pragma once

#include "platform/rect.h"

class TDirectDrawSurface;
class Tqo_PlainPic;

// The box of the texts drawn onto one target while the scope lives (target pixels; right and bottom
// edges excluded). A scope inside another one for the same target keeps the common part of both; the
// outer box comes back when the inner scope ends. Texts onto other targets stop at their target's edges.
class TTextBoxScope {
 public:
  TTextBoxScope(const TDirectDrawSurface& target, const TRect& box);
  TTextBoxScope(const Tqo_PlainPic& target, const TRect& box);
  ~TTextBoxScope();
  TTextBoxScope(const TTextBoxScope&) = delete;
  TTextBoxScope& operator=(const TTextBoxScope&) = delete;

 private:
  void Enter(const void* target, const TRect& box);
  const void* savedTarget_ = nullptr;
  TRect savedBox_;
};

// The box of a text onto the surface or the picture (one of them non-null).
TRect TextBoxOf(const TDirectDrawSurface* surface, const Tqo_PlainPic* picture);
