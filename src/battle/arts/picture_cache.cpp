// The martial-arts picture cache: slots kept in one list by last use, filled on demand, bounded by bytes.
#include "battle/arts/picture_cache.h"

#include "common/logs.h"
#include "media/mem8bit.h"
#include "media/mrg_file.h"
#include "platform/exceptions.h"

// Keeps decoded pictures in a fixed slot array, threaded by index into one doubly linked list from
// newest to oldest. GetPicture tries the caller's hint, then the list, then a free slot, and last
// recycles the oldest slot. A miss ends in Fill, which decodes, adds the size to the running total
// and evicts until the budget holds. The total must stay equal to the sum of the slot sizes, or
// eviction empties the list without reaching the budget.
Tqo_CachePictures* qo_CachePictures = nullptr;

namespace {
std::unique_ptr<Tqo_CachePictures> PictureCacheOwner;
}  // namespace

Tqo_CachePictures::Tqo_CachePictures() = default;

Tqo_CachePictures::~Tqo_CachePictures() {
  Clear();
}

int32_t Tqo_CachePictures::SlotKey(int32_t slot) const {
  return slot >= 1 && slot <= kSlots ? slots_[slot].key : 0;
}

int64_t Tqo_CachePictures::SlotSize(int32_t slot) const {
  return slot >= 1 && slot <= kSlots ? slots_[slot].size : 0;
}

// Assigning a fresh Slot destroys its picture, so pointers handed out earlier dangle. The byte
// budget stays as set.
void Tqo_CachePictures::Clear() {
  for (Slot& slot : slots_) slot = Slot{};
  used_ = 0;
  newest_ = 0;
  oldest_ = 0;
}

void Tqo_CachePictures::SetCapacity(int64_t bytes) {
  capacity_ = bytes < 0 ? 0 : bytes;
  EvictToCapacity();
}

// The slot must already be linked. With the list 5, 3, 8 from newest to oldest, moving 8 makes 3
// the oldest and gives 8, 5, 3.
void Tqo_CachePictures::MoveToFront(int32_t h) {
  Slot& slot = slots_[h];
  const int32_t n = slot.newer;
  const int32_t o = slot.older;
  if (n == 0) return;  // already the newest
  slots_[n].older = o;
  if (o != 0) slots_[o].newer = n;
  if (oldest_ == h) oldest_ = n;
  slot.newer = 0;
  slot.older = newest_;
  slots_[newest_].newer = h;
  newest_ = h;
}

// The slot must be outside the list, since both links are overwritten.
void Tqo_CachePictures::LinkAsNewest(int32_t h) {
  slots_[h].newer = 0;
  slots_[h].older = newest_;
  if (newest_ != 0) {
    slots_[newest_].newer = h;
  } else {
    oldest_ = h;
  }
  newest_ = h;
}

// The slot must already be linked and its former size taken off the total.
Tqo_Mem8bit* Tqo_CachePictures::Fill(int32_t h, PictureRequest& request) {
  Slot& slot = slots_[h];
  slot.key = request.key;
  // Without an archive a recycled object is replaced, so old pixels cannot appear under the new
  // key.
  if (!slot.picture || request.archive == nullptr) slot.picture = std::make_unique<Tqo_Mem8bit>();
  try {
    if (request.archive != nullptr) {
      request.archive->SeekEntry(request.entry, 0);
      slot.picture->LoadFromArchive(*request.archive, request.entry);
    }
  } catch (const Exception& e) {
    // The entry's size leaves 32 bits: the picture stays empty and takes no budget.
    WriteErrorLog(std::string("art picture ") + std::to_string(request.key) + ": " + e.what());
  }
  // Width × 2 × height in 64 bits: archive sizes are not trusted to fit 32.
  slot.size = static_cast<int64_t>(slot.picture->width) * 2 * slot.picture->height;
  if (slot.size < 0) slot.size = 0;
  used_ += slot.size;
  EvictToCapacity();
  request.slotHint = h;
  // Read again after eviction: a picture larger than the whole budget is itself freed, after all
  // older ones.
  Tqo_Mem8bit* picture = slots_[h].picture.get();
  return picture != nullptr && picture->pixels != nullptr ? picture : nullptr;
}

Tqo_Mem8bit* Tqo_CachePictures::GetPicture(PictureRequest& request) {
  const int32_t hint = request.slotHint;
  // The hint may be stale because slots are recycled, so the key must match too.
  if (hint > 0 && hint <= kSlots && slots_[hint].picture && slots_[hint].key == request.key) {
    MoveToFront(hint);
    return slots_[hint].picture->pixels != nullptr ? slots_[hint].picture.get() : nullptr;
  }
  for (int32_t h = newest_; h != 0; h = slots_[h].older) {
    if (slots_[h].key != request.key) continue;
    request.slotHint = h;
    MoveToFront(h);
    // A picture without pixels stays listed, so repeated requests do not decode it again.
    return slots_[h].picture->pixels != nullptr ? slots_[h].picture.get() : nullptr;
  }
  for (int32_t h = 1; h <= kSlots; ++h) {
    if (slots_[h].picture) continue;
    // Linking comes before Fill because its eviction may have to reach this slot.
    LinkAsNewest(h);
    return Fill(h, request);
  }
  // Every slot holds a picture: the least recently used one is decoded anew, its object reused.
  const int32_t h = oldest_;
  // With all 300 slots linked the oldest has a newer neighbour, so index 0 is not touched here.
  oldest_ = slots_[h].newer;
  slots_[oldest_].older = 0;
  used_ -= slots_[h].size;
  slots_[h].size = 0;
  LinkAsNewest(h);
  return Fill(h, request);
}

void Tqo_CachePictures::EvictToCapacity() {
  while (capacity_ < used_) {
    const int32_t h = oldest_;
    if (h == 0) {
      // The sizes no longer add up; one line is enough, the next frame would find the same.
      if (!evictionFaultLogged_) WriteErrorLog("least used picture error !");
      evictionFaultLogged_ = true;
      return;
    }
    // The neighbour and size are taken before the reset wipes them.
    const int32_t n = slots_[h].newer;
    used_ -= slots_[h].size;
    slots_[h] = Slot{};
    oldest_ = n;
    if (n != 0) {
      slots_[n].older = 0;
    } else {
      newest_ = 0;
    }
  }
}

int64_t PictureCacheCapacityOf(int32_t memoryClass) {
  switch (memoryClass) {
    case 0:
      return 8388608;
    case 1:
      return 10485760;
    case 2:
      return 16777216;
    case 3:
      return 31457280;
    default:
      return 0;
  }
}

void CreatePictureCache(int64_t capacity) {
  if (!PictureCacheOwner) {
    PictureCacheOwner = std::make_unique<Tqo_CachePictures>();
    qo_CachePictures = PictureCacheOwner.get();
  }
  qo_CachePictures->SetCapacity(capacity);
}

// Only the first byte is searched: "." in "a.b.c" gives 4. Empty and absent both give 0.
int32_t LastCharIndex(std::string_view character, std::string_view text) {
  if (character.empty()) return 0;
  const size_t at = text.rfind(character.front());
  return at == std::string_view::npos ? 0 : static_cast<int32_t>(at) + 1;  // 1-based
}
