#include "document/core/detached_start.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kivet {

bool startDetached(const std::string &program, const std::vector<std::string> &arguments,
                   const std::string &folder)
{
    // Everything the child needs is made before the fork: between fork and exec only calls
    // that allocate nothing are safe.
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    // The started program's end of this pipe closes when its exec succeeds; otherwise it
    // carries the reason.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return false;
    const pid_t middle = fork();
    if (middle < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (middle == 0) {
        // A child of a child that ends at once belongs to init, which waits for it.
        setsid();
        const pid_t started = fork();
        if (started < 0)
            _exit(1);
        if (started == 0) {
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            signal(SIGPIPE, SIG_DFL);
            if (chdir(folder.c_str()) == 0)
                execvp(argv[0], argv.data());
            const int code = errno;
            (void)!write(report[1], &code, sizeof code);
            _exit(127);
        }
        _exit(0);
    }
    close(report[1]);
    int status = 0;
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    int code = 0;
    ssize_t got = 0;
    while ((got = read(report[0], &code, sizeof code)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    return got == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace kivet
