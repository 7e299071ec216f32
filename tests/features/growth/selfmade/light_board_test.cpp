// The light board of self-made arts: the light level on exact fractions and its offer of rows and
// sounds, the sound list sorted as text, the board's archive and rows, drag and drop, the animation on
// the fake clock, and the messages the form sends for each purpose.
#include "features/growth/selfmade/light_board.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "battle/arts/kf_manager.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "features/growth/growth_live.h"
#include "features/growth/selfmade/self_made_window.h"
#include "hud/command_menu.h"
#include "link/msg_sender.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/resource_root.h"
#include "platform/clock.h"
#include "scene/scene_ctrl.h"
#include "services/scene_services.h"
#include "support/art_table_writers.h"
#include "support/catalogue_test.h"
#include "support/mrg_writer.h"
#include "support/null_hud_services.h"
#include "support/picture_entries.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"
#include "ui/buttons.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t kBoardArt = 10001;

// Lights 1..16 and 17..24 (rows 1 to 3 of the board), each an 80 × 480 strip of one colour: the
// colour tells which light a picture holds.
std::string LightArchiveBytes() {
  std::vector<MrgFixtureEntry> entries{{"cwugon", MakeSolidPicture8Entry(800, 600, 0x1111)},
                                       {"cwtitle", MakeSolidPicture8Entry(294, 120, 0x2222)}};
  for (int32_t light = 1; light <= 24; ++light)
    entries.push_back({LightEntryName(light), MakeSolidPicture8Entry(80, 480, static_cast<uint16_t>(light))});
  return MakeMrgArchive(std::move(entries));
}

// A press as a fresh click (a button ignores presses while it shows its pressed frame).
void Click(Tqo_Button* button) {
  button->state = 0;
  button->MouseDown({}, 0, 0);
}

uint16_t PictureColour(const Tqo_Mem8bit& picture) {
  return picture.pixels != nullptr ? picture.pixels[0] : 0;
}

class LightHud : public TNullHudServices {
 public:
  void PostTickerNotice(const std::string& text, int32_t) override { notices.push_back(text); }
  void AskWithTag(int32_t, const std::string& question, std::function<void(bool, int32_t)> answer) override {
    asked.push_back(question);
    lastAnswer = std::move(answer);
  }
  std::vector<std::string> notices;
  std::vector<std::string> asked;
  std::function<void(bool, int32_t)> lastAnswer;
};

// The preview's stand-in: what the form asks of it.
class PreviewRecorder : public TGrowthLive {
 public:
  bool LightEditorExists() override { return previewOpen; }
  void OpenLightEditor(int32_t mode, const std::string& picture,
                       const std::array<uint8_t, 4>& values) override {
    previews.push_back(
        Format("%d %s %u %u %u %u", mode, picture.c_str(), values[0], values[1], values[2], values[3]));
  }
  bool previewOpen = false;
  std::vector<std::string> previews;
};

class LightBoardTest : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    qo_MsgSender = &sender_;
    SetClockSource(&clock);
    ResourceRoot = dir.Path();
    dir.Write("pic/DoxGame4.mrg", LightArchiveBytes());
    canvas.SetSize(800, 600);
    scene.SceneMode = 1;
    role.BasicSkills[5].level = 100;
  }
  void TearDown() override {
    CloseLightChoice();
    manager.FlushQueues();
    ResourceRoot = savedRoot;
    SetClockSource(nullptr);
    qo_MsgSender = nullptr;
    CatalogueTest::TearDown();
  }
  // A solo creation's choice with its four slots filled by dropping thumbnails 1..4 and sound row 0.
  void StartFilled(uint8_t purpose) {
    TLightChoiceSetup setup;
    setup.referenceId = 1201;
    setup.referenceLevel = 61;
    setup.weaponLevel = 100;
    setup.artName = "Rain";
    setup.kind = 2;
    setup.purpose = purpose;
    setup.otherReferenceId = 1301;
    StartLightChoice(setup);
    ASSERT_NE(Dox_BuildLight, nullptr);
    for (int32_t slot = 1; slot <= 4; ++slot) Drop(slot, slot);
    Dox_LightForm->ChooseSound(0);
  }
  void Drop(int32_t thumbnail, int32_t slot) {
    int32_t x = 0, y = 0;
    TDox_BuildLight::ThumbnailCell(thumbnail, x, y);
    growth.LightBuilderMouseDown(mbLeft, {}, x + 5, y + 5);
    growth.LightBuilderMouseMove({}, 300, 300);
    growth.LightBuilderMouseUp(mbLeft, {}, 160 * (slot - 1) + 120 + 40, 98 + 40);
  }

  FakeClock clock;
  ScratchDir dir;
  std::string savedRoot = ResourceRoot;
  Tqo_PlainPic canvas;
  ScopedGlobal<Tqo_PlainPic> canvasSlot{FrameCanvas, &canvas};
  LightHud hud;
  ScopedGlobal<THudServices> hudScope{HudServices, &hud};
  Tqo_MenuHandler manager;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  PreviewRecorder growth;
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &growth};
  Tqo_Role role;
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  Tqo_SceneCtrl scene;
  ScopedGlobal<Tqo_SceneCtrl> sceneScope{qo_SceneCtrl, &scene};
  Tqo_CommandForm commands;
  ScopedGlobal<Tqo_CommandForm> commandScope{qo_CommandForm, &commands};
  TVO_KFManager catalogue{{MakeArtName(1201, "Cloud")}, {}, {}};
  ScopedGlobal<TVO_KFManager> catalogueScope{KFManager, &catalogue};
};

TEST(LightLevel, TheLevelIsRoundedHalfToEvenOnTheExactFractionAndChoosesRowsAndSounds) {
  struct LevelCase {
    int32_t weapon, innerForce, reference, level;
  };
  const LevelCase levels[] = {
      {100, 100, 61, 32},  // 2.5 + 2.5 + 27.45 = 32.45
      {20, 0, 0, 0},       // 0.5 → 0
      {60, 0, 0, 2},       // 1.5 → 2
      {0, 10, 1, 1},       // 28 / 40 = 0.7
      {100, 120, 65, 35},  // 1390 / 40 = 34.75
      {200, 200, 200, 100},
  };
  for (const LevelCase& c : levels)
    EXPECT_EQ(CreationLightLevel(c.weapon, c.innerForce, c.reference), c.level)
        << c.weapon << " " << c.innerForce << " " << c.reference;
  struct OfferCase {
    int32_t level, rows, sounds;
  };
  const OfferCase offers[] = {{0, 8, 30},    {34, 8, 30},   {35, 9, 40},   {39, 9, 40},   {74, 16, 110},
                              {75, 17, 120}, {84, 18, 120}, {85, 18, 120}, {300, 18, 120}};
  for (const OfferCase& c : offers) {
    const TLightOffer offer = LightOfferOfLevel(c.level);
    EXPECT_EQ(offer.rows, c.rows) << c.level;
    EXPECT_EQ(offer.sounds, c.sounds) << c.level;
  }
  EXPECT_EQ(LightEntryName(1), "L01");
  EXPECT_EQ(LightEntryName(144), "L144");
}

TEST(LightSounds, SoundNumbersAreDistinctAndSortedAsText) {
  const std::vector<std::string> all = DrawSortedSoundNumbers(120);
  ASSERT_EQ(all.size(), 120u);
  EXPECT_EQ((std::vector<std::string>(all.begin(), all.begin() + 5)),
            (std::vector<std::string>{"1", "10", "100", "101", "102"}));
  EXPECT_EQ(all.back(), "99");
  for (int run = 0; run < 10; ++run) {
    const std::vector<std::string> some = DrawSortedSoundNumbers(30);
    ASSERT_EQ(some.size(), 30u);
    EXPECT_TRUE(std::is_sorted(some.begin(), some.end()));
    EXPECT_EQ(std::adjacent_find(some.begin(), some.end()), some.end());
  }
  EXPECT_EQ(SelfMadeSoundTitle(1), GB("行云流水"));
  EXPECT_EQ(SelfMadeSoundTitle(120), GB("剑气飞扬"));
  EXPECT_EQ(SelfMadeSoundTitle(121), "");
}

TEST_F(LightBoardTest, RowsMoveTheThumbnailsFromTheSecondPositionOn) {
  StartFilled(kSelfMadeSolo);
  TDox_BuildLight& board = *Dox_BuildLight;
  EXPECT_EQ(board.rowCount, 8);
  EXPECT_EQ(PictureColour(*board.thumbnails[0]), 1);
  Click(Dox_LightForm->rowDownButton);
  EXPECT_EQ(board.rowPosition, 2);
  EXPECT_EQ(board.firstLight, 1) << "position 2 keeps the thumbnails";
  Click(Dox_LightForm->rowDownButton);
  EXPECT_EQ(board.rowPosition, 3);
  EXPECT_EQ(board.firstLight, 9);
  EXPECT_EQ(PictureColour(*board.thumbnails[0]), 9);
  EXPECT_EQ(PictureColour(*board.thumbnails[15]), 24);
  // Position 4 shows lights 17-32; the archive lacks 25-32: those thumbnails keep their pictures.
  Click(Dox_LightForm->rowDownButton);
  EXPECT_EQ(PictureColour(*board.thumbnails[0]), 17);
  EXPECT_EQ(PictureColour(*board.thumbnails[15]), 24);
  for (int i = 0; i < 10; ++i) Click(Dox_LightForm->rowDownButton);
  EXPECT_EQ(board.rowPosition, 8);
  EXPECT_EQ(board.firstLight, 1 + 8 * 6);
  for (int i = 0; i < 10; ++i) Click(Dox_LightForm->rowUpButton);
  EXPECT_EQ(board.rowPosition, 1);
  EXPECT_EQ(board.firstLight, 1);
}

TEST_F(LightBoardTest, DraggingPutsALightIntoASlotOnlyWhenReleasedOnIt) {
  StartFilled(kSelfMadeSolo);
  TDox_BuildLight& board = *Dox_BuildLight;
  EXPECT_EQ(board.slotLights, (std::array<int32_t, 4>{1, 2, 3, 4}));
  // One light on every slot, a filled slot overwritten.
  for (int32_t slot = 1; slot <= 4; ++slot) Drop(7, slot);
  EXPECT_EQ(board.slotLights, (std::array<int32_t, 4>{7, 7, 7, 7}));
  EXPECT_EQ(PictureColour(*board.slotPictures[3]), 7);
  // A release beside the slots chooses nothing and ends the drag; a right press drags nothing.
  int32_t x = 0, y = 0;
  TDox_BuildLight::ThumbnailCell(12, x, y);
  growth.LightBuilderMouseDown(mbLeft, {}, x + 1, y + 1);
  EXPECT_EQ(Dox_LightForm->draggedThumbnail, 12);
  growth.LightBuilderMouseMove({}, 400, 500);
  EXPECT_EQ(board.pointerX, 400);
  growth.LightBuilderMouseUp(mbLeft, {}, 5, 5);
  EXPECT_EQ(Dox_LightForm->draggedThumbnail, 0);
  EXPECT_EQ(board.pointerX, 0);
  EXPECT_EQ(board.slotLights, (std::array<int32_t, 4>{7, 7, 7, 7}));
  growth.LightBuilderMouseDown(mbRight, {}, x + 1, y + 1);
  EXPECT_EQ(Dox_LightForm->draggedThumbnail, 0);
  // Thumbnail 9 opens the second row of cells.
  TDox_BuildLight::ThumbnailCell(9, x, y);
  EXPECT_EQ(x, 66);
  EXPECT_EQ(y, 288);
  EXPECT_EQ(TDox_BuildLight::ThumbnailAt(x + 79, y + 79), 9);
  EXPECT_EQ(TDox_BuildLight::ThumbnailAt(x + 80, y), 0);
}

TEST_F(LightBoardTest, TheFramesStepEveryTwoHundredMillisecondsAndTheBoardIsDrawn) {
  StartFilled(kSelfMadeSolo);
  TDox_BuildLight& board = *Dox_BuildLight;
  EXPECT_EQ(scene.SceneMode, smLightBuilding);
  growth.StepLightBuilder();
  EXPECT_EQ(board.frame, 1);
  clock.Advance(200);
  growth.StepLightBuilder();
  EXPECT_EQ(board.frame, 1) << "200 ms are not more than 200";
  for (int step = 2; step <= 6; ++step) {
    clock.Advance(201);
    growth.StepLightBuilder();
    EXPECT_EQ(board.frame, step);
  }
  clock.Advance(201);
  growth.StepLightBuilder();
  EXPECT_EQ(board.frame, 1);
  // The slot pictures are on the scene picture at their cells.
  EXPECT_EQ(canvas.pixels[98 * 800 + 120 + 160 * 2 + 10], 3);
  EXPECT_EQ(canvas.pixels[5], 0x1111);
}

TEST_F(LightBoardTest, FinishingSendsTheLightsOfEachPurposeAndEveryNoSendsTheCancellation) {
  struct Case {
    uint8_t purpose;
    bool yes;
    std::string sent;
  };
  // Sound row 0 holds the first number in text order, which is 1 when all 120 are offered.
  role.BasicSkills[5].level = 2000;
  const Case cases[] = {
      {kSelfMadeSolo, true, "96 04 B1 04 02 01 02 03 04 01 52 61 69 6E"},
      {kSelfMadeCombined, true, "96 09 B1 04 15 05 02 01 02 03 04 01 52 61 69 6E"},
      {kSelfMadeSolo, false, "96 0A"},
      {kSelfMadeCombined, false, "96 0A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent);
    StartFilled(c.purpose);
    ASSERT_EQ(Dox_BuildLight->soundCount, 120);
    Click(Dox_LightForm->okButton);
    ASSERT_EQ(hud.asked.back(), GB("确定要完成此自创「") + "Rain" + GB("」武功？"));
    hud.lastAnswer(c.yes, 0);
    EXPECT_EQ(SentHex(), c.sent);
    EXPECT_EQ(Dox_LightForm, nullptr);
    EXPECT_EQ(Dox_BuildLight, nullptr);
    EXPECT_EQ(scene.SceneMode, 1) << "the saved mode comes back";
    manager.FlushQueues();
  }
  // A change of lights: the art of the command window's field, at the own level of that art.
  commands.selfMade.artField = kBoardArt;
  role.SetArtRecord(kBoardArt, 40, 0);
  growth.OpenLightWindow();
  ASSERT_NE(Dox_BuildLight, nullptr);
  EXPECT_EQ(Dox_BuildLight->purpose, kSelfMadeLightChange);
  EXPECT_EQ(Dox_BuildLight->lightLevel, 40);
  EXPECT_EQ(Dox_BuildLight->rowCount, 10);
  EXPECT_EQ(Dox_LightForm->soundNumbers.size(), 50u);
  for (int32_t slot = 1; slot <= 4; ++slot) Drop(5 - slot, slot);
  Dox_LightForm->ChooseSound(0);
  const uint8_t sound = Dox_LightForm->soundNumber;
  Click(Dox_LightForm->okButton);
  hud.lastAnswer(true, 0);
  EXPECT_EQ(SentHex(), ToHex("\x96\x0C" + Int16ToLeBytes(kBoardArt) + "\x04\x03\x02\x01" +
                             std::string(1, static_cast<char>(sound))));
}

TEST_F(LightBoardTest, MissingChoicesPreviewsAndCancellations) {
  TLightChoiceSetup setup;
  setup.purpose = kSelfMadeSolo;
  StartLightChoice(setup);
  // No light yet: OK tells, the preview does nothing.
  Click(Dox_LightForm->okButton);
  Click(Dox_LightForm->previewButton);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("请挑选武功光影")});
  for (int32_t slot = 1; slot <= 4; ++slot) Drop(slot + 4, slot);
  // No sound: OK does nothing, the preview tells.
  hud.notices.clear();
  Click(Dox_LightForm->okButton);
  Click(Dox_LightForm->previewButton);
  EXPECT_EQ(hud.notices, std::vector<std::string>{GB("请选择音效")});
  EXPECT_TRUE(hud.asked.empty());
  // The sound row chosen from the pop-up: its text "1.title" and its number.
  Click(Dox_LightForm->soundButton);
  TDox_WugonPop& pop = *Dox_LightForm->popup;
  pop.MouseDown({}, pop.left + 10, pop.top + 27);
  const int32_t number = std::stoi(Dox_LightForm->soundNumbers[0]);
  EXPECT_EQ(Dox_LightForm->chosenSoundText, "1." + SelfMadeSoundTitle(number));
  EXPECT_EQ(Dox_LightForm->soundNumber, number);
  // The solo preview hides the form and starts the preview with the lights of slots 1 to 4 in order;
  // one already open is left alone.
  Click(Dox_LightForm->previewButton);
  EXPECT_FALSE(Dox_LightForm->visible);
  ASSERT_EQ(growth.previews.size(), 1u);
  EXPECT_EQ(growth.previews[0], "1 " + Dox_LightForm->soundName + " 5 6 7 8");
  scene.SceneMode = smArtDemo;
  growth.OpenLightWindow();
  EXPECT_TRUE(Dox_LightForm->visible) << "shown again when the preview ends";
  EXPECT_EQ(scene.SceneMode, smLightBuilding);
  growth.previewOpen = true;
  Click(Dox_LightForm->previewButton);
  EXPECT_EQ(growth.previews.size(), 1u);
  EXPECT_EQ(SentHex(), "");
  // Cancel of a creation sends 10 and restores the scene mode.
  Click(Dox_LightForm->cancelButton);
  EXPECT_EQ(SentHex(), "96 0A");
  EXPECT_EQ(scene.SceneMode, 1);
  manager.FlushQueues();

  // A combined preview goes to the server with the partner; cancelling a change of lights sends nothing.
  commands.selfMade.partnerId = 70600;
  setup.purpose = kSelfMadeCombined;
  StartLightChoice(setup);
  for (int32_t slot = 1; slot <= 4; ++slot) Drop(slot, slot);
  Dox_LightForm->ChooseSound(2);
  const auto sound = static_cast<char>(Dox_LightForm->soundNumber);
  Click(Dox_LightForm->previewButton);
  EXPECT_EQ(SentHex(),
            ToHex("\x96\x08" + Int32ToLeBytes(70600) + "\x01\x02\x03\x04" + std::string(1, sound)));
  EXPECT_TRUE(Dox_LightForm->visible);
  CloseLightChoice();
  manager.FlushQueues();
  StartLightChange();
  Click(Dox_LightForm->cancelButton);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(Dox_LightForm, nullptr);
}

}  // namespace
