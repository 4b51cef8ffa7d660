#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class ScrollView;
class TouchSynthesizer;
class View;
} // namespace platform

// The stand-in for a phone's screen and touch: commands drive the touch synthesizer and the
// keyboard, and the screen dump is printed after each one, once the main queue is empty and
// nothing on screen moves by itself any more. Runs on the main thread.
class ConsoleFrontEnd {
public:
    explicit ConsoleFrontEnd(std::ostream& output);
    ~ConsoleFrontEnd();

    // Runs one line; false once the member asked to quit. Blank lines are passed over and "help"
    // lists the commands, neither printing the screen.
    bool execute(const std::string& line);

private:
    using Arguments = std::vector<std::string>;
    struct Command {
        size_t argumentCount;
        std::string usage;
        std::function<std::string(const Arguments&)> run;
        // Arguments that may follow the required ones.
        size_t optionalArgumentCount = 0;
    };

    std::string screen(const Arguments& arguments);
    void printHelp();
    std::string tap(const std::string& target);
    std::string type(const std::string& text);
    std::string pressReturn();
    std::string back();
    std::string swipe(const std::string& direction);
    std::string drag(const std::string& direction, const std::string& points);
    std::string scroll(const std::string& end);
    std::string wait(const std::string& seconds);
    // Runs what the command set off: later main-queue turns (a segue and then its push, animation
    // completions) and decelerating scroll views, within a bound.
    void settle();

    std::ostream& output_;
    std::unique_ptr<platform::TouchSynthesizer> touches_;
    std::map<std::string, Command> commands_;
    bool quit_ = false;
};
