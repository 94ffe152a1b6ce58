// The sockets and the control pipe.
#pragma once

namespace standin {

class Server;

// Serves the binary port and the text port on loopback until the process is ended or, with `control`, until
// standard input ends. Port 0 picks a free one. Throws when a port cannot be had.
void serve(Server& server, int port, int textPort, bool control);

}  // namespace standin
