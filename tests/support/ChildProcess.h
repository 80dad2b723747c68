#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace korvath {

/// Makes a pipe, its reading end in `ends[0]` and its writing end in `ends[1]`, and then a child process, which holds
/// both as this one does. An exception where the system makes either, with nothing left open: a failed fork must not
/// be taken for a child, whose id of -1 would make a kill reach every process that this one may signal.
inline pid_t forkedWithPipe(int (&ends)[2]) {
  if (::pipe(ends) != 0) throw std::runtime_error{std::string{"no pipe: "} + std::strerror(errno)};
  const pid_t child = ::fork();
  if (child == -1) {
    const int error = errno;
    ::close(ends[0]);
    ::close(ends[1]);
    throw std::runtime_error{std::string{"no child process: "} + std::strerror(error)};
  }
  return child;
}

/// How a child process ended: its status as `waitpid` gives it, and what it wrote to its end of the pipe.
struct ChildEnding {
  int status = 0;
  std::string output;
};

/// Reads what `child` writes to the pipe whose reading end is `fromChild`, as it writes it, so that it never waits on
/// a full pipe, and waits for it to end, for ten seconds at most, so that what waits for ever fails its test and does
/// not stop the suite; then closes `fromChild`. None where the child has not ended by then; it is then killed.
inline std::optional<ChildEnding> endOfChild(pid_t child, int fromChild) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{10};
  ChildEnding ending;
  bool ended = false;
  for (bool open = true; !ended && std::chrono::steady_clock::now() < deadline;) {
    if (open) {
      pollfd ready{.fd = fromChild, .events = POLLIN, .revents = 0};
      if (::poll(&ready, 1, 10) <= 0) continue;
      char buffer[4096];
      const ssize_t got = ::read(fromChild, buffer, sizeof buffer);
      if (got > 0) {
        ending.output.append(buffer, static_cast<std::size_t>(got));
        continue;
      }
      open = false;
    }
    // All that the child wrote has been read: what is left is to see it end.
    ended = ::waitpid(child, &ending.status, WNOHANG) == child;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds{10});
  }
  ::close(fromChild);
  if (ended) return ending;
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  return std::nullopt;
}

/// What `run` gives in a child process, in which what it changes of its limits, descriptors or identity holds alone,
/// and after it a line that says how the child ended where it did not exit with 0. None where the child has not ended
/// within the limit of `endOfChild`.
inline std::optional<std::string> outputOfChild(const std::function<std::string()>& run) {
  int ends[2];
  const pid_t child = forkedWithPipe(ends);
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
  std::optional<ChildEnding> ending = endOfChild(child, ends[0]);
  if (!ending) return std::nullopt;
  const int status = ending->status;
  if (WIFSIGNALED(status)) ending->output += "the child was ended by signal " + std::to_string(WTERMSIG(status)) + "\n";
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    ending->output += "the child exited with " + std::to_string(WEXITSTATUS(status)) + "\n";
  }
  return std::move(ending->output);
}

/// Runs the program `command.front()`, found as a shell finds it but with no shell between, so that each word of
/// `command` is one argument as it stands, in the folder `folder`. How it ended, and what it wrote to its standard
/// output and error; a child that cannot start it exits with 127. None where it has not ended within the limit of
/// `endOfChild`.
inline std::optional<ChildEnding> endOfProgram(std::vector<std::string> command, const std::filesystem::path& folder) {
  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);
  int ends[2];
  const pid_t child = forkedWithPipe(ends);
  if (child == 0) {
    if (::chdir(folder.c_str()) != 0 || ::dup2(ends[1], STDOUT_FILENO) == -1 || ::dup2(ends[1], STDERR_FILENO) == -1) {
      std::_Exit(126);
    }
    ::close(ends[0]);
    ::close(ends[1]);
    ::execvp(words.front(), words.data());
    std::_Exit(127);
  }
  ::close(ends[1]);
  return endOfChild(child, ends[0]);
}

}  // namespace korvath
