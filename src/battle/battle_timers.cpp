// The battle's clocks, the countdown caption and the art picture holder.
#include "battle/battle_timers.h"

#include "common/format.h"
#include "common/timers.h"
#include "media/mem8bit.h"
#include "media/mrg_file.h"
#include "platform/clock.h"

TGTime::TGTime() {
  // Also puts Step back to 1 and Counter to 0, so an animation cycle starts over; NextStep keeps
  // both running.
  Restart();
}

void TGTime::Restart() {
  Start = MillisecondsSinceStart64();
  Step = 1;
  Counter = 0;
}

// Saturates at UINT32_MAX, about 49.7 days, because a plain cast would wrap and make a very old
// interval look short.
uint32_t TGTime::ElapsedMs() const {
  uint64_t elapsed = MillisecondsSinceStart64() - Start;
  return elapsed > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(elapsed);
}

void TGTime::NextStep() {
  Start = MillisecondsSinceStart64();
  // Step is 1 in every use; a larger one that jumps over 3000 is folded back into the cycle.
  Counter = static_cast<int32_t>((static_cast<int64_t>(Counter) + Step) % 3000);
  // The remainder keeps the sign of the sum: Counter 0 with Step -1 gives -1, which becomes 2999
  // here.
  if (Counter < 0) Counter += 3000;
}

TJumpTimeText::TJumpTimeText() : Timer(std::make_unique<TGTime>()) {}

// `seconds` must be positive for Running to return true, but it only feeds the caption text; the
// display time stays 1000 ms.
void TJumpTimeText::Start(uint8_t mode, int32_t seconds) {
  Active = 1;
  Mode = mode;
  Seconds = seconds;
  Timer->Restart();
}

void TJumpTimeText::Stop() {
  Active = 0;
  Mode = 0;
  Seconds = 0;
  Timer->Restart();
}

bool TJumpTimeText::Running() {
  if (Seconds <= 0 || Mode == 0 || Active != 1) return false;
  if (Timer->ElapsedMs() <= 1000) return true;
  Stop();
  return false;
}

void TJumpTimeText::Caption(std::string& text) const {
  if (Mode != 1) return;
  // Seconds is widened before the multiplication, which would overflow 32 bits above 2147483.
  text = GB("模拟比武再过 ") +
         TvoTime_New::MsToCoarseDurationText(false, static_cast<int64_t>(Seconds) * 1000) + GB(" 即将结束");
}

TKImage::TKImage(const std::string& name, std::span<Tqo_MrgFile* const> archives) {
  for (Tqo_MrgFile* archive : archives) {
    if (!archive) continue;
    int32_t entry = archive->IndexOfName(name);
    if (entry < 0) continue;
    Picture = std::make_unique<Tqo_Mem8bit>();
    Picture->LoadFromArchive(*archive, entry);
    return;
  }
}

// Defined here because the unique_ptr needs the complete Tqo_Mem8bit to delete it, and the header
// only declares that class.
TKImage::~TKImage() = default;
