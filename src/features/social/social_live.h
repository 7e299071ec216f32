// The running client's family and friends service (TGmToolServices): the own child's windows, the
// name lists, the server notices, mail, marriage and the game-master windows with the music chooser,
// channel hot keys and chat colours. Each area defines its members in its own file
// (social_live_<area>.cpp); members no area overrides answer the defaults.
#pragma once

#include "services/gm_tool_services.h"

class TSocialLive : public TGmToolServices {
 public:
  // --- child: the own child window and its item windows (social_live_child.cpp)
  void OpenOwnChildInfo() override;
  // --- end child

  // --- kids: the child function menu, the visit view, the resource and pick-up lists
  // (social_live_kids.cpp)
  // --- end kids

  // --- lists: the friend, ignore and refuse lists (social_live_lists.cpp)
  bool NameListWindowExists() override;
  void OpenNameList(int32_t list, const std::string& text) override;
  void UpdateNameList(const std::string& text) override;
  // --- end lists

  // --- notices: the server notice family and its numbered notices (social_live_notices.cpp)
  // --- end notices

  // --- mail: the mail store, archive, write-mail, mailbox, read and friend-picker windows
  // (social_live_mail.cpp)
  void OpenWriteMailWindow() override;
  void OpenSectMailWindow() override;
  void OpenOrgMailWindow() override;
  void ShowMailList(const std::vector<std::string>& lines) override;
  void SetReadMailTitle(const std::string& title) override;
  void ShowLetter(const std::string& text) override;
  // --- end mail

  // --- marriage: wedding booking, prizes, the proposal answer and invitations
  // (social_live_marriage.cpp)
  bool WeddingWindowExists(TWeddingWindow window) override;
  void OpenWeddingBooking(int32_t mode, const std::string& text) override;
  void OpenWeddingGifts(int32_t mode, const std::string& text) override;
  void FillInvitationCards(const std::string& text) override;
  void AddInvitationCards(const std::string& text) override;
  void OpenInvitationCard(const std::string& text) override;
  void AskMarriage(int32_t proposerId, const std::string& question) override;
  // --- end marriage

  // --- gm: the game-master windows and monitor, the music chooser, channel hot keys and chat colours
  // (social_live_gm.cpp)
  void OpenChatColourWindow() override;
  bool GmWindowExists() override;
  // The command window's last jump target (Alt+T jumps there again).
  int32_t GmTargetId() override;
  std::string GmWindowText() override;
  // F9: the monitor goes off; the command window, made and registered on first use, shows its rows.
  void OpenGmWindow() override;
  void ShowAttributeLines(const std::vector<std::string>& lines, int32_t lineCount) override;
  void ShowLockLines(const std::vector<std::string>& lines, int32_t lineCount) override;
  void SetLockLines(const std::vector<std::string>& lines, int32_t lineCount) override;
  void QueueHideGmWindow() override;
  int32_t GmMonitorIntervalMinutes() override;
  bool GmMonitoringOn() override;
  // --- end gm
};

// The one instance; InstallSocialServices sets GmToolServices to it.
TSocialLive& SocialLive();
void InstallSocialServices();
