// SPDX-License-Identifier: MIT
// start_program: what newlib's own start code would do, after Reset_Handler (reset_handler.S):
// opens the semihosted console for stdin, stdout and stderr (librdimon's
// initialise_monitor_handles), runs the constructors (newlib's __libc_init_array; exit runs
// the destructors), gives main its arguments and ends with exit(main's status), which
// librdimon reports through semihosting as QEMU's own exit status. Never returns.
// main's arguments after its name are the words of semihosting's command line
// (SYS_GET_CMDLINE), which are the runner's ARGs, given by QEMU's arg= (run_semihosted.sh), as
// picolibc's semihosting start code takes them; its name is "program". (Run without arg=,
// QEMU gives the kernel's file name as the command line.)
#include <cstdlib>

extern "C" {
void initialise_monitor_handles();
int main(int argc, char **argv);
void __libc_init_array();
[[noreturn]] void start_program();
}

namespace {

constexpr int sys_get_cmdline = 0x15;

char command_line[1024];
constexpr int most_arguments = 16;
char *arguments[most_arguments + 1];
char program_name[] = "program";

// A semihosting call: its operation and parameter block in r0 and r1, its answer in r0.
int semihosting_call(int operation, void *parameters) {
  register int r0 asm("r0") = operation;
  register void *r1 asm("r1") = parameters;
  asm volatile("bkpt 0xab" : "+r"(r0) : "r"(r1) : "memory");
  return r0;
}

// main's arguments, its name and the command line's words; their count.
int split_command_line() {
  struct {
    char *buffer;
    int length;
  } block{command_line, sizeof command_line - 1};
  if (semihosting_call(sys_get_cmdline, &block) != 0) block.length = 0;
  command_line[block.length] = '\0';
  arguments[0] = program_name;
  int count = 1;
  for (char *p = command_line; *p != '\0' && count < most_arguments;) {
    while (*p == ' ') *p++ = '\0';
    if (*p == '\0') break;
    arguments[count++] = p;
    while (*p != '\0' && *p != ' ') p++;
  }
  arguments[count] = nullptr;
  return count;
}

}  // namespace

void start_program() {
  initialise_monitor_handles();
  __libc_init_array();
  const int count = split_command_line();
  std::exit(main(count, arguments));
}
