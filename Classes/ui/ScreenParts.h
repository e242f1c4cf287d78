#pragma once

#include <string>

#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

class KepLabel;

/// The small pieces that the screens, panels and dialogs are built from.
namespace screen {

/// Where a screen puts the panel or dialog that it opens.
inline constexpr int kOverlayZOrder = 200;
inline constexpr float kDropSeconds = 0.25f;
inline constexpr char kScoreDigits[] = "gamedigit_score_";

/// Adds a child whose place comes from the layout group that is applied next.
void addLaidOut(vorla::Node* parent, vorla::Node* child, const std::string& layoutName);
/// The same for a number in the score digits.
KepLabel* addScoreLabel(vorla::Node* parent, const std::string& layoutName);
/// Adds a child at fractions of its parent's size.
void addAt(vorla::Node* parent, vorla::Node* child, vorla::Vec2 fraction = vorla::anchor::kMiddle);
/// Adds a text centred on fractions of its parent's size.
KepLabel* addDigits(vorla::Node* parent, const std::string& prefix, const std::string& text,
                    vorla::Vec2 fraction);
vorla::ParticleSystem* addEmitter(vorla::Node* parent, const std::string& file, vorla::Vec2 position,
                                  int zOrder = 0);
void addDimming(vorla::Node* parent, std::uint8_t alpha);

vorla::ui::Button* makeButton(const std::string& frame, vorla::ui::TouchCallback handler);
vorla::Size frameSize(const std::string& frame);

/// Hangs a panel above the screen, its centre `overhang` of its height up, and lets it drop to `target`.
void dropIn(vorla::Node* panel, vorla::Vec2 target, float overhang = 0.5f);

void addLock(vorla::Node* button, const std::string& frame);
/// False when the button has no lock.
bool shakeLock(vorla::Node* button);

/// Whether the player has met the unlock rule with that id.
bool isUnlocked(int unlockId);
int totalStars();
void playMenuMusic();

}  // namespace screen
