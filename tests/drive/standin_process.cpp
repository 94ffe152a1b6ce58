/*
 * Runs the program "standin" from the driver's own folder as a child and talks to it over two
 * pipes, a line at a time. start comes first: it records the pid, the pipe ends and the ports that
 * the child announces. control then writes one line and blocks until one answer line is back. stop
 * closes the pipes, waits for the child and clears the pid, after which control refuses to work.
 */
#include "drive/standin_process.h"

#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/checked.h"
#include "engine/markup.h"

bool readLine(int descriptor, std::string& line) {
  line.clear();
  char next = 0;
  while (true) {
    const auto got = read(descriptor, &next, 1);
    if (got < 0 && errno == EINTR) continue;
    // An error ends the line as the end of input does. A last "ab" without a newline still counts
    // as a line; the call after it returns false.
    if (got <= 0) return !line.empty();
    if (next == '\n') return true;
    line += next;
  }
}

void StandinProcess::start(const std::string& database) {
  int toChild[2], fromChild[2];
  // Close-on-exec keeps the child from inheriting toChild[1]: holding that itself, it would never
  // see its input end when stop closes ours. The copies made by adddup2 lack the flag and stay
  // open.
  if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) engine::fail("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);

  const std::string program = std::filesystem::canonical("/proc/self/exe").replace_filename("standin");
  std::vector<std::string> words{
      program, "--control", "--seed", "1", "--port", std::to_string(port), "--text-port", std::to_string(textPort),
      "--db",  database};
  if (operatorCommands) words.push_back("--operator");
  std::vector<char*> arguments;
  for (auto& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  const int failure = posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);

  // Duplicates stay open across the driver's restart.
  input = dup(toChild[1]);
  output = dup(fromChild[0]);
  // If the driver kept fromChild[1], a dead child would never show as the end of input, and
  // readLine would hang.
  for (const int end : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(end);

  std::string line;
  if (failure != 0 || !readLine(output, line) || !line.starts_with("listening "))
    engine::fail("{} did not start", program);
  // "listening PORT TEXT-PORT"
  const auto ports = engine::split(line.substr(line.find(' ') + 1), " ");
  if (ports.size() != 2) engine::fail("{} says {}", program, line);
  port = engine::parseInt(ports[0]);
  textPort = engine::parseInt(ports[1]);
}

bool StandinProcess::stop() {
  if (!running()) return true;
  close(input);
  close(output);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  pid = 0;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string StandinProcess::control(const std::string& line) const {
  if (!running()) engine::fail("the driver has no stand-in of its own running");
  const auto message = line + '\n';
  std::string answer;
  if (write(input, message.data(), message.size()) != std::ssize(message) || !readLine(output, answer)) {
    engine::fail("the stand-in has died");
  }
  if (!answer.starts_with("ok")) engine::fail("the stand-in says: {}", answer);
  // The space stays: "ok 5" gives " 5".
  return answer.substr(2);
}
