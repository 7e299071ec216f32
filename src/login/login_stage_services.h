// What the login, second-password, new-character and recharge windows need of the stage controller
// and of the shared dialogs: the least set of operations, filled by the stage controller while it
// exists; and the helpers those windows share (picture choice by interface language, the message box,
// the text rules of passwords and names, wiping of secret texts).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class Tqo_Editor;

class TLoginStageServices {
 public:
  virtual ~TLoginStageServices() = default;
  // Login window: the gateway that the first connect goes to; the link opened with a login; the login
  // sent again on the open link; the gateway kept in the login memory (at most 15 characters); the
  // login given up and the main window closed.
  virtual void SetServerAddress(const std::string& /*address*/, int32_t /*port*/) = 0;
  virtual void Connect(const std::string& /*account*/, const std::string& /*password*/) = 0;
  virtual void Relogin(const std::string& /*account*/, const std::string& /*password*/) = 0;
  virtual void RememberServerAddress(const std::string& /*address*/) = 0;
  virtual void CancelLoginAndClose() = 0;
  // Second-password window: the new passwords, handed over before message 88 goes out.
  virtual void SetNewPassword(const std::string& /*text*/) = 0;
  virtual void SetNewSecondPassword(const std::string& /*text*/) = 0;
  // New-character window: the name question (message 32); the forbidden-word test of a name or nick;
  // base attribute i (0..6) of the login reply or message 90/3; the server kind the login reply
  // announced (0 when none was announced).
  virtual void RequestRoleName(const std::string& /*name*/) = 0;
  virtual bool IsForbiddenText(const std::string& /*text*/) = 0;
  virtual int32_t BaseAttribute(int32_t /*index*/) = 0;
  virtual int32_t ServerKind() = 0;
};

// Set while the stage controller's login-stage windows exist (shell/login_stage_windows.cpp forwards it to
// Tqo_StageCtrl); null otherwise (the windows then send nothing). Tests put their own in.
extern TLoginStageServices* LoginStageServices;

// The id of the picture for the interface language: `simplified` when the ChineseType setting says
// simplified, else `plain`; -1 without a picture store.
int32_t FindLanguagePicture(std::string_view plain, std::string_view simplified);

// The shared message box with one OK button (StageHooks.showMessage); `afterClose` runs when the player
// closes it. Without it the system's box is shown and `afterClose` runs when it returns.
void ShowLoginMessage(const std::string& text, std::function<void()> afterClose = {});

// IsBlankGlyph: kind 1 asks whether the byte `lead` is 0 or a blank; kind 2 whether the two-byte code
// is one that the glyph data draws as a blank (through IsBlankGlyphHook of login/text_checks.h; empty: no
// code is blank).
bool IsBlankGlyph(int32_t kind, uint8_t lead, uint8_t trail = 0);

// True when the text is not empty and holds no byte of 32 or below outside double-byte characters (a
// byte of 0x80 or above starts a two-byte character and takes the next byte with it).
bool IsPrintableText(std::string_view text);

// The text with a-z in upper case; the second bytes of double-byte characters are left alone.
std::string UpperCaseGbText(std::string_view text);

// The settings the entry fields of these windows share: bounds, a limit in bytes, the font size, caret
// picture "crt007", text colour 0xFFE0 on no background, enabled.
void SetUpEntryEditor(Tqo_Editor& editor, int32_t left, int32_t top, int32_t width, int32_t height,
                      int32_t maxLength, uint8_t fontSize);

// Overwrites every byte the string holds or held within its capacity, then empties it.
void WipeText(std::string& text);
// Wipes all texts of an editor (what was typed, what is shown, a half-typed character), then clears it.
void WipeEditor(Tqo_Editor& editor);
