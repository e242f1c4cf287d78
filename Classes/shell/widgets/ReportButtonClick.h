#pragma once

#include "engine/core/Ref.h"

/// Reports a press to the host's analytics as the path of node names down to the sender. A sender that
/// is null or no node reports nothing. A version of 0 stands for the data version in use.
void ReportButtonClick(vorla::Ref* sender, int versionCode = 0);

/// The sound of a pressed button.
void playClickSound();
