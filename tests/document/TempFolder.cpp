/*
 * Helpers for tests of refused file access. RunningAsRoot reports an effective user id of 0, and
 * is always false on Windows. AsUnprivilegedUser forks a child that switches to the group and user
 * of "nobody", runs the work, and writes its text into a pipe. The parent reads that pipe to end
 * of file and then waits for the child.
 */
#include "document/TempFolder.h"

#ifndef _WIN32
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tarvok_test {

bool RunningAsRoot() {
#ifdef _WIN32
    return false;
#else
    return ::geteuid() == 0;
#endif
}

#ifndef _WIN32
std::optional<std::string> AsUnprivilegedUser(const std::function<std::string()>& work) {
    const passwd* nobody = ::getpwnam("nobody");
    int pipe[2];
    if (nobody == nullptr || ::pipe(pipe) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        ::close(pipe[0]);
        // The group must change first: once the user id is nobody's, the process may no longer
        // change its group. A failed switch exits with status 2, which the parent turns into
        // std::nullopt.
        if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)
            ::_exit(2);
        const std::string result = work();
        [[maybe_unused]] const auto written = ::write(pipe[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string result;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A failed switch or an abnormal end discards whatever text was read and gives std::nullopt.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return result;
}
#endif

} // namespace tarvok_test
