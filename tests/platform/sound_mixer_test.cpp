// Tests of the wave chunk walk, the mixer (volume, frequency, looping) and the audio stream's refill.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/audio_stream.h"
#include "platform/dx_sound.h"
#include "platform/machine_facts.h"
#include "platform/sound_mixer.h"
#include "platform/streams.h"
#include "platform/wave_data.h"
#include "support/test_dirs.h"
#include "support/wav_writer.h"

namespace {

// Walks the bytes with a reader that fails the test on any read outside them.
TWaveLayout Walk(const std::string& bytes) {
  // ASSERT_LE returns from the callback alone: the failure is recorded, the buffer stays unfilled
  // and the walk carries on.
  return WalkWaveChunks(static_cast<uint32_t>(bytes.size()),
                        [&bytes](uint32_t offset, void* buffer, uint32_t count) {
                          // Added in 64 bits, because an offset near 4 GiB plus the count would
                          // wrap in 32 bits and pass the check.
                          ASSERT_LE(uint64_t{offset} + count, bytes.size()) << "read past the entry";
                          std::memcpy(buffer, bytes.data() + offset, count);
                        });
}

// Builds a PCM record (format tag 1) with the derived fields consistent: mono 16-bit at 8000 Hz
// gives a block of 2 bytes and 16000 bytes per second.
TWaveFormatEx Pcm(uint16_t channels, uint32_t rate, uint16_t bits) {
  const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
  return TWaveFormatEx{1, channels, rate, rate * block, block, bits, 0};
}

std::vector<uint8_t> Bytes16(const std::vector<int16_t>& samples) {
  const std::string s = Samples16(samples);
  return std::vector<uint8_t>(s.begin(), s.end());
}

// Left channel of `frames` mixed frames.
std::vector<int16_t> MixLeft(TSoundMixer& mixer, size_t frames) {
  // The mixer writes interleaved stereo, two values per frame, with the left one at the even
  // index.
  std::vector<int16_t> out(frames * 2);
  mixer.Mix(out.data(), frames);
  std::vector<int16_t> left(frames);
  for (size_t i = 0; i < frames; ++i) left[i] = out[2 * i];
  return left;
}

// Consecutive values make each output sample show which source frame it came from: Ramp(10, 3) is
// 10, 11, 12.
std::vector<int16_t> Ramp(int16_t from, size_t count) {
  std::vector<int16_t> v(count);
  for (size_t i = 0; i < count; ++i) v[i] = static_cast<int16_t>(from + static_cast<int>(i));
  return v;
}

}  // namespace

TEST(WaveWalk, FindsFormatAndSamplesOfWellFormedAndDamagedEntries) {
  const std::string fmt = PcmFormatBody(1, 8000, 16);
  struct Case {
    const char* what;
    std::string bytes;
    uint32_t dataStart, dataSize, formatSize;
  };
  // Samples start at 44: 12 bytes of RIFF header, 8 + 16 of fmt chunk, 8 of data header. Three
  // 16-bit samples make 6 bytes.
  const std::string plain = MakePcmWav(1, 8000, 16, Samples16({1, 2, 3}));
  // 44 + 0xFFFFFFF0 wraps to 28 in 32 bits, so an end computed that way would lie before the
  // start. The size must be cut to the 4 bytes present.
  std::string hugeData = MakeRiffWave({{"fmt ", fmt}}) + "data" + Le32(0xFFFFFFF0u) + "abcd";
  std::string cutHeader = plain + "LIS";  // fewer than 8 bytes left: the walk ends
  // The identifier is built by length because a literal would stop at its first zero. The data
  // chunk behind it is not reached, hence the expected start and size of 0.
  std::string zeroId = MakeRiffWave({{"fmt ", fmt}, {std::string(4, '\0'), "xx"}, {"data", "zz"}});
  // Offsets follow from the chunks. Odd chunk: 36 + 8 + 3 + 8 = 55, with no padding byte after
  // "abc". Large fmt: 12 + 8 + 46 + 8 = 74, while the format size stops at the record's 18 bytes.
  // The 4 GiB chunk's end would wrap from 44 to 43 in 32 bits and send the walk backwards.
  const Case cases[] = {
      {"plain PCM", plain, 44, 6, 16},
      {"odd chunk, next header directly behind it",
       MakeRiffWave({{"fmt ", fmt}, {"LIST", "abc"}, {"data", "zz"}}), 55, 2, 16},
      {"large fmt chunk cut to the record",
       MakeRiffWave({{"fmt ", fmt + std::string(30, 'x')}, {"data", "zz"}}), 74, 2, 18},
      {"data size beyond the entry cut at its end", hugeData, 44, 4, 16},
      {"partial header at the end", cutHeader, 44, 6, 16},
      {"zero identifier ends the walk", zeroId, 0, 0, 16},
      {"fmt cut by the end of the entry",
       MakeRiffWave({}) + "fmt " + Le32(16) + std::string("\x01\x00\x02", 3), 0, 0, 3},
      {"skipped chunk claiming 4 GiB", MakeRiffWave({{"fmt ", fmt}}) + "junk" + Le32(0xFFFFFFFFu) + "data", 0,
       0, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TWaveLayout layout = Walk(c.bytes);
    EXPECT_EQ(layout.dataStart, c.dataStart);
    EXPECT_EQ(layout.dataSize, c.dataSize);
    EXPECT_EQ(layout.formatSize, c.formatSize);
  }
  EXPECT_EQ(Walk(plain).format.nSamplesPerSec, 8000u);
  // The normal body has 16 bytes, so the record's last two come from the padding "xx", and 'x' is
  // 0x78.
  EXPECT_EQ(Walk(cases[2].bytes).format.cbSize, 0x7878);  // the record's last field from the long body
}

TEST(WaveWalk, RejectsEntriesThatAreNotRiffWave) {
  const std::string wav = MakePcmWav(1, 8000, 16, "ab");
  std::string rifx = wav;
  rifx[3] = 'X';
  std::string avi = wav;
  std::memcpy(avi.data() + 8, "AVI ", 4);
  // In turn: nothing at all, one byte short of the 12-byte header, a wrong container identifier,
  // and a wrong form type at offset 8.
  for (const std::string& bad : {std::string(), wav.substr(0, 11), rifx, avi}) {
    // Caught by hand so that the message can be checked as well as the type; an exception of
    // another type still fails the test.
    try {
      Walk(bad);
      ADD_FAILURE() << "accepted " << bad.size() << " bytes";
    } catch (const EWaveStreamError& e) {
      EXPECT_STREQ(e.what(), "Wave is invalid");
    }
  }
}

TEST(SoundMixer, VolumeIsInHundredthsOfADecibel) {
  // The factor is 10^(volume / 2000): -600 gives 0.50119, and 20000 times that is 10023.7, cut to
  // 10023. At -10000 the result is 0.2, so silence. Volumes above 0 count as 0 and do not amplify.
  const struct {
    int32_t volume;
    int16_t expected;
  } cases[] = {{0, 20000}, {-600, 10023}, {-2000, 2000}, {-10000, 0}, {-20000, 0}, {500, 20000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.volume);
    TSoundMixer mixer(8000);
    const auto voice = mixer.CreateVoice();
    ASSERT_TRUE(mixer.SetSound(voice, Pcm(1, 8000, 16), Bytes16({20000, -20000})));
    mixer.SetVolume(voice, c.volume);
    mixer.Play(voice);
    // The negative sample must have the same magnitude, so rounding goes towards zero; rounding
    // down would give -10024.
    EXPECT_EQ(MixLeft(mixer, 2), (std::vector<int16_t>{c.expected, static_cast<int16_t>(-c.expected)}));
  }
}

TEST(SoundMixer, PlaysOnceOrLoopedAndRestartsFromTheBeginning) {
  TSoundMixer mixer(8000);
  const auto voice = mixer.CreateVoice();
  mixer.SetSound(voice, Pcm(1, 8000, 16), Bytes16({1, 2, 3}));
  mixer.Play(voice);
  EXPECT_EQ(MixLeft(mixer, 5), (std::vector<int16_t>{1, 2, 3, 0, 0}));
  // An unlooped voice stops by itself on reaching its end; nobody called Stop.
  EXPECT_FALSE(mixer.Playing(voice));

  mixer.SetLooped(voice, true);
  mixer.Play(voice);
  EXPECT_EQ(MixLeft(mixer, 4), (std::vector<int16_t>{1, 2, 3, 1}));
  mixer.Play(voice);  // from the start again
  EXPECT_EQ(MixLeft(mixer, 2), (std::vector<int16_t>{1, 2}));
  // A looped voice has no end of its own, so it has to be stopped.
  mixer.Stop(voice);
  EXPECT_EQ(MixLeft(mixer, 2), (std::vector<int16_t>{0, 0}));
}

TEST(SoundMixer, FrequencyResamplesToTheOutputRate) {
  // The source position moves by frequency / 8000 per output frame. At 16000 that is 2 frames, so
  // the ten frames 10 to 19 are used up after five outputs and the sixth is silent.
  const struct {
    int32_t frequency;
    std::vector<int16_t> expected;
  } cases[] = {
      {0, {10, 11, 12, 13, 14, 15}},     // the recording's own 8000 Hz
      {16000, {10, 12, 14, 16, 18, 0}},  // twice as fast: every other frame, then the end
      {4000, {10, 10, 11, 11, 12, 12}},  // half as fast: each frame twice
      {1, {10, 10, 10, 10, 10, 10}},     // held at the lowest accepted rate
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frequency);
    TSoundMixer mixer(8000);
    const auto voice = mixer.CreateVoice();
    mixer.SetSound(voice, Pcm(1, 8000, 16), Bytes16(Ramp(10, 10)));
    mixer.SetFrequency(voice, c.frequency);
    mixer.Play(voice);
    EXPECT_EQ(MixLeft(mixer, 6), c.expected);
  }
}

TEST(SoundMixer, DecodesEightBitAndStereoAndClipsTheSum) {
  TSoundMixer mixer(1000);
  const auto eight = mixer.CreateVoice();
  // Eight-bit samples are unsigned around 0x80 and become (value - 128) * 256: 0xFF gives 32512
  // and 0x00 gives -32768.
  mixer.SetSound(eight, Pcm(1, 1000, 8), {0x80, 0xFF, 0x00});
  mixer.Play(eight);
  EXPECT_EQ(MixLeft(mixer, 3), (std::vector<int16_t>{0, 127 * 256, -128 * 256}));

  const auto stereo = mixer.CreateVoice();
  mixer.SetSound(stereo, Pcm(2, 1000, 16), Bytes16({30000, -5, 30000, -6}));
  const auto other = mixer.CreateVoice();
  mixer.SetSound(other, Pcm(1, 1000, 16), Bytes16({10000, 10000}));
  mixer.Play(stereo);
  mixer.Play(other);
  std::vector<int16_t> out(4);
  mixer.Mix(out.data(), 2);
  // The mono voice goes to both channels. Left is 30000 + 10000 = 40000, held at 32767 where a
  // 16-bit sum would wrap to a negative value; right is 10000 - 5 = 9995.
  EXPECT_EQ(out, (std::vector<int16_t>{32767, 9995, 32767, 9994}));
}

TEST(SoundMixer, FormatsItCannotPlayStaySilent) {
  TSoundMixer mixer(8000);
  const auto voice = mixer.CreateVoice();
  // Each record has one reason for refusal: all zero, 24 bits, six channels, a rate of 50 Hz, and
  // a format tag other than PCM.
  const TWaveFormatEx bad[] = {TWaveFormatEx{}, Pcm(1, 8000, 24), Pcm(6, 8000, 16), Pcm(1, 50, 16),
                               TWaveFormatEx{2, 1, 8000, 16000, 2, 16, 0}};
  for (const TWaveFormatEx& format : bad) {
    EXPECT_FALSE(mixer.SetSound(voice, format, Bytes16({5, 5})));
    // Play on a voice whose sound was refused must do nothing; the samples of 5 would show up in
    // the mix if it played.
    mixer.Play(voice);
    EXPECT_FALSE(mixer.Playing(voice));
    EXPECT_EQ(MixLeft(mixer, 2), (std::vector<int16_t>{0, 0}));
  }
}

namespace {

// Samples held in memory, read like the music's archive stream.
class MemoryWaveStream : public TCustomWaveStream2 {
 public:
  MemoryWaveStream(const TWaveFormatEx& format, std::string samples) : samples_(std::move(samples)) {
    SetFormat(format, sizeof format);
  }
  int32_t GetSize() const override { return static_cast<int32_t>(samples_.size()); }
  // Copies from the base class's Position without moving it. Near the end it returns fewer bytes
  // than asked for, and 0 once all are read; count must not be negative, since clamp needs its
  // bounds in order.
  int32_t ReadWave(void* buffer, int32_t count) override {
    const int32_t n = std::clamp(GetSize() - Position(), 0, count);
    std::memcpy(buffer, samples_.data() + Position(), static_cast<size_t>(n));
    reads += n;
    return n;
  }
  // Total bytes handed out, so that a test can see how much each refill fetched.
  int64_t reads = 0;

 private:
  std::string samples_;
};

// An audio stream on a mixer without a device. Playback time passes only as Mix pulls frames, 1000
// to the second.
struct StreamRig {
  // A 1000 Hz output and a 1000 Hz mono stream with a 2,000 ms buffer: 2000 frames, 4000 bytes.
  StreamRig(std::string samples, bool looped) : sound(1000), wave(Pcm(1, 1000, 16), std::move(samples)) {
    // Has to precede Initialize, whose outcome depends on the chosen output.
    SetSoundOutput(SoundOutput::Null);
    sound.Initialize();
    stream = std::make_unique<TAudioStream>(sound);
    stream->SetBufferLength(2000);
    stream->SetWaveStream(&wave);
    stream->SetLooped(looped);
    // Comes after length, wave and looping are set, because it makes the buffer and fills it for
    // the first time from them.
    stream->RecreateBuffer();
  }
  std::vector<int16_t> Mix(size_t frames) { return MixLeft(sound.Mixer(), frames); }
  // Declaration order matters: stream is destroyed first, while the sound and the wave it was
  // given still exist.
  TDXSound sound;
  MemoryWaveStream wave;
  std::unique_ptr<TAudioStream> stream;
};

}  // namespace

TEST(AudioStream, FillsTwoSecondsAndUpdateRefillsWhatWasPlayed) {
  StreamRig rig(Samples16(Ramp(0, 5000)), false);
  // The first fill happens before Play: 2000 frames of 2 bytes.
  EXPECT_EQ(rig.wave.reads, 4000);
  rig.stream->Play();
  EXPECT_EQ(rig.Mix(1500), Ramp(0, 1500));
  rig.stream->Update();
  // 1500 frames played free 3000 bytes, and Update reads just that much: 4000 + 3000 = 7000.
  EXPECT_EQ(rig.wave.reads, 7000);
  // 500 frames left from the first fill and 1500 from the refill, which also crosses the point
  // where the buffer wraps round.
  EXPECT_EQ(rig.Mix(2000), Ramp(1500, 2000));
  // Without a refill the stream falls silent instead of repeating old samples, and goes on where it
  // was once refilled.
  EXPECT_EQ(rig.Mix(3), (std::vector<int16_t>{0, 0, 0}));
  rig.stream->Update();
  EXPECT_EQ(rig.Mix(3), Ramp(3500, 3));
}

TEST(AudioStream, UnloopedEndsAfterTheLastSampleAndLoopedStartsAgain) {
  StreamRig once(Samples16(Ramp(100, 3)), false);
  once.stream->Play();
  EXPECT_EQ(once.Mix(5), (std::vector<int16_t>{100, 101, 102, 0, 0}));
  EXPECT_FALSE(once.stream->Playing());

  // A partial frame at the end (one stray byte) is left out, so the loop stays on frame boundaries.
  StreamRig looped(Samples16(Ramp(100, 3)) + "\x7F", true);
  looped.stream->Play();
  // The 2000-frame buffer holds the three samples over and over, so the loop needs no Update to go
  // round.
  EXPECT_EQ(looped.Mix(7), (std::vector<int16_t>{100, 101, 102, 100, 101, 102, 100}));
  looped.stream->Update();
  // Seven frames leave the loop on 101; the refill must not shift it back to 100.
  EXPECT_EQ(looped.Mix(2), (std::vector<int16_t>{101, 102}));
  EXPECT_TRUE(looped.stream->Playing());
}

TEST(AudioStream, StopKeepsThePlaceAndEmptyOrUnplayableWavesStaySilent) {
  StreamRig rig(Samples16(Ramp(0, 100)), true);
  rig.stream->Play();
  EXPECT_EQ(rig.Mix(2), Ramp(0, 2));
  rig.stream->Stop();
  EXPECT_EQ(rig.Mix(2), (std::vector<int16_t>{0, 0}));
  rig.stream->Play();
  // Frames mixed while stopped use up nothing, and Play resumes at 2. A mixer voice's own Play
  // starts from the beginning instead.
  EXPECT_EQ(rig.Mix(2), Ramp(2, 2));

  StreamRig empty("", true);  // looped with nothing to loop: Update must return
  empty.stream->Play();
  empty.stream->Update();
  EXPECT_EQ(empty.Mix(2), (std::vector<int16_t>{0, 0}));

  StreamRig none(Samples16(Ramp(0, 10)), true);
  none.stream->SetWaveStream(nullptr);
  none.stream->RecreateBuffer();
  none.stream->Play();
  // With no wave stream set, Play and Update must both return without effect.
  none.stream->Update();
  EXPECT_FALSE(none.stream->Playing());
}

TEST(DXSound, OutputChoiceDecidesWhetherInitializeSucceeds) {
  SetSoundOutput(SoundOutput::Unavailable);
  TDXSound refused;
  EXPECT_THROW(refused.Initialize(), EDirectSoundError);
  // A failed Initialize leaves the object uninitialized, not half open.
  EXPECT_FALSE(refused.Initialized());

  SetSoundOutput(SoundOutput::Null);
  TDXSound silent;
  silent.Initialize();
  EXPECT_TRUE(silent.Initialized());
  // The null output counts as initialized although no device stands behind it.
  EXPECT_FALSE(silent.HasDevice());
  silent.Finalize();
  EXPECT_FALSE(silent.Initialized());
  // The output choice is global, so the default is put back for the tests that follow.
  SetSoundOutput(SoundOutput::Automatic);
}

TEST(DXSound, ADeviceThatDoesNotOpenLeavesTheTerminalQuiet) {
  // ALSA with a device that no machine has: its library prints a dozen lines for the failed open.
  ScratchDir dir;
  const std::string errorFile = dir / "stderr.txt";
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "no-such-sound-device", 1);
  const bool wasHeadless = Machine().headless;
  Machine().headless = false;
  SetSoundOutput(SoundOutput::Automatic);
  // Text already buffered must reach the real stderr before the redirection, or it would land in
  // the file and fail the comparison.
  std::fflush(stderr);
  // The descriptor itself is redirected, because a C library writes there whatever C++ streams do.
  // The copy allows it to be put back.
  const int saved = ::dup(STDERR_FILENO);
  const int file = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(file, STDERR_FILENO);
  {
    // The inner block destroys the object while stderr still goes to the file, so output from its
    // shutdown is caught too. EXPECT is used here since an ASSERT would return with stderr still
    // redirected.
    TDXSound sound;
    EXPECT_THROW(sound.Initialize(), EDirectSoundError);
    EXPECT_FALSE(sound.Initialized());
  }
  // Pushes pending text into the file before the terminal comes back.
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  ::close(file);
  Machine().headless = wasHeadless;
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("AUDIODEV");
  EXPECT_EQ(dir.Read("stderr.txt"), "");
}

TEST(WaveCollectionItem, LoadsRiffWaveBytesFromAStream) {
  SetSoundOutput(SoundOutput::Null);
  TDXSound sound(8000);
  TDXWaveList list(sound);
  TWaveCollectionItem* item = list.Add();
  TMemoryStream bytes;
  // Four bytes in front of the RIFF header would make the load fail if it began at the start of
  // the stream.
  const std::string wav = "skip" + MakePcmWav(1, 8000, 16, Samples16({7, 8}));
  bytes.Write(wav.data(), wav.size());
  bytes.SetPosition(4);  // loads from the stream's position
  item->LoadFromStream(bytes);
  item->SetLooped(true);
  item->Restore();
  item->Play();
  // The item's rate equals the mixer's, so the two samples come out unchanged and loop on the
  // third frame.
  EXPECT_EQ(MixLeft(sound.Mixer(), 3), (std::vector<int16_t>{7, 8, 7}));

  // Twenty bytes are more than the 12-byte header needs, so the refusal is for the content and not
  // for the length.
  TMemoryStream junk(std::vector<uint8_t>(20, 'x'));
  EXPECT_THROW(list.Add()->LoadFromStream(junk), EWaveStreamError);
  // Add had already put the second item in the list when its load threw, so it still counts.
  EXPECT_EQ(list.Count(), 2);
  list.Delete(item);
  EXPECT_EQ(list.Count(), 1);
  // After the deletion index 1 is past the end, which gives null and no exception.
  EXPECT_EQ(list.Item(1), nullptr);
}
