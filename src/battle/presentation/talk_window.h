// The talk window of scripted battles: while a talk line is up, the panel at the bottom of the screen
// with the speaker's portrait or figure, the speaker's name and the line, drawn by the main loop over
// the windows onto the display's back surface.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class TMyImage;
class TQM_Fight;

// The battle kinds that show the talk window: scripted battles, duels, the start-line battles and
// kinds 18 and 32.
bool TalkWindowShownIn(uint8_t warKind);

// An NPC record as the talk window reads it.
struct TTalkSpeaker {
  std::string Name;          // GB
  uint16_t HeadPicture = 0;  // non-zero: the picture "f" + number
  uint16_t Figure = 0;
};

// What the talk window asks of the game: the NPC record of a speaker (none for an NPC without one) and
// the event text of a line number.
struct TTalkWindowSources {
  std::function<std::optional<TTalkSpeaker>(uint16_t npc)> Speaker;
  std::function<std::string(int32_t textId)> LineText;
};
// The event text of a line number; empty without the event pack or the text.
std::string TalkLineText(int32_t textId);
// The same from the running game: the NPC table through its id map, the event pack's texts.
TTalkWindowSources GameTalkWindowSources();

// What stands left of the name.
enum class TTalkPortrait {
  OwnFigure,    // the own person's figure in its box (the fighter's double, NPC 38520)
  HeadPicture,  // the NPC's head picture "f" + number at (0, 400)
  NpcFigure,    // the NPC's figure in the box
  OwnHead,      // the own role's head portrait at (0, 400)
};

// What the window shows for the line on display.
struct TTalkWindowLayout {
  TTalkPortrait Portrait = TTalkPortrait::OwnHead;
  int32_t Picture = 0;  // the head picture number or the figure id
  std::string Name;     // the speaker's name and ":", at most 21 bytes
  std::string Text;     // the line
  int32_t TextX = 0;    // the line starts after the name
};

inline constexpr uint16_t kDoubleSpeaker = 38520;  // the fighter's double: drawn as the own person
inline constexpr int32_t kOwnHeadLine = 50475;     // a line said with the own head portrait

// The layout of the window for the state's shown line, or none when the window is not drawn (the talk
// flag is off, or the battle kind shows no talk). The speaker's record is looked up for any speaker but
// 0; the name is the record's unless the speaker is the double or has none, then the controlled
// fighter's.
std::optional<TTalkWindowLayout> LayOutTalkWindow(const TQM_Fight& fight, bool talkOn,
                                                  const TTalkWindowSources& sources);

// TMyImage.DrawTalkWindow: the panel "TalkWin1" at (0, 460), the portrait, then the name and the line
// in yellow (text kind 2, lines 22 apart) onto the back surface. Without a display, a picture store or
// a renderer the parts that need them are left out.
void DrawTalkWindow(TMyImage& sheet, const TQM_Fight& fight, bool talkOn, const TTalkWindowSources& sources);

// The own role's head portrait id in the interface picture store (portrait set 3; a woman's face
// number less 127), -1 when the sex or the face number lies outside the portrait table.
int32_t OwnTalkHeadPictureId();
