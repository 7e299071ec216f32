// Fuzz target of the automation panel's settings file: the input is mainpic\PlugIn_0.ini, read into a
// fresh panel and its rows recounted. Every stored edit then holds a plain decimal number, a row whose
// list chooses no item is off, and the settings written back read again to the same controls.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/format.h"
#include "common/move_map_table.h"
#include "fuzz_check.h"
#include "media/resource_root.h"
#include "platform/machine_facts.h"
#include "services/automation_services.h"
#include "support/table_writers.h"
#include "support/test_dirs.h"
#include "tools/plug_in.h"

namespace {

// The stored controls: edits 1..11, check boxes 1..9, lists 1..7.
struct TStoredControls {
  std::string edits[12];
  bool boxes[10] = {};
  int32_t lists[8] = {};
};

TStoredControls Stored(TForm3& panel) {
  TStoredControls s;
  for (int32_t n = 1; n <= 11; ++n) s.edits[n] = panel.Edit(n).text;
  for (int32_t n = 1; n <= 9; ++n) s.boxes[n] = panel.CheckBox(n).checked;
  for (int32_t n = 1; n <= 7; ++n) s.lists[n] = panel.ComboBox(n).itemIndex;
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ScratchDir dir;
  static const bool prepared = [] {
    Machine().headless = true;
    dir.Write("dat/PlugIn_MoveMap.dat", TableFileBytes(std::vector<MoveMapRecord>{}));
    return true;
  }();
  Check(prepared);
  ResourceRoot = dir.Path();
  dir.Write("mainpic/PlugIn_0.ini", std::string(reinterpret_cast<const char*>(data), size));

  TForm3 panel;
  panel.LoadSettings();
  panel.ResetState();
  for (int32_t n = 1; n <= 11; ++n) {
    const std::string& text = panel.Edit(n).text;
    Check(text == Format("%d", TForm3::EditValue(panel.Edit(n))));
  }
  // Without an own character nothing is carried: every row is off, and its label says so in red.
  for (int32_t n = 2; n <= 9; ++n) {
    if (n == 7) continue;
    Check(!panel.CheckBox(n).checked);
  }
  for (int32_t n = 1; n <= 7; ++n) Check(panel.lbl(n).colour == kPanelRed);
  for (int32_t n = 1; n <= 7; ++n) {
    const TPanelComboBox& list = panel.ComboBox(n);
    Check((panel.ItemOfList(list) == 0) == (list.Chosen() < 0));
  }

  const TStoredControls before = Stored(panel);
  panel.SaveSettings();
  TForm3 next;
  next.LoadSettings();
  const TStoredControls after = Stored(next);
  for (int32_t n = 1; n <= 11; ++n) Check(after.edits[n] == before.edits[n]);
  for (int32_t n = 1; n <= 9; ++n) Check(after.boxes[n] == before.boxes[n]);
  for (int32_t n = 1; n <= 7; ++n) Check(after.lists[n] == before.lists[n]);
  ResourceRoot.clear();
  return 0;
}
