// The cost of drawing one label whose text is far longer than any the game has: the frame
// that draws it first, and the memory it took.
//
//   long_text_bench [kilobytes]   (default 100) prints, for the text wrapped in a 900 x 1600
//                                 box and unwrapped on one line, the first frame's time, the
//                                 drawn texture's size and the growth of peak memory.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/offscreen_canvas.h"
#include "engine/ui/camera.h"
#include "engine/ui/text.h"

namespace {

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void drawOnce(const std::string& text, bool wrap) {
    engine::World world;
    engine::GameObject* canvas = world.createObject("Canvas");
    canvas->addComponent<engine::Canvas>();
    engine::GameObject* object = world.createObject("LongLabel", canvas);
    object->setSize({900, 1600});
    auto* label = object->addComponent<engine::Text>();
    label->text = text;
    label->wrap = wrap;
    world.step(1 / 60.f);

    engine::OffscreenCanvas offscreen;
    const long peakBefore = peakKilobytes();
    const auto start = std::chrono::steady_clock::now();
    offscreen.draw(world);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-9s first frame %8.3f s, peak memory +%ld MB, %zu log errors\n",
                wrap ? "wrapped" : "one line", seconds, (peakKilobytes() - peakBefore) / 1024,
                engine::Log::errorCount());
}

}  // namespace

int main(int argc, char** argv) {
    const size_t kilobytes = argc > 1 ? size_t(std::atol(argv[1])) : 100;
    engine::Log::setEchoToStderr(false);
    const std::string sentence = "Love drops fall on the umbrella, and the umbrella smiles. ";
    std::string text;
    while (text.size() < kilobytes * 1024) text += sentence;
    std::printf("a label of %zu KB\n", kilobytes);
    // Each in a child of its own, so that one's peak memory does not hide the other's.
    for (bool wrap : {true, false}) {
        std::fflush(stdout);
        if (pid_t child = fork(); child == 0) {
            drawOnce(text, wrap);
            std::fflush(stdout);
            _exit(0);
        } else {
            waitpid(child, nullptr, 0);
        }
    }
}
