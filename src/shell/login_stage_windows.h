// What the stage controller asks of the login, second-password and new-character windows: the least
// it calls, so that the windows' own unit can fill it.
#pragma once

#include <memory>
#include <string>

class TLoginStageWindows {
 public:
  virtual ~TLoginStageWindows() = default;

  // Stage 1 begins: the login window is created, registered and shown; the second-password window is
  // created and registered.
  virtual void EnterLoginStage() = 0;
  // Stage 1 ends: the channel pop-up, the login window and the second-password window are removed from
  // the window manager and freed.
  virtual void LeaveLoginStage() = 0;
  // The server wants the passwords set (or the second password): the login window hides and the
  // second-password window's first editor gets the focus.
  virtual void ShowSecondPassword() = 0;
  // The login window is queued for hiding (the month card window takes its place).
  virtual void HideLogin() = 0;
  // Every refusal of the login: the login window keeps its code.
  virtual void KeepRefusalCode(int /*refusalCode*/) = 0;
  // A refusal of the login: the login window keeps the code and, once its message is closed, takes the
  // player's input again.
  virtual void ReturnToLogin(int /*refusalCode*/) = 0;
  // Whether the login window is visible.
  virtual bool LoginVisible() = 0;
  // The automatic login: the login window is filled with the remembered account and password and logs
  // in at once, with the busy pointer.
  virtual void AutomaticLogin(const std::string& /*account*/, const std::string& /*password*/) = 0;

  // Stage 2 begins: the new-character window with its month and date pop-ups is created and registered,
  // and its name editor gets the focus.
  virtual void EnterRoleStage() = 0;
  // Stage 2 ends: the three windows are removed and freed.
  virtual void LeaveRoleStage() = 0;
  // The wanted name is taken: the window accepts input again.
  virtual void NameTaken() = 0;
  // The name was accepted: the window is told it before the character is chosen.
  virtual void NameAccepted(const std::string& /*name*/) = 0;
  // The new-character window's creation record, written over `role`; nothing without that window.
  virtual void CreationRecord(std::string& /*role*/) = 0;
};

// Made once by the stage controller's creation. Until the windows exist this gives the empty base.
std::unique_ptr<TLoginStageWindows> CreateLoginStageWindows();
