#pragma once

/// Whether a path point is on the stretch where a ball may overlap a bridge's cover.
constexpr bool isNearBridge(int pointIndex, int bridgeIndex) {
    return pointIndex >= bridgeIndex - 40 && pointIndex <= bridgeIndex + 100;
}
