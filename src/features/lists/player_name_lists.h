// The player name lists of the server choice lists (bounty list 115, game masters 121, novice tutors
// 144, school members 185/46, school roster 191/8, online friends 255/101) and their choices, which make
// the chosen player the private-talk target of the chat panel.
#pragma once

#include <cstdint>
#include <string>

class TDox_Form;

// Choice of 144: the row is the name.
void WhisperToTutor(int32_t row);
// Choice of 185/46, 191/8 and 255/101: the name is the row's first 16 bytes without blanks.
void WhisperToMember(int32_t row);
// Hover of the roster: whether the member of the row index (from 0, scroll included) is online, and
// the mark "上线中" drawn beside that row while it is.
bool RosterMemberOnline(int32_t index);
void ShowOnlineMark(int32_t index);
// The window of the school's member lists (185/46, and 185/47 with its own title) set up without rows.
TDox_Form& OpenSchoolMemberWindow(const std::string& title);
