// The film window: frame names of the two films, frame timing on the frame tick, decoding of each frame
// through the window's own buffer, drawing and the window's life.
#include "scene/jpeg_film.h"

#include <array>

#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "media/display_pixels.h"
#include "media/jpeg_entry.h"
#include "media/jpeg_pictures.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "scene/event_archives.h"
#include "ui/display_target.h"
#include "ui/strip_animation.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Show sets this pointer; Close and the destructor clear it, but only while it still points to
// their own window.
TB_JPGAnim* B_JPGAnim = nullptr;

namespace {

constexpr int32_t kFilmLeft = 273;
constexpr int32_t kFilmTop = 130;
constexpr int32_t kFilmWidth = 254;
constexpr int32_t kFilmHeight = 194;
// The border around the frame: 240 + 2 × 7 gives the window's width of 254, and 180 + 2 × 7 its
// height of 194.
constexpr int32_t kFrameInset = 7;
constexpr const char* kFilmArchiveName = "pic\\smlanti.mrg";
constexpr const char* kBackgroundArchiveName = "pic\\DoxGame4.mrg";
constexpr const char* kBackgroundName = "antibg";

// One film: its number in the frame names, its frame count, the running numbers (from 1) that have a
// "G" version for the simplified interface, and its first interval.
struct TFilmLayout {
  int32_t film;
  int32_t frames;
  int32_t firstLocalised;
  int32_t lastLocalised;
  int32_t firstInterval;
};
// The mode is the index. The localised numbers count from 1, so mode 0 swaps frames 40 to 48 and
// mode 1 only frame 235.
constexpr std::array<TFilmLayout, 2> kFilms{{{10, 157, 40, 48, 130}, {20, 239, 235, 235, 115}}};

// The interval that starts with a frame number (0-based) of a film.
struct TIntervalChange {
  uint8_t mode;
  int32_t frameNo;
  int32_t interval;
};
// An interval holds until the next row of its mode. Frame numbers here count from 0: row 234 is
// the frame named 235, the localised one, which stays for 1500 ms before 115 ms returns.
constexpr std::array<TIntervalChange, 8> kIntervalChanges{{{0, 128, 60},
                                                           {0, 133, 130},
                                                           {0, 156, 1000},
                                                           {1, 171, 60},
                                                           {1, 203, 115},
                                                           {1, 234, 1500},
                                                           {1, 235, 115},
                                                           {1, 238, 1000}}};

void DrawOnBackSurface(const Tqo_MemSur& picture, int32_t x, int32_t y, const TRect& part, bool keyed) {
  TDirectDrawSurface* surface = BackSurface();
  if (surface == nullptr || picture.pixels == nullptr) return;
  WritePixelsToSurface(*surface, PixelPlane{picture.pixels, picture.width, picture.height, picture.pitch},
                       part, x, y, keyed);
}

// The initialiser registers the factory during static initialisation; a window made through it has
// mode 0 and is not entered in B_JPGAnim.
const bool kFilmRegistered =
    RegisterWindowFactory("TB_JPGAnim", []() -> Tqo_GrBasic* { return new TB_JPGAnim; });

}  // namespace

// The buffer has its full size before the body runs, because preparing a film already decodes into
// it. Another mode leaves Frames empty and Interval 0, so Advance soon closes the window.
TB_JPGAnim::TB_JPGAnim(uint8_t mode) : buffer_(kDecodeBufferBytes) {
  SetBounds(kFilmLeft, kFilmTop, kFilmWidth, kFilmHeight);
  Mode = mode;
  if (auto archive = OpenEventArchive(kBackgroundArchiveName)) {
    Background = LoadKeyedArchivePicture(*archive, kBackgroundName);
  }
  if (mode == 0) PrepareFilm0();
  if (mode == 1) PrepareFilm1();
}

TB_JPGAnim::~TB_JPGAnim() {
  if (B_JPGAnim == this) B_JPGAnim = nullptr;
}

void TB_JPGAnim::Show(uint8_t mode) {
  if (qo_MenuHandler == nullptr) return;
  // While a film runs, the requested mode is ignored and that film goes on from its current frame.
  if (B_JPGAnim == nullptr) {
    B_JPGAnim = new TB_JPGAnim(mode);
    qo_MenuHandler->AddWindow(B_JPGAnim);
    B_JPGAnim->SetVisible(true);
  }
  qo_MenuHandler->FocusWidget(B_JPGAnim);
  qo_MenuHandler->SetModal(true, B_JPGAnim);
}

void TB_JPGAnim::Close() {
  if (closed_) return;
  closed_ = true;
  // Cleared before OnFinished can run, so a Show called from there makes a new window instead of
  // focusing this closing one.
  if (B_JPGAnim == this) B_JPGAnim = nullptr;
  if (qo_MenuHandler == nullptr) {
    SetVisible(false);
    return;
  }
  qo_MenuHandler->SetModal(false, this);
  // Freeing has to be deferred: Close is reached from Paint through Advance, and both still use
  // the object's members afterwards.
  qo_MenuHandler->QueueFree(this);
}

std::vector<std::string> TB_JPGAnim::FrameNames(uint8_t mode, bool simplified) {
  std::vector<std::string> names;
  if (mode >= kFilms.size()) return names;
  const TFilmLayout& layout = kFilms[mode];
  for (int32_t n = 1; n <= layout.frames; ++n) {
    const bool localised = simplified && n >= layout.firstLocalised && n <= layout.lastLocalised;
    // The number is padded to three digits: film 10 gives T10007 for n = 7 and, in the simplified
    // interface, G10040 for n = 40.
    names.push_back(Format("%c%d%03d", localised ? 'G' : 'T', layout.film, n));
  }
  return names;
}

void TB_JPGAnim::PrepareFilm0() {
  PrepareFilm(0, kFilms[0].firstInterval);
}

void TB_JPGAnim::PrepareFilm1() {
  PrepareFilm(1, kFilms[1].firstInterval);
}

void TB_JPGAnim::PrepareFilm(uint8_t mode, int32_t firstInterval) {
  if (!FilmArchive) FilmArchive = OpenEventArchive(kFilmArchiveName);
  Frames.clear();
  for (const std::string& name : FrameNames(mode, IsSimplifiedChinese(false))) {
    // A missing name still takes its place, so that positions in Frames keep matching the frame
    // numbers in kIntervalChanges.
    Frames.push_back(FilmArchive ? FilmArchive->IndexOfName(name) : -1);
  }
  FrameNo = 0;
  ShownAt = FrameTick;
  Interval = firstInterval;
  Picture = std::make_unique<Tqo_PlainPic>();
  Picture->SetSize(kFrameWidth, kFrameHeight);
  Decoder = std::make_unique<TIJL_JpgToBmp>();
  // Comes last because DecodeFrame returns at once without the archive, picture and decoder set up
  // above.
  DecodeFrame();
}

void TB_JPGAnim::DecodeFrame() {
  if (!FilmArchive || !Decoder || !Picture || FrameNo >= Frames.size()) return;
  const int32_t entry = Frames[FrameNo];
  if (entry < 0) return;
  FilmArchive->SeekEntry(entry, 0);
  DecodeJpegPicture(*Decoder, *FilmArchive, entry, kFrameWidth, kFrameHeight, buffer_.data(), buffer_.size(),
                    *Picture);
}

void TB_JPGAnim::Advance() {
  if (closed_) return;
  const uint32_t now = FrameTick;
  // The unsigned difference stays right when the tick wraps. With an interval of 130, a frame is
  // still held at 130 ms and gives way at 131.
  if (now - ShownAt <= static_cast<uint32_t>(Interval)) return;
  // A window without a film ends as a film does after its last frame, so that it never stays modal.
  // The window closes (and gives up modality) before OnFinished runs, so that a window opened there keeps
  // the modality it takes.
  if (Frames.empty() || FrameNo + 1u >= Frames.size()) {
    Close();
    if (OnFinished) OnFinished(FrameNo);
    return;
  }
  ++FrameNo;
  // Looked up after the increment, so the new interval applies to the frame about to be shown.
  for (const TIntervalChange& change : kIntervalChanges) {
    if (change.mode == Mode && change.frameNo == FrameNo) Interval = change.interval;
  }
  DecodeFrame();
  // Counted from now, not from when the frame was due: after a delay the film runs late, one frame
  // per call, and skips none.
  ShownAt = now;
}

void TB_JPGAnim::Paint() {
  Advance();
  // The background goes first, as the frame is drawn over it. Both are still drawn in the pass in
  // which Advance closes the window.
  if (Background) DrawOnBackSurface(*Background, left, top, TRect{0, 0, width, height}, true);
  if (Picture) {
    DrawOnBackSurface(*Picture, left + kFrameInset, top + kFrameInset, TRect{0, 0, kFrameWidth, kFrameHeight},
                      false);
  }
}

void TB_JPGAnim::PaintAndHitTest(Tqo_MenuHandler& manager) {
  // Advance runs only from Paint here, so a hidden window's film stands still.
  if (!visible) return;
  ClaimWindowArea(manager);
  PaintChildren(manager);
  Paint();
}
