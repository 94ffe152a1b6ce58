// The stand-in server: takes the place of the game's real server on this machine.
#include <span>

#include <fmt/format.h>

#include "shell/startup/table_loader.h"
#include "standin/server/dice.h"
#include "standin/server/server.h"
#include "standin/server/transport.h"

namespace {

struct Options {
  int port = 1257;
  int textPort = 1236;
  // SQLite's name for a database held in memory: without --db, what players do is gone when the
  // server ends.
  std::string database = ":memory:";
  std::optional<unsigned> seed;
  bool control = false;
  bool operatorCommands = false;
};

Options parseOptions(std::span<char*> words) {
  Options options;
  for (auto word = words.begin(); word != words.end(); ++word) {
    const std::string name = *word;
    // Steps the loop's own iterator, so the loop goes on after the value. The name was copied
    // beforehand, since by then the iterator no longer points at it.
    const auto value = [&] {
      if (++word == words.end()) throw std::invalid_argument(name + " needs a value");
      return std::string(*word);
    };
    if (name == "--port") options.port = standin::Arguments(value()).number();
    else if (name == "--text-port") options.textPort = standin::Arguments(value()).number();
    else if (name == "--db") options.database = value();
    else if (name == "--seed") options.seed = static_cast<unsigned>(standin::Arguments(value()).wideNumber());
    else if (name == "--control") options.control = true;
    else if (name == "--operator") options.operatorCommands = true;
    else
      throw std::invalid_argument(
          "usage: standin [--port N] [--text-port N] [--db FILE] [--seed N] [--control] [--operator]");
  }
  // Checked once all words are read, so both defaults and given ports pass through here. Port 0 is
  // accepted.
  for (const int port : {options.port, options.textPort}) {
    if (port < 0 || port > 65535) throw std::invalid_argument("the port is out of range");
  }
  return options;
}

}  // namespace

// The try covers the whole function, so a bad option, a table that fails to load or an error while
// serving all end in one line on stderr and exit code 1.
int main(int argc, char** argv) try {
  const auto options = parseOptions(std::span(argv, argc).subspan(1));
  if (options.seed) standin::dice::seed(*options.seed);
  // The tables are loaded before the server and its features are built, and a given seed is set
  // before either.
  配置管理器::初始化全部配置();
  standin::Server server(options.database, standin::allFeatures());
  server.allowOperator(options.operatorCommands);
  standin::serve(server, options.port, options.textPort, options.control);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "standin: {}\n", error.what());
  return 1;
}
