// Fuzz target: any text given to an editor or memo (link markers included), then any typed bytes and
// editing keys, keep the carets inside the texts and the memos on existing lines, and paint safely.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "media/item_table_view.h"
#include "platform/machine_facts.h"
#include "ui/editor.h"
#include "ui/memo_editors.h"

namespace {

// Byte values from 0xE0 on are keys.
constexpr uint8_t kFirstKeyByte = 0xE0;
constexpr std::array<uint16_t, 14> kKeys = {8, 9, 13, 27, 33, 34, 35, 36, 37, 38, 39, 40, 45, 46};

// A small item table: item numbers 0..255 map to records 0..3, one of them beyond the table's end.
struct FuzzItemTable {
  std::vector<uint16_t> idMap = std::vector<uint16_t>(kItemIdMapEntries, 0);
  std::vector<uint8_t> records = std::vector<uint8_t>(3 * kItemDefinitionBytes, 0);
  FuzzItemTable() {
    for (size_t i = 0; i < 256; ++i) idMap[i] = static_cast<uint16_t>(i % 4);
    idMap[255] = 30001;
    const std::string names[] = {"", "ab", std::string("x\0y", 3)};
    for (size_t r = 0; r < 3; ++r) {
      records[r * kItemDefinitionBytes] = static_cast<uint8_t>(names[r].size());
      for (size_t k = 0; k < names[r].size(); ++k) records[r * kItemDefinitionBytes + 1 + k] = names[r][k];
    }
    ItemTableView.idMap = idMap.data();
    ItemTableView.records = records.data();
    ItemTableView.recordCount = 3;
  }
};

void CheckEditor(const Tqo_Editor& e) {
  Check(e.displayCaret >= 0 && e.displayCaret <= e.displayLength);
  Check(e.rawCaret >= 0 && e.rawCaret <= e.rawLength);
  Check(e.rawLength == static_cast<int32_t>(e.rawText.size()));
  Check(e.linkCount <= kMaxItemLinks);
  Check(e.GetItemLinkBytes().size() == 1u + 5u * e.linkCount);
}

void CheckLir(const TLir_Memo& m) {
  Check(m.CaretLine() >= 0 && m.CaretLine() < static_cast<int32_t>(m.lines.size()));
  Check(m.caretColumn >= 0 && m.caretColumn <= static_cast<int32_t>(m.currentLine.size()));
}

// Typing never takes the total past its limit (a text set from outside may start beyond it).
void CheckLirTyped(const TLir_Memo& m) {
  CheckLir(m);
  Check(m.totalLength <= TLir_Memo::kTotalLimit);
}

void CheckDox(const TDox_Memo& m) {
  Check(!m.lines.empty());
  Check(m.caretLine >= 0 && m.caretLine < static_cast<int32_t>(m.lines.size()));
  Check(m.caretColumn >= 0 && m.caretColumn <= static_cast<int32_t>(m.currentLine.size()));
}

template <class Widget, class Checker>
void Play(Widget& widget, const uint8_t* data, size_t size, Checker check) {
  for (size_t i = 0; i < size; ++i) {
    if (data[i] >= kFirstKeyByte) {
      widget.KeyDown(kKeys[(data[i] - kFirstKeyByte) % kKeys.size()], 0);
    } else {
      widget.InsertChar(static_cast<char>(data[i]));
    }
    check(widget);
    widget.Paint();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzItemTable items;
  if (size < 2) return 0;
  // Byte 0: widget (bits 0-1), alignment 2 (bit 2), a limit (bit 3), overwrite (bit 4), Big5 input
  // (bit 5), focus (bit 6). Byte 1: the length of the text given before the keys.
  const uint8_t config = data[0];
  const size_t textLength = std::min<size_t>(data[1], size - 2);
  const std::string text(reinterpret_cast<const char*>(data + 2), textLength);
  const uint8_t* keys = data + 2 + textLength;
  const size_t keyCount = size - 2 - textLength;
  Machine().startupLocale = (config & 0x20) != 0 ? 0x0404 : 0x0804;
  const bool focused = (config & 0x40) != 0;
  switch (config & 3) {
    case 0:
    case 1: {
      Tqo_Editor plain(nullptr);
      Tqo_PasswdEditor password(nullptr);
      Tqo_Editor& editor = (config & 3) == 0 ? plain : password;
      editor.SetAlignment((config & 4) != 0 ? 2 : 0);
      if ((config & 8) != 0) editor.SetMaxLength(20);
      editor.SetBounds(3, 4, 90, 20);
      editor.insertMode = (config & 0x10) == 0;
      editor.focused = focused;
      editor.SetText(text);
      CheckEditor(editor);
      Play(editor, keys, keyCount, CheckEditor);
      editor.InsertTextAtCaret(std::string("\0\x01\x00\x00\x00\x00", 6));
      CheckEditor(editor);
      editor.Paint();
      break;
    }
    case 2: {
      TLir_Memo memo(nullptr);
      memo.SetBounds(0, 0, 88, 68);
      memo.insertMode = (config & 0x10) == 0;
      memo.focused = focused;
      if ((config & 8) != 0) {
        memo.SetText(text);
        Play(memo, keys, keyCount, CheckLir);
      } else {
        Play(memo, keys, keyCount, CheckLirTyped);
      }
      break;
    }
    default: {
      TDox_Memo memo(nullptr);
      memo.SetBounds(0, 0, 240, (config & 4) != 0 ? 85 : 30);
      memo.insertMode = (config & 0x10) == 0;
      memo.focused = focused;
      if ((config & 8) != 0) {
        memo.lines = {text};
        memo.Reflow(-1);
        memo.caretLine = static_cast<int32_t>(memo.lines.size()) - 1;
        memo.SetCurrentLine(memo.lines.back());
      }
      Play(memo, keys, keyCount, CheckDox);
      break;
    }
  }
  return 0;
}
