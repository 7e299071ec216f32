// Fuzz target of the 8-bit picture decoder: any bytes as an entry, then a paste of whatever was decoded.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "media/mem8bit.h"
#include "platform/exceptions.h"
#include "platform/streams.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TMemoryStream stream(std::vector<uint8_t>(data, data + size));
  Tqo_Mem8bit picture;
  try {
    picture.LoadFromStream(stream);
  } catch (const Exception&) {
    return 0;  // sizes that overflow are reported, not decoded
  }
  if (picture.width > 0 && picture.height > 0 && picture.pixels == nullptr) __builtin_trap();
  picture.SetUseKey(true);
  Tqo_PlainPic canvas;
  canvas.SetSize(16, 16);
  canvas.PastePicture(-3, -3, picture, true);
  canvas.PasteHalf(5, 2, picture);
  return 0;
}
