/*
 * Runs coroutines step by step, with one record for each started routine. Start takes over the
 * coroutine frame, resumes it up to its first wait and leaves the record in a shared list. A wait
 * writes its condition into the record of the routine now running, found through the thread-local
 * current, and Step later resumes the records whose wait is over. Nested routines share the root's
 * record. An executing frame cannot be destroyed, so a stop during a step only marks the record
 * and Resume cleans up afterwards.
 */
#include "engine/routines/routine.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/guard.h"
#include "engine/time/time.h"

namespace eng {

struct RoutineRecord {
    enum class Wait { Frame, Game, Real, Until };
    uint64_t id = 0;
    ObjectId owner;
    std::coroutine_handle<Routine::promise_type> root;
    std::coroutine_handle<> current;  // the innermost frame that is suspended
    Wait wait = Wait::Frame;
    double until = 0;
    uint64_t readyFrame = 0;
    std::function<bool()> predicate;
    bool running = false;
    bool finished = false;  // done or stopped; cleaned up after the pass
};

namespace {
// Held by pointer so a record keeps its address when a running routine starts another and the
// vector grows; Resume and Step hold references across that.
std::vector<std::unique_ptr<RoutineRecord>> records;
// Id 0 marks an empty handle, so counting begins at 1.
uint64_t nextId = 1;
thread_local RoutineRecord* current = nullptr;

RoutineRecord& CurrentRecord(const char* what) {
    if (!current) throw std::logic_error(std::string(what) + " awaited outside a started routine");
    return *current;
}

// The root handle is cleared before destroy, so a destructor in the frame that stops this same
// routine finds nothing left to destroy. The record stays until Step or Clear erases it.
void DestroyFrame(RoutineRecord& r) {
    if (r.root) {
        auto h = r.root;
        r.root = nullptr;
        h.destroy();
    }
    r.finished = true;
}

void Resume(RoutineRecord& r) {
    // Restored below, since a routine that starts another enters Resume again in the middle of its
    // own step.
    RoutineRecord* previous = current;
    current = &r;
    r.running = true;
    r.current.resume();
    r.running = false;
    current = previous;
    if (r.root && r.root.done()) {
        if (auto err = r.root.promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& e) {
                log::Error("routine: {}", e.what());
            } catch (...) {
                log::Error("routine: unknown exception");
            }
        }
        DestroyFrame(r);
    } else if (r.finished) {
        DestroyFrame(r);  // stopped from inside its own step
    }
}

bool Ready(RoutineRecord& r) {
    uint64_t frame = Time::FrameCount();
    // Waits set readyFrame to the current frame plus one, so a wait begun in frame 10 is first
    // tested in frame 11, even for Seconds(0).
    if (frame < r.readyFrame) return false;
    switch (r.wait) {
        case RoutineRecord::Wait::Frame:
            return true;
        case RoutineRecord::Wait::Game:
            return Time::Elapsed() >= r.until;
        case RoutineRecord::Wait::Real:
            return Time::UnscaledElapsed() >= r.until;
        case RoutineRecord::Wait::Until: {
            bool ok = false;
            // A failed guard ends the routine. If the predicate threw, ok is still false, so Step
            // does not resume the destroyed frame.
            if (!Guarded("routine wait", [&] { ok = r.predicate(); })) DestroyFrame(r);
            return ok;
        }
    }
    return false;
}

RoutineRecord* FindRecord(uint64_t id) {
    for (auto& r : records)
        if (r->id == id) return r.get();
    return nullptr;
}
}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_h) _h.destroy();
        _h = o._h;
        o._h = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (_h) _h.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // A nested routine passes control straight to its awaiter. The root has no continuation, so
    // the no-op handle returns to Resume, which then finds the root done.
    if (auto next = h.promise().continuation) {
        if (current) current->current = next;
        return next;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(std::coroutine_handle<> parent) noexcept {
    child.promise().continuation = parent;
    if (current) current->current = child;
    return child;
}

void Routine::Awaiter::await_resume() {
    // Rethrows inside the awaiting routine, which may catch it; uncaught, it climbs from awaiter
    // to awaiter until Resume logs it at the root.
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

bool RoutineHandle::IsRunning() const {
    RoutineRecord* r = _id ? FindRecord(_id) : nullptr;
    return r && !r->finished;
}

void Seconds::await_suspend(std::coroutine_handle<> h) const {
    auto& r = CurrentRecord("Seconds");
    r.current = h;
    r.wait = RoutineRecord::Wait::Game;
    r.until = Time::Elapsed() + seconds;
    r.readyFrame = Time::FrameCount() + 1;
}

void RealSeconds::await_suspend(std::coroutine_handle<> h) const {
    auto& r = CurrentRecord("RealSeconds");
    r.current = h;
    r.wait = RoutineRecord::Wait::Real;
    r.until = Time::UnscaledElapsed() + seconds;
    r.readyFrame = Time::FrameCount() + 1;
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const {
    auto& r = CurrentRecord("NextFrame");
    r.current = h;
    r.wait = RoutineRecord::Wait::Frame;
    r.readyFrame = Time::FrameCount() + 1;
}

void WaitUntil::await_suspend(std::coroutine_handle<> h) const {
    auto& r = CurrentRecord("WaitUntil");
    r.current = h;
    r.wait = RoutineRecord::Wait::Until;
    r.predicate = predicate;
    r.readyFrame = Time::FrameCount() + 1;
}

RoutineHandle RoutineScheduler::Start(ObjectId owner, Routine routine) {
    auto rec = std::make_unique<RoutineRecord>();
    rec->id = nextId++;
    rec->owner = owner;
    // From here the record owns the frame; without Release the parameter's destructor would
    // destroy it as well.
    rec->root = routine.Release();
    if (!rec->root) return RoutineHandle();
    rec->current = rec->root;
    RoutineRecord* r = rec.get();
    records.push_back(std::move(rec));
    Resume(*r);
    return RoutineHandle(r->id);
}

void RoutineScheduler::Stop(RoutineHandle& handle) {
    if (RoutineRecord* r = handle.Id() ? FindRecord(handle.Id()) : nullptr) {
        if (r->running)
            r->finished = true;  // destroyed when its step returns
        else
            DestroyFrame(*r);
    }
    handle = RoutineHandle();
}

void RoutineScheduler::StopOwner(ObjectId owner) {
    if (!owner) return;
    for (size_t i = 0; i < records.size(); ++i) {
        RoutineRecord& r = *records[i];
        if (r.owner != owner || r.finished) continue;
        if (r.running)
            r.finished = true;
        else
            DestroyFrame(r);
    }
}

void RoutineScheduler::Step() {
    // Routines started during this pass lie beyond count; Start has already run them to their
    // first wait.
    size_t count = records.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineRecord& r = *records[i];
        if (r.finished || r.running) continue;
        if (r.owner && !Object::Find(r.owner)) {
            DestroyFrame(r);
            continue;
        }
        // The predicate may stop its own routine and still return true, hence the second look at
        // finished.
        if (Ready(r) && !r.finished) Resume(r);
    }
    std::erase_if(records, [](const std::unique_ptr<RoutineRecord>& r) { return r->finished && !r->running; });
}

size_t RoutineScheduler::Count() {
    size_t n = 0;
    for (auto& r : records) n += r->finished ? 0 : 1;
    return n;
}

void RoutineScheduler::Clear() {
    for (auto& r : records)
        if (!r->running) DestroyFrame(*r);
    std::erase_if(records, [](const std::unique_ptr<RoutineRecord>& r) { return !r->running; });
}

}  // namespace eng
