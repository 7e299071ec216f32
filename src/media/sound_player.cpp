// The sound player: archive lookup, the effect slots with their replacement turn, the music stream,
// and the global sound operations.
#include "media/sound_player.h"

#include <vector>

#include "common/file_log.h"
#include "common/format.h"
#include "common/logs.h"
#include "common/text_utils.h"
#include "common/timers.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "media/wave_stream.h"
#include "platform/audio_stream.h"
#include "platform/dx_sound.h"
#include "platform/streams.h"

// Effects and music take different paths from the same archives. An effect is copied whole into a
// wave item and from then on is found by its upper-cased name, while music is streamed from its
// archive entry as it plays. The free functions at the end work through soundForm and do nothing
// audible while it is null or the matching switch is off. LoadEffect has to come before PlayWave,
// and StartMusic before PlayMusic, because the play calls only start what is already prepared.
TsoundForm* soundForm = nullptr;
ShortString<100> LastEffectName{};
uint32_t LastEffectTick = 0;
ShortString<15> RequestedMusicName{};
ShortString<15> CurrentMusicName{};

namespace {

constexpr int32_t kMusicBufferMs = 2000;
// A repeated effect with suppression is not started again within this many milliseconds.
constexpr uint32_t kRepeatGapMs = 720;

// Sets a switch for the lifetime of the guard and gives it its old value back afterwards.
class SwitchOverride {
 public:
  // The old value is taken in the initialiser list, before the body overwrites the flag. The guard
  // holds a reference, so the flag must outlive it.
  SwitchOverride(bool& flag, bool value) : flag_(flag), old_(flag) { flag_ = value; }
  ~SwitchOverride() { flag_ = old_; }
  SwitchOverride(const SwitchOverride&) = delete;
  SwitchOverride& operator=(const SwitchOverride&) = delete;

 private:
  bool& flag_;
  bool old_;
};

}  // namespace

TsoundForm::TsoundForm(const std::array<std::string, kSoundArchiveCount>& archiveNames, TDXSound& dxSound)
    : dxSound_(dxSound) {
  // The archives are opened before the device is tried, so Archive() has something to return even
  // when the player stays silent.
  for (size_t i = 0; i < archives_.size(); ++i) archives_[i] = std::make_unique<Tqo_MrgFile>(archiveNames[i]);
  ready_ = true;
  try {
    dxSound_.Initialize();
  } catch (const Exception& e) {
    // No sound device (a machine without one, a desktop session without audio): nothing is wrong with the
    // game, which goes on silent; one line in the warning log says so.
    if (WarningLog)
      WarningLog->WriteLine(Format("sound: no device (%s); the game goes on without sound", e.what()));
    // From here on the wave list, the slots and the audio stream stay null, which is why the
    // methods test ready_ before they touch them.
    ready_ = false;
    return;
  }
  waveList_ = std::make_unique<TDXWaveList>(dxSound_);
  nextSlot_ = kFirstEffectSlot;
  soundOn_ = false;
  musicOn_ = false;
  // At first slot n holds collection index n - 1. This stops being true once LoadEffect replaces
  // an item, so an index must not be worked out from a slot number.
  for (auto& slot : slots_) slot = waveList_->Add();
  audioStream_ = std::make_unique<TAudioStream>(dxSound_);
  audioStream_->SetBufferLength(kMusicBufferMs);
}

TsoundForm::~TsoundForm() {
  if (ready_) {
    StopAll();
    // The order matters: the audio stream was given a bare pointer to the music stream, and the
    // music stream was built on one of the archives. Each user therefore goes before what it uses,
    // and the archives go last.
    audioStream_.reset();
    musicStream_.reset();
    for (int32_t slot = kWaveSlotCount; slot >= 1; --slot) {
      waveList_->Delete(slots_[static_cast<size_t>(slot - 1)]);
      slots_[static_cast<size_t>(slot - 1)] = nullptr;
    }
    waveList_.reset();
    dxSound_.Finalize();
  }
  for (auto& archive : archives_) archive.reset();
  // The global pointer is cleared only if it still points here, so destroying another instance
  // leaves it alone.
  if (soundForm == this) soundForm = nullptr;
}

bool TsoundForm::ToggleSound() {
  soundOn_ = !soundOn_;
  if (!soundOn_) StopEffects();
  return soundOn_;
}

bool TsoundForm::ToggleMusic() {
  musicOn_ = !musicOn_;
  if (!musicOn_) StopMusic();
  return musicOn_;
}

TWaveCollectionItem* TsoundForm::SlotItem(int32_t slot) const {
  if (!ready_ || slot < 1 || slot > kWaveSlotCount) return nullptr;
  return slots_[static_cast<size_t>(slot - 1)];
}

TsoundForm::Found TsoundForm::Lookup(const std::string& upperName) const {
  for (int32_t i = 0; i < kSoundArchiveCount; ++i) {
    // The first match wins: a name present in several archives is taken from the one with the
    // lowest index.
    const int32_t entry = archives_[static_cast<size_t>(i)]->IndexOfName(upperName);
    if (entry != -1) return {i, entry};
  }
  return {};
}

void TsoundForm::LoadSlot(int32_t slot, const Found& found) {
  Tqo_MrgFile& archive = *archives_[static_cast<size_t>(found.archive)];
  TMemoryStream bytes;
  bytes.SetSize(static_cast<size_t>(archive.EntrySize(found.entry)));
  archive.ReadEntry(found.entry, bytes.Memory(), bytes.Bytes().size());
  // Loading has to start at the first byte of the entry, so the position is set explicitly after
  // the buffer is filled.
  bytes.SetPosition(0);
  TWaveCollectionItem* item = slots_[static_cast<size_t>(slot - 1)];
  item->LoadFromStream(bytes);
}

bool TsoundForm::SlotsHold(const std::string& upperName) const {
  for (int32_t slot = kFirstEffectSlot; slot <= kWaveSlotCount; ++slot) {
    if (slots_[static_cast<size_t>(slot - 1)]->Name() == upperName) return true;
  }
  return false;
}

int32_t TsoundForm::LoadEffect(std::string_view name, uint8_t looped, int32_t volume, int32_t frequency) {
  if (!ready_ || !soundOn_) return -1;
  const std::string upper = UpperCaseLatinLetters(name);
  const Found found = Lookup(upper);
  if (found.archive == -1) return -1;

  // Takes the first slot that is empty or already holds this name. Slots fill from 4 upwards and a
  // replaced one is named again at once, so no held name lies behind an empty slot and an effect
  // is not loaded twice.
  int32_t slot = kFirstEffectSlot;
  while (slot <= kWaveSlotCount) {
    const std::string& held = slots_[static_cast<size_t>(slot - 1)]->Name();
    if (held.empty() || held == upper) break;
    ++slot;
  }
  const bool replacing = slot > kWaveSlotCount;
  if (replacing) {
    // Every effect slot holds another sound: the slot whose turn it is gets a new item at the end of
    // the collection.
    slot = nextSlot_;
    // A reference to the array element, so that the new item also replaces the deleted pointer in
    // slots_.
    TWaveCollectionItem*& item = slots_[static_cast<size_t>(slot - 1)];
    waveList_->Delete(item);
    item = waveList_->Add();
  }
  TWaveCollectionItem* item = slots_[static_cast<size_t>(slot - 1)];
  if (item->Name() != upper) {
    // A free slot, or the new item of a replaced one: the entry is read once and kept.
    item->SetName(upper);
    LoadSlot(slot, found);
    item->SetVolume(volume);
    item->SetFrequency(frequency);
    item->Restore();
    // The turn moves on only after a replacement has loaded. It runs 4, 5, ... 20 and then back to
    // 4, so the effect loaded longest ago gives way, however recently it was played.
    if (replacing) nextSlot_ = nextSlot_ == kWaveSlotCount ? kFirstEffectSlot : nextSlot_ + 1;
  }

  // The index is searched for by name because replacements reorder the collection. With all slots
  // full and slot 4 replaced, its new item is at index 19 and the item of slot 5 has moved from
  // index 4 to 3.
  const int32_t index = FindWave(upper);
  TWaveCollectionItem* loaded = waveList_->Item(index);
  if (!loaded) return -1;
  // Set again here for an effect that was already in its slot, since the loading branch above was
  // skipped for it.
  loaded->SetVolume(volume);
  loaded->SetFrequency(frequency);
  loaded->SetLooped(looped == 1);
  return index;
}

int32_t TsoundForm::FindWave(std::string_view name) const {
  if (!ready_) return -1;
  const std::string upper = UpperCaseLatinLetters(name);
  if (upper.empty()) return -1;
  // While sound is off, a name held in an effect slot is reported as not found, which keeps
  // PlayWave silent. Code that must reach effects in that state has to turn the switch on for the
  // time being, as StopEffects does.
  if (!soundOn_ && SlotsHold(upper)) return -1;
  for (int32_t i = 0; i < waveList_->Count(); ++i) {
    if (waveList_->Item(i)->Name() == upper) return i;
  }
  return -1;
}

void TsoundForm::PlayWave(std::string_view name) {
  if (TWaveCollectionItem* item = ready_ ? waveList_->Item(FindWave(name)) : nullptr) item->Play();
}

void TsoundForm::StopWave(std::string_view name) {
  if (ready_) StopWaveAt(FindWave(name));
}

void TsoundForm::StopWaveAt(int32_t index) {
  if (TWaveCollectionItem* item = ready_ ? waveList_->Item(index) : nullptr) item->Stop();
}

void TsoundForm::StopEffects() {
  if (!ready_) return;
  // ToggleSound calls this with soundOn_ already false, and FindWave would then hide the very
  // effects that are to be stopped. The guard puts the switch back on leaving.
  SwitchOverride on(soundOn_, true);
  for (int32_t slot = kFirstEffectSlot; slot <= kWaveSlotCount; ++slot) {
    // An empty slot has an empty name, for which FindWave answers -1, so nothing is stopped for
    // it.
    StopWaveAt(FindWave(slots_[static_cast<size_t>(slot - 1)]->Name()));
  }
}

void TsoundForm::StopAll() {
  if (!ready_) return;
  audioStream_->Stop();
  SwitchOverride soundOn(soundOn_, true);
  SwitchOverride musicOn(musicOn_, true);
  for (int32_t i = 0; i < waveList_->Count(); ++i) {
    TWaveCollectionItem* item = waveList_->Item(i);
    if (!item->Name().empty()) item->Stop();
  }
}

int32_t TsoundForm::StartMusic(std::string_view name, uint8_t looped, int32_t volume, int32_t frequency) {
  if (!ready_ || !musicOn_) return -1;
  // The search comes before any change: an unknown name returns -1 with the earlier piece still
  // set in the audio stream.
  const Found found = Lookup(UpperCaseLatinLetters(name));
  if (found.archive == -1) return -1;
  if (musicStream_) {
    // The audio stream is detached first, because it would otherwise keep a pointer to the stream
    // freed on the next line.
    audioStream_->SetWaveStream(nullptr);
    musicStream_.reset();
  }
  musicStream_ =
      std::make_unique<Tqo_WaveStream>(*archives_[static_cast<size_t>(found.archive)], found.entry);
  // Opened before it is handed over, so if this raises, the audio stream has no music stream set
  // rather than an unusable one.
  musicStream_->Open();
  audioStream_->SetWaveStream(musicStream_.get());
  audioStream_->SetLooped(looped == 1);
  audioStream_->SetVolume(volume);
  audioStream_->SetFrequency(frequency);
  audioStream_->RecreateBuffer();
  return found.entry;
}

void TsoundForm::PlayMusic() {
  if (ready_) audioStream_->Play();
}

void TsoundForm::StopMusic() {
  if (ready_) audioStream_->Stop();
}

void TsoundForm::UpdateMusic() {
  if (ready_) audioStream_->Update();
}

std::array<std::string, kSoundArchiveCount> SoundArchiveNames() {
  return {ResourceRoot + "Sound\\Sounds.mrg", ResourceRoot + "Sound\\Sound2.mrg",
          ResourceRoot + "Sound\\Sound3.mrg", ResourceRoot + "Sound\\Sound4.mrg",
          ResourceRoot + "Sound\\Radar.mrg",  ResourceRoot + "Sound\\Lighten.mrg",
          ResourceRoot + "pic\\Laba.mrg"};
}

std::unique_ptr<TsoundForm> CreateSoundPlayer(TDXSound& dxSound) {
  auto player = std::make_unique<TsoundForm>(SoundArchiveNames(), dxSound);
  // The global does not own the player. The caller must keep the returned pointer for as long as
  // sound is wanted; the destructor then resets the global.
  soundForm = player.get();
  return player;
}

void PlaySoundEffect(std::string_view name, bool suppressRepeat) {
  if (!soundForm || !soundForm->SoundOn()) return;
  const std::string upper = UpperCaseLatinLetters(name);
  // Unsigned difference: correct across the wrap of the 32-bit tick.
  if (suppressRepeat && upper == LastEffectName.str() && FrameTick - LastEffectTick <= kRepeatGapMs) return;
  // Called for every play: an effect already in a slot is not read again, but its looping is
  // switched off and its frequency set back.
  soundForm->LoadEffect(upper, 0, 0, 0);
  soundForm->PlayWave(upper);
  LastEffectName.assign(upper);
  // The gap counts from the last start, since a suppressed call returns before this line. With a
  // start at tick 1000, a repeat at 1720 is dropped and one at 1721 plays.
  LastEffectTick = FrameTick;
}

void StopSoundEffect(std::string_view name) {
  if (soundForm) soundForm->StopWave(name);
}

void PlayBackgroundMusic(std::string_view name) {
  if (!soundForm || !soundForm->MusicOn()) {
    // Forgetting the name lets the same piece start again once music is back on; otherwise the
    // comparison below would take it as already set.
    CurrentMusicName.assign("");
    return;
  }
  if (name == CurrentMusicName.str()) return;  // exact: letter case counts
  if (!CurrentMusicName.empty()) StopBackgroundMusic(name);
  RequestedMusicName.assign(name);
  // Noted before the outcome is known, so asking again for a piece that no archive holds returns
  // early without another search.
  CurrentMusicName.assign(name);
  // A piece found in no archive plays nothing: the piece set before stays stopped.
  if (soundForm->StartMusic(RequestedMusicName.str(), 1, 0, 0) != -1) soundForm->PlayMusic();
}

void StopBackgroundMusic(std::string_view /*name*/) {
  if (soundForm) soundForm->StopMusic();
}
