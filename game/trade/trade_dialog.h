// The trade dialog (template 107): the own list, the give and receive lists, the details box, the
// chat line and the TRADE button; and what it does with what the partner sends.
#pragma once

#include <string>

#include "game/trade/trade_net.h"
#include "platform/dialog.h"

constexpr int kTradeDialogTemplate = 107;
constexpr int kOwnList = 1008;
constexpr int kGiveList = 1009;
constexpr int kReceiveList = 1010;
constexpr int kDetailsBox = 1011;
constexpr int kTradeButton = 1012;
constexpr int kToggleButton = 1013;
constexpr int kChatEdit = 1000;
constexpr int kOwnChatLine = 1015;
constexpr int kPartnerChatLine = 1016;
// The chat edit takes what reaches the partner whole.
constexpr std::size_t kChatMaxBytes = kTradeTextEnd;

extern plat::DialogHandle g_tradeDialog;

plat::DialogTemplate TradeDialogTemplate();
// Runs the trade dialog modally; ends when either side leaves.
int OpenTradeDialog();

// List boxes of the trade dialog.
void FillTradeList(int listId);
void ShowTradeItemDetails(int listId, const std::string& line);
void HandleTradeListNotify(int listId, plat::Notify notify);
void HandleTradeListDoubleClick(int listId, const std::string& line);
void SetTradeDetails(const std::string& text);
void EnableTradeButton(bool enable);

// One event of the inbox, on the UI thread.
void HandleNetEvent(plat::DialogHandle dialog, const NetEvent& event);
// Carries the agreed trade out on this side and saves; answers the result of the save.
int ExecuteTrade();
// 1 when the trade may go ahead, else 0 (with the reason in a box titled "TRADE" when asked).
int CanExecuteTrade(int showMessages);
