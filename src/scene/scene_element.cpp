// The scene element: its creation, its picture lookup in the scene-picture archives, its frame timer
// and its drawing (animated strips, still pictures by frame-row and tint selector, the house offsets).
#include "scene/scene_element.h"

#include <array>
#include <string>

#include "common/text_utils.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "services/actor_services.h"

namespace {

// Looks up, times and paints scene elements on FrameCanvas. LoadPicture fills the lazily made
// Picture from the first archive that knows the name, and Draw then picks the path by
// AnimationMode. The animated path cuts one frame from a vertical strip and lets FrameTimer decide
// when CurrentFrame moves on, so animation advances only while the element is drawn. The still
// path pastes a sub-frame row or the whole picture, with a tint from this table or, in house
// scenes, a fixed offset.
constexpr std::array<uint16_t, kMaxTintSelector + 1> kTints{0,      0x5000, 0x0640, 0x0014, 0x5640,
                                                            0x5014, 0x194A, 0x5294, 0x5000, 0x0C80};

// Frame widths that the pictures of these animated elements need instead of the stored ones.
struct TWidthOverride {
  const char* name;
  uint16_t width;
};
constexpr std::array<TWidthOverride, 6> kWidthOverrides{
    {{"21031", 120}, {"21032", 76}, {"21033", 68}, {"21034", 68}, {"21035", 72}, {"21036", 72}}};

// The offsets of still pieces in the land-plot streets and house interiors, by picture number.
struct THouseOffset {
  int32_t number;
  int32_t dx, dy;
};
constexpr std::array<THouseOffset, 8> kHouseOffsets{{{2100602, 5, 2},
                                                     {2100603, 10, 0},
                                                     {2100604, 10, 0},
                                                     {2100606, 10, 0},
                                                     {2200608, 10, 0},
                                                     {2100605, 34, -6},
                                                     {2200607, 18, 0},
                                                     {2200609, 17, -8}}};

// Integer division keeps the map number's thousands: 21006 gives 21 and counts, 25000 gives 25 and
// does not. Without actor services the result is 0, so no offsets apply.
bool InHouseScene() {
  const int32_t thousands = ActorServices != nullptr ? ActorServices->OwnMapNumber() / 1000 : 0;
  return thousands >= 21 && thousands <= 24;
}

}  // namespace

uint16_t ElementTintColour(uint8_t selector) {
  return selector <= kMaxTintSelector ? kTints[selector] : 0;
}

// Can be called on every draw: while a period runs, Armed is 0 and the mark stays put.
void TVOTime::StartPeriod() {
  if (Armed == 0) return;
  PeriodMark = GetTickCount();
  Armed = 0;
}

bool TVOTime::PeriodElapsed(uint32_t ms) {
  // The unsigned difference stays right when the tick count wraps: a mark of 0xFFFFFFF0 and a
  // count of 0x10 give 32 ms.
  if (GetTickCount() - PeriodMark < ms) return false;
  Armed = 1;
  return true;
}

// These members are defined here because unique_ptr needs the complete Tqo_Mem8bit to destroy it,
// and the header only declares that class.
TElmPicture::TElmPicture() = default;
TElmPicture::~TElmPicture() = default;
TElmPicture::TElmPicture(TElmPicture&&) noexcept = default;
TElmPicture& TElmPicture::operator=(TElmPicture&&) noexcept = default;

// Any non-const access lands here and allocates, even one that only means to read.
Tqo_Mem8bit& TElmPicture::Made() {
  if (picture_ == nullptr) picture_ = std::make_unique<Tqo_Mem8bit>();
  return *picture_;
}

void TElmPicture::Clear() {
  picture_.reset();
}

// All elements without a picture share this one empty object, so it is handed out as const only.
const Tqo_Mem8bit& TElmPicture::Read() const {
  static const Tqo_Mem8bit empty;
  return picture_ != nullptr ? *picture_ : empty;
}

TElmHandle::TElmHandle(const TScenePictureArchives* archives) : archives_(archives) {}

TElmHandle::~TElmHandle() = default;
TElmHandle::TElmHandle(TElmHandle&&) noexcept = default;
TElmHandle& TElmHandle::operator=(TElmHandle&&) noexcept = default;

bool TElmHandle::LoadPicture(std::string_view name) {
  if (archives_ == nullptr) return false;
  for (Tqo_MrgFile* archive : *archives_) {
    const int32_t entry = archive->IndexOfName(name);
    if (entry < 0) continue;
    try {
      archive->SeekEntry(entry, 0);
      Picture->LoadFromArchive(*archive, entry);
    } catch (const Exception&) {
      // A damaged picture entry leaves the element without a picture; the map loads on.
      ClearPicture();
    }
    // True means the name was found, even when decoding failed; later archives are not tried then.
    return true;
  }
  return false;
}

void TElmHandle::ClearPicture() {
  Picture.Clear();
}

void TElmHandle::Draw(int32_t x, int32_t y, uint8_t rowSelector, uint8_t tintSelector) {
  if (FrameCanvas == nullptr) return;
  // Set on every draw because a picture made after Clear is a new object. This also creates an
  // empty picture for an element that has none.
  Picture->SetUseKey(true);
  switch (AnimationMode) {
    case 0:
      DrawStill(x, y, rowSelector, tintSelector);
      break;
    case 1:
    case 2:
      DrawAnimated(x, y, AnimationMode == 2);
      break;
    default:
      break;
  }
}

void TElmHandle::DrawAnimated(int32_t x, int32_t y, bool additive) {
  if (State == 5) return;
  // Brings a stale frame back into range before it is used, for instance after FrameCount shrank.
  if (FrameCount <= CurrentFrame) CurrentFrame = 0;
  if (!additive) {
    for (const TWidthOverride& o : kWidthOverrides) {
      // The override replaces the stored FrameWidth for good, not just for this draw.
      if (PictureName.str() == o.name) FrameWidth = o.width;
    }
  }
  // With a FrameHeight of 40, frame 2 covers rows 80 to 120 of the strip.
  const int32_t top = FrameHeight * CurrentFrame;
  const TRect part{0, top, FrameWidth, top + FrameHeight};
  if (additive) {
    FrameCanvas->PasteAdditivePart(x, y, *Picture, part, true);
  } else {
    FrameCanvas->PastePicturePart(x, y, *Picture, part, true);
  }
  // Must come before the elapsed test, which would otherwise measure from an old mark. A late draw
  // still advances one frame only, and the next period starts at the next draw.
  FrameTimer.StartPeriod();
  if (FrameTimer.PeriodElapsed(FrameInterval)) ++CurrentFrame;
  if (FrameCount <= CurrentFrame) CurrentFrame = 0;
}

void TElmHandle::DrawStill(int32_t x, int32_t y, uint8_t s, uint8_t t) {
  // A row selector bypasses both the hidden state and the house offsets below.
  if (s != 0) {
    if (t > kMaxTintSelector) return;
    const int32_t hs = SubFrameHeight;
    TRect part{};
    // With hs 20, selector 3 takes rows 40 to 60. Selector 5 and those above 7 leave the part
    // empty, so nothing is drawn.
    if (s >= 1 && s <= 4) part = {0, (s - 1) * hs, FrameWidth, (s - 1) * hs + hs};
    if (s == 6) part = {0, 0, FrameWidth, hs};
    if (s == 7) part = {0, hs, FrameWidth, FrameHeight};
    if (part.IsEmpty()) return;
    if (t == 0) {
      FrameCanvas->PastePicturePart(x, y, *Picture, part, true);
    } else {
      FrameCanvas->PasteTintedPart(x, y, *Picture, part, kTints[t]);
    }
    return;
  }
  if (State == 5) return;
  // House scenes ignore the tint selector, even one above the limit.
  if (InHouseScene()) {
    int32_t number = 0;
    int32_t dx = 0, dy = 0;
    // A name that is not a number keeps the offset at 0, 0.
    if (TryTextToInt(PictureName.str(), number)) {
      for (const THouseOffset& o : kHouseOffsets) {
        if (o.number == number) dx = o.dx, dy = o.dy;
      }
    }
    FrameCanvas->PastePicture(x + dx, y + dy, *Picture, true);
  } else if (t == 0) {
    FrameCanvas->PastePicture(x, y, *Picture, true);
  } else if (t <= kMaxTintSelector) {
    FrameCanvas->PasteTinted(x, y, *Picture, kTints[t]);
  }
}
