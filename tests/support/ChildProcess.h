#pragma once

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace korvath {

/// What `run` gives in a child process, in which what it changes of its limits, descriptors or identity holds alone,
/// and after it a line that says how the child ended where it did not exit with 0. None where the child has not ended
/// within ten seconds, so that what waits for ever fails its test and does not stop the suite. What `run` gives is
/// read once the child has ended, and so must fit in a pipe.
inline std::optional<std::string> outputOfChild(const std::function<std::string()>& run) {
  int ends[2];
  if (::pipe(ends) != 0) throw std::runtime_error{"no pipe"};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    const std::string output = run();
    for (std::size_t written = 0; written < output.size();) {
      const ssize_t wrote = ::write(ends[1], output.data() + written, output.size() - written);
      if (wrote <= 0) std::_Exit(1);
      written += static_cast<std::size_t>(wrote);
    }
    std::_Exit(0);
  }
  ::close(ends[1]);
  std::optional<std::string> output;
  for (int wait = 0; wait < 1000 && !output; ++wait) {
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child) {
      output.emplace();
      char buffer[4096];
      for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;) {
        output->append(buffer, static_cast<std::size_t>(got));
      }
      if (WIFSIGNALED(status)) *output += "the child was ended by signal " + std::to_string(WTERMSIG(status)) + "\n";
      if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        *output += "the child exited with " + std::to_string(WEXITSTATUS(status)) + "\n";
      }
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
  }
  if (!output) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
  }
  ::close(ends[0]);
  return output;
}

}  // namespace korvath
