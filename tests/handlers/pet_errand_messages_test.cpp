// Message 183's pet errands and the ghost pet: the own pet leaving on errands and training (with the
// scene's errand clock), its training result, other persons' pets away, back and on errands, the delivery
// notice, and the ghost pet window's values; persons without a pet or outside the scene, and bodies cut
// short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/companions/pet.h"
#include "handlers/companion_fixture.h"
#include "scene/scene_ctrl.h"
#include "services/growth_services.h"
#include "support/null_growth_services.h"

namespace {

using Notices = std::vector<std::string>;

constexpr int32_t kErrandStrangerId = 9900;  // a person not in the scene

// The fixture hands notices back as a number, a space and the text in GB, so the UTF-8 literals of
// this file are converted and given the "0 " in front before they are compared.
std::string ErrandTicker(const std::string& utf8) {
  return "0 " + Utf8ToGb(utf8.c_str());
}

// The pet's flags as one line: errands 1..6, then the timed outing, wandering, out, returning, lost and
// away (training).
std::string PetFlags(const Tfy_Pet& pet) {
  std::string flags;
  for (uint8_t flag : {pet.ErrandSell, pet.ErrandBuy, pet.ErrandDeposit, pet.ErrandRepair, pet.ErrandDeliver,
                       pet.ErrandFind}) {
    // The errand flags are printed by value, so a 2 would show as 2, while the six below are
    // reduced to 0 or 1. Out and lost with the buying errand reads "010000 001010".
    flags += static_cast<char>('0' + flag);
  }
  for (uint8_t flag : {pet.WanderTimed, pet.Wandering, pet.Out, pet.Returning, pet.Lost, pet.Away}) {
    flags += static_cast<char>(flag != 0 ? '1' : '0');
  }
  return Format("%s %s", flags.substr(0, 6).c_str(), flags.substr(6).c_str());
}

// Every errand mark cleared, as on a fresh pet.
void ClearPetMarks(Tfy_Pet& pet) {
  pet.ClearErrands();
  pet.WanderTimed = pet.Wandering = pet.Out = pet.Returning = pet.Lost = pet.Away = 0;
  pet.ErrandTimeSpent = 0;
}

class GhostPetRecorder : public TNullGrowthServices {
 public:
  void OpenDevilForm() override { calls.push_back("open"); }
  void SetDevilAge(uint16_t age) override { calls.push_back(Format("age %u", age)); }
  void SetDevilHp(int32_t hp) override { calls.push_back(Format("hp %d", hp)); }
  void SetDevilHunger(uint8_t hunger) override { calls.push_back(Format("hunger %u", hunger)); }
  void SetDevilSpecialSkill(uint8_t skill) override { calls.push_back(Format("skill %u", skill)); }
  void SetDevilExperience(int32_t experience) override {
    calls.push_back(Format("experience %d", experience));
  }
  void SetDevilMaxHp(int32_t maxHp) override { calls.push_back(Format("max hp %d", maxHp)); }
  void SetDevilName(const std::string& name) override { calls.push_back("name " + name); }
  std::vector<std::string> calls;
};

class PetErrandTest : public CompanionTest {
 public:
  // The base comes first because it provides the scene with the own person and the friend that get
  // pets here. CurrentPet counts from 1, so 1 means Pets[0] and PetKinds[0].
  void SetUp() override {
    CompanionTest::SetUp();
    savedTick_ = FrameTick;
    FrameTick = 70000;
    own->Pet = &ownPet;
    qo_ManManager->FindMan(kCompanionFriendId)->Pet = &friendPet;
    qo_Role->Pets[0].inUse = 1;
    qo_Role->Pets[0].name = "Mimi";
    qo_Role->PetKinds[0] = 52012;  // a woodcutter's kind
    qo_Role->CurrentPet = 1;
  }
  // The pets are members of this fixture, so both persons let go of them before the base takes the
  // scene down. The friend is looked up again with a null check, in case it has left the scene by
  // then.
  void TearDown() override {
    own->Pet = nullptr;
    if (Tqo_Man* person = qo_ManManager->FindMan(kCompanionFriendId)) person->Pet = nullptr;
    FrameTick = savedTick_;
    CompanionTest::TearDown();
  }
  Tqo_Man& Friend() { return *qo_ManManager->FindMan(kCompanionFriendId); }

  Tfy_Pet ownPet;
  Tfy_Pet friendPet;
  GhostPetRecorder ghost;
  ScopedGlobal<TGrowthServices> ghostScope{GrowthServices, &ghost};

 private:
  uint32_t savedTick_ = 0;
};

TEST_F(PetErrandTest, TheOwnPetLeavesOnTheErrandOfItsKind) {
  struct Case {
    int kind;
    const char* notice;  // null: none
    const char* flags;
  };
  // Kinds 1, 4 and 6 set the errand flag in the same place, as 4 gives 000100. Kind 99 sets the
  // timed outing and wandering, 100 and 255 are training, and 7 and 0 set no flag and raise no
  // notice, though the clock and the time are still stored.
  const Case cases[] = {
      {1, "你的宠物正在贩卖物品", "100000 000000"},
      {4, "你的宠物正拿物品去修复", "000100 000000"},
      {6, "你的宠物正在寻人", "000001 000000"},
      {99, "你的宠物正在游玩", "000000 110000"},
      {100, "你的宠物正在修行", "000000 000001"},
      {255, "你的宠物正在修行", "000000 000001"},
      {7, nullptr, "000000 000000"},
      {0, nullptr, "000000 000000"},
  };
  for (const Case& c : cases) {
    ClearPetMarks(ownPet);
    qo_SceneCtrl->PetErrandTick = 0;
    ASSERT_TRUE(Send183(TFamilyBody(33).Long(-25).Byte(static_cast<uint32_t>(c.kind)))) << c.kind;
    EXPECT_EQ(qo_SceneCtrl->PetErrandTick, 70000u) << c.kind;
    EXPECT_EQ(ownPet.ErrandTimeSpent, -25) << c.kind;
    EXPECT_EQ(PetFlags(ownPet), c.flags) << c.kind;
    EXPECT_EQ(TakeNotices(), c.notice != nullptr ? Notices{ErrandTicker(c.notice)} : Notices{}) << c.kind;
  }
  // Without a following pet only the clock is kept; a body cut short keeps nothing.
  own->Pet = nullptr;
  FrameTick = 80000;
  ASSERT_TRUE(Send183(TFamilyBody(33).Long(5).Byte(1)));
  EXPECT_EQ(qo_SceneCtrl->PetErrandTick, 80000u);
  EXPECT_TRUE(TakeNotices().empty());
  own->Pet = &ownPet;
  FrameTick = 90000;
  EXPECT_FALSE(Send183(TFamilyBody(33).Long(5)));
  EXPECT_EQ(qo_SceneCtrl->PetErrandTick, 80000u);
  // Still the -25 of the last case: the two messages since carried 5, one with no pet to store it
  // on and one that ended before its kind.
  EXPECT_EQ(ownPet.ErrandTimeSpent, -25);
}

TEST_F(PetErrandTest, TheTrainingResultNamesTheSkillAndBringsThePetBack) {
  struct Case {
    const char* name;
    std::string body;
    std::string notice;
  };
  // The first byte tells success, the second the skill: 0 stands for the profession of the pet's
  // own kind, 3 for a life skill, and 7 has no name and gives an empty notice. Failure has no
  // second byte and does not use the pet's name.
  const Case cases[] = {
      {"the kind's profession", TFamilyBody(34).Byte(1).Byte(0).Bytes(),
       ErrandTicker("Mimi已成功修练到伐木的职业技能")},
      {"a life skill", TFamilyBody(34).Byte(1).Byte(3).Bytes(), ErrandTicker("Mimi已成功修练到寄放物品技能")},
      {"an unknown kind", TFamilyBody(34).Byte(1).Byte(7).Bytes(), "0 "},
      {"failed", TFamilyBody(34).Byte(0).Bytes(), ErrandTicker("Q宝修行失败")},
  };
  for (const Case& c : cases) {
    // Set so that the zero flags below show the pet was brought back, also after a failed
    // training.
    ownPet.Away = 1;
    ownPet.Out = 1;
    ASSERT_TRUE(Send183(c.body)) << c.name;
    EXPECT_EQ(TakeNotices(), Notices{c.notice}) << c.name;
    EXPECT_EQ(PetFlags(ownPet), "000000 000000") << c.name;
  }
  // A kind without a profession skill names none; a success without its kind ends before the notice.
  qo_Role->PetKinds[0] = 52008;
  ASSERT_TRUE(Send183(TFamilyBody(34).Byte(1).Byte(0)));
  EXPECT_EQ(TakeNotices(), Notices{ErrandTicker("Mimi已成功修练到的职业技能")});
  ownPet.Away = 1;
  // The skill byte is read before anything is changed, so its absence leaves Away at 1 and raises
  // no notice.
  EXPECT_FALSE(Send183(TFamilyBody(34).Byte(1)));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(ownPet.Away, 1);
}

TEST_F(PetErrandTest, PersonsPetsGoAwayComeBackAndRunErrands) {
  struct Case {
    const char* name;
    std::string body;
    const char* flags;  // the friend's pet after the message, from clear flags
  };
  // After the person's id, 40 and 41 carry a word, and 42 a state and, for state 1, the errand
  // kind. Leaving sets out and lost besides the flags of the errand, so buying gives 010000
  // 001010.
  const Case cases[] = {
      {"away", TFamilyBody(40).Long(kCompanionFriendId).Word(3).Bytes(), "000000 001000"},
      {"back", TFamilyBody(41).Long(kCompanionFriendId).Word(1).Bytes(), "000000 000100"},
      {"left buying", TFamilyBody(42).Long(kCompanionFriendId).Byte(1).Byte(2).Bytes(), "010000 001010"},
      {"left playing", TFamilyBody(42).Long(kCompanionFriendId).Byte(1).Byte(99).Bytes(), "000000 111010"},
      {"left training", TFamilyBody(42).Long(kCompanionFriendId).Byte(1).Byte(120).Bytes(), "000000 001011"},
      {"another state", TFamilyBody(42).Long(kCompanionFriendId).Byte(3).Bytes(), "000000 000000"},
      {"a stranger", TFamilyBody(40).Long(kErrandStrangerId).Word(3).Bytes(), "000000 000000"},
  };
  for (const Case& c : cases) {
    ClearPetMarks(friendPet);
    ASSERT_TRUE(Send183(c.body)) << c.name;
    EXPECT_EQ(PetFlags(friendPet), c.flags) << c.name;
  }
  // State 2 brings the pet back into sight; its errand flag stays.
  ASSERT_TRUE(Send183(TFamilyBody(42).Long(kCompanionFriendId).Byte(1).Byte(5)));
  ASSERT_TRUE(Send183(TFamilyBody(42).Long(kCompanionFriendId).Byte(2)));
  EXPECT_EQ(PetFlags(friendPet), "000010 000000");
  // State 1 without its kind ends the message before the pet changes.
  EXPECT_FALSE(Send183(TFamilyBody(42).Long(kCompanionFriendId).Byte(1)));
  EXPECT_EQ(PetFlags(friendPet), "000010 000000");
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(PetErrandTest, ValueZeroFreesThePetAndAPersonWithoutOneIsLeftAlone) {
  ASSERT_TRUE(Send183(TFamilyBody(41).Long(kCompanionFriendId).Word(0)));
  EXPECT_EQ(Friend().Pet, nullptr);
  // Word 0 is not a return but the end of the pet: the person's pointer becomes null and one call
  // is recorded. With a nonzero word, as in the test above, the pet is kept.
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{Format("pet of %d gone", kCompanionFriendId)});
  for (uint8_t code : {40, 41}) {
    ASSERT_TRUE(Send183(TFamilyBody(code).Long(kCompanionFriendId).Word(0)));
    ASSERT_TRUE(Send183(TFamilyBody(code).Long(kCompanionFriendId).Word(2)));
  }
  ASSERT_TRUE(Send183(TFamilyBody(42).Long(kCompanionFriendId).Byte(1).Byte(1)));
  EXPECT_EQ(Friend().Pet, nullptr);
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(PetErrandTest, TheOwnPetOnlyPlayingGoesOutWhateverPersonIsNamed) {
  ownPet.WanderTimed = 1;
  // The stranger is not in the scene, yet the own pet goes from timed outing to wandering. The
  // named id does not select the pet here; WanderTimed without an errand does.
  ASSERT_TRUE(Send183(TFamilyBody(40).Long(kErrandStrangerId).Word(1)));
  EXPECT_EQ(TakeNotices(), Notices{ErrandTicker("Q宝出去游玩了.......")});
  EXPECT_EQ(PetFlags(ownPet), "000000 110000");
  // A pet on an errand besides playing stays in.
  ClearPetMarks(ownPet);
  ownPet.WanderTimed = 1;
  ownPet.ErrandDeposit = 1;
  ASSERT_TRUE(Send183(TFamilyBody(40).Long(kErrandStrangerId).Word(1)));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(ownPet.Wandering, 0);
}

TEST_F(PetErrandTest, TheOwnPetTrainsAndWithoutAPetNothingChanges) {
  ASSERT_TRUE(Send183(TFamilyBody(43)));
  EXPECT_EQ(PetFlags(ownPet), "000000 000001");
  own->Pet = nullptr;
  ASSERT_TRUE(Send183(TFamilyBody(43)));
  // The failed training still raises its notice, since that does not depend on a following pet.
  ASSERT_TRUE(Send183(TFamilyBody(34).Byte(0)));
  EXPECT_EQ(TakeNotices(), Notices{ErrandTicker("Q宝修行失败")});
}

TEST_F(PetErrandTest, ADeliveryRaisesTheFaceEffectAndTellsTwice) {
  struct Case {
    const char* name;
    std::string body;
    std::string line;
  };
  // An owner that cannot be found leaves the name empty and the rest of the line stands. An
  // unknown kind leaves the name alone without a text. Both still raise the face effect and the
  // doubled notice.
  const Case cases[] = {
      {"sent", TFamilyBody(44).Long(kCompanionFriendId).Byte(1).Bytes(),
       ErrandTicker("friend的Q宝托送东西给你")},
      {"found", TFamilyBody(44).Long(kCompanionFriendId).Byte(2).Bytes(),
       ErrandTicker("friend的Q宝已找到你的行踪")},
      {"an unknown owner", TFamilyBody(44).Long(kErrandStrangerId).Byte(2).Bytes(),
       ErrandTicker("的Q宝已找到你的行踪")},
      {"another kind", TFamilyBody(44).Long(kCompanionFriendId).Byte(3).Bytes(), ErrandTicker("friend")},
  };
  for (const Case& c : cases) {
    own->FaceEffectRequest = 0;
    ASSERT_TRUE(Send183(c.body)) << c.name;
    EXPECT_EQ(own->FaceEffectRequest, 1) << c.name;
    EXPECT_EQ(TakeNotices(), (Notices{c.line, c.line})) << c.name;
  }
  own->FaceEffectRequest = 0;
  // The kind is read before the effect is requested, so a body without it changes nothing.
  EXPECT_FALSE(Send183(TFamilyBody(44).Long(kCompanionFriendId)));
  EXPECT_EQ(own->FaceEffectRequest, 0);
}

TEST_F(PetErrandTest, TheGhostPetWindowOpensAndTakesItsValues) {
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> calls;
    // The expected result of Send183: false when the body ends before a needed value.
    bool read = true;
  };
  // The window is opened before the selector is read, which is why even the cut bodies log "open".
  // Widths differ by selector: the age is a word, hunger and skill are bytes, hit points and
  // experience are signed longs, so -4 comes through as "hp -4".
  const Case cases[] = {
      {"age", TFamilyBody(50).Byte(1).Word(300).Bytes(), {"open", "age 300"}},
      {"hit points", TFamilyBody(50).Byte(2).Long(-4).Bytes(), {"open", "hp -4"}},
      {"hunger", TFamilyBody(50).Byte(3).Byte(6).Bytes(), {"open", "hunger 6"}},
      {"special skill", TFamilyBody(50).Byte(4).Byte(2).Bytes(), {"open", "skill 2"}},
      {"experience", TFamilyBody(50).Byte(5).Long(123456).Bytes(), {"open", "experience 123456"}},
      {"maximum hit points", TFamilyBody(50).Byte(6).Long(900).Bytes(), {"open", "max hp 900"}},
      {"another selector", TFamilyBody(50).Byte(7).Long(1).Bytes(), {"open"}},
      {"name", TFamilyBody(51).Text("Ghosty").Bytes(), {"open", "name Ghosty"}},
      {"an empty name", TFamilyBody(51).Bytes(), {"open", "name "}},
      {"no selector", TFamilyBody(50).Bytes(), {"open"}, false},
      {"age cut short", TFamilyBody(50).Byte(1).Byte(3).Bytes(), {"open"}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Send183(c.body), c.read) << c.name;
    EXPECT_EQ(ghost.calls, c.calls) << c.name;
    ghost.calls.clear();
  }
}

}  // namespace
