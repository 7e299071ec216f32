// The wish memo's loading of a whole text and its caret move to the line's end.
#include "ui/general_memo.h"

#include <string_view>

#include "ui/text_input_support.h"

namespace {

constexpr char kLineEnd = '\r';

}  // namespace

void Tfy_GeneralMemo::SetText(const std::string& text) {
  Clear();
  if (text.empty()) return;
  lines.clear();
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t end = rest.find(kLineEnd);
    const size_t paragraph = end == std::string_view::npos ? rest.size() : end;
    size_t take = paragraph;
    bool consumesEnd = end != std::string_view::npos;
    if (static_cast<int64_t>(paragraph) > lineWidth) {
      // At most a line's width, never half a character, and at least one character.
      take = static_cast<size_t>(CharStartAtOrBefore(rest, std::max(lineWidth, 0)));
      if (take == 0) take = static_cast<size_t>(CharBytesAtColumn(rest, 0));
      consumesEnd = false;
    }
    lines.push_back(std::string(rest.substr(0, take)) + kLineEnd);
    rest.remove_prefix(take + (consumesEnd ? 1 : 0));
  }
  currentLine = lines[0].substr(0, lines[0].size() - 1);
  RecountTotal();
}

void Tfy_GeneralMemo::MoveCaretToEnd() {
  caretColumn = static_cast<int32_t>(currentLine.size());
}
