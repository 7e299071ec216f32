// Fuzz target: arbitrary bytes as the first two frames of the film archive, decoded by the film window
// when it opens and when it moves on to the second frame.
#include <cstdint>
#include <string>

#include "common/timers.h"
#include "media/resource_root.h"
#include "platform/message_box.h"
#include "scene/jpeg_film.h"
#include "support/mrg_writer.h"
#include "support/test_dirs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ScratchDir dir;
  ResourceRoot = dir.Path();
  MessageBoxCapture = [](const std::string&) {};
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  dir.Write("pic/smlanti.mrg", MakeMrgArchive({{"T10001", bytes}, {"T10002", bytes}}));
  FrameTick = 0;
  TB_JPGAnim film(0);
  FrameTick = 131;
  film.Advance();
  return 0;
}
