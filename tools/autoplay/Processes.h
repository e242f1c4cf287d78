#pragma once

#include <functional>
#include <string>
#include <vector>

/// Work for a process of its own, which prints to standard output and tells whether all went well.
struct Job {
    std::string name;
    std::function<bool(const std::string& saveFolder)> work;
};

/// Runs the jobs, `atOnce` at a time, each with an empty temporary folder. What they print comes out in
/// the order of the list. False if any failed, threw or crashed.
bool runInProcesses(const std::vector<Job>& jobs, int atOnce);
