// Tqo_TalkForm, the NPC conversation window: pages that the player and the NPC say in turn, scripted pages
// each with its own speaker, or one speech with up to six numbered answers; and the conversation service
// (TTalkFormServices) that the scene's talk effects, message 94 and the bank reach it through.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "services/talk_services.h"
#include "ui/form.h"

class TSceneObject;
class Tqo_Button;
class Tqo_Man;

class Tqo_TalkForm : public Tqo_Form {
 public:
  static constexpr int32_t kMaxPages = 64;
  static constexpr size_t kPageBytes = 250;
  static constexpr int32_t kMaxAnswers = 6;
  // The portrait and figure values that stand for no picture: the partner's figure is drawn (-1), or
  // the partner is no NPC and the own portrait is shown (-2).
  static constexpr int32_t kNoPortrait = -1;
  static constexpr int32_t kOwnPortrait = -2;
  static constexpr uint16_t kTextColour = 0xFFFF;
  static constexpr uint16_t kHoverColour = 0xF800;

  // At (100, 100), 591 x 339, background "tlk002", with the two page buttons; answer colours white,
  // no answers, not scripted.
  Tqo_TalkForm();
  ~Tqo_TalkForm() override;

  // --- The conversation's operations, in the orders the callers use them.
  // Empties the six answers, the prompt and the pages; the answer count, the portrait, the answer
  // rectangles and the scripted flag stay.
  void Clear();
  // The speaker name, placed centred on x + 102 by its byte length.
  void SetPrompt(const std::string& text);
  // The partner: none (-1 portrait and figure), an NPC (its record's portrait "s<n>" and figure) or any
  // other person (-2: the own portrait).
  void SetNpc(const TSceneObject* partner);
  // Portrait and figure from the NPC table's record of the id.
  void SetSpeakerNpc(int32_t npcId);
  // Page 1 := the text's first 250 bytes (cut at a whole character).
  void SetSpeech(const std::string& text);
  // Answer i (0-5): its rectangle below the one before (15 pixels a line of 40 bytes), its text; the
  // answer count becomes i + 1. Other indexes are refused.
  void SetAnswer(int32_t index, const std::string& text);
  void SetAnswers(const std::vector<std::string>& texts);
  // A question: one page; the answer method gets the chosen answer's index. The window becomes modal
  // and focused.
  void ShowWithCallback(TTalkAnswerEvent answer);
  // Pages, at most 64, turned with the page buttons; queued for showing and modal.
  void ShowPages(const std::vector<std::string>& texts);
  // Pages each with its speaker's NPC id (0: the player); the caller has set the scripted flag.
  void ShowScript(const std::vector<int32_t>& speakers, const std::vector<std::string>& texts);
  // The page buttons: the next non-empty page, or the conversation's end after the last.
  void NextPage();
  // Hides the window at once (the bank and the server's result codes close it this way).
  void HideNow();

  // --- What the window shows.
  // Whether the current page is the NPC's (else the player's).
  bool NpcSpeaksOn(int32_t page) const;
  // Whether the page shows the own portrait and name: the player's pages, and every page of a partner
  // that is no NPC outside the scripted dialogue.
  bool ShowsOwnSpeakerOn(int32_t page) const;
  // The answer (1-based) whose rectangle holds the screen point last, 0 for none.
  int32_t AnswerAt(int32_t x, int32_t y) const;
  // The own portrait's picture id by the own character's sex, face number and first rank byte; -1
  // without a portrait.
  static int32_t OwnPortraitId();
  // The portrait's group and number by sex, face number and rank byte (the merchant ranks take theirs
  // from group 4); false when the numbers lie outside the portrait table.
  static bool OwnPortraitPlace(uint8_t sex, int32_t face, uint8_t rank, int32_t& group, int32_t& number);

  void Paint() override;
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  // While answers are present: the answer under the click ends the conversation with its index.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // --- State (the window's fields).
  const TSceneObject* partner = nullptr;
  int32_t portrait = kNoPortrait;
  int32_t figure = kNoPortrait;
  uint8_t layoutPending = 0;
  uint8_t answersPresent = 0;
  std::string prompt;
  std::array<std::string, kMaxAnswers> answers{};
  std::array<TRect, kMaxAnswers> answerRects{};
  std::array<uint16_t, kMaxAnswers> answerColours{};
  int32_t answerCount = 0;
  int32_t currentPage = 0;
  int32_t pageCount = 0;
  TTalkAnswerEvent answerMethod;
  int32_t promptX = 0;
  int32_t promptY = 0;
  std::array<std::string, kMaxPages> pages{};
  Tqo_Button* upperButton = nullptr;
  Tqo_Button* lowerButton = nullptr;
  int32_t chosenAnswer = -1;
  uint8_t scripted = 0;
  std::vector<int32_t> speakerIds;
  std::vector<std::string> scriptTexts;

 private:
  // Copies the first min(n, 64) texts into the pages and starts at page 0.
  void CopyPages(const std::vector<std::string>& texts);
  // The first paint after a show: the first non-empty page and its button.
  void UpdatePageButtons();
  // Upper button for the NPC's pages, lower for the player's.
  void ShowPageButtons(bool npcPage);
  // The window hidden, modality ended, the scene's head effect finished.
  void CloseConversation();
  void EndModality();
  // The prompt and portrait of a scripted page's NPC.
  void TakeScriptSpeaker(int32_t npcId);
  int32_t PromptXFor(const std::string& text) const;
  void DrawPortrait(bool ownSpeaker) const;
  void DrawSpeakerName(bool ownSpeaker) const;
  void DrawAnswers() const;

  // Counts the shows, so that an answer method that starts the next conversation keeps it shown.
  uint32_t conversation_ = 0;
};

extern Tqo_TalkForm* qo_TalkForm;

// The conversation service over the one window (TalkFormServices while the window exists). SetSpeaker
// with an NPC number takes that NPC's record; without one the partner is the scene's head effect subject
// when that is a person of the scene (the own portrait and name), else none.
class TTalkFormLive : public TTalkFormServices {
 public:
  std::string Speech() override;
  void Clear() override;
  void SetSpeaker(int32_t npcNumber) override;
  void SetPrompt(const std::string& text) override;
  void SetSpeech(const std::string& text) override;
  void SetAnswers(const std::vector<std::string>& texts) override;
  void ShowWithCallback(TTalkAnswerEvent answer) override;
  void ShowLines(const std::vector<std::string>& lines) override;
  void ShowNpcLines(const std::vector<int32_t>& npcNumbers, const std::vector<std::string>& texts) override;
  bool Visible() override;
  void Hide() override;
};

// The person of the scene (qo_ManManager) at the address, found by comparing pointers only; null for
// anything else (an NPC, a map object, a freed person).
Tqo_Man* ScenePersonAt(const void* address);

// Makes the window once at the world stage, registers it and sets TalkFormServices; FreeTalkForm undoes
// both.
void CreateTalkForm();
void FreeTalkForm();
