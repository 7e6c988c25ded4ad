#pragma once

#include <string>
#include <vector>

namespace engine {

// A message from the native part to a scene object: call `method` of the object named
// `objectName` with `argument` (how the native part reports, for example, a finished video).
struct NativeMessage {
    std::string objectName;
    std::string method;
    std::string argument;
};

// Messages from the native part waiting for the game loop. The native part may post from its
// own thread; the loop takes them all between frames and delivers them on its own thread, so
// this queue's mutex is the only lock the game needs.
class NativeMessages {
public:
    static void post(NativeMessage message);
    // Every waiting message, oldest first; the queue is empty afterwards.
    static std::vector<NativeMessage> takeAll();
};

}  // namespace engine
