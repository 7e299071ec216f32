// The timed quiz window: loading a question set for the server's slot bytes, the answers' display
// order, the countdown, the option rows and the replies of the six sets.
#include "features/minigames/stitch_quiz.h"

#include <algorithm>
#include <utility>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/logs.h"
#include "common/message_fields.h"
#include "common/random_numbers.h"
#include "common/timers.h"
#include "features/minigames/lantern_riddles.h"
#include "features/minigames/quiz_layout.h"
#include "features/minigames/quiz_tables.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/interface_pictures.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs one quiz window at a time, from the server's bytes to the reply. OpenStitchQuiz creates the
// window and LoadQuiz turns the body into right positions, picks the records and arranges their
// answers; Paint then draws the current question and runs the clock. SendAnswer and GiveUp build
// the set's reply and end in Close, which clears this pointer so that another quiz can open.
// Questions and RightPositions run in parallel, with Current as the index into both.
TDox_StitchQA* Dox_StitchQA = nullptr;

namespace {

constexpr int32_t kStitchLeft = 180;
constexpr int32_t kStitchTop = 60;
constexpr int32_t kStitchWidth = 500;
constexpr int32_t kStitchHeight = 400;
constexpr int32_t kStitchBorder = 8;
// Set 1 needs exactly this many slot bytes, one for each question; any other body length loads
// nothing.
constexpr int32_t kStitchSlots = 10;
// Set 1 draws its questions from the first 60 records of its file.
constexpr size_t kStitchDrawRecords = 60;
constexpr uint32_t kSecondMs = 1000;
// Lies just past the option numbers 1 to 4, so it can't be taken for an answer.
constexpr uint8_t kFestivalGiveUp = 5;
constexpr int32_t kAnswerLine = 18;

// Registers the window by name during static initialisation. A window made this way has no
// questions until LoadQuiz runs.
const bool kStitchQuizRegistered =
    RegisterWindowFactory("TDox_StitchQA", []() -> Tqo_GrBasic* { return new TDox_StitchQA; });

// The base number of the own character: strength, courage and insight, and fortune for every set but
// the lantern riddles.
int32_t QuizBase(int32_t set) {
  // Without an own character the base is 0 and the position follows from the slot byte alone.
  if (qo_Role == nullptr) return 0;
  int32_t base = qo_Role->Strength + qo_Role->Courage + qo_Role->Insight;
  if (QuizBaseHasFortune(set)) base += qo_Role->Fortune;
  return base;
}

// Whether the record may ask the question whose right answer stands at position c: a record that ends
// its answers with a catch-all phrase keeps it last, so the phrase as right answer needs position 4.
bool StitchRecordFits(const TQuizRecord& record, int32_t c) {
  // In a loaded record answer 0 is the right one. This holds only until ArrangeAnswers reorders
  // the record.
  const bool firstCatchAll = IsCatchAllAnswer(TrimmedAnswer(record, 0));
  const bool lastCatchAll = IsCatchAllAnswer(TrimmedAnswer(record, 3));
  if (firstCatchAll && c == 4) return true;
  if (lastCatchAll && c != 4) return true;
  return !firstCatchAll && !lastCatchAll;
}

// The question number of a body that starts with one (sets 3, 5, 6, 7), 1-based.
int32_t BodyQuestionNumber(const std::string& body) {
  return ByteStringToWord(body);
}

// The answers' order after the right one for set 5, by the right position.
constexpr std::array<std::array<size_t, 3>, 4> kLoverOrders{{{1, 2, 3}, {3, 1, 2}, {2, 3, 1}, {1, 2, 3}}};

}  // namespace

TDox_StitchQA::TDox_StitchQA() {
  SetBounds(kStitchLeft, kStitchTop, kStitchWidth, kStitchHeight);
  SetBorder(kStitchBorder);
  UseFrameStyle3();
  pictureId = FindInterfacePictureId("ash006");
  optionPicture_ = FindInterfacePictureId("ash009");
  chosenPicture_ = FindInterfacePictureId("ash010");
  OkButton = QuizButton(this, 110, 315, 56, 30, "Buy002", &TDox_StitchQA::SendAnswer);
  GiveUpButton = QuizButton(this, 300, 315, 56, 30, "Buy003", &TDox_StitchQA::GiveUp);
}

TDox_StitchQA::~TDox_StitchQA() {
  // The pointer may already be null or name a newer window, which must stay registered.
  if (Dox_StitchQA == this) Dox_StitchQA = nullptr;
}

// Depends on the character's attributes at the time of the call, so LoadQuiz stores the result in
// RightPositions and later steps read it from there.
int32_t TDox_StitchQA::DeriveAnswer(int32_t slot) const {
  return QuizAnswerPosition(QuizBase(Set), slot);
}

// Draws one record for each right position, in order and without repeats, as indexes into
// `records`. If a position finds no candidate the whole draw is dropped, so the result has either
// one entry per position or none.
std::vector<size_t> TDox_StitchQA::DrawStitchRecords(const std::vector<TQuizRecord>& records) const {
  const size_t pool = std::min(records.size(), kStitchDrawRecords);
  std::vector<size_t> taken;
  for (const int32_t c : RightPositions) {
    std::vector<size_t> candidates;
    for (size_t i = 0; i < pool; ++i) {
      if (std::find(taken.begin(), taken.end(), i) == taken.end() && StitchRecordFits(records[i], c))
        candidates.push_back(i);
    }
    if (candidates.empty()) {
      WriteErrorLog("stitch quiz: no question left for answer position " + std::to_string(c));
      return {};
    }
    taken.push_back(candidates[Random(static_cast<uint32_t>(candidates.size()))]);
  }
  return taken;
}

bool TDox_StitchQA::LoadQuiz(int32_t set, const std::string& body) {
  // Set before anything can fail: SetSeconds picks the time limit by it, and Close uses it to
  // release the lantern handler.
  Set = static_cast<uint8_t>(set);
  Questions.clear();
  RightPositions.clear();
  Current = 0;
  Chosen = kNoOption;
  int32_t question = 0;
  if (set == 1 || set == 2) {
    // The cast keeps bytes above 127 from turning negative as slot numbers.
    for (const char slot : body) RightPositions.push_back(DeriveAnswer(static_cast<uint8_t>(slot)));
  } else if (body.size() >= 3) {
    question = BodyQuestionNumber(body);
    const int32_t third = static_cast<uint8_t>(body[2]);
    // The first two bytes hold the question number and the third the slot. Set 5 sends the
    // position itself, so it isn't derived.
    RightPositions.push_back(set == 5 ? third : DeriveAnswer(third));
  }
  if (set == 2 && Dox_GuessLightHandler != nullptr) {
    // Marked busy even if loading fails later; Close clears the mark again.
    Dox_GuessLightHandler->Busy = 1;
    if (TDox_GuessLight* lantern = Dox_GuessLightHandler->Lantern(Dox_GuessLightHandler->CurrentLantern))
      question = lantern->QuestionNumber;
  }
  // A wrong count leaves `records` empty without reading the file, and LoadQuiz then returns
  // false.
  const size_t wanted = set == 1 ? kStitchSlots : 1;
  const std::vector<TQuizRecord> records =
      RightPositions.size() == wanted ? LoadQuestionSet(set) : std::vector<TQuizRecord>{};
  std::vector<size_t> chosen;
  if (records.empty()) {
    // Nothing to ask: no file, or a body that gives other than the positions the set needs.
  } else if (set == 1) {
    chosen = DrawStitchRecords(records);
  } else if (question >= 1 && static_cast<size_t>(question) <= records.size()) {
    // Question numbers start at 1, so number 1 is record 0.
    chosen.push_back(static_cast<size_t>(question - 1));
  } else {
    WriteErrorLog("quiz set " + std::to_string(set) + ": no question " + std::to_string(question));
  }
  for (size_t k = 0; k < chosen.size(); ++k) {
    // Copies the record, so reordering its answers leaves the loaded set alone.
    Questions.push_back(records[chosen[k]]);
    ArrangeAnswers(k, RightPositions[k]);
  }
  FocusQuizWindow(this, OkButton);
  return !Questions.empty();
}

// Restarts the full time for one question. A set missing from the table gets 0 seconds.
void TDox_StitchQA::SetSeconds() {
  const TQuizSet* set = QuizSetOf(Set);
  SecondsLeft = set != nullptr ? set->seconds : 0;
  SecondStamp = FrameTick;
}

// Puts the right answer at position c and the other three around it. It must run once per
// question, since it overwrites the record and answer 0 is no longer the right one afterwards.
void TDox_StitchQA::ArrangeAnswers(size_t q, int32_t c) {
  SetSeconds();
  TQuizRecord& record = Questions.at(q);
  // A position the server gave outside 1..4 matches no option; the right answer is then shown first.
  const size_t rightSlot = c >= 1 && c <= kOptions ? static_cast<size_t>(c - 1) : 0;
  std::array<size_t, 3> order{2, 1, 3};  // a catch-all last answer stays last
  if (!IsCatchAllAnswer(TrimmedAnswer(record, 3))) {
    if (Set == 5) {
      // With c = 3 the order is 2, 3, 1 and the options show answers 2, 3, 0, 1.
      order = kLoverOrders[rightSlot];
    } else {
      order = {1, 2, 3};
      // A Fisher-Yates shuffle: the last place is swapped with one of three, then the middle with
      // one of two.
      for (size_t i = order.size() - 1; i > 0; --i)
        std::swap(order[i], order[Random(static_cast<uint32_t>(i + 1))]);
    }
  }
  std::array<ShortString<TQuizRecord::kAnswerBytes>, kOptions> shown{};
  shown[rightSlot] = record.Answers[0];
  size_t next = 0;
  for (size_t slot = 0; slot < shown.size(); ++slot) {
    // `next` moves on only for the wrong answers, so the three entries of `order` fill exactly the
    // three free slots.
    if (slot != rightSlot) shown[slot] = record.Answers[order[next++]];
  }
  for (size_t slot = 0; slot < shown.size(); ++slot) record.Answers[slot] = shown[slot];
}

void TDox_StitchQA::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  const int32_t option = QuizOptionAt(left, top, x, y);
  // A click outside the options keeps the earlier choice. Chosen counts from 0, while the replies
  // count from 1.
  if (option >= 0) Chosen = static_cast<uint8_t>(option);
}

void TDox_StitchQA::SendAnswer() {
  if (closed_ || Questions.empty()) return;
  const uint8_t answer = static_cast<uint8_t>(Chosen + 1);
  if (Set == 1) {
    const bool right = Current < RightPositions.size() && answer == RightPositions[Current];
    // A right answer before the last question sends nothing: it moves on, clears the choice and
    // restarts the clock.
    if (right && Current + 1U < Questions.size()) {
      ++Current;
      Chosen = kNoOption;
      SetSeconds();
      return;
    }
    std::string reply;
    for (size_t k = 0; k < RightPositions.size(); ++k) {
      // Reached on a wrong answer or after the last right one. A miss on the fourth question
      // (Current 3) sends three positions and seven zeros; a full success sends all ten.
      const bool answered = right || k < Current;
      reply += static_cast<char>(answered ? RightPositions[k] : 0);
    }
    if (qo_MsgSender != nullptr) qo_MsgSender->SendActionCmd(14, 0, 0, reply);
  } else if (Set == 2) {
    const uint8_t lantern = Dox_GuessLightHandler != nullptr ? Dox_GuessLightHandler->CurrentLantern : 0;
    if (qo_MsgSender != nullptr)
      qo_MsgSender->SendActionCmd(16, 0, lantern, std::string(1, static_cast<char>(answer)));
  } else if (const TQuizSet* set = QuizSetOf(Set)) {
    if (qo_MsgSender != nullptr)
      qo_MsgSender->SendGameCmd(set->replySubCode, std::string(1, static_cast<char>(answer)));
  }
  // Close clears RightPositions, so the reply has to be built and sent before it.
  Close();
}

// Giving up sends zeros for all of set 1, even for questions already answered right. Paint also
// calls this when the time runs out.
void TDox_StitchQA::GiveUp() {
  if (closed_) return;
  if (Set == 1) {
    if (qo_MsgSender != nullptr)
      qo_MsgSender->SendActionCmd(14, 0, 0, std::string(RightPositions.size(), '\0'));
  } else if (Set == 2) {
    const uint8_t lantern = Dox_GuessLightHandler != nullptr ? Dox_GuessLightHandler->CurrentLantern : 0;
    if (qo_MsgSender != nullptr) qo_MsgSender->SendActionCmd(16, 0, lantern, std::string(1, '\0'));
  } else if (const TQuizSet* set = QuizSetOf(Set)) {
    if (qo_MsgSender != nullptr)
      qo_MsgSender->SendGameCmd(set->replySubCode, std::string(1, static_cast<char>(kFestivalGiveUp)));
  }
  Close();
}

// Runs its steps once, however often it is called. The closed_ flag then stops SendAnswer, GiveUp
// and Paint from working on a closed window.
void TDox_StitchQA::Close() {
  if (closed_) return;
  closed_ = true;
  if (Set == 2 && Dox_GuessLightHandler != nullptr) Dox_GuessLightHandler->Busy = 0;
  RightPositions.clear();
  if (Dox_StitchQA == this) Dox_StitchQA = nullptr;
  ReleaseQuizWindow(this);
}

void TDox_StitchQA::Paint() {
  if (closed_) return;
  DrawInterfacePicture(pictureId, left, top, true);
  DrawQuizOptionBoxes(left, top, Chosen, optionPicture_, chosenPicture_);
  // A window without questions has nothing to ask and nothing to count down.
  if (Current >= Questions.size()) return;
  const TQuizRecord& record = Questions[Current];
  std::array<std::string, kOptions> answers;
  for (size_t i = 0; i < answers.size(); ++i) answers[i] = record.Answers[i].str();
  DrawQuizTexts(left, top, std::to_string(Current + 1) + "." + record.Question.str(), answers);
  // The countdown advances only while the window is painted, by at most one second per frame. 0
  // stays on show for a further second before the quiz is given up.
  if (FrameTick - SecondStamp > kSecondMs) {
    if (SecondsLeft > 0) {
      --SecondsLeft;
      SecondStamp = FrameTick;
    } else {
      GiveUp();
      PostTicker(GB("时间到！请多加练习..."));
      // GiveUp has closed the window, so nothing more may be drawn for it.
      return;
    }
  }
  DrawSmallWidgetText(left + 430, top + 20, 1, kColourRed, 0, 348, kAnswerLine, std::to_string(SecondsLeft));
}

// Refuses a second quiz while one is open, and a set that isn't in the table. True means that at
// least one question was loaded.
bool OpenStitchQuiz(int32_t set, const std::string& body) {
  if (Dox_StitchQA != nullptr || QuizSetOf(set) == nullptr) return false;
  auto* window = new TDox_StitchQA;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(window);
  Dox_StitchQA = window;
  window->SetVisible(true);
  if (window->LoadQuiz(set, body)) return true;
  // The window is already registered and visible here, so a failed load has to go through Close to
  // undo both and free the lantern handler.
  window->Close();
  return false;
}

void CloseStitchQuiz() {
  if (Dox_StitchQA != nullptr) Dox_StitchQA->Close();
}
