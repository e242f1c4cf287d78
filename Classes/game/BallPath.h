#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Polyline.h"

/// The paths of the level being played.
///
/// A path file has one path a line, as "x,y;" for each point, in a space of 1365 x 768 with y growing
/// downwards. A working path begins with a straight hidden lead-in, so that balls enter from off screen;
/// the file's first point has the index `getHidePointNumber`.
class BallPath {
public:
    static BallPath* getInstance();

    /// Replaces the paths with those of a file, behind their lead-ins. A failure leaves none.
    void initTotalRoadData(const std::string& name);
    /// False if the file is missing, has no complete line, or holds something that is no point.
    bool loadPathDataFromFile(const std::string& name);
    /// Appends one line's points to `m_FilePaths`; false if one of them is broken.
    bool dispatchFileData(const std::string& line);
    void genHiddenPath();
    void cleanAllData();

    /// Takes the last point off the last path, where the trailer is; nothing once only the path is left.
    std::optional<vorla::Vec2> takeLastPoint();

    /// From the file's space to the screen's.
    void resolutionAdapt(vorla::Vec2& point) const;
    void processPointAdaptInLine();

    /// The length of a path between two of its points, in either order; 0 if any is out of range.
    float calDistance(int line, int a, int b) const;

    int getHidePointNumber() const { return m_HidePointNumber; }
    void setHidePointNumber(int count) { m_HidePointNumber = count; }

    std::vector<Polyline> m_FilePaths;
    std::vector<Polyline> m_Paths;
    float m_HideStep = 5;

private:
    void measurePaths();

    int m_HidePointNumber = 450;
    std::vector<std::vector<double>> m_LengthTo;  ///< Per path and point, from the path's start.
};
