// What the scene's conversation effects need of the NPC conversation window (Tqo_TalkForm): a speaker
// portrait, a prompt, a speech text, up to six numbered answers with a result callback, or text lines
// (plain or each with its own NPC's portrait) shown page by page.
// Filled by the NPC conversation window (Tqo_TalkForm, features/organisations/talk_form.h) while the world
// stage lasts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The conversation window's answer callback: the index of the answer taken; true when its event fired.
using TTalkAnswerEvent = std::function<bool(int32_t index)>;

class TTalkFormServices {
 public:
  virtual ~TTalkFormServices() = default;

  // The speech text that SetSpeech stored last.
  virtual std::string Speech() = 0;
  virtual void Clear() = 0;
  // The speaker's portrait by NPC number (0: none).
  virtual void SetSpeaker(int32_t /*npcNumber*/) = 0;
  virtual void SetPrompt(const std::string& /*text*/) = 0;
  virtual void SetSpeech(const std::string& /*text*/) = 0;
  // The answers, as many as texts are given.
  virtual void SetAnswers(const std::vector<std::string>& /*texts*/) = 0;
  // Each Show makes the window visible, modal and focused; the window ends the head effect of the scene
  // when it is closed or an answer is taken.
  virtual void ShowWithCallback(TTalkAnswerEvent /*answer*/) = 0;
  virtual void ShowLines(const std::vector<std::string>& /*lines*/) = 0;
  // Portrait lines: each line shows the portrait and name of its own NPC (0: none).
  virtual void ShowNpcLines(const std::vector<int32_t>& /*npcNumbers*/,
                            const std::vector<std::string>& /*texts*/) = 0;
  // --- service results: whether the window is visible, and hiding it (SetVisible false).
  virtual bool Visible() = 0;
  // The window hidden (Tqo_GrBasic.SetVisible false), as the job, bank and trade dialogues do.
  virtual void Hide() = 0;
};

// Set by the conversation window while it exists; null means there is none, and the conversation
// effects end at once.
extern TTalkFormServices* TalkFormServices;
