// Tfy_GeneralMemo, the multi-line editor of the sky-lantern wish: a TLir_Memo that loads a whole text
// paragraph by paragraph, one stored line per carriage return.
#pragma once

#include <string>

#include "ui/memo_editors.h"

class Tfy_GeneralMemo : public TLir_Memo {
 public:
  using TLir_Memo::TLir_Memo;

  // Clears the memo, then stores each paragraph (ended by a carriage return) as a line. A paragraph
  // wider than a line is broken into lines of at most the line width without splitting a character,
  // and a last paragraph without a carriage return gets one, so that no shown byte is taken for the
  // unseen terminator. The caret's line becomes the first.
  void SetText(const std::string& text);
  // The caret goes behind the last character of its line.
  void MoveCaretToEnd();
};
