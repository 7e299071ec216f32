// The film window (TB_JPGAnim): a small modal window that plays one of the two short films of JPEG
// frames from pic\smlanti.mrg over the game on the frame tick, then closes itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/form.h"

class TIJL_JpgToBmp;
class Tqo_Mem8bit;
class Tqo_MrgFile;
class Tqo_PlainPic;

class TB_JPGAnim : public Tqo_Form {
 public:
  // The decoded frame's size; the window's own decode buffer holds one such frame in 3-byte pixels.
  static constexpr int32_t kFrameWidth = 240;
  static constexpr int32_t kFrameHeight = 180;
  static constexpr size_t kDecodeBufferBytes = size_t{kFrameWidth} * kFrameHeight * 3;

  // The window at (273, 130), 254 × 194, hidden, with its background; modes 0 and 1 prepare their film
  // and decode its first frame, any other mode has no film.
  explicit TB_JPGAnim(uint8_t mode = 0);
  ~TB_JPGAnim() override;

  // Without a running film: a new window in `mode`, registered with the window manager and shown;
  // then the running window takes the focus and becomes modal. Nothing without a window manager,
  // which alone can free the window when it closes.
  static void Show(uint8_t mode);
  // Ends modality, queues the window for freeing and clears the global; later calls do nothing.
  void Close();

  // The frame names of a film in playing order ("T10001" ..), with the "G" frames when `simplified`.
  static std::vector<std::string> FrameNames(uint8_t mode, bool simplified);

  // The film of mode 0 (157 frames, 130 ms first) or mode 1 (239 frames, 115 ms first): the entry of
  // every frame, frame 0 shown from now and decoded.
  void PrepareFilm0();
  void PrepareFilm1();
  // Once more than Interval ms have passed since ShownAt: after the last frame Close, then
  // OnFinished (when set); otherwise the next frame with its interval, decoded now.
  void Advance();
  // Advance, then the background keyed on colour 0 and the frame at (left + 7, top + 7).
  void Paint() override;
  // Visible only: the hover when the mouse lies in the window, the children, then Paint.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;

  uint8_t Mode = 0;
  std::vector<int32_t> Frames;  // entry numbers in the film archive, -1 for a missing name
  uint8_t FrameNo = 0;
  uint32_t ShownAt = 0;
  int32_t Interval = 0;
  std::unique_ptr<Tqo_PlainPic> Picture;
  std::unique_ptr<TIJL_JpgToBmp> Decoder;
  std::unique_ptr<Tqo_MrgFile> FilmArchive;  // null when the archive cannot be opened
  std::unique_ptr<Tqo_Mem8bit> Background;
  std::function<void(int32_t frameNo)> OnFinished;

 private:
  void PrepareFilm(uint8_t mode, int32_t firstInterval);
  // Decodes frame FrameNo into the buffer and the picture; a missing or unreadable frame leaves the
  // picture as it was.
  void DecodeFrame();

  std::vector<uint8_t> buffer_;
  bool closed_ = false;
};

// The running film window; null while none plays.
extern TB_JPGAnim* B_JPGAnim;
