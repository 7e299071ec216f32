// The scripted talks' texts: every encounter has its situation, four reactions and four outcomes, every
// story page of kinds 17..38 a text, and indexes outside the tables give empty texts (or the narrator).
#include "common/scripted_talk_texts.h"

#include <gtest/gtest.h>

#include "common/format.h"

namespace {

TEST(ScriptedTalkTexts, EncountersHaveTextsAndBoundsGiveEmptyOnes) {
  for (int32_t e = 1; e <= kRoadEncounterCount; ++e) {
    EXPECT_FALSE(RoadEncounterSituation(e).empty()) << e;
    for (int32_t i = 1; i <= kRoadEncounterAnswers; ++i) {
      EXPECT_FALSE(RoadEncounterChoice(e, i).empty()) << e << "." << i;
      EXPECT_FALSE(RoadEncounterOutcome(e, i).empty()) << e << "." << i;
    }
  }
  EXPECT_EQ(RoadEncounterOutcome(1, 2), GB("跟路人一言不合打起架来。"));
  EXPECT_EQ(RoadEncounterChoice(1, 4), GB("莫名其妙的人真多，懒得理他。"));
  EXPECT_EQ(RoadEncounterSituation(11), GB("芦苇丛里有一根芦苇怎么看就是不对劲。"));
  EXPECT_EQ(RoadEncounterSituation(12), "");
  EXPECT_EQ(RoadEncounterSituation(0), "");
  EXPECT_EQ(RoadEncounterOutcome(1, 0), "");
  EXPECT_EQ(RoadEncounterOutcome(1, 5), "");
  EXPECT_EQ(RoadEncounterChoice(12, 1), "");
}

TEST(ScriptedTalkTexts, StoryPagesFollowTheirCountsAndSpeakers) {
  const int32_t counts[] = {5, 7, 10, 9, 7, 9, 11, 8, 4, 3, 3, 4, 11, 2, 4, 4, 5, 6, 3, 4, 4, 7, 7, 5};
  for (int32_t kind = kFirstStoryKind; kind <= kLastStoryKind; ++kind) {
    const int32_t pages = counts[kind - kFirstStoryKind];
    EXPECT_EQ(StoryPageCount(kind), pages) << kind;
    if (kind > kLastBuiltInStoryKind) continue;
    for (int32_t page = 0; page < pages; ++page) EXPECT_FALSE(StoryPageText(kind, page).empty()) << kind;
    EXPECT_EQ(StoryPageText(kind, pages), "") << kind;
  }
  // The last page of one kind and the first of the next do not run into each other.
  EXPECT_NE(StoryPageText(17, 4), StoryPageText(18, 0));
  EXPECT_EQ(StoryPageCount(16), 0);
  EXPECT_EQ(StoryPageCount(41), 0);
  EXPECT_EQ(StoryPageText(39, 0), "");
  const uint16_t row17[] = {58098, 58120, 0, 58098, 0};
  for (int32_t page = 0; page < 5; ++page) EXPECT_EQ(StoryPageSpeaker(17, page), row17[page]);
  EXPECT_EQ(StoryPageSpeaker(23, 4), kStoryNarrator);
  EXPECT_EQ(StoryPageSpeaker(41, 0), kStoryNarrator);
  EXPECT_EQ(StoryPageSpeaker(17, 11), kStoryNarrator);
}

}  // namespace
