// Speech bubbles, emotes and their chat sentences, the display form of names, the plates' colours and
// texts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actors/actor_hooks.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/emote_sentences.h"
#include "actors/persons/man.h"
#include "actors/persons/name_plate_tables.h"
#include "actors/persons/overlay_drawing.h"
#include "actors/persons_fixture.h"
#include "common/format.h"
#include "common/timers.h"
#include "link/server_link.h"
#include "support/scoped_global.h"

namespace {

// The chat log as the emotes see it.
class SpeechChatLog : public RecordingHud {
 public:
  // Keeps all four arguments instead of showing the line, so a test can check the kind and the
  // value as well as the text.
  void AddChatLine(const std::string& text, uint8_t kind, int32_t value, bool checkLinks) override {
    lines.push_back({text, kind, value, checkLinks});
  }
  // The order of the fields matters: AddChatLine fills them by position.
  struct Line {
    std::string text;
    uint8_t kind;
    int32_t value;
    bool checkLinks;
  };
  std::vector<Line> lines;
};

// Puts the own person "Me" and two others, "Al" and "Bo", into a scene. The own id is set before
// EnterScene, since the own player is then looked up by that id and named without a null check.
// The hud slot is declared after the log and so is released before it.
class PersonSpeechTest : public ::testing::Test {
 protected:
  PersonSpeechTest() {
    qo_Role->SetOwnId(kSpeechOwnId);
    world.persons->EnterScene(100, 100);
    world.players->FindPlayer(kSpeechOwnId)->SetName("Me");
    Named(kSpeechActorId, "Al");
    Named(kSpeechTargetId, "Bo");
  }
  // Creates the person through the world and names it, so an emote sentence or a plate has a name
  // to show.
  Tqo_Man& Named(int32_t id, const std::string& name) {
    Tqo_Man& person = world.Person(id);
    person.SetName(name);
    return person;
  }
  static constexpr int32_t kSpeechOwnId = 7;
  static constexpr int32_t kSpeechActorId = 20;
  static constexpr int32_t kSpeechTargetId = 21;

  PersonsWorld world;
  SpeechChatLog log;
  ScopedGlobal<THudServices> hud{HudServices, &log};
};

TEST_F(PersonSpeechTest, SayShowsTheExpandedTextForTwoSecondsThenMoveStepHidesIt) {
  Tqo_Man& actor = world.Person(kSpeechActorId);
  actor.PlaceAt(50, 50, 4);
  // "hi", a link of item 9 that the chat panel does not know, "!"
  const std::string text = std::string("hi") + std::string("\0\x09\0\0\0\0", 6) + "!";
  // The link starts with a zero byte, so its text is built with an explicit length of 6; without
  // it the string would end before the link. The flag asks for links to be expanded.
  actor.Say(text, true);
  EXPECT_EQ(actor.BubbleText, "hi!") << "an unknown link is left out with the flag";
  EXPECT_EQ(actor.BubbleShown, 1);
  EXPECT_EQ(actor.BubbleOffsetX, -83);
  EXPECT_EQ(actor.BubbleOffsetY, -118);
  const uint32_t said = FrameTick;
  FrameTick = said + 2000;
  // The bubble is taken down by the person's own step and not by the clock alone, so the test has
  // to call MoveStep after each change of the tick.
  actor.MoveStep();
  EXPECT_EQ(actor.BubbleShown, 1) << "2000 ms are still shown";
  FrameTick = said + 2001;
  actor.MoveStep();
  EXPECT_EQ(actor.BubbleShown, 0);
  EXPECT_TRUE(actor.BubbleText.empty());
}

TEST_F(PersonSpeechTest, EmoteSentencesJoinTheFragmentsByWhoEmotesAtWhom) {
  struct Case {
    const char* name;
    int32_t actor;
    int32_t emote;
    // The id of the person the emote is aimed at. 0 means no target, and 999 belongs to nobody in
    // the scene.
    int32_t target;
    // Built from the same fragment table the emote reads, so these cases check which fragments are
    // picked and how names are set between them. The wording itself is compared after the loop.
    std::string sentence;
  };
  const std::string& farewell2 = EmoteFragment(2, 2);
  // The fragment number tells the situation: 0 and 1 without a target, 2 and 3 around the name
  // when the own person acts on another, 4 and 5 around a third person's name, 6 at the own
  // person, 7 and 8 at oneself. An absent target leaves out the name but keeps both fragments.
  const std::vector<Case> cases = {
      {"own, no target", kSpeechOwnId, 2, 0, EmoteFragment(2, 0)},
      {"own at another", kSpeechOwnId, 2, kSpeechActorId, farewell2 + "Al" + EmoteFragment(2, 3)},
      {"own at itself", kSpeechOwnId, 2, kSpeechOwnId, EmoteFragment(2, 7)},
      {"other, no target", kSpeechActorId, 2, 0, "Al" + EmoteFragment(2, 1)},
      {"other at the own person", kSpeechActorId, 2, kSpeechOwnId, "Al" + EmoteFragment(2, 6)},
      {"other at itself", kSpeechActorId, 2, kSpeechActorId, "Al" + EmoteFragment(2, 8)},
      {"other at a third", kSpeechActorId, 2, kSpeechTargetId,
       "Al" + EmoteFragment(2, 4) + "Bo" + EmoteFragment(2, 5)},
      {"other at an absent target", kSpeechActorId, 2, 999, "Al" + EmoteFragment(2, 4) + EmoteFragment(2, 5)},
      {"crying at a third wets the shoulder", kSpeechActorId, 4, kSpeechTargetId,
       "Al" + EmoteFragment(4, 4) + "Bo" + EmoteFragment(4, 5) + "Bo" + GB("的肩膀都哭湿了。")},
      {"angry at a target ends with its name", kSpeechActorId, 0, kSpeechTargetId,
       "Al" + EmoteFragment(0, 4) + "Bo"},
  };
  for (const Case& c : cases) {
    // The log is emptied for each case, so the size check also proves that one emote writes
    // exactly one line.
    log.lines.clear();
    world.persons->FindMan(c.actor)->ShowEmote(c.emote, c.target);
    ASSERT_EQ(log.lines.size(), 1u) << c.name;
    EXPECT_EQ(log.lines[0].text, c.sentence) << c.name;
    EXPECT_EQ(log.lines[0].kind, 7) << c.name;
    EXPECT_EQ(log.lines[0].value, -1) << c.name;
  }
  EXPECT_EQ(EmoteFragment(2, 0), GB("你双手向四面一拱，说道：『大家再见！』"));
  // The angry emote as the actor and the onlookers see it.
  EXPECT_EQ(EmoteFragment(0, 0), GB("你气的满脸通红，一副怒发冲冠的模样。"));
  EXPECT_EQ(EmoteFragment(0, 1), GB("气的满脸通红，一副怒发冲冠的模样。"));
}

TEST_F(PersonSpeechTest, EmotesRunFourOrFiveFramesAndNumbersOutsideTheTableAreIgnored) {
  Tqo_Man& actor = world.Person(kSpeechActorId);
  // The pairs hold an emote and its number of frames. 15 and 16 lie on either side of a change
  // from four to five, and 22, 25 and 27 show that the count goes back and forth after that.
  const std::vector<std::pair<int32_t, int32_t>> frames = {{0, 4},  {15, 4}, {16, 5},
                                                           {22, 4}, {25, 4}, {27, 5}};
  for (const auto& [emote, count] : frames) {
    actor.ShowEmote(emote, 0);
    EXPECT_EQ(actor.EmoteFrameCount, count) << emote;
    EXPECT_EQ(actor.EmoteShown, 1);
  }
  log.lines.clear();
  // The loop above left the flag at 1, so it is cleared by hand; otherwise an ignored number could
  // not be told from an accepted one.
  actor.EmoteShown = 0;
  for (int32_t emote : {-1, 28, 255}) actor.ShowEmote(emote, 0);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(actor.EmoteShown, 0);
  for (int32_t emote = 0; emote < kEmoteCount; ++emote) {
    for (int32_t fragment = 0; fragment < kEmoteFragments; ++fragment) {
      const bool empty = EmoteFragment(emote, fragment).empty();
      // Emote 26 has no text at all. Emote 0 lacks fragments 3 and 5, so its sentence at a target
      // ends with the name. Emote 27 has just 2, 3 and 6, the fragments for the own person acting
      // on another and for another acting on the own person.
      const bool expectEmpty = emote == 26 || (emote == 0 && (fragment == 3 || fragment == 5)) ||
                               (emote == 27 && fragment != 2 && fragment != 3 && fragment != 6);
      EXPECT_EQ(empty, expectEmpty) << "emote " << emote << " fragment " << fragment;
    }
  }
}

TEST_F(PersonSpeechTest, DisplayNamesMarkOnlyTheEnds) {
  struct Case {
    std::string name;
    std::string shown;
  };
  // A space at either end becomes a line feed and the wide space A1 40 becomes A1 B7, while the
  // same characters inside a name stay. A lone A1 at the end is kept, as it is only half a
  // character. Literals are split where a letter follows, because a hex escape would otherwise
  // take in the a or b.
  const std::vector<Case> cases = {
      {" ab", "\nab"},
      {"a b", "a b"},
      {"ab ", "ab\n"},
      {"ab\xA1\x40", "ab\xA1\xB7"},
      {"\xA1\x40"
       "ab",
       "\xA1\xB7"
       "ab"},
      {"a\xA1\x40"
       "b",
       "a\xA1\x40"
       "b"},
      {"\xC4\xE3\xBA\xC3", "\xC4\xE3\xBA\xC3"},
      {"ab\xA1", "ab\xA1"},
  };
  Tqo_Man& person = world.Person(kSpeechActorId);
  for (const Case& c : cases) {
    // The name is written straight into the field, so GetDisplayName sees exactly these bytes.
    world.players->FindPlayer(kSpeechActorId)->Name.assign(c.name);
    EXPECT_EQ(person.GetDisplayName(), c.shown) << c.name;
  }
  EXPECT_TRUE(Tqo_Man::IsMarkedNameChar(1, 0, 0));
  EXPECT_TRUE(Tqo_Man::IsMarkedNameChar(2, 0xFF, 0xFF));
  // A1 B7 is the pair that replaces a wide space in the cases above, and it does not count as
  // marked. A first argument of 3 gives false as well.
  EXPECT_FALSE(Tqo_Man::IsMarkedNameChar(2, 0xA1, 0xB7));
  EXPECT_FALSE(Tqo_Man::IsMarkedNameChar(3, 0, 0));
}

TEST_F(PersonSpeechTest, AfterARedirectNamesAndServerSchoolsComeFromTheOriginServer) {
  Tqo_Commute link;
  ScopedGlobal<Tqo_Commute> commute(qo_Commute, &link);
  Tqo_Man& person = world.Person(kSpeechActorId);
  person.OriginServerName = "Server12";
  // Taken with an origin name set but the flag still off, so it is the bare name to compare with
  // later.
  const std::string plain = person.GetDisplayName();
  link.SecondLinkFlag = true;
  EXPECT_EQ(person.GetDisplayName(), "Server Al") << "the origin cut to six bytes";
  person.OriginServerName = "Other";
  EXPECT_EQ(person.GetDisplayName(), "Other Al") << "the origin read again on every call";
  link.SecondLinkFlag = false;
  EXPECT_EQ(person.GetDisplayName(), plain) << "the name alone again once the redirect ends";
  link.SecondLinkFlag = true;
  person.OriginServerName = "Server12";

  Tqo_Player& player = *world.players->FindPlayer(kSpeechActorId);
  player.SetNickname("Nick");
  player.SetFactionName("Own");
  std::vector<std::pair<int32_t, uint16_t>> asked;
  ActorHooks.serverSchoolName = [&](int32_t index, uint16_t school) {
    asked.emplace_back(index, school);
    return std::string("Srv");
  };
  person.TitleTableIndex = 3;
  // While redirected, schools 101 to 240 are looked up by the origin server's table. For 100, 241
  // and 65535 the school part stays empty, but the space before the nickname remains.
  const std::vector<std::pair<uint16_t, std::string>> schools = {
      {101, "Srv Nick"}, {240, "Srv Nick"}, {100, " Nick"}, {241, " Nick"}, {65535, " Nick"}};
  for (const auto& [school, line] : schools) {
    player.FactionId = school;
    EXPECT_EQ(person.PlateSchoolLine(), line) << school;
  }
  // Two questions for five schools: the hook is not called for numbers outside the range.
  EXPECT_EQ(asked, (std::vector<std::pair<int32_t, uint16_t>>{{3, 101}, {3, 240}}));
  person.TitleTableIndex = 201;
  player.FactionId = 150;
  EXPECT_EQ(person.PlateSchoolLine(), " Nick") << "a title index outside 1..200 names no school";

  link.SecondLinkFlag = false;
  // Without the redirect, school 150 shows the player's own faction name and the hook is no longer
  // needed.
  EXPECT_EQ(person.PlateSchoolLine(), "Own Nick");
  player.FactionId = 10;
  ActorHooks.schoolRankTitle = [](int32_t, uint16_t, uint8_t) { return std::string("*"); };
  // A built-in school shows its name followed by the rank title, and the nickname is left out.
  EXPECT_EQ(person.PlateSchoolLine(), BuiltInSchoolName(10) + "*");
  player.FactionId = 42;
  EXPECT_EQ(person.PlateSchoolLine(), "*") << "a school no table holds shows its rank title alone";
}

TEST(PersonPlateTables, ColoursTitlesAndBadges) {
  struct Colour {
    int32_t moral, crime;
    uint16_t plate, bubble;
  };
  // The plate changes colour beyond 350 either way, so 350 and -350 still give FFE0. The bubble
  // changes at 0: 350 already gives FFFF and -350 gives 07FF. Any crime in the table, 1 or 5,
  // gives F800 whatever the moral value.
  const std::vector<Colour> colours = {{351, 0, 0xFFFF, 0xFFFF},  {350, 0, 0xFFE0, 0xFFFF},
                                       {0, 0, 0xFFE0, 0xFFE0},    {-350, 0, 0xFFE0, 0x07FF},
                                       {-351, 0, 0x07FF, 0x07FF}, {351, 1, 0xF800, 0xF800},
                                       {-351, 5, 0xF800, 0xF800}};
  for (const Colour& c : colours) {
    EXPECT_EQ(PlateNameColour(c.moral, c.crime), c.plate) << c.moral << "/" << c.crime;
    EXPECT_EQ(BubbleNameColour(c.moral, c.crime), c.bubble) << c.moral << "/" << c.crime;
  }
  EXPECT_EQ(CraftTitlePrefix(0) + CraftTitleGrade(0), GB("伐木新手")) << "title 1";
  // Titles count from 1 and the tables from 0. Title 255 becomes 254, which splits into prefix 25
  // and grade 4.
  EXPECT_EQ(CraftTitlePrefix(254 / 10) + CraftTitleGrade(254 % 10), GB("十大采矿好手")) << "title 255";
  EXPECT_EQ(GuildBadgeRowRise(1), 74);
  // The rise is not a fixed step per row: 1 to 3 adds 18, but 3 to 8 adds 54.
  EXPECT_EQ(GuildBadgeRowRise(3), 92);
  EXPECT_EQ(GuildBadgeRowRise(8), 146);
  ASSERT_NE(GuildBadgeOffset(13), nullptr);
  EXPECT_EQ(GuildBadgeOffset(13)->x, 20);
  // Badges 0 and 14 have no offset and give null, so callers have to check before reading x.
  EXPECT_EQ(GuildBadgeOffset(14), nullptr);
  EXPECT_EQ(GuildBadgeOffset(0), nullptr);
}

}  // namespace
