// The answers of the item and command dialogs: the auction-item look-up with its remembered names
// (prlfile\LookUpItem.txt), the text firework, the wish text, hunting a player by name, the paid art
// record and the self-challenge before a self-made art; each checks its input, posts a ticker notice on
// refusal and otherwise sends one message or arms one pointer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The item definition record whose name equals the text byte for byte, searching records 0 to the
// definition count and taking the first; -1 when none has that name.
int32_t ItemRecordOfName(std::string_view name);

// --- The auction-item look-up (command 8017).
// Asks the look-up text input (with the remembered names) for the item name; the answer goes to
// AnswerItemLookUp.
void AskItemLookUp();
// Cancel or an empty text: nothing. "0" (blanks trimmed) cancels the last look-up (148/17 with 0).
// Otherwise the name as typed is looked up: no item "无此物品", an item that cannot be auctioned
// (transfer class 4, 5, 8, 9 or 12) "所查询的物品是不可拍卖的"; else the scene controller keeps the text as
// the last looked-up name, 148/17 with the item id goes out and the name is remembered.
void AnswerItemLookUp(bool ok, const std::string& text);
// Puts the name first in prlfile\LookUpItem.txt unless a line of the file (each cut to 30 bytes) already
// is that name. The file is written anew into a temporary file beside it and renamed over it, so that a
// failed write leaves the old file whole; a write that fails changes nothing.
void RememberLookUpItem(const std::string& name);

// --- The text firework (item 37012).
void AskFireworkText();
// OK with a text: the command form keeps it and sets the firework off; OK with none: nothing; Cancel:
// the quick-bar entry the item was used from (the pointer's quick-bar index, 255 none) is filled again
// with the firework (value 0, 200 uses, present).
void AnswerFireworkText(bool ok, const std::string& text);

// --- The wish (item 58108): the shared text input takes 32 bytes while it asks.
void AskWishText();
// Cancel: the limit goes back to 16. OK with more than blanks: the command form keeps the first 32 bytes
// (at whole characters), the quick-bar entry the item came from is removed, the pointer takes kind 58
// with system cursor 58 ("cursor\Cur62_02.ani") and no click action, and the limit goes back to 16. OK
// with only blanks: nothing.
void AnswerWishText(bool ok, const std::string& text);

// --- Hunting a player by name (item 48036; the item use noted the item, its value word and uses as the
// command form's pending item).
void AskHuntName();
// Cancel or the own name: nothing. Otherwise the first player of the directory whose name equals the
// text byte for byte gets 158/87 (person id, item id, value word, uses); none: the text + "不在线上...".
void AnswerHuntName(bool ok, const std::string& text);

// --- The paid art record (map-event effect 57, which checked the money).
void AskArtRecord(int32_t fee);
// OK sends 152/5; Cancel nothing.
void AnswerArtRecord(bool ok);

// --- The self-challenge before a self-made art of art kind k (the self-made art window asks it).
void AskSelfChallenge(int32_t kind);
// OK: the art kind code of k (0→11, 1→14, 2→12, 3→15, 4→13, 11→18, else 0) as the command window's set
// number, 150/13 with k, the self-challenge battle request (48: target 0, bytes 1 1 0 9 1 3, group 11002,
// a random tag) and the scene's battle wait (BattleWait). Cancel: 150/10 and the self-made art
// window closed when it exists.
void AnswerSelfChallenge(bool ok, int32_t kind);
// The art kind code of an art kind k, 0 for a kind without one.
uint8_t SelfChallengeArtCode(int32_t kind);
