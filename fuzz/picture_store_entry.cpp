// Fuzz target of the interface picture store: any bytes as a 16-bit entry, an 8-bit entry and a run-time
// picture stream, each drawn onto a surface and a canvas by both drawing paths and hit-tested. The
// archives are held in memory (the store's entry for archives already open), so nothing is written.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "media/mrg_file.h"
#include "media/picture_store.h"
#include "platform/display_surfaces.h"
#include "platform/exceptions.h"
#include "platform/streams.h"
#include "support/mrg_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TDirectDraw ddraw;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto archive = [](const std::string& name, const std::vector<MrgFixtureEntry>& entries) {
    const std::string file = MakeMrgArchive(entries);
    return std::make_unique<Tqo_MrgFile>(name, std::vector<uint8_t>(file.begin(), file.end()));
  };
  TMemoryStream stream(std::vector<uint8_t>(data, data + size));
  QrPictureStreams = {&stream, nullptr};
  PoolPixels = 64;  // small enough for pictures to find no room
  try {
    TPictureArchives archives;
    archives.pictures[0] = archive(
        "pic\\menu.mrg", {{"p", bytes}, {"q", std::string("\x01\0\0\0\x01\0\0\0\x02\0\0\0\x34\x12", 14)}});
    archives.pictures[12] = archive("pic\\KComMrg.mrg", {{"k", bytes}});
    Tqo_CachePicDB store(std::move(archives), ddraw);
    TDirectDrawSurface target(ddraw);
    target.SetSize(8, 8);
    Tqo_PlainPic canvas;
    canvas.SetSize(8, 8);
    const std::array<int32_t, 4> ids = {store.FindPictureId("p"), store.FindPictureId("k"),
                                        store.QrPictureId1, store.FindPictureId("q")};
    for (int32_t round = 0; round < 2; ++round) {
      store.DrawFromMemory = static_cast<uint8_t>(round);
      store.VideoBudget = round == 0 ? 1 << 20 : 0;
      for (int32_t id : ids) {
        store.DrawPicture(id, target, -1, 2, round == 0);
        store.DrawPicturePart(id, target, 3, -2, TRect{1, 1, 5, 4}, true);
        store.StretchDrawPicture(id, target, TRect{-2, 1, 9, 7}, TRect{0, 0, 3, 5}, false);
        store.DrawPictureToCanvas(id, canvas, 2, 2, true);
        store.IsOpaqueAt(id, 1, 1);
      }
      for (int i = 0; i < 3; ++i) store.AgeCaches();
    }
  } catch (const Exception&) {
  }
  QrPictureStreams = {nullptr, nullptr};
  return 0;
}
