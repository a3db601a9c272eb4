// Timed routines: coroutines that a component starts and the frame loop resumes.
//
//   Routine Door::Swing() {
//     Open();
//     co_await Seconds(2);
//     Close();
//   }
//
// A routine outlives the call that started it: take its parameters by value, and never write one as
// a lambda that captures.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Quarrow {

// Every wait lasts at least until the next frame.
struct Wait {
  float seconds = 0;
  bool realTime = false;
};

constexpr Wait NextFrame() { return {}; }
constexpr Wait Seconds(float seconds) { return {seconds, false}; }  // Follows the time scale.
constexpr Wait RealSeconds(float seconds) { return {seconds, true}; }

// Does nothing until it is started on a component, or awaited by another routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }

    // Runs another routine to its end as part of this one. What it raises comes out here.
    auto await_transform(Routine&& other) {
      struct Inner : std::suspend_always {
        void await_resume() const { routine.RaiseFailure(); }
        Routine& routine;
      };
      inner = &other;
      return Inner{{}, other};
    }

    Wait wait;
    Routine* inner = nullptr;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
  ~Routine() {
    if (mHandle) mHandle.destroy();
  }

 private:
  friend class RoutineRunner;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : mHandle(handle) {}

  void RaiseFailure() const {
    if (mHandle.promise().failure) std::rethrow_exception(mHandle.promise().failure);
  }

  Handle mHandle;
};

// Names one run of a routine. The default names none.
enum class RoutineId : std::uint64_t {};

}  // namespace Quarrow
