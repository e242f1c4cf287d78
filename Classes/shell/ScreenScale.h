#pragma once

/// The design width over the 1365 points that the screens are laid out for: below 1 on a narrower
/// screen. The launch sets it.
inline float G_LongScreeScale = 1;
