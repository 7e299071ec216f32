// The Q-pet trade partner pick: the click action that the command window's Q-pet trade command arms on
// the pointer (kind 6). It takes the person under the pointer and sends the trade request (151/21).
#pragma once

#include <cstdint>

class Tqo_Man;

// The person's id as the target of a command (Tqo_Man.GetActionTargetId): -1 for the own person, one
// with any of the low six bits of its state byte set (its kind), a hidden person, one in action state 2
// or 3, and id 0.
int32_t ActionTargetIdOf(const Tqo_Man& person);

// A person who can be targeted and stands in the scene: with no following pet, or one whose kind is 0 or
// below, the request goes out and the pick ends; with a pet of a kind above 0
// "无法与身上已有Q宝的玩家进行交易" and the pick ends. An NPC: "欲进行Q宝交易请点选玩家" and the pick stays
// armed. Anything else: nothing.
void PickQPetTradePartner();
