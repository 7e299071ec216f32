// The base element and the window: child list, flags, geometry, frame pictures, drawing order of
// the hover claims and the stream records.
#include "ui/element.h"

#include <gtest/gtest.h>

#include "common/errors.h"
#include "media/mouse_hover.h"
#include "media/picture_store_setup.h"
#include "platform/streams.h"
#include "support/widget_fixture.h"
#include "ui/form.h"
#include "ui/interface_pictures.h"
#include "ui/labels.h"
#include "ui/stream_records.h"
#include "ui_test_widgets.h"

namespace {

TEST(ElementTest, NewElementIsHiddenDisabledAndLinkedToItsParent) {
  Tqo_Form window;
  // The window owns its children and destroys them with itself, so a child made with new is not
  // deleted here.
  auto* child = new RecordingWidget(&window, "a", nullptr);
  EXPECT_FALSE(child->visible || child->enabled || child->focused || child->hasHint);
  EXPECT_EQ(child->parent, &window);
  EXPECT_EQ(window.childCount, 1);
  EXPECT_EQ(window.children.Get(0), child);
  EXPECT_EQ(child->pictureId, 0);
  EXPECT_EQ(child->fontSize, 0);
}

TEST(ElementTest, ContainsNilItselfAndDescendantsOnly) {
  Tqo_Form window;
  auto* child = new RecordingWidget(&window, "a", nullptr);
  auto* grandchild = new RecordingWidget(child, "b", nullptr);
  RecordingWidget stranger(nullptr, "c", nullptr);
  // Null counts as contained, and so does the element itself; beyond that the answer depends on
  // the parent chain, which for the grandchild takes two steps up.
  EXPECT_TRUE(window.Contains(nullptr));
  EXPECT_TRUE(window.Contains(&window));
  EXPECT_TRUE(window.Contains(grandchild));
  EXPECT_FALSE(window.Contains(&stranger));
  EXPECT_FALSE(child->Contains(&window));
}

TEST(ElementTest, RemoveChildOfAStrangerChangesNothing) {
  Tqo_Form window;
  Tqo_Form other;
  auto* child = new RecordingWidget(&other, "a", nullptr);
  // Only the actual parent may unlink a child. Clearing the parent pointer here would leave the
  // child in the other window's list with no way back to it.
  window.RemoveChild(child);
  EXPECT_EQ(child->parent, &other);
  EXPECT_EQ(other.childCount, 1);
  EXPECT_EQ(window.childCount, 0);
  other.RemoveChild(child);
  EXPECT_EQ(child->parent, nullptr);
  EXPECT_EQ(other.childCount, 0);
  // After removal no window owns the child, so the test has to free it itself.
  delete child;
}

TEST(ElementTest, UnfocusingReachesDirectChildrenOnlyButHidingReachesTheSubtree) {
  Tqo_Form window;
  auto* child = new RecordingWidget(&window, "a", nullptr);
  auto* grandchild = new RecordingWidget(child, "b", nullptr);
  window.SetVisible(true);
  EXPECT_TRUE(grandchild->visible);
  // All three flags are raised directly, so a flag found down later was cleared by the call under
  // test. The casts give the braced list a single element type.
  for (Tqo_GrBasic* e : {static_cast<Tqo_GrBasic*>(&window), static_cast<Tqo_GrBasic*>(child),
                         static_cast<Tqo_GrBasic*>(grandchild)}) {
    e->SetFocused(true);
  }
  window.SetFocused(false);
  EXPECT_FALSE(child->focused);
  EXPECT_TRUE(grandchild->focused);
  // The grandchild is still focused at this point, so hiding the window must clear its focus as
  // well as its visibility.
  window.SetVisible(false);
  EXPECT_FALSE(grandchild->focused);
  EXPECT_FALSE(grandchild->visible);
}

TEST(ElementTest, SettersClampNegativeValuesButSetBoundsDoesNot) {
  RecordingWidget e(nullptr, "a", nullptr);
  // The setter returns the element itself, which allows chained calls such as the one on SetBorder
  // below.
  EXPECT_EQ(e.SetLeft(-5), &e);
  e.SetTop(-1);
  e.SetWidth(-2);
  e.SetHeight(7);
  // The rectangle holds left, top, right and bottom: the three negative values became 0, so right
  // is 0 + 0 and bottom is 0 + 7.
  EXPECT_EQ(e.GetBoundsRect(), (TRect{0, 0, 0, 7}));
  // SetBounds stores the values as given: right is -5 + -7 = -12 and bottom is -6 + 8 = 2.
  e.SetBounds(-5, -6, -7, 8);
  EXPECT_EQ(e.GetBoundsRect(), (TRect{-5, -6, -12, 2}));
  Tqo_Form window;
  EXPECT_EQ(window.SetBorder(-3)->borderWidth, 0);
}

TEST(ElementTest, ClientOriginAndRectangleOfAWindow) {
  Tqo_Form window;
  window.SetBounds(300, 200, 100, 80);
  window.SetBorder(8);
  // The border of 8 is taken off on every side: 300 + 8 and 200 + 8 at the origin, 300 + 100 - 8 =
  // 392 and 200 + 80 - 8 = 272 at the far corner.
  EXPECT_EQ(window.GetClientOrigin(), (TPoint{308, 208}));
  EXPECT_EQ(window.GetClientRect(), (TRect{308, 208, 392, 272}));
  // The title height moves only the top of the client area: 200 + 8 + 20 = 228.
  window.titleHeight = 20;
  EXPECT_EQ(window.GetClientOrigin(), (TPoint{308, 228}));
  auto* child = new RecordingWidget(&window, "a", nullptr);
  child->SetBounds(5, 6, 10, 10);
  // A child's position counts from its parent's client origin, not from the outer corner: 308 + 5
  // and 228 + 6.
  EXPECT_EQ(child->ScreenPosition(), (TPoint{313, 234}));
  RecordingWidget orphan(nullptr, "b", nullptr);
  orphan.SetBounds(5, 6, 1, 1);
  EXPECT_EQ(orphan.ScreenPosition(), (TPoint{5, 6}));
  // The border of 8 is still set, so the sum would pass INT32_MAX by 4. The addition is checked
  // and throws instead of wrapping to a negative coordinate.
  window.SetBounds(INT32_MAX - 4, 0, 1, 1);
  EXPECT_THROW(window.GetClientOrigin(), EIntOverflow);
}

TEST(ElementTest, ChildrenBoundsUniteTheRectanglesOfAddedChildren) {
  Tqo_Form window;
  EXPECT_TRUE(window.childrenBounds.IsEmpty());
  // Children are placed after they are added, so the bounds see their rectangle at adding time.
  auto* a = new RecordingWidget(nullptr, "a", nullptr);
  a->SetBounds(10, 10, 5, 5);
  window.AddChild(a);
  auto* b = new RecordingWidget(nullptr, "b", nullptr);
  b->SetBounds(0, 20, 2, 2);
  window.AddChild(b);
  // The union of (10, 10, 15, 15) and (0, 20, 2, 22). The top stays 10, so the empty rectangle of
  // the start adds no corner at (0, 0).
  EXPECT_EQ(window.childrenBounds, (TRect{0, 10, 15, 22}));
}

using FrameStyleTest = WidgetTest;

TEST_F(FrameStyleTest, FrameStylesLoadTheirPicturesAndStyle1KeepsSlot8) {
  std::vector<MrgFixtureEntry> pictures;
  for (const char* name :
       {"brd001", "brd002", "brd003", "brd004", "brd005", "brd006", "brd007", "brd008", "brd201",
        "brd202", "brd203", "brd204", "brd205", "brd206", "brd207", "brd208", "brd211", "brd301",
        "brd302", "brd303", "brd304", "brd305", "brd306", "brd307", "brd308", "brd309"}) {
    // The same picture serves for every name, since the test compares ids and never looks at the
    // contents.
    pictures.push_back({name, PictureEntry(Filled(1, 1, 1))});
  }
  UsePictures(pictures);
  // Position in the list is the slot number, and a null name stands for 0, the value of a slot
  // that holds no picture. The lookup needs the store filled above.
  auto ids = [](std::initializer_list<const char*> names) {
    std::array<int32_t, 9> slots{};
    size_t i = 0;
    for (const char* name : names) slots[i++] = name != nullptr ? FindInterfacePictureId(name) : 0;
    return slots;
  };
  Tqo_Form window;
  EXPECT_EQ(window.framePictures,
            ids({"brd001", "brd003", "brd005", "brd007", "brd002", "brd004", "brd006", "brd008", nullptr}));
  // Guards the comparisons against passing emptily: if every lookup failed alike, all slots would
  // hold the same value.
  EXPECT_NE(window.framePictures[1], window.framePictures[4]);
  window.UseFrameStyle2();
  EXPECT_EQ(window.framePictures,
            ids({"brd201", "brd202", "brd203", "brd204", "brd205", "brd206", "brd207", "brd208", "brd211"}));
  window.UseFrameStyle1();
  // Style 1 writes slots 0 to 7 only, so slot 8 still has the picture that style 2 put there.
  EXPECT_EQ(window.framePictures[8], FindInterfacePictureId("brd211"));
  window.UseFrameStyle3();
  EXPECT_EQ(window.framePictures,
            ids({"brd301", "brd302", "brd304", "brd303", "brd305", "brd308", "brd307", "brd306", "brd309"}));
  // With no store the lookup yields -1, which differs from the 0 of a slot that was never
  // assigned.
  FreeInterfacePictureStore();
  Tqo_Form bare;
  EXPECT_EQ(bare.framePictures[0], -1);
}

TEST(ElementTest, DestroyingAWindowDestroysChildrenLastAddedFirst) {
  std::vector<std::string> log;
  {
    // The inner scope ends the window's life before the log is compared, while the log itself
    // outlives every widget that writes to it.
    Tqo_Form window;
    new RecordingWidget(&window, "a", &log);
    auto* b = new RecordingWidget(&window, "b", &log);
    new RecordingWidget(b, "c", &log);
  }
  // Each widget logs as its destruction begins; its children go before it leaves its parent.
  EXPECT_EQ(log, (std::vector<std::string>{"b:destroyed", "c:destroyed", "a:destroyed"}));
}

TEST(ElementTest, FirstAddedOfOverlappingChildrenTakesTheHover) {
  Tqo_MenuHandler manager;
  std::vector<std::string> log;
  Tqo_Form window;
  window.SetBounds(100, 100, 200, 200);
  auto* first = new RecordingWidget(&window, "first", &log);
  auto* second = new RecordingWidget(&window, "second", &log);
  // The two rectangles share the area from (10, 10) to (50, 50), and the pointer at (120, 120)
  // falls in it.
  first->SetBounds(0, 0, 50, 50);
  second->SetBounds(10, 10, 50, 50);
  window.SetVisible(true);
  manager.TrackMouse(120, 120);
  MouseHover = {};
  window.PaintAndHitTest(manager);
  EXPECT_EQ(manager.Hover(), first);
  // Painting runs from the last added child to the first, so the first is drawn on top and its
  // claim, made last, is the one that stands.
  EXPECT_EQ(log, (std::vector<std::string>{"second:paint", "first:paint"}));
  // Outside both children the window itself; on its right edge nothing.
  manager.TrackMouse(250, 250);
  MouseHover = {};
  window.PaintAndHitTest(manager);
  EXPECT_EQ(manager.Hover(), &window);
  // The right edge is exclusive: 100 + 200 = 300 already lies outside, 299 would be the last
  // column inside.
  manager.TrackMouse(300, 150);
  MouseHover = {};
  window.PaintAndHitTest(manager);
  EXPECT_EQ(manager.Hover(), nullptr);
  // A hidden window draws and claims nothing.
  window.SetVisible(false);
  log.clear();
  // This is the point where the first child took the hover before, so only the hidden window
  // explains the missing claim.
  manager.TrackMouse(120, 120);
  window.PaintAndHitTest(manager);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(manager.Hover(), nullptr);
}

// The element record of a widget with tag 7, bounds (1, 2, 3, 4), caption offset (5, 6), cursor kind
// 8, value 9, colours 0x1111, 0x2222, 0x3333, caption "ab" and hint "h".
const std::vector<uint8_t> kRecord = {
    7, 0, 0, 0, 1, 0, 0, 0, 2, 0,    0,    0,    3,    0,    0,    0, 4, 0, 0, 0,   5,   0, 0, 0, 6, 0, 0,
    0, 8, 0, 0, 0, 9, 0, 0, 0, 0x11, 0x11, 0x22, 0x22, 0x33, 0x33, 2, 0, 0, 0, 'a', 'b', 1, 1, 0, 0, 0, 'h'};

TEST(ElementStreamTest, RecordLayoutAndRoundTrip) {
  RecordingWidget e(nullptr, "a", nullptr);
  e.tag = 7;
  e.SetBounds(1, 2, 3, 4);
  e.captionX = 5;
  e.captionY = 6;
  e.cursorKind = 8;
  e.value = 9;
  e.backColor = 0x1111;
  e.textColor = 0x2222;
  e.secondColor = 0x3333;
  e.caption = "ab";
  e.hasHint = true;
  e.hint = "h";
  TMemoryStream out;
  e.SaveToStream(out);
  // The fields lie low byte first without padding: nine of 32 bits, then three colours of 16 bits.
  // The bounds are stored as left, top, width and height, hence 3 and 4 and not the right and
  // bottom edges 4 and 6.
  EXPECT_EQ(out.Bytes(), kRecord);

  TMemoryStream in(kRecord);
  RecordingWidget loaded(nullptr, "b", nullptr);
  loaded.LoadFromStream(in);
  EXPECT_EQ(loaded.GetBoundsRect(), e.GetBoundsRect());
  EXPECT_EQ(loaded.caption, "ab");
  EXPECT_EQ(loaded.hint, "h");
  EXPECT_EQ(loaded.secondColor, 0x3333);
  // Loading must consume the record exactly, because in a window's stream the next record starts
  // right behind it.
  EXPECT_EQ(in.Remaining(), 0);

  // Without the hint flag no hint follows.
  std::vector<uint8_t> noHint(kRecord.begin(), kRecord.begin() + 48);
  // The first 48 bytes end with the caption: 36 for the nine fields, 6 for the colours, 4 for the
  // length and 2 for the text. Byte 48 is the hint flag.
  noHint.push_back(0);
  TMemoryStream shortIn(noHint);
  RecordingWidget plain(nullptr, "c", nullptr);
  plain.LoadFromStream(shortIn);
  EXPECT_FALSE(plain.hasHint);
  EXPECT_EQ(plain.hint, "");
}

TEST(ElementStreamTest, ShortOrImpossibleRecordsRaiseReadErrors) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> hugeCaption = kRecord;
  // Bytes 42 to 45 hold the caption length, low byte first, so the 2 turns into 0x7F0000FF:
  // positive, but far more than the data that follows.
  hugeCaption[42] = 0xFF;
  hugeCaption[45] = 0x7F;
  std::vector<uint8_t> negativeCaption = kRecord;
  // The top byte 0x80 sets the sign bit, which makes the length negative.
  negativeCaption[45] = 0x80;
  // Ten bytes end inside the top coordinate (bytes 8 to 11), and 47 bytes leave one of the two
  // caption characters.
  const std::vector<Case> cases = {
      {"cut in a field", std::vector<uint8_t>(kRecord.begin(), kRecord.begin() + 10)},
      {"cut in the caption", std::vector<uint8_t>(kRecord.begin(), kRecord.begin() + 47)},
      {"caption longer than the data", hugeCaption},
      {"negative caption length", negativeCaption},
  };
  for (const Case& c : cases) {
    TMemoryStream in(c.bytes);
    RecordingWidget e(nullptr, "a", nullptr);
    // The type matters: a failed allocation for a huge length would throw something else and fail
    // the test.
    EXPECT_THROW(e.LoadFromStream(in), EReadError) << c.what;
  }
}

// A stand-in for editors in the window record; labels are the real ones.
class FakeEditor : public RecordingWidget {
 public:
  explicit FakeEditor(Tqo_GrBasic* parent) : RecordingWidget(parent, "editor", nullptr) {}
};

class WindowStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A kind has two halves: the factory makes an empty child inside the window being loaded, and
    // the predicate tells which children are saved under that kind.
    RegisterStreamChildKind(
        kStreamChildEditor, [](Tqo_Form* w) -> Tqo_GrBasic* { return new FakeEditor(w); },
        [](const Tqo_GrBasic* e) { return dynamic_cast<const FakeEditor*>(e) != nullptr; });
  }
  // The registration lives outside the fixture, so it is taken back for the tests that run
  // afterwards.
  void TearDown() override { RegisterStreamChildKind(kStreamChildEditor, nullptr, nullptr); }
};

TEST_F(WindowStreamTest, LabelsAndEditorsTravelInOrderOtherChildrenStayOut) {
  Tqo_Form window;
  window.SetBounds(10, 20, 300, 200);
  auto* editor = new FakeEditor(&window);
  editor->SetBounds(5, 5, 100, 20);
  editor->caption = "ed";
  // It matches neither the editor nor the label kind, so saving passes over it and the loaded
  // window has two children.
  new RecordingWidget(&window, "button", nullptr);
  auto* label = new Tqo_Label(&window);
  label->SetBounds(40, 50, 10, 10);
  TMemoryStream stream;
  window.SaveToStream(stream);

  // Reading and writing share one position, which stands at the end after saving.
  stream.SetPosition(0);
  Tqo_Form loaded;
  loaded.LoadFromStream(stream);
  EXPECT_EQ(stream.Remaining(), 0);
  EXPECT_EQ(loaded.GetBoundsRect(), window.GetBoundsRect());
  ASSERT_EQ(loaded.childCount, 2);
  EXPECT_NE(dynamic_cast<FakeEditor*>(loaded.children.Get(0)), nullptr);
  EXPECT_EQ(loaded.children.Get(0)->caption, "ed");
  EXPECT_NE(dynamic_cast<Tqo_Label*>(loaded.children.Get(1)), nullptr);
  // The union of (5, 5, 105, 25) and (40, 50, 50, 60). The factory adds a child before its
  // rectangle is known, so loading has to count the rectangle afterwards.
  EXPECT_EQ(loaded.childrenBounds, (TRect{5, 5, 105, 60}));
}

TEST_F(WindowStreamTest, UnknownKindsAndImpossibleCountsAreRefused) {
  Tqo_Form window;
  TMemoryStream base;
  // The qualified call writes the element record alone, so the test can append a child count of
  // its own.
  window.Tqo_GrBasic::SaveToStream(base);
  // A negative count and one with no data behind it must both end in a read error.
  for (int32_t count : {-1, 1000000}) {
    TMemoryStream in(base.Bytes());
    in.SetPosition(in.Size());
    WriteRecordValue(in, count);
    in.SetPosition(0);
    Tqo_Form loaded;
    EXPECT_THROW(loaded.LoadFromStream(in), EReadError) << count;
  }
  TMemoryStream in(base.Bytes());
  in.SetPosition(in.Size());
  WriteRecordValue(in, int32_t{1});
  // The count of 1 is followed by a kind number nobody registered. A well-formed element record
  // comes after it, so the kind is all there is to refuse.
  WriteRecordValue(in, int32_t{3});
  window.Tqo_GrBasic::SaveToStream(in);
  in.SetPosition(0);
  Tqo_Form loaded;
  EXPECT_THROW(loaded.LoadFromStream(in), EReadError);
}

}  // namespace
