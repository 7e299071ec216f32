// The sound player: named sound effects in twenty wave slots, and one background music piece streamed
// from an archive entry; the four global sound operations and their state.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/short_string.h"

class TDXSound;
class TDXWaveList;
class TWaveCollectionItem;
class TAudioStream;
class Tqo_MrgFile;
class Tqo_WaveStream;

inline constexpr int32_t kSoundArchiveCount = 7;
inline constexpr int32_t kWaveSlotCount = 20;
// Slots 1 .. 3 stay empty; effects take slots 4 .. 20.
inline constexpr int32_t kFirstEffectSlot = 4;

// The client's one sound player. Every operation on waves or music does nothing (or answers -1) while
// Ready() is false; the two switches can be flipped and read at any time.
class TsoundForm {
 public:
  // Opens the seven archives (full names, searched in this order), then initialises `dxSound` (the
  // main window's sound component); when that fails the player stays silent (Ready() false) and
  // nothing else is made. Otherwise makes the wave list with its twenty slot items and the audio
  // stream with a 2,000 ms buffer.
  TsoundForm(const std::array<std::string, kSoundArchiveCount>& archiveNames, TDXSound& dxSound);
  ~TsoundForm();
  TsoundForm(const TsoundForm&) = delete;
  TsoundForm& operator=(const TsoundForm&) = delete;

  // Flip a switch and return its new value; turning it off stops the effects or the music.
  bool ToggleSound();
  bool ToggleMusic();
  bool SoundOn() const { return soundOn_; }
  bool MusicOn() const { return musicOn_; }
  bool Ready() const { return ready_; }

  // Makes sure the effect is in a slot and sets its volume (hundredths of a decibel, 0 = unchanged),
  // frequency (0 = the recording's) and looping (looped = 1); returns its collection index or -1.
  int32_t LoadEffect(std::string_view name, uint8_t looped, int32_t volume, int32_t frequency);
  // Collection index of the loaded wave of that name, or -1.
  int32_t FindWave(std::string_view name) const;
  void PlayWave(std::string_view name);
  void StopWave(std::string_view name);
  // Stops the item at a collection index; -1 does nothing.
  void StopWaveAt(int32_t index);
  // Stops the waves of slots 4 .. 20.
  void StopEffects();
  // Stops the music and every named wave.
  void StopAll();

  // Prepares the named piece in the audio stream without starting it; returns the entry number or -1.
  // Raises EWaveStreamError "Wave is invalid" for an entry that is not RIFF/WAVE.
  int32_t StartMusic(std::string_view name, uint8_t looped, int32_t volume, int32_t frequency);
  void PlayMusic();
  // Stops the audio stream; the music stream stays set.
  void StopMusic();
  // Refills the music buffer; the stage pump calls it once per tick of the world stage.
  void UpdateMusic();

  // The effect slot replaced next when all effect slots are taken (4 .. 20).
  int32_t NextSlot() const { return nextSlot_; }
  // The item of slot 1 .. 20 (nullptr when not Ready or out of range).
  TWaveCollectionItem* SlotItem(int32_t slot) const;
  TDXWaveList* WaveList() const { return waveList_.get(); }
  TAudioStream* AudioStream() const { return audioStream_.get(); }
  Tqo_WaveStream* MusicStream() const { return musicStream_.get(); }
  // One of the seven archives, 0 .. 6.
  Tqo_MrgFile& Archive(int32_t index) const { return *archives_.at(static_cast<size_t>(index)); }

 private:
  // The first archive holding the upper-cased name, and the entry there; archive -1 when none has it.
  struct Found {
    int32_t archive = -1;
    int32_t entry = -1;
  };
  Found Lookup(const std::string& upperName) const;
  void LoadSlot(int32_t slot, const Found& found);
  bool SlotsHold(const std::string& upperName) const;

  std::array<std::unique_ptr<Tqo_MrgFile>, kSoundArchiveCount> archives_;
  int32_t nextSlot_ = 0;
  bool soundOn_ = false;
  bool musicOn_ = false;
  std::array<TWaveCollectionItem*, kWaveSlotCount> slots_{};  // owned by the wave list
  bool ready_ = false;
  TDXSound& dxSound_;
  std::unique_ptr<TDXWaveList> waveList_;
  std::unique_ptr<Tqo_WaveStream> musicStream_;
  std::unique_ptr<TAudioStream> audioStream_;
};

// The single sound player, made when the display is first initialised and freed at shut-down.
extern TsoundForm* soundForm;

// The seven sound archives under ResourceRoot, in the order the player searches them.
std::array<std::string, kSoundArchiveCount> SoundArchiveNames();
// Makes the single sound player on the main window's sound component, as the display's first
// initialisation does, and points soundForm at it until it is destroyed.
std::unique_ptr<TsoundForm> CreateSoundPlayer(TDXSound& dxSound);

// Upper-case name of the effect started last by PlaySoundEffect, and FrameTick at that moment.
extern ShortString<100> LastEffectName;
extern uint32_t LastEffectTick;
// The piece asked for last by PlayBackgroundMusic (the battle presentation restores it after a battle).
extern ShortString<15> RequestedMusicName;
// The piece now set; emptied when PlayBackgroundMusic is called while music is off.
extern ShortString<15> CurrentMusicName;

// Plays the effect once; with `suppressRepeat` the effect started last is not started again within
// 720 ms.
void PlaySoundEffect(std::string_view name, bool suppressRepeat);
void StopSoundEffect(std::string_view name);
// Switches the background music to the named piece, looped; the piece already set goes on.
void PlayBackgroundMusic(std::string_view name);
// Stops the music; the name is not used.
void StopBackgroundMusic(std::string_view name);
