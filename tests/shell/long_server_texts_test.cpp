// A hostile server's long texts against the stage controller on its real link, with the windows drawn
// every tick onto the 800 x 600 display (the scenario of support/long_server_texts.h): every tick (the
// messages' handling and the frame drawn after it) costs what its windows show: the texts stop at their
// windows, and the longest tick (printed: 8-10 ms of the thread's processor time on a development machine,
// against some 300 ms when the whole texts were drawn) stays far below a bound that a slow or loaded
// machine under the sanitizers also keeps. Speed itself is the benchmark's business
// (bench/long_server_texts.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "features/kit/normal_form.h"
#include "support/long_server_texts.h"

namespace {

// A bound for a machine many times slower than a development one, still below a whole text's tick.
constexpr double kLongTextTickMs = 150.0;

using LongServerTextsTest = LongServerTexts;

TEST_F(LongServerTextsTest, SixtyThousandByteTextsCostWhatTheirWindowsShow) {
  ASSERT_TRUE(Connected());
  OpenWithShortTexts();
  ASSERT_NE(Mox_NormalForm, nullptr) << "the quiz box opened";
  ASSERT_TRUE(question.visible) << "the merge question is asked";

  const std::string text = LongGbText();
  bool quizShown = false;
  bool quizSpilled = false;
  const std::vector<TickTime> ticks = Play(text, [&] {
    if (Mox_NormalForm != nullptr && Mox_NormalForm->question.text.size() > kLongTextBytes) {
      quizShown = true;
      // Below the quiz box, where its lines start, left of the merge question and the chat panel:
      // nothing but text that ran out of its box could land there.
      quizSpilled = quizSpilled || DrawnIn(TRect{172, 160, 300, 600});
    }
  });
  double longest = 0;
  double wallMs = 0;
  for (const TickTime& tick : ticks) {
    longest = std::max(longest, tick.cpuMs);
    wallMs += tick.wallMs;
  }
  std::printf("long texts: %zu ticks, longest tick %.1f ms of processor time, %.1f ms by the clock in all\n",
              ticks.size(), longest, wallMs);
  EXPECT_TRUE(quizShown) << "the long question reached the quiz box";
  EXPECT_FALSE(quizSpilled) << "the quiz question stops at its box";
  EXPECT_EQ(Mox_NormalForm, nullptr) << "the countdown closed the quiz box";
  EXPECT_NE(question.text.find(text), std::string::npos) << "the merge question holds the whole name";
  // The merge question stops at its box, and so does the chat log's text.
  EXPECT_FALSE(DrawnIn(TRect{question.left, question.top + question.height, question.left + 180, 600}));
  EXPECT_FALSE(DrawnIn(TRect{note.left, note.top + note.height, 800, 600}));
  EXPECT_LE(note.LineCount(), Tqo_NoteForm::kCapacity);
  EXPECT_LT(longest, kLongTextTickMs);
  EXPECT_EQ(log.Text().find("message "), std::string::npos) << log.Text();
}

}  // namespace
