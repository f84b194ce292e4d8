/*
 * Runs answer steps by one of three routes: directly in the caller, from a list with due times
 * that Pump works off, or on a worker thread fed from a deque. One mutex covers both containers,
 * the stop flag and the thread handle. Steps run with that mutex released, so a step may itself
 * queue further answers.
 */
#include "Engine/Device/Phone/AnswerQueue.h"

#include <algorithm>

#include "Engine/World/Guard.h"
#include "Engine/World/Time.h"

namespace Engine {

void AnswerQueue::Answer(const ServiceBehaviour& behaviour, std::function<void()> step)
{
    std::vector<std::function<void()>> steps;
    steps.push_back(std::move(step));
    Answer(behaviour, std::move(steps));
}

void AnswerQueue::Answer(const ServiceBehaviour& behaviour, std::vector<std::function<void()>> steps)
{
    switch (behaviour.timing) {
    case AnswerTiming::AtOnce:
        for (auto& step : steps) Guarded("Simulated phone answer", step);
        break;
    case AnswerTiming::Late: {
        std::lock_guard lock(mutex_);
        float now = Time::RealtimeSinceStartup();
        // Step i falls due i + 1 delays from now: three steps with a delay of 0.5 asked for at 10
        // come at 10.5, 11 and 11.5.
        for (std::size_t i = 0; i < steps.size(); ++i)
            late_.push_back({now + behaviour.delaySeconds * static_cast<float>(i + 1), std::move(steps[i])});
        break;
    }
    case AnswerTiming::OtherThread: {
        std::lock_guard lock(mutex_);
        for (auto& step : steps) threaded_.push_back(std::move(step));
        // The worker starts with the first step that needs it, and again after Finish, which
        // leaves worker_ empty.
        if (!worker_.joinable()) worker_ = std::thread([this] { Serve(); });
        wake_.notify_one();
        break;
    }
    }
}

void AnswerQueue::Pump()
{
    // Due steps are moved out under the lock and run after it, since a step that calls Answer
    // would otherwise lock the mutex twice.
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        float now = Time::RealtimeSinceStartup();
        // Stable, so that steps of one answer keep their order when they fall due together.
        auto split = std::stable_partition(late_.begin(), late_.end(), [now](const Late& l) { return l.due > now; });
        for (auto it = split; it != late_.end(); ++it) due.push_back(std::move(it->step));
        late_.erase(split, late_.end());
    }
    for (auto& step : due) Guarded("Simulated phone answer", step);
}

void AnswerQueue::Serve()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !threaded_.empty(); });
        if (threaded_.empty()) return;  // stopping, with nothing left to say
        auto step = std::move(threaded_.front());
        threaded_.pop_front();
        lock.unlock();
        Guarded("Simulated phone answer", step);
        lock.lock();
    }
}

void AnswerQueue::Finish()
{
    std::thread worker;
    {
        std::lock_guard lock(mutex_);
        late_.clear();
        stopping_ = true;
        // The handle is taken out here and joined without the lock, because Serve needs the mutex
        // to work off its remaining steps.
        worker.swap(worker_);
    }
    wake_.notify_one();
    if (worker.joinable()) worker.join();
    std::lock_guard lock(mutex_);
    // Left set, the flag would make a later worker return as soon as its deque ran empty.
    stopping_ = false;
}

std::size_t AnswerQueue::Pending() const
{
    std::lock_guard lock(mutex_);
    return late_.size();
}

}  // namespace Engine
