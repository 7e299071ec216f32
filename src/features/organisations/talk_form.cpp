// The NPC conversation window: its pages, speakers and answers, its drawing and clicks, and the
// conversation service that the scene's talk effects use.
#include "features/organisations/talk_form.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/ranges.h"
#include "common/text_utils.h"
#include "media/figure_drawing.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "media/role_drawing.h"
#include "scene/event_pack.h"
#include "scene/npc_data.h"
#include "scene/scene_ctrl.h"
#include "ui/buttons.h"
#include "ui/display_target.h"
#include "ui/interface_pictures.h"
#include "ui/picture_windows.h"
#include "ui/scene_object.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// One reused modal window holds either a speech with numbered answers or a run of pages read one
// after another. The caller sets speaker, name, speech and answers, then a show method marks the
// layout as pending, and the first paint settles the starting page and the buttons. A speech ends
// in MouseDown, which runs the stored answer method; pages end through NextPage and
// CloseConversation. Both endings finish the scene's current effect and reset the event pack's
// Busy. TalkFormLive passes the scene's calls on to the window and does nothing while there is
// none.
Tqo_TalkForm* qo_TalkForm = nullptr;

namespace {

constexpr int32_t kTalkLeft = 100;
constexpr int32_t kTalkTop = 100;
constexpr int32_t kTalkWidth = 591;
constexpr int32_t kTalkHeight = 339;
// Places relative to the window's top-left corner.
constexpr int32_t kTalkPortraitX = 50;
constexpr int32_t kTalkPortraitY = 58;
constexpr int32_t kTalkFigureX = 110;
constexpr int32_t kTalkFigureY = 158;
constexpr int32_t kTalkFigureClipRight = 170;
constexpr int32_t kTalkFigureClipBottom = 178;
constexpr int32_t kTalkFigureAction = 5;
constexpr int32_t kTalkFigureDirection = 2;
constexpr int32_t kTalkNameCentreX = 102;
constexpr int32_t kTalkNameY = 211;
constexpr int32_t kTalkNameWrap = 200;
constexpr int32_t kTalkNpcTextX = 205;
constexpr int32_t kTalkNpcTextY = 48;
constexpr int32_t kTalkTextWrap = 335;
constexpr int32_t kTalkTextLineHeight = 20;
constexpr int32_t kTalkAnswerLineHeight = 17;
constexpr int32_t kTalkAnswerTextOffset = 18;
// The answer rectangles: 40 bytes a line, 15 pixels a line, 2 pixels between answers.
constexpr int32_t kTalkAnswerLeft = 205;
constexpr int32_t kTalkAnswerRight = 520;
constexpr int32_t kTalkFirstAnswerTop = 230;
constexpr int32_t kTalkAnswerBytesPerLine = 40;
constexpr int32_t kTalkAnswerPixelsPerLine = 15;
constexpr int32_t kTalkAnswerGap = 2;
// The rectangles as the window is made, before any answer replaces them.
constexpr int32_t kTalkMadeAnswerTop = 228;
constexpr int32_t kTalkMadeAnswerRight = 400;
constexpr int32_t kTalkMadeAnswerStep = 17;
// Own portrait groups: the plain portraits, and the merchant ranks' group.
constexpr int32_t kTalkPlainPortraitGroup = 0;
constexpr int32_t kTalkMerchantPortraitGroup = 4;
constexpr int32_t kTalkPortraitNumbers = 16;
constexpr int32_t kTalkWomanFaceOffset = 127;

TTalkFormLive TalkFormLive;

const bool kTalkFormRegistered =
    RegisterWindowFactory("Tqo_TalkForm", []() -> Tqo_GrBasic* { return new Tqo_TalkForm; });

std::string TalkPageText(const std::string& text) {
  return CutToWholeCharacters(text, Tqo_TalkForm::kPageBytes);
}

// The record of an NPC id in the NPC table; record 0 (all empty) when the id has none.
const NpcRecord& TalkNpcRecord(int32_t npcId) {
  // The range is tested before the cast, which would otherwise wrap: id 65537 would become 1 and
  // find another NPC's record.
  const uint16_t index = Within(npcId, 0, 0xFFFF) ? FindNpcRecord(static_cast<uint16_t>(npcId)) : 0;
  return NpcMainTable.Records[index];
}

// The width the name takes: 3.4 pixels a byte, rounded down.
int32_t TalkNameHalfWidth(const std::string& text) {
  // Multiplied before dividing so that integer arithmetic keeps the 3.4: 8 bytes give 272 / 10 =
  // 27. PromptXFor takes this off the centre to find the left edge of the name.
  return 34 * static_cast<int32_t>(text.size()) / 10;
}

void DrawTalkText(int32_t x, int32_t y, uint16_t colour, int32_t wrap, int32_t lineHeight,
                  const std::string& text) {
  DrawSmallWidgetText(x, y, 1, colour, 0, wrap, lineHeight, text);
}

std::string TalkOwnName() {
  return qo_Role != nullptr ? qo_Role->GetOwnName() : std::string();
}

}  // namespace

Tqo_TalkForm::Tqo_TalkForm() {
  // The window must be placed first, as the answer rectangles below are built from left and top.
  // They hold screen coordinates, not places relative to the window.
  SetUpPictureWindow(this, kTalkLeft, kTalkTop, kTalkWidth, kTalkHeight, "tlk002");
  upperButton = MakePictureButton(this, false, 490, 190, 36, 20, "arr202");
  // Both buttons turn the page. At most one is shown at a time, beside the text of whoever is
  // speaking.
  upperButton->onClick = [this](TObject*, int32_t) { NextPage(); };
  lowerButton = MakePictureButton(this, false, 490, 300, 36, 20, "arr202");
  lowerButton->onClick = [this](TObject*, int32_t) { NextPage(); };
  for (int32_t i = 0; i < kMaxAnswers; ++i) {
    answerRects[static_cast<size_t>(i)] = {
        left + kTalkAnswerLeft, top + kTalkMadeAnswerTop + kTalkMadeAnswerStep * i,
        left + kTalkMadeAnswerRight,
        top + kTalkMadeAnswerTop + kTalkMadeAnswerStep + kTalkMadeAnswerStep * i};
  }
  answerColours.fill(kTextColour);
}

Tqo_TalkForm::~Tqo_TalkForm() {
  if (qo_TalkForm == this) qo_TalkForm = nullptr;
}

// --- The conversation's operations ---------------------------------------------------------------------

void Tqo_TalkForm::Clear() {
  // answerCount keeps its value; it is answersPresent that stops old answers from being drawn or
  // clicked. Pages are emptied only up to pageCount, so that count must be reset after the loop.
  for (std::string& answer : answers) answer.clear();
  prompt.clear();
  for (int32_t i = 0; i < std::min(pageCount, kMaxPages); ++i) pages[static_cast<size_t>(i)].clear();
  pageCount = 0;
  answersPresent = 0;
}

int32_t Tqo_TalkForm::PromptXFor(const std::string& text) const {
  // An 8-byte name starts 102 - 27 = 75 pixels from the window's left edge.
  return left + kTalkNameCentreX - TalkNameHalfWidth(text);
}

void Tqo_TalkForm::SetPrompt(const std::string& text) {
  prompt = text;
  promptY = top + kTalkNameY;
  promptX = PromptXFor(text);
}

void Tqo_TalkForm::SetNpc(const TSceneObject* person) {
  // The window only keeps the pointer and does not own the person. A null person clears portrait
  // and figure, an NPC is looked up by id, and any other kind of object shows the own portrait.
  partner = person;
  if (person == nullptr) {
    portrait = kNoPortrait;
    figure = kNoPortrait;
  } else if (person->SceneKind() == TSceneObjectKind::Npc) {
    SetSpeakerNpc(person->Id());
  } else {
    portrait = kOwnPortrait;
    figure = kOwnPortrait;
  }
}

void Tqo_TalkForm::SetSpeakerNpc(int32_t npcId) {
  const NpcRecord& record = TalkNpcRecord(npcId);
  // Portrait 0 in the record means that there is none; DrawPortrait then falls back on the figure.
  portrait = record.portrait != 0 ? FindInterfacePictureId(Format("s%d", record.portrait)) : kNoPortrait;
  figure = record.figure;
}

void Tqo_TalkForm::SetSpeech(const std::string& text) {
  // Only the first page's text changes here; ShowWithCallback is what sets the page count to 1.
  pages[0] = TalkPageText(text);
}

void Tqo_TalkForm::SetAnswer(int32_t index, const std::string& text) {
  // Answers must be set in rising order from 0: each rectangle hangs below the one before it, and
  // the count becomes index + 1, so setting a lower index again drops the later answers.
  if (!Within(index, 0, kMaxAnswers - 1)) return;
  const auto bytes = static_cast<int32_t>(text.size());
  // Rounded up to whole lines. A first answer of 41 bytes takes 2 lines or 30 pixels, from 230 to
  // 260 below the window's top, and the next answer starts at 262.
  const int32_t lines = (bytes + kTalkAnswerBytesPerLine - 1) / kTalkAnswerBytesPerLine;
  const int32_t height = kTalkAnswerPixelsPerLine * lines;
  const int32_t answerTop = index == 0 ? top + kTalkFirstAnswerTop
                                       : answerRects[static_cast<size_t>(index - 1)].Bottom + kTalkAnswerGap;
  answerRects[static_cast<size_t>(index)] = {left + kTalkAnswerLeft, answerTop, left + kTalkAnswerRight,
                                             answerTop + height};
  answers[static_cast<size_t>(index)] = text;
  answerCount = index + 1;
  answersPresent = 1;
}

void Tqo_TalkForm::SetAnswers(const std::vector<std::string>& texts) {
  // Texts beyond kMaxAnswers are dropped. An empty list changes nothing, so earlier answers stay
  // unless Clear ran first.
  const auto count = std::min<size_t>(texts.size(), kMaxAnswers);
  for (size_t i = 0; i < count; ++i) SetAnswer(static_cast<int32_t>(i), texts[i]);
}

void Tqo_TalkForm::ShowWithCallback(TTalkAnswerEvent answer) {
  layoutPending = 1;
  pageCount = 1;
  answerMethod = std::move(answer);
  // The number tells MouseDown whether the answer method started another conversation in this
  // window.
  ++conversation_;
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->SetModal(true, this);
    qo_MenuHandler->FocusWidget(this);
  } else {
    SetVisible(true);
  }
}

void Tqo_TalkForm::CopyPages(const std::vector<std::string>& texts) {
  layoutPending = 1;
  // Texts beyond kMaxPages are dropped. answersPresent is not touched, so answers left from a
  // speech must be removed with Clear first; otherwise Paint keeps showing page 0 in the NPC's
  // place.
  pageCount = static_cast<int32_t>(std::min<size_t>(texts.size(), kMaxPages));
  currentPage = 0;
  for (int32_t k = 0; k < pageCount; ++k)
    pages[static_cast<size_t>(k)] = TalkPageText(texts[static_cast<size_t>(k)]);
  ++conversation_;
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->QueueShow(this);
    qo_MenuHandler->SetModal(true, this);
  } else {
    SetVisible(true);
  }
}

void Tqo_TalkForm::ShowPages(const std::vector<std::string>& texts) {
  CopyPages(texts);
}

void Tqo_TalkForm::TakeScriptSpeaker(int32_t npcId) {
  SetSpeakerNpc(npcId);
  SetPrompt(TalkNpcRecord(npcId).name.str());
}

void Tqo_TalkForm::ShowScript(const std::vector<int32_t>& speakers, const std::vector<std::string>& texts) {
  // The first page's speaker is taken before anything is shown; an empty list gives id 0 and so
  // the empty record. After that, speakers and texts run in parallel: entry k speaks page k, and 0
  // stands for the own person.
  TakeScriptSpeaker(speakers.empty() ? 0 : speakers.front());
  speakerIds = speakers;
  scriptTexts = texts;
  CopyPages(texts);
}

void Tqo_TalkForm::ShowPageButtons(bool npcPage) {
  upperButton->SetVisible(npcPage);
  lowerButton->SetVisible(!npcPage);
}

void Tqo_TalkForm::UpdatePageButtons() {
  // Leading empty pages are skipped, but the last page is kept even when empty, so the index stays
  // within the copied pages.
  currentPage = 0;
  while (currentPage < pageCount - 1 && pages[static_cast<size_t>(currentPage)].empty()) ++currentPage;
  // On the last page with answers the player goes on by choosing one, so neither page button is
  // shown.
  if (pageCount == currentPage + 1 && answersPresent != 0) {
    upperButton->SetVisible(false);
    lowerButton->SetVisible(false);
    return;
  }
  ShowPageButtons(NpcSpeaksOn(currentPage));
}

void Tqo_TalkForm::NextPage() {
  // A press on the last page ends the conversation and leaves script mode, so that the next set of
  // plain pages alternates its speakers again.
  if (pageCount == currentPage + 1) {
    CloseConversation();
    scripted = 0;
    return;
  }
  // The bound is tested before the page is read: the loop never reads past the last copied page.
  ++currentPage;
  while (currentPage < pageCount && pages[static_cast<size_t>(currentPage)].empty()) ++currentPage;
  // Every remaining page was empty, so there is nothing left to show.
  if (currentPage >= pageCount) {
    CloseConversation();
    return;
  }
  if (scripted != 0) {
    // A speaker list shorter than the pages leaves the rest to the own person.
    const int32_t speaker = currentPage < static_cast<int32_t>(speakerIds.size())
                                ? speakerIds[static_cast<size_t>(currentPage)]
                                : 0;
    // For the own person the NPC's portrait and name stay stored; Paint passes over them because
    // NpcSpeaksOn is false for that page.
    if (speaker != 0) TakeScriptSpeaker(speaker);
    ShowPageButtons(speaker != 0);
    return;
  }
  // Without a script the speakers alternate: page 0 is the own person, page 1 the NPC, page 2 the
  // own person again.
  ShowPageButtons(currentPage % 2 == 1);
}

void Tqo_TalkForm::EndModality() {
  // Modality is released only if this window holds it, so closing a conversation does not take it
  // from another window.
  if (qo_MenuHandler != nullptr && qo_MenuHandler->modalWindow == this) qo_MenuHandler->SetModal(false, this);
}

// This is the end of a paged conversation. The answer method is not run; the scene learns of the
// end by its current effect being finished.
void Tqo_TalkForm::CloseConversation() {
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->QueueHide(this);
  } else {
    SetVisible(false);
  }
  EndModality();
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->FinishCurrentEffect();
  if (Lir_Event != nullptr) Lir_Event->Busy = 0;
}

void Tqo_TalkForm::HideNow() {
  // Only the visibility changes: modality, the scene's effect and Busy stay as they are, unlike in
  // CloseConversation.
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->SetWindowVisible(this, false);
  } else {
    SetVisible(false);
  }
}

// --- What the window shows -----------------------------------------------------------------------------

bool Tqo_TalkForm::NpcSpeaksOn(int32_t page) const {
  // In a script the page's own entry decides, and a page without an entry belongs to the own
  // person. Otherwise the odd pages are the NPC's, and with answers present every page is.
  if (scripted != 0) {
    return Within(page, 0, static_cast<int32_t>(speakerIds.size()) - 1) &&
           speakerIds[static_cast<size_t>(page)] != 0;
  }
  return page % 2 == 1 || answersPresent != 0;
}

bool Tqo_TalkForm::ShowsOwnSpeakerOn(int32_t page) const {
  // SetNpc stores kOwnPortrait for a partner that is no NPC, so in plain conversations the own
  // portrait and name then appear on the NPC's pages too. A script names its speakers page by page
  // and ignores this.
  return !NpcSpeaksOn(page) || (portrait == kOwnPortrait && scripted == 0);
}

int32_t Tqo_TalkForm::AnswerAt(int32_t x, int32_t y) const {
  // The result counts from 1 so that 0 can mean no answer; should rectangles overlap, the last one
  // wins.
  int32_t chosen = 0;
  for (int32_t i = 1; i <= std::min(answerCount, kMaxAnswers); ++i) {
    if (answerRects[static_cast<size_t>(i - 1)].Contains(x, y)) chosen = i;
  }
  return chosen;
}

bool Tqo_TalkForm::OwnPortraitPlace(uint8_t sex, int32_t face, uint8_t rank, int32_t& group,
                                    int32_t& number) {
  // Any other sex is refused before OwnPortraitId uses sex - 1 as an index.
  if (!Within(sex, 1, 2)) return false;
  group = kTalkMerchantPortraitGroup;
  if (rank == 11 || rank == 138) {
    number = 1;
  } else if (rank == 12 || rank == 139) {
    number = 3;
  } else if (Within(rank, 13, 18)) {
    // Two rank ranges share the portraits 5 to 10: rank 13 gives 13 - 8 = 5 and rank 140 gives 140
    // - 135 = 5, while 18 and 145 both give 10.
    number = rank - 8;
  } else if (Within(rank, 140, 145)) {
    number = rank - 135;
  } else {
    group = kTalkPlainPortraitGroup;
    // A woman's faces are numbered from 128, so 128 becomes 1 and 143 becomes 16. A face that
    // falls outside 1..16 is refused by the last test.
    number = sex == 2 ? face - kTalkWomanFaceOffset : face;
  }
  return Within(number, 1, kTalkPortraitNumbers);
}

int32_t Tqo_TalkForm::OwnPortraitId() {
  if (qo_Role == nullptr || qo_CachePicDB == nullptr) return -1;
  const Tqo_Man* own = OwnPersonOrNull();
  int32_t group = 0;
  int32_t number = 0;
  // Without an own person the rank counts as 0, which leads to the plain portraits.
  if (!OwnPortraitPlace(qo_Role->Sex, qo_Role->HeadNumber, own != nullptr ? own->GetFactionRank() : 0, group,
                        number)) {
    return -1;
  }
  return qo_CachePicDB->GetHeadPictureId(qo_Role->Sex - 1, group, number);
}

void Tqo_TalkForm::DrawPortrait(bool ownSpeaker) const {
  const int32_t x = left + kTalkPortraitX;
  const int32_t y = top + kTalkPortraitY;
  // The own portrait goes first, then the NPC's portrait picture. The figure is drawn only when
  // there is no such picture, clipped to 120 by 120 pixels from the portrait's corner (50 to 170
  // across, 58 to 178 down).
  if (ownSpeaker) {
    DrawInterfacePicture(OwnPortraitId(), x, y, false);
  } else if (portrait >= 0) {
    DrawInterfacePicture(portrait, x, y, false);
  } else if (figure > 0 && mainrole != nullptr && DXDraw != nullptr) {
    DrawFigureInRect(*mainrole, left + kTalkFigureX, top + kTalkFigureY, this, figure, kTalkFigureAction,
                     kTalkFigureDirection, 0, *DXDraw,
                     TRect{x, y, left + kTalkFigureClipRight, top + kTalkFigureClipBottom}, 0);
  }
}

void Tqo_TalkForm::DrawSpeakerName(bool ownSpeaker) const {
  if (ownSpeaker) {
    // The own name is placed anew at each paint, while promptX belongs to the NPC's name and was
    // fixed by SetPrompt.
    const std::string name = TalkOwnName();
    DrawTalkText(PromptXFor(name), top + kTalkNameY, kTextColour, kTalkNameWrap, kTalkTextLineHeight, name);
  } else {
    DrawTalkText(promptX, promptY, kTextColour, kTalkNameWrap, kTalkTextLineHeight, prompt);
  }
}

void Tqo_TalkForm::DrawAnswers() const {
  for (int32_t i = 1; i <= std::min(answerCount, kMaxAnswers); ++i) {
    const TRect& place = answerRects[static_cast<size_t>(i - 1)];
    const uint16_t colour = answerColours[static_cast<size_t>(i - 1)];
    DrawTalkText(place.Left, place.Top, colour, kTalkTextWrap, kTalkAnswerLineHeight, Format("%d.", i));
    DrawTalkText(place.Left + kTalkAnswerTextOffset, place.Top, colour, kTalkTextWrap, kTalkAnswerLineHeight,
                 answers[static_cast<size_t>(i - 1)]);
  }
}

void Tqo_TalkForm::Paint() {
  // The layout waits for the first paint after a show, when pages and answers are both in place.
  // The flag is cleared so that later paints do not throw the reader back to the first page.
  if (layoutPending != 0) {
    layoutPending = 0;
    UpdatePageButtons();
  }
  DrawInterfacePicture(pictureId, left, top, true);
  const bool npcPage = NpcSpeaksOn(currentPage);
  DrawPortrait(ShowsOwnSpeakerOn(currentPage));
  DrawSpeakerName(ShowsOwnSpeakerOn(currentPage));
  // NextPage can leave currentPage equal to pageCount when only empty pages remained, and the
  // hiding is merely queued. The clamp keeps a paint in between inside the array.
  const std::string& page = pages[static_cast<size_t>(std::clamp(currentPage, 0, kMaxPages - 1))];
  // With answers the speech is always page 0, in the NPC's place. An own page is drawn where the
  // first answer would stand, below the NPC's text.
  if (answersPresent != 0) {
    DrawTalkText(left + kTalkNpcTextX, top + kTalkNpcTextY, kTextColour, kTalkTextWrap, kTalkTextLineHeight,
                 pages[0]);
  } else if (npcPage) {
    DrawTalkText(left + kTalkNpcTextX, top + kTalkNpcTextY, kTextColour, kTalkTextWrap, kTalkTextLineHeight,
                 page);
  } else {
    DrawTalkText(answerRects[0].Left, answerRects[0].Top, kTextColour, kTalkTextWrap, kTalkTextLineHeight,
                 page);
  }
  if (answersPresent != 0 && pageCount == currentPage + 1) DrawAnswers();
}

void Tqo_TalkForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // The colours are set before the base class paints, so the highlight follows the mouse within
  // the same frame.
  if (pageCount == currentPage + 1 && answersPresent != 0) {
    for (size_t i = 0; i < answerColours.size(); ++i) {
      answerColours[i] =
          answerRects[i].Contains(manager.MouseX(), manager.MouseY()) ? kHoverColour : kTextColour;
    }
  }
  Tqo_Form::PaintAndHitTest(manager);
}

void Tqo_TalkForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (answersPresent == 0) return;
  const int32_t chosen = AnswerAt(x, y);
  if (chosen == 0) return;
  // AnswerAt counts from 1, but chosenAnswer and the answer method count from 0.
  chosenAnswer = chosen - 1;
  // Released before the answer method runs; done later, it would take modality from a conversation
  // which that method had just opened.
  EndModality();
  // The answer method may start the next conversation in this window; that one stays shown.
  const uint32_t answered = conversation_;
  // Run from a copy, because ShowWithCallback may replace answerMethod during the call.
  const TTalkAnswerEvent method = answerMethod;
  if (method) method(chosen - 1);
  if (conversation_ == answered && qo_MenuHandler != nullptr) {
    qo_MenuHandler->QueueHide(this);
  } else if (conversation_ == answered) {
    SetVisible(false);
  }
  // Done whether or not a new conversation began: the effect that opened the answered one is over.
  if (Lir_Event != nullptr) Lir_Event->Busy = 0;
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->FinishCurrentEffect();
}

// --- The conversation service --------------------------------------------------------------------------

std::string TTalkFormLive::Speech() {
  return qo_TalkForm != nullptr ? qo_TalkForm->pages[0] : std::string();
}

void TTalkFormLive::Clear() {
  if (qo_TalkForm != nullptr) qo_TalkForm->Clear();
}

void TTalkFormLive::SetSpeaker(int32_t npcNumber) {
  if (qo_TalkForm == nullptr) return;
  if (npcNumber > 0) {
    qo_TalkForm->SetSpeakerNpc(npcNumber);
    return;
  }
  // With no NPC number the speaker is the first subject of the scene's effect. The address is only
  // compared until ScenePersonAt finds it among the present persons; without a match the portrait
  // is cleared.
  const void* subject = qo_SceneCtrl != nullptr && !qo_SceneCtrl->EffectSubjects.empty()
                            ? qo_SceneCtrl->EffectSubjects.front()
                            : nullptr;
  qo_TalkForm->SetNpc(ScenePersonAt(subject));
}

void TTalkFormLive::SetPrompt(const std::string& text) {
  if (qo_TalkForm != nullptr) qo_TalkForm->SetPrompt(text);
}

void TTalkFormLive::SetSpeech(const std::string& text) {
  if (qo_TalkForm != nullptr) qo_TalkForm->SetSpeech(text);
}

void TTalkFormLive::SetAnswers(const std::vector<std::string>& texts) {
  if (qo_TalkForm != nullptr) qo_TalkForm->SetAnswers(texts);
}

void TTalkFormLive::ShowWithCallback(TTalkAnswerEvent answer) {
  if (qo_TalkForm != nullptr) qo_TalkForm->ShowWithCallback(std::move(answer));
}

void TTalkFormLive::ShowLines(const std::vector<std::string>& lines) {
  if (qo_TalkForm != nullptr) qo_TalkForm->ShowPages(lines);
}

void TTalkFormLive::ShowNpcLines(const std::vector<int32_t>& npcNumbers,
                                 const std::vector<std::string>& texts) {
  if (qo_TalkForm == nullptr) return;
  // Set before the pages are shown, since the choice of speaker and button on every page depends
  // on it.
  qo_TalkForm->scripted = 1;
  qo_TalkForm->ShowScript(npcNumbers, texts);
}

bool TTalkFormLive::Visible() {
  return qo_TalkForm != nullptr && qo_TalkForm->visible;
}

void TTalkFormLive::Hide() {
  if (qo_TalkForm != nullptr) qo_TalkForm->HideNow();
}

Tqo_Man* ScenePersonAt(const void* address) {
  // The address is looked up among the manager's persons and never read through, so one that
  // belongs to no present person gives null.
  if (address == nullptr || qo_ManManager == nullptr) return nullptr;
  for (int32_t slot = 0; slot < qo_ManManager->Top(); ++slot) {
    Tqo_Man* person = qo_ManManager->GetMan(slot);
    if (person != nullptr && static_cast<const void*>(person) == address) return person;
  }
  return nullptr;
}

void CreateTalkForm() {
  // A second call keeps the existing window and the service as they are.
  if (qo_TalkForm != nullptr) return;
  qo_TalkForm = new Tqo_TalkForm;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(qo_TalkForm);
  TalkFormServices = &TalkFormLive;
}

void FreeTalkForm() {
  // The service is withdrawn first, and only if it is this one, even when the window is already
  // gone.
  if (TalkFormServices == &TalkFormLive) TalkFormServices = nullptr;
  if (qo_TalkForm == nullptr) return;
  // The manager has to drop its reference before the window is deleted; the destructor then sets
  // qo_TalkForm to null, so CreateTalkForm can make a new one.
  if (qo_MenuHandler != nullptr) qo_MenuHandler->ForgetElement(qo_TalkForm);
  delete qo_TalkForm;
}
