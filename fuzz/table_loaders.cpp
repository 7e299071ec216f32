// Fuzz target: the start-up table loaders (effects, daily login, move map) on arbitrary file bytes.
// The first byte chooses the loader; the rest is the file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/day_login_table.h"
#include "common/effect_table.h"
#include "common/move_map_table.h"
#include "platform/exceptions.h"
#include "platform/message_box.h"
#include "platform/streams.h"

namespace {

const std::string& ScratchFile() {
  static const std::string name = [] {
    char path[] = "/tmp/jichuan_fuzz_table_XXXXXX";
    int fd = mkstemp(path);
    if (fd >= 0) close(fd);
    return std::string(path);
  }();
  return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  MessageBoxCapture = [](const std::string&) {};
  {
    TFileStream file(ScratchFile(), FileMode::Create);
    file.Write(data + 1, size - 1);
  }
  try {
    switch (data[0] % 3) {
      case 0: {
        TEffectTBManager table;
        if (table.Load(ScratchFile())) {
          for (int32_t i = 0; i < table.Count(); ++i) table.FindEffect(table.Record(i).id);
        }
        break;
      }
      case 1: {
        TDayLoginItemTBManager table;
        if (table.Load(ScratchFile())) table.FindDay(table.HighestDay());
        break;
      }
      default: {
        TPlugIn_Common table;
        if (table.Load(ScratchFile())) {
          for (int32_t i = 0; i < table.Count(); ++i) table.Record(i).name.str();
        }
        break;
      }
    }
  } catch (const Exception&) {
    // Damaged files are reported by exceptions; anything else is a finding.
  }
  return 0;
}
