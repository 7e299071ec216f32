// The do-nothing answers of the gm tool services interfaces for test doubles: a double derives from its base
// here and overrides what its test needs.
#pragma once

#include "services/gm_tool_services.h"

class TNullGmToolServices : public TGmToolServices {
 public:
  void OpenOwnChildInfo() override {}
  bool GmWindowExists() override { return false; }
  int32_t GmTargetId() override { return 0; }
  std::string GmWindowText() override { return {}; }
  void OpenGmWindow() override {}
  void OpenWriteMailWindow() override {}
  void OpenChatColourWindow() override {}
  void ShowMailList(const std::vector<std::string>& /*lines*/) override {}
  void SetReadMailTitle(const std::string& /*title*/) override {}
  void ShowLetter(const std::string& /*text*/) override {}
  void OpenSectMailWindow() override {}
  bool NameListWindowExists() override { return false; }
  void OpenNameList(int32_t /*list*/, const std::string& /*text*/) override {}
  void UpdateNameList(const std::string& /*text*/) override {}
  void ShowAttributeLines(const std::vector<std::string>& /*lines*/, int32_t /*lineCount*/) override {}
  void ShowLockLines(const std::vector<std::string>& /*lines*/, int32_t /*lineCount*/) override {}
  void QueueHideGmWindow() override {}
  int32_t GmMonitorIntervalMinutes() override { return 0; }
  bool GmMonitoringOn() override { return false; }
  bool WeddingWindowExists(TWeddingWindow /*window*/) override { return false; }
  void OpenWeddingBooking(int32_t /*mode*/, const std::string& /*text*/) override {}
  void OpenWeddingGifts(int32_t /*mode*/, const std::string& /*text*/) override {}
  void FillInvitationCards(const std::string& /*text*/) override {}
  void AddInvitationCards(const std::string& /*text*/) override {}
  void OpenInvitationCard(const std::string& /*text*/) override {}
  void AskMarriage(int32_t /*proposerId*/, const std::string& /*question*/) override {}
  void OpenOrgMailWindow() override {}
  void SetLockLines(const std::vector<std::string>& /*lines*/, int32_t /*lineCount*/) override {}
};
