// The house interior: the layout of each house map, the groups and the selected kind's definition, the
// 50-slot picture store, one piece picture drawn (placement, tints, animation, see-through and hit
// test), the closed upstairs door and the checksum of a furnished room.
#include "features/housing/house_interior.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errors.h"
#include "common/format.h"
#include "features/housing/home_handle.h"
#include "media/mem_pictures.h"
#include "media/mouse_hover.h"
#include "media/resource_root.h"
#include "services/actor_services.h"
#include "services/scene_services.h"
#include "support/house_piece_files.h"
#include "support/mrg_writer.h"
#include "support/null_actor_services.h"
#include "support/null_scene_services.h"
#include "support/picture_entries.h"
#include "support/pictures.h"
#include "support/scoped_global.h"
#include "support/test_dirs.h"

namespace {

// Answers the drawer's question about the scene mode. The tests use mode 9 for the tinted editor
// drawing and mode 8 for play, where furniture may turn see-through.
class THouseTestScene : public TNullSceneServices {
 public:
  int32_t SceneMode() override { return mode; }
  int32_t mode = 8;
};

// The own person's position in world pixels, from which the drawer subtracts the view. The start
// at -10000 keeps the person out of the furniture boxes drawn here until a test moves them.
class THouseTestActors : public TNullActorServices {
 public:
  int32_t OwnX() override { return x; }
  int32_t OwnY() override { return y; }
  int32_t x = -10000;
  int32_t y = -10000;
};

TEST(HouseInteriorTest, EachHouseMapHasItsRoomPictureAndRectangle) {
  const struct {
    int32_t map, layoutClass;
    const char* picture;
    TCellRect room;
  } cases[] = {
      {23017, 1, "23001", {17, 23, 18, 25}}, {23017, 4, "23004", {17, 23, 18, 25}},
      {23036, 4, "23002", {17, 23, 18, 25}}, {23041, 4, "24004", {17, 24, 19, 25}},
      {23037, 1, "24001", {16, 23, 18, 24}}, {23042, 4, "24002", {17, 24, 19, 25}},
      {23042, 1, "24002", {16, 23, 18, 24}}, {24003, 7, "23007", {18, 27, 19, 29}},
      {24003, 5, "23005", {18, 27, 19, 29}}, {24004, 7, "23006", {19, 26, 19, 29}},
      {24025, 7, "24007", {17, 27, 19, 28}}, {24027, 0, "24005", {17, 27, 19, 28}},
      {24026, 7, "24006", {18, 28, 21, 28}},
  };
  for (const auto& c : cases) {
    // The class can change the picture, the rectangle or both. Map 23042 keeps "24002" for classes
    // 4 and 1 but moves the room, while map 24003 keeps its room for classes 7 and 5 and changes
    // the picture.
    const THouseLayout layout = TZEB_KDraw::HouseLayoutOf(c.map, c.layoutClass);
    EXPECT_EQ(layout.picture, c.picture) << c.map << " class " << c.layoutClass;
    EXPECT_EQ(layout.room, c.room) << c.map;
  }
  for (const int32_t other : {22001, 25001, 9601})
    EXPECT_TRUE(TZEB_KDraw::HouseLayoutOf(other, 1).picture.empty());

  // Another series leaves the rectangles as they were.
  TZEB_KDraw drawer;
  // No row of the table above has this rectangle, so a write made for map 22001 would show.
  drawer.RoomRect = {1, 2, 3, 4};
  drawer.SetupHouseScene(22001);
  EXPECT_EQ(drawer.RoomRect, (TCellRect{1, 2, 3, 4}));
  drawer.SetupHouseScene(24004);
  EXPECT_EQ(drawer.RoomRect, (TCellRect{19, 26, 19, 29}));
  EXPECT_EQ(drawer.WalkRect, drawer.RoomRect);
}

// Draws the generated piece files onto an 800 x 600 canvas and reads single pixels back. The two
// ScopedGlobal members come after the services they point at, so C++ destroys them before those
// services.
class HouseInteriorFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    savedRoot_ = ResourceRoot;
    ResourceRoot = root_.Path();
    WriteHousePieceFiles(root_.Path());
    root_.Write("pic/Scene6.mrg", MakeMrgArchive({{"210902", MakeSolidPicture8Entry(20, 10, 0x07E0)}}));
    // The loading must follow the change of ResourceRoot and the writing of the files. The drawer
    // is a member, built before SetUp runs, when neither was in place.
    drawer_.LoadFiles();
    drawer_.Ox = 1920;
    drawer_.Oy = 960;
    canvas_.SetSize(800, 600);
    drawer_.CanvasOverride = &canvas_;
  }
  void TearDown() override { ResourceRoot = savedRoot_; }

  uint16_t At(int32_t x, int32_t y) const { return canvas_.Row(y)[x]; }

  ScratchDir root_;
  std::string savedRoot_;
  TZEB_KDraw drawer_;
  Tqo_PlainPic canvas_;
  THouseTestScene scene_;
  THouseTestActors actors_;
  ScopedGlobal<TSceneServices> sceneSlot_{SceneServices, &scene_};
  ScopedGlobal<TActorServices> actorSlot_{ActorServices, &actors_};
};

TEST_F(HouseInteriorFiles, SelectingAKindTakesItsGroupAndDefinition) {
  // Group 6 begins at kind 25, so kind 27 is variant 27 - 25 = 2.
  drawer_.SelectPieceKind(27);
  EXPECT_EQ(drawer_.CurrentGroup, 6);
  EXPECT_EQ(drawer_.SelectedFirstKind, 25);
  EXPECT_EQ(drawer_.SelectedVariant, 2);
  EXPECT_EQ(TZEB_KDraw::GroupName(drawer_.CurrentGroup), GB("雕花木纹床"));
  drawer_.SelectPieceKind(25);
  EXPECT_EQ(drawer_.Definition.ExtentI, 2);
  EXPECT_EQ(drawer_.Definition.ExtentJ, 3);
  EXPECT_EQ(drawer_.Definition.CellCount, 2);
  drawer_.SelectPieceKind(0);
  EXPECT_EQ(drawer_.CurrentGroup, -1);
  EXPECT_EQ(drawer_.Definition.CellCount, 0);
  drawer_.SelectPieceKind(900);  // beyond the file: selected, without cells
  EXPECT_EQ(drawer_.SelectedKind, 900);
  EXPECT_EQ(drawer_.CurrentGroup, -1);
  EXPECT_THROW(drawer_.SelectPieceKind(1001), ERangeError);
  // Dividing by four holds up to kind 72 only: (27 - 1) / 4 = 6, but (74 - 1) / 4 = 18 where 19 is
  // expected. From 74 to 77 the group rises by one per kind, 19 to 22.
  EXPECT_EQ(drawer_.GroupOfKind(77), 22);
  EXPECT_EQ(drawer_.GroupOfKind(74), 19);
}

TEST_F(HouseInteriorFiles, TheStoreRotatesItsSlotsAndAMissingEntryGivesNoPicture) {
  EXPECT_EQ(TKZEB_CachePic::PictureName(7), "t00007");
  EXPECT_EQ(TKZEB_CachePic::PictureName(12345), "t12345");
  TKZEB_CachePic& store = *drawer_.PictureStore;
  const int32_t bed = store.GetPicture(113);
  EXPECT_EQ(store.Picture(bed).width, 96);
  EXPECT_EQ(store.GetPicture(113), bed) << "found again";
  // The bed took one slot and these 49 numbers take the rest, so the next new number lands on the
  // bed's slot. The repeated request for 113 must not move the rotation on, or number 5000 would
  // fall one slot further.
  for (uint16_t n = 1; n < TKZEB_CachePic::kSlots; ++n) store.GetPicture(static_cast<uint16_t>(1000 + n));
  const int32_t missing = store.GetPicture(5000);
  EXPECT_EQ(missing, bed) << "strict rotation";
  EXPECT_EQ(store.NumberInSlot(missing), 5000);
  EXPECT_EQ(store.Picture(missing).pixels, nullptr) << "not the bed that the slot held";
}

TEST_F(HouseInteriorFiles, EditorPicturesAreTintedAndPlacedByAnchorAndTable) {
  scene_.mode = 9;
  // Cell (17, 18) with view (560, 0) is screen (400, 96). Picture 101: 48 x 24, anchor 0: x - 48.
  drawer_.DrawPiecePicture(560, 0, 0, 0, 1, 101, 1, 18, 17);
  // The picture's lower edge lies 16 below the cell's y, so its top is 96 + 16 - 24 = 88 and its
  // left edge 400 - 48 = 352. The checks take two opposite corners and the pixels just outside the
  // first.
  EXPECT_EQ(At(352, 88), 0xD410) << "0x8410 + 0x5000, red added";
  EXPECT_EQ(At(399, 111), 0xD410);
  EXPECT_EQ(At(351, 88), 0);
  EXPECT_EQ(At(352, 87), 0);
  // Setting the size again is relied on to blank the canvas. Otherwise the red picture would still
  // be at the pixel tested next.
  canvas_.SetSize(800, 600);
  drawer_.DrawPiecePicture(560, 0, 0, 2, 0, 101, 1, 18, 17);
  EXPECT_EQ(At(352, 88), 0) << "tint code 20 draws nothing";
  // Picture 113: 96 x 64, anchor 1 (x stays), fine placement +10, -20: top-left (410, 28).
  drawer_.DrawPiecePicture(560, 0, 0, 0, 0, 113, 1, 18, 17);
  // The same rule with the fine placement: x is 400 + 10 = 410, y is 96 + 16 - 64 - 20 = 28. The
  // last pixel is then (410 + 95, 28 + 63) = (505, 91).
  EXPECT_EQ(At(410, 28), 0x4208);
  EXPECT_EQ(At(409, 28), 0);
  EXPECT_EQ(At(505, 91), 0x4208);
}

TEST_F(HouseInteriorFiles, AnimatedPicturesStepEverySecondFrameWithOwnPhases) {
  scene_.mode = 9;
  // The first draw of a picture in a frame uses phase 0 of this array and the second uses phase 1.
  // Different start values show that the two copies do not share a phase.
  drawer_.AnimationPhases[0] = 0;
  drawer_.AnimationPhases[1] = 3;
  // Cell (0, 0) with view (600, -500) is screen (312, 36); the 32 x 32 frames start at (264, 20).
  const auto frameShown = [&] {
    drawer_.DrawPiecePicture(600, -500, 0, 0, 0, 120, 1, 0, 0);
    return At(264, 20);
  };
  std::vector<uint16_t> shown;
  for (int frame = 0; frame < 3; ++frame) {
    // Starts the count of copies again, so the next two draws take the first two phases. At the
    // second frame phase 0 steps to 1 (0x2222) and phase 3 wraps to 0 (0x1111).
    drawer_.BeginFrame(0, 0);  // frame counter 1, 2, 3
    shown.push_back(frameShown());
    shown.push_back(frameShown());
  }
  // Odd frames keep the phase; the even frame steps both copies from their own phases.
  EXPECT_EQ(shown, (std::vector<uint16_t>{0x1111, 0x4444, 0x2222, 0x1111, 0x2222, 0x1111}));
}

TEST_F(HouseInteriorFiles, FurnitureBeforeTheOwnPersonTurnsSeeThroughAndCarpetsHideClicks) {
  scene_.mode = 8;
  int module = 0;
  // Only the address of module matters, as the mark of slot 4; other slots have no module. The
  // lambda refers to a local variable while drawer_ outlives the test body, so nothing may be
  // drawn after the test returns.
  drawer_.PieceModuleOf = [&](int32_t slot) -> const void* { return slot == 4 ? &module : nullptr; };
  // The bed picture's box at (410, 28) .. (506, 28 + 64 - 20 - 10): the own person stands in it.
  actors_.x = 560 + 450;
  // With the view at (560, 0) the person is at screen (450, 60), inside the box and two pixels
  // above its lower limit of 62.
  actors_.y = 60;
  drawer_.SetPointerPosition(420, 40);
  MouseHover.widgetUnderMouse = nullptr;
  EXPECT_EQ(drawer_.DrawPiecePicture(560, 0, 4, 0, 0, 113, 1, 18, 17), 4);
  EXPECT_NE(At(410, 28) == 0x4208, At(411, 28) == 0x4208) << "every other pixel";
  actors_.y = 5000;
  // The person is now far away, yet the result is still 4: the state found for a slot carries over
  // to its following pictures, so a piece of several pictures does not turn half see-through.
  EXPECT_EQ(drawer_.DrawPiecePicture(560, 0, 4, 0, 0, 101, 1, 18, 17), 4) << "the same piece's next picture";
  // A draw for another slot ends that carry-over. Slot 4 is judged afresh below and gives -1.
  EXPECT_EQ(drawer_.DrawPiecePicture(560, 0, 5, 0, 0, 101, 0, 18, 17), -1);

  // Drawn whole, the bed takes the click; a carpet of an inactive slot over the spot takes it away.
  canvas_.SetSize(800, 600);
  MouseHover.widgetUnderMouse = nullptr;
  EXPECT_EQ(drawer_.DrawPiecePicture(560, 0, 4, 0, 0, 113, 1, 18, 17), -1);
  EXPECT_EQ(MouseHover.widgetUnderMouse, &module);
  // The carpet at (16, 18) lies at (400, 72) .. (447, 95), over the bed's left part.
  drawer_.SetPointerPosition(420, 80);
  drawer_.DrawPiecePicture(560, 0, 4, 0, 0, 113, 1, 18, 17);
  EXPECT_EQ(MouseHover.widgetUnderMouse, &module);
  // Slot 7 has no module, so the hover becomes null instead of staying on the bed drawn before it.
  // Draw order therefore decides who gets the click.
  drawer_.DrawPiecePicture(560, 0, 7, 0, 0, 101, 0, 18, 16);
  EXPECT_EQ(MouseHover.widgetUnderMouse, nullptr) << "a carpet over the bed's edge hides it from clicks";
  // The hover is global and module is local. This clears the pointer even if the check above has
  // failed.
  MouseHover.widgetUnderMouse = nullptr;
}

TEST_F(HouseInteriorFiles, TheClosedUpstairsDoorShowsOnTheLowerFloorOnly) {
  Tmav_homeHandle& handle = HomeHandle();
  const uint8_t savedStyle = handle.currentStyle;
  handle.currentStyle = 1;
  std::vector<int32_t> upright;
  const struct {
    int32_t map;
    uint8_t door;
    bool shown;
  } cases[] = {{23001, 2, true}, {23001, 1, false}, {23002, 2, false}};
  for (const auto& c : cases) {
    // Blanks the canvas for each case; a door left from the first would make the two hidden cases
    // fail.
    canvas_.SetSize(800, 600);
    drawer_.CurrentMap = c.map;
    drawer_.door = c.door;
    drawer_.DrawPlayScene(600, 100, upright);
    // The door is a uint8_t, which a stream would print as a character, hence the conversion to
    // int.
    EXPECT_EQ(At(85, 110) == 0x07E0, c.shown) << c.map << " door " << int{c.door};
  }
  handle.currentStyle = 12;  // kinds 12, 13: "210904", missing from the archive: nothing
  canvas_.SetSize(800, 600);
  drawer_.CurrentMap = 23001;
  drawer_.door = 2;
  drawer_.DrawPlayScene(600, 100, upright);
  EXPECT_EQ(At(85, 110), 0);
  handle.currentStyle = savedStyle;
}

TEST_F(HouseInteriorFiles, AFurnishedRoomDrawsTheSameFrame) {
  scene_.mode = 8;
  actors_.x = 1000;
  actors_.y = 170;
  const struct {
    int32_t kind, i, j;
    int16_t slot;
  } pieces[] = {{70, 20, 21, 0}, {25, 20, 22, 1}, {17, 18, 19, 2}};
  for (const auto& p : pieces) {
    drawer_.SelectPieceKind(p.kind);
    for (int32_t c = 0; c < drawer_.Definition.CellCount; ++c) {
      const TPieceCell& cell = drawer_.Definition.Cells[static_cast<size_t>(c)];
      // A definition gives its cells as offsets from the piece's own cell. The bed, kind 25, has
      // two cells and so adds two of the three pictures in layer 1; the carpet, kind 70, goes to
      // layer 0.
      drawer_.AddLayerPicture(static_cast<uint16_t>(cell.Picture), p.i + cell.OffsetI, p.j + cell.OffsetJ,
                              p.slot, p.kind >= 69 && p.kind <= 74 ? 0 : 1);
    }
  }
  EXPECT_EQ(drawer_.Layers[0].Count, 1);
  EXPECT_EQ(drawer_.Layers[1].Count, 3);
  std::vector<int32_t> upright;
  // Fixed phases keep an animated picture from changing the checksum between runs.
  drawer_.AnimationPhases.fill(0);
  drawer_.DrawPlayScene(560, 0, upright);
  // DrawPlayScene only collects the upright pieces; they are drawn here, in the collected order.
  // Leaving this loop out would leave them off the canvas.
  for (const int32_t entry : upright) drawer_.DrawUprightEntry(560, 0, entry);
  // The checksum covers the finished frame, so a deliberate change of placement, order or blending
  // needs a new value here.
  EXPECT_TRUE(PictureChecksumIs(canvas_, 0xa613060488125325ull, "house_interior_furnished"));
}

}  // namespace
