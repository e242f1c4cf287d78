/*
 * Runs a child program with its output and errors sent into one pipe, reads that pipe to its end
 * and then collects the exit status.
 */
#include "tools/bake/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <system_error>

#include "engine/core/CHandle.h"
#include "engine/io/FileDescriptor.h"

namespace bake {
namespace {

/// Takes over `output`, so that the child is left as the pipe's only writer.
pid_t spawn(std::vector<std::string>& command, vorla::FileDescriptor output) {
    // The array points into the strings of `command`, which must stay unchanged until the spawn,
    // and ends with a null pointer as exec requires.
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    const vorla::CHandle<posix_spawn_file_actions_t, posix_spawn_file_actions_destroy> owner(&streams);
    // A child that reads its input gets end of file at once instead of waiting on the terminal.
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Duplicated descriptors lose the close-on-exec flag, so these two survive in the child while
    // the pipe's original ends close.
    posix_spawn_file_actions_adddup2(&streams, output.get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&streams, output.get(), STDERR_FILENO);

    pid_t child = 0;
    if (const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ)) {
        throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);
    }
    return child;
}

}  // namespace

ProcessResult runProcess(std::vector<std::string> command) {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    const vorla::FileDescriptor input(ends[0]);
    const pid_t child = spawn(command, vorla::FileDescriptor(ends[1]));

    ProcessResult result;
    std::array<char, 4096> block{};
    // Reading comes before waiting: a child that fills the pipe would otherwise block for ever,
    // with the parent waiting for its exit.
    for (ssize_t size = 0; (size = ::read(input.get(), block.data(), block.size())) > 0;) {
        result.output.append(block.data(), static_cast<size_t>(size));
    }
    int status = 0;
    // A status of 0 means a normal exit with code 0; another code or death by a signal counts as
    // failure.
    result.succeeded = ::waitpid(child, &status, 0) == child && status == 0;
    return result;
}

}  // namespace bake
