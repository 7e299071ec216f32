// The scene controller's effect queue: queuing an effect with its subject, ending the head effect, the
// effects the server confirmed, and the answer routines by which the conversation windows and the
// server's event messages carry the head effect on or end it.
#include <string>
#include <vector>

#include "common/format.h"
#include "common/logs.h"
#include "link/msg_sender.h"
#include "scene/effect_executor.h"
#include "scene/event_pack.h"
#include "scene/scene_ctrl.h"
#include "services/effect_services.h"
#include "services/hud_services.h"
#include "services/shell_services.h"
#include "services/talk_services.h"

namespace {

constexpr uint8_t kCollectKind = 32;
constexpr uint8_t kCollectedAnswerKind = 34;
// The command window's pending command that the paid rest answers too.
constexpr int32_t kRestPendingCommand = 58204;

// The head effect belongs to a collected conversation: its answers are the collector's.
bool IsCollecting(const TLir_Effect& head) {
  return head.Kind == kCollectKind || head.Kind == kCollectedAnswerKind;
}

}  // namespace

TLir_Effect* Tqo_SceneCtrl::AddEffect(void* subject) {
  if (Effects.size() >= kMaxQueuedEffects) {
    if (!EffectOverflowNoted) {
      EffectOverflowNoted = true;
      WriteErrorLog(Format("effect queue full (%zu effects): further effects dropped", Effects.size()));
    }
    return nullptr;
  }
  Effects.push_back(std::make_unique<TLir_Effect>());
  EffectSubjects.push_back(subject);
  EffectCount = static_cast<int32_t>(Effects.size());
  return Effects.back().get();
}

void Tqo_SceneCtrl::FinishCurrentEffect() {
  EffectBusy = 0;
  if (Lir_Event != nullptr) Lir_Event->Busy = 0;
  if (!Effects.empty()) {
    Effects.erase(Effects.begin());
    ++EffectsFinished;
  }
  if (!EffectSubjects.empty()) EffectSubjects.erase(EffectSubjects.begin());
  EffectCount = static_cast<int32_t>(Effects.size());
  if (Effects.empty()) EffectOverflowNoted = false;
}

void Tqo_SceneCtrl::QueueEventEffects(int32_t eventNo) {
  if (Lir_Event == nullptr) return;
  const std::vector<int32_t> numbers = Lir_Event->PendingEffects;
  for (int32_t number : numbers) {
    // Numbers outside the effect table are the server's error: nothing is queued for them.
    const TLir_Effect* source = Lir_Event->EffectAt(number);
    if (source == nullptr) continue;
    if (TLir_Effect* effect = AddEffect(Lir_Event->Subject)) effect->Assign(*source, eventNo);
  }
}

void Tqo_SceneCtrl::AnswerEventRun(bool success) {
  if (Lir_Event == nullptr) return;
  if (Lir_Event->FWaitResult != 0) {
    Lir_Event->HappenChained(success ? Lir_Event->BattleWinEventNo : Lir_Event->BattleLoseEventNo,
                             Lir_Event->Subject);
    Lir_Event->FWaitResult = 0;
  } else {
    Lir_Event->Busy = 0;
  }
}

void Tqo_SceneCtrl::ShowEventTalk() {
  if (Lir_Event == nullptr || Effects.empty()) return;
  void* const subjectPointer = EffectSubjects.empty() ? nullptr : EffectSubjects.front();
  if (subjectPointer == nullptr || TalkFormServices == nullptr) {
    // A conversation without its speaker or without the window: the effect ends, the next one runs.
    FinishCurrentEffect();
    return;
  }
  TLir_Effect& collector = *Lir_Event->CollectorEffect;
  // The answers that the collecting conversation's events queued behind it belong to this conversation:
  // they join the collector now instead of blocking the queue after it.
  if (IsCollecting(*Effects.front())) {
    for (size_t i = 1; i < Effects.size() && Effects[i]->Kind != kCollectKind;) {
      if (Effects[i]->Kind != kCollectedAnswerKind) {
        ++i;
        continue;
      }
      collector.AddPair(Effects[i]->Code, Effects[i]->Param);
      Effects.erase(Effects.begin() + static_cast<std::ptrdiff_t>(i));
      EffectSubjects.erase(EffectSubjects.begin() + static_cast<std::ptrdiff_t>(i));
    }
    EffectCount = static_cast<int32_t>(Effects.size());
  }

  Lir_Event->CloseFight = 1;
  std::string text = TalkFormServices->Speech();
  TalkFormServices->Clear();
  if (collector.Code != kKeepShownSpeech) {
    text.clear();
    Lir_Event->LookupText(collector.Code, text);
  }
  const TEffectSubject subject = DescribeEffectSubject(subjectPointer);
  TalkFormServices->SetPrompt(subject.name);
  TalkFormServices->SetSpeech(text);
  std::vector<std::string> answers;
  for (const AnswerEntry& answer : collector.Answers) {
    std::string answerText;
    Lir_Event->LookupText(answer.TextNo, answerText);
    answers.push_back(answerText);
  }
  TalkFormServices->SetSpeaker(subject.npcNumber);
  TalkFormServices->SetAnswers(answers);
  TalkFormServices->ShowWithCallback(AnswerOfSceneTalk);
}

bool Tqo_SceneCtrl::AnswerTalkChoice(int32_t index) {
  if (Lir_Event == nullptr || Effects.empty()) return false;
  // A collected conversation shows the collector's answers, so its events come from there too.
  const TLir_Effect& head = *Effects.front();
  const std::vector<AnswerEntry>& answers =
      IsCollecting(head) ? Lir_Event->CollectorEffect->Answers : head.Answers;
  if (index < 0 || static_cast<size_t>(index) >= answers.size()) return false;
  const int32_t eventNo = answers[static_cast<size_t>(index)].EventNo;
  return Lir_Event->HappenChained(eventNo, EffectSubjects.empty() ? nullptr : EffectSubjects.front());
}

void Tqo_SceneCtrl::OnEventQuestionAnswered(bool ok) {
  if (ok && qo_MsgSender != nullptr) {
    if (HudServices != nullptr && HudServices->PendingCommand() == kRestPendingCommand) {
      const uint8_t stored = EffectServices != nullptr ? EffectServices->CommandStoredValue() : 0;
      qo_MsgSender->SendUtilityCmd(15, std::string{static_cast<char>(1), static_cast<char>(stored)});
      HudServices->ClearPendingCommand();
    }
    qo_MsgSender->SendRestStart();
  }
  if (Lir_Event != nullptr) {
    Lir_Event->CloseFight = 0;
    Lir_Event->Busy = 0;
  }
  FinishCurrentEffect();
}
