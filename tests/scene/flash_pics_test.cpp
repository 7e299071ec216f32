// Flash animations on persons: the table and its refusals, frame layouts, sharing of loaded pictures,
// binding rules, frame looping and drawing position on the canvas, the limited duration with its
// message to the server, and the duration texts of the animation list.
#include "scene/flash_pics.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "actors/persons/man.h"
#include "common/format.h"
#include "common/timers.h"
#include "link/msg_sender.h"
#include "media/mem_pictures.h"
#include "scene/scene_ctrl.h"
#include "services/scene_services.h"
#include "support/catalogue_test.h"
#include "support/mrg_writer.h"
#include "support/picture_entries.h"
#include "support/pictures.h"
#include "support/scene_map_writer.h"

namespace {

// No two colours share a set bit, so the sum of any two shows which frames were added: 0x0101 +
// 0x0202 = 0x0303.
constexpr uint16_t kFlashColours[5] = {0x0101, 0x0202, 0x0404, 0x0808, 0x1010};

// A 4 x 4 frame per colour, laid side by side (`across`) or stacked, with frame size 4 x 4 in the
// header offsets.
std::string FlashStripEntry(bool across) {
  Picture8Entry p;
  p.width = across ? 20 : 4;
  p.height = across ? 4 : 20;
  p.xOffset = p.yOffset = 4;
  // Palette entry 0 is black, and entry n is the colour of frame n - 1.
  p.palette = {0, kFlashColours[0], kFlashColours[1], kFlashColours[2], kFlashColours[3], kFlashColours[4]};
  std::vector<uint8_t> indices;
  for (int32_t y = 0; y < p.height; ++y) {
    // The pixel's index is its frame plus 1. In the strip laid across, x = 9 gives 9 / 4 + 1 = 3,
    // the colour of the third frame.
    for (int32_t x = 0; x < p.width; ++x) indices.push_back(static_cast<uint8_t>((across ? x : y) / 4 + 1));
  }
  p.packed = PackPicture8Rows(indices, p.width, p.height);
  return p.Bytes();
}

TFlashDefinition FlashRecord(TFlashDefinition d, const char* entry) {
  // The table names the archive with a backslash while the test writes "pic/flash.mrg", so loading
  // must accept both separators.
  d.archiveName.assign("pic\\flash.mrg");
  d.entryName.assign(entry);
  return d;
}

// The table is a 4-byte count followed by the records just as they lie in memory, so its size
// depends on the layout of TFlashDefinition.
std::string FlashTableBytes(const std::vector<TFlashDefinition>& records) {
  std::string bytes(4, '\0');
  const auto count = static_cast<int32_t>(records.size());
  std::memcpy(bytes.data(), &count, 4);
  for (const TFlashDefinition& r : records) bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
  return bytes;
}

class FlashPicsTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    // The archive and the table must be on disk before LoadDefinitions and the first Acquire look
    // for them.
    root.Dir().Write("pic/flash.mrg", MakeMrgArchive({{"across", FlashStripEntry(true)},
                                                      {"stacked", FlashStripEntry(false)}}));
    // Records 1 and 2 load and differ in where the frame size comes from: the picture's header
    // offsets, or the record itself. Records 3 to 7 each carry one reason not to load or not to
    // run. Record 8 has its own placements for battles and tile maps.
    const std::vector<TFlashDefinition> records{
        FlashRecord({.id = 1, .enabled = 1, .kind = 1, .frameInterval = 100, .placement = 1}, "across"),
        FlashRecord({.id = 2,
                     .enabled = 1,
                     .kind = 1,
                     .loopFrame = 2,
                     .frameInterval = 100,
                     .frameSizeSource = 1,
                     .frameWidth = 4,
                     .frameHeight = 4,
                     .placement = 2,
                     .offsetX = 10,
                     .offsetY = 10},
                    "stacked"),
        FlashRecord({.id = 3, .enabled = 1, .kind = 2}, "across"),
        FlashRecord({.id = 4, .enabled = 0, .kind = 1, .frameInterval = 100}, "across"),
        FlashRecord({.id = 5, .enabled = 1, .kind = 1}, "missing"),
        FlashRecord(
            {.id = 6, .enabled = 1, .kind = 1, .frameSizeSource = 1, .frameWidth = 0, .frameHeight = 4},
            "across"),
        FlashRecord(
            {.id = 7, .enabled = 1, .kind = 1, .frameSizeSource = 1, .frameWidth = 4, .frameHeight = 40},
            "stacked"),
        FlashRecord({.id = 8,
                     .enabled = 1,
                     .kind = 1,
                     .frameInterval = 100,
                     .battlePlacement = 2,
                     .battleOffsetX = 5,
                     .battleOffsetY = 5,
                     .mapPlacement = 1,
                     .mapOffsetX = 1},
                    "across"),
    };
    root.Dir().Write("dat/SingleFlashPic.dat", FlashTableBytes(records));
    manager.LoadDefinitions();
    FlashPicManager = &manager;
    FrameTick = 1000;
    canvas.SetSize(8, 6);
  }
  void TearDown() override {
    // The globals point at members of this fixture and must let go of them before the fixture is
    // destroyed.
    FlashPicManager = nullptr;
    FrameCanvas = savedCanvas_;
    qo_MsgSender = nullptr;
    FrameTick = 0;
    CatalogueTest::TearDown();
  }
  // Ticks of 20 ms with one draw each, until the player stops or `ms` have passed; the ms it ran.
  uint32_t RunFlash(TSingleFlashPicDraw& player, uint32_t ms) {
    const uint32_t start = FrameTick;
    // The player moves on only in Draw, so the clock and the draws go together. The result is a
    // multiple of 20.
    while (FrameTick - start < ms && player.IsRunning()) {
      FrameTick += 20;
      player.Draw(0, 0, 0, 0);
    }
    return FrameTick - start;
  }

  SceneResourceRoot root;
  TFlashPicManager manager;
  Tqo_PlainPic canvas;
  // The initialiser runs when the fixture is built, before a test can set FrameCanvas to its own
  // canvas.
  Tqo_PlainPic* savedCanvas_ = FrameCanvas;  // given back at the end
};

TEST_F(FlashPicsTest, LayoutsAndRefusedAnimations) {
  struct Case {
    int32_t id;
    bool loads;
    int32_t frames, layout;
  };
  // The pictures are 20 pixels long and a frame is 4, which makes 5 frames. Layout 1 is side by
  // side and 2 is stacked. In record 7 a height of 40 goes into 20 no times, so there is no frame
  // to show.
  for (const Case& c : std::vector<Case>{{1, true, 5, 1},
                                         {2, true, 5, 2},
                                         {3, false, 0, 0},      // kind 2 loads nothing
                                         {5, false, 0, 0},      // no such picture entry
                                         {6, false, 0, 0},      // zero frame width
                                         {7, false, 0, 0},      // frame taller than the picture: no frame
                                         {99, false, 0, 0}}) {  // no definition
    TSingleFlashPicMem* a = manager.Acquire(c.id);
    ASSERT_EQ(a != nullptr, c.loads) << c.id;
    if (a == nullptr) continue;
    EXPECT_EQ(a->frameCount, c.frames) << c.id;
    EXPECT_EQ(a->layout, c.layout) << c.id;
    EXPECT_EQ(a, manager.Acquire(c.id)) << "loaded once and shared";
  }
}

TEST_F(FlashPicsTest, TableBytesAreCheckedBeforeUse) {
  const TFlashDefinition one{.id = 9, .kind = 1};
  std::string bytes = FlashTableBytes({one});
  EXPECT_TRUE(manager.LoadDefinitionBytes({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}));
  EXPECT_NE(manager.FindDefinition(9), nullptr);
  // Only the count changes while the bytes still hold one record. 2 asks for more than there is,
  // -1 is no count, and 0x7FFFFFFF times the record size no longer fits in 32 bits.
  for (const int32_t count : {2, -1, 0x7FFFFFFF}) {
    std::memcpy(bytes.data(), &count, 4);
    EXPECT_FALSE(manager.LoadDefinitionBytes({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}))
        << count;
    // A refused table also drops the definitions loaded before it, here record 9.
    EXPECT_TRUE(manager.Definitions().empty());
  }
  EXPECT_FALSE(manager.LoadDefinitionBytes({}));
}

TEST_F(FlashPicsTest, BindingRules) {
  TSingleFlashPicDraw player;
  EXPECT_FALSE(player.Start(3, 0));
  // A refused start leaves the player unbound, so it can take another id afterwards.
  EXPECT_EQ(player.AnimationId(), 0);
  ASSERT_TRUE(player.Start(1, 0));
  EXPECT_FALSE(player.Start(2, 0)) << "bound to another id";
  // The id it is bound to may be started again, here with a duration.
  EXPECT_TRUE(player.Start(1, 10));
  TSingleFlashPicDraw other;
  ASSERT_TRUE(other.Start(1, 0));
  EXPECT_EQ(other.GetAnimation(), player.GetAnimation());
  player.Reset();
  EXPECT_FALSE(player.IsRunning());
  EXPECT_TRUE(player.Start(2, 0));
  TSingleFlashPicDraw disabled;
  // True says that the player has taken the id, not that it runs. A disabled record is bound and
  // stays still, while kind 2 above is refused.
  EXPECT_TRUE(disabled.Start(4, 0));
  EXPECT_FALSE(disabled.IsRunning()) << "a disabled definition never runs";
}

TEST_F(FlashPicsTest, FramesRunFromTheLoopFrameAndReturnToIt) {
  TSingleFlashPicDraw player;
  ASSERT_TRUE(player.Start(2, 0));
  // Playing begins at the loop frame 2, so frames 0 and 1 are not shown. After frame 4, the last
  // of five, it goes back to 2.
  std::vector<int32_t> frames{player.Frame()};
  for (int i = 0; i < 6; ++i) {
    // A step needs more than the interval of 100 ms: at 100 the frame stays, at 101 it moves, and
    // the wait starts afresh.
    FrameTick += 100;
    player.Draw(0, 0, 0, 0);
    EXPECT_EQ(player.Frame(), frames.back()) << "no step at exactly the interval";
    FrameTick += 1;
    player.Draw(0, 0, 0, 0);
    frames.push_back(player.Frame());
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{2, 3, 4, 2, 3, 4, 2}));
}

TEST_F(FlashPicsTest, FramesArePastedAdditivelyAtThePlacement) {
  FrameCanvas = &canvas;
  struct Case {
    int32_t id;
    int32_t sceneMode;  // -1: no scene controller
    int32_t left, top;
    uint16_t colour;
  };
  // Placement 1 puts the frame's corner at the person, and placement 2 centres it on the offset
  // point, hence the - 2 for half a frame: 3 + 10 - 2 = 11. Record 8 uses its battle fields in a
  // battle, without the person's place, its map fields on a tile map, 3 + 1 = 4, and its plain
  // ones otherwise.
  Tqo_SceneCtrl scene;
  // A person at map (13, 12) with the view at (10, 10), so on screen at (3, 2).
  for (const Case& c : std::vector<Case>{{1, -1, 3, 2, kFlashColours[0]},
                                         {2, -1, 3 + 10 - 2, 2 + 10 - 2, kFlashColours[2]},
                                         {8, smBattle, 10 + 5 - 2, 10 + 5 - 2, kFlashColours[0]},
                                         {8, smTileMap, 4, 2, kFlashColours[0]},
                                         {8, smSceneMap, 3, 2, kFlashColours[0]}}) {
    // Pasting adds to what is there, so a case has to start from a blank canvas.
    canvas.SetSize(20, 20);
    qo_SceneCtrl = c.sceneMode < 0 ? nullptr : &scene;
    scene.SceneMode = static_cast<uint8_t>(c.sceneMode < 0 ? 0 : c.sceneMode);
    TSingleFlashPicDraw player;
    ASSERT_TRUE(player.Start(c.id, 0));
    player.Draw(13, 12, 10, 10);
    PixelRows expected(20, std::vector<uint16_t>(20, 0));
    for (int32_t y = c.top; y < c.top + 4; ++y) {
      for (int32_t x = c.left; x < c.left + 4; ++x) expected[size_t(y)][size_t(x)] = c.colour;
    }
    EXPECT_TRUE(PictureIs(canvas, expected, Format("flash_place_%d_%d", c.id, c.sceneMode))) << c.id;
  }
  // The scene is a local object, so the global pointer must not outlive it.
  qo_SceneCtrl = nullptr;
  // The next frame, pasted over the first: additive, so the colours add up.
  canvas.SetSize(8, 6);
  TSingleFlashPicDraw player;
  ASSERT_TRUE(player.Start(1, 0));
  FrameTick += 101;
  // Draw pastes the current frame first and steps afterwards. The first call adds frame 0 and
  // moves on, the second adds frame 1, which makes 0x0303.
  player.Draw(3, 2, 0, 0);
  player.Draw(3, 2, 0, 0);
  EXPECT_EQ(canvas.Row(2)[3], uint16_t(kFlashColours[0] + kFlashColours[1]));
}

TEST_F(FlashPicsTest, PersonsMadeWhileTheTableExistsPlayItsAnimations) {
  FrameCanvas = &canvas;
  // A person gets its flash players while it is being built, so the maker has to be set before the
  // constructor runs and can be taken away right after it.
  MakePersonFlashPlayer = &MakeSingleFlashPicDraw;
  Tqo_Man person;
  MakePersonFlashPlayer = nullptr;
  person.X = 13;
  person.Y = 12;
  EXPECT_FALSE(person.AddFlashPicture(3, 0));  // kind 2 never runs
  ASSERT_TRUE(person.AddFlashPicture(1, 0));
  // The refused animation 3 took no place, so animation 1 sits in the first drawer.
  EXPECT_EQ(person.FlashDrawers[0]->AnimationId(), 1);
  person.DrawFlashPictures(10, 10);
  EXPECT_EQ(canvas.Row(2)[3], kFlashColours[0]);
  EXPECT_TRUE(person.RemoveFlashPicture(1));
  // Removing resets the drawer's player to id 0; the player itself stays for the next animation.
  EXPECT_EQ(person.FlashDrawers[0]->AnimationId(), 0);
}

TEST_F(FlashPicsTest, ALimitedAnimationStopsAndTellsTheServer) {
  TSingleFlashPicDraw player;
  ASSERT_TRUE(player.Start(1, 40));
  // Messages sent so far are taken out, and the sequence restarts so that the message can be
  // compared byte for byte with the one built below.
  Sent();
  RestartSequence();
  const uint32_t ran = RunFlash(player, 60000);
  EXPECT_FALSE(player.IsRunning());
  // A duration of 40 s ends about one second early, between 38.5 and 39.5 s.
  EXPECT_GE(ran, 38500u);
  EXPECT_LE(ran, 39500u);
  const uint32_t frameAtStop = static_cast<uint32_t>(player.Frame());
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  RestartSequence();
  // The length 3 is given because the last byte is zero, which would end a plain C string too
  // soon.
  sender_.SendSharkCmd(58, std::string{"\x03\x01\x00", 3});
  EXPECT_EQ(sent, Sent());
  // Stopped but still bound: only the same id restarts.
  EXPECT_FALSE(player.Start(2, 0));
  EXPECT_TRUE(player.Start(1, 0));
  // Restarting the same id goes back to the first frame and not to the one where it stopped.
  EXPECT_EQ(player.Frame(), 0) << frameAtStop;

  TSingleFlashPicDraw unlimited;
  ASSERT_TRUE(unlimited.Start(1, 0));
  // A duration of 0 means no limit. 100000 is a multiple of the 20 ms tick, so the time comes out
  // exactly.
  EXPECT_EQ(RunFlash(unlimited, 100000), 100000u);
  EXPECT_TRUE(unlimited.IsRunning());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(FlashPicsTest, DurationTexts) {
  struct Case {
    TFlashDuration record;
    std::string text;
  };
  // At most the two largest units are shown and a zero unit is left out: 90061 s is 1 day, 1 hour,
  // 1 minute and 1 second, and the last two are dropped. 0 seconds reads as permanent, and a
  // record that is not present reads as expired whatever its seconds.
  for (const Case& c : std::vector<Case>{{{.present = 1, .seconds = 90061}, GB("(1天1时)")},
                                         {{.present = 1, .seconds = 86400}, GB("(1天)")},
                                         {{.present = 1, .seconds = 61}, GB("(1分1秒)")},
                                         {{.present = 1, .seconds = 59}, GB("(59秒)")},
                                         {{.present = 1, .seconds = 0}, GB("(永久)")},
                                         {{.present = 0, .seconds = 61}, GB("失效")}}) {
    EXPECT_EQ(FlashDurationText(c.record), c.text) << c.record.seconds;
  }
}

}  // namespace
