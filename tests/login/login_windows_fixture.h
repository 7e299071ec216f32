// The bench of the login-stage and recharge window tests: an 800 x 600 display under the null backend
// with fixture fonts and interface pictures, the window manager and the fake clock, and stand-ins for
// the stage controller, the shared message box and ticker, the own character and the card recharge
// that record what the windows ask of them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/msg_sender.h"
#include "link/server_link.h"
#include "login/login_stage_services.h"
#include "login/recharge_forms.h"
#include "services/actor_services.h"
#include "services/hud_services.h"
#include "services/shell_services.h"
#include "support/display_bench.h"
#include "support/null_actor_services.h"
#include "support/null_hud_services.h"
#include "support/null_login_stage_services.h"
#include "support/null_recharge_forms.h"
#include "support/null_shell_services.h"

class ScratchDir;

// An opaque picture strip of `frames` frames of width x height, every pixel `value`.
MrgFixtureEntry WindowPictureStrip(const std::string& name, int32_t width, int32_t height, int32_t frames,
                                   uint16_t value);

// The shell during the login stage: input is routed (stage 1), nothing is blocked.
class LoginStageShell : public TNullShellServices {
 public:
  int32_t Stage() override { return 1; }
};

// What the windows asked of the stage controller, one line per call ("connect ACCOUNT PASSWORD").
class RecordingStage : public TNullLoginStageServices {
 public:
  void SetServerAddress(const std::string& address, int32_t port) override;
  void Connect(const std::string& account, const std::string& password) override;
  void Relogin(const std::string& account, const std::string& password) override;
  void RememberServerAddress(const std::string& address) override;
  void CancelLoginAndClose() override { calls.push_back("cancel"); }
  void SetNewPassword(const std::string& text) override { calls.push_back("new password " + text); }
  void SetNewSecondPassword(const std::string& text) override { calls.push_back("new second " + text); }
  void RequestRoleName(const std::string& name) override { calls.push_back("name " + name); }
  bool IsForbiddenText(const std::string& text) override { return text == forbidden; }
  int32_t BaseAttribute(int32_t index) override { return baseAttributes.at(index); }
  int32_t ServerKind() override { return serverKind; }

  std::vector<std::string> calls;
  std::string forbidden = "\x01";
  std::vector<int32_t> baseAttributes = std::vector<int32_t>(7, 3);
  int32_t serverKind = 0;
};

// The shared message box (its texts and the actions its OK runs), the ticker and the birth pop-ups.
class RecordingHud : public TNullHudServices {
 public:
  void ShowMessageText(const std::string& text, std::function<void()> afterClose);
  void PostTickerNotice(const std::string& text, int32_t colour) override;
  Tqo_GrBasic* CreateBirthPopup(bool month) override;
  int32_t BirthPopupNumber(const Tqo_GrBasic* popup) override;
  // Presses OK on the last message box shown.
  void PressOk();

  std::vector<std::string> messages;
  std::vector<std::string> notices;
  std::vector<std::function<void()>> closers;
};

class FixedActors : public TNullActorServices {
 public:
  int32_t OwnPoints() override { return points; }
  uint16_t PaymentKindsMask() override { return mask; }
  int32_t points = 0;
  uint16_t mask = 0;
};

class RecordingRecharge : public TNullRechargeServices {
 public:
  bool BatchRechargeBusy() override { return busy; }
  void SendPointCardRecharge(const std::string& number, const std::string& password, uint8_t kind) override;
  void SendRechargeRefresh() override { calls.push_back("refresh"); }
  int32_t QrPictureId(uint8_t payKind) override;
  bool WriteQrBitmaps() override;
  void LoadQrPictures() override { calls.push_back("load qr"); }

  bool busy = false;
  bool written = false;
  int32_t qrPicture = -1;
  std::vector<std::string> calls;
};

class LoginWindowsTest : public DisplayBench {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Writes pic/menu.mrg with the default pictures of these windows plus `extra`, and makes the
  // interface picture store anew over it.
  void UseWindowPictures(std::vector<MrgFixtureEntry> extra = {});
  // Moves the fake clock and the frame tick on and applies the window manager's queues.
  void Advance(uint32_t ms);
  // One frame with the mouse at (x, y): the hit tests find what lies under it.
  void Frame(int32_t x, int32_t y);
  // A frame with the mouse there, then the left button pressed and released.
  void Click(int32_t x, int32_t y);
  // Typed bytes to the focused element; a key to the focused element.
  void Type(const std::string& text);
  void Key(uint16_t key);
  // The messages queued on the link since the last call, in hex.
  std::vector<std::string> Sent();

  static ScratchDir* root_;
  LoginStageShell shell_;
  RecordingStage stage_;
  RecordingHud hud_;
  FixedActors actors_;
  RecordingRecharge recharge_;
  std::unique_ptr<Tqo_Commute> link_;
  std::unique_ptr<Tqo_MsgSender> sender_;

 private:
  int32_t savedChineseType_ = 0;
};
