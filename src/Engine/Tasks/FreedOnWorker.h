#pragma once

#include "Engine/Base/Ref.h"

namespace VEXO::inline Engine {

/// Frees the object on a worker, together with whatever else the main thread lets go of before that worker starts;
/// off the main thread it is freed at once. Any thread.
void FreeOnWorker(void* object, void (*free)(void*));

/// Shares a value that is freed on a worker when its last owner lets go of it on the main thread: for objects that are
/// made and dropped by the thousand, such as those of a list that is replaced.
template <class T>
Ref<T> RefFreedOnWorker(T value) {
    return std::shared_ptr<T>(new T(std::move(value)), [](T* object) {
        FreeOnWorker(object, [](void* pointer) { delete static_cast<T*>(pointer); });
    });
}

/// Lets go of a value on a worker: for a list of shared records replaced on the main thread, whose records it would
/// otherwise free there by the thousand.
template <class T>
void LetGoOnWorker(T value) {
    FreeOnWorker(new T(std::move(value)), [](void* pointer) { delete static_cast<T*>(pointer); });
}

} // namespace VEXO::inline Engine
