// Tests of the sound player: archive search order, effect slots and their replacement turn, repeat
// suppression, the switches, background music choices and the music wave stream's reads.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/format.h"
#include "common/timers.h"
#include "media/mrg_file.h"
#include "media/resource_root.h"
#include "media/sound_player.h"
#include "media/wave_stream.h"
#include "platform/audio_stream.h"
#include "platform/dx_sound.h"
#include "support/error_log_capture.h"
#include "support/mrg_writer.h"
#include "support/test_dirs.h"
#include "support/wav_writer.h"

namespace {

constexpr uint32_t kRate = 8000;

// An 8000 Hz mono effect whose samples are all `value`.
std::string Effect(int16_t value, size_t frames = 2) {
  return MakePcmWav(1, kRate, 16, Samples16(std::vector<int16_t>(frames, value)));
}

std::vector<int16_t> Ramp(int from, size_t count) {
  std::vector<int16_t> v(count);
  for (size_t i = 0; i < count; ++i) v[i] = static_cast<int16_t>(from + static_cast<int>(i));
  return v;
}

class SoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoot_ = ResourceRoot;
    ResourceRoot = dir.Path();
    SetSoundOutput(SoundOutput::Null);
    FrameTick = 0;
    LastEffectName.assign("");
    LastEffectTick = 0;
    RequestedMusicName.assign("");
    CurrentMusicName.assign("");
  }
  void TearDown() override {
    player.reset();
    ResourceRoot = savedRoot_;
    SetSoundOutput(SoundOutput::Automatic);
  }

  void Make(const std::vector<std::vector<MrgFixtureEntry>>& archives) {
    WriteSoundArchives(dir, archives);
    player = CreateSoundPlayer(sound);
  }

  // Left channel of the next frames of the mix.
  std::vector<int16_t> Mix(size_t frames) {
    std::vector<int16_t> out(frames * 2);
    sound.Mixer().Mix(out.data(), frames);
    std::vector<int16_t> left(frames);
    for (size_t i = 0; i < frames; ++i) left[i] = out[2 * i];
    return left;
  }

  ScratchDir dir;
  TDXSound sound{kRate};
  std::unique_ptr<TsoundForm> player;

 private:
  std::string savedRoot_;
};

}  // namespace

TEST_F(SoundPlayerTest, WithoutADeviceThePlayerIsSilentButTheSwitchesWork) {
  ErrorLogCapture log;
  SetSoundOutput(SoundOutput::Unavailable);
  Make({{{"BOOM", Effect(5)}}});
  // No device is no fault of the game: a warning, and the error log stays empty.
  EXPECT_EQ(log.Text(), "");
  const std::string logged = log.WarningText();
  EXPECT_NE(logged.find("sound: no device (No sound device)"), std::string::npos) << logged;
  EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << "one line: " << logged;
  EXPECT_EQ(soundForm, player.get());
  EXPECT_FALSE(player->Ready());
  EXPECT_EQ(player->WaveList(), nullptr);
  EXPECT_TRUE(player->ToggleSound());
  EXPECT_TRUE(player->ToggleMusic());
  EXPECT_EQ(player->LoadEffect("BOOM", 0, 0, 0), -1);
  EXPECT_EQ(player->StartMusic("BOOM", 1, 0, 0), -1);
  FrameTick = 50;
  PlaySoundEffect("boom", false);  // plays nothing but is still recorded
  EXPECT_EQ(LastEffectName.str(), "BOOM");
  EXPECT_EQ(LastEffectTick, 50u);
  player.reset();
  EXPECT_EQ(soundForm, nullptr);
}

TEST_F(SoundPlayerTest, SearchesTheSevenArchivesInOrder) {
  const auto names = SoundArchiveNames();
  const char* const expected[] = {"Sound\\Sounds.mrg", "Sound\\Sound2.mrg", "Sound\\Sound3.mrg",
                                  "Sound\\Sound4.mrg", "Sound\\Radar.mrg",  "Sound\\Lighten.mrg",
                                  "pic\\Laba.mrg"};
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], dir.Path() + expected[i]);

  Make({{}, {{"Horn", Effect(11)}}, {}, {}, {}, {}, {{"HORN", Effect(66)}, {"Laba1", Effect(77)}}});
  ASSERT_TRUE(player->Ready());
  EXPECT_EQ(player->NextSlot(), 4);
  EXPECT_EQ(player->WaveList()->Count(), 20);
  player->ToggleSound();
  PlaySoundEffect("horn", false);
  EXPECT_EQ(Mix(2), (std::vector<int16_t>{11, 11}));  // the earlier archive hides the later one
  PlaySoundEffect("laba1", false);
  EXPECT_EQ(Mix(1), std::vector<int16_t>{77});
  EXPECT_EQ(player->SlotItem(5)->Name(), "LABA1");
}

TEST_F(SoundPlayerTest, LoadEffectKeepsALoadedEffectAndSetsLoopingVolumeAndFrequency) {
  Make({{{"Boom", Effect(1000, 4)}, {"Broken", "RIFF junk"}}});
  EXPECT_EQ(player->LoadEffect("BOOM", 0, 0, 0), -1);  // sound switched off
  player->ToggleSound();
  EXPECT_EQ(player->LoadEffect("nothing", 0, 0, 0), -1);
  EXPECT_EQ(player->LoadEffect("boom", 0, 0, 0), 3);  // slot 4 is collection index 3
  EXPECT_EQ(player->SlotItem(4)->Name(), "BOOM");

  Tqo_MrgFile& archive = player->Archive(0);
  const int32_t entry = archive.IndexOfName("BOOM");
  archive.SeekEntry(entry, 0);
  EXPECT_EQ(player->LoadEffect("Boom", 1, -2000, 2 * kRate), 3);
  EXPECT_EQ(archive.EntryPosition(entry), 0) << "a loaded effect must not be read again";
  EXPECT_EQ(player->SlotItem(5)->Name(), "");

  // An entry that is no wave raises; its slot keeps the name and stays silent.
  EXPECT_THROW(player->LoadEffect("broken", 0, 0, 0), EWaveStreamError);
  EXPECT_EQ(player->SlotItem(5)->Name(), "BROKEN");
  EXPECT_EQ(player->LoadEffect("broken", 0, 0, 0), 4);
  player->PlayWave("BROKEN");
  EXPECT_FALSE(player->SlotItem(5)->Playing());

  player->PlayWave("BOOM");  // looped, a tenth of the level, twice as fast through 4 frames
  EXPECT_EQ(Mix(3), (std::vector<int16_t>{100, 100, 100}));
  EXPECT_TRUE(player->SlotItem(4)->Playing());
}

TEST_F(SoundPlayerTest, AFullSetOfEffectSlotsIsReplacedInTurn) {
  std::vector<MrgFixtureEntry> effects;
  auto name = [](int i) { return Format("E%d", 100 + i); };
  for (int i = 1; i <= 35; ++i) effects.push_back({name(i), Effect(static_cast<int16_t>(i))});
  Make({effects});
  player->ToggleSound();
  for (int i = 1; i <= 17; ++i) ASSERT_EQ(player->LoadEffect(name(i), 0, 0, 0), i + 2);

  EXPECT_EQ(player->LoadEffect(name(18), 0, 0, 0), 19);  // slot 4's new item is appended
  EXPECT_EQ(player->SlotItem(4)->Name(), name(18));
  EXPECT_EQ(player->FindWave(name(1)), -1);
  EXPECT_EQ(player->FindWave(name(2)), 3);  // the items behind the replaced one moved down
  EXPECT_EQ(player->NextSlot(), 5);
  player->PlayWave(name(18));
  EXPECT_EQ(Mix(1), std::vector<int16_t>{18});

  EXPECT_EQ(player->LoadEffect(name(19), 0, 0, 0), 19);
  EXPECT_EQ(player->SlotItem(5)->Name(), name(19));
  for (int i = 20; i <= 34; ++i) player->LoadEffect(name(i), 0, 0, 0);
  EXPECT_EQ(player->SlotItem(20)->Name(), name(34));
  EXPECT_EQ(player->NextSlot(), 4);  // after slot 20 the turn is slot 4 again
  player->LoadEffect(name(35), 0, 0, 0);
  EXPECT_EQ(player->SlotItem(4)->Name(), name(35));
  EXPECT_EQ(player->LoadEffect(name(20), 0, 0, 0), player->FindWave(name(20)));
  EXPECT_EQ(player->NextSlot(), 5);  // an effect still loaded takes no turn
}

TEST_F(SoundPlayerTest, RepeatSuppressionWithin720Ms) {
  Make({{{"HIT", Effect(9)}, {"MISS", Effect(4)}}});
  player->ToggleSound();
  const struct {
    const char* second;
    bool suppress;
    uint32_t gap;
    bool plays;
  } cases[] = {{"HIT", true, 700, false},
               {"hit", true, 720, false},
               {"HIT", true, 721, true},
               {"HIT", false, 0, true},
               {"MISS", true, 10, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.second) + " after " + std::to_string(c.gap));
    FrameTick = 4294967000u;  // the gap is measured across the wrap of the tick
    PlaySoundEffect("hit", c.suppress);
    player->StopAll();
    FrameTick += c.gap;
    PlaySoundEffect(c.second, c.suppress);
    EXPECT_EQ(player->WaveList()->Item(player->FindWave(c.second))->Playing(), c.plays);
    EXPECT_EQ(LastEffectTick, c.plays ? FrameTick : 4294967000u);
    player->StopAll();
  }
  player->ToggleSound();
  EXPECT_EQ(player->FindWave("HIT"), -1);  // switched off, a loaded effect is not found
  const uint32_t before = LastEffectTick;
  FrameTick += 5000;
  PlaySoundEffect("HIT", false);
  EXPECT_EQ(LastEffectName.str(), "MISS");  // switched off: nothing at all, not even recorded
  EXPECT_EQ(LastEffectTick, before);
}

TEST_F(SoundPlayerTest, SwitchingOffStopsEffectsOrMusic) {
  Make({{{"HIT", Effect(9)}, {"SCENE1", Effect(3, 100)}}});
  player->ToggleSound();
  player->ToggleMusic();
  PlaySoundEffect("HIT", false);
  PlayBackgroundMusic("SCENE1");
  EXPECT_TRUE(player->SlotItem(4)->Playing());
  EXPECT_TRUE(player->AudioStream()->Playing());

  EXPECT_FALSE(player->ToggleSound());
  EXPECT_FALSE(player->SlotItem(4)->Playing());
  EXPECT_TRUE(player->AudioStream()->Playing());
  EXPECT_FALSE(player->ToggleMusic());
  EXPECT_FALSE(player->AudioStream()->Playing());
  EXPECT_NE(player->MusicStream(), nullptr);  // the piece stays set
}

TEST_F(SoundPlayerTest, BackgroundMusicStreamsAndUpdateMusicRefills) {
  // 2.5 s of music against a 2 s buffer.
  Make({{{"BAK001", MakePcmWav(1, kRate, 16, Samples16(Ramp(0, 20000)))}}});
  player->ToggleMusic();
  PlayBackgroundMusic("BAK001");
  EXPECT_EQ(player->MusicStream()->DataSize(), 40000);
  EXPECT_EQ(Mix(10000), Ramp(0, 10000));
  player->UpdateMusic();
  EXPECT_EQ(Mix(10000), Ramp(10000, 10000));
  player->UpdateMusic();
  EXPECT_EQ(Mix(2), Ramp(0, 2));  // looped
}

TEST_F(SoundPlayerTest, PlayBackgroundMusicChoosesWhenToRestart) {
  const std::string music = MakePcmWav(1, kRate, 16, Samples16(Ramp(1, 50)));
  Make({{{"SCENE1", music}, {"sea", music}, {"ABCDEFGHIJKLMNO", music}, {"BAD", "not a wave at all"}}});
  PlayBackgroundMusic("SCENE1");  // music off
  EXPECT_EQ(CurrentMusicName.str(), "");
  EXPECT_EQ(player->MusicStream(), nullptr);

  player->ToggleMusic();
  PlayBackgroundMusic("SCENE1");
  EXPECT_EQ(RequestedMusicName.str(), "SCENE1");
  EXPECT_EQ(Mix(3), Ramp(1, 3));
  PlayBackgroundMusic("SCENE1");  // already set: goes on
  EXPECT_EQ(Mix(2), Ramp(4, 2));
  PlayBackgroundMusic("scene1");  // music names compare with their case: a new start
  EXPECT_EQ(Mix(2), Ramp(1, 2));

  StopBackgroundMusic("");
  PlayBackgroundMusic("scene1");  // the name is kept: not restarted
  EXPECT_EQ(Mix(2), (std::vector<int16_t>{0, 0}));
  player->ToggleMusic();
  PlayBackgroundMusic("scene1");
  player->ToggleMusic();
  PlayBackgroundMusic("scene1");  // off and on again: restarted
  EXPECT_EQ(Mix(2), Ramp(1, 2));

  PlayBackgroundMusic("ABCDEFGHIJKLMNOPQRS");  // only 15 characters are kept and looked up
  EXPECT_EQ(CurrentMusicName.str(), "ABCDEFGHIJKLMNO");
  EXPECT_EQ(Mix(2), Ramp(1, 2));
  PlayBackgroundMusic("ABCDEFGHIJKLMNOPQRS");  // never equal to the stored name: starts anew
  EXPECT_EQ(Mix(2), Ramp(1, 2));

  PlayBackgroundMusic("NOWHERE");  // recorded, nothing plays
  EXPECT_EQ(RequestedMusicName.str(), "NOWHERE");
  EXPECT_EQ(Mix(2), (std::vector<int16_t>{0, 0}));

  EXPECT_THROW(PlayBackgroundMusic("BAD"), EWaveStreamError);
}

TEST_F(SoundPlayerTest, TheMusicStreamReadsOnlyTheSamplesOfItsEntry) {
  // The data chunk claims far more than the entry holds; the next entry's bytes must never be read.
  const std::string claim =
      MakeRiffWave({{"fmt ", PcmFormatBody(1, kRate, 16)}}) + "data" + Le32(1000) + "abcd";
  Make({{{"MUSIC", claim}, {"NEXT", "XXXXXXXX"}}});
  Tqo_MrgFile& archive = player->Archive(0);
  Tqo_WaveStream stream(archive, archive.IndexOfName("MUSIC"));
  EXPECT_EQ(stream.GetSize(), 0);
  char buffer[64] = {};
  try {
    stream.Read(buffer, 4);
    ADD_FAILURE();
  } catch (const EWaveStreamError& e) {
    EXPECT_STREQ(e.what(), "Stream not opend");
  }
  stream.Open();
  EXPECT_EQ(stream.GetSize(), 4);
  EXPECT_EQ(stream.DataStart(), 44);
  EXPECT_EQ(stream.Format().nSamplesPerSec, kRate);
  stream.SetPosition(1);
  EXPECT_EQ(stream.Read(buffer, 64), 3);
  EXPECT_EQ(std::string(buffer, 4), std::string("bcd") + '\0');
  EXPECT_EQ(stream.Read(buffer, 64), 0);
  try {
    stream.Open();
    ADD_FAILURE();
  } catch (const EWaveStreamError& e) {
    EXPECT_STREQ(e.what(), "Stream has already been opened");
  }
}
