#pragma once
// The coroutine types frame tasks are built on. The web toolchain's standard library still keeps them
// under std::experimental (its compiler finds them there), so the engine names them through here.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
template <class Promise = void>
using Handle = std::coroutine_handle<Promise>;
using SuspendAlways = std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
template <class Promise = void>
using Handle = std::experimental::coroutine_handle<Promise>;
using SuspendAlways = std::experimental::suspend_always;
}  // namespace engine::coro
#endif
