// The school discipline lists of the server choice lists: apprentices to dismiss (185/47), punished
// members to pardon (191/24), the warning blacklist with its expulsion votes (191/43), the members about to
// be punished (191/49) and the names offered to a school command's name look-up (255/107). Each choice
// asks a question and, on OK, sends one school message and changes the list in place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Choices and the punish list's OK. Each question's answer keeps the row's person id and text as they
// were when asked: it sends that id, and changes the row only while the list still shows it.
void AskDismissApprentice(int32_t row);
void AskPardon(int32_t row);
void AskExpelVote(int32_t row);
void ConfirmPunishList();
