// The screen menu kit: the talk box opening for its NPC, its texts, the list's hover and choice by the
// pointer the adapter records, the closing delay, the adapter's key and move handling, the window
// manager's modality through a rebuild of the surfaces, and the box drawn onto the back surface.
#include "battle/presentation/screen_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/timers.h"
#include "media/mem_pictures.h"
#include "platform/colours16.h"
#include "platform/display_surfaces.h"
#include "scene/npc_data.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/scene_services.h"
#include "services/shell_services.h"
#include "support/battle_test_director.h"
#include "support/display_bench.h"
#include "support/figure_scene.h"
#include "support/glyph_file_writer.h"
#include "support/null_actor_services.h"
#include "support/null_scene_services.h"
#include "support/null_shell_services.h"
#include "support/picture_entries.h"
#include "support/role_fixtures.h"
#include "support/scoped_global.h"
#include "support/surface_pictures.h"
#include "support/test_dirs.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

// The figure renderer (media/role_appearance.h, whose part caches' names clash with the own role's).
extern Tmainrole* mainrole;

namespace {

// The box lies at (100, 100), 593 x 377; its list at (305, 335), 343 x 108, four lines 18 apart whose
// bands lie 5 pixels higher: line a between 330 + 18a and 348 + 18a, both excluded. Drawn onto the
// display's back surface: the panel "tlk002" (8 x 2, its second pixel transparent), the portrait "s7"
// (3 x 3) and fixture glyphs: '1'..'4', 'N' and the first character of the prompt are one pixel at
// their cells' top left. NPC 46004 is "NN" with portrait 7 and figure 123.
class ScreenMenuTest : public DisplayBench {
 protected:
  static constexpr uint16_t kPanel = 0x1234, kPortrait = 0x2345;

  static void SetUpTestSuite() {
    root_ = new ScratchDir;
    GlyphFontWriter small(GlyphFontKind::Small);
    for (const uint8_t code : {'1', '2', '3', '4', 'N'}) small.SetHalf(code, {"#"});
    small.SetMain(GlyphIndexOfGb(GB("请")), {"#"});
    WriteGlyphFiles(*root_, 0, small, GlyphFontWriter(GlyphFontKind::Large));
  }
  static void TearDownTestSuite() {
    delete root_;
    root_ = nullptr;
  }
  void SetUp() override {
    OpenDisplay(*root_);
    std::vector<uint16_t> panel(16, kPanel);
    panel[1] = 0;
    UsePictures({{"tlk002", MakePicture16Entry(8, 2, panel)},
                 {"s7", MakePicture16Entry(3, 3, std::vector<uint16_t>(9, kPortrait))}});
    scene_.SceneId = TTalk::kTalkScene;
    // Made after the picture store, as with the surfaces.
    CreateScreenMenu();
    NpcRecord& record = NpcMainTable.Records[9];
    record = {};
    record.id = TTalk::kTalkNpc;
    record.name.assign("NN");
    record.portrait = 7;
    record.figure = 123;
    NpcIndexOfId[TTalk::kTalkNpc] = 9;
  }
  void TearDown() override {
    NpcMainTable = savedTable_;
    NpcIndexOfId[TTalk::kTalkNpc] = savedIndex_;
    FreeScreenMenu();
    CloseDisplay();
  }
  static TTalk& Talk() { return QM_Menu->Talk(); }
  static void OpenTalk() {
    Talk().Open(TTalk::kTalkNpc);
    ASSERT_TRUE(Talk().open);
  }
  int32_t DrawnPixels() {
    int32_t n = 0;
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x) n += Pixel(x, y) != 0 ? 1 : 0;
    return n;
  }
  void Paint() {
    display_.Surface().Fill(0);
    QM_Menu->Paint();
  }

  static ScratchDir* root_;
  NpcTable savedTable_ = NpcMainTable;
  uint16_t savedIndex_ = NpcIndexOfId[TTalk::kTalkNpc];
  std::unique_ptr<Tqo_SceneCtrl> sceneOwner_ = std::make_unique<Tqo_SceneCtrl>();
  Tqo_SceneCtrl& scene_ = *sceneOwner_;
  ScopedGlobal<Tqo_SceneCtrl> sceneSlot_{qo_SceneCtrl, sceneOwner_.get()};
};

ScratchDir* ScreenMenuTest::root_ = nullptr;

TEST_F(ScreenMenuTest, TheBoxOpensOnlyForNpc46004InScene2000AndHoldsTheInputWhileOpen) {
  struct Case {
    uint16_t scene;
    int32_t npc;
    bool opens;
  };
  const Case cases[] = {{2000, 46004, true}, {2000, 46005, false}, {2001, 46004, false}, {0, 46004, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scene << " " << c.npc);
    CreateScreenMenu();
    manager_.modal = false;
    scene_.SceneId = c.scene;
    Talk().Open(c.npc);
    EXPECT_EQ(Talk().open, c.opens);
    EXPECT_EQ(QM_Menu->open, c.opens);
    EXPECT_EQ(manager_.modal, c.opens);
    EXPECT_EQ(Talk().list.visible, c.opens);
  }
  // Opened again after a choice, the list starts without hover or choice.
  Talk().list.hoveredLine = 2;
  Talk().list.chosenLine = 1;
  scene_.SceneId = 2000;
  Talk().Open(46004);
  EXPECT_EQ(Talk().npcId, 46004);
  EXPECT_EQ(Talk().list.hoveredLine, -1);
  EXPECT_EQ(Talk().list.chosenLine, -1);
}

TEST_F(ScreenMenuTest, ThePromptAndTheChoicesFittedTo41Bytes) {
  EXPECT_EQ(Talk().prompt,
            GB("请选择:adfsdfdfadfdfasdfadsfdasfasdfsdfasdf234234234234234234234242342342342342"));
  const std::array<std::string, 4> expected = {
      GB("1.我选择佣兵全自动") + std::string(23, ' '),
      GB("2.我选择回避23456sfadfdsfadfasdfadsfadsfa"),
      GB("3.我选择逃离战场") + std::string(25, ' '),
      GB("4.取消") + std::string(35, ' '),
  };
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Talk().list.lines[i], expected[i]) << i;
  EXPECT_EQ(Talk().list.lineCount, 4);

  // Fitting cuts longer lines and pads shorter ones to width / 8 - 1 bytes.
  TQM_ListBox list(*QM_Handle);
  list.width = 40;
  list.lines[0] = "abcdefgh";
  list.lines[1] = "ab";
  list.FitLines();
  EXPECT_EQ(list.lines[0], "abcd");
  EXPECT_EQ(list.lines[1], "ab  ");
}

TEST_F(ScreenMenuTest, APressChoosesTheLineWhoseBandHoldsThePointerWithAnyButton) {
  struct Case {
    const char* what;
    int32_t x, y;
    TMouseButton button;
    int32_t chosen;  // -1: none
    bool closing;
  };
  const Case cases[] = {
      {"line 0", 400, 336, mbLeft, 0, true},
      {"the border between the bands of lines 0 and 1", 400, 348, mbLeft, -1, false},
      {"one pixel lower", 400, 349, mbLeft, 1, true},
      {"the right button", 400, 349, mbRight, 1, true},
      {"the last line", 400, 401, mbMiddle, 3, true},
      {"the list below its lines", 400, 420, mbLeft, -1, false},
      {"above the list, in line 0's band", 400, 333, mbLeft, -2, false},
      {"the list's left border", 305, 340, mbLeft, -2, false},
      {"the box off the list", 200, 200, mbLeft, -2, false},
      {"outside the box", 50, 50, mbLeft, -2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CreateScreenMenu();
    OpenTalk();
    Talk().list.chosenLine = -2;  // a press outside the list leaves the chosen line as it was
    QM_Handle->MouseDown(c.x, c.y, c.button);
    EXPECT_EQ(QM_Handle->button, static_cast<uint8_t>(c.button));
    EXPECT_EQ(Talk().list.chosenLine, c.chosen);
    EXPECT_EQ(Talk().closing, c.closing);
    EXPECT_TRUE(Talk().open);
  }
  // A closed box takes no choice.
  CreateScreenMenu();
  QM_Handle->MouseDown(400, 336, mbLeft);
  EXPECT_FALSE(Talk().closing);
}

TEST_F(ScreenMenuTest, AChoiceClosesTheBoxAtTheFirstPaintMoreThan150MsLater) {
  OpenTalk();
  QM_Handle->MouseDown(400, 336, mbLeft);
  ASSERT_TRUE(Talk().closing);
  clock_.Advance(150);
  QM_Menu->Paint();
  EXPECT_TRUE(Talk().open);
  EXPECT_TRUE(manager_.modal);
  EXPECT_TRUE(QM_Menu->open);
  clock_.Advance(1);
  QM_Menu->Paint();
  EXPECT_FALSE(Talk().open);
  EXPECT_FALSE(Talk().closing);
  EXPECT_FALSE(Talk().list.visible);
  EXPECT_FALSE(manager_.modal);
  EXPECT_FALSE(QM_Menu->open);
}

TEST_F(ScreenMenuTest, TheHoverFollowsMovesToNewPositionsOnly) {
  OpenTalk();
  QM_Handle->MouseMove(400, 349);
  EXPECT_EQ(Talk().list.hoveredLine, 1) << "the move's own position is tested";
  // A move that does not change the position reaches no panel.
  Talk().list.hoveredLine = 3;
  QM_Handle->MouseMove(400, 349);
  EXPECT_EQ(Talk().list.hoveredLine, 3);
  QM_Handle->MouseMove(400, 348);
  EXPECT_EQ(Talk().list.hoveredLine, -1) << "on a band's border";
  QM_Handle->MouseMove(400, 390);
  EXPECT_EQ(Talk().list.hoveredLine, 3);
  QM_Handle->MouseMove(400, 500);
  EXPECT_EQ(Talk().list.hoveredLine, -1) << "outside the list";
  // A hidden list keeps its hover.
  Talk().Close();
  Talk().list.hoveredLine = 2;
  QM_Handle->MouseMove(400, 336);
  EXPECT_EQ(Talk().list.hoveredLine, 2);
}

TEST_F(ScreenMenuTest, TheKeypadDigitsAreRecordedAsTheDigitKeys) {
  const std::pair<uint16_t, uint16_t> cases[] = {{96, 48},   {101, 53}, {105, 57}, {95, 95},
                                                 {106, 106}, {53, 53},  {65, 65}};
  for (const auto& [pressed, recorded] : cases) {
    QM_Handle->KeyDown(pressed);
    EXPECT_EQ(QM_Handle->key, recorded) << pressed;
  }
}

TEST_F(ScreenMenuTest, FreeingAnOpenBoxGivesTheWindowManagersModalityBack) {
  OpenTalk();
  FreeScreenMenu();
  EXPECT_FALSE(manager_.modal);
  EXPECT_EQ(QM_Menu, nullptr);
  EXPECT_EQ(QM_Handle, nullptr);
  // A closed box leaves a modality that is not its own alone.
  CreateScreenMenu();
  manager_.modal = true;
  FreeScreenMenu();
  EXPECT_TRUE(manager_.modal);
  manager_.modal = false;
}

// The kit behind the window manager's routes: the battle director's menu routes feed the adapter, and
// the scene's map clicks move the own person only while the box is closed.
class ScreenMenuRouteTest : public ScreenMenuTest {
 protected:
  struct Shell : TNullShellServices {
    int32_t Stage() override { return 3; }
  };
  struct Actors : TNullActorServices {
    std::vector<std::string>* log = nullptr;
    void WalkTo(int32_t x, int32_t y) override { log->push_back(Format("walk %d,%d", x, y)); }
  };

  void SetUp() override {
    ScreenMenuTest::SetUp();
    actors_.log = &walks_;
  }
  void Click(int32_t x, int32_t y) {
    manager_.MouseMove(0, x, y);
    clock_.Advance(20);
    FrameTick = MillisecondsSinceStart();
    manager_.battleEndTick = FrameTick - 1000;
    manager_.StartFrame();
    manager_.DrawWindows();
    manager_.MouseDown(mbLeft, 0, x, y);
    manager_.MouseUp(mbLeft, 0, x, y);
  }

  std::vector<std::string> walks_;
  Shell shell_;
  TNullSceneServices sceneServices_;
  Actors actors_;
  Tqo_Cursor cursor_;
  ScopedGlobal<TShellServices> shellSlot_{ShellServices, &shell_};
  ScopedGlobal<TSceneServices> sceneServicesSlot_{SceneServices, &sceneServices_};
  ScopedGlobal<TActorServices> actorsSlot_{ActorServices, &actors_};
  ScopedGlobal<Tqo_Cursor> cursorSlot_{qo_Cursor, &cursor_};
  ScopedBattleDirector director_;
};

TEST_F(ScreenMenuRouteTest, WhileTheBoxIsOpenMapClicksAreSwallowedAndARebuildFreesThem) {
  Click(50, 550);
  ASSERT_EQ(walks_.size(), 1u) << "a map click walks";
  OpenTalk();
  Click(50, 550);
  EXPECT_EQ(walks_.size(), 1u) << "the open box holds the mouse";
  EXPECT_EQ(QM_Handle->x, 50);
  EXPECT_EQ(QM_Handle->y, 550);
  manager_.KeyDown(101, 0);
  EXPECT_EQ(QM_Handle->key, 53);

  // The surfaces are rebuilt with the box open: the new kit is closed and the map walks again.
  FreeScreenMenu();
  CreateScreenMenu();
  EXPECT_FALSE(manager_.modal);
  Click(60, 550);
  EXPECT_EQ(walks_.size(), 2u);

  // A choice through the routes closes the box, and the map walks once it has.
  OpenTalk();
  Click(400, 336);
  EXPECT_TRUE(Talk().closing);
  clock_.Advance(200);
  QM_Menu->Paint();
  Click(70, 550);
  EXPECT_EQ(walks_.size(), 3u);
}

TEST_F(ScreenMenuTest, TheOpenBoxShowsPanelPromptChoicesNameAndPortrait) {
  Paint();
  EXPECT_EQ(DrawnPixels(), 0) << "a closed box draws nothing";

  OpenTalk();
  QM_Handle->MouseMove(400, 371);  // hovers line 2
  Paint();
  EXPECT_EQ(Pixel(100, 100), kPanel);
  EXPECT_EQ(Pixel(101, 100), 0) << "the panel's key colour is transparent";
  EXPECT_EQ(Pixel(107, 101), kPanel);
  EXPECT_EQ(Pixel(307, 150), kColourWhite) << "the prompt";
  EXPECT_EQ(Pixel(305, 335), kColourWhite) << "line 1";
  EXPECT_EQ(Pixel(305, 353), kColourWhite) << "line 2";
  EXPECT_EQ(Pixel(305, 371), kColourRed) << "the hovered line 3";
  EXPECT_EQ(Pixel(305, 389), kColourWhite) << "line 4";
  // "NN" centred on x 207: four pixels to the left per byte.
  EXPECT_EQ(Pixel(199, 311), kColourWhite);
  EXPECT_EQ(Pixel(207, 311), kColourWhite);
  EXPECT_EQ(Pixel(150, 158), kPortrait);
  EXPECT_EQ(Pixel(152, 160), kPortrait);
  // The prompt's 79 bytes wrap once at 320 pixels; its digits are inked too, so count only the rest.
  int32_t outsidePrompt = 0;
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t x = 0; x < 800; ++x)
      if (Pixel(x, y) != 0 && !(y >= 150 && y < 190 && x >= 307 && x < 627)) ++outsidePrompt;
  // The panel, the choices' digits (the second line holds "2", then "234" of "23456"), name, portrait.
  EXPECT_EQ(outsidePrompt, 15 + (1 + 4 + 1 + 1) + 2 + 9);
}

// Without a portrait the NPC's figure stands in its box: the standing frame facing the viewer (a 4 x 2
// frame, transparent in its first column, whose record puts it at (x + 5, y - 52)) from (210, 258).
TEST_F(ScreenMenuTest, AnNpcWithoutAPortraitShowsItsFigure) {
  RoleScene scene;
  PartEntryFixture part = MakeTinyPart(1, 4, 2, 0x0400);
  for (PartFrameFixture& f : part.frames)
    for (size_t i = 0; i < f.indices.size(); i += 4) f.indices[i] = 0;
  scene.AddFigure(123, 2, part);
  ScopedGlobal<Tmainrole> roleSlot{mainrole, &scene.Make()};
  NpcMainTable.Records[9].portrait = 0;
  OpenTalk();
  Paint();
  EXPECT_EQ(Pixel(150, 158), 0);
  Tqo_MemSur view;
  SeeAsPicture(display_.Surface(), view);
  // The panel and the texts are drawn too, in colours of their own.
  const std::vector<DrawnPart> parts = DrawnParts(view);
  EXPECT_NE(std::find(parts.begin(), parts.end(), Whole(TinyColour(0x0400, 5, 0), 216, 206, 3, 2)),
            parts.end());
}

}  // namespace
