// The do-nothing answers of the talk services interfaces for test doubles: a double derives from its base
// here and overrides what its test needs.
#pragma once

#include "services/talk_services.h"

class TNullTalkFormServices : public TTalkFormServices {
 public:
  std::string Speech() override { return {}; }
  void Clear() override {}
  void SetSpeaker(int32_t /*npcNumber*/) override {}
  void SetPrompt(const std::string& /*text*/) override {}
  void SetSpeech(const std::string& /*text*/) override {}
  void SetAnswers(const std::vector<std::string>& /*texts*/) override {}
  void ShowWithCallback(TTalkAnswerEvent /*answer*/) override {}
  void ShowLines(const std::vector<std::string>& /*lines*/) override {}
  void ShowNpcLines(const std::vector<int32_t>& /*npcNumbers*/,
                    const std::vector<std::string>& /*texts*/) override {}
  bool Visible() override { return false; }
  void Hide() override {}
};
