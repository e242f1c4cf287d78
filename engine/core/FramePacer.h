#pragma once

#include <algorithm>
#include <cmath>

namespace vorla {

/// Turns the wall clock into steps of a fixed length, whatever the display's refresh rate.
class FramePacer {
public:
    /// After a stall no more steps than this are made up; the rest of the time is dropped.
    static constexpr int kMostStepsAtOnce = 4;

    explicit FramePacer(double stepSeconds) : m_Step(stepSeconds) {}

    /// How many steps are due, now that `seconds` have passed since the last call.
    int advance(double seconds) {
        // A display at the step rate jitters around each deadline. One step is then taken a little
        // early or late, and the difference carried over, instead of giving none and then two.
        constexpr double kSlack = 0.25;
        m_Owed += seconds / m_Step;
        const double due = std::abs(m_Owed - 1) <= kSlack ? 1 : std::floor(std::max(m_Owed, 0.0));
        m_Owed -= due;
        return static_cast<int>(std::min<double>(due, kMostStepsAtOnce));
    }

    double secondsUntilNextStep() const { return (1 - m_Owed) * m_Step; }

private:
    double m_Step;
    double m_Owed = 0;  ///< In steps.
};

}  // namespace vorla
