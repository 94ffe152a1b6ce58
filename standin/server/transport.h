// The sockets and the control pipe.
#pragma once

namespace standin {

class Server;

// Serves on loopback until the process is ended or, with `control`, until standard input ends.
// Port 0 picks a free one. Throws when the port cannot be had.
void serve(Server& server, int port, bool control);

}  // namespace standin
