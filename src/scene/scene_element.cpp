// The scene element: its creation and its picture lookup in the scene-picture archives.
#include "scene/scene_element.h"

#include "media/mem8bit.h"
#include "media/mrg_file.h"
#include "platform/exceptions.h"

TElmHandle::TElmHandle(const TScenePictureArchives* archives)
    : Picture(std::make_unique<Tqo_Mem8bit>()), archives_(archives) {}

TElmHandle::~TElmHandle() = default;
TElmHandle::TElmHandle(TElmHandle&&) noexcept = default;
TElmHandle& TElmHandle::operator=(TElmHandle&&) noexcept = default;

void TElmHandle::LoadPicture(std::string_view name) {
  if (archives_ == nullptr) return;
  for (Tqo_MrgFile* archive : *archives_) {
    const int32_t entry = archive->IndexOfName(name);
    if (entry < 0) continue;
    try {
      archive->SeekEntry(entry, 0);
      Picture->LoadFromArchive(*archive, entry);
    } catch (const Exception&) {
      // A damaged picture entry leaves the element without a picture; the map loads on.
    }
    return;
  }
}

void TElmHandle::ClearPicture() {
  Picture = std::make_unique<Tqo_Mem8bit>();
}
