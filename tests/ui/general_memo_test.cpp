// The wish memo's loading of a whole text: one stored line per paragraph, longer paragraphs broken
// without losing or splitting characters.
#include "ui/general_memo.h"

#include <gtest/gtest.h>

#include "support/widget_fixture.h"
#include "ui/form.h"

namespace {

class GeneralMemoTest : public WidgetTest {};

TEST_F(GeneralMemoTest, SetTextStoresOneLinePerParagraph) {
  Tqo_Form window;
  Tfy_GeneralMemo memo(&window);
  memo.SetBounds(0, 0, 8 + 8 * 6, 100);  // six bytes per line
  ASSERT_EQ(memo.lineWidth, 6);
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const std::string wide = "\xB0\xA1";  // one two-byte character
  const Case cases[] = {
      {"", {"\r"}},
      {"ab\rcd\r", {"ab\r", "cd\r"}},
      {"abcdef\r", {"abcdef\r"}},
      // A paragraph wider than a line is broken at the width; no byte is lost to a terminator.
      {"abcdefgh\r", {"abcdef\r", "gh\r"}},
      // A two-byte character that would straddle the width goes to the next line whole.
      {"abcde" + wide + "x\r", {"abcde\r", wide + "x\r"}},
      // The last paragraph gets its terminator.
      {"ab\rcd", {"ab\r", "cd\r"}},
  };
  for (const Case& c : cases) {
    memo.SetText(c.text);
    EXPECT_EQ(memo.lines, c.lines) << c.text;
    EXPECT_EQ(memo.lineCount, static_cast<int32_t>(c.lines.size())) << c.text;
    EXPECT_EQ(memo.currentLine, c.lines[0].substr(0, c.lines[0].size() - 1)) << c.text;
    EXPECT_EQ(memo.caretColumn, 0);
  }
  memo.MoveCaretToEnd();
  EXPECT_EQ(memo.caretColumn, 2);
  EXPECT_EQ(memo.totalLength, 6);

  // A memo too narrow for a single glyph still takes one character per line.
  Tfy_GeneralMemo narrow(&window);
  narrow.SetBounds(0, 0, 4, 100);
  narrow.SetText("ab");
  EXPECT_EQ(narrow.lines, (std::vector<std::string>{"a\r", "b\r"}));
}

}  // namespace
