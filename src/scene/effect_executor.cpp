// The effect executor: runs the head effect of the scene controller's queue by its kind, ends it at once
// or leaves it at the head for the window, game, battle or server answer that carries it on; with the
// conversation and event-chaining kinds and what the executor reads of an effect's subject.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/format.h"
#include "common/logs.h"
#include "common/random_numbers.h"
#include "link/msg_sender.h"
#include "scene/effect_executor.h"
#include "scene/effects_without_features.h"
#include "scene/event_pack.h"
#include "scene/map_objects.h"
#include "scene/scene_ctrl.h"
#include "services/actor_services.h"
#include "services/effect_services.h"
#include "services/talk_services.h"
#include "services/ticker.h"

namespace {

// Speeches that a merchant never sees: the NPC's script goes on with its next effect.
constexpr std::array<int32_t, 22> kMerchantHiddenSpeeches = {
    10053, 10235, 11001, 12021, 15004, 15112, 19004, 19098, 23001, 23115, 25001,
    25028, 26001, 32040, 33005, 33012, 36007, 36152, 45383, 54225, 54267, 54274};
constexpr int32_t kShipSeaScene = 9804;
constexpr int32_t kShipKeeperNpc = 39025;
constexpr int32_t kEmptyLine = -1;

// The text of a number; empty when neither text archive holds it.
std::string EffectText(int32_t textNo) {
  std::string text;
  if (Lir_Event != nullptr) Lir_Event->LookupText(textNo, text);
  return text;
}

void WriteScriptError(const char* what, const TLir_Effect& effect) {
  WriteInfoLog(Format("Tqo_SceneCtrl.RunEffect(%s)! kind=%d, event=%d", what, effect.Kind, effect.EventNo));
}

bool FireChained(int32_t eventNo, void* subject) {
  return Lir_Event != nullptr && Lir_Event->HappenChained(eventNo, subject);
}

// Kind 1: the lines of the speech, -1 an empty line.
bool RunSpeechLines(const TLir_Effect& effect, const TEffectSubject& subject) {
  if (Lir_Event != nullptr) Lir_Event->CloseFight = 1;
  TalkFormServices->Clear();
  std::vector<std::string> lines;
  lines.reserve(effect.TextIds.size());
  for (int32_t textNo : effect.TextIds)
    lines.push_back(textNo == kEmptyLine ? std::string() : EffectText(textNo));
  TalkFormServices->SetSpeaker(subject.npcNumber);
  TalkFormServices->SetPrompt(subject.name);
  TalkFormServices->ShowLines(lines);
  return true;
}

// Kind 9: a speech with the answers of the effect.
bool RunSpeechWithAnswers(const Tqo_SceneCtrl& scene, const TLir_Effect& effect,
                          const TEffectSubject& subject) {
  if (OwnIsMerchant() && std::find(kMerchantHiddenSpeeches.begin(), kMerchantHiddenSpeeches.end(),
                                   effect.Code) != kMerchantHiddenSpeeches.end()) {
    return false;
  }
  if (scene.SceneId == kShipSeaScene && subject.npcNumber == kShipKeeperNpc &&
      !EffectFacts().OwnShipExists()) {
    PostTicker(GB("要先领船出海喔!"));
    return false;
  }
  if (effect.Answers.size() > kTalkAnswerPlaces) {
    WriteScriptError("answers", effect);
    return false;
  }
  if (Lir_Event != nullptr) Lir_Event->CloseFight = 1;
  std::string speech = TalkFormServices->Speech();
  TalkFormServices->Clear();
  if (effect.Code != kKeepShownSpeech) speech = EffectText(effect.Code);
  TalkFormServices->SetPrompt(subject.name);
  TalkFormServices->SetSpeech(speech);
  std::vector<std::string> answers;
  for (const AnswerEntry& answer : effect.Answers) answers.push_back(EffectText(answer.TextNo));
  TalkFormServices->SetSpeaker(subject.npcNumber);
  TalkFormServices->SetAnswers(answers);
  TalkFormServices->ShowWithCallback(AnswerOfSceneTalk);
  return true;
}

// Kind 14: a ticker notice unless that exact text is already on the ticker.
bool RunNotice(const TLir_Effect& effect) {
  const std::string text = EffectText(effect.Code);
  const bool shown = EffectServices != nullptr && EffectServices->TickerHolds(text);
  if (!shown) PostTicker(text);
  return false;
}

// Kind 16: one of the candidate events, drawn with equal chance.
bool RunRandomEvent(const TLir_Effect& effect, void* subject) {
  if (effect.EventNos.empty()) {
    WriteScriptError("no events", effect);
    return false;
  }
  const uint32_t pick = Random(static_cast<uint32_t>(effect.EventNos.size()));
  FireChained(effect.EventNos[pick], subject);
  return false;
}

// Kind 28: lines, each with the portrait of its own NPC.
bool RunPortraitLines(const TLir_Effect& effect) {
  if (Lir_Event != nullptr) Lir_Event->CloseFight = 1;
  TalkFormServices->Clear();
  std::vector<int32_t> npcs;
  std::vector<std::string> texts;
  for (const TestEntry& pair : effect.PairList) {
    const auto textNo = static_cast<int32_t>(pair.Amount);
    npcs.push_back(textNo == kEmptyLine ? 0 : pair.Code);
    texts.push_back(textNo == kEmptyLine ? std::string() : EffectText(textNo));
  }
  TalkFormServices->ShowNpcLines(npcs, texts);
  return true;
}

// Kind 32: the collector restarted with this speech, then every candidate event fired; the server shows
// the collected conversation.
bool RunCollectAnswers(const TLir_Effect& effect, void* subject) {
  if (Lir_Event == nullptr) return false;
  Lir_Event->CollectorEffect->Clear();
  Lir_Event->CollectorEffect->Code = effect.Code;
  const std::vector<int32_t> events = effect.EventNos;
  for (int32_t eventNo : events) FireChained(eventNo, subject);
  return true;
}

// Kind 34: one answer for the collected conversation.
bool RunAddCollectedAnswer(const TLir_Effect& effect) {
  if (Lir_Event != nullptr) Lir_Event->CollectorEffect->AddPair(effect.Code, effect.Param);
  return true;
}

}  // namespace

TEffectSubject DescribeEffectSubject(void* subject) {
  TEffectSubject facts;
  if (subject == nullptr) return facts;
  facts.present = true;
  if (Lir_objArray != nullptr) {
    if (subject == &Lir_objArray->SpareObject) {
      facts.mapObject = true;
      facts.name = Lir_objArray->SpareObject.Name;
      return facts;
    }
    for (int32_t i = 0; i < static_cast<int32_t>(Lir_objArray->Objects.size()); ++i) {
      const TLir_Object* object = Lir_objArray->Objects[static_cast<size_t>(i)];
      if (object != subject) continue;
      facts.mapObject = true;
      facts.objectNumber = i;
      facts.npcNumber = object->Id > 0 ? object->Id : 0;
      facts.name = object->Name;
      return facts;
    }
  }
  // Scene objects are told by their owners: nothing here reads a pointer it cannot tell the class of.
  EffectFacts().DescribeSubject(subject, facts.npcNumber, facts.name);
  return facts;
}

TEffectServices& EffectFacts() {
  static TEffectsWithoutFeatures noFeatures;
  return EffectServices != nullptr ? *EffectServices : noFeatures;
}

bool AnswerOfSceneTalk(int32_t index) {
  return qo_SceneCtrl != nullptr && qo_SceneCtrl->AnswerTalkChoice(index);
}

bool OwnIsReservedPerson() {
  const int32_t id = ActorServices != nullptr ? ActorServices->OwnPersonId() : 0;
  return id >= 71 && id <= 400;
}

bool OwnIsMerchant() {
  const int32_t profession = ActorServices != nullptr ? ActorServices->OwnProfession() : 0;
  return (profession >= 11 && profession <= 18) || (profession >= 138 && profession <= 145);
}

void Tqo_SceneCtrl::RunEffect() {
  EffectBusy = 1;
  if (Effects.empty()) {
    FinishCurrentEffect();
    return;
  }
  TLir_Effect& effect = *Effects.front();
  void* const subjectPointer = EffectSubjects.empty() ? nullptr : EffectSubjects.front();
  const uint32_t finishedBefore = EffectsFinished;
  const TEffectSubject subject = DescribeEffectSubject(subjectPointer);
  // The conversation kinds need the window that ends them; without it they end at once.
  const bool talk = TalkFormServices != nullptr;

  bool stays = false;
  switch (effect.Kind) {
    case 1:
      stays = talk && RunSpeechLines(effect, subject);
      break;
    case 2:
    case 10:
    case 15:
    case 18:
    case 20:
    case 25:
    case 26:
    case 35:
      stays = RunHandoverEffect(*this);
      break;
    case 3:
      stays = RunSceneChangeEffect(*this);
      break;
    case 9:
      stays = talk && RunSpeechWithAnswers(*this, effect, subject);
      break;
    case 11:
      FireChained(effect.Param, subjectPointer);
      break;
    case 14:
      stays = RunNotice(effect);
      break;
    case 16:
      stays = RunRandomEvent(effect, subjectPointer);
      break;
    case 19:
      // The special functions end the effect themselves or leave it for their window.
      RunSpecialFunction(effect, subjectPointer);
      return;
    case 22:
      if (qo_MsgSender != nullptr) qo_MsgSender->SendEventEffect(effect.EventNo, effect.Index);
      break;
    case 27:
      RunSecondSpecial(effect, subjectPointer);
      return;
    case 28:
      stays = talk && RunPortraitLines(effect);
      break;
    case 32:
      stays = RunCollectAnswers(effect, subjectPointer);
      break;
    case 34:
      stays = RunAddCollectedAnswer(effect);
      break;
    default:
      // 0, 4..8, 12, 13, 17, 21, 23, 24, 29..31, 33 and every unknown kind end at once.
      break;
  }
  // A carrier may already have ended the effect while it ran; only the same head is ended here.
  if (!stays && EffectsFinished == finishedBefore) FinishCurrentEffect();
}
