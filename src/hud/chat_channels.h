// What the chat lines of the control panel and of the panels that stand in for it share about the
// channels: the drink cost and its exemptions, the private channel's switch, and the recipients of the
// nearby and friends channels.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class Tqo_DlgButton;
class Tqo_Editor;

// Either of the own character's exemption flags: a line passes without the drink it would cost.
bool HasChatCostExemption();
// The drink of a line is not taken: an exemption flag or the own free-talk waiver.
bool DrinkCostWaived();
// The own character has less drink than the cost and no exemption.
bool DrinkBelow(uint8_t cost);
// The cost taken from the own character's drink unless it is waived (never below 0).
void PayDrink(uint8_t cost);
// "你的密频没有打开喔！" while the private channel is switched off in the character's settings.
void PrivateSwitchNotice();
// The other passengers of the public vehicle the own person rides: a count byte and their ids.
std::string PassengerRecipients();
// The ids of the persons in the current view (the nearby channel's recipients).
std::vector<uint32_t> NearbyChatIds();
// Sends a nearby-channel line: to the other passengers while the own person rides a public vehicle,
// else to the persons in view.
void SendNearbyChatLine(const std::string& links, const std::string& outgoing);
// The online friends marked for talk, and whether any friend is marked at all.
std::vector<uint32_t> TalkFriendIds(bool& anyMarked);
// A talk line's history: the index one back (0 wraps to the last line) or forward (the last wraps to 0),
// and that line put into the editor.
void StepChatHistory(std::span<const std::string> history, int32_t& index, bool back, Tqo_Editor& editor);
// A channel chosen on a talk line: the channel button shows it and the editor takes the focus; the
// private channel (1) outside the lobby also clears and focuses the partner-name window.
void ChooseChatChannel(Tqo_DlgButton& button, Tqo_Editor* editor, int32_t channel);
