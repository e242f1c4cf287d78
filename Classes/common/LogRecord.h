#pragma once

#include <string>

namespace Commmon {

/// The level of a log record. As a filter, `All` lets every level pass.
enum class LogFilterType { All = 0, Verbose = 1, Debug = 2, Info = 3, Warn = 4, Error = 5, Assert = 6 };

/// One logged message.
struct s_loggerInfo {
    LogFilterType level = LogFilterType::All;
    std::string time;
    std::string message;
};

}  // namespace Commmon
