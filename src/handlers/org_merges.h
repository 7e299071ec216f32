// The organisations' dissolution and merges: message 133 (HandleFamily133, receive_dispatcher.h) and
// message 173's sub-codes 11-17, which the diplomacy handler hands over.
#pragma once

#include <string>
#include <string_view>

#include "handlers/handler_context.h"

// 173/11-15 and 17 with the whole body (sub-code first): a merge asked, done, refused, and done as told
// to everybody.
void HandleOrgMerge(THandlerContext& ctx, std::string& body);
// 173/16 after the sub-code: the organisation's rank list in the member window.
void ShowOrgRankList(std::string_view rest);
// The answer to the merge question: OK asks for the password (sent with the asking leader), Cancel
// refuses the leader.
void OnOrgMergeAnswer(THandlerContext ctx, bool ok);
