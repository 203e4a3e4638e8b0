/*
 * Records which views an animations block changes, then reports after duration plus delay whether
 * those changes ran undisturbed. start installs a thread-local Transaction while the block runs.
 * Animatable setters call noteChange, which adds each live view once with its interruptions_
 * count. The entry is kept by id in a main-thread map until a timer or main-queue task runs
 * finish. finish removes the entry and passes false to the completion when any view is gone or its
 * count has changed.
 */
#include "platform/ui/Animator.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <utility>

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/Cancellable.h"

namespace QuorvanePlatform {
namespace {

// The views an animations block changes, each with its interruption count at the time.
struct Transaction {
    std::vector<std::weak_ptr<View>> views;
    // Addresses used only to skip duplicates; views holds the actual references.
    std::vector<const View*> seen;
    std::vector<std::uint64_t> interruptions;
};

struct Running {
    Animator::Record record;
    std::vector<std::uint64_t> interruptions;
    std::function<void(bool)> completion;
    Cancellable timer;
};

// The Transaction of the innermost animations block running on this thread, or null outside any.
thread_local Transaction* currentTransaction = nullptr;

// Main thread only, like every view.
std::map<std::uint64_t, Running>& runningAnimations() {
    static std::map<std::uint64_t, Running> running;
    return running;
}

// Ids only increase, so the map iterates in start order, which makes runningAnimations oldest
// first.
std::uint64_t nextAnimationId = 1;

}  // namespace

std::vector<Animator::Record> Animator::runningAnimations() {
    std::vector<Record> records;
    for (const auto& [id, running] : ::QuorvanePlatform::runningAnimations()) records.push_back(running.record);
    return records;
}

void Animator::noteChange(View& view) {
    auto* transaction = currentTransaction;
    if (!transaction) return;
    // A view still being constructed cannot be followed; it has nothing running to interrupt.
    auto held = view.weak_from_this();
    if (held.expired()) return;
    // A view is recorded once per transaction, with the count it had at its first change.
    if (std::find(transaction->seen.begin(), transaction->seen.end(), &view) != transaction->seen.end()) return;
    transaction->seen.push_back(&view);
    transaction->views.push_back(std::move(held));
    transaction->interruptions.push_back(view.interruptions_);
}

void Animator::start(double duration, double delay, AnimationOptions options, std::function<void()> animations,
                     std::function<void(bool)> completion) {
    Transaction transaction;
    // Saved and restored so that after a nested start, changes keep going to the outer
    // transaction.
    auto* outer = std::exchange(currentTransaction, &transaction);
    if (animations) animations();
    currentTransaction = outer;
    // An animation started inside another one changes the outer one's views as well.
    if (outer) {
        for (std::size_t index = 0; index < transaction.views.size(); ++index) {
            if (auto view = transaction.views[index].lock()) noteChange(*view);
        }
    }

    std::uint64_t id = nextAnimationId++;
    auto finish = [id] {
        auto& running = ::QuorvanePlatform::runningAnimations();
        auto found = running.find(id);
        if (found == running.end()) return;
        // Moved out and erased before the completion runs, so a completion that starts animations
        // or reads runningAnimations no longer sees this entry.
        Running ended = std::move(found->second);
        running.erase(found);
        bool finished = true;
        for (std::size_t index = 0; index < ended.record.views.size(); ++index) {
            auto view = ended.record.views[index].lock();
            // A view recorded with count 3 whose count is now 4 makes finished false.
            if (!view || view->interruptions_ != ended.interruptions[index]) finished = false;
        }
        if (ended.completion) ended.completion(finished);
    };

    // Negative times count as zero; with both zero the completion is still queued on the main
    // queue rather than run inside start.
    duration = std::max(0.0, duration);
    delay = std::max(0.0, delay);
    Running running{{duration, delay, options, std::move(transaction.views)},
                    std::move(transaction.interruptions),
                    std::move(completion),
                    {}};
    double total = duration + delay;
    if (total > 0) {
        // A 0.25 s duration plus a 0.1 s delay waits 350,000,000 ns.
        auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(total));
        running.timer = RunLoop::main().scheduleTimer(wait, false, finish);
    } else {
        DispatchQueue::main()->async(finish);
    }
    ::QuorvanePlatform::runningAnimations().emplace(id, std::move(running));
}

void View::animate(double duration, std::function<void()> animations, std::function<void(bool)> completion) {
    Animator::start(duration, 0, {}, std::move(animations), std::move(completion));
}

void View::animate(double duration, double delay, AnimationOptions options, std::function<void()> animations,
                   std::function<void(bool)> completion) {
    Animator::start(duration, delay, options, std::move(animations), std::move(completion));
}

}  // namespace QuorvanePlatform
