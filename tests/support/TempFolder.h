#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

/// A new empty folder in the test's temporary directory, named after the prefix, with a closing "/".
/// The caller removes it.
inline std::string makeTempFolder(const std::string& prefix) {
    std::string folder = testing::TempDir() + prefix + "-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("can not make " + folder);
    return folder + "/";
}
