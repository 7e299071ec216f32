// Message 188: the family's routing of its sub-codes above the estates, the fixed probe answer, and the
// life skills, owls, masters, marks, weather, glow and important messages; the activities a battle's
// start pauses. Bodies cut short end the handling without changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/directories/player_manager.h"
#include "actors/followers/car.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/events/choice_pop.h"
#include "common/format.h"
#include "common/timers.h"
#include "features/kit/high_level_skill.h"
#include "handlers/event_probe_answers.h"
#include "handlers/life_skill_messages.h"
#include "handlers/receive_dispatcher.h"
#include "handlers/second_level_rows.h"
#include "media/sound_player.h"
#include "platform/audio_stream.h"
#include "platform/dx_sound.h"
#include "scene/scene_ctrl.h"
#include "scene/weather.h"
#include "services/companion_services.h"
#include "services/growth_services.h"
#include "services/organisation_services.h"
#include "support/family_body.h"
#include "support/hex_bytes.h"
#include "support/item_table_fixture.h"
#include "support/mrg_writer.h"
#include "support/null_companion_services.h"
#include "support/null_growth_services.h"
#include "support/null_organisation_services.h"
#include "support/scoped_global.h"
#include "support/wav_writer.h"
#include "support/world_handler_test.h"
#include "support/zero_bodies.h"
#include "ui/element.h"
#include "ui/window_manager.h"

namespace {

// Sends hand-built bodies of message 188 through the world harness and checks what each one leaves
// in the global model, the notices and the recording services. The sub-code is the first byte of a
// body, and a send returns false when the body ends too early. The skill and stove state is static
// and outlives a test, so the fixture resets it on both sides of each one. The recorders stand in
// the service globals before the world starts, so calls can be compared as whole lists. The
// weather tests add a sound player on a null output, and the last test drives the pause both
// directly and through message 209.
constexpr uint8_t kLifeSkillFamily = 188;
constexpr int32_t kLifeSkillPersonId = 7101;
constexpr int32_t kLifeSkillStrangerId = 7102;
// Item number registered by the fixture, so that a body carrying this word resolves to the name
// "wood" in the notices.
constexpr uint16_t kLifeSkillWood = 500;

// Paints nothing: the handling of sub-code 61 is tested against the visibility of this window
// alone.
class LifeSkillPracticeWindow : public Tqo_GrBasic {
 public:
  void Paint() override {}
  void PaintAndHitTest(Tqo_MenuHandler& /*manager*/) override {}
};

// Growth services that log their calls in order. The practice window is null unless a test sets
// it, which stands for no window having been made.
class LifeSkillGrowthRecorder : public TNullGrowthServices {
 public:
  Tqo_GrBasic* PracticeWindow() override { return practice; }
  void ShowImportantMessage(const std::string& text) override { calls.push_back("important " + text); }
  void ClearGoldStoveWorkStart() override { calls.push_back("stove tick cleared"); }
  void CloseHolyBeastWindow() override { calls.push_back("holy beast closed"); }
  Tqo_GrBasic* practice = nullptr;
  std::vector<std::string> calls;
};

// Keeps the pair passed to each talk as it arrives, so the step from the body's byte to the kind
// shown can be read off the list.
class LifeSkillOrganisationRecorder : public TNullOrganisationServices {
 public:
  void ShowNpcTalk(int32_t kind, int32_t value) override { talks.emplace_back(kind, value); }
  std::vector<std::pair<int32_t, int32_t>> talks;
};

// Notes for which persons the aura pictures were asked; nothing is loaded.
class LifeSkillCompanionRecorder : public TNullCompanionServices {
 public:
  void LoadManAuraPictures(int32_t personId) override { auras.push_back(personId); }
  std::vector<int32_t> auras;
};

// These fields are static, so a value left by one test would be the starting state of the next. A
// static field that a new test changes belongs in here as well.
void ResetLifeSkillModel() {
  Tmav_HighLevelSkill::State.actionStart = 0;
  Tmav_HighLevelSkill::State.actionByte = 0;
  Tmav_HighLevelSkill::AdvancedManual = 0;
  Tmav_HighLevelSkill::WorkItemName.clear();
  Tmav_HighLevelSkill::WorkItemNoticeTick = 0;
  Tmav_HighLevelSkill::StoveRounds = 0;
}

class LifeSkillMessagesTest : public WorldHandlerTest {
 protected:
  void SetUp() override {
    StartWorld(hud, kWorldOwnId, 1000);
    ResetLifeSkillModel();
    items.Add({.id = kLifeSkillWood, .kind = 48, .maxUses = 1, .weight = 0, .name = "wood"});
  }
  void TearDown() override {
    // The model and the map weather are globals that the world's own teardown is not relied on to
    // clear, so they go first, while the world still stands.
    ResetLifeSkillModel();
    FreeMapWeather();
    WorldHandlerTest::TearDown();
  }
  // The body already begins with the sub-code; the family number is passed apart from it. The
  // string overload takes bodies that were cut or assembled by hand.
  bool Send188(const TFamilyBody& body) { return Send(kLifeSkillFamily, body.Bytes()); }
  bool Send188(const std::string& body) { return Send(kLifeSkillFamily, body); }

  NoticeRecordingHud hud;
  ItemTableFixture items;
  LifeSkillGrowthRecorder growth;
  LifeSkillOrganisationRecorder organisation;
  LifeSkillCompanionRecorder companions;
  Tqo_MenuHandler manager;
  // Declared after the recorders and the manager, so these scopes are destroyed before the objects
  // they point to. Keep that order when adding a service.
  ScopedGlobal<TGrowthServices> growthScope{GrowthServices, &growth};
  ScopedGlobal<TOrganisationServices> organisationScope{OrganisationServices, &organisation};
  ScopedGlobal<TCompanionServices> companionScope{CompanionServices, &companions};
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
};

// The rows above the estates: this file's rows cover 54..66, 96 and 97, and no row function of the family
// claims 0, 33, 69 or anything above 99. Every sub-code is served by one row at most.
TEST(LifeSkillFamilyRouting, OwnRowsCoverTheirCodesAndNoFunctionClaimsTheIgnoredOnes) {
  // Each table is searched on its own below, so a code claimed by two tables counts as 2 and
  // fails; one search over all of them together would hide the second claim.
  const auto families = {EstateLandRows(), EstateTradeRows(), LogisticsRows(), LifeSkillRows(),
                         SectMergeRows(),  SeaZoneRows(),     PillEffectRows()};
  for (int code = 0; code <= 255; ++code) {
    const auto sub = static_cast<uint8_t>(code);
    int32_t tables = 0;
    for (const auto rows : families) {
      if (FindSubCodeRowAmong({rows}, sub) != nullptr) ++tables;
    }
    // For codes such as 46..53 or 70..95 this upper bound is the only claim made: they may be
    // served by one table or by none. The exact counts below hold for the ignored codes and for
    // the estates' range.
    EXPECT_LE(tables, 1) << code;
    const bool ignored = code == 0 || code == 33 || code == 69 || code > 99;
    if (ignored) {
      EXPECT_EQ(tables, 0) << code;
    }
    const bool own = (code >= 54 && code <= 66) || code == 96 || code == 97;
    EXPECT_EQ(FindSubCodeRowAmong({LifeSkillRows()}, sub) != nullptr, own) << code;
    // The estates keep 1..45, with 16 and 34 (the two-step land messages) among them.
    if (code >= 1 && code <= 45 && code != 33) {
      EXPECT_EQ(tables, 1) << code;
    }
  }
}

TEST_F(LifeSkillMessagesTest, TheProbeIsAnsweredOnceAndIgnoredCodesDoNothing) {
  // Drops what starting the world wrote, so that the empty journal expected below speaks of the
  // messages alone.
  h.TakeJournal();
  // 0x61 is sub-code 97. The explicit lengths 1 and 6 give a bare probe and one with five more
  // bytes; both must get the same single answer, so the extra bytes are not read.
  for (const std::string& body : {std::string("\x61", 1), std::string("\x61\x01\x02\x03\x04\x05", 6)}) {
    ASSERT_TRUE(Send188(body));
    EXPECT_EQ(h.TakeQueued(), std::vector<std::string>{ToHex(EstateProbeAnswer())});
    EXPECT_TRUE(h.TakeJournal().empty());
  }
  EXPECT_EQ(EstateProbeAnswer().size(), 5u);
  // An ignored code still counts as handled: the send returns true even though nothing is queued
  // or journalled. The id behind the code rules out that the body was merely too short.
  for (const int code : {0, 33, 69, 100, 150, 255}) {
    ASSERT_TRUE(Send188(TFamilyBody(static_cast<uint8_t>(code)).Long(kWorldOwnId).Bytes())) << code;
    EXPECT_TRUE(h.TakeQueued().empty()) << code;
    EXPECT_TRUE(h.TakeJournal().empty()) << code;
  }
  EXPECT_TRUE(hud.TakeNotices().empty());
  EXPECT_FALSE(Send188(std::string())) << "an empty body has no sub-code";
}

// Each fixed body is read whole at its zero length, and a byte less ends the message.
TEST_F(LifeSkillMessagesTest, EachFixedBodyIsReadAtItsLengthAndEndsOneByteShort) {
  for (const TZeroBodyRow& row : LifeSkillZeroBodies()) {
    std::string body = ZeroBody(kLifeSkillFamily, row.subCode);
    // One more than the row's length, because the body starts with the sub-code byte. The row's
    // length counts only what follows it.
    ASSERT_EQ(body.size(), row.length + 1u) << int{row.subCode};
    // Training progress names skill 1..11: skill 0 ends the message however long the body.
    if (row.subCode == 54) body[1] = 1;
    EXPECT_TRUE(Send188(body)) << int{row.subCode};
    // A row of length 0 has nothing to cut: taking a byte away would remove the sub-code itself,
    // which is another case.
    if (row.length > 0) {
      EXPECT_FALSE(Send188(body.substr(0, body.size() - 1))) << int{row.subCode};
    }
  }
}

// The rules run in this order: the total of all skills, which ends the check at once, then the cap
// on this skill, then the vitality. The last two are independent, so one message can give both
// texts.
TEST_F(LifeSkillMessagesTest, TrainingProgressStoresTheSkillAndEndsTrainingByTheRulesInOrder) {
  const std::string capText = GB("修练技能等级不符");
  const std::string tiredText = GB("精不足 无法修炼");
  const std::string limitText = GB("已超过技能修练等级");
  struct Case {
    const char* name;
    // Ten skills at this level plus the level sent make the total. With 34 and 80 it is 340 + 80 =
    // 420, which is over the limit; with 34 and 59 it is 399, which passes.
    uint8_t otherLevels;  // each of the ten other skills
    uint8_t manual;
    // Kind 3 adds the training notice while work goes on; with kind 0 a training step that is
    // allowed shows no text.
    int32_t cursorKind;
    uint8_t level;
    // 40 is enough to go on and 39 is not.
    uint16_t vitality;
    std::string notices;
    bool working;
  };
  const Case cases[] = {
      {"within the plain cap", 0, 0, 0, 70, 40, "", true},
      {"the pointer in work shows training", 0, 0, 3, 20, 100, GB("生活技能 修练中...") + "|", true},
      {"above the plain cap", 0, 0, 0, 80, 100, capText + "|", false},
      {"above the cap and tired: both texts", 0, 0, 0, 80, 30, capText + "|" + tiredText + "|", false},
      {"the manual lifts the cap to 99", 0, 1, 0, 99, 100, "", true},
      {"above the manual's cap", 0, 1, 0, 100, 100, capText + "|", false},
      {"tired only", 0, 0, 0, 10, 39, tiredText + "|", false},
      {"400 in all ends before the cap is tested", 34, 0, 0, 80, 100, limitText + "|", false},
      {"399 in all goes on", 34, 1, 0, 59, 100, "", true},
  };
  for (const Case& c : cases) {
    // Skill 3 gets this level too, but the message overwrites it before the total is taken: with
    // 34 in all eleven places the old sum would be 374 in both of the last two cases, and they
    // could not differ.
    for (LifeSkillRecord& skill : qo_Role->LifeSkills) skill = LifeSkillRecord{c.otherLevels, 0};
    // Both fields start as work in progress, with 2 as a value that differs from the 0 expected
    // once training ends.
    Tmav_HighLevelSkill::State.actionStart = 1;
    Tmav_HighLevelSkill::State.actionByte = 2;
    Tmav_HighLevelSkill::AdvancedManual = c.manual;
    cursor.cursorKind = c.cursorKind;
    // The skill number counts from 1, so 3 lands in LifeSkills[2]. The level, the proficiency and
    // the vitality follow it.
    ASSERT_TRUE(Send188(TFamilyBody(54).Byte(3).Byte(c.level).Long(123456).Word(c.vitality))) << c.name;
    // The plus makes a temporary int: the check macro binds its arguments by reference, which a
    // packed field does not allow, and a one-byte level would print as a character.
    EXPECT_EQ(+qo_Role->LifeSkills[2].level, c.level) << c.name;
    const int32_t points = qo_Role->LifeSkills[2].proficiency;  // a packed field: copied first
    EXPECT_EQ(points, 123456) << c.name;
    // The values are stored in every case, also in those that end training: the rules decide about
    // the work, not about the data.
    EXPECT_EQ(qo_Role->Energy, c.vitality) << c.name;
    // The recording HUD ends each notice with a bar and hands over all since the last take, so an
    // empty string means that none was shown.
    EXPECT_EQ(hud.TakeNotices(), c.notices) << c.name;
    EXPECT_EQ(Tmav_HighLevelSkill::State.actionStart != 0, c.working) << c.name;
    EXPECT_EQ(Tmav_HighLevelSkill::State.actionByte, c.working ? 2 : 0) << c.name;
  }
}

TEST_F(LifeSkillMessagesTest, TrainingProgressOfAnUnknownSkillOrACutBodyEndsTheMessageChangingNothing) {
  // With this pointer a training step that is accepted shows a notice, so the empty notices below
  // mean the handling stopped before that point.
  cursor.cursorKind = 3;
  qo_Role->Energy = 500;
  // Skill 11 is valid here. The cut copy loses half of the vitality word, and even the level that
  // arrived whole must not be stored, so the body is read completely before the first change.
  const TFamilyBody whole = TFamilyBody(54).Byte(11).Byte(90).Long(7).Word(10);
  for (const std::string& body : {TFamilyBody(54).Byte(0).Byte(90).Long(7).Word(10).Bytes(),
                                  TFamilyBody(54).Byte(12).Byte(90).Long(7).Word(10).Bytes(), whole.Cut(1)}) {
    Tmav_HighLevelSkill::State.actionStart = 1;
    EXPECT_FALSE(Send188(body));
    EXPECT_EQ(qo_Role->LifeSkillLevelTotal(), 0);
    EXPECT_EQ(qo_Role->Energy, 500);
    EXPECT_NE(Tmav_HighLevelSkill::State.actionStart, 0u);
    EXPECT_TRUE(hud.TakeNotices().empty());
  }
  ASSERT_TRUE(Send188(whole));
  EXPECT_EQ(+qo_Role->LifeSkills[10].level, 90) << "skill 11 is the last one";
}

TEST_F(LifeSkillMessagesTest, WorkItemOwlAndServantNoticesKeepTheirState) {
  // The notice tick is taken from the frame clock; a set value makes the stored one checkable.
  FrameTick = 4242;
  ASSERT_TRUE(Send188(TFamilyBody(55).Word(kLifeSkillWood)));
  EXPECT_EQ(Tmav_HighLevelSkill::WorkItemName, "wood");
  EXPECT_EQ(Tmav_HighLevelSkill::WorkItemNoticeTick, 4242u);
  EXPECT_EQ(hud.TakeNotices(), "wood" + GB(" 使用中") + "|");
  EXPECT_FALSE(Send188(TFamilyBody(55).Byte(0)));
  EXPECT_EQ(Tmav_HighLevelSkill::WorkItemName, "wood") << "a cut body keeps the item";
  // Item 0 ends the work item: its name and tick are cleared and no text is shown. This differs
  // from the cut body above, which leaves both as they were.
  ASSERT_TRUE(Send188(TFamilyBody(55).Word(0)));
  EXPECT_EQ(Tmav_HighLevelSkill::WorkItemName, "");
  EXPECT_EQ(Tmav_HighLevelSkill::WorkItemNoticeTick, 0u);
  EXPECT_TRUE(hud.TakeNotices().empty());

  // Only the item and the fourth field reach the text. The other fields are all 9, so a count read
  // from the wrong place would show 9 instead of 12.
  const TFamilyBody owl = TFamilyBody(56).Word(kLifeSkillWood).Word(9).Byte(9).Byte(12).Byte(9);
  ASSERT_TRUE(Send188(owl));
  EXPECT_EQ(hud.TakeNotices(), GB("你的枭找到了") + "12" + GB("个") + "wood|");
  EXPECT_FALSE(Send188(owl.Cut(1)));
  EXPECT_TRUE(hud.TakeNotices().empty());

  ASSERT_TRUE(Send188(TFamilyBody(60)));
  EXPECT_EQ(hud.TakeNotices(), GB("你雇用的枭已经飞走了") + "|");
  EXPECT_EQ(qo_Role->OwlFlag, 1);

  // Stove rounds, pointer kind and targeting all start away from their rest values, because
  // sub-code 57 has to put each of them back.
  Tmav_HighLevelSkill::StoveRounds = 5;
  cursor.SetKind(6);
  cursor.SetTargeting(true);
  ASSERT_TRUE(Send188(TFamilyBody(57)));
  EXPECT_EQ(hud.TakeNotices(), GB("钱不够 仆人已解雇, 需重设炼炉状态") + "|");
  EXPECT_EQ(Tmav_HighLevelSkill::StoveRounds, 0);
  EXPECT_EQ(growth.calls, std::vector<std::string>{"stove tick cleared"});
  EXPECT_EQ(cursor.cursorKind, 0);
  EXPECT_FALSE(cursor.targeting);
}

TEST_F(LifeSkillMessagesTest, OwlsAndGlowReachThePersonsInTheScene) {
  Tqo_Man& person = AddPerson(kLifeSkillPersonId, "owner");
  // An id that is not in the scene is passed over without failing the message, and the own role's
  // flag moves only when some listed person was found.
  ASSERT_TRUE(Send188(TFamilyBody(59).Long(kLifeSkillStrangerId)));
  EXPECT_EQ(qo_Role->OwlFlag, 0) << "nobody of the scene was listed";
  // The unknown id stands first, so the two after it are reached only if the list goes on past it.
  ASSERT_TRUE(Send188(TFamilyBody(59).Long(kLifeSkillStrangerId).Long(kLifeSkillPersonId).Long(kWorldOwnId)));
  EXPECT_EQ(person.OwlOut, 1);
  EXPECT_EQ(own->OwlOut, 1);
  EXPECT_EQ(qo_Role->OwlFlag, 1);
  // A cut last id ends the list after the whole ones.
  EXPECT_FALSE(Send188(TFamilyBody(58).Long(kLifeSkillPersonId).Word(1)));
  // The whole id before the cut one has taken effect although the send returned false: such lists
  // are applied as they are read, unlike the fixed bodies. The own person keeps 1 because it was
  // not named.
  EXPECT_EQ(person.OwlOut, 0);
  EXPECT_EQ(own->OwlOut, 1);
  // An empty list is a complete message.
  ASSERT_TRUE(Send188(TFamilyBody(58)));

  // An unknown person is no error here either, but no pictures may be asked for it.
  ASSERT_TRUE(Send188(TFamilyBody(65).Long(kLifeSkillStrangerId)));
  EXPECT_TRUE(companions.auras.empty());
  EXPECT_FALSE(Send188(TFamilyBody(65).Word(1)));
  ASSERT_TRUE(Send188(TFamilyBody(65).Long(kLifeSkillPersonId)));
  EXPECT_EQ(person.AuraOn, 1);
  EXPECT_EQ(companions.auras, std::vector<int32_t>{kLifeSkillPersonId});
}

TEST_F(LifeSkillMessagesTest, MastersFollowInTheirSlotAndLeaveTogether) {
  Tqo_Man& person = AddPerson(kLifeSkillPersonId, "pupil");
  // Each record is an id and a value of four bytes each, repeated to the end of the body with no
  // count in front.
  const auto followers = [](std::vector<std::pair<int32_t, int64_t>> records) {
    TFamilyBody body(62);
    for (const auto& [id, value] : records) body.Long(id).Long(value);
    return body;
  };
  ASSERT_TRUE(
      Send188(followers({{kLifeSkillPersonId, 59500}, {kWorldOwnId, 1200}, {kLifeSkillStrangerId, 7}})));
  // The value alone chooses the slot: 59500 and 59999 go to the fourth cart, 1200 and 1300 to the
  // third. The slot not chosen stays empty.
  ASSERT_NE(person.FourthCart, nullptr);
  EXPECT_EQ(person.FourthCart->Kind, 59500);
  EXPECT_EQ(person.ThirdCart, nullptr);
  ASSERT_NE(own->ThirdCart, nullptr);
  EXPECT_EQ(own->ThirdCart->Kind, 1200);
  EXPECT_EQ(own->FourthCart, nullptr);
  // Only the low 16 bits count: 0x10000 + 1300 replaces the first slot's master, 59999 is the second's.
  ASSERT_TRUE(Send188(followers({{kWorldOwnId, 0x10000 + 1300}, {kWorldOwnId, 59999}})));
  // The full value would be 66836. Since only 1300 counts, it falls in the third slot's range and
  // takes the place of 1200.
  EXPECT_EQ(own->ThirdCart->Kind, 1300);
  EXPECT_EQ(own->FourthCart->Kind, 59999);
  EXPECT_TRUE(hud.TakeNotices().empty());

  // Value 0 (also 0x10000) sends both away; the own person is told.
  ASSERT_TRUE(Send188(followers({{kLifeSkillPersonId, 0x10000}})));
  // 0x10000 has zero low bits, so it means the same as 0. No notice follows, as the person sent is
  // not the own one.
  EXPECT_EQ(person.FourthCart, nullptr);
  EXPECT_TRUE(hud.TakeNotices().empty());
  // Five bytes are less than a record of eight. The record before them is still carried out, and
  // only then does the send report the cut.
  EXPECT_FALSE(Send188(followers({{kWorldOwnId, 0}}).Bytes() + std::string(5, '\0')));
  EXPECT_EQ(own->ThirdCart, nullptr);
  EXPECT_EQ(own->FourthCart, nullptr);
  EXPECT_EQ(hud.TakeNotices(), GB("高手已离开, 从此要自食其力练功了") + "|");
}

TEST_F(LifeSkillMessagesTest, MarkListsMarkTheDirectorysPlayersAndTheOwnRole) {
  AddPerson(kLifeSkillPersonId, "marked");
  // This player is in the directory only and has no figure in the scene: marks go by the
  // directory, while owls and glow go by the scene.
  qo_PlayerManager->AddPlayer(kLifeSkillStrangerId);
  // Six bytes: one id read, the two bytes after it left alone.
  ASSERT_TRUE(Send188(TFamilyBody(63).Long(kLifeSkillPersonId).Word(0xFFFF)));
  EXPECT_EQ(qo_PlayerManager->FindPlayer(kLifeSkillPersonId)->FirstMark, 1);
  EXPECT_EQ(qo_PlayerManager->FindPlayer(kLifeSkillPersonId)->SecondMark, 0);
  EXPECT_EQ(qo_Role->FirstMark, 0);

  // 99999 is in no directory and is passed over. The odd byte at the end does not fail the
  // message, in contrast to the owl lists, where a cut id returns false.
  ASSERT_TRUE(Send188(TFamilyBody(96).Long(99999).Long(kLifeSkillStrangerId).Long(kWorldOwnId).Byte(1)));
  EXPECT_EQ(qo_PlayerManager->FindPlayer(kLifeSkillStrangerId)->SecondMark, 1);
  EXPECT_EQ(qo_PlayerManager->FindPlayer(kWorldOwnId)->SecondMark, 1);
  // The own id is marked twice, in the directory and on the own role, and the two sub-codes keep
  // separate marks: 96 sets the second and leaves the first at 0.
  EXPECT_EQ(qo_Role->SecondMark, 1);
  EXPECT_EQ(qo_Role->FirstMark, 0);
  ASSERT_TRUE(Send188(TFamilyBody(63).Long(kWorldOwnId)));
  EXPECT_EQ(qo_Role->FirstMark, 1);
  // Two bytes hold no whole id, so this is an empty list and still succeeds.
  ASSERT_TRUE(Send188(TFamilyBody(63).Word(0)));
}

// Adds a working sound player to the life skill fixture, because lightning is heard as well as
// seen, and the tests read the name of the last effect asked for.
class LifeSkillWeatherTest : public LifeSkillMessagesTest {
 protected:
  void SetUp() override {
    // The world comes first, since the sound archives are written below its root folder. The null
    // output is chosen before the player is made, so no audio device is needed.
    LifeSkillMessagesTest::SetUp();
    SetSoundOutput(SoundOutput::Null);
    WriteSoundArchives(h.root, {});
    player = CreateSoundPlayer(sound);
    player->ToggleSound();  // sound on
    // The last effect is a global; without this an effect from an earlier test could pass for one
    // asked here.
    LastEffectName.assign("");
    LastEffectTick = 0;
  }
  void TearDown() override {
    // The player was made from the sound object and the world's archives, so it goes before either
    // of them is taken down.
    player.reset();
    SetSoundOutput(SoundOutput::Automatic);
    LifeSkillMessagesTest::TearDown();
  }
  TDXSound sound{8000};
  std::unique_ptr<TsoundForm> player;
};

// Weather codes 1, 2, 3, 4, 5 and 7 become kinds 2, 3, 5, 4, 6 and 2. Intensity codes 1, 2 and 3
// become 3, 2 and 1, and any other code tried keeps the old intensity. Code 7 fixes the intensity
// at 3, even with intensity code 3, and code 0 sets both to 0. The scene controller stores the
// result in every scene; the overlay changes only where the kind can be shown.
TEST_F(LifeSkillWeatherTest, WeatherCodesSetTheKindIntensityAndOverlayWhereTheSceneHasWeather) {
  struct Case {
    const char* name;
    uint16_t scene;
    uint8_t code;
    uint8_t intensityCode;
    int32_t kind;
    int32_t intensity;
    int32_t overlayKind;  // -1: the overlay is left as it was
  };
  // Scene 1000 shows every kind but 2; scene 1400 every kind; scene 5 none.
  const Case cases[] = {
      {"code 1 is kind 2, intensity code 1 is 3", 1400, 1, 1, 2, 3, 2},
      {"kind 2 is not shown on scene 1000", 1000, 1, 2, 2, 2, -1},
      {"code 2 is kind 3", 1000, 2, 3, 3, 1, 3},
      {"code 3 is kind 5", 1000, 3, 2, 5, 2, 5},
      {"code 4 is kind 4, another intensity code keeps it", 1000, 4, 9, 4, 2, 4},
      {"code 5 is kind 6", 1000, 5, 0, 6, 2, 6},
      {"code 7 is kind 2 at intensity 3", 1400, 7, 3, 2, 3, 2},
      {"code 0 clears", 1000, 0, 1, 0, 0, 0},
      {"scene without weather: stored, not shown", 5, 3, 1, 5, 3, -1},
      {"an unknown code takes only the intensity", 1000, 8, 1, 4, 3, -1},
  };
  for (const Case& c : cases) {
    qo_SceneCtrl->SceneId = c.scene;
    // Kind 4 and intensity 2 are the values a case falls back on when it keeps something. The
    // overlay starts at 99, which no code yields, so an untouched overlay can be told from one set
    // to the same kind.
    qo_SceneCtrl->WorldWeatherKind = 4;
    qo_SceneCtrl->WorldWeatherIntensity = 2;
    CreateMapWeather()->Kind = 99;
    ASSERT_TRUE(Send188(TFamilyBody(64).Byte(c.code).Byte(c.intensityCode))) << c.name;
    EXPECT_EQ(qo_SceneCtrl->WorldWeatherKind, c.kind) << c.name;
    EXPECT_EQ(qo_SceneCtrl->WorldWeatherIntensity, c.intensity) << c.name;
    EXPECT_EQ(B_WeatherManager->Kind, c.overlayKind < 0 ? 99 : c.overlayKind) << c.name;
  }
  EXPECT_FALSE(Send188(TFamilyBody(64).Byte(1)));
  EXPECT_EQ(LastEffectName.str(), "") << "no lightning asked";
}

TEST_F(LifeSkillWeatherTest, LightningFlashesOnlyWhereTheWeatherIsShownAndCodeZeroEndsIt) {
  FrameTick = 9000;
  // Scene 5 shows no weather, so the flash and its sound must both be left out, although the
  // message is accepted.
  qo_SceneCtrl->SceneId = 5;
  qo_SceneCtrl->WorldWeatherKind = 3;
  ASSERT_TRUE(Send188(TFamilyBody(64).Byte(6).Byte(0)));
  EXPECT_EQ(qo_SceneCtrl->Lightning, 0);
  EXPECT_EQ(LastEffectName.str(), "");

  qo_SceneCtrl->SceneId = 1000;
  ASSERT_TRUE(Send188(TFamilyBody(64).Byte(6).Byte(0)));
  EXPECT_EQ(qo_SceneCtrl->Lightning, 1);
  EXPECT_EQ(qo_SceneCtrl->LightningAt, 9000u);
  // Code 6 adds lightning to the weather that is there; it does not replace the kind.
  EXPECT_EQ(qo_SceneCtrl->WorldWeatherKind, 3);
  EXPECT_EQ(LastEffectName.str(), "LIGHTEN");

  ASSERT_TRUE(Send188(TFamilyBody(64).Byte(0).Byte(0)));
  // Code 0 also clears the time of the flash, so no old tick is left behind.
  EXPECT_EQ(qo_SceneCtrl->Lightning, 0);
  EXPECT_EQ(qo_SceneCtrl->LightningAt, 0u);
}

TEST_F(LifeSkillMessagesTest, NpcTalkWaitsForThePracticeWindowAndTheImportantMessageIsShown) {
  LifeSkillPracticeWindow practice;
  growth.practice = &practice;
  practice.SetVisible(true);
  ASSERT_TRUE(Send188(TFamilyBody(61).Byte(2).Byte(40)));
  // The talk is dropped, not kept for later: the final list holds just the two talks sent once the
  // window was out of the way.
  EXPECT_TRUE(organisation.talks.empty());
  practice.SetVisible(false);
  ASSERT_TRUE(Send188(TFamilyBody(61).Byte(2).Byte(40)));
  // The window is a local object, so the recorder lets go of it before the test body ends. Null
  // also covers the case of no practice window at all, in which the talk is shown.
  growth.practice = nullptr;
  ASSERT_TRUE(Send188(TFamilyBody(61).Byte(0).Byte(255)));
  EXPECT_FALSE(Send188(TFamilyBody(61).Byte(1)));
  // The kind shown is the first byte plus 5: 2 gives 7 and 0 gives 5. The second byte is passed on
  // as it is, up to 255.
  EXPECT_EQ(organisation.talks, (std::vector<std::pair<int32_t, int32_t>>{{7, 40}, {5, 255}}));

  ASSERT_TRUE(Send188(TFamilyBody(66).Text(GB("重要消息"))));
  // A body without text is complete and shows an empty message.
  ASSERT_TRUE(Send188(TFamilyBody(66)));
  EXPECT_EQ(growth.calls, (std::vector<std::string>{"important " + GB("重要消息"), "important "}));
}

TEST_F(LifeSkillMessagesTest, ABattleStartPausesWorkDismissesTheBookBoyAndClosesThePopUps) {
  struct Case {
    const char* name;
    int32_t active;
    uint8_t state;
    bool stops;
  };
  // Work stops in states 0 and 2 and goes on in state 1. When it stops, both the start and the
  // state byte return to 0.
  const Case cases[] = {{"state 0", 1, 0, true},
                        {"state 2", 1, 2, true},
                        {"state 1 goes on", 1, 1, false},
                        {"not working", 0, 0, false}};
  for (const Case& c : cases) {
    Tmav_HighLevelSkill::State.actionStart = c.active;
    Tmav_HighLevelSkill::State.actionByte = c.state;
    PauseActivitiesForBattle(h.Context());
    EXPECT_EQ(Tmav_HighLevelSkill::State.actionStart != 0, !c.stops && c.active != 0) << c.name;
    EXPECT_EQ(Tmav_HighLevelSkill::State.actionByte, c.stops ? 0 : c.state) << c.name;
  }
  EXPECT_TRUE(h.TakeQueued().empty()) << "no book boy hired";

  Tzeb_Pop_5& pop = OpenChoicePop(3, 0);
  // The four pauses above have logged calls of their own; the list must begin empty so that the
  // single closing below can be counted.
  growth.calls.clear();
  qo_Role->BookBoyHired = 1;
  Tmav_HighLevelSkill::State.actionStart = 1;
  // The battle start itself pauses first; a header cut short still leaves the pause done.
  EXPECT_FALSE(Send(209, std::string(3, '\0')));
  EXPECT_EQ(Tmav_HighLevelSkill::State.actionStart, 0u) << "paused";
  EXPECT_EQ(qo_Role->BookBoyHired, 0);
  // The book boy's dismissal goes out first, before the battle start stops the own person.
  const std::vector<std::string> queued = h.TakeQueued();
  ASSERT_FALSE(queued.empty());
  EXPECT_EQ(queued[0], "9E 37 02");
  // The dismissal goes out once for this battle start, as the hired flag is cleared along with it.
  EXPECT_EQ(std::count(queued.begin(), queued.end(), "9E 37 02"), 1);
  EXPECT_EQ(growth.calls, std::vector<std::string>{"holy beast closed"});
  EXPECT_EQ(zeb_Pop_5, nullptr) << "the battle start closes the choice pop-up";
  // The pop-up is looked up by its address alone; the object itself is no longer used after the
  // battle start closed it.
  EXPECT_FALSE(manager.IsRegistered(&pop));
  manager.FlushQueues();
  // A second pause finds the flag at 0 and the work already stopped, so pausing again sends
  // nothing.
  PauseActivitiesForBattle(h.Context());
  EXPECT_TRUE(h.TakeQueued().empty()) << "dismissed once";
}

}  // namespace
