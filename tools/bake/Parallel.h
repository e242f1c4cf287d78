#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace bake {

/// Calls `job` with 0 to `count` - 1 on every core, starting the jobs in that order. Work that takes a
/// while shows its progress under `title`. A job that throws stops further ones; its exception is rethrown.
void runInParallel(std::string_view title, size_t count, const std::function<void(size_t)>& job);

}  // namespace bake
