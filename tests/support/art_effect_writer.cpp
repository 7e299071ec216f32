// Fixture writers for art effect entries, art pictures and the archives the effects read.
#include "support/art_effect_writer.h"

#include <cstring>

#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "support/picture_entries.h"

namespace {

// Turns effect entries into bytes and serves them from memory to the code that plays art effects.
// KkfEntry::Bytes writes the header, pages, interval and sound block in file order; AppendRecord
// copies structs as they lie in memory, so the record types must have the file's exact layout
// without padding. Tests pack such entries into numbered archives through the Set methods, and the
// lookups of ArtEffectArchives answer from these and from its public fields.
template <typename T>
void AppendRecord(std::string& out, const T& record) {
  out.append(reinterpret_cast<const char*>(&record), sizeof(T));
}

}  // namespace

std::string KkfEntry::Bytes() const {
  std::string out;
  out.append(reinterpret_cast<const char*>(header.data()), 3);
  out.push_back(static_cast<char>(startLastPage));
  out.push_back(static_cast<char>(kind));
  // This byte is the index of the last page, not the count: two pages give 1. An empty page list
  // would wrap to 255, hence the need for at least one page unless the override is set.
  out.push_back(static_cast<char>(lastPageOverride.value_or(static_cast<uint8_t>(pages.size() - 1))));
  for (const KkfPage& page : pages) {
    // The count is a single byte, so a page can state at most 255 frames; 256 would be written as
    // 0.
    out.push_back(static_cast<char>(page.frames.size()));
    out.push_back(static_cast<char>(page.marks));
    for (int32_t m = 0; m < page.marks; ++m) {
      EffectMark mark{};
      mark.first = static_cast<uint16_t>(m);
      mark.name.assign("mark");
      AppendRecord(out, mark);
    }
    for (const KkfFrame& frame : page.frames) {
      EffectFrameRecord record{};
      record.x = frame.x;
      record.y = frame.y;
      record.used = frame.used;
      record.pictureName.assign(frame.pictureName);
      record.left = frame.rect.Left;
      record.top = frame.rect.Top;
      record.right = frame.rect.Right;
      record.bottom = frame.rect.Bottom;
      AppendRecord(out, record);
    }
  }
  AppendRecord(out, interval);
  EffectSoundBlock block{};
  block.sound1.assign(sound1);
  block.sound2.assign(sound2);
  block.sound1Page = sound1Page;
  block.sound2Page = sound2Page;
  AppendRecord(out, block);
  return out;
}

KkfEntry OneFrameEffect(uint8_t kind, const std::string& pictureName, int32_t w, int32_t h) {
  KkfEntry entry;
  entry.kind = kind;
  // The 0 after the frame list is the page's number of marks, so the frame follows the two count
  // bytes directly.
  entry.pages.push_back({{KkfFrame{0, 0, 1, pictureName, TRect{0, 0, w, h}}}, 0});
  return entry;
}

ArtEffectArchives::ArtEffectArchives() : work(std::make_unique<Tqo_PlainPic>()) {
  work->SetSize(800, 600);
}

ArtEffectArchives::~ArtEffectArchives() = default;

void ArtEffectArchives::SetEffectArchive(int32_t number, std::vector<MrgFixtureEntry> entries) {
  const std::string bytes = MakeMrgArchive(std::move(entries));
  // Setting the same number again destroys the former archive, and a pointer that EffectArchive
  // returned for it is then no longer valid.
  effects_[number] = std::make_unique<Tqo_MrgFile>("dat\\KKF" + std::to_string(number) + ".dat",
                                                   std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

void ArtEffectArchives::SetPictureArchive(int32_t number, std::vector<MrgFixtureEntry> entries) {
  const std::string bytes = MakeMrgArchive(std::move(entries));
  pictures_[number] = std::make_unique<Tqo_MrgFile>("pic\\KongFu" + std::to_string(number) + ".mrg",
                                                    std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

Tqo_MrgFile* ArtEffectArchives::EffectArchive(int32_t number) const {
  const auto it = effects_.find(number);
  return it == effects_.end() ? nullptr : it->second.get();
}

Tqo_MrgFile* ArtEffectArchives::PictureArchive(int32_t number) const {
  const auto it = pictures_.find(number);
  return it == pictures_.end() ? nullptr : it->second.get();
}

int32_t ArtEffectArchives::OwnArtValue(int32_t art) const {
  const auto it = ownArtValues.find(art);
  return it == ownArtValues.end() ? 0 : it->second;
}

std::array<std::string, 4> ArtEffectArchives::SelfMadeArtParts(int32_t, int32_t) const {
  return selfMadeParts;
}

int32_t ArtEffectArchives::SelfMadeSoundNumber(int32_t, int32_t) const {
  return selfMadeSound;
}

std::optional<int32_t> ArtEffectArchives::FighterStateValue(int32_t, int32_t code) const {
  return code == 3004 ? fighterState3004 : std::nullopt;
}

uint32_t ArtEffectArchives::Random(uint32_t) const {
  // The range is ignored, so a test must pick dice that suit the caller. With dice {5, 2} the
  // answers are 5, 2 and then 0 from there on; dieAt is mutable because the method is const.
  return dieAt < dice.size() ? dice[dieAt++] : 0;
}
