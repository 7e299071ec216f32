// The art records as the server reports learning, the range tests, the scaling of all arts and the
// school rules for equipped arts.
#include "actors/own/gear_fixture.h"
#include "platform/exceptions.h"

namespace own_role_test {

namespace {

constexpr uint16_t kArtRing = 20500;  // worn in slot 1, needs art 1201 at level 10

// The fixture registers the ring's definition up front, because the requirement test that
// RemoveArtRecord triggers on worn equipment reads level 10 of art 1201 from it.
class ArtRecordsTest : public GearTest {
 protected:
  ArtRecordsTest() {
    items.Add({.id = kArtRing,
               .kind = 1,
               .maxUses = 9,
               .equipSlot = 1,
               .requiredArt = 1201,
               .requiredArtLevel = 10});
  }
  // Appends behind the records already counted and writes the fields directly, so no equipment
  // test runs and nothing is sent. The leading byte `first` is left as it was. There is no bounds
  // check, so the caller must keep the total within the table.
  void Give(std::initializer_list<std::pair<uint16_t, uint16_t>> arts) {
    for (auto [art, level] : arts) {
      ArtRecord& record = role.Arts[role.ArtCount];
      record.artId = art;
      record.level = level;
      record.experience = 100;
      ++role.ArtCount;
    }
  }
  // Lists just the records within ArtsInUse(). A record written beyond the count does not show up
  // here, even where HasArt finds it.
  std::vector<std::pair<uint16_t, uint16_t>> Held() const {
    std::vector<std::pair<uint16_t, uint16_t>> held;
    for (int32_t i = 0; i < role.ArtsInUse(); ++i)
      held.emplace_back(uint16_t{role.Arts[i].artId}, uint16_t{role.Arts[i].level});
    return held;
  }
  // The equipped-art slots that the server was asked to empty.
  static std::vector<int32_t> Dropped(const std::vector<std::string>& sent) {
    std::vector<int32_t> slots;
    for (const std::string& message : sent) {
      // A request to empty a slot is four bytes: 97, the slot, then two zero bytes for art 0.
      // Other messages are passed over, so the result keeps the sending order of these requests
      // alone.
      if (message.size() == 4 && message[0] == 97 && message[2] == 0 && message[3] == 0)
        slots.push_back(message[1]);
    }
    return slots;
  }
};

}  // namespace

TEST_F(ArtRecordsTest, SettingKeepsCreatesAndRemoves) {
  role.SetArtRecord(1201, 0, 5);  // level 0 with experience is kept
  EXPECT_EQ(Held(), (std::vector<std::pair<uint16_t, uint16_t>>{{1201, 0}}));
  // The unary plus yields a plain value, so EXPECT_EQ binds its reference to a temporary and not
  // to the record's field.
  EXPECT_EQ(+role.Arts[0].experience, 5);
  role.SetArtRecord(1305, 7, 0);
  role.SetArtRecord(1201, 3, 9);
  EXPECT_EQ(Held(), (std::vector<std::pair<uint16_t, uint16_t>>{{1201, 3}, {1305, 7}}));
  // Level 0 removes the record only together with experience 0. Record 1 then moves down to index
  // 0, and its old place reads art 0.
  role.SetArtRecord(1201, 0, 0);
  EXPECT_EQ(Held(), (std::vector<std::pair<uint16_t, uint16_t>>{{1305, 7}}));
  EXPECT_EQ(+role.Arts[1].artId, 0);
  // 70000 is above 65535, the largest value of the 16-bit level, and is refused instead of being
  // cut down.
  EXPECT_THROW(role.SetArtRecord(1305, 70000, 1), ERangeError);
}

TEST_F(ArtRecordsTest, FullTableTakesNoNewArt) {
  // Art ids 2000 to 2049 take all 50 records, so 3000 is a new art to both methods below and finds
  // no room.
  for (uint16_t i = 0; i < 50; ++i) Give({{static_cast<uint16_t>(2000 + i), 1}});
  role.SetArtRecord(3000, 5, 5);
  role.AddToArtRecord(3000, 5, 5);
  EXPECT_FALSE(role.HasArt(3000));
  EXPECT_EQ(+role.ArtCount, 50);
}

TEST_F(ArtRecordsTest, AddingChangesFloorAtZero) {
  Give({{1201, 20}});
  // 20 - 30 and 100 - 500 are both negative and are stored as 0. The record stays although both
  // values are 0, whereas SetArtRecord with two zeros removes it.
  role.AddToArtRecord(1201, -30, -500);
  EXPECT_EQ(Held(), (std::vector<std::pair<uint16_t, uint16_t>>{{1201, 0}}));
  EXPECT_EQ(+role.Arts[0].experience, 0);
  role.AddToArtRecord(1305, 4, -1);  // a new record starts at 0
  EXPECT_EQ(Held(), (std::vector<std::pair<uint16_t, uint16_t>>{{1201, 0}, {1305, 4}}));
  EXPECT_EQ(+role.Arts[1].experience, 0);
  // Only the lower end is clamped. One more than INT32_MAX raises an error and does not wrap
  // round.
  role.Arts[1].experience = INT32_MAX;
  EXPECT_THROW(role.AddToArtRecord(1305, 0, 1), EIntOverflow);
}

TEST_F(ArtRecordsTest, RemovingMovesTheRestDownAndTakesOffUnmetEquipment) {
  QueuedMessages queued;
  Give({{1201, 12}, {1305, 7}, {1410, 3}});
  // Different leading bytes show that a removal moves whole records: the 6 travels from index 2 to
  // index 1 with art 1410.
  role.Arts[1].first = 5;
  role.Arts[2].first = 6;
  role.EquippedArts[3] = 1201;
  role.EquipAt(1) = EquipSlot{kArtRing, 0, 9, 0};
  role.RemoveArtRecord(1305);
  EXPECT_EQ(Held(), (std::vector<std::pair<uint16_t, uint16_t>>{{1201, 12}, {1410, 3}}));
  EXPECT_EQ(+role.Arts[1].first, 6);
  EXPECT_EQ(+role.Arts[2].artId, 0);
  EXPECT_EQ(+role.Arts[2].first, 6);  // the leading byte of the freed record stays
  EXPECT_EQ(+role.EquipAt(1).item, kArtRing);
  EXPECT_TRUE(queued.Sent().empty());
  // The ring's art leaves: the ring's requirement still passes (an art not held does not fail), so it
  // stays on; the equipped art is emptied.
  role.RemoveArtRecord(1201);
  EXPECT_EQ(role.EquippedArts[3], 0);
  EXPECT_EQ(+role.EquipAt(1).item, kArtRing);
  // A level below the requirement takes the ring off.
  Give({{1201, 9}});
  // Give changed the level without any test of the equipment, so the ring comes off only now, when
  // removing another art tests it again: level 9 is below 10. The message is 0x16 followed by slot
  // 1.
  role.RemoveArtRecord(1410);
  EXPECT_EQ(+role.EquipAt(1).item, 0);
  EXPECT_EQ(queued.Sent(), std::vector<std::string>{std::string("\x16\x01", 2)});
}

TEST_F(ArtRecordsTest, RangeTestsWalkAllRecords) {
  Give({{1201, 12}});
  role.Arts[10].artId = 1305;  // beyond the count
  role.Arts[10].level = 250;
  role.Arts[11].artId = 12001;
  role.Arts[11].level = 40;
  const struct {
    uint16_t art;
    // For art 1201 at level 12, mode 1 passes below the given level (13 yes, 12 no) and also for
    // an art not held. Mode 2 passes from the given level up (12 yes, 13 no). Mode 4 does not
    // exist and fails.
    int32_t level;
    int32_t mode;
    bool result;
  } cases[] = {{1201, 13, 1, true},  {1201, 12, 1, false},  {999, 1, 1, true},   {1201, 12, 2, true},
               {1201, 13, 2, false}, {1305, 100, 3, false}, {1201, 12, 3, true}, {1201, 1, 4, false}};
  for (const auto& c : cases)
    EXPECT_EQ(role.TestSkillRange(c.art, c.level, c.mode), c.result) << c.art << c.mode;
  EXPECT_TRUE(role.HasArt(1305));
  // Only art 12001 at level 40 is counted, so the limit is inclusive. Art 1305 is not counted
  // although its level is 250.
  EXPECT_EQ(role.CountHighArts(40), 1);
  EXPECT_EQ(role.CountHighArts(41), 0);
  EXPECT_TRUE(Tqo_Role::IsUnscalableArt(2728));
  EXPECT_FALSE(Tqo_Role::IsUnscalableArt(2729));
}

TEST_F(ArtRecordsTest, ScalingHalvesLevelsAndDropsKeptApartArts) {
  Give({{1201, 1}, {1305, 3}, {5510, 50}, {1410, 40}, {2728, 30}});
  role.BasicSkills[0] = BasicSkillRecord{9, 77};
  role.BasicSkills[14] = BasicSkillRecord{40, 5};
  // Integer division rounds down: 3 becomes 1 and 40 becomes 20, while 1 becomes 0 and its record
  // goes. Arts 5510 and 2728 go whatever their level. The survivors close up and lose their
  // experience.
  role.ScaleArts(1, 2);
  EXPECT_EQ(Held(), (std::vector<std::pair<uint16_t, uint16_t>>{{1305, 1}, {1410, 20}}));
  EXPECT_EQ(+role.Arts[0].experience, 0);
  EXPECT_EQ(+role.Arts[1].experience, 0);
  for (size_t i = 2; i < role.Arts.size(); ++i) EXPECT_EQ(+role.Arts[i].artId, 0) << i;
  EXPECT_EQ(+role.BasicSkills[0].level, 4);
  EXPECT_EQ(+role.BasicSkills[0].proficiency, 0);
  EXPECT_EQ(+role.BasicSkills[14].level, 20);
  EXPECT_THROW(role.ScaleArts(1, 0), EDivByZero);
}

TEST_F(ArtRecordsTest, ForeignArtsDroppedAtBattleStartBySchool) {
  QueuedMessages queued;
  const struct {
    uint16_t school;
    std::array<uint16_t, 4> arts;
    std::vector<int32_t> dropped;
  } cases[] = {
      {15, {1201, 4010, 1510, 0}, {0}},      // another table school; school 40 is not in the table
      {15, {1201, 3831, 1202, 0}, {0, 1}},   // a shared foreign art ends the examination
      {19, {1901, 1201, 12001, 0}, {1, 2}},  // everything not of school 19
      {10, {1201, 1501, 0, 0}, {}},          // school 10 keeps everything
      {26, {3868, 1201, 0, 0}, {0}},
  };
  for (const auto& c : cases) {
    body.school = c.school;
    // Clearing all slots keeps arts of the previous case out of this case's requests.
    role.EquippedArts = {};
    std::copy(c.arts.begin(), c.arts.end(), role.EquippedArts.begin());
    role.DropForeignArts();
    // Sent() hands over each message once, so every case sees only its own requests.
    EXPECT_EQ(Dropped(queued.Sent()), c.dropped) << c.school;
    EXPECT_EQ(role.EquippedArts[0], c.arts[0]);  // the server's answer changes the slot
  }
}

TEST_F(ArtRecordsTest, ArtsASchoolMayEquip) {
  const struct {
    uint16_t school;
    uint16_t art;
    bool allowed;
  } cases[] = {{10, 0, true},    {10, 1001, true},  {10, 1501, false}, {19, 1901, true}, {19, 4001, false},
               {15, 1501, true}, {15, 3831, false}, {15, 1201, false}, {15, 4001, true}, {15, 12001, true},
               {23, 3800, true}, {23, 2301, true},  {23, 1001, false}, {40, 1001, true}, {32, 3601, false}};
  for (const auto& c : cases) {
    body.school = c.school;
    EXPECT_EQ(role.MayEquipArt(c.art), c.allowed) << c.school << " " << c.art;
  }
  body.school = 23;
  // The running battle lifts the limit for school 23 and art 1001, but school 15 is still refused
  // art 1201.
  StartBattle(10);
  EXPECT_TRUE(role.MayEquipArt(1001));
  body.school = 15;
  EXPECT_FALSE(role.MayEquipArt(1201));
}

}  // namespace own_role_test
