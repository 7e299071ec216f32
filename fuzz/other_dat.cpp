// Fuzz target of Other.dat, the display preferences of the program folder: any bytes are read, written
// back and read again to the same preferences.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/settings_files.h"
#include "support/test_dirs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ScratchDir dir;
  const std::string path = dir.Write("Other.dat", std::string(reinterpret_cast<const char*>(data), size));
  const TDisplayPreferences read = ReadDisplayPreferences(path);
  if (read.fullScreen != (size > 0 && data[0] == 1) || read.automaticMode != (size > 1 ? data[1] : 0))
    std::abort();
  WriteDisplayPreferences(path, read.fullScreen, read.automaticMode);
  const TDisplayPreferences again = ReadDisplayPreferences(path);
  if (again.fullScreen != read.fullScreen || again.automaticMode != read.automaticMode) std::abort();
  return 0;
}
