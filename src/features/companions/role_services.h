// The own-role services other features call beside Tqo_Role's own rules: the answers of the teleport
// place questions and of the memorise question, the item command on another person, the attribute list
// of the wielded weapon, the automation panel's use of an item by id.
#pragma once

#include <cstdint>
#include <string>

// The place question of transport item 58117 (mode 1) and 48022 (AnswerTeleportPlaceMode3, mode 3):
// ok stores the place number of the text; an unknown place is refused with its notice; otherwise the
// teleport request goes out while the own person stands in the scene.
void AnswerTeleportPlace(bool ok, const std::string& text);
void AnswerTeleportPlaceMode3(bool ok, const std::string& text);
// The use of transport item 58117 or 48022: the look-up input of the places asks "请选择欲到达之地点",
// answered by the item's place answer.
void AskTransportPlace(uint16_t item);
// "您想记忆这个地点吗？" (tag 1) and the teleport to the last memory point (tag 2); cancel drops the
// pending teleport byte.
void AnswerMemorisePlace(bool ok, int32_t tag);
// 152/150 with the code (11 or 18), 0, the value byte and the person's id.
void SendItemOnPerson(int32_t personId, uint8_t code, uint8_t value);
// The weapon table entry of the wielded weapon: with an attribute of kind 11 and its counter 0, the
// list window of kind 23 opens with the entry's second value.
void OfferWeaponAttributeList();
// The own weapon entries 1..20 holding an item.
int32_t CountFilledWeaponEntries();
// Kind 1 bag 3, kind 2 bag 4, kind 3 bag 3 then bag 4: the first slot holding the item is used.
void UseFirstBagItem(int32_t kind, uint16_t item);
