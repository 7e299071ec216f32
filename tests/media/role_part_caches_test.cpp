// The part caches: loading body, shadow, equipment and figure parts from tiny role archives, cache
// hits, the cursor, budgets and trimming, and entries that break their format.
#include <gtest/gtest.h>

#include <string>

#include "media/item_table_view.h"
#include "media/resource_root.h"
#include "media/role_appearance.h"
#include "platform/exceptions.h"
#include "platform/message_box.h"
#include "support/error_log_capture.h"
#include "support/role_fixtures.h"
#include "support/test_dirs.h"

namespace {

// Frames of 2 × 3 pixels: one frame per direction is 6 bytes.
constexpr int kFrameBytes = 6;

// Fixture for the part caches. A test adds archive entries to data, calls Make to write them and
// build the renderer, then asks for parts and compares the returned slot number with the slots,
// the byte total and the cursor. Entries have to be added before Make, because only Make writes
// them to the scratch folder.
class RolePartCaches : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = ResourceRoot;
    ResourceRoot = dir_.Path();
    MessageBoxCapture = [](const std::string&) {};
    dir_.Write("dat/item3.dat", "");
    // Items 100 and 101 share part MA01 and differ only in colour variant, 2 and 3. Item 102 has
    // no code at all, and 103 has the MB part that the pose swap of model 4 needs.
    items_.Set(1, 100, "", "MA0102");
    items_.Set(2, 101, "", "MA0103");
    items_.Set(3, 102, "", "");
    items_.Set(4, 103, "", "MB0101");
    items_.Attach();
    // This record becomes number 0, the one an unknown code falls back to. The two male records
    // follow as 1 and 2, so a test that finds 1 or 2 knows that the code really matched.
    data.files["role\\girl.pal"] = MakeRolePaletteRecord("G1MA01", 0x1000);
    data.files["role\\boy01.pal"] =
        MakeRolePaletteRecord("M1MA01", 0x2000) + MakeRolePaletteRecord("M4MB01", 0x3000);
  }
  void TearDown() override {
    ResourceRoot = saved_;
    MessageBoxCapture = nullptr;
    ItemRecordsFixture::Detach();
  }
  // Writes the role data and makes the renderer with ample budgets.
  Tmainrole& Make() {
    data.Write(dir_.Path());
    // Destroys the renderer of an earlier Make, so references and block pointers taken from that
    // one are no longer valid.
    role = std::make_unique<Tmainrole>();
    // Class 3 allows 10485760 bytes per cache, far more than these tiny parts use, so nothing is
    // trimmed unless a test lowers a budget afterwards.
    role->SetCacheBudgets(3);
    return *role;
  }
  void Add(const std::string& archive, const std::string& entry, const PartEntryFixture& part) {
    data.archives[archive].push_back({entry, part.Bytes()});
  }

  // The slots in use run unbroken from slot 0 and their bytes make the total.
  template <class Slot>
  static ::testing::AssertionResult Consistent(const std::vector<Slot>& cache, int inUse, int32_t total) {
    int32_t sum = 0;
    bool ended = false;
    for (int i = 0; i < inUse; ++i) {
      if (!cache[i].InUse()) {
        ended = true;
        continue;
      }
      // A free slot followed by a used one means that trimming left a gap, which the caches must
      // not have.
      if (ended) return ::testing::AssertionFailure() << "slot " << i << " in use behind a free slot";
      sum += cache[i].bytes;
    }
    // Finds a load, a replacement or a release that did not adjust the byte total.
    if (sum != total)
      return ::testing::AssertionFailure() << "slots hold " << sum << ", total says " << total;
    return ::testing::AssertionSuccess();
  }

  ScratchDir dir_;
  std::string saved_;
  ItemRecordsFixture items_{4};
  RoleDataFixture data;
  std::unique_ptr<Tmainrole> role;
};

TEST_F(RolePartCaches, BodyPartsLoadOneDirectionAndHitAfterwards) {
  // The fixture makes each value tell its origin: a frame lies at (direction, -frame), its pixels
  // are 16 × direction + frame + 1, and palette colour i is base + i. For direction 3 the second
  // frame thus lies at (3, -1) with pixels of 50.
  Add("role\\boy01.mrg", "role\\m10000.cp1", MakeTinyPart(2, 2, 3, 0x0800));
  Add("role\\boy01.mrg", "role\\b10s.cp1", MakeTinyPart(1, 2, 3, 0x0900));
  Tmainrole& r = Make();

  ASSERT_EQ(r.GetBodyPart(1, 1, 3, 0), 0);
  const BodyPartSlot& s = r.BodyCache[0];
  EXPECT_EQ(s.frameCount, 2);
  EXPECT_EQ(s.frames[1].x, 3);
  EXPECT_EQ(s.frames[1].y, -1);
  EXPECT_EQ(s.frames[1].width, 2);
  EXPECT_EQ(s.frames[1].height, 3);
  EXPECT_EQ(s.framePixels[0][0], 16 * 3 + 1);
  EXPECT_EQ(s.framePixels[1][5], 16 * 3 + 2);
  EXPECT_EQ(s.palette[5], 0x0805);
  // Only the two frames of direction 3 are counted, 12 bytes, though the entry holds eight
  // directions.
  EXPECT_EQ(r.BodyBytes, 2 * kFrameBytes);
  // Kept to tell a hit from a reload: a hit must leave the same block in the slot.
  const uint8_t* block = s.block.get();

  EXPECT_EQ(r.GetBodyPart(1, 1, 3, 0), 0);  // a hit changes nothing
  EXPECT_EQ(r.BodyCursor, 0);
  EXPECT_EQ(r.BodyCache[0].block.get(), block);
  EXPECT_EQ(r.BodyBytes, 2 * kFrameBytes);

  EXPECT_EQ(r.GetBodyPart(1, 1, 0, 0), 1);  // direction 0: packed bytes from the start
  EXPECT_EQ(r.BodyCache[1].framePixels[0][0], 1);
  // The last argument selects the entry, 0 for the body m10000 and 1 for the shadow b10s. It is
  // part of the cache key, otherwise slot 0 would answer here.
  EXPECT_EQ(r.GetBodyPart(1, 1, 3, 1), 2);  // the shadow of the same pose and direction
  EXPECT_EQ(r.BodyCache[2].palette[1], 0x0901);
  EXPECT_EQ(r.GetBodyPart(1, 2, 3, 0), -1);   // no such entry
  EXPECT_EQ(r.GetBodyPart(7, 1, 3, 0), -1);   // an archive without entries
  EXPECT_EQ(r.GetBodyPart(11, 1, 3, 0), -1);  // not a player body
  for (int bad : {-1, 8}) EXPECT_EQ(r.GetBodyPart(1, 1, bad, 0), -1);
  EXPECT_EQ(r.GetBodyPart(1, 1, 3, 2), -1);
  // 257 has the same low byte as pose 1, which slot 0 holds for this direction. An answer of 0
  // would mean that the pose had been cut to a byte.
  EXPECT_EQ(r.GetBodyPart(1, 257, 3, 0), -1);
  // The refused requests left the three loaded parts as they were: 12 + 12 + 6 bytes.
  EXPECT_TRUE(Consistent(r.BodyCache, kBodySlotsInUse, r.BodyBytes));
}

TEST_F(RolePartCaches, AMissingBodyIsLoggedOncePerArchiveNotOnEveryFrame) {
  Tmainrole& r = Make();  // role\boy01.mrg holds nothing (missing, it reads without entries)
  ErrorLogCapture log;
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(r.GetBodyPart(1, 1, 3, 0), -1);
  // Another pose from the same archive. It is missing as well but adds no line, because the
  // message is limited per archive, not per entry.
  EXPECT_EQ(r.GetBodyPart(1, 2, 3, 0), -1);
  const std::string text = log.Text();
  const size_t first = text.find("Body figure role\\m10000.cp1 is not in ");
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_NE(text.find("boy01.mrg: persons of model 1 are drawn without it"), std::string::npos) << text;
  // Searches behind the first message for a second one, so the four failed requests must have
  // logged just one.
  EXPECT_EQ(text.find("Body figure", first + 1), std::string::npos) << text;
}

TEST_F(RolePartCaches, RidingPosesComeFromTheHorseArchiveWhereTheModelHasOne) {
  // The same entry name is in both archives with different palettes, so the colour read below
  // tells which archive was opened.
  Add("role\\Horse.mrg", "role\\m10000.cp8", MakeTinyPart(1, 2, 3, 0x0100));
  Add("role\\boy01.mrg", "role\\m10000.cp8", MakeTinyPart(1, 2, 3, 0x0200));
  // Model 6 finds its riding pose in its own archive, although a horse archive exists.
  Add("role\\boy06.mrg", "role\\m60000.cp9", MakeTinyPart(1, 2, 3, 0x0300));
  Add("role\\girl09.mrg", "role\\f10000.cp1", MakeTinyPart(1, 2, 3, 0x0400));
  Tmainrole& r = Make();
  EXPECT_EQ(r.BodyCache[r.GetBodyPart(1, 8, 0, 0)].palette[1], 0x0101);
  EXPECT_EQ(r.BodyCache[r.GetBodyPart(6, 9, 0, 0)].palette[1], 0x0301);
  EXPECT_EQ(r.BodyCache[r.GetBodyPart(146, 1, 0, 0)].palette[1], 0x0401);
}

TEST_F(RolePartCaches, EntryFramesBeyondTheDirectionsAndBeyondTheFrameCountDrawNothing) {
  // N = 12: one frame per direction, frames 8 to 11 belong to none.
  Add("role\\boy01.mrg", "role\\m10000.cp1", MakeTinyPart(1, 2, 3, 0x0800, 4));
  Add("role\\boy01.mrg", "role\\m10000.cp2", MakeTinyPart(3, 2, 3));
  Tmainrole& r = Make();
  // Direction 7 is the last one, next to the surplus frames, so a wrong frame offset would show
  // here.
  ASSERT_EQ(r.GetBodyPart(1, 2, 7, 0), 0);
  EXPECT_EQ(r.BodyCache[0].frameCount, 3);
  r.FreeBodySlot(0);
  EXPECT_EQ(r.BodyBytes, 0);
  // The freed slot is reused for a part with fewer frames: nothing of the old part remains.
  ASSERT_EQ(r.GetBodyPart(1, 1, 7, 0), 0);
  const BodyPartSlot& s = r.BodyCache[0];
  EXPECT_EQ(s.frameCount, 1);
  // 16 × 7 + 1 = 113 is the frame of direction 7. With N = 12 the frames per direction are 12 / 8,
  // rounded down to 1.
  EXPECT_EQ(s.framePixels[0][0], 16 * 7 + 1);
  // The old part had three frames, so index 1 was filled before. The accessor and the raw fields
  // must both be empty now.
  EXPECT_EQ(s.Frame(1), nullptr);
  EXPECT_EQ(s.frames[1].width, 0);
  EXPECT_EQ(s.framePixels[1], nullptr);
  EXPECT_EQ(r.BodyBytes, kFrameBytes);
  r.FreeBodySlot(5);  // a free slot is left alone
  EXPECT_EQ(r.BodyBytes, kFrameBytes);
  // Indexes outside the slots throw, unlike a free slot inside the range.
  EXPECT_THROW(r.FreeBodySlot(kBodySlots), ERangeError);
  EXPECT_THROW(r.FreeFigureSlot(-1), ERangeError);
}

TEST_F(RolePartCaches, EquipmentPartsShareASlotAcrossColourVariantsAndTakeTheirPaletteRecord) {
  Add("role\\boy01.mrg", "role\\m1MA01.cp1", MakeTinyPart(1, 2, 3));
  Tmainrole& r = Make();
  int32_t variant = -1;
  ASSERT_EQ(r.GetEquipPart(1, 1, 2, 100, variant), 0);
  EXPECT_EQ(variant, 2);
  // The palette code is the letter and number of the model followed by the part: M1 and MA01.
  EXPECT_EQ(r.EquipCache[0].paletteRecord, 1);  // "M1MA01"
  EXPECT_EQ(r.EquipCache[0].partCode.str(), "MA01");
  EXPECT_EQ(r.PaletteOf(r.EquipCache[0].paletteRecord, variant)[3], 0x2000 + 0x200 + 3);
  // The slot holds colour indexes, not colours, so another variant of the same part hits slot 0
  // and adds no bytes. The caller picks the colours with the returned variant.
  EXPECT_EQ(r.GetEquipPart(1, 1, 2, 101, variant), 0);
  EXPECT_EQ(variant, 3);
  EXPECT_EQ(r.EquipBytes, kFrameBytes);
  EXPECT_EQ(r.GetEquipPart(1, 1, 2, 102, variant), -1);  // no appearance code
  // The variant is written on failure too: here it is reset from 3 to 0, and below it is 2
  // although the part does not exist.
  EXPECT_EQ(variant, 0);
  EXPECT_EQ(r.GetEquipPart(2, 1, 2, 100, variant), -1);  // another model's archive lacks it
  EXPECT_EQ(variant, 2);
}

TEST_F(RolePartCaches, ModelFourSwapsPosesTwoAndThreeOfItsMBGarments) {
  Add("role\\boy04.mrg", "role\\m4MB01.cp3", MakeTinyPart(1, 2, 3));
  Tmainrole& r = Make();
  int32_t variant = 0;
  ASSERT_EQ(r.GetEquipPart(4, 2, 0, 103, variant), 0);
  // The slot records the pose after the swap, so the request for pose 2 is stored as pose 3.
  EXPECT_EQ(r.EquipCache[0].pose, 3);
  EXPECT_EQ(r.EquipCache[0].paletteRecord, 2);           // "M4MB01"
  EXPECT_EQ(r.GetEquipPart(4, 3, 0, 103, variant), -1);  // asks for pose 2's entry
}

TEST_F(RolePartCaches, FigurePartsComeFromTheFirstNpcArchiveInSearchOrder) {
  Add("role\\NPC.mrg", "role\\0123w.cp", MakeTinyPart(1, 2, 3, 0x0100));
  Add("role\\npc11.mrg", "role\\0123w.cp", MakeTinyPart(1, 2, 3, 0x0200));
  Add("pic\\npc14.mrg", "role\\10001.cp", MakeTinyPart(20, 1, 1, 0x0300));
  Add("role\\npc33.mrg", "role\\10002s-s.cp", MakeTinyPart(1, 1, 1, 0x0400));
  Add("role\\boy01.mrg", "role\\10003w.cp", MakeTinyPart(1, 1, 1));  // player archives are not searched
  Tmainrole& r = Make();
  // Both archives hold 0123w, and the colour 0x0201 shows that npc11.mrg is searched before
  // NPC.mrg. Id 123 is padded to 0123 for the entry name, and action 1 adds the w.
  ASSERT_EQ(r.GetFigurePart(123, 1, 0), 0);
  EXPECT_EQ(r.FigureCache[0].palette[1], 0x0201);
  ASSERT_EQ(r.GetFigurePart(10001, 4, 5), 1);
  EXPECT_EQ(r.FigureCache[1].frameCount, 20);
  // The last of twenty frames in direction 5: 16 × 5 + 20 = 100.
  EXPECT_EQ(r.FigureCache[1].framePixels[19][0], 16 * 5 + 20);
  EXPECT_EQ(r.GetFigurePart(10002, 6, 0), 2);
  EXPECT_EQ(r.GetFigurePart(10003, 1, 0), -1);
  // Actions run from 1 to 6, so these are the two values just outside.
  for (int action : {0, 7}) EXPECT_EQ(r.GetFigurePart(123, action, 0), -1);
  EXPECT_EQ(r.GetFigurePart(0, 1, 0), -1);
  EXPECT_TRUE(Consistent(r.FigureCache, kFigureSlotsInUse, r.FigureBytes));
}

TEST_F(RolePartCaches, FigureIdTexts) {
  const struct {
    int32_t id;
    const char* text;
  } cases[] = {{0, "0000"},   {9, "0009"},    {10, "0010"},     {99, "0099"}, {100, "0100"},
               {999, "0999"}, {1000, "1000"}, {65005, "65005"}, {-5, "-5"}};
  // Ids from 0 to 999 are padded to four digits, since the entry names are built from this text.
  // Longer and negative ids stay as they are.
  for (const auto& c : cases) EXPECT_EQ(FigureIdText(c.id), c.text) << c.id;
}

TEST_F(RolePartCaches, ABudgetOfZeroKeepsOnlyTheNewPartInSlotZero) {
  // Pose n has n frames and so n × 6 bytes, which lets the byte total show which part is left.
  for (int pose = 1; pose <= 3; ++pose)
    Add("role\\boy01.mrg", "role\\m10000.cp" + std::to_string(pose), MakeTinyPart(pose, 2, 3));
  Tmainrole& r = Make();
  // Has to follow Make, which sets the budgets itself.
  r.BodyBudget = 0;
  for (int pose = 1; pose <= 3; ++pose) {
    // The new part is kept even though it alone exceeds the budget, as the caller is about to use
    // it. The older one is dropped and the new one moves down to slot 0.
    EXPECT_EQ(r.GetBodyPart(1, pose, 0, 0), 0) << pose;
    EXPECT_EQ(r.BodyCache[0].pose, pose);
    EXPECT_FALSE(r.BodyCache[1].InUse());
    EXPECT_EQ(r.BodyBytes, pose * kFrameBytes);
    EXPECT_EQ(r.BodyCursor, 0);
  }
}

TEST_F(RolePartCaches, TrimmingDropsTheOldestPartsFromSlotZeroWhenNothingLiesBehindTheCursor) {
  for (int pose = 1; pose <= 3; ++pose)
    Add("role\\boy01.mrg", "role\\m10000.cp" + std::to_string(pose), MakeTinyPart(1, 2, 3));
  Tmainrole& r = Make();
  r.BodyBudget = 2 * kFrameBytes;
  EXPECT_EQ(r.GetBodyPart(1, 1, 0, 0), 0);
  EXPECT_EQ(r.GetBodyPart(1, 2, 0, 0), 1);
  // The third part makes 18 bytes against a budget of 12. The cursor is at the last used slot, so
  // slot 0 is dropped and the new part moves from 2 to 1. The returned number is the one after the
  // move; slot numbers from earlier calls may now mean other parts.
  EXPECT_EQ(r.GetBodyPart(1, 3, 0, 0), 1);  // the first part goes, the others move down
  EXPECT_EQ(r.BodyCache[0].pose, 2);
  EXPECT_EQ(r.BodyCache[1].pose, 3);
  EXPECT_FALSE(r.BodyCache[2].InUse());
  EXPECT_EQ(r.BodyCursor, 1);
  EXPECT_TRUE(Consistent(r.BodyCache, kBodySlotsInUse, r.BodyBytes));
}

TEST_F(RolePartCaches, AFullCacheReplacesRoundRobinAndTrimsBehindTheCursor) {
  // 50 poses × 8 directions fill the 400 body slots (model 6 keeps its riding poses in its own archive).
  for (int pose = 0; pose < 50; ++pose)
    Add("role\\boy06.mrg", "role\\m60000.cp" + std::to_string(pose), MakeTinyPart(1, 2, 3));
  Add("role\\boy06.mrg", "role\\m60000.cp60", MakeTinyPart(2, 2, 3));  // twice the bytes
  Add("role\\boy06.mrg", "role\\m60000.cp61", MakeTinyPart(1, 2, 3));
  Tmainrole& r = Make();
  // Exactly full: 400 slots of 6 bytes, so the next larger part has to push something out.
  r.BodyBudget = kBodySlotsInUse * kFrameBytes;
  for (int pose = 0; pose < 50; ++pose) {
    // Slots are filled in request order, from 0 to 49 × 8 + 7 = 399.
    for (int d = 0; d < 8; ++d) ASSERT_EQ(r.GetBodyPart(6, pose, d, 0), pose * 8 + d);
  }
  ASSERT_EQ(r.BodyCursor, 399);
  // An absent entry still moves the cursor, so the next replacement skips slot 0.
  EXPECT_EQ(r.GetBodyPart(6, 55, 0, 0), -1);
  EXPECT_EQ(r.BodyCursor, 0);
  // Slot 1 held pose 0, direction 1. The new part has the same size, so the total stays at the
  // budget and nothing is trimmed.
  EXPECT_EQ(r.GetBodyPart(6, 61, 0, 0), 1);
  EXPECT_EQ(r.BodyCache[0].pose, 0);
  EXPECT_EQ(r.BodyCache[1].pose, 61);
  // A larger part at slot 2 pushes the total over: slot 3 goes and the slots behind it move down.
  EXPECT_EQ(r.GetBodyPart(6, 60, 0, 0), 2);
  EXPECT_EQ(r.BodyCache[3].pose, 0);
  // The 12 bytes in slot 2 raise the total from 2400 to 2406. Dropping slot 3, direction 3 of pose
  // 0, brings it back to 2400, and direction 4 moves from slot 4 to slot 3.
  EXPECT_EQ(r.BodyCache[3].direction, 4);
  EXPECT_FALSE(r.BodyCache[399].InUse());
  EXPECT_EQ(r.BodyBytes, kBodySlotsInUse * kFrameBytes);
  EXPECT_TRUE(Consistent(r.BodyCache, kBodySlotsInUse, r.BodyBytes));
}

// Entries that break the format answer -1 and change no slot.
TEST_F(RolePartCaches, BrokenEntriesAreRefused) {
  // Changes only the stored count. The entry still has its eight frames, so the count no longer
  // fits the data behind it.
  auto withCount = [](int32_t n) {
    PartEntryFixture p = MakeTinyPart(1, 2, 3);
    p.count = n;
    return p;
  };
  auto withEnd = [](int32_t frame, int32_t end) {
    PartEntryFixture p = MakeTinyPart(1, 2, 3);
    p.endOf[frame] = end;
    return p;
  };
  auto withPacked = [](int32_t frame, std::string packed) {
    PartEntryFixture p = MakeTinyPart(1, 2, 3);
    p.packedOf[frame] = std::move(packed);
    return p;
  };
  auto huge = [] {
    PartEntryFixture p = MakeTinyPart(1, 1, 1);
    // 65535 × 65535 is 4294836225, more than a signed 32-bit number can hold, so the size check
    // must not be made with an overflowing product.
    p.frames[0].width = p.frames[0].height = 65535;
    return p;
  };
  // Unpacks to more than the six bytes of a 2 × 3 frame, while the short row gives fewer. A frame
  // has to come out at exactly width × height.
  const std::string literals = "\xFF\x01\x01\x01\x01\x01\x01\x01\x01";
  // A count of 200 is within the limit of 201, but an entry built for eight frames has no table
  // that long, so this row is refused for another reason than 202.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"fewer than eight frames", withCount(7).Bytes()},
      {"more than 201 frames", withCount(202).Bytes()},
      {"negative count", withCount(-8).Bytes()},
      {"frame table past the entry", withCount(200).Bytes()},
      {"sixteen frames per direction", MakeTinyPart(16, 1, 1).Bytes()},
      {"header cut short", MakeTinyPart(1, 2, 3).Bytes().substr(0, 300)},
      {"end past the packed frames", withEnd(0, 100000).Bytes()},
      {"ends running backwards", withEnd(0, -1).Bytes()},
      {"frame unpacks short", withPacked(0, "\xFF\x01\x01\x01").Bytes()},
      {"frame unpacks long", withPacked(0, literals).Bytes()},
      {"size beyond what its bytes can give", huge().Bytes()},
  };
  // A valid part in slot 0 serves as the witness: its block and the byte total must survive every
  // refusal.
  Add("role\\boy01.mrg", "role\\m10000.cp1", MakeTinyPart(1, 2, 3));
  int pose = 10;
  for (const auto& c : cases)
    data.archives["role\\boy01.mrg"].push_back({"role\\m10000.cp" + std::to_string(pose++), c.bytes});
  Tmainrole& r = Make();
  ASSERT_EQ(r.GetBodyPart(1, 1, 0, 0), 0);
  const uint8_t* block = r.BodyCache[0].block.get();
  // Restarts at 10 so that each pose meets the case it was written for. The poses differ, so no
  // request can be answered from an earlier one.
  pose = 10;
  for (const auto& c : cases) {
    EXPECT_EQ(r.GetBodyPart(1, pose++, 0, 0), -1) << c.what;
    EXPECT_EQ(r.BodyCache[0].block.get(), block) << c.what;
    EXPECT_FALSE(r.BodyCache[1].InUse()) << c.what;
    EXPECT_EQ(r.BodyBytes, kFrameBytes) << c.what;
  }
  // The same limits hold for figures, with twenty frames per direction.
  data.archives["role\\NPC.mrg"].push_back({"role\\0500w.cp", MakeTinyPart(21, 1, 1).Bytes()});
  data.archives["role\\NPC.mrg"].push_back({"role\\0500s.cp", MakeTinyPart(20, 1, 1).Bytes()});
  // A new renderer is needed to see the figure entries added to the data just now. From here on r
  // and block must not be used.
  Tmainrole& again = Make();
  EXPECT_EQ(again.GetFigurePart(500, 1, 0), -1);
  // Twenty frames per direction are still accepted and twenty-one are not. The two entries belong
  // to actions 1 and 2, w and s.
  EXPECT_EQ(again.GetFigurePart(500, 2, 0), 0);
}

}  // namespace
