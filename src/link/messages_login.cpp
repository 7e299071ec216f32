// Builders of the login, role-choice, password and confirmation messages, the world stage's bookkeeping
// messages and the chat lines.
#include "common/errors.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "link/handshake.h"
#include "link/message_packer.h"
#include "link/msg_sender.h"
#include "link/sender_hooks.h"
#include "link/server_link.h"

namespace {

using Secrecy = TMessagePacker::Secrecy;

// The chat log's line kind of system information.
constexpr int32_t kSystemInfoLine = 12;

// A password or second code without its blanks and in lower case, in a buffer wiped when it goes away.
class TFoldedSecret {
 public:
  // text_ must be declared before wipe_: it has to exist when wipe_ is built over it, and members
  // are destroyed in reverse order, so the wipe runs while the text is still alive.
  explicit TFoldedSecret(const std::string& text) : text_(StripBlanksLower(text)), wipe_(text_) {}
  // Hands out a reference to the guarded buffer; it is valid just as long as the object, so
  // callers keep the object in a named local.
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  TWipeOnExit wipe_;
};

// The confirmation texts of the deletion window: each behind a length byte.
void PackConfirmation(TMessagePacker& packer, const std::string& password, const std::string& secondCode) {
  // The length bytes let both texts be followed by more data, which SendDeleteSkill uses. The
  // texts are packed as given, without the folding of TFoldedSecret.
  packer.String8(password).String8(secondCode);
}

}  // namespace

// The account is normalised against the command line account first and folded afterwards. The zero
// byte stands before three String16 fields in fixed order: account, password, version.
void Tqo_MsgSender::SendLogin(const std::string& account, const std::string& password,
                              const std::string& commandLineAccount) {
  const std::string accountText = StripBlanksLower(NormalizeAccountName(account, commandLineAccount));
  const TFoldedSecret passwordText(password);
  const std::string versionText = StripBlanksLower(FileVersion.versionText);
  TMessagePacker message({1}, Secrecy::Secret);
  message.Byte(0).String16(accountText).String16(passwordText.Text()).String16(versionText);
  Queue(message.Bytes());
}

// Both texts lose their blanks and capitals, as the password does in SendLogin, so what is set
// here matches what a later login sends.
void Tqo_MsgSender::SendSetPasswords(const std::string& newPassword, const std::string& newSecondCode) {
  const TFoldedSecret passwordText(newPassword);
  const TFoldedSecret codeText(newSecondCode);
  TMessagePacker message({88}, Secrecy::Secret);
  message.String16(passwordText.Text()).String16(codeText.Text());
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendChangePassword(const std::string& oldPassword, const std::string& newPassword,
                                       const std::string& secondCode) {
  // Three separate guards, each wiping its own copy on every way out, including an exception while
  // packing.
  const TFoldedSecret oldText(oldPassword);
  const TFoldedSecret newText(newPassword);
  const TFoldedSecret codeText(secondCode);
  TMessagePacker message({20}, Secrecy::Secret);
  message.String16(oldText.Text()).String16(newText.Text()).String16(codeText.Text());
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendDeleteRole(const std::string& password, const std::string& secondCode) {
  TMessagePacker message({51, 1}, Secrecy::Secret);
  // The password is counted with String8 and the second code follows through Text as the last
  // field, so this is not the PackConfirmation layout.
  message.String8(password).Text(secondCode);
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendLeaveMaster(const std::string& password, const std::string& secondCode) {
  // Checked before the sequence number is drawn, so that a refused message leaves it alone.
  RangeChecked<uint8_t>(password.size());
  // Both lengths must fit the length bytes written later: 255 passes, 256 does not.
  RangeChecked<uint8_t>(secondCode.size());
  TMessagePacker message({103}, Secrecy::Secret);
  // The number goes in front of the confirmation, and no check byte is made from it.
  message.DWord(NextSequence());
  PackConfirmation(message, password, secondCode);
  Queue(message.Bytes());
}

// Sends one message 106 and then one 160/5 for each list entry, so three entries make four
// messages. Each repeats the confirmation, since each is a message of its own.
void Tqo_MsgSender::SendDeleteSkill(uint8_t lifeSkill, const std::string& password,
                                    const std::string& secondCode, const std::string& skillText,
                                    const std::vector<std::string>& listEntries) {
  // Without a skill text the list entries are not sent either.
  if (skillText.empty()) return;
  TMessagePacker skill({106}, Secrecy::Secret);
  // Byte returns the packer itself, so the life skill byte lands ahead of the confirmation.
  PackConfirmation(skill.Byte(lifeSkill), password, secondCode);
  Queue(skill.Text(skillText).Bytes());
  for (const std::string& entry : listEntries) {
    TMessagePacker listEntry({160, 5}, Secrecy::Secret);
    PackConfirmation(listEntry, password, secondCode);
    Queue(listEntry.Text(entry).Bytes());
  }
}

void Tqo_MsgSender::SendClientInfo(uint32_t buildNumber) {
  TMessagePacker message({24});
  message.DWord(201).Byte(MessageCheckByte1()).DWord(5).DWord(buildNumber);
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendChooseRole(uint8_t slot, const std::string& roleName) {
  TMessagePacker message({25});
  message.Byte(slot).Text(roleName);
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendNewRoleName(uint8_t slot, const std::string& name) {
  TMessagePacker message({32});
  message.Byte(slot).Text(name);
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendTokenEcho(uint32_t value) {
  TMessagePacker message({26});
  message.DWord(value);
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendReferrer(uint32_t referrerId, uint32_t questionValue) {
  TMessagePacker message({121});
  // The second value is sent raised by 5, so 10 travels as 15; unsigned arithmetic wraps near the
  // upper limit instead of failing.
  message.DWord(referrerId).DWord(questionValue + 5);
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendLogout() {
  Queue(TMessagePacker({5}).Bytes());
}

void Tqo_MsgSender::SendServerAddress() {
  // Shares type 2 with the channel chat, with 255 in the place of the channel. Without a link the
  // message still goes out, with no address behind these two bytes.
  TMessagePacker message({2, 255});
  if (qo_Commute != nullptr) message.Text(qo_Commute->PeerAddress());
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendChannelChat(uint8_t channel, const std::string& itemLinks, const std::string& line) {
  TMessagePacker message({2});
  message.Byte(channel).Text(itemLinks).Text(line);
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendPrivateChat(uint32_t personId, const std::string& itemLinks,
                                    const std::string& line) {
  TMessagePacker message({3});
  message.DWord(personId).Text(itemLinks).Text(line);
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendNearbyChat(const std::vector<uint32_t>& personIds, const std::string& itemLinks,
                                   const std::string& line) {
  TMessagePacker message({4});
  // One byte holds the number of ids, so the list is limited to 255; an empty list writes 0 and
  // goes straight on to the text.
  message.Byte(RangeChecked<uint8_t>(personIds.size()));
  for (uint32_t id : personIds) message.DWord(id);
  message.Text(itemLinks).Text(line);
  Queue(message.Bytes());
}

// Also type 4, but without the count and the ids: even for an empty list SendNearbyChat writes a
// count byte that is absent here.
void Tqo_MsgSender::SendNearbyChatText(const std::string& itemLinks, const std::string& line) {
  TMessagePacker message({4});
  message.Text(itemLinks).Text(line);
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendChannelSwitches(const bool (&on)[13]) {
  TMessagePacker message({42});
  // Channels are numbered 1 to 13 while the array starts at 0, so on[0] belongs to channel 1. Each
  // switch is a pair of number and state, 26 bytes behind the type.
  for (uint8_t channel = 1; channel <= 13; ++channel) message.Byte(channel).Byte(on[channel - 1] ? 1 : 0);
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendNickname(const std::string& nickname) {
  TMessagePacker message({19});
  message.Text(nickname);
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendViewerList(const std::vector<uint32_t>& personIds) {
  // The count byte must describe the ids that follow it.
  TMessagePacker message({109});
  message.Byte(RangeChecked<uint8_t>(personIds.size()));
  for (uint32_t id : personIds) message.DWord(id);
  Queue(message.Bytes());
}

void Tqo_MsgSender::SendSwitch118(uint8_t value) {
  TMessagePacker message({118});
  message.Byte(value);
  Queue(message.Bytes());
}

// Sends nothing to the server: it adds a line to the local chat log, in which just the number of
// points varies.
void Tqo_MsgSender::ShowPlayInfo(int32_t remainingPoints) {
  AddChatLine(GB("系统讯息: 剩下点数:") + Format("%d", remainingPoints) + GB("    可玩期限：永久免费"),
              kSystemInfoLine);
}

void Tqo_MsgSender::DoNothing() {}
