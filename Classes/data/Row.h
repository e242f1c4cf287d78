#pragma once

#include <string>

#include "common/CommonHelper.h"

/// The values that a row callback receives, read from left to right. A NULL gives the fallback, and
/// so does a column that the row lacks.
class Row {
public:
    Row(int columns, char** values) : m_Next(values), m_Left(columns) {}

    std::string text(const char* fallback) {
        const char* value = take();
        return value ? value : fallback;
    }

    int integer(int fallback) {
        const char* value = take();
        return value ? Common::CommonHelper::String2Int(value) : fallback;
    }

    double real(double fallback) {
        const char* value = take();
        return value ? Common::CommonHelper::String2Double(value) : fallback;
    }

private:
    const char* take() { return m_Left-- > 0 ? *m_Next++ : nullptr; }

    char** m_Next;
    int m_Left;
};
