// Fuzz target: an archive entry with arbitrary bytes is opened as a JPEG and decoded whole and by a
// rectangle into the shared-size BGR buffer.
#include <cstdint>
#include <string>
#include <vector>

#include "media/jpeg_entry.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "platform/message_box.h"
#include "support/mrg_writer.h"
#include "support/test_dirs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ScratchDir dir;
  static std::vector<uint8_t> buffer(800 * 600 * 3);
  ResourceRoot.clear();
  MessageBoxCapture = [](const std::string&) {};
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string name = dir.Write("jpeg.mrg", MakeMrgArchive({{"jg1", bytes}}));
  Tqo_MrgFile archive(name);
  TIJL_JpgToBmp jpeg;
  jpeg.OpenEntry(archive.IndexOfName("jg1"), archive);
  if (jpeg.IsOpen()) {
    jpeg.DecodeRect(buffer.data(), buffer.size(), TRect{0, 0, jpeg.Width(), jpeg.Height()});
    jpeg.OpenEntry(0, archive);
    jpeg.DecodeRect(buffer.data(), buffer.size(), TRect{jpeg.Width() / 3, 1, jpeg.Width() / 2 + 1, 3});
  }
  return 0;
}
