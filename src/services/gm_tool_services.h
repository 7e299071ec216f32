// Family, friends, mail and GM tools' service (TGmToolServices); filled in the running client by
// TSocialLive (features/social/social_live.h, InstallSocialServices, called by main).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The wedding windows that the marriage messages open.
enum class TWeddingWindow { Booking, Gifts, InvitationCards, CardReading, Proposal };

// Family, friends, mail and GM tools: the game master's command window (TVO_GMForm).
class TGmToolServices {
 public:
  virtual ~TGmToolServices() = default;
  // The own child's window (TDox_ChildMenu): made with kind 9, registered and opened on its information
  // page when it does not exist; nothing when it does.
  virtual void OpenOwnChildInfo() = 0;
  virtual bool GmWindowExists() = 0;
  // The window's last jump target (Alt+T jumps there again); 0 while there is none.
  virtual int32_t GmTargetId() = 0;
  // The text typed in the window (message 115 carries it when it is not empty).
  virtual std::string GmWindowText() = 0;
  // Creates and registers the window on first use, then opens it (TVO_GMForm.Open).
  virtual void OpenGmWindow() = 0;
  // The write-mail window (TLir_EditMailForm), made and registered on first use: recipient and title
  // emptied, the title re-laid out, the recipient focused (which shows the window).
  virtual void OpenWriteMailWindow() = 0;
  // The chat colour window (TDox_SetNoteColor): created, registered and shown modal.
  virtual void OpenChatColourWindow() = 0;
  // --- mail: the mail list window (TLir_ListMailForm), made and registered on first use, shows the lines
  // and is focused; the read-mail window (TLir_ReadMailForm): its title label shows a letter's title
  // while the window exists, and ShowLetter makes and registers it on first use, sets its text box and
  // focuses it.
  virtual void ShowMailList(const std::vector<std::string>& /*lines*/) = 0;
  virtual void SetReadMailTitle(const std::string& /*title*/) = 0;
  virtual void ShowLetter(const std::string& /*text*/) = 0;
  // The write-mail window opened for the whole sect (Tqo_StageCtrl.OpenSectMailEditor's OK).
  virtual void OpenSectMailWindow() = 0;
  // --- end mail
  // --- The refuse list of the utility replies: the name-list window (TDox_StopListen), whether it
  // exists, made, registered and opened on a list with the text (OpenList), and UpdateList.
  virtual bool NameListWindowExists() = 0;
  virtual void OpenNameList(int32_t /*list*/, const std::string& /*text*/) = 0;
  virtual void UpdateNameList(const std::string& /*text*/) = 0;
  // --- Player record view, battle counts and lock list: the text window (TVO_ShowAtrForm) and the
  // lock-list window (TVO_LockForm), each made and registered on first use, take their lines and line
  // count and are shown (ShowList); the game master window queued for hiding; its monitoring interval
  // (minutes).
  virtual void ShowAttributeLines(const std::vector<std::string>& /*lines*/, int32_t /*lineCount*/) = 0;
  virtual void ShowLockLines(const std::vector<std::string>& /*lines*/, int32_t /*lineCount*/) = 0;
  virtual void QueueHideGmWindow() = 0;
  virtual int32_t GmMonitorIntervalMinutes() = 0;
  // The main window's monitoring flag, which the game master window sets while a player is watched.
  virtual bool GmMonitoringOn() = 0;
  // --- Marriage: the wedding windows, each a single window: whether it exists, and made, registered and
  // opened: the booking window (TDox_BookWedding.Open, mode 1 or 2), the gift window (TDox_WedGift, mode
  // 1 without text or 2 with it), the invitation cards (TDox_RcvInvit.Fill; AddCards on the existing
  // one), the card reading window (TDox_ReadInvit) and the proposal window (TDox_AskMarry: its proposer
  // id, then ShowQuestion).
  virtual bool WeddingWindowExists(TWeddingWindow /*window*/) = 0;
  virtual void OpenWeddingBooking(int32_t /*mode*/, const std::string& /*text*/) = 0;
  virtual void OpenWeddingGifts(int32_t /*mode*/, const std::string& /*text*/) = 0;
  virtual void FillInvitationCards(const std::string& /*text*/) = 0;
  virtual void AddInvitationCards(const std::string& /*text*/) = 0;
  virtual void OpenInvitationCard(const std::string& /*text*/) = 0;
  virtual void AskMarriage(int32_t /*proposerId*/, const std::string& /*question*/) = 0;
  // The write-mail window opened for every member of the own organisation.
  virtual void OpenOrgMailWindow() = 0;
  // The lock-list window, made and registered on first use, takes its lines and line count without
  // being shown.
  virtual void SetLockLines(const std::vector<std::string>& /*lines*/, int32_t /*lineCount*/) = 0;
};
extern TGmToolServices* GmToolServices;
