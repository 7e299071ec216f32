// Fuzz target: an art effect entry of dat\KKF*.dat. The entry is read within its bytes, its pictures
// linked against a small picture archive, and a few frames played in battle and on the map for a kind
// taken from the first byte; the pages held never exceed what the bytes hold, and no read leaves them.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/arts/art_effect_records.h"
#include "fuzz_check.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "support/art_effect_writer.h"
#include "support/null_art_effect_records.h"

namespace {

class FuzzArtSurroundings : public TNullArtEffectSurroundings {
 public:
  FuzzArtSurroundings() {
    const std::string bytes = MakeMrgArchive(
        {{"160", MakeSolidPicture8Entry(4, 3, 0x1234)}, {"1", MakeSolidPicture8Entry(2, 2, 1)}});
    pictures_ =
        std::make_unique<Tqo_MrgFile>("pic\\KongFu.mrg", std::vector<uint8_t>(bytes.begin(), bytes.end()));
    work_.SetSize(800, 600);
  }
  Tqo_MrgFile* PictureArchive(int32_t number) const override {
    return number == 1 ? pictures_.get() : nullptr;
  }
  Tqo_PlainPic* WorkPicture() const override { return &work_; }
  void PlaySound(std::string_view) const override {}
  uint32_t Random(uint32_t) const override { return 1; }

 private:
  std::unique_ptr<Tqo_MrgFile> pictures_;
  mutable Tqo_PlainPic work_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static FuzzArtSurroundings around;
  static Tqo_CachePictures cache;
  cache.SetCapacity(1 << 20);
  qo_CachePictures = &cache;
  TVO_KFEffects effects(around);
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  TVO_KFHandle record;
  record.LoadFromBytes(bytes, "123401", effects);
  Check(record.pages.empty() || record.pages.size() == static_cast<size_t>(record.lastPage) + 1);
  size_t held = 0;
  for (const TPageData& page : record.pages) held += page.frames.size() * 75 + page.marks.size() * 77 + 2;
  Check(held + 6 <= bytes.size() || record.pages.empty());
  record.kind = static_cast<uint8_t>(data[0] % 14);
  for (int32_t call = 0; call < 40; ++call) {
    if (record.PlayInBattle(effects, 100, 100, 100 + data[0] * 3, 300)) record.ResetRun();
    Check(record.currentPage <= TVO_KFHandle::kLastPlayedPage);
  }
  for (int32_t call = 0; call < 40; ++call) {
    if (record.PlayOnMap(effects, 400, 300, 100, 100 + data[0])) record.ResetRun();
  }
  cache.Clear();
  qo_CachePictures = nullptr;
  return 0;
}
