// Fuzz target of the look-up file: the input is prlfile\LookUpItem.txt of the client folder, read into
// the entries of a look-up text input of kind 4; each entry is the start of one of its lines, at most 30
// bytes, cut between whole characters.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "hud/lookup_input.h"
#include "media/resource_root.h"
#include "platform/streams.h"
#include "support/test_dirs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ScratchDir dir;
  const std::string text(reinterpret_cast<const char*>(data), size);
  ClientRoot = dir.Path();
  dir.Write("prlfile/LookUpItem.txt", text);
  const std::vector<std::string> lines = SplitTextLines(text);
  TDox_TextInputForm form(kLookupItemFile);
  Check(form.entries.size() == lines.size());
  Check(form.dropDown->itemCount == static_cast<int32_t>(lines.size()));
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& entry = form.entries[i];
    Check(entry.size() <= 30 && lines[i].compare(0, entry.size(), entry) == 0);
    Check(entry.size() >= 29 || entry.size() == lines[i].size());
    // A cut falls between characters of the line (a byte of 0x81 or above leads a pair).
    size_t at = 0;
    while (at < entry.size()) at += static_cast<uint8_t>(lines[i][at]) >= 0x81 ? 2 : 1;
    Check(at == entry.size() || entry.size() == lines[i].size());
    form.PickEntry(static_cast<int32_t>(i));
  }
  form.OpenDropDown();
  form.CloseAndFree();
  return 0;
}
