#pragma once
// How the simulated phone's services answer: at once inside the call, late on the main thread
// after some real seconds, or from the phone's own service thread, and whether they fail. The
// queue holds the late answers until the frame loop pumps them; answers from the service thread
// come one after another in the order they were given.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

enum class AnswerTiming { AtOnce, Late, OtherThread };

struct ServiceBehaviour {
    bool fail = false;
    AnswerTiming timing = AnswerTiming::AtOnce;
    float delaySeconds = 0.5f;  // for Late answers, in real time
};

class AnswerQueue {
public:
    AnswerQueue() = default;
    ~AnswerQueue() { Finish(); }
    AnswerQueue(const AnswerQueue&) = delete;
    AnswerQueue& operator=(const AnswerQueue&) = delete;

    // Runs the steps in order as `behaviour` says; late steps are spaced by its delay.
    void Answer(const ServiceBehaviour& behaviour, std::vector<std::function<void()>> steps);
    void Answer(const ServiceBehaviour& behaviour, std::function<void()> step);

    // Main thread, once a frame: runs the late answers that are due.
    void Pump();
    // Waits until the service thread has given every answer, and forgets late answers that did
    // not come.
    void Finish();
    // Late answers still waiting.
    std::size_t Pending() const;

private:
    struct Late {
        float due;
        std::function<void()> step;
    };
    void Serve();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Late> late_;
    std::deque<std::function<void()>> threaded_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace Engine
