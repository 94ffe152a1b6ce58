// The stand-in server as a child process, and the control lines that steer it.
#pragma once

#include <string>

// Plain numbers, so that it survives the driver's restart.
struct StandinProcess {
  int pid = 0, port = 0, textPort = 0, input = -1, output = -1;
  bool operatorCommands = false;  // For the tools' tours: --operator.

  // On the port that it had before, or on a free one.
  void start(const std::string& database);
  // Closes its input, which ends it. False unless it then exits with status 0, as it does without a sanitizer's report.
  bool stop();
  bool running() const { return pid != 0; }

  // What follows "ok" in its answer. Throws its error.
  std::string control(const std::string& line) const;
};

// Reads no further than the line's end, so that a restarted driver finds the rest. False at the end of input.
bool readLine(int descriptor, std::string& line);
