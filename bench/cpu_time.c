/* Runs a command, its output thrown away, and prints the CPU time it used (user + system, in
   milliseconds with microseconds) and its peak resident memory (kilobytes): "MS KB". Finer
   than time(1), whose hundredths of a second cannot show a start-up of a few milliseconds; and
   vfork keeps this program's own memory out of the command's peak. The bench scripts compile
   it on the fly. Usage: cpu_time COMMAND [ARGS...] */
#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: cpu_time COMMAND [ARGS...]\n");
    return 2;
  }
  const pid_t child = vfork();
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  struct rusage usage;
  if (child < 0 || wait4(child, &status, 0, &usage) < 0) return 2;
  const double ms = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                    (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  printf("%.3f %ld\n", ms, usage.ru_maxrss);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
