// Leaks on purpose, in a child process, and expects LeakSanitizer to stop that child: this shows
// leak checking is on where the playthrough runs, so its silence there means something.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main() {
    pid_t child = fork();
    if (child == 0) {
        static void* volatile kept;
        kept = std::malloc(64);
        kept = nullptr;
        std::exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        std::fprintf(stderr, "a leak went unreported: leak checking is off\n");
        return 1;
    }
    std::printf("the leak was caught\n");
    return 0;
}
