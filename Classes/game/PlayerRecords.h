#pragma once

#include <string>

class Data_Option;
class Data_PlayerInfo;
class Data_Stage;

/// The saved records that a level reads and writes; each is null unless the launch has registered it.
Data_Option* optionRecord();
Data_PlayerInfo* playerRecord();
Data_Stage* stageRecord();

/// Whether the player has been through a tutorial or a first event.
bool isTipSeen(const std::string& name);
void markTipSeen(const std::string& name);
