#pragma once

#include <string>

#include "engine/scene/Scene.h"

// Each of the three gives the loading scene that leads to a screen; the caller runs it.
vorla::Scene* GoToHomeScene();
vorla::Scene* GoToMapScene();
/// `level` counts from 1. The caller has also stored it in `scene_num`.
vorla::Scene* GoToGameScene(int level);

/// Names the resources that are loaded once and never released.
void addPermanentRes();

/// Builds a screen by its name; null for an unknown one.
vorla::Scene* mySceneFactory(const std::string& name);

/// The panels shown since the last full-screen ad.
inline int ControlInterstitial = 0;

/// Counts a panel and tells whether a full-screen ad is due: at every third up to level 18, then at
/// every second.
bool checkShowFullAd(int level);
